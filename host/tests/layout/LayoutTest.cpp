// The layout model: page positions in facing spreads, owner pages, sections and page-number
// texts, layers and user layers, hierarchy walks, pasteboard geometry, and the layout commands
// undone and redone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DocumentContent.h"
#include "Documents.h"
#include "IDocumentLayer.h"
#include "IEmbeddedColorList.h"
#include "IFrameSettings.h"
#include "IGraphicAttrList.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "ISwatchUtils.h"
#include "ObjectStyleIDs.h"
#include "SwatchIDs.h"
#include "IRecordedCalls.h"
#include "IGeometry.h"
#include "IGeometryUtils.h"
#include "IPageItemLabel.h"
#include "IHierarchy.h"
#include "ILayoutCmdData.h"
#include "CmdUtils.h"
#include "ILayerList.h"
#include "ILayoutUtils.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "IPageItemIterator.h"
#include "IMargins.h"
#include "IPageItemUtils.h"
#include "IPageList.h"
#include "DataInterfaces.h"
#include "ISession.h"
#include "ISectionList.h"
#include "ISpread.h"
#include "ISpreadLayer.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "ISelectionManager.h"
#include "Selection.h"

namespace {

namespace layout = pagehost::layout;

// Fixture for the layout model tests. Its helpers make documents, read layer names and create
// frames through the pagehost::layout calls. Each helper fails the current test with the reported
// error when its call fails.
class LayoutTest : public HostFixture {
protected:
    // gtest runs this before each test, so each test begins with a host started under the "layout"
    // name.
    void SetUp() override { StartHost("layout", ""); }

