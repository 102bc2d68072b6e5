#pragma once
// Text frames on the host's side: making one, reading what it shows, drawing composed text.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compose/Composer.h"
#include "database/IDataBase.h"
#include "graphics/IGraphicsPort.h"
#include "types/PMMatrix.h"
#include "types/PMRect.h"

namespace pagehost::compose {

/// A new text frame on `parent` (a spread layer or a group) with `spreadBounds`: a graphic
/// frame of kind 4 holding its multi-column item and that item's column object, showing
/// `story` (kInvalidUID: none yet). Answers the graphic frame, or kInvalidUID. A building
/// block: run it inside a command (or while a document is built).
UID MakeTextFrame(IDataBase* db, UID parent, const PMRect& spreadBounds, UID story);
/// Makes the graphic frame `frame` (a spline of frame kind 4 without content) a text frame: its
/// multi-column item and column object, showing `story` as the last frame of its frame list.
/// False when `frame` is a text frame already or `story` is none. A building block like
/// MakeTextFrame (fixtures read their frames with it).
bool AttachTextFrame(IDataBase* db, UID frame, UID story);
/// Gives the graphic frame `frame` (a spline without children) the multi-column item and
/// column object of a text frame showing `story` (kInvalidUID: none yet). Answers `frame`, or
/// kInvalidUID. A building block, inside a command.
UID AddTextFrameParts(IDataBase* db, UID frame, UID story);
/// Processes the new-text-frame command (0x3B013, one undo step): a text frame on `parent`
/// (a spread layer or group) with `spreadBounds`, the last frame of `story`'s frame list
/// (kInvalidUID: a frame without a story, to thread later). Answers the graphic frame.
UID ProcessNewTextFrame(IDataBase* db, UID parent, const PMRect& spreadBounds, UID story, std::string& error);
/// Threads text frame `frame` after `after` through the text utilities' link command.
bool ProcessLinkTextFrames(IDataBase* db, UID frame, UID after, std::string& error);
/// The multi-column item of a graphic frame, multi-column item or column object; kInvalidUID
/// when `item` is none of them.
UID MultiColumnItemOf(IDataBase* db, UID item);
/// The column object of the same; kInvalidUID when none.
UID FrameItemOf(IDataBase* db, UID item);
/// The graphic frame holding a multi-column item or column object (or the frame itself).
UID GraphicFrameOf(IDataBase* db, UID item);
/// The stacking order of spreads' page items as ShapeOf reads it, kept while the shapes of many
/// frames are read at once, so that each spread's items are walked once, not once a frame.
/// Valid while the spreads' items do not change.
class SpreadStacks {
public:
    struct Stack {
        std::unordered_map<uint32, size_t> place;      ///< each item's place, bottom first
        std::vector<std::pair<size_t, UID>> wrapping;  ///< the items with a text wrap, bottom first
    };
    const Stack& Of(IDataBase* db, UID spread);

private:
    std::unordered_map<uint32, Stack> spreads_;
};

/// What the composer needs of a frame: its inner bounds, insets and column options, and the
/// wrap areas of the page items with a text wrap that stack above it on its spread and reach over
/// it (none when the frame ignores text wrap); in `wrappers` those items. `stacks`, when given,
/// keeps what is read of the spreads for the next frames.
FrameShape ShapeOf(IDataBase* db, UID frameItem, std::vector<UID>* wrappers = nullptr,
                   SpreadStacks* stacks = nullptr);

/// Composes `story` alone into one frame of `shape` (no frame list, nothing kept): what a table
/// cell shows of its text. An empty frame when `story` has no text model.
WaxFrame ComposeStoryInShape(IDataBase* db, UID story, const FrameShape& shape);

/// Draws composed lines of a frame: each run's glyphs, in its fill colour, as boxes 0.8 of the
/// glyph's advance wide from the baseline up to half the size (capitals and digits up to the
/// ascent), so that pictures are the same on every machine. Spaces and line ends draw nothing.
/// `text` holds the story from `textOffset`.
void DrawLines(IGraphicsPort* port, const PMMatrix& frameToPasteboard, const std::vector<WaxLine>& lines,
               int32 frameTextStart, const std::u16string& text, int32 textOffset);

}  // namespace pagehost::compose
