// A host story composed into its text frames: threading across two pages, the wax's lines in
// order with their frames and runs, overset and its line count, typing that recomposes only the
// frames it changes and ends as composing from scratch would, a paragraph's spacing applied
// through a text command, undo and redo recomposing what they change, what report labels ask
// of the wax, the notification of each recomposed frame to its column object and to
// the document's observers, and the layout view drawing the lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../command/CoreDataFixture.h"
#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "Documents.h"
#include "GraphicsRecording.h"
#include "IDocFontMgr.h"
#include "IFrameComposer.h"
#include "IUsedFontList.h"
#include "IFrameList.h"
#include "IFrameSettings.h"
#include "IGeometryUtils.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "ISubject.h"
#include "ISwatchUtils.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextUtils.h"
#include "IViewPort.h"
#include "ITextColumns.h"
#include "IWaxStrand.h"
#include "CommandProcessor.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutView.h"
#include "TextAttrValue.h"
#include "TextEdit.h"
#include "TextFrames.h"
#include "compose/StoryComposition.h"
#include "database/DataBaseInternal.h"

namespace {

namespace compose = pagehost::compose;
namespace layout = pagehost::layout;
using coredata_test::gLog;
using coredata_test::gSubjects;

class StoryCompositionTest : public coredata_test::CoreDataTest {
protected:
    void SetUp() override {
        CoreDataTest::SetUp();
        if (HasFatalFailure()) return;
        layout::NewDocumentOptions options;
        options.pageCount = 2;
        std::string error;
        db_ = layout::NewLayoutDocument(options, error);
        ASSERT_NE(db_, nullptr) << error;
    }
    UID Story(const std::string& text) {
        std::string error;
        const UID story =
            pagehost::text::NewStory(db_, WideString(std::u16string(text.begin(), text.end())), error);
        EXPECT_NE(story, kInvalidUID) << error;
        return story;
    }
    // A text frame on page `page` (from 1), bounds from the page's top-left corner.
    UID Frame(int32 page, const PMRect& r, UID story) {
        const UID p = layout::Pages(db_)[static_cast<size_t>(page - 1)];
        PMRect bounds = r;
        const PMRect pageBounds = layout::SpreadBounds(db_, p);
        bounds.MoveRel(pageBounds.Left(), pageBounds.Top());
        InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db_, p);
        const UID layer = layout::SpreadLayerOf(db_, h->GetSpreadUID(), layout::Layers(db_).back(), false);
        std::string error;
        const UID frame = compose::ProcessNewTextFrame(db_, layer, bounds, story, error);
        EXPECT_NE(frame, kInvalidUID) << error;
        return frame;
    }
    // A story of 300 short words in paragraphs of 25 threaded through eight frames, four a page;
    // the frames in `frames`.
    UID EightFrameStory(std::vector<UID>& frames) {
        std::string text;
        for (int i = 0; i < 300; ++i) text += "ab" + std::to_string(i % 10) + (i % 25 == 24 ? "\r" : " ");
        const UID story = Story(text);
        for (int i = 0; i < 8; ++i)
            frames.push_back(Frame(1 + i / 4, PMRect(20, 20 + i % 4 * 80.0, 140, 90 + i % 4 * 80.0), story));
        return story;
    }
    int32 Recompose(UID story) {
        InterfacePtr<IFrameComposer> composer = InstantiateAs<IFrameComposer>(db_, story);
        return composer ? composer->RecomposeThruLastFrame() : -1;
    }
    std::pair<int32, int32> Range(UID frame) {
        InterfacePtr<IMultiColumnTextFrame> mc =
            InstantiateAs<IMultiColumnTextFrame>(db_, compose::MultiColumnItemOf(db_, frame));
        return mc ? std::make_pair(mc->GetTextStart(), mc->GetTextSpan()) : std::make_pair(-1, -1);
    }
    // Every line of the story: "start+span@frame-index:baseline".
    std::vector<std::string> Lines(UID story) {
        std::vector<std::string> out;
        InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db_, story);
        InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db_, story);
        for (int32 i = 0; wax && list && i < wax->GetLineCount(); ++i) {
            WaxLineInfo line;
            wax->GetLine(i, line);
            out.push_back(std::to_string(line.start) + "+" + std::to_string(line.span) + "@" +
                          std::to_string(list->GetFrameIndex(line.frame)) + ":" +
                          std::to_string(line.origin.Y().GetValue()));
        }
        return out;
    }
    IDataBase* db_ = nullptr;
};

