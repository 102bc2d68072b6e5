/*
 * Draws text progress bars on one terminal line and logs each bar's progress. Bars are kept by
 * integer handle in per-run state, and a stack holds the shown ones; only the innermost is redrawn
 * as it advances. A cancel can be prepared by step number, each cancellable bar taking the next
 * one when opened, or asked for live through a callback. The Current* functions serve the
 * application's own progress through the innermost bar. RangeProgressBar and TaskProgressBar open
 * a bar on construction and close it on destruction.
 */
#include "alert/ProgressBar.h"
#include "run/RunParts.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <ostream>

#include "alert/ProgressAnswers.h"

namespace pagehost::progress {
namespace {

// position always lies within minimum..maximum. `record` stays valid because the log is cleared
// only when no bars remain.
struct Bar {
    std::string title;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t position = 0;
    std::string task;
    bool allowCancel = false;
    int32_t cancelAt = -1;  // step at which the prepared cancel fires; -1 none
    bool cancelled = false;
    bool shown = true;
    bool endedStopped = false;  // ended through the application's progress after a stop
    size_t record = 0;          // index into the log
};

struct ProgressState : RunPart {
    std::map<int, Bar> bars;
    std::vector<int> stack;  // live shown bars, innermost last
    // Handles start at 1 and only grow, so a closed bar's handle is never reused.
    int next = 1;
    std::deque<int32_t> cancels;
    std::vector<BarRecord> log;
    std::ostream* out = nullptr;
    // Whether the line currently holds bar text that ClearLine must erase.
    bool lineDrawn = false;
    ProgressClock clock;
    std::chrono::steady_clock::time_point lastDrawn;
    std::function<bool()> cancelRequests;
};

// A clock set with SetProgressClock replaces the steady clock, which lets redraw throttling be
// driven without real waiting.
std::chrono::steady_clock::time_point Now(const ProgressState& state) {
    return state.clock ? state.clock() : std::chrono::steady_clock::now();
}

ProgressState& State() { return RunParts::Current().Get<ProgressState>(); }

void Draw(const Bar& bar) {
    ProgressState& state = State();
    if (!state.out) return;
    // span is at least 1, so a bar whose minimum equals its maximum does not divide by zero.
    // Example: range 0..200 at position 50 fills 50*20/200 = 5 cells and shows 25%.
    const int64_t span = std::max<int64_t>(1, int64_t(bar.maximum) - bar.minimum);
    const int64_t done = int64_t(bar.position) - bar.minimum;
    const int width = 20;
    const int filled = static_cast<int>(std::clamp<int64_t>(done * width / span, 0, width));
    const int percent = static_cast<int>(std::clamp<int64_t>(done * 100 / span, 0, 100));
    *state.out << '\r' << bar.title << " [" << std::string(static_cast<size_t>(filled), '#')
               << std::string(static_cast<size_t>(width - filled), '.') << "] " << percent << '%';
    if (!bar.task.empty()) *state.out << ' ' << bar.task;
    *state.out << "\x1b[K" << std::flush;
    state.lineDrawn = true;
    state.lastDrawn = Now(state);
}

// A change redraws the line only when the last drawing is old enough.
void Redraw(const Bar& bar) {
    ProgressState& state = State();
    // The first drawing is never held back, because lineDrawn is still false. Draw itself is never
    // throttled.
    if (!state.out || (state.lineDrawn && Now(state) - state.lastDrawn < kRedrawInterval)) return;
    Draw(bar);
}

void ClearLine() {
    ProgressState& state = State();
    if (state.out && state.lineDrawn) *state.out << "\r\x1b[K" << std::flush;
    state.lineDrawn = false;
}

Bar* Find(int handle) {
    auto found = State().bars.find(handle);
    return found == State().bars.end() ? nullptr : &found->second;
}

void Update(int handle) {
    Bar* bar = Find(handle);
    if (!bar) return;
    BarRecord& record = State().log[bar->record];
    record.lastStep = bar->position - bar->minimum;
    // A prepared cancel fires once the step reached, counted from minimum, gets to cancelAt. With
    // cancelAt 3 and minimum 10, SetPosition(13) cancels the bar. Once set, cancelled never goes
    // back to false.
    if (bar->allowCancel && bar->cancelAt >= 0 && record.lastStep >= bar->cancelAt) bar->cancelled = true;
    record.cancelled = bar->cancelled;
    // Only the innermost shown bar is redrawn; changes to outer bars are logged but not drawn.
    if (bar->shown && !State().stack.empty() && State().stack.back() == handle) Redraw(*bar);
}

void Hide(int handle) {
    Bar* bar = Find(handle);
    if (!bar || !bar->shown) return;
    bar->shown = false;
    auto& stack = State().stack;
    stack.erase(std::remove(stack.begin(), stack.end(), handle), stack.end());
    ClearLine();
    // The bar that is now innermost is drawn at once, unthrottled, so the line is never left blank
    // while a shown bar remains.
    if (!stack.empty()) Draw(State().bars[stack.back()]);
}

int Open(const std::string& title, int32_t minimum, int32_t maximum, bool allowCancel) {
    ProgressState& state = State();
    Bar bar;
    bar.title = title;
    bar.minimum = minimum;
    // A maximum below the minimum is raised to it, so the logged step count is never negative.
    bar.maximum = std::max(minimum, maximum);
    bar.position = minimum;
    bar.allowCancel = allowCancel;
    // Only a cancellable bar takes a prepared cancel, so cancels wait in the queue for the next
    // bar that allows one.
    if (allowCancel && !state.cancels.empty()) {
        bar.cancelAt = state.cancels.front();
        state.cancels.pop_front();
    }
    BarRecord record;
    record.title = title;
    record.steps = bar.maximum - bar.minimum;
    // A cancel prepared for step 0 is there before the first advance: a walk that asks before
    // its first step must see it.
    if (bar.cancelAt == 0) bar.cancelled = record.cancelled = true;
    bar.record = state.log.size();
    state.log.push_back(record);
    const int handle = state.next++;
    state.bars[handle] = bar;
    // The bar goes on the stack at once, even before Show draws it.
    state.stack.push_back(handle);
    return handle;
}

void Close(int handle) {
    // The bar leaves the stack and the map, but its log record stays.
    Hide(handle);
    State().bars.erase(handle);
}

void SetPosition(int handle, int32_t position) {
    Bar* bar = Find(handle);
    if (!bar) return;
    bar->position = std::clamp(position, bar->minimum, bar->maximum);
    Update(handle);
}

int32_t GetPosition(int handle) {
    const Bar* bar = Find(handle);
    return bar ? bar->position : 0;
}

void SetTask(int handle, const std::string& text) {
    Bar* bar = Find(handle);
    if (!bar) return;
    bar->task = text;
    State().log[bar->record].taskTexts.push_back(text);
    Update(handle);
}

bool Cancelled(int handle) {
    Bar* bar = Find(handle);
    if (!bar) return false;
    ProgressState& state = State();
    // The live callback is asked only while the bar can still be cancelled. Once it says yes, the
    // answer sticks and the callback is not asked again for this bar.
    if (bar->allowCancel && !bar->cancelled && state.cancelRequests && state.cancelRequests()) {
        bar->cancelled = true;
        state.log[bar->record].cancelled = true;
        if (state.out) {
            ClearLine();
            *state.out << bar->title << ": cancelled" << std::endl;
        }
    }
    return bar->cancelled;
}

void Show(int handle) {
    // Draws the bar even when it is not the innermost one.
    if (Bar* bar = Find(handle)) Draw(*bar);
}

// Hides the bar but keeps it in the map. Position and cancel queries keep working until the
// owner's destructor closes it.
void AbortBar(int handle) { Hide(handle); }

}  // namespace

void AddProgressPart(RunParts& parts) { parts.Make<ProgressState>(); }

void SetProgressOutput(std::ostream* out) { State().out = out; }
void SetProgressClock(ProgressClock clock) { State().clock = std::move(clock); }
void QueueCancelAtStep(int32_t step) { State().cancels.push_back(step); }
void SetCancelRequests(std::function<bool()> take) { State().cancelRequests = std::move(take); }
size_t PendingCancels() { return State().cancels.size(); }
void ClearCancels() { State().cancels.clear(); }

namespace {

// A walk that counts on the application's progress ends its bar when the person stops it, and
// may go on asking: until that bar is gone the stop stands, and the walk's counting and ending
// reach no bar outside it.
bool StoppedBarEnded() {
    for (const auto& [handle, bar] : State().bars)
        if (bar.endedStopped) return true;
    return false;
}

}  // namespace

// Returns 0 with no shown bar, or while an ended stopped bar is still alive.
int32_t CurrentValue() {
    const auto& stack = State().stack;
    return stack.empty() || StoppedBarEnded() ? 0 : GetPosition(stack.back());
}

void SetCurrentValue(int32_t value) {
    const auto& stack = State().stack;
    if (!stack.empty() && !StoppedBarEnded()) SetPosition(stack.back(), value);
}

bool CurrentStopRequested() {
    if (StoppedBarEnded()) return true;
    const auto& stack = State().stack;
    return !stack.empty() && Cancelled(stack.back());
}

void EndCurrent() {
    const auto& stack = State().stack;
    if (stack.empty() || StoppedBarEnded()) return;
    Bar& bar = State().bars[stack.back()];
    // When a cancelled bar is ended, the stop is recorded on it. The Current* functions keep
    // reporting the stop and ignore other bars until that bar is closed and erased.
    bar.endedStopped = bar.cancelled;
    Hide(stack.back());
}

const std::vector<BarRecord>& ProgressLog() { return State().log; }
void ClearProgressLog() {
    // Live bars keep indexes into the log: only a log without live bars is emptied.
    if (State().bars.empty()) State().log.clear();
}

}  // namespace pagehost::progress

