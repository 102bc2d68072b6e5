/*
 * Holds text as UTF-16 code units and offers editing, searching, case mapping and number
 * conversion over them, converting to and from UTF-8 at the edges. Case mapping works one unit at
 * a time through two fixed range tables, so surrogate pairs and multi-unit mappings pass through
 * unchanged. Real numbers are formatted from their shortest round-trip decimal digits, rounded in
 * decimal and then laid out by the position of the point. Translation replaces the text through a
 * key lookup and records that it happened, and the parameter and display-name helpers both
 * translate before they rewrite.
 */
#include "types/PMString.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "types/StringParameters.h"
#include "types/UnicodeClass.h"
#include "resource/StringTranslation.h"
#include "types/WideString.h"
#include "types/Utf8.h"

namespace {

// Maps upper-case units to lower case by fixed offsets within ranges: ASCII and Latin-1 add 0x20,
// the Latin Extended-A pairs set or step the low bit, Greek adds 0x20 and Cyrillic adds 0x20 or
// 0x50; any other unit comes back as is.
char16_t LowerUnit(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 0x20) : c;
    // 0xD7 lies inside this range but is left as is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
    if (c == 0x178) return 0xFF;
    if (c == 0x130) return u'i';
    // In these ranges the upper case is the even unit and the lower case the odd one, so setting
    // bit 0 maps both to lower: 0x100 and 0x101 both give 0x101.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return static_cast<char16_t>(c | 1);
    }
    // Here the pairing is shifted by one, with the upper case odd: 0x139 gives 0x13A, while the
    // even 0x13A stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) ? static_cast<char16_t>(c + 1) : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
    // The upper units 0x400-0x40F have their lower cases 0x50 higher, at 0x450-0x45F.
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
    return c;
}

// The reverse mapping over the same ranges, with 0x131 going to ASCII 'I' and final sigma joining
// the other sigma.
char16_t UpperUnit(char16_t c) {
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return u'I';
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return static_cast<char16_t>(c & ~1);
    }
    // Odd units are already upper case here, so only even ones step down: 0x13A gives 0x139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) ? c : static_cast<char16_t>(c - 1);
    }
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return static_cast<char16_t>(c - 0x20);
    if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);
    if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
    return c;
}

bool IsWhite(char16_t c) { return UnicodeClass::IsWhiteSpace(c) != 0; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The decimal digits of |value| (no leading zeros, at least one digit) and the position of the
// decimal point among them: value = 0.<digits> * 10^point, as the shortest round-trip form.
void ShortestDigits(double value, std::string& digits, int& point) {
    char buf[64];
    // to_chars in scientific form with no precision writes the shortest digits that read back to
    // the same double; the sign is dropped through fabs and handled by the caller.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    // The printed exponent counts from one digit before the point, so one is added for the
    // 0.<digits> form: 1234.5 prints as 1.2345e+03, giving digits "12345" and point 4.
    point = std::atoi(text.c_str() + e + 1) + 1;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Zero always gets point 1, so it lays out as a single '0'.
    if (digits == "0") point = 1;
}

// Rounds digits/point (half away from zero) to `decimals` digits after the point.
void RoundDigits(std::string& digits, int& point, int decimals) {
    // keep is the count of leading digits that survive: digits "12345" with point 4 and 0 decimals
    // keep 4, and the fifth digit '5' decides the rounding.
    const long keep = static_cast<long>(point) + decimals;
    // The cut lies more than one place before the first digit, so the value rounds to zero: 0.0004
    // (digits "4", point -3) at 2 decimals gives keep -1.
    if (keep < 0) {
        digits = "0";
        point = 1;
        return;
    }
    // Nothing lies beyond the cut, so the digits are already exact at this precision.
    if (static_cast<size_t>(keep) >= digits.size()) return;
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
        // A carry turns trailing 9s into 0s, and running off the front adds a leading 1 and moves
        // the point: 9.96 at 1 decimal keeps "99", carries to "00" and becomes "100" with point 2,
        // which is 10.0.
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[i - 1];
        }
    }
    // Reached when keep was 0 and the dropped digit was below '5', as with 0.004 at 2 decimals; on
    // a round up the carry above has already inserted a '1'.
    if (digits.empty()) {
        digits = "0";
        point = 1;
    }
}

