/*
 * Gives the options tree integer node IDs: the root is -1 and item i is i.
 */
#include "NimbalOptionsTreeViewAdapter.h"

#include "IntNodeID.h"

NodeID_rv NimbalOptionsTreeViewAdapter::GetRootNode() const { return IntNodeID::Create(-1); }

NodeID_rv NimbalOptionsTreeViewAdapter::GetListElement(int32 index) const { return IntNodeID::Create(index); }
