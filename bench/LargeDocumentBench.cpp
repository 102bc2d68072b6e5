// The large document (LargeDocument.h) at 100 and 1,000 pages, as a person with a long book
// meets it, each step against its floor in the same run:
// - opening the saved document (counter "peakMB", the process's peak so far: run it first);
//   floor: reading the file's bytes and one pass over them;
// - opening the fixture (the counter "undoSteps" must stay 0);
// - the document checker over the whole document, each time freshly opened; floor: a bare walk
//   of the same items (their bounds) and the story's text (both after one untimed run);
// - a line-by-line walk of the story's wax, and `compose lines`' work (every frame's text range,
//   first line and each line with its runs, printed); floors: the same bare walk, and composing
//   the document's stories as they are after an open.
// - "Select All Objects on Current Layer" (the suite-base action), from nothing selected; floor:
//   the current layer's items of every spread walked into a list, each asked its hierarchy (what
//   a selection needs to know of an item); counted in instructions as well, at 1,000 pages.
// Targets (release build): the fixture and document opens linear, the document's open under half
// a second at 1,000 pages and within 20 times its floor, under 150 MB; the checker and the line
// walks within 3 times their floor, `compose lines` within 2 times the composition.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "CommandProcessor.h"
#include "Documents.h"
#include "Fixture.h"
#include "ActionServices.h"
#include "IActionManager.h"
#include "IActiveContext.h"
#include "DataInterfaces.h"
#include "IFrameComposer.h"
#include "IFrameList.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "ILayerList.h"
#include "IMultiColumnTextFrame.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "ITextModel.h"
#include "IWaxStrand.h"
#include "InterfacePtr.h"
#include "Instructions.h"
#include "LargeDocument.h"
#include "OwnerParts.h"
#include "Layout.h"
#include "Selection.h"
#include "TextEdit.h"
#include "TextFrames.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
namespace layout = pagehost::layout;
namespace document = pagehost::document;

