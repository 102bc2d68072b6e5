#pragma once
#include "ITreeViewWidgetMgr.h"

/// Makes the error tree's rows (an icon for the error's code and its message).
class NimbalTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit NimbalTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}

    void RegisterStyles() override;
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32 message) const override;
};
