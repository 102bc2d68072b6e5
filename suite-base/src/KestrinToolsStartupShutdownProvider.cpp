/*
 * Creates the start-up command and schedules it; if creation fails, nothing is scheduled.
 */
#include "KestrinToolsStartupShutdownProvider.h"

#include "CmdUtils.h"
#include "InterfacePtr.h"
#include "KestrinToolsID.h"

void KestrinToolsStartupShutdownProvider::Startup() {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kKestrinToolsStartupCmdBoss));
    if (!cmd) return;
    CmdUtils::ScheduleCommand(cmd.get(), 0);
}
