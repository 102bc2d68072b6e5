#pragma once
// Where a story's text is shown: the frames of its frame list and the characters each shows.
#include <vector>

#include "IDataBase.h"
#include "UIDRef.h"

namespace SorlinText {

/// One frame of a story's frame list: the characters it shows and its graphic frame.
struct ShownSpan {
    int32 start = 0;
    int32 span = 0;
    UID graphicFrame = kInvalidUID;
};

/// The frames of the story's frame list in order, each asked once (a frame that is no text
/// frame shows nothing).
std::vector<ShownSpan> FramesOf(const UIDRef& story);
/// The position in `frames` of the frame that shows character `index` (a caret right after the
/// last shown character counts for that frame); -1 when no frame shows it (overset text, no
/// frames).
int32 FrameIndexShowing(const std::vector<ShownSpan>& frames, int32 index);

}  // namespace SorlinText
