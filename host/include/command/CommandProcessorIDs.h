#pragma once
// The session's command processor as plug-ins see it: its boss (ISession::QueryCommandProcessor)
// carries ISubject, and plug-ins add their observers onto it. It exists once the plug-ins are
// loaded, so a start-up service finds it.
#include "types/IDs.h"

/// The command processor's boss.
constexpr ClassID kCommandProcessorBoss{0x1018};
/// Protocol of the processor's own notifications.
constexpr PMIID IID_ICOMMANDPROCESSORNOTIFY{0x101A};
/// Sent after an undo step was undone / redone, with the processor boss as changedBy.
constexpr ClassID kAfterUndoMessage{0x101B};
constexpr ClassID kAfterRedoMessage{0x101C};
