// The tips dialog: the tip shown and the stepping, the links, Close with its two warnings, the
// scroll bar's layout, and the banner's tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "DialogAnswers.h"
#include "HintoraHostFixture.h"
#include "HintoraTipDialog.h"
#include "HintoraUpdateCmd.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ITextControlData.h"
#include "ITip.h"
#include "ITriStateControlData.h"
#include "VirtualKey.h"
#include "WidgetTree.h"

namespace hintora_test {
namespace {

// Untranslatable, like the strings the tip and link managers answer.
PMString S(const char* text) { return PMString(text, PMString::kNoTranslate); }

// Each test runs against a started host. The helpers look widgets up in the open tips dialog and
// answer a fallback value when the dialog or widget is missing.
class HintoraDialogTest : public HintoraHostTest {
protected:
    void SetUp() override {
        HintoraHostTest::SetUp();
        Start();
    }
    void TearDown() override {
        // A dialog that a failing test left open is closed and collected before the host is torn
        // down.
        if (IDialog* dialog = Dialog()) dialog->Close();
        pagehost::ui::CollectClosedDialogs();
        HintoraHostTest::TearDown();
    }

    // The tips are wrapped in the feed's root element and read into the session workspace. A
    // rejected feed is a fatal failure, which in gtest returns only from this helper.
    void UseFeed(const std::string& tips) {
        const std::string xml = "<hintora>" + tips + "</hintora>";
        ASSERT_TRUE(HintoraUpdateCmd::ParseFeed(Workspace().get(), xml.data(), xml.size()));
    }
    IDialog* Dialog() const {
        // Before Start or after Quit there is no host, and so no dialog.
        if (!host_) return nullptr;
        InterfacePtr<IApplication> app(host_->Session()->QueryApplication());
        InterfacePtr<IDialogList> dialogs(app, UseDefaultIID());
        return dialogs ? dialogs->FindDialog(kHintoraTipDialogBoss) : nullptr;
    }
    IPMUnknown* Widget(WidgetID id) const { return pagehost::ui::FindWidgetBoss(Dialog(), id); }
    std::string Text(WidgetID id) const {
        InterfacePtr<ITextControlData> text(Widget(id), UseDefaultIID());
        return text ? text->GetString().GetUTF8String() : "<none>";
    }
    // The link widgets hold a title and an address as string data under two interface IDs.
    PMString Data(WidgetID id, PMIID iid) const {
        InterfacePtr<IStringData> data(Widget(id), iid);
        return data ? data->GetString() : S("<none>");
    }
    PMRect Frame(WidgetID id) const {
        InterfacePtr<IControlView> view(Widget(id), UseDefaultIID());
        return view ? view->GetFrame() : PMRect();
    }
    bool Visible(WidgetID id) const {
        InterfacePtr<IControlView> view(Widget(id), UseDefaultIID());
        return view && view->IsVisible();
    }
    void Click(WidgetID id) {
        std::string error;
        ASSERT_TRUE(pagehost::ui::ClickWidget(Widget(id), error)) << error;
    }
    void SetShowOnStartupBox(bool on) {
        InterfacePtr<ITriStateControlData> box(Widget(kHintoraShowOnStartupWidgetID), UseDefaultIID());
        // The box is not checked for null, so the dialog must be open.
        box->SetState(on ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected);
    }
    std::vector<int32> WarningIDs() const {
        std::vector<int32> ids;
        // The don't-show-again ID of each logged alert, in the order the alerts came.
        for (const auto& alert : pagehost::alert::AlertLog()) ids.push_back(alert.dontShowAgainID);
        return ids;
    }
};

TEST_F(HintoraDialogTest, StepsThroughTheTipsAndWraps) {
    UseFeed(R"(<tip id="10" title="A"><p>a</p></tip><tip id="20" title="B"><p>b</p></tip>
               <tip id="30" title="C"><p>c</p></tip>)");
    HintoraTipDialog::Open();
    ASSERT_NE(Dialog(), nullptr);
    const std::vector<std::string> numbers{"Tip #10", "Tip #20", "Tip #30"};
    int shown = -1;
    // The first tip shown may be any of the three, so its index is found from the number label.
    for (int n = 0; n < 3; ++n) shown = Text(kHintoraTipNumberWidgetID) == numbers[n] ? n : shown;
    ASSERT_NE(shown, -1) << Text(kHintoraTipNumberWidgetID);
    for (int step = 1; step <= 4; ++step) {
        Click(kHintoraNextTipWidgetID);
        // Next wraps after the last tip. From index 2, one step shows "Tip #10"; four steps end
        // one past the start.
        EXPECT_EQ(Text(kHintoraTipNumberWidgetID), numbers[(shown + step) % 3]);
    }
    // Four steps forward from index i end at (i + 4) % 3, for example 2 → 0.
    shown = (shown + 4) % 3;
    for (int step = 1; step <= 4; ++step) {
        Click(kHintoraPrevTipWidgetID);
        // Adding 3 * 4 keeps the sum positive for steps up to 4. From index 0, step 1 gives (0 +
        // 12 − 1) % 3 = 2, "Tip #30".
        EXPECT_EQ(Text(kHintoraTipNumberWidgetID), numbers[(shown + 3 * 4 - step) % 3]);
    }
    // Title, text and the share link follow the tip.
    InterfacePtr<IHintoraTipManager> tips = Tips();
    for (int32 n = 0; n < 3; ++n) {
        // Only the tip on screen is checked, and its index in the tip list follows the feed order.
        if (Text(kHintoraTipNumberWidgetID) != numbers[static_cast<size_t>(n)]) continue;
        EXPECT_EQ(Text(kHintoraTipTitleWidgetID), tips->GetTipTitle(n).GetUTF8String());
        EXPECT_EQ(Text(kHintoraTipTextWidgetID), tips->GetTipText(n).GetUTF8String());
        EXPECT_EQ(Data(kHintoraShareTipWidgetID, IID_IHINTORAURLDATA), tips->GetShareURL(n));
    }
}

TEST_F(HintoraDialogTest, OneTipStaysShown) {
    UseFeed(R"(<tip id="7" title="Only"><p>x</p></tip>)");
    HintoraTipDialog::Open();
    EXPECT_EQ(Text(kHintoraTipNumberWidgetID), "Tip #7");
    Click(kHintoraNextTipWidgetID);
    EXPECT_EQ(Text(kHintoraTipNumberWidgetID), "Tip #7");
    Click(kHintoraPrevTipWidgetID);
    EXPECT_EQ(Text(kHintoraTipNumberWidgetID), "Tip #7");
}

TEST_F(HintoraDialogTest, AltUpdatesTheFeedBeforeTheFieldsAreFilled) {
    quarnel_test::TestHttpServer server(
        {{"/hintora/hintora.xml", quarnel_test::CannedResponse::Ok(
                                      R"(<hintora><tip id="77" title="Fresh"><p>new</p></tip>
                                         <link id="1" title="Fresh link" url="fresh.example"/></hintora>)")}});
    // From here on, feed fetches go to the local server.
    Serve(server.Url());
    // Without Alt the lists stay as they are.
    HintoraTipDialog::Open();
    EXPECT_NE(Text(kHintoraTipTitleWidgetID), "Fresh");
    Dialog()->Close();
    pagehost::ui::CollectClosedDialogs();
    // Opening without the modifier sent no request.
    EXPECT_TRUE(server.Requests().empty());

    // The modifier is held only while Open runs, so later clicks are unmodified.
    pagehost::action::SetHeldModifierKeys(kOptionModifier);
    HintoraTipDialog::Open();
    pagehost::action::SetHeldModifierKeys(kNoModifiers);
    EXPECT_EQ(server.Requests().size(), 1u);
    // The feed has one tip, so whichever tip is picked is the fresh one. The feed's link id 1
    // fills the first link widget.
    EXPECT_EQ(Text(kHintoraTipTitleWidgetID), "Fresh");
    EXPECT_EQ(Data(kHintoraFirstLinkWidgetID, IID_IHINTORATITLEDATA), S("Fresh link"));
}

TEST_F(HintoraDialogTest, OpensWithTheLinksAndTheBannerRowHidden) {
    // A changed link shows that the dialog reads the link list.
    Links()->SetLink(3, S("Four"), S("four.example"));
    HintoraTipDialog::Open();
    for (int32 n = 0; n < kHintoraLinkCount; ++n) {
        // Link widget IDs run consecutively from the first, one per link index.
        const WidgetID link(kHintoraFirstLinkWidgetID.Get() + static_cast<uint32>(n));
        EXPECT_EQ(Data(link, IID_IHINTORATITLEDATA), Links()->GetLinkTitle(n)) << n;
        EXPECT_EQ(Data(link, IID_IHINTORAURLDATA), Links()->GetLinkURL(n)) << n;
    }
    EXPECT_EQ(Data(kHintoraSharePluginWidgetID, IID_IHINTORAURLDATA),
              S("www.quarnel.example/hintora/share.asp?action=plugin"));
    EXPECT_FALSE(Visible(kHintoraBannerWidgetID));
    EXPECT_FALSE(Visible(kHintoraInfoTextWidgetID));
    // The banner picked one all the same, and its tip is its address wherever the mouse is.
    const PMString address = Data(kHintoraBannerWidgetID, IID_IHINTORAURLDATA);
    EXPECT_FALSE(address.IsEmpty());
    InterfacePtr<ITip> tip(Widget(kHintoraBannerWidgetID), UseDefaultIID());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetTipText(PMPoint(0, 0)), address);
    EXPECT_EQ(tip->GetTipText(PMPoint(500, 500)), address);
}

TEST_F(HintoraDialogTest, TurningTheTipsOffWarnsAndCancelKeepsTheDialog) {
    ShowOnStartup()->Set(kTrue);
    HintoraTipDialog::Open();
    // Stored on with the box off is the one combination that gives the turning-off warning.
    SetShowOnStartupBox(false);
    // The queued answer goes to the next alert, the one this click raises.
    pagehost::alert::QueueAlertAnswer({"Cancel", false});
    Click(kOKButtonWidgetID);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->IsOpen());
    // Cancel keeps the dialog open, moves focus to the box and leaves the stored flag on.
    EXPECT_EQ(Dialog()->GetFocusWidget(), kHintoraShowOnStartupWidgetID);
    EXPECT_TRUE(ShowOnStartup()->Get());

    pagehost::alert::QueueAlertAnswer({"OK", false});
    // Answering OK closes the dialog and stores the box's state.
    Click(kOKButtonWidgetID);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(ShowOnStartup()->Get());
    // Only the turning-off warning, twice; never the more-info one.
    EXPECT_EQ(WarningIDs(), (std::vector<int32>{kHintoraShowOnStartupDisabledAlertID,
                                                kHintoraShowOnStartupDisabledAlertID}));
}

TEST_F(HintoraDialogTest, CloseOtherwiseGivesTheMoreInfoWarning) {
    struct Case {
        bool stored;
        bool box;
    };
    // These are the three combinations other than stored on with the box off. Each must give only
    // the more-info alert, and the stored flag follows the box.
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, true}}) {
        pagehost::alert::ClearAlertLog();
        ShowOnStartup()->Set(c.stored ? kTrue : kFalse);
        HintoraTipDialog::Open();
        SetShowOnStartupBox(c.box);
        Click(kOKButtonWidgetID);
        // Collecting the closed dialog lets the next iteration find only its own.
        pagehost::ui::CollectClosedDialogs();
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(WarningIDs(), std::vector<int32>{kHintoraMoreInfoAlertID});
        EXPECT_EQ(ShowOnStartup()->Get() != kFalse, c.box);
    }
}

