#pragma once
// Reference-holding pointer to a host interface. The interface must declare its ID as
// `enum { kDefaultIID = ... };`. Querying (which adds a reference) and adopting (which takes
// over a reference already held, as returned by Create... and Query... calls) are spelled
// differently on purpose:
//   InterfacePtr<IFoo> foo(boss, UseDefaultIID());     // query
//   InterfacePtr<IFoo> foo(boss, IID_IOTHERFOO);       // query under another ID (checked)
//   InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSomeCmdBoss));   // adopt
#include <cstddef>
#include <type_traits>
#include <utility>

#include "object/AnswerCheck.h"
#include "object/IPMUnknown.h"

/// Tag that asks InterfacePtr to query with the interface's own kDefaultIID.
struct UseDefaultIID {};

template <typename T>
class InterfacePtr {
    static_assert(std::is_convertible<T*, const IPMUnknown*>::value, "T must be an interface");

public:
    static constexpr PMIID DefaultIID() { return PMIID(static_cast<uint32_t>(T::kDefaultIID)); }

    InterfacePtr() = default;
    InterfacePtr(std::nullptr_t) {}  // NOLINT: an empty pointer where one is answered

    /// Adopts a reference the caller already owns.
    explicit InterfacePtr(T* adopted) : p_(adopted) {}

    /// Queries `from` for T under T's own interface ID; null when `from` is null.
    InterfacePtr(const IPMUnknown* from, UseDefaultIID) : p_(QueryFrom(from, DefaultIID(), false)) {}

    /// Queries `from` for T under `iid` (a boss can carry the same interface under several IDs);
    /// debug builds stop when what answers implements another interface (object/AnswerCheck.h).
    InterfacePtr(const IPMUnknown* from, PMIID iid) : p_(QueryFrom(from, iid, true)) {}

    /// Takes over the reference of a pointer to an interface derived from T: a base-interface
    /// query asks for the interface the implementation implements (checked) and keeps it as T:
    ///   InterfacePtr<ISpreadList> masters(QueryAs<IMasterSpreadList>(doc));
    template <class Derived,
              class = std::enable_if_t<std::is_base_of_v<T, Derived> && !std::is_same_v<T, Derived>>>
    explicit InterfacePtr(InterfacePtr<Derived>&& derived) : p_(derived.forget()) {}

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
    // The loader made sure T's own ID answers a T; under another ID the answer is checked before
    // it is taken for one.
    static T* QueryFrom(const IPMUnknown* from, PMIID iid, bool check) {
        IPMUnknown* answer = from ? from->QueryInterface(iid) : nullptr;
        if (check) pagehost::CheckAnswerIs<T>(answer);
        return static_cast<T*>(answer);
    }
    T* p_ = nullptr;
};

// The typed queries (QueryAs, AdoptAs) come with every InterfacePtr.
#include "object/QueryAs.h"
