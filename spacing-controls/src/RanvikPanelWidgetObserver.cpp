/*
 * Turns events from the spacing panel's widgets into text changes and keeps the panel showing what
 * was kept. AutoAttach starts the base observer, then attaches every widget and protocol pair in
 * kListens, then fills the lists, boxes and step boxes; AutoDetach undoes the attachments. Update
 * takes the sender's widget id, finds its nudge row in kRows if it has one, and dispatches on id
 * and message. A value commit goes through a RanvikTextAttributeUtils setter and is followed by a
 * field refresh, so a refused value is replaced by the current one.
 */
#include "RanvikPanelWidgetObserver.h"

#include <cmath>

#include "ActionDefs.h"
#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "IActionManager.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "ICommand.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IEventHandler.h"
#include "INudgeButtonData.h"
#include "IPanelControlData.h"
#include "IRanvikNudgePrefs.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionOptionSuite.h"
#include "ISession.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITextValue.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "RanvikSettingRanges.h"
#include "RanvikTextAttributeUtils.h"
#include "TextIDs.h"
#include "PlugIn.h"

namespace {

namespace Utils = RanvikTextAttributeUtils;

// The action run by the host-action button through the plug-in action manager.
constexpr ActionID kHostParagraphPanelActionID{0x6A06};

/// One nudge row: its switch, button, field, step box, set-step command, attribute, unit.
struct Row {
    // The switch whose click shows the value field, then the nudge button, the value field and the
    // step box; RowOf matches an id only against the last three.
    WidgetID switchID, button, field, stepBox;
    // The command class StoreStep creates to keep a new step in the workspace preferences.
    ClassID setStepCmd;
    // The attribute the field edits; Update keeps the size and leading rows out of its generic
    // field branch by this value.
    ClassID attribute;
    // Passed to ApplyNudgeStepToField, and the horizontal flag also to ReadLengthField; only the
    // size and leading rows are not distances, and only the two indent rows are horizontal.
    bool16 isDistance, isHorizontal;
    // This row's stored-step getter, called through the preferences as (steps.get()->*row.step)().
    PMReal (IRanvikNudgePrefs::*step)() const;
};
// No widget id appears in two rows, so RowOf finds at most one row for any id.
const Row kRows[] = {
    {kRanvikPointSizeSwitchWidgetID, kRanvikPointSizeNudgeWidgetID, kRanvikPointSizeWidgetID,
     kRanvikPointSizeStepWidgetID, kRanvikSetFontSizeNudgeCmdBoss, kTextAttrPointSizeBoss, kFalse, kFalse,
     &IRanvikNudgePrefs::GetFontSizeStep},
    {kRanvikLeadingSwitchWidgetID, kRanvikLeadingNudgeWidgetID, kRanvikLeadingWidgetID,
     kRanvikLeadingStepWidgetID, kRanvikSetLeadingNudgeCmdBoss, kTextAttrLeadBoss, kFalse, kFalse,
     &IRanvikNudgePrefs::GetLeadingStep},
    {kRanvikLeftIndentSwitchWidgetID, kRanvikLeftIndentNudgeWidgetID, kRanvikLeftIndentWidgetID,
     kRanvikLeftIndentStepWidgetID, kRanvikSetLIndentNudgeCmdBoss, kTextAttrIndentBLBoss, kTrue, kTrue,
     &IRanvikNudgePrefs::GetLeftIndentStep},
    {kRanvikSpaceBeforeSwitchWidgetID, kRanvikSpaceBeforeNudgeWidgetID, kRanvikSpaceBeforeWidgetID,
     kRanvikSpaceBeforeStepWidgetID, kRanvikSetSpaceBeforeCmdBoss, kTextAttrSpaceBeforeBoss, kTrue, kFalse,
     &IRanvikNudgePrefs::GetSpaceBeforeStep},
    {kRanvikRightIndentSwitchWidgetID, kRanvikRightIndentNudgeWidgetID, kRanvikRightIndentWidgetID,
     kRanvikRightIndentStepWidgetID, kRanvikSetRIndentNudgeCmdBoss, kTextAttrIndentBRBoss, kTrue, kTrue,
     &IRanvikNudgePrefs::GetRightIndentStep},
    {kRanvikSpaceAfterSwitchWidgetID, kRanvikSpaceAfterNudgeWidgetID, kRanvikSpaceAfterWidgetID,
     kRanvikSpaceAfterStepWidgetID, kRanvikSetSpaceAfterCmdBoss, kTextAttrSpaceAfterBoss, kTrue, kFalse,
     &IRanvikNudgePrefs::GetSpaceAfterStep},
};

/// The widgets and protocols the observer listens to, in the order it attaches.
struct Listen {
    // A raw widget id, wrapped in WidgetID when attaching or detaching.
    uint32 widget;
    PMIID protocol;
};
// A widget listed twice with different protocols is attached once for each protocol; Attachments
// walks this table the same way for attaching and detaching.
const Listen kListens[] = {
    {0x11B416, IID_ITEXTCONTROLDATA},       {0x11B419, IID_ITEXTCONTROLDATA},
    {0x11B416, IID_ISTRINGLISTCONTROLDATA}, {0x11B419, IID_ISTRINGLISTCONTROLDATA},
    {0x11B41C, IID_ITEXTCONTROLDATA},       {0x11B422, IID_ITEXTCONTROLDATA},
    {0x11B41F, IID_ITEXTCONTROLDATA},       {0x11B425, IID_ITEXTCONTROLDATA},
    {0x11B415, IID_INUDGEBUTTONDATA},       {0x11B418, IID_INUDGEBUTTONDATA},
    {0x11B41B, IID_INUDGEBUTTONDATA},       {0x11B421, IID_INUDGEBUTTONDATA},
    {0x11B41E, IID_INUDGEBUTTONDATA},       {0x11B424, IID_INUDGEBUTTONDATA},
    {0x11B427, IID_INUDGEBUTTONDATA},       {0x11B42A, IID_INUDGEBUTTONDATA},
    {0x11B42D, IID_INUDGEBUTTONDATA},       {0x11B430, IID_ITRISTATECONTROLDATA},
    {0x11B431, IID_ITRISTATECONTROLDATA},   {0x11B432, IID_ITRISTATECONTROLDATA},
    {0x11B433, IID_ITRISTATECONTROLDATA},   {0x11B435, IID_ITRISTATECONTROLDATA},
    {0x11B437, IID_ITRISTATECONTROLDATA},   {0x11B42F, IID_ITRISTATECONTROLDATA},
    {0x11B43E, IID_ITEXTCONTROLDATA},       {0x11B441, IID_ITEXTCONTROLDATA},
    {0x11B444, IID_ITEXTCONTROLDATA},       {0x11B447, IID_ITEXTCONTROLDATA},
    {0x11B44A, IID_ITEXTCONTROLDATA},       {0x11B44D, IID_ITEXTCONTROLDATA},
};

/// The entries of the size and leading lists after their first ("Other", "Auto").
const char* const kSizes[] = {"-",     "6 pt",  "8 pt",  "9 pt",  "10 pt", "11 pt", "12 pt", "14 pt",
                              "18 pt", "24 pt", "30 pt", "36 pt", "48 pt", "60 pt", "72 pt"};

// Finds `widget` anywhere under the panel (search depth 9999) and returns its `I` interface
// already referenced, for the caller to adopt; null when the panel, the widget or the interface is
// missing.
template <class I>
I* QueryWidget(IPanelControlData* panel, WidgetID widget) {
    IControlView* view = panel ? panel->FindWidget(widget, 9999) : nullptr;
    return QueryAs<I>(view, PMIID(static_cast<uint32>(I::kDefaultIID))).forget();
}

// The step preferences on the session's workspace, referenced for the caller to adopt; null
// without a session, a workspace or the interface.
IRanvikNudgePrefs* QuerySteps() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    return QueryAs<IRanvikNudgePrefs>(workspace, IID_IRANVIKNUDGEPREFS).forget();
}