// The files of the run, kept while it lasts (each host has a root of its own).
struct Files {
    Files() : dir(fs::temp_directory_path() / ("pagehost-large-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Files() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

const fs::path& Dir() {
    static Files files;
    return files.dir;
}

std::string FixtureFile(int pages) {
    const fs::path path = Dir() / ("large-" + std::to_string(pages) + ".yaml");
    if (!fs::exists(path)) {
        LargeDocumentOptions options;
        options.pages = pages;
        std::ofstream(path, std::ios::binary) << LargeDocumentFixture(options);
    }
    return path.string();
}

// The fixture of `pages` opened once by pagehost and saved as a document file, so that this
// process's peak memory is the open's own; "" when it cannot be.
std::string DocumentFile(int pages, std::string& error) {
    const std::string name = "large-" + std::to_string(pages);
    const fs::path path = Dir() / (name + ".phd");
    if (fs::exists(path)) return path.string();
    FixtureFile(pages);
    if (!RunQuietly({PAGEHOST_SHELL, "--plugins", PAGEHOST_PLUGINS_DIR, "--root", Dir().string(), "-c",
                     "open " + name + ".yaml; save-as " + name + ".phd; quit"}) ||
        !fs::exists(path)) {
        error = "pagehost could not save " + path.string();
        return "";
    }
    return path.string();
}

// The saved document of `pages`, open; null with the benchmark skipped when it cannot be.
IDataBase* OpenLarge(benchmark::State& state) {
    std::string error;
    const std::string path = DocumentFile(static_cast<int>(state.range(0)), error);
    IDataBase* db = path.empty() ? nullptr : document::OpenDocument(path, error);
    if (!db) state.SkipWithError(error.c_str());
    return db;
}

void BM_LargeFixtureOpen(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    const std::string path = FixtureFile(static_cast<int>(state.range(0)));
    size_t steps = 0;
    for (auto _ : state) {
        std::string error;
        IDataBase* db = nullptr;
        {
            Timed timed(state);
            db = pagehost::fixture::OpenFixture(path, error);
        }
        if (!db) {
            state.SkipWithError(error.c_str());
            break;
        }
        steps = pagehost::cmd::UndoHistory().size();
        document::CloseDocument(db);
    }
    state.counters["undoSteps"] = static_cast<double>(steps);
    state.SetComplexityN(state.range(0));
}

// The peak measure itself, on blocks of known size (counter measuredMB against knownMB): this
// process first fills and frees 256 MB of small blocks, which a child would reuse unseen and
// whose peak it would start with; a child then fills and frees N MB of the same blocks.
void FillAndFree(size_t megabytes) {
    std::vector<std::unique_ptr<char[]>> blocks(megabytes * 16);
    for (std::unique_ptr<char[]>& block : blocks) {
        block.reset(new char[65536]);
        std::memset(block.get(), 1, 65536);
    }
    benchmark::DoNotOptimize(blocks.data());
}

void BM_PeakMeasure(benchmark::State& state) {
    const auto megabytes = static_cast<size_t>(state.range(0));
    FillAndFree(256);
    double measured = 0;
    for (auto _ : state) {
        Timed timed(state);
        measured = PeakBytesOf([&] { FillAndFree(megabytes); });
    }
    state.counters["knownMB"] = static_cast<double>(megabytes) * 65536.0 * 16.0 / 1e6;
    state.counters["measuredMB"] = measured / 1e6;
}
BENCHMARK(BM_PeakMeasure)->Arg(0)->Arg(16)->Arg(256)->Iterations(1)->UseManualTime();

// The memory an open of the large document takes from its fixture and from its document file,
// each in a fresh child of one process (PeakBytesOf; counters fixtureMB and phdMB in 10^6 bytes,
// and their ratio): the fixture is read from its parser's events section by section and a
// story's runs run by run, so the goal is at most 3 times the document file's open, and 1,000
// pages within 11 times 100 (counter growth, from the smallest size run before, against
// size_ratio). The fixture file is read and opened as the open does (its bytes, then the
// reading); the file cap of fixtures is not asked, so that 10,000 pages (about 110 MB of
// fixture) are measured too.
void BM_LargeFixtureOpenMemory(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    const int pages = static_cast<int>(state.range(0));
    const std::string fixturePath = FixtureFile(pages);
    const std::string phdPath = (Dir() / ("memory-" + std::to_string(pages) + ".phd")).string();
    const auto openFixture = [&](bool save) {
        std::string text(fs::file_size(fixturePath), '\0');
        std::ifstream(fixturePath, std::ios::binary)
            .read(text.data(), static_cast<std::streamsize>(text.size()));
        std::string error;
        IDataBase* db = pagehost::fixture::OpenFixtureText(text, fixturePath, error);
        if (!db || (save && !document::SaveDocument(db, phdPath, error))) throw std::runtime_error(error);
    };
    if (!fs::exists(phdPath) && PeakBytesOf([&] { openFixture(true); }) < 0) {
        state.SkipWithError("the fixture could not be opened and saved");
        return;
    }
    double fixtureMB = 0, phdMB = 0;
    for (auto _ : state) {
        Timed timed(state);
        fixtureMB = PeakBytesOf([&] { openFixture(false); }) / 1e6;
        phdMB = PeakBytesOf([&] {
                    std::string error;
                    if (!document::OpenDocument(phdPath, error)) throw std::runtime_error(error);
                }) /
                1e6;
    }
    if (fixtureMB <= 0 || phdMB <= 0) {
        state.SkipWithError("an open failed");
        return;
    }
    state.counters["fixtureMB"] = fixtureMB;
    state.counters["phdMB"] = phdMB;
    state.counters["ratio"] = fixtureMB / phdMB;
    // The growth of the fixture's open from the smallest size run before in this run.
    static std::map<int, double> measured;
    measured[pages] = fixtureMB;
    if (measured.begin()->first < pages) {
        state.counters["growth"] = fixtureMB / measured.begin()->second;
        state.counters["size_ratio"] = static_cast<double>(pages) / measured.begin()->first;
    }
    state.counters["fileMB"] = static_cast<double>(fs::file_size(fixturePath)) / 1e6;
}

void BM_LargeOpen(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    std::string error;
    const std::string path = DocumentFile(static_cast<int>(state.range(0)), error);
    if (path.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        IDataBase* db = nullptr;
        {
            Timed timed(state);
            db = document::OpenDocument(path, error);
        }
        if (!db) {
            state.SkipWithError(error.c_str());
            break;
        }
        document::CloseDocument(db);
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
    state.counters["peakMB"] = PeakMB();
    state.SetComplexityN(state.range(0));
}

void BM_LargeOpen_Floor(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    std::string error;
    const std::string path = DocumentFile(static_cast<int>(state.range(0)), error);
    if (path.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        Timed timed(state);
        const std::vector<uint8> bytes = ReadAll(path);
        uint32 sum = 0;
        for (const uint8 b : bytes) sum = sum * 31 + b;
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}

// The floor of a scan: every item of every spread asked its bounds, every unit of every story read.
int64_t BareWalk(IDataBase* db) {
    int64_t seen = 0;
    double extent = 0;
    for (const UID spread : layout::Spreads(db)) {
        for (const UID layer : layout::Layers(db)) {
            for (const UID item : layout::Children(db, layout::SpreadLayerOf(db, spread, layer, false))) {
                if (InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, item))
                    extent += g->GetPathBoundingBox().Width().GetValue();
                ++seen;
            }
        }
    }
    for (const UID story : pagehost::text::Stories(db)) {
        InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, story);
        if (!model) continue;
        uint32 sum = 0;
        for (TextIndex i = 0; i < model->TotalLength(); ++i) sum += model->GetUnit(i);
        seen += model->TotalLength();
        benchmark::DoNotOptimize(sum);
    }
    benchmark::DoNotOptimize(extent);
    return seen;
}

// `warmUp`: one walk first, untimed, as the benchmark it is the floor of has.
void ScanFloor(benchmark::State& state, bool warmUp = false) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    IDataBase* db = OpenLarge(state);
    if (!db) return;
    if (warmUp) benchmark::DoNotOptimize(BareWalk(db));
    for (auto _ : state) {
        Timed timed(state);
        benchmark::DoNotOptimize(BareWalk(db));
    }
    document::CloseDocument(db);
    state.SetComplexityN(state.range(0));
}

// Calls `work(db)` once untimed, then once timed each iteration, each time on the document freshly
// opened and composed (untimed): the state a check finds it in after an open. Each document is
// opened before the one before it is closed, so that no two follow each other at one address (the
// host's utilities keep what they read of the last document they were asked about, known by its
// address). False from `work` skips the rest.
template <class Work>
void OnFreshDocuments(benchmark::State& state, Work&& work) {
    IDataBase* previous = nullptr;
    auto once = [&](bool timed) {
        IDataBase* db = OpenLarge(state);
        if (previous) document::CloseDocument(previous);
        previous = db;
        if (!db) return false;
        ComposeAll(db);
        return work(db, timed);
    };
    bool ready = once(false);
    for (auto _ : state) {
        if (!ready) break;
        ready = once(true);
    }
    if (previous) document::CloseDocument(previous);
}

// The walk in the state the check finds the document in: freshly opened and composed, as each
// check's is.
void BM_LargeCheck_Floor(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    OnFreshDocuments(state, [&](IDataBase* db, bool timed) {
        if (timed) {
            Timed timing(state);
            benchmark::DoNotOptimize(BareWalk(db));
        } else {
            benchmark::DoNotOptimize(BareWalk(db));
        }
        return true;
    });
    state.SetComplexityN(state.range(0));
}

// The same walk on one document walked before: what the floor was until the check and it were
// measured alike (kept for comparison).
void BM_LargeCheck_WarmFloor(benchmark::State& state) { ScanFloor(state, true); }
void BM_LargeWaxWalk_Floor(benchmark::State& state) { ScanFloor(state); }

// The first check of a document: each check on the document freshly opened and composed
// (untimed), so that its error lists start empty, as they do after an open. One check first,
// untimed, as the floor has its first walk: neither measures the process's first touch of its heap.
void BM_LargeCheck(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    size_t found = 0;
    double digest = 0;
    // False, with the benchmark skipped, when the checker is missing.
    OnFreshDocuments(state, [&](IDataBase* db, bool timed) {
        const std::unique_ptr<ProblemGathering> gathering = StartProblemGathering(db);
        if (!gathering) {
            state.SkipWithError("the document checker is not loaded");
            return false;
        }
        if (timed) {
            Timed timing(state);
            gathering->Gather();
        } else {
            gathering->Gather();
        }
        found = gathering->Found();
        digest = gathering->Digest();
        return true;
    });
    state.counters["errors"] = static_cast<double>(found);
    state.counters["digest"] = digest;
    state.SetComplexityN(state.range(0));
}

void BM_LargeWaxWalk(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    IDataBase* db = OpenLarge(state);
    if (!db) return;
    ComposeAll(db);
    int64_t lines = 0;
    for (auto _ : state) {
        Timed timed(state);
        lines = 0;
        for (const UID story : pagehost::text::Stories(db)) {
            InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db, story);
            double width = 0;
            for (int32 i = 0; wax && i < wax->GetLineCount(); ++i) {
                WaxLineInfo line;
                if (!wax->GetLine(i, line)) break;
                width += line.runs.empty() ? 0 : line.runs.back().width.GetValue();
                ++lines;
            }
            benchmark::DoNotOptimize(width);
        }
    }
    document::CloseDocument(db);
    state.counters["lines"] = static_cast<double>(lines);
    state.SetComplexityN(state.range(0));
}

// What `compose lines` does but the printing to the terminal: every frame's text range and
// first line, each line and run formatted.
void BM_LargeComposeLines(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    IDataBase* db = OpenLarge(state);
    if (!db) return;
    size_t bytes = 0;
    for (auto _ : state) {
        Timed timed(state);
        std::ostringstream out;
        for (const UID story : pagehost::text::Stories(db)) {
            InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, story);
            InterfacePtr<IFrameComposer> composer = InstantiateAs<IFrameComposer>(db, story);
            InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db, story);
            if (!list || !composer || !wax) continue;
            out << composer->RecomposeThruLastFrame() << wax->GetLineCount() << "\n";
            for (int32 f = 0; f < list->GetFrameCount(); ++f) {
                const UID column = list->GetNthFrameUID(f);
                InterfacePtr<IMultiColumnTextFrame> mc = InstantiateAs<IMultiColumnTextFrame>(
                    db, pagehost::compose::MultiColumnItemOf(db, column));
                int32 count = 0;
                const int32 first = wax->GetFirstLineOfFrame(f, count);
                out << (mc ? mc->GetTextStart() : 0) << "+" << (mc ? mc->GetTextSpan() : 0) << "\n";
                for (int32 l = first; l < first + count; ++l) {
                    WaxLineInfo line;
                    if (!wax->GetLine(l, line)) break;
                    out << line.start << "+" << line.span << " " << line.origin.X().GetValue() << "\n";
                    for (const WaxRunInfo& run : line.runs)
                        out << run.start << "+" << run.span << " " << run.family.GetUTF8String() << "\n";
                }
            }
        }
        bytes = out.str().size();
    }
    document::CloseDocument(db);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.SetComplexityN(state.range(0));
}

