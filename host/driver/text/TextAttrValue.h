#pragma once
// A text attribute's value apart from its boss: what strands, styles and text defaults keep, what
// fixtures read and write. Which field holds the value follows from the class's type.
#include <vector>

#include "text/TextIDs.h"
#include "types/PMReal.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

class IDataBase;
class IPMUnknown;

namespace pagehost::text {

struct TextAttrValue {
    /// kAny: a class this host does not know (a plug-in's): every field counts.
    enum Type : int32 {
        kUID = 0,
        kInt16 = 1,
        kReal = 2,
        kString = 3,
        kFontStyle = 4,
        kInt32 = 5,
        kBoolean = 6,
        kAny = 7
    };
    ClassID cls;
    int32 type = kAny;
    int32 integer = 0;  ///< kInt16, kInt32, kBoolean
    PMReal real = 0;    ///< kReal
    PMString string;    ///< kString, kFontStyle
    UID uid;            ///< kUID
    bool operator==(const TextAttrValue& o) const;
    bool operator!=(const TextAttrValue& o) const { return !(*this == o); }
    bool operator<(const TextAttrValue& o) const;
};

/// A set of attribute values: at most one per class, ordered by class.
using AttrSet = std::vector<TextAttrValue>;

/// One known text attribute class: its label in descriptions and in the name table, its type,
/// its default (the text defaults' value), and its unit ("pt", "%", "" ...).
struct TextAttrClassInfo {
    uint32 cls;
    const char* name;
    int32 type;
    double defaultValue;
    const char* unit;
    bool paragraph;  ///< a paragraph attribute (applies to whole paragraphs)
};

/// The known class `cls`, or null.
const TextAttrClassInfo* FindTextAttrClass(ClassID cls);
/// Every known class, in class order.
const TextAttrClassInfo* TextAttrClasses(int32& count);
/// A value of class `cls` at its default (a class not known: kAny, zero).
TextAttrValue DefaultTextValue(ClassID cls);
/// The value `attribute` carries (read through its value data, else its value interfaces).
TextAttrValue ValueOfAttribute(const IPMUnknown* attribute);
/// A new attribute boss of `value`'s class holding it, as IID_IUNKNOWN (adopt it); null when the
/// class cannot be made.
IPMUnknown* NewTextAttribute(const TextAttrValue& value);
/// The description "Label: value" of `value` (docs/text-model.md), names read from `db`.
PMString DescribeTextValue(const TextAttrValue& value, IDataBase* db);
/// The value alone as text ("12 pt", "Bold", "On"), names read from `db`.
PMString TextValueText(const TextAttrValue& value, IDataBase* db);

}  // namespace pagehost::text
