#pragma once
#include <vector>

#include "CPMUnknown.h"
#include "ISorlinPanelUtils.h"
#include "ISorlinSwatchUtils.h"
#include "PMReal.h"

class SorlinPanelUtils : public CPMUnknown<ISorlinPanelUtils> {
public:
    explicit SorlinPanelUtils(IPMUnknown* boss) : CPMUnknown<ISorlinPanelUtils>(boss) {}

    void GetSelectedNodes(ITreeViewController* tree, K2Vector<NodeID>& nodes) const override;
    void RefreshLists(IPanelControlData* panel) const override;
    void ShowSelection(IPanelControlData* panel, const WidgetID& tree, const WidgetID& chips,
                       const WidgetID& usageText, const WidgetID& infoText) const override;
    void UpdateFindButton(IPanelControlData* panel) const override;
    void UpdateButtons(IPanelControlData* panel) const override;
    IPMUnknown* GetDialogRef(IWidgetParent* widget) const override;
    void GetSwatchDescription(const UIDRef& swatch, PMString* name, PMString* type,
                              PMString* mode) const override;
};

/// The description texts, without the host.
namespace SorlinDescription {

/// The type text of ink type `inkType`; false (nothing to say) for other values.
bool TypeText(int32 inkType, PMString& text);
/// The type text of gradient type `gradientType` (1 linear, 2 radial); false for others.
bool GradientTypeText(int32 gradientType, PMString& text);
/// The mode text of colour space `space` with its components; false for spaces it does not
/// describe.
bool ModeText(int32 space, const std::vector<PMReal>& components, PMString& text);
/// The usage lines of one swatch, each ended by a line feed, and an empty line.
PMString UsageLines(const PMString& name, const SorlinUsageRecord& usage, const PMString& pages);

}  // namespace SorlinDescription
