/*
 * Drives the dialog that copies a shortcut set into a new user set. Initialization gets the
 * session's set list and proposes a free name. It then fills the based-on drop-down with the
 * built-in sets, a "-" separator and the user sets. Validation refuses unusable names before apply
 * runs. Apply reads the selected entry back as a name and kind, creates the set, and records in
 * created_ whether it became current. Widget IDs and alert keys come from fields_, and SelectedSet
 * depends on the index layout that FillSetList builds.
 */
#include "KestrinToolsNewSetZeploDialogController.h"

#include "CAlert.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IShortcutSetList.h"
#include "IStringListControlData.h"
#include "InterfacePtr.h"
#include "KestrinToolsID.h"
#include "PlugIn.h"

namespace {

// The two set kinds as the shortcut-set list counts them; every lookup by name takes one of them.
constexpr int32 kBuiltInSet = 0;
constexpr int32 kUserSet = 1;

// A name counts as taken when either kind holds it.
bool SetExists(IShortcutSetList* sets, const PMString& name) {
    return sets->GetSetIndex(name, kBuiltInSet) >= 0 || sets->GetSetIndex(name, kUserSet) >= 0;
}

// The returned copy is marked not to translate, so set names are not passed through the host's
// translation.
PMString NotTranslated(const PMString& text) {
    PMString result(text);
    result.SetTranslatable(kFalse);
    return result;
}

}  // namespace

NewSetDialogFields KestrinToolsNewSetZeploDialogController::KestrinFields() {
    return {kKestrinNewSetNameWidgetID, kKestrinNewSetBasedOnWidgetID,
            "#ZK#11ADkKestrinToolsPleaseSupplySetNameKey", "#ZK#11ADkKestrinToolsShortcutExistsSetNameKey",
            "#ZK#11ADkKestrinToolsUnstorableSetNameKey"};
}

// Refuses slash, backslash, tab, line feed and carriage return; any other name, the empty one
// included, passes here.
bool KestrinToolsNewSetZeploDialogController::IsStorableName(const PMString& name) {
    for (const UTF16TextChar c : {u'/', u'\\', u'\t', u'\n', u'\r'}) {
        if (name.Contains(c)) return false;
    }
    return true;
}

IShortcutSetList* KestrinToolsNewSetZeploDialogController::QuerySetList() {
    ISession* session = PlugInSession();
    if (!session) return nullptr;
    InterfacePtr<IShortcutSetList> sets(session, UseDefaultIID());
    if (!sets) return nullptr;
    // An empty built-in list is taken as not yet read, and the sets are read once here.
    if (sets->GetNumSets(kBuiltInSet) == 0) sets->ReadSets();
    // forget hands the one reference to the caller, who adopts it.
    return sets.forget();
}

void KestrinToolsNewSetZeploDialogController::FillSetList(IShortcutSetList* sets,
                                                          IStringListControlData* entries,
                                                          IDropDownListController* selection) {
    if (!sets || !entries || !selection) return;
    entries->Clear(kFalse, kFalse);
    const int32 builtIn = sets->GetNumSets(kBuiltInSet);
    const int32 user = sets->GetNumSets(kUserSet);
    for (int32 i = 0; i < builtIn; ++i)
        entries->AddString(NotTranslated(sets->GetNthSetName(kBuiltInSet, i)));
    if (user > 0) {
        entries->AddString(PMString("-", PMString::kNoTranslate));
        for (int32 i = 0; i < user; ++i) entries->AddString(NotTranslated(sets->GetNthSetName(kUserSet, i)));
    }
    // Searching within the current kind keeps a user set that shares a built-in set's name apart.
    const int32 kind = sets->GetCurrentSetKind();
    const int32 index = sets->GetSetIndex(sets->GetCurrentSetName(), kind);
    if (index < 0) return;
    // Built-in sets fill indexes 0 to builtIn - 1 and "-" takes builtIn, so user set i sits at
    // builtIn + 1 + i. Example: with 3 built-in sets, user set 1 is entry 5.
    selection->Select(kind == kUserSet ? builtIn + 1 + index : index, kTrue, kFalse);
}

