// Opening packages of the open XML format: the largest sample a hundred times, and a generated
// package of N pages with one story threaded through a frame on every page. Floor: inflating and
// parsing every part the open reads, without building anything, so the inverse of the ratio is
// the share of an open spent inflating and parsing (the model's own building is the rest).
// Counters: the processor time of the timed part (`cpu_ms`, which a loaded machine does not
// stretch as it does the wall clock), the peak memory one open adds (measured in a child
// process, so earlier opens do not hide it) and the bytes the open inflates.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "GeneratedPackage.h"
#include "Documents.h"
#include "Idml.h"
#include "IdmlTestSupport.h"
#include "idml/IdmlPackage.h"
#include "idml/IdmlXml.h"

#include <filesystem>

#include "BareFloor.h"
#include "Instructions.h"

namespace bench {
namespace {

namespace idml = pagehost::idml;

constexpr const char* kLargestSample = "interview.idml";

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times the processor time of a scope into a `cpu_ms` counter, averaged over the iterations.
class CpuTimed {
public:
    explicit CpuTimed(benchmark::State& state) : state_(state), start_(ThreadSeconds()) {}
    ~CpuTimed() {
        benchmark::Counter& c = state_.counters["cpu_ms"];
        c = benchmark::Counter(c.value + (ThreadSeconds() - start_) * 1e3,
                               benchmark::Counter::kAvgIterations);
    }
    CpuTimed(const CpuTimed&) = delete;
    CpuTimed& operator=(const CpuTimed&) = delete;

private:
    benchmark::State& state_;
    double start_;
};

void OpenLoop(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        IDataBase* db = nullptr;
        {
            Timed timed(state);
            CpuTimed cpu(state);
            std::string error;
            db = idml::OpenIdml(path, error);
            if (!db) state.SkipWithError(error.c_str());
        }
        if (db) pagehost::document::CloseDocument(db);
    }
    state.counters["peak_bytes"] = PeakBytesOf([&] {
        std::string error;
        idml::OpenIdml(path, error);
    });
}

// The floor: the archive opened, designmap and every part it names inflated and parsed.
void ParseLoop(benchmark::State& state, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        Timed timed(state);
        CpuTimed cpu(state);
        idml::IdmlPackage package;
        std::string error, text;
        idml::IdmlNode designmap;
        if (!package.Open(bytes, error) || !package.Read("designmap.xml", text, error) ||
            !idml::ParseIdmlPart("designmap.xml", text, designmap, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        for (const idml::IdmlNode& child : designmap.children) {
            const std::string* src = child.Find("src");
            idml::IdmlNode part;
            if (src && (!package.Read(*src, text, error) || !idml::ParseIdmlPart(*src, text, part, error))) {
                state.SkipWithError(error.c_str());
                break;
            }
        }
        state.counters["inflated_bytes"] = static_cast<double>(package.InflatedBytes());
    }
}

void SampleBench(benchmark::State& state, bool floor) {
    BenchHost host;
    const std::string path = idml_test::Sample(kLargestSample);
    if (idml_test::SamplesDir().empty()) {
        state.SkipWithError("no sample packages beside this checkout");
        return;
    }
    floor ? ParseLoop(state, path) : OpenLoop(state, path);
}
void BM_OpenIdmlSample(benchmark::State& state) { SampleBench(state, false); }
BENCHMARK(BM_OpenIdmlSample)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_OpenIdmlSample_Floor(benchmark::State& state) { SampleBench(state, true); }
BENCHMARK(BM_OpenIdmlSample_Floor)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

// Counts, for every sample package, the instructions of an open against a bare pass of libzip and
// expat over the same parts (the archive opened from its bytes, each part inflated and parsed
// with no handler but the one finding designmap's parts), and reports the ratio per package and
// their median, least and greatest (goal: within 2 times). Where the processor's counter is not
// allowed it compares processor time instead, and says so.
void BM_OpenIdmlSamplesRatio(benchmark::State& state) {
    BenchHost host;
    std::vector<std::string> paths;
    if (!idml_test::SamplesDir().empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(idml_test::SamplesDir()))
            if (entry.path().extension() == ".idml") paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    if (paths.empty()) {
        state.SkipWithError("no sample packages beside this checkout");
        return;
    }
    InstructionCounter counter;
    std::vector<double> ratios;
    for (auto _ : state) {
        ratios.clear();
        for (const std::string& path : paths) {
            // The least of a few counts of each, after one of each that warms caches and the
            // allocator.
            constexpr int kCounts = 5;
            uint64_t open = UINT64_MAX, floor = UINT64_MAX;
            for (int i = 0; i <= kCounts; ++i) {
                IDataBase* db = nullptr;
                std::string error;
                const uint64_t opened = counter.Count([&] { db = idml::OpenIdml(path, error); });
                if (!db) {
                    state.SkipWithError((path + ": " + error).c_str());
                    return;
                }
                pagehost::document::CloseDocument(db);
                size_t parts = 0;
                const uint64_t passed = counter.Count([&] { parts = BarePass(ReadAll(path)); });
                if (parts == 0) {
                    state.SkipWithError((path + ": the bare pass could not read it").c_str());
                    return;
                }
                if (i == 0) continue;
                open = std::min(open, opened);
                floor = std::min(floor, passed);
            }
            const double ratio =
                static_cast<double>(open) / static_cast<double>(std::max<uint64_t>(floor, 1));
            ratios.push_back(ratio);
            state.counters[std::filesystem::path(path).stem().string()] = ratio;
        }
    }
    state.counters["ratio_median"] = Median(ratios);
    state.counters["ratio_least"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_greatest"] = *std::max_element(ratios.begin(), ratios.end());
    ReportCountUnit(state, counter);
}
BENCHMARK(BM_OpenIdmlSamplesRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

// N pages: 125 to 1,000.
void Pages(benchmark::internal::Benchmark* b) {
    b->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond);
}

void PackageBench(benchmark::State& state, bool floor) {
    BenchHost host;
    const std::string path = host.File("generated.idml");
    idml_test::WriteFile(path, GeneratedPackage(state.range(0)));
    floor ? ParseLoop(state, path) : OpenLoop(state, path);
    state.SetComplexityN(state.range(0));
}
void BM_OpenIdmlPackage(benchmark::State& state) { PackageBench(state, false); }
BENCHMARK(BM_OpenIdmlPackage)->Apply(Pages);
void BM_OpenIdmlPackage_Floor(benchmark::State& state) { PackageBench(state, true); }
BENCHMARK(BM_OpenIdmlPackage_Floor)->Apply(Pages);

}  // namespace
}  // namespace bench
