/*
 * Reads and writes the paragraph and character settings behind the spacing panel. Most operations
 * go through the current selection's IRanvikSelectionSuite when there is one, and otherwise
 * through the text defaults of the session workspace. Settings are checked or clamped with
 * RanvikSettingRanges before they are stored: nudges read the current value, add a step and clamp
 * the sum, and indents are also bounded by the narrowest selected frame. The refresh functions
 * read the same values back into panel widgets, converting points into the units the measurement
 * preferences pick. Menu names of the nudge actions are rebuilt from the workspace's nudge steps,
 * and item flags are set on the selected frames' page items and their descendants.
 */
#include "RanvikTextAttributeUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ActionDefs.h"
#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActionManager.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "ICompositionPrefs.h"
#include "IControlView.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDropDownListController.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "ILanguageList.h"
#include "ILayoutUIUtils.h"
#include "IMeasurementSystem.h"
#include "INudgeData.h"
#include "IPageItemUtils.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "IRanvikNudgePrefs.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionOptionSuite.h"
#include "ISession.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "ITextControlData.h"
#include "ITextValue.h"
#include "ITriStateControlData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "KestrinIDs.h"
#include "LayoutIDs.h"
#include "PreferenceUtils.h"
#include "RanvikID.h"
#include "RanvikSettingRanges.h"
#include "TextIDs.h"
#include "PlugIn.h"

namespace RanvikTextAttributeUtils {
namespace {

// The strand classes handed to the suites. Paragraph settings and the first-line lock go on
// kParagraphStrand; character settings and the language go on kCharacterStrand.
constexpr ClassID kParagraphStrand{0x236}, kCharacterStrand{0x235};
// Reals closer than this count as equal, both when deciding whether a nudge changes anything and
// when testing the leading for its automatic value.
constexpr double kEpsilon = 1e-8;

/// The session workspace (adopt it): where the text defaults and the composition preference live.
IWorkspace* QueryWorkspace() {
    ISession* session = PlugInSession();
    return session ? session->QueryWorkSpace() : nullptr;
}

IActiveContext* ActiveContext() {
    ISession* session = PlugInSession();
    return session ? session->GetActiveContext() : nullptr;
}

/// Processes the set-defaults command on the workspace with `attribute` as its only attribute.
void ApplyToDefaults(IPMUnknown* attribute) {
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    if (!workspace || !attribute) return;
    auto list = std::make_shared<AttributeBossList>();
    list->ApplyAttribute(attribute);
    // If the list does not take the attribute it stays empty, and no command is made.
    if (list->CountBosses() == 0) return;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetTextDefaultsCmdBoss));
    InterfacePtr<ITextAttributes> given(cmd, IID_ITEXTATTRIBUTES);
    if (!cmd || !given) return;
    given->ApplyAttributes(list.get());
    // The session workspace is the command's only target, so the change goes to the defaults
    // rather than to any document.
    cmd->SetItemList(UIDList(GetUIDRef(workspace)));
    CmdUtils::ProcessCommand(cmd);
}

/// The current value of a real attribute: the selection's, else the defaults'.
PMReal CurrentReal(ClassID attribute) {
    // The value stays 0.0 when neither the suite nor the defaults can read it.
    PMReal value = 0.0;
    bool16 unique = kFalse;
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    if (suite)
        suite->GetRealTextAttribute(attribute, value, unique);
    else
        GetDefaultRealAttribute(attribute, value, unique);
    return value;
}

/// The width the selected text has for its indents: the narrowest selected text frame (the
/// largest length without one) less the other indent's current value; 0 at least.
double IndentRoom(ClassID attribute) {
    // Starts at the largest allowed length, so a selection with no frames, or with no front
    // document, still gets a finite bound.
    double width = RanvikSettingRanges::kLargestLength;
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    IDataBase* db = layout ? ::GetDataBase(layout->GetFrontDocument()) : nullptr;
    if (suite && db) {
        UIDList frames(db);
        suite->GetTextFrames(frames);
        for (int32 n = 0; frames.GetDataBase() && n < frames.Length(); ++n) {
            InterfacePtr<IGeometry> geometry(
                InstantiateAs<IGeometry>(frames.GetDataBase(), frames[n], IID_IGEOMETRY));
            // Each frame's path bounding box width is taken, and the smallest one wins.
            if (geometry) width = std::min(width, geometry->GetPathBoundingBox().Width().GetValue());
        }
    }
    // Each indent's room is what the opposite indent leaves. Example: a narrowest frame 200 wide
    // and an opposite indent of 30 give 170. A negative or non-finite opposite indent subtracts
    // nothing, and the result is never below 0.
    const ClassID other = attribute == kTextAttrIndentBLBoss ? kTextAttrIndentBRBoss : kTextAttrIndentBLBoss;
    const double otherValue = CurrentReal(other).GetValue();
    return std::max(0.0, width - (std::isfinite(otherValue) ? std::max(0.0, otherValue) : 0.0));
}