TEST_F(StoryCompositionTest, AStoryThreadsAcrossTwoPagesAndOversets) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + (i % 8 == 7 ? "\r" : " ");
    const UID story = Story(text);
    const UID first = Frame(1, PMRect(20, 20, 140, 60), story);
    const UID second = Frame(2, PMRect(20, 20, 140, 60), kInvalidUID);
    std::string error;
    ASSERT_TRUE(compose::ProcessLinkTextFrames(db_, second, first, error)) << error;

    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db_, story);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetFrameCount(), 2);
    EXPECT_EQ(list->GetNthFrameUID(1), compose::FrameItemOf(db_, second));
    EXPECT_EQ(list->GetFirstDamagedFrameIndex(), 0);
    EXPECT_EQ(Recompose(story), 2);
    EXPECT_EQ(list->GetFirstDamagedFrameIndex(), -1);

    const auto [start1, span1] = Range(first);
    const auto [start2, span2] = Range(second);
    EXPECT_EQ(start1, 0);
    EXPECT_GT(span1, 0);
    EXPECT_EQ(start2, span1);
    InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
    ASSERT_TRUE(utils);
    EXPECT_TRUE(utils->IsOverset(UIDRef(db_, story)));
    EXPECT_GT(utils->GetOversetLineCount(UIDRef(db_, story)), 0);

    // The wax: lines from index 0 in order and without gaps, each in its frame.
    InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db_, story);
    ASSERT_TRUE(wax);
    int32 next = 0;
    for (int32 i = 0; i < wax->GetLineCount(); ++i) {
        WaxLineInfo line;
        ASSERT_TRUE(wax->GetLine(i, line));
        EXPECT_FALSE(line.damaged);
        EXPECT_EQ(line.start, next);
        EXPECT_EQ(line.frame, list->GetNthFrameUID(line.start < span1 ? 0 : 1));
        ASSERT_FALSE(line.runs.empty());
        next = line.start + line.span;
    }
    EXPECT_EQ(next, start2 + span2);

    // A third frame large enough: nothing is overset any more.
    const UID third = Frame(2, PMRect(20, 100, 400, 700), kInvalidUID);
    ASSERT_TRUE(compose::ProcessLinkTextFrames(db_, third, second, error)) << error;
    Recompose(story);
    EXPECT_FALSE(utils->IsOverset(UIDRef(db_, story)));
    EXPECT_EQ(utils->GetOversetLineCount(UIDRef(db_, story)), 0);
    // A frame with text of its own cannot be threaded: its text would be lost.
    const UID other = Frame(1, PMRect(200, 20, 300, 60), Story("mine"));
    EXPECT_FALSE(compose::ProcessLinkTextFrames(db_, other, third, error));
}

TEST_F(StoryCompositionTest, TypingRecomposesOnlyTheFramesItChangesAndTellsThem) {
    std::vector<UID> frames;
    const UID story = EightFrameStory(frames);
    EXPECT_EQ(Recompose(story), 8);

    InterfacePtr<ISubject> column = InstantiateAs<ISubject>(db_, compose::FrameItemOf(db_, frames[4]));
    InterfacePtr<ISubject> document(InstantiateAs<ISubject>(db_, UID(1), IID_ISUBJECT));
    InterfacePtr<IObserver> onColumn(NewObserver(coredata_test::IID_IOBSERVER_A));
    InterfacePtr<IObserver> onDocument(NewObserver(coredata_test::IID_IOBSERVER_B));
    ASSERT_TRUE(column && document && onColumn && onDocument);
    column->AttachObserver(onColumn.get(), IID_ITEXTFRAMEPROTOCOL, coredata_test::IID_IOBSERVER_A);
    document->AttachObserver(onDocument.get(), IID_ITEXTFRAMEPROTOCOL, coredata_test::IID_IOBSERVER_B);

    InterfacePtr<ITextModelCmds> cmds = InstantiateAs<ITextModelCmds>(db_, story);
    ASSERT_TRUE(cmds);
    const int32 at = Range(frames[4]).first + 5;
    InterfacePtr<ICommand> insert(cmds->InsertCmd(at, std::make_shared<WideString>(std::u16string(u"x"))));
    ASSERT_EQ(CmdUtils::ProcessCommand(insert.get()), kSuccess);
    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db_, story);
    EXPECT_GE(list->GetFirstDamagedFrameIndex(), 3);
    gLog.clear();
    gSubjects.clear();
    const int32 recomposed = Recompose(story);
    EXPECT_GE(recomposed, 1);
    EXPECT_LE(recomposed, 3);
    // Frame 4 holds the change: its column tells its observer, the document passes it on with
    // the column as the subject.
    ASSERT_GE(gLog.size(), 2u);
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "A:0x22A"), gLog.end());
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "B:0x22A"), gLog.end());
    for (size_t i = 0; i < gLog.size(); ++i) {
        if (gLog[i] == "A:0x22A" || gLog[i] == "B:0x22A") {
            InterfacePtr<ITextColumns> told(gSubjects[i], UseDefaultIID());
            EXPECT_TRUE(told) << "the notifying subject is a column object";
        }
    }
    const std::vector<std::string> incremental = Lines(story);
    column->DetachObserver(onColumn.get(), IID_ITEXTFRAMEPROTOCOL, coredata_test::IID_IOBSERVER_A);
    document->DetachObserver(onDocument.get(), IID_ITEXTFRAMEPROTOCOL, coredata_test::IID_IOBSERVER_B);

    // Undo and redo tell the story as the command did: only the frames they change are laid
    // out again, and the lines end as before.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_GE(list->GetFirstDamagedFrameIndex(), 3);
    EXPECT_LE(Recompose(story), 3);
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_LE(Recompose(story), 3);
    EXPECT_EQ(Lines(story), incremental);
}