    // Only the page count and the facing flag differ from the default options. On failure it
    // records the error and still returns the null database, so callers ASSERT on the result.
    IDataBase* NewDoc(int32 pages, bool facing) {
        layout::NewDocumentOptions options;
        options.pageCount = pages;
        options.settings.facingPages = facing ? kTrue : kFalse;
        std::string error;
        IDataBase* db = layout::NewLayoutDocument(options, error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    }
    // Layer names in document order, the pages layer first, so that a whole layer list can be
    // compared in one EXPECT.
    static std::vector<std::string> LayerNames(IDataBase* db) {
        std::vector<std::string> names;
        for (const UID uid : layout::Layers(db)) names.push_back(layout::LayerName(db, uid).GetUTF8String());
        return names;
    }
    // Creates a spline item on the spread with the given index. Its bounds are in spread
    // coordinates, as the tests read them back through SpreadBounds. With kInvalidUID as the
    // layer, the item lands on the active layer, as LayersStack and CommandsUndoAndRedo show.
    static UID Frame(IDataBase* db, int32 spread, const PMRect& r, UID layer = kInvalidUID) {
        std::string error;
        const UID uid = layout::ProcessCreateFrame(db, layout::Spreads(db)[static_cast<size_t>(spread)],
                                                   layer, kSplineItemBoss, 0, r, error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
};

// Five facing pages give spreads of one, two and two pages.
TEST_F(LayoutTest, NewDocumentHasOneMasterOneLayerAndItsPages) {
    IDataBase* db = NewDoc(5, true);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(layout::Pages(db).size(), 5u);
    // Facing pages: page 1 alone, then pairs.
    std::vector<size_t> perSpread;
    for (const UID spread : layout::Spreads(db)) perSpread.push_back(layout::PagesOf(db, spread).size());
    EXPECT_EQ(perSpread, (std::vector<size_t>{1, 2, 2}));
    ASSERT_EQ(layout::MasterSpreads(db).size(), 1u);
    EXPECT_EQ(layout::MasterName(db, layout::MasterSpreads(db)[0]).GetUTF8String(), "A-Master");
    // The master spread of a facing document holds two pages.
    EXPECT_EQ(layout::PagesOf(db, layout::MasterSpreads(db)[0]).size(), 2u);
    EXPECT_EQ(LayerNames(db), (std::vector<std::string>{"Pages", "Layer 1"}));
    // A new document starts unmodified and with an empty undo history, so making it is not an
    // undoable step.
    EXPECT_FALSE(db->IsModified());
    EXPECT_TRUE(pagehost::cmd::UndoHistory().empty());

    std::string error;
    layout::NewDocumentOptions bad;
    // The two margins add up to 800 points, more than the 612-point default page width that the
    // next test's bounds show. The document is therefore refused, and the error names the margins.
    bad.settings.margins.left = 400;
    bad.settings.margins.right = 400;
    const size_t open = pagehost::document::OpenDocuments().size();
    EXPECT_EQ(layout::NewLayoutDocument(bad, error), nullptr);
    EXPECT_NE(error.find("margins"), std::string::npos) << error;
    // A refused document is not added to the open documents.
    EXPECT_EQ(pagehost::document::OpenDocuments().size(), open);
}

TEST_F(LayoutTest, FacingPagesSitAroundTheBindingAndSpreadsStackOnThePasteboard) {
    IDataBase* db = NewDoc(4, true);
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    ASSERT_TRUE(utils);
    std::vector<int32> positions;
    // Four facing pages: the first sits alone to the right of the binding, then the pages
    // alternate left and right.
    for (const UID page : layout::Pages(db)) positions.push_back(utils->GetPagePosition(UIDRef(db, page)));
    EXPECT_EQ(positions, (std::vector<int32>{ILayoutUtils::kRightPage, ILayoutUtils::kLeftPage,
                                             ILayoutUtils::kRightPage, ILayoutUtils::kLeftPage}));
    const std::vector<UID> pages = layout::Pages(db);
    // Spread coordinates put the binding at x = 0. A left page spans -612 to 0 and a right page
    // spans 0 to 612.
    EXPECT_EQ(layout::SpreadBounds(db, pages[1]), PMRect(-612, 0, 0, 792));
    EXPECT_EQ(layout::SpreadBounds(db, pages[2]), PMRect(0, 0, 612, 792));
    // Same x origin for every spread; the second spread lies below the first with a gap.
    const std::vector<UID> spreads = layout::Spreads(db);
    const PMRect first = layout::PasteboardBounds(db, spreads[0]);
    const PMRect second = layout::PasteboardBounds(db, spreads[1]);
    EXPECT_EQ(first.Top(), PMReal(0));
    // Spreads stack downward: the second spread's top equals the first spread's bottom plus
    // kSpreadGap.
    EXPECT_EQ(second.Top(), first.Bottom() + PMReal(layout::kSpreadGap));
    // Pasteboard coordinates keep the spread's x, so the left page still starts at -612. Its top
    // sits kPasteboardMarginY below its spread's top on the pasteboard.
    EXPECT_EQ(layout::PasteboardBounds(db, pages[1]).Left(), PMReal(-612));
    EXPECT_EQ(layout::PasteboardBounds(db, pages[1]).Top(),
              second.Top() + PMReal(layout::kPasteboardMarginY));

    // Without facing pages, every page reports the single-page position instead of left or right.
    IDataBase* single = NewDoc(2, false);
    for (const UID page : layout::Pages(single))
        EXPECT_EQ(utils->GetPagePosition(UIDRef(single, page)), ILayoutUtils::kSinglePage);
}

TEST_F(LayoutTest, OwnerPagesFollowTheItemsCentre) {
    IDataBase* db = NewDoc(3, true);
    const std::vector<UID> pages = layout::Pages(db);
    struct Case {
        int32 spread;
        PMRect bounds;
        UID owner;
    };
    // Spread 0 holds page 1 (0 to 612). Spread 1 holds page 2 (-612 to 0) and page 3 (0 to 612).
    // Example: the frame from -50 to 200 centres at x = 75, inside page 3. The frame from -700 to
    // -600 centres at -650, off every page, but overlaps page 2 between -612 and -600. The frame
    // from -760 to -700 touches no page.
    const Case cases[] = {
        {0, PMRect(100, 100, 200, 200), pages[0]},      {1, PMRect(-300, 100, -200, 200), pages[1]},
        {1, PMRect(-50, 100, 200, 200), pages[2]},       // straddles the binding, centre on the right
        {1, PMRect(-700, 100, -600, 200), pages[1]},     // mostly on the pasteboard, overlapping page 2
        {1, PMRect(-760, 100, -700, 200), kInvalidUID},  // pasteboard only
    };
    for (const Case& c : cases) {
        const UID item = Frame(db, c.spread, c.bounds);
        // The left edge is streamed so that a failure names its case.
        EXPECT_EQ(layout::OwnerPage(db, item), c.owner) << c.bounds.Left().GetValue();
    }
    // A page answers itself as its own owner page.
    EXPECT_EQ(layout::OwnerPage(db, pages[2]), pages[2]);
    // Asked again once the spread changed: a page added to it owns what lies on it.
    std::string error;
    // Index -1 appends one page at the end of spread 1, to the right of page 3.
    const UID added = layout::ProcessNewPage(db, layout::Spreads(db)[1], -1, 1, error);
    ASSERT_NE(added, kInvalidUID) << error;
    const PMRect on = layout::SpreadBounds(db, added);
    // A frame 40 points square, 10 points inside the added page's top-left corner, so its centre
    // lies on the added page only.
    const UID item = Frame(db, 1, PMRect(on.Left() + 10, on.Top() + 10, on.Left() + 50, on.Top() + 50));
    EXPECT_EQ(layout::OwnerPage(db, item), added);

    // Items on a page index: the spread's items touching page 0 of spread 1, with the page,
    // and the pasteboard beside it.
    InterfacePtr<ISpread> spread = InstantiateAs<ISpread>(db, layout::Spreads(db)[1]);
    UIDList onPage(db);
    // Page index 0 of spread 1 is page 2 (-612 to 0). The frames from -300, -50 and -700 touch it,
    // which gives three items. Setting both flags brings the count to five, with the page itself
    // first.
    spread->GetItemsOnPage(0, &onPage, kFalse, kFalse);
    EXPECT_EQ(onPage.Length(), 3);
    UIDList withPasteboard(db);
    spread->GetItemsOnPage(0, &withPasteboard, kTrue, kTrue);
    EXPECT_EQ(withPasteboard.Length(), 5);
    EXPECT_EQ(withPasteboard[0], pages[1]);
}

// Owner pages, a page's items and the pages' places are kept between questions: after each change
// (pages added before others, moved, resized; items made and moved; undo and redo) they answer
// as a walk of every page and item does.
TEST_F(LayoutTest, PagesAndItemsAreFoundAfterEveryChange) {
    // Two pages without facing. A later step moves a page to a second spread, so the test needs
    // that second spread to exist.
    IDataBase* db = NewDoc(2, false);
    std::string error;
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    ASSERT_TRUE(utils);
    // What a walk finds: "page UID at left,top" for every page, then for every page index of
    // every spread the items touching it, then "item -> owner page" by the items' centres.
    auto walked = [&] {
        std::vector<std::string> out;
        std::vector<UID> items;
        for (const UID spread : layout::Spreads(db)) {
            double x = 0;
            for (const UID page : layout::PagesOf(db, spread)) {
                const PMRect r = layout::SpreadBounds(db, page);
                EXPECT_EQ(r.Left(), PMReal(x)) << page.Get();
                EXPECT_EQ(r.Top(), PMReal(0)) << page.Get();
                x += r.Width().GetValue();
            }
            const std::vector<UID> layers = layout::Children(db, spread);
            const std::vector<UID> pages = layout::PagesOf(db, spread);
            for (size_t p = 0; p < pages.size(); ++p) {
                std::string on = "page " + std::to_string(pages[p].Get()) + ":";
                for (size_t l = 1; l < layers.size(); ++l) {
                    InterfacePtr<ISpreadLayer> sl = InstantiateAs<ISpreadLayer>(db, layers[l]);
                    if (sl->IsGuideLayer()) continue;
                    for (const UID item : layout::Children(db, layers[l])) {
                        if (layout::SpreadBounds(db, item).Intersects(layout::SpreadBounds(db, pages[p])))
                            on += " " + std::to_string(item.Get());
                        // Items are gathered only on each spread's first page pass, so each item
                        // appears once in the owner lines.
                        if (p == 0) items.push_back(item);
                    }
                }
                out.push_back(on);
            }
        }
        for (const UID item : items) {
            UID owner = kInvalidUID;
            const PMPoint centre = layout::SpreadBounds(db, item).GetCenter();
            InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item);
            for (const UID page : layout::PagesOf(db, h->GetSpreadUID())) {
                if (layout::SpreadBounds(db, page).Contains(centre)) owner = page;
            }
            out.push_back(std::to_string(item.Get()) + " -> " + std::to_string(owner.Get()));
        }
        return out;
    };
    // The same from the kept answers.
    auto kept = [&] {
        std::vector<std::string> out;
        std::vector<UID> items;
        for (const UID spread : layout::Spreads(db)) {
            InterfacePtr<ISpread> s = InstantiateAs<ISpread>(db, spread);
            for (int32 p = 0; p < s->GetNumPages(); ++p) {
                UIDList on(db);
                s->GetItemsOnPage(p, &on, kFalse, kFalse);
                std::string line = "page " + std::to_string(s->GetNthPageUID(p).Get()) + ":";
                for (int32 i = 0; i < on.Length(); ++i) line += " " + std::to_string(on[i].Get());
                out.push_back(line);
            }
            UIDList all(db);
            s->GetItemsOnPage(-1, &all, kFalse, kFalse);
            for (int32 i = 0; i < all.Length(); ++i) items.push_back(all[i]);
        }
        for (const UID item : items)
            out.push_back(std::to_string(item.Get()) + " -> " +
                          std::to_string(utils->GetOwnerPageUID(UIDRef(db, item)).Get()));
        return out;
    };
    // This frame exists before any step. `second` is written only by its own step, inside the
    // lambda.
    const UID first = Frame(db, 0, PMRect(100, 100, 200, 200));
    UID second = kInvalidUID;
    struct Step {
        const char* name;
        std::function<bool()> run;
    };
    // Examples: after two pages are appended, the first spread's pages lie at 0, 612 and 1224, so
    // a frame from 1300 falls on the third. A page added first pushes every page 612 to the right.
    // Moving the first frame by 612 carries it onto the next page. The two undos take back the
    // narrowing and the move, and the redo repeats the move, so the kept answers must follow the
    // history as well.
    const Step steps[] = {
        {"pages added at the end",
         [&] { return layout::ProcessNewPage(db, layout::Spreads(db)[0], -1, 2, error) != kInvalidUID; }},
        {"a frame on the third page",
         [&] { return (second = Frame(db, 0, PMRect(1300, 100, 1400, 200))) != kInvalidUID; }},
        {"a page added first, moving the others",
         [&] { return layout::ProcessNewPage(db, layout::Spreads(db)[0], 0, 1, error) != kInvalidUID; }},
        {"a frame moved onto the next page",
         [&] { return layout::ProcessMoveItems(db, UIDList(db, first), PMPoint(612, 0), error); }},
        {"the first page made narrower",
         [&] {
             return layout::ProcessPageSize(db, UIDList(db, layout::PagesOf(db, layout::Spreads(db)[0])[0]),
                                            100, 792, error);
         }},
        {"undone", [&] { return pagehost::cmd::Undo(); }},
        {"undone again", [&] { return pagehost::cmd::Undo(); }},
        {"redone", [&] { return pagehost::cmd::Redo(); }},
        {"a page moved to the other spread",
         [&] {
             return layout::ProcessMovePages(db, UIDList(db, layout::PagesOf(db, layout::Spreads(db)[0])[1]),
                                             layout::Spreads(db)[1], 0, error);
         }},
        {"and back", [&] { return pagehost::cmd::Undo(); }},
    };
    // Before any step, the kept answers and the walk must already agree.
    ASSERT_EQ(kept(), walked());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::vector<std::string> before = kept();
        ASSERT_TRUE(step.run()) << error;
        // Each step must change the kept answers, so every comparison after it really tests an
        // update, not an unchanged state.
        EXPECT_NE(kept(), before);
        EXPECT_EQ(kept(), walked());
    }
}

// Items turned and scaled by their own matrices are found on the pages their spread bounds
// meet, and owned by the page holding their centre, as a walk measuring each item finds them.
TEST_F(LayoutTest, TurnedAndScaledItemsLieWhereTheirBoundsDo) {
    IDataBase* db = NewDoc(1, false);
    std::string error;
    // Two more pages give three pages on one spread, spanning 0 to 1836.
    ASSERT_NE(layout::ProcessNewPage(db, layout::Spreads(db)[0], -1, 2, error), kInvalidUID) << error;
    const UID spread = layout::Spreads(db)[0];
    const std::vector<UID> pages = layout::PagesOf(db, spread);
    // The four transforms applied in turn: a turn of 0.5 radians, a 2 by 0.5 scale, a shear and a
    // half turn.
    const double c = std::cos(0.5), s = std::sin(0.5);
    const PMMatrix matrices[] = {PMMatrix(c, s, -s, c, 0, 0), PMMatrix(2, 0, 0, 0.5, 0, 0),
                                 PMMatrix(1, 0, 0.4, 1, 0, 0), PMMatrix(-1, 0, 0, -1, 0, 0)};
    std::vector<UID> items;
    // Twelve frames 120 wide at x = 150·i, from 0 up to 1770. Each concatenates one transform onto
    // its own inner-to-parent matrix, so its spread bounds differ from the rectangle it was made
    // with.
    for (int i = 0; i < 12; ++i) {
        const UID item = Frame(db, 0, PMRect(150.0 * i, 100, 150.0 * i + 120, 260));
        InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, item);
        ASSERT_TRUE(t);
        PMMatrix m = t->GetInnerToParentMatrix();
        m.Concat(matrices[i % 4]);
        // The matrix is set straight on the interface, with no command. The spread's kept answers
        // must still reflect it when asked below.
        t->SetInnerToParentMatrix(m);
        items.push_back(item);
    }
    InterfacePtr<ISpread> kept = InstantiateAs<ISpread>(db, spread);
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    for (size_t p = 0; p < pages.size(); ++p) {
        UIDList on(db);
        kept->GetItemsOnPage(static_cast<int32>(p), &on, kFalse, kFalse);
        std::vector<UID> found, walked;
        for (int32 i = 0; i < on.Length(); ++i) found.push_back(on[i]);
        for (const UID item : items)
            if (layout::SpreadBounds(db, item).Intersects(layout::SpreadBounds(db, pages[p])))
                walked.push_back(item);
        // Whole vectors are compared, so the kept items must also come in the order the items were
        // made.
        EXPECT_EQ(found, walked) << "page " << p;
    }
    // Only items whose centre lies on a page are checked, against the first page that contains the
    // centre.
    for (const UID item : items) {
        const PMPoint centre = layout::SpreadBounds(db, item).GetCenter();
        UID owner = kInvalidUID;
        for (const UID page : pages) {
            if (owner == kInvalidUID && layout::SpreadBounds(db, page).Contains(centre)) owner = page;
        }
        if (owner != kInvalidUID) {
            EXPECT_EQ(utils->GetOwnerPageUID(UIDRef(db, item)), owner) << item.Get();
        }
    }
}

// An item's owner page on a spread of four pages side by side: the first page holding its centre
// (edges count), else the page it overlaps most (the first of equals), else none.
TEST_F(LayoutTest, TheOwnerPageHoldsTheCentreOrOverlapsMost) {
    IDataBase* db = NewDoc(1, false);
    std::string error;
    ASSERT_NE(layout::ProcessNewPage(db, layout::Spreads(db)[0], -1, 3, error), kInvalidUID) << error;
    const std::vector<UID> pages = layout::PagesOf(db, layout::Spreads(db)[0]);
    ASSERT_EQ(pages.size(), 4u);  // 612 wide each, from x = 0
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    ASSERT_TRUE(utils);
    // Pages span 0–612, 612–1224, 1224–1836 and 1836–2448. Example: 562–662 centres at 612, on a
    // shared edge, and the first page wins. 1100–1400, above the pages, overlaps the second by 124
    // and the third by 176. 1124–1324 overlaps each by 100, so the second, first of equals, wins.
    // 2400–2500 centres at 2450, past 2448, yet overlaps the last page by 48.
    const struct {
        const char* name;
        PMRect bounds;
        int owner;  // index into `pages`, -1 for none
    } cases[] = {
        {"centre inside the first page", PMRect(100, 100, 200, 200), 0},
        {"centre on the edge of two pages", PMRect(562, 100, 662, 200), 0},
        {"centre inside the third page", PMRect(1300, 100, 1400, 200), 2},
        {"above the pages, more over the third", PMRect(1100, -100, 1400, 50), 2},
        {"above the pages, as much over the second as the third", PMRect(1124, -100, 1324, 50), 1},
        {"left of every page", PMRect(-300, 100, -100, 200), -1},
        {"right of every page", PMRect(2500, 100, 2600, 200), -1},
        {"past the last page's right edge, centre outside", PMRect(2400, 100, 2500, 200), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UID item = Frame(db, 0, c.bounds);
        EXPECT_EQ(utils->GetOwnerPageUID(UIDRef(db, item)),
                  c.owner < 0 ? kInvalidUID : pages[static_cast<size_t>(c.owner)]);
    }
}

// Owner pages of items on two layers, turned or not, asked in stacking order, backwards, out of
// order and twice in a row, once the spread keeps its items' bounds: each the page holding the
// item's centre, else the page it overlaps most, as measuring the item finds.
TEST_F(LayoutTest, OwnerPagesAskedInAnyOrderAnswerAsMeasured) {
    IDataBase* db = NewDoc(1, false);
    std::string error;
    ASSERT_NE(layout::ProcessNewPage(db, layout::Spreads(db)[0], -1, 3, error), kInvalidUID) << error;
    const UID upper = layout::MakeLayer(db, PMString("Upper", PMString::kNoTranslate), -1, error);
    ASSERT_NE(upper, kInvalidUID) << error;
    const UID spread = layout::Spreads(db)[0];
    const std::vector<UID> pages = layout::PagesOf(db, spread);
    const double c = std::cos(0.3), s = std::sin(0.3);
    std::vector<UID> items;
    // 24 frames, 160 by 120, stepping 115 from x = -200, so neighbours overlap. Every third lies
    // above the pages, from y = -150 to -30. Odd ones go on the Upper layer. Every fourth,
    // starting from index 1, is turned 0.3 radians.
    for (int i = 0; i < 24; ++i) {
        const double x = -200.0 + 115.0 * i, y = i % 3 == 0 ? -150.0 : 100.0;
        const UID item = Frame(db, 0, PMRect(x, y, x + 160, y + 120), i % 2 ? upper : kInvalidUID);
        if (i % 4 == 1) {
            InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, item);
            ASSERT_TRUE(t);
            PMMatrix m = t->GetInnerToParentMatrix();
            m.Concat(PMMatrix(c, s, -s, c, 0, 0));
            t->SetInnerToParentMatrix(m);
        }
        items.push_back(item);
    }
    // Takes the first page containing the centre. Otherwise it takes the page with the largest
    // positive overlap area, where the strict > keeps the first of equals. When nothing overlaps
    // it answers kInvalidUID.
    auto measured = [&](UID item) {
        const PMRect r = layout::SpreadBounds(db, item);
        for (const UID page : pages)
            if (layout::SpreadBounds(db, page).Contains(r.GetCenter())) return page;
        UID best = kInvalidUID;
        double most = 0;
        for (const UID page : pages) {
            const PMRect p = layout::SpreadBounds(db, page);
            const double w =
                std::min(p.Right(), r.Right()).GetValue() - std::max(p.Left(), r.Left()).GetValue();
            const double h =
                std::min(p.Bottom(), r.Bottom()).GetValue() - std::max(p.Top(), r.Top()).GetValue();
            if (w > 0 && h > 0 && w * h > most) most = w * h, best = page;
        }
        return best;
    };
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    InterfacePtr<ISpread> kept = InstantiateAs<ISpread>(db, spread);
    ASSERT_TRUE(utils && kept);
    UIDList all(db);
    kept->GetItemsOnPage(-1, &all, kFalse, kFalse);
    // Asking with index -1 lists every item of the spread, so the count shows that all 24 frames
    // live on this one spread.
    ASSERT_EQ(all.Length(), static_cast<int32>(items.size()));
    std::vector<UID> stacking;
    for (int32 i = 0; i < all.Length(); ++i) stacking.push_back(all[i]);
    std::vector<UID> backwards(stacking.rbegin(), stacking.rend()), strided, twice;
    // 7 and 24 share no factor, so (i·7) mod 24 visits every index exactly once, in a scattered
    // order.
    for (size_t i = 0; i < stacking.size(); ++i) strided.push_back(stacking[(i * 7) % stacking.size()]);
    // Each item is asked about twice in a row, so a repeated question must give the same answer.
    for (const UID item : stacking) twice.insert(twice.end(), {item, item});
    const std::pair<const char*, const std::vector<UID>*> orders[] = {
        {"stacking order", &stacking}, {"backwards", &backwards}, {"strided", &strided}, {"twice", &twice}};
    for (const auto& [name, order] : orders) {
        SCOPED_TRACE(name);
        for (const UID item : *order)
            EXPECT_EQ(utils->GetOwnerPageUID(UIDRef(db, item)), measured(item)) << item.Get();
    }
}

// Owner pages come from the item's own document: one made after another closed (often at the
// same address, with the same UIDs) never answers from the closed one's pages.
TEST_F(LayoutTest, OwnerPagesComeFromTheItemsOwnDocument) {
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    ASSERT_TRUE(utils);
    std::string error;
    // Each round makes and closes two documents. The wide one has four pages, so a frame from 1300
    // to 1400 is on its third page. The narrow one has a single page from 0 to 612, so the same
    // rectangle lies off every page there. An answer of page 3 could only come from the closed
    // document.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        IDataBase* wide = NewDoc(1, false);
        ASSERT_NE(layout::ProcessNewPage(wide, layout::Spreads(wide)[0], -1, 3, error), kInvalidUID) << error;
        const UID onThird = Frame(wide, 0, PMRect(1300, 100, 1400, 200));
        EXPECT_EQ(utils->GetOwnerPageUID(UIDRef(wide, onThird)),
                  layout::PagesOf(wide, layout::Spreads(wide)[0])[2]);
        pagehost::document::CloseDocument(wide);
        IDataBase* narrow = NewDoc(1, false);
        const UID beside = Frame(narrow, 0, PMRect(1300, 100, 1400, 200));
        EXPECT_EQ(utils->GetOwnerPageUID(UIDRef(narrow, beside)), kInvalidUID);
        pagehost::document::CloseDocument(narrow);
    }
}

