#include "RanvikSetNudgeStepCmd.h"

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "IRanvikNudgePrefs.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "RanvikSettingRanges.h"

void RanvikSetNudgeStepCmd::Do() {
    InterfacePtr<IRealNumberData> data(this, UseDefaultIID());
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IRanvikNudgePrefs> prefs(workspace, UseDefaultIID());
    if (!data || !prefs) return;
    // A value that is no step is refused: nothing is stored and the command fails.
    if (!RanvikSettingRanges::IsStep(data->GetRealNumber())) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
    }
    Store(prefs, data->GetRealNumber());
}
