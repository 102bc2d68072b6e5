#pragma once
// The tips a person sees over widgets, as pagehost's tip command and tests read them: a widget's
// own ITip, else its entry in a plug-in's button-tips tables, looked up in the run given.
#include "graphics/ITip.h"
#include "types/IDs.h"

namespace pagehost {
class RunContext;
}

namespace pagehost::graphics {

/// The text of `widgetID` in the button-tips table `tableID` of the plug-in `pluginID` loaded in
/// `run`, translated. Empty when the plug-in, the table or the widget's entry is missing.
PMString LookUpButtonTip(const RunContext& run, PluginID pluginID, uint32 tableID, WidgetID widgetID);

/// The tip a person sees over `widget` at `mouseLocation`: its ITip's text; without an ITip, the
/// first button-tips entry for the widget's ID among the tables of `pluginID` in `run` (when
/// given, with `widgetID`); else empty.
PMString TipFor(const RunContext& run, IPMUnknown* widget, const PMPoint& mouseLocation,
                PluginID pluginID = kInvalidPlugin, WidgetID widgetID = kInvalidWidgetID);

}  // namespace pagehost::graphics
