#pragma once
#include "CObserver.h"
#include "RanvikID.h"

/// Watches the commands of one document: keeps the paragraph rules before text attributes are
/// applied, and refreshes the spacing panel after they were, and after a change of units.
class RanvikDocumentObserver : public CObserver {
public:
    explicit RanvikDocumentObserver(IPMUnknown* boss) : CObserver(boss, IID_IRANVIKDOCOBSERVER) {}
    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
