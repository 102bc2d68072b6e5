// Sets the update interval on the session workspace (the command's integer data holds the
// days), so that the change is one undo step like every other preference change.
#include "Command.h"
#include "DataInterfaces.h"
#include "CmdUtils.h"
#include "FactoryEntry.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "QuarnelCoreID.h"
#include "PlugIn.h"

class QuarnelSetUpdateIntervalCmd : public Command {
public:
    explicit QuarnelSetUpdateIntervalCmd(IPMUnknown* boss) : Command(boss) {
        SetTarget(kSessionWorkspaceTarget);
    }

    void Do() override {
        InterfacePtr<IIntData> days(this, UseDefaultIID());
        ISession* session = PlugInSession();
        InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
        InterfacePtr<IQuarnelUpdatePrefs> prefs(workspace, UseDefaultIID());
        if (!days || !prefs) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        prefs->SetUpdateInterval(days->Get());
    }

    PMString* CreateName() override { return new PMString("#ZK#0B42kQuarnelSetUpdateIntervalCmdKey"); }
};

CREATE_PMINTERFACE(QuarnelSetUpdateIntervalCmd, kQuarnelSetUpdateIntervalCmdImpl);
