#pragma once
#include "CWidgetObserver.h"

/// Greys out a report's group while its title box is clear.
class SorlinReportDialogObserver : public CDialogObserver {
public:
    explicit SorlinReportDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
    ~SorlinReportDialogObserver() override = default;

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
};
