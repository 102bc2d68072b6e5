#pragma once
#include "ITreeViewHierarchyAdapter.h"

/// The options tree's nodes: the root -1 and the fifteen items 0 to 14 under it.
class NimbalOptionsTreeViewAdapter : public ListTreeViewAdapter {
public:
    static constexpr int32 kItemCount = 15;

    explicit NimbalOptionsTreeViewAdapter(IPMUnknown* boss) : ListTreeViewAdapter(boss) {}

    NodeID_rv GetRootNode() const override;
    int32 GetNumListElements() const override { return kItemCount; }
    NodeID_rv GetListElement(int32 index) const override;
};
