#pragma once
#include "ITreeViewHierarchyAdapter.h"

/// The swatch tree's rows: the swatches of the boss's list model, in its order.
class SorlinTreeViewAdapter : public ListTreeViewAdapter {
public:
    explicit SorlinTreeViewAdapter(IPMUnknown* boss) : ListTreeViewAdapter(boss) {}
    ~SorlinTreeViewAdapter() override = default;

    NodeID_rv GetRootNode() const override;
    int32 GetNumListElements() const override;
    NodeID_rv GetListElement(int32 index) const override;
};
