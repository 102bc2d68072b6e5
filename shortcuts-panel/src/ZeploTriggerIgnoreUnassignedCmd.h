#pragma once
#include "Command.h"

/// Flips the workspace's show-only-assigned flag (0x0F2F14); not undoable. Does nothing when
/// the workspace has no such flag.
class ZeploTriggerIgnoreUnassignedCmd : public Command {
public:
    explicit ZeploTriggerIgnoreUnassignedCmd(IPMUnknown* boss);
    void Do() override;
};
