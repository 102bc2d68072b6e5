/*
 * Keeps the spacing panel in step with the selection: on each change the panel is refreshed from
 * the current suite, then each widget group is enabled by what that suite allows.
 */
#include "RanvikSelectionObserver.h"

#include "IPanelControlData.h"
#include "IRanvikSelectionSuite.h"
#include "InterfacePtr.h"
#include "RanvikPanelRefresh.h"
#include "RanvikTextAttributeUtils.h"

namespace {

namespace Utils = RanvikTextAttributeUtils;

// The rows' switches and fields: usable where text can be fitted (always without a suite).
constexpr uint32 kRowWidgets[] = {0x11B414, 0x11B416, 0x11B417, 0x11B419, 0x11B41A, 0x11B41C,
                                  0x11B420, 0x11B422, 0x11B41D, 0x11B41F, 0x11B423, 0x11B425};
// Spacing widgets, enabled on every change whatever the selection.
constexpr uint32 kSpacingWidgets[] = {0x11B426, 0x11B427, 0x11B429, 0x11B42A, 0x11B42C, 0x11B42D, 0x11B42F};
// Enabled only while there is a selection suite.
constexpr uint32 kSuiteButtons[] = {0x11B430, 0x11B431, 0x11B432};
constexpr uint32 kSwitches[] = {0x11B433, 0x11B434, 0x11B435, 0x11B436, 0x11B437, 0x11B438};

}  // namespace

void RanvikSelectionObserver::HandleSelectionChanged(const ISelectionMessage*) {
    InterfacePtr<IRanvikSelectionSuite> suite(Utils::QueryCurrentSuite());
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (!panel) return;
    // Refresh comes first, and gets a null suite when none is current.
    RanvikPanelRefresh::Refresh(panel.get(), suite.get());
    // A suite that cannot fit text disables all twelve row widgets; with no suite they stay
    // enabled.
    const bool16 canFit = suite ? suite->CanFitTextToFrame() : kTrue;
    for (const uint32 id : kRowWidgets) Utils::EnablePanelWidget(panel.get(), WidgetID(id), canFit, kTrue);
    for (const uint32 id : kSpacingWidgets) Utils::EnablePanelWidget(panel.get(), WidgetID(id), kTrue, kTrue);
    for (const uint32 id : kSuiteButtons)
        Utils::EnablePanelWidget(panel.get(), WidgetID(id), suite ? kTrue : kFalse, kTrue);
    for (const uint32 id : kSwitches) Utils::EnablePanelWidget(panel.get(), WidgetID(id), kTrue, kTrue);
}
