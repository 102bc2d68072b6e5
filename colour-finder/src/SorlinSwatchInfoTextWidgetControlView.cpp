/*
 * Paints a swatch's info panel. It fills the frame white, draws up to three labelled rows from the
 * boss's strings in black, and draws the top line only when DrawTexts found both fonts. The rows
 * sit 15 units apart.
 */
#include "SorlinSwatchInfoTextWidgetControlView.h"

#include "IGraphicsContext.h"
#include "SorlinDrawing.h"
#include "SorlinID.h"

void SorlinSwatchInfoTextWidgetControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    IGraphicsPort* port = gc.GetGraphicsPort();
    if (!port) return;
    const PMReal w = GetFrame().Width(), h = GetFrame().Height();
    port->gsave();
    port->setrgbcolor(1, 1, 1);
    port->rectfill(0, 0, w, h);
    port->setrgbcolor(0, 0, 0);
    if (DrawTexts(port, w)) SorlinDrawing::TopLine(port, w);
    port->grestore();
}

bool SorlinSwatchInfoTextWidgetControlView::DrawTexts(IGraphicsPort* port, PMReal) {
    InterfaceFontInfo label, value;
    if (!SorlinDrawing::Font(kControlFontId, label) || !SorlinDrawing::Font(kControlBoldFontId, value))
        return false;
    const char* labels[] = {"Name: ", "Type: ", "Mode: "};
    const PMIID texts[] = {IID_ISORLINNAMEDATA, IID_ISORLINTYPEDATA, IID_ISORLINMODEDATA};
    for (int32 row = 0; row < 3; ++row) {
        const PMString text = SorlinDrawing::StringOf(this, texts[row]);
        // The name row is drawn even when empty. Each row keeps its own y, so a skipped Type row
        // leaves a blank gap above Mode at 45.
        if (row > 0 && text.IsEmpty()) continue;
        const PMReal y = 15 * (row + 1);
        SorlinDrawing::Text(port, PMString(labels[row], PMString::kNoTranslate), label, 50, 15, y);
        SorlinDrawing::Text(port, text, value, 200, 50, y);
    }
    return true;
}
