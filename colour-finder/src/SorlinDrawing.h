#pragma once
// What the colour finder's views share when they draw.
#include "IDataBase.h"
#include "IGraphicsPort.h"
#include "InterfaceFonts.h"
#include "PMString.h"

class IControlView;
class IPanelControlData;

namespace SorlinDrawing {

/// Interface font `fontID` from the session's font service; false without the service.
bool Font(int32 fontID, InterfaceFontInfo& font);
/// `text` shortened to `maxWidth` in `font`, drawn in black with its baseline at (x, y).
void Text(IGraphicsPort* port, const PMString& text, const InterfaceFontInfo& font, PMReal maxWidth, PMReal x,
          PMReal y);
/// The string data `iid` of `boss`; empty without it.
PMString StringOf(const IPMUnknown* boss, PMIID iid);
/// A grey 0.8 line along the top edge of a view `width` wide.
void TopLine(IGraphicsPort* port, PMReal width);
/// Draws swatch `uid` of `db` into `area` through its rendering interface; false when it has
/// none.
bool Swatch(IGraphicsPort* port, IDataBase* db, UID uid, const PMRect& area);
/// The "Sorlins" dialog's panel holding `widget` (a view of the dialog), with a reference.
IPanelControlData* QueryDialogPanel(const IPMUnknown* widget);

}  // namespace SorlinDrawing
