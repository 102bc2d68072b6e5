#pragma once
// Typed queries: the type asked for and the interface ID asked under are named once, and what
// answers is adopted into an InterfacePtr, so no reference can leak.
//   InterfacePtr<IFoo> foo = QueryAs<IFoo>(boss);                 // under IFoo::kDefaultIID
//   InterfacePtr<IFoo> other = QueryAs<IFoo>(boss, IID_IOTHERFOO);  // the same interface, another ID
//   InterfacePtr<IStrand> s = AdoptAs<IStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND));
// Every answer is null-safe: a null `from` gives an empty pointer.
//
// The loader refuses a binding whose ID is the default ID of another interface, so a query under
// a type's own default ID answers that type. A query under another ID (or through a host call
// that takes one) can still be bound to anything; debug builds check the answer against the
// interface its implementation records (FactoryEntry::iid) and stop on a mismatch, naming both.
#include <cstdint>
#include <type_traits>

#include "object/IPMUnknown.h"
#include "object/InterfacePtr.h"

namespace pagehost {

/// The default interface ID recorded for the implementation `object` is an instance of;
/// kInvalidInterfaceID when `object` is null, is no implementation of a boss the host made, or
/// its implementation records none.
PMIID ImplementedInterface(const IPMUnknown* object);

/// Prints a line naming `answer`'s class and implementation, the interface it records and the
/// one it is taken for, then aborts. Called by the debug check below.
[[noreturn]] void QueriedAsWrongType(const IPMUnknown* answer, PMIID expected);

template <class T, class = void>
struct HasDefaultIID : std::false_type {};
template <class T>
struct HasDefaultIID<T, std::void_t<decltype(T::kDefaultIID)>> : std::true_type {};

template <class T>
constexpr PMIID DefaultIIDOf() {
    return PMIID(static_cast<uint32_t>(T::kDefaultIID));
}

/// Debug builds: stops when `answer` is an implementation recorded as another interface than T.
/// An interface without a kDefaultIID of its own (a shared base) is taken on trust.
template <class T>
inline void CheckAnswerIs([[maybe_unused]] const IPMUnknown* answer) {
#ifndef NDEBUG
    if constexpr (HasDefaultIID<T>::value) {
        if (!answer) return;
        const PMIID recorded = ImplementedInterface(answer);
        if (recorded.IsValid() && recorded != DefaultIIDOf<T>())
            QueriedAsWrongType(answer, DefaultIIDOf<T>());
    }
#endif
}

}  // namespace pagehost

/// Adopts the reference `answer` holds (what a host Query... call answered) as a T; checked in
/// debug builds.
template <class T>
InterfacePtr<T> AdoptAs(IPMUnknown* answer) {
    pagehost::CheckAnswerIs<T>(answer);
    return InterfacePtr<T>(static_cast<T*>(answer));
}

/// Queries `from` for T under T's default interface ID.
template <class T>
InterfacePtr<T> QueryAs(const IPMUnknown* from) {
    return InterfacePtr<T>(from, UseDefaultIID());
}

/// Queries `from` for T under `iid`; checked in debug builds.
template <class T>
InterfacePtr<T> QueryAs(const IPMUnknown* from, PMIID iid) {
    return AdoptAs<T>(from ? from->QueryInterface(iid) : nullptr);
}
