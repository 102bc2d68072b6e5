#pragma once
// The debug check every typed query, instantiation and other-ID InterfacePtr query makes of what
// answers: the implementation that answers must implement the interface it is taken for.
//
// The loader refuses a binding whose ID is the default ID of another interface, so a query under
// a type's own default ID answers that type. A query under another ID (or through a host call
// that takes one) can still be bound to anything; debug builds check the answer against the
// interface its implementation records (FactoryEntry::iid) and stop on a mismatch, naming both.
#include <cstdint>
#include <type_traits>

#include "object/IPMUnknown.h"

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