// The iterator service walks the front document's items and marks where each new spread begins.
TEST_F(LayoutTest, TheIteratorReportsItemsNewSpreadsAndTheEnd) {
    IDataBase* db = NewDoc(4, true);  // spreads of 1, 2 and 1 pages
    // a is on spread 0. b and c are on spread 1, with c on its left page (-100 to -20). The last
    // spread holds no item.
    const UID a = Frame(db, 0, PMRect(10, 10, 20, 20));
    const UID b = Frame(db, 1, PMRect(10, 10, 20, 20));
    const UID c = Frame(db, 1, PMRect(-100, 10, -20, 20));
    InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
    ASSERT_TRUE(registry);
    InterfacePtr<IK2ServiceProvider> provider(
        registry->QueryDefaultServiceProvider(kPageItemIteratorService));
    InterfacePtr<IPageItemIterator> it(provider, UseDefaultIID());
    ASSERT_TRUE(it);
    std::vector<std::pair<int32, UID>> walk;
    // Start with no database walks the front document. Only its own answer is checked here, and
    // the recorded walk starts from the first Next.
    ASSERT_EQ(it->Start(nullptr, IPageItemIterator::Options()), IPageItemIterator::kItem);
    for (int32 status = it->Next(); status != IPageItemIterator::kDone; status = it->Next())
        walk.push_back({status, it->GetItem().GetUID()});
    using I = IPageItemIterator;
    // kNewSpread entries carry no item. One marks the final spread even though it holds nothing,
    // and no marker comes before the first spread.
    EXPECT_EQ(walk, (std::vector<std::pair<int32, UID>>{{I::kItem, a},
                                                        {I::kNewSpread, kInvalidUID},
                                                        {I::kItem, b},
                                                        {I::kItem, c},
                                                        {I::kNewSpread, kInvalidUID}}));
    // Once done, further calls keep answering kDone.
    EXPECT_EQ(it->Next(), I::kDone);

    pagehost::document::CloseDocument(db);
    // With its only document closed, a fresh Start with no database has nothing to walk.
    EXPECT_EQ(it->Start(nullptr, IPageItemIterator::Options()), I::kDone);
    EXPECT_EQ(it->Next(), I::kDone);
}

