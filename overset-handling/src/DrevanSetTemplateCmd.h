#pragma once
#include "DrevanSetBehaviorCmd.h"

/// Stores the preference "build new spreads from the last frame's spread" from its IBoolData (0x1003).
class DrevanSetTemplateCmd
    : public DrevanSetBehaviorCmd<IBoolData, bool16, &IDrevanPluginData::SetUseTemplate> {
public:
    using DrevanSetBehaviorCmd::DrevanSetBehaviorCmd;
};
