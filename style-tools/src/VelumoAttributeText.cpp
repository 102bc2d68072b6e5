/*
 * Names text attributes and turns their descriptions into the value text that style comparison
 * shows and compares, then trims the compared rows down to their differences. AttributeName looks
 * a class up in a class-sorted table by binary search and falls back to the class number.
 * AttributeValueText has the attribute's report write its description and passes it to
 * ValueTextOfDescription, which keeps only the value part. IsComparableAttributeClass screens out
 * classes in fixed ranges, and RemoveEqualAttributes drops each attribute whose value is the same
 * in all rows.
 */
#include "VelumoAttributeText.h"

#include <algorithm>
#include <iterator>

#include "ITextAttrValues.h"
#include "IVelumoStyleUtils.h"

namespace {

// One table row: an attribute class number and the fixed English name shown for it.
struct NameEntry {
    uint32 cls;
    const char* name;
};

// Sorted by class, as the table is searched by halves.
const NameEntry kAttributeNames[] = {
    {0x1B01, "Color"},
    {0x1B02, "Font Style"},
    {0x1B03, "Size"},
    {0x1B06, "Horizontal Scale"},
    {0x1B07, "Kerning Method"},
    {0x1B08, "Ligatures"},
    {0x1B09, "Page Num Type"},
    {0x1B0A, "Stroke Weight"},
    {0x1B0B, "Tracking"},
    {0x1B0C, "Composer"},
    {0x1B0D, "Drop Cap Characters"},
    {0x1B0E, "Drop Cap Lines"},
    {0x1B10, "Baseline Shift"},
    {0x1B11, "Case"},
    {0x1B12, "Stroke Color"},
    {0x1B13, "Kerning"},
    {0x1B14, "Hyphen Limit"},
    {0x1B15, "Vertical Scale"},
    {0x1B16, "Left Indent"},
    {0x1B17, "Right Indent"},
    {0x1B18, "First Line Indent"},
    {0x1B1A, "Auto Leading"},
    {0x1B1B, "Leading"},
    {0x1B1D, "Language"},
    {0x1B1F, "Hyphenation"},
    {0x1B20, "After First"},
    {0x1B21, "Before Last"},
    {0x1B22, "Hyphenate Capitalized Words"},
    {0x1B23, "Word with at Least"},
    {0x1B24, "No Break"},
    {0x1B25, "Hyphenation Zone"},
    {0x1B26, "Space Before"},
    {0x1B27, "Space After"},
    {0x1B28, "Keyboard Shortcuts"},
    {0x1B29, "Tabs"},
    {0x1B2A, "Underline On"},
    {0x1B2B, "Font Family"},
    {0x1B2C, "OT Figure Style"},
    {0x1B2D, "Desired Word Spacing"},
    {0x1B2E, "Maximum Word Spacing"},
    {0x1B2F, "Minimum Word Spacing"},
    {0x1B30, "Desired Letter Spacing"},
    {0x1B31, "Maximum Letter Spacing"},
    {0x1B32, "Minimum Letter Spacing"},
    {0x1B33, "Desired Glyph Scaling"},
    {0x1B34, "Maximum Glyph Scaling"},
    {0x1B35, "Minimum Glyph Scaling"},
    {0x1B36, "ILGShift"},
    {0x1B37, "Start Paragraph"},
    {0x1B38, "Keep Together"},
    {0x1B39, "Keep With Next"},
    {0x1B3A, "Keep First N Lines"},
    {0x1B3B, "Keep Last N Lines"},
    {0x1B3C, "Position"},
    {0x1B3D, "Strikethrough On"},
    {0x1B3E, "CharacterHang"},
    {0x1B3F, "AlternateChar"},
    {0x1B40, "Keep Lines"},
    {0x1B41, "Stroke Tint"},
    {0x1B42, "Tint"},
    {0x1B43, "Stroke Overprint"},
    {0x1B44, "Overprint"},
    {0x1B45, "StrokeGradAngle"},
    {0x1B46, "GradAngle"},
    {0x1B47, "StrokeGradLength"},
    {0x1B48, "GradLength"},
    {0x1B49, "StrokeGradCenter"},
    {0x1B4A, "GradCenter"},
    {0x1B4B, "Skew"},
    {0x1B4C, "Rule Above Color"},
    {0x1B4D, "Rule Above Stroke"},
    {0x1B4E, "Rule Above Tint"},
    {0x1B4F, "Rule Above Offset"},
    {0x1B50, "Rule Above Left Indent"},
    {0x1B51, "Rule Above Right Indent"},
    {0x1B52, "Rule Above Mode"},
    {0x1B53, "Rule Below Color"},
    {0x1B54, "Rule Below Stroke"},
    {0x1B55, "Rule Below Tint"},
    {0x1B56, "Rule Below Offset"},
    {0x1B57, "Rule Below Left Indent"},
    {0x1B58, "Rule Below Right Indent"},
    {0x1B59, "Rule Below Mode"},
    {0x1B5A, "Rule Above Overprint"},
    {0x1B5B, "Rule Below Overprint"},
    {0x1B5C, "Rule Above On"},
    {0x1B5D, "Rule Below On"},
    {0x1B5E, "SpecialGlyph"},
    {0x1B5F, "HiliteAngle"},
    {0x1B60, "HiliteLength"},
    {0x1B61, "StrokeHiliteAngle"},
    {0x1B62, "StrokeHiliteLength"},
    {0x1B63, "ForceVerticalGlyphs"},
    {0x1B65, "Last Line Indent"},
    {0x1B68, "Hyphenate Last Word"},
    {0x1B69, "MissingImpl"},
    {0x1B6A, "GotoNextX"},
    {0x1B6B, "Single Word Justification"},
    {0x1B6C, "OT Ordinals"},
    {0x1B6D, "OT Fractions"},
    {0x1B6E, "OT Discretionary Ligatures"},
    {0x1B6F, "OT Titling Alternates"},
    {0x1B71, "Rule Above Stroke Type"},
    {0x1B72, "Rule Below Stroke Type"},
    {0x1B73, "Balanced Lines"},
    {0x1B75, "Nested Styles"},
    {0x1B77, "Rule Above Gap Color"},
    {0x1B78, "Rule Above Gap Tint"},
    {0x1B79, "Rule Above Gap Overprint"},
    {0x1B7A, "OT Stylistic Alternates"},
    {0x1B7B, "Rule Below Gap Color"},
    {0x1B7C, "Rule Below Gap Tint"},
    {0x1B7D, "Rule Below Gap Overprint"},
    {0x1B7E, "Alignment"},
    {0x1B7F, "BlackBox"},
    {0x1B80, "Drop Cap Details"},
    {0x1B81, "OT Positional Forms"},
    {0x1B82, "OTMarkPositioning"},
    {0x1B83, "Hyphenation Weight"},
    {0x1B84, "OTLocaleFeature"},
    {0x1B85, "Hyphenate Across Columns"},
    {0x1B86, "Keep Rule In Frame"},
    {0x1B87, "Optical Margin"},
    {0x1B88, "OT Slashed Zero"},
    {0x1B89, "OT Stylistic Sets"},
    {0x1B8A, "OT Historical"},
    {0x1B8C, "OT Contextual Alternates"},
    {0x1B8D, "Underline Color"},
    {0x1B8E, "Underline Gap Color"},
    {0x1B8F, "Underline Gap Overprint"},
    {0x1B90, "Underline Gap Tint"},
    {0x1B91, "Underline Offset"},
    {0x1B92, "Underline Overprint"},
    {0x1B93, "Underline Tint"},
    {0x1B94, "Underline Weight"},
    {0x1B95, "Underline Type"},
    {0x1B96, "Strikethrough Color"},
    {0x1B97, "Strikethrough Gap Color"},
    {0x1B98, "Strikethrough Gap Overprint"},
    {0x1B99, "Strikethrough Gap Tint"},
    {0x1B9A, "Strikethrough Offset"},
    {0x1B9B, "Strikethrough Overprint"},
    {0x1B9C, "Strikethrough Tint"},
    {0x1B9D, "Strikethrough Type"},
    {0x1B9E, "Strikethrough Weight"},
    {0x1BCA, "OT Swash Alternates"},
    {0x4266, "Align to Grid"},
    {0x1A401, "List Type"},
    {0x1A404, "Bullet Size"},
    {0x1A405, "Bullet Color"},
    {0x1A406, "Bullet Character"},
    {0x1A407, "Start Number At"},
    {0x1A408, "Number Separator"},
    {0x1A40B, "Numbering Style"},
    {0x1A413, "Bullet Font"},
    {0x1A414, "Bullet Font Style"},
    {0x1A415, "Numbering Font"},
    {0x1A416, "Numbering Font Style"},
    {0x1A417, "List Style"},
    {0x1A418, "First Level"},
    {0x1A41E, "Restart Policy"},
    {0x1A41F, "Bullet Char Style"},
    {0x1A420, "Number Char Style"},
    {0x1A421, "Bullet Alignment"},
    {0x1A422, "Number Alignment"},
    {0x1A423, "Numbering Number"},
    {0x1A424, "Text After Bullet"},
};
// Ranges of classes never compared or copied (inclusive).
struct ClassRange {
    // Both bounds belong to the range, so a pair such as {0x5A35, 0x5A35} excludes exactly one
    // class.
    uint32 first, last;
};
constexpr ClassRange kExcludedClasses[] = {{0x551E, 0x5529},   {0x5A35, 0x5A35},   {0x10821, 0x10825},
                                           {0x1EB8D, 0x1EB92}, {0x1EB96, 0x1EB9B}, {0x1EB9F, 0x1EBA4},
                                           {0x1EBA8, 0x1EBAD}};

// ValueTextOfDescription replaces this character with the en dash below, and only when it is the
// description's second character.
constexpr UTF16TextChar kHyphenMinus = 0x2D;
constexpr UTF16TextChar kEnDash = 0x2013;

}  // namespace

