/*
 * Counts what a callable costs on the calling thread: the constructor opens a user-space hardware
 * instruction counter and checks that it counts. Where the counter cannot be opened or counts
 * nothing, `Count` measures thread processor time in nanoseconds instead. `Median` and
 * `ReportCountUnit` help benchmarks summarise and label those counts.
 */
#include "Instructions.h"

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bench {
namespace {

uint64_t ThreadNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // For example, 2 s and 5 ns give 2000000005.
    return static_cast<uint64_t>(t.tv_sec) * 1000000000u + static_cast<uint64_t>(t.tv_nsec);
}

}  // namespace

InstructionCounter::InstructionCounter() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof attr;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    // Disabled at open, so it counts only between the enable and disable in `Count`.
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    // pid 0 with cpu -1 follows the calling thread on any processor, with no group leader.
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    if (fd_ < 0) return;
    // A counter that opens yet never counts (some virtual machines) is no counter.
    const uint64_t probe = Count([] {
        volatile int spin = 0;
        for (int i = 0; i < 1000; ++i) spin = spin + i;
    });
    // `Count` already uses the open counter here, so a zero probe is what sends every later count
    // to the time fallback.
    if (probe == 0) {
        close(fd_);
        fd_ = -1;
    }
}

InstructionCounter::~InstructionCounter() {
    if (fd_ >= 0) close(fd_);
}

uint64_t InstructionCounter::Count(const std::function<void()>& body) {
    if (fd_ < 0) {
        const uint64_t start = ThreadNanoseconds();
        body();
        return ThreadNanoseconds() - start;
    }
    // Reset comes before enable so each count starts from zero; a short read below yields 0.
    ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
    ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    body();
    ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    uint64_t count = 0;
    if (read(fd_, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) return 0;
    return count;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    // Odd sizes take the middle value; even sizes average the two middles, e.g. {1,3,5,7} gives
    // (3+5)/2 = 4.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void ReportCountUnit(benchmark::State& state, const InstructionCounter& counter) {
    state.counters[counter.CountsInstructions() ? "counted_instructions" : "counted_processor_time"] = 1;
}

}  // namespace bench
