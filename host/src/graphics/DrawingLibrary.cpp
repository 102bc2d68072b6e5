/*
 * Loads the drawing module on first use and hands out its entry points by name. The module is
 * looked for in the folder of the file that holds this code, which dladdr reports for
 * DrawingEntry's own address. The static local loads it once, and a failed load is kept as well:
 * every later call gets the same error and nothing is retried. RTLD_NOW resolves all symbols at
 * load time, so missing dependencies fail here, and RTLD_LOCAL keeps the module's symbols out of
 * global lookup.
 */
#include "graphics/DrawingLibrary.h"

#include <dlfcn.h>

#include <filesystem>

namespace pagehost::graphics {
namespace {

struct Module {
    void* handle = nullptr;
    std::string error;
};

Module Load() {
    Module module;
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&DrawingEntry), &self) || !self.dli_fname) {
        module.error = "cannot find the host library's own folder";
        return module;
    }
    const std::string path = (std::filesystem::path(self.dli_fname).parent_path() / kDrawingModule).string();
    // Never closed: cairo and fontconfig keep caches and exit handlers for the whole process.
    module.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module.handle) {
        const char* why = dlerror();
        module.error = "cannot load the drawing library: " + std::string(why ? why : path);
    }
    return module;
}

}  // namespace

void* DrawingEntry(const char* name, std::string& error) {
    static const Module module = Load();
    if (!module.handle) {
        error = module.error;
        return nullptr;
    }
    void* entry = dlsym(module.handle, name);
    if (!entry) error = std::string("the drawing library has no ") + name;
    return entry;
}

}  // namespace pagehost::graphics