// Rebuilds the list from nothing: `first` at index 0, then every kSizes entry, so kSizes[k] lands
// at index k + 1 in both the size and the leading list.
void FillList(IStringListControlData* list, const char* first) {
    list->Clear(kTrue, kTrue);
    list->AddString(PMString(first, PMString::kNoTranslate), IStringListControlData::kEnd, kTrue, kTrue);
    for (const char* entry : kSizes)
        list->AddString(PMString(entry, PMString::kNoTranslate), IStringListControlData::kEnd, kTrue, kTrue);
}

/// The size list, with the entry of the selection's size chosen, or its spare entry holding
/// the size.
void FillSizeList(IPanelControlData* panel, IRanvikSelectionSuite* suite) {
    InterfacePtr<IStringListControlData> list(
        QueryWidget<IStringListControlData>(panel, kRanvikPointSizeWidgetID));
    InterfacePtr<IDropDownListController> dropDown(
        QueryWidget<IDropDownListController>(panel, kRanvikPointSizeWidgetID));
    if (!list || !dropDown) return;
    FillList(list.get(), "Other");
    // Without a selection suite the list shows entry 0, "Other".
    if (!suite) {
        dropDown->Select(0, kTrue, kFalse);
        return;
    }
    PMReal size = 0.0;
    bool16 unique = kFalse;
    suite->GetRealTextAttribute(kTextAttrPointSizeBoss, size, unique);
    // Entry 0 is skipped because it is the spare; an entry counts only when its text reads as a
    // number within 1e-8 of the size, and the first such entry wins.
    int32 found = -1;
    for (int32 n = 1; n < list->Length() && found < 0; ++n) {
        bool ok = false;
        const double value = list->GetString(n).GetAsDouble(&ok);
        if (ok && std::fabs(value - size.GetValue()) < 1e-8) found = n;
    }
    PMString spare("Other", PMString::kNoTranslate);
    // No match: a size such as 13, matching no entry, is shown by renaming entry 0 to the number
    // followed by " pt" and choosing it.
    if (found < 0) {
        spare = PMString();
        spare.AppendNumber(size, -1, kFalse, kFalse);
        spare.Append(PMString(" pt", PMString::kNoTranslate));
        spare.SetTranslatable(kFalse);
    }
    // Entry 0 is reset to "Other" even when a match is found, so a size written there by an
    // earlier fill does not linger.
    list->SetString(0, spare, kTrue, kTrue);
    dropDown->Select(found < 0 ? 0 : found, kTrue, kFalse);
}

