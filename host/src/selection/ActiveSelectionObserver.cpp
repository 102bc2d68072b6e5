/*
 * Base observer that follows whichever selection is active. AutoAttach subscribes to the active
 * context boss for active-selection changes and to the active selection manager for its messages;
 * AutoDetach undoes both. Update sends selection messages from the attached manager to
 * HandleSelectionChanged or HandleSelectionAttributeChanged. When the context reports a new active
 * selection, it moves to that manager, and everything else goes to HandleSelectionUpdate; all
 * three handlers do nothing here. context_ and fCurrentSelection record what is attached, so
 * repeated calls do not subscribe twice.
 */
#include "selection/ActiveSelectionObserver.h"

#include "object/InterfacePtr.h"
#include "selection/Selection.h"
#include "subject/ISubject.h"

using namespace pagehost;

ActiveSelectionObserver::ActiveSelectionObserver(IPMUnknown* boss, const PMIID& attachIID)
    : CObserver(boss, attachIID) {}

// CObserver's destructor takes the observer out of every subject still holding it.
ActiveSelectionObserver::~ActiveSelectionObserver() = default;

void ActiveSelectionObserver::AutoAttach() {
    IPMUnknown* context = selection::ActiveContextBoss();
    // Attaching only when the context differs from context_ keeps a second AutoAttach from
    // subscribing again.
    if (context && context != context_) {
        InterfacePtr<ISubject> subject(context, UseDefaultIID());
        if (subject) subject->AttachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
        context_ = context;
    }
    AttachSelection(selection::ActiveSelection());
}

void ActiveSelectionObserver::AutoDetach() {
    DetachSelection();
    // The context may have gone since (the session stopped): only a live one is told.
    if (context_ && context_ == selection::ActiveContextBoss()) {
        InterfacePtr<ISubject> subject(context_, UseDefaultIID());
        if (subject) subject->DetachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
    }
    context_ = nullptr;
}

void ActiveSelectionObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                     void* changedBy) {
    if (protocol == IID_ISELECTIONMANAGER && change == kSelectionChangedMessage && changedBy) {
        const auto* message = static_cast<const ISelectionMessage*>(changedBy);
        // Only messages from the manager attached now are handled.
        if (message->GetSelectionManager() != fCurrentSelection) return;
        if (message->GetType() == ISelectionMessage::kSelectionAttributeChanged)
            HandleSelectionAttributeChanged(message);
        else
            HandleSelectionChanged(message);
        return;
    }
    // On an active-selection change, observation moves to the new manager, and subclasses get a
    // HandleSelectionChanged with no message.
    if (protocol == IID_IACTIVECONTEXT && change == kActiveSelectionChangedMessage) {
        DetachSelection();
        AttachSelection(selection::ActiveSelection());
        HandleSelectionChanged(nullptr);
        return;
    }
    HandleSelectionUpdate(change, subject, protocol, changedBy);
}

void ActiveSelectionObserver::HandleSelectionChanged(const ISelectionMessage*) {}
void ActiveSelectionObserver::HandleSelectionAttributeChanged(const ISelectionMessage*) {}
void ActiveSelectionObserver::HandleSelectionUpdate(const ClassID&, ISubject*, const PMIID&, void*) {}

void ActiveSelectionObserver::AttachSelection(ISelectionManager* selection) {
    // A null manager or the one already attached changes nothing, so there is never a second
    // subscription.
    if (!selection || selection == fCurrentSelection) return;
    DetachSelection();
    InterfacePtr<ISubject> subject(selection, UseDefaultIID());
    if (subject) subject->AttachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
    fCurrentSelection = selection;
}

void ActiveSelectionObserver::DetachSelection() {
    // A selection that is no longer the active one may be gone; its subject forgot us with it.
    if (fCurrentSelection && fCurrentSelection == selection::ActiveSelection()) {
        InterfacePtr<ISubject> subject(fCurrentSelection, UseDefaultIID());
        if (subject) subject->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
    }
    fCurrentSelection = nullptr;
}
