// The table attribute classes the host knows, their labels, kinds and defaults.
#include <algorithm>
#include <cstdlib>

#include "object/InterfacePtr.h"
#include "swatch/ISwatchList.h"
#include "swatch/SwatchEdit.h"
#include "table/TableAttrValue.h"
#include "table/TableIDs.h"
#include "types/TextSupport.h"

namespace pagehost::table {

// Builds the class list once, on the first call, as a function-local static and returns a
// reference to it, so pointers into it stay valid for the rest of the run. Each entry gives the
// class, its label, its value kind, a flag that is true for the cell entries and false for the
// table's own colours, and the real default that TableAttrDefault copies into a new value.
const std::vector<TableAttrClassInfo>& TableAttrClasses() {
    using K = TableAttrKind;
    // Entries with an empty label have no text name; TableAttrKey gives them their hex ID as key
    // instead, and TableAttrClassOfKey only finds them by that hex form.
    static const std::vector<TableAttrClassInfo> kClasses = {
        // Cells: fill, clipping, the four edges' strokes (edge index 0 top, 1 left, 2 bottom, 3 right).
        {0xB63D, "Fill Color", K::kSwatch, true, 0},
        {0xB6F8, "Fill Tint", K::kReal, true, 100},
        {0xB6DE, "Clip Contents To Cell", K::kBoolean, true, 0},
        {0xB649, "Top Stroke Color", K::kSwatch, true, 0},
        {0xB64A, "Left Stroke Color", K::kSwatch, true, 0},
        {0xB64B, "Bottom Stroke Color", K::kSwatch, true, 0},
        {0xB64C, "Right Stroke Color", K::kSwatch, true, 0},
        {0xB6F0, "Top Stroke Weight", K::kReal, true, 1},
        {0xB6F1, "Left Stroke Weight", K::kReal, true, 1},
        {0xB6F2, "Bottom Stroke Weight", K::kReal, true, 1},
        {0xB6F3, "Right Stroke Weight", K::kReal, true, 1},
        {0xB6F4, "Top Stroke Tint", K::kReal, true, 100},
        {0xB6F5, "Left Stroke Tint", K::kReal, true, 100},
        {0xB6F6, "Bottom Stroke Tint", K::kReal, true, 100},
        {0xB6F7, "Right Stroke Tint", K::kReal, true, 100},
        // The other colours of cells, named by their IDs.
        {0xB6DA, "", K::kSwatch, true, 0},
        {0xB6E9, "", K::kSwatch, true, 0},
        {0xB6EE, "", K::kSwatch, true, 0},
        {0x10420, "", K::kSwatch, true, 0},
        {0x10421, "", K::kSwatch, true, 0},
        {0x10422, "", K::kSwatch, true, 0},
        {0x10423, "", K::kSwatch, true, 0},
        {0x10424, "", K::kSwatch, true, 0},
        {0x10425, "", K::kSwatch, true, 0},
        {0x10426, "", K::kSwatch, true, 0},
        // The table's own colours: fills, strokes and gaps.
        {0xB67B, "", K::kSwatch, false, 0},
        {0xB67C, "", K::kSwatch, false, 0},
        {0xB67F, "", K::kSwatch, false, 0},
        {0xB680, "", K::kSwatch, false, 0},
        {0xB635, "", K::kSwatch, false, 0},
        {0xB638, "", K::kSwatch, false, 0},
        {0xB654, "", K::kSwatch, false, 0},
        {0xB657, "", K::kSwatch, false, 0},
        {0xB65A, "", K::kSwatch, false, 0},
        {0xB65D, "", K::kSwatch, false, 0},
        {0xB684, "", K::kSwatch, false, 0},
        {0xB685, "", K::kSwatch, false, 0},
        {0xB68A, "", K::kSwatch, false, 0},
        {0xB68B, "", K::kSwatch, false, 0},
        {0x10427, "", K::kSwatch, false, 0},
        {0x10428, "", K::kSwatch, false, 0},
        {0x10429, "", K::kSwatch, false, 0},
        {0x1042A, "", K::kSwatch, false, 0},
        {0x1042B, "", K::kSwatch, false, 0},
        {0x1042C, "", K::kSwatch, false, 0},
        {0x1042D, "", K::kSwatch, false, 0},
        {0x1042E, "", K::kSwatch, false, 0},
        {0x1042F, "", K::kSwatch, false, 0},
        {0x10430, "", K::kSwatch, false, 0},
    };
    return kClasses;
}

// Linear search over the static list. Returns a pointer into that list, which stays valid, or
// nullptr for a class the host does not know.
const TableAttrClassInfo* FindTableAttrClass(ClassID cls) {
    const auto& classes = TableAttrClasses();
    auto it = std::find_if(classes.begin(), classes.end(),
                           [&](const TableAttrClassInfo& info) { return info.cls == cls.Get(); });
    return it == classes.end() ? nullptr : &*it;
}

// The first loop matches a label exactly, or a key that starts with lowercase "0x" and equals
// HexID's text for the class. Hex keys in other letter cases fall through to the parse below.
// Returns a default ClassID when nothing matches.
ClassID TableAttrClassOfKey(const std::string& key) {
    for (const TableAttrClassInfo& info : TableAttrClasses()) {
        if (key == info.label || (key.rfind("0x", 0) == 0 && textsupport::HexID(info.cls) == key))
            return ClassID{info.cls};
    }
    // Hex keys in any case of their digits.
    if (key.size() > 2 && (key.rfind("0x", 0) == 0 || key.rfind("0X", 0) == 0)) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(key.c_str() + 2, &end, 16);
        if (end && *end == '\0' && FindTableAttrClass(ClassID{static_cast<uint32>(value)}))
            return ClassID{static_cast<uint32>(value)};
    }
    return ClassID();
}

// Gives the label when there is one, otherwise the hex ID, so each result maps back to the same
// class through TableAttrClassOfKey.
std::string TableAttrKey(ClassID cls) {
    const TableAttrClassInfo* info = FindTableAttrClass(cls);
    return info && *info->label ? info->label : textsupport::HexID(cls.Get());
}

// An unknown class gives a value with only cls set and every other field at TableAttrValue's own
// defaults.
TableAttrValue TableAttrDefault(IDataBase* db, ClassID cls) {
    TableAttrValue v;
    v.cls = cls;
    const TableAttrClassInfo* info = FindTableAttrClass(cls);
    if (!info) return v;
    v.kind = info->kind;
    v.real = info->realDefault;
    // The range 0xB649 to 0xB64C covers exactly the four edge stroke colour entries in the list.
    // Only these get the black swatch as their default, and only when a database is given; the
    // fill and the other colours keep the value's default uid.
    const bool edgeColour = cls.Get() >= 0xB649 && cls.Get() <= 0xB64C;
    if (edgeColour && db) {
        InterfacePtr<ISwatchList> list(swatch::QuerySwatchList(db));
        if (list) v.uid = list->GetStandardSwatch(ISwatchList::kBlackSwatch);
    }
    return v;
}

}  // namespace pagehost::table
