#pragma once
// The leak check every test runs under: a test that leaves bosses alive fails, with the
// classes it leaked.
#include <gtest/gtest.h>

#include <map>

#include "LeakLedger.h"

namespace pagehost::testing {

class LeakCheckListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

private:
    std::map<ClassID, LedgerCounts> before_;
};

/// Installs the leak check; the listener must come after the printers so that its failures are
/// counted against the test that ends.
void InstallLeakCheck();

}  // namespace pagehost::testing
