/*
 * At start-up, schedules the start-up command to run later from the command queue instead of
 * running it inside Startup.
 */
#include "HintoraStartupShutdownProvider.h"

#include "CmdUtils.h"
#include "HintoraID.h"
#include "InterfacePtr.h"

void HintoraStartupShutdownProvider::Startup() {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kHintoraStartupCmdBoss));
    if (!cmd) return;
    CmdUtils::ScheduleCommand(cmd.get(), 1);
}
