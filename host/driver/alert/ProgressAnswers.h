#pragma once
// The host side of progress bars: drawing, cancels prepared by tests and scripts, and the
// innermost bar for the application's progress interface.
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace pagehost {
class RunParts;
}
namespace pagehost::progress {

/// Where bars are drawn as one line rewritten with a carriage return; null draws nothing.
/// pagehost sets it only when its output is a terminal.
void SetProgressOutput(std::ostream* out);

/// A bar's line is drawn when it is shown, and on a change at most once in kRedrawInterval (a
/// tight walk would otherwise spend its time writing to the terminal); the clock the interval
/// is measured by (the steady clock by default; tests set their own, an empty one goes back).
constexpr std::chrono::milliseconds kRedrawInterval{100};
using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;
void SetProgressClock(ProgressClock clock);

/// The next bar that allows cancelling reports a cancel once it reaches step `step` (its
/// position counted from its minimum, or its number of tasks done; step 0 is there from the
/// start). Several prepared cancels go to successive bars.
void QueueCancelAtStep(int32_t step);
/// Where a person's cancel comes from (pagehost at a terminal: Ctrl-C). A bar that allows
/// cancelling, asked whether it was cancelled, takes a request from it (the function answers
/// true once per request); an empty function takes none.
void SetCancelRequests(std::function<bool()> take);
size_t PendingCancels();
void ClearCancels();

/// Operations on the innermost live bar, for the application's progress interface. Without a
/// bar the value reads 0, setting it does nothing and the stop test answers false. A bar that
/// was stopped and then ended here keeps its stop while it lives: the stop test answers true,
/// the value reads 0 and setting it or ending does nothing (an outer bar is not the walk's).
int32_t CurrentValue();
void SetCurrentValue(int32_t value);
bool CurrentStopRequested();
/// Ends the innermost bar (it stays an object, but is no longer shown or current).
void EndCurrent();

/// What every bar went through, for tests: title, final step and whether it reported a cancel.
struct BarRecord {
    std::string title;
    int32_t steps = 0;
    int32_t lastStep = 0;
    bool cancelled = false;
    std::vector<std::string> taskTexts;
};
const std::vector<BarRecord>& ProgressLog();
void ClearProgressLog();

/// Adds this area's part of a run's state to `parts` (the runtime adds every area's in order).
void AddProgressPart(RunParts& parts);

}  // namespace pagehost::progress
