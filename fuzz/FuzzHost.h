#pragma once
// What the fuzz targets share: a host started once per process on a folder of its own with the
// build's plug-ins, and a file in it that each input is written to before a reader reads it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace pagehost::fuzz {

/// Starts the host on first use; answers its root folder.
const std::string& HostRoot();

/// Writes `size` bytes at `data` to `name` under the root and answers the file's path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);

/// Writes the input to `name` and opens it as a document (the file name's kind tells the open
/// nothing: the content does): a refusal must say why, and what opens must save again.
void OpenInputAsDocument(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace pagehost::fuzz
