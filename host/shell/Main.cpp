// pagehost: the host's command-line front. Loads the plug-ins of a folder, then runs commands
// from a script, from -c, from the terminal (with line editing and history) or from standard
// input when no terminal is attached.
#include <readline/history.h>
#include <readline/readline.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "HostClock.h"
#include "HostRuntime.h"
#include "HostSettings.h"
#include "Shell.h"

namespace fs = std::filesystem;
using namespace pagehost;

namespace {

// Exit codes: 0 on success, 1 when a command fails or shut-down reports a message, 2 for bad
// arguments, a missing script or a root folder that cannot be made.
constexpr int kExitOk = 0;
constexpr int kExitCommandFailed = 1;
constexpr int kExitBadArguments = 2;

const char* const kUsage =
    "usage: pagehost [--plugins DIR] [--root DIR] [--script FILE | -c \"CMD; CMD\"] [--clock SECONDS] "
    "[--seed N] [--setting NAME=VALUE] [--locale WORD]\n";

// Holds what the command line asked for; `script` and `commands` are mutually exclusive, and
// `hasCommands` records that -c was given even when its text is empty.
struct Arguments {
    HostOptions options;
    std::string script;
    std::string commands;
    bool hasCommands = false;
};

std::string ExecutableDir() {
    std::error_code ec;
    // Reading the /proc symlink works only where /proc exists; on any error the current folder "."
    // stands in, so the default plug-in folder becomes "./../plugins" normalised to "../plugins".
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

// Flags are handled left to right and a repeated flag overwrites the earlier one; --clock, --seed
// and --setting take effect at once, so they stay applied even if a later argument makes parsing
// fail.
bool ParseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argv entry as the flag's value and advances `i` past it; returns false
        // when the flag is the last argument.
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (arg == "--plugins") {
            if (!value(args.options.pluginsDir)) return false;
        } else if (arg == "--root") {
            if (!value(args.options.rootDir)) return false;
        } else if (arg == "--script") {
            if (!value(args.script)) return false;
        } else if (arg == "-c") {
            if (!value(args.commands)) return false;
            args.hasCommands = true;
        } else if (arg == "--clock" || arg == "--seed") {
            std::string number;
            if (!value(number)) return false;
            char* end = nullptr;
            errno = 0;
            const long long parsed = std::strtoll(number.c_str(), &end, 10);
            // Base 10 with a full-string check rejects "", "12x" and overflow; --clock may be
            // negative, while --seed must lie in 0..4294967295 so the cast to uint32_t keeps it
            // unchanged.
            if (number.empty() || *end != '\0' || errno == ERANGE ||
                (arg == "--seed" && (parsed < 0 || parsed > 0xFFFFFFFFll))) {
                std::cerr << "error: " << arg << " needs a whole number: " << number << '\n';
                return false;
            }
            if (arg == "--clock") {
                pagehost::clock::SetFixedTime(parsed);
            } else {
                pagehost::clock::UseRepeatableRandom(static_cast<uint32_t>(parsed));
            }
        } else if (arg == "--setting") {
            std::string assignment;
            if (!value(assignment)) return false;
            const auto equals = assignment.find('=');
            // The split is at the first '=', so "a=b=c" sets `a` to "b=c" and "a=" sets `a` to an
            // empty value, while "=x" (empty name) is rejected.
            if (equals == std::string::npos || equals == 0) {
                std::cerr << "error: --setting needs NAME=VALUE: " << assignment << '\n';
                return false;
            }
            SetHostSetting(assignment.substr(0, equals), assignment.substr(equals + 1));
        } else if (arg == "--locale") {
            std::string word;
            if (!value(word)) return false;
            char* end = nullptr;
            errno = 0;
            // Base 0 accepts decimal, "0x" hex and leading-zero octal, so "0x409" and "1033" both
            // give 1033; anything above 0xFFFF fails.
            const unsigned long parsed = std::strtoul(word.c_str(), &end, 0);
            if (word.empty() || *end != '\0' || errno == ERANGE || parsed > 0xFFFF) {
                std::cerr << "error: --locale needs a 16-bit number: " << word << '\n';
                return false;
            }
            args.options.uiLocaleWord = static_cast<int32_t>(parsed);
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            // Exits before any later check, so --help wins even alongside invalid flags that come
            // after it.
            std::exit(kExitOk);
        } else {
            std::cerr << "error: unknown argument: " << arg << '\n';
            return false;
        }
    }
    // Giving both --script and -c returns false with no message of its own; main then prints the
    // usage line.
    if (!args.script.empty() && args.hasCommands) return false;
    if (args.options.pluginsDir.empty())
        args.options.pluginsDir = (fs::path(ExecutableDir()) / ".." / "plugins").lexically_normal().string();
    if (args.options.rootDir.empty()) {
        const char* home = std::getenv("HOME");
        // With HOME unset the root becomes ".pagehost" relative to the current folder.
        args.options.rootDir = (fs::path(home ? home : ".") / ".pagehost").string();
    }
    return true;
}

