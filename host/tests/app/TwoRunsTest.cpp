// Two runs one after another in one process: what the first run made or changed is gone when
// the second starts, and the second finds the current run through the one accessor.
#include <gtest/gtest.h>

#include "CommandProcessor.h"
#include "CreateObject.h"
#include "Documents.h"
#include "HostFixture.h"
#include "IPlugInList.h"
#include "IShowDialogUtils.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "RunContext.h"

namespace {

constexpr PluginID kFixtureGood{0x7E5100};
constexpr ClassID kFixtureChildBoss{0x7E5100};

class TwoRunsTest : public HostFixture {};

TEST_F(TwoRunsTest, SecondRunStartsFromCleanState) {
    MakeHostFolder("two-runs", "fixture_good");
    Start();
    ASSERT_EQ(pagehost::RunContext::Current(), host_.get());
    ISession* firstSession = GetExecutionContextSession();
    ASSERT_NE(firstSession, nullptr);
    ASSERT_NE(pagehost::document::NewDocument(), nullptr);
    ASSERT_EQ(pagehost::document::OpenDocuments().size(), 1u);
    Quit();

    // Between runs nothing answers for a run.
    EXPECT_EQ(pagehost::RunContext::Current(), nullptr);
    EXPECT_EQ(GetExecutionContextSession(), nullptr);
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_ISHOWDIALOGUTILS), nullptr);
    EXPECT_EQ(CreateObject(kFixtureChildBoss, IID_IUNKNOWN), nullptr);

    Start();
    EXPECT_EQ(pagehost::RunContext::Current(), host_.get());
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

}  // namespace
