#pragma once
// The states and titles of Kestrin Tools' actions, asked before a menu shows.
#include "PMString.h"
#include "PMTypes.h"

class IActionStateList;
class IActiveContext;
class IKestrinToolsAction2String;
class IPMUnknown;
struct KestrinToolsSlotFamily;

class KestrinToolsActionStates {
public:
    /// Sets the state (and for assign items the title) of every action of `list` that has a
    /// rule; the others keep what the host gave them. `widget` is the row a context menu was
    /// opened on.
    static void Update(IActiveContext* context, IActionStateList* list, IPMUnknown* widget,
                       IKestrinToolsAction2String* store);

    /// An assign item's title for slot `slot` holding `value`: "3: Red", with " (missing)"
    /// when `present` is false and the slot is filled; "4: " for an empty slot.
    static PMString AssignTitle(int32 slot, const PMString& value, const char* tag, bool present);
    /// Whether any slot of `family` holds the row's name; the name given by the host and its
    /// translation both count, as slots keep the translated name.
    static bool IsAssigned(const KestrinToolsSlotFamily& family, IKestrinToolsAction2String* store,
                           const PMString& name);
};
