#pragma once
#include "CWidgetObserver.h"

/// The checker panel's previous and next buttons: each press steps the tree's selection.
class NimbalPalettePanelWidgetObserver : public CWidgetObserver {
public:
    explicit NimbalPalettePanelWidgetObserver(IPMUnknown* boss);

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
