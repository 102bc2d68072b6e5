#pragma once
// Commands: every change to a document or to the session's preferences is made by processing a
// command, so that it can be undone and observers learn of it.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"
#include "types/UIDList.h"

constexpr PMIID IID_ICOMMAND{0x1001};

/// Protocol under which a command's target (the document, the workspace) notifies its
/// observers, with kBeforeDoMessage before the command works and kAfterDoMessage after.
constexpr PMIID IID_ICOMMANDNOTIFICATION{0x1012};
constexpr ClassID kBeforeDoMessage{0x1005};
constexpr ClassID kAfterDoMessage{0x1006};

class ICommand : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1001 };

    /// How a command enters the undo history. kRegularUndo and kAutoUndo both make the
    /// command (or sequence) one undo step of its own at top level; kUndoNotRequired keeps its
    /// changes but gives no undo step.
    enum Undoability : int32 { kRegularUndo = 0, kAutoUndo = 1, kUndoNotRequired = 2 };

    /// Predefined targets. The default target is the database of the item list's objects.
    enum Target : int32 { kSessionWorkspaceTarget = 0, kItemListTarget = 1 };

    /// kUndone while a command that tells its observers of its undo does so (a redo tells
    /// them with kDone again).
    enum State : int32 { kNotDone = 0, kDone = 1, kDoneWithError = 2, kUndone = 3 };

    // --- Parameters set by whoever processes the command.
    /// The objects the command works on; an empty list on no database by default.
    virtual const UIDList* GetItemList() const = 0;
    virtual void SetItemList(const UIDList& list) = 0;
    /// The name of the undo step (a literal, or a translation key translated when shown).
    /// Empty until named: the processor then asks CreateName.
    virtual void SetName(const PMString& name) = 0;
    virtual PMString GetName() = 0;
    virtual void SetUndoability(Undoability undoability) = 0;
    virtual Undoability GetUndoability() const = 0;
    /// Who made the command; observers filter their own changes by it. kInvalidPlugin by
    /// default.
    virtual void SetCreatorID(PluginID creator) = 0;
    virtual PluginID GetCreatorID() const = 0;
    virtual void SetTarget(Target target) = 0;
    virtual Target GetTarget() const = 0;
    virtual State GetCommandState() const = 0;

    // --- Work, called by the command processor only.
    /// Gives the command its target before it runs (the default keeps the current one).
    virtual void SetUpTarget() = 0;
    /// The work. A failure is reported with ErrorUtils::PMSetGlobalErrorCode.
    virtual void Do() = 0;
    /// Extra notifications of the command's own after it has worked (default: none; the
    /// processor sends the before and after messages itself).
    virtual void DoNotify() = 0;
    /// A new name for the undo step, or null for the host's default; the caller deletes it.
    virtual PMString* CreateName() = 0;

    /// Used by the processor to record the command's state.
    virtual void SetCommandState(State state) = 0;
};
