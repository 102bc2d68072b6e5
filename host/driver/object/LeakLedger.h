#pragma once
// The ledger of live bosses and outstanding references, kept per boss class in builds with
// PAGEHOST_LEAK_LEDGER. Without it every count stays zero and the report stays empty.
#include <cstdint>
#include <map>
#include <string>

#include "types/IDs.h"

namespace pagehost {

class RunParts;

/// Adds the ledger's part to a run's parts: each run counts the bosses made in it.
void AddLedgerPart(RunParts& parts);

struct LedgerCounts {
    int64_t liveBosses = 0;
    int64_t references = 0;  // references held on the live bosses of the class
};

/// Counts by class of everything made in the current run and alive now; classes with nothing alive are left
/// out.
std::map<ClassID, LedgerCounts> LedgerSnapshot();

/// Total of live bosses of every class.
int64_t LiveBossCount();

/// One line per class with something alive: "class 0x00000101: 1 live boss(es), 2 reference(s)".
/// Empty when nothing is alive.
std::string LeakReport();

/// LeakReport() restricted to what `now` has beyond `before` (what a piece of work left alive).
std::string LeakReportSince(const std::map<ClassID, LedgerCounts>& before);

/// Whether this build keeps the ledger.
bool LedgerEnabled();

}  // namespace pagehost
