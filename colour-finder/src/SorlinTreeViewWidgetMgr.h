#pragma once
#include "ITreeViewWidgetMgr.h"

/// Makes the swatch tree's rows and fills them: chip, name (in italics for a source swatch the
/// scan found no use of), graphics icon, colour-type and colour-mode icons.
class SorlinTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit SorlinTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}
    ~SorlinTreeViewWidgetMgr() override = default;

    void RegisterStyles() override;
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32 message) const override;
};
