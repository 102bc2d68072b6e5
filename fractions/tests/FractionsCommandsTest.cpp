// The commands that change documents: a story (or a range of it), a whole document, and the
// make and ignore commands on the selected text; their undo and redo.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "FractionsActionComponent.h"
#include "ActionServices.h"
#include "CommandProcessor.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "FractionsHostFixture.h"
#include "IActionComponent.h"
#include "IFractionsOptionsData.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ISelectionUtils.h"
#include "PlugIn.h"
#include "ProgressAnswers.h"
#include "TableIDs.h"
#include "TextRange.h"

namespace fractions_test {
namespace {

class CommandsTest : public FractionsHostTest {
protected:
    ErrorCode ProcessStory(int32 n = 0) {
        return FractionsActionComponent::ProcessStories(UIDList(db_, StoryUID(n)), nullptr, kFalse);
    }
    ErrorCode ProcessRange(int32 start, int32 end, bool16 selectionOnly) {
        const RangeData range(start, end);
        return FractionsActionComponent::ProcessStories(UIDList(db_, StoryUID()), &range, selectionOnly);
    }
    void Select(int32 start, int32 end) {
        InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
        ASSERT_TRUE(selection->SelectTextRange(TextRange(UIDRef(db_, StoryUID()), start, end - start)));
    }
    ErrorCode RunOnSelection(ClassID cls, int32 start, int32 end) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        InterfacePtr<IRangeData> range(cmd, IID_IRANGEDATA);
        range->Set(start, end);
        return CmdUtils::ProcessCommand(cmd.get());
    }
};

TEST_F(CommandsTest, AStoryRunSetsEveryFractionAndMarksIt) {
    ASSERT_TRUE(OpenStories({"\u00BD cup, 2 1/2 cups, a 1/4 x"}));
    ASSERT_EQ(ProcessStory(), kSuccess);
    // The precomposed half is written out and set; a whole number keeps a hair space only.
    EXPECT_EQ(TextOf(), "1\u20442 cup, 2\u200A1\u20442 cups, a 1\u20444 x");
    for (const int32 pos : {0, 1, 2, 11, 12, 13, 23, 24, 25})
        EXPECT_EQ(Flag(kFractionsFractionStatusAttrBoss, pos), 1) << pos;
    // The character behind each fraction comes out plain.
    for (const int32 pos : {3, 14, 26}) {
        EXPECT_EQ(Flag(kFractionsFractionStatusAttrBoss, pos), 0) << pos;
        EXPECT_EQ(Flag(kTextAttrOTFractionBoss, pos), 0) << pos;
    }
}

TEST_F(CommandsTest, ARunTakesTheLookFromWhatIsNoLongerAFraction) {
    ASSERT_TRUE(OpenStories({"1/2 cup"}));
    ASSERT_EQ(ProcessStory(), kSuccess);
    ASSERT_EQ(Flag(kFractionsFractionStatusAttrBoss, 0), 1);
    InterfacePtr<ITextModel> text(Text());
    ASSERT_EQ(text->Delete(1, 1), kSuccess);  // the slash goes
    ASSERT_EQ(ProcessStory(), kSuccess);
    EXPECT_EQ(TextOf(), "12 cup");
    for (const int32 pos : {0, 1}) {
        EXPECT_EQ(Flag(kFractionsFractionStatusAttrBoss, pos), 0) << pos;
        EXPECT_EQ(Flag(kTextAttrOTFractionBoss, pos), 0) << pos;
    }
}

TEST_F(CommandsTest, ADocumentRunProcessesEveryStory) {
    ASSERT_TRUE(OpenStories({"1/2 a", "3/4 b", "5/6 c"}));
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsHandleFractionsInDocCmdBoss));
    cmd->SetItemList(UIDList(db_, db_->GetRootUID()));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    EXPECT_EQ(TextOf(0), "1\u20442 a");
    EXPECT_EQ(TextOf(1), "3\u20444 b");
    EXPECT_EQ(TextOf(2), "5\u20446 c");
}

