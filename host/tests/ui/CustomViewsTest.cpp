// What custom views get from the host: pressable classes, the attach hook, string data and
// pictures from view properties, and a scroll bar that follows its multi-line text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataInterfaces.h"
#include "DialogAnswers.h"
#include "IApplication.h"
#include "IControlView.h"
#include "ICounterControlData.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "MessageRecorder.h"
#include "HostFixture.h"
#include "TextWrap.h"
#include "WidgetTree.h"

namespace {

using ui_test::Message;
using ui_test::Recorder;

// Starts the host with the UI probe fixture plugin. Open creates and opens one modeless dialog
// from a view resource. TearDown closes that dialog if it is still open, collects closed dialogs
// and then stops the host.
class CustomViewsTest : public HostFixture {
protected:
    void SetUp() override { StartHost("custom-views", "fixture_ui_probe"); }
    void TearDown() override {
        if (dialog_ && dialog_->IsOpen()) dialog_->Close();
        pagehost::ui::CollectClosedDialogs();
        HostFixture::TearDown();
    }

    void Open() {
        InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
        InterfacePtr<IDialogMgr> mgr(app, UseDefaultIID());
        dialog_ = mgr->CreateNewDialog(
            RsrcSpec(app->GetUILocale(), PluginID(0x7C0000), kViewRsrcType, RsrcID(130)), IDialog::kModeless);
        ASSERT_NE(dialog_, nullptr);
        dialog_->Open();
    }
    // Finds a widget by ID inside the open dialog, so Open must run first.
    IPMUnknown* Widget(uint32 id) const { return pagehost::ui::FindWidgetBoss(dialog_, WidgetID(id)); }

    IDialog* dialog_ = nullptr;
};

TEST_F(CustomViewsTest, PressableViewsSendPressAndRelease) {
    Open();
    // Each pressable widget is observed under both the boolean and the tri-state protocol. One
    // click must deliver two changes, each on both protocols, in exactly this order.
    for (const uint32 id : {0x7C0171u, 0x7C0172u}) {
        InterfacePtr<ISubject> subject(Widget(id), IID_ISUBJECT);
        ASSERT_TRUE(subject) << std::hex << id;
        Recorder recorder;
        subject->AttachObserver(&recorder, IID_IBOOLEANCONTROLDATA);
        subject->AttachObserver(&recorder, IID_ITRISTATECONTROLDATA);
        std::string error;
        ASSERT_TRUE(pagehost::ui::ClickWidget(Widget(id), error)) << error;
        // The observer is detached before the recorder leaves scope at the end of the iteration,
        // so no destroyed observer stays attached.
        subject->DetachObserver(&recorder, IID_IBOOLEANCONTROLDATA);
        subject->DetachObserver(&recorder, IID_ITRISTATECONTROLDATA);
        EXPECT_EQ(recorder.messages,
                  (std::vector<Message>{{0x768, 0x602}, {0x768, 0x62B}, {0x767, 0x602}, {0x767, 0x62B}}))
            << std::hex << id;
    }
}

TEST_F(CustomViewsTest, TheAttachHookRunsWhenTheTreeComesAliveAndGoes) {
    Open();
    InterfacePtr<IIntData> count(Widget(0x7C0171), UseDefaultIID());
    ASSERT_TRUE(count);
    // The count must read 1 once the tree is alive and 101 after Close, which shows the hook ran
    // on both events.
    EXPECT_EQ(count->Get(), 1);
    dialog_->Close();
    EXPECT_EQ(count->Get(), 101);
}

TEST_F(CustomViewsTest, PropertiesFillStringDataAndNameThePicturesPlugIn) {
    Open();
    // The string data under a view-specific interface ID holds the key from the view's properties
    // and is still translatable, not yet translated.
    InterfacePtr<IStringData> data(Widget(0x7C0171), PMIID(0x7C0012));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetString(), PMString("#ZK#7C00kAreaKey"));
    EXPECT_TRUE(data->GetString().IsTranslatable());
    InterfacePtr<IControlView> other(Widget(0x7C0175), IID_ICONTROLVIEW);
    // A view whose picture names another plugin reports that plugin and resource ID. The other
    // view reports the dialog's own plugin.
    EXPECT_EQ(other->GetRsrcPluginID(), PluginID(0x5));
    EXPECT_EQ(other->GetRsrcID(), RsrcID(7));
    InterfacePtr<IControlView> own(Widget(0x7C0171), IID_ICONTROLVIEW);
    EXPECT_EQ(own->GetRsrcPluginID(), PluginID(0x7C0000));
}

TEST_F(CustomViewsTest, AScrollBarCountsTheLinesItsTextCannotShow) {
    Open();
    InterfacePtr<ITextControlData> text(Widget(0x7C0173), IID_ITEXTCONTROLDATA);
    InterfacePtr<IControlView> textView(Widget(0x7C0173), IID_ICONTROLVIEW);
    InterfacePtr<ICounterControlData> bar(Widget(0x7C0174), IID_ICOUNTERCONTROLDATA);
    ASSERT_TRUE(text && textView && bar);
    // 100 points wide and three lines of 14 points high.
    text->SetString(PMString("short", PMString::kNoTranslate));
    // The frame fits three lines, so the maximum counts only the lines that do not fit: "short"
    // fits in one line, giving 0.
    EXPECT_EQ(bar->GetMaximum(), 0);
    std::string words;
    for (int n = 0; n < 10; ++n) words += "word word\n";
    text->SetString(PMString(words.c_str(), PMString::kNoTranslate));
    // Ten lines each ending in a feed make 11 lines, and 11 - 3 gives a maximum of 8.
    EXPECT_EQ(bar->GetMaximum(), 10 + 1 - 3);  // ten lines and the empty one after the last feed
    bar->SetValue(6);
    EXPECT_EQ(bar->GetValue(), 6);
    // A taller frame shows more: the maximum follows, and the value with it.
    textView->SetFrame(PMRect(10, 40, 110, 124));
    EXPECT_EQ(bar->GetMaximum(), 11 - 6);
    EXPECT_EQ(bar->GetValue(), 5);
}

TEST(TextWrapTest, LinesBreakAtWordsFeedsAndOverlongWords) {
    const InterfaceFontInfo font = pagehost::graphics::LookUpInterfaceFont(kControlFontId);
    auto wrap = [&](const char* text, double width) {
        std::vector<std::string> lines;
        for (const PMString& line :
             StringUtils::PMWrapString(PMString(text, PMString::kNoTranslate), width, font))
            lines.push_back(line.GetUTF8String());
        return lines;
    };
    // In the 11-point Control font an "a" is 5.72 points wide and a space 3.08.
    EXPECT_EQ(wrap("aa aa aa", 30), (std::vector<std::string>{"aa aa", "aa"}));
    // Two feeds in a row give an empty line between them. Empty text gives no lines at all.
    EXPECT_EQ(wrap("aa\n\naa", 100), (std::vector<std::string>{"aa", "", "aa"}));
    EXPECT_EQ(wrap("aaaaaaaa", 20), (std::vector<std::string>{"aaa", "aaa", "aa"}));
    EXPECT_TRUE(wrap("", 100).empty());
    EXPECT_EQ(StringUtils::PMLineHeight(font), PMReal(14.0));
}

}  // namespace
