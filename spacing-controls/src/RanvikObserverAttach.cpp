/*
 * Attaches an observer to the subject on its own boss, or detaches it. Each call checks IsAttached
 * first, so a repeated attach or detach does nothing. Both calls use the observer's own
 * GetAttachIID, so the pair always matches the same registration.
 */
#include "RanvikObserverAttach.h"

#include "IObserver.h"
#include "ISubject.h"
#include "InterfacePtr.h"

namespace RanvikObserverAttach {

void AttachToOwnBoss(IObserver* observer, PMIID protocol) {
    InterfacePtr<ISubject> subject(observer, UseDefaultIID());
    // No subject on the boss means no attach and no error.
    if (subject && !subject->IsAttached(observer, protocol, observer->GetAttachIID()))
        subject->AttachObserver(observer, protocol, observer->GetAttachIID());
}

void DetachFromOwnBoss(IObserver* observer, PMIID protocol) {
    InterfacePtr<ISubject> subject(observer, UseDefaultIID());
    if (subject && subject->IsAttached(observer, protocol, observer->GetAttachIID()))
        subject->DetachObserver(observer, protocol, observer->GetAttachIID());
}

}  // namespace RanvikObserverAttach
