// The plug-in's ties to the host: its options on the session, the states of its actions, the
// preparation of documents and stories, and automatic fractions while typing.
#include "ActionServices.h"
#include "CommandProcessor.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "IDocumentPlugins.h"
#include "FractionsHostFixture.h"
#include "IActionComponent.h"
#include "IFractionsOptionsData.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ISubject.h"
#include "IObserver.h"
#include "PlugIn.h"
#include "TextRange.h"

namespace fractions_test {
namespace {

class ShellTest : public FractionsHostTest {
protected:
    static InterfacePtr<IFractionsOptionsData> Options() {
        return InterfacePtr<IFractionsOptionsData>(PlugInSession(), UseDefaultIID());
    }
    static InterfacePtr<IBoolData> Automatic() {
        return InterfacePtr<IBoolData>(PlugInSession(), IID_IFRACTIONSAUTOMATICDATA);
    }
    static std::vector<double> Values(const IFractionsOptionsData* o) {
        return {double(o->GetUseOpenTypeFractions()),          double(o->GetUseSuperSubscriptDigits()),
                double(o->GetUsePrecomposedFractions()),       o->GetNumeratorHorizontalScale().GetValue(),
                o->GetNumeratorVerticalScale().GetValue(),     o->GetNumeratorBaselineShift().GetValue(),
                o->GetNumeratorTracking().GetValue(),          o->GetSlashTracking().GetValue(),
                o->GetDenominatorHorizontalScale().GetValue(), o->GetDenominatorVerticalScale().GetValue(),
                o->GetDenominatorBaselineShift().GetValue(),   o->GetDenominatorTracking().GetValue()};
    }
    void Select(int32 start, int32 end, int32 n = 0) {
        InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
        ASSERT_TRUE(selection->SelectTextRange(TextRange(UIDRef(db_, StoryUID(n)), start, end - start)));
    }
    /// Types `text` at `position` of story `n` as the host's insertion command does.
    void Type(int32 position, const char* text, int32 n = 0) {
        InterfacePtr<ITextModelCmds> commands(Text(n).get(), UseDefaultIID());
        InterfacePtr<ICommand> cmd(commands->InsertCmd(position, std::make_shared<WideString>(text)));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    }
};

TEST_F(ShellTest, TheOptionsStartAtTheirDefaultsAndTheCommandCopiesAllTwelve) {
    EXPECT_EQ(Values(Options().get()),
              (std::vector<double>{1, 1, 1, 0.8, 0.75, 0.25, -0.01, 0.075, 0.8, 0.75, 0.0, -0.01}));
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsSetOptionsCmdBoss));
        InterfacePtr<IFractionsOptionsData> data(cmd, UseDefaultIID());
        // Nobody filled it: its horizontal scales start at 0.7.
        EXPECT_EQ(Values(data.get()),
                  (std::vector<double>{1, 1, 1, 0.7, 0.75, 0.25, -0.01, 0.075, 0.7, 0.75, 0.0, -0.01}));
        data->SetUseSuperSubscriptDigits(kFalse);
        data->SetSlashTracking(-0.005);
        data->SetDenominatorBaselineShift(0.1);
        Automatic()->Set(kTrue);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    }
    EXPECT_EQ(Values(Options().get()),
              (std::vector<double>{1, 0, 1, 0.7, 0.75, 0.25, -0.01, -0.005, 0.7, 0.75, 0.1, -0.01}));
    EXPECT_TRUE(Automatic()->Get());  // the command never touches the automatic flag
    // The options and the flag are saved with the session's data and read back.
    Restart();
    EXPECT_EQ(Values(Options().get()),
              (std::vector<double>{1, 0, 1, 0.7, 0.75, 0.25, -0.01, -0.005, 0.7, 0.75, 0.1, -0.01}));
    EXPECT_TRUE(Automatic()->Get());
}

