#include "types/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace pagehost::file {
namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr int kMaxLinks = 40;

std::string Reason(int error) { return std::strerror(error); }

std::string SizeText(std::uint64_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// Why a file of this type is not read or replaced; empty for a regular file.
std::string NotRegular(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close (a full disk reported late) can be seen.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

template <typename Buffer>
ReadResult ReadInto(const std::string& path, std::uint64_t maxBytes, Buffer& out, std::string& error) {
    out.clear();
    const auto fail = [&](ReadResult result, const std::string& why) {
        out.clear();
        error = "cannot read " + path + ": " + why;
        return result;
    };
    // Looked at before it is opened: opening a device can have effects of its own, and a FIFO
    // would wait for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int e = errno;
        return fail(e == ENOENT || e == ENOTDIR ? ReadResult::kMissing : ReadResult::kFailed, Reason(e));
    }
    if (const std::string why = NotRegular(info.st_mode); !why.empty()) return fail(ReadResult::kFailed, why);
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return fail(ReadResult::kFailed, "it is larger than the limit of " + SizeText(maxBytes));

    // Non-blocking, in case something else took the path's place since the look.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int e = errno;
        return fail(e == ENOENT || e == ENOTDIR ? ReadResult::kMissing : ReadResult::kFailed, Reason(e));
    }
    if (::fstat(fd.get(), &info) != 0) return fail(ReadResult::kFailed, Reason(errno));
    if (const std::string why = NotRegular(info.st_mode); !why.empty()) return fail(ReadResult::kFailed, why);

    out.reserve(static_cast<std::size_t>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), maxBytes)));
    char block[kBlock];
    for (;;) {
        const ssize_t got = ::read(fd.get(), block, sizeof block);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(ReadResult::kFailed, Reason(errno));
        }
        if (got == 0) break;
        if (out.size() + static_cast<std::size_t>(got) > maxBytes)
            return fail(ReadResult::kFailed, "it is larger than the limit of " + SizeText(maxBytes));
        out.insert(out.end(), block, block + got);
    }
    error.clear();
    return ReadResult::kRead;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, std::min(size, kBlock));
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes,
                         std::string& error) {
    return ReadInto(path, maxBytes, bytes, error);
}

ReadResult ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string& text,
                         std::string& error) {
    return ReadInto(path, maxBytes, text, error);
}

bool ResolveWriteTarget(const std::string& path, std::string& target, std::string& error) {
    target = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), link, sizeof link - 1);
        if (length < 0) {
            error = Reason(errno);
            return false;
        }
        const std::string to(link, static_cast<std::size_t>(length));
        target = !to.empty() && to.front() == '/' ? to : FolderOf(target) + "/" + to;
    }
    error = Reason(ELOOP);
    return false;
}

bool ReplaceFileContents(const std::string& path, const void* data, std::size_t size, std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = "cannot write " + path + ": " + why;
        return false;
    };
    std::string target;
    std::string why;
    if (!ResolveWriteTarget(path, target, why)) return fail(why);

    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists) {
        if (const std::string notRegular = NotRegular(info.st_mode); !notRegular.empty())
            return fail(notRegular);
        // The write bits, not access(): a person who made the file read-only meant it, also
        // for a process that could write it anyway.
        if ((info.st_mode & 0222) == 0) return fail("it is read-only");
        if (::access(target.c_str(), W_OK) != 0) return fail(Reason(errno));
    } else if (errno != ENOENT) {
        return fail(Reason(errno));
    }

    const std::string temporary = target + kSavingSuffix;
    // Left by a write that was interrupted (a kill, a power loss): never the person's own file.
    struct stat stale {};
    if (::lstat(temporary.c_str(), &stale) == 0) {
        if (S_ISDIR(stale.st_mode)) return fail("a folder " + temporary + " is in the way");
        if (::unlink(temporary.c_str()) != 0)
            return fail("cannot remove " + temporary + ": " + Reason(errno));
    }

    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         exists ? 0600 : 0666));
    if (fd.get() < 0) return fail(Reason(errno));
    const auto abandon = [&](int e) {
        ::unlink(temporary.c_str());
        return fail(Reason(e));
    };
    if (exists) {
        // The owner only changes for a process allowed to change it; otherwise the new file is
        // this process's, as any rewritten file would be.
        [[maybe_unused]] const int owned = ::fchown(fd.get(), info.st_uid, info.st_gid);
        if (::fchmod(fd.get(), info.st_mode & 07777) != 0) return abandon(errno);
    }
    if (!WriteAll(fd.get(), static_cast<const char*>(data), size)) return abandon(errno);
    if (::fsync(fd.get()) != 0) return abandon(errno);
    if (!fd.Close()) return abandon(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return abandon(errno);

    // The rename itself reaches the disk only with its folder.
    Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    error.clear();
    return true;
}

}  // namespace pagehost::file
