/*
 * Builds the tips' web addresses from two fixed host names and a fixed table of six built-in
 * links, all as untranslatable strings. A share address takes three steps that must work on the
 * same text: ShareText folds double line feeds, PercentEncode escapes the id and that folded text,
 * and ShareCheckValue sums the folded text's code points. The two validity checks pass straight
 * through to the shared feed rules.
 */
#include "HintoraAddresses.h"

#include "FeedRules.h"

#include <cctype>
#include <string>

namespace {

constexpr const char* kMakerSite = "www.quarnel.example";
constexpr const char* kUpdateServer = "updates.quarnel.example";

struct Link {
    const char* title;
    const char* url;
};
// Four sites about the host (community, magazine, user group, conference), the maker's site
// and one related to the maker.
constexpr Link kBuiltInLinks[6] = {
    {"InDesign Community", "community.indesign.example"},
    {"InDesign Magazine", "magazine.indesign.example"},
    {"InDesign User Group", "usergroup.indesign.example"},
    {"InDesign Conference", "conference.indesign.example"},
    {"Quarnel", kMakerSite},
    {"Orvel Kestrin", "www.kestrin.example"},
};

// Every string this file returns is made with kNoTranslate, so addresses and titles are kept as
// written.
PMString Untranslatable(const std::string& text) { return PMString(text.c_str(), PMString::kNoTranslate); }

}  // namespace

PMString HintoraAddresses::MakerSite() { return Untranslatable(kMakerSite); }

PMString HintoraAddresses::FeedURL() {
    // Only the feed address carries a scheme; the site and picture addresses are returned without
    // one.
    return Untranslatable(std::string("http://") + kUpdateServer + "/hintora/hintora.xml");
}

PMString HintoraAddresses::PictureURL(const PMString& name) {
    return Untranslatable(std::string(kUpdateServer) + "/hintora/" + name.GetUTF8String());
}

PMString HintoraAddresses::BuiltInLinkTitle(int32 index) {
    // Any index outside 0 to 5 gives an empty string rather than reading past the table; the URL
    // getter below does the same.
    return index >= 0 && index < 6 ? Untranslatable(kBuiltInLinks[index].title) : PMString();
}

PMString HintoraAddresses::BuiltInLinkURL(int32 index) {
    return index >= 0 && index < 6 ? Untranslatable(kBuiltInLinks[index].url) : PMString();
}

PMString HintoraAddresses::BuiltInBannerURL(int32 index) {
    // 0 to 2 the maker's site, 3 to 5 the community, the magazine and the user group.
    if (index >= 0 && index < 3) return MakerSite();
    // Indexes 3 to 5 map to table entries 0 to 2: 3 gives the community, 4 the magazine and 5 the
    // user group.
    if (index >= 3 && index < 6) return Untranslatable(kBuiltInLinks[index - 3].url);
    return PMString();
}

PMString HintoraAddresses::ShareText(const PMString& text) {
    std::u16string units = text.GetUTF16();
    // Starting at 1 lets each step look back at units[i - 1]. Example: four line feeds become two
    // spaces, while "a\n\n\nb" becomes "a \nb", because the third feed follows the new space and
    // not a feed.
    for (size_t i = 1; i < units.size(); ++i) {
        if (units[i] == u'\n' && units[i - 1] == u'\n') {
            units.replace(i - 1, 2, u" ");
            // The scan goes on after the space, which now stands at i - 1.
            --i;
        }
    }
    PMString result(std::move(units));
    result.SetTranslatable(kFalse);
    return result;
}

int32 HintoraAddresses::ShareCheckValue(const PMString& shareText) {
    // Code points: a surrogate pair counts as the one character it stands for.
    const std::u16string& units = shareText.GetUTF16();
    uint32 sum = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        const uint32 unit = units[i];
        // A high surrogate followed by a low one is combined; a lone surrogate counts as its own
        // unit value. Example: D83D DE00 adds 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            sum += 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
            ++i;
        } else {
            sum += unit;
        }
    }
    // Sum and product wrap in unsigned 32 bits before the cast; "Hi" gives (72 + 105) * 7 = 1239.
    return static_cast<int32>(sum * kHintoraShareCheckMultiplier);
}

PMString HintoraAddresses::PercentEncode(const PMString& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text.GetUTF8String()) {
        // Every other byte, including each byte of a multi-byte UTF-8 character, is escaped: a
        // space becomes %20 and "é" becomes %C3%A9.
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return Untranslatable(encoded);
}

PMString HintoraAddresses::ShareURL(const PMString& id, const PMString& text) {
    // The check value is computed from the same folded text that is encoded into the address, not
    // from the raw text.
    const PMString shareText = ShareText(text);
    PMString url = MakerSite();
    url.Append("/hintora/share.asp?action=tip&number=");
    url.Append(PercentEncode(id));
    url.Append("&text=");
    url.Append(PercentEncode(shareText));
    url.Append("&code=");
    // The check value is appended as a decimal number, negative when the wrapped product has its
    // top bit set.
    url.AppendNumber(ShareCheckValue(shareText));
    url.SetTranslatable(kFalse);
    return url;
}

bool HintoraAddresses::IsAcceptableURL(const PMString& url) { return feedrules::IsAcceptableURL(url); }

bool HintoraAddresses::IsPlainPictureName(const PMString& name) {
    return feedrules::IsPlainPictureName(name);
}