// A precision of -1 means the shortest digits with no padding; otherwise the fraction is rounded,
// then padded or cut to exactly precision digits before any trimming.
std::string FormatReal(double value, int precision, bool trimZeros, bool trimPoint) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    std::string digits;
    int point = 0;
    ShortestDigits(value, digits, point);
    if (precision >= 0) RoundDigits(digits, point, precision);

    std::string intPart;
    std::string fraction;
    // The point lies before the digits, so zeros fill the gap: digits "5" with point -1 give 0.05.
    if (point <= 0) {
        intPart = "0";
        fraction.assign(static_cast<size_t>(-point), '0');
        fraction += digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        intPart = digits;
        intPart.append(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<size_t>(point));
        fraction = digits.substr(static_cast<size_t>(point));
    }
    // For example, 1234.5 at precision 2 has fraction "5", padded to "50"; trimZeros later takes
    // it back to "5".
    if (precision >= 0) {
        if (fraction.size() < static_cast<size_t>(precision))
            fraction.append(precision - fraction.size(), '0');
        fraction.resize(static_cast<size_t>(precision));
    }
    while (!fraction.empty() && fraction.back() == '0' && (trimZeros || precision < 0)) fraction.pop_back();

    // The sign is left off a result that rounds to all zeros, so -0.001 at 2 decimals reads
    // "0.00", not "-0.00".
    const bool zero = intPart.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += intPart;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    } else if (precision > 0 && !trimPoint) {
        out += '.';
    }
    return out;
}

}  // namespace

// A null pointer gives an empty string; otherwise the bytes are read as UTF-8.
PMString::PMString(const char* platform)
    : text_(platform ? pagehost::text::Utf8ToUtf16(platform, std::strlen(platform)) : std::u16string()) {}

PMString::PMString(const char* platform, NoTranslateTag) : PMString(platform) { translatable_ = false; }

PMString::PMString(const std::string& platform) : text_(pagehost::text::Utf8ToUtf16(platform)) {}

PMString::PMString(const UTF16TextChar* utf16) : text_(utf16 ? utf16 : u"") {}

PMString::PMString(const WideString& wide) : text_(wide.GetUTF16()) {}

// Out-of-range indexes, negative ones included, yield unit 0 rather than failing.
UTF16TextChar PMString::operator[](int32 index) const {
    return index >= 0 && index < CharCount() ? text_[static_cast<size_t>(index)] : UTF16TextChar(0);
}

std::string PMString::GetUTF8String() const { return pagehost::text::Utf16ToUtf8(text_); }

// The pointer refers to a member buffer, so it stays valid only until the next GrabCString call on
// this object or its destruction.
const char* PMString::GrabCString() const {
    cString_ = GetUTF8String();
    return cString_.c_str();
}

// Counts UTF-8 bytes, not UTF-16 units, by converting the whole text on each call.
int32 PMString::ByteLength() const { return static_cast<int32>(GetUTF8String().size()); }

void PMString::Insert(const PMString& s, int32 position) {
    pagehost::text::InsertUnits(text_, s.text_, position);
}

void PMString::Remove(int32 position, int32 count) { pagehost::text::RemoveUnits(text_, position, count); }

// Drops count units from the end: "abcde" with 2 gives "abc". A count of zero or less changes
// nothing, and one at or past the length empties the string.
void PMString::Truncate(int32 count) {
    if (count <= 0) return;
    text_.resize(count >= CharCount() ? 0 : text_.size() - static_cast<size_t>(count));
}

int32 PMString::ReplaceAll(const PMString& what, const PMString& with) {
    if (what.IsEmpty()) return 0;
    int32 replaced = 0;
    size_t at = 0;
    while ((at = text_.find(what.text_, at)) != std::u16string::npos) {
        text_.replace(at, what.text_.size(), with.text_);
        // The search resumes after the inserted text, so matches never overlap and a replacement
        // that contains what is not replaced again: "aaa" with "aa" to "b" gives "ba" and returns
        // 1.
        at += with.text_.size();
        ++replaced;
    }
    return replaced;
}

// The result keeps both translation flags of the source.
PMString PMString::Substring(int32 position, int32 count) const {
    PMString out;
    out.translatable_ = translatable_;
    out.translated_ = translated_;
    if (position < 0) position = 0;
    if (position >= CharCount()) return out;
    // A negative count takes everything to the end; substr clamps a count that runs past the end.
    const size_t n = count < 0 ? std::u16string::npos : static_cast<size_t>(count);
    out.text_ = text_.substr(static_cast<size_t>(position), n);
    return out;
}

