/*
 * Runs the shortcuts panel. It builds a sorted master list of user-editable commands from the
 * action manager, filters it into the command list by the search words and the show-assigned flag,
 * and shows the shortcuts of the selected command along with the current set's name. rows_ maps
 * each visible command row to its action ID, so every handler that acts on the selection (modify,
 * delete, found shortcut) relies on rows_ being refilled in step with the list. Update dispatches
 * widget notifications and the panel's own messages. AutoAttach fills everything before attaching,
 * and AutoDetach releases the widget and own-subject attachments.
 */
#include "ZeploPalettePanelWidgetObserver.h"

#include "ActionDefs.h"
#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "IActionManager.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IEventHandler.h"
#include "IKeyboardFocus.h"
#include "IListBoxController.h"
#include "IListRefill.h"
#include "IMenuManager.h"
#include "IPanelControlData.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "IShortcutUtils.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITriStateControlData.h"
#include "IWidgetParent.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "QuarnelCoreInterfaces.h"
#include "CreateObject.h"
#include "UIIDs.h"
#include "VirtualKey.h"
#include "ZeploHost.h"
#include "ZeploID.h"
#include "PlugIn.h"

namespace {

// These change IDs are compared in Update, and the two protocols are the ones on which the
// observer attaches to its own subject.
constexpr ClassID kTextChanged{0x78B};
constexpr ClassID kValueChanged{0x774};
constexpr ClassID kListSelectionChanged{0x76B};
constexpr ClassID kListChosen{0x76C};
constexpr ClassID kPressed{0x768};
constexpr ClassID kReleased{0x767};
constexpr PMIID kActionComponentProtocol{0xD201};
constexpr PMIID kEventHandlerProtocol{0x108};

// These are the frame size that the fixed places in LayOut are written for. LayOut shifts edges by
// the difference between the actual frame and this size. For example, a frame 307 wide gives dx
// 100, so the command list's right edge moves from 205 to 305.
constexpr double kBaseWidth = 207.0;
constexpr double kBaseHeight = 297.0;

// The widgets the observer watches, with the protocol of each.
struct Watched {
    WidgetID widget;
    PMIID protocol;
};
// AttachAll walks this table for both attaching and detaching, so a widget added here is both
// watched and released.
const Watched kWatched[] = {
    {kZeploSearchFieldWidgetID, IID_ITEXTCONTROLDATA},
    {kZeploCommandListWidgetID, IID_ILISTBOXSTRINGLISTDATA},
    {kZeploShortcutListWidgetID, IID_ILISTBOXSTRINGLISTDATA},
    {kZeploModifyButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kZeploDeleteButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kZeploShowAssignedWidgetID, IID_ITRISTATECONTROLDATA},
};

// The flag lives on the workspace. With no workspace or no flag interface the result is kFalse, so
// every matching command is shown.
bool16 ShowAssignedOnly() {
    InterfacePtr<IWorkspace> workspace(zeplo::QueryWorkspace());
    InterfacePtr<IBoolData> flag(workspace, IID_IZEPLOSHOWASSIGNED);
    return flag ? flag->Get() : kFalse;
}

}  // namespace

ZeploPalettePanelWidgetObserver::ZeploPalettePanelWidgetObserver(IPMUnknown* boss) : CWidgetObserver(boss) {}

ZeploPalettePanelWidgetObserver::~ZeploPalettePanelWidgetObserver() = default;

// Both strings are taken by value, so lower-casing leaves the caller's copies alone. The appended
// space makes the last word end at a space too. Each pass takes the text between start and the
// next space, and empty words from repeated spaces are skipped. Example: search "co  ed" becomes
// "co  ed ", which yields "co", "" and "ed"; against "edit: copy" both real words occur, so the
// result is kTrue.
bool16 ZeploPalettePanelWidgetObserver::MatchesSearch(PMString text, PMString search) {
    text.ToLower();
    search.ToLower();
    search.Append(" ");
    int32 start = 0;
    for (int32 space = search.IndexOf(UTF16TextChar(' ')); space >= 0;
         space = search.IndexOf(UTF16TextChar(' '), start)) {
        const PMString word = search.Substring(start, space - start);
        start = space + 1;
        if (!word.IsEmpty() && !text.Contains(word)) return kFalse;
    }
    return kTrue;
}

