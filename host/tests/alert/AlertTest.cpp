/*
 * Drives the alert module through CAlert and the lower-level ShowAlert, with answers coming from a
 * queue, from an interactive stream, or from neither. Each test checks the returned button number,
 * the AlertLog record (source, text, buttons, default) and the text written to the output stream.
 * The fixture sends alert output to its own stream before each test. It holds a RunParts whose
 * lifetime bounds the answer queue, the log and the don't-show-again choices, so every test starts
 * with all three empty. Queued answers are taken in order, one per alert shown; a suppressed alert
 * takes none.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "AlertAnswers.h"
#include "CAlert.h"
#include "PersonInput.h"
#include "RunParts.h"
#include "StringParameters.h"
#include "StringTranslation.h"

namespace al = pagehost::alert;

namespace {

class AlertTest : public ::testing::Test {
protected:
    // Every expectation on printed text reads out_, so output must point here before the first
    // alert.
    void SetUp() override { al::SetAlertOutput(&out_); }
    static void Queue(const std::string& button, bool dontShowAgain = false) {
        al::QueueAlertAnswer({button, dontShowAgain});
    }
    // Returns the 1-based position of the chosen argument button: 1 Yes, 2 No, 3 Cancel.
    static int16 YesNoCancel(int16 defaultButton) {
        return CAlert::ModalAlert(PMString("Use the existing style?"), PMString("Yes"), PMString("No"),
                                  PMString("Cancel"), defaultButton, 4);
    }
    std::ostringstream out_;
    pagehost::RunParts run_;  // answers, the log and the don't-show-again choices of this test alone
};

// Answers match a button's text without regard to case ("no" picks No) or give its 1-based number
// ("3" picks Cancel). The default button is starred in the printed list, so default 1 prints
// "[Yes*|No|Cancel]" and default 2 prints "[Yes|No*|Cancel]".
TEST_F(AlertTest, QueuedAnswersPickButtonsByTextOrNumberInOrder) {
    Queue("no");
    Queue("3");
    Queue("Yes");
    EXPECT_EQ(YesNoCancel(1), 2);
    EXPECT_EQ(YesNoCancel(1), 3);
    EXPECT_EQ(YesNoCancel(2), 1);
    EXPECT_TRUE(al::PendingAlertAnswers().empty());
    // The log keeps one record per alert shown, in the order they were answered.
    ASSERT_EQ(al::AlertLog().size(), 3u);
    EXPECT_EQ(al::AlertLog()[0].source, al::AnswerSource::Queued);
    EXPECT_EQ(out_.str(),
              "alert question \"Use the existing style?\" [Yes*|No|Cancel]\nanswered No\n"
              "alert question \"Use the existing style?\" [Yes*|No|Cancel]\nanswered Cancel\n"
              "alert question \"Use the existing style?\" [Yes|No*|Cancel]\nanswered Yes\n");
}

// With arguments Yes, empty and Cancel, only two buttons show. An answer of "Cancel" still returns
// 3, its argument position.
TEST_F(AlertTest, AnswerNumbersFollowTheArgumentPositionsNotTheShownOnes) {
    // A missing middle button must not shift the number of the third.
    Queue("Cancel");
    EXPECT_EQ(CAlert::ModalAlert(PMString("Q"), PMString("Yes"), PMString(), PMString("Cancel"), 1, 4), 3);
    Queue("2");  // the second shown button is "Cancel"
    EXPECT_EQ(CAlert::ModalAlert(PMString("Q"), PMString("Yes"), PMString(), PMString("Cancel"), 3, 4), 3);
    // The log's defaultIndex is 0-based over the shown buttons, so argument 3 (Cancel) becomes
    // shown index 1.
    EXPECT_EQ(al::AlertLog()[1].defaultIndex, 1);
}

// Two fallbacks both answer the default but are printed and logged differently. With nothing
// queued the source is Default. With "Maybe", which names no button, the source is Unmatched and
// the default 3 is still returned. ErrorAlert shows a single OK button.
TEST_F(AlertTest, WithoutAQueuedAnswerTheDefaultIsTakenAndSaidSo) {
    EXPECT_EQ(YesNoCancel(2), 2);
    Queue("Maybe");
    EXPECT_EQ(YesNoCancel(3), 3);
    CAlert::ErrorAlert(PMString("Can't create the file."));
    EXPECT_EQ(out_.str(),
              "alert question \"Use the existing style?\" [Yes|No*|Cancel]\nanswered No (default: no answer "
              "queued)\n"
              "alert question \"Use the existing style?\" [Yes|No|Cancel*]\n"
              "answered Cancel (default: the queued answer \"Maybe\" names no button)\n"
              "alert error \"Can't create the file.\" [OK*]\nanswered OK (default: no answer queued)\n");
    EXPECT_EQ(al::AlertLog()[0].source, al::AnswerSource::Default);
    EXPECT_EQ(al::AlertLog()[1].source, al::AnswerSource::Unmatched);
}

TEST_F(AlertTest, DefaultButtonThatNamesNoShownButtonCountsAsTheFirst) {
    // Default 3 points at an empty third button, so the first button is starred and returned.
    EXPECT_EQ(CAlert::ModalAlert(PMString("Q"), PMString("Yes"), PMString("No"), PMString(), 3, 4), 1);
    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(PMString("More info"), 0xF3001, kFalse, 0), 1);
}

// Parameters ^1 and ^2 are filled before the alert is shown. The log keeps the text as is, while
// the printed line escapes its inner quotes with backslashes.
TEST_F(AlertTest, ParametersAndQuotesInTheText) {
    PMString text("Cannot modify \"^1\". Create a new set based on \"^2\"?", PMString::kNoTranslate);
    StringUtils::ReplaceStringParameters(&text, PMString("Default"), PMString("Default"));
    Queue("No");
    EXPECT_EQ(CAlert::ModalAlert(text, PMString("Yes"), PMString("No"), PMString(), 1, 4), 2);
    EXPECT_EQ(al::AlertLog()[0].text, "Cannot modify \"Default\". Create a new set based on \"Default\"?");
    // Only the first printed line, the question itself, is compared.
    EXPECT_EQ(out_.str().substr(0, out_.str().find('\n')),
              "alert question \"Cannot modify \\\"Default\\\". Create a new set based on \\\"Default\\\"?\" "
              "[Yes*|No]");
}

// Registers one enUS string table under a plug-in ID so the two keys translate during these
// alerts. The queued "use it" matches the translated button "Use It" without regard to case.
TEST_F(AlertTest, MessageAndButtonKeysAreTranslatedAfterTheirParameters) {
    constexpr uint32_t kPlugin = 0x7E5A00;
    pagehost::res::ResourceSet set;
    pagehost::res::StringTable table;
    table.id = 1;
    table.locale = "enUS";
    table.entries = {{"#ZK#7E5AkExistsKey", "A style with the same settings exists: ^1. Use it?"},
                     {"#ZK#7E5AkYesKey", "Use It"}};
    set.stringTables.push_back(table);
    pagehost::res::LocaleIndex index;
    index.id = 1;
    index.kind = "strings";
    index.entries = {{"enUS", 1}};
    set.localeIndexes.push_back(index);
    pagehost::res::RegisterStringTables(kPlugin, set);

    PMString message("#ZK#7E5AkExistsKey");
    StringUtils::ReplaceStringParameters(&message, PMString("Body", PMString::kNoTranslate));
    Queue("use it");
    EXPECT_EQ(CAlert::ModalAlert(message, PMString("#ZK#7E5AkYesKey"), PMString("No"), PMString(), 2, 4), 1);
    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(PMString("#ZK#7E5AkExistsKey"), 0x7E5A01), 1);
    // The log already holds translated text, so the checks below do not need the table to stay
    // registered.
    pagehost::res::UnregisterStringTables(kPlugin);

    ASSERT_EQ(al::AlertLog().size(), 2u);
    EXPECT_EQ(al::AlertLog()[0].text, "A style with the same settings exists: Body. Use it?");
    EXPECT_EQ(al::AlertLog()[0].buttons, (std::vector<std::string>{"Use It", "No"}));
    // This alert was given the bare key with no parameters filled, so ^1 stays literal after
    // translation.
    EXPECT_EQ(al::AlertLog()[1].text, "A style with the same settings exists: ^1. Use it?");
}

// Ticking the box with an answer records suppression for that alert ID only. A different ID is
// still printed and answered from what is left.
TEST_F(AlertTest, DontShowAgainSuppressesLaterAlertsOfThatIDOnly) {
    const PMString message("Report created in a separate layer.");
    Queue("OK", true);
    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(message, 0x11B100), 1);
    EXPECT_TRUE(al::GetDontShowAgainStore().IsSuppressed(0x11B100));

    // Suppressed: not printed, no answer taken from the queue, the default answered.
    Queue("OK");
    // Clears the stream so that only output from the alerts below is compared.
    out_.str("");
    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(message, 0x11B100), 1);
    EXPECT_EQ(out_.str(), "");
    // The queued "OK" is still waiting because the suppressed alert took nothing from the queue.
    EXPECT_EQ(al::PendingAlertAnswers().size(), 1u);
    EXPECT_EQ(al::AlertLog().back().source, al::AnswerSource::Suppressed);

    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(message, 0x11B102), 1);
    EXPECT_EQ(
        out_.str(),
        "alert warning \"Report created in a separate layer.\" [OK*] (don't show again box)\nanswered OK\n");
}

// With the cancel flag set, the buttons are OK and Cancel, and choosing Cancel returns
// kCancelAnswer rather than its position 2.
TEST_F(AlertTest, DontShowAgainWithCancelAnswersThreeForCancel) {
    const PMString message("Tips will no longer show at start-up.");
    Queue("Cancel");
    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(message, 0xF3000, kTrue, 1), CAlert::kCancelAnswer);
    EXPECT_EQ(al::AlertLog().back().buttons, (std::vector<std::string>{"OK", "Cancel"}));
    Queue("OK");
    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(message, 0xF3000, kTrue, 1), 1);
    // A box ticked with Cancel is kept too, and later alerts answer the default, never Cancel.
    Queue("Cancel", true);
    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(message, 0xF3000, kTrue, 1), CAlert::kCancelAnswer);
    // After the box was ticked with Cancel, the same ID is suppressed and answers the default 1.
    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(message, 0xF3000, kTrue, 1), 1);
}

TEST_F(AlertTest, AnInstalledStoreKeepsTheChoices) {
    // Ids absent from the map count as not suppressed; count is checked before at, which would
    // throw on a missing key.
    struct MapStore : al::DontShowAgainStore {
        bool IsSuppressed(int32_t id) const override { return ids.count(id) && ids.at(id); }
        void SetSuppressed(int32_t id, bool s) override { ids[id] = s; }
        std::map<int32_t, bool> ids;
    } store;
    store.ids[0x77] = true;
    // Installing returns the store previously installed, and nullptr when none was.
    EXPECT_EQ(al::SetDontShowAgainStore(&store), nullptr);
    Queue("OK", true);
    CAlert::WarningAlertWithDontShowAgain(PMString("a"), 0x78);
    EXPECT_TRUE(store.ids[0x78]);
    CAlert::WarningAlertWithDontShowAgain(PMString("b"), 0x77);
    EXPECT_EQ(al::AlertLog().back().source, al::AnswerSource::Suppressed);
    // Uninstalling hands back this store; the default store never saw 0x78, so the choice went
    // only to the installed one.
    EXPECT_EQ(al::SetDontShowAgainStore(nullptr), &store);
    EXPECT_FALSE(al::GetDontShowAgainStore().IsSuppressed(0x78));
}

// Lines are read from the stream in order. "maybe" is rejected with a message and the question is
// asked again, so "2" answers it. The empty line takes the default, and "OK!" answers the warning
// with the box ticked, as the log shows.
TEST_F(AlertTest, ThePersonAnswersWhenNothingIsQueued) {
    std::istringstream person("maybe\n2\n\nOK!\n");
    al::SetInteractiveInput(&person);
    EXPECT_EQ(YesNoCancel(1), 2);  // "maybe" is asked again
    EXPECT_NE(out_.str().find("no such button: maybe"), std::string::npos);
    EXPECT_EQ(YesNoCancel(3), 3);  // Enter takes the default
    EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(PMString("w"), 5), 1);
    EXPECT_TRUE(al::AlertLog().back().dontShowAgainTicked);
    EXPECT_EQ(al::AlertLog().back().source, al::AnswerSource::Person);
}

// The person's input ends at the question (Ctrl-D): the answer that does nothing on their
// behalf, whatever the default button would have done.
TEST_F(AlertTest, EndOfThePersonsInputTakesTheSafestButton) {
    // Both defaultIndex and chosen are 0-based positions in buttons.
    struct Case {
        std::vector<std::string> buttons;
        int defaultIndex;
        int chosen;
    };
    // With input at its end the choice goes by the button texts, not the default. Cancel wins in
    // any case ("cancel" counts), else No, else the default, as with OK and with Keep/Discard.
    const Case cases[] = {
        {{"Save", "Don't Save", "Cancel"}, 0, 2},
        {{"Yes", "No"}, 0, 1},
        {{"Replace", "cancel"}, 0, 1},
        {{"OK"}, 0, 0},
        {{"Keep", "Discard"}, 0, 0},
    };
    for (const Case& c : cases) {
        std::istringstream person("");
        al::SetInteractiveInput(&person);
        al::AlertRequest request;
        request.kind = al::AlertKind::Question;
        request.text = "q";
        request.buttons = c.buttons;
        request.defaultIndex = c.defaultIndex;
        // ShowAlert returns the whole record, and its chosenIndex is 0-based, unlike the 1-based
        // numbers CAlert returns.
        const al::AlertRecord record = al::ShowAlert(request);
        EXPECT_EQ(record.chosenIndex, c.chosen) << c.buttons.front();
        EXPECT_EQ(record.source, al::AnswerSource::EndOfInput) << c.buttons.front();
    }
    EXPECT_NE(out_.str().find("answered Cancel (end of input)"), std::string::npos) << out_.str();
    // The end of the input answers one question: the next is asked again.
    std::istringstream person("");
    al::SetInteractiveInput(&person);
    // Yes/No/Cancel at end of input answers Cancel (3).
    EXPECT_EQ(YesNoCancel(1), 3);
    person.str("no\n");
    EXPECT_EQ(YesNoCancel(1), 2);
    EXPECT_EQ(al::AlertLog().back().source, al::AnswerSource::Person);
    // The stream is a local that dies at scope end, so the interactive input is cleared before
    // that.
    al::SetInteractiveInput(nullptr);
}

TEST_F(AlertTest, ThePersonsCancelTakesCancelElseNoElseAsksAgain) {
    // kPersonCancelLine is the line a person types to cancel; each stream below follows it with
    // "1".
    const std::string cancel = std::string(pagehost::kPersonCancelLine) + "\n";
    const struct {
        const char* buttons[3];
        int16 expected;
    } cases[] = {
        {{"Yes", "No", "Cancel"}, 3}, {{"Save", "Don't Save", "Cancel"}, 3},
        {{"Yes", "No", ""}, 2},       {{"Restore", "No", ""}, 2},
        {{"OK", "", ""}, 1},  // neither: asked again, answered by the next line
    };
    // Cancel (3) is taken if present, else No (2). With only OK, the question is asked again and
    // the next line "1" answers it.
    for (const auto& c : cases) {
        std::istringstream person(cancel + "1\n");
        al::SetInteractiveInput(&person);
        const int16 answer = CAlert::ModalAlert(PMString("Go on?"), PMString(c.buttons[0]),
                                                PMString(c.buttons[1]), PMString(c.buttons[2]), 1, 4);
        EXPECT_EQ(answer, c.expected) << c.buttons[0] << "/" << c.buttons[1] << "/" << c.buttons[2];
        EXPECT_EQ(al::AlertLog().back().source, al::AnswerSource::Person);
    }
}

}  // namespace
