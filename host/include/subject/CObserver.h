#pragma once
// Base class of observer implementations, host's and plug-ins' alike. A subclass overrides
// Update and usually AutoAttach/AutoDetach (calling the base's first).
#include "object/CPMUnknown.h"
#include "subject/IObserver.h"

class CObserver : public CPMUnknown<IObserver> {
public:
    /// `attachIID` is the interface ID under which this observer sits on its boss and attaches.
    explicit CObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER);
    /// Detaches the observer from every subject it is still attached to, so that no subject
    /// keeps a pointer to a destroyed observer.
    ~CObserver() override;

    /// Does nothing: subclasses attach to what they watch.
    void AutoAttach() override {}
    /// Does nothing: subclasses detach from what they watched.
    void AutoDetach() override {}
    /// Ignores the notification.
    void Update(const ClassID&, ISubject*, const PMIID&, void*) override {}

    void SetEnabled(bool16 enabled) override { enabled_ = enabled ? kTrue : kFalse; }
    bool16 IsEnabled() const override { return enabled_; }
    PMIID GetAttachIID() const override { return attachIID_; }

private:
    PMIID attachIID_;
    bool16 enabled_ = kTrue;
};
