#pragma once
// A feed parsed as the plug-ins parse what they download (FuzzFeed.cpp).
#include <cstddef>
#include <cstdint>

#include "IDs.h"

namespace pagehost::fuzz {

/// Parses `data` after its first byte into the handler `handlerIID` on the session's workspace
/// (the parser alone when no plug-in gives it); answers 0, as a fuzz entry point does.
int ParseFeed(const std::uint8_t* data, std::size_t size, PMIID handlerIID);

}  // namespace pagehost::fuzz