// With its second flag the iterator lists each group's members after the group, at any depth;
// without it the top-level items only. The selection takes a member of a group; "Move to Layer"
// refuses one.
TEST_F(LayoutTest, TheIteratorListsMembersOfGroupsAndTheSelectionTakesThem) {
    // A top-level group holding a spline and a nested group with one spline, followed by a loose
    // spline.
    IDataBase* db = OpenFixtureDocument(R"(spreads:
  - pages: [{}]
    items:
      - type: group
        bounds: [20, 20, 200, 200]
        items:
          - {type: spline, bounds: [20, 20, 60, 60]}
          - type: group
            bounds: [100, 100, 200, 200]
            items:
              - {type: spline, bounds: [100, 100, 160, 160]}
      - {type: spline, bounds: [300, 20, 360, 60]}
)",
                                        "groups.yaml");
    ASSERT_NE(db, nullptr);
    // Items are read from the last layer's content spread layer on the first spread.
    const std::vector<UID> top = layout::Children(
        db, layout::SpreadLayerOf(db, layout::Spreads(db).front(), layout::Layers(db).back(), false));
    ASSERT_EQ(top.size(), 2u);
    const std::vector<UID> members = layout::Children(db, top[0]);
    ASSERT_EQ(members.size(), 2u);
    const std::vector<UID> nested = layout::Children(db, members[1]);
    ASSERT_EQ(nested.size(), 1u);
    InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
    InterfacePtr<IK2ServiceProvider> provider(
        registry->QueryDefaultServiceProvider(kPageItemIteratorService));
    InterfacePtr<IPageItemIterator> it(provider, UseDefaultIID());
    ASSERT_TRUE(it);
    // flags[1] is the members switch. With 1, each group is followed by its members, depth first.
    // With 0, only the top-level items come out.
    auto walk = [&](int16 members) {
        IPageItemIterator::Options options;
        options.flags[1] = members;
        std::vector<UID> items;
        it->Start(db, options);
        for (int32 status = it->Next(); status != IPageItemIterator::kDone; status = it->Next())
            if (status == IPageItemIterator::kItem) items.push_back(it->GetItem().GetUID());
        return items;
    };
    EXPECT_EQ(walk(1), (std::vector<UID>{top[0], members[0], members[1], nested[0], top[1]}));
    EXPECT_EQ(walk(0), top);

    // The nested spline is selectable though not top level. Selecting it keeps exactly that item,
    // not its enclosing group.
    EXPECT_TRUE(pagehost::selection::IsSelectablePageItem(db, nested[0]));
    EXPECT_FALSE(pagehost::selection::IsTopLevelPageItem(db, nested[0]));
    EXPECT_TRUE(pagehost::selection::IsTopLevelPageItem(db, top[0]));
    pagehost::selection::ActiveSelection()->SelectPageItems(UIDList(db, nested[0]),
                                                            ISelectionManager::kReplaceSelection);
    const UIDList selected = pagehost::selection::ActiveSelection()->GetSelectedItems();
    ASSERT_EQ(selected.Length(), 1);
    EXPECT_EQ(selected[0], nested[0]);
}

// What a frame holds: the groups and frames pasted into it are page items of their own, listed
// after it by the walk and taken by the selection at any depth; an image or placed graphic inside
// a frame, and a text frame's columns, are reached through their frame. A graphic that is a
// member of a group is a member like any other.
TEST_F(LayoutTest, TheIteratorListsWhatFramesHoldAndTheSelectionTakesIt) {
    // The first frame holds a group whose members are a frame holding a PDF and a loose PDF. The
    // second is a text frame (kind 4, story 1) whose child is its column item. The third holds an
    // image.
    IDataBase* db = OpenFixtureDocument(R"(stories:
  - text: "words"
spreads:
  - pages: [{}]
    items:
      - type: spline
        bounds: [20, 20, 200, 200]
        items:
          - type: group
            bounds: [20, 20, 200, 200]
            items:
              - type: spline
                bounds: [20, 20, 100, 100]
                items: [{type: pdf, bounds: [20, 20, 100, 100]}]
              - {type: pdf, bounds: [120, 120, 200, 200]}
      - {type: spline, bounds: [300, 20, 400, 60], frameKind: 4, story: 1}
      - type: spline
        bounds: [300, 100, 400, 200]
        items: [{type: image, bounds: [300, 100, 400, 200]}]
)",
                                        "frames.yaml");
    ASSERT_NE(db, nullptr);
    const std::vector<UID> top = layout::Children(
        db, layout::SpreadLayerOf(db, layout::Spreads(db).front(), layout::Layers(db).back(), false));
    ASSERT_EQ(top.size(), 3u);
    // Answers kInvalidUID for a missing child, so the ASSERT below catches a fixture that built a
    // different tree.
    const auto child = [&](UID item, size_t i) {
        const std::vector<UID> children = layout::Children(db, item);
        return i < children.size() ? children[i] : kInvalidUID;
    };
    const UID group = child(top[0], 0), inner = child(group, 0), innerGraphic = child(inner, 0),
              memberGraphic = child(group, 1), columns = child(top[1], 0), image = child(top[2], 0);
    for (const UID uid : {group, inner, innerGraphic, memberGraphic, columns, image})
        ASSERT_NE(uid, kInvalidUID);

    InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
    InterfacePtr<IK2ServiceProvider> provider(
        registry->QueryDefaultServiceProvider(kPageItemIteratorService));
    InterfacePtr<IPageItemIterator> it(provider, UseDefaultIID());
    ASSERT_TRUE(it);
    std::vector<UID> walked;
    it->Start(db, IPageItemIterator::Options());
    for (int32 status = it->Next(); status != IPageItemIterator::kDone; status = it->Next())
        if (status == IPageItemIterator::kItem) walked.push_back(it->GetItem().GetUID());
    // The walk lists frames, groups and the frames pasted into them, plus a PDF that is a group
    // member. It skips a PDF directly inside a frame, the text frame's columns and the image.
    EXPECT_EQ(walked, (std::vector<UID>{top[0], group, inner, memberGraphic, top[1], top[2]}));

    struct Case {
        const char* what;
        UID item;
        bool own;
    };
    // `own` means listed by the iterator, selectable, and taken by the selection. For the other
    // items, selecting them leaves the selection empty.
    for (const Case& c :
         {Case{"frame", top[0], true}, Case{"group in frame", group, true},
          Case{"frame in group in frame", inner, true},
          Case{"graphic in frame in group in frame", innerGraphic, false},
          Case{"graphic in group in frame", memberGraphic, true},
          Case{"text frame's columns", columns, false}, Case{"image in frame", image, false}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(it->IsListed(UIDRef(db, c.item)) != kFalse, c.own);
        EXPECT_EQ(pagehost::selection::IsSelectablePageItem(db, c.item), c.own);
        pagehost::selection::ActiveSelection()->SelectPageItems(UIDList(db, c.item),
                                                                ISelectionManager::kReplaceSelection);
        EXPECT_EQ(pagehost::selection::ActiveSelection()->GetSelectedItems().Length(), c.own ? 1 : 0);
    }
    // A group pasted into a frame is not a top-level page item.
    EXPECT_FALSE(pagehost::selection::IsTopLevelPageItem(db, group));
}

