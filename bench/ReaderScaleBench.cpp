// Readers at scale, each against a floor measured in the same run:
// - a package with one table of N cells (7 columns; a short text in each), against the same texts
//   as N paragraphs of one ordinary story in a frame, and as N ordinary stories each in a frame
//   of its own (goal: within 3 times the latter, and peak memory within 10 times the bytes of the
//   package's inflated parts; counters `peak_bytes`, `part_bytes`);
// - a package of N tables of one cell each (a short text in each, or nothing), against the same
//   texts as paragraphs of one story, and against the bare floor of libzip and expat over the
//   same parts in the same run: the open's processor time and peak memory beside the floor's
//   (counters `cpu_ms`, `peak_bytes`, `floor_cpu_ms`, `floor_peak_bytes`, their ratios
//   `cpu_ratio` and `peak_ratio`; goal: both within 20 times);
// - a story with an attribute of N bytes, at the reader's cap of 1 MiB and past it (refused: the
//   memory of refusing 20 MiB stays that of the smaller ones);
// - a package of seven stories of N MB of text each, against inflating and parsing its parts;
// - tagged text defining N paragraph styles each based on the one before (a chain as long as the
//   file) and N empty paragraphs, placed as the place command imports them (goal: linear);
// - pagehost's `pages` at N pages, run enough times to list about 2,000,000 pages after opening a
//   saved document of N pages, against the same run without it, in the child's processor time;
//   counters: one listing's own time (`listing_ms`, the two runs' difference) and its growth from
//   1,000 pages in the same run (`growth` against `size_ratio`; goal: 20,000 pages within 25 times
//   1,000); beside it the bare walk of the same pages' objects in this process (`walk_ms`), whose
//   growth is what the caches alone make of 20 times the objects.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BareFloor.h"
#include "BenchHost.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "Documents.h"
#include "ICommand.h"
#include "IDFile.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "IMargins.h"
#include "IImportFileCmdData.h"
#include "IURIUtils.h"
#include "Idml.h"
#include "IdmlTestSupport.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "TextImportIDs.h"

