// A spread's items on each page, as the spread keeps them, against a walk over every item: with
// items added in page order (where the spread searches by their left edges) and out of it,
// spanning pages, moved and stacked again, and after undo.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "HostFixture.h"
#include "IHierarchy.h"
#include "ISpread.h"
#include "ISpreadLayer.h"
#include "InterfacePtr.h"
#include "Layout.h"

namespace {

namespace layout = pagehost::layout;

// Builds one spread of six pages in a fresh document, so every frame a test makes lands in the
// same spread.
class SpreadItemsTest : public HostFixture {
protected:
    void SetUp() override {
        StartHost("spread-items", "");
        layout::NewDocumentOptions options;
        options.pageCount = 6;
        options.settings.facingPages = kFalse;
        options.settings.pagesPerSpread = 6;
        std::string error;
        db_ = layout::NewLayoutDocument(options, error);
        ASSERT_NE(db_, nullptr) << error;
        spread_ = layout::Spreads(db_)[0];
        ASSERT_EQ(layout::PagesOf(db_, spread_).size(), 6u);
    }
    // Makes a frame 100 tall, from y 100 to 200, whose left edge is at `left`; a failed creation
    // is reported and returns kInvalidUID.
    UID Frame(double left, double width) {
        std::string error;
        const UID uid = layout::ProcessCreateFrame(db_, spread_, kInvalidUID, kSplineItemBoss, 0,
                                                   PMRect(left, 100, left + width, 200), error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // Every page's items: as the spread answers, and as a walk over every item finds them.
    std::vector<std::string> Kept() const {
        // Lists each page's items in the order the spread's own GetItemsOnPage gives them; the
        // lines are compared as strings, so order counts as much as membership.
        std::vector<std::string> out;
        InterfacePtr<ISpread> s = layout::QueryObject<ISpread>(db_, spread_);
        for (int32 p = 0; p < s->GetNumPages(); ++p) {
            UIDList on(db_);
            s->GetItemsOnPage(p, &on, kFalse, kFalse);
            std::string line = "page " + std::to_string(p) + ":";
            for (int32 i = 0; i < on.Length(); ++i) line += " " + std::to_string(on[i].Get());
            out.push_back(line);
        }
        return out;
    }
    // Finds each page's items by brute force: every item on the spread's non-guide layers whose
    // bounds intersect the page's, listed layer by layer in child order.
    std::vector<std::string> Walked() const {
        std::vector<std::string> out;
        const std::vector<UID> pages = layout::PagesOf(db_, spread_);
        const std::vector<UID> layers = layout::Children(db_, spread_);
        for (size_t p = 0; p < pages.size(); ++p) {
            std::string line = "page " + std::to_string(p) + ":";
            // The walk starts at the spread's second child; the first is never searched.
            for (size_t l = 1; l < layers.size(); ++l) {
                InterfacePtr<ISpreadLayer> sl = layout::QueryObject<ISpreadLayer>(db_, layers[l]);
                if (sl->IsGuideLayer()) continue;
                for (const UID item : layout::Children(db_, layers[l])) {
                    if (layout::SpreadBounds(db_, item).Intersects(layout::SpreadBounds(db_, pages[p])))
                        line += " " + std::to_string(item.Get());
                }
            }
            out.push_back(line);
        }
        return out;
    }

    IDataBase* db_ = nullptr;
    UID spread_;
};

TEST_F(SpreadItemsTest, ItemsOnEachPageAsAWalkFindsThem) {
    // Pages are 612 wide, side by side from 0.
    std::vector<UID> frames;
    std::string error;
    struct Step {
        const char* name;
        std::function<bool()> run;
    };
    const Step steps[] = {
        {"a frame on each page, in page order",
         [&] {
             // Frame p spans 612p+50 to 612p+150, well inside page p, and frames are created left
             // to right.
             for (int p = 0; p < 6; ++p) frames.push_back(Frame(612.0 * p + 50, 100));
             return true;
         }},
        {"the last frame moved within its page",
         [&] { return layout::ProcessMoveItems(db_, UIDList(db_, frames[5]), PMPoint(300, 0), error); }},
        {"the first frame moved onto the second page",
         [&] { return layout::ProcessMoveItems(db_, UIDList(db_, frames[0]), PMPoint(612, 0), error); }},
        {"undone", [] { return pagehost::cmd::Undo(); }},
        {"a frame across two pages", [&] { return Frame(580, 100) != kInvalidUID; }},
        {"a wide frame, then a frame to the left of it",
         [&] { return Frame(700, 2000) != kInvalidUID && Frame(100, 50) != kInvalidUID; }},
        {"a frame touching a page's edge only", [&] { return Frame(1224 - 60, 60) != kInvalidUID; }},
        {"the second frame moved to the last page",
         [&] { return layout::ProcessMoveItems(db_, UIDList(db_, frames[1]), PMPoint(612 * 4, 0), error); }},
        {"undone again", [] { return pagehost::cmd::Undo(); }},
        {"the last frame stacked first",
         [&] {
             InterfacePtr<IHierarchy> item = layout::QueryObject<IHierarchy>(db_, frames[5]);
             InterfacePtr<IHierarchy> holder = layout::QueryObject<IHierarchy>(db_, item->GetParentUID());
             // The restack runs inside a command sequence, so the next step can undo it.
             ICommandSequence* seq = CmdUtils::BeginCommandSequence();
             holder->AddChild(frames[5], 0);
             return CmdUtils::EndCommandSequence(seq) == kSuccess;
         }},
        {"and back", [] { return pagehost::cmd::Undo(); }},
        {"a frame far off the pages", [&] { return Frame(-3000, 100) != kInvalidUID; }},
    };
    // Checked before any frame exists, while every page is empty.
    EXPECT_EQ(Kept(), Walked());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // ASSERT stops at the first failed step, because later steps index into `frames`.
        ASSERT_TRUE(step.run()) << error;
        EXPECT_EQ(Kept(), Walked());
    }
}

}  // namespace
