/*
 * Ties each of the twelve option widgets to a getter and setter on the options interface through
 * two tables, so showing and reading are loops over member pointers. Show copies options into
 * widgets, and Read copies widgets into any options object. Apply uses Read to fill a new
 * set-options command's own data, then processes that command. Adding an option means one table
 * row here plus its widget.
 */
#include "FractionsOptionsFields.h"

#include "CmdUtils.h"
#include "FractionsID.h"
#include "IControlView.h"
#include "IFractionsOptionsData.h"
#include "IPanelControlData.h"
#include "ITextValue.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"

namespace FractionsOptionsFields {
namespace {

using Getter = PMReal (IFractionsOptionsData::*)() const;
using Setter = void (IFractionsOptionsData::*)(PMReal);
using FlagGetter = bool16 (IFractionsOptionsData::*)() const;
using FlagSetter = void (IFractionsOptionsData::*)(bool16);

// One checkbox: its widget and the flag accessors used to show and set it.
struct Box {
    WidgetID widget;
    FlagGetter get;
    FlagSetter set;
};
const Box kBoxes[] = {
    {kFractionsOpenTypeWidgetID, &IFractionsOptionsData::GetUseOpenTypeFractions,
     &IFractionsOptionsData::SetUseOpenTypeFractions},
    {kFractionsSuperSubscriptWidgetID, &IFractionsOptionsData::GetUseSuperSubscriptDigits,
     &IFractionsOptionsData::SetUseSuperSubscriptDigits},
    {kFractionsPrecomposedWidgetID, &IFractionsOptionsData::GetUsePrecomposedFractions,
     &IFractionsOptionsData::SetUsePrecomposedFractions},
};

/// Scales and shifts show in percent, trackings in thousandths of an em; the slash tracking
/// comes last.
struct Number {
    WidgetID widget;
    double factor;
    Getter get;
    Setter set;
};
// Example: the default numerator vertical scale of 0.75 times 100 shows as 75, and Read turns a
// typed 75 back into 0.75 by dividing. A tracking of -0.01 times 1000 shows as -10.
const Number kNumbers[] = {
    {kFractionsNumHScaleWidgetID, 100, &IFractionsOptionsData::GetNumeratorHorizontalScale,
     &IFractionsOptionsData::SetNumeratorHorizontalScale},
    {kFractionsNumVScaleWidgetID, 100, &IFractionsOptionsData::GetNumeratorVerticalScale,
     &IFractionsOptionsData::SetNumeratorVerticalScale},
    {kFractionsNumShiftWidgetID, 100, &IFractionsOptionsData::GetNumeratorBaselineShift,
     &IFractionsOptionsData::SetNumeratorBaselineShift},
    {kFractionsNumTrackingWidgetID, 1000, &IFractionsOptionsData::GetNumeratorTracking,
     &IFractionsOptionsData::SetNumeratorTracking},
    {kFractionsDenHScaleWidgetID, 100, &IFractionsOptionsData::GetDenominatorHorizontalScale,
     &IFractionsOptionsData::SetDenominatorHorizontalScale},
    {kFractionsDenVScaleWidgetID, 100, &IFractionsOptionsData::GetDenominatorVerticalScale,
     &IFractionsOptionsData::SetDenominatorVerticalScale},
    {kFractionsDenShiftWidgetID, 100, &IFractionsOptionsData::GetDenominatorBaselineShift,
     &IFractionsOptionsData::SetDenominatorBaselineShift},
    {kFractionsDenTrackingWidgetID, 1000, &IFractionsOptionsData::GetDenominatorTracking,
     &IFractionsOptionsData::SetDenominatorTracking},
    {kFractionsSlashTrackingWidgetID, 1000, &IFractionsOptionsData::GetSlashTracking,
     &IFractionsOptionsData::SetSlashTracking},
};

}  // namespace

bool Show(IPanelControlData* panel, const IFractionsOptionsData* options) {
    if (!panel || !options) return false;
    for (const Box& box : kBoxes) {
        InterfacePtr<ITriStateControlData> state(panel->FindWidget(box.widget, 9999), UseDefaultIID());
        if (!state) return false;
        if ((options->*box.get)())
            state->Select(kTrue, kFalse);
        else
            state->Deselect(kTrue, kFalse);
    }
    for (const Number& number : kNumbers) {
        InterfacePtr<ITextValue> field(panel->FindWidget(number.widget, 9999), UseDefaultIID());
        if (!field) return false;
        field->SetTextFromValue((options->*number.get)() * number.factor, kTrue, kTrue);
    }
    return true;
}

// Setters run in table order, and values already written stay written when a later widget turns
// out to be missing.
bool Read(IPanelControlData* panel, IFractionsOptionsData* options) {
    if (!panel || !options) return false;
    for (const Box& box : kBoxes) {
        InterfacePtr<ITriStateControlData> state(panel->FindWidget(box.widget, 9999), UseDefaultIID());
        if (!state) return false;
        (options->*box.set)(state->IsSelected());
    }
    for (const Number& number : kNumbers) {
        InterfacePtr<ITextValue> field(panel->FindWidget(number.widget, 9999), UseDefaultIID());
        if (!field) return false;
        (options->*number.set)(field->GetTextAsValue() / number.factor);
    }
    return true;
}

ErrorCode Apply(IPanelControlData* panel) {
    // Read writes into the command's data object, not into the session's options.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsSetOptionsCmdBoss));
    InterfacePtr<IFractionsOptionsData> data(cmd, UseDefaultIID());
    // If creation fails or any widget is missing, the command is never processed and kFailure is
    // returned. After a partial Read, the values sit only in that unprocessed command's data.
    if (!cmd || !data || !Read(panel, data.get())) return kFailure;
    return CmdUtils::ProcessCommand(cmd.get());
}

}  // namespace FractionsOptionsFields
