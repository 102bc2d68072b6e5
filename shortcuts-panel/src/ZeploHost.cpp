/*
 * Wraps the host calls that several classes share. Each Query function hands its result over with
 * forget(), so the caller owns one reference, and a null link anywhere in its chain yields null.
 * The text helpers take a PMString by value and return the altered copy, leaving the caller's
 * string as it was.
 */
#include "ZeploHost.h"

#include "CAlert.h"
#include "CreateObject.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IDialogMgr.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "IShortcutUtils.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "LocaleSetting.h"
#include "PlugIn.h"
#include "ResourceDialog.h"
#include "RsrcSpec.h"
#include "UIIDs.h"
#include "ZeploID.h"

namespace zeplo {

IShortcutManager* QueryShortcutManager() {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IShortcutManager> shortcuts(actions, UseDefaultIID());
    return shortcuts.forget();
}

IShortcutUtils* QueryShortcutUtils() { return UtilsBoss::QueryUtils<IShortcutUtils>().forget(); }

IWorkspace* QueryWorkspace() {
    ISession* session = PlugInSession();
    return session ? session->QueryWorkSpace() : nullptr;
}

IShortcutSetList* QuerySetList() {
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<IShortcutSetList> sets(workspace, UseDefaultIID());
    if (!sets) return nullptr;
    // A zero built-in count is taken as not yet read, so the first caller triggers ReadSets; a
    // list that stays empty after reading is read again on every call.
    if (sets->GetNumSets(kBuiltInSets) == 0) sets->ReadSets();
    return sets.forget();
}

PMString Translated(PMString text) {
    if (text.IsTranslatable() && !text.IsTranslated()) text.Translate();
    return text;
}

PMString WithoutAmpersands(PMString text) {
    // Remove shifts the rest left, so the next search starts at the same index: "a&&b" loses the
    // "&" at 1, becomes "a&b", finds the next "&" at 1 again and ends as "ab".
    for (int32 at = text.IndexOf(UTF16TextChar('&')); at >= 0; at = text.IndexOf(UTF16TextChar('&'), at))
        text.Remove(at, 1);
    return text;
}

PMString AsTranslated(PMString text) {
    text.SetTranslated(kTrue);
    return text;
}

PMString ShortcutSetsFolderName() {
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    // Without the application, the process locale setting decides.
    const PMLocaleId locale = app ? app->GetUILocale() : LocaleSetting::GetLocale();
    const uint16 feature = locale.GetUserInterfaceId() & 0xFF00;
    return PMString(
        feature == 0xFF00 || feature == 0x0200 ? "InCopy Shortcut Sets" : "InDesign Shortcut Sets",
        PMString::kNoTranslate);
}

IControlView* FindPanelWidget(IPanelControlData* panel) {
    if (!panel) return nullptr;
    InterfacePtr<IControlView> own(panel, IID_ICONTROLVIEW);
    if (own && own->GetWidgetID() == kZeploPanelWidgetID) return own.get();
    return panel->FindWidget(kZeploPanelWidgetID);
}

IDialog* CreateDialog(RsrcID view, IDialog::DialogType type) {
    return CreateResourceDialog(PlugInSession(), kZeploPluginID, view, type);
}

int16 AskYesNo(const PMString& message, int16 defaultButton) {
    return CAlert::ModalAlert(message, PMString("Yes"), PMString("No"), PMString(), defaultButton, 4);
}

}  // namespace zeplo
