/*
 * Moves the section values between a dialog's check boxes and an options object. It also sets the
 * dialog boss's boolean data false when the dialog is set up and true when it is applied, which is
 * how the observer tells an applied dialog from a cancelled one.
 */
#include "ZedovoviSectionsDialog.h"

#include "DataInterfaces.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "IZedovoviOptions.h"
#include "InterfacePtr.h"

namespace {

// Section boxes have consecutive widget IDs: section 3 is the first section's ID plus 3.
WidgetID SectionBox(int32 section) { return WidgetID(kZedovoviFirstSectionWidgetID.Get() + section); }

}  // namespace

void ZedovoviSectionsDialog::InitializeSections(const IZedovoviOptions* options, bool disableAbsent) {
    InterfacePtr<IBoolData> applied(this, UseDefaultIID());
    // Cleared before the null check, so a dialog with no options still reads as not applied.
    if (applied) applied->Set(kFalse);
    if (!options) return;
    const ZedovoviSectionValues values = ZedovoviValuesOf(*options);
    IPanelControlData* panel = GetPanel();
    for (int32 s = 0; s < kZedovoviSectionCount; ++s) {
        SetTriStateControlData(SectionBox(s), values[s] >= 1 ? kTrue : kFalse);
        IControlView* box = panel ? panel->FindWidget(SectionBox(s)) : nullptr;
        // Without disableAbsent, each box keeps its enabled state; a value of 0 leaves the box
        // enabled but unselected.
        if (box && disableAbsent) box->Enable(values[s] >= 0 ? kTrue : kFalse);
    }
}

void ZedovoviSectionsDialog::ApplySections(IZedovoviOptions* options) {
    if (options) {
        ZedovoviSectionValues values{};
        for (int32 s = 0; s < kZedovoviSectionCount; ++s)
            values[s] = GetTriStateControlData(SectionBox(s)) ? 1 : 0;
        ZedovoviSetValues(*options, values);
    }
    // Set to true even when options is null, so the caller sees an applied dialog either way.
    InterfacePtr<IBoolData> applied(this, UseDefaultIID());
    if (applied) applied->Set(kTrue);
}
