#pragma once
#include "Command.h"

/// Fetches the banner feed and reads it into the banner list; not undoable. The time of the
/// attempt is stored first, so a failed download waits a week like a good one.
class ZeploUpdateBannersCmd : public Command {
public:
    explicit ZeploUpdateBannersCmd(IPMUnknown* boss);
    void Do() override;
};
