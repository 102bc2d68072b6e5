#include "file/AFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace adobe::afl {

bool AFile::Exists() const {
    if (path_.empty()) return false;
    std::error_code ec;
    return fs::exists(fs::symlink_status(path_, ec));
}

bool AFile::Delete() const {
    if (path_.empty()) return false;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path_, ec);
    if (!fs::exists(status)) return true;
    // remove() deletes only empty folders, so a folder with contents survives a stray call.
    fs::remove(path_, ec);
    return !ec && !Exists();
}

bool AFile::MakeFile(bool createFolders, std::string* error) const {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (path_.empty()) return fail("no path");
    std::error_code ec;
    if (createFolders) {
        const fs::path parent = fs::path(path_).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
    }
    // O_EXCL-free create: an existing file is opened and closed again untouched.
    // Non-blocking: a FIFO at the path would otherwise wait for a reader.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    ::close(fd);
    if (!fs::is_regular_file(path_, ec)) return fail("not a regular file");
    return true;
}

}  // namespace adobe::afl
