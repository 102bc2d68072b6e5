// Two runs one after another in one process: what the first run made or changed is gone when
// the second starts, and the second finds the current run through the one accessor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "ActionServices.h"
#include "AlertAnswers.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DialogAnswers.h"
#include "Documents.h"
#include "FileDialogAnswers.h"
#include "HostClock.h"
#include "HostSettings.h"
#include "ProgressAnswers.h"
#include "RecentDocuments.h"
#include "StringTranslation.h"
#include "HostFixture.h"
#include "HostFolders.h"
#include "LeakLedger.h"
#include "SessionWorkspace.h"
#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "IPlugInList.h"
#include "IShowDialogUtils.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "RunContext.h"
#include "VirtualKey.h"

namespace {

constexpr PluginID kFixtureGood{0x7E5100};
constexpr ClassID kFixtureChildBoss{0x7E5100};

class TwoRunsTest : public HostFixture {};

TEST_F(TwoRunsTest, SecondRunStartsFromCleanState) {
    MakeHostFolder("two-runs", "fixture_good");
    Start();
    ASSERT_EQ(pagehost::RunContext::Current(), &host_->Run());
    ISession* firstSession = GetExecutionContextSession();
    ASSERT_NE(firstSession, nullptr);
    ASSERT_NE(pagehost::document::NewDocument(), nullptr);
    ASSERT_EQ(pagehost::document::OpenDocuments().size(), 1u);
    // The run's command part installed the undo machinery's hook; a key is held when it ends.
    EXPECT_NE(pagehost::GetPreDirtyHook(), nullptr);
    pagehost::action::SetHeldModifierKeys(kShiftModifier);
    Quit();

    // Between runs nothing answers for a run.
    EXPECT_EQ(pagehost::RunContext::Current(), nullptr);
    EXPECT_EQ(pagehost::GetPreDirtyHook(), nullptr);
    EXPECT_EQ(GetExecutionContextSession(), nullptr);
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_ISHOWDIALOGUTILS), nullptr);
    EXPECT_EQ(CreateObject(kFixtureChildBoss, IID_IUNKNOWN), nullptr);

    Start();
    EXPECT_EQ(pagehost::RunContext::Current(), &host_->Run());
    EXPECT_EQ(GetModifierKeys(), kNoModifiers) << "a key held in the first run";
    EXPECT_TRUE(pagehost::document::OpenDocuments().empty());
    EXPECT_TRUE(pagehost::cmd::UndoHistory().empty());
    ASSERT_EQ(host_->Plugins().size(), 1u);
    EXPECT_EQ(host_->Plugins()[0].state, pagehost::PluginState::Loaded);
    // The plug-in is loaded afresh: its bosses can be made, and the plug-in list knows it.
    InterfacePtr<IPMUnknown> child(CreateObject(kFixtureChildBoss, IID_IUNKNOWN));
    EXPECT_TRUE(child);
    InterfacePtr<IPlugInList> plugins(GetExecutionContextSession(), UseDefaultIID());
    ASSERT_TRUE(plugins);
    EXPECT_TRUE(plugins->IsLoaded(kFixtureGood));
    EXPECT_EQ(plugins->GetPluginName(kFixtureGood).GetUTF8String(), "Fixture Good");
    EXPECT_EQ(plugins->GetMajorVersionNumber(kFixtureGood), 1);
    EXPECT_EQ(plugins->GetMinorVersionNumber(kFixtureGood), 2);
    EXPECT_FALSE(plugins->IsLoaded(PluginID(0x7E5900)));
    EXPECT_EQ(plugins->GetPluginName(PluginID(0x7E5900)).GetUTF8String(), "");
}

// What a run keeps (answers waiting, logs, settings, the clock, translation, recent documents,
// action hooks) belongs to that run: a driver sets a run up before it starts, and the next run,
// even one made while nothing was cleared by hand, starts from nothing.
TEST_F(TwoRunsTest, RunStateGoesWithItsRun) {
    namespace ph = pagehost;
    MakeHostFolder("two-runs-state", "fixture_good");
    MakeHost();
    ph::SetHostSetting("probe", "first run");
    ph::clock::SetFixedTime(1700000000);
    Start();
    EXPECT_EQ(ph::GetHostSetting("probe"), "first run");
    EXPECT_EQ(ph::clock::Time(), 1700000000);
    ph::clock::UseRepeatableRandom(7);
    ph::alert::QueueAlertAnswer({"OK", false});
    ph::alert::QueueAlertAnswer({"Cancel", false});
    ph::alert::AlertRequest seen;
    seen.text = "seen";
    ph::alert::ShowAlert(seen);
    ph::ui::QueueDialogAnswer({{}, "ok", false});
    ph::file::QueueFileAnswer({true, {}});
    ph::progress::QueueCancelAtStep(3);
    ph::file::ApplicationRecentDocuments().AddDocument(IDFile((RootDir() / "kept.phd").string()));
    ph::res::SetCurrentLocale("deDE");
    ph::action::ActionHooks hooks = ph::action::GetActionHooks();
    hooks.selectionSupports = [](PMIID) { return true; };
    ph::action::SetActionHooks(hooks);
    ASSERT_FALSE(ph::alert::AlertLog().empty());
    ASSERT_EQ(ph::alert::PendingAlertAnswers().size(), 1u);
    Quit();

    Start();
    EXPECT_EQ(ph::GetHostSetting("probe", "unset"), "unset");
    EXPECT_FALSE(ph::clock::HasFixedTime());
    EXPECT_TRUE(ph::alert::PendingAlertAnswers().empty());
    EXPECT_TRUE(ph::alert::AlertLog().empty());
    EXPECT_TRUE(ph::ui::PendingDialogAnswers().empty());
    EXPECT_TRUE(ph::file::PendingFileAnswers().empty());
    EXPECT_TRUE(ph::file::FileDialogLog().empty());
    EXPECT_EQ(ph::progress::PendingCancels(), 0u);
    EXPECT_TRUE(ph::progress::ProgressLog().empty());
    EXPECT_EQ(ph::res::CurrentLocale(), "enUS");
    // The selection hook is this run's own again: with nothing selected it supports nothing.
    ASSERT_TRUE(ph::action::GetActionHooks().selectionSupports);
    EXPECT_FALSE(ph::action::GetActionHooks().selectionSupports(PMIID(0x28E)));
    // The active-context hook is the session's own, set again as this run's session came up.
    EXPECT_TRUE(ph::action::GetActionHooks().activeContext);
    // The host's own strings translate again: this run registered its tables afresh.
    EXPECT_EQ(ph::res::Translate("#ZK#kPagehostOtherActionAreaKey"), "Other");
}