namespace velumo {

PMString AttributeName(ClassID attributeClass) {
    const uint32 id = attributeClass.Get();
    // lower_bound returns the first entry whose class is not below the id; the equality test after
    // it tells a hit from its neighbour on a miss. The table must stay sorted by class, or lookups
    // miss names that are present.
    const auto found = std::lower_bound(std::begin(kAttributeNames), std::end(kAttributeNames), id,
                                        [](const NameEntry& e, uint32 cls) { return e.cls < cls; });
    PMString name;
    if (found != std::end(kAttributeNames) && found->cls == id)
        name = PMString(found->name, PMString::kNoTranslate);
    else
        name.AppendNumber(id);
    // Marked non-translatable, so TranslateIfTranslatable leaves the English names and the numbers
    // as they are.
    name.SetTranslatable(kFalse);
    return name;
}

PMString ValueTextOfDescription(PMString text) {
    // The dash looks at the whole description, before any label goes: "Label: -3" keeps its
    // hyphen-minus, " -3" becomes "–3".
    if (text.CharCount() > 1 && text[1] == kHyphenMinus) {
        // The swap removes one character and inserts one at the same index, so the positions after
        // it do not move.
        text.Remove(1, 1);
        text.Insert(PMString(std::u16string(1, kEnDash)), 1);
    }
    const int32 colon = text.IndexOf(UTF16TextChar(':'));
    // The label, the colon and one character after it are cut. For example, "Size: 12 pt" has its
    // colon at 4, so 6 characters go and "12 pt" is left. The min keeps the count inside the text
    // when the colon is the last character.
    if (colon >= 0) text.Remove(0, std::min(colon + 2, text.CharCount()));
    // Trimming also drops the leading space of a description that had no label, as in " –3".
    text.StripWhiteSpace();
    text.SetTranslatable(kFalse);
    return text;
}

PMString AttributeValueText(const IAttrReport* report, IDataBase* db) {
    PMString text;
    // With no report, the value is an empty, non-translatable string.
    if (!report) {
        text.SetTranslatable(kFalse);
        return text;
    }
    // The description is appended to an empty string, so text holds only this report's description
    // before the value part is cut out.
    report->AppendDescription(text, db, 0);
    return ValueTextOfDescription(text);
}

void TranslateIfTranslatable(PMString& text) {
    // Only translatable strings that are not yet translated are translated, so text marked
    // non-translatable by the functions above stays unchanged.
    if (text.IsTranslatable() && !text.IsTranslated()) text.Translate();
}

}  // namespace velumo

// Scans the excluded ranges one by one. A class inside any range is not comparable, and every
// other class is.
bool IsComparableAttributeClass(ClassID attributeClass) {
    const uint32 id = attributeClass.Get();
    for (const ClassRange& range : kExcludedClasses)
        if (id >= range.first && id <= range.last) return false;
    return true;
}

// Gathers every attribute name from all rows, then compares each row's value for that name with
// the first row's value. Names whose values agree in all rows are erased from every row, so only
// the differing attributes are left. When rows is empty, no names are gathered and rows.front() is
// never reached.
void RemoveEqualAttributes(VelumoCompareRows& rows) {
    // A set, so each name is checked once, however many rows carry it.
    std::set<PMString> names;
    for (const VelumoCompareRow& row : rows)
        for (const auto& entry : row.values) names.insert(entry.first);
    for (const PMString& name : names) {
        const PMString& first = rows.front().values[name];
        bool differs = false;
        for (VelumoCompareRow& row : rows)
            if (row.values[name] != first) differs = true;
        if (differs) continue;
        for (VelumoCompareRow& row : rows) row.values.erase(name);
    }
}
