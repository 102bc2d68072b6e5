#pragma once
// Base of observers that follow the active selection. AutoAttach attaches the observer to the
// active context's subject (protocol IID_IACTIVECONTEXT) and to the active selection's subject
// (protocol IID_ISELECTIONMANAGER), both under the observer's attach ID; Update hands selection
// messages to the handlers by their type. Subclasses override the handlers, and Update or the
// attach calls when they watch more (calling the base's first).
#include "selection/ISelectionManager.h"
#include "selection/ISelectionMessage.h"
#include "subject/CObserver.h"

class ActiveSelectionObserver : public CObserver {
public:
    explicit ActiveSelectionObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER);
    ~ActiveSelectionObserver() override;

    /// Attaches as above; without a session (before it started) it attaches to nothing.
    void AutoAttach() override;
    /// Detaches from both subjects it attached to.
    void AutoDetach() override;
    /// Selection messages of the current selection: kSelectionChanged goes to
    /// HandleSelectionChanged, kSelectionAttributeChanged to HandleSelectionAttributeChanged.
    /// A change of the active context's selection manager re-attaches to the new one and calls
    /// HandleSelectionChanged(nullptr). Everything else goes to HandleSelectionUpdate.
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;

protected:
    /// The selection changed; `message` is null when the whole selection manager was replaced.
    virtual void HandleSelectionChanged(const ISelectionMessage* message);
    /// A command changed what is selected without changing the selection.
    virtual void HandleSelectionAttributeChanged(const ISelectionMessage* message);
    /// Any other notification the observer receives.
    virtual void HandleSelectionUpdate(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                       void* changedBy);
    /// The selection the observer is attached to (no new reference); null while detached.
    ISelectionManager* fCurrentSelection = nullptr;

private:
    void AttachSelection(ISelectionManager* selection);
    void DetachSelection();
    IPMUnknown* context_ = nullptr;  // the active context boss attached to; no reference
};
