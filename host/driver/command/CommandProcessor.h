#pragma once
// The host's command processor: runs commands, keeps the undo history, runs scheduled commands
// from the idle pump. One per run, started and stopped by the host runtime.
#include <string>
#include <vector>

#include "types/IDs.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

/// The command processor's boss; plug-ins add observers onto it.
constexpr ClassID kCommandProcessorBoss{0x1018};
/// Protocol of the processor's own notifications.
constexpr PMIID IID_ICOMMANDPROCESSORNOTIFY{0x101A};
/// Sent after an undo step was undone / redone, with the processor boss as changedBy.
constexpr ClassID kAfterUndoMessage{0x101B};
constexpr ClassID kAfterRedoMessage{0x101C};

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

/// Undoes the newest undo step; false when there is none or a command is being processed.
bool Undo();
/// Redoes the newest undone step; false when there is none.
bool Redo();
/// The most undo steps kept for one database (the steps that changed no database count as one
/// more): a new step beyond it drops the oldest step of that database.
constexpr size_t kMaxUndoStepsPerDataBase = 1000;
/// Names of the undo steps, oldest first (translated).
std::vector<std::string> UndoHistory();
/// Names of the redo steps, next one to redo last.
std::vector<std::string> RedoHistory();
/// Forgets every undo and redo step (after reading the defaults, for example).
void ClearUndoHistory();

}  // namespace pagehost::cmd
