#pragma once
// A plain UTF-16 text without translation state: what the text model takes in and gives out.
#include <string>

#include "types/PMTypes.h"

class PMString;

class WideString {
public:
    WideString() = default;
    explicit WideString(std::u16string utf16) : text_(std::move(utf16)) {}
    explicit WideString(const UTF16TextChar* utf16) : text_(utf16 ? utf16 : u"") {}
    /// From UTF-8, with PMString's rules for invalid bytes.
    explicit WideString(const char* utf8);
    explicit WideString(const PMString& s);

    /// Number of UTF-16 units.
    int32 CharCount() const { return static_cast<int32>(text_.size()); }
    int32 Length() const { return CharCount(); }
    bool IsEmpty() const { return text_.empty(); }
    /// The unit at `index`, or 0 outside the string.
    UTF16TextChar operator[](int32 index) const {
        return index >= 0 && index < CharCount() ? text_[static_cast<size_t>(index)] : UTF16TextChar(0);
    }
    const std::u16string& GetUTF16() const { return text_; }
    std::string GetUTF8String() const;

    void Clear() { text_.clear(); }
    void Append(const WideString& s) { text_ += s.text_; }
    void Append(UTF16TextChar unit) { text_ += unit; }
    /// Appends one code point, as a surrogate pair when it lies above U+FFFF. Values that are no
    /// Unicode scalar (above U+10FFFF) append U+FFFD.
    void AppendCodePoint(UTF32TextChar cp);
    /// Inserts before `position` (clamped into the string).
    void Insert(const WideString& s, int32 position);
    /// Removes up to `count` units from `position`; the range is clipped to the string.
    void Remove(int32 position, int32 count);

    friend bool operator==(const WideString& a, const WideString& b) { return a.text_ == b.text_; }
    friend bool operator!=(const WideString& a, const WideString& b) { return a.text_ != b.text_; }
    friend bool operator<(const WideString& a, const WideString& b) { return a.text_ < b.text_; }

private:
    std::u16string text_;
};
