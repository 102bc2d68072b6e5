// The story mark and the preferences: their defaults, their commands, and that neither outlives
// the host objects that carry them.
#include "DrevanHostFixture.h"
#include "LayoutIDs.h"
#include "ISpreadList.h"

namespace drevan_test {
namespace {

// Two stories in one document; the tests read them in this order as StoryUID(0) and StoryUID(1).
constexpr const char* kTwoStories = R"(
spreads:
  - pages: [{}]
stories:
  - text: "First story"
  - text: "Second story"
)";

// Answers the five preferences in a fixed order: flag, append page, page placement, use template,
// remove flag. Answers an empty vector when no preferences object is found, so every comparison
// against five values then fails.
std::vector<int32> Prefs() {
    InterfacePtr<IDrevanPluginData> p = QueryDrevanPrefs();
    if (!p) return {};
    return {p->GetFlag(), p->GetAppendPage(), p->GetPagePlacement(), p->GetUseTemplate(), p->GetRemoveFlag()};
}

class MarksTest : public DrevanHostTest {};

TEST_F(MarksTest, PreferencesStartAtDefaultsChangeByTheirCommandsAndAreNotKept) {
    // Defaults in that order: flag off, append page on, placement 0, template off, remove flag on.
    EXPECT_EQ(Prefs(), (std::vector<int32>{0, 1, 0, 0, 1}));
    // Each boolean command carries its value on its IBoolData, and all four share one command
    // name. An ASSERT failure here leaves only the lambda, not the test.
    const auto setBool = [](ClassID cls, bool16 value) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        InterfacePtr<IBoolData> data(cmd, UseDefaultIID());
        ASSERT_TRUE(data);
        data->Set(value);
        EXPECT_EQ(cmd->GetName(), PMString("Set Drevan Behavior", PMString::kNoTranslate));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    };
    setBool(kDrevanSetResizeFrameCmdBoss, kTrue);
    // Only the first value moves, so each command touches just its own preference.
    EXPECT_EQ(Prefs(), (std::vector<int32>{1, 1, 0, 0, 1}));
    setBool(kDrevanSetAppendPageCmdBoss, kFalse);
    setBool(kDrevanSetTemplateCmdBoss, kTrue);
    setBool(kDrevanSetRemoveDVFlagCmdBoss, kFalse);
    {
        // Page placement is an integer, so its command carries an IIntData instead.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDrevanSetPagePlacementCmdBoss));
        InterfacePtr<IIntData> data(cmd, UseDefaultIID());
        ASSERT_TRUE(data);
        data->Set(2);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    }
    EXPECT_EQ(Prefs(), (std::vector<int32>{1, 0, 2, 1, 0}));
    // Memory only: a new run starts at the defaults again.
    Restart();
    EXPECT_EQ(Prefs(), (std::vector<int32>{0, 1, 0, 0, 1}));
}

TEST_F(MarksTest, TheMarkCommandSetsStoriesAndStopsAtTheFirstItemThatIsNoStory) {
    ASSERT_TRUE(Open(kTwoStories));
    EXPECT_EQ(Mark(0), 0);
    EXPECT_EQ(Mark(1), 0);

    // Empty item list: nothing changes.
    EXPECT_EQ(SetMark(UIDList(db_), kTrue), kSuccess);
    EXPECT_EQ(Mark(0), 0);

    // [story A, a spread, story B]: only A changes.
    InterfacePtr<ISpreadList> spreads(InstantiateAs<ISpreadList>(db_, db_->GetRootUID(), IID_ISPREADLIST));
    ASSERT_TRUE(spreads);
    UIDList items(db_);
    items.Append(StoryUID(0));
    items.Append(spreads->GetNthSpreadUID(0));
    items.Append(StoryUID(1));
    // The command still answers kSuccess although it stopped at the spread: story A is marked and
    // story B, after the spread, is not.
    EXPECT_EQ(SetMark(items, kTrue), kSuccess);
    EXPECT_EQ(Mark(0), 1);
    EXPECT_EQ(Mark(1), 0);

    UIDList both(db_);
    both.Append(StoryUID(0));
    both.Append(StoryUID(1));
    EXPECT_EQ(SetMark(both, kTrue), kSuccess);
    EXPECT_EQ(Mark(1), 1);
    // kFalse clears the mark on both stories.
    EXPECT_EQ(SetMark(both, kFalse), kSuccess);
    EXPECT_EQ(Mark(0), 0);
    EXPECT_EQ(Mark(1), 0);
}

}  // namespace
}  // namespace drevan_test
