#pragma once
#include "CPanelCreator.h"

/// A preference panel creator that no service of the plug-in offers: registered, with the host's defaults.
class KestrinToolsPrefsPanelCreator : public CPanelCreator {
public:
    explicit KestrinToolsPrefsPanelCreator(IPMUnknown* boss) : CPanelCreator(boss) {}
};