// The floor of `compose lines`: composing the document's stories, as they are after an open.
void BM_LargeComposeLines_Floor(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    for (auto _ : state) {
        IDataBase* db = OpenLarge(state);
        if (!db) break;
        {
            Timed timed(state);
            ComposeAll(db);
        }
        document::CloseDocument(db);
    }
    state.SetComplexityN(state.range(0));
}

constexpr ActionID kSelectAllOnLayerAction{0x11AD9E};

void BM_LargeSelectAllOnLayer(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    IDataBase* db = OpenLarge(state);
    if (!db) return;
    InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
    IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    ISelectionManager* selection = pagehost::selection::ActiveSelection();
    if (!actions || !context || !selection) state.SkipWithError("no actions or no selection");
    int32 selected = 0;
    for (auto _ : state) {
        if (!actions || !context || !selection) break;
        selection->DeselectAll(nullptr);
        {
            Timed timed(state);
            actions->PerformAction(context, kSelectAllOnLayerAction);
        }
        selected = selection->GetSelectedItems().Length();
    }
    if (selection) selection->DeselectAll(nullptr);
    document::CloseDocument(db);
    if (selected == 0) state.SkipWithError("the action selected nothing (is suite-base loaded?)");
    state.counters["items"] = static_cast<double>(selected);
    state.SetComplexityN(state.range(0));
}

