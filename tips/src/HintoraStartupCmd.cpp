/*
 * Start-up command run on the session workspace. It asks the update rule whether the feed is due
 * and runs the update command if so. It then opens the tips dialog when the workspace flag is set.
 */
#include "HintoraStartupCmd.h"

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "HintoraFeedRules.h"
#include "HintoraID.h"
#include "HintoraTipDialog.h"
#include "HostClock.h"
#include "IHintoraTipManager.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "QuarnelCoreInterfaces.h"

HintoraStartupCmd::HintoraStartupCmd(IPMUnknown* boss) : Command(boss) {
    SetUndoability(kUndoNotRequired);
    SetTarget(kSessionWorkspaceTarget);
}

void HintoraStartupCmd::Do() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IHintoraTipManager> tips(workspace, UseDefaultIID());
    InterfacePtr<IIntData> updateTime(workspace, IID_IHINTORAUPDATETIME);
    InterfacePtr<IQuarnelUpdatePrefs> prefs(workspace, UseDefaultIID());
    if (!tips || !updateTime || !prefs) return;

    // The rule gets the tip count, the preferred update interval, the last update time and the
    // current time.
    if (HintoraUpdateRule::IsDue(tips->GetTipCount(), prefs->GetUpdateInterval(), updateTime->Get(),
                                 pagehost::clock::Time())) {
        InterfacePtr<ICommand> update(CmdUtils::CreateCommand(kHintoraUpdateCmdBoss));
        // A failed update ends the command here, so the dialog stays closed for that start-up.
        if (!update || CmdUtils::ProcessCommand(update.get()) != kSuccess) return;
    }

    InterfacePtr<IBoolData> showOnStartup(workspace, IID_IHINTORASHOWONSTARTUP);
    if (showOnStartup && showOnStartup->Get()) HintoraTipDialog::Open();
}
