#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "ProgressAnswers.h"
#include "ProgressBar.h"
#include "RunParts.h"

namespace pp = pagehost::progress;

namespace {

class ProgressBarTest : public ::testing::Test {
protected:
    pagehost::RunParts run_;  // bars, prepared cancels and the log of this test alone
};

// The walk of a report: stop when cancelled, else advance one page.
int PagesDone(TaskProgressBar& bar, int pages) {
    int done = 0;
    for (int page = 0; page < pages; ++page) {
        if (bar.WasCancelled()) break;
        bar.DoTask(PMString());
        ++done;
    }
    return done;
}

TEST_F(ProgressBarTest, APreparedCancelFiresAtItsStep) {
    pp::QueueCancelAtStep(1);
    {
        TaskProgressBar bar(PMString("Create Color Report"), 4);
        EXPECT_EQ(PagesDone(bar, 4), 1);  // cancelled during the second page: the first stays done
    }
    {
        TaskProgressBar bar(PMString("Create Color Report"), 4);
        EXPECT_EQ(PagesDone(bar, 4), 4);  // the cancel went to the earlier bar only
    }
    ASSERT_EQ(pp::ProgressLog().size(), 2u);
    EXPECT_TRUE(pp::ProgressLog()[0].cancelled);
    EXPECT_FALSE(pp::ProgressLog()[1].cancelled);
}

TEST_F(ProgressBarTest, ACancelAtStepNLeavesExactlyNTasksDone) {
    // Step 0 cancels before the first task: a walk that asks first must do nothing.
    for (const int32 step : {0, 2, 4}) {
        pp::QueueCancelAtStep(step);
        TaskProgressBar bar(PMString("Create Color Report"), 5);
        EXPECT_EQ(PagesDone(bar, 5), step) << "cancel at step " << step;
        EXPECT_EQ(bar.WasCancelled(), kTrue) << "cancel at step " << step;
    }
}

TEST_F(ProgressBarTest, BarsThatDoNotAllowCancellingKeepTheirCancelForTheNextOne) {
    pp::QueueCancelAtStep(2);
    RangeProgressBar plain(PMString("Getting swatches info"), 0, 10);
    plain.SetPosition(5);
    EXPECT_FALSE(plain.WasCancelled());
    EXPECT_EQ(pp::PendingCancels(), 1u);
    RangeProgressBar cancellable(PMString("Change"), 10, 20, kTrue);
    cancellable.SetPosition(11);
    EXPECT_FALSE(cancellable.WasCancelled());
    cancellable.SetPosition(12);
    EXPECT_TRUE(cancellable.WasCancelled());
}

TEST_F(ProgressBarTest, PositionsAreClampedAndTheInnermostBarIsCurrent) {
    RangeProgressBar outer(PMString("Outer"), 0, 100);
    outer.SetPosition(250);
    EXPECT_EQ(outer.GetPosition(), 100);
    outer.SetPosition(-3);
    EXPECT_EQ(outer.GetPosition(), 0);
    {
        RangeProgressBar inner(PMString("Fractions"), 0, 50, kTrue);
        pp::SetCurrentValue(pp::CurrentValue() + 1);
        EXPECT_EQ(inner.GetPosition(), 1);
        EXPECT_EQ(outer.GetPosition(), 0);
        pp::EndCurrent();
        pp::SetCurrentValue(7);  // now the outer bar
        EXPECT_EQ(outer.GetPosition(), 7);
    }
    EXPECT_EQ(pp::CurrentValue(), 7);
}

// A walk that ends its bar when stopped and asks again (each story of a run over documents)
// stops again while the bar lives, and reaches no bar outside it; once the bar is gone, the
// outer bar is current as before.
TEST_F(ProgressBarTest, AStoppedBarThatWasEndedKeepsItsStopWhileItLives) {
    RangeProgressBar outer(PMString("Outer"), 0, 100, kTrue);
    outer.SetPosition(5);
    {
        pp::QueueCancelAtStep(2);
        RangeProgressBar inner(PMString("Fractions"), 0, 50, kTrue);
        pp::SetCurrentValue(2);
        ASSERT_TRUE(pp::CurrentStopRequested());
        pp::EndCurrent();
        for (int story = 0; story < 2; ++story) {
            pp::SetCurrentValue(pp::CurrentValue() + 1);
            EXPECT_TRUE(pp::CurrentStopRequested()) << "story " << story;
            pp::EndCurrent();
        }
        EXPECT_EQ(outer.GetPosition(), 5);
        EXPECT_FALSE(outer.WasCancelled());
    }
    EXPECT_FALSE(pp::CurrentStopRequested());
    pp::SetCurrentValue(9);
    EXPECT_EQ(outer.GetPosition(), 9);
}

// One line rewritten in place: drawn when the bar shows, on changes at most once an interval
// (a walk of many steps writes a few lines, not one a step), and cleared at the bar's end.
TEST_F(ProgressBarTest, DrawsOneUpdatingLineAtMostOnceAnIntervalAndClearsIt) {
    std::ostringstream terminal;
    pp::SetProgressOutput(&terminal);
    std::chrono::steady_clock::time_point now;
    pp::SetProgressClock([&] { return now; });
    const auto drawings = [&] {
        const std::string drawn = terminal.str();
        size_t count = 0;
        for (size_t at = drawn.find("\rFractions ["); at != std::string::npos;
             at = drawn.find("\rFractions [", at + 1))
            ++count;
        return count;
    };
    {
        RangeProgressBar bar(PMString("Fractions"), 0, 1000);
        EXPECT_EQ(drawings(), 1u);
        for (int32 position = 1; position <= 500; ++position) bar.SetPosition(position);
        EXPECT_EQ(drawings(), 1u);
        now += pp::kRedrawInterval - std::chrono::milliseconds(1);
        bar.SetPosition(501);
        EXPECT_EQ(drawings(), 1u);
        now += std::chrono::milliseconds(1);
        bar.SetTaskText(PMString("in document"));
        bar.SetPosition(502);
        EXPECT_EQ(drawings(), 2u);
    }
    const std::string drawn = terminal.str();
    EXPECT_EQ(drawn.find('\n'), std::string::npos);
    EXPECT_NE(drawn.find("\rFractions [##########..........] 50% in document"), std::string::npos);
    EXPECT_EQ(drawn.substr(drawn.size() - 4), "\r\x1b[K");
}

}  // namespace
