#pragma once
#include "action/ActionDefs.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"

/// The actions whose states a component is asked for, each with a state and a title.
/// Indexes outside 0..Length()-1 are ignored by the setters; the getters answer
/// kInvalidActionID, kDisabled_Unselected and an empty title for them.
class IActionStateList : public IPMUnknown {
public:
    enum { kDefaultIID = 0xD205 };

    virtual int32 Length() const = 0;
    virtual ActionID GetNthAction(int32 n) const = 0;
    virtual int16 GetNthActionState(int32 n) const = 0;
    /// 0 disabled, 1 enabled, 3 enabled and checked.
    virtual void SetNthActionState(int32 n, int16 state) = 0;
    /// The title the menu shows for the action this time (its name unless set).
    virtual PMString GetNthActionName(int32 n) const = 0;
    /// Gives the action's item a title for this showing; the action's own name is unchanged.
    virtual void SetNthActionName(int32 n, const PMString& title) = 0;
    /// Adds an action (the host fills lists; components only read and set).
    virtual void AddAction(ActionID action, int16 state = kEnabledAction) = 0;
};