double RoomFor(ClassID attribute) {
    // -1 means no room bound; every attribute that is not an indent gets it.
    return RanvikSettingRanges::IsIndent(attribute) ? IndentRoom(attribute) : -1.0;
}

/// Sets `value` (already checked) on the selection's paragraphs, or the defaults.
void StoreReal(ClassID attribute, PMReal value) {
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    // Through the suite the value goes on kParagraphStrand.
    if (suite)
        suite->SetRealTextAttribute(attribute, value, kParagraphStrand);
    else
        ApplyDefaultRealAttribute(attribute, value);
}

/// The current value plus `delta`, stopped at the attribute's range; false when that is the
/// current value (nothing to set).
bool Nudged(ClassID attribute, PMReal delta, PMReal& result) {
    const PMReal current = CurrentReal(attribute);
    // Clamped gets the current value and the room as well as the sum. Example: with a range that
    // stops at 12, a current 10 plus 6 gives 12, which is stored; at a current 12 the same nudge
    // gives 12 again, and Nudged returns false.
    result = RanvikSettingRanges::Clamped(attribute, current + delta, current, RoomFor(attribute));
    // A non-finite result also returns false, so nothing is stored.
    return std::isfinite(result.GetValue()) && std::fabs((result - current).GetValue()) >= kEpsilon;
}

/// Adds the fraction `delta` to the three percentages of `family`, in percentage points, each
/// stopped at the family's range (so minimum <= desired <= maximum stays as it was).
void AddToFamily(const ClassID (&family)[3], PMReal delta) {
    // delta is a fraction, so 0.01 becomes one percentage point.
    constexpr double kPercentPerUnit = 100.0;
    PMReal values[3];
    bool changes = false;
    // All three targets are computed from the values before any of them is stored. Putting
    // `changes` last in the || keeps Nudged running for every member after one has already
    // changed.
    for (int n = 0; n < 3; ++n) changes = Nudged(family[n], delta * kPercentPerUnit, values[n]) || changes;
    if (!changes) return;
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    // The sequence groups up to three stores into one undo step. Its name gains " To Workspace"
    // when they go to the defaults.
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (!sequence) return;
    PMString name("Apply Text Attributes", PMString::kNoTranslate);
    if (!suite) name.Append(PMString(" To Workspace", PMString::kNoTranslate));
    sequence->SetName(name);
    for (int n = 0; n < 3; ++n) {
        // Each current value is read again here, and a member whose target equals it is not
        // written.
        if (std::fabs((values[n] - CurrentReal(family[n])).GetValue()) >= kEpsilon)
            StoreReal(family[n], values[n]);
    }
    CmdUtils::EndCommandSequence(sequence);
}

/// Reads a real attribute (with its uniqueness) of the suite, or of the defaults without one.
void ReadReal(IRanvikSelectionSuite* suite, ClassID attribute, PMReal& value, bool16& unique) {
    if (suite) {
        suite->GetRealTextAttribute(attribute, value, unique);
    } else {
        bool16 found = kFalse;
        GetDefaultRealAttribute(attribute, value, found);
        // The defaults are always reported unique, even when no default was found and value was
        // left as it was.
        unique = kTrue;
    }
}

template <class I>
I* QueryWidget(IPanelControlData* panel, WidgetID widget) {
    // Depth 9999 reaches widgets nested anywhere in the panel. forget hands the reference to the
    // caller, who must adopt it.
    IControlView* view = panel ? panel->FindWidget(widget, 9999) : nullptr;
    return QueryAs<I>(view, PMIID(static_cast<uint32>(I::kDefaultIID))).forget();
}

/// The unit object of the measurement system for unit class `unit` (adopt it).
IUnitOfMeasure* QueryUnit(ClassID unit) {
    InterfacePtr<IMeasurementSystem> units(PlugInSession(), UseDefaultIID());
    // Location gives -1 for a unit class the system lacks, and then no unit is queried.
    const int32 index = units ? units->Location(unit) : -1;
    return index >= 0 ? units->QueryUnitOfMeasure(index) : nullptr;
}

