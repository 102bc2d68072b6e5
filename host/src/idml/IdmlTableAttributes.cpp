/*
 * Turns the formatting a table, cell or style node carries into a set of table attribute values
 * ordered by class. ReadTableAttributes hands each attribute of the node, then each child of its
 * Properties, to Take. Take skips non-formatting names, finds the name's row in kMappings and
 * converts the text by the row's Kind through Convert. It then inserts the value or replaces one
 * already held for the same class, so the set keeps at most one value per class. Names without a
 * usable row, and texts that fail to convert, are reported to the context instead.
 */
#include "idml/IdmlTableAttributes.h"

#include <algorithm>
#include <iterator>

#include "idml/IdmlValues.h"

namespace pagehost::idml {
namespace {

using table::TableAttrKind;

// Chooses how Convert parses the text and which field it fills: uid for kSwatch, real for kWeight
// and kTint, flag for kBool.
enum class Kind { kSwatch, kWeight, kTint, kBool };

// One row linking a package name to a model class; in cell scope only rows with cell set are
// taken, while table scope takes every row.
struct Mapping {
    const char* name;
    uint32 cls;
    Kind kind;
    bool cell;  // a cell's class (else the table's own)
};

// The cells' edges by the model's edge index (0 top, 1 left, 2 bottom, 3 right) and the table's
// border, alternating fills and alternating strokes onto the table classes in the order the
// model lists them (docs/idml.md).
constexpr Mapping kMappings[] = {
    {"FillColor", 0xB63D, Kind::kSwatch, true},
    {"FillTint", 0xB6F8, Kind::kTint, true},
    {"ClipContentToTextCell", 0xB6DE, Kind::kBool, true},
    {"ClipContentToCell", 0xB6DE, Kind::kBool, true},
    {"TopEdgeStrokeColor", 0xB649, Kind::kSwatch, true},
    {"LeftEdgeStrokeColor", 0xB64A, Kind::kSwatch, true},
    {"BottomEdgeStrokeColor", 0xB64B, Kind::kSwatch, true},
    {"RightEdgeStrokeColor", 0xB64C, Kind::kSwatch, true},
    {"TopEdgeStrokeWeight", 0xB6F0, Kind::kWeight, true},
    {"LeftEdgeStrokeWeight", 0xB6F1, Kind::kWeight, true},
    {"BottomEdgeStrokeWeight", 0xB6F2, Kind::kWeight, true},
    {"RightEdgeStrokeWeight", 0xB6F3, Kind::kWeight, true},
    {"TopEdgeStrokeTint", 0xB6F4, Kind::kTint, true},
    {"LeftEdgeStrokeTint", 0xB6F5, Kind::kTint, true},
    {"BottomEdgeStrokeTint", 0xB6F6, Kind::kTint, true},
    {"RightEdgeStrokeTint", 0xB6F7, Kind::kTint, true},
    {"TopEdgeStrokeGapColor", 0x10420, Kind::kSwatch, true},
    {"LeftEdgeStrokeGapColor", 0x10421, Kind::kSwatch, true},
    {"BottomEdgeStrokeGapColor", 0x10422, Kind::kSwatch, true},
    {"RightEdgeStrokeGapColor", 0x10423, Kind::kSwatch, true},
    {"StartRowFillColor", 0xB67B, Kind::kSwatch, false},
    {"EndRowFillColor", 0xB67C, Kind::kSwatch, false},
    {"StartColumnFillColor", 0xB67F, Kind::kSwatch, false},
    {"EndColumnFillColor", 0xB680, Kind::kSwatch, false},
    {"TopBorderStrokeColor", 0xB654, Kind::kSwatch, false},
    {"LeftBorderStrokeColor", 0xB657, Kind::kSwatch, false},
    {"BottomBorderStrokeColor", 0xB65A, Kind::kSwatch, false},
    {"RightBorderStrokeColor", 0xB65D, Kind::kSwatch, false},
    {"StartRowStrokeColor", 0xB635, Kind::kSwatch, false},
    {"EndRowStrokeColor", 0xB684, Kind::kSwatch, false},
    {"StartColumnStrokeColor", 0xB638, Kind::kSwatch, false},
    {"EndColumnStrokeColor", 0xB68A, Kind::kSwatch, false},
    {"TopBorderStrokeGapColor", 0x10429, Kind::kSwatch, false},
    {"LeftBorderStrokeGapColor", 0x1042A, Kind::kSwatch, false},
    {"BottomBorderStrokeGapColor", 0x1042B, Kind::kSwatch, false},
    {"RightBorderStrokeGapColor", 0x1042C, Kind::kSwatch, false},
    {"StartRowStrokeGapColor", 0x10427, Kind::kSwatch, false},
    {"EndRowStrokeGapColor", 0x1042D, Kind::kSwatch, false},
    {"StartColumnStrokeGapColor", 0x10428, Kind::kSwatch, false},
    {"EndColumnStrokeGapColor", 0x1042F, Kind::kSwatch, false},
};

// What the elements carry besides formatting: names, the grid, applied and based-on styles,
// region cell styles (reported by the style reader), and a cell style's paragraph style (the
// text in the package names its own).
constexpr const char* kNotFormatting[] = {"Self",
                                          "Name",
                                          "KeyboardShortcut",
                                          "ExtendedKeyboardShortcut",
                                          "StyleUniqueId",
                                          "BasedOn",
                                          "HeaderRowCount",
                                          "BodyRowCount",
                                          "FooterRowCount",
                                          "ColumnCount",
                                          "AppliedTableStyle",
                                          "TableDirection",
                                          "AppliedCellStyle",
                                          "AppliedCellStylePriority",
                                          "AppliedParagraphStyle",
                                          "RowSpan",
                                          "ColumnSpan",
                                          "HeaderRegionSameAsBodyRegion",
                                          "FooterRegionSameAsBodyRegion",
                                          "LeftColumnRegionSameAsBodyRegion",
                                          "RightColumnRegionSameAsBodyRegion",
                                          "HeaderRegionCellStyle",
                                          "FooterRegionCellStyle",
                                          "LeftColumnRegionCellStyle",
                                          "RightColumnRegionCellStyle",
                                          "BodyRegionCellStyle"};

// A linear scan of kNotFormatting. Any name not listed counts as formatting, unknown ones
// included, so those go on to the mapping lookup and are reported there.
bool IsFormatting(const std::string& name) {
    return std::none_of(std::begin(kNotFormatting), std::end(kNotFormatting),
                        [&](const char* n) { return name == n; });
}

// The value starts as the class's default from the database, so it always carries the row's class
// and default fields. On false the caller throws it away.
bool Convert(IdmlContext& context, const Mapping& m, const std::string& text, table::TableAttrValue& value) {
    value = table::TableAttrDefault(context.db, ClassID{m.cls});
    double number = 0;
    bool flag = false;
    switch (m.kind) {
        case Kind::kSwatch: {
            // The text is a swatch's Self name. A name not in context.swatches, or one recorded
            // with kInvalidUID, is refused.
            const auto found = context.swatches.find(text);
            if (found == context.swatches.end() || found->second == kInvalidUID) return false;
            value.uid = found->second;
            return true;
        }
        case Kind::kWeight:
            // Weights from 0 to 1000 inclusive are kept: "0.5" gives 0.5, while "-2" or "1001" is
            // refused.
            if (!ParseNumber(text, number) || number < 0 || number > 1000) return false;
            value.real = number;
            return true;
        case Kind::kTint:
            // -1 is the package's "no tint of its own": full strength.
            if (!ParseNumber(text, number) || number > 100) return false;
            value.real = number < 0 ? 100 : number;
            return true;
        case Kind::kBool:
            if (!ParseBool(text, flag)) return false;
            value.flag = flag;
            return true;
    }
    // Reached only if kind holds a value outside the four enumerators.
    return false;
}

// Adds one name and text pair to set, which the caller must keep sorted by class. Each refusal is
// reported once per call and leaves set unchanged.
void Take(IdmlContext& context, const std::string& name, const std::string& text, IdmlTableScope scope,
          table::TableAttrSet& set) {
    if (!IsFormatting(name)) return;
    const auto m = std::find_if(std::begin(kMappings), std::end(kMappings),
                                [&](const Mapping& candidate) { return name == candidate.name; });
    // A table-only row met in cell scope gets the same report as a name with no row at all.
    if (m == std::end(kMappings) || (scope == IdmlTableScope::kCell && !m->cell)) {
        context.NotRepresentedSetting("kind of table setting without a place in the model not kept",
                                      "kinds of table setting without a place in the model not kept", name);
        return;
    }
    table::TableAttrValue value;
    // A failed conversion drops the setting, so any value set already holds for that class stays.
    if (!Convert(context, *m, text, value)) {
        context.NotRepresented("table setting with a value the model cannot take not kept",
                               "table settings with values the model cannot take not kept");
        return;
    }
    // set is sorted by the numeric class, so lower_bound finds where the class is or belongs.
    // Because an equal class is overwritten, a later setting beats an earlier one.
    // ClipContentToTextCell and ClipContentToCell share class 0xB6DE, so whichever is read last
    // wins.
    const auto at = std::lower_bound(set.begin(), set.end(), value,
                                     [](const table::TableAttrValue& a, const table::TableAttrValue& b) {
                                         return a.cls.Get() < b.cls.Get();
                                     });
    if (at != set.end() && at->cls == value.cls) {
        *at = value;
    } else {
        set.insert(at, value);
    }
}

}  // namespace

// Attributes are read before Properties children, so a setting written both ways ends with the
// Properties value. A node with no formatting gives an empty set.
table::TableAttrSet ReadTableAttributes(IdmlContext& context, const IdmlNode& node, IdmlTableScope scope) {
    table::TableAttrSet set;
    for (const auto& attribute : node.attributes)
        Take(context, attribute.first, attribute.second, scope, set);
    if (const IdmlNode* properties = node.Child("Properties"))
        for (const IdmlNode& setting : properties->children)
            Take(context, setting.name, setting.text, scope, set);
    return set;
}

}  // namespace pagehost::idml
