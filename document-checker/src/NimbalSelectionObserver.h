#pragma once
#include "ActiveSelectionObserver.h"

/// Keeps the checker panel's tree current: checks the front document again when the checker
/// options change, when the selection changes and when a command changes the selected objects.
/// It sits on the panel boss and is attached while the panel is shown.
class NimbalSelectionObserver : public ActiveSelectionObserver {
public:
    explicit NimbalSelectionObserver(IPMUnknown* boss);

    /// Also attaches to the session workspace for the options' change, and checks the front
    /// document for the panel that is being shown.
    void AutoAttach() override;
    void AutoDetach() override;
    /// After the base's handling: a set-options command re-checks and rebuilds the tree always.
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;

protected:
    void HandleSelectionChanged(const ISelectionMessage* message) override;
    void HandleSelectionAttributeChanged(const ISelectionMessage* message) override;
};
