// pagehost: the host's command-line front. Loads the plug-ins of a folder, opens the documents
// named on the command line, then runs commands from a script, from -c, from the terminal (with
// line editing and history) or from standard input when no terminal is attached.
#include <readline/history.h>
#include <readline/readline.h>
#include <poll.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <mutex>
#include <streambuf>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "DialogAnswers.h"
#include "FileDialogAnswers.h"
#include "PersonInput.h"
#include "HostClock.h"
#include "HostRuntime.h"
#include "Fixture.h"
#include "HostSettings.h"
#include "ProgressAnswers.h"
#include "Recovery.h"
#include "CommandProcessor.h"
#include "Shell.h"
#include "WidgetTree.h"

namespace fs = std::filesystem;
using namespace pagehost;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitCommandFailed = 1;
constexpr int kExitBadArguments = 2;

const char* const kUsage =
    "usage: pagehost [--plugins DIR] [--root DIR] [--script FILE | -c \"CMD; CMD\"] [--echo] "
    "[--verbose] [--clock SECONDS] [--seed N] [--setting NAME=VALUE] [--locale WORD] [--answer \"KIND ...\"] "
    "[--version] [--help] [FILE...]\n";

// What --help prints after the usage line: each option.
const char* const kOptionHelp =
    "Runs commands on the plug-ins of a folder: from the terminal (a prompt; type help), a script or -c.\n"
    "  --plugins DIR        the plug-ins folder (default: ../plugins beside the program)\n"
    "  --root DIR           the folder every per-user and application folder lies under, and\n"
    "                       where commands' relative files go (default: ~/.pagehost)\n"
    "  --script FILE        runs the commands of FILE, one a line; stops at the first that fails\n"
    "  -c \"CMD; CMD\"        runs the commands given, separated by ';' outside double quotes\n"
    "  --echo               prints each command of a script or -c before its output\n"
    "  --verbose            reports name everything they count\n"
    "  --clock SECONDS      a fixed clock (seconds since 1970), for repeatable runs\n"
    "  --seed N             repeatable random numbers from seed N\n"
    "  --setting NAME=VALUE sets a host setting (quarnel.server=URL: the maker's server)\n"
    "  --locale WORD        the user-interface locale, a 16-bit number (0x0100)\n"
    "  --answer \"KIND ...\"  queues an answer for the start-up's alerts and dialogs, as answer does\n"
    "  --version            prints the application's version and locale, then ends\n"
    "  --help, -h           prints this\n"
    "  FILE...              documents to open first, found from the current folder (the last in front)\n"
    "Exit status: 0 when every command succeeded, 1 when one failed, 2 for bad arguments; at the\n"
    "terminal, 1 only when the last command (quit among them) failed, and pagehost says so.\n";

struct Arguments {
    HostOptions options;
    std::string script;
    std::string commands;
    bool hasCommands = false;
    bool echo = false;
    bool version = false;
    std::vector<std::string> documents;
    std::vector<std::string> answers;  // `answer` commands' arguments, queued before the start
    // What the options set in the run itself (clock, random numbers, host settings), applied once
    // the runtime is made and before it starts.
    std::vector<std::function<void()>> runSetUp;
};

// A refusal of the command line: the message says why, and pagehost ends with status 2.
struct BadArguments {
    std::string message;
};

std::string ExecutableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

long long WholeNumber(const std::string& option, const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE ||
        (option == "--seed" && (parsed < 0 || parsed > 0xFFFFFFFFll)))
        throw BadArguments{option + " needs a whole number: " + text};
    return parsed;
}

