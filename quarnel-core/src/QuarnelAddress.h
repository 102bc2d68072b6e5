#pragma once
// Web addresses as the core plug-in accepts them. Callers hand over addresses with or without
// a scheme ("host/path" is common in the suite's stored links); only http and https are ever
// fetched or opened, so an address naming any other scheme (file:, javascript:, mailto:, ...)
// is refused rather than guessed at.
#include <optional>
#include <string>

class QuarnelAddress {
public:
    /// Parses `text` (UTF-8). Leading and trailing blanks are ignored; an address without a
    /// scheme is taken as http. Answers nothing for another scheme, an address without a
    /// server, or one holding blanks or control characters.
    static std::optional<QuarnelAddress> Parse(const std::string& text);

    /// "http" or "https".
    const std::string& Scheme() const { return scheme_; }
    /// The server part as written: [user@]host[:port].
    const std::string& Authority() const { return authority_; }
    /// The host name in lower case, without user, port or IPv6 brackets.
    std::string Host() const;
    /// Path, query and fragment as written (empty, or starting with '/', '?' or '#').
    const std::string& Rest() const { return rest_; }

    /// Whether the address is on the maker's server or on a name below it.
    bool IsMakers() const;
    /// The same path on `server`'s scheme, host and port.
    QuarnelAddress OnServer(const QuarnelAddress& server) const;
    /// Whether this names only a server (no path beyond "/", no query, no fragment).
    bool IsServerOnly() const { return rest_.empty() || rest_ == "/"; }

    std::string ToString() const;

private:
    QuarnelAddress(std::string scheme, std::string authority, std::string rest)
        : scheme_(std::move(scheme)), authority_(std::move(authority)), rest_(std::move(rest)) {}

    std::string scheme_;
    std::string authority_;
    std::string rest_;
};

/// The address a download of `text` goes to: `text` parsed, and when it is one of the maker's
/// and `serverSetting` names a server, moved onto that server; with `serverSetting` "maker"
/// (kQuarnelMakersServerValue) the address stays as it is. Answers nothing when the setting is
/// empty (nothing is fetched unless a server is set), when `text` is refused, or when the
/// setting is needed and is neither "maker" nor an http or https server address.
std::optional<QuarnelAddress> ResolveDownloadAddress(const std::string& text,
                                                     const std::string& serverSetting);
