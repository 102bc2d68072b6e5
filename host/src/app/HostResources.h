#pragma once
#include <string>

#include "resource/ResourceSet.h"

namespace pagehost {

/// Reads the host's own resources (its class descriptions) from the host library's file, the
/// same way a plug-in's are read from its own. Answers false with a one-line reason.
bool LoadHostResources(res::ResourceSet& out, std::string& error);

/// Path of the host library's file; empty when it cannot be found.
std::string HostLibraryPath();

}  // namespace pagehost
