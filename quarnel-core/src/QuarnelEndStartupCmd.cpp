// Ends the start-up's download budget: downloads after it take only their own time-out. It
// changes no data, so it leaves nothing to undo.
#include "Command.h"
#include "FactoryEntry.h"
#include "IQuarnelStartupBudget.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

class QuarnelEndStartupCmd : public Command {
public:
    explicit QuarnelEndStartupCmd(IPMUnknown* boss) : Command(boss) {
        SetTarget(kSessionWorkspaceTarget);
        SetUndoability(kUndoNotRequired);
    }

    void Do() override {
        InterfacePtr<IQuarnelStartupBudget> budget(PlugInSession(), UseDefaultIID());
        if (budget) budget->EndStartup();
    }
};

CREATE_PMINTERFACE(QuarnelEndStartupCmd, kQuarnelEndStartupCmdImpl);
