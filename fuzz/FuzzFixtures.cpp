// Fixtures: any text opens as a document or is refused with "FILE:LINE: reason"; what opens
// dumps.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Documents.h"
#include "Fixture.h"
#include "FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pagehost::fuzz::HostRoot();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    IDataBase* db = pagehost::fixture::OpenFixtureText(text, "input.yaml", error);
    if (!db) {
        if (error.rfind("input.yaml:", 0) != 0) __builtin_trap();  // a refusal says where and why
        return 0;
    }
    std::string dump;
    if (!pagehost::fixture::DumpDocument(db, "", dump, error)) __builtin_trap();
    pagehost::document::CloseDocument(db);
    return 0;
}
