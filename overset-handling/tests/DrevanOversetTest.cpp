// Overset handling and page creation over a story whose text oversets its one frame: the frame
// grows to the bottom margin and shrinks back to the text, pages are added with empty threaded
// copies of the frame.
#include <string>
#include <vector>

#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DrevanHostFixture.h"
#include "IFrameComposer.h"
#include "IFrameList.h"
#include "IGeometryUtils.h"
#include "ILayoutUtils.h"
#include "IPageList.h"
#include "ITextColumns.h"
#include "ITextUtils.h"
#include "IObserver.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "LayoutIDs.h"

namespace drevan_test {
namespace {

/// Letter pages with 36-point margins: the bottom margin line lies at y = 756, 720 points below
/// the frame's top.
std::string Document(int32 words, const char* frameBounds = "[36, 36, 300, 100]", int32 pages = 1,
                     const char* layer = "Layer 1") {
    std::string text;
    for (int32 i = 0; i < words; ++i) text += "word ";
    std::string pageList;
    for (int32 i = 0; i < pages; ++i) pageList += i ? ", {}" : "{}";
    return std::string("layers:\n  - {name: \"Layer 1\"}\n  - {name: Locked, locked: true}\n") +
           "spreads:\n  - pages: [" + pageList + "]\n    items:\n      - {type: spline, layer: \"" + layer +
           "\", bounds: " + frameBounds +
           ", frameKind: 4, story: 1}\n      - {type: spline, bounds: [320, 36, 576, 100], frameKind: 4, "
           "story: 2}\n"
           "stories:\n  - text: \"" +
           text + "\"\n  - text: \"" + text + "\"\n";
}

class OversetTest : public DrevanHostTest {
protected:
    void SetPrefs(bool16 resize, bool16 append, int32 placement = 0) {
        InterfacePtr<IDrevanPluginData> prefs = QueryDrevanPrefs();
        prefs->SetFlag(resize);
        prefs->SetAppendPage(append);
        prefs->SetPagePlacement(placement);
    }
    InterfacePtr<IFrameList> Frames(int32 n = 0) const {
        return InstantiateAs<IFrameList>(db_, StoryUID(n), IID_IFRAMELIST);
    }
    /// Bounds (pasteboard) of frame `i` of story `n`.
    PMRect FrameBounds(int32 i = 0, int32 n = 0) const {
        InterfacePtr<ITextColumns> column(
            InstantiateAs<ITextColumns>(db_, Frames(n)->GetNthFrameUID(i), IID_ITEXTCOLUMNS));
        InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
        return geometry->GetItemsBounds(UIDList(UIDRef(db_, column->GetGraphicFrameUID())), PMMatrix(), 1);
    }
    bool Overset(int32 n = 0) const {
        InterfacePtr<ITextUtils> text(UtilsBoss::QueryUtils<ITextUtils>());
        return text->IsOverset(UIDRef(db_, StoryUID(n)));
    }
    int32 PageCount() const {
        InterfacePtr<IPageList> pages(InstantiateAs<IPageList>(db_, db_->GetRootUID(), IID_IPAGELIST));
        return pages->GetPageCount();
    }
    /// Processes the handling command over `items` at once (as its scheduled run would).
    void Handle(const UIDList& items) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDrevanHandleOversetCmdBoss));
        ASSERT_TRUE(cmd);
        cmd->SetItemList(items);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    }
    void Handle(int32 n = 0) { Handle(UIDList(UIDRef(db_, StoryUID(n)))); }
    /// Processes page creation for story `n` at once; answers the pages added.
    int32 CreatePage(int32 n = 0) {
        const int32 before = PageCount();
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDrevanCreateDVPageCmdBoss));
        cmd->SetItemList(UIDList(UIDRef(db_, StoryUID(n))));
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
        return PageCount() - before;
    }
    /// Takes the document observer off, so that one handling or page creation runs alone, without
    /// the cycle that the story's overset starts again.
    void StopWatching() const {
        InterfacePtr<IObserver> observer(
            InstantiateAs<IObserver>(db_, db_->GetRootUID(), IID_IDREVANDOCOBSERVER));
        ASSERT_TRUE(observer);
        observer->AutoDetach();
    }
    int32 SpreadCount() const {
        InterfacePtr<ISpreadList> spreads(
            InstantiateAs<ISpreadList>(db_, db_->GetRootUID(), IID_ISPREADLIST));
        return spreads->GetSpreadCount();
    }
    /// The pages of spread `n`.
    std::vector<UID> PagesOfSpread(int32 n) const {
        InterfacePtr<ISpreadList> spreads(
            InstantiateAs<ISpreadList>(db_, db_->GetRootUID(), IID_ISPREADLIST));
        InterfacePtr<ISpread> spread(InstantiateAs<ISpread>(db_, spreads->GetNthSpreadUID(n), IID_ISPREAD));
        std::vector<UID> pages;
        for (int32 i = 0; spread && i < spread->GetNumPages(); ++i) pages.push_back(spread->GetNthPageUID(i));
        return pages;
    }
};

