#pragma once
#include "CObserver.h"
#include "RanvikID.h"

/// Keeps the spacing panel's nudge amounts in the units the person chose.
class RanvikWorkspaceObserver : public CObserver {
public:
    explicit RanvikWorkspaceObserver(IPMUnknown* boss) : CObserver(boss, IID_IRANVIKWORKSPACEOBSERVER) {}
    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
