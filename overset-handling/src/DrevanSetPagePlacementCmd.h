#pragma once
#include "DrevanSetBehaviorCmd.h"

/// Stores the preference "where new pages go" from its IIntData (0x1002).
class DrevanSetPagePlacementCmd
    : public DrevanSetBehaviorCmd<IIntData, int32, &IDrevanPluginData::SetPagePlacement> {
public:
    using DrevanSetBehaviorCmd::DrevanSetBehaviorCmd;
};
