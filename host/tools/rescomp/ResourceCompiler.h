#pragma once
// Turns a plug-in's YAML resource sources into the host's resource model, refusing anything
// malformed. docs/resource-format.md describes the source format and every check.
#include <string>
#include <vector>

#include "ResourceSet.h"

namespace pagehost::rescomp {

struct CompileOutput {
    res::ResourceSet set;
    std::vector<std::string> errors;  // "FILE:LINE: message", in source order per check
    std::vector<std::string> inputs;  // every file read (sources and icons), for build dependencies
};

/// Compiles and merges `sources` (YAML files; relative icon paths are taken from each file's own
/// folder). Answers false when any error was found; `out.set` is then incomplete.
bool CompileResourceSources(const std::vector<std::string>& sources, CompileOutput& out);

}  // namespace pagehost::rescomp
