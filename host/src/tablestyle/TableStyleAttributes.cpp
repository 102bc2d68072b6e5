// The attributes of table and cell styles and of the edit commands' data, kept in the table
// area's attribute holder (0xB615).
#include "object/InterfacePtr.h"
#include "table/ITableAttributes.h"
#include "table/TableIDs.h"
#include "tablestyle/TableStylePrivate.h"

namespace pagehost::tablestyle {

AttributeBossList HolderAttributes(IPMUnknown* holder) {
    InterfacePtr<ITableAttributes> attributes(holder, IID_ITABLEATTRIBUTES);
    const AttributeBossList* list = attributes ? attributes->GetBossList() : nullptr;
    return list ? *list : AttributeBossList();
}

bool SetHolderAttributes(IPMUnknown* holder, const AttributeBossList& list) {
    InterfacePtr<ITableAttributes> attributes(holder, IID_ITABLEATTRIBUTES);
    if (!attributes) return false;
    // Only a real change records undo: an equal list leaves the holder alone.
    const AttributeBossList* own = attributes->GetBossList();
    if (own && own->IsEqual(&list, ::GetDataBase(holder))) return true;
    attributes->ClearAllOverrides();
    attributes->ApplyAttributes(&list);
    return true;
}

}  // namespace pagehost::tablestyle
