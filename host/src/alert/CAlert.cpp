/*
 * Maps CAlert's static alert calls onto ShowAlert. Each call translates its message and button
 * texts and builds an AlertRequest. The value returned is the answer number of the chosen button,
 * which is either the caller's original button number or kCancelAnswer.
 */
#include "alert/CAlert.h"

#include "alert/AlertAnswers.h"

using namespace pagehost::alert;

namespace {

// Translates a copy, so the caller's string is left unchanged.
std::string Shown(const PMString& text) {
    PMString copy(text);
    copy.Translate();
    return copy.GetUTF8String();
}

void OneButton(AlertKind kind, const PMString& message) {
    AlertRequest request;
    request.kind = kind;
    request.text = Shown(message);
    request.buttons = {"OK"};
    ShowAlert(request);
}

}  // namespace

void CAlert::ErrorAlert(const PMString& message) { OneButton(AlertKind::Error, message); }
void CAlert::InformationAlert(const PMString& message) { OneButton(AlertKind::Information, message); }
void CAlert::WarningAlert(const PMString& message) { OneButton(AlertKind::Warning, message); }

int16 CAlert::ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                         const PMString& button3, int16 defaultButton, int16 /*icon*/) {
    AlertRequest request;
    request.kind = AlertKind::Question;
    request.text = Shown(message);
    // Empty buttons are skipped, but each kept one keeps its original number as its answer. With
    // button2 empty, the buttons are button1 and button3 and the answers are {1, 3}. defaultButton
    // is matched against those original numbers.
    const PMString* given[] = {&button1, &button2, &button3};
    for (int16 number = 1; number <= 3; ++number) {
        const PMString& button = *given[number - 1];
        if (button.IsEmpty()) continue;
        if (number == defaultButton) request.defaultIndex = static_cast<int>(request.buttons.size());
        request.buttons.push_back(Shown(button));
        request.answers.push_back(number);
    }
    // With all three buttons empty, the alert still has an OK button answering 1.
    if (request.buttons.empty()) {
        request.buttons = {"OK"};
        request.answers = {1};
    }
    return ShowAlert(request).answer;
}

int16 CAlert::WarningAlertWithDontShowAgain(const PMString& message, int32 dontShowAgainID, int16 withCancel,
                                            int16 defaultButton, const PMString& button1,
                                            const PMString& button2, int16 /*icon*/) {
    AlertRequest request;
    request.kind = AlertKind::Warning;
    request.text = Shown(message);
    request.hasDontShowAgain = true;
    request.dontShowAgainID = dontShowAgainID;
    // The first button is always present and answers 1, with "OK" standing in for an empty text. A
    // defaultButton of 1 leaves defaultIndex at the request's initial value.
    request.buttons.push_back(button1.IsEmpty() ? std::string("OK") : Shown(button1));
    request.answers.push_back(1);
    if (!button2.IsEmpty()) {
        if (defaultButton == 2) request.defaultIndex = static_cast<int>(request.buttons.size());
        request.buttons.push_back(Shown(button2));
        request.answers.push_back(2);
    }
    // The literal "Cancel" text is what both SafestButton and the person's cancel line search for.
    // So ending the input or cancelling at the prompt returns kCancelAnswer.
    if (withCancel) {
        if (defaultButton == kCancelAnswer) request.defaultIndex = static_cast<int>(request.buttons.size());
        request.buttons.push_back("Cancel");
        request.answers.push_back(kCancelAnswer);
    }
    return ShowAlert(request).answer;
}
