#pragma once
// Counting the instructions a piece of a benchmark runs, in user space, with the processor's own
// counter (perf_event_open). Where the counter is not allowed (a virtual machine without one, a
// kernel that forbids it) the count falls back to the thread's processor time in nanoseconds, and
// says so: a ratio of two counts then compares times.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

class InstructionCounter {
public:
    InstructionCounter();
    ~InstructionCounter();
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    /// True when counts are instructions; false when they are nanoseconds of processor time.
    bool CountsInstructions() const { return fd_ >= 0; }
    /// What a count is: "instructions" or "cpu_ns".
    const char* Unit() const { return CountsInstructions() ? "instructions" : "cpu_ns"; }
    /// The count of one call of `body`.
    uint64_t Count(const std::function<void()>& body);

private:
    int fd_ = -1;
};

/// The median of `values` (0 for none).
double Median(std::vector<double> values);

/// Sets the counter telling what `counter` counts on `state`: `counted_instructions` (1), or
/// `counted_processor_time` (1) where it fell back to time.
void ReportCountUnit(benchmark::State& state, const InstructionCounter& counter);

}  // namespace bench