void PMString::ToLower() {
    for (auto& c : text_) c = LowerUnit(c);
}

void PMString::ToUpper() {
    for (auto& c : text_) c = UpperUnit(c);
}

// Any kind other than the four strip constants leaves the text unchanged.
void PMString::StripWhiteSpace(int32 kind) {
    if (kind == kStripAll) {
        std::u16string kept;
        for (char16_t c : text_) {
            if (!IsWhite(c)) kept += c;
        }
        text_ = std::move(kept);
        return;
    }
    if (kind == kStripTrailing || kind == kStripLeadingAndTrailing) {
        while (!text_.empty() && IsWhite(text_.back())) text_.pop_back();
    }
    if (kind == kStripLeading || kind == kStripLeadingAndTrailing) {
        size_t first = 0;
        while (first < text_.size() && IsWhite(text_[first])) ++first;
        text_.erase(0, first);
    }
}

// from may equal the length here, where an empty what is still found; the single-unit overload
// below needs from to be below the length.
int32 PMString::IndexOf(const PMString& what, int32 from) const {
    if (from < 0) from = 0;
    if (from > CharCount()) return -1;
    const size_t at = text_.find(what.text_, static_cast<size_t>(from));
    return at == std::u16string::npos ? -1 : static_cast<int32>(at);
}

int32 PMString::IndexOf(UTF16TextChar unit, int32 from) const {
    if (from < 0) from = 0;
    if (from >= CharCount()) return -1;
    const size_t at = text_.find(unit, static_cast<size_t>(from));
    return at == std::u16string::npos ? -1 : static_cast<int32>(at);
}

// An empty prefix always matches; a prefix longer than the text never does.
bool PMString::BeginsWith(const PMString& prefix) const {
    return text_.compare(0, prefix.text_.size(), prefix.text_) == 0;
}

// Orders by code unit value, optionally after LowerUnit, and a string that is a prefix of the
// other sorts first; the result is -1, 0 or 1.
int32 PMString::Compare(bool caseSensitive, const PMString& other) const {
    const size_t n = text_.size() < other.text_.size() ? text_.size() : other.text_.size();
    for (size_t i = 0; i < n; ++i) {
        char16_t a = text_[i];
        char16_t b = other.text_[i];
        if (!caseSensitive) {
            a = LowerUnit(a);
            b = LowerUnit(b);
        }
        if (a != b) return a < b ? -1 : 1;
    }
    if (text_.size() == other.text_.size()) return 0;
    return text_.size() < other.text_.size() ? -1 : 1;
}

void PMString::AppendNumber(int32 value) { Append(std::to_string(value).c_str()); }

void PMString::AppendNumber(uint32 value) { Append(std::to_string(value).c_str()); }

void PMString::AppendNumber(PMReal value, int16 precision, bool16 trimZeros, bool16 trimPoint) {
    // Precision is clamped to at most 20 digits, and any negative value selects the shortest form.
    const int p = precision < 0 ? -1 : (precision > 20 ? 20 : precision);
    Append(FormatReal(value.GetValue(), p, trimZeros != 0, trimPoint != 0).c_str());
}

// Skips leading white space, takes an optional sign and then digits, and ignores whatever follows:
// "12px" gives 12 with ok true, while "-" or "" gives 0 with ok false.
int32 PMString::GetAsNumber(bool* ok) const {
    size_t i = 0;
    while (i < text_.size() && IsWhite(text_[i])) ++i;
    bool negative = false;
    if (i < text_.size() && (text_[i] == u'-' || text_[i] == u'+')) negative = text_[i++] == u'-';
    int64 value = 0;
    bool any = false;
    bool fits = true;
    for (; i < text_.size() && IsDigit(text_[i]); ++i) {
        any = true;
        value = value * 10 + (text_[i] - u'0');
        // One past INT32_MAX is allowed so that "-2147483648" parses; beyond that the value is
        // marked as not fitting and reset, so further digits cannot overflow the 64-bit sum.
        if (value > static_cast<int64>(INT32_MAX) + 1) {
            fits = false;
            value = 0;
        }
    }
    if (negative) value = -value;
    // A positive 2147483648 passes the loop but fails here.
    const bool good = any && fits && value >= INT32_MIN && value <= INT32_MAX;
    if (ok) *ok = good;
    return good ? static_cast<int32>(value) : 0;
}

