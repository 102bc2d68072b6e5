/*
 * Catalogues the graphic attribute classes the host knows and builds, compares and prints values
 * from that table. FindAttrClass searches kClasses in order, and DefaultValue, NewAttribute and
 * ValueText all look classes up there. A class absent from the table gets a default with only its
 * class set, no attribute object, and text without a unit or choice names.
 */
#include "swatch/GraphicAttrCatalog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "object/CreateObject.h"
#include "object/InterfacePtr.h"
#include "swatch/SwatchEdit.h"

bool GraphicAttrValue::operator==(const GraphicAttrValue& o) const {
    // Class, code and type must agree before the payload is compared; swatches compare by UID, and
    // reals agree within 1e-8.
    if (cls != o.cls || code != o.code || type != o.type) return false;
    switch (type) {
        case kSwatch:
            return swatch == o.swatch;
        case kReal:
            return std::fabs((real - o.real).ToDouble()) <= 1e-8;
        default:
            // Effect colours given as numbers compare their number.
            return integer == o.integer && swatch == o.swatch &&
                   std::fabs((real - o.real).ToDouble()) <= 1e-8;
    }
}

namespace pagehost::swatch {
namespace {

using T = GraphicAttrValue;
constexpr const char* kStrokeTypes[] = {"Solid", "Dashed", "Dotted"};
constexpr const char* kArrowheads[] = {"None", "Simple", "Triangle", "Circle"};
constexpr const char* kJoins[] = {"Miter Join", "Round Join", "Bevel Join"};
constexpr const char* kCaps[] = {"Butt Cap", "Round Cap", "Projecting Cap"};
constexpr const char* kAlignments[] = {"Center", "Inside", "Outside"};
constexpr const char* kBlends[] = {"Normal", "Multiply", "Screen"};
constexpr const char* kCornerPaths[] = {"Plain", "Fancy", "Bevel", "Inset", "Inverse Rounded"};
// Expands to an array and its element count, so CHOICES(kJoins) passes kJoins and 3.
#define CHOICES(a) a, static_cast<int32>(std::size(a))

// In class order.
constexpr AttrClassInfo kClasses[] = {
    {ClassID{0x551E}, "Gradient Angle", T::kReal, 0, 0, "°", nullptr, 0, "gradientAngle"},
    {ClassID{0x5A35}, "Corner Path", T::kInteger, 0, 0, "", CHOICES(kCornerPaths), "cornerPath"},
    {ClassID{0x6E64}, "Tint", T::kReal, 100, 0, "%", nullptr, 0, "strokeTint"},
    {ClassID{0x6E65}, "Stroke Weight", T::kReal, 1, 0, "pt", nullptr, 0, "strokeWeight"},
    {ClassID{0x6E66}, "Stroke Type", T::kInteger, 0, 0, "", CHOICES(kStrokeTypes), "strokeType"},
    {ClassID{0x6E68}, "Tint", T::kReal, 100, 0, "%", nullptr, 0, "fillTint"},
    {ClassID{0x6E69}, "Overprint Fill", T::kBoolean, 0, 0, "", nullptr, 0, "overprintFill"},
    {ClassID{0x6E6A}, "Overprint Stroke", T::kBoolean, 0, 0, "", nullptr, 0, "overprintStroke"},
    {ClassID{0x6E6B}, "Overprint Gap", T::kBoolean, 0, 0, "", nullptr, 0, "overprintGap"},
    {ClassID{0x6E6C}, "Nonprinting", T::kBoolean, 0, 0, "", nullptr, 0, "nonPrinting"},
    {ClassID{0x6E70}, "Effect", T::kClass, 0, 0x5A14, "", nullptr, 0, "cornerEffect"},
    {ClassID{0x6E71}, "Corner Size", T::kReal, 12, 0, "pt", nullptr, 0, "cornerSize"},
    {ClassID{0x6E76}, "Stroke Color", T::kSwatch, 0, 0, "", nullptr, 0, "strokeColor"},
    {ClassID{0x6E77}, "Fill Color", T::kSwatch, 0, 0, "", nullptr, 0, "fillColor"},
    {ClassID{0x6E7C}, "Start Arrowhead", T::kInteger, 0, 0, "", CHOICES(kArrowheads), "startArrowhead"},
    {ClassID{0x6E7D}, "End Arrowhead", T::kInteger, 0, 0, "", CHOICES(kArrowheads), "endArrowhead"},
    {ClassID{0x6E7E}, "Join Type", T::kInteger, 0, 0, "", CHOICES(kJoins), "joinType"},
    {ClassID{0x6E7F}, "Cap Type", T::kInteger, 0, 0, "", CHOICES(kCaps), "capType"},
    {ClassID{0x6E80}, "Miter Limit", T::kReal, 4, 0, "x", nullptr, 0, "miterLimit"},
    {ClassID{0x6E81}, "Stroke Alignment", T::kInteger, 0, 0, "", CHOICES(kAlignments), "strokeAlignment"},
    {ClassID{0x6E89}, "Gap Color", T::kSwatch, 0, 0, "", nullptr, 0, "gapColor"},
    {ClassID{0x6E8A}, "Gap Tint", T::kReal, 100, 0, "%", nullptr, 0, "gapTint"},
    {ClassID{0x1081A}, "Use", T::kBoolean, 0, 0, "", nullptr, 0, "dropShadow"},
    {ClassID{0x10821}, "Effect Color", T::kSwatch, 0, 0, "", nullptr, 0, "effectColor"},
    {ClassID{0x1084D}, "Use", T::kBoolean, 0, 0, "", nullptr, 0, "innerShadow"},
    {ClassID{0x108DC}, "Use", T::kBoolean, 0, 0, "", nullptr, 0, "fillDropShadow"},
    {ClassID{0x1EB2C}, "Blend", T::kInteger, 0, 0, "", CHOICES(kBlends), "contentDropShadowBlend"},
};

// %g drops trailing zeros: 12 gives "12", 0.5 gives "0.5", and 0.0000001 gives "1e-07".
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

const AttrClassInfo* FindAttrClass(ClassID cls) {
    for (const AttrClassInfo& info : kClasses) {
        if (info.cls == cls) return &info;
    }
    return nullptr;
}

const AttrClassInfo* AttrClasses(int32& count) {
    count = static_cast<int32>(std::size(kClasses));
    return kClasses;
}

// The type and default numbers come from the class's row; an unknown class keeps
// GraphicAttrValue's own defaults apart from cls.
GraphicAttrValue DefaultValue(ClassID cls) {
    GraphicAttrValue v;
    v.cls = cls;
    if (const AttrClassInfo* info = FindAttrClass(cls)) {
        v.type = info->type;
        v.real = info->real;
        v.integer = info->integer;
    }
    return v;
}

// Only catalogued classes get an object, which is made for value.cls, given the value, and then
// queried for iid.
IPMUnknown* NewAttribute(const GraphicAttrValue& value, PMIID iid) {
    if (!FindAttrClass(value.cls)) return nullptr;
    InterfacePtr<IGraphicAttrValue> attr(
        AdoptAs<IGraphicAttrValue>(::CreateObject(value.cls, IID_IGRAPHICATTRVALUE)));
    if (!attr) return nullptr;
    attr->Set(value);
    return attr->QueryInterface(iid);
}

PMString ValueText(const GraphicAttrValue& value, IDataBase* db) {
    const AttrClassInfo* info = FindAttrClass(value.cls);
    std::string text;
    switch (value.type) {
        case T::kSwatch: {
            // An effect colour with no swatch UID is printed as its number.
            if (value.swatch == kInvalidUID && value.cls == kEffectColorAttrBoss) {
                text = Number(value.real.ToDouble());
                break;
            }
            const SwatchValues* swatch = ValuesOf(db, value.swatch);
            // "?" stands for a swatch UID that ValuesOf cannot resolve.
            text = swatch ? swatch->name.GetUTF8String() : std::string("?");
            break;
        }
        case T::kReal:
            // The catalogue unit is appended, so a stroke weight of 1 prints "1pt"; an
            // uncatalogued class prints the bare number.
            text = Number(value.real.ToDouble()) + (info ? info->unit : "");
            break;
        case T::kBoolean:
            text = value.integer ? "Yes" : "No";
            break;
        case T::kClass:
            text = value.integer == 0x5A15   ? "Rounded"
                   : value.integer == 0x5A14 ? "None"
                                             : Number(value.integer);
            break;
        // Integer-typed values also land here; a value inside the choice range is shown by name,
        // so joinType 1 prints "Round Join", and anything else prints as a number.
        default:
            if (info && info->choices && value.integer >= 0 && value.integer < info->choiceCount)
                text = info->choices[value.integer];
            else
                text = Number(value.integer);
    }
    return PMString(text.c_str(), PMString::kNoTranslate);
}

bool IsTransparencyClass(ClassID cls) {
    const uint32 id = cls.Get();
    // Two half-open ranges: 0x1081A and 0x1EB2C fall inside, while 0x10900 itself does not.
    return (id >= 0x10800 && id < 0x10900) || (id >= 0x1EB00 && id < 0x1EC00);
}

}  // namespace pagehost::swatch
