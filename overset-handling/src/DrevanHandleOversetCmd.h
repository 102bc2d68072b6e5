#pragma once
#include "Command.h"

/// Given one marked story (its item list), grows the story's last frame down to its page's
/// bottom margin, shrinks it again by bisection to about the smallest height that takes the text,
/// and schedules page creation while the text still oversets. Scheduled; no undo step of the user's.
class DrevanHandleOversetCmd : public Command {
public:
    explicit DrevanHandleOversetCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override;
    PMString* CreateName() override;

    /// Schedules the command of `cls` (priority 1, undoability 0) with `item` as its only item.
    static void Schedule(ClassID cls, const UIDRef& item);
};
