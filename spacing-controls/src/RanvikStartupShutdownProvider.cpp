/*
 * Ties the plug-in's two session observers, on the command processor and on the workspace, to the
 * session's life: start-up attaches each and schedules the start-up command, and shut-down
 * detaches each. Both calls look the observers up afresh through the session, and a missing
 * observer is skipped.
 */
#include "RanvikStartupShutdownProvider.h"

#include "CmdUtils.h"
#include "ICommand.h"
#include "IObserver.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "PlugIn.h"

namespace {

/// The two session-level observers, each from the boss it watches (adopt them); either may be
/// null.
IObserver* QueryCmdProcessorObserver(ISession* session) {
    InterfacePtr<IPMUnknown> processor(session->QueryCommandProcessor());
    // forget passes the reference out, so the caller's InterfacePtr is the one that releases it.
    return QueryAs<IObserver>(processor, IID_IRANVIKCMDPROCESSOROBSERVER).forget();
}

IObserver* QueryWorkspaceObserver(ISession* session) {
    InterfacePtr<IWorkspace> workspace(session->QueryWorkSpace());
    return QueryAs<IObserver>(workspace, IID_IRANVIKWORKSPACEOBSERVER).forget();
}

}  // namespace

void RanvikStartupShutdownProvider::Startup() {
    ISession* session = PlugInSession();
    if (!session) return;
    InterfacePtr<IObserver> processorObserver(QueryCmdProcessorObserver(session));
    if (processorObserver) processorObserver->AutoAttach();
    InterfacePtr<IObserver> workspaceObserver(QueryWorkspaceObserver(session));
    if (workspaceObserver) workspaceObserver->AutoAttach();
    InterfacePtr<ICommand> startup(CmdUtils::CreateCommand(kRanvikStartupCmdBoss));
    // Scheduled rather than run here, so the nudge names are set when the command is processed
    // later.
    if (startup) CmdUtils::ScheduleCommand(startup, 0);
}

void RanvikStartupShutdownProvider::Shutdown() {
    ISession* session = PlugInSession();
    if (!session) return;
    InterfacePtr<IObserver> processorObserver(QueryCmdProcessorObserver(session));
    if (processorObserver) processorObserver->AutoDetach();
    InterfacePtr<IObserver> workspaceObserver(QueryWorkspaceObserver(session));
    if (workspaceObserver) workspaceObserver->AutoDetach();
}
