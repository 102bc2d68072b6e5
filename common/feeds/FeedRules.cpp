/*
 * Checks feed input before it is used. IsAcceptableURL reads an optional scheme and accepts only
 * none, http or https. IsPlainPictureName accepts only a bare ".png" file name.
 */
#include "FeedRules.h"

#include <cctype>
#include <string>

namespace feedrules {

bool IsAcceptableURL(const PMString& url) {
    const std::string text = url.GetUTF8String();
    if (text.empty()) return false;
    for (const unsigned char c : text) {
        // A space, a control byte or DEL anywhere rejects the address. Bytes of 0x80 and above, as
        // in UTF-8 non-ASCII text, pass.
        if (c <= 0x20 || c == 0x7F) return false;
    }
    // A scheme is letters, digits, "+", "-" or "." after a letter, then ":" not followed by a
    // port number ("server:8080/path" names no scheme).
    size_t n = 0;
    // Text that does not start with a letter has no scheme, so "/pics/a.png" is accepted.
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return true;
    while (n < text.size() && (std::isalnum(static_cast<unsigned char>(text[n])) || text[n] == '+' ||
                               text[n] == '-' || text[n] == '.'))
        ++n;
    if (n == text.size() || text[n] != ':') return true;
    size_t digits = n + 1;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    // "server:8080/path" reads as a port and is accepted. "server:/x" has no digits, so "server"
    // is taken as its scheme and rejected.
    if (digits > n + 1 && (digits == text.size() || text[digits] == '/')) return true;
    std::string scheme = text.substr(0, n);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

bool IsPlainPictureName(const PMString& name) {
    const std::string text = name.GetUTF8String();
    // At least one character must precede ".png", so ".png" (4 bytes) is rejected and "a.png" (5
    // bytes) is accepted.
    if (text.size() <= 4) return false;
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    }
    // This also rejects names such as "a..b.png".
    if (text.find("..") != std::string::npos) return false;
    std::string extension = text.substr(text.size() - 4);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The last four bytes are lowercased, so "A.PNG" passes.
    return extension == ".png";
}

}  // namespace feedrules
