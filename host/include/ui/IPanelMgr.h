#pragma once
// The application's panels: one per panel-list entry of every loaded plug-in, made when the
// plug-in loads (shown or hidden as its entry says).
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IControlView;

class IPanelMgr : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7A83 };
    /// The panel's root widget view (no new reference), null when no panel has `panelWidget`.
    virtual IControlView* GetPanelFromWidgetID(const WidgetID& panelWidget) const = 0;
    /// Shows the panel (and gives it the front); nothing when unknown.
    virtual void ShowPanelByWidgetID(const WidgetID& panelWidget) = 0;
    virtual void HidePanelByWidgetID(const WidgetID& panelWidget) = 0;
    virtual bool16 IsPanelWithWidgetIDShown(const WidgetID& panelWidget) const = 0;
    /// The panel whose show action is `action`, kInvalidWidgetID when none.
    virtual WidgetID GetPanelForAction(const ActionID& action) const = 0;
};

/// The panel utilities on the utilities boss (IID_IPANELUTILS).
class IPanelControlData;
class IPanelUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x682 };
    /// The panel's widgets (its IPanelControlData) with one reference; null when no loaded
    /// plug-in has a panel with that widget ID.
    virtual IPanelControlData* QueryPanelByWidgetID(const WidgetID& panelWidget) const = 0;
};
