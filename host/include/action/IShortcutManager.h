#pragma once
#include "action/ActionDefs.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "graphics/VirtualKey.h"

/// The keyboard shortcuts of the current shortcut set. A shortcut is (context, key,
/// modifiers) assigned to one action; an action may have several.
class IShortcutManager : public IPMUnknown {
public:
    enum { kDefaultIID = 0xD203 };

    /// The shortcut contexts, kDefaultShortcutContext first.
    virtual int32 GetNumContexts() const = 0;
    /// Empty for an index out of range.
    virtual PMString GetNthContextName(int32 n) const = 0;

    virtual int32 GetNumShortcutsForAction(ActionID action) const = 0;
    /// The action's n-th shortcut in the order they were assigned; answers kFalse and leaves
    /// the outputs alone when there is none.
    virtual bool16 GetNthShortcutForAction(ActionID action, int32 n, PMString* context, VirtualKey* key,
                                           int32* modifiers) const = 0;
    /// The action the combination triggers in `context`, kInvalidActionID when none.
    virtual ActionID GetActionFromShortcut(const PMString& context, const VirtualKey& key,
                                           int32 modifiers) const = 0;

    /// Assigns the combination to the action. Answers kFailure, changing nothing, when the
    /// current set cannot be modified, the context is unknown, the key is invalid or the
    /// combination already triggers an action in that context.
    virtual ErrorCode AddShortcut(ActionID action, const PMString& context, const VirtualKey& key,
                                  int32 modifiers) = 0;
    /// Takes the combination away from whichever action holds it in `context`. kFailure when
    /// the set cannot be modified or nothing holds it.
    virtual ErrorCode RemoveShortcut(const PMString& context, const VirtualKey& key, int32 modifiers) = 0;
    /// Called after changes: writes the current set's file.
    virtual void ShortcutsChanged() = 0;

    /// False while a built-in set is current.
    virtual bool16 IsCurrentSetModifiable() const = 0;
    /// Reads the sets again from their folders for the user-interface `locale`; the current
    /// set stays current when it still exists, else the first built-in set becomes current.
    virtual void Reload(const PMString& locale) = 0;
};
