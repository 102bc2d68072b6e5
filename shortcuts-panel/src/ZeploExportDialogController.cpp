/*
 * Runs the dialog that exports shortcut sets as a tagged text file and then places that file into
 * a shipped template. InitializeDialogFields fills the set, area and context lists and gathers the
 * editable commands, areas and contexts into areas_, contexts_ and commands_. ApplyDialogFields
 * writes one section for each chosen set through WriteSetSection, which writes area or context
 * sections according to the order and filter radios. Writing a section switches the host's current
 * set, so ApplyDialogFields restores the set that was current before.
 */
#include "ZeploExportDialogController.h"

#include <cstdio>

#include "CAlert.h"
#include "ICommand.h"
#include "CreateObject.h"
#include "IActionManager.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IFileDialogs.h"
#include "IPMStream.h"
#include "IPanelControlData.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "IShortcutUtils.h"
#include "IStringListControlData.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "ShippedTemplate.h"
#include "StreamUtil.h"
#include "TaggedTextEscape.h"
#include "UIIDs.h"
#include "VirtualKey.h"
#include "ZeploHost.h"
#include "ZeploID.h"
#include "PlugIn.h"

namespace {

constexpr char kRightIndentTab = '\x08';

// Modifier combinations and keys listed by context, in the export's order.
constexpr int32 kModifierCombinations[] = {0x001, 0x010, 0x100, 0x011, 0x101, 0x111};

// The keys a context section lists, in order: A to Z, 1 to 9, 0, then 47 named keys, 83 keys in
// all. Letters and digits carry no virtual key value, only their character.
std::vector<VirtualKey> ExportKeys() {
    std::vector<VirtualKey> keys;
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.push_back(VirtualKey(VirtualKey::kNoVirtualKeyValue, UTF16TextChar(c)));
    for (char c = '1'; c <= '9'; ++c)
        keys.push_back(VirtualKey(VirtualKey::kNoVirtualKeyValue, UTF16TextChar(c)));
    keys.push_back(VirtualKey(VirtualKey::kNoVirtualKeyValue, UTF16TextChar('0')));
    const VirtualKey named[] = {
        kVirtualBackspaceKey,  kVirtualDeleteKey,    kVirtualTabKey,     kVirtualReturnKey,
        kVirtualEnterKey,      kVirtualHelpKey,      kVirtualPageUpKey,  kVirtualPageDownKey,
        kVirtualHomeKey,       kVirtualEndKey,       kVirtualUpArrowKey, kVirtualDownArrowKey,
        kVirtualRightArrowKey, kVirtualLeftArrowKey, kNumericPad0,       kNumericPad1,
        kNumericPad2,          kNumericPad3,         kNumericPad4,       kNumericPad5,
        kNumericPad6,          kNumericPad7,         kNumericPad8,       kNumericPad9,
        kNumericPadPeriod,     kNumericPadSubtract,  kNumericPadAdd,     kNumericPadMultiply,
        kNumericPadDivide,     kFunctionKey1,        kFunctionKey2,      kFunctionKey3,
        kFunctionKey4,         kFunctionKey5,        kFunctionKey6,      kFunctionKey7,
        kFunctionKey8,         kFunctionKey9,        kFunctionKey10,     kFunctionKey11,
        kFunctionKey12,        kFunctionKey13,       kFunctionKey14,     kFunctionKey15,
        kVirtualEscapeKey,     kVirtualClearKey,     kVirtualSpaceKey};
    keys.insert(keys.end(), std::begin(named), std::end(named));
    return keys;
}

// Copies the text because XferByte takes a writable buffer. The bytes are written as they are,
// with no terminator.
void Write(IPMStream* stream, const std::string& text) {
    std::string bytes(text);
    stream->XferByte(reinterpret_cast<uint8*>(bytes.data()), static_cast<int32>(bytes.size()));
}

// Translates the string-table key into the text that is shown.
PMString Key(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

// The file's set line.
std::string SetLine(const PMString& name) {
    // The set name is escaped, so characters that tagged text treats specially cannot break the
    // file.
    return "<ParaStyle:CurrentSet>Shortcut Set: " + ZeploExportDialogController::Escaped(name) + "\n";
}

const char kNoneRun[] = "<CharStyle:no_zeplo>[none defined]<CharStyle:>";

}  // namespace

std::string ZeploExportDialogController::Escaped(const PMString& text) {
    // Control characters are written as codes.
    return TaggedTextEscape(text, TaggedTextControls::kAsCodes);
}

WidgetID ZeploExportDialogController::SelectedRadio(WidgetID cluster) const {
    // Returns the ID of the first selected radio in the cluster, or kInvalidWidgetID when the
    // cluster is missing or no radio is selected.
    IPanelControlData* panel = GetPanel();
    InterfacePtr<IPanelControlData> radios(panel ? panel->FindWidget(cluster) : nullptr,
                                           IID_IPANELCONTROLDATA);
    for (int32 i = 0; radios && i < radios->Length(); ++i) {
        IControlView* view = radios->GetWidget(i);
        InterfacePtr<ITriStateControlData> state(view, IID_ITRISTATECONTROLDATA);
        if (state && state->IsSelected()) return view->GetWidgetID();
    }
    return kInvalidWidgetID;
}

int32 ZeploExportDialogController::SelectedIndex(WidgetID list) const {
    IPanelControlData* panel = GetPanel();
    InterfacePtr<IDropDownListController> choice(panel ? panel->FindWidget(list) : nullptr,
                                                 IID_IDROPDOWNLISTCONTROLLER);
    // Gives -1 when the list widget is missing.
    return choice ? choice->GetSelected() : -1;
}

PMString ZeploExportDialogController::SelectedText(WidgetID list) const {
    IPanelControlData* panel = GetPanel();
    InterfacePtr<IStringListControlData> entries(panel ? panel->FindWidget(list) : nullptr,
                                                 IID_ISTRINGLISTCONTROLDATA);
    // Gives an empty string when the list is missing or nothing is selected.
    const int32 index = SelectedIndex(list);
    return entries && index >= 0 ? entries->GetString(index) : PMString();
}

void ZeploExportDialogController::InitializeDialogFields(IActiveContext* context) {
    CDialogController::InitializeDialogFields(context);
    // Cleared first because the dialog can be opened again, and the lists are rebuilt from the
    // host each time.
    areas_.clear();
    contexts_.clear();
    commands_.clear();
    IPanelControlData* panel = GetPanel();
    if (!panel) return;
    const auto view = [panel](WidgetID id) { return panel->FindWidget(id); };
    // Defaults are set only when no choice exists yet: by area, with the area list enabled and the
    // context list disabled, and all commands listed. Otherwise the earlier choices are kept.
    if (SelectedRadio(kZeploExportOrderClusterWidgetID) == kInvalidWidgetID) {
        if (IControlView* areas = view(kZeploExportAreaListWidgetID)) areas->Enable(kTrue, kTrue);
        if (IControlView* contexts = view(kZeploExportContextListWidgetID)) contexts->Disable(kTrue);
        SetTriStateControlData(kZeploExportByAreaWidgetID, kTrue, kTrue, kFalse);
    }
    if (SelectedRadio(kZeploExportFilterClusterWidgetID) == kInvalidWidgetID)
        SetTriStateControlData(kZeploExportAllWidgetID, kTrue, kTrue, kFalse);

    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IShortcutManager> shortcuts(actions, UseDefaultIID());
    InterfacePtr<IStringListControlData> setList(view(kZeploExportSetListWidgetID),
                                                 IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> setChoice(setList, IID_IDROPDOWNLISTCONTROLLER);
    InterfacePtr<IStringListControlData> areaList(view(kZeploExportAreaListWidgetID),
                                                  IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> areaChoice(areaList, IID_IDROPDOWNLISTCONTROLLER);
    InterfacePtr<IStringListControlData> contextList(view(kZeploExportContextListWidgetID),
                                                     IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> contextChoice(contextList, IID_IDROPDOWNLISTCONTROLLER);
    // All nine interfaces are needed; if any is missing, the lists are not filled.
    if (!sets || !actions || !shortcuts || !setList || !setChoice || !areaList || !areaChoice ||
        !contextList || !contextChoice)
        return;

    const PMString separator("-", PMString::kNoTranslate);
    // This entry order is what SetsOfEntry decodes: all sets, a separator, the built-in sets, then
    // a separator and the user sets only when user sets exist.
    setList->Clear(kFalse, kFalse);
    setList->AddString(PMString("0x1099#ZK#kZeploAllSetsKey"));
    setList->AddString(separator);
    const PMString current = sets->GetCurrentSetName();
    const int32 currentKind = sets->GetCurrentSetKind();
    int32 preset = 0;
    const auto addSets = [&](int32 kind) {
        for (int32 i = 0; i < sets->GetNumSets(kind); ++i) {
            PMString name = sets->GetNthSetName(kind, i);
            name.SetTranslatable(kFalse);
            // preset is the index the set is about to get: after the two leading entries, the
            // first built-in set is entry 2. If the current set is not found, "All Sets" at 0
            // stays selected.
            if (name == current && kind == currentKind) preset = setList->Length();
            setList->AddString(name);
        }
    };
    addSets(zeplo::kBuiltInSets);
    if (sets->GetNumSets(zeplo::kUserSets) > 0) {
        setList->AddString(separator);
        addSets(zeplo::kUserSets);
    }
    setChoice->Select(preset, kTrue, kFalse);

    areaList->Clear(kFalse, kFalse);
    areaList->AddString(PMString("0x1099#ZK#kZeploAllAreasKey"));
    areaList->AddString(separator);
    contextList->Clear(kFalse, kFalse);
    contextList->AddString(PMString("0x1099#ZK#kZeploAllContextsKey"));
    contextList->AddString(separator);
    for (int32 n = 0; n < actions->GetNumActions(); ++n) {
        const ActionID action = actions->GetNthAction(n);
        // Only commands the user can edit are gathered.
        if (!actions->IsUserEditable(action)) continue;
        // Keyed by name and action: commands of other areas that share a name are all kept.
        commands_.insert(
            {zeplo::WithoutAmpersands(zeplo::Translated(actions->GetActionName(action))), action.Get()});
        const PMString area = actions->GetActionArea(action);
        // Areas whose name holds a colon are not offered and so never get a section, although
        // their commands stay in commands_.
        if (!area.Contains(UTF16TextChar(':'))) areas_.insert(zeplo::Translated(area));
        for (int32 s = 0; s < shortcuts->GetNumShortcutsForAction(action); ++s) {
            PMString context;
            VirtualKey key;
            int32 modifiers = 0;
            // Each context that has at least one shortcut is collected for the context list.
            if (shortcuts->GetNthShortcutForAction(action, s, &context, &key, &modifiers))
                contexts_.insert(context);
        }
    }
    // Areas are stored translated, so each entry is marked as already translated. Contexts are
    // stored as the host gives them.
    for (const PMString& area : areas_) areaList->AddString(zeplo::AsTranslated(area));
    for (PMString context : contexts_) {
        context.SetTranslatable(kFalse);
        contextList->AddString(context);
    }
    // The first entry, all areas or all contexts, is selected only when nothing is selected yet.
    if (areaChoice->GetSelected() < 0) areaChoice->Select(0, kTrue, kFalse);
    if (contextChoice->GetSelected() < 0) contextChoice->Select(0, kTrue, kFalse);
}

void ZeploExportDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
    if (!sets || !dialog) return;
    // Saved because WriteSetSection makes each exported set current. The set is restored
    // afterwards whether or not the export succeeded.
    const PMString savedName = sets->GetCurrentSetName();
    const int32 savedKind = sets->GetCurrentSetKind();
    // The proposed file name is the current set's name followed by " Shortcut Set.txt".
    PMString proposed(savedName);
    proposed.Append(" Shortcut Set.txt");
    IDFile chosen(proposed.GetUTF8String());
    dialog->AddFilter(Key("0x1099#ZK#kZeploTextFilesKey"), PMString("txt", PMString::kNoTranslate));
    if (!dialog->DoDialog(&chosen, Key("0x1099#ZK#kZeploExportToTextFileTitleKey"))) return;

    // Written beside the chosen file and renamed into place, so a failed export leaves the
    // person's earlier file as it was.
    const IDFile partial(chosen.GetPath() + ".part");
    bool written = false;
    bool separator = false;
    {
        InterfacePtr<IPMStream> stream(
            StreamUtil::CreateFileStreamWrite(partial, StreamUtil::kOpenOut | StreamUtil::kOpenTrunc));
        if (stream) {
            Write(stream, "<ASCII-MAC>\n");
            // With no set list, SelectedIndex gives -1, which SetsOfEntry turns into kNone.
            const ExportedSets chosenSets =
                SetsOfEntry(SelectedIndex(kZeploExportSetListWidgetID), sets->GetNumSets(zeplo::kBuiltInSets),
                            sets->GetNumSets(zeplo::kUserSets));
            // With kNone, only the header line is written.
            separator = chosenSets.which == ExportedSets::kNone;
            if (chosenSets.which == ExportedSets::kAll) {
                for (const int32 list : {zeplo::kBuiltInSets, zeplo::kUserSets}) {
                    for (int32 i = 0; i < sets->GetNumSets(list); ++i)
                        WriteSetSection(sets->GetNthSetName(list, i), list, stream);
                }
            } else if (chosenSets.which == ExportedSets::kOne) {
                WriteSetSection(sets->GetNthSetName(chosenSets.list, chosenSets.index), chosenSets.list,
                                stream);
            }
            stream->Flush();
            // The flush comes before the state check, so a failed write shows up in written.
            written = stream->GetStreamState() == kStreamStateGood;
            stream->Close();
        }
    }
    sets->SetCurrentSet(savedName, savedKind);
    // On any failure the partial file is removed, and the chosen file keeps its earlier contents.
    if (!written || std::rename(partial.GetPath().c_str(), chosen.GetPath().c_str()) != 0) {
        std::remove(partial.GetPath().c_str());
        CAlert::ErrorAlert(Key("0x1099#ZK#kZeploErrorCreatingExportFileKey"));
        return;
    }
    // A separator names no set: the file keeps its first line and nothing is placed.
    if (separator) return;
    PlaceIntoTemplate(chosen);
}

ZeploExportDialogController::ExportedSets ZeploExportDialogController::SetsOfEntry(int32 entry,
                                                                                   int32 builtInCount,
                                                                                   int32 userCount) {
    // "All Sets", "-", the built-in sets, then "-" and the user sets.
    if (entry == 0) return {ExportedSets::kAll, 0, 0};
    // With 3 built-in and 2 user sets, entries 2 to 4 give built-in sets 0 to 2 and entry 5 is the
    // separator. Entries 6 and 7 give user sets 0 and 1, while entries 1, 8 and -1 give kNone.
    const int32 k = entry - 2;
    if (k >= 0 && k < builtInCount) return {ExportedSets::kOne, zeplo::kBuiltInSets, k};
    if (k > builtInCount && k - builtInCount - 1 < userCount)
        return {ExportedSets::kOne, zeplo::kUserSets, k - builtInCount - 1};
    return {ExportedSets::kNone, 0, 0};
}

void ZeploExportDialogController::PlaceIntoTemplate(const IDFile& exported) {
    // The callback is true only when AskYesNo returns 1.
    FlowIntoShippedTemplate("Zeplo Panel Template.inx", exported, [] {
        return zeplo::AskYesNo(Key("0x1099#ZK#kZeploOpenTemplateQuestionKey"), 1) == 1;
    });
}

void ZeploExportDialogController::WriteSetSection(PMString setName, int32 setList, IPMStream* stream) {
    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    if (!sets || !stream) return;
    // Makes the set current so the shortcut manager reports that set's shortcuts. The caller
    // restores the earlier set.
    sets->SetCurrentSet(setName, setList);
    Write(stream, SetLine(setName));
    // Any order choice other than by area, including no choice, writes context sections.
    const bool byArea = SelectedRadio(kZeploExportOrderClusterWidgetID) == kZeploExportByAreaWidgetID;
    const WidgetID list = byArea ? kZeploExportAreaListWidgetID : kZeploExportContextListWidgetID;
    // Entry 0 is all areas or all contexts. Any other entry writes just the one chosen section.
    if (SelectedIndex(list) != 0) {
        const PMString chosen = SelectedText(list);
        // The chosen area is the translated text shown in the list, matching the translated action
        // areas that WriteAreaSection compares against.
        if (byArea)
            WriteAreaSection(zeplo::Translated(chosen), stream);
        else
            WriteContextSection(chosen, stream);
        return;
    }
    if (byArea) {
        for (const PMString& area : areas_) WriteAreaSection(area, stream);
    } else {
        for (const PMString& context : contexts_) WriteContextSection(context, stream);
    }
}

void ZeploExportDialogController::WriteAreaSection(PMString areaName, IPMStream* stream) {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IShortcutManager> shortcuts(actions, UseDefaultIID());
    InterfacePtr<IShortcutUtils> texts(zeplo::QueryShortcutUtils());
    if (!actions || !shortcuts || !texts || !stream) return;
    Write(stream, "<ParaStyle:Product Area>Product area: " + Escaped(areaName) + "\n");
    // With no filter radio selected, no command is listed, since none of the three tests holds.
    const WidgetID filter = SelectedRadio(kZeploExportFilterClusterWidgetID);
    for (const auto& [name, id] : commands_) {
        const ActionID action(id);
        // Commands are matched to the section by their translated area name.
        if (zeplo::Translated(actions->GetActionArea(action)) != areaName) continue;
        const int32 count = shortcuts->GetNumShortcutsForAction(action);
        const bool listed = filter == kZeploExportAllWidgetID ||
                            (filter == kZeploExportAssignedWidgetID && count > 0) ||
                            (filter == kZeploExportUnassignedWidgetID && count == 0);
        if (!listed) continue;
        // A line holds the command name and kRightIndentTab, then each shortcut as "context: keys"
        // in the zeplo character style, with the second and later ones preceded by a comma.
        std::string line = "<ParaStyle:Zeplo>" + Escaped(name) + kRightIndentTab;
        for (int32 n = 0; n < count; ++n) {
            PMString context;
            VirtualKey key;
            int32 modifiers = 0;
            // A failed lookup ends the list with the shortcuts written so far.
            if (!shortcuts->GetNthShortcutForAction(action, n, &context, &key, &modifiers)) break;
            line += "<CharStyle:zeplo>";
            if (n > 0) line += ", ";
            line += Escaped(zeplo::Translated(context)) + ": " +
                    Escaped(texts->GetShortcutString(key, modifiers)) + "<CharStyle:>";
        }
        // A command with no shortcuts gets the none-defined run instead.
        if (count == 0) line += kNoneRun;
        Write(stream, line + "\n");
    }
}

void ZeploExportDialogController::WriteContextSection(PMString contextName, IPMStream* stream) {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IShortcutManager> shortcuts(actions, UseDefaultIID());
    InterfacePtr<IShortcutUtils> texts(zeplo::QueryShortcutUtils());
    if (!actions || !shortcuts || !texts || !stream) return;
    // The heading shows the translated context, while the lookups use the name as stored.
    Write(stream, "<ParaStyle:Context>Context: " + Escaped(zeplo::Translated(contextName)) + "\n");
    const WidgetID filter = SelectedRadio(kZeploExportFilterClusterWidgetID);
    const std::vector<VirtualKey> keys = ExportKeys();
    // Every modifier combination is tried with every key: 6 times 83 gives up to 498 lines for
    // each context, grouped by combination.
    for (const int32 modifiers : kModifierCombinations) {
        for (const VirtualKey& key : keys) {
            const ActionID action = shortcuts->GetActionFromShortcut(contextName, key, modifiers);
            // An invalid action ID from the lookup means the key combination is free in this
            // context.
            const bool assigned = actions->IsValidAction(action) != kFalse;
            const bool listed = filter == kZeploExportAllWidgetID ||
                                (filter == kZeploExportAssignedWidgetID && assigned) ||
                                (filter == kZeploExportUnassignedWidgetID && !assigned);
            if (!listed) continue;
            // A line holds the shortcut text in the zeplo style and kRightIndentTab, then either
            // the command's area and name or the none-defined run.
            std::string line = "<ParaStyle:Zeplo><CharStyle:zeplo>" +
                               Escaped(texts->GetShortcutString(key, modifiers)) + "<CharStyle:>" +
                               kRightIndentTab;
            if (assigned) {
                line += Escaped(zeplo::Translated(actions->GetActionArea(action))) + ": " +
                        Escaped(zeplo::WithoutAmpersands(zeplo::Translated(actions->GetActionName(action))));
            } else {
                line += kNoneRun;
            }
            Write(stream, line + "\n");
        }
    }
}
