#pragma once
// The host's progress bars. A bar shows from its construction to its destruction (or Abort).
// pagehost draws the innermost bar as one updating line on the terminal; without a terminal
// nothing is drawn. A cancel prepared beforehand (ProgressAnswers.h) makes a bar report that
// the person cancelled once it reaches a chosen step.
#include "types/PMString.h"
#include "types/PMTypes.h"

/// A bar over a range of positions.
class RangeProgressBar {
public:
    /// `allowCancel`: whether the person may cancel; a bar that does not allow it never reports
    /// a cancel.
    RangeProgressBar(const PMString& title, int32 minimum, int32 maximum, bool16 allowCancel = kFalse);
    ~RangeProgressBar();
    RangeProgressBar(const RangeProgressBar&) = delete;
    RangeProgressBar& operator=(const RangeProgressBar&) = delete;

    /// Positions outside the range are clamped into it.
    void SetPosition(int32 position);
    int32 GetPosition() const;
    void SetTaskText(const PMString& text);
    /// True once the person cancelled (and cancelling was allowed).
    bool16 WasCancelled() const;
    /// Takes the bar off the screen before its destruction.
    void Abort();

private:
    int handle_;
};

/// A bar that advances task by task.
class TaskProgressBar {
public:
    /// `taskCount` tasks (at least 1 counts). `allowCancel` as RangeProgressBar's;
    /// `showAtOnce` draws the bar before its first task; `firstTaskText` (may be null) is shown
    /// until the first DoTask; `modal` is accepted for the callers' sake and changes nothing here.
    TaskProgressBar(const PMString& title, int32 taskCount, bool16 allowCancel = kTrue,
                    bool16 showAtOnce = kFalse, const PMString* firstTaskText = nullptr,
                    bool16 modal = kFalse);
    ~TaskProgressBar();
    TaskProgressBar(const TaskProgressBar&) = delete;
    TaskProgressBar& operator=(const TaskProgressBar&) = delete;

    /// Starts the next `tasks` tasks, showing `taskText` (empty: none).
    void DoTask(const PMString& taskText, int32 tasks = 1);
    /// Tasks started so far.
    int32 GetTasksDone() const;
    bool16 WasCancelled() const;
    void Abort();

private:
    int handle_;
};