// Options take their value from the next argument; what follows `--` and every argument that
// is not an option names a document.
Arguments ParseArguments(int argc, char** argv) {
    Arguments args;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            args.documents.push_back(arg);
            continue;
        }
        const auto value = [&](const char* what) {
            if (i + 1 >= argc) throw BadArguments{arg + " needs a value (" + what + ")"};
            return std::string(argv[++i]);
        };
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--plugins") {
            args.options.pluginsDir = value("DIR");
        } else if (arg == "--root") {
            args.options.rootDir = value("DIR");
        } else if (arg == "--script") {
            args.script = value("FILE");
            if (args.script.empty()) throw BadArguments{"--script needs a file name"};
        } else if (arg == "-c") {
            args.commands = value("\"CMD; CMD\"");
            args.hasCommands = true;
        } else if (arg == "--echo") {
            args.echo = true;
        } else if (arg == "--verbose") {
            args.runSetUp.push_back([] { pagehost::alert::SetVerboseReports(true); });
        } else if (arg == "--clock") {
            args.runSetUp.push_back(
                [seconds = WholeNumber(arg, value("SECONDS"))] { pagehost::clock::SetFixedTime(seconds); });
        } else if (arg == "--seed") {
            args.runSetUp.push_back([seed = static_cast<uint32_t>(WholeNumber(arg, value("N")))] {
                pagehost::clock::UseRepeatableRandom(seed);
            });
        } else if (arg == "--setting") {
            const std::string assignment = value("NAME=VALUE");
            const auto equals = assignment.find('=');
            if (equals == std::string::npos || equals == 0)
                throw BadArguments{"--setting needs NAME=VALUE: " + assignment};
            args.runSetUp.push_back([name = assignment.substr(0, equals),
                                     value = assignment.substr(equals + 1)] { SetHostSetting(name, value); });
        } else if (arg == "--locale") {
            const std::string word = value("WORD");
            char* end = nullptr;
            errno = 0;
            const unsigned long parsed = std::strtoul(word.c_str(), &end, 0);
            if (word.empty() || *end != '\0' || errno == ERANGE || parsed > 0xFFFF)
                throw BadArguments{"--locale needs a 16-bit number: " + word};
            args.options.uiLocaleWord = static_cast<int32_t>(parsed);
        } else if (arg == "--answer") {
            args.answers.push_back(value("KIND ..."));
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << kOptionHelp;
            std::exit(kExitOk);
        } else if (arg == "--version") {
            args.version = true;
        } else {
            throw BadArguments{"unknown option: " + arg};
        }
    }
    // One source of commands: a script and -c together would leave it open which runs first.
    if (!args.script.empty() && args.hasCommands)
        throw BadArguments{"--script and -c cannot be used together"};
    if (args.options.pluginsDir.empty())
        args.options.pluginsDir = (fs::path(ExecutableDir()) / ".." / "plugins").lexically_normal().string();
    if (args.options.rootDir.empty()) {
        const char* home = std::getenv("HOME");
        args.options.rootDir = (fs::path(home ? home : ".") / ".pagehost").string();
    }
    return args;
}

// Refuses what would make the run meaningless before anything starts: a plug-ins folder that
// cannot be listed (pagehost would run without the plug-ins asked for and say nothing), a
// script or a document that is not there. Documents are made absolute here, because the working
// folder is where a person names them from (commands name theirs under the root).
void CheckFiles(Arguments& args) {
    const std::string& plugins = args.options.pluginsDir;
    std::error_code ec;
    if (!fs::is_directory(plugins, ec)) {
        throw BadArguments{"cannot read the plug-ins folder " + plugins + ": " +
                           (ec                    ? ec.message()
                            : fs::exists(plugins) ? "not a folder"
                                                  : "no such folder")};
    }
    fs::directory_iterator listing(plugins, ec);
    if (ec) throw BadArguments{"cannot read the plug-ins folder " + plugins + ": " + ec.message()};
    if (!args.script.empty() && !fs::is_regular_file(args.script))
        throw BadArguments{"no such script: " + args.script};
    for (std::string& document : args.documents) {
        if (!fs::is_regular_file(document)) throw BadArguments{"no such document: " + document};
        document = fs::absolute(document).lexically_normal().string();
    }
}

// With --echo, a `## ` comment is printed as a section heading and each command after the
// prompt before its output, so that a recorded session reads as a person's.
struct Echo {
    bool on = false;
    bool headed = false;  // a heading was printed: the next one is set apart by a blank line
};

bool RunOne(shell::Context& context, const std::string& line, const std::string& where, Echo& echo) {
    if (echo.on) {
        const size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 3, "## ") == 0) {
            context.out << (echo.headed ? "\n" : "") << "== " << line.substr(start + 3) << " ==\n";
            echo.headed = true;
        } else if (start != std::string::npos && line[start] != '#') {
            context.out << "pagehost> " << line.substr(start) << '\n';
        }
        context.out.flush();
    }
    return shell::RunLine(context, line, std::cerr, where);
}

// The lines of a script, a stream or -c, run one at a time. A modal dialog left open for the
// script (`answer dialog ... open`) runs the lines after the one that opened it through Step()
// until one of them closes it, so that a line's failure stops the script there too.
class LineSource {
public:
    LineSource(shell::Context& context, Echo& echo) : context_(context), echo_(echo) {}
    virtual ~LineSource() = default;

