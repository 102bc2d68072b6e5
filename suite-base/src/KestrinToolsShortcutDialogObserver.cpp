/*
 * Reacts to the shortcut dialog's widgets while it is open. AutoAttach and AutoDetach walk one
 * table of widget and protocol pairs, and Update routes each change by widget ID. Cancel and Don't
 * Apply write the outcome into the boss's IIntData, which OfferShortcut reads after the dialog
 * closes. The set list switches the host's current set at once, and the New Set button runs the
 * New Set dialog and then refills the list. Edits to the shortcut text or the context list show
 * which action holds the typed key.
 */
#include "KestrinToolsShortcutDialogObserver.h"

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActionManager.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDialogController.h"
#include "IDropDownListController.h"
#include "IPanelControlData.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "IShortcutUtils.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "KestrinToolsID.h"
#include "KestrinToolsNewSetZeploDialogController.h"
#include "KestrinToolsShortcutDialogController.h"
#include "PlugIn.h"

namespace {

struct Attachment {
    WidgetID widget;
    PMIID protocol;
};
// One table serves both attach and detach, so a widget added here is both observed and released.
const Attachment kAttachments[] = {
    {kKestrinShortcutNewShortcutWidgetID, IID_ITEXTCONTROLDATA},
    {kKestrinShortcutContextWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kKestrinShortcutNewSetButtonWidgetID, IID_IBOOLEANCONTROLDATA},
    {kKestrinShortcutDontApplyWidgetID, IID_IBOOLEANCONTROLDATA},
    {kKestrinShortcutSetListWidgetID, IID_ISTRINGLISTCONTROLDATA},
};

// The dialog's set list: its entries and its selection.
struct SetListWidget {
    InterfacePtr<IStringListControlData> entries;
    InterfacePtr<IDropDownListController> selection;
};
// Either pointer is null when the panel has no such widget or the widget lacks the interface.
SetListWidget SetListOf(IPanelControlData* panel) {
    SetListWidget list;
    list.entries = InterfacePtr<IStringListControlData>(panel->FindWidget(kKestrinShortcutSetListWidgetID),
                                                        UseDefaultIID());
    list.selection = InterfacePtr<IDropDownListController>(list.entries, UseDefaultIID());
    return list;
}

PMString NotTranslated(const PMString& text) {
    PMString result(text);
    result.SetTranslatable(kFalse);
    return result;
}

}  // namespace

void KestrinToolsShortcutDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    for (const Attachment& a : kAttachments) AttachToWidget(a.widget, a.protocol);
}

void KestrinToolsShortcutDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    for (const Attachment& a : kAttachments) DetachFromWidget(a.widget, a.protocol);
}

void KestrinToolsShortcutDialogObserver::Update(const ClassID& change, ISubject* subject,
                                                const PMIID& protocol, void* changedBy) {
    // Base handling runs first; a subject without a control view carries no widget ID and is
    // ignored.
    CDialogObserver::Update(change, subject, protocol, changedBy);
    InterfacePtr<IControlView> view(subject, UseDefaultIID());
    if (!view) return;
    const WidgetID widget = view->GetWidgetID();
    if (widget == kCancelButtonWidgetID) {
        // Writes outcome 0, the same value OfferShortcut set before opening, so a dialog closed by
        // Cancel reads as cancelled either way.
        WriteOutcome(kKestrinShortcutDialogCancelled);
    } else if (widget == kKestrinShortcutSetListWidgetID) {
        SetChosen();
    } else if (widget == kKestrinShortcutNewSetButtonWidgetID) {
        // A click sends a press and a release; the dialog opens once, on the release.
        if (change != kFalseStateMessage) return;
        KestrinToolsShortcutDialogController::RunNewSetDialog();
        // The new set is current now; the list must show it, or validation would switch back
        // to the set still selected there.
        RefillSetList();
    } else if (widget == kKestrinShortcutDontApplyWidgetID) {
        // Only the checked state acts. The outcome is written before CancelDialog, so the dialog
        // closes with outcome 1: OfferShortcut restores the earlier set but still lets the slot be
        // assigned.
        if (change != kTrueStateMessage) return;
        WriteOutcome(kKestrinShortcutDialogNotApplied);
        InterfacePtr<IDialogController> controller(this, UseDefaultIID());
        if (controller) controller->CancelDialog();
    } else {
        // Every other widget lands here; among the table's widgets these are the shortcut text and
        // the context list.
        ShowHolder();
    }
}

