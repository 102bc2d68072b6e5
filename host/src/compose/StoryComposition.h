#pragma once
// What the compose area's text-frame objects ask of a story's composition (private to compose).
#include <memory>
#include <string>

#include "compose/Composer.h"
#include "database/IDataBase.h"
#include "graphics/IGraphicsPort.h"
#include "types/PMMatrix.h"

class IFrameList;
struct TextDrawStyle;

namespace pagehost::font {
class BuiltInFace;
}

namespace pagehost::compose {

/// The range the frame `frameItem` (a column object) of `story` shows as last composed,
/// composing the story first when it has damage. False when the frame is in no frame list.
bool ComposedRange(IDataBase* db, UID story, UID frameItem, int32& start, int32& span);
/// The lines of that frame as composed (the story composed first when it has damage); null when
/// the frame is in no frame list. Valid until the story's composition is asked for again.
const WaxFrame* ComposedFrame(IDataBase* db, UID story, UID frameItem);
/// Gives graphic frame `frame` its multi-column item and column object, showing `story`
/// (kInvalidUID: none); the frame list is the caller's to join.
bool MakeTextFrameContent(IDataBase* db, UID frame, UID story);
/// The story's text and resolved formats for the composer; null when `story` has no text model.
std::unique_ptr<ComposeSource> MakeStorySource(IDataBase* db, UID story);
/// The face text of drawing style `style` is set in: the family its font attribute names (by UID
/// in `db`'s font list, else by name), that family's regular face for a face it lacks, the
/// default face for an unknown family.
const font::BuiltInFace* FaceOf(IDataBase* db, const TextDrawStyle& style);
/// Attaches the story's compose observer to the story's text changes (once).
void ObserveStory(IDataBase* db, UID story);
/// A command changed the story `list` belongs to from `start` (-1: it cannot say where), over
/// `oldSpan` units of what was there; the story is now `newLength` long.
void NoteStoryChanged(IFrameList* list, int32 start, int32 oldSpan, int32 newLength);
/// Draws the page item `item` anchored at `position` of the text `frame` shows (its text from
/// `textOffset` in `text`) where its anchor is composed: inline on the anchor's line, above the
/// line, or at its custom offset (docs/text-composition.md). `graphicFrame` is the text frame,
/// whose layer colours what the item leaves without attributes. Nothing when no line of the
/// frame holds the anchor.
void DrawAnchoredItem(IDataBase* db, UID item, int32 position, const WaxFrame& frame,
                      const std::u16string& text, int32 textOffset, UID graphicFrame,
                      const PMMatrix& frameToPasteboard, IGraphicsPort* port);

}  // namespace pagehost::compose
