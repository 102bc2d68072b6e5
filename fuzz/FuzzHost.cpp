#include "FuzzHost.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "DocumentKinds.h"
#include "Documents.h"
#include "HostRuntime.h"
#include "HostSettings.h"

namespace pagehost::fuzz {

namespace {

// The host and its folder, both gone when the process ends.
struct Fixture {
    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pagehost-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        // The build's plug-ins, so that their own reading of saved data and feeds is fuzzed too;
        // their downloads go to a closed local port, never to the network.
        host = std::make_unique<HostRuntime>(HostOptions{PAGEHOST_PLUGINS_DIR, root});
        SetHostSetting("quarnel.server", "http://127.0.0.1:1");
        host->Start();
    }
    ~Fixture() {
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::string root;
    std::unique_ptr<HostRuntime> host;
};

}  // namespace

const std::string& HostRoot() {
    static Fixture fixture;
    return fixture.root;
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = HostRoot() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void OpenInputAsDocument(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInput(name, data, size);
    std::string error;
    // By content, as `open` does: a package must reach the package reader, not the document
    // file's header check.
    IDataBase* db = document::OpenDocumentByContent(path, document::OpenAs::kOriginal, error);
    if (!db) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return;
    }
    if (!document::SaveDocument(db, HostRoot() + "/saved.phd", error)) __builtin_trap();
    document::CloseDocument(db);
}

}  // namespace pagehost::fuzz
