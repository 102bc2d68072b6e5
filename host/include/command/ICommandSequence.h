#pragma once
// Command sequences: several commands that form one undo step.
#include "command/ICommand.h"
#include "types/PMString.h"

class ICommandSequence {
public:
    virtual ~ICommandSequence() = default;
    /// The undo step's name; an unnamed sequence takes the name of its first command.
    virtual void SetName(const PMString& name) = 0;
    virtual PMString GetName() const = 0;
    /// As for commands; kUndoNotRequired keeps the changes without an undo step.
    virtual void SetUndoability(ICommand::Undoability undoability) = 0;
    virtual ICommand::Undoability GetUndoability() const = 0;
};

/// A sequence that can be aborted (everything it did is undone, no trace left) or rolled back
/// to a mark and continued.
class IAbortableCmdSeq : public ICommandSequence {};

/// A position inside an abortable sequence. The empty mark is the sequence's beginning.
struct SequenceMark {
    int32 position = -1;
    bool IsEmpty() const { return position < 0; }
};
