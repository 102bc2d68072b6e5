/*
 * Holds the verbs of the shell and runs command lines through them. Register sets `owner_` for the
 * length of one group's `add` call, so every form that `Add` stores is stamped with its group, and
 * clashing forms are refused when they are added. `Run` chooses a form by its form word first and
 * by its count of words second. `RunLine` tokenizes a line, runs it, prints any CommandError with
 * the `where` prefix, then flushes and runs the after-command hooks. ParseID, NumberWord and
 * WholeWord turn words into numbers and throw CommandError when they cannot.
 */
#include "Shell.h"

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

// A form added outside any Register call has an empty owner, so the duplicate message names it
// "main".
std::string Owner(const Command& command) { return command.owner.empty() ? "main" : command.owner; }

// Whether two forms of one verb would take the same words.
bool Overlap(const Command& a, const Command& b) {
    // When either form has a word, the two clash only if the words are equal, so a form word never
    // clashes with a form chosen by count: "none" against "" gives no overlap.
    if (!a.form.empty() || !b.form.empty()) return a.form == b.form;
    // The counts are closed ranges: [1,1] and [2,kAnyCount] do not overlap (2 <= 1 fails), while
    // [1,3] and [2,2] do.
    return a.minWords <= b.maxWords && b.minWords <= a.maxWords;
}

std::string Usages(const std::vector<const Command*>& forms) {
    std::string usage;
    // Joins the usages with " | ", with no separator before the first, in the order Forms gives.
    for (const Command* form : forms) usage += (usage.empty() ? "" : " | ") + form->usage;
    return usage;
}

}  // namespace

void CommandTable::Register(const std::string& owner, void (*add)(CommandTable&)) {
    // The outer owner is restored after `add`, so a Register call nested inside another gives the
    // outer group its name back.
    const std::string previous = owner_;
    owner_ = owner;
    add(*this);
    owner_ = previous;
}

void CommandTable::Add(Command command) {
    command.owner = owner_;
    // `operator[]` creates the verb's entry on first use; it can only throw once earlier forms
    // exist, so Has stays true for a verb that is refused.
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
    // The pointers point into the vectors in `commands_`, so they hold only until another form of
    // the verb is added.
    for (const Command& form : found->second) forms.push_back(&form);
    // Sort key: forms without a word come first (false < true), then by form word, then by
    // `minWords`, e.g. `type` with [1,1] comes before `type` with [2,any].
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
        // First pass: the form word must equal the first argument, and the form gets all the
        // arguments, its word included.
        if (!form->form.empty() && !args.empty() && args[0] == form->form) return form->run(context, args);
    }
    // Second pass: the first form without a word whose range holds the count wins; Add refuses
    // overlapping ranges, so at most one can match.
    for (const Command* form : forms) {
        if (form->form.empty() && args.size() >= form->minWords && args.size() <= form->maxWords)
            return form->run(context, args);
    }
    // No form fits: the message lists every form's usage in the sorted order.
    throw CommandError{"usage: " + Usages(forms)};
}

void CommandTable::AddAfterCommandHook(std::function<void(Context&)> hook) {
    afterHooks_.push_back(std::move(hook));
}

void CommandTable::RunAfterCommandHooks(Context& context) const {
    // The hooks run in the order they were added, after failed commands too (see RunLine).
    for (const auto& hook : afterHooks_) hook(context);
}

uint32_t ParseID(const std::string& text) {
    if (text.empty()) throw CommandError{"an ID is missing"};
    // Needs at least one character after "0x": "0x" alone is read as decimal and fails on 'x'.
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
        // The check after each digit keeps the running value at or below 0xFFFFFFFF, so the next
        // `*16 + 15` cannot overflow uint64; "0x100000000" fails on its ninth digit.
        if (value > 0xFFFFFFFFull) throw CommandError{"ID out of range: " + text};
    }
    if (digits.empty()) throw CommandError{"not an ID: " + text};
    return static_cast<uint32_t>(value);
}

double NumberWord(const std::string& text, const std::string& what) {
    char* end = nullptr;
    // strtod takes decimal, exponent and hex forms, and also "inf" and "nan", which isfinite then
    // refuses.
    const double v = std::strtod(text.c_str(), &end);
    // For empty text strtod leaves `end` on the terminator, so emptiness is tested on its own.
    // strtod skips leading space, so a leading space is refused here, and a nonzero `*end` refuses
    // trailing text such as "12px".
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || *end != '\0' ||
        !std::isfinite(v))
        throw CommandError{what + " is no number: " + text};
    return v;
}

int32_t WholeWord(const std::string& text, const std::string& what, int64_t min, int64_t max) {
    const double v = NumberWord(text, what);
    // Fractions fail ("2.5"), an exponent form passes when it is whole ("1e3" gives 1000), and the
    // bounds are compared as doubles.
    if (v != std::floor(v) || v < static_cast<double>(min) || v > static_cast<double>(max))
        throw CommandError{what + " must be a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ": " + text};
    return static_cast<int32_t>(v);
}

bool RunLine(Context& context, const std::string& line, std::ostream& err, const std::string& where) {
    std::string tokenError;
    const auto words = Tokenize(line, tokenError);
    // Prints `error: WHERE: MESSAGE`, or `error: MESSAGE` when `where` is empty, and gives false
    // for RunLine to return.
    const auto fail = [&](const std::string& message) {
        err << "error: " << (where.empty() ? "" : where + ": ") << message << '\n';
        return false;
    };
    if (!words) return fail(tokenError);
    // A line with no words succeeds without running the after-command hooks.
    if (words->empty()) return true;
    // An unknown verb is caught here, before Run, so no after-command hooks run for it.
    if (!context.commands.Has(words->front()))
        return fail("unknown command: " + words->front() + " (try help)");
    bool ok = true;
    try {
        context.commands.Run(context, words->front(), Args(words->begin() + 1, words->end()));
    } catch (const CommandError& e) {
        ok = fail(e.message);
    }
    // The flush and the hooks run whether the command succeeded or failed.
    context.out.flush();
    context.commands.RunAfterCommandHooks(context);
    return ok;
}

}  // namespace pagehost::shell
