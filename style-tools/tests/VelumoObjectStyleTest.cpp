// Grouping page items by their look, and the object-style creation's progress tasks, on a
// fixture document.
#include <gtest/gtest.h>

#include "FixtureDocument.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IObjectStyleGroupManager.h"
#include "IWorkspace.h"
#include "ISession.h"
#include "IVelumoStyleUtils.h"
#include "VelumoObjectStyleCreation.h"
#include "ProgressAnswers.h"

namespace velumo_test {
namespace {

// Item 0 is the reference; each later item differs from it in one way (or in nothing that counts).
constexpr const char* kItems =
    "swatches:\n"
    "  - {name: Red, color: {space: rgb, values: [255, 0, 0]}}\n"
    "  - {name: Blue, color: {space: rgb, values: [0, 0, 255]}}\n"
    "objectStyles:\n"
    "  - {name: Boxes}\n"
    "stories:\n"
    "  - text: \"a\"\n"
    "  - text: \"b\"\n"
    "  - text: \"c\"\n"
    "  - text: \"d\"\n"
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [0, 0, 50, 50], fill: Red, attributes: {gradientAngle: 10}}\n"
    "      - {type: spline, bounds: [60, 0, 110, 50], fill: Red, attributes: {gradientAngle: 10}}\n"
    "      - {type: spline, bounds: [0, 60, 50, 110], fill: Red, attributes: {gradientAngle: 30}}\n"
    "      - {type: spline, bounds: [0, 60, 50, 110], fill: Red, objectStyle: Boxes, attributes: "
    "{gradientAngle: 10}}\n"
    "      - {type: spline, bounds: [0, 60, 50, 110], fill: Blue, attributes: {gradientAngle: 10}}\n"
    "      - {type: spline, bounds: [0, 60, 50, 110], fill: Red}\n"
    "      - {type: spline, bounds: [0, 60, 50, 110], fill: Red, attributes: {gradientAngle: 10}, anchored: "
    "{position: 2}}\n"
    "      - {type: spline, bounds: [0, 60, 50, 110], fill: Red, attributes: {gradientAngle: 10}, wrap: "
    "{mode: 3}}\n"
    "      - {type: spline, bounds: [0, 60, 50, 110], fill: Red, attributes: {gradientAngle: 10}, contour: "
    "{type: 1}}\n"
    "      - {type: spline, bounds: [0, 60, 50, 110], fill: Red, attributes: {gradientAngle: 10}, frameKind: "
    "4, story: 1}\n"
    "      - {type: spline, bounds: [0, 120, 50, 170], frameKind: 4, story: 2}\n"
    "      - {type: spline, bounds: [60, 120, 110, 170], frameKind: 4, story: 3, columns: 2}\n"
    "      - {type: spline, bounds: [120, 120, 170, 170], frameKind: 4, story: 4, inset: [2, 2, 2, 2]}\n";

// Each test starts its own host in a fresh folder with the plug-in loaded and opens kItems. An
// ASSERT in SetUp stops the test before any case runs on a missing document. Item(n) pairs the nth
// item's UID with that database, and the indices follow the order of the YAML item list.
class VelumoObjectStyleTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("velumo-object-styles");
        AddSuitePlugins({"Velumo.so"});
        Start();
        db_ = OpenFixtureDocument(kItems, "items.yaml");
        ASSERT_NE(db_, nullptr);
    }
    UIDRef Item(int32 n) const { return UIDRef(db_, NthFirstPageItemUID(db_, n)); }

    // db_ is null until SetUp has opened the fixture document.
    IDataBase* db_ = nullptr;
};

// Item 2 differs from item 0 only in its bounds and its gradientAngle, 30 against 10, yet the two
// compare equal. Item 5 has no attributes entry at all, so its count of graphic attributes
// differs. Items 10 to 12 are text frames, compared with each other rather than with item 0.
TEST_F(VelumoObjectStyleTest, EachSettingThatDiffersSeparatesTwoItems) {
    const struct {
        int32 a, b;
        bool equal;
        const char* what;
    } cases[] = {
        {0, 1, true, "the same look"},
        {0, 2, true, "a difference in a class that is never compared"},
        {0, 3, false, "another applied object style"},
        {0, 4, false, "another fill"},
        {0, 5, false, "a different number of graphic attributes"},
        {0, 6, false, "anchored settings"},
        {0, 7, false, "text wrap"},
        {0, 8, false, "contour"},
        {0, 9, false, "a text frame against a shape"},
        {10, 11, false, "text-frame column options"},
        {10, 12, false, "text-frame insets"},
        {10, 10, true, "a text frame with itself"},
    };
    for (const auto& c : cases) {
        // Each pair is checked in both orders, so an answer that depends on which item comes first
        // fails the swapped check.
        EXPECT_EQ(velumo::ItemsHaveEqualObjectSettings(Item(c.a), Item(c.b)), c.equal) << c.what;
        EXPECT_EQ(velumo::ItemsHaveEqualObjectSettings(Item(c.b), Item(c.a)), c.equal)
            << c.what << " (swapped)";
    }
}