/// The row of the widget `id` (its button, field or step box); null for another widget.
const Row* RowOf(WidgetID id) {
    // Switch ids are not compared, so a switch yields no row.
    for (const Row& row : kRows) {
        if (row.button == id || row.field == id || row.stepBox == id) return &row;
    }
    return nullptr;
}

/// Shows the row's value field when its step box is shown, through the row switch.
void ShowValueField(IPanelControlData* panel, const Row& row) {
    // The switch's handler gets a left-button-up with no event, as if it were clicked; nothing
    // happens when the field is missing or already visible.
    IControlView* field = panel->FindWidget(row.field, 9999);
    IControlView* rowSwitch = panel->FindWidget(row.switchID, 9999);
    if (!field || field->IsVisible()) return;
    InterfacePtr<IEventHandler> handler(rowSwitch, IID_IEVENTHANDLER);
    if (handler) handler->LButtonUp(nullptr);
}

/// Makes the leading field a plain number the nudge handler can add to: "(14.4 pt)" becomes
/// "14.4 pt" and "Auto" is chosen no more.
void PrepareLeading(IPanelControlData* panel) {
    InterfacePtr<ITextValue> value(QueryWidget<ITextValue>(panel, kRanvikLeadingWidgetID));
    InterfacePtr<ITextControlData> text(QueryWidget<ITextControlData>(panel, kRanvikLeadingWidgetID));
    InterfacePtr<IDropDownListController> dropDown(
        QueryWidget<IDropDownListController>(panel, kRanvikLeadingWidgetID));
    if (!value || !text) return;
    bool16 notANumber = kFalse;
    value->GetTextAsValue(&notANumber);
    // Text that already reads as a number is left untouched; only text that is no number, such as
    // the automatic value or "Auto", is reworked.
    if (!notANumber) return;
    const PMString shown = text->GetString();
    // Only the automatic value's parentheses go; any other text stays as it is.
    if (shown.CharCount() >= 3 && shown[0] == u'(' && shown[shown.CharCount() - 1] == u')') {
        // For "(14.4 pt)", CharCount is 9 and substr(1, 7) keeps the seven characters "14.4 pt".
        PMString inner(shown.GetUTF16().substr(1, static_cast<size_t>(shown.CharCount() - 2)));
        inner.SetTranslatable(kFalse);
        text->SetString(inner, kFalse, kFalse);
    }
    // Dropping the choice of entry 0 ("Auto") keeps the list from claiming automatic leading once
    // a number is shown.
    if (dropDown && dropDown->GetSelected() == 0) dropDown->Deselect(kFalse, kFalse);
}

