// Tips: a widget's own ITip, else its entry in the plug-in's button-tips tables.
#include "object/RunContext.h"
#include "graphics/ITip.h"
#include "object/InterfacePtr.h"
#include "resource/StringTranslation.h"

namespace pagehost::graphics {
namespace {

PMString TranslatedTip(const std::string& text) {
    PMString tip(pagehost::res::Translate(text));
    tip.SetTranslated(kTrue);
    return tip;
}

}  // namespace

PMString LookUpButtonTip(PluginID pluginID, uint32 tableID, WidgetID widgetID) {
    RunContext* host = RunContext::Current();
    const res::ResourceSet* set = host ? host->Resources(pluginID) : nullptr;
    if (!set) return PMString();
    for (const res::ButtonTipTable& table : set->buttonTips) {
        if (table.id != tableID) continue;
        for (const res::ButtonTip& tip : table.tips) {
            if (tip.widgetID == widgetID.Get()) return TranslatedTip(tip.text);
        }
    }
    return PMString();
}

PMString TipFor(IPMUnknown* widget, const PMPoint& mouseLocation, PluginID pluginID, WidgetID widgetID) {
    InterfacePtr<ITip> tip(widget, UseDefaultIID());
    if (tip) return tip->GetTipText(mouseLocation);
    RunContext* host = RunContext::Current();
    const res::ResourceSet* set = host && pluginID.IsValid() ? host->Resources(pluginID) : nullptr;
    if (!set || !widgetID.IsValid()) return PMString();
    for (const res::ButtonTipTable& table : set->buttonTips) {
        for (const res::ButtonTip& entry : table.tips) {
            if (entry.widgetID == widgetID.Get()) return TranslatedTip(entry.text);
        }
    }
    return PMString();
}

}  // namespace pagehost::graphics
