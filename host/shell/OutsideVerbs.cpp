// pagehost commands of the outside world: answers prepared for alerts, file dialogs and
// progress bars, and the application's recent documents. At start the alert, file-dialog and
// progress machinery is pointed at the terminal.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <ostream>

#include "AlertAnswers.h"
#include "DialogAnswers.h"
#include "FileDialogAnswers.h"
#include "ProgressAnswers.h"
#include "RecentDocuments.h"
#include "Shell.h"

namespace pagehost::shell {
namespace {

// ParseID gives an unsigned value; anything above 0x7FFFFFFF is refused so the cast to int32_t
// never turns negative. For example, "2147483647" passes and "2147483648" throws.
int32_t ParseStep(const std::string& text) {
    const uint32_t value = ParseID(text);
    if (value > 0x7FFFFFFFu) throw CommandError{"step out of range: " + text};
    return static_cast<int32_t>(value);
}

// Each kind checks its word count and throws CommandError before calling any queue function, so a
// refused command queues nothing.
void QueueAnswer(const Args& args) {
    if (args.empty())
        throw CommandError{
            "usage: answer alert BUTTON [dont-show-again] | file PATH... | cancel | progress STEP | "
            "dialog [show] WIDGET=VALUE ... BUTTON|stay"};
    const std::string& kind = args[0];
    if (kind == "alert") {
        if (args.size() < 2 || args.size() > 3)
            throw CommandError{"usage: answer alert BUTTON [dont-show-again]"};
        // A third word is accepted only as the literal dont-show-again, so "answer alert OK later"
        // throws.
        const bool dontShowAgain = args.size() == 3;
        if (dontShowAgain && args[2] != "dont-show-again") {
            throw CommandError{"answer alert: unknown word " + args[2] + " (dont-show-again?)"};
        }
        alert::QueueAlertAnswer({args[1], dontShowAgain});
    } else if (kind == "file") {
        if (args.size() < 2) throw CommandError{"usage: answer file PATH..."};
        // All words after "file" become the paths of a single answer: "file a b" queues one answer
        // with two paths, not two answers.
        file::QueueFileAnswer({false, Args(args.begin() + 1, args.end())});
    } else if (kind == "cancel") {
        if (args.size() != 1) throw CommandError{"usage: answer cancel"};
        // A cancel goes on the same queue as file answers, so it answers whichever file dialog its
        // turn comes to.
        file::QueueFileAnswer({true, {}});
    } else if (kind == "dialog") {
        // answer dialog [show] WIDGET=VALUE ... ok|cancel|BUTTON
        ui::QueuedDialogAnswer answer;
        size_t at = 1;
        if (at < args.size() && args[at] == "show") {
            answer.show = true;
            ++at;
        }
        // At least one word must remain to be the button; "answer dialog show" alone throws.
        if (at >= args.size())
            throw CommandError{"usage: answer dialog [show] WIDGET=VALUE ... ok|cancel|BUTTON|stay"};
        // Every word but the last must be WIDGET=VALUE, and the last becomes the button. For
        // "dialog show name=x ok", at starts at 2, the loop takes name=x, and ok is the button.
        // Only the first '=' splits, so "a=b=c" gives widget a and value "b=c". An empty value
        // passes, but an empty widget name throws.
        for (; at + 1 < args.size(); ++at) {
            const size_t eq = args[at].find('=');
            if (eq == std::string::npos || eq == 0)
                throw CommandError{"answer dialog: expected WIDGET=VALUE: " + args[at]};
            answer.fields.emplace_back(args[at].substr(0, eq), args[at].substr(eq + 1));
        }
        answer.button = args.back();
        // `stay`: the dialog stays open while the script's next lines act on it.
        answer.stay = answer.button == "stay";
        ui::QueueDialogAnswer(std::move(answer));
    } else if (kind == "progress") {
        if (args.size() != 2) throw CommandError{"usage: answer progress STEP"};
        progress::QueueCancelAtStep(ParseStep(args[1]));
    } else {
        throw CommandError{"unknown answer kind: " + kind};
    }
}

void Answer(Context& context, const Args& args) {
    QueueAnswer(args);
    // What was queued, as `answers` lists it.
    context.out << "queued: " << TypedCommand("answer", args).substr(7) << '\n';
}

void PrintAnswers(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: answers"};
    // Pending answers print grouped by kind: alerts, then files and cancels, then dialogs, then
    // progress. Each group keeps the order its queue returns.
    for (const auto& answer : alert::PendingAlertAnswers()) {
        context.out << "alert " << ScriptWord(answer.button)
                    << (answer.dontShowAgain ? " dont-show-again" : "") << '\n';
    }
    for (const auto& answer : file::PendingFileAnswers()) {
        if (answer.cancel) {
            context.out << "cancel\n";
            continue;
        }
        context.out << "file";
        for (const auto& path : answer.paths) context.out << ' ' << ScriptWord(path);
        context.out << '\n';
    }
    for (const auto& answer : ui::PendingDialogAnswers()) {
        context.out << "dialog" << (answer.show ? " show" : "");
        for (const auto& [widget, value] : answer.fields)
            context.out << ' ' << ScriptWord(widget + "=" + value);
        context.out << ' ' << ScriptWord(answer.button) << '\n';
    }
    // Progress answers appear only as a count, and the line is left out when the count is zero.
    if (const size_t cancels = progress::PendingCancels())
        context.out << "progress cancels " << cancels << '\n';
}

void PrintRecent(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: recent"};
    const auto& list = file::ApplicationRecentDocuments();
    context.out << "recent " << list.GetCount() << (list.IsRestoring() ? " restoring" : "") << '\n';
    // Entries are printed by index from 0 up to GetCount, in the order GetNthDocument returns
    // them; the header's count and this loop read the same list.
    for (int32_t i = 0; i < list.GetCount(); ++i)
        context.out << "  " << textsupport::Printable(list.GetNthDocument(i).GetPath()) << '\n';
}

}  // namespace

void RegisterOutsideCommands(CommandTable& table) {
    // The person answers only when a terminal is there to ask; scripts run without one (or queue
    // their answers), so their output never waits for input.
    alert::SetAlertOutput(&std::cout);
    file::SetFileDialogOutput(&std::cout);
    if (::isatty(STDIN_FILENO)) {
        alert::SetInteractiveInput(&std::cin);
        file::SetFileDialogInput(&std::cin);
    }
    if (::isatty(STDOUT_FILENO)) progress::SetProgressOutput(&std::cout);

    // Each entry pairs a name with its usage line, a description and the handler that runs it.
    table.Add({"answer",
               "answer alert BUTTON [dont-show-again] | file PATH... | cancel | progress STEP | "
               "dialog [show] WIDGET=VALUE ... BUTTON|stay",
               "queues an answer for the next alert, file dialog, progress bar or modal dialog", Answer});
    table.Add({"answers", "answers", "prints the answers still waiting, oldest first", PrintAnswers});
    table.Add({"recent", "recent", "prints the application's recent documents, newest first", PrintRecent});
}

}  // namespace pagehost::shell
