#include "QuarnelBrowser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "IHostSettingsUtils.h"
#include "QuarnelAddress.h"
#include "QuarnelCoreID.h"

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool Headless() {
    if (QueryHostSetting(kQuarnelBrowserSetting, "auto") == "print") return true;
    return !::isatty(STDIN_FILENO) || !HasDisplay();
}

// Starts xdg-open detached: the intermediate child exits at once and is reaped here, so the
// opener (which may wait for the browser) neither blocks the host nor stays behind as a zombie.
// The address is one argument; no shell ever sees it. A pipe closed on exec tells whether the
// opener started: it reaches end-of-file when exec succeeds, and carries errno when it fails.
bool StartOpener(const std::string& url) {
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0) return false;
    int started[2];
    if (::pipe2(started, O_CLOEXEC) != 0) {
        ::close(devNull);
        return false;
    }
    char program[] = "xdg-open";
    char* const argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(devNull);
        ::close(started[0]);
        ::close(started[1]);
        return false;
    }
    if (child == 0) {
        ::setsid();
        const pid_t opener = ::fork();
        if (opener == 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
            ::execvp(program, argv);
            const int error = errno;
            [[maybe_unused]] const ssize_t told = ::write(started[1], &error, sizeof error);
            ::_exit(127);
        }
        if (opener < 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t told = ::write(started[1], &error, sizeof error);
        }
        ::_exit(0);
    }
    ::close(devNull);
    ::close(started[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            ::close(started[0]);
            return false;
        }
    }
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(started[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(started[0]);
    return got == 0;
}

}  // namespace

ErrorCode QuarnelBrowser::Open(const std::string& text) {
    const std::optional<QuarnelAddress> address = QuarnelAddress::Parse(text);
    if (!address) return kFailure;
    const std::string url = address->ToString();
    if (Headless()) {
        std::cout << "open-url " << url << std::endl;
        return kSuccess;
    }
    return StartOpener(url) ? kSuccess : kFailure;
}
