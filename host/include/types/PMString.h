#pragma once
// The host's user-visible string. Text is held as UTF-16 (positions and lengths count UTF-16
// units, as the text model's do). Platform strings are UTF-8.
//
// Translation: a string made from a translation key ("#ZK#...") is translatable and not yet
// translated; Translate() swaps the key for the text of the loaded string tables and marks the
// string translated. Literals meant for display as they stand are marked not translatable.
// The flags do not take part in comparisons.
#include <string>

#include "types/PMReal.h"
#include "types/PMTypes.h"

class IPMStream;
class WideString;

class PMString {
public:
    /// Marks a string made from a literal as not to be translated: PMString("x", kNoTranslate).
    enum NoTranslateTag { kNoTranslate };
    /// Ends stripped by StripWhiteSpace.
    enum StripKind : int32 {
        kStripLeading = 0,
        kStripTrailing = 1,
        kStripLeadingAndTrailing = 2,
        kStripAll = 3,  // every white-space character, wherever it stands
    };

    PMString() = default;
    /// From a platform (UTF-8) C string; null gives the empty string. A byte sequence that is
    /// not valid UTF-8 is taken byte by byte as Windows-1252, so single-byte legacy text (0xB1 is
    /// the plus-minus sign) survives instead of being lost.
    PMString(const char* platform);  // NOLINT: literals pass where strings are asked
    PMString(const char* platform, NoTranslateTag);
    explicit PMString(const std::string& platform);
    explicit PMString(std::u16string utf16) : text_(std::move(utf16)) {}
    explicit PMString(const UTF16TextChar* utf16);
    explicit PMString(const WideString& wide);

    // ---- text access
    /// Number of UTF-16 units.
    int32 CharCount() const { return static_cast<int32>(text_.size()); }
    int32 Length() const { return CharCount(); }
    bool IsEmpty() const { return text_.empty(); }
    /// The unit at `index`, or 0 when the index lies outside the string.
    UTF16TextChar operator[](int32 index) const;
    const std::u16string& GetUTF16() const { return text_; }
    std::string GetUTF8String() const;
    /// The platform (UTF-8) form.
    std::string GetPlatformString() const { return GetUTF8String(); }
    /// The platform form as a C string, valid until the string is next changed or destroyed.
    const char* GrabCString() const;
    /// Byte count of GrabCString() without its terminating zero.
    int32 ByteLength() const;

    // ---- changing the text (the translation flags stay as they are)
    void Clear() { text_.clear(); }
    void SetString(const PMString& other) { text_ = other.text_; }
    void Append(const PMString& s) { text_ += s.text_; }
    void Append(const char* platform) { Append(PMString(platform)); }
    void Append(UTF16TextChar unit) { text_ += unit; }
    /// Inserts `s` before unit `position` (clamped into the string).
    void Insert(const PMString& s, int32 position);
    /// Removes up to `count` units from `position`; a range outside the string is clipped.
    void Remove(int32 position, int32 count);
    /// Removes the last `count` units (all of them when the string is shorter).
    void Truncate(int32 count);
    /// Replaces every occurrence of `what` (non-empty) by `with`; answers how many were replaced.
    int32 ReplaceAll(const PMString& what, const PMString& with);
    /// Up to `count` units from `position` (negative count: to the end).
    PMString Substring(int32 position, int32 count = -1) const;
    void ToLower();
    void ToUpper();
    /// White space is space, tab, line feed, carriage return, form feed, vertical tab, no-break
    /// space and the other Unicode space separators.
    void StripWhiteSpace(int32 kind = kStripLeadingAndTrailing);

    // ---- searching
    /// Index of the first occurrence of `what` at or after `from`, or -1. An empty `what` is
    /// found at `from` when that lies within the string.
    int32 IndexOf(const PMString& what, int32 from = 0) const;
    int32 IndexOf(UTF16TextChar unit, int32 from = 0) const;
    bool Contains(const PMString& what, int32 from = 0) const { return IndexOf(what, from) >= 0; }
    bool Contains(UTF16TextChar unit, int32 from = 0) const { return IndexOf(unit, from) >= 0; }
    bool BeginsWith(const PMString& prefix) const;