namespace pp = pagehost::progress;

namespace {

std::string Shown(const PMString& text) {
    PMString copy(text);
    copy.Translate();
    return copy.GetUTF8String();
}

}  // namespace

RangeProgressBar::RangeProgressBar(const PMString& title, int32 minimum, int32 maximum, bool16 allowCancel)
    : handle_(pp::Open(Shown(title), minimum, maximum, allowCancel != 0)) {
    pp::Show(handle_);
}
RangeProgressBar::~RangeProgressBar() { pp::Close(handle_); }
void RangeProgressBar::SetPosition(int32 position) { pp::SetPosition(handle_, position); }
int32 RangeProgressBar::GetPosition() const { return pp::GetPosition(handle_); }
void RangeProgressBar::SetTaskText(const PMString& text) { pp::SetTask(handle_, Shown(text)); }
bool16 RangeProgressBar::WasCancelled() const { return pp::Cancelled(handle_) ? kTrue : kFalse; }
void RangeProgressBar::Abort() { pp::AbortBar(handle_); }

TaskProgressBar::TaskProgressBar(const PMString& title, int32 taskCount, bool16 allowCancel,
                                 bool16 showAtOnce, const PMString* firstTaskText, bool16 /*modal*/)
    : handle_(pp::Open(Shown(title), 0, std::max<int32>(1, taskCount), allowCancel != 0)) {
    if (firstTaskText) pp::SetTask(handle_, Shown(*firstTaskText));
    // Without showAtOnce nothing is drawn now. The bar is still on the stack and marked shown,
    // though, so its first change redraws it when it is innermost.
    if (showAtOnce) pp::Show(handle_);
}
TaskProgressBar::~TaskProgressBar() { pp::Close(handle_); }

void TaskProgressBar::DoTask(const PMString& taskText, int32 tasks) {
    // Negative counts add nothing, and SetPosition clamps the total at the bar's maximum. The text
    // is set after the position, so its record follows the step it belongs to.
    pp::SetPosition(handle_, pp::GetPosition(handle_) + std::max<int32>(0, tasks));
    pp::SetTask(handle_, Shown(taskText));
}
int32 TaskProgressBar::GetTasksDone() const { return pp::GetPosition(handle_); }
bool16 TaskProgressBar::WasCancelled() const { return pp::Cancelled(handle_) ? kTrue : kFalse; }
void TaskProgressBar::Abort() { pp::AbortBar(handle_); }