TEST_F(LayoutTest, SectionsNumberPagesAndPageListTexts) {
    IDataBase* db = NewDoc(8, false);
    const std::vector<UID> pages = layout::Pages(db);
    InterfacePtr<ISectionList> sections = InstantiateAs<ISectionList>(db, db->GetRootUID());
    InterfacePtr<IPageList> list = InstantiateAs<IPageList>(db, db->GetRootUID());
    ASSERT_TRUE(sections && list);
    EXPECT_EQ(sections->GetSectionCount(), 1);
    // Page 4 starts a section with prefix "B-", numbered from 10, so pages 4 to 6 read B-10 to
    // B-12.
    sections->SetSection(pages[3], PMString("B-"), 10);
    sections->SetSection(pages[6], PMString(), 0);  // continues the numbering
    EXPECT_EQ(sections->GetSectionCount(), 3);
    EXPECT_EQ(sections->GetSectionFirstPage(1), pages[3]);
    // The first two sections hold three pages each. The third continues from 12, so it starts at
    // 13.
    EXPECT_EQ(sections->GetSectionPageCount(0), 3);
    EXPECT_EQ(sections->GetSectionPageCount(1), 3);
    EXPECT_EQ(sections->GetSectionStartNumber(2), 13);
    // The page index ignores sections: the sixth page is index 5.
    EXPECT_EQ(list->GetPageIndex(pages[5]), 5);
    // kTrue includes the section prefix and kFalse leaves it out.
    EXPECT_EQ(list->GetPageString(pages[4], kTrue).GetUTF8String(), "B-11");
    EXPECT_EQ(list->GetPageString(pages[6], kFalse).GetUTF8String(), "13");

    struct Case {
        std::vector<int> indexes;
        const char* text;
    };
    // Three or more consecutive numbers in one section join as a range ("1-3"), while two are
    // listed singly ("1, 2"). A section boundary breaks a run: the pages numbered 12, 13 and 14
    // span two sections, so they are listed singly. An empty set gives an empty string.
    for (const Case& c :
         {Case{{0, 1, 2}, "1-3"}, Case{{0, 1}, "1, 2"}, Case{{0, 2, 4}, "1, 3, 11"},
          Case{{1, 2, 3, 4, 5}, "2, 3, 10-12"}, Case{{5, 6, 7}, "12, 13, 14"}, Case{{}, ""}}) {
        UIDList set(db);
        for (const int i : c.indexes) set.Append(pages[static_cast<size_t>(i)]);
        EXPECT_EQ(list->GetPageListString(set, kFalse, kFalse, kFalse, kFalse, kTrue).GetUTF8String(),
                  c.text);
    }
}

TEST_F(LayoutTest, LayersStackWithTheirSpreadLayersAndHierarchyWalks) {
    IDataBase* db = NewDoc(2, false);
    std::string error;
    // The new layer goes on top and becomes the active layer.
    const UID top = layout::ProcessNewLayer(db, PMString("Top"), error);
    ASSERT_NE(top, kInvalidUID) << error;
    EXPECT_EQ(LayerNames(db), (std::vector<std::string>{"Pages", "Layer 1", "Top"}));
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db->GetRootUID());
    EXPECT_EQ(layers->FindByName(PMString("Top")), top);
    EXPECT_EQ(layers->GetActiveLayerUID(), top);
    // The pages layer is not a user layer, and the content list of layers holds only the two user
    // layers.
    EXPECT_FALSE(InstantiateAs<IDocumentLayer>(db, layers->GetNthLayerUID(0))->IsUserLayer());
    EXPECT_EQ(pagehost::document::ContentList(db, pagehost::document::ContentKind::kLayer),
              (std::vector<UID>{layers->GetNthLayerUID(1), top}));

    // Each spread holds a content and a guide layer per document layer.
    const UID spread = layout::Spreads(db)[0];
    InterfacePtr<ISpread> s = InstantiateAs<ISpread>(db, spread);
    // kTrue asks for the guide spread layer of a document layer, and kFalse asks for its content
    // spread layer.
    const UID guides = s->QueryLayerUID(top, kTrue);
    InterfacePtr<ISpreadLayer> sl = InstantiateAs<ISpreadLayer>(db, guides);
    ASSERT_TRUE(sl);
    EXPECT_EQ(sl->GetDocLayerUID(), top);
    EXPECT_TRUE(sl->IsGuideLayer());
    // Three document layers, each with a content and a guide spread layer, give six children.
    EXPECT_EQ(InstantiateAs<IHierarchy>(db, spread)->GetChildCount(), 6);

    const UID frame = Frame(db, 0, PMRect(10, 10, 50, 50));
    InterfacePtr<IHierarchy> fh = InstantiateAs<IHierarchy>(db, frame);
    EXPECT_EQ(fh->GetSpreadUID(), spread);
    EXPECT_EQ(fh->GetLayerUID(), s->QueryLayerUID(top, kFalse));
    InterfacePtr<ILayerUtils> lu(UtilsBoss::QueryUtils<ILayerUtils>());
    EXPECT_EQ(lu->GetSpreadLayerUID(UIDRef(db, frame)), fh->GetLayerUID());
    EXPECT_EQ(lu->GetActiveDocLayerUID(db), top);
    UIDList frames(db);
    // Filtering by IID_IFRAMEKIND finds only the frame. IID_IUNKNOWN takes everything below the
    // spread.
    InstantiateAs<IHierarchy>(db, spread)->GetDescendants(&frames, IID_IFRAMEKIND);
    EXPECT_EQ(frames.Length(), 1);
    UIDList all(db);
    InstantiateAs<IHierarchy>(db, spread)->GetDescendants(&all, IID_IUNKNOWN);
    EXPECT_EQ(all.Length(), 6 + 1 + 1);  // spread layers, the page, the frame

    // A name stands for one layer, and the pages layer and the last user layer stay.
    EXPECT_EQ(layout::ProcessNewLayer(db, PMString("Top"), error), kInvalidUID);
    EXPECT_NE(error.find("already has a layer named Top"), std::string::npos);
    // The pages layer cannot be deleted.
    EXPECT_FALSE(layout::ProcessDeleteLayer(db, layers->GetNthLayerUID(0), error));
    // Deleting Top also removes the frame made on it.
    ASSERT_TRUE(layout::ProcessDeleteLayer(db, top, error)) << error;
    EXPECT_FALSE(db->IsValidUID(frame));
    // Layer 1 is now the last user layer, so deleting it is refused with the reason.
    EXPECT_FALSE(layout::ProcessDeleteLayer(db, layers->GetNthLayerUID(1), error));
    EXPECT_NE(error.find("at least one layer"), std::string::npos);
}

