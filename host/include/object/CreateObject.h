#pragma once
// Making bosses. A boss is built from its class description (with its parents' and the
// add-ins' bindings); its implementations are constructed the first time one of their
// interfaces is asked for.
#include "object/HostIDs.h"
#include "object/IPMUnknown.h"
#include "object/QueryAs.h"

/// Creates a boss of class `cls` and answers its interface `iid` with one reference (the
/// caller adopts it). Answers null when no host runs, the class is unknown, or the boss does
/// not carry `iid` (no boss is left behind then).
IPMUnknown* CreateObject(ClassID cls, PMIID iid = IID_IUNKNOWN);

/// Typed form of CreateObject: answers T under `iid` (by default T's own ID) with one reference
/// (the caller adopts it); checked in debug builds.
template <class T>
T* CreateObject2(ClassID cls, PMIID iid = PMIID(static_cast<uint32_t>(T::kDefaultIID))) {
    return AdoptAs<T>(CreateObject(cls, iid)).forget();
}

/// The host's utilities boss (kUtilsBoss): one instance per run, to which the host and the
/// plug-ins add their utility interfaces.
class UtilsBoss {
public:
    /// Answers the utilities boss's interface `iid` with one reference, or null when no host
    /// runs or nobody adds that interface.
    static IPMUnknown* QueryUtils(PMIID iid);

    /// Typed forms: T under its default ID, or under `iid` (checked in debug builds).
    template <class T>
    static InterfacePtr<T> QueryUtils() {
        return AdoptAs<T>(QueryUtils(pagehost::DefaultIIDOf<T>()));
    }
    template <class T>
    static InterfacePtr<T> QueryUtils(PMIID iid) {
        return AdoptAs<T>(QueryUtils(iid));
    }
};