PMString Translated(const PMString& key) {
    PMString text(key);
    // A key that is already translated is used as it is.
    if (!text.IsTranslated()) text.Translate();
    return text;
}

/// The tri-state of a unique flag and an on/off value.
int32 TriStateOf(bool16 value, bool16 unique) { return !unique ? kMixed : value ? kOn : kOff; }

}  // namespace

// The caller adopts the result. It is null when there is no session, context, selection or suite,
// and callers then work on the defaults.
IRanvikSelectionSuite* QueryCurrentSuite() {
    IActiveContext* context = ActiveContext();
    ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
    return QueryAs<IRanvikSelectionSuite>(selection).forget();
}

ISelectionOptionSuite* QueryOptionSuite() {
    IActiveContext* context = ActiveContext();
    ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
    // The integrator suite at index 0 of the context selection; the caller adopts it.
    return AdoptAs<ISelectionOptionSuite>(
               selection ? selection->QueryIntegratorSuite(IID_ISELECTIONOPTIONSUITE, 0) : nullptr)
        .forget();
}

IPanelControlData* QueryPanel() {
    InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
    // Null when the panel is not found; the caller adopts it.
    return panels ? panels->QueryPanelByWidgetID(kRanvikPanelWidgetID) : nullptr;
}

// --- The text defaults.

void GetDefaultRealAttribute(ClassID attribute, PMReal& value, bool16& found) {
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<ITextDefaults> defaults(workspace, UseDefaultIID());
    InterfacePtr<ITextAttrRealNumber> real(AdoptAs<ITextAttrRealNumber>(
        defaults ? defaults->QueryDefault(attribute, IID_ITEXTATTRREALNUMBER) : nullptr));
    // found reports whether the default exists, and value is left alone when it does not.
    found = real ? kTrue : kFalse;
    if (real) value = real->Get();
}

void GetDefaultBoolAttribute(ClassID attribute, bool16& value, bool16& found) {
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<ITextDefaults> defaults(workspace, UseDefaultIID());
    InterfacePtr<ITextAttrInt16> integer(
        AdoptAs<ITextAttrInt16>(defaults ? defaults->QueryDefault(attribute, IID_ITEXTATTRINT16) : nullptr));
    // Only the value 1 is on, and a missing default reads as off. found is true in every case.
    value = integer && integer->Get() == 1 ? kTrue : kFalse;
    found = kTrue;
}

void ApplyDefaultRealAttribute(ClassID attribute, PMReal value) {
    // Non-finite values return before any attribute object is made.
    if (!std::isfinite(value.GetValue())) return;
    InterfacePtr<ITextAttrRealNumber> made(CreateObject2<ITextAttrRealNumber>(attribute));
    if (!made) return;
    made->Set(value);
    ApplyToDefaults(made);
}

void ApplyDefaultIntAttribute(ClassID attribute, int32 value) {
    InterfacePtr<ITextAttrInt16> made(CreateObject2<ITextAttrInt16>(attribute));
    if (!made) return;
    // The int32 is narrowed to int16.
    made->Set(static_cast<int16>(value));
    ApplyToDefaults(made);
}

// --- The selection, else the defaults.

bool SetRealAttribute(ClassID attribute, PMReal value) {
    // A rejected value returns false and changes nothing. Indents are checked against the room the
    // selected frames leave.
    if (!RanvikSettingRanges::Accepts(attribute, value, RoomFor(attribute))) return false;
    StoreReal(attribute, value);
    return true;
}

bool SetCharacterAttribute(ClassID attribute, PMReal value) {
    // Character settings are checked without a room bound and go on kCharacterStrand.
    if (!RanvikSettingRanges::Accepts(attribute, value)) return false;
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    if (suite)
        suite->SetRealTextAttribute(attribute, value, kCharacterStrand);
    else
        ApplyDefaultRealAttribute(attribute, value);
    return true;
}

void AddToRealAttribute(ClassID attribute, PMReal delta) {
    PMReal value = 0.0;
    // Nothing is stored when the clamped result equals the current value.
    if (Nudged(attribute, delta, value)) StoreReal(attribute, value);
}

