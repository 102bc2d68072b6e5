// The main of every test program of the project: GoogleTest with the leak check, kept off the
// network, and the ledger's report of anything still alive once every test has run.
#include <gtest/gtest.h>

#include <cstdio>

#include "LeakCheck.h"
#include "LeakLedger.h"
#include "OffTheNetwork.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    pagehost::testing::InstallLeakCheck();
    pagehost::testing::KeepOffTheNetwork();
    int status = RUN_ALL_TESTS();
    const std::string report = pagehost::LeakReport();
    if (!report.empty()) {
        std::fprintf(stderr, "bosses still alive at exit:\n%s", report.c_str());
        status = 1;
    }
    return status;
}
