#pragma once
#include "action/ActionDefs.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "graphics/VirtualKey.h"

/// Shortcut texts as the host shows them ("Ctrl+Alt+Shift+K", "F5", "Num 7"), on the utilities
/// boss. The key names are listed in docs/actions-menus-shortcuts.md.
class IShortcutUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1610B };

    /// The text of the action's first shortcut in the current set; empty when it has none. With
    /// `withContext` the text is preceded by the shortcut's context and ": ".
    virtual PMString GetShortcutStringForAction(ActionID action, bool16 withContext = kFalse) const = 0;
    /// The text of a combination. With `withContext` and a non-empty `context`, it is preceded
    /// by the context and ": ".
    virtual PMString GetShortcutString(const VirtualKey& key, int32 modifiers, bool16 withContext = kFalse,
                                       const PMString& context = PMString()) const = 0;
    /// Parses a text such as "Ctrl+Shift+K" (modifier names in any case and order). Answers
    /// kFalse, with `key` invalid and `modifiers` 0, when the text names no key.
    virtual bool16 ParseShortcutString(const PMString& text, VirtualKey* key, int32* modifiers) const = 0;
};
