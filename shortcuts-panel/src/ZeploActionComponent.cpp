/*
 * Handles the shortcut panel's menu actions. UpdateActionStates marks which actions are checked,
 * enabled or disabled, and DoAction sends each action ID to a helper. Set actions use two ranges
 * of action IDs, one for built-in and one for user sets; subtracting the range's first ID gives
 * the set's index. Helpers that change the current set end with SendSetChanged, which finds the
 * panel from the widget that was used and tells it to refill its commands and refresh its
 * shortcuts. A missing set list, manager or dialog ends an action silently, while a file that
 * cannot be copied or loaded is reported in an error alert.
 */
#include "ZeploActionComponent.h"

#include "CAlert.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "FileUtils.h"
#include "IActionStateList.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IFileDialogs.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "ISubject.h"
#include "IWidgetParent.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "QuarnelCoreInterfaces.h"
#include "UIIDs.h"
#include "VirtualKey.h"
#include "ZeploHost.h"
#include "ZeploID.h"

namespace {

// The protocol passed with every change sent to the panel's subject.
constexpr PMIID kActionComponentProtocol{0xD201};

// A half-open range: the first ID is in it, and first plus the count is not.
bool IsBuiltInSetAction(ActionID action) {
    return action.Get() >= kZeploFirstBuiltInSetActionID.Get() &&
           action.Get() < kZeploFirstBuiltInSetActionID.Get() + kZeploBuiltInSetActionCount;
}

bool IsUserSetAction(ActionID action) {
    return action.Get() >= kZeploFirstUserSetActionID.Get() &&
           action.Get() < kZeploFirstUserSetActionID.Get() + kZeploUserSetActionCount;
}

// Looks the key up as translatable text, so the alert shows the localised message.
PMString Key(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

// File paths go into messages as they are, never translated.
PMString NoTranslate(const std::string& text) { return PMString(text.c_str(), PMString::kNoTranslate); }

// The copy failed: the person learns from where to where.
void CantCopy(const IDFile& source, const IDFile& destination) {
    // "^1" is replaced with the source path and "^2" with the destination path.
    PMString message = Key("0x1099#ZK#kZeploCantCopyFileKey");
    message.ReplaceAll(PMString("^1"), NoTranslate(source.GetPath()));
    message.ReplaceAll(PMString("^2"), NoTranslate(destination.GetPath()));
    CAlert::ErrorAlert(zeplo::AsTranslated(message));
}

}  // namespace

// A set action is checked when its kind is the current kind and its translated name equals the
// current set's translated name. "Show assigned" is checked when the workspace flag is set, Delete
// is enabled only while a user set is current, and every other action stays enabled.
void ZeploActionComponent::UpdateActionStates(IActiveContext*, IActionStateList* list, GSysPoint,
                                              IPMUnknown*) {
    if (!list) return;
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    // With no set list, the current name is empty and the kind is built-in, so no set action is
    // checked and Delete is disabled.
    const PMString current = sets ? zeplo::Translated(sets->GetCurrentSetName()) : PMString();
    const int32 currentKind = sets ? sets->GetCurrentSetKind() : zeplo::kBuiltInSets;
    InterfacePtr<IWorkspace> workspace(zeplo::QueryWorkspace());
    InterfacePtr<IBoolData> showAssigned(workspace, IID_IZEPLOSHOWASSIGNED);
    for (int32 n = 0; n < list->Length(); ++n) {
        const ActionID action = list->GetNthAction(n);
        int16 state = kEnabledAction;
        if (IsBuiltInSetAction(action) || IsUserSetAction(action)) {
            const bool builtIn = IsBuiltInSetAction(action);
            const int32 kind = builtIn ? zeplo::kBuiltInSets : zeplo::kUserSets;
            // The index is the offset from the range's first ID: the first ID plus 3 gives set 3
            // of that kind.
            const int32 index = static_cast<int32>(
                action.Get() - (builtIn ? kZeploFirstBuiltInSetActionID : kZeploFirstUserSetActionID).Get());
            if (sets && currentKind == kind && zeplo::Translated(sets->GetNthSetName(kind, index)) == current)
                state = kEnabledAndChecked;
        } else if (action == kZeploShowAssignedActionID) {
            if (showAssigned && showAssigned->Get()) state = kEnabledAndChecked;
        } else if (action == kZeploDeleteSetActionID) {
            state = sets && currentKind == zeplo::kUserSets ? kEnabledAction : kDisabled_Unselected;
        }
        list->SetNthActionState(n, state);
    }
}

void ZeploActionComponent::DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown* widget) {
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    // Every action, including About and Export, is skipped when the set list or the shortcut
    // manager is missing.
    if (!sets || !shortcuts) return;
    if (IsBuiltInSetAction(action)) {
        ChooseSet(zeplo::kBuiltInSets, static_cast<int32>(action.Get() - kZeploFirstBuiltInSetActionID.Get()),
                  widget);
    } else if (IsUserSetAction(action)) {
        ChooseSet(zeplo::kUserSets, static_cast<int32>(action.Get() - kZeploFirstUserSetActionID.Get()),
                  widget);
    } else if (action == kZeploNewSetActionID) {
        NewSet(widget);
    } else if (action == kZeploDeleteSetActionID) {
        DeleteSet(widget);
    } else if (action == kZeploLoadSetActionID) {
        LoadSet(widget);
    } else if (action == kZeploSaveSetActionID) {
        SaveSet();
    } else if (action == kZeploShowAssignedActionID) {
        InterfacePtr<ICommand> toggle(CmdUtils::CreateCommand(kZeploTriggerIgnoreUnassignedCmdBoss));
        // The panel is told to refill its commands only when the toggle command succeeded.
        if (toggle && CmdUtils::ProcessCommand(toggle) == kSuccess)
            SendPanelMessage(widget, kZeploRefillCommandsMessage);
    } else if (action == kZeploExportActionID) {
        // The export dialog is opened and not waited for.
        IDialog* dialog = zeplo::CreateDialog(kZeploExportDialogRsrcID, IDialog::kMovableModal);
        if (dialog) dialog->Open();
    } else if (action == kZeploAboutActionID) {
        ShowAbout();
    }
}

