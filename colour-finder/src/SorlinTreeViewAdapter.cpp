/*
 * Shows the boss's swatch list as a flat tree: the root is a node for kInvalidUID and each row
 * wraps the list's Nth UID; without a list there are no rows and any element is the root.
 */
#include "SorlinTreeViewAdapter.h"

#include "ISorlinSwatchList.h"
#include "InterfacePtr.h"
#include "SorlinNodeID.h"

NodeID_rv SorlinTreeViewAdapter::GetRootNode() const { return SorlinNodeID::Create(kInvalidUID); }

int32 SorlinTreeViewAdapter::GetNumListElements() const {
    InterfacePtr<ISorlinSwatchList> list(this, UseDefaultIID());
    return list ? list->Length() : 0;
}

NodeID_rv SorlinTreeViewAdapter::GetListElement(int32 index) const {
    InterfacePtr<ISorlinSwatchList> list(this, UseDefaultIID());
    return list ? SorlinNodeID::Create(list->GetNth(index)) : GetRootNode();
}
