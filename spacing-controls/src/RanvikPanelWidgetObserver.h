#pragma once
#include "CWidgetObserver.h"
#include "RanvikID.h"

/// Turns what the person does in the spacing panel into changes: values typed or chosen, nudge
/// buttons, the fit and clear buttons, the switches and the nudge-step boxes. Fills the panel
/// when it comes alive.
class RanvikPanelWidgetObserver : public CWidgetObserver {
public:
    explicit RanvikPanelWidgetObserver(IPMUnknown* boss)
        : CWidgetObserver(boss, IID_IRANVIKPANELWIDGETOBSERVER) {}
    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;

private:
    /// Attaches (or detaches) every widget the panel listens to.
    void Attachments(bool attach);
    void Fill();
};