void AddToWordSpacing(PMReal delta) {
    // Each family is three attribute classes nudged together by the same delta.
    AddToFamily({ClassID(0x1B2F), ClassID(0x1B2D), ClassID(0x1B2E)}, delta);
}
void AddToLetterSpacing(PMReal delta) {
    AddToFamily({ClassID(0x1B32), ClassID(0x1B30), ClassID(0x1B31)}, delta);
}
void AddToGlyphScaling(PMReal delta) {
    AddToFamily({ClassID(0x1B35), ClassID(0x1B33), ClassID(0x1B34)}, delta);
}

int32 GetLockFirstLineState() {
    // Unreadable counts as off.
    bool16 value = kFalse, unique = kTrue;
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    if (suite)
        suite->GetBoolTextAttribute(kRanvikLockFirstLinePosAttrBoss, value, unique);
    else
        GetDefaultBoolAttribute(kRanvikLockFirstLinePosAttrBoss, value, unique);
    // A mixed selection gives kMixed; otherwise the value picks kOn or kOff.
    return TriStateOf(value, unique);
}

void SetLockFirstLine(bool16 on) {
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    // A selection gets the flag on its paragraph strand. Without one, the default becomes 1 or 0.
    if (suite)
        suite->SetBoolTextAttribute(kRanvikLockFirstLinePosAttrBoss, on, kParagraphStrand);
    else
        ApplyDefaultIntAttribute(kRanvikLockFirstLinePosAttrBoss, on ? 1 : 0);
}

// --- Language.

void GetCurrentLanguage(PMString& name, bool16& unique) {
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    if (suite) {
        // With a selection, the suite answers and the defaults are not read.
        suite->GetLanguage(name, unique);
        return;
    }
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<ITextAttributes> defaults(workspace, UseDefaultIID());
    InterfacePtr<ITextAttrUID> language(AdoptAs<ITextAttrUID>(
        defaults ? defaults->QueryByClassID(kTextAttrLanguageBoss, IID_ITEXTATTRUID) : nullptr));
    // The default language UID is resolved in the workspace's own database.
    IDataBase* db = ::GetDataBase(workspace);
    InterfacePtr<ILanguage> named(language && db && language->Get() != kInvalidUID
                                      ? InstantiateAs<ILanguage>(db, language->Get(), IID_ILANGUAGE)
                                      : nullptr);
    // A default that cannot be read leaves name and unique unchanged.
    if (!named) return;
    name = named->GetName();
    unique = kTrue;
}

void ApplyLanguage(const PMString& name) {
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    if (suite) {
        // The suite finds or copies the language for each story and applies it on
        // kCharacterStrand.
        suite->SetLanguage(name, kCharacterStrand);
        return;
    }
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<ILanguageList> languages(workspace, UseDefaultIID());
    // Without a selection, only the session workspace's list is searched. An unknown name makes no
    // attribute and changes nothing.
    const UID language = languages ? languages->FindLanguageUID(name) : kInvalidUID;
    InterfacePtr<ITextAttrUID> made(
        language != kInvalidUID ? CreateObject2<ITextAttrUID>(kTextAttrLanguageBoss) : nullptr);
    if (!made) return;
    made->Set(language);
    ApplyToDefaults(made);
}

// --- Apply leading to entire paragraphs.

int32 GetCompositionFlagState() {
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<ICompositionPrefs> prefs(workspace, UseDefaultIID());
    // Missing preferences read as off; this state is never mixed.
    return prefs && prefs->GetApplyLeadingToParagraph() ? kOn : kOff;
}

void SetCompositionFlag(bool16 on) {
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kApplyLeadingToParagraphCmdBoss));
    InterfacePtr<IBoolData> value(cmd, IID_IBOOLDATA);
    InterfacePtr<IUIDData> target(cmd, IID_IUIDDATA);
    // Nothing happens without the workspace or the command's data interfaces. The command always
    // targets the session workspace, with or without a selection.
    if (!workspace || !value || !target) return;
    value->Set(on);
    target->Set(GetUIDRef(workspace));
    CmdUtils::ProcessCommand(cmd);
}

// --- The item flag.