void BM_LargeSelectAllOnLayer_Floor(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    IDataBase* db = OpenLarge(state);
    if (!db) return;
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db->GetRootUID());
    const UID current = layers ? layers->GetActiveLayerUID() : kInvalidUID;
    for (auto _ : state) {
        Timed timed(state);
        UIDList items(db);
        for (const UID spread : layout::Spreads(db)) {
            for (const UID item : layout::Children(db, layout::SpreadLayerOf(db, spread, current, false))) {
                if (InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item))
                    if (h->GetParentUID() != kInvalidUID) items.Append(item);
            }
        }
        benchmark::DoNotOptimize(items.Length());
    }
    document::CloseDocument(db);
    state.SetComplexityN(state.range(0));
}

// Select all against its walk counted in instructions (where the processor's counter is allowed;
// else in processor time), the least of five counts of each, alternating: counter `ratio` (goal:
// within 3 times).
void BM_LargeSelectAllOnLayerCounted(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    IDataBase* db = OpenLarge(state);
    if (!db) return;
    InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
    IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    ISelectionManager* selection = pagehost::selection::ActiveSelection();
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db->GetRootUID());
    const UID current = layers ? layers->GetActiveLayerUID() : kInvalidUID;
    if (!actions || !context || !selection) state.SkipWithError("no actions or no selection");
    InstructionCounter counter;
    uint64_t action = UINT64_MAX, walk = UINT64_MAX;
    int32 selected = 0;
    for (auto _ : state) {
        if (!actions || !context || !selection) break;
        for (int i = 0; i < 6; ++i) {
            selection->DeselectAll(nullptr);
            const uint64_t acted =
                counter.Count([&] { actions->PerformAction(context, kSelectAllOnLayerAction); });
            selected = selection->GetSelectedItems().Length();
            const uint64_t walked = counter.Count([&] {
                UIDList items(db);
                for (const UID spread : layout::Spreads(db)) {
                    for (const UID item :
                         layout::Children(db, layout::SpreadLayerOf(db, spread, current, false))) {
                        if (InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item))
                            if (h->GetParentUID() != kInvalidUID) items.Append(item);
                    }
                }
                benchmark::DoNotOptimize(items.Length());
            });
            if (i == 0) continue;  // the first of each warms caches
            action = std::min(action, acted);
            walk = std::min(walk, walked);
        }
    }
    if (selection) selection->DeselectAll(nullptr);
    document::CloseDocument(db);
    if (selected == 0) state.SkipWithError("the action selected nothing (is suite-base loaded?)");
    state.counters["items"] = static_cast<double>(selected);
    state.counters["ratio"] = static_cast<double>(action) / static_cast<double>(std::max<uint64_t>(walk, 1));
    ReportCountUnit(state, counter);
}

void Pages(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

// The open first, so that the counter peakMB is its own.
BENCHMARK(BM_LargeOpen)->Apply(Pages);
BENCHMARK(BM_LargeOpen_Floor)->Apply(Pages);
BENCHMARK(BM_LargeFixtureOpen)->Apply(Pages)->Iterations(1);
BENCHMARK(BM_LargeFixtureOpenMemory)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LargeCheck)->Apply(Pages);
BENCHMARK(BM_LargeCheck_Floor)->Apply(Pages);
BENCHMARK(BM_LargeCheck_WarmFloor)->Apply(Pages);
BENCHMARK(BM_LargeWaxWalk)->Apply(Pages);
BENCHMARK(BM_LargeWaxWalk_Floor)->Apply(Pages);
BENCHMARK(BM_LargeComposeLines)->Apply(Pages)->Iterations(1);
BENCHMARK(BM_LargeComposeLines_Floor)->Apply(Pages)->Iterations(1);
BENCHMARK(BM_LargeSelectAllOnLayer)->Apply(Pages);
BENCHMARK(BM_LargeSelectAllOnLayer_Floor)->Apply(Pages);
BENCHMARK(BM_LargeSelectAllOnLayerCounted)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
