#pragma once
// The plug-ins of the running host, as a plug-in may ask about them: on the session boss
// (InterfacePtr<IPlugInList>(GetExecutionContextSession(), IID_IPLUGINLIST)).
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

constexpr PMIID IID_IPLUGINLIST{0x30120};

class IPlugInList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x30120 };

    /// Whether plug-in `plugin` is loaded in this run.
    virtual bool16 IsLoaded(PluginID plugin) const = 0;
    /// The name a loaded plug-in's version resource gives (not translated); empty for a plug-in
    /// that is not loaded.
    virtual PMString GetPluginName(PluginID plugin) const = 0;
    /// A loaded plug-in's version; 0 for one that is not loaded.
    virtual int32 GetMajorVersionNumber(PluginID plugin) const = 0;
    virtual int32 GetMinorVersionNumber(PluginID plugin) const = 0;
};