    /// Runs every line left (the end, `quit` or a failure stops it).
    int RunAll() {
        const ui::DialogStepRunner previous = ui::SetDialogStepRunner([this] { return Step(); });
        while (Step()) {
        }
        ui::SetDialogStepRunner(previous);
        return failed_ ? kExitCommandFailed : kExitOk;
    }

protected:
    /// The next line and where it stands (`script.phs:4`); false at the end.
    virtual bool Next(std::string& line, std::string& where) = 0;
    bool failed_ = false;

private:
    bool Step() {
        if (failed_ || context_.quitRequested) return false;
        std::string line, where;
        if (!Next(line, where)) return false;
        if (!failed_ && !RunOne(context_, line, where, echo_)) failed_ = true;
        return !failed_;
    }

    shell::Context& context_;
    Echo& echo_;
};

// Runs the lines of a stream; `name` labels errors with the line number. Stops at the first
// failed command so that a script never goes on from a state it did not expect.
class StreamLines : public LineSource {
public:
    StreamLines(shell::Context& context, Echo& echo, std::istream& in, std::string name)
        : LineSource(context, echo), in_(in), name_(std::move(name)) {}

private:
    bool Next(std::string& line, std::string& where) override {
        const shell::LineRead read = shell::ReadScriptLine(in_, line);
        if (read == shell::LineRead::kEnd) return false;
        where = name_ + ":" + std::to_string(++number_);
        if (read == shell::LineRead::kTooLong) {
            // Only the start is shown: the line may be megabytes long.
            std::cerr << "error: " << where << ": the line is longer than " << shell::kMaxScriptLineBytes
                      << " bytes (it starts \"" << textsupport::Printable(line.substr(0, 40))
                      << "\"); the script stops here\n";
            failed_ = true;
        }
        return true;
    }

    std::istream& in_;
    std::string name_;
    int number_ = 0;
};

class CommandStringLines : public LineSource {
public:
    CommandStringLines(shell::Context& context, Echo& echo, const std::string& commands)
        : LineSource(context, echo), pieces_(shell::SplitCommandString(commands)) {}

private:
    bool Next(std::string& line, std::string& where) override {
        if (next_ == pieces_.size()) return false;
        line = pieces_[next_++];
        where = "-c:" + std::to_string(next_);
        return true;
    }

    std::vector<std::string> pieces_;
    size_t next_ = 0;
};

int RunStream(shell::Context& context, std::istream& in, const std::string& name, Echo& echo) {
    return StreamLines(context, echo, in, name).RunAll();
}

int RunCommandString(shell::Context& context, const std::string& commands, Echo& echo) {
    return CommandStringLines(context, echo, commands).RunAll();
}

// The prompt names the modal dialog the commands act in while one is open.
std::string Prompt() {
    ui::WidgetInfo info;
    IPMUnknown* dialog = ui::FrontDialog();
    if (dialog && ui::DescribeWidget(dialog, info))
        return "pagehost [" + textsupport::Printable(info.text) + "]> ";
    return "pagehost> ";
}

// Ctrl-C at the terminal. The signal only counts the presses; what a press means is decided
// where it is taken: at the prompt it clears the line (or cancels the open modal dialog, or
// asks to quit), during a command it answers the cancel of a progress bar that allows one, and
// other work runs to its end.
volatile sig_atomic_t interrupts = 0;

void CountInterrupt(int) { interrupts = interrupts + 1; }

// The terminal closed (SIGHUP) or the session was told to end (SIGTERM): taken where the person
// would next be waited for, which then ends the session with its unsaved work written aside.
volatile sig_atomic_t endRequested = 0;

void RequestEnd(int) { endRequested = 1; }

// While the person works at the terminal: the documents with unsaved changes are written aside
// (Recovery.h) when a command line has run since the last time and the interval has passed,
// from the waits for the person between commands.
shell::Context* recoveryContext = nullptr;
bool linesSinceAside = false;
std::chrono::steady_clock::time_point asideDue;

void WriteAsideWhenDue() {
    const auto now = std::chrono::steady_clock::now();
    if (!recoveryContext || now < asideDue) return;
    asideDue = now + shell::RecoveryInterval();
    if (!linesSinceAside || cmd::CommandDepth() > 0) return;
    linesSinceAside = false;
    shell::WriteRecoveryData(*recoveryContext, std::cerr);
}

bool TakeInterrupt() {
    if (interrupts == 0) return false;
    interrupts = 0;
    return true;
}

// What reading a typed line gave.
enum class Typed { kLine, kEnd, kInterrupted };

// The line readline handed over (its callback interface, so that a Ctrl-C between keys is seen).
struct TypedLine {
    bool done = false;
    bool end = false;
    std::string text;
};
TypedLine typed;

