// The tips feed: any bytes through the host's SAX service into its handler (fuzz/FuzzFeed.h).
#include <cstddef>
#include <cstdint>

#include "FuzzFeed.h"
#include "HintoraID.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pagehost::fuzz::ParseFeed(data, size, IID_IHINTORACONTENTHANDLER);
}
