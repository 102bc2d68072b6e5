#pragma once
// Factory entries: how a module (the host library or a plug-in) tells the host which
// implementation classes it has. Each entry is a static object pushed on the head of the
// module's own list during static initialisation; the plug-in later hands the list, head to
// tail, to the session's plug-in registry.
//
// The host owns the memory of every implementation: it asks size(), allocates, calls create()
// on that memory, and at the end calls destroy() (destructor only) and frees the memory itself.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "object/IPMUnknown.h"

class IPMStream;

struct FactoryEntry {
    ImplementationID id;
    /// Constructs the implementation in `memory` for `boss` and answers it; null when `memory`
    /// is null.
    IPMUnknown* (*create)(void* memory, IPMUnknown* boss);
    /// Runs the destructor without freeing the memory.
    void (*destroy)(IPMUnknown* object);
    /// Bytes the host must allocate for one instance.
    size_t (*size)();
    /// Streams a persistent implementation (calls its ReadWrite); null for the others.
    void (*readWrite)(IPMUnknown* object, IPMStream* stream, ImplementationID prop);
    uint32_t zero1;  // always 0
    uint32_t zero2;  // always 0
    FactoryEntry* next;
    /// Added after the seven fixed fields, so that their layout stays as it is: the kDefaultIID
    /// of the interface the class implements (its CPMUnknown<I> base), which the loader checks
    /// the class descriptions' bindings against. kInvalidInterfaceID for a class implementing
    /// no single interface that declares one; such an implementation is bound unchecked.
    PMIID iid;
};

#if defined(_WIN32)
#define PAGEHOST_MODULE_LOCAL
#else
#define PAGEHOST_MODULE_LOCAL __attribute__((visibility("hidden")))
#endif

namespace pagehost {
namespace factory {

// One head per module: hidden visibility keeps the host library's list, each plug-in's and each
// test program's apart even though they all see this same declaration.
PAGEHOST_MODULE_LOCAL inline FactoryEntry* gModuleHead = nullptr;

/// The head of this module's list (the entry pushed last), or null when it has none.
inline FactoryEntry* ModuleFactoryList() { return gModuleHead; }

struct PushEntry {
    explicit PushEntry(FactoryEntry& entry) {
        entry.next = gModuleHead;
        gModuleHead = &entry;
    }
};

/// The kDefaultIID of the interface T implements through CPMUnknown<I>; kInvalidInterfaceID when
/// T has no single such base (or its interface declares no kDefaultIID).
template <class T, class = void>
struct ImplementedIID {
    static constexpr PMIID value = kInvalidInterfaceID;
};
template <class T>
struct ImplementedIID<T, std::void_t<decltype(T::ImplementedInterface::kDefaultIID)>> {
    static constexpr PMIID value = PMIID(static_cast<uint32_t>(T::ImplementedInterface::kDefaultIID));
};

template <class T>
IPMUnknown* Create(void* memory, IPMUnknown* boss) {
    if (!memory) return nullptr;
    return static_cast<IPMUnknown*>(new (memory) T(boss));
}

template <class T>
void Destroy(IPMUnknown* object) {
    if (object) static_cast<T*>(object)->~T();
}

template <class T>
size_t Size() {
    return sizeof(T);
}

template <class T>
void ReadWrite(IPMUnknown* object, IPMStream* stream, ImplementationID prop) {
    if (object) static_cast<T*>(object)->ReadWrite(stream, prop);
}

}  // namespace factory
}  // namespace pagehost

#define PAGEHOST_FACTORY_ENTRY_(ClassName, ImplID, ReadWriteFn)                                           \
    static FactoryEntry ClassName##_FactoryEntry = {ImplementationID(ImplID),                             \
                                                    &pagehost::factory::Create<ClassName>,                \
                                                    &pagehost::factory::Destroy<ClassName>,               \
                                                    &pagehost::factory::Size<ClassName>,                  \
                                                    ReadWriteFn,                                          \
                                                    0,                                                    \
                                                    0,                                                    \
                                                    nullptr,                                              \
                                                    pagehost::factory::ImplementedIID<ClassName>::value}; \
    static const pagehost::factory::PushEntry ClassName##_FactoryPush(ClassName##_FactoryEntry)

/// Defines the factory entry of a non-persistent implementation class and pushes it on the
/// module's list. Use once per class, at namespace scope, in the class's source file.
#define CREATE_PMINTERFACE(ClassName, ImplID) PAGEHOST_FACTORY_ENTRY_(ClassName, ImplID, nullptr)

/// As CREATE_PMINTERFACE, for a class with `void ReadWrite(IPMStream*, ImplementationID)`.
#define CREATE_PERSIST_PMINTERFACE(ClassName, ImplID) \
    PAGEHOST_FACTORY_ENTRY_(ClassName, ImplID, &pagehost::factory::ReadWrite<ClassName>)
