#pragma once
#include "ActiveSelectionObserver.h"
#include "FractionsID.h"

/// Sets fractions while the user types (when automatic fractions is on) and keeps the fractions
/// panel's buttons in step with the selection. On the session; attached to the active
/// selection at start-up and to the text of every story of every prepared document.
class FractionsSelectionObserver : public ActiveSelectionObserver {
public:
    explicit FractionsSelectionObserver(IPMUnknown* boss)
        : ActiveSelectionObserver(boss, IID_IFRACTIONSSELECTIONOBSERVER) {}

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;

protected:
    void HandleSelectionChanged(const ISelectionMessage* message) override;
};
