#pragma once
#include "DrevanSetBehaviorCmd.h"

/// Stores the preference "resize the last frame" from its IBoolData (0x1003).
class DrevanSetResizeFrameCmd : public DrevanSetBehaviorCmd<IBoolData, bool16, &IDrevanPluginData::SetFlag> {
public:
    using DrevanSetBehaviorCmd::DrevanSetBehaviorCmd;
};