// Lines are found by their index in the story, whichever frame holds them, also after edits
// that move lines from frame to frame: typing before them, and a frame made smaller with no
// text changed.
TEST_F(StoryCompositionTest, LinesAreFoundByIndexAcrossFramesAfterEditsThatMoveThem) {
    std::vector<UID> frames;
    const UID story = EightFrameStory(frames);
    InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db_, story);
    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db_, story);
    ASSERT_TRUE(wax && list);
    // Each frame's lines are the next ones in the story, from its first line on, in its frame,
    // and each is found again by its position.
    auto expectConsistent = [&](const char* when) {
        SCOPED_TRACE(when);
        int32 next = 0;
        for (int32 f = 0; f < list->GetFrameCount(); ++f) {
            int32 count = -1;
            EXPECT_EQ(wax->GetFirstLineOfFrame(f, count), next);
            const auto [start, span] = Range(frames[static_cast<size_t>(f)]);
            int32 end = start;
            for (int32 i = next; i < next + count; ++i) {
                WaxLineInfo line;
                ASSERT_TRUE(wax->GetLine(i, line)) << i;
                EXPECT_EQ(line.frame, list->GetNthFrameUID(f)) << i;
                EXPECT_EQ(line.start, end) << i;
                EXPECT_EQ(wax->FindLine(line.start), i);
                // The line's place alone, in batches of every size from it on, is the same line's.
                for (int32 batch = 1; batch <= 3; ++batch) {
                    const int32 expected = std::min(batch, wax->GetLineCount() - i);
                    std::vector<WaxLineSpan> places;
                    ASSERT_EQ(wax->GetLineSpans(i, batch, places), expected) << i;
                    ASSERT_EQ(static_cast<int32>(places.size()), expected) << i;
                    const WaxLineSpan& place = places.front();
                    EXPECT_EQ(
                        std::make_tuple(place.damaged, place.frame, place.start, place.span,
                                        place.paragraphStart),
                        std::make_tuple(line.damaged, line.frame, line.start, line.span, line.paragraphStart))
                        << i;
                    WaxLineInfo last;
                    ASSERT_TRUE(wax->GetLine(i + expected - 1, last));
                    EXPECT_EQ(std::make_tuple(places.back().frame, places.back().start, places.back().span),
                              std::make_tuple(last.frame, last.start, last.span))
                        << i;
                }
                end = line.start + line.span;
            }
            EXPECT_EQ(end, start + span) << "frame " << f;
            next += count;
        }
        EXPECT_EQ(wax->GetLineCount(), next);
        WaxLineInfo past;
        EXPECT_FALSE(wax->GetLine(next, past));
        EXPECT_FALSE(wax->GetLine(-1, past));
        std::vector<WaxLineSpan> pastPlaces;
        EXPECT_EQ(wax->GetLineSpans(next, 1, pastPlaces), 0);
        EXPECT_EQ(wax->GetLineSpans(-1, 1, pastPlaces), 0);
        EXPECT_EQ(wax->GetLineSpans(0, 0, pastPlaces), 0);
        EXPECT_TRUE(pastPlaces.empty());
    };
    Recompose(story);
    expectConsistent("composed");
    const std::pair<int32, int32> thirdBefore = Range(frames[2]);

    // Two paragraphs typed into the first frame push lines into the frames after it.
    InterfacePtr<ITextModelCmds> cmds = InstantiateAs<ITextModelCmds>(db_, story);
    ASSERT_TRUE(cmds);
    InterfacePtr<ICommand> insert(
        cmds->InsertCmd(3, std::make_shared<WideString>(std::u16string(u"one two three\rfour five\r"))));
    ASSERT_EQ(CmdUtils::ProcessCommand(insert.get()), kSuccess);
    Recompose(story);
    EXPECT_NE(Range(frames[2]), thirdBefore);
    expectConsistent("typed");

    // The second frame made lower holds fewer lines: the rest move on, though no text changed.
    const std::pair<int32, int32> secondBefore = Range(frames[1]);
    InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db_, compose::GraphicFrameOf(db_, frames[1]));
    ASSERT_TRUE(geometry);
    const PMRect bounds = geometry->GetPathBoundingBox();
    geometry->SetPathBoundingBox(PMRect(bounds.Left(), bounds.Top(), bounds.Right(), bounds.Top() + 30));
    Recompose(story);
    EXPECT_LT(Range(frames[1]).second, secondBefore.second);
    expectConsistent("resized");

    ASSERT_TRUE(pagehost::cmd::Undo());
    Recompose(story);
    expectConsistent("undone");
}

