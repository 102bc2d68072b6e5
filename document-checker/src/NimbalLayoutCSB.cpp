/*
 * Selection suite for page items: it can act whenever its boss has a layout target. A refresh asks
 * each item of the standard-filtered selection for its error list and refreshes those that have
 * one, returning kSuccess even when none do.
 */
#include "NimbalLayoutCSB.h"

#include "ILayoutTarget.h"
#include "INimbalErrorList.h"
#include "NimbalUtils.h"

bool16 NimbalLayoutCSB::CanRefreshErrors() const {
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    return target ? kTrue : kFalse;
}

ErrorCode NimbalLayoutCSB::RefreshErrors() {
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    if (!target) return kFailure;
    const UIDList items = target->GetUIDList(ILayoutTarget::kStandardFilter);
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<INimbalErrorList> list = InstantiateAs<INimbalErrorList>(items.GetDataBase(), items[i]);
        if (list) list->Refresh();
    }
    return kSuccess;
}
