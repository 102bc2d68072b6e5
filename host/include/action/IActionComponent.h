#pragma once
#include "action/ActionDefs.h"
#include "object/IPMUnknown.h"

class IActionStateList;

/// Performs a plug-in's actions and reports their states. The host keeps one instance of each
/// component boss per run and calls it by the action IDs its action definitions name.
class IActionComponent : public IPMUnknown {
public:
    enum { kDefaultIID = 0xD201 };

    /// Called before a menu that holds the component's actions shows. `list` holds those of the
    /// component's actions that the menu shows, each pre-filled with the host's state and
    /// title; a state or title the component leaves alone stays as pre-filled. `widget` is the
    /// widget a context menu was opened on, else null. `ac` may be null.
    virtual void UpdateActionStates(IActiveContext* ac, IActionStateList* list,
                                    GSysPoint mousePoint = kInvalidMousePoint,
                                    IPMUnknown* widget = nullptr) = 0;

    /// Performs `actionID`. `widget` is the widget the action was invoked from (a context menu's
    /// widget or a panel's), else null.
    virtual void DoAction(IActiveContext* ac, ActionID actionID, GSysPoint mousePoint = kInvalidMousePoint,
                          IPMUnknown* widget = nullptr) = 0;
};
