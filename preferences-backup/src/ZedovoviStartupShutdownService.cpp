// Schedules the start-up command, which runs once every start-up service has returned.
#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "FactoryEntry.h"
#include "IStartupShutdownService.h"
#include "InterfacePtr.h"
#include "ZedovoviID.h"

class ZedovoviStartupShutdownService : public CPMUnknown<IStartupShutdownService> {
public:
    explicit ZedovoviStartupShutdownService(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}

    void Startup() override {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kZedovoviStartupCmdBoss));
        if (!cmd) return;
        // It changes no undoable data: an undo step would only offer to "undo" the questions.
        cmd->SetUndoability(ICommand::kUndoNotRequired);
        CmdUtils::ScheduleCommand(cmd.get(), 1);
    }
    void Shutdown() override {}
};

CREATE_PMINTERFACE(ZedovoviStartupShutdownService, kZedovoviStartupShutdownServiceImpl);
