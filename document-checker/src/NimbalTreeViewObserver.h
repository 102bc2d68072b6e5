#pragma once
#include "CObserver.h"

/// Leads to the error of the row selected in the error tree (on the tree's boss).
class NimbalTreeViewObserver : public CObserver {
public:
    explicit NimbalTreeViewObserver(IPMUnknown* boss) : CObserver(boss) {}

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