int32 GetItemFlagState() {
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    IDataBase* db = layout ? ::GetDataBase(layout->GetFrontDocument()) : nullptr;
    // No selection or no front document reads as off.
    if (!suite || !db) return kOff;
    UIDList frames(db);
    suite->GetTextFrames(frames);
    // An empty frame list reads as off.
    if (frames.Length() == 0 || !frames.GetDataBase()) return kOff;
    IDataBase* framesDb = frames.GetDataBase();
    InterfacePtr<IBoolData> first(InstantiateAs<IBoolData>(framesDb, frames[0], IID_IITEMFLAG));
    if (!first) return kOff;
    for (int32 n = 1; n < frames.Length(); ++n) {
        InterfacePtr<IBoolData> other(InstantiateAs<IBoolData>(framesDb, frames[n], IID_IITEMFLAG));
        if (!other) break;
        // Each frame is compared with the first. The first difference gives kMixed; otherwise the
        // first frame's flag decides.
        if (other->Get() != first->Get()) return kMixed;
    }
    return first->Get() ? kOn : kOff;
}

void SetItemFlag(const UIDRef& item, bool16 on, bool16 recurse) {
    IDataBase* db = item.GetDataBase();
    // An invalid UID, or an object with no class, stops the walk at this item.
    if (!db || item.GetUID() == kInvalidUID || db->GetClass(item.GetUID()) == kInvalidClass) return;
    InterfacePtr<IItemFlagUtils> utils(UtilsBoss::QueryUtils<IItemFlagUtils>());
    // An item the utilities refuse is left as it is, but its children are still visited.
    if (utils && utils->CanSetItemFlag(item)) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kItemFlagCmdBoss));
        InterfacePtr<IBoolData> value(cmd, IID_IITEMFLAG);
        if (!cmd || !value) return;
        cmd->SetItemList(UIDList(item));
        value->Set(on);
        // A failed command stops here, and the item's children are not visited.
        if (CmdUtils::ProcessCommand(cmd) != kSuccess) return;
    }
    if (!recurse) return;
    InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db, item.GetUID(), IID_IHIERARCHY));
    if (!hierarchy) return;
    const std::vector<UID> children = hierarchy->GetChildren();
    // Depth-first recursion gives every descendant the same flag.
    for (const UID child : children) SetItemFlag(UIDRef(db, child), on, recurse);
}

void SetItemFlagOfSelectedFrames(bool16 on) {
    InterfacePtr<IRanvikSelectionSuite> suite(QueryCurrentSuite());
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    IDataBase* db = layout ? ::GetDataBase(layout->GetFrontDocument()) : nullptr;
    if (!suite || !db) return;
    UIDList frames(db);
    suite->GetTextFrames(frames);
    IDataBase* framesDb = frames.GetDataBase();
    for (int32 n = 0; framesDb && n < frames.Length(); ++n) {
        InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(framesDb, frames[n], IID_IHIERARCHY));
        // Each frame's root page item is flagged along with all its descendants, so a frame inside
        // a group flags the whole group. Frames that share a root set it again.
        if (hierarchy) SetItemFlag(hierarchy->GetRootPageItem(), on, kTrue);
    }
}

// --- Menu names.

PMString MakeMeasureMenuName(const PMString& key, const IUnitOfMeasure* unit, PMReal value) {
    PMString name = Translated(key);
    if (unit) {
        // The unit writes points: the value in its own measure goes back to points once.
        PMString number;
        unit->MeasurementToString(unit->UnitsToPoints(value), number, 0);
        name.Append(number);
    } else {
        // Without a unit the value is written as a plain number.
        name.AppendNumber(value, -1, kFalse, kFalse);
    }
    // Marked untranslatable so the text, already translated, is not translated again.
    name.SetTranslatable(kFalse);
    return name;
}

PMString MakePercentMenuName(const PMString& key, PMReal value) {
    PMString name = Translated(key);
    // Written with precision 2 and followed by "%". Example: 10 gives the key's text, then 10 and
    // the percent sign.
    name.AppendNumber(value, 2, kTrue, kTrue);
    name.Append(PMString("%", PMString::kNoTranslate));
    name.SetTranslatable(kFalse);
    return name;
}

