#pragma once
// The web addresses of the tips: the maker's site and update server, the built-in links and
// banner targets, the share address of a tip, and the checks that feed addresses and picture
// names must pass before they are stored or fetched.
#include "PMString.h"
#include "PMTypes.h"

/// The multiplier of a share address's check value, as the maker's share page expects it.
constexpr uint32 kHintoraShareCheckMultiplier = 7;

class HintoraAddresses {
public:
    /// The maker's web site, without scheme.
    static PMString MakerSite();
    /// The feed's full address on the maker's update server.
    static PMString FeedURL();
    /// The address (without scheme) of a banner picture on the update server.
    static PMString PictureURL(const PMString& name);
    /// Built-in link `index` (0 to 5).
    static PMString BuiltInLinkTitle(int32 index);
    static PMString BuiltInLinkURL(int32 index);
    /// The target of built-in banner `index` (0 to 5).
    static PMString BuiltInBannerURL(int32 index);

    /// The share address of a tip: the text with each double line feed made one space,
    /// percent-encoded with its id, and a check value over the unencoded text.
    static PMString ShareURL(const PMString& id, const PMString& text);
    /// Step 1 of the share address: scanning from the second character on, each line feed that
    /// follows a line feed makes the pair one space.
    static PMString ShareText(const PMString& text);
    /// The check value: the sum of the text's code points times the multiplier, in 32 bits.
    static int32 ShareCheckValue(const PMString& shareText);
    /// UTF-8 bytes as %XX (upper-case hex), A-Z a-z 0-9 - . _ ~ kept.
    static PMString PercentEncode(const PMString& text);

    /// Whether a feed's address may be stored: no blanks or control characters, and no scheme
    /// or http or https.
    static bool IsAcceptableURL(const PMString& url);
    /// Whether a feed's picture name may be fetched into the cache: a plain file name (no
    /// separator, "..", colon or control character) ending ".png" in any letter case.
    static bool IsPlainPictureName(const PMString& name);
};
