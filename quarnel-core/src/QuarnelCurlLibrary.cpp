/*
 * Loads libcurl at run time with dlopen and binds its five easy-interface functions by name with
 * dlsym. Get builds the one instance in a function-local static, so every later call answers the
 * same pointer, or the same null.
 */
#include "QuarnelCurlLibrary.h"

#include <dlfcn.h>

namespace {

// The run-time name of libcurl's current ABI (the development package's libcurl.so is only a
// link to it).
constexpr const char* kLibraryName = "libcurl.so.4";

template <typename F>
bool Bind(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

const QuarnelCurlLibrary* QuarnelCurlLibrary::Get() {
    // A function-local static is initialised once, even when first calls race, so the load is
    // tried only once per process.
    static const std::optional<QuarnelCurlLibrary> library = Loaded();
    return library ? &*library : nullptr;
}

std::optional<QuarnelCurlLibrary> QuarnelCurlLibrary::Loaded() {
    QuarnelCurlLibrary library;
    if (!library.Load()) return std::nullopt;
    return library;
}

bool QuarnelCurlLibrary::Load() {
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    // The && chain stops at the first missing symbol, so a library lacking any one function gives
    // false and Get answers null.
    return Bind(library, "curl_easy_init", easy_init) && Bind(library, "curl_easy_setopt", easy_setopt) &&
           Bind(library, "curl_easy_perform", easy_perform) &&
           Bind(library, "curl_easy_getinfo", easy_getinfo) &&
           Bind(library, "curl_easy_cleanup", easy_cleanup);
}
