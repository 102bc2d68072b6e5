#pragma once
// Events as event handlers receive them: the kind, where the mouse is (in window coordinates,
// which in this host are also the global coordinates), which key, and the modifier keys held
// when the event happened.
#include "types/PMPoint.h"
#include "types/PMTypes.h"
#include "graphics/VirtualKey.h"

class IEvent {
public:
    /// Event kinds. The numbers are the host's and are stable: plug-ins compare against them
    /// (7 and 8 are the two that select in trees).
    enum EventType {
        kNull = 0,
        kActivate = 1,
        kDeactivate = 2,
        kSuspend = 3,
        kResume = 4,
        kMouseMove = 5,
        kMouseDrag = 6,
        kLButtonDn = 7,
        kLDoubleClick = 8,
        kRButtonDn = 9,
        kMButtonDn = 10,
        kLButtonUp = 11,
        kRButtonUp = 12,
        kMButtonUp = 13,
        kLTripleClick = 14,
        kLQuadrupleClick = 15,
        kLQuintupleClick = 16,
        kMouseWheel = 17,
        kKeyDown = 18,
        kKeyUp = 19,
        kKeyCmd = 20,
        kControlCmd = 21,
        kUpdate = 22,
    };

    virtual ~IEvent() = default;

    virtual EventType GetType() const = 0;
    /// Where the mouse was, in global coordinates (convert with IViewPort::GlobalToWindow).
    /// Key events carry the mouse position too.
    virtual PMPoint GlobalWhere() const = 0;
    /// The key of a key event; kVirtualNullKey for other events.
    virtual VirtualKey GetVirtualKey() const = 0;
    /// The modifier keys held (kShiftModifier, kCommandModifier, kOptionModifier, OR'ed).
    virtual int32 GetModifiers() const = 0;
    virtual bool16 ShiftKeyDown() const = 0;
    virtual bool16 CmdKeyDown() const = 0;
    virtual bool16 OptionAltKeyDown() const = 0;
    /// 1 for a single click, 2 for a double click, ...; 0 for events that are not clicks.
    virtual int32 GetClickCount() const = 0;
    /// Wheel movement in lines (positive: away from the user); 0 for other events.
    virtual PMReal GetWheelDelta() const = 0;
};

/// The host's event: a plain value that pagehost and tests fill in.
class HostEvent : public IEvent {
public:
    HostEvent() = default;
    HostEvent(EventType type, const PMPoint& where, int32 modifiers = kNoModifiers)
        : type_(type), where_(where), modifiers_(modifiers & kAllModifiers) {}

    static HostEvent Key(EventType type, const VirtualKey& key, int32 modifiers = kNoModifiers) {
        HostEvent e(type, PMPoint(), modifiers);
        e.key_ = key;
        return e;
    }

    EventType GetType() const override { return type_; }
    PMPoint GlobalWhere() const override { return where_; }
    VirtualKey GetVirtualKey() const override { return key_; }
    int32 GetModifiers() const override { return modifiers_; }
    bool16 ShiftKeyDown() const override { return (modifiers_ & kShiftModifier) ? kTrue : kFalse; }
    bool16 CmdKeyDown() const override { return (modifiers_ & kCommandModifier) ? kTrue : kFalse; }
    bool16 OptionAltKeyDown() const override { return (modifiers_ & kOptionModifier) ? kTrue : kFalse; }
    int32 GetClickCount() const override { return clicks_; }
    PMReal GetWheelDelta() const override { return wheel_; }

    void SetType(EventType type) { type_ = type; }
    void SetWhere(const PMPoint& where) { where_ = where; }
    void SetClickCount(int32 clicks) { clicks_ = clicks; }
    void SetWheelDelta(PMReal delta) { wheel_ = delta; }

private:
    EventType type_ = kNull;
    PMPoint where_;
    int32 modifiers_ = kNoModifiers;
    VirtualKey key_;
    int32 clicks_ = 0;
    PMReal wheel_ = 0.0;
};