bool KestrinToolsNewSetZeploDialogController::SelectedSet(IShortcutSetList* sets,
                                                          IStringListControlData* entries,
                                                          IDropDownListController* selection, PMString& name,
                                                          int32& kind) {
    if (!sets || !entries || !selection) return false;
    const int32 index = selection->GetSelected();
    if (index < 0) return false;
    name = NotTranslated(entries->GetString(index));
    // The "-" entry cannot be chosen, so every index past the built-in sets names a user set.
    kind = index >= sets->GetNumSets(kBuiltInSet) ? kUserSet : kBuiltInSet;
    return true;
}

PMString KestrinToolsNewSetZeploDialogController::ProposeName(IShortcutSetList* sets) {
    if (!sets) return PMString();
    // Only the suffix is translated; the finished name is then marked not to translate.
    PMString suffix(" copy");
    suffix.Translate();
    const PMString base = sets->GetCurrentSetName();
    PMString name(base);
    name.Append(suffix);
    // Numbering starts only once the plain suffix is taken: with "Default copy" and "Default copy
    // 1" in use, the result is "Default copy 2".
    for (int32 counter = 1; SetExists(sets, name); ++counter) {
        name = base;
        name.Append(suffix);
        name.Append(" ");
        name.AppendNumber(counter);
    }
    return NotTranslated(name);
}

void KestrinToolsNewSetZeploDialogController::InitializeDialogFields(IActiveContext* context) {
    // The base class runs first; any missing piece after it leaves the fields as the base class
    // set them.
    CDialogController::InitializeDialogFields(context);
    InterfacePtr<IShortcutSetList> sets(QuerySetList());
    if (!sets) return;
    IPanelControlData* panel = GetPanel();
    if (!panel) return;
    InterfacePtr<IStringListControlData> entries(panel->FindWidget(fields_.basedOn), UseDefaultIID());
    InterfacePtr<IDropDownListController> selection(entries, UseDefaultIID());
    if (!entries || !selection) return;
    SetTextControlData(fields_.name, ProposeName(sets.get()));
    FillSetList(sets.get(), entries.get(), selection.get());
}

WidgetID KestrinToolsNewSetZeploDialogController::ValidateDialogFields(IActiveContext*) {
    const PMString name = GetTextControlData(fields_.name);
    // "-" is refused because it is the separator entry's text.
    if (name.IsEmpty() || name == PMString("-")) {
        CAlert::ErrorAlert(PMString(fields_.noNameKey));
        return fields_.name;
    }
    // Refused here, not by the host's silent failure later, so the person can mend the name.
    if (!IsStorableName(name)) {
        CAlert::ErrorAlert(PMString(fields_.badNameKey));
        return fields_.name;
    }
    // Without a set list the existence check is skipped, and the name passes.
    InterfacePtr<IShortcutSetList> sets(QuerySetList());
    if (sets && SetExists(sets.get(), name)) {
        CAlert::ErrorAlert(PMString(fields_.existsKey));
        return fields_.name;
    }
    return kInvalidWidgetID;
}

void KestrinToolsNewSetZeploDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    // Reset first, so every early return reports that no set was created.
    created_ = false;
    InterfacePtr<IShortcutSetList> sets(QuerySetList());
    IPanelControlData* panel = GetPanel();
    if (!sets || !panel) return;
    InterfacePtr<IStringListControlData> entries(panel->FindWidget(fields_.basedOn), UseDefaultIID());
    InterfacePtr<IDropDownListController> selection(entries, UseDefaultIID());
    PMString basedOn;
    int32 basedOnKind = kBuiltInSet;
    // With nothing selected, no set is created.
    if (!SelectedSet(sets.get(), entries.get(), selection.get(), basedOn, basedOnKind)) return;
    const PMString name = NotTranslated(GetTextControlData(fields_.name));
    if (sets->CreateSet(basedOn, basedOnKind, name, kTrue) != kSuccess) return;
    // Success needs the switch to return kSuccess and the list to then report the new name as the
    // current user set.
    created_ = sets->SetCurrentSet(name, kUserSet) == kSuccess && sets->GetCurrentSetKind() == kUserSet &&
               sets->GetCurrentSetName() == name;
}
