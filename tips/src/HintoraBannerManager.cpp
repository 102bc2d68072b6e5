/*
 * Keeps the list of banners and picks one at random for display. AddBanner checks a banner's two
 * picture names and its address, can download both pictures into the "Hintora" cache folder, and
 * only then appends it. PickBanner loads a random stored banner's pictures from that cache, or a
 * random built-in picture resource and address when the list is empty. ReadWrite writes and reads
 * each banner's fields in the same order.
 */
#include "HintoraBannerManager.h"

#include <string>

#include "CountedRecords.h"
#include "FeedCache.h"
#include "CreateObject.h"
#include "HintoraAddresses.h"
#include "HostClock.h"
#include "IDFile.h"
#include "HintoraText.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "PNGArt.h"

bool HintoraBannerManager::CachedPicture(const PMString& name, bool create, IDFile* file) {
    return feedcache::CachedFile("Hintora", name, create, file);
}

bool HintoraBannerManager::DownloadPicture(const PMString& name) {
    IDFile file;
    // Short-circuits: without a cache folder nothing is downloaded and the result is false.
    return CachedPicture(name, true, &file) &&
           feedcache::DownloadToFile(budget_, HintoraAddresses::PictureURL(name), file);
}

void HintoraBannerManager::AddBanner(const PMString& normalName, const PMString& hiliteName,
                                     const PMString& url, bool16 download) {
    if (normalName.IsEmpty() || hiliteName.IsEmpty() || url.IsEmpty()) return;
    // The names become files in the cache and the address is opened in a browser: only plain
    // picture names and web addresses are kept.
    if (!HintoraAddresses::IsPlainPictureName(normalName) ||
        !HintoraAddresses::IsPlainPictureName(hiliteName) || !HintoraAddresses::IsAcceptableURL(url))
        return;
    // Both pictures must download before the banner is kept; if the normal one fails the
    // highlighted one is not tried, and if only the highlighted one fails the normal file stays in
    // the cache.
    if (download && (!DownloadPicture(normalName) || !DownloadPicture(hiliteName))) return;
    // Reached only when a banner will really be stored, just before the list changes.
    PreDirty(kInvalidImpl);
    banners_.push_back(Banner{HintoraUntranslatable(normalName), HintoraUntranslatable(hiliteName),
                              HintoraUntranslatable(url)});
}

void HintoraBannerManager::PickBanner(PNGArt* normal, PNGArt* hilite, PMString* url) {
    PMString address;
    if (!banners_.empty()) {
        // Seeded from the clock on each pick; the modulo maps the random value into the list, so
        // with 3 banners a value of 7 picks index 1.
        pagehost::clock::Srand(static_cast<uint32>(pagehost::clock::Time()));
        const Banner& banner = banners_[static_cast<size_t>(pagehost::clock::Rand()) % banners_.size()];
        IDFile file;
        // A picture missing from the cache leaves that art as it was, while the address is still
        // the banner's.
        if (normal && CachedPicture(banner.normal, false, &file)) normal->SetFile(file);
        if (hilite && CachedPicture(banner.hilite, false, &file)) hilite->SetFile(file);
        address = banner.url;
    } else {
        const int32 i = pagehost::clock::Rand() % kHintoraBuiltInBannerCount;
        // Built-in banner i uses resource kHintoraFirstBannerRsrcID + i for both states, told
        // apart by the last argument; its address comes from BuiltInBannerURL(i), which is empty
        // for any i outside 0 to 5.
        const RsrcID picture(static_cast<uint32>(kHintoraFirstBannerRsrcID.Get() + static_cast<uint32>(i)));
        if (normal) normal->SetRsrc(kHintoraPluginID, picture, kFalse);
        if (hilite) hilite->SetRsrc(kHintoraPluginID, picture, kTrue);
        address = HintoraAddresses::BuiltInBannerURL(i);
    }
    if (url) *url = HintoraUntranslatable(address);
}

void HintoraBannerManager::ClearBanners() { banners_.clear(); }

void HintoraBannerManager::StartFeed() { feedcache::StartFeed(budget_); }

int32 HintoraBannerManager::GetBannerCount() const { return static_cast<int32>(banners_.size()); }

bool16 HintoraBannerManager::GetBanner(int32 index, PMString* normalName, PMString* hiliteName,
                                       PMString* url) const {
    if (index < 0 || index >= GetBannerCount()) return kFalse;
    const Banner& banner = banners_[static_cast<size_t>(index)];
    if (normalName) *normalName = banner.normal;
    if (hiliteName) *hiliteName = banner.hilite;
    if (url) *url = banner.url;
    return kTrue;
}

void HintoraBannerManager::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    if (stream->IsReading()) {
        // Reading replaces the list rather than adding to it.
        banners_.clear();
        ReadCountedRecords<Banner>(
            stream,
            [](IPMStream* in, Banner& banner) {
                banner.normal.ReadWrite(in);
                banner.hilite.ReadWrite(in);
                banner.url.ReadWrite(in);
            },
            [this](Banner&& banner) {
                // Each record read is wrapped again as untranslatable strings, as AddBanner does.
                banners_.push_back(Banner{HintoraUntranslatable(banner.normal),
                                          HintoraUntranslatable(banner.hilite),
                                          HintoraUntranslatable(banner.url)});
            });
        return;
    }
    int32 count = GetBannerCount();
    // The count goes first, then each banner's three strings in the order the reading lambda
    // expects them.
    stream->XferInt32(count);
    for (Banner& banner : banners_) {
        banner.normal.ReadWrite(stream);
        banner.hilite.ReadWrite(stream);
        banner.url.ReadWrite(stream);
    }
}
