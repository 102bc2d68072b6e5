#pragma once
// Object-style utilities on the utilities boss: 0x1B90C creates, assigns, edits and redefines
// styles (each a command with undo); 0x1B90A prepares and fills the working object 0x1B916.
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/UIDList.h"
#include "types/UIDRef.h"

/// A style's keyboard shortcut (this host keeps none: pass zeros).
struct StyleShortcut {
    int32 key = 0;
    int32 modifiers = 0;
};

class IObjectStyleUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B90C };
    /// Makes a style named `name` in `workspace` from the working object `settings` (its
    /// categories and attribute lists; null: none), based on `basedOn` (kInvalidUID: the root
    /// style), in group `parentGroup` (kInvalidUID: the root group) at `position` (-1: the end).
    /// `shortcut`, `applyToPageItems` and `applyToText` are accepted and not kept. Fails for a
    /// name in use or empty, or a based-on UID that is no style of the workspace.
    virtual ErrorCode CreateObjectStyle(IPMUnknown* settings, IPMUnknown* workspace, const PMString& name,
                                        UID basedOn, const StyleShortcut& shortcut, int32 applyToPageItems,
                                        int32 applyToText, UID parentGroup, int32 position) const = 0;
    /// Makes `style` the applied style of `items` (0x1B908); with `clearOverrides` the items
    /// also take the style's graphic attributes (its own, else its based-on chain's) of the
    /// categories it applies. `changed` (optional) gets the items whose style changed.
    virtual ErrorCode ApplyObjectStyle(const UIDList& items, IPMUnknown* workspace, UID style,
                                       UIDList* changed, bool16 clearOverrides) const = 0;
    /// Sets `style`'s categories and attributes to the working object's.
    virtual ErrorCode EditObjectStyle(const UIDRef& style, IPMUnknown* settings) const = 0;
    /// Sets `style`'s graphic attributes to those of page item `item`.
    virtual ErrorCode RedefineObjectStyle(const UIDRef& style, const UIDRef& item) const = 0;
};

class IObjectStylePrepUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B90A };
    /// The three preparations of a new working object, in this order: empty attribute lists,
    /// every category applied, no paragraph style.
    virtual void PrepareAttributes(IPMUnknown* settings, IPMUnknown* workspace) const = 0;
    virtual void PrepareCategories(IPMUnknown* settings, IPMUnknown* workspace) const = 0;
    virtual void PrepareOtherSettings(IPMUnknown* settings, IPMUnknown* workspace) const = 0;
    /// Copies `style`'s own settings (name, based-on, categories, attributes, paragraph style)
    /// into the working object; false when `style` is no object style.
    virtual bool16 CopyStyle(IPMUnknown* settings, const UIDRef& style) const = 0;
};