// Attaching does nothing further when the observer is not inside a panel. The lists are filled
// before the widgets are attached, so Update does not receive the widget changes made by that
// first fill.
void ZeploPalettePanelWidgetObserver::AutoAttach() {
    CWidgetObserver::AutoAttach();
    IPanelControlData* panel = OwnPanel();
    if (!panel) return;
    RebuildAll();
    AttachAll(true);
    RegisterPanelMenu();
    LayOut();
    for (const WidgetID hidden : {kZeploBannerWidgetID, kZeploHiddenWidgetID}) {
        if (IControlView* view = panel->FindWidget(hidden)) view->Hide();
    }
    // Attaching to its own subject lets Update receive messages sent with Change on the panel
    // widget, such as the search field's found-shortcut message.
    InterfacePtr<ISubject> own(this, UseDefaultIID());
    if (own) {
        own->AttachObserver(this, kActionComponentProtocol, GetAttachIID());
        own->AttachObserver(this, kEventHandlerProtocol, GetAttachIID());
    }
    // These are the same six widgets that AttachAll watches, each enabled along with its children.
    for (const WidgetID enabled :
         {kZeploSearchFieldWidgetID, kZeploCommandListWidgetID, kZeploShortcutListWidgetID,
          kZeploModifyButtonWidgetID, kZeploDeleteButtonWidgetID, kZeploShowAssignedWidgetID}) {
        if (IControlView* view = panel->FindWidget(enabled)) view->Enable(kTrue, kTrue);
    }
}

// This mirrors AutoAttach. Nothing here removes the export action, so RegisterPanelMenu sees it as
// valid and skips adding it again on a later attach.
void ZeploPalettePanelWidgetObserver::AutoDetach() {
    CWidgetObserver::AutoDetach();
    AttachAll(false);
    InterfacePtr<ISubject> own(this, UseDefaultIID());
    if (own) {
        own->DetachObserver(this, kActionComponentProtocol, GetAttachIID());
        own->DetachObserver(this, kEventHandlerProtocol, GetAttachIID());
    }
}

void ZeploPalettePanelWidgetObserver::AttachAll(bool attach) {
    for (const Watched& w : kWatched) {
        if (attach)
            AttachToWidget(w.widget, w.protocol);
        else
            DetachFromWidget(w.widget, w.protocol);
    }
}

// Returns -1 when the panel, the list or its controller is missing. Callers also check the row
// against rows_.size() before indexing.
int32 ZeploPalettePanelWidgetObserver::SelectedCommandRow() const {
    IPanelControlData* panel = OwnPanel();
    InterfacePtr<IListBoxController> list(panel ? panel->FindWidget(kZeploCommandListWidgetID) : nullptr,
                                          IID_ILISTBOXCONTROLLER);
    return list ? list->GetSelected() : -1;
}

