#pragma once
// The bare floor of opening a package: libzip and expat over its parts and nothing else. Shared by
// the in-process ratio benchmark and the whole-process floor program (tools/BarePackageOpen.cpp).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

/// libzip reads the archive from `bytes`, expat parses designmap.xml (noting the parts its top
/// elements name) and then each of those parts, with no handlers. Answers the parts read; 0 when
/// one could not be.
size_t BarePass(const std::vector<uint8_t>& bytes);

}  // namespace bench
