#include "app/HostResources.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdint>

namespace pagehost {

namespace {

struct Search {
    uintptr_t address = 0;
    bool found = false;
    std::string file;
};

// The loaded object one of whose segments holds the address: the loader's list of objects and
// their program headers, without the walk of every symbol table that dladdr makes.
int FindObject(dl_phdr_info* info, size_t /*size*/, void* data) {
    Search& search = *static_cast<Search*>(data);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (search.address >= start && search.address - start < segment.p_memsz) {
            search.found = true;
            search.file = info->dlpi_name ? info->dlpi_name : "";
            return 1;
        }
    }
    return 0;
}

}  // namespace

std::string HostLibraryPath() {
    Search search;
    search.address = reinterpret_cast<uintptr_t>(&HostLibraryPath);
    dl_iterate_phdr(FindObject, &search);
    if (search.found && !search.file.empty()) return search.file;
    // The program itself has no name in the loader's list: dladdr names it.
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
