// The comparison engine's rules on their own: names, value texts, excluded classes and the
// removal of equal attributes.
#include <gtest/gtest.h>

#include "IVelumoStyleUtils.h"
#include "VelumoAttributeText.h"

namespace velumo_test {
namespace {

// Converting to UTF-8 lets EXPECT_EQ compare plain std::string values and print readable text when
// a case fails.
std::string U8(const PMString& s) { return s.GetUTF8String(); }

// The cases fix the order of steps. A hyphen-minus in the second character is swapped first, then
// everything up to the first colon goes, then the text is trimmed. So " -3" sees '-' second,
// becomes space, en dash, 3, and then loses its space. In "Label: -3" the second character is 'a',
// so the dash stays.
TEST(VelumoValueText, DescriptionsBecomeTheirValues) {
    const std::string enDash = "\xE2\x80\x93";
    const struct {
        const char* description;
        std::string value;
    } cases[] = {
        {"Size: 10 pt", "10 pt"},        // label, colon, space, value
        {"  Underline  ", "Underline"},  // no colon: trimmed only
        {":", ""},                       // a lone colon
        {"Tabs: a: b", "a: b"},          // only the first colon goes
        {"-3", "-3"},                    // the first character is never changed
        {"5-3", "5" + enDash + "3"},     // a hyphen-minus second becomes an en dash
        {"Label: -3", "-3"},             // the dash looks before the label goes
        {" -3", enDash + "3"},           // the dash first, then the trimming
    };
    for (const auto& c : cases) {
        const PMString value = velumo::ValueTextOfDescription(PMString(c.description));
        EXPECT_EQ(U8(value), c.value) << c.description;
        // Every result is checked to be untranslatable, including the empty one that a lone colon
        // leaves.
        EXPECT_FALSE(value.IsTranslatable()) << c.description;
    }
    // Two null pointers give empty text, not a failure.
    EXPECT_EQ(U8(velumo::AttributeValueText(nullptr, nullptr)), "");
}

// Classes with a known name come back as that English name. Any other class comes back as its
// number in decimal: 0x1B04 is 6912 + 4, which gives "6916".
TEST(VelumoAttributeNames, KnownClassesByNameOthersInDecimal) {
    const struct {
        uint32 cls;
        const char* name;
    } cases[] = {{0x1B01, "Color"},         {0x1B03, "Size"},       {0x1BCA, "OT Swash Alternates"},
                 {0x4266, "Align to Grid"}, {0x1A401, "List Type"}, {0x1A424, "Text After Bullet"},
                 {0x1B04, "6916"},          {0x1B02, "Font Style"}};
    for (const auto& c : cases) {
        const PMString name = velumo::AttributeName(ClassID(c.cls));
        // std::hex makes a failing class print in the same base as the table.
        EXPECT_EQ(U8(name), c.name) << std::hex << c.cls;
        EXPECT_FALSE(name.IsTranslatable());
    }
}

// Each excluded class is paired with a neighbour one step outside it. 0x551D and 0x552A stay
// comparable while 0x551E and 0x5529 do not, so both ends of that range are pinned.
TEST(VelumoComparableClasses, RangeEndsAreExcludedAndTheirNeighboursNot) {
    const struct {
        uint32 cls;
        bool comparable;
    } cases[] = {{0x551D, true},   {0x551E, false}, {0x5529, false},  {0x552A, true},  {0x5A35, false},
                 {0x10821, false}, {0x10826, true}, {0x1EBAD, false}, {0x1EBAE, true}, {0x1EB95, true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsComparableAttributeClass(ClassID(c.cls)), c.comparable) << std::hex << c.cls;
}

// Values are keyed by attribute name through operator[], so a repeated name in the list keeps its
// last value.
VelumoCompareRow Row(const char* name, std::initializer_list<std::pair<const char*, const char*>> values) {
    VelumoCompareRow row;
    row.styleName = PMString(name);
    for (const auto& v : values) row.values[PMString(v.first)] = PMString(v.second);
    return row;
}

// A name survives if any row's value for it differs from another row's, and a missing value counts
// as a difference. Rows that lack a surviving name get it with empty text. The trailing marks ("
// " for own, "*" for inherited) are part of the compared text, so "12 pt  " and "12 pt*" differ.
TEST(VelumoRemoveEqualAttributes, KeepsExactlyTheNamesThatDiffer) {
    const struct {
        const char* what;
        VelumoCompareRows rows;
        VelumoCompareRows expected;
    } cases[] = {
        {"a name one row lacks stays, the row gets it empty",
         {Row("A", {{"Color", "Red  "}, {"Size", "10 pt  "}}), Row("B", {{"Size", "10 pt  "}})},
         {Row("A", {{"Color", "Red  "}}), Row("B", {{"Color", ""}})}},
        {"own against inherited differ by their marks",
         {Row("A", {{"Leading", "12 pt  "}}), Row("B", {{"Leading", "12 pt*"}})},
         {Row("A", {{"Leading", "12 pt  "}}), Row("B", {{"Leading", "12 pt*"}})}},
        {"all equal: every map empty",
         {Row("A", {{"Size", "9 pt  "}}), Row("B", {{"Size", "9 pt  "}}), Row("C", {{"Size", "9 pt  "}})},
         {Row("A", {}), Row("B", {}), Row("C", {})}},
        {"a later row differing keeps the name for all",
         {Row("A", {{"Size", "9 pt  "}}), Row("B", {{"Size", "9 pt  "}}), Row("C", {})},
         {Row("A", {{"Size", "9 pt  "}}), Row("B", {{"Size", "9 pt  "}}), Row("C", {{"Size", ""}})}},
        {"no rows", {}, {}},
    };
    for (const auto& c : cases) {
        // The cases array is const, and RemoveEqualAttributes works in place, so each case runs on
        // a copy.
        VelumoCompareRows rows = c.rows;
        RemoveEqualAttributes(rows);
        EXPECT_EQ(rows, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace velumo_test
