#pragma once
// pagehost's command language: a registry of commands, the line tokenizer, and the runner that
// executes interactive input, scripts and -c strings. Command groups register themselves from
// their own source files (see RegisterCommand).
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TextSupport.h"

namespace pagehost {
class HostRuntime;
}

namespace pagehost::shell {

/// Thrown only inside the shell to end the command with `error: MESSAGE`.
struct CommandError {
    std::string message;
};

struct Context {
    HostRuntime& host;
    std::ostream& out;
    bool quitRequested = false;
};

using Args = std::vector<std::string>;

struct Command {
    std::string name;
    std::string usage;    // "bosses PLUGIN"
    std::string summary;  // one line for `help`
    std::function<void(Context&, const Args&)> run;
};

/// Adds a command; called by the static registrars of the command source files.
void RegisterCommand(Command command);
const std::map<std::string, Command>& Commands();

/// Splits a line into words: whitespace separates, double quotes group with backslash escapes,
/// `#` outside quotes starts a comment. Answers nullopt and sets `error` on an unclosed quote.
std::optional<Args> Tokenize(const std::string& line, std::string& error);

/// Parses an ID written in hex (0x11AD04) or decimal; throws CommandError on anything else.
uint32_t ParseID(const std::string& text);

/// Runs one line. Answers false when the command failed (its error already printed).
bool RunLine(Context& context, const std::string& line, std::ostream& err, const std::string& where);

/// Hook run after every command (the idle pump of later host areas registers here).
void AddAfterCommandHook(std::function<void(Context&)> hook);

struct Registrar {
    explicit Registrar(Command command) { RegisterCommand(std::move(command)); }
};

}  // namespace pagehost::shell
