#pragma once
// pagehost's command language: the table of commands, the line tokenizer, and the runner that
// executes interactive input, scripts and -c strings. Each command group lives in a source file
// of its own and is added by an explicit call from main (see CommandTable).
#include <cstddef>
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

class CommandTable;

struct Context {
    HostRuntime& host;
    std::ostream& out;
    const CommandTable& commands;
    bool quitRequested = false;
    int holdCommands = 0;  // command lines the modifier keys named by `hold` stay held through
};

using Args = std::vector<std::string>;

struct Command {
    std::string name;
    std::string usage;    // "bosses PLUGIN"
    std::string summary;  // one line for `help`
    std::function<void(Context&, const Args&)> run;
};

/// The commands of one pagehost run and the hooks run after each of them. `main` fills it
/// through the Register...Commands calls below, in a fixed order, before the host starts.
class CommandTable {
public:
    /// Adds a command; a second command of the same name replaces the first.
    void Add(Command command);
    /// The command named `name`, or null.
    const Command* Find(const std::string& name) const;
    /// Every command, by name.
    const std::map<std::string, Command>& All() const { return commands_; }
    /// Adds a hook run after every command line, in the order added (the idle pump is one).
    void AddAfterCommandHook(std::function<void(Context&)> hook);
    void RunAfterCommandHooks(Context& context) const;

private:
    std::map<std::string, Command> commands_;
    std::vector<std::function<void(Context&)>> afterHooks_;
};

/// The command groups, one a source file. Each adds its commands and hooks and connects what it
/// prints or asks to the terminal.
void RegisterActionCommands(CommandTable& table);
void RegisterCommandCommands(CommandTable& table);
void RegisterComposeCommands(CommandTable& table);
void RegisterFileCommands(CommandTable& table);
void RegisterGraphicsCommands(CommandTable& table);
void RegisterLayoutCommands(CommandTable& table);
void RegisterOutsideCommands(CommandTable& table);
void RegisterPanelCommands(CommandTable& table);
void RegisterPluginCommands(CommandTable& table);
/// Extends the `select` of RegisterUICommands (call it after that one) with page items.
void RegisterSelectionCommands(CommandTable& table);
void RegisterSessionCommands(CommandTable& table);
void RegisterSwatchCommands(CommandTable& table);
void RegisterTextCommands(CommandTable& table);
void RegisterUICommands(CommandTable& table);

/// Splits a line into words: whitespace separates, double quotes group with backslash escapes,
/// `#` outside quotes starts a comment. Answers nullopt and sets `error` on an unclosed quote.
std::optional<Args> Tokenize(const std::string& line, std::string& error);

/// The longest line a script (or standard input) may have, in bytes.
constexpr size_t kMaxScriptLineBytes = 64 * 1024;

enum class LineRead { kLine, kEnd, kTooLong };
/// Reads the next line of `in` into `line`, without its newline. kTooLong, with `line` holding the first
/// kMaxScriptLineBytes bytes, for a longer line: the rest of it is left unread. kEnd at the end of the input
/// or on a read error.
LineRead ReadScriptLine(std::istream& in, std::string& line);

/// Parses an ID written in hex (0x11AD04) or decimal; throws CommandError on anything else.
uint32_t ParseID(const std::string& text);

/// Splits a -c string into command lines at each `;` outside double quotes (a quoted `\"` does
/// not end the quote; a `#` outside quotes starts a comment that ends with its piece). Empty
/// pieces are kept, so that error positions count every piece.
std::vector<std::string> SplitCommandString(const std::string& commands);

/// Runs one line. Answers false when the command failed (its error already printed).
bool RunLine(Context& context, const std::string& line, std::ostream& err, const std::string& where);

}  // namespace pagehost::shell