TEST_F(HintoraDialogTest, TheScrollBarShowsForALongTipOnly) {
    std::string words;
    // 400 words make a tip long enough to need the scroll bar.
    for (int n = 0; n < 400; ++n) words += "word ";
    UseFeed("<tip id=\"1\" title=\"Long\"><p>" + words +
            "</p></tip><tip id=\"2\" title=\"Short\"><p>x</p></tip>");
    HintoraTipDialog::Open();
    InterfacePtr<IControlView> enabler(Widget(kHintoraScrollBarEnablerWidgetID), UseDefaultIID());
    ASSERT_TRUE(enabler);
    for (int n = 0; n < 2; ++n) {
        // Drawing the enabler without a port lays out the scroll bar and the text frame for the
        // tip now shown.
        enabler->Draw(nullptr);
        const bool isLong = Text(kHintoraTipTitleWidgetID) == "Long";
        EXPECT_EQ(Visible(kHintoraScrollBarWidgetID), isLong);
        // PMRect takes left, top, right, bottom. For the long tip the text frame is 20 units
        // narrower, which leaves room for the scroll bar.
        EXPECT_EQ(Frame(kHintoraTipTextWidgetID),
                  isLong ? PMRect(15, 55, 315, 295) : PMRect(15, 55, 335, 295));
        // Two steps visit both tips, whichever one opened first.
        Click(kHintoraNextTipWidgetID);
    }
}

}  // namespace
}  // namespace hintora_test
