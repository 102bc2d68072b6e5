/*
 * Parses address text into scheme, server part and the rest, keeping only http and https and
 * taking http when no scheme is written. Host() derives the lower-case host from the server part,
 * IsMakers() matches it against the maker's host or a name below it, and OnServer() moves a path
 * onto another server. ResolveDownloadAddress chains these: parse, and when the address is the
 * maker's and the setting names another server, rebuild it there.
 */
#include "QuarnelAddress.h"

#include <algorithm>
#include <cctype>

#include "QuarnelCoreID.h"
#include "TextSupport.h"

namespace {

// Only these four are trimmed from the ends; any other control character, anywhere, makes Parse
// refuse the text.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The length of a scheme prefix ("abc+d.e-f:") at the start of `text`, 0 when there is none.
// "localhost:8080/x" has none: a colon followed by a digit starts a port, not a scheme's part.
size_t SchemeLength(const std::string& text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
    size_t i = 1;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) || c == '+' || c == '-' || c == '.') {
            ++i;
            continue;
        }
        break;
    }
    if (i >= text.size() || text[i] != ':') return 0;
    if (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) return 0;
    return i;
}

}  // namespace

std::optional<QuarnelAddress> QuarnelAddress::Parse(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    const std::string trimmed = text.substr(begin, end - begin);
    // After trimming, a blank inside still refuses the text, e.g. "a b".
    for (const char c : trimmed) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return std::nullopt;
    }

    std::string scheme = "http";
    std::string remainder = trimmed;
    // With a scheme, it must be http or https in any case and be followed by "://": "mailto:x" and
    // "http:host" are both refused.
    if (const size_t length = SchemeLength(trimmed)) {
        scheme = textsupport::AsciiLower(trimmed.substr(0, length));
        if (scheme != "http" && scheme != "https") return std::nullopt;
        if (trimmed.compare(length, 3, "://") != 0) return std::nullopt;
        remainder = trimmed.substr(length + 3);
    } else if (remainder.compare(0, 2, "//") == 0) {
        remainder = remainder.substr(2);
    }

    // The server part ends at the first '/', '?' or '#': "host?q" gives authority "host" and rest
    // "?q"; without one the rest is empty.
    const size_t split = remainder.find_first_of("/?#");
    std::string authority = remainder.substr(0, split);
    std::string rest = split == std::string::npos ? std::string() : remainder.substr(split);
    QuarnelAddress address(std::move(scheme), std::move(authority), std::move(rest));
    if (address.Host().empty()) return std::nullopt;
    return address;
}

std::string QuarnelAddress::Host() const {
    std::string host = authority_;
    // The last '@' ends the user part, so any '@' before it stays in the user part.
    const size_t at = host.rfind('@');
    if (at != std::string::npos) host = host.substr(at + 1);
    // "[::1]:80" gives "::1"; a '[' with no ']' gives an empty host, which Parse refuses.
    if (!host.empty() && host[0] == '[') {
        const size_t close = host.find(']');
        return close == std::string::npos ? std::string()
                                          : textsupport::AsciiLower(host.substr(1, close - 1));
    }
    return textsupport::AsciiLower(host.substr(0, host.find(':')));
}

bool QuarnelAddress::IsMakers() const {
    const std::string host = Host();
    const std::string makers = kQuarnelServerHost;
    // A longer host matches only if a '.' precedes the suffix, so "cdn." plus the maker's host
    // matches, but the maker's host with extra letters glued to its front does not.
    if (host == makers) return true;
    return host.size() > makers.size() &&
           host.compare(host.size() - makers.size(), makers.size(), makers) == 0 &&
           host[host.size() - makers.size() - 1] == '.';
}

QuarnelAddress QuarnelAddress::OnServer(const QuarnelAddress& server) const {
    // Takes the server's scheme and whole authority, user and port included, and keeps this
    // address's path, query and fragment.
    return QuarnelAddress(server.scheme_, server.authority_, rest_);
}

std::string QuarnelAddress::ToString() const { return scheme_ + "://" + authority_ + rest_; }

std::optional<QuarnelAddress> ResolveDownloadAddress(const std::string& text,
                                                     const std::string& serverSetting) {
    // No server named: nothing is fetched, and no name is looked up.
    if (serverSetting.empty()) return std::nullopt;
    std::optional<QuarnelAddress> address = QuarnelAddress::Parse(text);
    // Refused text, an address off the maker's server, or the maker setting all return the parse
    // result unchanged.
    if (!address || !address->IsMakers() || serverSetting == kQuarnelMakersServerValue) return address;
    const std::optional<QuarnelAddress> server = QuarnelAddress::Parse(serverSetting);
    if (!server || !server->IsServerOnly()) return std::nullopt;
    return address->OnServer(*server);
}
