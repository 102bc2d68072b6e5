/*
 * Gives the error tree a flat list of rows, one for each error in the front document's error list,
 * each wrapped in a node ID.
 */
#include "NimbalTreeViewAdapter.h"

#include "IDocument.h"
#include "INimbalErrorList.h"
#include "NimbalNodeID.h"
#include "NimbalUtils.h"

NodeID_rv NimbalTreeViewAdapter::GetRootNode() const { return NimbalNodeID::Create(); }

int32 NimbalTreeViewAdapter::GetNumListElements() const {
    // A missing list reads as zero rows.
    InterfacePtr<INimbalErrorList> list(NimbalFrontDocument(), UseDefaultIID());
    return list ? list->GetCount() : 0;
}

NodeID_rv NimbalTreeViewAdapter::GetListElement(int32 index) const {
    InterfacePtr<INimbalErrorList> list(NimbalFrontDocument(), UseDefaultIID());
    // Without a list, the node is made from a null error.
    InterfacePtr<INimbalError> error(list ? list->QueryNthError(index) : nullptr);
    return NimbalNodeID::Create(error);
}