// The log is cleared first, so the checks below see this run's progress bar only. A single run
// must open one bar of three steps, reach step 3 without being cancelled, and show the three task
// texts in that order.
TEST_F(VelumoObjectStyleTest, CreationShowsItsThreeTasks) {
    pagehost::progress::ClearProgressLog();
    InterfacePtr<IVelumoStyleUtils> utils(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
    ASSERT_TRUE(utils);
    // The active context is that of the document SetUp opened.
    utils->CreateAllObjectStyles(GetExecutionContextSession()->GetActiveContext());
    const auto& log = pagehost::progress::ProgressLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].steps, 3);
    EXPECT_EQ(log[0].lastStep, 3);
    EXPECT_FALSE(log[0].cancelled);
    const std::vector<std::string> tasks = {"Gathering document information...", "Factorizing objects...",
                                            "Creating new object styles..."};
    EXPECT_EQ(log[0].taskTexts, tasks);
    // The reference look and its twins share one new style; the items that stood apart get theirs.
    EXPECT_FALSE(velumo::DiffersFromObjectStyle(Item(0)));
    EXPECT_FALSE(velumo::DiffersFromObjectStyle(Item(4)));
}

// Styles of three levels: [Basic Graphics Frame] (stroke Black, 1 pt), Red Box on it (fill Red),
// Thick on Red Box (3 pt). Items with what applying a style with overrides cleared leaves: the
// inherited values as their own.
constexpr const char* kChain =
    "swatches:\n"
    "  - {name: Red, color: {space: rgb, values: [255, 0, 0]}}\n"
    "objectStyles:\n"
    "  - {name: Red Box, basedOn: \"[Basic Graphics Frame]\", attributes: {fillColor: Red}}\n"
    "  - {name: Thick, basedOn: Red Box, attributes: {strokeWeight: 3}}\n"
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [0, 0, 50, 50], objectStyle: Red Box, fill: Red, stroke: Black, "
    "attributes: {strokeWeight: 1}}\n"
    "      - {type: spline, bounds: [0, 0, 50, 50], objectStyle: Red Box, fill: Red, stroke: Black, "
    "attributes: {strokeWeight: 2}}\n"
    "      - {type: spline, bounds: [0, 0, 50, 50], objectStyle: \"[Basic Graphics Frame]\", fill: Red, "
    "stroke: Black, attributes: {strokeWeight: 1}}\n"
    "      - {type: spline, bounds: [0, 0, 50, 50], objectStyle: Red Box, fill: Red, stroke: Black, "
    "attributes: {strokeWeight: 3}}\n"
    "      - {type: spline, bounds: [0, 0, 50, 50], objectStyle: Thick, fill: Red, stroke: Black, "
    "attributes: {strokeWeight: 3}}\n";

// This fixture reuses Item and db_ but replaces SetUp instead of chaining it. Only kChain is
// opened, in its own host folder.
class VelumoObjectStyleChainTest : public VelumoObjectStyleTest {
protected:
    void SetUp() override {
        MakeHostFolder("velumo-object-style-chain");
        AddSuitePlugins({"Velumo.so"});
        Start();
        db_ = OpenFixtureDocument(kChain, "chain.yaml");
        ASSERT_NE(db_, nullptr);
    }
};

// An item is compared with its style's values in effect, including those inherited along the
// based-on chain. Item 0 is the case in point: fill from Red Box, stroke Black and 1 pt from
// [Basic Graphics Frame], so it does not differ. Item 2 carries Red Box's fill on [Basic Graphics
// Frame], so it differs, and Red Box is the style that matches its look.
TEST_F(VelumoObjectStyleChainTest, AnItemAgreesWithTheValuesItsStyleInherits) {
    IWorkspace* workspace = GetExecutionContextSession()->GetActiveContext()->GetContextWorkspace();
    InterfacePtr<IObjectStyleGroupManager> styles(workspace, UseDefaultIID());
    ASSERT_TRUE(styles);
    const UID redBox = styles->FindByName(PMString("Red Box")), thick = styles->FindByName(PMString("Thick"));
    const struct {
        int32 item;
        bool differs;
        UID match;
        const char* what;
    } cases[] = {
        {0, false, kInvalidUID, "fill its own, stroke and weight from the style's based-on style"},
        {1, true, kInvalidUID, "a weight no style based on Red Box has"},
        {2, true, redBox, "the look of Red Box on its based-on style"},
        {3, true, thick, "the look of Thick, two of its values from two levels up"},
        {4, false, kInvalidUID, "Thick's own weight and the values it inherits"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(velumo::DiffersFromObjectStyle(Item(c.item)), c.differs) << c.what;
        // A match is looked for only when the item differs. kInvalidUID in a case means no style
        // in the document has the item's look, as with item 1's 2 pt weight.
        if (c.differs) {
            EXPECT_EQ(velumo::FindMatchingObjectStyle(workspace, Item(c.item)), c.match) << c.what;
        }
    }
}

}  // namespace
}  // namespace velumo_test
