#pragma once
// The host's one seam for the wall clock and the random-number generator. Plug-ins and host
// code ask here instead of calling time(), srand() and rand() directly, so that tests and
// pagehost (--clock, --seed) can make a run repeatable. Out of the box every call goes to the
// C runtime.
#include <cstdint>

namespace pagehost {
class RunParts;
}
namespace pagehost::clock {

/// Seconds since 1970, as the C runtime's 64-bit time() gives them; the fixed time when one is
/// set (SetFixedTime).
int64_t Time();

/// Seeds the generator that Rand() draws from: the C runtime's srand(), or the repeatable
/// generator once UseRepeatableRandom() was called.
void Srand(uint32_t seed);

/// The next number of the generator, from 0 to kRandMax.
int32_t Rand();

/// Largest value Rand() answers, whichever generator is in use.
constexpr int32_t kRandMax = 0x7FFFFFFF;

/// Freezes Time() at `seconds` until ClearFixedTime(); AdvanceFixedTime moves the frozen time.
void SetFixedTime(int64_t seconds);
void AdvanceFixedTime(int64_t seconds);
/// Back to the system clock.
void ClearFixedTime();
bool HasFixedTime();

/// Switches Rand() to a generator of the host's own, seeded with `seed`, that gives the same
/// sequence on every machine; later Srand() calls reseed it.
void UseRepeatableRandom(uint32_t seed);
/// Back to the C runtime's generator.
void UseSystemRandom();

/// The low 32 bits of a 64-bit time, read as a signed count: what a 32-bit time field keeps.
int32_t Low32(int64_t seconds);

/// `a + b` in 32-bit two's-complement arithmetic (wrapping past the ends instead of overflowing),
/// sign-extended to 64 bits for comparing with Time().
int64_t WrappingSum32(int32_t a, int32_t b);

/// Adds this area's part of a run's state to `parts` (the runtime adds every area's in order).
void AddClockPart(RunParts& parts);

}  // namespace pagehost::clock