/// Stores the step typed in the row's step box. A value that is no number, or no step
/// (RanvikSettingRanges::IsStep), is refused: the box shows the step kept again.
void StoreStep(IPanelControlData* panel, const Row& row) {
    InterfacePtr<ITextValue> box(QueryWidget<ITextValue>(panel, row.stepBox));
    if (!box) return;
    bool16 notANumber = kFalse, outOfRange = kFalse;
    const PMReal step = box->GetTextAsValue(&notANumber, &outOfRange);
    // The box is reset from the preferences through the row's getter; when no preferences can be
    // had, the refused text stays in the box.
    if (notANumber || outOfRange || !RanvikSettingRanges::IsStep(step)) {
        InterfacePtr<IRanvikNudgePrefs> steps(QuerySteps());
        if (steps) box->SetTextFromValue((steps.get()->*row.step)(), kTrue, kFalse);
        return;
    }
    // The field's nudge amount changes before the preference command runs; when the command or its
    // real-number data cannot be made, only the field holds the new step.
    Utils::ApplyNudgeStepToField(panel, row.field, step, row.isDistance, row.isHorizontal);
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(row.setStepCmd));
    InterfacePtr<IRealNumberData> data(cmd, UseDefaultIID());
    if (!cmd || !data) return;
    data->Set(step);
    CmdUtils::ProcessCommand(cmd);
}

/// A value committed to the combo box `view`: typed, or an entry chosen from its list (a list
/// left without a choice commits nothing: the panel's own refresh does that to mixed values).
bool Commits(ClassID change, IControlView* view) {
    // An edit-box change always commits, whatever the list's choice is.
    if (change == kEditBoxChangedMessage) return true;
    InterfacePtr<IDropDownListController> dropDown(view, UseDefaultIID());
    // A popup change with a selected index of -1 (no entry chosen) commits nothing.
    return change == kPopupChangeStateMessage && dropDown && dropDown->GetSelected() >= 0;
}

// Runs kHostParagraphPanelActionID in `context`, which may be null, with no mouse point; nothing
// happens without an action manager.
void PerformHostAction(IActiveContext* context) {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    if (actions) actions->PerformAction(context, kHostParagraphPanelActionID, kInvalidMousePoint, nullptr);
}

}  // namespace

// Attaching and detaching use one table, so a detach undoes exactly the pairs an attach made.
void RanvikPanelWidgetObserver::Attachments(bool attach) {
    for (const Listen& l : kListens) {
        if (attach)
            AttachToWidget(WidgetID(l.widget), l.protocol);
        else
            DetachFromWidget(WidgetID(l.widget), l.protocol);
    }
}

void RanvikPanelWidgetObserver::AutoAttach() {
    // The base observer starts first, then the widget attachments, and Fill runs last.
    CWidgetObserver::AutoAttach();
    Attachments(true);
    Fill();
}

void RanvikPanelWidgetObserver::AutoDetach() {
    // The base observer is detached before the widgets.
    CWidgetObserver::AutoDetach();
    Attachments(false);
}

