// Tips: a widget's own ITip, else its entry in the plug-in's button-tips tables.
#include "graphics/ButtonTips.h"
#include "object/InterfacePtr.h"
#include "object/RunContext.h"
#include "resource/StringTranslation.h"

namespace pagehost::graphics {
namespace {

// Translates the resource text with res::Translate and flags the result as translated.
PMString TranslatedTip(const std::string& text) {
    PMString tip(pagehost::res::Translate(text));
    tip.SetTranslated(kTrue);
    return tip;
}

}  // namespace

// Searches only the tables whose id is tableID; the first entry for the widget wins. Returns an
// empty PMString when the plug-in has no resources or no entry matches.
PMString LookUpButtonTip(const RunContext& run, PluginID pluginID, uint32 tableID, WidgetID widgetID) {
    const res::ResourceSet* set = run.Resources(pluginID);
    if (!set) return PMString();
    for (const res::ButtonTipTable& table : set->buttonTips) {
        if (table.id != tableID) continue;
        for (const res::ButtonTip& tip : table.tips) {
            if (tip.widgetID == widgetID.Get()) return TranslatedTip(tip.text);
        }
    }
    return PMString();
}

PMString TipFor(const RunContext& run, IPMUnknown* widget, const PMPoint& mouseLocation, PluginID pluginID,
                WidgetID widgetID) {
    // A widget's own ITip wins and is given the mouse location. Otherwise every table of the
    // plug-in is searched regardless of its id, and the first matching entry wins.
    InterfacePtr<ITip> tip(widget, UseDefaultIID());
    if (tip) return tip->GetTipText(mouseLocation);
    const res::ResourceSet* set = pluginID.IsValid() ? run.Resources(pluginID) : nullptr;
    if (!set || !widgetID.IsValid()) return PMString();
    for (const res::ButtonTipTable& table : set->buttonTips) {
        for (const res::ButtonTip& entry : table.tips) {
            if (entry.widgetID == widgetID.Get()) return TranslatedTip(entry.text);
        }
    }
    return PMString();
}

}  // namespace pagehost::graphics
