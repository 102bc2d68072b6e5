#pragma once
#include "ActiveSelectionObserver.h"
#include "UIDRef.h"

/// On each document: when the person's current object changes, moves the open info dialog to
/// the current swatch and restarts the find position.
class SorlinSelectionObserver : public ActiveSelectionObserver {
public:
    explicit SorlinSelectionObserver(IPMUnknown* boss);

protected:
    void HandleSelectionChanged(const ISelectionMessage* message) override;

private:
    UIDRef last_;  // the current object at the last change seen
};