TEST_F(OversetTest, TheLastFrameGrowsToTheMarginAndShrinksBackToTheText) {
    ASSERT_TRUE(Open(Document(120)));
    ASSERT_TRUE(Overset());
    SetPrefs(kTrue, kTrue);
    Handle();
    const PMRect bounds = FrameBounds();
    EXPECT_FALSE(Overset());
    EXPECT_LT(bounds.Height().GetValue(), 720.0);   // shrunk below the margin
    EXPECT_GT(bounds.Height().GetValue(), 64.0);    // grown
    EXPECT_EQ(pagehost::cmd::CountScheduled(), 0);  // no page needed
    // The bisection ends within a couple of points of the smallest height: 3 less oversets.
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    SetPrefs(kFalse, kFalse);
    InterfacePtr<ITextColumns> column(
        InstantiateAs<ITextColumns>(db_, Frames()->GetNthFrameUID(0), IID_ITEXTCOLUMNS));
    const UIDList frame(UIDRef(db_, column->GetGraphicFrameUID()));
    geometry->ResizeItems(frame, PMMatrix(), 1, bounds.LeftTop(), PMReal(-1), bounds.Height() - 3);
    InterfacePtr<IFrameComposer> composer(InstantiateAs<IFrameComposer>(db_, StoryUID(), IID_IFRAMECOMPOSER));
    composer->RecomposeThruLastFrame();
    EXPECT_TRUE(Overset());
}

TEST_F(OversetTest, TextThatOversetsAtTheMarginKeepsTheFrameThereAndSchedulesPages) {
    ASSERT_TRUE(Open(Document(2000)));
    SetPrefs(kTrue, kTrue);
    Handle();
    EXPECT_NEAR(FrameBounds().Height().GetValue(), 720.0, 0.01);
    EXPECT_TRUE(Overset());
    EXPECT_EQ(pagehost::cmd::CountScheduled(), 1);
}

TEST_F(OversetTest, CasesWhereNothingOrOnlyPageCreationHappens) {
    struct Case {
        const char* what;
        const char* bounds;
        const char* layer;
        bool16 resize, append;
        bool twoItems;
        double height;
        int32 scheduled;
    } cases[] = {
        {"resize off: the frame stays, a page is scheduled", "[36, 36, 300, 100]", "Layer 1", kFalse, kTrue,
         false, 64, 1},
        {"resize and add pages off", "[36, 36, 300, 100]", "Layer 1", kFalse, kFalse, false, 64, 0},
        {"two items: nothing", "[36, 36, 300, 100]", "Layer 1", kTrue, kTrue, true, 64, 0},
        {"a frame on a locked layer: nothing", "[36, 36, 300, 100]", "Locked", kTrue, kTrue, false, 64, 0},
        {"a frame on the pasteboard: nothing", "[-400, 36, -136, 100]", "Layer 1", kTrue, kTrue, false, 64,
         0},
        // Within 2 points of the margin: no bisection, the frame is set to the margin.
        {"delta of 1.5: the frame reaches the margin", "[36, 36, 300, 754.5]", "Layer 1", kTrue, kTrue, false,
         720, 1},
        {"below the margin: shortened to it", "[36, 36, 300, 780]", "Layer 1", kTrue, kTrue, false, 720, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ASSERT_TRUE(Open(Document(4000, c.bounds, 1, c.layer)));
        ASSERT_TRUE(Overset());
        SetPrefs(c.resize, c.append);
        if (c.twoItems) {
            UIDList both(db_);
            both.Append(StoryUID(0));
            both.Append(StoryUID(1));
            Handle(both);
        } else {
            Handle();
        }
        EXPECT_NEAR(FrameBounds().Height().GetValue(), c.height, 0.01);
        EXPECT_EQ(pagehost::cmd::CountScheduled(), c.scheduled);
    }
}

TEST_F(OversetTest, PageCreationAddsAPageWithEmptyThreadedCopiesOfMarkedFrames) {
    ASSERT_TRUE(Open(Document(2000)));
    UIDList story(UIDRef(db_, StoryUID(0)));
    ASSERT_EQ(SetMark(story, kTrue), kSuccess);
    InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db_, StoryUID(0), IID_ITEXTMODEL));
    const int32 length = text->TotalLength();
    SetPrefs(kFalse, kTrue);
    StopWatching();
    Handle();
    ASSERT_EQ(pagehost::cmd::CountScheduled(), 1);
    pagehost::cmd::RunIdle();
    EXPECT_EQ(PageCount(), 2);
    ASSERT_EQ(Frames(0)->GetFrameCount(), 2);  // a copy threaded after the last frame
    EXPECT_EQ(Frames(1)->GetFrameCount(), 1);  // the unmarked story's frame is not copied
    EXPECT_EQ(text->TotalLength(), length);    // the copy brought no text and took none
    // The new page follows the first in its spread; the copy lies on it where its source lies on
    // the first page.
    EXPECT_NEAR(FrameBounds(1).Left().GetValue(), FrameBounds(0).Left().GetValue() + 612, 0.01);
    EXPECT_NEAR(FrameBounds(1).Top().GetValue(), FrameBounds(0).Top().GetValue(), 0.01);
}