    // ---- comparison (by UTF-16 units; case folding covers the cases ToLower knows)
    /// Negative, zero or positive as this string sorts before, with or after `other`.
    int32 Compare(bool caseSensitive, const PMString& other) const;
    bool IsEqual(const PMString& other, bool caseSensitive = true) const {
        return Compare(caseSensitive, other) == 0;
    }
    friend bool operator==(const PMString& a, const PMString& b) { return a.text_ == b.text_; }
    friend bool operator!=(const PMString& a, const PMString& b) { return a.text_ != b.text_; }
    friend bool operator<(const PMString& a, const PMString& b) { return a.text_ < b.text_; }
    friend bool operator>(const PMString& a, const PMString& b) { return b.text_ < a.text_; }
    friend bool operator<=(const PMString& a, const PMString& b) { return !(b.text_ < a.text_); }
    friend bool operator>=(const PMString& a, const PMString& b) { return !(a.text_ < b.text_); }

    // ---- numbers
    /// Appends the decimal digits of `value` ("-" first when negative).
    void AppendNumber(int32 value);
    void AppendNumber(uint32 value);
    /// Appends `value` in decimal with "." as the decimal point, rounded half away from zero.
    /// `precision` >= 0 gives that many decimals; -1 gives the shortest text that reads back as
    /// the same double, without an exponent. With `trimZeros`, trailing zeros of the decimals
    /// are dropped; with `trimPoint` too, a decimal point left without decimals is dropped.
    /// Non-finite values append "NaN", "Inf" or "-Inf". "-0" is never written.
    void AppendNumber(PMReal value, int16 precision, bool16 trimZeros, bool16 trimPoint);
    /// A plain double would silently pick the integer overload: say PMReal(v) and a precision.
    void AppendNumber(double) = delete;

    /// Reads a decimal integer at the start of the string: leading white space, an optional
    /// sign and at least one digit; text after the digits is ignored ("12 pt" reads 12).
    /// Answers 0 and sets `*ok` false when there is no digit or the value does not fit int32.
    int32 GetAsNumber(bool* ok = nullptr) const;
    /// Reads a decimal real the same way ("10.5 pt" reads 10.5, ".5" reads 0.5; an exponent
    /// "1e3" is read too). Answers 0 and sets `*ok` false when there is no number.
    double GetAsDouble(bool* ok = nullptr) const;

    // ---- translation
    bool IsTranslatable() const { return translatable_; }
    void SetTranslatable(bool16 translatable) { translatable_ = translatable != 0; }
    bool IsTranslated() const { return translated_; }
    /// Marks the text as already translated (or not), so Translate() leaves it alone.
    void SetTranslated(bool16 translated = kTrue) { translated_ = translated != 0; }
    /// A translatable, not yet translated string whose text is a key of the loaded string
    /// tables becomes that key's text and is marked translated. Anything else (no table holds
    /// the key, not translatable, already translated) is left as it is.
    void Translate();

    // ---- persistence
    /// Streams the text: int32 count of UTF-16 units, then the units (docs/streams.md). The
    /// flags are not streamed; a string read back is translatable and not translated. A
    /// negative count or one the data cannot hold sets the stream's failure state and leaves
    /// the string unchanged.
    void ReadWrite(IPMStream* stream);

private:
    std::u16string text_;
    bool translatable_ = true;
    bool translated_ = false;
    mutable std::string cString_;  // backing store of GrabCString()
};

/// The name a person sees for a stored name (a style's, a group's, a swatch's): a translation
/// key ("$ID/[No paragraph style]", "$ID/Listen") shows its text in the loaded string tables,
/// or what follows "$ID/" when they have none; any other name shows as stored, never looked up.
/// The answer is marked translated.
PMString ShownNameOf(const PMString& stored);
