#pragma once
// A widget's way up its tree: every widget boss carries one (IID_IWIDGETPARENT).
#include "object/IPMUnknown.h"
#include "ui/UIIDs.h"

class IWidgetParent : public IPMUnknown {
public:
    enum { kDefaultIID = 0x60B };

    /// The direct parent widget's boss with one reference; null for a root (dialog, panel, row
    /// not yet placed in a tree).
    virtual IPMUnknown* GetParent() const = 0;
    /// The nearest ancestor (not the widget itself) that carries `iid`, answered as that
    /// interface with one reference; null when no ancestor carries it.
    virtual IPMUnknown* QueryParentFor(const PMIID& iid) const = 0;
};
