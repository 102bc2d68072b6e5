#pragma once
#include <vector>

#include "CPMUnknown.h"
#include "IZeploBannerList.h"

class IDFile;
class IPMStream;

/// The banners fetched from the maker's feed. Stream: int32 count, then four strings a banner
/// (normal, rollover, link, tip).
class ZeploBannerList : public CPMUnknown<IZeploBannerList> {
public:
    explicit ZeploBannerList(IPMUnknown* boss) : CPMUnknown<IZeploBannerList>(boss) {}
    ~ZeploBannerList() override = default;

    void AddBanner(ZeploBanner banner) override;
    void GetRandomBanner(PNGArt& normal, PNGArt& rollover, PMString& link, PMString& tip) override;
    void ClearBanners() override;
    int32 GetBannerCount() const override { return static_cast<int32>(banners_.size()); }
    const ZeploBanner* GetNthBanner(int32 n) const override;

    /// Reading stops at a negative count or a cut record and marks the stream failed; the
    /// banners read whole before it are kept.
    void ReadWrite(IPMStream* stream, ImplementationID implementation);

    /// The file of a cached picture: the local cached-data folder "Zeplo Panel" and `name`.
    static bool CachedPicture(const PMString& name, bool create, IDFile* file);
    /// Built-in banner `index` (0-8): its link and tip.
    static PMString BuiltInLink(int32 index);
    static PMString BuiltInTip(int32 index);

private:
    std::vector<ZeploBanner> banners_;
};
