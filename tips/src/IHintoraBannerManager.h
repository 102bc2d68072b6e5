#pragma once
#include "HintoraID.h"
#include "IPMUnknown.h"
#include "PMString.h"

class PNGArt;

/// The banners of the feed, on the session workspace and saved with it: each a picture, its
/// highlighted picture (file names in the cache folder "Hintora") and a web address.
class IHintoraBannerManager : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IHINTORABANNERMANAGER.Get() };

    /// Appends a banner when all three texts are non-empty. With `download`, fetches both
    /// pictures into the cache first and keeps nothing when either fetch fails.
    virtual void AddBanner(const PMString& normalName, const PMString& hiliteName, const PMString& url,
                           bool16 download) = 0;
    /// A banner to show: one of the list picked at random, or one of the plug-in's own six when
    /// the list is empty. `url` is untranslatable.
    virtual void PickBanner(PNGArt* normal, PNGArt* hilite, PMString* url) = 0;
    /// Empties the list without marking it changed (see IHintoraTipManager::ClearTips).
    virtual void ClearBanners() = 0;
    /// A feed starts: the pictures it fetches are counted against the feed's cap from here (the
    /// session's caps go on counting).
    virtual void StartFeed() = 0;
    virtual int32 GetBannerCount() const = 0;
    /// The banner's three texts; false, changing nothing, for an index out of range.
    virtual bool16 GetBanner(int32 index, PMString* normalName, PMString* hiliteName,
                             PMString* url) const = 0;
};
