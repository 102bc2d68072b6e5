#pragma once
#include "Command.h"

/// Stores the command's boolean data in the workspace's show-at-start-up flag; one undo step.
class HintoraSetShowOnStartupCmd : public Command {
public:
    explicit HintoraSetShowOnStartupCmd(IPMUnknown* boss);

    void Do() override;
};
