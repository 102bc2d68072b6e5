// Start-up: pagehost starting with every plug-in of the suite and quitting at once, next to a
// program that only loads the same plug-in libraries (and what they link) and exits.
#include <unistd.h>

#include <string>
#include <vector>

#include "BenchHost.h"

namespace bench {
namespace {

void StartUpLoop(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state) {
        if (!RunQuietly(command)) state.SkipWithError(("cannot run " + command.front()).c_str());
    }
}

void BM_StartUp(benchmark::State& state) {
    const std::string root =
        (std::filesystem::temp_directory_path() / ("pagehost-bench-start-" + std::to_string(::getpid())))
            .string();
    StartUpLoop(state, {PAGEHOST_SHELL, "--plugins", PAGEHOST_PLUGINS_DIR, "--root", root, "-c", "quit"});
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUp_Floor(benchmark::State& state) {
    StartUpLoop(state, {PAGEHOST_BARE_LOAD, PAGEHOST_PLUGINS_DIR});
}
BENCHMARK(BM_StartUp_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
