#pragma once
// libcurl, loaded the first time a download needs it rather than with the plug-in: it brings
// some thirty libraries of its own (TLS, compression, name resolution) that would otherwise be
// mapped at every start of the host, most of which never downloads anything.
#include <curl/curl.h>

#include <optional>

class QuarnelCurlLibrary {
public:
    /// The loaded library, or null when it cannot be loaded (the download then fails). The
    /// first call loads it; it stays loaded for the rest of the process, since its TLS stack
    /// cannot be unloaded safely.
    static const QuarnelCurlLibrary* Get();

    CURL* (*easy_init)(void) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;

private:
    QuarnelCurlLibrary() = default;
    /// The library with its functions bound, or none when it cannot be loaded.
    static std::optional<QuarnelCurlLibrary> Loaded();
    bool Load();
};
