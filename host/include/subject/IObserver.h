#pragma once
// Observers: the receiving end of notifications. An observer is an implementation on some boss
// (a document, a widget, the workspace) that attaches itself to the subjects it watches.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

class ISubject;

/// The host's default observer interface ID. A boss with several observers gives each its own
/// interface ID and attaches each under that ID.
constexpr PMIID IID_IOBSERVER{0x11A};

class IObserver : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11A };

    /// Attaches to whatever the observer watches. Called by the owner of the observer's boss
    /// (a responder, a panel, a dialog) when watching should start.
    virtual void AutoAttach() = 0;
    /// Undoes AutoAttach.
    virtual void AutoDetach() = 0;
    /// One notification: `change` under `protocol` from `subject`; `changedBy` is what caused it
    /// (for command notifications the command's ICommand), null when nothing is named.
    virtual void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) = 0;

    /// A disabled observer stays attached but receives nothing until enabled again.
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() const = 0;
    /// The interface ID under which the observer attaches itself.
    virtual PMIID GetAttachIID() const = 0;
};