// Each change of what a frame's shape is made of, made after the story was composed, is seen by
// the next composition, which then ends as a composition from scratch of the frames as they are.
TEST_F(StoryCompositionTest, FramesChangedAfterCompositionAreReadAgain) {
    std::vector<UID> frames;
    const UID story = EightFrameStory(frames);
    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db_, story);
    ASSERT_TRUE(list);
    // The same lines from a composer given every frame's shape anew.
    auto fresh = [&] {
        std::vector<compose::FrameShape> shapes;
        for (int32 f = 0; f < list->GetFrameCount(); ++f)
            shapes.push_back(compose::ShapeOf(db_, list->GetNthFrameUID(f)));
        compose::Composer composer;
        composer.SetFrames(shapes);
        std::unique_ptr<compose::ComposeSource> source = compose::MakeStorySource(db_, story);
        composer.Recompose(*source);
        std::vector<std::string> out;
        for (int32 f = 0; f < composer.FrameCount(); ++f) {
            const compose::WaxFrame& frame = composer.Frame(f);
            for (const compose::WaxLine& l : frame.lines)
                out.push_back(std::to_string(frame.textStart + l.start) + "+" + std::to_string(l.length) +
                              "@" + std::to_string(f) + ":" + std::to_string(l.baseline));
        }
        return out;
    };
    auto mc = [&](size_t f) {
        return InstantiateAs<IMultiColumnTextFrame>(db_, compose::MultiColumnItemOf(db_, frames[f]));
    };
    auto graphic = [&](size_t f) { return compose::GraphicFrameOf(db_, frames[f]); };
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    ASSERT_TRUE(geometry);
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"bounds of a middle frame",
         [&] {
             InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db_, graphic(2));
             const PMRect r = g->GetPathBoundingBox();
             g->SetPathBoundingBox(PMRect(r.Left(), r.Top(), r.Right(), r.Top() + 25));
         }},
        {"inset of the first frame",
         [&] {
             InterfacePtr<IFrameInset> inset = InstantiateAs<IFrameInset>(db_, graphic(0));
             inset->SetInset(PMRect(10, 10, 10, 10));
         }},
        {"columns of the last frame",
         [&] {
             TextFrameOptions options = mc(7)->GetOptions();
             options.columns = 2;
             mc(7)->SetOptions(options);
         }},
        {"a frame resized by a command",
         [&] { geometry->ResizeItems(UIDList(db_, graphic(4)), PMMatrix(), 0, PMPoint(0, 0), 200, 40); }},
        {"that command undone", [&] { pagehost::cmd::Undo(); }},
        {"and redone", [&] { pagehost::cmd::Redo(); }},
        {"a frame added at the end", [&] { frames.push_back(Frame(2, PMRect(300, 20, 400, 300), story)); }},
    };
    Recompose(story);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::vector<std::string> before = Lines(story);
        c.make();
        Recompose(story);
        EXPECT_NE(Lines(story), before);
        EXPECT_EQ(Lines(story), fresh());
    }
}

TEST_F(StoryCompositionTest, AFrameIsFoundAtItsPlaceAfterItsThreadChanges) {
    // Threads long enough that their frames are found through an index.
    std::vector<UID> columns;
    auto frame = [&](int32 i, UID story) {
        const UID made = Frame(
            1 + i % 2,
            PMRect(20 + i / 12 * 150.0, 20 + i % 12 * 40.0, 160 + i / 12 * 150.0, 50 + i % 12 * 40.0), story);
        columns.push_back(compose::FrameItemOf(db_, made));
        return made;
    };
    const UID story = Story("one\rtwo\rthree");
    const UID spare = Story("");
    std::vector<UID> frames, spares;
    for (int32 i = 0; i < 12; ++i) frames.push_back(frame(i, story));
    for (int32 i = 12; i < 24; ++i) spares.push_back(frame(i, spare));
    const UID loose = frame(24, kInvalidUID);
    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db_, story);
    InterfacePtr<IFrameList> spareList = InstantiateAs<IFrameList>(db_, spare);
    ASSERT_TRUE(list && spareList);
    std::string error;
    struct Case {
        const char* change;
        std::function<bool()> make;
        int32 frames, spares;  // the two lists' lengths after it
    };
    const Case cases[] = {
        {"frames made one after the other", [] { return true; }, 12, 12},
        {"a frame threaded into the middle",
         [&] { return compose::ProcessLinkTextFrames(db_, loose, frames[3], error); }, 13, 12},
        {"a frame taken from the middle of another thread",
         [&] { return compose::ProcessLinkTextFrames(db_, spares[5], frames[7], error); }, 14, 11},
        {"that undone", [] { return pagehost::cmd::Undo(); }, 13, 12},
        {"the first undone", [] { return pagehost::cmd::Undo(); }, 12, 12},
        {"both redone", [] { return pagehost::cmd::Redo() && pagehost::cmd::Redo(); }, 14, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_TRUE(c.make()) << error;
        ASSERT_EQ(list->GetFrameCount(), c.frames);
        ASSERT_EQ(spareList->GetFrameCount(), c.spares);
        // Every column made, listed or not, where a search of each list finds it.
        for (const IFrameList* l : {list.get(), spareList.get()}) {
            for (const UID column : columns) {
                int32 expected = -1;
                for (int32 i = l->GetFrameCount() - 1; i >= 0; --i)
                    if (l->GetNthFrameUID(i) == column) expected = i;
                EXPECT_EQ(l->GetFrameIndex(column), expected);
            }
        }
    }
}

