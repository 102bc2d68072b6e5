/*
 * Checks the host clock wrapper and its random generators. Time() follows the system clock until
 * SetFixedTime pins it; AdvanceFixedTime moves the pinned value and ClearFixedTime hands control
 * back to the system. UseRepeatableRandom and Srand seed the generator that Rand draws from, so
 * the tests can compare whole sequences. Low32 and WrappingSum32 reduce times to signed 32-bit
 * counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <vector>

#include "HostClock.h"
#include "RunParts.h"

namespace clk = pagehost::clock;

namespace {

class HostClockTest : public ::testing::Test {
protected:
    pagehost::RunParts run_;  // a fixed time or repeatable numbers stay with this test
};

// Draws count values in a row so that two runs can be compared as whole vectors.
std::vector<int32_t> Draw(int count) {
    std::vector<int32_t> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(clk::Rand());
    return numbers;
}

TEST_F(HostClockTest, FollowsTheSystemClockUntilATimeIsFixed) {
    // Time() is read between two std::time calls so that a second ticking over during the test
    // cannot make it fail.
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = clk::Time();
    EXPECT_GE(now, before);
    EXPECT_LE(now, static_cast<int64_t>(std::time(nullptr)));

    clk::SetFixedTime(1700000000);
    EXPECT_EQ(clk::Time(), 1700000000);
    // 604800 seconds is one week, so the pinned 1700000000 becomes 1700604800.
    clk::AdvanceFixedTime(604800);
    EXPECT_EQ(clk::Time(), 1700604800);
    clk::ClearFixedTime();
    EXPECT_FALSE(clk::HasFixedTime());
    EXPECT_GE(clk::Time(), before);
}

TEST_F(HostClockTest, RepeatableGeneratorGivesTheSameSequenceForTheSameSeed) {
    clk::UseRepeatableRandom(42);
    const std::vector<int32_t> first = Draw(8);
    clk::UseRepeatableRandom(42);
    EXPECT_EQ(Draw(8), first);

    // A plug-in seeding with the (fixed) time gets a repeatable run too.
    clk::Srand(42);
    EXPECT_EQ(Draw(8), first);

    clk::Srand(43);
    EXPECT_NE(Draw(8), first);
    // Every value must stay within 0..kRandMax whatever the seed.
    for (const int32_t n : Draw(1000)) {
        ASSERT_GE(n, 0);
        ASSERT_LE(n, clk::kRandMax);
    }
}

TEST_F(HostClockTest, RepeatableGeneratorSpreadsOverSmallModuli) {
    // Plug-ins take rand() modulo small counts (6 or 9 built-in banners): every index must come up.
    clk::UseRepeatableRandom(7);
    std::vector<int> seen(9, 0);
    // 900 draws over 9 buckets average 100 each; the test only demands more than half of that in
    // every bucket.
    for (int i = 0; i < 900; ++i) ++seen[static_cast<size_t>(clk::Rand() % 9)];
    for (const int count : seen) EXPECT_GT(count, 50);
}

TEST_F(HostClockTest, SystemGeneratorFollowsSrand) {
    clk::Srand(5);
    const std::vector<int32_t> first = Draw(4);
    clk::Srand(5);
    EXPECT_EQ(Draw(4), first);
}

struct WrapCase {
    int64_t time;
    int32_t low;
};

TEST(HostClockWrap, Low32KeepsTheLowBitsAsASignedCount) {
    // Bit 31 becomes the sign, so 0x80000000 reads as INT32_MIN. Bits above 31 are dropped, so
    // 0x100000005 reads as 5, and -1 stays -1.
    const WrapCase cases[] = {
        {0, 0},
        {1700000000, 1700000000},
        {0x7FFFFFFFll, 0x7FFFFFFF},
        {0x80000000ll, INT32_MIN},
        {0xFFFFFFFFll, -1},
        {0x100000005ll, 5},
        {-1, -1},
    };
    for (const WrapCase& c : cases) EXPECT_EQ(clk::Low32(c.time), c.low) << c.time;
}

TEST(HostClockWrap, SumWrapsIn32BitsAndIsSignExtended) {
    EXPECT_EQ(clk::WrappingSum32(1700000000, 604800), 1700604800);
    // Past 2038 the sum turns negative: a stored time near the end is "due" at once.
    EXPECT_EQ(clk::WrappingSum32(INT32_MAX, 1), static_cast<int64_t>(INT32_MIN));
    // From INT32_MAX - 100 the first 100 seconds reach INT32_MAX, and the next one wraps to
    // INT32_MIN. The remaining 604800 - 101 seconds are then added to INT32_MIN.
    EXPECT_EQ(clk::WrappingSum32(INT32_MAX - 100, 604800), static_cast<int64_t>(INT32_MIN) + 604800 - 101);
    EXPECT_EQ(clk::WrappingSum32(-5, 3), -2);
}

}  // namespace