namespace bench {
namespace {

namespace idml = pagehost::idml;

std::string Frame(const std::string& self, const std::string& story) {
    return "<TextFrame Self=\"" + self + "\" ParentStory=\"" + story +
           "\" PreviousTextFrame=\"n\" NextTextFrame=\"n\" ContentType=\"TextType\" ItemTransform=\"1 0 0 1 "
           "0 0\">"
           "<Properties><PathGeometry><GeometryPathType PathOpen=\"false\"><PathPointArray>"
           "<PathPointType Anchor=\"-270 -360\"/><PathPointType Anchor=\"-270 360\"/>"
           "<PathPointType Anchor=\"270 360\"/><PathPointType Anchor=\"270 -360\"/>"
           "</PathPointArray></GeometryPathType></PathGeometry></Properties></TextFrame>\n";
}

std::string StoryPart(const std::string& self, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<idPkg:Story xmlns:idPkg=\"p\" DOMVersion=\"20.4\">\n"
           "<Story Self=\"" +
           self +
           "\"><ParagraphStyleRange AppliedParagraphStyle=\"ParagraphStyle/$ID/NormalParagraphStyle\">"
           "<CharacterStyleRange AppliedCharacterStyle=\"CharacterStyle/$ID/[No character style]\">\n" +
           body + "</CharacterStyleRange></ParagraphStyleRange></Story>\n</idPkg:Story>\n";
}

// One page with a frame for each of `stories` (self, body).
std::string Package(const std::vector<std::pair<std::string, std::string>>& stories, size_t& partBytes) {
    std::vector<idml_test::Entry> entries;
    entries.push_back({"mimetype", idml_test::kMimetype, true});
    std::vector<std::pair<std::string, std::string>> parts{{"idPkg:Spread", "Spreads/Spread_sp0.xml"}};
    std::string spread =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<idPkg:Spread xmlns:idPkg=\"p\" DOMVersion=\"20.4\">\n"
        "<Spread Self=\"sp0\" PageCount=\"1\" ItemTransform=\"1 0 0 1 0 0\">\n"
        "<Page Self=\"pg0\" GeometricBounds=\"0 0 792 612\" ItemTransform=\"1 0 0 1 -306 -396\"/>\n";
    for (const auto& [self, body] : stories) {
        spread += Frame("tf" + self, self);
        parts.push_back({"idPkg:Story", "Stories/Story_" + self + ".xml"});
    }
    spread += "</Spread>\n</idPkg:Spread>\n";
    entries.push_back({"designmap.xml", idml_test::DesignMap(parts)});
    entries.push_back({"Spreads/Spread_sp0.xml", spread});
    for (const auto& [self, body] : stories)
        entries.push_back({"Stories/Story_" + self + ".xml", StoryPart(self, body)});
    partBytes = 0;
    for (const idml_test::Entry& e : entries) partBytes += e.bytes.size();
    return idml_test::MakeZip(entries);
}

constexpr int64_t kColumns = 7;

std::string TablePackage(int64_t cells, size_t& partBytes) {
    const int64_t rows = cells / kColumns;
    std::string body = "<Table Self=\"t1\" BodyRowCount=\"" + std::to_string(rows) + "\" ColumnCount=\"" +
                       std::to_string(kColumns) + "\">\n";
    for (int64_t r = 0; r < rows; ++r)
        body += "<Row Self=\"t1r" + std::to_string(r) + "\" Name=\"" + std::to_string(r) + "\"/>";
    for (int64_t c = 0; c < kColumns; ++c)
        body += "<Column Self=\"t1c" + std::to_string(c) + "\" Name=\"" + std::to_string(c) + "\"/>";
    for (int64_t r = 0; r < rows; ++r) {
        for (int64_t c = 0; c < kColumns; ++c) {
            const std::string name = std::to_string(c) + ":" + std::to_string(r);
            body += "<Cell Self=\"t1i" + name + "\" Name=\"" + name +
                    "\"><ParagraphStyleRange><CharacterStyleRange><Content>c" +
                    std::to_string(r * kColumns + c) +
                    "</Content></CharacterStyleRange></ParagraphStyleRange></Cell>\n";
        }
    }
    body += "</Table>\n";
    return Package({{"st", body}}, partBytes);
}

// The table's texts as the paragraphs of one story.
std::string TableFloorPackage(int64_t cells, size_t& partBytes) {
    std::string body;
    for (int64_t i = 0; i < cells; ++i) body += "<Content>c" + std::to_string(i) + "</Content><Br/>\n";
    return Package({{"st", body}}, partBytes);
}

// N tables of one cell each in one story, a paragraph apart (the package's tables hold at most
// 50,000 cells: those past them are left out, as the open reports).
// `empty`: each cell holds nothing of its own (no text, no rows or columns written out).
std::string SmallTablesPackage(int64_t tables, size_t& partBytes, bool empty = false) {
    std::string body;
    for (int64_t t = 0; t < tables; ++t) {
        const std::string self = "t" + std::to_string(t);
        if (empty) {
            body += "<Table Self=\"" + self + "\" BodyRowCount=\"1\" ColumnCount=\"1\"><Cell Self=\"" + self +
                    "i\" Name=\"0:0\"/></Table><Br/>\n";
            continue;
        }
        body += "<Table Self=\"" + self + "\" BodyRowCount=\"1\" ColumnCount=\"1\"><Row Self=\"" + self +
                "r\" Name=\"0\"/><Column Self=\"" + self + "c\" Name=\"0\"/><Cell Self=\"" + self +
                "i\" Name=\"0:0\"><ParagraphStyleRange><CharacterStyleRange><Content>c" + std::to_string(t) +
                "</Content></CharacterStyleRange></ParagraphStyleRange></Cell></Table><Br/>\n";
    }
    return Package({{"st", body}}, partBytes);
}

// A story whose text carries one attribute of N bytes.
std::string LongAttributePackage(int64_t bytes, size_t& partBytes) {
    return Package(
        {{"st", "<Content Note=\"" + std::string(static_cast<size_t>(bytes), 'a') + "\">x</Content>"}},
        partBytes);
}

// The table's texts as N ordinary stories, each in a frame of its own.
std::string TableStoriesPackage(int64_t cells, size_t& partBytes) {
    std::vector<std::pair<std::string, std::string>> stories;
    for (int64_t i = 0; i < cells; ++i)
        stories.push_back({"s" + std::to_string(i), "<Content>c" + std::to_string(i) + "</Content>"});
    return Package(stories, partBytes);
}

std::string LongStoriesPackage(int64_t megabytes, size_t& partBytes) {
    std::vector<std::pair<std::string, std::string>> stories;
    const std::string line = "Paragraph of a long story that runs on and on, written to be read in a piece. ";
    for (int s = 0; s < 7; ++s) {
        std::string body;
        for (int64_t i = 0; body.size() < static_cast<size_t>(megabytes) << 20; ++i)
            body += "<Content>" + line + line + std::to_string(i) + "</Content><Br/>\n";
        stories.push_back({"s" + std::to_string(s), std::move(body)});
    }
    return Package(stories, partBytes);
}

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Opens the package once an iteration; `refused` expects the open to fail (the time and memory
// are then those of finding out). Counters: the open's processor time (`cpu_ms`, the least of the
// iterations), its peak memory and the bytes of its parts.
void OpenPackage(benchmark::State& state, const std::string& bytes, size_t partBytes, bool refused = false) {
    BenchHost host;
    const std::string path = host.File("scale.idml");
    idml_test::WriteFile(path, bytes);
    double cpu = -1;
    for (auto _ : state) {
        IDataBase* db = nullptr;
        {
            Timed timed(state);
            const double start = ProcessSeconds();
            std::string error;
            db = idml::OpenIdml(path, error);
            if (!db && !refused) state.SkipWithError(error.c_str());
            if (db && refused) state.SkipWithError("the package was not refused");
            const double seconds = ProcessSeconds() - start;
            cpu = cpu < 0 ? seconds : std::min(cpu, seconds);
        }
        if (db) pagehost::document::CloseDocument(db);
    }
    state.counters["cpu_ms"] = cpu * 1e3;
    state.counters["peak_bytes"] = PeakBytesOf([&] {
        std::string error;
        idml::OpenIdml(path, error);
    });
    state.counters["part_bytes"] = static_cast<double>(partBytes);
    state.SetComplexityN(state.range(0));
}

void BM_IdmlTableCells(benchmark::State& state) {
    size_t partBytes = 0;
    const std::string bytes = TablePackage(state.range(0), partBytes);
    OpenPackage(state, bytes, partBytes);
}
BENCHMARK(BM_IdmlTableCells)
    ->Arg(7000)
    ->Arg(49000)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
void BM_IdmlTableCells_Floor(benchmark::State& state) {
    size_t partBytes = 0;
    const std::string bytes = TableFloorPackage(state.range(0), partBytes);
    OpenPackage(state, bytes, partBytes);
}
BENCHMARK(BM_IdmlTableCells_Floor)
    ->Arg(7000)
    ->Arg(49000)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The floor the goal names: the same cells and text as ordinary stories and frames.
void BM_IdmlTableCells_StoriesFloor(benchmark::State& state) {
    size_t partBytes = 0;
    const std::string bytes = TableStoriesPackage(state.range(0), partBytes);
    OpenPackage(state, bytes, partBytes);
}
BENCHMARK(BM_IdmlTableCells_StoriesFloor)
    ->Arg(7000)
    ->Arg(49000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The bare floor of `bytes` beside an open's counters: libzip and expat over the same parts
// (BareFloor.h), their processor time (the least of three) and peak memory, and the open's
// against them.
void AgainstBareFloor(benchmark::State& state, const std::string& bytes) {
    const std::vector<uint8> data(bytes.begin(), bytes.end());
    double floor = -1;
    for (int i = 0; i < 3; ++i) {
        const double start = ProcessSeconds();
        if (BarePass(data) == 0) state.SkipWithError("the bare pass could not read the package");
        const double seconds = ProcessSeconds() - start;
        floor = floor < 0 ? seconds : std::min(floor, seconds);
    }
    const double floorPeak = PeakBytesOf([&] { BarePass(data); });
    state.counters["floor_cpu_ms"] = floor * 1e3;
    state.counters["floor_peak_bytes"] = floorPeak;
    state.counters["cpu_ratio"] = state.counters["cpu_ms"] / std::max(floor * 1e3, 1e-3);
    state.counters["peak_ratio"] = state.counters["peak_bytes"] / std::max(floorPeak, 1.0);
}

void BM_IdmlSmallTables(benchmark::State& state) {
    size_t partBytes = 0;
    const std::string bytes = SmallTablesPackage(state.range(0), partBytes);
    OpenPackage(state, bytes, partBytes);
    AgainstBareFloor(state, bytes);
}
BENCHMARK(BM_IdmlSmallTables)->Arg(60000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
// The same with cells that hold nothing of their own.
void BM_IdmlEmptyCellTables(benchmark::State& state) {
    size_t partBytes = 0;
    const std::string bytes = SmallTablesPackage(state.range(0), partBytes, true);
    OpenPackage(state, bytes, partBytes);
    AgainstBareFloor(state, bytes);
}
BENCHMARK(BM_IdmlEmptyCellTables)->Arg(60000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
// The same texts as paragraphs of one story.
void BM_IdmlSmallTables_Floor(benchmark::State& state) {
    size_t partBytes = 0;
    const std::string bytes = TableFloorPackage(state.range(0), partBytes);
    OpenPackage(state, bytes, partBytes);
}
BENCHMARK(BM_IdmlSmallTables_Floor)
    ->Arg(60000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// An attribute of N bytes: 1 MiB opens, one byte more is refused, and 20 MiB is refused in the
// memory of the smaller ones (the parser stops reading it at the cap).
void BM_IdmlLongAttribute(benchmark::State& state) {
    size_t partBytes = 0;
    const std::string bytes = LongAttributePackage(state.range(0), partBytes);
    OpenPackage(state, bytes, partBytes, state.range(0) > (1 << 20));
}
BENCHMARK(BM_IdmlLongAttribute)
    ->Arg(1 << 20)
    ->Arg((1 << 20) + 1)
    ->Arg(20 << 20)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// N MB a story.
void BM_IdmlLongStories(benchmark::State& state) {
    size_t partBytes = 0;
    const std::string bytes = LongStoriesPackage(state.range(0), partBytes);
    OpenPackage(state, bytes, partBytes);
}
BENCHMARK(BM_IdmlLongStories)->Arg(1)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TaggedTextChainedStyles(benchmark::State& state) {
    std::string text = "<ASCII-WIN>\n<DefineParaStyle:S0>";
    for (int64_t i = 1; i < state.range(0); ++i)
        text += "<DefineParaStyle:S" + std::to_string(i) + "=<BasedOn:S" + std::to_string(i - 1) + ">>";
    ImportTaggedText(state, text + "<ParaStyle:S" + std::to_string(state.range(0) - 1) + ">text\n");
}
BENCHMARK(BM_TaggedTextChainedStyles)
    ->Arg(10000)
    ->Arg(40000)
    ->Iterations(1)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_TaggedTextEmptyParagraphs(benchmark::State& state) {
    ImportTaggedText(
        state, "<ASCII-WIN>\n<ParaStyle:Body>" + std::string(static_cast<size_t>(state.range(0)), '\n'));
}
BENCHMARK(BM_TaggedTextEmptyParagraphs)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// pagehost run with `commands`, its processor time in seconds (user and system); -1 on failure.
double ShellSeconds(const std::string& root, const std::string& commands) {
    double seconds = -1;
    return RunQuietly({PAGEHOST_SHELL, "--root", root, "-c", commands}, &seconds) ? seconds : -1;
}

// Listings in a run: enough that their time stands well above the noise of the open's, at
// every size (about 2,000,000 pages listed in all, and never fewer than 20 listings).
int64_t ListingsFor(int64_t pages) { return std::max<int64_t>(20, 2000000 / std::max<int64_t>(pages, 1)); }

// A document of `pages` spreads of one page each, saved by pagehost as NAME.phd under `root`;
// its name, or empty when pagehost failed.
std::string SavedPagesDocument(const std::string& root, int64_t pages) {
    const std::string name = "pages-" + std::to_string(pages);
    std::string fixture = "document: {pageWidth: 400, pageHeight: 300}\nspreads:\n";
    for (int64_t i = 0; i < pages; ++i) fixture += "  - pages: [{}]\n";
    std::ofstream(root + "/" + name + ".yaml", std::ios::binary) << fixture;
    return ShellSeconds(root, "open " + name + ".yaml; save-as " + name + ".phd; quit") < 0 ? std::string()
                                                                                            : name;
}

// A growth from the smallest size run before in this run, as counters beside `value`.
void GrowthFromSmallest(benchmark::State& state, std::map<int64_t, double>& byRange, double value) {
    byRange[state.range(0)] = value;
    const auto smallest = byRange.begin();
    if (smallest->first < state.range(0) && smallest->second > 0) {
        state.counters["growth"] = value / smallest->second;
        state.counters["size_ratio"] =
            static_cast<double>(state.range(0)) / static_cast<double>(smallest->first);
    }
}

void ShellPages(benchmark::State& state, bool floor) {
    BenchHost host;
    const std::string root = std::filesystem::path(host.File("x")).parent_path().string();
    const std::string name = SavedPagesDocument(root, state.range(0));
    if (name.empty()) {
        state.SkipWithError("pagehost could not save the document");
        return;
    }
    const std::string open = "open " + name + ".phd; ";
    const int64_t listingCount = ListingsFor(state.range(0));
    std::string listings;
    for (int64_t i = 0; i < listingCount; ++i) listings += "pages; ";
    double with = 0, without = 0;
    for (auto _ : state) {
        const double seconds = ShellSeconds(root, open + (floor ? "" : listings) + "quit");
        const double opened = floor ? seconds : ShellSeconds(root, open + "quit");
        if (seconds < 0 || opened < 0) state.SkipWithError("pagehost failed");
        state.SetIterationTime(std::max(seconds, 1e-6));
        with += seconds;
        without += opened;
    }
    state.SetComplexityN(state.range(0));
    if (floor || state.iterations() == 0) return;
    // One listing's own time (the run less the open alone, measured in turn), and its growth from
    // the smallest size run before in this run.
    static std::map<int64_t, double> listingMs;
    const double listing =
        (with - without) / static_cast<double>(state.iterations()) / static_cast<double>(listingCount) * 1e3;
    state.counters["listing_ms"] = listing;
    GrowthFromSmallest(state, listingMs, listing);
}

// The bare walk under a listing: every page of the same saved document, spread by spread, asked
// for the interfaces a page's line reads (its hierarchy, master page, transform and geometry), in
// this process. Its growth from 1,000 pages is what the machine's caches make of the same
// objects: a listing's growth beside it shows what the listing adds.
void BM_ShellPages_Walk(benchmark::State& state) {
    BenchHost host;
    const std::string root = std::filesystem::path(host.File("x")).parent_path().string();
    const std::string name = SavedPagesDocument(root, state.range(0));
    std::string error;
    IDataBase* db =
        name.empty() ? nullptr : pagehost::document::OpenDocument(root + "/" + name + ".phd", error);
    if (!db) {
        state.SkipWithError(("the document did not open: " + error).c_str());
        return;
    }
    const int64_t walks = ListingsFor(state.range(0));
    int64_t reached = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int64_t w = 0; w < walks; ++w) {
            for (const UID spread : pagehost::layout::Spreads(db)) {
                for (const UID page : pagehost::layout::PagesOf(db, spread)) {
                    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, page);
                    InterfacePtr<IMasterPage> master = InstantiateAs<IMasterPage>(db, page);
                    InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, page);
                    InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, page, IID_IGEOMETRY);
                    reached += (h ? 1 : 0) + (master ? 1 : 0) + (t ? 1 : 0) + (g ? 1 : 0);
                }
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    benchmark::DoNotOptimize(reached);
    pagehost::document::CloseDocument(db);
    if (state.iterations() == 0) return;
    static std::map<int64_t, double> walkMs;
    const double walk = total / static_cast<double>(state.iterations()) / static_cast<double>(walks) * 1e3;
    state.counters["walk_ms"] = walk;
    GrowthFromSmallest(state, walkMs, walk);
}
BENCHMARK(BM_ShellPages_Walk)
    ->Arg(1000)
    ->Arg(20000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
void BM_ShellPages(benchmark::State& state) { ShellPages(state, false); }
BENCHMARK(BM_ShellPages)
    ->Arg(1000)
    ->Arg(20000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
void BM_ShellPages_Floor(benchmark::State& state) { ShellPages(state, true); }
BENCHMARK(BM_ShellPages_Floor)
    ->Arg(1000)
    ->Arg(20000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
