// The layout model at scale: a document of N pages with 20 page items each is built, saved,
// opened, walked item by item and asked every item's owner page. Each step is one benchmark at
// 100 and 1,000 pages; the counters give the items handled and the process's peak resident
// memory after the step (it only grows, so read the steps in order). Targets (release build):
// every step at 1,000 pages at most 12 times its cost at 100, opening 1,000 pages under half a
// second and 150 MB (floor: SQLite reading the file's records); the swatch used test no dearer
// at 1,000 pages than at 100.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchHost.h"
#include "CreateObject.h"
#include "Documents.h"
#include "IGraphicStyleDescriptor.h"
#include "ISwatchUtils.h"
#include "SwatchEdit.h"
#include "SwatchIDs.h"
#include "HostRuntime.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "IPageItemIterator.h"
#include "ISession.h"
#include "ISpreadList.h"
#include "Layout.h"
#include "OwnerParts.h"
#include "DataInterfaces.h"
#include "IPMPersist.h"
#include "object/ObjectModel.h"

namespace {

namespace fs = std::filesystem;
namespace layout = pagehost::layout;

// One host for the whole run, with no plug-ins, in a temporary root.
struct Host {
    Host() : dir(fs::temp_directory_path() / ("pagehost-layout-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir / "plugins");
        runtime = std::make_unique<pagehost::HostRuntime>(
            pagehost::HostOptions{(dir / "plugins").string(), (dir / "root").string()});
        runtime->Start();
    }
    ~Host() {
        runtime.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<pagehost::HostRuntime> runtime;
};

Host& TheHost() {
    static Host host;
    return host;
}

IDataBase* Build(int pages) { return bench::BuildItemsDocument(pages); }

std::string FileFor(int pages) {
    return (TheHost().dir / ("bench-" + std::to_string(pages) + ".phd")).string();
}

void Finish(benchmark::State& state, int64_t items) {
    state.counters["items"] = static_cast<double>(items);
    state.counters["peakMB"] = bench::PeakMB();
}

void BM_Build(benchmark::State& state) {
    TheHost();
    for (auto _ : state) {
        IDataBase* db = Build(static_cast<int>(state.range(0)));
        state.PauseTiming();
        pagehost::document::CloseDocument(db);
        state.ResumeTiming();
    }
    Finish(state, state.range(0) * bench::kItemsPerPage);
}

void BM_Save(benchmark::State& state) {
    TheHost();
    IDataBase* db = Build(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state)
        pagehost::document::SaveDocument(db, FileFor(static_cast<int>(state.range(0))), error);
    pagehost::document::CloseDocument(db);
    Finish(state, state.range(0) * bench::kItemsPerPage);
}

// Opening the saved document of N pages (made and saved here if no earlier step did), timed
// alone; the document must come back with every item it was saved with, else the step fails.
// Floor: SQLite reading the file's records as rows.
int64_t CountItems(IDataBase* db) {
    int64_t items = 0;
    for (const UID spread : layout::Spreads(db))
        for (const UID layer : layout::Layers(db))
            items += static_cast<int64_t>(
                layout::Children(db, layout::SpreadLayerOf(db, spread, layer, false)).size());
    return items;
}

// The saved file of `pages` pages; `items` the items it holds.
std::string SavedFile(int pages, int64_t* items = nullptr) {
    static std::map<int, int64_t> saved;
    const std::string path = FileFor(pages);
    if (!fs::exists(path) || saved.count(pages) == 0) {
        IDataBase* db = Build(pages);
        std::string error;
        pagehost::document::SaveDocument(db, path, error);
        saved[pages] = CountItems(db);
        pagehost::document::CloseDocument(db);
    }
    if (items) *items = saved[pages];
    return path;
}

void BM_Open(benchmark::State& state) {
    TheHost();
    const int pages = static_cast<int>(state.range(0));
    int64_t expected = 0;
    const std::string path = SavedFile(pages, &expected);
    int64_t items = 0;
    for (auto _ : state) {
        std::string error;
        IDataBase* db = nullptr;
        {
            bench::Timed timed(state);
            db = pagehost::document::OpenDocument(path, error);
        }
        if (!db) {
            state.SkipWithError(error.c_str());
            break;
        }
        items = CountItems(db);
        pagehost::document::CloseDocument(db);
    }
    if (items != expected || items < state.range(0) * bench::kItemsPerPage)
        state.SkipWithError(("the document opened with " + std::to_string(items) + " items").c_str());
    Finish(state, items);
}

void BM_Open_Floor(benchmark::State& state) {
    TheHost();
    const std::string sqlite =
        (TheHost().dir / ("floor-" + std::to_string(state.range(0)) + ".sqlite")).string();
    fs::remove(sqlite);
    const size_t records = bench::WriteSqliteFloor(SavedFile(static_cast<int>(state.range(0))), sqlite);
    for (auto _ : state) {
        bench::Timed timed(state);
        if (bench::ReadSqliteFloor(sqlite) != records) state.SkipWithError("SQLite read fewer rows");
    }
    state.counters["records"] = static_cast<double>(records);
}

// Walks every item with the page-item iterator service and asks each its owner page.
void BM_IterateAndOwnerPages(benchmark::State& state) {
    TheHost();
    std::string error;
    IDataBase* db = pagehost::document::OpenDocument(FileFor(static_cast<int>(state.range(0))), error);
    InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
    InterfacePtr<IK2ServiceProvider> provider(
        registry->QueryDefaultServiceProvider(kPageItemIteratorService));
    InterfacePtr<IPageItemIterator> it(provider, UseDefaultIID());
    int64_t items = 0;
    for (auto _ : state) {
        items = 0;
        it->Start(db, IPageItemIterator::Options());
        for (int32 status = it->Next(); status != IPageItemIterator::kDone; status = it->Next()) {
            if (status != IPageItemIterator::kItem) continue;
            benchmark::DoNotOptimize(layout::OwnerPage(db, it->GetItem().GetUID()));
            ++items;
        }
    }
    pagehost::document::CloseDocument(db);
    Finish(state, items);
}

// The used test of every swatch of a document whose items all name one of them: a lookup in the
// document's index of uses, so its cost does not grow with the document. Floor: the same number
// of look-ups in a hash set of the used swatches.
constexpr int kSwatches = 50;

void BM_SwatchUsedTest(benchmark::State& state) {
    TheHost();
    IDataBase* db = Build(static_cast<int>(state.range(0)));
    std::vector<UID> swatches;
    std::string error;
    for (int i = 0; i < kSwatches; ++i) {
        SwatchValues v;
        v.name = PMString(("Bench " + std::to_string(i)).c_str(), PMString::kNoTranslate);
        v.kind = kColorSwatchKind;
        v.space = kRGBColorSpace;
        v.components = {PMReal(i) / kSwatches, 0, 0};
        swatches.push_back(pagehost::swatch::NewSwatch(db, v, true, error));
    }
    GraphicAttrValue fill;
    fill.cls = kFillSwatchAttrBoss;
    fill.type = GraphicAttrValue::kSwatch;
    fill.swatch = swatches.front();
    for (const UID spread : layout::Spreads(db))
        for (const UID holder : layout::Children(db, spread))
            for (const UID item : layout::Children(db, holder))
                if (InterfacePtr<IGraphicStyleDescriptor> attrs =
                        InstantiateAs<IGraphicStyleDescriptor>(db, item))
                    attrs->SetValue(fill);
    InterfacePtr<ISwatchUtils> utils(UtilsBoss::QueryUtils<ISwatchUtils>());
    int64_t used = 0;
    for (auto _ : state) {
        used = 0;
        for (const UID swatch : swatches) used += utils->IsUsed(db, swatch, kFalse) ? 1 : 0;
    }
    if (used != 1) state.SkipWithError("the used test answered wrongly");
    pagehost::document::CloseDocument(db);
    state.counters["swatches"] = kSwatches;
}

void BM_SwatchUsedTest_Floor(benchmark::State& state) {
    std::unordered_set<uint32> usedSet = {1};
    int64_t used = 0;
    for (auto _ : state) {
        used = 0;
        for (uint32 swatch = 1; swatch <= kSwatches; ++swatch) used += usedSet.count(swatch);
        benchmark::DoNotOptimize(used);
    }
    state.counters["swatches"] = kSwatches;
}

// The before-save scan over the generated document, its items made persistent bosses the scan
// walks: an add-in gives the spline items the persistence interface (0x130 -> 0x14F) and a
// persistent number of their own. Each iteration starts from an unmodified database, so the
// first pass marks every item and the second marks nothing.
void AddPersistentItems() {
    static const bool added = [] {
        pagehost::res::ClassDescription addIn;
        addIn.classID = kSplineItemBoss.Get();
        addIn.addIn = true;
        addIn.bindings = {{IID_IPMPERSIST.Get(), kPMPersistImpl.Get()},
                          {0x7F4B30, kPersistIntDataImpl.Get()}};
        pagehost::res::ResourceSet set;
        set.classes = {addIn};
        pagehost::ObjectModel::Current()->AddPlugin(PluginID(0x7F4B00), {}, set);
        return true;
    }();
    (void)added;
}

void BM_BeforeSaveScan(benchmark::State& state) {
    TheHost();
    AddPersistentItems();
    IDataBase* db = Build(static_cast<int>(state.range(0)));
    bool scanned = true;
    for (auto _ : state) {
        state.PauseTiming();
        db->SetModified(kFalse);
        state.ResumeTiming();
        scanned = bench::BeforeSaveScan(db) && scanned;
    }
    if (!scanned || !db->IsModified()) state.SkipWithError("the scan marked nothing");
    Finish(state, db->CountUIDs());
    pagehost::document::CloseDocument(db);
}

// The floor: a bare walk of the same database (its UIDs, each one's validity and class).
void BM_BeforeSaveScan_Floor(benchmark::State& state) {
    TheHost();
    AddPersistentItems();
    IDataBase* db = Build(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::unique_ptr<UIDIterator> uids(db->NewUIDIterator());
        uint32 classes = 0;
        for (UID uid = uids->First(); uid != kInvalidUID; uid = uids->Next())
            if (db->IsValidUID(uid)) classes += db->GetClass(uid).Get();
        benchmark::DoNotOptimize(classes);
    }
    Finish(state, db->CountUIDs());
    pagehost::document::CloseDocument(db);
}

// Adding N pages one command at a time, as `new page N` does (the last spread filled up to its
// size, then a new spread), to a new document, and to one that flows its pages into spreads of
// facing pages. Target: 9,990 pages (a document at its page limit) at most 12 times the cost of 999.
void AddPagesBench(benchmark::State& state, bool flowing) {
    TheHost();
    const int pages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        layout::NewDocumentOptions options;
        options.settings.facingPages = flowing ? kTrue : kFalse;
        std::string error;
        IDataBase* db = layout::NewLayoutDocument(options, error);
        if (!db) {
            state.SkipWithError(error.c_str());
            break;
        }
        if (flowing) {
            InterfacePtr<IBoolData> allow =
                InstantiateAs<IBoolData>(db, db->GetRootUID(), IID_IALLOWPAGESHUFFLE);
            if (allow) allow->Set(kTrue);
        }
        state.ResumeTiming();
        // The last spread is asked of the list, as a person's command does: no copy of the list.
        InterfacePtr<ISpreadList> list = InstantiateAs<ISpreadList>(db, db->GetRootUID());
        for (int i = 0; i < pages; ++i) {
            const UID last = list->GetNthSpreadUID(list->GetSpreadCount() - 1);
            const bool room = layout::PageCountOf(db, last) < 2 && flowing;
            const UID page = room ? layout::ProcessNewPage(db, last, -1, 1, error)
                                  : layout::ProcessNewSpreadWithPages(db, 1, error);
            if (page == kInvalidUID) {
                state.SkipWithError(error.c_str());
                break;
            }
        }
        state.PauseTiming();
        state.counters["pages"] = static_cast<double>(layout::Pages(db).size());
        pagehost::document::CloseDocument(db);
        state.ResumeTiming();
    }
}
void BM_AddPages(benchmark::State& state) { AddPagesBench(state, false); }
void BM_AddPagesFlowing(benchmark::State& state) { AddPagesBench(state, true); }

BENCHMARK(BM_Build)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Save)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Open)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Open_Floor)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_IterateAndOwnerPages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SwatchUsedTest)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwatchUsedTest_Floor)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeforeSaveScan)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddPages)->Arg(999)->Arg(9990)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddPagesFlowing)->Arg(999)->Arg(9990)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BeforeSaveScan_Floor)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
