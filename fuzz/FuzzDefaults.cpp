// The defaults file: any bytes are read into the workspace or set aside with a message.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzHost.h"
#include "SessionWorkspace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = pagehost::fuzz::WriteInput("InDesign Defaults", data, size);
    std::vector<std::string> messages;
    pagehost::db::LoadDefaults(path, messages);
    // A damaged file is moved or copied aside; the next input starts without the copy.
    std::error_code ec;
    std::filesystem::remove(path + ".corrupt-1", ec);
    return 0;
}
