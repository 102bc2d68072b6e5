#pragma once
// The host's command processor: runs commands, keeps the undo history, runs scheduled commands
// from the idle pump. One per run, started and stopped by the host runtime.
#include <memory>
#include <string>
#include <vector>

#include "command/CommandProcessorIDs.h"
#include "types/IDs.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

class IDataBase;

namespace pagehost {
class RunParts;
}

namespace pagehost::cmd {

/// Adds the processor's part (the processor and the global error code) to a run's parts.
void AddCommandPart(RunParts& parts);

/// Makes the processor boss and installs the PreDirty recorder. Calling it twice does nothing.
void StartCommandProcessor();
/// Drops scheduled commands and the undo history, releases the processor boss.
void StopCommandProcessor();

/// The processor boss with one reference (adopt it), or null when not started.
IPMUnknown* QueryCommandProcessor();

/// Runs every scheduled command (including those scheduled meanwhile); answers how many ran.
int32 RunIdle();
/// Number of commands waiting to be run.
int32 CountScheduled();
/// How many commands are being processed now, one inside the other (0 outside any command; 1
/// while an outermost command runs or tells its observers it is done).
int32 CommandDepth();

/// Undoes the newest undo step of any list; false when there is none or a command is being
/// processed.
bool Undo();
/// Redoes the newest undone step of any list; false when there is none.
bool Redo();
/// Each document keeps its own undo and redo steps; the steps that change no document (the
/// workspace, the preferences) stay on the session's one list, which goes with whichever
/// document is in front. These undo and redo the newest step of `front`'s list (a document, or
/// null for the session's list alone): its own steps and the session's, never another
/// document's. A step that changed another document as well waits until it is that document's
/// newest too (false until then).
bool Undo(const IDataBase* front);
bool Redo(const IDataBase* front);
/// Names of the undo and redo steps in `front`'s list, as UndoHistory and RedoHistory.
std::vector<std::string> UndoHistory(const IDataBase* front);
std::vector<std::string> RedoHistory(const IDataBase* front);
/// The most undo steps kept for one database (the steps that changed no database count as one
/// more): a new step beyond it drops the oldest step of that database.
constexpr size_t kMaxUndoStepsPerDataBase = 1000;
/// Names of the undo steps, oldest first (translated).
std::vector<std::string> UndoHistory();
/// Names of the redo steps, next one to redo last.
std::vector<std::string> RedoHistory();
/// Forgets every undo and redo step (after reading the defaults, for example).
void ClearUndoHistory();

/// A change that a persistent implementation records itself, in place of the streamed state
/// PreDirty keeps: for state too large to stream whole before every change (a story's text),
/// only what the change touches. Undo and redo call it with the processor restoring, so what
/// they change records nothing.
class UndoAction {
public:
    virtual ~UndoAction() = default;
    /// Takes the change back; the state is the one the change left (later changes of the step
    /// already taken back).
    virtual void Undo() = 0;
    /// Makes the change again; the state is the one before the change.
    virtual void Redo() = 0;
};

/// Records `action` for the persistent implementation `impl` of `boss` into the open step and
/// marks its database modified, as PreDirty does. When the open segment already holds the
/// implementation's streamed state, that state covers the change and `action` is dropped, as it
/// is when no step is open (the change cannot be undone then). Answers whether it was kept.
bool RecordUndoAction(IPMUnknown* boss, const IPMUnknown* impl, std::shared_ptr<UndoAction> action);

/// While it lives, the changes made to `db` and the objects made in it stay out of every step:
/// none is recorded for undo, and an abort does not take them back (the database is still marked
/// modified). For a database being built that nobody sees yet and that is dropped whole when its
/// build fails (a document opened from a package in one step that leaves no undo history), where
/// streaming every object's state before its first change would be wasted work.
class UnrecordedBuild {
public:
    explicit UnrecordedBuild(IDataBase* db);
    ~UnrecordedBuild();
    UnrecordedBuild(const UnrecordedBuild&) = delete;
    UnrecordedBuild& operator=(const UnrecordedBuild&) = delete;

private:
    IDataBase* db_;
};

/// Records `action` into the open step as a notification: it changes no data (a step that holds
/// nothing else leaves no entry), and it is taken back and made again in its place among the
/// step's changes, so a command can tell its observers of its undo and redo with the state
/// as it was before and after it. Answers whether a step was open. `about` is the object it
/// tells of, when one: an object the same step made is not told of its changes again when the
/// step is undone and redone, since the object goes and comes back whole.
bool RecordUndoNotification(IDataBase* db, std::shared_ptr<UndoAction> action, UID about = kInvalidUID);

}  // namespace pagehost::cmd