TEST_F(OversetTest, ThePagePlacementChoosesWhereTheNewPageGoes) {
    // Three one-page spreads; sections start at pages 1 and 3; the story's frame is on page 1.
    std::string text;
    for (int32 i = 0; i < 2000; ++i) text += "word ";
    const std::string yaml =
        "spreads:\n  - pages: [{}]\n    items:\n      - {type: spline, bounds: [36, 36, 300, 100], "
        "frameKind: 4, "
        "story: 1}\n  - pages: [{}]\n  - pages: [{}]\nsections:\n  - {page: 1}\n  - {page: 3}\nstories:\n  - "
        "text: \"" +
        text + "\"\n";
    // placement -> the document index of the new page holding the copy
    const int32 cases[][2] = {{0, 1}, {1, 2}, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Restart();
        ASSERT_TRUE(Open(yaml));
        ASSERT_EQ(SetMark(UIDList(UIDRef(db_, StoryUID(0))), kTrue), kSuccess);
        SetPrefs(kFalse, kTrue, c[0]);
        StopWatching();
        Handle();
        pagehost::cmd::RunIdle();
        ASSERT_EQ(PageCount(), 4);
        ASSERT_EQ(Frames()->GetFrameCount(), 2);
        InterfacePtr<ITextColumns> copy(
            InstantiateAs<ITextColumns>(db_, Frames()->GetNthFrameUID(1), IID_ITEXTCOLUMNS));
        InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
        InterfacePtr<IPageList> pages(InstantiateAs<IPageList>(db_, db_->GetRootUID(), IID_IPAGELIST));
        EXPECT_EQ(pages->GetPageIndex(layout->GetOwnerPageUID(UIDRef(db_, copy->GetGraphicFrameUID()))),
                  c[1]);
    }
}

TEST_F(OversetTest, PageCreationStopsWhenTheLastCopiesTookNothing) {
    // A frame too short for any line: no frame of its size can take the text, and no page is
    // added for it.
    ASSERT_TRUE(Open(Document(50, "[36, 36, 300, 40]")));
    ASSERT_EQ(SetMark(UIDList(UIDRef(db_, StoryUID(0))), kTrue), kSuccess);
    SetPrefs(kFalse, kTrue);
    Handle();
    pagehost::cmd::RunIdle();
    EXPECT_EQ(PageCount(), 1);
    EXPECT_EQ(Frames()->GetFrameCount(), 1);
    EXPECT_TRUE(Overset());
    // A frame that takes lines, followed by one too short for a line on the same page: each new
    // page's copies include the taller frame, so pages are added until the story fits.
    Restart();
    std::string text;
    for (int32 i = 0; i < 400; ++i) text += "word ";
    ASSERT_TRUE(
        Open("spreads:\n  - pages: [{}]\n    items:\n"
             "      - {type: spline, bounds: [36, 36, 300, 100], frameKind: 4, story: 1}\n"
             "      - {type: spline, bounds: [36, 200, 300, 204], frameKind: 4, story: 1}\n"
             "stories:\n  - text: \"" +
             text + "\"\n"));
    ASSERT_EQ(SetMark(UIDList(UIDRef(db_, StoryUID(0))), kTrue), kSuccess);
    SetPrefs(kFalse, kTrue);
    Handle();
    pagehost::cmd::RunIdle();
    EXPECT_GT(PageCount(), 1);
    EXPECT_FALSE(Overset());
    // Text that the copies take keeps the pages coming: each creation makes progress.
    Restart();
    ASSERT_TRUE(Open(Document(160)));
    ASSERT_EQ(SetMark(UIDList(UIDRef(db_, StoryUID(0))), kTrue), kSuccess);
    SetPrefs(kFalse, kTrue);
    Handle();
    pagehost::cmd::RunIdle();
    EXPECT_FALSE(Overset());
    EXPECT_GT(PageCount(), 2);
}

