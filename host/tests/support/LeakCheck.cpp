/*
 * Takes a snapshot of the boss ledger as each test starts, and when it ends fails that same test
 * with a report of the bosses it left alive.
 */
#include "LeakCheck.h"

namespace pagehost::testing {

void LeakCheckListener::OnTestStart(const ::testing::TestInfo&) { before_ = LedgerSnapshot(); }

void LeakCheckListener::OnTestEnd(const ::testing::TestInfo&) {
    const std::string leaked = LeakReportSince(before_);
    EXPECT_TRUE(leaked.empty()) << "the test left bosses alive:\n" << leaked;
}

void InstallLeakCheck() { ::testing::UnitTest::GetInstance()->listeners().Append(new LeakCheckListener); }

}  // namespace pagehost::testing
