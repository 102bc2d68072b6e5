/*
 * Carries out the plug-in's menu actions. Those that change text build one of the two fractions
 * commands (in-document or in-story) with CmdUtils and process it; the rest show the preferences
 * panel, open the options dialog or flip the session's automatic flag. UpdateActionStates and
 * DoAction both read the current selection through FractionsSelection's suite. The all-documents
 * run sizes its progress bar by AllStoriesLength before ProcessAllDocuments sends each open
 * document through the in-document command inside one command sequence.
 */
#include "FractionsActionComponent.h"

#include "ActionDefs.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "FractionsID.h"
#include "FractionsSelection.h"
#include "FractionsStoryTexts.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "ICommandSequence.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IFractionsSelectionSuite.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "IStoryList.h"
#include "ITextModel.h"
#include "ISession.h"
#include "ITriStateControlData.h"
#include "IControlView.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "ProgressBar.h"
#include "QuarnelCoreInterfaces.h"
#include "ResourceDialog.h"

namespace {

/// The session's automatic-fractions flag (adopted).
IBoolData* QueryAutomaticFlag() {
    ISession* session = PlugInSession();
    // forget() hands over the reference that QueryAs holds, so the caller must own it; both
    // callers wrap the result in an InterfacePtr.
    return QueryAs<IBoolData>(session, IID_IFRACTIONSAUTOMATICDATA).forget();
}

ErrorCode ProcessDocument(IDocument* document) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsHandleFractionsInDocCmdBoss));
    // The command is made before the document is checked; either one missing returns kFailure, and
    // the InterfacePtr releases the command.
    if (!cmd || !document) return kFailure;
    cmd->SetItemList(UIDList(::GetUIDRef(document)));
    return CmdUtils::ProcessCommand(cmd.get());
}

void ShowPreferences() {
    InterfacePtr<IQuarnelCoreUtils> core(UtilsBoss::QueryUtils<IQuarnelCoreUtils>());
    if (core) core->ShowPreferencesPanel(kFractionsPrefsPanelWidgetID);
}

// The options dialog, movable modal; its controller reads the options and applies them on OK.
void OpenOptionsDialog() {
    IDialog* dialog = CreateResourceDialog(PlugInSession(), kFractionsPluginID, kFractionsOptionsDialogRsrcID,
                                           IDialog::kMovableModal);
    if (!dialog) return;
    dialog->Open();
    dialog->WaitForDialog();
}

void ToggleAutomatic() {
    InterfacePtr<IBoolData> flag(QueryAutomaticFlag());
    if (!flag) return;
    // Flips the stored value: on becomes off and off becomes on; the new value also decides the
    // check box's state below.
    const bool16 on = flag->Get() ? kFalse : kTrue;
    flag->Set(on);
    // The panel's check box follows without its observer acting on it.
    InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
    InterfacePtr<IPanelControlData> panel(panels ? panels->QueryPanelByWidgetID(kFractionsPanelWidgetID)
                                                 : nullptr);
    InterfacePtr<ITriStateControlData> box(
        panel ? panel->FindWidget(kFractionsAutomaticWidgetID, 9999) : nullptr, UseDefaultIID());
    // When the panel or its box cannot be found the flag has still been flipped; only the box is
    // left as it was.
    if (!box) return;
    if (on)
        box->Select(kTrue, kFalse);
    else
        box->Deselect(kTrue, kFalse);
}

}  // namespace

void FractionsActionComponent::ProcessAllDocuments(RangeProgressBar* bar) {
    // The sequence is ended on every path after it begins, including the breaks, so every
    // document's command lands in one sequence.
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (!sequence) return;
    sequence->SetName(PMString(kFractionsHandleFractionInAllDocCmdKey));
    InterfacePtr<IApplication> application(QueryPlugInApplication());
    InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList() : nullptr);
    // The document count is read again on each pass; a null document list means the loop never
    // runs.
    for (int32 n = 0; documents && n < documents->GetDocCount(); ++n) {
        IDocument* document = documents->GetNthDoc(n);
        // A null document ends the loop rather than being stepped over, so the documents after it
        // are not processed.
        if (!document) break;
        if (bar) {
            PMString task(kFractionsProgressBarTaskKey);
            // The key is translated before the document's name is appended, so the bar shows the
            // localised task text followed by the name.
            task.Translate();
            PMString name;
            document->GetName(name);
            task.Append(name);
            bar->SetTaskText(task);
        }
        // The first failure stops the run; documents already processed keep their changes inside
        // the sequence.
        if (ProcessDocument(document) != kSuccess) break;
    }
    CmdUtils::EndCommandSequence(sequence);
}

int32 FractionsActionComponent::AllStoriesLength() {
    InterfacePtr<IApplication> application(QueryPlugInApplication());
    InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList() : nullptr);
    int32 total = 0;
    for (int32 d = 0; documents && d < documents->GetDocCount(); ++d) {
        IDataBase* db = ::GetDataBase(documents->GetNthDoc(d));
        InterfacePtr<IStoryList> list(db ? InstantiateAs<IStoryList>(db, db->GetRootUID(), IID_ISTORYLIST)
                                         : nullptr);
        // This is a break, not a continue: a document without a story list ends the sum, which
        // then counts only the earlier documents.
        if (!list) break;
        // The stories come from FractionsStoryTexts::DocumentStories; the story list above serves
        // only as the check that ends the sum.
        const UIDList stories = FractionsStoryTexts::DocumentStories(db);
        for (int32 n = 0; n < stories.Length(); ++n) {
            InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, stories[n], IID_ITEXTMODEL));
            // For example, two stories of 120 and 30 characters add 150; a story whose text model
            // cannot be had adds nothing.
            if (text) total += text->TotalLength();
        }
    }
    return total;
}