void TakeTypedLine(char* raw) {
    typed.done = true;
    typed.end = raw == nullptr;
    if (raw) typed.text = raw;
    std::free(raw);
    rl_callback_handler_remove();
}

// Tells the notice of long work that the person is asked (true) or answered (false).
void PersonWaits(bool waits);

// Reads one line with line editing. kInterrupted for a Ctrl-C, with `line` holding what had
// been typed (now cleared from the screen); kEnd for Ctrl-D at an empty line or the input's end.
Typed ReadTyped(const std::string& prompt, std::string& line) {
    typed = TypedLine();
    PersonWaits(true);
    // Ctrl-C is let through only while waiting for a key, so none is lost between the test and
    // the wait.
    sigset_t block, previous;
    sigemptyset(&block);
    sigaddset(&block, SIGINT);
    sigaddset(&block, SIGHUP);
    sigaddset(&block, SIGTERM);
    sigprocmask(SIG_BLOCK, &block, &previous);
    rl_callback_handler_install(prompt.c_str(), TakeTypedLine);
    Typed result = Typed::kLine;
    while (!typed.done) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(STDIN_FILENO, &readable);
        // A Ctrl-C pressed since the question was printed (before the wait) counts too.
        // The wait ends in time for the next writing aside of unsaved work.
        timespec untilAside{};
        const timespec* timeout = nullptr;
        if (recoveryContext) {
            const auto left = std::max(asideDue - std::chrono::steady_clock::now(),
                                       std::chrono::steady_clock::duration::zero());
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
            untilAside.tv_sec = static_cast<time_t>(seconds.count());
            untilAside.tv_nsec = static_cast<long>(std::chrono::nanoseconds(left - seconds).count());
            timeout = &untilAside;
        }
        const int ready = interrupts || endRequested
                              ? -1
                              : pselect(STDIN_FILENO + 1, &readable, nullptr, nullptr, timeout, &previous);
        if (ready == 0) {
            WriteAsideWhenDue();
            continue;
        }
        if (endRequested) {
            rl_callback_handler_remove();
            typed.done = typed.end = true;
            break;
        }
        if (ready < 0 && (interrupts || errno == EINTR)) {
            if (!TakeInterrupt()) continue;
            line.assign(rl_line_buffer ? rl_line_buffer : "", static_cast<size_t>(rl_end));
            rl_free_line_state();
            rl_callback_sigcleanup();
            rl_replace_line("", 0);
            rl_point = rl_end = 0;
            std::fputs("^C\n", stdout);
            std::fflush(stdout);
            rl_callback_handler_remove();
            result = Typed::kInterrupted;
            break;
        }
        if (ready < 0) {
            rl_callback_handler_remove();
            typed.done = typed.end = true;
            break;
        }
        rl_callback_read_char();
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    PersonWaits(false);
    if (result == Typed::kLine) {
        if (typed.end) return Typed::kEnd;
        line = typed.text;
    }
    return result;
}

// The person's answers to alerts and file dialogs, read with line editing as commands are: a
// Ctrl-C gives the cancel line (kPersonCancelLine), Ctrl-D the end of the input.
class TypedAnswers : public std::streambuf {
protected:
    int underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        std::string line;
        // The question printed its own prompt on the line.
        rl_already_prompted = 1;
        const Typed read = ReadTyped("", line);
        rl_already_prompted = 0;
        if (read == Typed::kEnd) return traits_type::eof();
        line_ = (read == Typed::kInterrupted ? std::string(kPersonCancelLine) : line) + "\n";
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string line_;
};

// The terminal stays in readline's mode (keys neither echoed nor gathered into lines by the
// terminal) for the whole session, not only while a line is read. A question prints its own
// prompt before its answer is read; a key typed between the two (Ctrl-D above all, which the
// terminal's line mode turns into an end-of-line marker that reaches readline as a NUL) would
// otherwise be taken by the terminal instead of by readline. Restored when the session ends.
class PreparedTerminal {
public:
    PreparedTerminal() {
        rl_initialize();
        rl_deprep_term_function = KeepPrepared;
        rl_prep_terminal(1);
    }
    ~PreparedTerminal() {
        rl_deprep_term_function = rl_deprep_terminal;
        rl_deprep_terminal();
    }
    PreparedTerminal(const PreparedTerminal&) = delete;
    PreparedTerminal& operator=(const PreparedTerminal&) = delete;

private:
    static void KeepPrepared() {}
};

