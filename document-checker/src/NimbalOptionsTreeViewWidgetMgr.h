#pragma once
#include "ITreeViewWidgetMgr.h"
#include "PMReal.h"

/// Makes the options tree's rows: an odd node's from one row view, an even node's (and the
/// root's) from another, taller one. The rows show nothing of the node.
class NimbalOptionsTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit NimbalOptionsTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}

    /// A row from the node's view resource, in the user-interface locale; null while the
    /// plug-in has no such view (it ships none).
    IControlView* CreateWidgetForNode(const NodeID& node) const override;
    bool16 ApplyDataToWidget(const NodeID&, IPanelControlData*, int32) const override { return kTrue; }

    /// The view resource of `node`'s row: 3010 for an odd value, 3011 for an even one.
    static RsrcID GetRowRsrcID(const NodeID& node);
    /// The height of `node`'s row in points: 20 for an odd value, 50 for an even one.
    static PMReal GetRowHeight(const NodeID& node);
};
