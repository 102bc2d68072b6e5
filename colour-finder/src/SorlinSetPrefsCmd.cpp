/*
 * A command on the session workspace that copies nine replace and redefine options from its own
 * data interface into the workspace's finder preferences in one SetOptions call.
 */
#include "SorlinSetPrefsCmd.h"

#include "ISession.h"
#include "ISorlinPrefs.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "SorlinID.h"

SorlinSetPrefsCmd::SorlinSetPrefsCmd(IPMUnknown* boss) : Command(boss) { SetTarget(kSessionWorkspaceTarget); }

void SorlinSetPrefsCmd::Do() {
    InterfacePtr<ISorlinPrefs> data(this, IID_ISORLINSETPREFSDATA);
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<ISorlinPrefs> prefs(workspace, UseDefaultIID());
    // Missing either interface makes Do do nothing, and no error is set.
    if (!data || !prefs) return;
    prefs->SetOptions(data->GetRedefineStyle(), data->GetReplaceInTints(), data->GetReplaceInGradients(),
                      data->GetReplaceInStroke(), data->GetReplaceInFill(), data->GetReplaceInGap(),
                      data->GetReplaceInText(), data->GetReplaceInTables(), data->GetReplaceInEffects());
}

PMString* SorlinSetPrefsCmd::CreateName() {
    return new PMString("SorlinSetPrefsCmd", PMString::kNoTranslate);
}
