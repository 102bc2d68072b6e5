/*
 * Parses the banner feed as SAX callbacks and fills the workspace's banner list. The root element
 * starts a new fetch budget and empties the list. Each banner element inside it collects its
 * attributes and text. At its end the banner is checked, both its pictures are downloaded, and
 * only then is it added. The flags and strings below carry that state from one callback to the
 * next.
 */
#include "ZeploContentHandler.h"

#include "FeedCache.h"
#include "FeedRules.h"
#include "IDFile.h"
#include "IZeploBannerList.h"
#include "InterfacePtr.h"
#include "QuarnelCoreInterfaces.h"
#include "WideString.h"
#include "ZeploBannerList.h"

namespace {

// A missing attribute, or no attribute list at all, gives an empty string. Values are marked
// non-translatable.
PMString Attribute(ISAXAttributes* attributes, const char* name) {
    WideString value;
    if (attributes && attributes->GetValue(WideString(name), value)) {
        PMString text(value);
        text.SetTranslatable(kFalse);
        return text;
    }
    return PMString("", PMString::kNoTranslate);
}

bool IsCacheName(const PMString& name) {
    // Besides being a plain picture name, a cache name may not start with a dot.
    return feedrules::IsPlainPictureName(name) && name[0] != UTF16TextChar('.');
}

}  // namespace

bool ZeploContentHandler::IsSafeBanner(const PMString& normal, const PMString& rollover,
                                       const PMString& link) {
    return IsCacheName(normal) && IsCacheName(rollover) && feedrules::IsAcceptableURL(link);
}

bool ZeploContentHandler::DownloadPicture(const PMString& name) {
    IDFile file;
    // The picture's URL is the update server host, "/zeplo/" and the name, which IsSafeBanner has
    // already checked.
    PMString url(kQuarnelServerHost, PMString::kNoTranslate);
    url.Append("/zeplo/");
    url.Append(name);
    // The cache file is created first. The download runs only when that succeeds, and it counts
    // against this session's budget.
    return ZeploBannerList::CachedPicture(name, true, &file) && feedcache::DownloadToFile(budget_, url, file);
}

void ZeploContentHandler::StartElement(const WideString&, const WideString&, const WideString& qName,
                                       ISAXAttributes* attributes) {
    const PMString name(qName);
    if (name == PMString("zeplo")) {
        inFeed_ = true;
        feedcache::StartFeed(budget_);
        InterfacePtr<IZeploBannerList> banners(this, UseDefaultIID());
        if (banners) banners->ClearBanners();
    } else if (name == PMString("banner") && inFeed_) {
        inBanner_ = true;
        normal_ = Attribute(attributes, "normal");
        rollover_ = Attribute(attributes, "hover");
        link_ = Attribute(attributes, "url");
        // The tip is the banner's text content, which Characters builds up.
        tip_ = PMString("", PMString::kNoTranslate);
    }
}

void ZeploContentHandler::Characters(const WideString& chars) {
    // Text can arrive in several pieces. Every piece inside a banner, whitespace included, is
    // appended.
    if (inBanner_) tip_.Append(PMString(chars));
}

void ZeploContentHandler::EndElement(const WideString&, const WideString&, const WideString& qName) {
    const PMString name(qName);
    if (name == PMString("zeplo")) {
        inFeed_ = false;
        return;
    }
    if (name != PMString("banner") || !inBanner_) return;
    inBanner_ = false;
    // Names become files in the cache and the link is opened in a browser: an unsafe banner is
    // dropped before anything is fetched.
    if (!IsSafeBanner(normal_, rollover_, link_)) return;
    // If the normal picture fails, the rollover is not fetched. A failure of either picture drops
    // the banner.
    if (!DownloadPicture(normal_) || !DownloadPicture(rollover_)) return;
    InterfacePtr<IZeploBannerList> banners(this, UseDefaultIID());
    if (banners) banners->AddBanner({normal_, rollover_, link_, tip_});
}
