#include "RanvikSetNudgeStepCmd.h"

#include "DataInterfaces.h"
#include "IRanvikNudgePrefs.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

void RanvikSetNudgeStepCmd::Do() {
    InterfacePtr<IRealNumberData> data(this, UseDefaultIID());
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IRanvikNudgePrefs> prefs(workspace, UseDefaultIID());
    if (!data || !prefs) return;
    Store(prefs, data->GetRealNumber());
}
