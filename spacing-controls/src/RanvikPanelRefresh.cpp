/*
 * Keeps the spacing panel in step with the selection and the units. A full refresh pushes the
 * suite's values into the six value fields, then re-reads the three switches. A units change works
 * out each field's nudge amount again from the workspace's stored steps. Both entry points find
 * the panel through RanvikTextAttributeUtils and do nothing when it is absent.
 */
#include "RanvikPanelRefresh.h"

#include "ICommand.h"
#include "IMeasurementSystem.h"
#include "IPanelControlData.h"
#include "IRanvikNudgePrefs.h"
#include "IRanvikSelectionSuite.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "RanvikTextAttributeUtils.h"
#include "TextIDs.h"
#include "PlugIn.h"

namespace RanvikPanelRefresh {

namespace Utils = RanvikTextAttributeUtils;

// A null suite is passed straight to each refresher; only a null panel stops the refresh.
void Refresh(IPanelControlData* panel, IRanvikSelectionSuite* suite) {
    if (!panel) return;
    Utils::RefreshPointSizeField(panel, suite);
    Utils::RefreshLeadingField(panel, suite);
    Utils::RefreshRealField(panel, kRanvikLeftIndentWidgetID, kTextAttrIndentBLBoss, suite);
    Utils::RefreshRealField(panel, kRanvikRightIndentWidgetID, kTextAttrIndentBRBoss, suite);
    Utils::RefreshRealField(panel, kRanvikSpaceBeforeWidgetID, kTextAttrSpaceBeforeBoss, suite);
    Utils::RefreshRealField(panel, kRanvikSpaceAfterWidgetID, kTextAttrSpaceAfterBoss, suite);
    Utils::RefreshItemFlagSwitch(panel);
    Utils::RefreshSuiteOptionSwitch(panel);
    Utils::RefreshLockFirstLineSwitch(panel);
}

void RefreshFromSelection() {
    InterfacePtr<IPanelControlData> panel(Utils::QueryPanel());
    if (!panel) return;
    InterfacePtr<IRanvikSelectionSuite> suite(Utils::QueryCurrentSuite());
    Refresh(panel.get(), suite.get());
}

void ApplyUnitsChange(ICommand* unitsCmd) {
    InterfacePtr<IUnitsCmdData> units(unitsCmd, UseDefaultIID());
    if (!units) return;
    InterfacePtr<IPanelControlData> panel(Utils::QueryPanel());
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IRanvikNudgePrefs> steps(workspace, IID_IRANVIKNUDGEPREFS);
    // Without the panel or the workspace's step preferences nothing changes, not even the fields
    // whose units did change.
    if (!panel || !steps) return;
    // Size and leading follow the type-size unit, the indents the horizontal unit and the spacing
    // fields the vertical unit, each paired with its own stored step.
    const struct {
        ClassID unit;
        WidgetID field;
        PMReal step;
    } rows[] = {
        {units->GetTypeSize(), kRanvikPointSizeWidgetID, steps->GetFontSizeStep()},
        {units->GetTypeSize(), kRanvikLeadingWidgetID, steps->GetLeadingStep()},
        {units->GetHorizontal(), kRanvikLeftIndentWidgetID, steps->GetLeftIndentStep()},
        {units->GetHorizontal(), kRanvikRightIndentWidgetID, steps->GetRightIndentStep()},
        {units->GetVertical(), kRanvikSpaceBeforeWidgetID, steps->GetSpaceBeforeStep()},
        {units->GetVertical(), kRanvikSpaceAfterWidgetID, steps->GetSpaceAfterStep()},
    };
    for (const auto& row : rows) {
        if (row.unit != kInvalidClass)
            Utils::SetFieldNudgeAmounts(panel.get(), row.field, row.unit, row.step);
    }
}

}  // namespace RanvikPanelRefresh
