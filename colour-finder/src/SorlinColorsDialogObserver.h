#pragma once
#include "CWidgetObserver.h"

class IActiveContext;
class IPanelControlData;

/// The "Sorlins" dialog's buttons, find boxes and option boxes.
class SorlinColorsDialogObserver : public CDialogObserver {
public:
    explicit SorlinColorsDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
    ~SorlinColorsDialogObserver() override = default;

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

private:
    void Find(IPanelControlData* panel, IActiveContext* context);
    void Change(IPanelControlData* panel, IActiveContext* context);
    void ChangeAll(IPanelControlData* panel, IActiveContext* context);
    void Report(IActiveContext* context);
    void AddUnnamedColors(IPanelControlData* panel, IActiveContext* context);
    void ToggleInfo(IPanelControlData* panel);
};

namespace SorlinOptionBoxes {

/// The nine option boxes' states, in option order (true when selected; a missing box reads
/// false).
void Read(IPanelControlData* panel, bool16 (&options)[9]);
/// What an Alt-click on `widget` leaves in the nine boxes, given `options` after the host
/// toggled the clicked one: the clicked box's old state alone against the other eight's, or
/// all clear when `widget` is no option box.
void AltPattern(const WidgetID& widget, bool16 (&options)[9]);

}  // namespace SorlinOptionBoxes