double PMString::GetAsDouble(bool* ok) const {
    size_t i = 0;
    while (i < text_.size() && IsWhite(text_[i])) ++i;
    // Copy the longest prefix that has the shape of a decimal number, in ASCII.
    std::string number;
    if (i < text_.size() && (text_[i] == u'-' || text_[i] == u'+')) {
        if (text_[i] == u'-') number += '-';
        ++i;
    }
    size_t digits = 0;
    for (; i < text_.size() && IsDigit(text_[i]); ++i, ++digits) number += static_cast<char>(text_[i]);
    if (i < text_.size() && text_[i] == u'.') {
        number += '.';
        for (++i; i < text_.size() && IsDigit(text_[i]); ++i, ++digits) number += static_cast<char>(text_[i]);
    }
    // An exponent is taken only after at least one mantissa digit and only when a digit follows
    // the e and its sign: "1e5x" keeps "1e5", while "1e" reads as 1.
    if (digits > 0 && i < text_.size() && (text_[i] == u'e' || text_[i] == u'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text_.size() && (text_[j] == u'-' || text_[j] == u'+'))
            exponent += static_cast<char>(text_[j++]);
        if (j < text_.size() && IsDigit(text_[j])) {
            for (; j < text_.size() && IsDigit(text_[j]); ++j) exponent += static_cast<char>(text_[j]);
            number += exponent;
        }
    }
    double value = 0.0;
    bool good = false;
    if (digits > 0) {
        const char* first = number.c_str();
        if (*first == '-') ++first;  // from_chars takes no '+' and we add the sign ourselves
        const auto res = std::from_chars(first, number.c_str() + number.size(), value);
        // from_chars reports an error for a value beyond the range of double, and isfinite rejects
        // anything infinite, so in either case ok is false and the result is 0.
        good = res.ec == std::errc() && std::isfinite(value);
        if (number[0] == '-') value = -value;
    }
    if (ok) *ok = good;
    return good ? value : 0.0;
}

void PMString::Translate() {
    // Translation happens at most once, and a failed lookup leaves both the text and the flag
    // unchanged, so a later call tries again.
    if (!translatable_ || translated_) return;
    std::string text;
    if (!pagehost::res::TranslateKey(GetUTF8String(), text)) return;
    text_ = pagehost::text::Utf8ToUtf16(text);
    translated_ = true;
}

PMString ShownNameOf(const PMString& stored) {
    static const std::u16string kKey = u"$ID/";
    PMString shown(stored.GetUTF16());
    // A stored name beginning with "$ID/" is a key: its translation is shown, or, when there is
    // none, the name after the prefix, so "$ID/Foo" shows as "Foo".
    if (stored.GetUTF16().compare(0, kKey.size(), kKey) == 0) {
        shown.Translate();
        if (!shown.IsTranslated()) shown = PMString(stored.GetUTF16().substr(kKey.size()));
    }
    // Marked translated in every case, so a later Translate on the shown name does nothing.
    shown.SetTranslated(kTrue);
    return shown;
}

namespace StringUtils {

void ReplaceStringParameters(PMString* s, const PMString& p1, const PMString& p2, const PMString& p3) {
    if (s == nullptr) return;
    // Translating first means the placeholders filled are those of the translated text.
    s->Translate();
    const std::u16string& in = s->GetUTF16();
    std::u16string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // Only ^1, ^2 and ^3 are placeholders; a '^' before anything else is kept, and inserted
        // parameters are not scanned again.
        if (in[i] == u'^' && i + 1 < in.size() && in[i + 1] >= u'1' && in[i + 1] <= u'3') {
            const PMString& p = in[i + 1] == u'1' ? p1 : (in[i + 1] == u'2' ? p2 : p3);
            out += p.GetUTF16();
            ++i;
            continue;
        }
        out += in[i];
    }
    // The flags are read before the rebuild and set on the new string, so it keeps the state
    // Translate left.
    const bool translatable = s->IsTranslatable();
    const bool translated = s->IsTranslated();
    *s = PMString(std::move(out));
    s->SetTranslatable(translatable);
    s->SetTranslated(translated);
}

}  // namespace StringUtils
