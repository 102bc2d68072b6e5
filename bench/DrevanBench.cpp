// Overset handling at scale, with the build's plug-ins loaded, on the composition benchmarks'
// text put into a document story (3,000 characters a page, one two-column 400 x 440 frame a
// page).
// - DrevanWatching: the story of N pages composed again whole (its frames turned from one column
//   to two) in a watched document, the story marked, resize and add pages off. Floor: the same
//   document and composition with the story unmarked. Target: at most 1.1 times the floor (one
//   O(1) check per recomposed frame). Both compose in one and two columns once untimed first.
// - DrevanAddPages: a marked one-frame story with N pages of text more than its frame holds, the
//   idle pump run until it fits: N pages added. Target: linear (1,000 pages at most 12 times
//   100). The counter "copySeconds" is what the same number of frame copies take alone (the
//   duplicate command, one frame a round, measured after the run), "copyShare" that time over
//   the run's. Each size runs several rounds, each on a document built afresh outside the timed
//   part: one round of 100 pages is over too soon for one page fault or timer tick not to move it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "BenchStory.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "IFrameComposer.h"
#include "IHierarchy.h"
#include "IGeometryUtils.h"
#include "ILayerList.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "TextEdit.h"
#include "TextFrames.h"
#include "TextIDs.h"

namespace bench {
namespace {

namespace layout = pagehost::layout;

// Drevan's commands, reached by class as any caller would.
constexpr ClassID kMarkStoryCmdBoss{0x11B564};
constexpr ClassID kResizeFrameCmdBoss{0x11B56A};
constexpr ClassID kAppendPageCmdBoss{0x11B56B};
bool ProcessBool(ClassID cls, const UIDList& items, bool value) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    InterfacePtr<IBoolData> data(cmd, IID_IBOOLDATA);
    if (!cmd || !data) return false;
    cmd->SetItemList(items);
    data->Set(value ? kTrue : kFalse);
    return CmdUtils::ProcessCommand(cmd.get()) == kSuccess;
}

void Watching(benchmark::State& state, bool marked) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    const int pages = static_cast<int>(state.range(0));
    DocumentStory s = BuildDocumentStory(pages, pages, pages, false);
    if (!s.db) {
        state.SkipWithError("no document");
        return;
    }
    ProcessBool(kResizeFrameCmdBoss, UIDList(), false);
    ProcessBool(kAppendPageCmdBoss, UIDList(), false);
    if (marked && !ProcessBool(kMarkStoryCmdBoss, UIDList(s.db, s.story), true)) {
        state.SkipWithError("no overset handling");
        return;
    }
    Recompose(s);
    pagehost::cmd::RunIdle();
    int32 frames = 0, columns = 1;
    // One round untimed, in the benchmark as in its floor: the process's first composition in
    // two columns pays for its code and memory coming in.
    for (int round = 0; round < 2; ++round) {
        columns = 3 - columns;
        SetColumns(s, columns);
        Recompose(s);
        pagehost::cmd::RunIdle();
    }
    for (auto _ : state) {
        // Two columns instead of one, or back: every frame is composed again.
        columns = 3 - columns;
        SetColumns(s, columns);
        Timed timed(state);
        frames = Recompose(s);
        pagehost::cmd::RunIdle();
    }
    state.counters["frames"] = frames;
    state.SetComplexityN(pages);
    pagehost::document::CloseDocument(s.db);
}

void BM_DrevanWatching(benchmark::State& state) { Watching(state, true); }
void BM_DrevanWatching_Floor(benchmark::State& state) { Watching(state, false); }

// One round of DrevanAddPages on a document built afresh: the seconds the run took (building
// the document outside them), the pages it added and the seconds as many frame copies take alone.
struct AddPagesRound {
    bool built = false;
    double seconds = 0, added = 0, copySeconds = 0;
};

AddPagesRound RunAddPages(int pages) {
    AddPagesRound round;
    DocumentStory s = BuildDocumentStory(1, pages + 1, 1);
    if (!s.db) return round;
    round.built = true;
    ProcessBool(kResizeFrameCmdBoss, UIDList(), false);
    const auto runStart = std::chrono::steady_clock::now();
    ProcessBool(kMarkStoryCmdBoss, UIDList(s.db, s.story), true);
    Recompose(s);
    while (pagehost::cmd::RunIdle() > 0) {
    }
    round.added = static_cast<double>(layout::Pages(s.db).size()) - 1;
    round.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    // The frame copies alone: the same number of duplicates of the first frame.
    const auto start = std::chrono::steady_clock::now();
    InterfacePtr<IDuplicateUtils> duplicate(UtilsBoss::QueryUtils<IDuplicateUtils>());
    InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(s.db, s.frames[0], IID_IHIERARCHY));
    for (int i = 0; duplicate && h && i < static_cast<int>(round.added); ++i) {
        InterfacePtr<ICommand> copy(duplicate->CreateDuplicateCommand(
            UIDList(s.db, s.frames[0]), PMPoint(0, 0), UIDRef(s.db, h->GetLayerUID())));
        CmdUtils::ProcessCommand(copy.get());
    }
    round.copySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    pagehost::document::CloseDocument(s.db);
    return round;
}

void BM_DrevanAddPages(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    // A first round untimed: the process's first one pays for its code and heap coming in.
    if (!RunAddPages(pages).built) {
        state.SkipWithError("no document");
        return;
    }
    double added = 0, seconds = 0, copySeconds = 0;
    for (auto _ : state) {
        const AddPagesRound round = RunAddPages(pages);
        state.SetIterationTime(round.seconds);
        added = round.added;
        seconds += round.seconds;
        copySeconds += round.copySeconds;
    }
    state.counters["added"] = added;
    state.counters["copySeconds"] = benchmark::Counter(copySeconds, benchmark::Counter::kAvgIterations);
    state.counters["copyShare"] = seconds > 0 ? copySeconds / seconds : 0;
    state.SetComplexityN(pages);
}

void Repeated(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
}

BENCHMARK(BM_DrevanWatching)->Apply(Repeated);
BENCHMARK(BM_DrevanWatching_Floor)->Apply(Repeated);
BENCHMARK(BM_DrevanAddPages)->Apply(Repeated);

}  // namespace
}  // namespace bench
