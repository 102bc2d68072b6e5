#pragma once
#include "action/ActionDefs.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"

/// The host's table of actions: those of every loaded plug-in's action definitions and those
/// registered at run time. The menu manager (IID_IMENUMANAGER) and the shortcut manager
/// (IID_ISHORTCUTMANAGER) are on the same boss.
class IActionManager : public IPMUnknown {
public:
    enum { kDefaultIID = 0xD202 };

    /// Actions in the order the host learnt them (plug-ins in load order, then run-time adds).
    virtual int32 GetNumActions() const = 0;
    /// kInvalidActionID when `n` is out of range.
    virtual ActionID GetNthAction(int32 n) const = 0;
    virtual bool16 IsValidAction(ActionID action) const = 0;

    /// The action's name as defined or last set (a translation key or a literal, with its
    /// translatable flag). Empty for an unknown action.
    virtual PMString GetActionName(ActionID action) const = 0;
    /// The name translated (when translatable) and marked translated.
    virtual PMString GetTranslatedActionName(ActionID action) const = 0;
    /// The action area's key; empty for an unknown action.
    virtual PMString GetActionArea(ActionID action) const = 0;
    virtual PMString GetTranslatedActionArea(ActionID action) const = 0;
    /// Renames the action for the rest of the run; nothing for an unknown action.
    virtual void SetActionName(ActionID action, const PMString& name) = 0;

    /// Whether the keyboard-shortcut editor lists the action; false for an unknown one.
    virtual bool16 IsUserEditable(ActionID action) const = 0;
    /// kInvalidClass for an unknown action.
    virtual ClassID GetActionComponentBoss(ActionID action) const = 0;
    virtual uint32 GetActionEnabling(ActionID action) const = 0;

    /// Registers an action at run time. The component boss need not be known yet (its plug-in
    /// may not be loaded); such an action does nothing when performed. Answers kFailure, and
    /// changes nothing, when the ID is invalid or already registered.
    virtual ErrorCode AddAction(ClassID componentBoss, ActionID action, const PMString& name,
                                const PMString& area, int32 actionType, uint32 enabling, PMIID selectability,
                                bool16 userEditable) = 0;
    /// Removes an action with its menu items. With `removeShortcuts` its shortcuts leave the
    /// current set too; with a valid `componentBoss` the action is removed only when that boss
    /// performs it. Nothing for an unknown action.
    virtual void RemoveAction(ActionID action, bool16 removeShortcuts = kFalse,
                              ClassID componentBoss = kInvalidClass) = 0;

    /// Performs the action on its component (IActionComponent::DoAction). Nothing for an
    /// unknown action or a component boss that cannot be made.
    virtual void PerformAction(IActiveContext* ac, ActionID action, GSysPoint mousePoint = kInvalidMousePoint,
                               IPMUnknown* widget = nullptr) = 0;
};
