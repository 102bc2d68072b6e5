// Start-up: pagehost starting with every plug-in of the suite and quitting at once, next to a
// program that only loads the same plug-in libraries (and what they link) and exits.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "BenchHost.h"

extern char** environ;

namespace bench {
namespace {

// Runs `argv` with its output thrown away; false when it could not start or failed.
bool RunQuietly(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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
