#pragma once
#include "ITreeViewHierarchyAdapter.h"

/// The error tree's rows: the front document's errors as last gathered (the adapter never
/// gathers them itself).
class NimbalTreeViewAdapter : public ListTreeViewAdapter {
public:
    explicit NimbalTreeViewAdapter(IPMUnknown* boss) : ListTreeViewAdapter(boss) {}

    NodeID_rv GetRootNode() const override;
    int32 GetNumListElements() const override;
    NodeID_rv GetListElement(int32 index) const override;
};
