#pragma once
#include "CWidgetObserver.h"

/// "Done" and "Find Next Color" of the info dialog.
class SorlinInfoDialogObserver : public CDialogObserver {
public:
    explicit SorlinInfoDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
    ~SorlinInfoDialogObserver() override = default;

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
};