// Every layout command is one step that undo takes back and redo repeats, with the name index
// staying true through both.
TEST_F(LayoutTest, PageItemsCarryGraphicAttributesAndAnAppliedStyle) {
    IDataBase* db = NewDoc(1, false);
    const UID frame = Frame(db, 0, PMRect(10, 10, 110, 60));
    InterfacePtr<IGraphicAttributeUtils> attrs(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
    ASSERT_TRUE(attrs && swatches);
    const UID black = swatches->GetBlackSwatchUID(db);
    ASSERT_NE(black, kInvalidUID) << "a new document has the standard swatches";
    UIDList items(db);
    items.Append(frame);
    // A rendering command that sets the black swatch as the fill of the frame alone.
    InterfacePtr<ICommand> fill(
        attrs->CreateRenderingCommand(kFillSwatchAttrBoss, black, &items, kTrue, kTrue));
    ASSERT_TRUE(fill);
    ASSERT_EQ(CmdUtils::ProcessCommand(fill), kSuccess);
    InterfacePtr<IGraphicStyleDescriptor> holder(
        InstantiateAs<IGraphicStyleDescriptor>(db, frame, IID_IGRAPHICSTYLEDESCRIPTOR));
    UID uid;
    // The fill is read back through the frame's graphic style descriptor.
    ASSERT_EQ(attrs->GetFillRenderingUID(uid, holder), kSuccess);
    EXPECT_EQ(uid, black);
    InterfacePtr<IGraphicAttrList> list(InstantiateAs<IGraphicAttrList>(db, frame, IID_IGRAPHICATTRLIST));
    ASSERT_TRUE(list);
    EXPECT_GT(list->CountAttributes(), 0);
    // A frame also carries an applied object style interface.
    InterfacePtr<IUIDData> applied(InstantiateAs<IUIDData>(db, frame, IID_IAPPLIEDOBJECTSTYLE));
    EXPECT_TRUE(applied);
    ASSERT_TRUE(pagehost::cmd::Undo());
    // After the undo, reading the fill fails instead of answering another swatch.
    EXPECT_EQ(attrs->GetFillRenderingUID(uid, holder), kFailure);
}

TEST_F(LayoutTest, CommandsUndoAndRedo) {
    IDataBase* db = NewDoc(1, false);
    std::string error;
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db->GetRootUID());
    const UID layer1 = layers->GetNthLayerUID(1);
    using Snapshot = std::vector<std::string>;
    // The snapshot covers layer names, page and spread counts, page sizes and places, items with
    // their flags, the layer's visibility and lock, the active layer, the guide count and the
    // first page's master. Any step's effect therefore shows in it.
    auto snapshot = [&] {
        Snapshot s = LayerNames(db);
        s.push_back("pages " + std::to_string(layout::Pages(db).size()) + " spreads " +
                    std::to_string(layout::Spreads(db).size()));
        for (const UID page : layout::Pages(db)) {
            const PMRect r = layout::PasteboardBounds(db, page);
            s.push_back("page " + std::to_string(page.Get()) + " " + std::to_string(r.Width().GetValue()) +
                        " at " + std::to_string(r.Left().GetValue()) + "," +
                        std::to_string(r.Top().GetValue()));
        }
        for (const UID spread : layout::Spreads(db)) {
            UIDList items(db);
            InstantiateAs<ISpread>(db, spread)->GetItemsOnPage(-1, &items);
            for (int32 i = 0; i < items.Length(); ++i) {
                const PMRect r = layout::SpreadBounds(db, items[i]);
                InterfacePtr<IBoolData> flag = InstantiateAs<IBoolData>(db, items[i], IID_IITEMFLAG);
                s.push_back("item " + std::to_string(r.Left().GetValue()) + "," +
                            std::to_string(r.Top().GetValue()) + (flag && flag->Get() ? " flagged" : ""));
            }
        }
        InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, layer1);
        s.push_back(std::string(l->IsVisible() ? "visible" : "hidden") + (l->IsLocked() ? " locked" : ""));
        s.push_back("active " + layout::LayerName(db, layers->GetActiveLayerUID()).GetUTF8String());
        s.push_back("guides " +
                    std::to_string(
                        layout::Children(db, layout::SpreadLayerOf(db, layout::Spreads(db)[0], layer1, true))
                            .size()));
        InterfacePtr<IMasterPage> master = InstantiateAs<IMasterPage>(db, layout::Pages(db)[0]);
        s.push_back("master " + layout::MasterName(db, master->GetMasterSpreadUID()).GetUTF8String());
        return s;
    };
    UID frame = kInvalidUID;
    UID made = kInvalidUID;
    struct Step {
        const char* name;
        std::function<bool()> run;
    };
    // Each name is the label the undo history must show for the step. Adding pages and adding a
    // spread with pages both carry "New Page".
    const Step steps[] = {
        {"New Page",
         [&] { return layout::ProcessNewPage(db, layout::Spreads(db)[0], -1, 2, error) != kInvalidUID; }},
        {"New Page", [&] { return layout::ProcessNewSpreadWithPages(db, 1, error) != kInvalidUID; }},
        {"New Layer",
         [&] { return (made = layout::ProcessNewLayer(db, PMString("Art"), error)) != kInvalidUID; }},
        {"Create Frame", [&] { return (frame = Frame(db, 0, PMRect(10, 20, 110, 220))) != kInvalidUID; }},
        {"Move", [&] { return layout::ProcessMoveItems(db, UIDList(db, frame), PMPoint(5, -5), error); }},
        {"New Guide",
         [&] {
             return layout::ProcessNewGuide(db, layout::Spreads(db)[0], layer1, true, 100, error) !=
                    kInvalidUID;
         }},
        {"Set Item Flag", [&] { return layout::ProcessSetItemFlag(db, UIDList(db, frame), true, error); }},
        {"New Spread", [&] { return layout::ProcessNewSpread(db, 0, 2, error) != kInvalidUID; }},
        {"Move Pages",
         [&] {
             return layout::ProcessMovePages(db, UIDList(db, layout::Pages(db)[0]),
                                             layout::Spreads(db).back(), -1, error);
         }},
        {"Page Size",
         [&] { return layout::ProcessPageSize(db, UIDList(db, layout::Pages(db)[1]), 300, 200, error); }},
        {"Apply Master",
         [&] {
             return layout::ProcessApplyMaster(db, UIDList(db, layout::Pages(db)[0]), kInvalidUID, error);
         }},
        {"Set Active Layer", [&] { return layout::ProcessSetActiveLayer(db, layer1, error); }},
        {"Show/Hide Layer", [&] { return layout::ProcessShowLayer(db, layer1, false, error); }},
        {"Lock/Unlock Layer", [&] { return layout::ProcessLockLayer(db, layer1, true, error); }},
        {"Delete Layer", [&] { return layout::ProcessDeleteLayer(db, made, error); }},
    };
    // Each step starts from the previous step's redone state. Its undo must restore the exact
    // snapshot from before it, and its redo the exact snapshot from after it.
    for (const Step& step : steps) {
        const Snapshot before = snapshot();
        ASSERT_TRUE(step.run()) << step.name << ": " << error;
        const Snapshot after = snapshot();
        EXPECT_NE(before, after) << step.name;
        ASSERT_FALSE(pagehost::cmd::UndoHistory().empty());
        EXPECT_EQ(pagehost::cmd::UndoHistory().back(), step.name);
        ASSERT_TRUE(pagehost::cmd::Undo()) << step.name;
        EXPECT_EQ(snapshot(), before) << step.name;
        ASSERT_TRUE(pagehost::cmd::Redo()) << step.name;
        EXPECT_EQ(snapshot(), after) << step.name;
    }
    // The deleted layer's name is free again, and undo gives it back to the layer.
    EXPECT_EQ(layers->FindByName(PMString("Art")), kInvalidUID);
    // The delete was redone in the loop, so one undo brings the layer and its name back.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(layers->FindByName(PMString("Art")), made);
    // A locked layer's items do not move.
    ASSERT_TRUE(layout::ProcessLockLayer(db, made, true, error));
    EXPECT_FALSE(layout::ProcessMoveItems(db, UIDList(db, frame), PMPoint(1, 1), error));
    EXPECT_NE(error.find("is locked"), std::string::npos) << error;
}

