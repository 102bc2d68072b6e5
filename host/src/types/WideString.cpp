/*
 * Holds text as UTF-16 units, converting from and to UTF-8 through the shared text helpers;
 * inserts and removes clamp out-of-range positions.
 */
#include "types/WideString.h"

#include <cstring>

#include "types/PMString.h"
#include "types/Utf8.h"

WideString::WideString(const char* utf8)
    : text_(utf8 ? pagehost::text::Utf8ToUtf16(utf8, std::strlen(utf8)) : std::u16string()) {}

WideString::WideString(const PMString& s) : text_(s.GetUTF16()) {}

std::string WideString::GetUTF8String() const { return pagehost::text::Utf16ToUtf8(text_); }

void WideString::AppendCodePoint(UTF32TextChar cp) {
    // Values above 0x10FFFF become U+FFFD; those from 0x10000 up take two units, e.g. 0x1F600
    // gives D83D DE00.
    if (cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x10000) {
        text_ += static_cast<char16_t>(cp);
        return;
    }
    cp -= 0x10000;
    text_ += static_cast<char16_t>(0xD800 + (cp >> 10));
    text_ += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

void WideString::Insert(const WideString& s, int32 position) {
    pagehost::text::InsertUnits(text_, s.text_, position);
}

void WideString::Remove(int32 position, int32 count) { pagehost::text::RemoveUnits(text_, position, count); }
