// A table or cell style's attribute with its based-on chain (TableStyleChain.h).
#include "table/TableStyleChain.h"

#include "document/IStyleInfo.h"
#include "object/InterfacePtr.h"
#include "table/ITableAttributes.h"
#include "table/TableIDs.h"

namespace pagehost::table {

// Returns the first attribute of class cls, queried for iid, found on style or up its based-on
// chain; the caller owns the reference.
IPMUnknown* QueryStyleChainAttribute(IDataBase* db, UID style, ClassID cls, PMIID iid) {
    // The step count is capped at the database's UID count, so a based-on cycle ends with nullptr.
    for (int32 steps = 0; db && style != kInvalidUID && steps <= db->CountUIDs(); ++steps) {
        InterfacePtr<ITableAttributes> own(InstantiateAs<ITableAttributes>(db, style, IID_ITABLEATTRIBUTES));
        if (IPMUnknown* found = own ? own->QueryByClassID(cls, iid) : nullptr) return found;
        InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(db, style, IID_ISTYLEINFO));
        style = info ? info->GetBasedOn() : kInvalidUID;
    }
    return nullptr;
}

}  // namespace pagehost::table
