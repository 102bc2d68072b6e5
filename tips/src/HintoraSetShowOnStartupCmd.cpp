/*
 * Undoable command that copies the boolean on its own boss into the workspace's show-at-start-up
 * flag.
 */
#include "HintoraSetShowOnStartupCmd.h"

#include "DataInterfaces.h"
#include "HintoraID.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

HintoraSetShowOnStartupCmd::HintoraSetShowOnStartupCmd(IPMUnknown* boss) : Command(boss) {
    SetUndoability(kRegularUndo);
    SetTarget(kSessionWorkspaceTarget);
}

void HintoraSetShowOnStartupCmd::Do() {
    InterfacePtr<IBoolData> value(this, UseDefaultIID());
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IBoolData> flag(workspace, IID_IHINTORASHOWONSTARTUP);
    // Without either the command's value or the workspace flag, Do changes nothing.
    if (!value || !flag) return;
    flag->Set(value->Get());
}