void ZeploActionComponent::ChooseSet(int32 kind, int32 index, IPMUnknown* widget) const {
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    if (!sets) return;
    // The set is chosen by name, looked up from its kind and index.
    sets->SetCurrentSet(sets->GetNthSetName(kind, index), kind);
    SendSetChanged(widget);
}

void ZeploActionComponent::NewSet(IPMUnknown* widget) const {
    IDialog* dialog = zeplo::CreateDialog(kZeploNewSetDialogRsrcID, IDialog::kMovableModal);
    if (!dialog) return;
    dialog->Open();
    // WaitForDialog blocks until the dialog closes, so the panel refreshes after the new set
    // exists. It is refreshed even when the dialog was cancelled.
    dialog->WaitForDialog();
    SendSetChanged(widget);
}

void ZeploActionComponent::DeleteSet(IPMUnknown* widget) const {
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    if (!sets || !shortcuts) return;
    const PMString current = sets->GetCurrentSetName();
    PMString message = Key("0x1099#ZK#kZeploDeleteSetAlertKey");
    message.ReplaceAll(PMString("^1"), current);
    // Deletes only when the answer is 1.
    if (zeplo::AskYesNo(zeplo::AsTranslated(message), 1) != 1) return;
    sets->DeleteSet(current);
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    PMString locale;
    // The manager is reloaded with the interface locale's number as text, or with empty text when
    // no application is found.
    if (app) locale.AppendNumber(static_cast<int32>(app->GetUILocale().GetUserInterfaceId()));
    shortcuts->Reload(locale);
    SendSetChanged(widget);
}

void ZeploActionComponent::LoadSet(IPMUnknown* widget) const {
    InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    if (!dialog || !sets) return;
    dialog->AddFilter(Key("0x1099#ZK#kZeploXMLFilesKey"), PMString("indk", PMString::kNoTranslate));
    // Nothing happens unless exactly one file was chosen.
    if (!dialog->DoDialog(Key("0x1099#ZK#kZeploLoadSetTitleKey")) || dialog->GetFileCount() != 1) return;
    const IDFile source = dialog->GetNthFile(0);

    // A file the host's set reader would skip is refused before anything is copied: copied,
    // it would sit in the sets folder unread and block its name.
    PMString reason;
    if (!sets->CheckSetFile(source, reason)) {
        PMString message = Key("0x1099#ZK#kZeploCantLoadSetFileKey");
        message.ReplaceAll(PMString("^1"), NoTranslate(source.GetPath()));
        message.ReplaceAll(PMString("^2"), reason);
        CAlert::ErrorAlert(zeplo::AsTranslated(message));
        return;
    }
    IDFile destination;
    // The file is copied into the sets folder under the roaming data folder, keeping its own file
    // name; nothing happens if that folder cannot be found.
    if (!FileUtils::GetAppRoamingDataFolder(&destination, zeplo::ShortcutSetsFolderName())) return;
    FileUtils::CreateFolderIfNeeded(destination);
    FileUtils::AppendPath(&destination, NoTranslate(source.GetFileName()));
    if (!FileUtils::CopyFile(source, destination)) {
        CantCopy(source, destination);
        return;
    }
    // The new set's name is the copied file's base name, so "Mine.indk" becomes the set "Mine".
    const PMString name = FileUtils::GetBaseFileName(destination);
    // The sets are read again so the copied file is known before it is made current.
    sets->ReadSets();
    sets->SetCurrentSet(name, zeplo::kUserSets);
    SendSetChanged(widget);
}

