#pragma once
// What the host knows of each graphic attribute class: its name, its value type, its default and
// how its value reads as text.
#include "swatch/GraphicAttrTypes.h"
#include "database/IDataBase.h"
#include "types/PMString.h"

namespace pagehost::swatch {

struct AttrClassInfo {
    ClassID cls;
    const char* name;
    int32 type;                  ///< GraphicAttrValue::Type
    double real;                 ///< default of real values
    int32 integer;               ///< default of integer, boolean and class values
    const char* unit;            ///< appended to real values ("pt", "%", "°", "")
    const char* const* choices;  ///< texts of integer values 0, 1, ... (null: the number)
    int32 choiceCount;
    const char* key;  ///< the attribute's key in fixtures
};

/// The class's entry; null for a class that is no graphic attribute.
const AttrClassInfo* FindAttrClass(ClassID cls);
/// Every graphic attribute class, in class order.
const AttrClassInfo* AttrClasses(int32& count);
/// A value of class `cls` at its default.
GraphicAttrValue DefaultValue(ClassID cls);
/// A new attribute boss carrying `value`, as `iid` (adopt it); null for an unknown class.
IPMUnknown* NewAttribute(const GraphicAttrValue& value, PMIID iid);
/// `value` as text; swatch names are read from `db`.
PMString ValueText(const GraphicAttrValue& value, IDataBase* db);
/// Whether `cls` is a transparency attribute: the effect classes and effect colours.
bool IsTransparencyClass(ClassID cls);

}  // namespace pagehost::swatch
