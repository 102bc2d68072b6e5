/*
 * Runs the report dialog. It fills the option boxes from the report options on the session
 * workspace; on apply it writes the boxes back and processes the chosen report commands on the
 * context's document. The index layer box picks the per-document report and the separate document
 * box the global one, and each also enables its group of options. With neither checked, the dialog
 * warns and only stores the options.
 */
#include "SorlinReportDialogController.h"

#include "CAlert.h"
#include "CmdUtils.h"
#include "IActiveContext.h"
#include "ICommand.h"
#include "IControlView.h"
#include "IDocument.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ISorlinCreateReportData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "SorlinID.h"

namespace {

// Null when there is no session or the workspace has no report options.
InterfacePtr<ISorlinCreateReportData> ReportOptions() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    return InterfacePtr<ISorlinCreateReportData>(workspace, UseDefaultIID());
}

/// Makes report command `boss` on `document` and processes it; false when it cannot be made or
/// fails. `beforeRun` runs once the command exists.
template <class BeforeRun>
bool RunReport(ClassID boss, IDocument* document, BeforeRun beforeRun) {
    // beforeRun runs only once the command exists, so a command that cannot be made stores
    // nothing; the command works on the document's own UID.
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(boss));
    if (!command) return false;
    beforeRun();
    command->SetItemList(UIDList(::GetDataBase(document), ::GetUID(document)));
    return CmdUtils::ProcessCommand(command.get()) == kSuccess;
}

}  // namespace

// A missing widget or missing options leaves every box as it was.
void SorlinReportDialogController::InitializeDialogFields(IActiveContext*) {
    IPanelControlData* panel = GetPanel();
    IControlView* layerPanel = panel ? panel->FindWidget(kSorlinIndexLayerPanelWidgetID, 9999) : nullptr;
    IControlView* documentGroup = panel ? panel->FindWidget(kSorlinSeparateDocGroupWidgetID, 9999) : nullptr;
    InterfacePtr<ISorlinCreateReportData> options = ReportOptions();
    if (!layerPanel || !documentGroup || !options) return;
    // The used-only box is set to the inverse of list-all, so exactly one of the two starts
    // checked.
    const struct {
        WidgetID widget;
        bool16 on;
    } boxes[] = {{kSorlinIndexLayerWidgetID, options->GetIndexLayer()},
                 {kSorlinSeparateDocWidgetID, options->GetSeparateDocument()},
                 {kSorlinReportTextWidgetID, options->GetText()},
                 {kSorlinReportObjectsWidgetID, options->GetObjectsAndPaths()},
                 {kSorlinReportTablesWidgetID, options->GetTables()},
                 {kSorlinListPagesWidgetID, options->GetListPages()},
                 {kSorlinListObjectStylesWidgetID, options->GetListObjectStyles()},
                 {kSorlinListTextStylesWidgetID, options->GetListTextStyles()},
                 {kSorlinListTableStylesWidgetID, options->GetListTableStyles()},
                 {kSorlinListAllWidgetID, options->GetListAll()},
                 {kSorlinListUsedWidgetID, options->GetListAll() ? kFalse : kTrue}};
    for (const auto& box : boxes) SetTriStateControlData(box.widget, box.on);
    // Each group starts enabled only when its title box is checked, matching what the dialog
    // observer does on later clicks.
    layerPanel->Enable(options->GetIndexLayer());
    documentGroup->Enable(options->GetSeparateDocument());
}

void SorlinReportDialogController::StoreOptions() {
    InterfacePtr<ISorlinCreateReportData> options = ReportOptions();
    if (!options) return;
    const auto on = [&](const WidgetID& widget) { return GetTriStateControlData(widget); };
    // Set takes list-all before list-pages, unlike the box order above; the used-only box is not
    // stored, since it is derived from list-all.
    options->Set(on(kSorlinIndexLayerWidgetID), on(kSorlinSeparateDocWidgetID), on(kSorlinReportTextWidgetID),
                 on(kSorlinReportObjectsWidgetID), on(kSorlinReportTablesWidgetID),
                 on(kSorlinListAllWidgetID), on(kSorlinListPagesWidgetID),
                 on(kSorlinListObjectStylesWidgetID), on(kSorlinListTextStylesWidgetID),
                 on(kSorlinListTableStylesWidgetID));
}

void SorlinReportDialogController::ApplyDialogFields(IActiveContext* context, const WidgetID&) {
    IDocument* document = context ? context->GetContextDocument() : nullptr;
    if (!document) return;
    const bool layer = GetTriStateControlData(kSorlinIndexLayerWidgetID);
    const bool global = GetTriStateControlData(kSorlinSeparateDocWidgetID);
    // There is nothing to run: the person is warned, but the current boxes are still stored.
    if (!layer && !global) {
        CAlert::WarningAlert(PMString(kSorlinReportWarningKey));
        StoreOptions();
        return;
    }
    // If the per-document report cannot be made or fails, the global one is not run either; the
    // options are stored just before each command is processed.
    if (layer && !RunReport(kSorlinCreateReportCmdBoss, document, [&] { StoreOptions(); })) return;
    if (global) RunReport(kSorlinCreateGlobalReportCmdBoss, document, [&] { StoreOptions(); });
}