void KestrinToolsShortcutDialogObserver::WriteOutcome(int32 outcome) {
    InterfacePtr<IIntData> data(this, UseDefaultIID());
    if (data) data->Set(outcome);
}

void KestrinToolsShortcutDialogObserver::SetChosen() {
    IPanelControlData* panel = OwnPanel();
    InterfacePtr<IShortcutSetList> sets(KestrinToolsNewSetZeploDialogController::QuerySetList());
    if (!panel || !sets) return;
    const SetListWidget list = SetListOf(panel);
    PMString name;
    int32 kind = 0;
    // The set switches as soon as the list changes, not at validation. An unchanged selection, the
    // separator entry or a failed SetCurrentSet leaves everything as it was.
    if (!KestrinToolsShortcutDialogController::SelectedSetEntry(sets.get(), list.entries.get(),
                                                                list.selection.get(), name, kind))
        return;
    if (name == sets->GetCurrentSetName() && kind == sets->GetCurrentSetKind()) return;
    if (sets->SetCurrentSet(name, kind) != kSuccess) return;
    // After a switch the text box shows the action's shortcut in the newly current set, replacing
    // anything typed, so Apply compares against that set's shortcut.
    InterfacePtr<IActionIDData> action(this, UseDefaultIID());
    InterfacePtr<IShortcutUtils> texts(UtilsBoss::QueryUtils<IShortcutUtils>());
    if (action && texts)
        SetTextControlData(kKestrinShortcutNewShortcutWidgetID,
                           texts->GetShortcutStringForAction(action->Get()));
}

void KestrinToolsShortcutDialogObserver::RefillSetList() {
    IPanelControlData* panel = OwnPanel();
    InterfacePtr<IShortcutSetList> sets(KestrinToolsNewSetZeploDialogController::QuerySetList());
    if (!panel || !sets) return;
    const SetListWidget list = SetListOf(panel);
    // The same fill the controller runs in InitializeDialogFields, here run again after the New
    // Set dialog.
    KestrinToolsNewSetZeploDialogController::FillSetList(sets.get(), list.entries.get(),
                                                         list.selection.get());
}

void KestrinToolsShortcutDialogObserver::ShowHolder() {
    IPanelControlData* panel = OwnPanel();
    if (!panel) return;
    InterfacePtr<IStringListControlData> contexts(panel->FindWidget(kKestrinShortcutContextWidgetID),
                                                  UseDefaultIID());
    InterfacePtr<IDropDownListController> selection(contexts, UseDefaultIID());
    // Nothing is shown until a context is selected, since the holder depends on the context as
    // well as the key.
    if (!contexts || !selection || selection->GetSelected() < 0) return;
    IControlView* label = panel->FindWidget(kKestrinShortcutHolderLabelWidgetID);

    InterfacePtr<IShortcutUtils> texts(UtilsBoss::QueryUtils<IShortcutUtils>());
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IShortcutManager> shortcuts(actions, UseDefaultIID());
    if (!texts || !shortcuts) return;
    // A text that names no shortcut holds none: it is shown like an empty box.
    const PMString typed = GetTextControlData(kKestrinShortcutNewShortcutWidgetID);
    VirtualKey key;
    int32 modifiers = 0;
    if (typed.IsEmpty() || !texts->ParseShortcutString(typed, &key, &modifiers)) {
        if (label) label->Hide();
        SetTextControlData(kKestrinShortcutHolderWidgetID, PMString());
        return;
    }
    if (label) label->Show();
    // The context stays untranslated so the lookup uses the manager's own name. Example: Ctrl+J in
    // the default context held by no action shows Unassigned; otherwise the holding action's name
    // is shown.
    const PMString context = NotTranslated(contexts->GetString(selection->GetSelected()));
    const ActionID holder = shortcuts->GetActionFromShortcut(context, key, modifiers);
    SetTextControlData(kKestrinShortcutHolderWidgetID, holder == kInvalidActionID
                                                           ? PMString("Unassigned", PMString::kNoTranslate)
                                                           : actions->GetActionName(holder));
}
