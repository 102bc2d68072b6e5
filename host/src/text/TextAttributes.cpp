// Text attributes: the known classes, their value data and value interfaces, their reports and
// comparison, and the values apart from their bosses.
#include <cmath>
#include <cstdio>

#include "database/IDataBase.h"
#include "document/IStyleInfo.h"
#include "font/IFontFamily.h"
#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "prefs/ILanguageList.h"
#include "swatch/AttributeBossList.h"
#include "swatch/SwatchEdit.h"
#include "text/ITextAttrValues.h"
#include "text/TextAttrValue.h"
#include "text/TextPrivate.h"

namespace pagehost::text {
namespace {

// Every class ID the host knows as a text attribute, with its name, value type, default, unit and
// a flag. The entries must stay in ascending class order with no duplicates, because
// FindTextAttrClass binary-searches this array. The default is read as a real for kReal classes
// and cast to int32 for integer and boolean classes. It is ignored for UID, string and font-style
// classes. A unit of "pt" is shown after a space; any other unit is appended directly.
constexpr TextAttrClassInfo kClasses[] = {
    {0x1B01, "Color", TextAttrValue::kUID, 0, "", false},
    {0x1B02, "Font Style", TextAttrValue::kFontStyle, 0, "", false},
    {0x1B03, "Size", TextAttrValue::kReal, 12, "pt", false},
    {0x1B06, "Horizontal Scale", TextAttrValue::kReal, 100, "%", false},
    {0x1B07, "Kerning Method", TextAttrValue::kInt32, 1, "", false},
    {0x1B08, "Ligatures", TextAttrValue::kBoolean, 1, "", false},
    {0x1B09, "Page Num Type", TextAttrValue::kInt32, 0, "", false},
    {0x1B0A, "Stroke Weight", TextAttrValue::kReal, 1, "pt", false},
    {0x1B0B, "Tracking", TextAttrValue::kReal, 0, "", false},
    {0x1B0C, "Composer", TextAttrValue::kInt32, 1, "", true},
    {0x1B0D, "Drop Cap Characters", TextAttrValue::kInt32, 0, "", true},
    {0x1B0E, "Drop Cap Lines", TextAttrValue::kInt32, 0, "", true},
    {0x1B10, "Baseline Shift", TextAttrValue::kReal, 0, "pt", false},
    {0x1B11, "Case", TextAttrValue::kInt32, 0, "", false},
    {0x1B12, "Stroke Color", TextAttrValue::kUID, 0, "", false},
    {0x1B13, "Kerning", TextAttrValue::kReal, 0, "", false},
    {0x1B14, "Hyphen Limit", TextAttrValue::kInt32, 3, "", true},
    {0x1B15, "Vertical Scale", TextAttrValue::kReal, 100, "%", false},
    {0x1B16, "Left Indent", TextAttrValue::kReal, 0, "pt", true},
    {0x1B17, "Right Indent", TextAttrValue::kReal, 0, "pt", true},
    {0x1B18, "First Line Indent", TextAttrValue::kReal, 0, "pt", true},
    {0x1B1A, "Auto Leading", TextAttrValue::kReal, 120, "%", true},
    {0x1B1B, "Leading", TextAttrValue::kReal, -1, "pt", false},
    {0x1B1D, "Language", TextAttrValue::kUID, 0, "", false},
    {0x1B1F, "Hyphenation", TextAttrValue::kBoolean, 1, "", true},
    {0x1B20, "After First", TextAttrValue::kInt32, 2, "", true},
    {0x1B21, "Before Last", TextAttrValue::kInt32, 2, "", true},
    {0x1B22, "Hyphenate Capitalized Words", TextAttrValue::kBoolean, 1, "", true},
    {0x1B23, "Word with at Least", TextAttrValue::kInt32, 5, "", true},
    {0x1B24, "No Break", TextAttrValue::kBoolean, 0, "", false},
    {0x1B25, "Hyphenation Zone", TextAttrValue::kReal, 36, "pt", true},
    {0x1B26, "Space Before", TextAttrValue::kReal, 0, "pt", true},
    {0x1B27, "Space After", TextAttrValue::kReal, 0, "pt", true},
    {0x1B28, "Keyboard Shortcuts", TextAttrValue::kString, 0, "", false},
    {0x1B29, "Tabs", TextAttrValue::kString, 0, "", true},
    {0x1B2A, "Underline On", TextAttrValue::kBoolean, 0, "", false},
    {0x1B2B, "Font Family", TextAttrValue::kUID, 0, "", false},
    {0x1B2C, "OT Figure Style", TextAttrValue::kInt32, 0, "", false},
    {0x1B2D, "Desired Word Spacing", TextAttrValue::kReal, 100, "%", true},
    {0x1B2E, "Maximum Word Spacing", TextAttrValue::kReal, 133, "%", true},
    {0x1B2F, "Minimum Word Spacing", TextAttrValue::kReal, 80, "%", true},
    {0x1B30, "Desired Letter Spacing", TextAttrValue::kReal, 0, "%", true},
    {0x1B31, "Maximum Letter Spacing", TextAttrValue::kReal, 0, "%", true},
    {0x1B32, "Minimum Letter Spacing", TextAttrValue::kReal, 0, "%", true},
    {0x1B33, "Desired Glyph Scaling", TextAttrValue::kReal, 100, "%", true},
    {0x1B34, "Maximum Glyph Scaling", TextAttrValue::kReal, 100, "%", true},
    {0x1B35, "Minimum Glyph Scaling", TextAttrValue::kReal, 100, "%", true},
    {0x1B36, "ILGShift", TextAttrValue::kReal, 0, "pt", false},
    {0x1B37, "Start Paragraph", TextAttrValue::kInt32, 0, "", true},
    {0x1B38, "Keep Together", TextAttrValue::kBoolean, 0, "", true},
    {0x1B39, "Keep With Next", TextAttrValue::kInt32, 0, "", true},
    {0x1B3A, "Keep First N Lines", TextAttrValue::kInt32, 2, "", true},
    {0x1B3B, "Keep Last N Lines", TextAttrValue::kInt32, 2, "", true},
    {0x1B3C, "Position", TextAttrValue::kInt32, 0, "", false},
    {0x1B3D, "Strikethrough On", TextAttrValue::kBoolean, 0, "", false},
    {0x1B3E, "CharacterHang", TextAttrValue::kBoolean, 0, "", false},
    {0x1B3F, "AlternateChar", TextAttrValue::kInt32, 0, "", false},
    {0x1B40, "Keep Lines", TextAttrValue::kBoolean, 0, "", true},
    {0x1B41, "Stroke Tint", TextAttrValue::kReal, 100, "%", false},
    {0x1B42, "Tint", TextAttrValue::kReal, 100, "%", false},
    {0x1B43, "Stroke Overprint", TextAttrValue::kBoolean, 0, "", false},
    {0x1B44, "Overprint", TextAttrValue::kBoolean, 0, "", false},
    {0x1B45, "StrokeGradAngle", TextAttrValue::kReal, 0, "°", false},
    {0x1B46, "GradAngle", TextAttrValue::kReal, 0, "°", false},
    {0x1B47, "StrokeGradLength", TextAttrValue::kReal, -1, "pt", false},
    {0x1B48, "GradLength", TextAttrValue::kReal, -1, "pt", false},
    {0x1B49, "StrokeGradCenter", TextAttrValue::kReal, 0, "", false},
    {0x1B4A, "GradCenter", TextAttrValue::kReal, 0, "", false},
    {0x1B4B, "Skew", TextAttrValue::kReal, 0, "°", false},
    {0x1B4C, "Rule Above Color", TextAttrValue::kUID, 0, "", true},
    {0x1B4D, "Rule Above Stroke", TextAttrValue::kReal, 1, "pt", true},
    {0x1B4E, "Rule Above Tint", TextAttrValue::kReal, 100, "%", true},
    {0x1B4F, "Rule Above Offset", TextAttrValue::kReal, 0, "pt", true},
    {0x1B50, "Rule Above Left Indent", TextAttrValue::kReal, 0, "pt", true},
    {0x1B51, "Rule Above Right Indent", TextAttrValue::kReal, 0, "pt", true},
    {0x1B52, "Rule Above Mode", TextAttrValue::kBoolean, 0, "", true},
    {0x1B53, "Rule Below Color", TextAttrValue::kUID, 0, "", true},
    {0x1B54, "Rule Below Stroke", TextAttrValue::kReal, 1, "pt", true},
    {0x1B55, "Rule Below Tint", TextAttrValue::kReal, 100, "%", true},
    {0x1B56, "Rule Below Offset", TextAttrValue::kReal, 0, "pt", true},
    {0x1B57, "Rule Below Left Indent", TextAttrValue::kReal, 0, "pt", true},
    {0x1B58, "Rule Below Right Indent", TextAttrValue::kReal, 0, "pt", true},
    {0x1B59, "Rule Below Mode", TextAttrValue::kBoolean, 0, "", true},
    {0x1B5A, "Rule Above Overprint", TextAttrValue::kBoolean, 0, "", true},
    {0x1B5B, "Rule Below Overprint", TextAttrValue::kBoolean, 0, "", true},
    {0x1B5C, "Rule Above On", TextAttrValue::kBoolean, 0, "", true},
    {0x1B5D, "Rule Below On", TextAttrValue::kBoolean, 0, "", true},
    {0x1B5E, "SpecialGlyph", TextAttrValue::kInt32, 0, "", false},
    {0x1B5F, "HiliteAngle", TextAttrValue::kReal, 0, "°", false},
    {0x1B60, "HiliteLength", TextAttrValue::kReal, 0, "pt", false},
    {0x1B61, "StrokeHiliteAngle", TextAttrValue::kReal, 0, "°", false},
    {0x1B62, "StrokeHiliteLength", TextAttrValue::kReal, 0, "pt", false},
    {0x1B63, "ForceVerticalGlyphs", TextAttrValue::kBoolean, 0, "", false},
    {0x1B65, "Last Line Indent", TextAttrValue::kReal, 0, "pt", true},
    {0x1B68, "Hyphenate Last Word", TextAttrValue::kBoolean, 0, "", true},
    {0x1B69, "MissingImpl", TextAttrValue::kInt32, 0, "", false},
    {0x1B6A, "GotoNextX", TextAttrValue::kInt32, 0, "", false},
    {0x1B6B, "Single Word Justification", TextAttrValue::kInt32, 3, "", true},
    {0x1B6C, "OT Ordinals", TextAttrValue::kBoolean, 0, "", false},
    {0x1B6D, "OT Fractions", TextAttrValue::kBoolean, 0, "", false},
    {0x1B6E, "OT Discretionary Ligatures", TextAttrValue::kBoolean, 0, "", false},
    {0x1B6F, "OT Titling Alternates", TextAttrValue::kBoolean, 0, "", false},
    {0x1B71, "Rule Above Stroke Type", TextAttrValue::kInt32, 0, "", true},
    {0x1B72, "Rule Below Stroke Type", TextAttrValue::kInt32, 0, "", true},
    {0x1B73, "Balanced Lines", TextAttrValue::kBoolean, 0, "", true},
    {0x1B75, "Nested Styles", TextAttrValue::kString, 0, "", true},
    {0x1B77, "Rule Above Gap Color", TextAttrValue::kUID, 0, "", true},
    {0x1B78, "Rule Above Gap Tint", TextAttrValue::kReal, -1, "%", true},
    {0x1B79, "Rule Above Gap Overprint", TextAttrValue::kBoolean, 0, "", true},
    {0x1B7A, "OT Stylistic Alternates", TextAttrValue::kBoolean, 0, "", false},
    {0x1B7B, "Rule Below Gap Color", TextAttrValue::kUID, 0, "", true},
    {0x1B7C, "Rule Below Gap Tint", TextAttrValue::kReal, -1, "%", true},
    {0x1B7D, "Rule Below Gap Overprint", TextAttrValue::kBoolean, 0, "", true},
    {0x1B7E, "Alignment", TextAttrValue::kInt32, 0, "", true},
    {0x1B7F, "BlackBox", TextAttrValue::kInt32, 0, "", false},
    {0x1B80, "Drop Cap Details", TextAttrValue::kString, 0, "", true},
    {0x1B81, "OT Positional Forms", TextAttrValue::kBoolean, 0, "", false},
    {0x1B82, "OTMarkPositioning", TextAttrValue::kBoolean, 0, "", false},
    {0x1B83, "Hyphenation Weight", TextAttrValue::kReal, 5, "pt", true},
    {0x1B84, "OTLocaleFeature", TextAttrValue::kInt32, 0, "", false},
    {0x1B85, "Hyphenate Across Columns", TextAttrValue::kBoolean, 3, "", true},
    {0x1B86, "Keep Rule In Frame", TextAttrValue::kBoolean, 0, "", true},
    {0x1B87, "Optical Margin", TextAttrValue::kBoolean, 0, "", true},
    {0x1B88, "OT Slashed Zero", TextAttrValue::kBoolean, 0, "", false},
    {0x1B89, "OT Stylistic Sets", TextAttrValue::kInt32, 0, "", false},
    {0x1B8A, "OT Historical", TextAttrValue::kBoolean, 0, "", false},
    {0x1B8C, "OT Contextual Alternates", TextAttrValue::kBoolean, 0, "", false},
    {0x1B8D, "Underline Color", TextAttrValue::kUID, 0, "", false},
    {0x1B8E, "Underline Gap Color", TextAttrValue::kUID, 0, "", false},
    {0x1B8F, "Underline Gap Overprint", TextAttrValue::kBoolean, 0, "", false},
    {0x1B90, "Underline Gap Tint", TextAttrValue::kReal, -1, "%", false},
    {0x1B91, "Underline Offset", TextAttrValue::kReal, -9999, "pt", false},
    {0x1B92, "Underline Overprint", TextAttrValue::kBoolean, 0, "", false},
    {0x1B93, "Underline Tint", TextAttrValue::kReal, -1, "%", false},
    {0x1B94, "Underline Weight", TextAttrValue::kReal, -1, "pt", false},
    {0x1B95, "Underline Type", TextAttrValue::kInt32, 0, "", false},
    {0x1B96, "Strikethrough Color", TextAttrValue::kUID, 0, "", false},
    {0x1B97, "Strikethrough Gap Color", TextAttrValue::kUID, 0, "", false},
    {0x1B98, "Strikethrough Gap Overprint", TextAttrValue::kBoolean, 0, "", false},
    {0x1B99, "Strikethrough Gap Tint", TextAttrValue::kReal, -1, "%", false},
    {0x1B9A, "Strikethrough Offset", TextAttrValue::kReal, -9999, "pt", false},
    {0x1B9B, "Strikethrough Overprint", TextAttrValue::kBoolean, 0, "", false},
    {0x1B9C, "Strikethrough Tint", TextAttrValue::kReal, -1, "%", false},
    {0x1B9D, "Strikethrough Type", TextAttrValue::kInt32, 0, "", false},
    {0x1B9E, "Strikethrough Weight", TextAttrValue::kReal, -1, "pt", false},
    {0x1BCA, "OT Swash Alternates", TextAttrValue::kBoolean, 0, "", false},
    {0x4266, "Align to Grid", TextAttrValue::kBoolean, 0, "", true},
    {0x1A401, "List Type", TextAttrValue::kInt32, 0, "", true},
    {0x1A404, "Bullet Size", TextAttrValue::kReal, 100, "%", true},
    {0x1A405, "Bullet Color", TextAttrValue::kUID, 0, "", true},
    {0x1A406, "Bullet Character", TextAttrValue::kInt32, 8226, "", true},
    {0x1A407, "Start Number At", TextAttrValue::kInt32, 1, "", true},
    {0x1A408, "Number Separator", TextAttrValue::kString, 0, "", true},
    {0x1A40B, "Numbering Style", TextAttrValue::kInt32, 0, "", true},
    {0x1A413, "Bullet Font", TextAttrValue::kUID, 0, "", true},
    {0x1A414, "Bullet Font Style", TextAttrValue::kString, 0, "", true},
    {0x1A415, "Numbering Font", TextAttrValue::kUID, 0, "", true},
    {0x1A416, "Numbering Font Style", TextAttrValue::kString, 0, "", true},
    {0x1A417, "List Style", TextAttrValue::kUID, 0, "", true},
    {0x1A418, "First Level", TextAttrValue::kInt32, 0, "", true},
    {0x1A41E, "Restart Policy", TextAttrValue::kInt32, 0, "", true},
    {0x1A41F, "Bullet Char Style", TextAttrValue::kUID, 0, "", true},
    {0x1A420, "Number Char Style", TextAttrValue::kUID, 0, "", true},
    {0x1A421, "Bullet Alignment", TextAttrValue::kInt32, 0, "", true},
    {0x1A422, "Number Alignment", TextAttrValue::kInt32, 0, "", true},
    {0x1A423, "Numbering Number", TextAttrValue::kInt32, 0, "", true},
    {0x1A424, "Text After Bullet", TextAttrValue::kString, 0, "", true},
};

// Maps one integer value of one attribute class to the word TextValueText shows instead of the
// number.
struct Word {
    // The attribute's class ID, compared with TextAttrValue::cls.Get().
    uint32 cls;
    // The integer value, compared with TextAttrValue::integer.
    int32 value;
    // The text shown for that value; it points to a string literal, so the table owns no memory.
    const char* text;
};

// Integer values that read better as words.
constexpr Word kWords[] = {
    {0x1B7E, 0, "Left"},
    {0x1B7E, 1, "Center"},
    {0x1B7E, 2, "Right"},
    {0x1B7E, 3, "Left Justify"},
    {0x1B7E, 4, "Center Justify"},
    {0x1B7E, 5, "Right Justify"},
    {0x1B7E, 6, "Full Justify"},
    {0x1B7E, 7, "Towards Spine"},
    {0x1B7E, 8, "Away From Spine"},
    {0x1B3C, 0, "Normal"},
    {0x1B3C, 1, "Superscript"},
    {0x1B3C, 2, "Subscript"},
    {0x1B3C, 3, "OT Superscript"},
    {0x1B3C, 4, "OT Subscript"},
    {0x1B3C, 5, "OT Numerator"},
    {0x1B3C, 6, "OT Denominator"},
    {0x1B11, 0, "Normal"},
    {0x1B11, 1, "All Caps"},
    {0x1B11, 2, "Small Caps"},
    {0x1B11, 3, "OT All Small Caps"},
};

// Formats a real the single way TextValueText uses for every real value, before a unit is added.
PMString Number(PMReal value) {
    PMString s;
    s.AppendNumber(value, 3, kTrue, kTrue);
    return s;
}

// The name of object `uid` of `db` that a UID value names: a swatch, a language, a font family,
// a style.
PMString NameOf(IDataBase* db, UID uid) {
    // An invalid UID reads "None" before the database is touched, so this case also works with a
    // null db.
    if (uid == kInvalidUID) return PMString("None", PMString::kNoTranslate);
    // With a null db every valid UID falls through to the "#" form below.
    if (db) {
        // A colour as a person reads it: by its name, an unnamed one by its values (dumps name
        // it by its word, which tells equal values apart).
        if (swatch::ValuesOf(db, uid)) return swatch::ShownSwatchName(db, uid);
        if (InterfacePtr<ILanguage> language(InstantiateAs<ILanguage>(db, uid, IID_ILANGUAGE)); language)
            return language->GetName();
        if (InterfacePtr<IFontFamily> family(InstantiateAs<IFontFamily>(db, uid, IID_IFONTFAMILY)); family)
            return family->GetFamilyName();
        if (InterfacePtr<IStyleInfo> style(InstantiateAs<IStyleInfo>(db, uid, IID_ISTYLEINFO)); style) {
            // A style shows the name that ShownNameOf derives from its stored name, not the stored
            // name itself.
            return ShownNameOf(style->GetName());
        }
        if (InterfacePtr<ITextAttrString> named(InstantiateAs<ITextAttrString>(db, uid, IID_ITEXTATTRSTRING));
            named)
            return named->Get();
    }
    // Fallback when nothing names the object: "#" followed by the UID number, for example UID 57
    // reads "#57".
    PMString s("#", PMString::kNoTranslate);
    s.AppendNumber(uid.Get());
    return s;
}

}  // namespace

// Values of different classes are never equal. Within one class only the field that the left
// operand's type uses is compared. For example, two kUID values with equal UIDs are equal whatever
// their integer or string fields hold.
bool TextAttrValue::operator==(const TextAttrValue& o) const {
    if (cls != o.cls) return false;
    switch (type) {
        case kUID:
            return uid == o.uid;
        case kReal:
            // Reals count as equal within 1e-8, so 12.0 and 12.000000001 compare equal. That keeps
            // rounding noise from splitting otherwise equal attribute values.
            return std::fabs(ToDouble(real) - ToDouble(o.real)) < 1e-8;
        case kString:
        case kFontStyle:
            return string == o.string;
        case kInt16:
        case kInt32:
        case kBoolean:
            return integer == o.integer;
        default:
            // An unlisted type compares every field, with the same tolerance for the real.
            return uid == o.uid && integer == o.integer && string == o.string &&
                   std::fabs(ToDouble(real) - ToDouble(o.real)) < 1e-8;
    }
}

// Orders by class, then integer, real, UID and string, whatever the type, giving a strict order
// usable for sorting and keys. Reals are compared exactly here, unlike in operator==.
bool TextAttrValue::operator<(const TextAttrValue& o) const {
    if (cls != o.cls) return cls.Get() < o.cls.Get();
    if (integer != o.integer) return integer < o.integer;
    if (ToDouble(real) != ToDouble(o.real)) return ToDouble(real) < ToDouble(o.real);
    if (uid != o.uid) return uid.Get() < o.uid.Get();
    return string < o.string;
}

// Lower-bound binary search over kClasses. It stops at the first entry whose class is not below
// cls, then checks for an exact match. For example, looking up 0x1B04 ends on the 0x1B06 entry,
// which differs, so it returns nullptr. The result points into the static table and is never
// freed.
const TextAttrClassInfo* FindTextAttrClass(ClassID cls) {
    int32 lo = 0, hi = static_cast<int32>(std::size(kClasses));
    while (lo < hi) {
        const int32 mid = (lo + hi) / 2;
        if (kClasses[mid].cls < cls.Get())
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < static_cast<int32>(std::size(kClasses)) && kClasses[lo].cls == cls.Get() ? &kClasses[lo]
                                                                                         : nullptr;
}

// Hands out the whole static table; count receives its size and the pointer stays valid for the
// program's life.
const TextAttrClassInfo* TextAttrClasses(int32& count) {
    count = static_cast<int32>(std::size(kClasses));
    return kClasses;
}

// Builds a class's default value. An unknown class keeps only cls, with type and fields as
// TextAttrValue's constructor leaves them.
TextAttrValue DefaultTextValue(ClassID cls) {
    TextAttrValue v;
    v.cls = cls;
    const TextAttrClassInfo* info = FindTextAttrClass(cls);
    // Unknown classes stop here, so callers can still tell which class the value was meant for.
    if (!info) return v;
    v.type = info->type;
    // For example, Size (0x1B03) gives real 12. Hyphenate Across Columns (0x1B85) gives boolean
    // integer 3, which reads as "On" because any non-zero integer does.
    if (v.type == TextAttrValue::kReal)
        v.real = info->defaultValue;
    else if (v.type == TextAttrValue::kFontStyle)
        v.string = PMString("Regular", PMString::kNoTranslate);
    else if (v.type != TextAttrValue::kUID && v.type != TextAttrValue::kString)
        v.integer = static_cast<int32>(info->defaultValue);
    // UID and string types keep the constructor's UID and string, since the table holds only a
    // number.
    return v;
}

// Chooses the text form by the value's own type field, not by the table's type. info is used only
// for the unit and may be null for unknown classes.
PMString TextValueText(const TextAttrValue& v, IDataBase* db) {
    const TextAttrClassInfo* info = FindTextAttrClass(v.cls);
    switch (v.type) {
        case TextAttrValue::kUID:
            // UIDs show the name of the object they refer to in db, resolved by NameOf.
            return NameOf(db, v.uid);
        case TextAttrValue::kString:
        case TextAttrValue::kFontStyle: {
            PMString s = v.string;
            // The text is marked not translatable so user content is not passed through
            // translation lookup.
            s.SetTranslatable(kFalse);
            return s;
        }
        case TextAttrValue::kBoolean:
            // Any non-zero integer reads "On", zero reads "Off".
            return PMString(v.integer ? "On" : "Off", PMString::kNoTranslate);
        case TextAttrValue::kReal: {
            // A negative leading value is shown as "Auto" rather than a negative number.
            if (v.cls == kTextAttrLeadBoss && ToDouble(v.real) < 0)
                return PMString("Auto", PMString::kNoTranslate);
            PMString s = Number(v.real);
            // An unknown class has no unit, so only the number is shown.
            const std::string unit = info ? info->unit : "";
            // Points get a separating space, for example "12 pt". Other units such as "%" and "°"
            // attach directly, for example "100%".
            if (unit == "pt")
                s.Append(" pt");
            else if (!unit.empty())
                s.Append(PMString(unit));
            s.SetTranslatable(kFalse);
            return s;
        }
        default: {
            // Linear scan of kWords, first match wins. For example, class 0x1B7E with value 6
            // reads "Full Justify", and the same class with value 9 falls through to "9". Reals
            // and booleans never reach this branch.
            for (const Word& w : kWords) {
                if (w.cls == v.cls.Get() && w.value == v.integer)
                    return PMString(w.text, PMString::kNoTranslate);
            }
            PMString s;
            s.AppendNumber(v.integer);
            s.SetTranslatable(kFalse);
            return s;
        }
    }
}

// Builds "Name: text", for example "Size: " followed by the value text of a Size value. A class
// missing from kClasses is named by HexOf of its ID instead.
PMString DescribeTextValue(const TextAttrValue& v, IDataBase* db) {
    const TextAttrClassInfo* info = FindTextAttrClass(v.cls);
    PMString s;
    if (info) {
        s = PMString(info->name, PMString::kNoTranslate);
    } else {
        s = PMString(HexOf(v.cls).c_str(), PMString::kNoTranslate);
    }
    s.Append(": ");
    s.Append(TextValueText(v, db));
    s.SetTranslatable(kFalse);
    return s;
}

namespace {

// Implementation ID under which TextAttrData is registered; the value interfaces find that data
// through IID_ITEXTATTRDATA.
constexpr ImplementationID kValueDataImpl{TextAttrImplIDs::kValueData};

// The value an attribute boss holds; its value interfaces read and write it.
class TextAttrData : public CPMUnknown<ITextAttrData> {
public:
    // The held value starts as the default of the boss's own class, so a new attribute boss reads
    // as its class default until set.
    explicit TextAttrData(IPMUnknown* boss) : CPMUnknown<ITextAttrData>(boss) {
        value_ = DefaultTextValue(::GetClass(boss));
    }
    const TextAttrValue& Get() const override { return value_; }
    // Stores a value but keeps this boss's class. For classes in kClasses it also keeps the type
    // fixed at construction, so a value built for another class cannot change what this boss is.
    // For an unknown class the incoming type is taken.
    void Set(const TextAttrValue& value) override {
        const ClassID cls = value_.cls;
        const int32 type = value_.type;
        value_ = value;
        value_.cls = cls;
        if (FindTextAttrClass(cls)) value_.type = type;
    }
    // Mutable access without Set's class and type protection. The value interfaces use it to
    // change one field in place.
    TextAttrValue& Edit() override { return value_; }

private:
    // The single value every value interface of this boss reads and writes through Value() and
    // Edit().
    TextAttrValue value_;
};
CREATE_PMINTERFACE(TextAttrData, kValueDataImpl);

// A value interface: through the boss's value data, else (a plug-in's class that binds only this
// interface) a value of its own.
template <class I>
class ValueFacet : public CPMUnknown<I> {
public:
    // own_ is used only when the boss has no ITextAttrData. It starts at the class default, like
    // TextAttrData.
    explicit ValueFacet(IPMUnknown* boss) : CPMUnknown<I>(boss) { own_ = DefaultTextValue(::GetClass(boss)); }

protected:
    // Looks up the value data on every call. Facets on a boss with value data therefore share one
    // value: a field written through one interface is seen by the others.
    const TextAttrValue& Value() const {
        InterfacePtr<ITextAttrData> data(this, IID_ITEXTATTRDATA);
        return data ? data->Get() : own_;
    }
    // Writes go to the shared value data when present, otherwise to this facet's own copy. Two
    // facets without value data do not see each other's writes.
    TextAttrValue& Edit() {
        InterfacePtr<ITextAttrData> data(this, IID_ITEXTATTRDATA);
        return data ? data->Edit() : own_;
    }

private:
    // Fallback value private to this facet.
    TextAttrValue own_;
};

class TextAttrUID : public ValueFacet<ITextAttrUID> {
public:
    using ValueFacet::ValueFacet;
    // Returns only the uid field; the other fields of the shared value are untouched.
    UID Get() const override { return Value().uid; }
    void Set(UID value) override { Edit().uid = value; }
};
CREATE_PMINTERFACE(TextAttrUID, ImplementationID{TextAttrImplIDs::kUID});

class TextAttrInt16 : public ValueFacet<ITextAttrInt16> {
public:
    using ValueFacet::ValueFacet;
    // Int16, Int32 and Boolean all share the integer field. The int16 view truncates, so an
    // integer of 70000 reads as 4464.
    int16 Get() const override { return static_cast<int16>(Value().integer); }
    // The int16 is widened into the shared integer, so an Int32 view of the same boss reads the
    // same number.
    void Set(int16 value) override { Edit().integer = value; }
};
CREATE_PMINTERFACE(TextAttrInt16, ImplementationID{TextAttrImplIDs::kInt16});

class TextAttrReal : public ValueFacet<ITextAttrRealNumber> {
public:
    using ValueFacet::ValueFacet;
    // Reals are stored as PMReal and returned as stored. Tolerance applies only when values are
    // compared.
    PMReal Get() const override { return Value().real; }
    void Set(PMReal value) override { Edit().real = value; }
};
CREATE_PMINTERFACE(TextAttrReal, ImplementationID{TextAttrImplIDs::kReal});

class TextAttrString : public ValueFacet<ITextAttrString> {
public:
    using ValueFacet::ValueFacet;
    // String and font-style facets share the string field, so on one boss each overwrites the
    // other.
    const PMString& Get() const override { return Value().string; }
    void Set(const PMString& value) override { Edit().string = value; }
};
CREATE_PMINTERFACE(TextAttrString, ImplementationID{TextAttrImplIDs::kString});

class TextAttrFontStyle : public ValueFacet<ITextAttrFontStyle> {
public:
    using ValueFacet::ValueFacet;
    const PMString& GetFontStyleName() const override { return Value().string; }
    // The second argument is ignored; only the name is stored.
    void SetFontStyleName(const PMString& name, bool16) override { Edit().string = name; }
};
CREATE_PMINTERFACE(TextAttrFontStyle, ImplementationID{TextAttrImplIDs::kFontStyle});

class TextAttrInt32 : public ValueFacet<ITextAttrInt32> {
public:
    using ValueFacet::ValueFacet;
    // Returns the shared integer unchanged; booleans and int16 values set on the same boss show
    // here as 0/1 or their widened value.
    int32 Get() const override { return Value().integer; }
    void Set(int32 value) override { Edit().integer = value; }
};
CREATE_PMINTERFACE(TextAttrInt32, ImplementationID{TextAttrImplIDs::kInt32});

class TextAttrBoolean : public ValueFacet<ITextAttrBoolean> {
public:
    using ValueFacet::ValueFacet;
    // Any non-zero integer reads as kTrue. Set normalises to 1 or 0, so a default of 3 becomes 1
    // once written back.
    bool16 Get() const override { return Value().integer != 0 ? kTrue : kFalse; }
    void Set(bool16 value) override { Edit().integer = value ? 1 : 0; }
};
CREATE_PMINTERFACE(TextAttrBoolean, ImplementationID{TextAttrImplIDs::kBoolean});

class TextAttrReport : public CPMUnknown<IAttrReport> {
public:
    explicit TextAttrReport(IPMUnknown* boss) : CPMUnknown<IAttrReport>(boss) {}
    // Whether the attribute appears in reports is decided by AttributeBossList's list of style
    // attribute classes, not by kClasses.
    bool16 IsReported() const override {
        return AttributeBossList::IsStyleAttributeClass(GetAttributeClass());
    }
    // The separator goes only between entries, never before the first. The last argument is
    // ignored.
    void AppendDescription(PMString& out, IDataBase* db, int32) const override {
        if (!out.IsEmpty()) out.Append(kDescriptionSeparator);
        // The description is built from ValueOfAttribute, so it works for bosses with value data
        // and for those with only value interfaces.
        out.Append(DescribeTextValue(ValueOfAttribute(this), db));
    }
    // The attribute class is the class of the boss this interface sits on.
    ClassID GetAttributeClass() const override { return ::GetClass(this); }
};
CREATE_PMINTERFACE(TextAttrReport, ImplementationID{TextAttrImplIDs::kReport});

class TextAttrCompare : public CPMUnknown<IAttrValueCompare> {
public:
    explicit TextAttrCompare(IPMUnknown* boss) : CPMUnknown<IAttrValueCompare>(boss) {}
    // A null other is never equal. Both sides are read through ValueOfAttribute and compared with
    // operator==, so the class must match and reals compare within 1e-8. The database argument is
    // not used.
    bool16 IsEqualValue(const IPMUnknown* other, IDataBase*) const override {
        return other && ValueOfAttribute(this) == ValueOfAttribute(other) ? kTrue : kFalse;
    }
};
CREATE_PMINTERFACE(TextAttrCompare, ImplementationID{0x3A039});

}  // namespace

// Reads an attribute boss's value. A null attribute gives a default-constructed value with no
// class. Value data, when present, is returned whole.
TextAttrValue ValueOfAttribute(const IPMUnknown* attribute) {
    if (!attribute) return TextAttrValue();
    if (InterfacePtr<ITextAttrData> data(attribute, IID_ITEXTATTRDATA); data) return data->Get();
    // Without value data, it starts from the class default and overlays each value interface the
    // boss has.
    TextAttrValue v = DefaultTextValue(::GetClass(attribute));
    if (InterfacePtr<ITextAttrUID> u(attribute, UseDefaultIID()); u) v.uid = u->Get();
    if (InterfacePtr<ITextAttrRealNumber> r(attribute, UseDefaultIID()); r) v.real = r->Get();
    if (InterfacePtr<ITextAttrString> s(attribute, UseDefaultIID()); s) v.string = s->Get();
    // Order matters: the font-style name overwrites a string read above.
    if (InterfacePtr<ITextAttrFontStyle> f(attribute, UseDefaultIID()); f) v.string = f->GetFontStyleName();
    // Later integer views overwrite earlier ones, so a boss with both Int32 and Boolean ends with
    // the boolean's 0 or 1.
    if (InterfacePtr<ITextAttrInt32> i(attribute, UseDefaultIID()); i) v.integer = i->Get();
    if (InterfacePtr<ITextAttrInt16> i(attribute, UseDefaultIID()); i) v.integer = i->Get();
    if (InterfacePtr<ITextAttrBoolean> b(attribute, UseDefaultIID()); b) v.integer = b->Get() ? 1 : 0;
    return v;
}

// Creates a boss of value.cls and fills it. It returns nullptr when creation fails; otherwise the
// caller owns the reference that forget() releases.
IPMUnknown* NewTextAttribute(const TextAttrValue& value) {
    InterfacePtr<IPMUnknown> boss(CreateObject(value.cls, IID_IUNKNOWN));
    if (!boss) return nullptr;
    // With value data, one Set stores everything, keeping the boss's own class and, for known
    // classes, its type.
    if (InterfacePtr<ITextAttrData> data(boss.get(), IID_ITEXTATTRDATA); data) {
        data->Set(value);
        return boss.forget();
    }
    // Otherwise each field goes through whichever value interfaces the boss has; fields with no
    // interface are dropped.
    if (InterfacePtr<ITextAttrUID> u(boss.get(), UseDefaultIID()); u) u->Set(value.uid);
    if (InterfacePtr<ITextAttrRealNumber> r(boss.get(), UseDefaultIID()); r) r->Set(value.real);
    if (InterfacePtr<ITextAttrString> s(boss.get(), UseDefaultIID()); s) s->Set(value.string);
    if (InterfacePtr<ITextAttrFontStyle> f(boss.get(), UseDefaultIID()); f) f->SetFontStyleName(value.string);
    if (InterfacePtr<ITextAttrInt32> i(boss.get(), UseDefaultIID()); i) i->Set(value.integer);
    // The integer is truncated to int16, so 70000 is stored as 4464.
    if (InterfacePtr<ITextAttrInt16> i(boss.get(), UseDefaultIID()); i)
        i->Set(static_cast<int16>(value.integer));
    // Any non-zero integer is written as kTrue.
    if (InterfacePtr<ITextAttrBoolean> b(boss.get(), UseDefaultIID()); b)
        b->Set(value.integer ? kTrue : kFalse);
    // A boss with no value interface at all is still returned, holding its class defaults.
    return boss.forget();
}

}  // namespace pagehost::text