void RefreshNudgeMenuNames() {
    InterfacePtr<IWorkspace> workspace(QueryWorkspace());
    InterfacePtr<IRanvikNudgePrefs> steps(workspace, UseDefaultIID());
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IUnitOfMeasurePrefs> prefs(
        AdoptAs<IUnitOfMeasurePrefs>(QueryPreferences(IID_IUNITOFMEASUREPREFS, ActiveContext())));
    InterfacePtr<IMeasurementSystem> units(PlugInSession(), UseDefaultIID());
    if (!steps || !actions || !prefs || !units) return;
    // One unit, the vertical one, for all four groups, the indents included.
    InterfacePtr<IUnitOfMeasure> unit(units->QueryUnitOfMeasure(prefs->GetYUnitIndex()));

    struct Group {
        PMReal step;
        const char* increase;
        const char* decrease;
    };
    const Group groups[] = {
        {steps->GetSpaceBeforeStep(), "#ZK#11B4kRanvikSpaceBeforeIncreaseMenuItemKey",
         "#ZK#11B4kRanvikSpaceBeforeDecreaseMenuItemKey"},
        {steps->GetSpaceAfterStep(), "#ZK#11B4kRanvikSpaceAfterIncreaseMenuItemKey",
         "#ZK#11B4kRanvikSpaceAfterDecreaseMenuItemKey"},
        {steps->GetLeftIndentStep(), "#ZK#11B4kRanvikLeftIndentIncreaseMenuItemKey",
         "#ZK#11B4kRanvikLeftIndentDecreaseMenuItemKey"},
        {steps->GetRightIndentStep(), "#ZK#11B4kRanvikRightIndentIncreaseMenuItemKey",
         "#ZK#11B4kRanvikRightIndentDecreaseMenuItemKey"},
    };
    const double factors[] = {0.3, 1.0, 10.0};
    // Action IDs run on from kRanvikFirstNudgeActionID, so the loops' order must match the
    // actions' order. That is four groups, each increase then decrease at three factors (24
    // names), then the two spacing keys at three percentages (6 more), 30 in all.
    uint32 action = kRanvikFirstNudgeActionID.Get();
    for (const Group& group : groups) {
        for (const char* key : {group.increase, group.decrease}) {
            for (const double factor : factors) {
                // Example: a 6 pt step gives 1.8, 6 and 60 pt, each converted to the vertical unit
                // for its name.
                const PMReal points = group.step * factor;
                const PMReal value = unit ? unit->PointsToUnits(points) : points;
                actions->SetActionName(ActionID(action++), MakeMeasureMenuName(PMString(key), unit, value));
            }
        }
    }
    // The first three carry the decrease key, though their actions add: keys and values as paired.
    for (const char* key :
         {"#ZK#11B4kRanvikWordSpacingDecreaseMenuItemKey", "#ZK#11B4kRanvikWordSpacingIncreaseMenuItemKey"}) {
        for (const double percent : {1.0, 10.0, 50.0})
            actions->SetActionName(ActionID(action++), MakePercentMenuName(PMString(key), percent));
    }

    InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
    InterfacePtr<IPanelControlData> zeplo(panels ? panels->QueryPanelByWidgetID(kZeploPanelWidgetID)
                                                 : nullptr);
    InterfacePtr<ISubject> subject(
        zeplo ? zeplo->FindWidget(kZeploPanelWidgetID, kZeploPanelWidgetSearchDepth) : nullptr,
        UseDefaultIID());
    // The Zeplo panel's subject, when that panel is found, is told that the action names changed.
    if (subject) subject->Change(kZeploActionsChangedMessage, kZeploActionsChangedProtocol);
}

// --- The spacing panel.

void RefreshPointSizeField(IPanelControlData* panel, IRanvikSelectionSuite* suite) {
    InterfacePtr<IStringListControlData> sizes(
        QueryWidget<IStringListControlData>(panel, kRanvikPointSizeWidgetID));
    InterfacePtr<IDropDownListController> dropDown(
        QueryWidget<IDropDownListController>(panel, kRanvikPointSizeWidgetID));
    InterfacePtr<ITextValue> field(QueryWidget<ITextValue>(panel, kRanvikPointSizeWidgetID));
    // Without the list data nothing is refreshed.
    if (!sizes) return;
    PMReal size = 0.0;
    bool16 unique = kFalse;
    ReadReal(suite, kTextAttrPointSizeBoss, size, unique);
    const PMString other("Other", PMString::kNoTranslate);
    if (!unique) {
        // With mixed sizes, the drop-down's selection is cleared and slot 0 shows "Other".
        if (dropDown) dropDown->Select(-1, kTrue, kTrue);
        sizes->SetString(0, other, kTrue, kFalse);
        return;
    }
    PMString text;
    text.AppendNumber(size, -1, kFalse, kFalse);
    text.Append(PMString(" pt", PMString::kNoTranslate));
    text.SetTranslatable(kFalse);
    bool listed = false;
    // Entry 0 is the slot this code rewrites; the entries from 1 on are the list itself. Example:
    // a size of 12 with an entry "12 pt" puts "Other" in slot 0, while 13 with no such entry puts
    // "13 pt" there.
    for (int32 n = 1; sizes->Length() >= 2 && n < sizes->Length() && !listed; ++n)
        listed = sizes->GetString(n) == text;
    sizes->SetString(0, listed ? other : text, kTrue, kFalse);
    InterfacePtr<IUnitOfMeasure> unit(QueryFieldUnit(kFalse, kFalse));
    // The field shows the size in the type-size unit.
    if (field) field->SetTextFromValue(unit ? unit->PointsToUnits(size) : size, kTrue, kFalse);
}

