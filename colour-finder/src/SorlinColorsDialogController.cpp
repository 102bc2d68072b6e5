/*
 * Fills the colour dialog when it opens and stores its option boxes when it is applied. Opening
 * resets the dialog's find result to 0, rescans swatch usage, refreshes both lists, sets the nine
 * option boxes from the preferences on the session workspace, updates the buttons and enables
 * Report only when there is a front document. Applying reads the same nine boxes and stores them
 * through a set-preferences command.
 */
#include "SorlinColorsDialogController.h"

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "ICommand.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ISorlinPanelUtils.h"
#include "ISorlinPrefs.h"
#include "ISorlinSwatchUtils.h"
#include "ITriStateControlData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "SorlinColorsDialogObserver.h"
#include "SorlinHost.h"
#include "SorlinID.h"

void SorlinColorsDialogController::InitializeDialogFields(IActiveContext* context) {
    // This integer is the find result that the observer's Find reads. Setting it to 0 makes the
    // first Find after opening pass kTrue as its second argument.
    InterfacePtr<IIntData> result(this, UseDefaultIID());
    if (!result) return;
    result->Set(0);
    InterfacePtr<ISorlinSwatchUtils> swatches = SorlinHost::Utils<ISorlinSwatchUtils>();
    if (swatches) swatches->CollectUsage();
    IPanelControlData* panel = GetPanel();
    InterfacePtr<ISorlinPanelUtils> utils = SorlinHost::Utils<ISorlinPanelUtils>();
    if (!panel || !utils) return;
    utils->RefreshLists(panel);

    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<ISorlinPrefs> prefs(workspace, UseDefaultIID());
    if (!prefs) return;
    // The index order matches the box widget IDs counted up from kSorlinRedefineStyleWidgetID and
    // the argument order SetOptions takes.
    const bool16 options[9] = {
        prefs->GetRedefineStyle(),   prefs->GetReplaceInTints(),  prefs->GetReplaceInGradients(),
        prefs->GetReplaceInStroke(), prefs->GetReplaceInFill(),   prefs->GetReplaceInGap(),
        prefs->GetReplaceInText(),   prefs->GetReplaceInTables(), prefs->GetReplaceInEffects()};
    for (int32 n = 0; n < 9; ++n)
        SetTriStateControlData(WidgetID(kSorlinRedefineStyleWidgetID.Get() + static_cast<uint32>(n)),
                               options[n], kTrue, kTrue);

    utils->UpdateFindButton(panel);
    utils->UpdateButtons(panel);
    if (IControlView* report = panel->FindWidget(kSorlinReportButtonWidgetID))
        report->Enable(context && context->GetContextDocument() ? kTrue : kFalse);
}

// The widget argument is not used.
void SorlinColorsDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSorlinSetPrefsCmdBoss));
    InterfacePtr<ISorlinPrefs> data(command, IID_ISORLINSETPREFSDATA);
    if (!command || !data) return;
    bool16 o[9];
    SorlinOptionBoxes::Read(GetPanel(), o);
    data->SetOptions(o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8]);
    CmdUtils::ProcessCommand(command.get());
}
