/*
 * Draws the info dialog's swatch strings (name, type, mode) with no labels, each on its own row 15
 * points below the last. It answers false when the control bold font is unavailable.
 */
#include "SorlinCompactSwatchInfoWidgetControlView.h"

#include "SorlinDrawing.h"
#include "SorlinID.h"

bool SorlinCompactSwatchInfoWidgetControlView::DrawTexts(IGraphicsPort* port, PMReal width) {
    InterfaceFontInfo value;
    if (!SorlinDrawing::Font(kControlBoldFontId, value)) return false;
    const PMIID texts[] = {IID_ISORLINNAMEDATA, IID_ISORLINTYPEDATA, IID_ISORLINMODEDATA};
    for (int32 row = 0; row < 3; ++row)
        SorlinDrawing::Text(port, SorlinDrawing::StringOf(this, texts[row]), value, width, 8, 15 * (row + 1));
    return true;
}
