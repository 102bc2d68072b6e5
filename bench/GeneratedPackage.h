#pragma once
// The generated package of the package benchmarks.
#include <cstdint>
#include <string>

namespace bench {

// A package of `pages` pages, one per spread, each with a text frame of the one story, threaded
// in page order; the story holds twenty paragraphs a page.
std::string GeneratedPackage(int64_t pages);

}  // namespace bench
