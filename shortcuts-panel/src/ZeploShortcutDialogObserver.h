#pragma once
#include "CWidgetObserver.h"

/// Shows, while a combination is typed in the edit-shortcut dialog, which command it triggers
/// in the chosen context ("Unassigned" when none).
class ZeploShortcutDialogObserver : public CDialogObserver {
public:
    explicit ZeploShortcutDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
