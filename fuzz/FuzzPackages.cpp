// Packages (.idml): any bytes open as a document or are refused with a reason, within the caps
// of a package; what opens saves.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Documents.h"
#include "FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = pagehost::fuzz::WriteInput("input.idml", data, size);
    std::string error;
    IDataBase* db = pagehost::document::OpenDocument(path, error);
    if (!db) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (!pagehost::document::SaveDocument(db, pagehost::fuzz::HostRoot() + "/saved.phd", error))
        __builtin_trap();
    pagehost::document::CloseDocument(db);
    return 0;
}
