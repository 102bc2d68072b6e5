// Opens the address in the command's string data in the user's web browser. It changes no
// data, so it leaves nothing to undo.
#include "CmdUtils.h"
#include "Command.h"
#include "DataInterfaces.h"
#include "FactoryEntry.h"
#include "InterfacePtr.h"
#include "QuarnelBrowser.h"
#include "QuarnelCoreID.h"

class QuarnelOpenURLCmd : public Command {
public:
    explicit QuarnelOpenURLCmd(IPMUnknown* boss) : Command(boss) {
        SetTarget(kSessionWorkspaceTarget);
        SetUndoability(kUndoNotRequired);
    }

    void Do() override {
        InterfacePtr<IStringData> url(this, UseDefaultIID());
        const ErrorCode result = url ? QuarnelBrowser::Open(url->GetString().GetUTF8String()) : kFailure;
        if (result != kSuccess) ErrorUtils::PMSetGlobalErrorCode(result);
    }
};

CREATE_PMINTERFACE(QuarnelOpenURLCmd, kQuarnelOpenURLCmdImpl);