// Threading and unthreading frames, undone and redone, leave the thread, each frame's place, what
// each frame shows and every stored byte as in a document that was only threaded to the end state.
TEST_F(StoryCompositionTest, ThreadsUndoneAndRedoneEndAsBuiltWithoutUndo) {
    // A story through twelve frames (found by index), an empty story through ten, and three
    // frames without a story, made in the same order in each document so their UIDs agree.
    struct Doc {
        IDataBase* db = nullptr;
        UID story, spare;
        std::vector<UID> frames, spares, loose;
    };
    auto build = [&] {
        Doc d;
        layout::NewDocumentOptions options;
        options.pageCount = 2;
        std::string error;
        d.db = db_ = layout::NewLayoutDocument(options, error);
        EXPECT_NE(d.db, nullptr) << error;
        std::string text;
        for (int i = 0; i < 400; ++i) text += "ab" + std::to_string(i % 10) + (i % 25 == 24 ? "\r" : " ");
        d.story = Story(text);
        d.spare = Story("");
        auto at = [](int32 i) {
            return PMRect(20 + i / 6 * 130.0, 20 + i % 6 * 70.0, 140 + i / 6 * 130.0, 80 + i % 6 * 70.0);
        };
        for (int32 i = 0; i < 12; ++i) d.frames.push_back(Frame(1, at(i), d.story));
        for (int32 i = 0; i < 10; ++i) d.spares.push_back(Frame(2, at(i), d.spare));
        for (int32 i = 10; i < 13; ++i) d.loose.push_back(Frame(2, at(i), kInvalidUID));
        Recompose(d.story);
        return d;
    };
    auto link = [&](Doc& d, UID frame, UID after) {
        std::string error;
        db_ = d.db;
        ASSERT_TRUE(compose::ProcessLinkTextFrames(d.db, frame, after, error)) << error;
        // Composed between changes, so that undo and redo meet a composition to bring up to date.
        Recompose(d.story);
        Recompose(d.spare);
    };
    auto step = [&](const std::function<void()>& body) {
        ICommandSequence* seq = CmdUtils::BeginCommandSequence();
        ASSERT_NE(seq, nullptr);
        seq->SetName(PMString("Threads", PMString::kNoTranslate));
        body();
        ASSERT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
    };
    auto undo = [&](Doc& d, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(pagehost::cmd::Undo());
        Recompose(d.story);
        Recompose(d.spare);
    };
    auto redo = [&](Doc& d, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(pagehost::cmd::Redo());
        Recompose(d.story);
        Recompose(d.spare);
    };
    // Two frames into the middle of the thread, one after the other, and one from the other thread.
    const auto threeThreadings = [&](Doc& d) {
        link(d, d.loose[0], d.frames[2]);
        link(d, d.loose[1], d.loose[0]);
        link(d, d.spares[0], d.frames[10]);
    };
    struct Case {
        const char* change;
        std::function<void(Doc&)> withUndo;  // the changes, taken back and made again
        std::function<void(Doc&)> plain;     // only what is left of them
    };
    const Case cases[] = {
        {"a frame threaded at the end, undone, redone",
         [&](Doc& d) { link(d, d.loose[0], d.frames[11]), undo(d, 1), redo(d, 1); },
         [&](Doc& d) { link(d, d.loose[0], d.frames[11]); }},
        {"a frame threaded mid-thread, undone, redone",
         [&](Doc& d) { link(d, d.loose[0], d.frames[3]), undo(d, 1), redo(d, 1); },
         [&](Doc& d) { link(d, d.loose[0], d.frames[3]); }},
        {"a frame unthreaded from one thread into another, undone",
         [&](Doc& d) { link(d, d.spares[5], d.frames[7]), undo(d, 1); }, [](Doc&) {}},
        {"a frame unthreaded from one thread into another, undone, redone",
         [&](Doc& d) { link(d, d.spares[5], d.frames[7]), undo(d, 1), redo(d, 1); },
         [&](Doc& d) { link(d, d.spares[5], d.frames[7]); }},
        {"three threadings in one step, undone, redone",
         [&](Doc& d) { step([&] { threeThreadings(d); }), undo(d, 1), redo(d, 1); }, threeThreadings},
        {"three threadings in one step, undone",
         [&](Doc& d) {
             step([&] {
                 link(d, d.spares[9], d.frames[0]);
                 link(d, d.spares[2], d.spares[9]);
                 link(d, d.loose[2], d.frames[11]);
             });
             undo(d, 1);
         },
         [](Doc&) {}},
        {"two steps undone, the first redone",
         [&](Doc& d) {
             link(d, d.loose[0], d.frames[5]), link(d, d.spares[9], d.loose[0]);
             undo(d, 2), redo(d, 1);
         },
         [&](Doc& d) { link(d, d.loose[0], d.frames[5]); }},
        {"two steps undone one by one, both redone",
         [&](Doc& d) {
             link(d, d.spares[3], d.frames[4]), link(d, d.spares[4], d.frames[1]);
             undo(d, 1), undo(d, 1), redo(d, 2);
         },
         [&](Doc& d) { link(d, d.spares[3], d.frames[4]), link(d, d.spares[4], d.frames[1]); }},
    };
    // The threads, where each frame is found in them, what each frame shows and every stored byte.
    struct State {
        std::vector<std::vector<UID>> threads;
        std::vector<int32> places;
        std::vector<std::pair<int32, int32>> ranges;
        std::vector<std::string> lines;
        std::map<std::pair<uint32, uint32>, std::vector<uint8>> bytes;
        bool operator==(const State& o) const {
            return threads == o.threads && places == o.places && ranges == o.ranges && lines == o.lines &&
                   bytes == o.bytes;
        }
    };
    auto snapshot = [&](const Doc& d) {
        State state;
        db_ = d.db;
        std::vector<UID> all = d.frames;
        all.insert(all.end(), d.spares.begin(), d.spares.end());
        all.insert(all.end(), d.loose.begin(), d.loose.end());
        for (const UID story : {d.story, d.spare}) {
            Recompose(story);
            InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(d.db, story);
            EXPECT_TRUE(list);
            if (!list) continue;
            std::vector<UID> thread;
            for (int32 i = 0; i < list->GetFrameCount(); ++i) thread.push_back(list->GetNthFrameUID(i));
            state.threads.push_back(thread);
            for (const UID frame : all)
                state.places.push_back(list->GetFrameIndex(compose::FrameItemOf(d.db, frame)));
            const std::vector<std::string> lines = Lines(story);
            state.lines.insert(state.lines.end(), lines.begin(), lines.end());
        }
        for (const UID frame : all) state.ranges.push_back(Range(frame));
        std::unique_ptr<UIDIterator> it(d.db->NewUIDIterator());
        for (UID uid = it->First(); uid != kInvalidUID; uid = it->Next()) {
            InterfacePtr<IPMUnknown> boss(d.db->Instantiate(uid, IID_IUNKNOWN));
            if (!boss) continue;
            for (const auto& binding : pagehost::db::PersistentBindings(boss.get())) {
                std::vector<uint8> bytes;
                pagehost::db::WriteImplementation(boss.get(), binding, bytes);
                state.bytes[{uid.Get(), binding.impl.Get()}] = std::move(bytes);
            }
        }
        return state;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Doc undone = build();
        const State before = snapshot(undone);
        c.withUndo(undone);
        Doc plain = build();
        c.plain(plain);
        const State got = snapshot(undone), want = snapshot(plain);
        EXPECT_EQ(got.threads, want.threads);
        EXPECT_EQ(got.places, want.places);
        EXPECT_EQ(got.ranges, want.ranges);
        EXPECT_EQ(got.lines, want.lines);
        EXPECT_TRUE(got == want);
        // The case changed something, or took everything back.
        EXPECT_EQ(got == before, want.threads == before.threads);
        pagehost::document::CloseDocument(undone.db);
        pagehost::document::CloseDocument(plain.db);
    }
    db_ = nullptr;
}