// Runs the lines of a stream; `name` labels errors with the line number. Stops at the first
// failed command so that a script never goes on from a state it did not expect.
int RunStream(shell::Context& context, std::istream& in, const std::string& name) {
    std::string line;
    int number = 0;
    // `quitRequested` is tested before each read, so a quit command stops the stream without
    // consuming more lines.
    while (!context.quitRequested && std::getline(in, line)) {
        ++number;
        if (!shell::RunLine(context, line, std::cerr, name + ":" + std::to_string(number)))
            return kExitCommandFailed;
    }
    return kExitOk;
}

int RunCommandString(shell::Context& context, const std::string& commands) {
    std::string piece;
    std::istringstream in(commands);
    int number = 0;
    // Splitting on ';' has no quoting, so a ';' can never sit inside a command; "a;;b" runs an
    // empty second piece labelled "-c:2".
    while (!context.quitRequested && std::getline(in, piece, ';')) {
        ++number;
        if (!shell::RunLine(context, piece, std::cerr, "-c:" + std::to_string(number)))
            return kExitCommandFailed;
    }
    return kExitOk;
}

int RunInteractive(shell::Context& context) {
    const std::string historyFile = (fs::path(context.host.Options().rootDir) / "pagehost_history").string();
    // A missing history file on first use is not treated as an error.
    read_history(historyFile.c_str());
    int status = kExitOk;
    while (!context.quitRequested) {
        char* raw = readline("pagehost> ");
        if (!raw) break;
        const std::string line = raw;
        std::free(raw);
        // Blank lines still run but are kept out of history.
        if (line.find_first_not_of(" \t") != std::string::npos) add_history(line.c_str());
        // Unlike scripts, a failed command does not end the session; it only makes the exit status
        // 1.
        if (!shell::RunLine(context, line, std::cerr, "")) status = kExitCommandFailed;
    }
    std::error_code ec;
    // Makes sure the root exists before the history file is written into it.
    fs::create_directories(context.host.Options().rootDir, ec);
    write_history(historyFile.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::cerr << kUsage;
        return kExitBadArguments;
    }
    // The script is checked before the root is made and plug-ins load, so a mistyped path costs no
    // start-up work.
    if (!args.script.empty() && !fs::is_regular_file(args.script)) {
        std::cerr << "error: no such script: " << args.script << '\n';
        return kExitBadArguments;
    }

    // Every per-user and application folder, and every relative document path, lies under the
    // root, so it must exist before anything is read or written there.
    std::error_code rootError;
    fs::create_directories(args.options.rootDir, rootError);
    if (rootError) {
        std::cerr << "error: cannot make the root folder " << args.options.rootDir << ": "
                  << rootError.message() << '\n';
        return kExitBadArguments;
    }

    HostRuntime host(args.options);
    host.Start();
    // Start-up messages go to standard output and do not change the exit status.
    for (const auto& message : host.Messages()) std::cout << "loader: " << message << '\n';

    shell::Context context{host, std::cout};
    int status = kExitOk;
    if (!args.script.empty()) {
        std::ifstream in(args.script);
        status = RunStream(context, in, args.script);
    } else if (args.hasCommands) {
        status = RunCommandString(context, args.commands);
    } else if (isatty(STDIN_FILENO)) {
        status = RunInteractive(context);
    } else {
        status = RunStream(context, std::cin, "stdin");
    }
    // Shut-down has its own failures (defaults not saved, bosses still alive): they must reach
    // the person and the exit status, not vanish with the process.
    const size_t reported = host.Messages().size();
    host.Quit();
    // Flushes command output so it appears before the shut-down errors written to standard error.
    std::cout.flush();
    for (size_t i = reported; i < host.Messages().size(); ++i) {
        std::cerr << "error: " << host.Messages()[i] << '\n';
        status = kExitCommandFailed;
    }
    return status;
}
