/*
 * Nudges a panel field by the step shown in its row's nudge-step box. The pressed button's widget
 * ID picks a row in kRows, which names the step box to read from the parent panel and which unit
 * the field shows. The target view and the direction come from the host handler bound on the same
 * boss under IID_IRANVIKHOSTNUDGEHANDLER, and every query falls back to null or kFalse without it.
 */
#include "RanvikNudgeHandler.h"

#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITextValue.h"
#include "IWidgetParent.h"
#include "IMeasurementSystem.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "RanvikTextAttributeUtils.h"

namespace {

/// The row of a nudge button: its nudge-step box and the unit its field shows.
struct Row {
    WidgetID button, stepBox;
    // These two flags choose the unit the step is converted to; the point-size and leading rows
    // are not distances.
    bool16 isDistance, isHorizontal;
};
constexpr Row kRows[] = {
    {kRanvikPointSizeNudgeWidgetID, kRanvikPointSizeStepWidgetID, kFalse, kFalse},
    {kRanvikLeadingNudgeWidgetID, kRanvikLeadingStepWidgetID, kFalse, kFalse},
    {kRanvikLeftIndentNudgeWidgetID, kRanvikLeftIndentStepWidgetID, kTrue, kTrue},
    {kRanvikSpaceBeforeNudgeWidgetID, kRanvikSpaceBeforeStepWidgetID, kTrue, kFalse},
    {kRanvikRightIndentNudgeWidgetID, kRanvikRightIndentStepWidgetID, kTrue, kTrue},
    {kRanvikSpaceAfterNudgeWidgetID, kRanvikSpaceAfterStepWidgetID, kTrue, kFalse},
};

/// The row of the button `button`; null for another button.
const Row* RowOf(WidgetID button) {
    // Linear search over the six rows; the first row with this button wins.
    for (const Row& row : kRows) {
        if (row.button == button) return &row;
    }
    return nullptr;
}

}  // namespace

IControlView* RanvikNudgeHandler::QueryTargetView() const {
    InterfacePtr<INudgeHandler> host(this, IID_IRANVIKHOSTNUDGEHANDLER);
    // Without the host there is no target, so Nudge finds no field and returns.
    return host ? host->QueryTargetView() : nullptr;
}

bool16 RanvikNudgeHandler::IsUpDirection() const {
    InterfacePtr<INudgeHandler> host(this, IID_IRANVIKHOSTNUDGEHANDLER);
    return host ? host->IsUpDirection() : kFalse;
}

bool16 RanvikNudgeHandler::IsLargeStep() const {
    InterfacePtr<INudgeHandler> host(this, IID_IRANVIKHOSTNUDGEHANDLER);
    return host ? host->IsLargeStep() : kFalse;
}

void RanvikNudgeHandler::Nudge() {
    InterfacePtr<IControlView> target(QueryTargetView());
    InterfacePtr<ITextValue> field(target, UseDefaultIID());
    InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
    InterfacePtr<IPanelControlData> panel(
        AdoptAs<IPanelControlData>(parent ? parent->QueryParentFor(IID_IPANELCONTROLDATA) : nullptr));
    InterfacePtr<IControlView> button(this, UseDefaultIID());
    if (!field || !panel || !button) return;
    const Row* row = RowOf(button->GetWidgetID());
    // A button outside kRows gets no step box, so Nudge returns without changing the field.
    IControlView* stepBox = row ? panel->FindWidget(row->stepBox, 9999) : nullptr;
    InterfacePtr<ITextValue> stepValue(stepBox, UseDefaultIID());
    if (!stepValue) return;
    // A field that shows no number (mixed and empty, "Auto") has nothing to add to.
    bool16 notANumber = kFalse;
    const PMReal value = field->GetTextAsValue(&notANumber);
    if (notANumber) return;
    // The step is kept in points; the field shows its row's unit.
    PMReal step = stepValue->GetTextAsValue();
    InterfacePtr<IUnitOfMeasure> unit(
        RanvikTextAttributeUtils::QueryFieldUnit(row->isDistance, row->isHorizontal));
    // Without a unit the step stays in points.
    if (unit) step = unit->PointsToUnits(step);
    // Down subtracts: for example, field 12 and step 2 give 10, and up gives 14.
    if (!IsUpDirection()) step = -step;
    field->SetTextFromValue(value + step, kTrue, kTrue);
}