// Notifications whose subject has no control view are ignored, and so are all notifications when
// the observer has no panel.
void ZeploPalettePanelWidgetObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                             void* changedBy) {
    CWidgetObserver::Update(change, subject, protocol, changedBy);
    IPanelControlData* panel = OwnPanel();
    InterfacePtr<IControlView> sender(subject, IID_ICONTROLVIEW);
    if (!panel || !sender) return;
    const WidgetID from = sender->GetWidgetID();

    if (change == kTextChanged || change == kValueChanged) {
        // While any modifier key is held, search text changes do not refilter the list.
        if (from == kZeploSearchFieldWidgetID && GetModifierKeys() == 0) RefillCommandList();
    } else if (change == kListSelectionChanged || change == kListChosen) {
        InterfacePtr<IListBoxController> commands(panel->FindWidget(kZeploCommandListWidgetID),
                                                  IID_ILISTBOXCONTROLLER);
        // The selection is captured before the focus moves, so it can be put back if moving the
        // focus changed it.
        const int32 before = commands ? commands->GetSelected() : -1;
        if (from == kZeploCommandListWidgetID) {
            // When a row is chosen, the command list takes the key focus. If that changed the
            // selection, the row chosen before is selected again, so the shortcut list below shows
            // the command that was chosen.
            if (change == kListChosen) {
                InterfacePtr<IKeyboardFocus> focus(this, IID_IWINDOWFOCUS);
                InterfacePtr<IEventHandler> handler(commands, IID_IEVENTHANDLER);
                if (focus && handler) focus->SetKeyFocus(handler, kFalse);
                if (commands && commands->GetSelected() != before) {
                    commands->DeselectAll(kTrue, kTrue);
                    commands->Select(before, kTrue, kTrue);
                }
            }
            RefreshShortcutList();
        }
        InterfacePtr<IListBoxController> shortcuts(panel->FindWidget(kZeploShortcutListWidgetID),
                                                   IID_ILISTBOXCONTROLLER);
        // The Modify button needs a selected command and the Delete button a selected shortcut.
        // Both are recomputed on any selection event, including ones from the shortcut list.
        if (IControlView* modify = panel->FindWidget(kZeploModifyButtonWidgetID))
            modify->Enable(commands && commands->GetSelected() >= 0 ? kTrue : kFalse, kTrue);
        if (IControlView* remove = panel->FindWidget(kZeploDeleteButtonWidgetID))
            remove->Enable(shortcuts && shortcuts->GetSelected() >= 0 ? kTrue : kFalse, kTrue);
    } else if (change == kPressed && from == kZeploModifyButtonWidgetID) {
        ModifySelectedShortcut();
    } else if (change == kPressed && from == kZeploDeleteButtonWidgetID) {
        DeleteSelectedShortcut();
    } else if (change == kPressed && from == kZeploBannerWidgetID) {
        OpenBannerLink();
    } else if (change == kZeploActionsChangedMessage) {
        RebuildAll();
    } else if (change == kZeploRefillCommandsMessage) {
        RefillCommandList();
    } else if (change == kZeploRefreshShortcutsMessage) {
        RefreshShortcutList();
    } else if (change == kZeploShortcutFoundMessage) {
        // An action of 0 means none was found. The ID is looked up in rows_, so a command hidden
        // by the search or by the assigned-only filter selects nothing, and the first row holding
        // the ID wins.
        InterfacePtr<IIntData> found(this, IID_IZEPLOFOUNDACTION);
        const uint32 action = found ? static_cast<uint32>(found->Get()) : 0;
        InterfacePtr<IListBoxController> commands(panel->FindWidget(kZeploCommandListWidgetID),
                                                  IID_ILISTBOXCONTROLLER);
        for (size_t i = 0; action != 0 && commands && i < rows_.size(); ++i) {
            if (rows_[i] != action) continue;
            commands->DeselectAll(kTrue, kTrue);
            commands->Select(static_cast<int32>(i), kTrue, kTrue);
            break;
        }
    }

    // The box's own state is not read here. A command flips the stored flag, and on success
    // RefillCommandList sets the box from ShowAssignedOnly.
    if ((change == kPressed || change == kReleased) && from == kZeploShowAssignedWidgetID) {
        InterfacePtr<ICommand> toggle(CmdUtils::CreateCommand(kZeploTriggerIgnoreUnassignedCmdBoss));
        if (toggle && CmdUtils::ProcessCommand(toggle) == kSuccess) RefillCommandList();
    }
}

// Rebuilds master_ and windowMenu_ from scratch on every call. Actions that are not user-editable,
// or whose untranslated name starts with '.', are left out. The std::set orders rows by text and
// then by ID, so two actions with the same text both stay.
void ZeploPalettePanelWidgetObserver::BuildMasterList() {
    master_.clear();
    windowMenu_.clear();
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    if (!actions) return;
    const PMString windowArea(kWindowMenuActionAreaKey, PMString::kNoTranslate);
    for (int32 n = 0; n < actions->GetNumActions(); ++n) {
        const ActionID id = actions->GetNthAction(n);
        if (!actions->IsUserEditable(id)) continue;
        PMString area = actions->GetActionArea(id);
        PMString name = actions->GetActionName(id);
        if (!name.IsEmpty() && name[0] == UTF16TextChar('.')) continue;
        // The check runs on the untranslated area, before translation, because windowArea is the
        // untranslated key. The area must begin with it, not merely contain it.
        windowMenu_[id.Get()] = area.IndexOf(windowArea) == 0 ? kTrue : kFalse;
        area = zeplo::Translated(area);
        name = zeplo::WithoutAmpersands(zeplo::Translated(name));
        // Each row reads "area: name". For example, area "Edit" and name "&Copy", if translation
        // leaves them unchanged, give "Edit: Copy".
        PMString text(area);
        text.Append(": ");
        text.Append(name);
        master_.insert({zeplo::AsTranslated(text), id.Get()});
    }
}

