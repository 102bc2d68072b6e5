#pragma once
// Reference-holding pointer to a host interface. The interface must declare its ID as
// `enum { kDefaultIID = ... };`. Querying (which adds a reference) and adopting (which takes
// over a reference already held, as returned by Create... and Query... calls) are spelled
// differently on purpose:
//   InterfacePtr<IFoo> foo(boss, UseDefaultIID());     // query
//   InterfacePtr<IFoo> foo(boss, IID_IOTHERFOO);       // query under another ID
//   InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSomeCmdBoss));   // adopt
#include <type_traits>
#include <utility>

#include "object/IPMUnknown.h"

/// Tag that asks InterfacePtr to query with the interface's own kDefaultIID.
struct UseDefaultIID {};

template <typename T>
class InterfacePtr {
    static_assert(std::is_convertible<T*, const IPMUnknown*>::value, "T must be an interface");

public:
    static constexpr PMIID DefaultIID() { return PMIID(static_cast<uint32_t>(T::kDefaultIID)); }

    InterfacePtr() = default;

    /// Adopts a reference the caller already owns.
    explicit InterfacePtr(T* adopted) : p_(adopted) {}

    /// Queries `from` for T under T's own interface ID; null when `from` is null.
    InterfacePtr(const IPMUnknown* from, UseDefaultIID) : p_(QueryFrom(from, DefaultIID())) {}

    /// Queries `from` for T under `iid` (a boss can carry the same interface under several IDs).
    InterfacePtr(const IPMUnknown* from, PMIID iid) : p_(QueryFrom(from, iid)) {}

    /// Named forms of the two constructors above.
    static InterfacePtr Query(const IPMUnknown* from, PMIID iid = DefaultIID()) {
        return InterfacePtr(from, iid);
    }
    static InterfacePtr Adopt(T* adopted) { return InterfacePtr(adopted); }

    InterfacePtr(const InterfacePtr& other) : p_(other.p_) {
        if (p_) p_->AddRef();
    }
    InterfacePtr(InterfacePtr&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
    InterfacePtr& operator=(InterfacePtr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~InterfacePtr() { reset(); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    operator T*() const { return p_; }  // NOLINT: interface pointers pass where raw pointers are asked
    explicit operator bool() const { return p_ != nullptr; }

    /// Gives up the reference without releasing it.
    T* forget() {
        T* p = p_;
        p_ = nullptr;
        return p;
    }
    void reset(T* adopted = nullptr) {
        T* old = p_;
        p_ = adopted;
        if (old) old->Release();
    }

private:
    static T* QueryFrom(const IPMUnknown* from, PMIID iid) {
        return from ? static_cast<T*>(from->QueryInterface(iid)) : nullptr;
    }
    T* p_ = nullptr;
};

// The typed queries (QueryAs, AdoptAs) come with every InterfacePtr.
#include "object/QueryAs.h"
