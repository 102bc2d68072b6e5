#pragma once
// Table attribute values apart from their bosses, and the classes the host knows: their labels
// (the fixture's keys), kinds and defaults (docs/tables.md).
#include <string>
#include <vector>

#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "types/IDs.h"
#include "types/PMTypes.h"

class IDataBase;

namespace pagehost::table {

/// The kind of value a class holds, and so which value interface reads it.
enum class TableAttrKind : int32 { kSwatch = 0, kReal = 1, kBoolean = 2 };

struct TableAttrValue {
    ClassID cls;
    TableAttrKind kind = TableAttrKind::kSwatch;
    UID uid;
    double real = 0.0;
    bool flag = false;

    friend bool operator==(const TableAttrValue& a, const TableAttrValue& b) {
        return a.cls == b.cls && a.kind == b.kind && a.uid == b.uid && a.real == b.real && a.flag == b.flag;
    }
    friend bool operator!=(const TableAttrValue& a, const TableAttrValue& b) { return !(a == b); }
};
using TableAttrSet = std::vector<TableAttrValue>;

struct TableAttrClassInfo {
    uint32 cls;
    /// The label a fixture names it by; empty for the colour classes named by their ID in hex.
    const char* label;
    TableAttrKind kind;
    /// Whether it belongs to cells (else to the table alone).
    bool cell;
    double realDefault;
};

/// Every class the host knows, cells' first.
const std::vector<TableAttrClassInfo>& TableAttrClasses();
/// The class's entry, or null for a class the host does not know.
const TableAttrClassInfo* FindTableAttrClass(ClassID cls);
/// The class a fixture key names: a label, or an ID in hex ("0xB6DA"); an invalid ID for none.
ClassID TableAttrClassOfKey(const std::string& key);
/// The key a fixture writes for the class.
std::string TableAttrKey(ClassID cls);

/// The class's value where nothing sets it: no fill, 1-point strokes of `db`'s Black swatch at
/// 100% tint, fill tint 100%, no clipping, other colours none.
TableAttrValue TableAttrDefault(IDataBase* db, ClassID cls);
/// The value of a table attribute boss.
TableAttrValue ValueOfTableAttribute(const IPMUnknown* attribute);
/// The values of a list's table attributes, ordered by class (other bosses are left out).
TableAttrSet SetOfAttributes(const AttributeBossList* list);
/// A new table attribute boss holding `value` (adopt it), as `iid`; null for an unknown class.
IPMUnknown* NewTableAttribute(const TableAttrValue& value, PMIID iid);
/// Adds a boss holding each of `set`'s values to `list` (unknown classes are left out).
void FillList(const TableAttrSet& set, AttributeBossList& list);

}  // namespace pagehost::table
