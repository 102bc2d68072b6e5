#pragma once
#include "CPanelCreator.h"

/// Offers the plug-in's page (resource 800) in the host's Preferences dialog.
class FractionsPrefsPanelCreator : public CPanelCreator {
public:
    explicit FractionsPrefsPanelCreator(IPMUnknown* boss) : CPanelCreator(boss) {}
    RsrcID GetPanelRsrcID() const override { return RsrcID(800); }
};