// Two runs alive at once (a driver that starts a second host inside a test): what the newer
// run opens, undoes, keeps in its workspace or folders is its own, and when it goes the older
// run finds its documents, undo steps, session and workspace as it left them.
TEST_F(TwoRunsTest, NestedRunKeepsItsOwnDocumentsAndSession) {
    namespace ph = pagehost;
    MakeHostFolder("two-runs-nested", "fixture_good");
    Start();
    IDataBase* outerDoc = ph::document::NewDocument();
    ASSERT_NE(outerDoc, nullptr);
    ASSERT_TRUE(ph::cmd::UndoHistory().empty());
    ph::file::SetHostRoot((RootDir() / "outer-root").string());
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    InterfacePtr<IPMUnknown> outerWorkspace(ph::db::QuerySessionWorkspace());
    ASSERT_TRUE(outerWorkspace);
    ISession* outerSession = GetExecutionContextSession();
    const std::map<ClassID, ph::LedgerCounts> outerLedger = ph::LedgerSnapshot();
    ASSERT_EQ(outerLedger.count(kDocBoss), 1u);
    {
        const std::filesystem::path innerDir = dir_ / "inner";
        std::filesystem::create_directories(innerDir / "plugins");
        ph::HostRuntime inner(
            ph::HostOptions{(innerDir / "plugins").string(), (innerDir / "root").string(), -1});
        ph::testing::KeepOffTheNetwork();
        inner.Start();
        ASSERT_TRUE(inner.Messages().empty()) << inner.Messages().front();
        EXPECT_EQ(ph::RunContext::Current(), &inner.Run());
        EXPECT_NE(GetExecutionContextSession(), outerSession);
        EXPECT_TRUE(ph::document::OpenDocuments().empty());
        EXPECT_EQ(ph::file::HostRoot(), (innerDir / "root").string());
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
        InterfacePtr<IPMUnknown> innerWorkspace(ph::db::QuerySessionWorkspace());
        EXPECT_TRUE(innerWorkspace);
        EXPECT_NE(innerWorkspace.get(), outerWorkspace.get());
        // The inner run counts only what it made: the outer run's document is not on its books.
        ASSERT_TRUE(ph::LedgerEnabled());
        EXPECT_EQ(ph::LedgerSnapshot().count(kDocBoss), 0u);
        ASSERT_NE(ph::document::NewDocument(), nullptr);
        EXPECT_EQ(ph::document::OpenDocuments().size(), 1u);
        innerWorkspace.reset();
        inner.Quit();
        EXPECT_TRUE(inner.Messages().empty());
    }
    EXPECT_EQ(ph::RunContext::Current(), &host_->Run());
    EXPECT_EQ(GetExecutionContextSession(), outerSession);
    ASSERT_EQ(ph::document::OpenDocuments().size(), 1u);
    EXPECT_EQ(ph::document::OpenDocuments()[0], outerDoc);
    EXPECT_EQ(ph::file::HostRoot(), (RootDir() / "outer-root").string());
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
    const std::map<ClassID, ph::LedgerCounts> ledgerAfter = ph::LedgerSnapshot();
    EXPECT_TRUE(std::equal(outerLedger.begin(), outerLedger.end(), ledgerAfter.begin(), ledgerAfter.end(),
                           [](const auto& a, const auto& b) {
                               return a.first == b.first && a.second.liveBosses == b.second.liveBosses &&
                                      a.second.references == b.second.references;
                           }))
        << "the outer run's ledger changed: " << ph::LeakReportSince(outerLedger);
    InterfacePtr<IPMUnknown> workspaceAgain(ph::db::QuerySessionWorkspace());
    EXPECT_EQ(workspaceAgain.get(), outerWorkspace.get());
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    ph::file::ResetHostRoot();
}

}  // namespace