// Syncs the checkbox with the stored flag, then rebuilds the list and rows_ together, so row i
// always shows the command rows_[i].
void ZeploPalettePanelWidgetObserver::RefillCommandList() {
    IPanelControlData* panel = OwnPanel();
    if (!panel) return;
    const bool16 assignedOnly = ShowAssignedOnly();
    InterfacePtr<ITriStateControlData> box(panel->FindWidget(kZeploShowAssignedWidgetID),
                                           IID_ITRISTATECONTROLDATA);
    if (box)
        box->SetState(assignedOnly ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
                      kTrue, kFalse);
    const PMString search = GetTextControlData(kZeploSearchFieldWidgetID, panel);

    IControlView* listView = panel->FindWidget(kZeploCommandListWidgetID);
    InterfacePtr<IStringListControlData> list(listView, IID_ILISTBOXSTRINGLISTDATA);
    InterfacePtr<IListRefill> refill(listView, IID_ILISTREFILL);
    if (!list) return;
    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    // The list's refill flag is set for the whole clear-and-add sequence and cleared before the
    // view is invalidated.
    if (refill) refill->Set(kTrue);
    list->Clear(kFalse, kFalse);
    rows_.clear();
    const PMString panelWord("panel", PMString::kNoTranslate);
    const PMString paletteWord("palette", PMString::kNoTranslate);
    for (const Entry& entry : master_) {
        bool shown = MatchesSearch(entry.first, search);
        // Commands whose area begins with the window-menu area also match when every search word
        // occurs in "panel" or "palette". Searching "pal" therefore lists them all, but "layers
        // panel" does not match through this path because "layers" is not in "panel".
        if (!shown && windowMenu_[entry.second])
            shown = MatchesSearch(panelWord, search) || MatchesSearch(paletteWord, search);
        if (!shown) continue;
        // In assigned-only mode, commands with no shortcut are dropped. Without a shortcut
        // manager, every command is dropped.
        if (assignedOnly && (!shortcuts || shortcuts->GetNumShortcutsForAction(ActionID(entry.second)) < 1))
            continue;
        list->AddString(entry.first, IStringListControlData::kEnd, kTrue, kTrue);
        rows_.push_back(entry.second);
    }
    if (refill) refill->Set(kFalse);
    listView->Invalidate();
    // After a refill the selected row may point at a different action, so the shortcut list is
    // rebuilt from rows_.
    RefreshShortcutList();
}

// The shortcut list is cleared first, so it ends up empty when no valid command row is selected.
// It gets one "context: keys" line per shortcut, in GetNthShortcutForAction order, and stops at
// the first failed lookup. DeleteSelectedShortcut relies on that order.
void ZeploPalettePanelWidgetObserver::RefreshShortcutList() {
    IPanelControlData* panel = OwnPanel();
    if (!panel) return;
    InterfacePtr<IStringListControlData> list(panel->FindWidget(kZeploShortcutListWidgetID),
                                              IID_ILISTBOXSTRINGLISTDATA);
    if (list) list->Clear(kTrue, kTrue);
    const int32 row = SelectedCommandRow();
    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    InterfacePtr<IShortcutUtils> texts(zeplo::QueryShortcutUtils());
    if (list && shortcuts && texts && row >= 0 && row < static_cast<int32>(rows_.size())) {
        const ActionID action(rows_[static_cast<size_t>(row)]);
        for (int32 n = 0; n < shortcuts->GetNumShortcutsForAction(action); ++n) {
            PMString context;
            VirtualKey key;
            int32 modifiers = 0;
            if (!shortcuts->GetNthShortcutForAction(action, n, &context, &key, &modifiers)) break;
            PMString line = zeplo::Translated(context);
            line.Append(": ");
            line.Append(texts->GetShortcutString(key, modifiers));
            list->AddString(zeplo::AsTranslated(line), IStringListControlData::kEnd, kTrue, kTrue);
        }
    }
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    // The current set's name is refreshed on every call, whatever the selection.
    if (sets) SetTextControlData(kZeploCurrentSetWidgetID, sets->GetCurrentSetName(), panel);
}

