#pragma once
#include "CEventHandler.h"

/// Clicks on the comparison grid: a click selects the row under the mouse; a double click on a
/// paragraph or character style's row edits the style and compares again.
class VelumoCompareStylesEventHandler : public CEventHandler {
public:
    explicit VelumoCompareStylesEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}

    bool16 LButtonDn(IEvent* e) override;
    bool16 ButtonDblClk(IEvent* e) override;

    /// The row under the mouse (scrolled rows counted), or -1.
    int32 HitTestRow(IEvent* e) const;
};
