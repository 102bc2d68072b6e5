/*
 * Keeps, for each class, counts of live bosses and references on a book that belongs to the
 * current run. Each boss holds a shared pointer to the book it was counted on, so its later
 * changes land there even after another run is current. Without PAGEHOST_LEAK_LEDGER the hooks do
 * nothing. The reports read the current run's book, and LeakReportSince subtracts an earlier
 * snapshot from it.
 */
#include "object/LeakLedger.h"

#include <cstdio>

#include "object/LedgerInternal.h"
#include "run/RunParts.h"

namespace pagehost {

namespace ledger {

struct Book {
    std::map<ClassID, LedgerCounts> counts;
};

}  // namespace ledger

namespace {

using ledger::Book;

struct LedgerPart : RunPart {
    std::shared_ptr<Book> book = std::make_shared<Book>();
};

std::map<ClassID, LedgerCounts>& Counts() { return RunParts::Current().Get<LedgerPart>().book->counts; }

// Erases a class once both counts are zero, so snapshots and reports list only classes with
// something outstanding.
void Prune(Book& book, ClassID cls) {
    auto it = book.counts.find(cls);
    if (it != book.counts.end() && it->second.liveBosses == 0 && it->second.references == 0)
        book.counts.erase(it);
}

std::string Line(ClassID cls, const LedgerCounts& c) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "class 0x%08X: %lld live boss(es), %lld reference(s)\n", cls.Get(),
                  static_cast<long long>(c.liveBosses), static_cast<long long>(c.references));
    return buf;
}

}  // namespace

void AddLedgerPart(RunParts& parts) { parts.Make<LedgerPart>(); }

namespace ledger {

#if defined(PAGEHOST_LEAK_LEDGER)
// The returned book is the one the boss later passes to BossDestroyed and ReferenceChanged.
std::shared_ptr<Book> BossCreated(ClassID cls) {
    std::shared_ptr<Book> book = RunParts::Current().Get<LedgerPart>().book;
    LedgerCounts& counts = book->counts[cls];
    ++counts.liveBosses;
    ++counts.references;
    return book;
}
void BossDestroyed(Book* book, ClassID cls) {
    // A null book means the boss was counted on no book, so there is nothing to take off.
    if (!book) return;
    --book->counts[cls].liveBosses;
    Prune(*book, cls);
}
void ReferenceChanged(Book* book, ClassID cls, int delta) {
    if (!book) return;
    book->counts[cls].references += delta;
    Prune(*book, cls);
}
#else
std::shared_ptr<Book> BossCreated(ClassID) { return nullptr; }
void BossDestroyed(Book*, ClassID) {}
void ReferenceChanged(Book*, ClassID, int) {}
#endif

}  // namespace ledger

bool LedgerEnabled() {
#if defined(PAGEHOST_LEAK_LEDGER)
    return true;
#else
    return false;
#endif
}

// Returned by value as a copy, so later changes leave the snapshot as it was.
std::map<ClassID, LedgerCounts> LedgerSnapshot() { return Counts(); }

int64_t LiveBossCount() {
    int64_t total = 0;
    for (const auto& [cls, c] : Counts()) total += c.liveBosses;
    return total;
}

std::string LeakReport() { return LeakReportSince({}); }

// Example: before holds 2 bosses and 5 references, now holds 3 and 5; extra is 1 and 0, so the
// class is reported. Classes found only in before are never visited.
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