TEST_F(OversetTest, AFrameWhoseTopLiesBelowTheMarginIsNotResized) {
    ASSERT_TRUE(Open(Document(400, "[36, 760, 300, 780]")));
    SetPrefs(kTrue, kTrue);
    StopWatching();
    Handle();
    EXPECT_NEAR(FrameBounds().Height().GetValue(), 20.0, 0.01);
    EXPECT_EQ(pagehost::cmd::CountScheduled(), 1);  // page creation decides
}

TEST_F(OversetTest, TemplateModeBuildsANewSpreadLikeTheSourceSpread) {
    std::string text;
    for (int32 i = 0; i < 2000; ++i) text += "word ";
    const std::string story = "stories:\n  - text: \"" + text + "\"\n";
    const std::string frame =
        "    items:\n      - {type: spline, bounds: [36, 36, 300, 100], frameKind: 4, story: 1}\n";
    const std::string leftFrame =
        "    items:\n      - {type: spline, bounds: [-576, 36, -312, 100], frameKind: 4, story: 1}\n";
    struct Case {
        const char* what;
        std::string yaml;
        int32 spreads, newSpread, newSpreadPages, copies, copyOn;
    } cases[] = {
        // Facing pages, one right page, flag false: a new spread of one page and a pad page before
        // it; the copy lies on the page built from the source, the right one.
        {"one right page", "document: {facingPages: true}\nspreads:\n  - pages: [{}]\n" + frame + story, 2, 1,
         2, 1, 1},
        // The same source spread before a spread of two pages: the new spread goes after the
        // source's, the copy on its page built from the source.
        {"one right page, more spreads",
         "document: {facingPages: true}\nspreads:\n  - pages: [{}]\n" + frame + "  - pages: [{}, {}]\n" +
             story,
         3, 1, 2, 1, 1},
        // A left-right spread with the frame on its right page: both pages copied, no pad.
        {"left and right",
         "document: {facingPages: true}\nspreads:\n  - pages: [{}]\n  - pages: [{}, {}]\n" + frame + story, 3,
         2, 2, 1, 1},
        // The frame on the left page of a left-right spread: the copy on the new left page.
        {"left page",
         "document: {facingPages: true}\nspreads:\n  - pages: [{}]\n  - pages: [{}, {}]\n" + leftFrame +
             story,
         3, 2, 2, 1, 0},
    };
    InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    auto left = [&](UID uid) {
        return geometry->GetItemsBounds(UIDList(UIDRef(db_, uid)), PMMatrix(), 0).Left().GetValue();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ASSERT_TRUE(Open(c.yaml));
        ASSERT_EQ(SetMark(UIDList(UIDRef(db_, StoryUID(0))), kTrue), kSuccess);
        QueryDrevanPrefs()->SetUseTemplate(kTrue);
        StopWatching();
        const int32 before = Frames()->GetFrameCount();
        CreatePage();
        EXPECT_EQ(SpreadCount(), c.spreads);
        const std::vector<UID> made = PagesOfSpread(c.newSpread);
        ASSERT_EQ(static_cast<int32>(made.size()), c.newSpreadPages);
        ASSERT_EQ(Frames()->GetFrameCount() - before, c.copies);
        // The copy lies on its page where the source frame lies on the source page.
        InterfacePtr<ITextColumns> source(
            InstantiateAs<ITextColumns>(db_, Frames()->GetNthFrameUID(before - 1), IID_ITEXTCOLUMNS));
        InterfacePtr<ITextColumns> copy(
            InstantiateAs<ITextColumns>(db_, Frames()->GetNthFrameUID(before), IID_ITEXTCOLUMNS));
        const UID sourcePage = layout->GetOwnerPageUID(UIDRef(db_, source->GetGraphicFrameUID()));
        const UID copyPage = layout->GetOwnerPageUID(UIDRef(db_, copy->GetGraphicFrameUID()));
        EXPECT_EQ(copyPage, made[static_cast<size_t>(c.copyOn)]);
        EXPECT_EQ(layout->GetPagePosition(UIDRef(db_, copyPage)),
                  layout->GetPagePosition(UIDRef(db_, sourcePage)));
        EXPECT_DOUBLE_EQ(left(copy->GetGraphicFrameUID()) - left(copyPage),
                         left(source->GetGraphicFrameUID()) - left(sourcePage));
    }
}

}  // namespace
}  // namespace drevan_test
