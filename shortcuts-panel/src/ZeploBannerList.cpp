/*
 * Keeps the banners fetched from the feed and picks one to show. The content handler adds a banner
 * only after its pictures are cached, and GetRandomBanner reads those pictures back from the
 * cache. ReadWrite saves and restores the list with its boss. When no stored banner can be shown,
 * a built-in banner from the plug-in's resources is used instead.
 */
#include "ZeploBannerList.h"

#include "CountedRecords.h"
#include "FeedCache.h"
#include "HostClock.h"
#include "IDFile.h"
#include "IPMStream.h"
#include "PNGArt.h"

namespace {

// Marks a copy as not to be translated, so stored names, links and tips are shown as given.
PMString Plain(const PMString& text) {
    PMString result(text);
    result.SetTranslatable(kFalse);
    return result;
}

// Links of the nine built-in banners: the maker's site, tips for the host, a user group, the
// host maker's plug-in page, a conference and a magazine.
constexpr const char* kBuiltInLinks[kZeploBuiltInBannerCount] = {
    "www.quarnel.example",           "www.quarnel.example",         "www.quarnel.example",
    "www.layout-tips.example",       "www.layout-users.example",    "www.host-maker.example/plugins",
    "www.layout-conference.example", "www.layout-magazine.example", "www.layout-tips.example",
};

}  // namespace

PMString ZeploBannerList::BuiltInLink(int32 index) {
    if (index < 0 || index >= kZeploBuiltInBannerCount) return PMString();
    return PMString(kBuiltInLinks[index], PMString::kNoTranslate);
}

PMString ZeploBannerList::BuiltInTip(int32 index) {
    // Only the first three built-in banners carry a tip. The rest get an empty one, so their tip
    // text is the link alone.
    return PMString(index >= 0 && index < 3 ? "Quarnel" : "", PMString::kNoTranslate);
}

bool ZeploBannerList::CachedPicture(const PMString& name, bool create, IDFile* file) {
    return feedcache::CachedFile(kZeploCacheFolderName, name, create, file);
}

void ZeploBannerList::AddBanner(ZeploBanner banner) {
    // Marks the data dirty before the change so the list is saved with its boss.
    PreDirty(kInvalidImpl);
    banners_.push_back({Plain(banner.normal), Plain(banner.rollover), Plain(banner.link), Plain(banner.tip)});
}

void ZeploBannerList::GetRandomBanner(PNGArt& normal, PNGArt& rollover, PMString& link, PMString& tip) {
    normal.Clear();
    rollover.Clear();
    if (!banners_.empty()) {
        // Only one stored banner is tried: if either of its pictures is missing from the cache,
        // the built-in fallback is used even when other stored banners could be shown.
        const ZeploBanner& banner = banners_[static_cast<size_t>(pagehost::clock::Rand()) % banners_.size()];
        IDFile file;
        // With create false, the cache file is only looked up and is never made.
        if (CachedPicture(banner.normal, false, &file)) normal.SetFile(file);
        // Reset so that a failed rollover lookup cannot keep the normal picture's path in file.
        file = IDFile();
        if (CachedPicture(banner.rollover, false, &file)) rollover.SetFile(file);
        if (normal.IsValid() && rollover.IsValid()) {
            link = banner.link;
            tip = banner.tip;
            return;
        }
    }
    const int32 j = pagehost::clock::Rand() % kZeploBuiltInBannerCount;
    // Built-in pictures are consecutive resources: j = 4 uses the first banner resource ID plus 4.
    // The same resource serves both pictures, with the last argument false for normal and true for
    // rollover.
    const RsrcID picture(kZeploFirstBuiltInBannerRsrcID.Get() + static_cast<uint32>(j));
    normal.SetRsrc(kZeploPluginID, picture, kFalse);
    rollover.SetRsrc(kZeploPluginID, picture, kTrue);
    link = BuiltInLink(j);
    tip = BuiltInTip(j);
}

void ZeploBannerList::ClearBanners() {
    // An empty list is left as it is and is not marked dirty.
    if (banners_.empty()) return;
    PreDirty(kInvalidImpl);
    banners_.clear();
}

const ZeploBanner* ZeploBannerList::GetNthBanner(int32 n) const {
    return n >= 0 && n < GetBannerCount() ? &banners_[static_cast<size_t>(n)] : nullptr;
}

void ZeploBannerList::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    if (stream->IsReading()) {
        // Cleared first, so a read replaces the list instead of appending to it.
        banners_.clear();
        ReadCountedRecords<ZeploBanner>(
            stream,
            [](IPMStream* in, ZeploBanner& banner) {
                banner.normal.ReadWrite(in);
                banner.rollover.ReadWrite(in);
                banner.link.ReadWrite(in);
                banner.tip.ReadWrite(in);
            },
            [this](ZeploBanner&& banner) {
                // Strings that are read are marked non-translatable, as AddBanner does.
                banners_.push_back(
                    {Plain(banner.normal), Plain(banner.rollover), Plain(banner.link), Plain(banner.tip)});
            });
        return;
    }
    int32 count = GetBannerCount();
    // Written in the order reading expects: the count, then the normal, rollover, link and tip of
    // each banner.
    stream->XferInt32(count);
    for (ZeploBanner& banner : banners_) {
        banner.normal.ReadWrite(stream);
        banner.rollover.ReadWrite(stream);
        banner.link.ReadWrite(stream);
        banner.tip.ReadWrite(stream);
    }
}
