/*
 * Answers alerts without a dialog. Each alert is printed, then answered from a queue of prepared
 * answers, else from a person's input, else by its default button. Every call appends one
 * AlertRecord to a log. All state lives in an AlertState part of the current run, which
 * AddAlertPart must create before any other call. "Don't show again" ticks go to a caller-supplied
 * store, or to a built-in in-memory store when none is set.
 */
#include "alert/AlertAnswers.h"
#include "types/PersonInput.h"
#include "run/RunParts.h"
#include "types/TextSupport.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <map>
#include <ostream>

namespace pagehost::alert {
namespace {

// An id never set reads as not suppressed. Setting it to false stores false explicitly, which
// answers the same way.
class InMemoryStore : public DontShowAgainStore {
public:
    bool IsSuppressed(int32_t id) const override {
        const auto found = suppressed_.find(id);
        return found != suppressed_.end() && found->second;
    }
    void SetSuppressed(int32_t id, bool suppressed) override { suppressed_[id] = suppressed; }
    void Clear() { suppressed_.clear(); }

private:
    std::map<int32_t, bool> suppressed_;
};

// queue is consumed from the front, one answer per alert that is actually shown; suppressed alerts
// take none. Null out or in means nothing is printed or asked. A null store means inMemory is
// used.
struct AlertState : RunPart {
    std::deque<QueuedAlertAnswer> queue;
    std::vector<AlertRecord> log;
    std::ostream* out = nullptr;
    std::istream* in = nullptr;
    InMemoryStore inMemory;
    DontShowAgainStore* store = nullptr;
    bool verbose = false;
};

// Each call looks up the part in the run that is current at that moment. Callers must not keep the
// reference across runs.
AlertState& State() { return RunParts::Current().Get<AlertState>(); }

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Finds the button an answer names: its position from 1, or its text without regard to case.
int MatchButton(const std::vector<std::string>& buttons, const std::string& answer) {
    // Empty or whitespace-only answers match nothing and return -1.
    const std::string wanted = textsupport::AsciiLower(Trim(answer));
    if (wanted.empty()) return -1;
    // Up to three digits is read as a 1-based position; the length limit keeps stoi's input small.
    // An out-of-range number then falls through to the text comparison. For example, "10" with two
    // buttons still finds a button labelled "10".
    if (std::all_of(wanted.begin(), wanted.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) &&
        wanted.size() < 4) {
        const int number = std::stoi(wanted);
        if (number >= 1 && number <= static_cast<int>(buttons.size())) return number - 1;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (textsupport::AsciiLower(buttons[i]) == wanted) return static_cast<int>(i);
    }
    return -1;
}

void PrintAlert(std::ostream& out, const AlertRequest& request) {
    // A text of several lines prints its first with the buttons and each further one on a line of
    // its own, indented; line breaks that end the text print nothing.
    const std::string text = request.text.substr(0, request.text.find_last_not_of('\n') + 1);
    // Trailing newlines were removed above. A text made only of newlines becomes empty, because
    // npos + 1 wraps to 0. With no newline, `newline` is npos and the whole text goes on the first
    // line. The default button is marked with '*', as in [Yes*|No].
    const size_t newline = text.find('\n');
    out << "alert " << KindName(request.kind) << ' ' << textsupport::Quoted(text.substr(0, newline)) << " [";
    for (size_t i = 0; i < request.buttons.size(); ++i) {
        if (i) out << '|';
        out << request.buttons[i];
        if (static_cast<int>(i) == request.defaultIndex) out << '*';
    }
    out << ']';
    if (request.hasDontShowAgain) out << " (don't show again box)";
    out << '\n';
    // Each pass prints the piece after the newline at `start` up to the next one. When `end` is
    // npos, the loop stops after printing the last line.
    for (size_t start = newline; start != std::string::npos;) {
        const size_t end = text.find('\n', start + 1);
        out << "  "
            << textsupport::Quoted(
                   request.text.substr(start + 1, end == std::string::npos ? end : end - start - 1))
            << '\n';
        start = end;
    }
}

// Reads the person's answer: a button number or text, Enter for the default, a trailing "!"
// to tick "Don't show again". Answers false at the end of the input.
bool AskPerson(std::istream& in, std::ostream* out, const AlertRequest& request, int& chosen, bool& ticked) {
    // Asks until a line names a button. Empty lines, cancel lines and unknown answers each either
    // return or print and loop again. Nothing here limits the number of attempts.
    for (;;) {
        if (out) {
            *out << "answer (1-" << request.buttons.size() << ", Enter for "
                 << request.buttons[request.defaultIndex]
                 << (request.hasDontShowAgain ? ", ! after it: don't show again" : "") << "): " << std::flush;
        }
        std::string line;
        // Clearing the stream's error is what lets a later alert read from the same stream again.
        if (!std::getline(in, line)) {
            // The end of the input answers this question only: the next one is asked again.
            in.clear();
            return false;
        }
        // The person's cancel (Ctrl-C at a terminal) chooses the alert's Cancel button, or its
        // No where it has none; an alert with neither asks again.
        if (line == kPersonCancelLine) {
            chosen = MatchButton(request.buttons, "Cancel");
            if (chosen < 0) chosen = MatchButton(request.buttons, "No");
            if (chosen >= 0) return true;
            continue;
        }
        line = Trim(line);
        // Reset on every attempt, so a "!" on a line that was refused does not carry over to the
        // next line.
        ticked = false;
        // A "!" is stripped only when the alert has the box. Otherwise it stays part of the answer
        // and usually matches no button. Example: "2 !" ticks the box and chooses index 1.
        if (request.hasDontShowAgain && !line.empty() && line.back() == '!') {
            ticked = true;
            line = Trim(line.substr(0, line.size() - 1));
        }
        if (line.empty()) {
            chosen = request.defaultIndex;
            return true;
        }
        chosen = MatchButton(request.buttons, line);
        if (chosen >= 0) return true;
        if (out) *out << "no such button: " << line << '\n';
    }
}

// The answer that does the least: Cancel, else No, else the default button.
int SafestButton(const AlertRequest& request) {
    for (const char* safest : {"Cancel", "No"}) {
        const int found = MatchButton(request.buttons, safest);
        if (found >= 0) return found;
    }
    return request.defaultIndex;
}

}  // namespace

const char* KindName(AlertKind kind) {
    switch (kind) {
        case AlertKind::Error:
            return "error";
        case AlertKind::Information:
            return "information";
        case AlertKind::Warning:
            return "warning";
        case AlertKind::Question:
            return "question";
    }
    // Reached only for a value outside the four named kinds.
    return "information";
}

void AddAlertPart(RunParts& parts) { parts.Make<AlertState>(); }

void QueueAlertAnswer(QueuedAlertAnswer answer) { State().queue.push_back(std::move(answer)); }
const std::deque<QueuedAlertAnswer>& PendingAlertAnswers() { return State().queue; }
void ClearAlertAnswers() { State().queue.clear(); }

const std::vector<AlertRecord>& AlertLog() { return State().log; }
void ClearAlertLog() { State().log.clear(); }

void SetAlertOutput(std::ostream* out) { State().out = out; }
void SetVerboseReports(bool verbose) { State().verbose = verbose; }
bool VerboseReports() { return State().verbose; }
void SetInteractiveInput(std::istream* in) { State().in = in; }

// Returns the previous store so a caller can put it back afterwards. Setting null falls back to
// the in-memory store.
DontShowAgainStore* SetDontShowAgainStore(DontShowAgainStore* store) {
    DontShowAgainStore* previous = State().store;
    State().store = store;
    return previous;
}

DontShowAgainStore& GetDontShowAgainStore() {
    AlertState& state = State();
    return state.store ? *state.store : state.inMemory;
}

// Only the fallback store is emptied; a store set by the caller is left as it is.
void ResetInMemoryDontShowAgainStore() { State().inMemory.Clear(); }

AlertRecord ShowAlert(AlertRequest request) {
    AlertState& state = State();
    // Normalised here so every later index into buttons and answers is in range. Answers are
    // resized to one per button, and each zero becomes its 1-based position: {} with two buttons
    // gives {1, 2}, and {7} gives {7, 2}.
    if (request.buttons.empty()) request.buttons.push_back("OK");
    request.answers.resize(request.buttons.size());
    for (size_t i = 0; i < request.answers.size(); ++i) {
        if (request.answers[i] == 0) request.answers[i] = static_cast<int16_t>(i + 1);
    }
    // An out-of-range default becomes the first button. chosenIndex starts at the default, so
    // every path that does not choose leaves the default chosen.
    if (request.defaultIndex < 0 || request.defaultIndex >= static_cast<int>(request.buttons.size())) {
        request.defaultIndex = 0;
    }

    AlertRecord record;
    record.kind = request.kind;
    record.text = request.text;
    record.buttons = request.buttons;
    record.defaultIndex = request.defaultIndex;
    record.chosenIndex = request.defaultIndex;
    record.hasDontShowAgain = request.hasDontShowAgain;
    record.dontShowAgainID = request.dontShowAgainID;

    // A suppressed alert is logged with its default answer. It prints nothing and takes no queued
    // answer, so the queue stays lined up with the alerts that are shown.
    if (request.hasDontShowAgain && GetDontShowAgainStore().IsSuppressed(request.dontShowAgainID)) {
        record.source = AnswerSource::Suppressed;
        record.answer = request.answers[static_cast<size_t>(record.chosenIndex)];
        state.log.push_back(record);
        return record;
    }

    if (state.out) PrintAlert(*state.out, request);

    std::string unmatched;
    // A queued answer takes precedence over interactive input. It is consumed even when it names
    // no button; in that case the default stays chosen and the source is Unmatched.
    if (!state.queue.empty()) {
        const QueuedAlertAnswer queued = state.queue.front();
        state.queue.pop_front();
        const int chosen = MatchButton(request.buttons, queued.button);
        if (chosen >= 0) {
            record.chosenIndex = chosen;
            record.source = AnswerSource::Queued;
            record.dontShowAgainTicked = request.hasDontShowAgain && queued.dontShowAgain;
        } else {
            record.source = AnswerSource::Unmatched;
            unmatched = queued.button;
        }
    } else if (state.in) {
        int chosen = request.defaultIndex;
        bool ticked = false;
        if (AskPerson(*state.in, state.out, request, chosen, ticked)) {
            record.chosenIndex = chosen;
            record.source = AnswerSource::Person;
            record.dontShowAgainTicked = ticked;
        } else {
            // The person's input ended (Ctrl-D) at the question: nobody chose, so nothing is
            // done on their behalf that they did not ask for.
            record.chosenIndex = SafestButton(request);
            record.source = AnswerSource::EndOfInput;
        }
    }
    record.answer = request.answers[static_cast<size_t>(record.chosenIndex)];
    // The tick is written only after an answer is chosen. Later ShowAlert calls with the same id
    // then return at the suppressed check.
    if (record.dontShowAgainTicked) GetDontShowAgainStore().SetSuppressed(request.dontShowAgainID, true);

    // One "answered" line is printed for each alert that was not suppressed. The suffix says why
    // the chosen button was not picked by anyone.
    if (state.out) {
        *state.out << "answered " << request.buttons[static_cast<size_t>(record.chosenIndex)];
        if (record.dontShowAgainTicked) *state.out << ", don't show again";
        if (record.source == AnswerSource::Default) *state.out << " (default: no answer queued)";
        if (record.source == AnswerSource::EndOfInput) *state.out << " (end of input)";
        if (record.source == AnswerSource::Unmatched) {
            *state.out << " (default: the queued answer " << textsupport::Quoted(unmatched)
                       << " names no button)";
        }
        *state.out << '\n';
    }
    state.log.push_back(record);
    return record;
}

}  // namespace pagehost::alert
