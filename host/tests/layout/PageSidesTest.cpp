// Page sides from the pages' numbers and the document's binding, and pages flowing into spreads
// of the document's kind where it allows page shuffling, their items going with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataInterfaces.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "ILayoutUtils.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutIDs.h"

namespace {

namespace layout = pagehost::layout;

constexpr int32 L = ILayoutUtils::kLeftPage;
constexpr int32 R = ILayoutUtils::kRightPage;

class PageSidesTest : public HostFixture {
protected:
    void SetUp() override { StartHost("page-sides"); }

    static std::vector<int32> Sides(IDataBase* db) {
        InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
        std::vector<int32> sides;
        for (const UID page : layout::Pages(db)) sides.push_back(utils->GetPagePosition(UIDRef(db, page)));
        return sides;
    }
    /// The number of pages of each spread, in order.
    static std::vector<size_t> SpreadSizes(IDataBase* db) {
        std::vector<size_t> sizes;
        for (const UID spread : layout::Spreads(db)) sizes.push_back(layout::PagesOf(db, spread).size());
        return sizes;
    }
};

TEST_F(PageSidesTest, SidesFollowTheSectionNumbersAndTheBinding) {
    struct Case {
        const char* what;
        std::string yaml;
        std::vector<int32> sides;
        PMRect lastPage;  // in its spread
    } cases[] = {
        {"numbered from 1",
         "document: {facingPages: true}\nspreads:\n  - pages: [{}]\n  - pages: [{}, {}]\n",
         {R, L, R},
         PMRect(0, 0, 612, 792)},
        // A section starting at 2: page 1 is a left page, its spread's second page the right.
        {"a section starting at 2",
         "document: {facingPages: true}\nspreads:\n  - pages: [{}, {}]\n  - pages: [{}]\nsections:\n"
         "  - {page: 1, start: 2}\n",
         {L, R, L},
         PMRect(-612, 0, 0, 792)},
        // A later section restarting at an odd number puts its first page on the right.
        {"a section restarting at 7",
         "document: {facingPages: true}\nspreads:\n  - pages: [{}]\n  - pages: [{}, {}]\n  - pages: [{}]\n"
         "sections:\n  - {page: 4, start: 7}\n",
         {R, L, R, R},
         PMRect(0, 0, 612, 792)},
        // Spreads binding on the right: odd pages on the left, a spread running right to left.
        {"binding on the right",
         "document: {facingPages: true, binding: right}\nspreads:\n  - pages: [{}]\n  - pages: [{}, {}]\n",
         {L, R, L},
         PMRect(-612, 0, 0, 792)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IDataBase* db = OpenFixtureDocument(c.yaml, "sides.yaml");
        ASSERT_TRUE(db);
        EXPECT_EQ(Sides(db), c.sides);
        EXPECT_EQ(layout::SpreadBounds(db, layout::Pages(db).back()), c.lastPage);
        // The document file and a dump keep the binding.
        std::string dump, error;
        ASSERT_TRUE(pagehost::fixture::DumpDocument(db, "", dump, error)) << error;
        IDataBase* again = OpenFixtureDocument(dump, "again.yaml");
        ASSERT_TRUE(again);
        EXPECT_EQ(Sides(again), c.sides);
    }
}

TEST_F(PageSidesTest, AddedPagesFlowIntoSpreadsOfTheDocumentsKindWithTheirItems) {
    // Page 3 holds an item; a page inserted before page 2 moves page 3 to a new spread of its
    // own as page 4, a left page, and the item goes with it.
    const std::string pages =
        "spreads:\n  - pages: [{}]\n  - pages: [{}, {}]\n    items:\n"
        "      - {type: spline, bounds: [100, 100, 200, 200], label: mine}\n";
    IDataBase* db =
        OpenFixtureDocument("document: {facingPages: true, allowPageShuffle: true}\n" + pages, "flow.yaml");
    ASSERT_TRUE(db);
    const UID third = layout::Pages(db)[2];
    const UID item =
        layout::Children(db, layout::SpreadLayerOf(db, layout::Spreads(db)[1], layout::Layers(db)[1], false))
            .front();
    std::string error;
    ASSERT_NE(layout::ProcessNewPage(db, layout::Spreads(db)[1], 0, 1, error), kInvalidUID) << error;
    EXPECT_EQ(SpreadSizes(db), (std::vector<size_t>{1, 2, 1}));
    EXPECT_EQ(Sides(db), (std::vector<int32>{R, L, R, L}));
    EXPECT_EQ(layout::Pages(db)[3], third);
    EXPECT_EQ(layout::OwnerPage(db, item), third);
    EXPECT_EQ(layout::SpreadBounds(db, item), PMRect(-512, 100, -412, 200));
    // Three more pages at the end: spreads of two, never wider.
    ASSERT_NE(layout::ProcessNewPage(db, layout::Spreads(db).back(), -1, 3, error), kInvalidUID) << error;
    EXPECT_EQ(SpreadSizes(db), (std::vector<size_t>{1, 2, 2, 2}));
    EXPECT_EQ(Sides(db), (std::vector<int32>{R, L, R, L, R, L, R}));
    // The document file keeps the setting.
    std::string dump;
    ASSERT_TRUE(pagehost::fixture::DumpDocument(db, "document", dump, error)) << error;
    EXPECT_NE(dump.find("allowPageShuffle: true"), std::string::npos) << dump;

    // A spread that keeps its pages as placed takes no part: the pages added to the first spread
    // flow on their own, before it.
    db = OpenFixtureDocument(
        "document: {facingPages: true, allowPageShuffle: true}\nspreads:\n  - pages: [{}]\n"
        "  - allowPageShuffle: false\n    pages: [{}, {}, {}]\n",
        "keep.yaml");
    ASSERT_TRUE(db);
    ASSERT_NE(layout::ProcessNewPage(db, layout::Spreads(db)[0], -1, 1, error), kInvalidUID) << error;
    EXPECT_EQ(SpreadSizes(db), (std::vector<size_t>{1, 1, 3}));
    // Without page shuffling, pages stay in the spread they are added to.
    db = OpenFixtureDocument("document: {facingPages: true}\n" + pages, "stay.yaml");
    ASSERT_TRUE(db);
    ASSERT_NE(layout::ProcessNewPage(db, layout::Spreads(db)[1], -1, 2, error), kInvalidUID) << error;
    EXPECT_EQ(SpreadSizes(db), (std::vector<size_t>{1, 4}));
}

}  // namespace
