/*
 * Paints a nudge-step box between gsave and grestore. It fills the view's frame, shifted to the
 * origin, with a flat tint, then draws the plus-minus sign followed by the box's text in the
 * interface control font.
 */
#include "RanvikNudgeStepBoxDrawing.h"

#include "IControlView.h"
#include "IDrawingContext.h"
#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "ISession.h"
#include "ITextControlData.h"
#include "InterfaceFonts.h"
#include "InterfacePtr.h"
#include "StringDrawing.h"
#include "PlugIn.h"

namespace RanvikNudgeStepBoxDrawing {

void Draw(IControlView* view, IGraphicsContext& gc) {
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    if (!view || !port) return;
    port->gsave();
    PMRect box = view->GetFrame();
    // Drawing is in the view's own coordinates, so the frame is moved to the origin and trimmed
    // one unit on the right and bottom. For example, a 60 by 20 frame is filled from (0,0) to
    // (59,19).
    box.MoveTo(0, 0);
    box.Right(box.Right() - 1);
    box.Bottom(box.Bottom() - 1);
    port->setrgbcolor(0.92578125, 0.94921875, 0.98046875);
    port->rectfill(box);

    // The plus-minus sign is U+00B1, whatever code page the system has.
    PMString text(std::u16string(u"\u00B1"));
    InterfacePtr<ITextControlData> data(view, UseDefaultIID());
    if (data) text.Append(data->GetString());
    text.SetTranslatable(kFalse);

    ISession* session = PlugInSession();
    InterfacePtr<IInterfaceFonts> fonts(session, UseDefaultIID());
    InterfacePtr<IDrawingContext> drawing(session, UseDefaultIID());
    // The text goes to the session's current port, not to gc's port; without that port or the
    // fonts only the fill is drawn.
    IGraphicsPort* target = drawing ? drawing->GetCurrentPort() : nullptr;
    if (fonts && target) {
        // For a box bottom of 19 the baseline is (19 - 8) * 0.5 + 8 = 13.5.
        const PMReal baseline = (box.Bottom() - 8) * 0.5 + 8;
        StringUtils::PMDrawString(text, target, PMPoint(3, baseline), fonts->GetFont(kControlFontId),
                                  view->IsHilited() ? 17 : 12, kFalse, kFalse);
    }
    // Runs whether or not the text was drawn, which balances the gsave above.
    port->grestore();
}

}  // namespace RanvikNudgeStepBoxDrawing
