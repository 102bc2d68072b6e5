#include "app/HostResources.h"

#include <dlfcn.h>

namespace pagehost {

std::string HostLibraryPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&HostLibraryPath), &info) || !info.dli_fname) return {};
    return info.dli_fname;
}

bool LoadHostResources(res::ResourceSet& out, std::string& error) {
    const std::string path = HostLibraryPath();
    if (path.empty()) {
        error = "cannot find the host library's file";
        return false;
    }
    return res::ReadResourcesFromFile(path, out, error);
}

}  // namespace pagehost