TEST_F(ShellTest, ActionStatesFollowTheSelection) {
    ASSERT_TRUE(OpenStories({"1/2 cup"}));
    const auto state = [](ActionID action) { return pagehost::action::ActionState(action, nullptr); };
    // Nothing selected: the story and to-end actions are off, the selection action as the host put it.
    EXPECT_EQ(state(kFractionsAllDocumentsActionID), kEnabledAction);
    EXPECT_EQ(state(kFractionsDocumentActionID), kEnabledAction);
    EXPECT_EQ(state(kFractionsStoryActionID), kDisabled_Unselected);
    EXPECT_EQ(state(kFractionsToEndOfStoryActionID), kDisabled_Unselected);
    EXPECT_EQ(state(kFractionsPrefs2ActionID), kDisabled_Unselected);
    EXPECT_EQ(state(kFractionsOptionsActionID), kEnabledAction);
    EXPECT_EQ(state(ActionID(kFractionsPrefix + 0x1D)), kDisabled_Unselected);
    Select(2, 2);  // a caret
    EXPECT_EQ(state(kFractionsStoryActionID), kEnabledAction);
    EXPECT_EQ(state(kFractionsToEndOfStoryActionID), kEnabledAction);
    EXPECT_EQ(state(kFractionsAutomaticActionID), kEnabledAction);
    Automatic()->Set(kTrue);
    EXPECT_EQ(state(kFractionsAutomaticActionID), kEnabledAndChecked);
    // Performing the toggle flips the flag.
    InterfacePtr<IActionComponent> actions(pagehost::action::ActionComponent(kFractionsActionComponentBoss),
                                           UseDefaultIID());
    actions->DoAction(nullptr, kFractionsAutomaticActionID);
    EXPECT_FALSE(Automatic()->Get());
}

TEST_F(ShellTest, PreparingADocumentLeavesItUnmodifiedAndWatchesItsStories) {
    ASSERT_TRUE(OpenStories({"a", "b"}));
    EXPECT_FALSE(db_->IsModified());
    InterfacePtr<IObserver> observer(PlugInSession(), IID_IFRACTIONSSELECTIONOBSERVER);
    for (int32 n = 0; n < 2; ++n) {
        InterfacePtr<ISubject> subject(InstantiateAs<ISubject>(db_, StoryUID(n), IID_ISUBJECT));
        EXPECT_TRUE(subject->IsAttached(observer.get(), PMIID(0x202), IID_IFRACTIONSSELECTIONOBSERVER)) << n;
    }
}

// Every save records the plug-in with the document once, and a saved document stays unmodified
// although the after-save signals scan it again.
TEST_F(ShellTest, SavingRecordsThePlugInOnceAndLeavesTheDocumentUnmodified) {
    namespace doc = pagehost::document;
    ASSERT_TRUE(OpenStories({"1/2 cup"}));
    const auto plugins = [](IDataBase* db) {
        InterfacePtr<IDocumentPlugins> list(
            InstantiateAs<IDocumentPlugins>(db, db->GetRootUID(), IID_IDOCUMENTPLUGINS));
        std::vector<uint32> ids;
        for (PluginID id : list->GetPlugins()) ids.push_back(id.Get());
        return ids;
    };
    EXPECT_TRUE(plugins(db_).empty());
    const std::string path = (dir_ / "saved.phd").string();
    std::string error;
    for (const std::string& target : {path, std::string(), path}) {
        SCOPED_TRACE(target.empty() ? "save" : "save as");
        ASSERT_TRUE(doc::SaveDocument(db_, target, error)) << error;
        EXPECT_EQ(plugins(db_), std::vector<uint32>{0x11AF00});
        EXPECT_FALSE(db_->IsModified());
    }
    doc::CloseDocument(db_);
    db_ = doc::OpenDocument(path, error);
    ASSERT_NE(db_, nullptr) << error;
    EXPECT_EQ(plugins(db_), std::vector<uint32>{0x11AF00});
    EXPECT_FALSE(db_->IsModified());
}

TEST_F(ShellTest, AutomaticFractionsSetWhatIsTyped) {
    ASSERT_TRUE(OpenStories({"3/4 cup, add 1/ x", "Mix 3/4"}));
    Type(15, "2");  // flag off: nothing
    EXPECT_EQ(TextOf(), "3/4 cup, add 1/2 x");
    Automatic()->Set(kTrue);
    Type(16, " or 5/8");
    // The scans around the insertion pass over digits, spaces and slashes up to the first word on
    // each side: 1/2 is taken in, 3/4 is not.
    EXPECT_EQ(TextOf(), "3/4 cup, add 1\u20442 or 5\u20448 x");
    EXPECT_EQ(Flag(kFractionsFractionStatusAttrBoss, 20), 1);
    EXPECT_EQ(Flag(kFractionsFractionStatusAttrBoss, 0), 0);
    // Any other change has the whole story processed later.
    InterfacePtr<ITextModel> second(Text(1));
    ASSERT_EQ(second->Delete(0, 4), kSuccess);
    EXPECT_EQ(TextOf(1), "3/4");
    pagehost::cmd::RunIdle();
    EXPECT_EQ(TextOf(1), "3\u20444");
}

}  // namespace
}  // namespace fractions_test
