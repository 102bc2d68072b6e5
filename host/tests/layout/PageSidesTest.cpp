// Page sides from the pages' numbers and the document's binding, and pages flowing into spreads
// of the document's kind where it allows page shuffling, their items going with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "CommandProcessor.h"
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
    /// Each page item with the page it lies on and its bounds measured from that page's top-left
    /// corner: what must not change for any existing item when pages flow. An item on the
    /// pasteboard goes with the page it went with in `was`, else with its spread's first page.
    struct OnPage {
        UID item, page;
        PMRect bounds;
        bool operator==(const OnPage& o) const {
            return std::tie(item, page, bounds) == std::tie(o.item, o.page, o.bounds);
        }
    };
    static std::vector<OnPage> ItemsOnPages(IDataBase* db, const std::vector<OnPage>& was = {}) {
        std::vector<OnPage> found;
        for (const UID spread : layout::Spreads(db)) {
            for (const UID layer : layout::Layers(db)) {
                for (const UID item : layout::Children(db, layout::SpreadLayerOf(db, spread, layer, false))) {
                    if (db->GetClass(item) == kPageBoss) continue;
                    UID page = layout::OwnerPage(db, item);
                    if (page == kInvalidUID) {
                        const auto it = std::find_if(was.begin(), was.end(),
                                                     [&](const OnPage& o) { return o.item == item; });
                        page = it != was.end() ? it->page : layout::PagesOf(db, spread).front();
                    }
                    const PMPoint corner = layout::SpreadBounds(db, page).LeftTop();
                    PMRect r = layout::SpreadBounds(db, item);
                    r.MoveRel(-corner.X(), -corner.Y());
                    found.push_back({item, page, r});
                }
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const OnPage& a, const OnPage& b) { return a.item < b.item; });
        return found;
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

TEST_F(PageSidesTest, ItemsOfEveryExistingPageStayOnItAtTheirPlaceWhenPagesAreAdded) {
    // Page 1 alone on the right; a spread of pages 2 and 3 each holding a box; where asked, a
    // spread that keeps its pages (4 to 6) and a last page 7, each holding a box, and an item on
    // the second spread's pasteboard.
    const std::string facing =
        "document: {pageWidth: 400, pageHeight: 600, facingPages: true, allowPageShuffle: true}\n";
    const std::string first =
        "spreads:\n  - pages: [{}]\n    items: [{type: spline, bounds: [36, 36, 364, 60], frameKind: 4, "
        "story: 1}]\n  - pages: [{}, {}]\n    items: [{type: spline, bounds: [-364, 36, -36, 300], fill: "
        "Black}, {type: spline, bounds: [36, 36, 364, 300], fill: Black}]\n";
    const std::string text = "stories: [{text: \"One two three\"}]\n";
    const std::string kept =
        "  - allowPageShuffle: false\n    pages: [{}, {}, {}]\n    items: [{type: spline, bounds: [-300, "
        "10, -200, 100]}, {type: spline, bounds: [250, 10, 350, 100]}]\n  - pages: [{}]\n    items: "
        "[{type: spline, bounds: [100, 100, 200, 200]}]\n";
    const std::string pasteboard =
        "  - pages: [{}, {}]\n    items: [{type: spline, bounds: [900, 10, 1000, 100]}]\n";
    struct Case {
        const char* what;
        std::string yaml;
        size_t spread;  // the spread the pages go into, and where
        int32 at, count;
        std::vector<size_t> sizes;  // the spreads' page counts afterwards
    } cases[] = {
        {"one page at the end", facing + first + text, 1, -1, 1, {1, 2, 1}},
        {"one page after page 1", facing + first + text, 0, -1, 1, {1, 2, 1}},
        {"three pages after page 1", facing + first + text, 0, -1, 3, {1, 2, 2, 1}},
        {"before the spread's first page", facing + first + text, 1, 0, 1, {1, 2, 1}},
        {"before a spread that keeps its pages", facing + first + kept + text, 1, -1, 1, {1, 2, 1, 3, 1}},
        {"a pasteboard item with its spread's first page",
         facing + first + pasteboard + text,
         0,
         -1,
         1,
         {1, 2, 2, 1}},
        {"one page a spread",
         "document: {facingPages: false, allowPageShuffle: true}\n" + first + text,
         0,
         -1,
         2,
         {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IDataBase* db = OpenFixtureDocument(c.yaml, "insert.yaml");
        ASSERT_TRUE(db);
        const std::vector<OnPage> before = ItemsOnPages(db);
        const std::vector<UID> pages = layout::Pages(db);
        const std::vector<UID> spreads = layout::Spreads(db);
        pagehost::cmd::ClearUndoHistory();
        std::string error;
        ASSERT_NE(layout::ProcessNewPage(db, spreads[c.spread], c.at, c.count, error), kInvalidUID) << error;
        EXPECT_EQ(SpreadSizes(db), c.sizes);
        EXPECT_EQ(ItemsOnPages(db, before), before);
        // Undone, the document is as it was.
        ASSERT_TRUE(pagehost::cmd::Undo());
        EXPECT_EQ(layout::Pages(db), pages);
        EXPECT_EQ(layout::Spreads(db), spreads);
        EXPECT_EQ(ItemsOnPages(db, before), before);
    }
}

}  // namespace
