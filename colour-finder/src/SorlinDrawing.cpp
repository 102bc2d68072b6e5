/*
 * Small drawing helpers shared by the views. They get interface fonts, string data and the
 * dialog's panel from host services, and they draw ellipsized text, a grey top rule and swatches
 * into a graphics port. When a service or interface is missing, each helper returns false, an
 * empty string or null instead of drawing.
 */
#include "SorlinDrawing.h"

#include "DataInterfaces.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ISorlinPanelUtils.h"
#include "ISwatchRendering.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "SorlinHost.h"
#include "StringDrawing.h"

namespace SorlinDrawing {

bool Font(int32 fontID, InterfaceFontInfo& font) {
    InterfacePtr<IInterfaceFonts> fonts(PlugInSession(), UseDefaultIID());
    if (!fonts) return false;
    font = fonts->GetFont(fontID);
    return true;
}

void Text(IGraphicsPort* port, const PMString& text, const InterfaceFontInfo& font, PMReal maxWidth, PMReal x,
          PMReal y) {
    // The string is shortened first, with the ellipsis at its end, so a long name stays inside
    // maxWidth.
    const PMString shown = StringUtils::PMEllipsizeString(text, maxWidth, font, kEllipsizeEnd);
    StringUtils::PMDrawString(shown, port, PMPoint(x, y), font, 12, kFalse, kFalse);
}

PMString StringOf(const IPMUnknown* boss, PMIID iid) {
    InterfacePtr<IStringData> data(boss, iid);
    return data ? data->GetString() : PMString();
}

void TopLine(IGraphicsPort* port, PMReal width) {
    port->setrgbcolor(0.8, 0.8, 0.8);
    port->newpath();
    port->moveto(0, 0);
    port->lineto(width, 0);
    port->stroke();
}

bool Swatch(IGraphicsPort* port, IDataBase* db, UID uid, const PMRect& area) {
    InterfacePtr<ISwatchRendering> rendering = SorlinHost::Object<ISwatchRendering>(db, uid);
    if (!rendering) return false;
    rendering->Draw(port, area);
    return true;
}

IPanelControlData* QueryDialogPanel(const IPMUnknown* widget) {
    InterfacePtr<IWidgetParent> parent(widget, UseDefaultIID());
    InterfacePtr<ISorlinPanelUtils> utils = SorlinHost::Utils<ISorlinPanelUtils>();
    // Any missing link in the chain (no widget parent, no panel utils, no dialog) gives a null
    // dialog.
    IPMUnknown* dialog = utils ? utils->GetDialogRef(parent.get()) : nullptr;
    // forget() hands the reference over to the caller, who must release it.
    return QueryAs<IPanelControlData>(dialog).forget();
}

}  // namespace SorlinDrawing
