#pragma once
#include "IPMUnknown.h"
#include "PMString.h"
#include "ZeploID.h"

class PNGArt;

/// One downloaded banner: its two pictures' file names in the cache, its link and its tip.
struct ZeploBanner {
    PMString normal;
    PMString rollover;
    PMString link;
    PMString tip;
};

/// The banner list on the session workspace (saved with the host's defaults).
class IZeploBannerList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x0F2F00 };

    /// Appends a banner (marks the list changed).
    virtual void AddBanner(ZeploBanner banner) = 0;
    /// Loads a random banner's pictures from the cache; when there is none or a picture is
    /// missing there, one of the nine built-in banners. `link` and `tip` get its link and tip.
    virtual void GetRandomBanner(PNGArt& normal, PNGArt& rollover, PMString& link, PMString& tip) = 0;
    /// Empties the list (marks it changed when it held banners).
    virtual void ClearBanners() = 0;
    virtual int32 GetBannerCount() const = 0;
    /// Null outside 0..GetBannerCount()-1.
    virtual const ZeploBanner* GetNthBanner(int32 n) const = 0;
};
