#include "Shell.h"
#include "DialogAnswers.h"
#include "WidgetTree.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <tuple>

namespace pagehost::shell {

namespace {

std::string Owner(const Command& command) { return command.owner.empty() ? "main" : command.owner; }

// Whether two forms of one verb would take the same words.
bool Overlap(const Command& a, const Command& b) {
    if (!a.form.empty() || !b.form.empty()) return a.form == b.form;
    return a.minWords <= b.maxWords && b.minWords <= a.maxWords;
}

std::string Usages(const std::vector<const Command*>& forms) {
    std::string usage;
    for (const Command* form : forms) usage += (usage.empty() ? "" : " | ") + form->usage;
    return usage;
}

}  // namespace

void CommandTable::Register(const std::string& owner, void (*add)(CommandTable&)) {
    const std::string previous = owner_;
    owner_ = owner;
    add(*this);
    owner_ = previous;
}

void CommandTable::Add(Command command) {
    command.owner = owner_;
    std::vector<Command>& forms = commands_[command.name];
    for (const Command& other : forms) {
        if (!Overlap(other, command)) continue;
        const std::string what = command.form.empty() ? command.name : command.name + " " + command.form;
        throw DuplicateCommand{"the command \"" + what + "\" is added twice: by " + Owner(other) + " (" +
                               other.usage + ") and by " + Owner(command) + " (" + command.usage + ")"};
    }
    forms.push_back(std::move(command));
}

std::vector<const Command*> CommandTable::Forms(const std::string& verb) const {
    std::vector<const Command*> forms;
    const auto found = commands_.find(verb);
    if (found == commands_.end()) return forms;
    for (const Command& form : found->second) forms.push_back(&form);
    std::sort(forms.begin(), forms.end(), [](const Command* a, const Command* b) {
        return std::make_tuple(!a->form.empty(), a->form, a->minWords) <
               std::make_tuple(!b->form.empty(), b->form, b->minWords);
    });
    return forms;
}

void CommandTable::Run(Context& context, const std::string& verb, const Args& args) const {
    const std::vector<const Command*> forms = Forms(verb);
    if (forms.empty()) throw CommandError{"unknown command: " + verb + " (try help)"};
    for (const Command* form : forms) {
        if (!form->form.empty() && !args.empty() && args[0] == form->form) return form->run(context, args);
    }
    for (const Command* form : forms) {
        if (form->form.empty() && args.size() >= form->minWords && args.size() <= form->maxWords)
            return form->run(context, args);
    }
    throw CommandError{"usage: " + Usages(forms)};
}

void CommandTable::AddAfterCommandHook(std::function<void(Context&)> hook) {
    afterHooks_.push_back(std::move(hook));
}

void CommandTable::RunAfterCommandHooks(Context& context) const {
    for (const auto& hook : afterHooks_) hook(context);
}

LineRead ReadScriptLine(std::istream& in, std::string& line) {
    line.clear();
    std::istream::sentry ok(in, true);
    if (!ok) return LineRead::kEnd;
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        int c = std::char_traits<char>::eof();
        try {
            c = buffer->sbumpc();
        } catch (...) {
            // A failing read (a folder, an unreadable device) ends the input like its end.
            in.setstate(std::ios::badbit);
            return LineRead::kEnd;
        }
        if (c == std::char_traits<char>::eof()) {
            in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            return line.empty() ? LineRead::kEnd : LineRead::kLine;
        }
        if (c == '\n') break;
        if (line.size() == kMaxScriptLineBytes) return LineRead::kTooLong;
        line.push_back(static_cast<char>(c));
    }
    return LineRead::kLine;
}