// What the first line's first run shows: "size r,g,b".
std::string FirstRun(IDataBase* db, UID story) {
    InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db, story);
    WaxLineInfo line;
    if (!wax || !wax->GetLine(0, line) || line.runs.empty()) return "none";
    const WaxRunInfo& r = line.runs.front();
    auto whole = [](double v) { return std::to_string(static_cast<int>(v)); };
    return whole(ToDouble(r.pointSize)) + " " + whole(ToDouble(r.red) * 255) + "," +
           whole(ToDouble(r.green) * 255) + "," + whole(ToDouble(r.blue) * 255);
}

TEST_F(StoryCompositionTest, UndoAndRedoOfAnyTextCommandLeaveNoStaleLines) {
    const UID story = Story("alpha beta gamma\rdelta");
    Frame(1, PMRect(20, 20, 300, 200), story);
    Recompose(story);
    InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
    ASSERT_TRUE(swatches);
    pagehost::text::TextAttrValue size = pagehost::text::DefaultTextValue(kTextAttrPointSizeBoss);
    size.real = 20;
    pagehost::text::TextAttrValue paper = pagehost::text::DefaultTextValue(kTextAttrColorBoss);
    paper.uid = swatches->GetPaperSwatchUID(db_);
    InterfacePtr<ITextModelCmds> cmds = InstantiateAs<ITextModelCmds>(db_, story);
    ASSERT_TRUE(cmds);
    auto list = [](const pagehost::text::TextAttrValue& v) {
        auto l = std::make_shared<AttributeBossList>();
        InterfacePtr<IPMUnknown> attr(pagehost::text::NewTextAttribute(v));
        l->ApplyAttribute(attr.get());
        return l;
    };
    const std::string plain = FirstRun(db_, story);
    const std::vector<std::string> plainLines = Lines(story);
    EXPECT_EQ(plain, "12 0,0,0");

    struct Case {
        const char* what;
        ICommand* command;
        std::string done;  // the first run once done ("" : the first run as before)
        bool linesChange;
    };
    for (const Case& c :
         {Case{"size", cmds->ApplyCmd(0, 5, list(size), kCharAttrStrandBoss), "20 0,0,0", true},
          Case{"colour", cmds->ApplyCmd(0, 5, list(paper), kCharAttrStrandBoss), "12 255,255,255", false},
          Case{"insert",
               cmds->InsertCmd(0, std::make_shared<WideString>(std::u16string(u"omega omega omega "))), "",
               true},
          Case{"delete", cmds->DeleteCmd(0, 17), "", true}}) {
        SCOPED_TRACE(c.what);
        InterfacePtr<ICommand> cmd(c.command);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
        Recompose(story);
        const std::string done = FirstRun(db_, story);
        const std::vector<std::string> doneLines = Lines(story);
        if (!c.done.empty()) {
            EXPECT_EQ(done, c.done);
        }
        EXPECT_EQ(doneLines != plainLines, c.linesChange);

        ASSERT_TRUE(pagehost::cmd::Undo());
        Recompose(story);
        EXPECT_EQ(FirstRun(db_, story), plain);
        EXPECT_EQ(Lines(story), plainLines);
        ASSERT_TRUE(pagehost::cmd::Redo());
        Recompose(story);
        EXPECT_EQ(FirstRun(db_, story), done);
        EXPECT_EQ(Lines(story), doneLines);
        ASSERT_TRUE(pagehost::cmd::Undo());
        Recompose(story);
    }
}