void FractionsActionComponent::ProcessAllDocumentsShowingProgress() {
    // The bar's top is computed before any document is processed, so it reflects the lengths
    // before the fractions are set.
    RangeProgressBar bar(PMString(kFractionsProgressBarTitleKey), 0, AllStoriesLength(), kTrue);
    ProcessAllDocuments(&bar);
}

ErrorCode FractionsActionComponent::ProcessStories(const UIDList& stories, const RangeData* range,
                                                   bool16 selectionOnly) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsHandleFractionsInStoryCmdBoss));
    if (!cmd) return kFailure;
    cmd->SetItemList(stories);
    // With no range, only the item list is set and the command runs over the whole of each story.
    if (range) {
        InterfacePtr<IRangeData> rangeData(cmd, IID_IRANGEDATA);
        InterfacePtr<IBoolData> only(cmd, IID_IFRACTIONSSELECTIONONLY);
        InterfacePtr<IBoolData> toEnd(cmd, IID_IFRACTIONSTOENDOFSTORY);
        // All three interfaces are needed; if any is missing, kFailure is returned before the
        // command is processed.
        if (!rangeData || !only || !toEnd) return kFailure;
        rangeData->Set(*range);
        // The two flags are always opposites: selectionOnly gives only=true and toEnd=false,
        // otherwise only=false and toEnd=true.
        only->Set(selectionOnly ? kTrue : kFalse);
        toEnd->Set(selectionOnly ? kFalse : kTrue);
    }
    return CmdUtils::ProcessCommand(cmd.get());
}

void FractionsActionComponent::UpdateActionStates(IActiveContext*, IActionStateList* list, GSysPoint,
                                                  IPMUnknown*) {
    if (!list) return;
    InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
    // A nonzero int16 from IsTextSelection counts as a text selection; with no suite, text is
    // false.
    const bool text = suite && suite->IsTextSelection() != 0;
    RangeData range;
    // Without a suite, range stays as it was built; it is read only when text is true, which needs
    // a suite.
    if (suite) suite->GetTextRange(range);
    InterfacePtr<IBoolData> automatic(QueryAutomaticFlag());
    for (int32 n = 0; n < list->Length(); ++n) {
        switch (list->GetNthAction(n).Get()) {
            // These four actions are enabled whatever is selected.
            case kFractionsAllDocumentsActionID.Get():
            case kFractionsDocumentActionID.Get():
            case kFractionsPrefsActionID.Get():
            case kFractionsOptionsActionID.Get():
                list->SetNthActionState(n, kEnabledAction);
                break;
            case kFractionsStoryActionID.Get():
                // The story action needs a suite only, not a text selection.
                list->SetNthActionState(n, suite ? kEnabledAction : kDisabled_Unselected);
                break;
            case kFractionsSelectionActionID.Get():
                // Without a text selection of some length the state stays as the host put it.
                if (text && range.Length() > 0) list->SetNthActionState(n, kEnabledAction);
                break;
            case kFractionsToEndOfStoryActionID.Get():
                list->SetNthActionState(n, text ? kEnabledAction : kDisabled_Unselected);
                break;
            case kFractionsAutomaticActionID.Get():
                // Without the session flag, the automatic action's state is left as it was.
                if (automatic)
                    list->SetNthActionState(n, automatic->Get() ? kEnabledAndChecked : kEnabledAction);
                break;
            default:
                // Any other action in the list is disabled.
                list->SetNthActionState(n, kDisabled_Unselected);
                break;
        }
    }
}

void FractionsActionComponent::DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) {
    switch (action.Get()) {
        case kFractionsAllDocumentsActionID.Get():
            ProcessAllDocumentsShowingProgress();
            break;
        case kFractionsDocumentActionID.Get():
            // With no front document the action does nothing.
            if (IDocument* document = FractionsSelection::FrontDocument()) ProcessDocument(document);
            break;
        case kFractionsStoryActionID.Get():
        case kFractionsSelectionActionID.Get():
        case kFractionsToEndOfStoryActionID.Get(): {
            InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
            IDocument* document = FractionsSelection::FrontDocument();
            // Both the suite and the front document are needed; the stories list is built on the
            // front document's database for the suite to fill.
            if (!suite || !document) break;
            UIDList stories(::GetDataBase(document));
            suite->GetStories(stories);
            // The story action passes no range, so ProcessStories sets no range flags.
            if (action == kFractionsStoryActionID) {
                ProcessStories(stories, nullptr, kFalse);
                break;
            }
            // (0, 1) is the range used when GetTextRange leaves it unchanged.
            RangeData range(0, 1);
            suite->GetTextRange(range);
            // The selection action passes kTrue, and the to-end action passes kFalse, which
            // ProcessStories turns into the to-end-of-story flag.
            ProcessStories(stories, &range, action == kFractionsSelectionActionID ? kTrue : kFalse);
            break;
        }
        case kFractionsAutomaticActionID.Get():
            ToggleAutomatic();
            break;
        case kFractionsPrefsActionID.Get():
        // Both preference action IDs open the same panel.
        case kFractionsPrefs2ActionID.Get():
            ShowPreferences();
            break;
        case kFractionsOptionsActionID.Get():
            OpenOptionsDialog();
            break;
        default:
            break;
    }
}
