#pragma once
// The layout selection's walk from selected text frames to their stories. The overset plug-in
// compiles this file in from here as well, for its own layout suite.
#include "IDs.h"
#include "UIDList.h"

class IDataBase;
class IPMUnknown;
class ITextFrameUtils;

namespace FractionsSelectedTextFrames {

enum class Walk { kStory, kSkip, kStop };

/// The story of selected item `item`: kStory with `story` set, kSkip for an item that is no
/// text frame, kStop for one without a frame kind (`stopWithoutKind`) or a text frame without
/// its story.
Walk StoryOf(IDataBase* db, UID item, ITextFrameUtils* frames, bool stopWithoutKind, UID& story);

/// Appends to `stories` the story of each selected text frame, in selection order (a story
/// once per selected frame); other items are skipped. The walk stops at an item without a
/// frame kind, or a text frame whose story cannot be had. `suite` is a layout suite's boss
/// part (its layout target is asked).
void CollectSelectedTextFrames(const IPMUnknown* suite, UIDList& stories);

}  // namespace FractionsSelectedTextFrames
