#pragma once
// Typed 32-bit identifiers. Every kind of ID (class, interface, implementation, action, ...)
// is its own C++ type, because the same number means different things in different kinds:
// 0x1004 is both a host implementation and a host interface.
#include <cstdint>
#include <functional>

namespace pagehost {

template <typename Tag>
class TypedID {
public:
    constexpr TypedID() = default;
    /// Explicit, so that a number of one kind of ID cannot silently become another kind.
    constexpr explicit TypedID(uint32_t value) : value_(value) {}
    constexpr uint32_t Get() const { return value_; }
    constexpr bool IsValid() const { return value_ != 0; }
    constexpr explicit operator uint32_t() const { return value_; }
    friend constexpr bool operator==(TypedID a, TypedID b) { return a.value_ == b.value_; }
    friend constexpr bool operator!=(TypedID a, TypedID b) { return a.value_ != b.value_; }
    friend constexpr bool operator<(TypedID a, TypedID b) { return a.value_ < b.value_; }
    friend constexpr bool operator>(TypedID a, TypedID b) { return a.value_ > b.value_; }
    friend constexpr bool operator<=(TypedID a, TypedID b) { return a.value_ <= b.value_; }
    friend constexpr bool operator>=(TypedID a, TypedID b) { return a.value_ >= b.value_; }

private:
    uint32_t value_ = 0;
};

struct ClassIDTag;
struct InterfaceIDTag;
struct ImplementationIDTag;
struct ActionIDTag;
struct WidgetIDTag;
struct ServiceIDTag;
struct PluginIDTag;
struct ResourceIDTag;
struct ResourceTypeTag;
struct UIDTag;

}  // namespace pagehost

template <typename Tag>
struct std::hash<pagehost::TypedID<Tag>> {
    size_t operator()(pagehost::TypedID<Tag> id) const noexcept { return std::hash<uint32_t>()(id.Get()); }
};

/// Boss class IDs; change IDs of notifications are class IDs too.
using ClassID = pagehost::TypedID<pagehost::ClassIDTag>;
/// Interface IDs; protocols of notifications are interface IDs too.
using PMIID = pagehost::TypedID<pagehost::InterfaceIDTag>;
using ImplementationID = pagehost::TypedID<pagehost::ImplementationIDTag>;
using ActionID = pagehost::TypedID<pagehost::ActionIDTag>;
using WidgetID = pagehost::TypedID<pagehost::WidgetIDTag>;
using ServiceID = pagehost::TypedID<pagehost::ServiceIDTag>;
using PluginID = pagehost::TypedID<pagehost::PluginIDTag>;
using RsrcID = pagehost::TypedID<pagehost::ResourceIDTag>;
using RsrcType = pagehost::TypedID<pagehost::ResourceTypeTag>;
using UID = pagehost::TypedID<pagehost::UIDTag>;

/// 32-bit error code of host calls; 0 means success.
using ErrorCode = int32_t;
constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;

constexpr ClassID kInvalidClass{0};
constexpr PMIID kInvalidInterfaceID{0};
constexpr ImplementationID kInvalidImpl{0};
constexpr ActionID kInvalidActionID{0};
constexpr WidgetID kInvalidWidgetID{0};
constexpr ServiceID kInvalidService{0};
constexpr PluginID kInvalidPlugin{0};
constexpr RsrcID kInvalidRsrcID{0};
constexpr UID kInvalidUID{0};
