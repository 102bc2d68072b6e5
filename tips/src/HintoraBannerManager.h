#pragma once
#include <vector>

#include "CPMUnknown.h"
#include "FeedCache.h"
#include "IHintoraBannerManager.h"

class IDFile;
class IPMStream;

/// The banner list: streamed as an int32 count, then each banner's normal and highlighted
/// picture names and its address. Pictures live in the local cached-data folder "Hintora".
class HintoraBannerManager : public CPMUnknown<IHintoraBannerManager> {
public:
    explicit HintoraBannerManager(IPMUnknown* boss) : CPMUnknown<IHintoraBannerManager>(boss) {}

    void AddBanner(const PMString& normalName, const PMString& hiliteName, const PMString& url,
                   bool16 download) override;
    void PickBanner(PNGArt* normal, PNGArt* hilite, PMString* url) override;
    void ClearBanners() override;
    void StartFeed() override;
    int32 GetBannerCount() const override;
    bool16 GetBanner(int32 index, PMString* normalName, PMString* hiliteName, PMString* url) const override;

    /// Reading empties the list first; a bad count marks the stream failed (see
    /// HintoraTipManager::ReadWrite).
    void ReadWrite(IPMStream* stream, ImplementationID prop);

private:
    struct Banner {
        PMString normal;
        PMString hilite;
        PMString url;
    };
    /// The file of a picture in the cache folder; false without a cache folder.
    static bool CachedPicture(const PMString& name, bool create, IDFile* file);
    /// Fetches a picture from the update server beside its cached file and renames it into
    /// place only once the whole picture arrived, so a failure keeps the cached one.
    bool DownloadPicture(const PMString& name);

    std::vector<Banner> banners_;
    /// What this session's feeds fetched (the manager is an add-in of the session workspace).
    feedcache::Budget budget_;
};
