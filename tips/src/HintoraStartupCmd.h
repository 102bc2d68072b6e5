#pragma once
#include "Command.h"

/// At start-up: updates the feed when it is due and shows the tips dialog when the person wants
/// it. Leaves no undo step.
class HintoraStartupCmd : public Command {
public:
    explicit HintoraStartupCmd(IPMUnknown* boss);

    void Do() override;
};
