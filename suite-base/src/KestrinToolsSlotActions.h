#pragma once
// The slot actions: assign the row under a context menu to a slot, apply a slot's item to the
// selection, remove the row's item from its slots.
#include "IDs.h"
#include "IKestrinToolsSelectionSuite.h"
#include "PMTypes.h"

class IActiveContext;
class IActionManager;
class IKestrinToolsAction2String;
class UIDRef;
class IPMUnknown;
class PMString;
struct KestrinToolsSlotFamily;

class KestrinToolsSlotActions {
public:
    /// Puts the row's item into `slot`: titles the slot's apply action with its name, cuts back
    /// the title of the first other slot that showed that name, offers a keyboard shortcut
    /// (unless the person chose not to be asked again) and stores the name, unless the dialog
    /// was cancelled. A row without an item changes nothing.
    static void Assign(const KestrinToolsSlotFamily& family, int32 slot, IPMUnknown* widget,
                       IKestrinToolsAction2String* store);
    /// Applies the slot's item: a layer becomes the target of the selection (or the active
    /// layer), a swatch or style is applied to the selection. An empty slot, or an item the
    /// document no longer has, does nothing.
    static void Apply(IActiveContext* context, const KestrinToolsSlotFamily& family, int32 slot,
                      IKestrinToolsAction2String* store);
    /// Takes the row's item out of its family's slots; titles stay.
    static void Remove(const KestrinToolsSlotFamily& family, IPMUnknown* widget,
                       IKestrinToolsAction2String* store);
    /// Tells the shortcuts panel, when it is there, that action names changed.
    static void SendActionsChanged();

    /// The apply title of `slot` showing `name`: "Swatch 03: Red" (two digits).
    static PMString ApplyTitle(const KestrinToolsSlotFamily& family, int32 slot, const PMString& name);
    /// Cuts back the title of the first other apply action of the family, in ID order, that
    /// shows `name` after its number; the others stay.
    static void ResetOtherTitle(IActionManager* actions, const KestrinToolsSlotFamily& family, int32 slot,
                                const PMString& name);

    /// Applies `style` (called `name`) of `kind` when nothing selected offers the Kestrin suite:
    /// a character or paragraph style becomes the workspace's text default, an object style
    /// goes through the selection's object-style suite when the selection has one; table and
    /// cell styles do nothing (the host keeps no tables of them).
    static void ApplyStyleWithoutSuite(IActiveContext* context, IKestrinToolsSelectionSuite::StyleType kind,
                                       const UIDRef& style, const PMString& name);

private:
    /// Offers the shortcut dialog for `action`; false when the slot must not be stored
    /// (cancelled, or the dialog could not be shown).
    static bool OfferShortcut(ActionID action);
    static void ApplyLayer(IActiveContext* context, const PMString& name);
};