// Returns kTrue right away when the current set can be changed. Otherwise it asks, with the set's
// name in both ^1 and ^2, and on a yes opens the new-set dialog modally. It then returns that
// dialog's boolean data, which its controller sets only when a set was created. A no, a missing
// dialog or missing data give kFalse.
bool16 ZeploPalettePanelWidgetObserver::EnsureModifiableSet() {
    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    if (!shortcuts) return kFalse;
    if (shortcuts->IsCurrentSetModifiable()) return kTrue;
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    const PMString current = sets ? sets->GetCurrentSetName() : PMString();
    PMString message("0x1099#ZK#kZeploCantModifyDefaultSetAlertKey");
    message.Translate();
    message.ReplaceAll(PMString("^1"), current);
    message.ReplaceAll(PMString("^2"), current);
    if (zeplo::AskYesNo(zeplo::AsTranslated(message), 1) != 1) return kFalse;
    IDialog* dialog = zeplo::CreateDialog(kZeploNewSetDialogRsrcID, IDialog::kMovableModal);
    if (!dialog) return kFalse;
    dialog->Open();
    dialog->WaitForDialog();
    InterfacePtr<IBoolData> created(dialog, IID_IBOOLDATA);
    return created ? created->Get() : kFalse;
}

// The row is checked against rows_ before any dialog opens. The action reaches the shortcut dialog
// through its action ID data, which that dialog's controller reads on apply. After the modal wait,
// only the shortcut list is refreshed.
void ZeploPalettePanelWidgetObserver::ModifySelectedShortcut() {
    const int32 row = SelectedCommandRow();
    if (row < 0 || row >= static_cast<int32>(rows_.size())) return;
    const ActionID action(rows_[static_cast<size_t>(row)]);
    if (!EnsureModifiableSet()) return;
    IDialog* dialog = zeplo::CreateDialog(kZeploShortcutDialogRsrcID, IDialog::kMovableModal);
    if (!dialog) return;
    InterfacePtr<IActionIDData> target(dialog, IID_IACTIONIDDATA);
    if (target) target->Set(action);
    dialog->Open();
    dialog->WaitForDialog();
    RefreshShortcutList();
}

void ZeploPalettePanelWidgetObserver::DeleteSelectedShortcut() {
    IPanelControlData* panel = OwnPanel();
    if (!panel) return;
    const int32 row = SelectedCommandRow();
    InterfacePtr<IListBoxController> shortcutList(panel->FindWidget(kZeploShortcutListWidgetID),
                                                  IID_ILISTBOXCONTROLLER);
    // s is a row of the shortcut list, and it is used directly as the shortcut index for the
    // action. This holds because RefreshShortcutList adds one line per shortcut in the same order.
    const int32 s = shortcutList ? shortcutList->GetSelected() : -1;
    if (row < 0 || row >= static_cast<int32>(rows_.size()) || s < 0) return;
    if (!EnsureModifiableSet()) return;
    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IShortcutUtils> texts(zeplo::QueryShortcutUtils());
    if (!shortcuts || !actions || !texts) return;
    const ActionID action(rows_[static_cast<size_t>(row)]);
    PMString context;
    VirtualKey key;
    int32 modifiers = 0;
    if (!shortcuts->GetNthShortcutForAction(action, s, &context, &key, &modifiers)) return;
    const PMString area = zeplo::Translated(actions->GetActionArea(action));
    const PMString name = zeplo::WithoutAmpersands(zeplo::Translated(actions->GetActionName(action)));
    PMString message("0x1099#ZK#kZeploDeleteShortcutAlertKey");
    message.Translate();
    // The confirmation fills ^1 with the key text, ^2 with the command name without ampersands,
    // and ^3 with the translated area. Only an answer of 1 removes the shortcut.
    message.ReplaceAll(PMString("^1"), texts->GetShortcutString(key, modifiers));
    message.ReplaceAll(PMString("^2"), name);
    message.ReplaceAll(PMString("^3"), area);
    if (zeplo::AskYesNo(zeplo::AsTranslated(message), 2) != 1) return;
    shortcuts->RemoveShortcut(context, key, modifiers);
    // The command list is refilled after removal because, in assigned-only mode, the command may
    // no longer qualify.
    RefillCommandList();
    RefreshShortcutList();
}