// The text in a table's cells is the document's text too: the runs over the document, over all
// documents and over selected cells set the fractions there, as in the story around the table.
TEST_F(CommandsTest, TheRunsReachTheTextInTableCells) {
    struct Case {
        const char* what;
        ActionID action;
        bool selectCells;  // the table's second row
        const char* story;
        const char* cells[4];
    };
    const char* const kSet = "1\u20444 in";
    const char* const kMixed = "5\u200A5\u204416";
    const Case cases[] = {
        {"in Document",
         kFractionsDocumentActionID,
         false,
         "3\u20448 x\r\uFFFC\rz",
         {kSet, kMixed, kSet, kMixed}},
        {"in All Documents",
         kFractionsAllDocumentsActionID,
         false,
         "3\u20448 x\r\uFFFC\rz",
         {kSet, kMixed, kSet, kMixed}},
        {"in Selection, the cells",
         kFractionsSelectionActionID,
         true,
         "3/8 x\r\uFFFC\rz",
         {"1/4 in", "5 5/16", kSet, kMixed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db_ = OpenFixtureDocument(
            "spreads:\n  - pages: [{}]\n    items:\n"
            "      - {type: spline, bounds: [20, 20, 380, 300], frameKind: 4, story: 1}\n"
            "stories:\n  - text: \"3/8 x\\n\\uFFFC\\nz\"\n"
            "tables:\n  - story: 1\n    at: 6\n    rows: [30, 30]\n    columns: [80, 80]\n    cells:\n"
            "      - {at: [0, 0], text: \"1/4 in\"}\n      - {at: [0, 1], text: \"5 5/16\"}\n"
            "      - {at: [1, 0], text: \"1/4 in\"}\n      - {at: [1, 1], text: \"5 5/16\"}\n",
            "table.yaml");
        ASSERT_TRUE(db_);
        InterfacePtr<ITableModelList> tables(
            InstantiateAs<ITableModelList>(db_, StoryUID(), IID_ITABLEMODELLIST));
        InterfacePtr<ITableModel> table(tables ? tables->QueryNthModel(0) : nullptr);
        InterfacePtr<ITableTextContainer> texts(table, UseDefaultIID());
        ASSERT_TRUE(texts);
        if (c.selectCells) {
            InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
            ASSERT_TRUE(selection->SelectTableCells(table, GridArea(1, 0, 2, 2)));
        }
        InterfacePtr<IActionComponent> actions(
            pagehost::action::ActionComponent(kFractionsActionComponentBoss), UseDefaultIID());
        ASSERT_TRUE(actions);
        actions->DoAction(nullptr, c.action);
        EXPECT_EQ(TextOf(), c.story);
        const GridAddress cells[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (int n = 0; n < 4; ++n) {
            InterfacePtr<ITextModel> text(texts->QueryTextModel(cells[n]));
            EXPECT_EQ(text->CopyRange(0, text->TotalLength() - 1).GetUTF8String(), c.cells[n]) << n;
        }
        pagehost::document::CloseAllDocuments();
    }
}

// The run over all documents shows one bar over every story of every document: it advances
// story after story to its end. Cancelled, the scan stops where it stands: the fractions set
// before stay, as the one undoable step, and nothing after it changes, in this document or the
// next.
TEST_F(CommandsTest, AllDocumentsRunUnderOneBarThatEndsFullOrStopsWhereCancelled) {
    struct Case {
        const char* what;
        int32 cancelAt;  // -1: none
        const char* first[2];
        const char* second;
    };
    const Case cases[] = {
        {"whole run", -1, {"1\u20442 a 3\u20444 b", "5\u20446 c"}, "7\u20448 d"},
        {"cancelled in the first story", 6, {"1\u20442 a 3/4 b", "5/6 c"}, "7/8 d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenStories({"1/2 a 3/4 b", "5/6 c"}));
        IDataBase* second = OpenFixtureDocument("stories:\n  - text: \"7/8 d\"\n", "second.yaml");
        ASSERT_TRUE(second);
        const int32 total = FractionsActionComponent::AllStoriesLength();
        ASSERT_EQ(total, 12 + 6 + 6);
        pagehost::progress::ClearProgressLog();
        pagehost::cmd::ClearUndoHistory();
        if (c.cancelAt >= 0) pagehost::progress::QueueCancelAtStep(c.cancelAt);
        FractionsActionComponent::ProcessAllDocumentsShowingProgress();
        pagehost::progress::ClearCancels();

        const auto& bars = pagehost::progress::ProgressLog();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].title, "Fractions");
        EXPECT_EQ(bars[0].steps, total);
        EXPECT_EQ(bars[0].cancelled, c.cancelAt >= 0);
        EXPECT_EQ(bars[0].lastStep, c.cancelAt >= 0 ? c.cancelAt : total);
        EXPECT_EQ(TextOf(0), c.first[0]);
        EXPECT_EQ(TextOf(1), c.first[1]);
        IDataBase* front = db_;
        db_ = second;
        EXPECT_EQ(TextOf(0), c.second);
        EXPECT_EQ(pagehost::cmd::UndoHistory(), std::vector<std::string>{"Fractions in All Documents"});
        ASSERT_TRUE(pagehost::cmd::Undo());
        EXPECT_EQ(TextOf(0), "7/8 d");
        db_ = front;
        EXPECT_EQ(TextOf(0), "1/2 a 3/4 b");
        pagehost::document::CloseAllDocuments();
    }
}

TEST_F(CommandsTest, ARangeRunLeavesTheRestAndACaretOnlySwitchesOpenTypeOff) {
    ASSERT_TRUE(OpenStories({"1/2 and 3/4 x"}));
    ASSERT_EQ(ProcessRange(8, 12, kTrue), kSuccess);
    EXPECT_EQ(TextOf(), "1/2 and 3\u20444 x");
    SetFlag(kTextAttrOTFractionBoss, 0, 3, kTrue);
    ASSERT_EQ(ProcessRange(1, 1, kTrue), kSuccess);
    EXPECT_EQ(Flag(kTextAttrOTFractionBoss, 0), 1);
    EXPECT_EQ(Flag(kTextAttrOTFractionBoss, 1), 0);
    EXPECT_EQ(TextOf(), "1/2 and 3\u20444 x");
    // From the range's start to the story's end.
    ASSERT_EQ(ProcessRange(0, 1, kFalse), kSuccess);
    EXPECT_EQ(TextOf(), "1\u20442 and 3\u20444 x");
}

TEST_F(CommandsTest, TheMakeCommandForcesAFractionAndMarksWhatIsNoDigits) {
    ASSERT_TRUE(OpenStories({"x a/b y 1/2 z"}));
    Select(2, 5);
    ASSERT_EQ(RunOnSelection(kFractionsMakeFractionCmdBoss, 2, 5), kSuccess);
    EXPECT_EQ(TextOf(), "x a\u2044b y 1/2 z");
    EXPECT_EQ(Flag(kFractionsMakeFractionAttrBoss, 2), 1);
    EXPECT_EQ(Flag(kFractionsFractionStatusAttrBoss, 4), 1);
    Select(8, 11);
    ASSERT_EQ(RunOnSelection(kFractionsMakeFractionCmdBoss, 8, 11), kSuccess);
    EXPECT_EQ(Flag(kFractionsMakeFractionAttrBoss, 8), 0);
    EXPECT_EQ(Flag(kFractionsFractionStatusAttrBoss, 8), 1);
    // Without a slash nothing is set.
    Select(0, 1);
    ASSERT_EQ(RunOnSelection(kFractionsMakeFractionCmdBoss, 0, 1), kSuccess);
    EXPECT_EQ(Flag(kFractionsFractionStatusAttrBoss, 0), 0);
}

TEST_F(CommandsTest, TheIgnoreCommandTurnsAFractionBackAndKeepsLaterRunsOff) {
    ASSERT_TRUE(OpenStories({"\u00BD and 3/4 x"}));
    ASSERT_EQ(ProcessStory(), kSuccess);
    Select(0, 3);
    ASSERT_EQ(RunOnSelection(kFractionsIgnoreFractionCmdBoss, 0, 3), kSuccess);
    EXPECT_EQ(TextOf(), "1/2 and 3\u20444 x");
    EXPECT_EQ(Flag(kFractionsIgnoreFractionAttrBoss, 0), 1);
    EXPECT_EQ(Flag(kTextAttrOTFractionBoss, 0), 0);
    ASSERT_EQ(ProcessStory(), kSuccess);
    EXPECT_EQ(TextOf(), "1/2 and 3\u20444 x");
    EXPECT_EQ(Flag(kFractionsFractionStatusAttrBoss, 0), 0);  // the status pass cleared it
}

// Fractions set one step after another are taken back one by one, each to exactly the text and
// runs before it, made again one by one, each to exactly those after it, and taken back again:
// the make and ignore commands, a range run, the whole story in the manual look (spaces around a
// slash go, a precomposed character is written out) and again in OpenType over the fractions set.
TEST_F(CommandsTest, FractionSetsInARowAreUndoneAndRedoneOneByOneExactly) {
    ASSERT_TRUE(OpenStories({"x/y a 1/2 b 3/4 c 5 / 8 d \u00BD e\\n9/10 f 11/16"}));
    InterfacePtr<IFractionsOptionsData> options(PlugInSession(), UseDefaultIID());
    ASSERT_TRUE(options);
    const auto look = [&](bool openType) {
        options->SetUseOpenTypeFractions(openType ? kTrue : kFalse);
        options->SetUsePrecomposedFractions(kFalse);
        options->SetUseSuperSubscriptDigits(kFalse);
    };
    struct Step {
        const char* what;
        std::function<ErrorCode()> run;
    };
    const Step steps[] = {
        {"the make command over x/y",
         [&] {
             Select(0, 3);
             return RunOnSelection(kFractionsMakeFractionCmdBoss, 0, 3);
         }},
        {"a range run over 1/2", [&] { return ProcessRange(6, 9, kTrue); }},
        {"the ignore command over 1/2",
         [&] {
             Select(6, 9);
             return RunOnSelection(kFractionsIgnoreFractionCmdBoss, 6, 9);
         }},
        {"the story in the manual look",
         [&] {
             look(false);
             return ProcessStory();
         }},
        {"the story again in OpenType",
         [&] {
             look(true);
             return ProcessStory();
         }},
    };
    std::vector<std::string> dumps{Dump()};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const size_t history = pagehost::cmd::UndoHistory().size();
        ASSERT_EQ(step.run(), kSuccess);
        EXPECT_EQ(pagehost::cmd::UndoHistory().size(), history + 1);
        dumps.push_back(Dump());
        EXPECT_NE(dumps.back(), dumps[dumps.size() - 2]);
    }
    // Taken back, made again, and taken back once more.
    for (const char* pass : {"first", "second"}) {
        for (size_t i = std::size(steps); i > 0; --i) {
            SCOPED_TRACE(std::string(pass) + " undo: " + steps[i - 1].what);
            ASSERT_TRUE(pagehost::cmd::Undo());
            EXPECT_EQ(Dump(), dumps[i - 1]);
        }
        if (std::string(pass) == "second") break;
        for (size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE(std::string("redo: ") + steps[i].what);
            ASSERT_TRUE(pagehost::cmd::Redo());
            EXPECT_EQ(Dump(), dumps[i + 1]);
        }
    }
}

}  // namespace
}  // namespace fractions_test
