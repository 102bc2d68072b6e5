// The module-path hook: when the library is mapped it records its own file's path, from which
// the host later reads the plug-in's resources.
#include <memory>

#include "PlugIn.h"

namespace {
// Constant-initialised, so the hook below (which may run before the library's dynamic
// initialisers) cannot have its record overwritten; destroyed with the library's statics.
std::unique_ptr<IDFile> gModulePath;
}  // namespace

namespace pagehost::skeleton {
const IDFile* RecordedModulePath() { return gModulePath.get(); }
}  // namespace pagehost::skeleton

#if defined(_WIN32)
#include <windows.h>

#include <string>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t path[260];
        const DWORD length = GetModuleFileNameW(instance, path, 260);
        if (length > 0 && length < 260) {
            const int bytes =
                WideCharToMultiByte(CP_UTF8, 0, path, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
            std::string utf8(static_cast<size_t>(bytes), '\0');
            WideCharToMultiByte(CP_UTF8, 0, path, static_cast<int>(length), utf8.data(), bytes, nullptr,
                                nullptr);
            gModulePath = std::make_unique<IDFile>(std::move(utf8));
        }
    }
    return TRUE;
}
#else
#include <dlfcn.h>

__attribute__((constructor)) static void RecordModulePath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&RecordModulePath), &info) && info.dli_fname) {
        gModulePath = std::make_unique<IDFile>(info.dli_fname);
    }
}
#endif
