#pragma once
// Taking an interface as the implementation class behind it, for the code that owns both (a host
// area its own interfaces, a plug-in its own add-ins):
//   DialogImpl* impl = ImplementationAs<DialogImpl>(dialog);   // dialog: IDialog* or InterfacePtr
// Debug builds stop, naming both classes, when the object is no instance of that class (another
// plug-in's implementation bound under the same interface ID, say); release builds cast. A null
// interface answers null.
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <typeinfo>

#include "object/InterfacePtr.h"

namespace pagehost {

/// Prints a line naming the class an interface's object is and the class it is taken for, then
/// aborts. Called by ImplementationAs's debug check.
[[noreturn]] inline void TakenAsWrongImplementation(const char* is, const char* takenFor) {
    std::fprintf(stderr, "pagehost: an object of class %s is taken for an implementation of class %s\n", is,
                 takenFor);
    std::abort();
}

}  // namespace pagehost

/// `iface` as its implementation class Impl; checked in debug builds.
template <class Impl, class Interface>
Impl* ImplementationAs(Interface* iface) {
    static_assert(std::is_base_of_v<std::remove_const_t<Interface>, std::remove_const_t<Impl>>,
                  "ImplementationAs: Impl must implement the interface it is taken from");
#ifndef NDEBUG
    if (iface && !dynamic_cast<Impl*>(iface))
        pagehost::TakenAsWrongImplementation(typeid(*iface).name(), typeid(Impl).name());
#endif
    return static_cast<Impl*>(iface);
}

/// The object an InterfacePtr holds as its implementation class Impl; checked in debug builds.
template <class Impl, class Interface>
Impl* ImplementationAs(const InterfacePtr<Interface>& iface) {
    return ImplementationAs<Impl>(iface.get());
}
