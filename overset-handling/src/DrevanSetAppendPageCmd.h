#pragma once
#include "DrevanSetBehaviorCmd.h"

/// Stores the preference "add pages while still overset" from its IBoolData (0x1003).
class DrevanSetAppendPageCmd
    : public DrevanSetBehaviorCmd<IBoolData, bool16, &IDrevanPluginData::SetAppendPage> {
public:
    using DrevanSetBehaviorCmd::DrevanSetBehaviorCmd;
};
