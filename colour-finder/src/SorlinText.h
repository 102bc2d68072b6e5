#pragma once
// Where a story's text is shown: the frames of its frame list and the characters each shows.
#include "IDataBase.h"
#include "UIDRef.h"

namespace SorlinText {

/// The position in the story's frame list of the frame that shows character `index` (a caret
/// right after the last shown character counts for that frame); -1 when no frame shows it
/// (overset text, no frames).
int32 FrameIndexShowing(const UIDRef& story, int32 index);
/// The graphic frame of the n-th frame of the story's frame list; kInvalidUID when none.
UID GraphicFrameOf(const UIDRef& story, int32 n);

}  // namespace SorlinText