// What a report label asks of the wax: the line and run at a position, run after run, the
// frame's transform to the pasteboard, its last line's bottom and whether it ends the story.
TEST_F(StoryCompositionTest, TheWaxTellsWhereEachRunAndLineStandsForLabels) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "word" + std::to_string(i) + " ";
    const UID story = Story(text);
    const UID first = Frame(1, PMRect(20, 20, 200, 60), story);
    const UID second = Frame(2, PMRect(20, 20, 200, 300), story);
    // A size from the middle of the first line: a second run on that line.
    pagehost::text::TextAttrValue size = pagehost::text::DefaultTextValue(kTextAttrPointSizeBoss);
    size.real = 16;
    auto attrs = std::make_shared<AttributeBossList>();
    InterfacePtr<IPMUnknown> attr(pagehost::text::NewTextAttribute(size));
    attrs->ApplyAttribute(attr.get());
    InterfacePtr<ITextModelCmds> cmds = InstantiateAs<ITextModelCmds>(db_, story);
    InterfacePtr<ICommand> apply(cmds->ApplyCmd(12, 6, attrs, kCharAttrStrandBoss));
    ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);

    // Nothing composed yet: the query composes first.
    InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db_, story);
    ASSERT_TRUE(wax);
    WaxLineInfo line;
    WaxRunInfo run;
    ASSERT_EQ(wax->FindLine(0, &line, &run), 0);
    EXPECT_EQ(line.frame, compose::FrameItemOf(db_, first));
    EXPECT_EQ(run.start, 0);
    EXPECT_EQ(run.span, 12);
    EXPECT_EQ(ToDouble(run.x), 0.0);
    // The next run starts where the size does, further right and taller.
    ASSERT_EQ(wax->FindLine(run.start + run.span, &line, &run), 0);
    EXPECT_EQ(run.start, 12);
    EXPECT_GT(ToDouble(run.x), 0.0);
    EXPECT_DOUBLE_EQ(ToDouble(run.pointSize), 16.0);
    const double ascent = ToDouble(run.ascent);
    EXPECT_GT(ascent, 12.0);

    // The label point through the frame's transform lies inside the frame on the pasteboard.
    InterfacePtr<ITextColumns> column = InstantiateAs<ITextColumns>(db_, compose::FrameItemOf(db_, first));
    ASSERT_TRUE(column);
    const PMPoint point = column->GetInnerToPasteboardMatrix().Transform(
        PMPoint(line.origin.X() + run.x, line.origin.Y() - run.ascent));
    EXPECT_TRUE(layout::PasteboardBounds(db_, first).Contains(point));

    // A line's index answers for every position on it; the second frame holds the rest.
    const int32 lineCount = wax->GetLineCount();
    int32 count = 0;
    const int32 secondFirst = wax->GetFirstLineOfFrame(1, count);
    WaxLineInfo secondLine;
    ASSERT_TRUE(wax->GetLine(secondFirst, secondLine));
    EXPECT_EQ(wax->FindLine(secondLine.start + secondLine.span - 1), secondFirst);
    EXPECT_EQ(wax->FindLine(-1), -1);
    EXPECT_EQ(wax->FindLine(static_cast<TextIndex>(text.size()) + 1), -1);

    // The last line's bottom and the story's end.
    PMReal bottom = 0.0;
    ASSERT_TRUE(column->GetLastLineBottom(bottom));
    WaxLineInfo last;
    ASSERT_TRUE(wax->GetLine(secondFirst - 1, last));
    EXPECT_DOUBLE_EQ(ToDouble(bottom), ToDouble(last.origin.Y() + last.descent));
    EXPECT_FALSE(column->HoldsStoryEnd());
    InterfacePtr<ITextColumns> secondColumn =
        InstantiateAs<ITextColumns>(db_, compose::FrameItemOf(db_, second));
    EXPECT_TRUE(secondColumn->HoldsStoryEnd());
    EXPECT_EQ(secondFirst + count, lineCount);

    // Text no frame holds is on no line, and a frame holding it does not end the story.
    std::string more;
    for (int i = 0; i < 400; ++i) more += "more" + std::to_string(i) + " ";
    InterfacePtr<ICommand> insert(
        cmds->InsertCmd(0, std::make_shared<WideString>(std::u16string(more.begin(), more.end()))));
    ASSERT_EQ(CmdUtils::ProcessCommand(insert.get()), kSuccess);
    InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db_, story);
    EXPECT_EQ(wax->FindLine(model->TotalLength() - 1), -1);
    EXPECT_FALSE(secondColumn->HoldsStoryEnd());
}

