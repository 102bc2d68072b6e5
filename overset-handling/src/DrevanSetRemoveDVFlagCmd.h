#pragma once
#include "DrevanSetBehaviorCmd.h"

/// Stores the preference "unmark a story when one of its frames changes" from its IBoolData (0x1003).
class DrevanSetRemoveDVFlagCmd
    : public DrevanSetBehaviorCmd<IBoolData, bool16, &IDrevanPluginData::SetRemoveFlag> {
public:
    using DrevanSetBehaviorCmd::DrevanSetBehaviorCmd;
};