void RefreshLeadingField(IPanelControlData* panel, IRanvikSelectionSuite* suite) {
    InterfacePtr<ITextControlData> field(QueryWidget<ITextControlData>(panel, kRanvikLeadingWidgetID));
    if (!field) return;
    PMReal leading = 0.0, size = 0.0;
    bool16 leadingUnique = kFalse, sizeUnique = kFalse;
    ReadReal(suite, kTextAttrLeadBoss, leading, leadingUnique);
    ReadReal(suite, kTextAttrPointSizeBoss, size, sizeUnique);
    // A leading of -1 is taken as automatic.
    const bool automatic = std::abs(ToDouble(leading) + 1.0) < kEpsilon;
    // In points with their " pt", in another type-size unit as a plain number of that unit.
    InterfacePtr<IUnitOfMeasure> unit(QueryFieldUnit(kFalse, kFalse));
    // No unit at all counts as points.
    const bool points = !unit || ::GetClass(unit) == kPointsUnitBoss;
    const auto appendLength = [&](PMString& to, PMReal value) {
        to.AppendNumber(points ? value : unit->PointsToUnits(value), 2, kTrue, kTrue);
        if (points) to.Append(PMString(" pt", PMString::kNoTranslate));
    };
    PMString text;
    if (!leadingUnique) {
        // Mixed leading: the field stays empty.
    } else if (!sizeUnique && automatic) {
        // Automatic leading over mixed sizes has no single length, so only the word is shown.
        text = PMString("Auto", PMString::kNoTranslate);
    } else if (automatic) {
        // The host keeps the automatic leading in percent of the size.
        PMReal percent = 120.0;
        bool16 factorUnique = kFalse;
        ReadReal(suite, kTextAttrAutoLeadBoss, percent, factorUnique);
        // 120 stays when the factor cannot be read. Example: a 10 pt size at 120 percent shows 12
        // pt in parentheses.
        const PMReal factor = percent / 100.0;
        text = PMString("(", PMString::kNoTranslate);
        appendLength(text, factor * size);
        text.Append(PMString(")", PMString::kNoTranslate));
    } else {
        appendLength(text, leading);
    }
    text.SetTranslatable(kFalse);
    // Mixed leading writes an empty string here.
    field->SetString(text, kTrue, kFalse, kTrue);
}

void RefreshRealField(IPanelControlData* panel, WidgetID widget, ClassID attribute,
                      IRanvikSelectionSuite* suite) {
    PMReal value = 0.0;
    bool16 unique = kFalse;
    ReadReal(suite, attribute, value, unique);
    if (unique) {
        // Shown as a plain number in the row's unit, the unit its nudge amounts are in: the
        // indents in the horizontal unit, the spaces in the vertical one.
        const bool16 horizontal =
            attribute == kTextAttrIndentBLBoss || attribute == kTextAttrIndentBRBoss ? kTrue : kFalse;
        InterfacePtr<IUnitOfMeasure> unit(QueryFieldUnit(kTrue, horizontal));
        InterfacePtr<ITextValue> field(QueryWidget<ITextValue>(panel, widget));
        if (field) field->SetTextFromValue(unit ? unit->PointsToUnits(value) : value, kTrue, kFalse);
    } else {
        InterfacePtr<ITextControlData> field(QueryWidget<ITextControlData>(panel, widget));
        // A mixed value clears the field.
        if (field) field->SetString(PMString(), kTrue, kFalse, kTrue);
    }
}

void SetWidgetTriState(WidgetID widget, int32 state, IPanelControlData* panel, bool16 invalidate,
                       bool16 notify) {
    InterfacePtr<ITriStateControlData> control(QueryWidget<ITriStateControlData>(panel, widget));
    if (!control) return;
    // Any state other than kOn or kMixed deselects.
    if (state == kOn)
        control->Select(invalidate, notify);
    else if (state == kMixed)
        control->SetUnknown(invalidate, notify);
    else
        control->Deselect(invalidate, notify);
}

