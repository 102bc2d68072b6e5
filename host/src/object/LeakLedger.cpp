#include "object/LeakLedger.h"

#include <cstdio>

#include "object/LedgerInternal.h"

namespace pagehost {

namespace {

std::map<ClassID, LedgerCounts>& Counts() {
    static std::map<ClassID, LedgerCounts> counts;
    return counts;
}

void Prune(ClassID cls) {
    auto it = Counts().find(cls);
    if (it != Counts().end() && it->second.liveBosses == 0 && it->second.references == 0) Counts().erase(it);
}

std::string Line(ClassID cls, const LedgerCounts& c) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "class 0x%08X: %lld live boss(es), %lld reference(s)\n", cls.Get(),
                  static_cast<long long>(c.liveBosses), static_cast<long long>(c.references));
    return buf;
}

}  // namespace

namespace ledger {

#if defined(PAGEHOST_LEAK_LEDGER)
void BossCreated(ClassID cls) { ++Counts()[cls].liveBosses; }
void BossDestroyed(ClassID cls) {
    --Counts()[cls].liveBosses;
    Prune(cls);
}
void ReferenceChanged(ClassID cls, int delta) {
    Counts()[cls].references += delta;
    Prune(cls);
}
#else
void BossCreated(ClassID) {}
void BossDestroyed(ClassID) {}
void ReferenceChanged(ClassID, int) {}
#endif

}  // namespace ledger

bool LedgerEnabled() {
#if defined(PAGEHOST_LEAK_LEDGER)
    return true;
#else
    return false;
#endif
}

std::map<ClassID, LedgerCounts> LedgerSnapshot() { return Counts(); }

int64_t LiveBossCount() {
    int64_t total = 0;
    for (const auto& [cls, c] : Counts()) total += c.liveBosses;
    return total;
}

std::string LeakReport() { return LeakReportSince({}); }

std::string LeakReportSince(const std::map<ClassID, LedgerCounts>& before) {
    std::string report;
    for (const auto& [cls, now] : Counts()) {
        LedgerCounts extra = now;
        auto it = before.find(cls);
        if (it != before.end()) {
            extra.liveBosses -= it->second.liveBosses;
            extra.references -= it->second.references;
        }
        if (extra.liveBosses > 0 || extra.references > 0) report += Line(cls, extra);
    }
    return report;
}

}  // namespace pagehost
