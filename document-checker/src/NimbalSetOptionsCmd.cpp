/*
 * Runs the set-options command on the session workspace. Do copies the command's option data into
 * the workspace options. DoNotify then signals a change on the workspace subject with this
 * command's class and the options protocol, which NimbalSelectionObserver answers by checking
 * again. Each step does nothing when the session, workspace or interface it needs is missing.
 */
#include "NimbalSetOptionsCmd.h"

#include "INimbalOptions.h"
#include "INimbalOptionsData.h"
#include "ISession.h"
#include "ISubject.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NimbalID.h"
#include "PlugIn.h"

NimbalSetOptionsCmd::NimbalSetOptionsCmd(IPMUnknown* boss) : Command(boss) {
    SetTarget(kSessionWorkspaceTarget);
}

void NimbalSetOptionsCmd::Do() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<INimbalOptions> options(workspace, UseDefaultIID());
    if (!options) return;
    InterfacePtr<INimbalOptionsData> data(this, UseDefaultIID());
    if (data) data->CopyTo(options);
}

void NimbalSetOptionsCmd::DoNotify() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<ISubject> subject(workspace, UseDefaultIID());
    if (subject) subject->Change(kNimbalSetOptionsCmdBoss, IID_INIMBALOPTIONS, nullptr);
}

PMString* NimbalSetOptionsCmd::CreateName() { return new PMString(kNimbalSetOptionsCmdKey); }
