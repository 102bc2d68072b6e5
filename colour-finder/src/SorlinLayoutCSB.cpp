/*
 * Answers the colour finder's selection queries for a layout selection. The selected item is the
 * last entry of the layout target's filtered UID list. The text index is the first character of
 * that item's text container, but only when the item's frame kind is 4 or 5.
 */
#include "SorlinLayoutCSB.h"

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IMultiColumnTextFrame.h"
#include "ILayoutTarget.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"

void SorlinLayoutCSB::GetSelectedItem(UIDRef& item) const {
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    const UIDList items = target ? target->GetUIDList(ILayoutTarget::kStandardFilter) : UIDList();
    item = items.Length() > 0 ? items.GetRef(items.Length() - 1) : UIDRef::gNull;
}

int32 SorlinLayoutCSB::GetTextIndex() const {
    UIDRef item = UIDRef::gNull;
    GetSelectedItem(item);
    IDataBase* db = item.GetDataBase();
    if (!db) return -1;
    InterfacePtr<IIntData> kind(InstantiateAs<IIntData>(db, item.GetUID(), IID_IFRAMEKIND));
    // Any other frame kind, or no kind data at all, gives -1.
    if (!kind || (kind->Get() != 4 && kind->Get() != 5)) return -1;
    InterfacePtr<ITextFrameUtils> frames(UtilsBoss::QueryUtils<ITextFrameUtils>());
    // Index 0 asks for the item's first text frame; without the utils the UID is invalid and the
    // result is -1.
    const UID container = frames ? frames->GetTextFrameUID(item, 0) : kInvalidUID;
    InterfacePtr<IMultiColumnTextFrame> frame(
        container != kInvalidUID
            ? InstantiateAs<IMultiColumnTextFrame>(db, container, IID_IMULTICOLUMNTEXTFRAME)
            : nullptr);
    return frame ? frame->GetTextStart() : -1;
}
