// Answers for modal dialogs: the queue of answers pagehost and tests prepare, the runner a
// driver may set instead, and the log line each answer leaves.
#include <algorithm>
#include <deque>
#include <vector>
#include "run/RunParts.h"
#include <ostream>

#include "types/TextSupport.h"
#include "ui/DialogAnswers.h"
#include "ui/DialogEngine.h"
#include "ui/WidgetTree.h"

namespace pagehost::ui {
namespace {

// State for one run: every accessor below fetches it from RunParts::Current(), so each run has its
// own queue, output, runner and steps.
struct ModalAnswersPart : RunPart {
    std::deque<QueuedDialogAnswer> queue;
    std::ostream* out = nullptr;
    // When set, AnswerModalDialog hands every dialog to it and the queue is not consulted.
    ModalRunner runner;
    // Called again and again while a stepped dialog stays open; a false result or an unset runner
    // ends the stepping.
    DialogStepRunner steps;
    int stepping = 0;                     // dialogs whose steps are running, innermost last
    std::vector<const IDialog*> stepped;  // those dialogs, innermost last
    // When true, a dialog that finds the queue empty on its first pass is left open for the steps
    // instead of being answered ok.
    bool unansweredStay = false;
};

std::deque<QueuedDialogAnswer>& Queue() { return RunParts::Current().Get<ModalAnswersPart>().queue; }
std::ostream*& Output() { return RunParts::Current().Get<ModalAnswersPart>().out; }
ModalRunner& Runner() { return RunParts::Current().Get<ModalAnswersPart>().runner; }
DialogStepRunner& Steps() { return RunParts::Current().Get<ModalAnswersPart>().steps; }

std::string TitleOf(IDialog* dialog) {
    InterfacePtr<ITextControlData> text(dialog, IID_ITEXTCONTROLDATA);
    return text ? text->GetString().GetUTF8String() : std::string();
}

bool PressNamedButton(IDialog* dialog, const std::string& button) {
    // "ok" and "cancel" match in any case, so "OK" presses the default button. Any other text is
    // looked up as a widget name as given, and the result is true only if the click closed the
    // dialog.
    const std::string lower = textsupport::AsciiLower(button);
    if (lower == "ok") return PressDialogButton(dialog, true);
    if (lower == "cancel") return PressDialogButton(dialog, false);
    std::string error;
    IPMUnknown* widget = FindWidgetByName(BossOf(dialog), button);
    if (!widget || !ClickWidget(widget, error)) {
        if (Output()) *Output() << "dialog \"" << TitleOf(dialog) << "\": no button " << button << "\n";
        return false;
    }
    return !dialog->IsOpen();
}

void CancelStillOpen(IDialog* dialog, const std::string& title) {
    if (Output()) *Output() << "dialog \"" << title << "\" still open, cancelled\n";
    // Cancel is pressed first so the dialog can react; if it is still open afterwards it is closed
    // directly.
    PressDialogButton(dialog, false);
    if (dialog->IsOpen()) dialog->Close();
}

// The driver's steps act on the open dialog as a person would, until one of them closes it. A
// step that opens another modal dialog runs it from the queue inside that step.
void RunSteps(IDialog* dialog, const std::string& title) {
    if (Output()) *Output() << "dialog \"" << title << "\" open\n";
    ModalAnswersPart& part = RunParts::Current().Get<ModalAnswersPart>();
    ++part.stepping;
    part.stepped.push_back(dialog);
    // The guard undoes the counter and the stack on every exit from this function, including the
    // early return below.
    struct Done {
        ModalAnswersPart& part;
        ~Done() {
            --part.stepping;
            part.stepped.pop_back();
        }
    } done{part};
    while (dialog->IsOpen()) {
        // Copied: a step may set another runner while it runs.
        const DialogStepRunner steps = Steps();
        // With no step runner, or a step that returns false, a dialog still open is cancelled.
        if (!steps || !steps()) {
            if (dialog->IsOpen()) CancelStillOpen(dialog, title);
            return;
        }
    }
    if (Output()) *Output() << "dialog \"" << title << "\" closed\n";
}

void RunFromQueue(IDialog* dialog) {
    // The extra reference keeps the dialog alive while an answer closes it.
    InterfacePtr<IPMUnknown> keep(dialog, IID_IUNKNOWN);
    bool first = true;
    // Each pass consumes one queued answer; an answer whose button was refused leaves the dialog
    // open and the next pass tries the following answer.
    while (dialog->IsOpen()) {
        const std::string title = TitleOf(dialog);
        // On the first pass an empty queue means stay with the steps (if configured) or a default
        // ok. On a later pass the answers ran out after a refusal, so the dialog is cancelled.
        if (Queue().empty()) {
            if (first && RunParts::Current().Get<ModalAnswersPart>().unansweredStay && Steps()) {
                RunSteps(dialog, title);
                return;
            }
            if (first) {
                if (Output()) *Output() << "dialog \"" << title << "\" answered ok (default)\n";
                if (PressDialogButton(dialog, true)) return;
            }
            CancelStillOpen(dialog, title);
            return;
        }
        first = false;
        const QueuedDialogAnswer answer = Queue().front();
        Queue().pop_front();
        // The widget tree is printed before any field is set, showing the dialog as it opened.
        if (answer.show && Output()) PrintWidgetTree(BossOf(dialog), *Output());
        for (const auto& [name, value] : answer.fields) {
            std::string error;
            IPMUnknown* widget = FindWidgetByName(BossOf(dialog), name, error);
            // A failed field is logged but does not stop the remaining fields or the button press.
            if (!widget || !SetWidgetValue(widget, value, error)) {
                if (Output())
                    *Output() << "dialog \"" << title << "\": " << name << ": "
                              << (widget || !error.empty() ? error : "no such widget") << "\n";
            }
        }
        // Setting a field can itself close the dialog, in which case no button is pressed.
        if (!dialog->IsOpen()) return;
        if (answer.stay) {
            RunSteps(dialog, title);
            return;
        }
        const bool closed = PressNamedButton(dialog, answer.button);
        if (Output()) {
            *Output() << "dialog \"" << title << "\" answered " << answer.button;
            // A refusal is reported only when the dialog stayed open and has a focus widget to
            // describe.
            if (!closed && dialog->IsOpen() && dialog->GetFocusWidget().IsValid())
                *Output() << ", refused: " << RefusedFieldText(dialog);
            *Output() << "\n";
        }
    }
}

}  // namespace

// True while any RunSteps is active, nested ones included.
bool ModalStepsRunning() { return RunParts::Current().Get<ModalAnswersPart>().stepping > 0; }

// Matches by pointer, so only the same dialog object counts.
bool DialogStepsRunning(const IDialog* dialog) {
    const auto& stepped = RunParts::Current().Get<ModalAnswersPart>().stepped;
    return std::find(stepped.begin(), stepped.end(), dialog) != stepped.end();
}

void RunDialogLeftOpen(IPMUnknown* frontBefore) {
    IPMUnknown* front = FrontDialog();
    // The front dialog is the command's when it came over the one in front before, still open;
    // one that was under a dialog the command closed is not.
    if (!front || front == frontBefore) return;
    if (frontBefore) {
        InterfacePtr<IDialog> before(frontBefore, IID_IDIALOG);
        if (!before || !before->IsOpen()) return;
    }
    InterfacePtr<IDialog> dialog(front, IID_IDIALOG);
    // A dialog whose steps are already running further up is not stepped a second time.
    if (!dialog || !dialog->IsOpen() || DialogStepsRunning(dialog) || !Steps()) return;
    RunSteps(dialog, TitleOf(dialog));
}

void AddDialogAnswersPart(RunParts& parts) { parts.Make<ModalAnswersPart>(); }

void AnswerModalDialog(IDialog* dialog) {
    // A set runner takes precedence over the queue.
    if (Runner())
        Runner()(dialog);
    else
        RunFromQueue(dialog);
}

void QueueDialogAnswer(QueuedDialogAnswer answer) { Queue().push_back(std::move(answer)); }
const std::deque<QueuedDialogAnswer>& PendingDialogAnswers() { return Queue(); }
void ClearDialogAnswers() { Queue().clear(); }
void SetDialogOutput(std::ostream* out) { Output() = out; }
void SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }
void SetUnansweredDialogsStay(bool stay) {
    RunParts::Current().Get<ModalAnswersPart>().unansweredStay = stay;
}
DialogStepRunner SetDialogStepRunner(DialogStepRunner runner) {
    // The previous runner is returned so a caller can restore it afterwards.
    DialogStepRunner previous = std::move(Steps());
    Steps() = std::move(runner);
    return previous;
}

}  // namespace pagehost::ui
