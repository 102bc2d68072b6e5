#pragma once
#include "CObserver.h"
#include "RanvikID.h"

/// Refreshes the spacing panel after an undo or a redo.
class RanvikCmdProcessorObserver : public CObserver {
public:
    explicit RanvikCmdProcessorObserver(IPMUnknown* boss)
        : CObserver(boss, IID_IRANVIKCMDPROCESSOROBSERVER) {}
    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
