// Delivering events to widgets' event handlers, and the event utilities.
#include "object/CPMUnknown.h"
#include "graphics/EventDelivery.h"
#include "object/FactoryEntry.h"
#include "graphics/IEventHandler.h"
#include "graphics/IEventUtils.h"
#include "object/InterfacePtr.h"
#include "run/RunParts.h"

namespace pagehost::graphics {
namespace {

// The event's modifiers are the keyboard state while it is delivered.
class HeldModifiers {
public:
    // Saves the run's held modifiers before replacing them with the event's, so the destructor can
    // put back exactly what was held before delivery.
    explicit HeldModifiers(int32 modifiers) : previous_(GetModifierKeys()) {
        pagehost::action::SetHeldModifierKeys(modifiers);
    }
    // Restores the saved modifiers when the delivery scope ends, including the early returns out
    // of Dispatch. Copying is deleted because a copy would restore a second time.
    ~HeldModifiers() { pagehost::action::SetHeldModifierKeys(previous_); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    int32 previous_;
};

// The run's mouse: where the last mouse event was delivered.
struct MousePart : RunPart {
    // The last delivered position. It is stored per run, so one run's mouse never shows through in
    // another.
    PMPoint where;
};
// Returns a reference into the current run's part, so callers can both read and assign the run's
// mouse through it.
PMPoint& Mouse() { return RunParts::Current().Get<MousePart>().where; }

class EventUtils : public CPMUnknown<IEventUtils> {
public:
    using CPMUnknown<IEventUtils>::CPMUnknown;
    // No coordinate conversion is done: this returns whatever point DeliverEvent, DeliverClick or
    // SetMouseLocation stored last.
    PMPoint GetGlobalMouseLocation() const override { return Mouse(); }
    // A null event reads as no modifiers rather than the run's held keys.
    int32 GetModifierKeys(const IEvent* e) const override { return e ? e->GetModifiers() : kNoModifiers; }
    // Only key-down, key-up and key-command events report a key. Mouse and other events give
    // kVirtualNullKey even if they carry a key value.
    VirtualKey GetVirtualKey(const IEvent* e) const override {
        if (!e) return kVirtualNullKey;
        const IEvent::EventType t = e->GetType();
        return t == IEvent::kKeyDown || t == IEvent::kKeyUp || t == IEvent::kKeyCmd ? e->GetVirtualKey()
                                                                                    : kVirtualNullKey;
    }
};

// Routes the event to the handler method for its type and returns that method's "handled" result.
// The handler must be non-null; every caller checks this first.
bool16 Dispatch(IEventHandler* h, IEvent& e) {
    switch (e.GetType()) {
        case IEvent::kActivate:
            return h->Activate(&e);
        case IEvent::kDeactivate:
            return h->Deactivate(&e);
        // Suspend and Resume return nothing, so these events always count as not handled.
        case IEvent::kSuspend:
            h->Suspend(&e);
            return kFalse;
        case IEvent::kResume:
            h->Resume(&e);
            return kFalse;
        case IEvent::kMouseMove:
            return h->MouseMove(&e);
        case IEvent::kMouseDrag:
            return h->MouseDrag(&e);
        case IEvent::kLButtonDn:
            return h->LButtonDn(&e);
        case IEvent::kLDoubleClick:
            return h->ButtonDblClk(&e);
        case IEvent::kRButtonDn:
            return h->RButtonDn(&e);
        case IEvent::kMButtonDn:
            return h->MButtonDn(&e);
        case IEvent::kLButtonUp:
            return h->LButtonUp(&e);
        case IEvent::kRButtonUp:
            return h->RButtonUp(&e);
        case IEvent::kMButtonUp:
            return h->MButtonUp(&e);
        case IEvent::kLTripleClick:
            return h->ButtonTrplClk(&e);
        case IEvent::kLQuadrupleClick:
            return h->ButtonQuadClk(&e);
        case IEvent::kLQuintupleClick:
            return h->ButtonQuintClk(&e);
        case IEvent::kMouseWheel:
            return h->MouseWheel(&e);
        case IEvent::kKeyDown:
            return h->KeyDown(&e);
        case IEvent::kKeyUp:
            return h->KeyUp(&e);
        case IEvent::kKeyCmd:
            return h->KeyCmd(&e);
        case IEvent::kControlCmd:
            return h->ControlCmd(&e);
        case IEvent::kUpdate:
            return h->Update(&e);
        // A null event reaches no handler method.
        case IEvent::kNull:
            return kFalse;
    }
    // Reached only for a type value outside the listed enumerators.
    return kFalse;
}

}  // namespace

// Moves the run's mouse without delivering anything, so the next GetGlobalMouseLocation sees this
// point.
void SetMouseLocation(const PMPoint& where) { Mouse() = where; }

// A widget without an event handler gets nothing, and the mouse is left untouched. For mouse and
// other non-key events, the mouse is updated before the handler runs, so the handler reads this
// event's own position. Key events leave the last mouse position in place.
bool16 DeliverEvent(IPMUnknown* widget, IEvent& event) {
    InterfacePtr<IEventHandler> handler(widget, UseDefaultIID());
    if (!handler) return kFalse;
    const IEvent::EventType type = event.GetType();
    if (type != IEvent::kKeyDown && type != IEvent::kKeyUp && type != IEvent::kKeyCmd)
        Mouse() = event.GlobalWhere();
    // The event's modifiers are held only while the handler runs.
    HeldModifiers held(event.GetModifiers());
    return Dispatch(handler, event);
}

// Simulates a click run as clickCount down/up pairs at one point. The result is kTrue if any
// dispatched event was handled. For example, clickCount 3 sends LButtonDn(1), LButtonUp(1),
// LDoubleClick(2), LButtonUp(2), LTripleClick(3), LButtonUp(3).
bool16 DeliverClick(IPMUnknown* widget, const PMPoint& windowPoint, int32 modifiers, int32 clickCount) {
    InterfacePtr<IEventHandler> handler(widget, UseDefaultIID());
    if (!handler) return kFalse;
    HeldModifiers held(modifiers);
    Mouse() = windowPoint;
    bool16 handled = kFalse;
    static const IEvent::EventType kMultiClicks[] = {IEvent::kLDoubleClick, IEvent::kLTripleClick,
                                                     IEvent::kLQuadrupleClick, IEvent::kLQuintupleClick};
    // A count of zero or a negative count still delivers one click.
    for (int32 n = 1; n <= (clickCount < 1 ? 1 : clickCount); ++n) {
        // Press 1 is a plain button-down. Presses 2 to 5 map to kMultiClicks[n - 2] (2 gives index
        // 0, the double click; 5 gives index 3, the quintuple). Presses past 5 fall back to a
        // plain button-down, but still carry their count.
        HostEvent down(n == 1 || n > 5 ? IEvent::kLButtonDn : kMultiClicks[n - 2], windowPoint, modifiers);
        down.SetClickCount(n);
        if (Dispatch(handler, down)) handled = kTrue;
        HostEvent up(IEvent::kLButtonUp, windowPoint, modifiers);
        up.SetClickCount(n);
        if (Dispatch(handler, up)) handled = kTrue;
    }
    return handled;
}

// Sends key-down, then key-up. Only the key-down result is returned, and the key-up is sent even
// when the key-down was not handled. The mouse is not moved.
bool16 DeliverKey(IPMUnknown* widget, const VirtualKey& key, int32 modifiers) {
    InterfacePtr<IEventHandler> handler(widget, UseDefaultIID());
    if (!handler) return kFalse;
    HeldModifiers held(modifiers);
    HostEvent down = HostEvent::Key(IEvent::kKeyDown, key, modifiers);
    const bool16 handled = Dispatch(handler, down);
    HostEvent up = HostEvent::Key(IEvent::kKeyUp, key, modifiers);
    Dispatch(handler, up);
    return handled;
}

// For the multi-click types the names follow the handler methods, not the enumerators
// (kLDoubleClick gives "ButtonDblClk"). An unlisted value gives "?".
const char* EventTypeName(IEvent::EventType type) {
    switch (type) {
        case IEvent::kNull:
            return "Null";
        case IEvent::kActivate:
            return "Activate";
        case IEvent::kDeactivate:
            return "Deactivate";
        case IEvent::kSuspend:
            return "Suspend";
        case IEvent::kResume:
            return "Resume";
        case IEvent::kMouseMove:
            return "MouseMove";
        case IEvent::kMouseDrag:
            return "MouseDrag";
        case IEvent::kLButtonDn:
            return "LButtonDn";
        case IEvent::kLDoubleClick:
            return "ButtonDblClk";
        case IEvent::kRButtonDn:
            return "RButtonDn";
        case IEvent::kMButtonDn:
            return "MButtonDn";
        case IEvent::kLButtonUp:
            return "LButtonUp";
        case IEvent::kRButtonUp:
            return "RButtonUp";
        case IEvent::kMButtonUp:
            return "MButtonUp";
        case IEvent::kLTripleClick:
            return "ButtonTrplClk";
        case IEvent::kLQuadrupleClick:
            return "ButtonQuadClk";
        case IEvent::kLQuintupleClick:
            return "ButtonQuintClk";
        case IEvent::kMouseWheel:
            return "MouseWheel";
        case IEvent::kKeyDown:
            return "KeyDown";
        case IEvent::kKeyUp:
            return "KeyUp";
        case IEvent::kKeyCmd:
            return "KeyCmd";
        case IEvent::kControlCmd:
            return "ControlCmd";
        case IEvent::kUpdate:
            return "Update";
    }
    return "?";
}

}  // namespace pagehost::graphics

using pagehost::graphics::EventUtils;
CREATE_PMINTERFACE(EventUtils, kEventUtilsImpl);
