// The comparison grid's geometry: which row a click hits and what the scroll bars can reach.
#include <gtest/gtest.h>

#include "VelumoGridGeometry.h"

namespace velumo_test {
namespace {

TEST(VelumoGridGeometry, RowsUnderTheMouse) {
    const struct {
        double y;
        int32 scroll;
        int32 row;
    } cases[] = {{20, 0, -1}, {21, 0, 0},  {39.9, 0, 0}, {40, 0, 1}, {59, 0, 2},
                 {-5, 0, -1}, {20, 3, -1}, {21, 3, 3},   {40, 3, 4}, {59, 3, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(velumo::GridRowAt(PMReal(c.y), c.scroll), c.row) << c.y << " " << c.scroll;
}

TEST(VelumoGridGeometry, ScrollBarMaximums) {
    // A 270-point view shows 13 rows: (270 - 21) / 19.
    EXPECT_EQ(velumo::GridVisibleRows(270.6), 13);
    EXPECT_EQ(velumo::GridVerticalMaximum(5, 13), 0);
    EXPECT_EQ(velumo::GridVerticalMaximum(20, 13), 7);
    const struct {
        std::vector<PMReal> widths;
        double width;
        int32 maximum;
    } cases[] = {
        {{50, 60, 70}, 180, 0},      // all fit exactly
        {{50, 60}, 100, 2},          // one column too many: every value column scrolls away
        {{50, 60, 70, 80}, 150, 3},  // the third column ends past the view
        {{50}, 20, 2},
        {{}, 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velumo::GridHorizontalMaximum(c.widths, PMReal(c.width)), c.maximum);
}

TEST(VelumoGridGeometry, NumberCharactersRightJustifyAColumn) {
    for (const UTF16TextChar c : {u'0', u'9', u'\u00BD', u'\u0663', u'\uFF15'})
        EXPECT_TRUE(velumo::IsNumberCharacter(c));
    for (const UTF16TextChar c : {u'a', u'-', u'\u2013', u' ', u'N'})
        EXPECT_FALSE(velumo::IsNumberCharacter(c));
}

}  // namespace
}  // namespace velumo_test