// At the terminal the questions of the start-up (the plug-ins' alerts as they start, those of
// the documents of the command line) are answered as the commands' are: typed with line
// editing, Ctrl-C their Cancel (or No), never the end of pagehost.
class StartUpQuestions {
public:
    StartUpQuestions() {
        rl_catch_signals = 0;
        struct sigaction count {};
        count.sa_handler = CountInterrupt;
        count.sa_flags = SA_RESTART;
        sigemptyset(&count.sa_mask);
        sigaction(SIGINT, &count, &previous_);
        alert::SetInteractiveInput(&input_);
        file::SetFileDialogInput(&input_);
    }
    ~StartUpQuestions() {
        alert::SetInteractiveInput(&std::cin);
        file::SetFileDialogInput(&std::cin);
        sigaction(SIGINT, &previous_, nullptr);
    }
    StartUpQuestions(const StartUpQuestions&) = delete;
    StartUpQuestions& operator=(const StartUpQuestions&) = delete;

private:
    TypedAnswers answers_;
    std::istream input_{&answers_};
    struct sigaction previous_ {};
};

// Whether the terminal is gone (hung up): nobody is left to answer.
bool InputGone() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) == 1 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The progress bars' output at a terminal: what they write goes to the terminal, and when they
// last wrote is kept for the watcher below (which runs on a thread of its own).
class MarkedOutput : public std::streambuf {
public:
    explicit MarkedOutput(std::streambuf* to) : to_(to) {}
    bool WroteWithin(std::chrono::steady_clock::duration span) const {
        return std::chrono::steady_clock::now().time_since_epoch().count() - last_.load() < span.count();
    }

protected:
    int overflow(int c) override {
        Mark();
        return c == traits_type::eof() ? traits_type::not_eof(c) : to_->sputc(static_cast<char>(c));
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        Mark();
        return to_->sputn(text, count);
    }
    int sync() override { return to_->pubsync(); }

private:
    void Mark() { last_.store(std::chrono::steady_clock::now().time_since_epoch().count()); }
    std::streambuf* to_;
    std::atomic<std::chrono::steady_clock::rep> last_{0};
};