// The address is read from the banner widget's link data. Nothing happens when the widget, that
// data or the browser utilities are missing.
void ZeploPalettePanelWidgetObserver::OpenBannerLink() {
    IPanelControlData* panel = OwnPanel();
    InterfacePtr<IStringData> link(panel ? panel->FindWidget(kZeploBannerWidgetID) : nullptr,
                                   IID_IZEPLOBANNERLINK);
    InterfacePtr<IQuarnelBrowserUtils> browser(UtilsBoss::QueryUtils<IQuarnelBrowserUtils>());
    if (!link || !browser) return;
    browser->OpenURL(link->GetString());
}

// The master list must be built before the refill, which filters it.
void ZeploPalettePanelWidgetObserver::RebuildAll() {
    BuildMasterList();
    RefillCommandList();
    RefreshShortcutList();
}

// The action is added only when it is not already valid, so repeated attaches register it once.
// The export item and the separator then go into the panel's popup menu at positions 110 and 100.
void ZeploPalettePanelWidgetObserver::RegisterPanelMenu() {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IMenuManager> menus(actions, UseDefaultIID());
    if (!actions || !menus || actions->IsValidAction(kZeploExportActionID)) return;
    actions->AddAction(kZeploActionComponentBoss, kZeploExportActionID,
                       PMString("0x1099#ZK#kZeploExportToTextFileMenuItemKey"),
                       PMString(kOtherActionAreaKey, PMString::kNoTranslate), 0, 1, kInvalidInterfaceID,
                       kFalse);
    menus->AddMenuItem(kZeploExportActionID, PMString(kZeploPalettePopupMenuKey, PMString::kNoTranslate),
                       110.0, 0, 0);
    menus->AddMenuItem(kZeploPanelSeparatorActionID,
                       PMString(kZeploPalettePopupMenuKey ":-", PMString::kNoTranslate), 100.0, 0, 0);
}

// Left edges stay at 2 except for the Modify and Delete buttons, which move right by dx. Right
// edges grow by dx, and every widget below the command list moves down by dy. Example: a frame of
// 207 by 397 gives dy 100, so the command list ends at 291 and the shortcut list spans 329 to 374.
void ZeploPalettePanelWidgetObserver::LayOut() {
    IPanelControlData* panel = OwnPanel();
    InterfacePtr<IControlView> own(this, IID_ICONTROLVIEW);
    if (!panel || !own) return;
    const PMRect frame = own->GetFrame();
    const PMReal dx = frame.Width() - kBaseWidth;
    const PMReal dy = frame.Height() - kBaseHeight;
    struct Place {
        WidgetID widget;
        PMReal left, top, right, bottom;
    };
    const Place places[] = {
        {kZeploCommandListWidgetID, 2, 28, dx + 205, dy + 191},
        {kZeploShowAssignedWidgetID, 2, dy + 195, dx + 205, dy + 207},
        {kZeploMiddleRowWidgetID, 2, dy + 215, dx + 206, dy + 224},
        {kZeploShortcutListWidgetID, 2, dy + 229, dx + 205, dy + 274},
        {kZeploCurrentSetWidgetID, 2, dy + 275, dx + 165, dy + 295},
        {kZeploModifyButtonWidgetID, dx + 155, dy + 275, dx + 175, dy + 295},
        {kZeploDeleteButtonWidgetID, dx + 175, dy + 275, dx + 190, dy + 295},
    };
    for (const Place& p : places) {
        if (IControlView* view = panel->FindWidget(p.widget))
            view->SetFrame(PMRect(p.left, p.top, p.right, p.bottom), kTrue);
    }
}
