// Compiled resources, as a plug-in file carries them: any blob decodes or is refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ResourceSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pagehost::res::ResourceSet set;
    std::string error;
    if (!pagehost::res::DecodeResources(std::vector<std::uint8_t>(data, data + size), set, error) &&
        error.empty())
        __builtin_trap();
    return 0;
}
