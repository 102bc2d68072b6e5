// Documents: any bytes open as a document or are refused with a reason; what opens saves again.
#include <cstddef>
#include <cstdint>

#include "FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pagehost::fuzz::OpenInputAsDocument("input.phd", data, size);
    return 0;
}
