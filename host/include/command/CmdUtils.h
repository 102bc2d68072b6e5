#pragma once
// Creating, processing and scheduling commands, and command sequences.
#include "command/ICommand.h"
#include "command/ICommandSequence.h"
#include "types/PMString.h"

class CmdUtils {
public:
    /// A new command boss of class `cls`, answered as its ICommand (adopt it); null when the
    /// class is unknown or carries no ICommand.
    static ICommand* CreateCommand(ClassID cls);
    /// Processes `cmd` now and answers the global error code it left (kSuccess = 0). A command
    /// that fails has its own changes undone; commands processed before it stay. Null: kFailure.
    static ErrorCode ProcessCommand(ICommand* cmd);
    /// Queues `cmd` (taking a reference) to be processed later by the idle pump, on the same
    /// thread, after the current callback has returned: lower priority numbers first, first in
    /// first out within one priority. Answers false for null.
    static bool16 ScheduleCommand(ICommand* cmd, int32 priority = 0);

    /// Begins a sequence: everything processed until its end is one undo step. The answered
    /// sequence is the host's; pass it to EndCommandSequence. Sequences nest: an inner one is
    /// part of the outer's step.
    static ICommandSequence* BeginCommandSequence();
    /// Ends `seq`. A sequence in which a command failed keeps what was done. Answers the global
    /// error code.
    static ErrorCode EndCommandSequence(ICommandSequence* seq);
    static IAbortableCmdSeq* BeginAbortableCmdSeq();
    /// Undoes everything done inside `seq` (undo history included) and ends it.
    static void AbortCommandSequence(IAbortableCmdSeq* seq);
    /// Undoes what was done inside `seq` since `mark` (the empty mark: since it began); the
    /// sequence stays open.
    static void RollBackCommandSequence(IAbortableCmdSeq* seq, const SequenceMark& mark = SequenceMark());
    /// The current position in `seq`, for a later roll back.
    static SequenceMark SetSequenceMark(IAbortableCmdSeq* seq);

    /// Opens a sequence on construction and ends it on destruction.
    class SequenceContext {
    public:
        explicit SequenceContext(const PMString& name = PMString());
        ~SequenceContext();
        SequenceContext(const SequenceContext&) = delete;
        SequenceContext& operator=(const SequenceContext&) = delete;
        ICommandSequence* Sequence() const { return seq_; }

    private:
        ICommandSequence* seq_;
    };
};

/// The host's global error code: set by a failing operation, read and cleared by callers.
class ErrorUtils {
public:
    /// `info` (optional) is a text for the person; the host keeps only the code.
    static void PMSetGlobalErrorCode(ErrorCode code, const PMString* info = nullptr);
    static ErrorCode PMGetGlobalErrorCode();
    static void PMResetGlobalErrorCode() { PMSetGlobalErrorCode(kSuccess); }
};
