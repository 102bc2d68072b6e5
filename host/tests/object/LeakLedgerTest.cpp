// The ledger and the check that fails a test leaving bosses alive.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "FactoryEntry.h"
#include "InterfacePtr.h"
#include "LeakCheck.h"
#include "LeakLedger.h"
#include "object/ObjectModel.h"

namespace {

// A test interface and implementation. They are reachable only through the class registered in
// this fixture's model.
class ILeaky : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7E0E01 };
};

class Leaky : public CPMUnknown<ILeaky> {
public:
    explicit Leaky(IPMUnknown* boss) : CPMUnknown<ILeaky>(boss) {}
};
CREATE_PMINTERFACE(Leaky, 0x7E0E01);

// SetUp installs a private ObjectModel as current. It registers class 0x7E0E00, binding 0x7E0E01
// to Leaky's implementation, built from every entry of the module's factory list. TearDown
// restores the previous model.
class LeakLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In builds without a ledger the test is skipped before anything is set up.
        if (!pagehost::LedgerEnabled()) GTEST_SKIP() << "this build keeps no ledger";
        previous_ = pagehost::ObjectModel::SetCurrent(&model_);
        pagehost::res::ResourceSet set;
        pagehost::res::ClassDescription cls;
        cls.classID = 0x7E0E00;
        cls.bindings = {{0x7E0E01, 0x7E0E01}};
        set.classes = {cls};
        std::vector<const FactoryEntry*> entries;
        for (const FactoryEntry* e = pagehost::factory::ModuleFactoryList(); e; e = e->next)
            entries.push_back(e);
        model_.AddPlugin(PluginID(0x7E0E00), entries, set);
    }
    void TearDown() override { pagehost::ObjectModel::SetCurrent(previous_); }

    pagehost::ObjectModel model_;
    pagehost::ObjectModel* previous_ = nullptr;
};

TEST_F(LeakLedgerTest, CountsLiveBossesAndReferencesByClass) {
    // The report counts only what changed since the snapshot, so bosses alive before the test stay
    // out of it.
    const auto before = pagehost::LedgerSnapshot();
    ILeaky* first = CreateObject2<ILeaky>(ClassID(0x7E0E00));
    ILeaky* second = CreateObject2<ILeaky>(ClassID(0x7E0E00));
    first->AddRef();
    // Two bosses hold three references: one from each creation plus the AddRef on first.
    EXPECT_EQ(pagehost::LeakReportSince(before), "class 0x007E0E00: 2 live boss(es), 3 reference(s)\n");
    first->Release();
    first->Release();
    EXPECT_EQ(pagehost::LeakReportSince(before), "class 0x007E0E00: 1 live boss(es), 1 reference(s)\n");
    second->Release();
    // Once every reference is released the report is empty.
    EXPECT_EQ(pagehost::LeakReportSince(before), "");
}

TEST_F(LeakLedgerTest, CheckFailsATestThatLeavesABossAlive) {
    pagehost::testing::LeakCheckListener check;
    const ::testing::TestInfo& info = *::testing::UnitTest::GetInstance()->current_test_info();
    // The listener is driven by hand with the running test's info. OnTestStart marks where
    // counting begins, and OnTestEnd reports a non-fatal failure naming whatever is still alive.
    check.OnTestStart(info);
    InterfacePtr<ILeaky> kept(CreateObject2<ILeaky>(ClassID(0x7E0E00)));
    EXPECT_NONFATAL_FAILURE(check.OnTestEnd(info), "class 0x007E0E00: 1 live boss(es), 1 reference(s)");
    kept.reset();
    check.OnTestStart(info);
    InterfacePtr<ILeaky> released(CreateObject2<ILeaky>(ClassID(0x7E0E00)));
    released.reset();
    // A boss created and released inside the same start/end pair leaves nothing to report.
    check.OnTestEnd(info);  // nothing left: no failure
}

}  // namespace
