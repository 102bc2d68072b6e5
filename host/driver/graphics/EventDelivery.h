#pragma once
// Delivering events to widgets, as the window system would: pagehost's click-at and key-to
// commands and tests use it. The widget's boss must carry an event handler (0x108).
//
// While an event is delivered, the modifier keys it carries are also the keyboard state
// (GetModifierKeys, IsShiftKeyPressed, ...), so handlers that ask the keyboard and handlers
// that ask the event agree; the previous keyboard state comes back afterwards.
#include "graphics/IEvent.h"
#include "object/IPMUnknown.h"

namespace pagehost::graphics {

/// Hands `event` to the event handler of `widget` by its type (kLButtonDn to LButtonDn, ...).
/// Answers the handler's result; kFalse without a widget or an event handler.
bool16 DeliverEvent(IPMUnknown* widget, IEvent& event);

/// A click at `windowPoint`: LButtonDn then LButtonUp; with `clickCount` 2 a ButtonDblClk
/// follows the first pair's LButtonDn and LButtonUp as on a desktop (down, up, double, up).
/// Answers whether any of the calls reported the event handled.
bool16 DeliverClick(IPMUnknown* widget, const PMPoint& windowPoint, int32 modifiers = kNoModifiers,
                    int32 clickCount = 1);

/// A key stroke: KeyDown then KeyUp with `key` and `modifiers`. Answers KeyDown's result.
bool16 DeliverKey(IPMUnknown* widget, const VirtualKey& key, int32 modifiers = kNoModifiers);

/// Puts the mouse at `where` (the view's coordinates), as IEventUtils reports it; delivering a
/// mouse event puts it at the event's point.
void SetMouseLocation(const PMPoint& where);

/// The name of an event type as pagehost prints it ("LButtonDn", "KeyDown", ...).
const char* EventTypeName(IEvent::EventType type);

}  // namespace pagehost::graphics
