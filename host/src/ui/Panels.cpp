// Panels: the panel manager and panel utilities, and finding, showing and resizing panels.
#include <cstdlib>

#include "document/HostPanels.h"
#include "object/FactoryEntry.h"
#include "types/TextSupport.h"
#include "ui/DialogAnswers.h"
#include "ui/DialogEngine.h"
#include "ui/IPanelControlData.h"
#include "ui/IPanelMgr.h"

namespace pagehost::ui {
namespace {

// Scans the engine's panel list in order and returns the first panel whose definition has this
// widget ID. It returns nullptr when there is no engine or no panel matches.
PanelRecord* FindPanelRecord(WidgetID widget) {
    UIEngine* engine = UIEngine::Get();
    if (!engine) return nullptr;
    for (PanelRecord& panel : engine->PanelList()) {
        if (panel.def.widgetID == widget.Get()) return &panel;
    }
    return nullptr;
}

// Answers IPanelMgr from the engine's panel list. Lookups go through FindPanelRecord, and showing
// or hiding goes through ShowPanel, so panels shown this way get the same refresh and observer
// order as direct callers.
class PanelMgr : public CPMUnknown<IPanelMgr> {
public:
    explicit PanelMgr(IPMUnknown* boss) : CPMUnknown<IPanelMgr>(boss) {}
    IControlView* GetPanelFromWidgetID(const WidgetID& panelWidget) const override {
        PanelRecord* panel = FindPanelRecord(panelWidget);
        if (!panel) return nullptr;
        InterfacePtr<IControlView> view(panel->boss, IID_ICONTROLVIEW);
        return view.get();
    }
    void ShowPanelByWidgetID(const WidgetID& panelWidget) override { ShowPanel(panelWidget, true); }
    void HidePanelByWidgetID(const WidgetID& panelWidget) override { ShowPanel(panelWidget, false); }
    // A panel that is not found, or that has no IControlView, counts as not shown.
    bool16 IsPanelWithWidgetIDShown(const WidgetID& panelWidget) const override {
        IControlView* view = GetPanelFromWidgetID(panelWidget);
        return view && view->IsVisible() ? kTrue : kFalse;
    }
    // Finds the panel whose definition names this action as its show action. An invalid action
    // returns kInvalidWidgetID without scanning the list.
    WidgetID GetPanelForAction(const ActionID& action) const override {
        UIEngine* engine = UIEngine::Get();
        if (!engine || !action.IsValid()) return kInvalidWidgetID;
        for (const PanelRecord& panel : engine->PanelList()) {
            if (panel.def.showActionID == action.Get()) return WidgetID(panel.def.widgetID);
        }
        return kInvalidWidgetID;
    }
};
CREATE_PMINTERFACE(PanelMgr, kPanelMgrImpl);

class PanelUtils : public CPMUnknown<IPanelUtils> {
public:
    explicit PanelUtils(IPMUnknown* boss) : CPMUnknown<IPanelUtils>(boss) {}
    // Hands the caller the reference that QueryInterface returned, released from the smart pointer
    // by forget(). It is nullptr when no panel has this ID.
    IPanelControlData* QueryPanelByWidgetID(const WidgetID& panelWidget) const override {
        PanelRecord* panel = FindPanelRecord(panelWidget);
        return AdoptAs<IPanelControlData>(panel ? panel->boss->QueryInterface(IID_IPANELCONTROLDATA)
                                                : nullptr)
            .forget();
    }
};
CREATE_PMINTERFACE(PanelUtils, kPanelUtilsImpl);

}  // namespace

// Returns the panel bosses in the engine's list order. The vector is empty when there is no
// engine.
std::vector<IPMUnknown*> Panels() {
    std::vector<IPMUnknown*> panels;
    if (UIEngine* engine = UIEngine::Get()) {
        for (const PanelRecord& panel : engine->PanelList()) panels.push_back(panel.boss);
    }
    return panels;
}

IPMUnknown* PanelBossByWidgetID(WidgetID panelWidget) {
    PanelRecord* panel = FindPanelRecord(panelWidget);
    return panel ? panel->boss : nullptr;
}

IPMUnknown* FindPanel(const std::string& nameOrID) {
    UIEngine* engine = UIEngine::Get();
    if (!engine) return nullptr;
    const auto lower = textsupport::AsciiLower;
    char* end = nullptr;
    // strtoul with base 0 reads decimal, 0x-prefixed hex or 0-prefixed octal. "0x7A01" is read to
    // its end and matches widget ID 0x7A01. "Layers" stops at 'L', so end is not at the
    // terminator, and the title is compared without regard to case.
    const unsigned long id = std::strtoul(nameOrID.c_str(), &end, 0);
    // Without the emptiness check, an empty string would leave end on its terminator and be taken
    // as ID 0.
    const bool byID = !nameOrID.empty() && *end == '\0';
    for (const PanelRecord& panel : engine->PanelList()) {
        if ((byID && panel.def.widgetID == id) || (!byID && lower(panel.title) == lower(nameOrID))) {
            // Whoever looks a panel up is about to show or search it: its rows follow the document.
            RefreshHostPanel(panel.boss);
            return panel.boss;
        }
    }
    return nullptr;
}

// Returns false only when no panel has this ID. A panel without a view, or one already in the
// requested state, is left alone and still reports true.
bool ShowPanel(WidgetID panelWidget, bool show) {
    PanelRecord* panel = FindPanelRecord(panelWidget);
    if (!panel) return false;
    InterfacePtr<IControlView> view(panel->boss, IID_ICONTROLVIEW);
    if (!view || (view->IsVisible() != 0) == show) return true;
    // The pass with false runs while the panel is still visible. The pass with true runs only
    // after the panel has been refreshed and shown, so both passes see a visible panel.
    if (!show) ForEachObserver(panel->boss, false);
    if (show) RefreshHostPanel(panel->boss);
    view->Show(show ? kTrue : kFalse);
    if (show) ForEachObserver(panel->boss, true);
    return true;
}

// taken receives the size the view accepts, which can differ from proposed. It is written only
// when the panel has a view; otherwise the function returns false and taken is left unchanged.
bool ResizePanel(IPMUnknown* panel, const PMPoint& proposed, PMPoint& taken) {
    InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
    if (!view) return false;
    taken = view->ConstrainDimensions(proposed);
    view->Resize(taken, kTrue);
    return true;
}

// The menu name is the panel's "menu" property.
std::string PanelMenuName(IPMUnknown* panel) { return Prop(panel, "menu"); }

}  // namespace pagehost::ui