TEST_F(StoryCompositionTest, ParagraphSpacingAndTheLayoutViewDrawTheLines) {
    const UID story = Story("one two three\rfour five six");
    const UID frame = Frame(1, PMRect(20, 20, 220, 200), story);
    Recompose(story);
    ASSERT_EQ(Lines(story).size(), 2u);
    const std::string before = Lines(story)[1];

    // Space before on the second paragraph, through the apply command on the paragraph strand.
    InterfacePtr<ITextModelCmds> cmds = InstantiateAs<ITextModelCmds>(db_, story);
    auto attributes = std::make_shared<AttributeBossList>();
    pagehost::text::TextAttrValue value;
    value.cls = kTextAttrSpaceBeforeBoss;
    value.type = pagehost::text::TextAttrValue::kReal;
    value.real = 10.0;
    InterfacePtr<IPMUnknown> space(pagehost::text::NewTextAttribute(value));
    ASSERT_TRUE(space);
    attributes->ApplyAttribute(space.get());
    InterfacePtr<ICommand> apply(cmds->ApplyCmd(15, 1, attributes, kParaAttrStrandBoss));
    ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    EXPECT_EQ(Recompose(story), 1);
    const std::vector<std::string> lines = Lines(story);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1], before);

    // The layout view draws the glyphs inside the frame.
    const UID page = layout::Pages(db_).front();
    const PMRect area = layout::SpreadViewArea(db_, page);
    InterfacePtr<IViewPort> viewPort(pagehost::graphics::CreateRecordingViewPort(area));
    InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
    ASSERT_TRUE(port);
    layout::DrawSpread(db_, page, port.get(), viewPort.get());
    const PMRect frameBounds = layout::PasteboardBounds(db_, frame);
    int32 glyphs = 0;
    for (const pagehost::graphics::GraphicsOp& op : *pagehost::graphics::RecordedOps(port.get())) {
        if (op.kind != pagehost::graphics::GraphicsOp::kGlyph) continue;
        const PMPoint corner = op.ctm.Transform(PMPoint(op.args[0], op.args[1]));
        if (frameBounds.Contains(corner)) ++glyphs;
    }
    EXPECT_EQ(glyphs, 22);  // the story's letters, no spaces or returns
}

TEST_F(StoryCompositionTest, TheFontAttributeChoosesTheFaceAndTheUsedFonts) {
    const UID story = Story("plain bold");
    Frame(1, PMRect(20, 20, 220, 200), story);
    InterfacePtr<IDocFontMgr> fonts(InstantiateAs<IDocFontMgr>(db_, UID(1), IID_IDOCFONTMGR));
    InterfacePtr<IUsedFontList> used(InstantiateAs<IUsedFontList>(db_, UID(1), IID_IUSEDFONTLIST));
    ASSERT_TRUE(fonts && used);
    fonts->GetOrAddFontFamily(PMString("Tamsin"));  // in the list, used by nothing
    const UID brask = fonts->GetOrAddFontFamily(PMString("Brask"));
    used->Refresh();
    EXPECT_EQ(used->GetUsedFontCount(), 0);

    // "bold" in Brask Bold, through the font family (UID) and font style attributes.
    auto attributes = std::make_shared<AttributeBossList>();
    pagehost::text::TextAttrValue family;
    family.cls = kTextAttrFontUIDBoss;
    family.type = pagehost::text::TextAttrValue::kUID;
    family.uid = brask;
    pagehost::text::TextAttrValue face;
    face.cls = kTextAttrFontStyleBoss;
    face.type = pagehost::text::TextAttrValue::kFontStyle;
    face.string = PMString("Bold");
    for (const auto& value : {family, face}) {
        InterfacePtr<IPMUnknown> attribute(pagehost::text::NewTextAttribute(value));
        ASSERT_TRUE(attribute);
        attributes->ApplyAttribute(attribute.get());
    }
    InterfacePtr<ITextModelCmds> cmds = InstantiateAs<ITextModelCmds>(db_, story);
    InterfacePtr<ICommand> apply(cmds->ApplyCmd(6, 4, attributes, kCharAttrStrandBoss));
    ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    Recompose(story);
    InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db_, story);
    WaxLineInfo line;
    ASSERT_TRUE(wax->GetLine(0, line));
    ASSERT_EQ(line.runs.size(), 3u);
    EXPECT_EQ(line.runs[1].family, PMString("Brask"));
    EXPECT_EQ(line.runs[1].style, PMString("Bold"));
    EXPECT_EQ(line.runs[1].start, 6);
    used->Refresh();
    ASSERT_EQ(used->GetUsedFontCount(), 1);
    EXPECT_EQ(used->GetNthUsedFont(0), brask);
}

}  // namespace

namespace {

// The first damaged frame a story's frame list answers is the frame a command, its undo and its
// redo changed, and none once the story is composed again.
TEST_F(StoryCompositionTest, TheFirstDamagedFrameIsTheOneChangedByACommandItsUndoAndRedo) {
    std::vector<UID> frames;
    const UID story = EightFrameStory(frames);
    Recompose(story);
    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db_, story);
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    ASSERT_TRUE(list && geometry);
    ASSERT_EQ(list->GetFirstDamagedFrameIndex(), -1);
    struct Case {
        const char* what;
        std::function<bool()> change;
        int32 first;
    };
    auto resize = [&](size_t f, double height) {
        return geometry->ResizeItems(UIDList(db_, compose::GraphicFrameOf(db_, frames[f])), PMMatrix(), 0,
                                     PMPoint(0, 0), -1, height) == kSuccess;
    };
    const Case cases[] = {
        {"frame 5 resized", [&] { return resize(5, 40); }, 5},
        {"undone", [] { return pagehost::cmd::Undo(); }, 5},
        {"redone", [] { return pagehost::cmd::Redo(); }, 5},
        {"frame 6, then frame 2 resized", [&] { return resize(6, 30) && resize(2, 50); }, 2},
        {"frame 2 undone", [] { return pagehost::cmd::Undo(); }, 2},
        {"frame 6 undone", [] { return pagehost::cmd::Undo(); }, 6},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.change()) << c.what;
        EXPECT_EQ(list->GetFirstDamagedFrameIndex(), c.first) << c.what;
        Recompose(story);
        EXPECT_EQ(list->GetFirstDamagedFrameIndex(), -1) << c.what;
    }
}

}  // namespace
