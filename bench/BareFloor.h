#pragma once
// The bare floor of opening a package: what unzipping and parsing its parts costs with libzip and
// expat alone, building nothing.
#include <cstddef>
#include <vector>

#include "PMTypes.h"

namespace bench {

/// libzip reads the archive from `bytes`, expat parses designmap.xml (noting the parts its top
/// elements name) and then each of those parts, with no handlers. Answers the parts read; 0 when
/// one could not be.
size_t BarePass(const std::vector<uint8>& bytes);

}  // namespace bench
