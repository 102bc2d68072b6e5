#pragma once
#include "FeedCache.h"
#include "CSAXContentHandler.h"
#include "PMString.h"

/// Reads the banner feed into the banner list of the session workspace it lives on: the root
/// "zeplo" empties the list; each "banner" inside it whose picture names and link are safe has
/// both pictures fetched into the cache and is then kept.
class ZeploContentHandler : public CSAXContentHandler {
public:
    explicit ZeploContentHandler(IPMUnknown* boss) : CSAXContentHandler(boss) {}

    void StartElement(const WideString& uri, const WideString& localName, const WideString& qName,
                      ISAXAttributes* attributes) override;
    void EndElement(const WideString& uri, const WideString& localName, const WideString& qName) override;
    void Characters(const WideString& chars) override;

    /// Whether a banner may be fetched and kept: both names plain ".png" file names that do not
    /// start with "." and a link that is http, https or has no scheme.
    static bool IsSafeBanner(const PMString& normal, const PMString& rollover, const PMString& link);
    /// Fetches a picture of the update server into the cache, written beside its name and
    /// renamed when complete; false (nothing left behind) when it fails.
    bool DownloadPicture(const PMString& name);

private:
    bool inFeed_ = false;
    bool inBanner_ = false;
    PMString normal_;
    PMString rollover_;
    PMString link_;
    PMString tip_;
    /// What this session's feeds fetched (the handler is an add-in of the session workspace).
    feedcache::Budget budget_;
};
