#pragma once
// Subjects: what observers attach to. Every boss that others watch (session, workspace,
// document, command processor, widgets) carries one under IID_ISUBJECT.
#include "subject/IObserver.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

constexpr PMIID IID_ISUBJECT{0x119};

class ISubject : public IPMUnknown {
public:
    enum { kDefaultIID = 0x119 };

    /// Attaches `observer`, known under `observerIID` on its boss, for changes sent under
    /// `protocol`. Attaching the same (observer, protocol, observerIID) twice keeps one
    /// attachment. A null observer is ignored. The subject holds no reference: an observer must
    /// detach before its boss goes away (a CObserver that forgets is detached when destroyed).
    virtual void AttachObserver(IObserver* observer, const PMIID& protocol,
                                const PMIID& observerIID = IID_IOBSERVER) = 0;
    /// Removes that attachment; nothing when it is not there. An observer detached while a
    /// notification is under way is not called for the rest of it.
    virtual void DetachObserver(IObserver* observer, const PMIID& protocol,
                                const PMIID& observerIID = IID_IOBSERVER) = 0;
    /// Whether `observer` is attached under `protocol` with `observerIID`.
    virtual bool16 IsAttached(IObserver* observer, const PMIID& protocol,
                              const PMIID& observerIID = IID_IOBSERVER) const = 0;

    /// Notifies every enabled observer attached under `protocol`, in the order they attached,
    /// with `change` and `changedBy`. Observers attached during the notification are not called
    /// for it. Notifications may nest (an observer may cause further changes).
    virtual void Change(const ClassID& change, const PMIID& protocol, void* changedBy = nullptr) = 0;

    /// Number of attachments (all protocols); for checks and diagnostics.
    virtual int32 CountAttachments() const = 0;
};
