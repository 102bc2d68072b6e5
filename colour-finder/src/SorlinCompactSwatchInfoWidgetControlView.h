#pragma once
#include "SorlinSwatchInfoTextWidgetControlView.h"

/// The info dialog's description: the three strings alone, without labels.
class SorlinCompactSwatchInfoWidgetControlView : public SorlinSwatchInfoTextWidgetControlView {
public:
    explicit SorlinCompactSwatchInfoWidgetControlView(IPMUnknown* boss)
        : SorlinSwatchInfoTextWidgetControlView(boss) {}
    ~SorlinCompactSwatchInfoWidgetControlView() override = default;

protected:
    bool DrawTexts(IGraphicsPort* port, PMReal width) override;
};
