// Packages (.idml): any bytes open as a document or are refused with a reason, within the caps
// of a package; what opens saves.
#include <cstddef>
#include <cstdint>

#include "FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pagehost::fuzz::OpenInputAsDocument("input.idml", data, size);
    return 0;
}
