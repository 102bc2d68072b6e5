#pragma once
#include "HintoraID.h"
#include "IPMUnknown.h"
#include "PMString.h"

/// The six links of the tips dialog, on the session workspace and saved with it. Indexes run
/// from 0 to 5; any other index answers the empty string or changes nothing.
class IHintoraLinkManager : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IHINTORALINKMANAGER.Get() };

    virtual PMString GetLinkTitle(int32 index) const = 0;
    /// A web address without scheme.
    virtual PMString GetLinkURL(int32 index) const = 0;
    /// Replaces one link; marks the list changed.
    virtual void SetLink(int32 index, const PMString& title, const PMString& url) = 0;
    /// Puts back the six built-in links; marks the list changed.
    virtual void ResetLinks() = 0;
};
