#pragma once
// What the benchmarks share: a running host (without plug-ins unless asked), on a temporary root,
// with the benchmarks' own classes registered from this program's factory list (an object
// carrying persistent data, and a command that runs a function), and a clock for the timed part
// of an iteration whose set-up must not count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostRuntime.h"
#include "ICommand.h"
#include "database/RecordFile.h"

namespace bench {

/// A boss carrying one persistent IIntData (the host's own implementation) and nothing else.
constexpr ClassID kBenchObjectBoss{0x7F4000};
/// A command boss whose Do runs the function given to NewCommand.
constexpr ClassID kBenchCmdBoss{0x7F4100};

class BenchHost {
public:
    /// With the plug-ins of `pluginsDir` loaded (none when empty).
    explicit BenchHost(const std::string& pluginsDir = "");
    ~BenchHost();
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    /// A file path inside the host's temporary root.
    std::string File(const std::string& name) const;

private:
    std::filesystem::path root_;
    std::unique_ptr<pagehost::HostRuntime> host_;
};

/// A new command (adopt it) whose Do runs `body`.
ICommand* NewCommand(std::function<void()> body);
/// Processes a new command that runs `body`, as one undo step.
void RunInCommand(std::function<void()> body);

/// Times the part of an iteration that runs inside it, for benchmarks using UseManualTime().
class Timed {
public:
    explicit Timed(benchmark::State& state) : state_(state), start_(std::chrono::steady_clock::now()) {}
    ~Timed() {
        state_.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
    }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point start_;
};

/// Composes every story of `db` once, untimed, as a document on screen is: timed walks and
/// scans then find the wax made.
void ComposeAll(IDataBase* db);

/// The first bytes of a document file.
constexpr pagehost::db::RecordFileMagic kDocumentMagic = {'P', 'H', 'D', 'O', 'C', 'M', 'T', '1'};
/// The bytes of the file at `path` (none when it cannot be read).
std::vector<uint8> ReadAll(const std::string& path);

/// The floor of opening a document file: its records written once as the rows of one SQLite
/// table into `sqlitePath` (untimed); answers how many.
size_t WriteSqliteFloor(const std::string& documentPath, const std::string& sqlitePath);
/// The timed part: every row read back as a record; answers how many.
size_t ReadSqliteFloor(const std::string& sqlitePath);

/// The process's peak resident memory so far, in MB.
double PeakMB();

/// Runs the program and arguments `args` with its output thrown away; false when it could not
/// start or failed. Its processor time (user and system) in `processorSeconds` when given.
bool RunQuietly(std::vector<std::string> args, double* processorSeconds = nullptr);

/// The resident memory one call of `body` adds at its peak, in bytes: `body` runs in a child
/// process, which first gives back the memory it holds free and resets its peak; its peak after
/// `body` is read against its size before. -1 when it cannot be told or `body` throws (a body
/// that fails throws).
double PeakBytesOf(const std::function<void()>& body);

/// Imports the tagged text `bytes` into a new document as the place command does, once an
/// iteration of `state`; the import alone is timed. The benchmark's size is its argument.
void ImportTaggedText(benchmark::State& state, const std::string& bytes);

/// Page items on each page of BuildItemsDocument's document.
constexpr int kItemsPerPage = 20;
/// A new front document of `pages` facing pages, each holding kItemsPerPage rectangles on the
/// top layer, built without commands (not an undo step).
IDataBase* BuildItemsDocument(int pages);

/// The sizes every growth benchmark runs at, with the complexity fit and manual time.
void Sizes(benchmark::internal::Benchmark* b);

}  // namespace bench
