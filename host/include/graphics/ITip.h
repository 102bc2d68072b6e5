#pragma once
// Tips: the text shown while the mouse rests over a widget. A widget's boss may carry an ITip;
// widgets without one show the tip that the plug-in's button-tips resource gives their ID.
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

namespace pagehost::graphics {

/// The text of `widgetID` in the button-tips table `tableID` of the loaded plug-in `pluginID`,
/// translated. Empty when the plug-in, the table or the widget's entry is missing.
PMString LookUpButtonTip(PluginID pluginID, uint32 tableID, WidgetID widgetID);

/// The tip a person sees over `widget` at `mouseLocation`: its ITip's text; without an ITip, the
/// first button-tips entry for the widget's ID among the tables of `pluginID` (when given, with
/// `widgetID`); else empty.
PMString TipFor(IPMUnknown* widget, const PMPoint& mouseLocation, PluginID pluginID = kInvalidPlugin,
                WidgetID widgetID = kInvalidWidgetID);

}  // namespace pagehost::graphics
