#include "RanvikNudgeHandler.h"

#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITextValue.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "RanvikID.h"

namespace {

/// The row's nudge-step box of the button `button`; kInvalidWidgetID for another button.
WidgetID StepBoxOf(WidgetID button) {
    const struct {
        WidgetID button, stepBox;
    } rows[] = {
        {kRanvikPointSizeNudgeWidgetID, kRanvikPointSizeStepWidgetID},
        {kRanvikLeadingNudgeWidgetID, kRanvikLeadingStepWidgetID},
        {kRanvikLeftIndentNudgeWidgetID, kRanvikLeftIndentStepWidgetID},
        {kRanvikSpaceBeforeNudgeWidgetID, kRanvikSpaceBeforeStepWidgetID},
        {kRanvikRightIndentNudgeWidgetID, kRanvikRightIndentStepWidgetID},
        {kRanvikSpaceAfterNudgeWidgetID, kRanvikSpaceAfterStepWidgetID},
    };
    for (const auto& row : rows) {
        if (row.button == button) return row.stepBox;
    }
    return kInvalidWidgetID;
}

}  // namespace

IControlView* RanvikNudgeHandler::QueryTargetView() const {
    InterfacePtr<INudgeHandler> host(this, IID_IRANVIKHOSTNUDGEHANDLER);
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
    IControlView* stepBox = panel->FindWidget(StepBoxOf(button->GetWidgetID()), 9999);
    InterfacePtr<ITextValue> stepValue(stepBox, UseDefaultIID());
    if (!stepValue) return;
    // A field that shows no number (mixed and empty, "Auto") has nothing to add to.
    bool16 notANumber = kFalse;
    const PMReal value = field->GetTextAsValue(&notANumber);
    if (notANumber) return;
    PMReal step = stepValue->GetTextAsValue();
    if (!IsUpDirection()) step = -step;
    field->SetTextFromValue(value + step, kTrue, kTrue);
}
