#pragma once
// pagehost's command language: the table of commands, the line tokenizer, and the runner that
// executes interactive input, scripts and -c strings. Each command group lives in a source file
// of its own (`*Verbs.cpp`) and is added by an explicit call from main (see CommandTable).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ScriptReader.h"
#include "TextSupport.h"

class IDataBase;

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
    /// A person at the terminal runs the commands (not a script, -c or standard input): closing
    /// a document with unsaved changes asks them, and so does replacing a file.
    bool interactive = false;
    int holdCommands = 0;  // command lines the modifier keys named by `hold` stay held through
};

/// Any number of words.
constexpr size_t kAnyCount = static_cast<size_t>(-1);

/// A command, or one form of a command. A verb may have several forms, each added once by the
/// group that owns it: a form with a `form` word is chosen by the first word after the verb
/// (`select items ID...`, `select none`); a form without one by its count of words (`type TEXT`
/// takes one, `type WIDGET TEXT [in PANEL]` two or more).
struct Command {
    Command() = default;
    Command(std::string name, std::string usage, std::string summary,
            std::function<void(Context&, const Args&)> run, std::string form = std::string(),
            size_t minWords = 0, size_t maxWords = kAnyCount)
        : name(std::move(name)),
          usage(std::move(usage)),
          summary(std::move(summary)),
          run(std::move(run)),
          form(std::move(form)),
          minWords(minWords),
          maxWords(maxWords) {}

    std::string name;     // the verb
    std::string usage;    // "bosses PLUGIN"
    std::string summary;  // one line for `help`
    /// Gets every word after the verb, the form's word included.
    std::function<void(Context&, const Args&)> run;
    std::string form;
    /// For a form without a word: how many words after the verb it takes.
    size_t minWords = 0;
    size_t maxWords = kAnyCount;
    /// The group that added it (set by the table).
    std::string owner;
};

/// A command or form added twice, with both owners named: pagehost refuses to start.
struct DuplicateCommand {
    std::string message;
};

/// The commands of one pagehost run and the hooks run after each of them. `main` fills it
/// through the Register...Commands calls below, each under the name of its group, before the
/// host starts. Nothing replaces what another group added, so the order of the groups does not
/// change what a command does.
class CommandTable {
public:
    /// Runs `add` (a Register...Commands function) with `owner` named as the owner of what it adds.
    void Register(const std::string& owner, void (*add)(CommandTable&));
    /// Adds a command or one form of it. Throws DuplicateCommand, naming both owners, for a verb
    /// or form already added: the same form word, or forms without a word whose counts of words
    /// overlap.
    void Add(Command command);
    /// Runs the form of `verb` that `args` choose; CommandError for an unknown verb or words no
    /// form takes (the usage of every form).
    void Run(Context& context, const std::string& verb, const Args& args) const;
    /// Whether `verb` is a command.
    bool Has(const std::string& verb) const { return commands_.count(verb) != 0; }
    /// The forms of `verb` (empty for none): those without a word first, by their counts, then
    /// by their word.
    std::vector<const Command*> Forms(const std::string& verb) const;
    /// Every verb with its forms, by name.
    const std::map<std::string, std::vector<Command>>& All() const { return commands_; }
    /// Adds a hook run after every command line, in the order added (the idle pump is one).
    void AddAfterCommandHook(std::function<void(Context&)> hook);
    void RunAfterCommandHooks(Context& context) const;

private:
    std::map<std::string, std::vector<Command>> commands_;
    std::vector<std::function<void(Context&)>> afterHooks_;
    std::string owner_;
};

/// What `word` completes to at the terminal (Tab), `before` being the line before it: the
/// commands at the start (and after `help`), menu paths of titles after `do` and `menu`
/// ("Edit > Sor" -> "Edit > Sorlins..."), else the open dialog's widgets by ID or the text they
/// show (case-insensitive), rows of its tree views too. Sorted; empty when nothing fits.
std::vector<std::string> Completions(const CommandTable& commands, const std::string& before,
                                     const std::string& word);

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
void RegisterSelectionCommands(CommandTable& table);
void RegisterSessionCommands(CommandTable& table);
void RegisterSwatchCommands(CommandTable& table);
void RegisterTextCommands(CommandTable& table);
void RegisterUICommands(CommandTable& table);

/// A command group and the file that holds it, named as its owner, with the topic `help` lists
/// its commands under.
struct CommandGroup {
    const char* owner;
    void (*add)(CommandTable&);
    const char* topic;
};
/// Every command group of pagehost (CommandGroups.cpp), in the order `main` registers them and
/// `help` shows their topics (the order also sets the after-command hooks': held keys let go,
/// the idle pump, closed dialogs collected).
const std::vector<CommandGroup>& CommandGroups();

/// The full path of a FILE a command names: a relative one lies under the host root and may not
/// climb out of it (CommandError saying where the root is and how to name a file elsewhere).
std::string CommandFile(const std::string& given);

/// What opening a file gave: its document, and whether the file was open already.
struct OpenedFile {
    IDataBase* db = nullptr;
    bool alreadyOpen = false;
};
/// Opens a document file by what it holds, through the host's one open (templates as untitled
/// copies), and shows what the open says of it in warning alerts; throws CommandError with the
/// open's reason. A file that an open document holds is not opened twice: its document comes to
/// the front. Every way pagehost opens a file comes here: its command line, `open` and the
/// open-file dialog.
OpenedFile OpenDocumentFile(const std::string& path);

/// What an open did, as `open` prints it: `opened N "NAME" from PATH` (N its number in
/// `documents`), or `already open: N "NAME" brought to the front`.
std::string OpenedLine(const OpenedFile& opened, const std::string& path);

/// Before quitting: asks, for every open document with unsaved changes (newest first), whether
/// to save it, when the person may be asked (at the terminal, or an answer queued). Answers
/// false, having said so, when the person cancelled.
bool SaveChangesBeforeQuitting(Context& context);

/// Parses an ID written in hex (0x11AD04) or decimal; throws CommandError on anything else.
uint32_t ParseID(const std::string& text);

/// The one reader of number arguments. A finite number (decimal, with an exponent or in hex);
/// otherwise CommandError naming the argument by `what` and showing the word ("left is no number:
/// a"). A command reads its arguments left to right, so that the first bad one is the one named.
double NumberWord(const std::string& text, const std::string& what);
/// A whole number from `min` to `max`; otherwise CommandError saying what it accepts ("page must
/// be a whole number from 1 to 9999: 0").
int32_t WholeWord(const std::string& text, const std::string& what, int64_t min, int64_t max);

/// Runs one line. Answers false when the command failed (its error already printed).
bool RunLine(Context& context, const std::string& line, std::ostream& err, const std::string& where);

}  // namespace pagehost::shell
