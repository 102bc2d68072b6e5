#pragma once
#include "ActiveSelectionObserver.h"
#include "RanvikID.h"

/// Refreshes the spacing panel and enables its widgets whenever the selection changes.
class RanvikSelectionObserver : public ActiveSelectionObserver {
public:
    explicit RanvikSelectionObserver(IPMUnknown* boss)
        : ActiveSelectionObserver(boss, IID_IRANVIKSELECTIONOBSERVER) {}

protected:
    void HandleSelectionChanged(const ISelectionMessage* message) override;
};
