/*
 * Controls the tips dialog's check box and link widgets against the workspace. Initializing can
 * force a feed update when Option or Alt is held. It then copies the stored show-at-start-up flag
 * to the check box and each link's title and address to its widget. Validation warns before the
 * flag is turned off. Applying stores a changed choice through the set-show-on-start-up command,
 * so it can be undone.
 */
#include "HintoraTipDialogController.h"

#include "CAlert.h"
#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "HintoraID.h"
#include "IControlView.h"
#include "IHintoraLinkManager.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "VirtualKey.h"

namespace {

// Answers the workspace with a reference that the caller's InterfacePtr adopts, or null without a
// session.
IWorkspace* QueryWorkspace() {
    ISession* session = PlugInSession();
    return session ? session->QueryWorkSpace() : nullptr;
}

}  // namespace

bool HintoraTipDialogController::StoredShowOnStartup() {
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<IBoolData> flag(workspace, IID_IHINTORASHOWONSTARTUP);
    return flag && flag->Get();
}

void HintoraTipDialogController::InitializeDialogFields(IActiveContext*) {
    if (IsOptionAltKeyPressed()) {
        InterfacePtr<ICommand> update(CmdUtils::CreateCommand(kHintoraUpdateCmdBoss));
        // A failed forced update leaves every field unfilled.
        if (!update || CmdUtils::ProcessCommand(update.get()) != kSuccess) return;
    }
    SetTriStateControlData(kHintoraShowOnStartupWidgetID, StoredShowOnStartup() ? kTrue : kFalse);

    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<IHintoraLinkManager> links(workspace, UseDefaultIID());
    IPanelControlData* panel = GetPanel();
    if (!links || !panel) return;
    for (int32 n = 0; n < kHintoraLinkCount; ++n) {
        // Link widget IDs run consecutively from the first link: link 2 is the first link's ID
        // plus 2.
        IControlView* link =
            panel->FindWidget(WidgetID(kHintoraFirstLinkWidgetID.Get() + static_cast<uint32>(n)));
        InterfacePtr<IStringData> title(link, IID_IHINTORATITLEDATA);
        InterfacePtr<IStringData> url(link, IID_IHINTORAURLDATA);
        if (title) title->Set(links->GetLinkTitle(n));
        if (url) url->Set(links->GetLinkURL(n));
    }
}

WidgetID HintoraTipDialogController::ValidateDialogFields(IActiveContext*) {
    // Warns only when the box is now clear but the stored flag is set; answering Cancel returns
    // the check box's ID, which keeps the dialog open on it.
    if (!GetTriStateControlData(kHintoraShowOnStartupWidgetID) && StoredShowOnStartup()) {
        const int16 answer = CAlert::WarningAlertWithDontShowAgain(PMString(kHintoraShowOnStartupDisabledKey),
                                                                   kHintoraShowOnStartupDisabledAlertID, 1, 1,
                                                                   PMString(), PMString(), 1);
        if (answer == CAlert::kCancelAnswer) return kHintoraShowOnStartupWidgetID;
    }
    return kInvalidWidgetID;
}

void HintoraTipDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    const bool selected = GetTriStateControlData(kHintoraShowOnStartupWidgetID);
    const bool stored = StoredShowOnStartup();
    // Not shown only when the person has just turned the tips at start-up off: the validation
    // has told them then.
    if (selected == stored || selected)
        CAlert::WarningAlertWithDontShowAgain(PMString(kHintoraMoreInfoKey), kHintoraMoreInfoAlertID, 0, 1,
                                              PMString(), PMString(), 1);
    // An unchanged choice needs nothing stored; otherwise the command carries the new value.
    if (selected == stored) return;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kHintoraSetShowOnStartupCmdBoss));
    InterfacePtr<IBoolData> value(cmd, UseDefaultIID());
    if (!value) return;
    value->Set(selected ? kTrue : kFalse);
    CmdUtils::ProcessCommand(cmd.get());
}
