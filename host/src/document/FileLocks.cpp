#include "FileLocks.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace pagehost::document {

std::string LockFileOf(const std::string& path) {
    const fs::path file(path);
    return (file.parent_path() / ("." + file.filename().string() + ".lock")).string();
}

std::string Describe(const FileHolder& holder) {
    std::string text = "pagehost process " + std::to_string(holder.pid);
    if (!holder.user.empty()) text += " of " + holder.user;
    if (!holder.host.empty()) text += " on " + holder.host;
    if (!holder.since.empty()) text += " since " + holder.since;
    return text;
}

namespace locks {
namespace {

std::string ThisHost() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return std::string();
    return name;
}

std::string ThisUser() {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name) return entry->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : std::string();
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// The lock's lines: "pagehost", the process number, the user, the machine, the time taken.
std::optional<FileHolder> Read(const std::string& lock) {
    std::ifstream in(lock);
    if (!in) return std::nullopt;
    std::string magic, pid;
    FileHolder holder;
    if (!std::getline(in, magic) || magic != "pagehost" || !std::getline(in, pid)) return std::nullopt;
    std::getline(in, holder.user);
    std::getline(in, holder.host);
    std::getline(in, holder.since);
    char* end = nullptr;
    holder.pid = std::strtol(pid.c_str(), &end, 10);
    if (holder.pid <= 0 || !end || *end != '\0') return std::nullopt;
    return holder;
}

// Whether the holder's process still runs. A lock of another machine cannot be checked from
// here: it counts as held.
bool Alive(const FileHolder& holder) {
    if (!holder.host.empty() && holder.host != ThisHost()) return true;
    return ::kill(static_cast<pid_t>(holder.pid), 0) == 0 || errno == EPERM;
}

bool Ours(const FileHolder& holder) {
    return holder.pid == static_cast<long>(::getpid()) && (holder.host.empty() || holder.host == ThisHost());
}

}  // namespace

std::optional<FileHolder> OtherHolder(const std::string& path) {
    const std::optional<FileHolder> holder = Read(LockFileOf(path));
    if (!holder || Ours(*holder) || !Alive(*holder)) return std::nullopt;
    return holder;
}

bool Take(const std::string& path) {
    if (OtherHolder(path)) return false;
    const std::string lock = LockFileOf(path);
    std::ostringstream text;
    text << "pagehost\n" << ::getpid() << '\n' << ThisUser() << '\n' << ThisHost() << '\n' << Now() << '\n';
    const std::string bytes = text.str();
    // Written aside and renamed over a stale lock in one step, so that a reader never sees half.
    const std::string aside = lock + "." + std::to_string(::getpid());
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    // A link that fails names a lock taken meanwhile by another session: it keeps it.
    std::error_code ec;
    const bool taken =
        written && (::link(aside.c_str(), lock.c_str()) == 0 ||
                    (errno == EEXIST && !OtherHolder(path) && (fs::rename(aside, lock, ec), !ec)));
    fs::remove(aside, ec);
    return taken;
}

void Release(const std::string& path) {
    const std::string lock = LockFileOf(path);
    const std::optional<FileHolder> holder = Read(lock);
    std::error_code ec;
    if (holder && Ours(*holder)) fs::remove(lock, ec);
}

}  // namespace locks
}  // namespace pagehost::document
