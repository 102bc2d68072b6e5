/*
 * A command that toggles the session workspace's show-assigned flag without creating an undo step.
 */
#include "ZeploTriggerIgnoreUnassignedCmd.h"

#include "DataInterfaces.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "ZeploHost.h"
#include "ZeploID.h"

ZeploTriggerIgnoreUnassignedCmd::ZeploTriggerIgnoreUnassignedCmd(IPMUnknown* boss) : Command(boss) {
    SetUndoability(kUndoNotRequired);
    SetTarget(kSessionWorkspaceTarget);
}

void ZeploTriggerIgnoreUnassignedCmd::Do() {
    InterfacePtr<IWorkspace> workspace(zeplo::QueryWorkspace());
    InterfacePtr<IBoolData> flag(workspace, IID_IZEPLOSHOWASSIGNED);
    if (!flag) return;
    // Each Do inverts the current value, so running the command twice leaves the flag as it was.
    flag->Set(flag->Get() ? kFalse : kTrue);
}
