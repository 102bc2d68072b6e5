#pragma once
#include "ITreeViewController.h"

/// The swatch tree's click selection: a plain click selects the row alone, the add-to-selection
/// key adds or removes it, the extend key selects from the anchor to it in list order.
class SorlinTreeViewController : public CTreeViewController {
public:
    explicit SorlinTreeViewController(IPMUnknown* boss) : CTreeViewController(boss) {}
    ~SorlinTreeViewController() override = default;

    void ClickSelection(const NodeID& node, bool16 toggle, bool16 extend) override;
};
