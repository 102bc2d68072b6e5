#pragma once
// The host side of alerts: who answers them and what is remembered of them.
//
// An alert takes, in this order: the next answer queued for alerts (pagehost's `answer alert
// BUTTON`); else, when an interactive input is set, the person's answer typed there; else its
// default button, saying so. Every alert shown is printed on the alert output (when one is set)
// as `alert KIND "TEXT" [BUTTON|BUTTON*]` (the default starred) followed by `answered BUTTON`,
// and recorded in the alert log that tests read.
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

namespace pagehost {
class RunParts;
}
namespace pagehost::alert {

enum class AlertKind { Error, Information, Warning, Question };

/// The word printed for a kind: "error", "information", "warning", "question".
const char* KindName(AlertKind kind);

/// How an alert came to its answer.
enum class AnswerSource {
    Queued,      // an answer queued beforehand
    Person,      // typed by the person at the terminal
    Default,     // nothing queued and nobody to ask: the default button
    Unmatched,   // a queued answer that names no button of this alert: the default button
    Suppressed,  // not shown: the person had ticked "Don't show again" for its ID
    EndOfInput,  // the person's input ended at the question: Cancel, else No, else the default
};

struct AlertRecord {
    AlertKind kind = AlertKind::Information;
    std::string text;                  // translated, UTF-8
    std::vector<std::string> buttons;  // translated, in the order shown
    int defaultIndex = 0;              // 0-based index into `buttons`
    int chosenIndex = 0;               // 0-based index into `buttons`
    int16_t answer = 1;                // what the alert call answered
    AnswerSource source = AnswerSource::Default;
    bool hasDontShowAgain = false;
    int32_t dontShowAgainID = 0;
    bool dontShowAgainTicked = false;  // the person ticked the box with this answer
};

/// An answer prepared before the alert that needs it. `button` names a button by its text
/// (case-insensitive) or by its position from 1.
struct QueuedAlertAnswer {
    std::string button;
    bool dontShowAgain = false;
};

void QueueAlertAnswer(QueuedAlertAnswer answer);
/// Answers still waiting for an alert, oldest first.
const std::deque<QueuedAlertAnswer>& PendingAlertAnswers();
void ClearAlertAnswers();

/// Alerts shown (and suppressed ones) since the last ClearAlertLog, oldest first.
const std::vector<AlertRecord>& AlertLog();
void ClearAlertLog();

/// Where shown alerts are printed; null (the default) prints nothing.
void SetAlertOutput(std::ostream* out);
/// Whether reports name everything they count (pagehost's --verbose) or only the first few
/// things of each kind (the default).
void SetVerboseReports(bool verbose);
bool VerboseReports();
/// Where the person's answers are read when nothing is queued; null (the default) means nobody
/// is there to ask. pagehost sets it when a terminal is attached.
void SetInteractiveInput(std::istream* in);
/// A line kPersonCancelLine there (types/PersonInput.h) chooses the alert's Cancel button.

/// Keeps the "Don't show again" choices by ID. The host's session keeps them with its other
/// per-user state; until one is installed, an in-memory store keeps them for the run.
class DontShowAgainStore {
public:
    virtual ~DontShowAgainStore() = default;
    virtual bool IsSuppressed(int32_t id) const = 0;
    virtual void SetSuppressed(int32_t id, bool suppressed) = 0;
};

/// Installs `store` (not owned; null goes back to the in-memory store) and answers the one it
/// replaces (null when that was the in-memory store).
DontShowAgainStore* SetDontShowAgainStore(DontShowAgainStore* store);
DontShowAgainStore& GetDontShowAgainStore();
/// Empties the in-memory store (tests start from nothing).
void ResetInMemoryDontShowAgainStore();

/// One alert to show. `buttons` are the translated texts in the order shown and `answers` the
/// numbers the alert call answers for them (same length).
struct AlertRequest {
    AlertKind kind = AlertKind::Information;
    std::string text;
    std::vector<std::string> buttons;
    std::vector<int16_t> answers;
    int defaultIndex = 0;  // outside `buttons` counts as 0
    bool hasDontShowAgain = false;
    int32_t dontShowAgainID = 0;
};

/// Shows one alert through the machinery above (CAlert is built on it) and answers the record
/// it added to the log. An alert whose ID the person suppressed is not shown: it answers its
/// default at once. A request without buttons gets one "OK".
AlertRecord ShowAlert(AlertRequest request);

/// Adds this area's part of a run's state to `parts` (the runtime adds every area's in order).
void AddAlertPart(RunParts& parts);

}  // namespace pagehost::alert