void ZeploActionComponent::SaveSet() const {
    InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    if (!dialog || !sets) return;
    dialog->AddFilter(Key("0x1099#ZK#kZeploXMLFilesKey"), PMString("indk", PMString::kNoTranslate));
    const PMString current = sets->GetCurrentSetName();
    PMString fileName(current);
    fileName.Append(".indk");
    // The save dialog starts with the current set's name plus ".indk".
    IDFile chosen(fileName.GetUTF8String());
    if (!dialog->DoDialog(&chosen, Key("0x1099#ZK#kZeploSaveSetTitleKey"))) return;
    IDFile source;
    const bool user = sets->GetCurrentSetKind() == zeplo::kUserSets;
    // A user set's file is looked for in the roaming sets folder; a built-in set's file is in the
    // sets folder under the presets folder.
    const bool16 found = user ? FileUtils::GetAppRoamingDataFolder(&source, zeplo::ShortcutSetsFolderName())
                              : FileUtils::GetPresetsFolder(&source);
    if (!found) return;
    if (!user) FileUtils::AppendPath(&source, zeplo::ShortcutSetsFolderName());
    FileUtils::AppendPath(&source, fileName);
    // The save is a copy of the set's existing file to the chosen place.
    if (!FileUtils::CopyFile(source, chosen)) CantCopy(source, chosen);
}

void ZeploActionComponent::ShowAbout() const {
    // Shift is checked before Option/Alt, so with both held the modeless dialog opens and no
    // update is scheduled.
    if (IsShiftKeyPressed()) {
        IDialog* dialog = zeplo::CreateDialog(kZeploMooseDialogRsrcID, IDialog::kModeless);
        if (dialog) dialog->Open();
        return;
    }
    if (IsOptionAltKeyPressed()) {
        InterfacePtr<ICommand> update(CmdUtils::CreateCommand(kZeploUpdateBannersCmdBoss));
        // The banner update is scheduled rather than run at once.
        if (update) CmdUtils::ScheduleCommand(update, 0);
        return;
    }
    ISession* session = PlugInSession();
    InterfacePtr<IQuarnelProductList> products(session, IID_IQUARNELPRODUCTLIST);
    InterfacePtr<IQuarnelCoreUtils> core(UtilsBoss::QueryUtils<IQuarnelCoreUtils>());
    if (!products || !core) return;
    // The product entry found by this plug-in's ID is handed to the core; if no entry is found, a
    // null is passed.
    core->ShowProductInfo(products->GetProduct(kZeploPluginID));
}

void ZeploActionComponent::SendSetChanged(IPMUnknown* widget) const {
    SendPanelMessage(widget, kZeploRefillCommandsMessage);
    SendPanelMessage(widget, kZeploRefreshShortcutsMessage);
}

// Uses the widget itself when it has panel control data, otherwise the nearest parent that has it.
// The panel widget is then found from that, and its subject is told of the change; nothing happens
// when any step finds nothing.
void ZeploActionComponent::SendPanelMessage(IPMUnknown* widget, const ClassID& change) const {
    if (!widget) return;
    InterfacePtr<IPanelControlData> own(widget, IID_IPANELCONTROLDATA);
    InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT);
    InterfacePtr<IPanelControlData> panel(
        own ? own.forget()
            : (parent ? AdoptAs<IPanelControlData>(parent->QueryParentFor(IID_IPANELCONTROLDATA)).forget()
                      : nullptr));
    InterfacePtr<ISubject> subject(zeplo::FindPanelWidget(panel), UseDefaultIID());
    if (subject) subject->Change(change, kActionComponentProtocol, nullptr);
}
