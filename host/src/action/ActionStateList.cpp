/*
 * Hands out the list itself, with one added reference, for its own interface or IID_IUNKNOWN; any
 * other ID answers null.
 */
#include "action/ActionStateList.h"

#include "object/HostIDs.h"

namespace pagehost::action {

IPMUnknown* ActionStateList::QueryInterface(PMIID iid) const {
    if (iid != IID_IACTIONSTATELIST && iid != IID_IUNKNOWN) return nullptr;
    AddRef();
    return const_cast<ActionStateList*>(this);
}

}  // namespace pagehost::action
