#pragma once
// The check-box trees of the override and report dialogs keep their nodes and check states here.
// Declared with the plug-in's interfaces; its implementations come with those dialogs.
#include "IPMUnknown.h"
#include "VelumoID.h"

class IVelumoOverrideTreeViewData : public IPMUnknown {
public:
    enum { kDefaultIID = kVelumoPrefix + 0x32 };
};