void RanvikPanelWidgetObserver::Fill() {
    IPanelControlData* panel = OwnPanel();
    // Nothing is filled until the panel can be found.
    if (!panel) return;
    InterfacePtr<IRanvikSelectionSuite> suite(Utils::QueryCurrentSuite());
    FillSizeList(panel, suite.get());
    InterfacePtr<IStringListControlData> leading(
        QueryWidget<IStringListControlData>(panel, kRanvikLeadingWidgetID));
    if (leading) FillList(leading.get(), "Auto");
    // The four indent and spacing boxes start at "0"; Fill does not read them from the selection.
    for (const WidgetID box : {kRanvikLeftIndentWidgetID, kRanvikSpaceBeforeWidgetID,
                               kRanvikRightIndentWidgetID, kRanvikSpaceAfterWidgetID})
        SetTextControlData(box, PMString("0", PMString::kNoTranslate), panel, kTrue, kFalse);
    InterfacePtr<IRanvikNudgePrefs> steps(QuerySteps());
    // The step boxes are set all or nothing: if the preferences or any of the six step boxes is
    // missing, no box and no field nudge amount is touched.
    bool complete = steps != nullptr;
    for (const Row& row : kRows) complete = complete && panel->FindWidget(row.stepBox, 9999) != nullptr;
    if (complete) {
        for (const Row& row : kRows) {
            const PMReal step = (steps.get()->*row.step)();
            InterfacePtr<ITextValue> box(QueryWidget<ITextValue>(panel, row.stepBox));
            if (box) box->SetTextFromValue(step, kTrue, kFalse);
            // Each field's nudge amount comes from the same stored step shown in its box.
            Utils::ApplyNudgeStepToField(panel, row.field, step, row.isDistance, row.isHorizontal);
        }
    }
    // Only these two switches are refreshed here; the lock switch is left as it is.
    Utils::RefreshItemFlagSwitch(panel);
    Utils::RefreshSuiteOptionSwitch(panel);
}

void RanvikPanelWidgetObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                       void*) {
    IPanelControlData* panel = OwnPanel();
    InterfacePtr<IControlView> view(subject, UseDefaultIID());
    // Messages from a subject that is no control view, or that arrive without a panel, are
    // ignored.
    if (!panel || !view) return;
    ISession* session = PlugInSession();
    // May be null; it is only passed on to the host action.
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    // Queried once per message and passed on as it is, null included.
    InterfacePtr<IRanvikSelectionSuite> suite(Utils::QueryCurrentSuite());
    const WidgetID id = view->GetWidgetID();
    // Null for a widget that is no row's button, field or step box.
    const Row* row = RowOf(id);

    // Before a row's nudge button changes the value, the field is made visible and, for leading,
    // turned into a plain number the nudge can add to.
    if (row && id == row->button && change == kNudgeWillChangeMessage) {
        if (id == kRanvikLeadingNudgeWidgetID) PrepareLeading(panel);
        ShowValueField(panel, *row);
    } else if (id == kRanvikPointSizeWidgetID && Commits(change, view.get())) {
        // A refused size (no length, outside the range) is replaced by the size the text has.
        PMReal size = 0.0;
        // A zero size (below 1e-8) and a set that fails are refused as well; each refusal restores
        // the size field and skips the leading refresh.
        if (!Utils::ReadLengthField(view, kFalse, kFalse, size) || std::fabs(size.GetValue()) < 1e-8 ||
            !Utils::SetCharacterAttribute(kTextAttrPointSizeBoss, size)) {
            Utils::RefreshPointSizeField(panel, suite.get());
            return;
        }
        // The leading field is refreshed after a new size, as the automatic leading it shows in
        // parentheses can follow the size.
        Utils::RefreshLeadingField(panel, suite.get());
    } else if (id == kRanvikLeadingWidgetID && Commits(change, view.get())) {
        InterfacePtr<IDropDownListController> dropDown(view, UseDefaultIID());
        InterfacePtr<IStringListControlData> list(view, UseDefaultIID());
        if (!dropDown || !list) return;
        PMReal leading = -1.0;  // "Auto"
        // Entry 0 ("Auto") sets -1 without reading the field. Any other choice, including a typed
        // value with no entry chosen (-1), reads the field. A failed read or set restores the
        // field.
        if ((dropDown->GetSelected() != 0 && !Utils::ReadLengthField(view, kFalse, kFalse, leading)) ||
            !Utils::SetCharacterAttribute(kTextAttrLeadBoss, leading))
            Utils::RefreshLeadingField(panel, suite.get());
    } else if (row && id == row->field && row->attribute != kTextAttrPointSizeBoss &&
               row->attribute != kTextAttrLeadBoss) {
        // Typed in the row's unit (or with a unit of its own), kept in points, and shown again as
        // a plain number in the row's unit, which the row's nudge button adds to.
        // A refused value (no length, outside the setting's range) is replaced by the current one.
        PMReal value = 0.0;
        // A failed read skips the set, but the field is refreshed either way, so it shows the kept
        // value in the row's unit.
        if (Utils::ReadLengthField(view, kTrue, row->isHorizontal, value))
            Utils::SetRealAttribute(row->attribute, value);
        Utils::RefreshRealField(panel, row->field, row->attribute, suite.get());
    } else if ((id == kRanvikWordSpacingNudgeWidgetID || id == kRanvikLetterSpacingNudgeWidgetID ||
                id == kRanvikGlyphScalingNudgeWidgetID) &&
               change == kNudgeChangedMessage) {
        InterfacePtr<INudgeButtonData> press(view, UseDefaultIID());
        if (!press) return;
        // A large up press adds 0.1 and a small down press adds -0.01; the same deltas serve all
        // three spacing controls.
        PMReal delta = press->IsLargeStep() ? 0.1 : 0.01;
        if (!press->IsUpDirection()) delta = -delta;
        if (id == kRanvikWordSpacingNudgeWidgetID)
            Utils::AddToWordSpacing(delta);
        else if (id == kRanvikLetterSpacingNudgeWidgetID)
            Utils::AddToLetterSpacing(delta);
        else
            Utils::AddToGlyphScaling(delta);
    } else if (id == kRanvikHostActionWidgetID && change == kTrueStateMessage) {
        PerformHostAction(context);
    } else if (id == kRanvikFitBySizeWidgetID && change == kTrueStateMessage) {
        // Without a suite nothing is fitted, but both fields are still refreshed.
        if (suite) suite->FitTextToFrame(kTextAttrPointSizeBoss);
        Utils::RefreshPointSizeField(panel, suite.get());
        Utils::RefreshLeadingField(panel, suite.get());
    } else if (id == kRanvikFitByLeadingWidgetID && change == kTrueStateMessage) {
        if (suite) suite->FitTextToFrame(kTextAttrLeadBoss);
        Utils::RefreshLeadingField(panel, suite.get());
    } else if (id == kRanvikClearOverridesWidgetID && change == kTrueStateMessage) {
        // Only the leading field is refreshed after the overrides are cleared.
        if (suite) suite->ClearAllOverrides();
        Utils::RefreshLeadingField(panel, suite.get());
    } else if (id == kRanvikLockFirstLineWidgetID) {
        // Written from the switch even without a selection suite; any state but selected, mixed
        // included, counts as off.
        Utils::SetLockFirstLine(
            GetTriStateControlData(id, panel) == ITriStateControlData::kSelected ? kTrue : kFalse);
    } else if (id == kRanvikItemFlagWidgetID) {
        // Needs a selection suite; a mixed or unselected switch turns the flag off for the
        // selected frames.
        if (suite)
            Utils::SetItemFlagOfSelectedFrames(
                GetTriStateControlData(id, panel) == ITriStateControlData::kSelected ? kTrue : kFalse);
    } else if (id == kRanvikSuiteOptionWidgetID) {
        // Goes through the separate option suite; any state but selected sets the option off.
        InterfacePtr<ISelectionOptionSuite> option(Utils::QueryOptionSuite());
        if (option)
            option->SetOption(GetTriStateControlData(id, panel) == ITriStateControlData::kSelected
                                  ? ISelectionOptionSuite::kOptionOn
                                  : ISelectionOptionSuite::kOptionOff);
    } else if (row && id == row->stepBox) {
        // Any message from a step box stores its step.
        StoreStep(panel, *row);
    }
    (void)protocol;
}
