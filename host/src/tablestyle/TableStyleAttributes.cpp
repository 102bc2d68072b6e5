// The attributes of table and cell styles and of the edit commands' data, kept in the table
// area's attribute holder (0xB615).
#include "tablestyle/TableStylePrivate.h"

namespace pagehost::tablestyle {

AttributeBossList HolderAttributes(IPMUnknown*) { return AttributeBossList(); }

bool SetHolderAttributes(IPMUnknown*, const AttributeBossList&) { return true; }

}  // namespace pagehost::tablestyle
