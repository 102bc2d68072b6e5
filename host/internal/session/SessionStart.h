#pragma once
// The session over a run, as the runtime starts and stops it: the application and the active
// context are made once the plug-ins have loaded and released at quit before they unload.
namespace pagehost {
class RunContext;
class RunParts;
}  // namespace pagehost

namespace pagehost::session {

/// Adds the session's part (the application, the active context, the user-interface locale)
/// to the parts of `run`, whose plug-ins the session's objects report (the application's
/// version, the plug-in list).
void AddSessionPart(RunParts& parts, const RunContext& run);

/// Makes the application and the active context, installs the persistent "don't show again"
/// store and the action services' hooks, and marks the recent-documents list as being
/// restored. Answers false when the session's classes are missing.
bool StartSession();
/// Brings back what the workspace kept (recent documents, current shortcut set) after the
/// defaults were read.
void RestoreFromWorkspace();
/// Puts the per-user state that lives outside the workspace into it, before it is saved.
void StoreInWorkspace();
/// Releases the application (and with it the action services) and the active context.
void StopSession();

}  // namespace pagehost::session
