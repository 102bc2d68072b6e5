// Marks the host's preferences as known to Zedovovi: the signature flag on the session
// workspace is saved with them, so it reads false only in preferences Zedovovi never marked.
#include "Command.h"
#include "DataInterfaces.h"
#include "FactoryEntry.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "ZedovoviID.h"

class ZedovoviSetSignatureCmd : public Command {
public:
    explicit ZedovoviSetSignatureCmd(IPMUnknown* boss) : Command(boss) {
        // Undoing the mark would bring back a restore question for preferences that are fine.
        SetUndoability(kUndoNotRequired);
        SetTarget(kSessionWorkspaceTarget);
    }

    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }

    void Do() override {
        ISession* session = PlugInSession();
        if (!session) return;
        InterfacePtr<IWorkspace> workspace(session->QueryWorkSpace());
        InterfacePtr<IBoolData> signature(workspace.get(), IID_IZEDOVOVISIGNATURE);
        if (signature) signature->Set(kTrue);
    }
};

CREATE_PMINTERFACE(ZedovoviSetSignatureCmd, kZedovoviSetSignatureCmdImpl);
