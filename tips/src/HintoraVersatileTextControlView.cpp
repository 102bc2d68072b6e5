/*
 * Draws the widget's text string in a fixed RGB colour, in the font the interface font utilities
 * give for this view and with the widget's own justification, never shortening it with an
 * ellipsis.
 */
#include "HintoraVersatileTextControlView.h"

#include "CreateObject.h"
#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "IInterfaceFontUtils.h"
#include "ITextControlData.h"
#include "ITextJustification.h"
#include "InterfacePtr.h"
#include "StringDrawing.h"
#include "UIIDs.h"

namespace {

const RGBColor kLabelColor{0.57, 0.18, 0.4};

}  // namespace

void HintoraVersatileTextControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    InterfacePtr<ITextControlData> text(this, UseDefaultIID());
    InterfacePtr<ITextJustification> justification(this, UseDefaultIID());
    InterfacePtr<IInterfaceFontUtils> fonts(UtilsBoss::QueryUtils<IInterfaceFontUtils>());
    // If any of the four interfaces is missing, nothing is drawn.
    if (!port || !text || !justification || !fonts) return;
    PMRect frame = GetFrame();
    // The frame keeps its size, but its corner goes to (0, -1), so the string is drawn from the
    // view's own origin one unit higher.
    frame.MoveTo(0, -1);
    StringUtils::PMDrawStringRGB(text->GetString(), port.get(), frame, fonts->GetFontForView(this),
                                 kLabelColor, justification->GetJustification(), kNoEllipsis, kTrue, kFalse);
}