TEST_F(LayoutTest, TheLayoutTravelsInTheDocumentFile) {
    IDataBase* db = NewDoc(3, true);
    std::string error;
    const UID art = layout::ProcessNewLayer(db, PMString("Art"), error);
    // The frame spans -100 to 40 on spread 1 and centres at -30, so its owner is the left page,
    // the second page.
    const UID frame = Frame(db, 1, PMRect(-100, 50, 40, 150), art);
    InterfacePtr<ISectionList> sections = InstantiateAs<ISectionList>(db, db->GetRootUID());
    // A section starting at the second page, numbered from 4 with prefix "x", so the third page
    // reads "x5".
    sections->SetSection(layout::Pages(db)[1], PMString("x"), 4);
    const std::string file = (dir_ / "layout.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db, file, error)) << error;
    IDataBase* back = pagehost::document::OpenDocument(file, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(LayerNames(back), (std::vector<std::string>{"Pages", "Layer 1", "Art"}));
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(back, back->GetRootUID());
    // UIDs survive the save and reopen, so UIDs from the first database name the same objects in
    // the reopened one.
    EXPECT_EQ(layers->FindByName(PMString("Art")), art);
    EXPECT_EQ(layout::Pages(back), layout::Pages(db));
    EXPECT_EQ(layout::PasteboardBounds(back, frame), layout::PasteboardBounds(db, frame));
    EXPECT_EQ(layout::OwnerPage(back, frame), layout::Pages(db)[1]);
    InterfacePtr<IPageList> list = InstantiateAs<IPageList>(back, back->GetRootUID());
    EXPECT_EQ(list->GetPageString(layout::Pages(back)[2], kTrue).GetUTF8String(), "x5");
}

// Insets and anchoring are set by their commands (undoable); wrap and contour settings travel
// in the document file.
TEST_F(LayoutTest, FrameSettingsCommandsAndPersistence) {
    IDataBase* db = NewDoc(1, false);
    const UID frame = Frame(db, 0, PMRect(10, 10, 110, 110));
    std::string error;
    // Runs a command on the frame after `fill` sets its data. It then clears the global error
    // code, so a refusal's error is not left set for the next call.
    auto process = [&](ClassID cls, const std::function<void(ICommand*)>& fill) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        cmd->SetItemList(UIDList(db, frame));
        fill(cmd.get());
        const ErrorCode result = CmdUtils::ProcessCommand(cmd.get());
        ErrorUtils::PMResetGlobalErrorCode();
        return result;
    };
    auto inset = [&](const PMRect& r) {
        return process(kSetFrameInsetCmdBoss, [&](ICommand* cmd) {
            InterfacePtr<ILayoutCmdData> data(cmd, IID_ILAYOUTCMDDATA);
            data->Edit().rect = r;
        });
    };
    InterfacePtr<IFrameInset> frameInset = InstantiateAs<IFrameInset>(db, frame);
    ASSERT_TRUE(frameInset);
    EXPECT_EQ(inset(PMRect(4, 6, 4, 6)), kSuccess);
    EXPECT_EQ(frameInset->GetInset(), PMRect(4, 6, 4, 6));
    // A negative inset is refused and leaves the inset as it was.
    EXPECT_NE(inset(PMRect(-1, 0, 0, 0)), kSuccess);
    EXPECT_EQ(frameInset->GetInset(), PMRect(4, 6, 4, 6));
    // Only the accepted inset made an undo step, so one undo returns to the empty rectangle.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(frameInset->GetInset(), PMRect());

    EXPECT_EQ(process(kInlineToAnchoredCmdBoss,
                      [](ICommand* cmd) {
                          InterfacePtr<IAnchoredSettings> settings(cmd, UseDefaultIID());
                          InterfacePtr<IIntData> options(cmd, UseDefaultIID());
                          settings->SetAnchoredPosition(1);
                          options->Set(0x100);
                      }),
              kSuccess);
    EXPECT_EQ(InstantiateAs<IAnchoredSettings>(db, frame)->GetAnchoredPosition(), 1);

    // Wrap, contour options and the PDF colour list are set directly on their interfaces, not
    // through commands. The round trip below checks each of them, along with the anchored position
    // set by command.
    InstantiateAs<ITextWrap>(db, frame)->Set(ITextWrap::kContour, PMRect(1, 2, 3, 4), kTrue);
    // A placed PDF item to carry the embedded colour list.
    const UID placed = layout::ProcessCreateFrame(db, layout::Spreads(db)[0], kInvalidUID, kPlacedPDFItemBoss,
                                                  0, PMRect(0, 0, 10, 10), error);
    InstantiateAs<IEmbeddedColorList>(db, placed, IID_IPDFCOLORLIST)->SetColors({UID(7), UID(9)});
    InstantiateAs<IContourOptions>(db, frame)->Set(4, kTrue);
    const std::string file = (dir_ / "settings.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db, file, error)) << error;
    IDataBase* back = pagehost::document::OpenDocument(file, error);
    ASSERT_NE(back, nullptr) << error;
    InterfacePtr<ITextWrap> wrap = InstantiateAs<ITextWrap>(back, frame);
    EXPECT_EQ(wrap->GetMode(), ITextWrap::kContour);
    EXPECT_EQ(wrap->GetOffsets(), PMRect(1, 2, 3, 4));
    EXPECT_TRUE(wrap->GetInverted());
    EXPECT_EQ(InstantiateAs<IContourOptions>(back, frame)->GetType(), 4);
    EXPECT_EQ(InstantiateAs<IAnchoredSettings>(back, frame)->GetAnchoredPosition(), 1);
    EXPECT_EQ(InstantiateAs<IEmbeddedColorList>(back, placed, IID_IPDFCOLORLIST)->GetColors(),
              (std::vector<UID>{UID(7), UID(9)}));
}

// Bounds, reference points, resizing around a reference point, and duplicating a group with its
// members onto another spread's layer, undone as one step.
TEST_F(LayoutTest, ItemUtilitiesMeasureResizeAndDuplicate) {
    IDataBase* db = NewDoc(2, false);
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    InterfacePtr<IReferencePointUtils> points(UtilsBoss::QueryUtils<IReferencePointUtils>());
    InterfacePtr<IDuplicateUtils> duplicate(UtilsBoss::QueryUtils<IDuplicateUtils>());
    ASSERT_TRUE(geometry && points && duplicate);
    const UID a = Frame(db, 0, PMRect(10, 10, 110, 60));
    const UID b = Frame(db, 0, PMRect(200, 100, 250, 300));
    const PMRect spreadOnPasteboard =
        layout::PasteboardBounds(db, layout::PagesOf(db, layout::Spreads(db)[0])[0]);
    UIDList both(db);
    both.Append(a);
    both.Append(b);
    // The union of 10..110 × 10..60 and 200..250 × 100..300 is 240 wide and 290 tall. Its left
    // edge is in pasteboard coordinates, 10 past the first page's left edge.
    const PMRect all = geometry->GetItemsBounds(both, PMMatrix(), 0);
    EXPECT_EQ(all.Width(), PMReal(240));
    EXPECT_EQ(all.Height(), PMReal(290));
    EXPECT_EQ(all.Left(), spreadOnPasteboard.Left() + PMReal(10));
    // By default the reference point is the union's top-left, (10, 10). With 1 and 2 it is (130,
    // 300), the horizontal middle of 10..250 and the bottom edge.
    EXPECT_EQ(points->GetReferencePoint(both), PMPoint(10, 10));
    EXPECT_EQ(points->GetReferencePoint(both, 1, 2), PMPoint(130, 300));

    // Height to 100 around the top-left corner, then width to 50 around the right edge's middle.
    const PMPoint toPasteboard =
        layout::PasteboardBounds(db, a).LeftTop() - layout::SpreadBounds(db, a).LeftTop();
    // -1 keeps a dimension. Height 100 around (10, 10) gives 10,10,110,110. Width 50 around (110,
    // 60) then keeps the right edge and gives 60..110.
    EXPECT_EQ(geometry->ResizeItems(UIDList(db, a), PMMatrix(), 1, PMPoint(10, 10) + toPasteboard, -1, 100),
              kSuccess);
    EXPECT_EQ(layout::SpreadBounds(db, a), PMRect(10, 10, 110, 110));
    EXPECT_EQ(geometry->ResizeItems(UIDList(db, a), PMMatrix(), 1, PMPoint(110, 60) + toPasteboard, 50, -1),
              kSuccess);
    EXPECT_EQ(layout::SpreadBounds(db, a), PMRect(60, 10, 110, 110));
    // Each resize is its own step, so one undo takes back only the width change.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(layout::SpreadBounds(db, a), PMRect(10, 10, 110, 110));

    // The label is set so the test can check that the copy carries it.
    InstantiateAs<IPageItemLabel>(db, a)->SetLabel(PMString("first"));
    const UID group =
        layout::MakeItem(db, layout::SpreadLayerOf(db, layout::Spreads(db)[0], layout::Layers(db)[1], false),
                         kGroupItemBoss, PMRect(300, 300, 400, 400));
    const UID member = layout::MakeItem(db, group, kSplineItemBoss, PMRect(300, 300, 350, 350));
    UIDList sources(db);
    sources.Append(a);
    sources.Append(group);
    const UID target = layout::SpreadLayerOf(db, layout::Spreads(db)[1], layout::Layers(db)[1], false);
    // Duplicates the frame and the group, offset by (5, 7), onto Layer 1's content layer on the
    // second spread.
    InterfacePtr<ICommand> cmd(duplicate->CreateDuplicateCommand(sources, PMPoint(5, 7), UIDRef(db, target)));
    ASSERT_TRUE(cmd);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    const UIDList copies = *cmd->GetItemList();
    ASSERT_EQ(copies.Length(), 2);
    EXPECT_EQ(layout::Children(db, target), (std::vector<UID>{copies[0], copies[1]}));
    // a, back at 10,10,110,110 after the undo, is copied to 15,17,115,117. The member at 300,300
    // is copied to 305,307.
    EXPECT_EQ(layout::SpreadBounds(db, copies[0]), PMRect(15, 17, 115, 117));
    EXPECT_EQ(InstantiateAs<IPageItemLabel>(db, copies[0])->GetLabel().GetUTF8String(), "first");
    const std::vector<UID> members = layout::Children(db, copies[1]);
    ASSERT_EQ(members.size(), 1u);
    // The member is copied as a new item whose parent is the group's copy, and the original member
    // stays where it was.
    EXPECT_NE(members[0], member);
    EXPECT_EQ(layout::SpreadBounds(db, members[0]), PMRect(305, 307, 355, 357));
    EXPECT_EQ(InstantiateAs<IHierarchy>(db, members[0])->GetParentUID(), copies[1]);
    EXPECT_EQ(layout::SpreadBounds(db, member), PMRect(300, 300, 350, 350));
    // One undo removes both copies and the copied member together.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_TRUE(layout::Children(db, target).empty());
    EXPECT_FALSE(db->IsValidUID(copies[0]));
    EXPECT_FALSE(db->IsValidUID(members[0]));
}

// Every command that moves, sizes or copies items or pages refuses a result past the coordinate
// limit and changes nothing; a result on the limit is taken.
TEST_F(LayoutTest, GeometryCommandsKeepTheirResultsWithinTheLimit) {
    IDataBase* db = NewDoc(2, false);
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    InterfacePtr<IDuplicateUtils> duplicate(UtilsBoss::QueryUtils<IDuplicateUtils>());
    ASSERT_TRUE(geometry && duplicate);
    const UID frame = Frame(db, 0, PMRect(10, 10, 100, 100));
    const UID group =
        layout::MakeItem(db, layout::SpreadLayerOf(db, layout::Spreads(db)[0], layout::Layers(db)[1], false),
                         kGroupItemBoss, PMRect(300, 300, 400, 400));
    layout::MakeItem(db, group, kSplineItemBoss, PMRect(300, 300, 350, 350));
    const UID page = layout::Pages(db)[0];
    const PMPoint toPasteboard =
        layout::PasteboardBounds(db, frame).LeftTop() - layout::SpreadBounds(db, frame).LeftTop();
    // Duplicates the frame onto the second spread with the given offset and reports whether the
    // command ran.
    const auto duplicated = [&](const PMPoint& offset) {
        const UID target = layout::SpreadLayerOf(db, layout::Spreads(db)[1], layout::Layers(db)[1], false);
        InterfacePtr<ICommand> cmd(
            duplicate->CreateDuplicateCommand(UIDList(db, frame), offset, UIDRef(db, target)));
        return cmd && CmdUtils::ProcessCommand(cmd.get()) == kSuccess;
    };
    std::string error;
    struct Case {
        const char* name;
        std::function<bool()> run;
        bool taken;
    };
    const double limit = kMaxCoordinate;
    // Example: moving the frame (right edge 100) by limit−100 puts its right edge on the limit,
    // and moving it by limit puts it 100 past. Moving it up by limit+11 puts its top at −limit−1.
    // The group's right edge at 400, moved by limit−360, ends 40 past. Resizing from the left edge
    // 10 to width limit−10 reaches the limit, and to width limit passes it. Duplicate offsets of
    // limit−100 and limit do the same for the bottom edge at 100.
    const std::vector<Case> cases = {
        {"move past",
         [&] { return layout::ProcessMoveItems(db, UIDList(db, frame), PMPoint(limit, 0), error); }, false},
        {"move far left",
         [&] { return layout::ProcessMoveItems(db, UIDList(db, frame), PMPoint(0, -limit - 11), error); },
         false},
        {"move a group past",
         [&] { return layout::ProcessMoveItems(db, UIDList(db, group), PMPoint(limit - 360, 0), error); },
         false},
        {"move onto the limit",
         [&] { return layout::ProcessMoveItems(db, UIDList(db, frame), PMPoint(limit - 100, 0), error); },
         true},
        {"resize past",
         [&] {
             return geometry->ResizeItems(UIDList(db, frame), PMMatrix(), 1, PMPoint(10, 10) + toPasteboard,
                                          limit, -1) == kSuccess;
         },
         false},
        {"resize onto the limit",
         [&] {
             return geometry->ResizeItems(UIDList(db, frame), PMMatrix(), 1, PMPoint(10, 10) + toPasteboard,
                                          limit - 10, -1) == kSuccess;
         },
         true},
        {"duplicate past", [&] { return duplicated(PMPoint(0, limit)); }, false},
        {"duplicate onto the limit", [&] { return duplicated(PMPoint(0, limit - 100)); }, true},
        {"page size past",
         [&] { return layout::ProcessPageSize(db, UIDList(db, page), limit + 1, 100, error); }, false},
        {"page size reaching past",
         [&] { return layout::ProcessPageSize(db, UIDList(db, page), 2 * limit + 2, 100, error); }, false},
        {"page size on the limit",
         [&] { return layout::ProcessPageSize(db, UIDList(db, page), limit, limit, error); }, true},
    };
    for (const Case& c : cases) {
        // Where the items and pages lie, and how many items the second spread holds.
        const auto bounds = [&] {
            std::vector<PMRect> all;
            for (const UID uid : {frame, group, page, layout::Pages(db)[1]})
                all.push_back(layout::SpreadBounds(db, uid));
            const UID copies =
                layout::SpreadLayerOf(db, layout::Spreads(db)[1], layout::Layers(db)[1], false);
            all.push_back(PMRect(0, 0, static_cast<double>(layout::Children(db, copies).size()), 0));
            return all;
        };
        const std::vector<PMRect> before = bounds();
        const bool done = c.run();
        // Cleared so a refusal's error code does not carry into the next case.
        ErrorUtils::PMResetGlobalErrorCode();
        EXPECT_EQ(done, c.taken) << c.name;
        if (done) {
            const PMRect now = layout::SpreadBounds(db, frame);
            EXPECT_TRUE(IsCoordinate(now.Right().GetValue()) && IsCoordinate(now.Bottom().GetValue()))
                << c.name;
            // Each accepted case is undone, so every case starts from the same state.
            ASSERT_TRUE(pagehost::cmd::Undo()) << c.name;
        }
        EXPECT_EQ(bounds(), before) << c.name;
    }
}

// Pages added, moved or flowed where the layout would put a page past the coordinate limit (its
// spread's row of pages wider than the limit, or a spread stacked lower than a document file
// keeps) are refused and change nothing; up to the limit they are taken. A new document whose
// pages would lie past it is refused with its reason.
TEST_F(LayoutTest, PagesAddedOrMovedPastTheLimitAreRefused) {
    const double limit = kMaxCoordinate;
    // Pages 0.4 of the limit wide and a full limit tall, two to a spread. Three pages give one
    // spread of two pages and one spread of one.
    layout::NewDocumentOptions options;
    options.pageCount = 3;
    options.settings.pageWidth = limit * 0.4;
    options.settings.pageHeight = limit;
    options.settings.pagesPerSpread = 2;
    std::string error;
    IDataBase* db = layout::NewLayoutDocument(options, error);
    ASSERT_NE(db, nullptr) << error;
    // Two spreads: two pages, then one.
    const std::vector<UID> spreads = layout::Spreads(db);
    ASSERT_EQ(spreads.size(), 2u);
    const UID last = layout::Pages(db).back();
    struct Case {
        const char* name;
        std::function<bool()> run;
        bool taken;
    };
    // Row widths: one page plus one is 0.8 of the limit, one plus two is 1.2, and a full spread
    // plus one is 1.2. The last page moved into the two-page spread makes three pages, 1.2. The
    // first page moved onto the one-page spread makes two pages, 0.8. A further spread would stack
    // below two spreads each a limit tall.
    const std::vector<Case> cases = {
        {"a page beside the last spread's page",
         [&] { return layout::ProcessNewPage(db, spreads[1], -1, 1, error) != kInvalidUID; }, true},
        {"two pages beside it, a row past the limit",
         [&] { return layout::ProcessNewPage(db, spreads[1], -1, 2, error) != kInvalidUID; }, false},
        {"a page at the front of a full spread",
         [&] { return layout::ProcessNewPage(db, spreads[0], 0, 1, error) != kInvalidUID; }, false},
        {"a spread stacked past what a file keeps",
         [&] { return layout::ProcessNewSpreadWithPages(db, 1, error) != kInvalidUID; }, false},
        {"a page moved into a full spread",
         [&] { return layout::ProcessMovePages(db, UIDList(db, last), spreads[0], -1, error); }, false},
        {"a page moved onto a spread of one",
         [&] {
             return layout::ProcessMovePages(db, UIDList(db, layout::Pages(db)[0]), spreads[1], -1, error);
         },
         true},
    };
    // Every page with where it lies, and the spreads' places on the pasteboard.
    const auto state = [&] {
        std::vector<std::pair<UID, PMRect>> all;
        for (const UID spread : layout::Spreads(db)) {
            all.emplace_back(spread, layout::PasteboardBounds(db, spread));
            for (const UID page : layout::PagesOf(db, spread))
                all.emplace_back(page, layout::SpreadBounds(db, page));
        }
        return all;
    };
    for (const Case& c : cases) {
        const auto before = state();
        const bool done = c.run();
        ErrorUtils::PMResetGlobalErrorCode();
        EXPECT_EQ(done, c.taken) << c.name;
        // An accepted case must leave every page within the limit, and it is then undone.
        if (done) {
            for (const UID page : layout::Pages(db))
                EXPECT_TRUE(layout::WithinCoordinateLimit(db, page)) << c.name;
            ASSERT_TRUE(pagehost::cmd::Undo()) << c.name;
        }
        EXPECT_EQ(state(), before) << c.name;
    }
    // A row of three pages wider than the limit.
    options.settings.pageWidth = limit * 0.5;
    options.settings.pagesPerSpread = 3;
    error.clear();
    EXPECT_EQ(layout::NewLayoutDocument(options, error), nullptr);
    EXPECT_EQ(error, "the pages would lie past ±1000000000 points");
}

// The commands and utility whose effect is not modelled record what they were given, leave the
// document unchanged and give no undo step.
TEST_F(LayoutTest, OpaqueCallsRecordWhatTheyWereGiven) {
    IDataBase* db = NewDoc(1, false);
    const UID frame = Frame(db, 0, PMRect(10, 10, 110, 60));
    const size_t steps = pagehost::cmd::UndoHistory().size();
    // Runs a command on the frame after `fill` sets its data, and expects success even though the
    // effect is not modelled.
    auto process = [&](ClassID cls, const std::function<void(ICommand*)>& fill) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        ASSERT_TRUE(cmd);
        cmd->SetItemList(UIDList(db, frame));
        fill(cmd.get());
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    };
    process(kFrameLabelCmdBoss, [](ICommand* cmd) {
        // The recorded line repeats these values: kInvalidClass prints as 0x0 and 12.0 prints as
        // 12.
        InterfacePtr<IRecordedCmdData>(cmd, IID_IFRAMELABELCMDDATA)->Set(3, kInvalidClass, 12.0, 6, 0);
    });
    process(kTextContainerCmdBoss,
            [](ICommand* cmd) { InterfacePtr<IIntData>(cmd, UseDefaultIID())->Set(1); });
    process(kItemSwitchCmdBoss,
            [](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, UseDefaultIID())->Set(kTrue); });
    process(kFrameOptionCmdBoss, [](ICommand* cmd) {
        InterfacePtr<IRecordedCmdData>(cmd, IID_IFRAMEOPTIONCMDDATA)->Set(2, 18.0);
    });
    InterfacePtr<IItemEntryUtils> entries(UtilsBoss::QueryUtils<IItemEntryUtils>());
    // The item entry utility gets one pair of values for the frame.
    entries->Apply(UIDRef(db, frame), {{30001, 75.0}});
    char hex[16];
    // Recorded lines name the item by its UID in upper-case hex with a 0x prefix, so the expected
    // strings are built the same way.
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(frame.Get()));
    const std::string item = hex;
    // One line per call, in call order: a hex code, the item, and the values in the order given.
    // No call added an undo step.
    EXPECT_EQ(InstantiateAs<IRecordedCalls>(db, db->GetRootUID())->GetCalls(),
              (std::vector<std::string>{"0x6242 on " + item + ": 3 0x0 12 6 0", "0x299 on " + item + ": 1",
                                        "0x2C29 on " + item + ": true", "0x267 on " + item + ": 2 18",
                                        "0x2C59 on " + item + ": 30001 75"}));
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), steps);
}

}  // namespace

namespace {

TEST_F(LayoutTest, TheItemFlagUtilityAcceptsPageItemsOnly) {
    IDataBase* db = NewDoc(1, false);
    const UID frame = Frame(db, 0, PMRect(10, 10, 100, 100));
    InterfacePtr<IItemFlagUtils> utils(UtilsBoss::QueryUtils<IItemFlagUtils>());
    ASSERT_TRUE(utils);
    // Only a real page item is accepted. A spread, a UID the document does not hold and the null
    // reference are all refused.
    EXPECT_TRUE(utils->CanSetItemFlag(UIDRef(db, frame)));
    EXPECT_FALSE(utils->CanSetItemFlag(UIDRef(db, layout::Spreads(db)[0])));
    EXPECT_FALSE(utils->CanSetItemFlag(UIDRef(db, UID(987654))));
    EXPECT_FALSE(utils->CanSetItemFlag(UIDRef::gNull));
}

}  // namespace
