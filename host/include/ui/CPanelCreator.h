#pragma once
// Preference pages: a plug-in offers one by a boss carrying IPanelCreator (IID 0x62D), as a
// provider of service 0x699. The panel resource it names is resolved in the plug-in's resources
// like a view ID (directly or through a view locale index) and must be a "prefs-page" view.
#include "object/CPMUnknown.h"
#include "types/IDs.h"
#include "ui/UIIDs.h"

class IPanelCreator : public IPMUnknown {
public:
    enum { kDefaultIID = 0x62D };
    /// The resource ID of the page's panel view.
    virtual RsrcID GetPanelRsrcID() const = 0;
};

class CPanelCreator : public CPMUnknown<IPanelCreator> {
public:
    explicit CPanelCreator(IPMUnknown* boss) : CPMUnknown<IPanelCreator>(boss) {}
    /// 0: subclasses answer their page's resource.
    RsrcID GetPanelRsrcID() const override { return kInvalidRsrcID; }
};
