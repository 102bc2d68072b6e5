#include "types/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

namespace pagehost::file {
namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr int kMaxLinks = 40;

std::string Reason(int error) { return std::strerror(error); }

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
        return fail(ReadResult::kFailed, TooLargeReason(maxBytes));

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
            return fail(ReadResult::kFailed, TooLargeReason(maxBytes));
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

// Whether `name` (a file name in the target's folder) is a temporary file of a write to the
// file named `base`: "BASE.saving", as older writers named it, or "BASE.saving-" and letters
// and digits.
bool IsTemporaryOf(const std::string& name, const std::string& base) {
    const std::string stem = base + kSavingSuffix;
    if (name.compare(0, stem.size(), stem) != 0) return false;
    if (name.size() == stem.size()) return true;
    if (name[stem.size()] != '-' || name.size() == stem.size() + 1) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()) + 1, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporary files of writes to `target` that were interrupted (a kill, a power
// loss). A writer holds a lock on its temporary file until it is renamed or removed, so one
// that can be locked has no writer any more; folders and other files are left alone.
void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string base =
        target.substr(target.find_last_of('/') == std::string::npos ? 0 : target.find_last_of('/') + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir))
        if (IsTemporaryOf(entry->d_name, base)) stale.push_back(folder + "/" + entry->d_name);
    ::closedir(dir);
    for (const std::string& path : stale) {
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info {};
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        ::unlink(path.c_str());
    }
}

// A name for this writer's temporary file that no other writer uses: the process and random
// bits (the exclusive creation tries another on the rare clash).
std::string TemporaryName(const std::string& target) {
    std::random_device random;
    const std::uint64_t value =
        (static_cast<std::uint64_t>(random()) << 32 | random()) ^ static_cast<std::uint64_t>(::getpid());
    constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = target + kSavingSuffix + "-";
    for (std::uint64_t rest = value; name.size() < target.size() + 8 + 12; rest /= 36)
        name += kDigits[rest % 36];
    return name;
}

// Creates and locks this writer's own temporary file beside `target`; answers its descriptor
// (-1 with errno set) and its path in `temporary`.
int OpenOwnTemporary(const std::string& target, mode_t mode, std::string& temporary) {
    RemoveStaleTemporaries(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = TemporaryName(target);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Another writer's clean-up may have taken the file between its making and the lock:
        // then the path no longer names it, and a fresh name is tried.
        struct stat own {
        }, named{};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &own) == 0 && ::lstat(temporary.c_str(), &named) == 0 &&
            own.st_ino == named.st_ino && own.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string SizeText(std::uint64_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string TooLargeReason(std::uint64_t maxBytes) {
    return "it is larger than the limit of " + SizeText(maxBytes);
}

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

    // Each writer has its own temporary file, locked while it is written: two writers of one
    // file never remove or rename each other's, and the last rename wins whole.
    std::string temporary;
    Descriptor fd(OpenOwnTemporary(target, exists ? 0600 : 0666, temporary));
    if (fd.get() < 0) return fail(Reason(errno));
    // The lock goes with the last descriptor of the file: this one holds it past the close below
    // until the rename is done.
    const Descriptor locked(::dup(fd.get()));
    const auto abandon = [&](int e) {
        ::unlink(temporary.c_str());
        return fail(Reason(e));
    };
    if (locked.get() < 0) return abandon(errno);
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