std::optional<Args> Tokenize(const std::string& line, std::string& error) {
    Args words;
    std::string current;
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) words.push_back(current);
            current.clear();
            inWord = false;
            continue;
        }
        if (c == '"') {
            inWord = true;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                const char q = line[i];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q == '\\' && i + 1 < line.size()) {
                    const char e = line[++i];
                    switch (e) {
                        case 'n':
                            current += '\n';
                            break;
                        case 't':
                            current += '\t';
                            break;
                        case 'r':
                            current += '\r';
                            break;
                        case 'x':
                            // Quoted() writes every other control character as \xHH.
                            if (i + 2 < line.size() &&
                                std::isxdigit(static_cast<unsigned char>(line[i + 1])) &&
                                std::isxdigit(static_cast<unsigned char>(line[i + 2]))) {
                                current += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
                                i += 2;
                            } else {
                                current += e;
                            }
                            break;
                        default:
                            current += e;
                            break;
                    }
                    continue;
                }
                current += q;
            }
            if (!closed) {
                error = "unclosed quote";
                return std::nullopt;
            }
            continue;
        }
        inWord = true;
        current += c;
    }
    if (inWord) words.push_back(current);
    return words;
}

uint32_t ParseID(const std::string& text) {
    if (text.empty()) throw CommandError{"an ID is missing"};
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    uint64_t value = 0;
    for (const char c : digits) {
        int d;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (hex && c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (hex && c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        } else {
            throw CommandError{"not an ID: " + text};
        }
        value = value * (hex ? 16 : 10) + static_cast<uint64_t>(d);
        if (value > 0xFFFFFFFFull) throw CommandError{"ID out of range: " + text};
    }
    if (digits.empty()) throw CommandError{"not an ID: " + text};
    return static_cast<uint32_t>(value);
}

double NumberWord(const std::string& text, const std::string& what) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || *end != '\0' ||
        !std::isfinite(v))
        throw CommandError{what + " is no number: " + text};
    return v;
}

int32_t WholeWord(const std::string& text, const std::string& what, int64_t min, int64_t max) {
    const double v = NumberWord(text, what);
    if (v != std::floor(v) || v < static_cast<double>(min) || v > static_cast<double>(max))
        throw CommandError{what + " must be a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ": " + text};
    return static_cast<int32_t>(v);
}

std::vector<std::string> SplitCommandString(const std::string& commands) {
    std::vector<std::string> pieces(1);
    bool quoted = false;
    bool comment = false;  // a comment ends with its piece; quotes inside it count for nothing
    for (size_t i = 0; i < commands.size(); ++i) {
        const char c = commands[i];
        if (c == ';' && !quoted) {
            pieces.emplace_back();
            comment = false;
            continue;
        }
        pieces.back() += c;
        if (comment) continue;
        if (quoted && c == '\\' && i + 1 < commands.size()) {
            pieces.back() += commands[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            comment = true;
        }
    }
    return pieces;
}

std::string ScriptWord(const std::string& text) {
    const bool plain = !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '"' || c == '\\' || c == '#' || static_cast<unsigned char>(c) < 0x20 ||
               c == 0x7F;
    });
    return plain ? text : textsupport::Quoted(text);
}

std::string TypedCommand(const std::string& verb, const Args& args) {
    std::string typed = verb;
    for (const std::string& word : args) typed += ' ' + ScriptWord(word);
    return typed;
}

void TellingWhatWasTyped(const std::string& verb, const Args& args, const std::function<void()>& run) {
    try {
        run();
    } catch (const CommandError& e) {
        throw CommandError{TypedCommand(verb, args) + ": " + e.message};
    }
}

bool RunLine(Context& context, const std::string& line, std::ostream& err, const std::string& where) {
    std::string tokenError;
    const auto words = Tokenize(line, tokenError);
    const auto fail = [&](const std::string& message) {
        err << "error: " << (where.empty() ? "" : where + ": ") << message << '\n';
        return false;
    };
    if (!words) return fail(tokenError);
    if (words->empty()) return true;
    if (!context.commands.Has(words->front()))
        return fail("unknown command: " + words->front() + " (try help)");
    bool ok = true;
    IPMUnknown* frontDialog = ui::FrontDialog();
    try {
        context.commands.Run(context, words->front(), Args(words->begin() + 1, words->end()));
        // Every dialog a command opens and leaves open (`prefs-dialog`, a button that opens one)
        // ends the command only once it has closed, as `do` runs one it opened.
        ui::RunDialogLeftOpen(frontDialog);
    } catch (const CommandError& e) {
        ok = fail(e.message);
    }
    context.out.flush();
    context.commands.RunAfterCommandHooks(context);
    return ok;
}

}  // namespace pagehost::shell
