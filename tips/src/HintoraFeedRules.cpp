/*
 * Pure rules used while reading the tips feed and when deciding whether to fetch it again: version
 * parsing and range checks, product and platform filters, action-id parsing, paragraph clean-up
 * and shortcut joining. Each depends only on its arguments, and the content handler calls them per
 * element.
 */
#include "HintoraFeedRules.h"

#include <cstdlib>
#include <string>

#include "HostClock.h"

HintoraVersion HintoraFeedRules::ReadVersion(const PMString& text, int32 missing) {
    auto at = [&](int32 position) {
        // Only one character is read per number, so "4.1" with missing 9 gives 4.1.9.
        return position < text.CharCount() ? static_cast<int32>(text[position]) - '0' : missing;
    };
    return HintoraVersion{at(0), at(2), at(4)};
}

namespace {

int32 CompareVersions(const HintoraVersion& a, const HintoraVersion& b) {
    if (a.major != b.major) return a.major < b.major ? -1 : 1;
    if (a.minor != b.minor) return a.minor < b.minor ? -1 : 1;
    if (a.third != b.third) return a.third < b.third ? -1 : 1;
    return 0;
}

}  // namespace

bool HintoraFeedRules::IsVersionInRange(const HintoraVersion& from, const HintoraVersion& app,
                                        const HintoraVersion& to) {
    return CompareVersions(from, app) <= 0 && CompareVersions(app, to) <= 0;
}

bool HintoraFeedRules::IsInCopyLocale(uint16 userInterfaceWord) {
    const uint16 high = static_cast<uint16>(userInterfaceWord >> 8);
    return high == 0x02 || high == 0xFF;
}

bool HintoraFeedRules::KeepsApplication(const PMString& application, bool inCopy) {
    if (application == PMString("incopy")) return inCopy;
    if (application == PMString("indesign")) return !inCopy;
    return true;
}

bool HintoraFeedRules::KeepsPlatform(const PMString& platform) { return platform != PMString("mac"); }

int32 HintoraFeedRules::ParseActionID(const PMString& value) {
    const std::string text = value.GetUTF8String();
    uint32 sum = 0;
    size_t start = 0;
    // The loop uses <= so that the last part, after the final space, is read; a trailing space
    // adds an empty part that counts 0. For example, "0x100 5" gives 256 + 5 = 261.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        const bool hex = part.size() >= 4 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X');
        const long number =
            hex ? std::strtol(part.c_str() + 2, nullptr, 16) : std::strtol(part.c_str(), nullptr, 10);
        sum += static_cast<uint32>(number);
        start = end + 1;
    }
    return static_cast<int32>(sum);
}

PMString HintoraFeedRules::CleanParagraph(const PMString& paragraph) {
    std::u16string text;
    text.reserve(paragraph.GetUTF16().size());
    for (const char16_t c : paragraph.GetUTF16()) {
        if (c == u'\t' || c == u'\n' || c == u'\r') continue;
        // A space is dropped only when it follows a kept space, and tabs and line breaks are
        // removed first. So "  a \n  b " becomes " a b ", and then "a b" once the ends are
        // stripped.
        if (c == u' ' && !text.empty() && text.back() == u' ') continue;
        text += c;
    }
    PMString result(std::move(text));
    result.StripWhiteSpace(PMString::kStripLeadingAndTrailing);
    return result;
}

PMString HintoraFeedRules::JoinShortcuts(const PMString* texts, int32 count) {
    PMString joined;
    for (int32 n = 0; n < count; ++n) {
        // There is no separator before the first text, and zero texts give an empty string.
        if (n > 0) joined.Append(n == count - 1 ? " or " : ", ");
        joined.Append(texts[n]);
    }
    return joined;
}

bool HintoraUpdateRule::IsDue(int32 tipCount, int32 intervalDays, int32 storedTime, int64 now) {
    if (tipCount < 1) return true;
    if (intervalDays <= 0) return false;
    // The product is formed unsigned so that a large day count wraps rather than overflowing
    // signed arithmetic; 7 days gives 604800.
    const int32 interval =
        static_cast<int32>(static_cast<uint32>(intervalDays) * static_cast<uint32>(kSecondsPerDay));
    return now > pagehost::clock::WrappingSum32(storedTime, interval);
}
