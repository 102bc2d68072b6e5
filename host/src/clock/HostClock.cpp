#include "clock/HostClock.h"
#include "run/RunParts.h"

#include <cstdlib>
#include <ctime>

namespace pagehost::clock {
namespace {

struct ClockState : RunPart {
    bool fixed = false;
    int64_t fixedSeconds = 0;
    bool repeatable = false;
    uint64_t randomState = 0;
};

ClockState& State() { return RunParts::Current().Get<ClockState>(); }

// A 64-bit linear congruential step (Knuth's MMIX constants); the high bits are the best mixed,
// so the answer takes 31 of them.
int32_t NextRepeatable(uint64_t& state) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int32_t>(state >> 33);
}

}  // namespace

void AddClockPart(RunParts& parts) { parts.Make<ClockState>(); }

int64_t Time() {
    const ClockState& state = State();
    if (state.fixed) return state.fixedSeconds;
    return static_cast<int64_t>(std::time(nullptr));
}

void Srand(uint32_t seed) {
    ClockState& state = State();
    if (state.repeatable) {
        state.randomState = seed;
    } else {
        std::srand(seed);
    }
}

int32_t Rand() {
    ClockState& state = State();
    if (state.repeatable) return NextRepeatable(state.randomState);
    return static_cast<int32_t>(std::rand());
}

void SetFixedTime(int64_t seconds) {
    State().fixed = true;
    State().fixedSeconds = seconds;
}

void AdvanceFixedTime(int64_t seconds) {
    ClockState& state = State();
    if (!state.fixed) SetFixedTime(static_cast<int64_t>(std::time(nullptr)));
    state.fixedSeconds += seconds;
}

void ClearFixedTime() { State().fixed = false; }

bool HasFixedTime() { return State().fixed; }

void UseRepeatableRandom(uint32_t seed) {
    State().repeatable = true;
    State().randomState = seed;
}

void UseSystemRandom() { State().repeatable = false; }

int32_t Low32(int64_t seconds) {
    // Conversion to a narrower signed type is implementation-defined before C++20; going through
    // the unsigned form and back by hand gives two's complement everywhere.
    const uint32_t low = static_cast<uint32_t>(static_cast<uint64_t>(seconds) & 0xFFFFFFFFu);
    return low <= 0x7FFFFFFFu ? static_cast<int32_t>(low) : -static_cast<int32_t>(~low) - 1;
}

int64_t WrappingSum32(int32_t a, int32_t b) {
    const uint32_t sum = static_cast<uint32_t>(a) + static_cast<uint32_t>(b);
    return Low32(static_cast<int64_t>(sum));
}

}  // namespace pagehost::clock
