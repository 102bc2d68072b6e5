#pragma once
// The host's alerts: messages and questions the person must see. Every text (the message and
// the button texts alike) is translated when it is a translatable key that the loaded string
// tables hold; callers fill "^1".."^3" beforehand (StringUtils::ReplaceStringParameters).
//
// How an alert is answered (a person at the terminal, an answer queued by a script, or the
// default button) is the host's: AlertAnswers.h.
#include "types/PMString.h"
#include "types/PMTypes.h"

class CAlert {
public:
    /// Icon numbers of ModalAlert.
    enum AlertIcon : int16 {
        kNoIcon = 0,
        kErrorIcon = 1,
        kInformationIcon = 2,
        kWarningIcon = 3,
        kNoteIcon = 4
    };

    /// The answer of WarningAlertWithDontShowAgain when its Cancel button was chosen.
    static constexpr int16 kCancelAnswer = 3;

    /// One-button ("OK") alerts.
    static void ErrorAlert(const PMString& message);
    static void InformationAlert(const PMString& message);
    static void WarningAlert(const PMString& message);

    /// Asks a question with up to three buttons, shown in argument order; an empty text means
    /// no such button (button 1 is "OK" when all three are empty). Answers the chosen button's
    /// number, 1 to 3. A `defaultButton` that names no shown button counts as 1.
    static int16 ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                            const PMString& button3, int16 defaultButton, int16 icon);

    /// A warning with a "Don't show again" box. Once the person has ticked the box for
    /// `dontShowAgainID`, the alert is no longer shown for that ID and answers `defaultButton`
    /// at once; the choice is kept by the host across runs.
    ///
    /// Buttons: `button1` (or "OK" when empty), then `button2` when given, then "Cancel" when
    /// `withCancel` is set. Answers 1 for the first, 2 for `button2`, kCancelAnswer for Cancel.
    /// A `defaultButton` that names no shown button counts as 1.
    static int16 WarningAlertWithDontShowAgain(const PMString& message, int32 dontShowAgainID,
                                               int16 withCancel = kFalse, int16 defaultButton = 1,
                                               const PMString& button1 = PMString(),
                                               const PMString& button2 = PMString(),
                                               int16 icon = kWarningIcon);
};