void EnablePanelWidget(IPanelControlData* panel, WidgetID widget, bool16 enable, bool16 invalidate) {
    IControlView* view = panel ? panel->FindWidget(widget, 9999) : nullptr;
    if (view) view->Enable(enable, invalidate);
}

void RefreshLockFirstLineSwitch(IPanelControlData* panel) {
    SetWidgetTriState(kRanvikLockFirstLineWidgetID, GetLockFirstLineState(), panel, kTrue, kFalse);
}

void RefreshItemFlagSwitch(IPanelControlData* panel) {
    SetWidgetTriState(kRanvikItemFlagWidgetID, GetItemFlagState(), panel, kTrue, kFalse);
}

void RefreshSuiteOptionSwitch(IPanelControlData* panel) {
    InterfacePtr<ISelectionOptionSuite> option(QueryOptionSuite());
    if (!option) return;
    // 2 gives on, 1 gives off, and any other value mixed.
    const int32 value = option->GetOption();
    SetWidgetTriState(kRanvikSuiteOptionWidgetID,
                      value == 2   ? kOn
                      : value == 1 ? kOff
                                   : kMixed,
                      panel, kTrue, kFalse);
}

void SetFieldNudgeAmounts(IPanelControlData* panel, WidgetID widget, ClassID unitClass, PMReal step) {
    InterfacePtr<INudgeData> nudge(QueryWidget<INudgeData>(panel, widget));
    InterfacePtr<IUnitOfMeasure> unit(QueryUnit(unitClass));
    if (!nudge || !unit) return;
    PMReal amount = step;
    // Picas and ciceros take step / 4.5, so a 9 pt step nudges by 2. Centimeters take the
    // converted step times 4, and other units the converted step. Points take the step itself.
    if (unitClass == kPicasUnitBoss || unitClass == kCicerosUnitBoss)
        amount = step / 4.5;
    else if (unitClass == kCentimetersUnitBoss)
        amount = unit->PointsToUnits(step) * 4.0;
    else if (unitClass != kPointsUnitBoss)
        amount = unit->PointsToUnits(step);
    nudge->SetSmallNudgeAmount(amount);
    // The small and the large nudge amount are set to the same value.
    nudge->SetLargeNudgeAmount(amount);
}

IUnitOfMeasure* QueryFieldUnit(bool16 isDistance, bool16 isHorizontal) {
    InterfacePtr<IUnitOfMeasurePrefs> prefs(
        AdoptAs<IUnitOfMeasurePrefs>(QueryPreferences(IID_IUNITOFMEASUREPREFS, ActiveContext())));
    InterfacePtr<IMeasurementSystem> units(PlugInSession(), UseDefaultIID());
    if (!prefs || !units) return nullptr;
    // Values that are not distances use the type-size unit; distances use the horizontal or the
    // vertical unit. The caller adopts the unit.
    const int32 index = !isDistance    ? prefs->GetTypeSizeUnitIndex()
                        : isHorizontal ? prefs->GetXUnitIndex()
                                       : prefs->GetYUnitIndex();
    return units->QueryUnitOfMeasure(index);
}

bool ReadLengthField(const IPMUnknown* view, bool16 isDistance, bool16 isHorizontal, PMReal& points) {
    InterfacePtr<ITextControlData> text(view, UseDefaultIID());
    InterfacePtr<IUnitOfMeasure> unit(QueryFieldUnit(isDistance, isHorizontal));
    PMReal read = 0.0;
    if (!text || !unit || !unit->StringToMeasurement(text->GetString(), read)) return false;
    InterfacePtr<ITextValue> range(view, UseDefaultIID());
    // A parsed value outside the field's minimum and maximum is refused, and points keeps its old
    // value.
    if (range && (read < range->GetMinimum() || read > range->GetMaximum())) return false;
    points = read;
    return true;
}

void ApplyNudgeStepToField(IPanelControlData* panel, WidgetID widget, PMReal step, bool16 isDistance,
                           bool16 isHorizontal) {
    InterfacePtr<IUnitOfMeasure> unit(QueryFieldUnit(isDistance, isHorizontal));
    // The field's unit class decides how SetFieldNudgeAmounts scales the step; without a unit
    // nothing is set.
    if (unit) SetFieldNudgeAmounts(panel, widget, ::GetClass(unit), step);
}

}  // namespace RanvikTextAttributeUtils
