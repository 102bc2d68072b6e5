#pragma once
// The mode of the host's style options dialog (IID 0x5B01 on the dialog, views 1300 and 1250
// of the host's text-styles plug-in 0x5B01). The style it shows is the dialog's UID data
// (0x1004); the panel it brings forward is asked of its panel switcher (0x62C).
#include "object/IPMUnknown.h"
#include "types/IDs.h"
#include "types/PMTypes.h"

/// The host's text-styles plug-in, under which plug-ins find the style options dialog (views
/// 1300 character, 1250 paragraph); the stand-in keeps them with its own resources.
constexpr PluginID kHostTextStylesPluginID{0x5B01};
constexpr PMIID IID_ISTYLEOPTIONSMODE{0x5B01};

class IStyleOptionsMode : public IPMUnknown {
public:
    enum { kDefaultIID = 0x5B01 };
    /// What the dialog does with its style. Only kEditExistingStyle is built: the dialog shows
    /// the style of its UID data and OK redefines it; any other mode leaves OK doing nothing.
    enum Mode : int32 { kNoMode = 0, kNewStyle = 1, kEditExistingStyle = 2 };
    virtual void SetMode(int32 mode) = 0;
    /// kNoMode until set.
    virtual int32 GetMode() const = 0;
};
