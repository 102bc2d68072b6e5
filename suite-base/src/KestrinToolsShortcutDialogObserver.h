#pragma once
#include "CWidgetObserver.h"

/// Observer of the "Assign Keyboard Shortcut" dialog: records the outcome of Cancel and "Don't
/// Apply Shortcut", switches the current set as the set list changes, opens the "New Set"
/// dialog, and shows which action holds the typed shortcut in the chosen context.
class KestrinToolsShortcutDialogObserver : public CDialogObserver {
public:
    explicit KestrinToolsShortcutDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;

private:
    void WriteOutcome(int32 outcome);
    void SetChosen();
    void RefillSetList();
    void ShowHolder();
};
