#pragma once
#include "CWidgetObserver.h"

/// Besides OK, the compare dialog's report button: it saves the comparison as a report.
class VelumoCompareStylesDialogObserver : public CDialogObserver {
public:
    explicit VelumoCompareStylesDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