// Long work without a progress bar: when a command line has worked through a whole second
// (a twentieth of it on the processor at least: a loaded machine shares it out) with no bar
// drawn, a line "working..." tells the person at the terminal that it runs on (once a line).
// The time the person is waited for (a dialog's prompt, an alert's or a file dialog's
// question) counts for nothing: the span starts again when the answer comes.
class WorkingNotice {
public:
    explicit WorkingNotice(const MarkedOutput* bars) : bars_(bars), period_(Period()) {
        Restart();
        if (bars_) watcher_ = std::thread([this] { Watch(); });
    }
    ~WorkingNotice() {
        if (!watcher_.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        watcher_.join();
    }
    WorkingNotice(const WorkingNotice&) = delete;
    WorkingNotice& operator=(const WorkingNotice&) = delete;

    /// A line the person typed begins, the lines typed into an open dialog among them: it may
    /// say once that it works.
    void LineBegins() {
        std::lock_guard<std::mutex> lock(mutex_);
        printed_ = false;
        Restart();
    }
    /// A line typed into an open dialog ended: the work of the line that opened it goes on.
    void LineEnds() {
        std::lock_guard<std::mutex> lock(mutex_);
        Restart();
    }
    /// The person is asked (true) or has answered (false). While asked, nothing is printed.
    void PersonWaits(bool waits) {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_ += waits ? 1 : -1;
        Restart();
    }

private:
    static double ProcessorSeconds() {
        timespec used{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

    // The second a line works before the notice; PAGEHOST_WORKING_AFTER_MS sets another (at
    // least 10 ms), so that a test need not make work that lasts a second on any machine.
    static std::chrono::milliseconds Period() {
        const char* set = std::getenv("PAGEHOST_WORKING_AFTER_MS");
        long ms = 1000;
        if (set && *set) {
            char* end = nullptr;
            const long value = std::strtol(set, &end, 10);
            if (end && *end == '\0' && value >= 0) ms = value;
        }
        return std::chrono::milliseconds(std::max(10L, std::min(ms, 3600000L)));
    }

    // The span of work measured starts now (the mutex held, or before the watcher runs).
    void Restart() {
        spanStart_ = std::chrono::steady_clock::now();
        spanProcessor_ = ProcessorSeconds();
    }

    void Watch() {
        const auto tick = std::max(period_ / 10, std::chrono::milliseconds(1));
        const double busyShare = 0.05 * std::chrono::duration<double>(period_).count();
        std::unique_lock<std::mutex> lock(mutex_);
        while (!ended_.wait_for(lock, tick, [this] { return done_; })) {
            if (waiting_ > 0 || printed_ || std::chrono::steady_clock::now() - spanStart_ < period_) continue;
            const bool busy = ProcessorSeconds() - spanProcessor_ > busyShare;
            if (busy && !bars_->WroteWithin(period_)) {
                // Written with the lock held: a question that comes next waits for the line.
                static const char kWorking[] = "working...\n";
                if (::write(STDOUT_FILENO, kWorking, sizeof kWorking - 1) < 0) return;
                printed_ = true;
            }
            Restart();
        }
    }

    const MarkedOutput* bars_;
    const std::chrono::milliseconds period_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    bool printed_ = false;
    int waiting_ = 0;
    std::chrono::steady_clock::time_point spanStart_;
    double spanProcessor_ = 0;
    std::thread watcher_;
};

// The notice of the line the person typed that runs now (lines typed into a dialog it opened
// share it); none between lines.
WorkingNotice* workingNotice = nullptr;

void PersonWaits(bool waits) {
    if (workingNotice) workingNotice->PersonWaits(waits);
}

MarkedOutput* progressOutput = nullptr;  // set while a person at a terminal runs the commands

// The last command line the person ran that failed; empty once one after it succeeded.
std::string lastFailedLine;

// Runs a line the person typed, kept in the history. At the terminal the exit status is the
// last command's: a line that failed and was mended after it leaves no mark on it.
void RunPersonLine(shell::Context& context, const std::string& line, int& status) {
    const bool blank = line.find_first_not_of(" \t") == std::string::npos;
    if (!blank) add_history(line.c_str());
    interrupts = 0;
    bool ok = false;
    if (workingNotice) {
        // A line typed into a dialog that the running line opened.
        workingNotice->LineBegins();
        ok = shell::RunLine(context, line, std::cerr, "");
        workingNotice->LineEnds();
    } else {
        WorkingNotice notice(progressOutput);
        struct Shared {
            explicit Shared(WorkingNotice& notice) { workingNotice = &notice; }
            ~Shared() { workingNotice = nullptr; }
        } shared(notice);
        ok = shell::RunLine(context, line, std::cerr, "");
    }
    // A Ctrl-C no progress bar took: the work could not be stopped.
    if (TakeInterrupt()) context.out << "(Ctrl-C: this command cannot be cancelled; it ran to its end)\n";
    if (blank && ok) return;
    status = ok ? kExitOk : kExitCommandFailed;
    lastFailedLine = ok ? std::string() : line;
}

// Reads and runs one line from the person; false at the end of the input. Ctrl-C clears the
// line typed; at an empty line it cancels the open modal dialog, else the first asks for a
// second and the second quits as `quit` does (asking about unsaved changes). Ctrl-D quits as
// `quit` does, or cancels the open modal dialog.
bool RunTypedLine(shell::Context& context, int& status) {
    bool armed = false;  // a Ctrl-C at an empty prompt was pressed: the next one quits
    for (;;) {
        std::string line;
        const Typed read = ReadTyped(Prompt(), line);
        // The terminal closed or SIGTERM came: the session ends without asking.
        if (endRequested) return false;
        if (read == Typed::kLine) {
            linesSinceAside = true;
            RunPersonLine(context, line, status);
            return true;
        }
        if (read == Typed::kInterrupted) {
            if (line.find_first_not_of(" \t") != std::string::npos) continue;
            if (ui::FrontDialog()) {
                RunPersonLine(context, "cancel", status);
                return true;
            }
            if (!armed) {
                context.out << "(Ctrl-C again, Ctrl-D or quit leaves pagehost)" << std::endl;
                armed = true;
                continue;
            }
        } else if (ui::FrontDialog() || InputGone()) {
            return false;
        }
        context.out << "quit" << std::endl;
        RunPersonLine(context, "quit", status);
        return !InputGone();
    }
}

// Tab completion: readline asks what the word at the cursor completes to (shell::Completions);
// the answers wait here while readline takes them one by one.
const shell::CommandTable* completionCommands = nullptr;
std::string completionRoot;  // relative file names complete under the root
std::vector<std::string> completionWords;
size_t completionNext = 0;

char* NextCompletion(const char*, int state) {
    if (state == 0) completionNext = 0;
    if (completionNext >= completionWords.size()) return nullptr;
    return strdup(completionWords[completionNext++].c_str());
}

char** CompleteWord(const char* text, int start, int) {
    rl_attempted_completion_over = 1;  // the words of commands; file names as Completions gives them
    if (!completionCommands) return nullptr;
    std::string before(rl_line_buffer ? rl_line_buffer : "", static_cast<size_t>(start));
    if (rl_completion_quote_character != 0 && !before.empty()) before.pop_back();  // the open quote
    completionWords = shell::Completions(*completionCommands, before, text, completionRoot);
    // A folder is not the end of a file's name: no blank after it.
    rl_completion_append_character = completionWords.size() == 1 && !completionWords.front().empty() &&
                                             completionWords.front().back() == '/'
                                         ? '\0'
                                         : ' ';
    // A word typed without quotes that completes to one with blanks (a menu path, a row's name)
    // is put in quotes, so the line reads back as one word.
    if (rl_completion_quote_character == 0) {
        for (std::string& word : completionWords) {
            if (word.find_first_of(" \t") != std::string::npos) word = '"' + word + '"';
        }
    }
    return rl_completion_matches(text, NextCompletion);
}

int RunInteractive(shell::Context& context) {
    size_t loaded = 0;
    for (const auto& info : context.host.Plugins()) loaded += info.state == PluginState::Loaded ? 1 : 0;
    context.out << "pagehost: " << loaded << (loaded == 1 ? " plug-in" : " plug-ins")
                << " loaded; type help for the commands, quit to leave" << std::endl;
    const std::string historyFile = (fs::path(context.host.Options().rootDir) / "pagehost_history").string();
    read_history(historyFile.c_str());
    int status = kExitOk;
    context.interactive = true;
    // Ctrl-C is the person's, not the end of the run: readline leaves the signal to us.
    rl_catch_signals = 0;
    // Tab completes words as they are typed: only blanks part words, a double quote opens one.
    static char wordBreaks[] = " \t";
    static char quotes[] = "\"";
    completionCommands = &context.commands;
    completionRoot = context.host.Options().rootDir;
    rl_attempted_completion_function = CompleteWord;
    rl_completer_word_break_characters = wordBreaks;
    rl_completer_quote_characters = quotes;
    struct sigaction count {};
    count.sa_handler = CountInterrupt;
    count.sa_flags = SA_RESTART;
    sigemptyset(&count.sa_mask);
    struct sigaction previousAction {};
    sigaction(SIGINT, &count, &previousAction);
    struct sigaction end {};
    end.sa_handler = RequestEnd;
    end.sa_flags = SA_RESTART;
    sigemptyset(&end.sa_mask);
    struct sigaction previousHangUp {};
    struct sigaction previousTerminate {};
    sigaction(SIGHUP, &end, &previousHangUp);
    sigaction(SIGTERM, &end, &previousTerminate);
    recoveryContext = &context;
    asideDue = std::chrono::steady_clock::now() + shell::RecoveryInterval();
    progress::SetCancelRequests(TakeInterrupt);
    TypedAnswers answers;
    std::istream answerInput(&answers);
    alert::SetInteractiveInput(&answerInput);
    file::SetFileDialogInput(&answerInput);
    MarkedOutput marked(std::cout.rdbuf());
    std::ostream bars(&marked);
    if (::isatty(STDOUT_FILENO)) {
        progress::SetProgressOutput(&bars);
        progressOutput = &marked;
    }
    // A modal dialog that no queued answer closes stays open as it would before a person: the
    // lines typed next act in it (a failed one too) until one closes it; the end of the input
    // or `quit` cancels it.
    ui::SetUnansweredDialogsStay(true);
    const ui::DialogStepRunner previous = ui::SetDialogStepRunner(
        [&context, &status] { return !context.quitRequested && RunTypedLine(context, status); });
    while (!context.quitRequested && RunTypedLine(context, status)) {
    }
    ui::SetDialogStepRunner(previous);
    ui::SetUnansweredDialogsStay(false);
    progress::SetCancelRequests(nullptr);
    alert::SetInteractiveInput(&std::cin);
    file::SetFileDialogInput(&std::cin);
    if (progressOutput) progress::SetProgressOutput(&std::cout);
    progressOutput = nullptr;
    sigaction(SIGINT, &previousAction, nullptr);
    // Work not saved outlives a session that did not end by the person's word (the terminal
    // went, SIGTERM came): written aside for the next start. A session the person ended leaves
    // nothing aside.
    recoveryContext = nullptr;
    if (endRequested || !context.quitRequested)
        shell::WriteRecoveryData(context, std::cerr);
    else
        shell::RemoveRecoveryData(context);
    sigaction(SIGHUP, &previousHangUp, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
    context.interactive = false;
    std::error_code ec;
    fs::create_directories(context.host.Options().rootDir, ec);
    write_history(historyFile.c_str());
    if (status != kExitOk)
        std::cerr << "pagehost: exit status 1: the last command failed: "
                  << textsupport::Printable(lastFailedLine) << std::endl;
    return status;
}

// Opens the documents of the command line in order, the last one in front. The first that
// fails stops the run, as a failed command would.
int OpenDocuments(const std::vector<std::string>& documents) {
    for (const std::string& path : documents) {
        try {
            const shell::OpenedFile opened = shell::OpenDocumentFile(path);
            if (opened.db) std::cout << shell::OpenedLine(opened, path) << '\n';
        } catch (const shell::CommandError& e) {
            std::cerr << "error: " << path << ": " << e.message << '\n';
            return kExitCommandFailed;
        }
    }
    return kExitOk;
}

// Runs the commands from where the command line says: the script, -c, the person at the
// terminal, or standard input.
// Queues each `--answer` as the `answer` command would, without the after-command hooks of a
// host that has not started. Answers false (the error printed) for one the command refuses.
bool QueueAnswers(shell::Context& context, const std::vector<std::string>& answers) {
    for (const std::string& text : answers) {
        std::string error;
        const std::optional<shell::Args> words = shell::Tokenize(text, error);
        try {
            if (!words) throw shell::CommandError{error};
            // Queued before anything runs, as the option says: nothing is printed for it.
            std::ostream quiet(nullptr);
            shell::Context queueing{context.host, quiet, context.commands};
            if (context.commands.Has("answer")) context.commands.Run(queueing, "answer", *words);
        } catch (const shell::CommandError& e) {
            std::cerr << "error: --answer " << text << ": " << e.message << '\n';
            return false;
        }
    }
    return true;
}

int RunCommands(shell::Context& context, const Arguments& args) {
    Echo echo{args.echo};
    if (!args.script.empty()) {
        std::ifstream in(args.script);
        return RunStream(context, in, args.script, echo);
    }
    if (args.hasCommands) return RunCommandString(context, args.commands, echo);
    if (isatty(STDIN_FILENO)) return RunInteractive(context);
    return RunStream(context, std::cin, "stdin", echo);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    try {
        args = ParseArguments(argc, argv);
        CheckFiles(args);
    } catch (const BadArguments& bad) {
        std::cerr << "error: " << bad.message << '\n' << kUsage;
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

    // A sanitized build takes the runtime apart at the end, so that the leak check sees what a
    // piece of it failed to free; any other build leaves that to the process's end.
#if !defined(__SANITIZE_ADDRESS__)
    args.options.processEndsAtQuit = true;
#endif
    HostRuntime host(args.options);
    for (const auto& setUp : args.runSetUp) setUp();
    // Hooks run in the order added: held keys are let go, then the idle pump, then closed
    // dialogs are collected.
    shell::CommandTable commands;
    try {
        for (const shell::CommandGroup& group : shell::CommandGroups())
            commands.Register(group.owner, group.add);
    } catch (const shell::DuplicateCommand& duplicate) {
        // A fault of this build, not of the run: nothing may start with a command table that
        // depends on which group came last.
        std::cerr << "error: pagehost: " << duplicate.message << '\n';
        return kExitCommandFailed;
    }

    shell::Context context{host, std::cout, commands};
    // Alerts and dialogs of the start-up itself come before any command can queue their answers.
    if (!QueueAnswers(context, args.answers)) return kExitBadArguments;
    std::optional<PreparedTerminal> terminal;
    std::optional<StartUpQuestions> startUpQuestions;
    if (args.script.empty() && !args.hasCommands && ::isatty(STDIN_FILENO)) {
        terminal.emplace();
        startUpQuestions.emplace();
    }
    host.Start();
    fixture::AddFixtureDocumentKind();
    for (const auto& message : host.Messages())
        std::cout << "loader: " << textsupport::Printable(message) << '\n';

    int status = kExitOk;
    if (args.version) {
        startUpQuestions.reset();
        if (!shell::RunLine(context, "application", std::cerr, "--version")) status = kExitCommandFailed;
    } else {
        // Work a session that is gone wrote aside is offered first, whatever runs after.
        shell::OfferRecoveredDocuments(context);
        status = OpenDocuments(args.documents);
        startUpQuestions.reset();
        if (status == kExitOk) status = RunCommands(context, args);
    }
    terminal.reset();
    // Shut-down has its own failures (defaults not saved, bosses still alive): they must reach
    // the person and the exit status, not vanish with the process.
    const size_t reported = host.Messages().size();
    host.Quit();
    std::cout.flush();
    for (size_t i = reported; i < host.Messages().size(); ++i) {
        std::cerr << "error: " << textsupport::Printable(host.Messages()[i]) << '\n';
        status = kExitCommandFailed;
    }
    if (args.options.processEndsAtQuit) {
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
