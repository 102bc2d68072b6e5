#pragma once
// Base class of command implementations. A subclass overrides Do, and where it needs to
// CreateName, SetUpTarget and DoNotify; its parameters live on data interfaces of its boss.
#include "object/CPMUnknown.h"
#include "command/ICommand.h"

class Command : public CPMUnknown<ICommand> {
public:
    explicit Command(IPMUnknown* boss) : CPMUnknown<ICommand>(boss) {}

    const UIDList* GetItemList() const override { return &itemList_; }
    void SetItemList(const UIDList& list) override { itemList_ = list; }
    void SetName(const PMString& name) override { name_ = name; }
    /// The name set, else CreateName's, else "Command".
    PMString GetName() override;
    void SetUndoability(Undoability undoability) override { undoability_ = undoability; }
    Undoability GetUndoability() const override { return undoability_; }
    void SetCreatorID(PluginID creator) override { creator_ = creator; }
    PluginID GetCreatorID() const override { return creator_; }
    void SetTarget(Target target) override { target_ = target; }
    Target GetTarget() const override { return target_; }
    State GetCommandState() const override { return state_; }

    void SetUpTarget() override {}
    void DoNotify() override {}
    PMString* CreateName() override { return nullptr; }
    void SetCommandState(State state) override { state_ = state; }

private:
    UIDList itemList_;
    PMString name_;
    Undoability undoability_ = kRegularUndo;
    PluginID creator_ = kInvalidPlugin;
    Target target_ = kItemListTarget;
    State state_ = kNotDone;
};
