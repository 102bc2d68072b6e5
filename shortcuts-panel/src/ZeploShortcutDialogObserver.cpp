/*
 * Watches the edit-shortcut dialog's shortcut field and context list, and after each change from
 * either one it fills the assigned-text widget. The widget gets the name of the action that the
 * typed combination triggers in the chosen context, or a translated "Unassigned". AutoAttach and
 * AutoDetach pair up the two widget subscriptions that make Update run. Update parses the field's
 * text through the shortcut utilities and looks the key and modifiers up in the shortcut manager.
 * An empty field hides the assigned label and clears the text.
 */
#include "ZeploShortcutDialogObserver.h"

#include "ActionDefs.h"
#include "IActionManager.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "IShortcutManager.h"
#include "IShortcutUtils.h"
#include "IStringListControlData.h"
#include "InterfacePtr.h"
#include "UIIDs.h"
#include "ZeploHost.h"
#include "ZeploID.h"
#include "PlugIn.h"

void ZeploShortcutDialogObserver::AutoAttach() {
    // The base class keeps its own attachments; the two calls below add the field's text changes
    // and the context list's string-list changes.
    CDialogObserver::AutoAttach();
    AttachToWidget(kZeploShortcutFieldWidgetID, IID_ITEXTCONTROLDATA);
    AttachToWidget(kZeploContextListWidgetID, IID_ISTRINGLISTCONTROLDATA);
}

void ZeploShortcutDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    DetachFromWidget(kZeploShortcutFieldWidgetID, IID_ITEXTCONTROLDATA);
    DetachFromWidget(kZeploContextListWidgetID, IID_ISTRINGLISTCONTROLDATA);
}

void ZeploShortcutDialogObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                         void* changedBy) {
    // The base update runs for every notification before the sender is filtered, so the dialog's
    // standard handling is never skipped.
    CDialogObserver::Update(change, subject, protocol, changedBy);
    InterfacePtr<IControlView> sender(subject, IID_ICONTROLVIEW);
    IPanelControlData* panel = OwnPanel();
    if (!sender || !panel) return;
    const WidgetID from = sender->GetWidgetID();
    if (from != kZeploShortcutFieldWidgetID && from != kZeploContextListWidgetID) return;
    InterfacePtr<IStringListControlData> contexts(panel->FindWidget(kZeploContextListWidgetID),
                                                  IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> choice(contexts, IID_IDROPDOWNLISTCONTROLLER);
    // With no selected context (an index below zero) there is nothing to look the shortcut up in,
    // so the display is left as it was.
    if (!contexts || !choice || choice->GetSelected() < 0) return;
    IControlView* label = panel->FindWidget(kZeploAssignedLabelWidgetID);
    const PMString text = GetTextControlData(kZeploShortcutFieldWidgetID);
    if (text.IsEmpty()) {
        if (label) label->Hide();
        SetTextControlData(kZeploAssignedTextWidgetID, PMString());
        return;
    }
    if (label) label->Show();
    const PMString context = contexts->GetString(choice->GetSelected());
    InterfacePtr<IShortcutUtils> texts(zeplo::QueryShortcutUtils());
    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    if (!texts || !shortcuts || !actions) return;
    VirtualKey key;
    // Starts at zero so the value passed on to the lookup is defined before parsing.
    int32 modifiers = 0;
    texts->ParseShortcutString(text, &key, &modifiers);
    const ActionID holder = shortcuts->GetActionFromShortcut(context, key, modifiers);
    if (holder != kInvalidActionID) {
        SetTextControlData(kZeploAssignedTextWidgetID, actions->GetActionName(holder));
    } else {
        SetTextControlData(kZeploAssignedTextWidgetID, zeplo::AsTranslated(PMString("Unassigned")));
    }
}
