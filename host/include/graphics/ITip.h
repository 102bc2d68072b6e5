#pragma once
// Tips: the text shown while the mouse rests over a widget. A widget's boss may carry an ITip;
// widgets without one show the tip that the plug-in's button-tips resource gives their ID
// (graphics/ButtonTips.h).
#include "graphics/GraphicsTypes.h"
#include "object/IPMUnknown.h"
#include "types/PMPoint.h"
#include "types/PMString.h"

class ITip : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1603 };

    /// The tip for the mouse at `mouseLocation` (window coordinates); empty for no tip.
    virtual PMString GetTipText(const PMPoint& mouseLocation) = 0;
};
