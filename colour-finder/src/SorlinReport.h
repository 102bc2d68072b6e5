#pragma once
// What the two colour reports build with: host commands processed one by one, text frames made
// from two pasteboard corners, the frames' stroke and fill, the story a frame shows, text put in
// and formatted, and the readable name of a colour.
#include <memory>
#include <vector>

#include "AttributeBossList.h"
#include "ICommand.h"
#include "InterfacePtr.h"
#include "IDataBase.h"
#include "PMPoint.h"
#include "PMRect.h"
#include "PMString.h"
#include "UIDList.h"
#include "UIDRef.h"

class ISorlinCreateReportData;

namespace SorlinReport {

/// Processes `cmd` (adopted by the caller); true when it succeeded. A failure is the report's to
/// handle, so the global error code is cleared again: the report command itself goes on.
bool Process(ICommand* cmd);
/// A command of class `cls` on `items`; null when the class is unknown.
InterfacePtr<ICommand> MakeCommand(ClassID cls, const UIDList& items);
/// Processes command `cls` on `items` with integer data `value` (its 0x1002).
bool ProcessIntCommand(ClassID cls, const UIDList& items, int32 value);

/// The report options of the session workspace; null without them.
InterfacePtr<ISorlinCreateReportData> QueryReportOptions();

/// A text frame with a new story of its own between two pasteboard corners, on `parent` (a spread
/// layer); gNull when the frame command fails or makes anything but one item.
UIDRef CreateTextFrame(const UIDRef& parent, const PMPoint& first, const PMPoint& second);
/// Gives a report frame its stroke (Black) and fill (Paper), so that its text stays legible.
bool ApplyStrokeAndFill(const UIDRef& frame);
/// The story a text frame shows; gNull for anything else.
UIDRef StoryOf(const UIDRef& frame);
/// The frame's text container: its first child.
UIDList TextContainerOf(const UIDRef& frame);
/// The frame's bounds on the pasteboard.
PMRect PasteboardBounds(const UIDRef& item);
/// Moves page items by an offset.
bool MoveBy(const UIDRef& item, PMReal dx, PMReal dy);
/// Resizes `frame` to `height`, its top kept.
bool ResizeHeight(const UIDRef& frame, PMReal height);

/// Applies `attributes` over [start, start + length) of the story on `strand`.
bool ApplyText(const UIDRef& story, int32 start, int32 length, ClassID strand,
               const std::shared_ptr<AttributeBossList>& attributes);
/// The one attribute `cls` holding a real number, an integer or a swatch, ready to apply.
std::shared_ptr<AttributeBossList> RealAttribute(ClassID cls, PMReal value);
std::shared_ptr<AttributeBossList> IntAttribute(ClassID cls, int32 value);
std::shared_ptr<AttributeBossList> SwatchAttribute(ClassID cls, UID swatch);
/// Applies the document's root paragraph and character styles to the whole story.
bool ApplyRootStyles(const UIDRef& story);
/// Inserts `text` before `position` of the story.
bool InsertText(const UIDRef& story, int32 position, const PMString& text);

/// The name a report gives swatch `uid`: the host's shown name of it (ISwatchUtils), its own,
/// or for an unnamed colour its space and values ("Unnamed CMYK (0.00, 1.00, 1.00, 0.00)"), or
/// "Unnamed gradient" without colour data.
PMString GetColorName(IDataBase* db, UID uid);

}  // namespace SorlinReport
