// A fraction made with the plug-in as a person makes one, seen on the page: "1/2" selected and
// the selection's action performed; the drawn page shows the numerator small and raised, the
// denominator small on the baseline and the slash as a fraction slash.
#include "ActionServices.h"
#include "FractionsHostFixture.h"
#include "IActionComponent.h"
#include "ISelectionUtils.h"
#include "Layout.h"
#include "RenderedPage.h"
#include "TextRange.h"

namespace fractions_test {
namespace {

class RenderTest : public FractionsHostTest {};

TEST_F(RenderTest, AFractionMadeFromTheSelectionIsDrawnAsAFraction) {
    db_ = OpenFixtureDocument(
        "document: {pageWidth: 400, pageHeight: 200}\n"
        "spreads:\n"
        "  - pages: [{}]\n"
        "    items:\n"
        "      - {type: spline, bounds: [20, 20, 380, 100], frameKind: 4, story: 1, thread: 1}\n"
        "stories:\n"
        "  - text: \"1/2 2\"\n"
        "    characters:\n"
        "      - {length: 6, attributes: {Size: 40}}\n",
        "fraction.yaml");
    ASSERT_TRUE(db_);
    InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
    ASSERT_TRUE(selection->SelectTextRange(TextRange(UIDRef(db_, StoryUID()), 0, 3)));
    InterfacePtr<IActionComponent> actions(pagehost::action::ActionComponent(kFractionsActionComponentBoss),
                                           UseDefaultIID());
    ASSERT_TRUE(actions);
    actions->DoAction(nullptr, kFractionsSelectionActionID);
    // The text is set in an OpenType face with fraction forms: the plug-in sets the OpenType
    // fraction attribute over the figures and the fraction slash.
    ASSERT_EQ(TextOf(), "1\u20442 2");
    EXPECT_EQ(Flag(kTextAttrOTFractionBoss, 0), 1);
    EXPECT_EQ(Flag(kTextAttrOTFractionBoss, 4), 0);

    RenderedPage page(db_, pagehost::layout::Pages(db_).at(0), (dir_ / "fraction.png").string());
    std::string error;
    ASSERT_TRUE(page.Render(error)) << error;
    const std::vector<RenderedPage::Glyph> glyphs = page.Glyphs(20, 100);
    ASSERT_EQ(glyphs.size(), 4U);
    const RenderedPage::Glyph &numerator = glyphs[0], &slash = glyphs[1], &denominator = glyphs[2],
                              &whole = glyphs[3];
    EXPECT_EQ(slash.text, "\u2044");
    const double baseline = whole.baseline;
    const double capHeight = baseline - 40 * 0.7;
    EXPECT_GT(page.Ink(numerator.left, capHeight, numerator.right, baseline - 22), 0)
        << "the numerator drawn";
    // (Its left half: the fraction slash reaches back under the numerator.)
    EXPECT_EQ(page.Ink(numerator.left, baseline - 8, (numerator.left + numerator.right) / 2, baseline + 2), 0)
        << "the numerator raised";
    EXPECT_GT(page.Ink(denominator.left, baseline - 8, denominator.right, baseline), 0)
        << "the denominator on the baseline";
    EXPECT_EQ(page.Ink(denominator.left, capHeight, denominator.right, baseline - 20), 0)
        << "the denominator small";
    EXPECT_GT(page.Ink(whole.left, capHeight, whole.right, baseline - 20), 0) << "a whole figure full size";
    EXPECT_LT(denominator.right - denominator.left, (whole.right - whole.left) * 0.7);
}

}  // namespace
}  // namespace fractions_test
