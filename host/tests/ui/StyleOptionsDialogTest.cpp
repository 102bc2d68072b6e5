// The host's style options dialog opened on a document's style as plug-ins open it: what it
// shows, OK redefining the style in one undo step, Cancel and refused fields changing nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CommandProcessor.h"
#include "DataInterfaces.h"
#include "DialogAnswers.h"
#include "Documents.h"
#include "HostFixture.h"
#include "IApplication.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISelectableDialogSwitcher.h"
#include "ISession.h"
#include "IStringListControlData.h"
#include "IStyleInfo.h"
#include "IStyleOptionsMode.h"
#include "ITextControlData.h"
#include "IControlView.h"
#include "InterfacePtr.h"
#include "RsrcSpec.h"
#include "TextEdit.h"
#include "WidgetTree.h"
#include "../text/TextTestSupport.h"

namespace {

namespace tx = pagehost::text;
namespace ui = pagehost::ui;

// Fixture that starts a host and makes a new document with three styles: Body with a size of 10
// and a leading of 12 of its own, Quote based on Body with nothing of its own, and Emphasis, made
// with `false` where the other two pass `true`, which the tests treat as a character style.
class StyleOptionsDialogTest : public HostFixture {
protected:
    // A failed ASSERT here ends SetUp and gtest then skips the test body, so no test runs against
    // a missing document or style.
    void SetUp() override {
        StartHost("styleoptions", "");
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        std::string error;
        body_ = tx::NewTextStyle(db_, true, PMString("Body"), kInvalidUID, kInvalidUID,
                                 {Real(kTextAttrPointSizeBoss, 10), Real(kTextAttrLeadBoss, 12)}, error);
        // Quote has no attributes of its own, so its dialog shows an empty size field even though
        // it inherits Body's 10.
        quote_ = tx::NewTextStyle(db_, true, PMString("Quote"), body_, kInvalidUID, {}, error);
        emphasis_ = tx::NewTextStyle(db_, false, PMString("Emphasis"), kInvalidUID, kInvalidUID, {}, error);
        ASSERT_NE(quote_, kInvalidUID) << error;
        ASSERT_NE(emphasis_, kInvalidUID) << error;
    }
    // The runner installed by Run captures Run's locals by reference, so it is cleared before the
    // base teardown and cannot be called after that frame is gone.
    void TearDown() override {
        ui::SetModalRunner({});
        HostFixture::TearDown();
    }

    /// Opens the dialog on `style`, letting `act` set its fields before OK (`ok`) or Cancel.
    /// Answers what the dialog showed, one `#ID text` line per field.
    std::string Run(UID style, const std::vector<std::pair<std::string, std::string>>& fields, bool ok) {
        // Collects one line per field the dialog has, plus "refused" when OK did not close it.
        std::string shown;
        // The runner is called while the dialog runs modally; it records every field before
        // setting any, so the text shows the style's current values and not the ones about to be
        // entered.
        ui::SetModalRunner([&](IDialog* dialog) {
            for (const char* id :
                 {"0x5B10", "0x5B11", "0x5B12", "0x5B13", "0x5B14", "0x5B15", "0x5B16", "0x5B17"}) {
                IPMUnknown* widget = ui::FindWidgetByName(dialog, id);
                InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
                InterfacePtr<IStringListControlData> list(widget, IID_ISTRINGLISTCONTROLDATA);
                // A field the dialog lacks is skipped and leaves no line, which is how the
                // Emphasis case sees that one field is missing.
                if (!widget) continue;
                shown += std::string(id) + " " + (text ? text->GetString().GetUTF8String() : std::string());
                // A list field adds its entry count straight after its text, with no separator.
                if (list) shown += std::to_string(list->Length()) + " entries";
                shown += "\n";
            }
            for (const auto& [id, value] : fields) {
                std::string error;
                // A value the widget refuses fails the test, but the remaining fields are still
                // set.
                EXPECT_TRUE(ui::SetWidgetValue(ui::FindWidgetByName(dialog, id), value, error))
                    << id << error;
            }
            ui::PressDialogButton(dialog, ok);
            // A dialog still open after OK has refused its fields; pressing Cancel ends the modal
            // run so OpenStyleOptionsDialog can return.
            if (dialog->IsOpen()) {
                shown += "refused\n";
                ui::PressDialogButton(dialog, false);
            }
        });
        EXPECT_NE(ui::OpenStyleOptionsDialog(UIDRef(db_, style), true), nullptr);
        return shown;
    }
    // Answers an empty name when the UID cannot be instantiated as a style.
    std::string Name(UID style) {
        InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(db_, style, IID_ISTYLEINFO));
        return info ? info->GetName().GetUTF8String() : std::string();
    }
    UID BasedOn(UID style) {
        InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(db_, style, IID_ISTYLEINFO));
        return info ? info->GetBasedOn() : kInvalidUID;
    }
    // Lists only the style's own attributes, each followed by ";", so "" means it has none of its
    // own; after the second test empties the size, Body gives "Leading: 12 pt;".
    std::string Own(UID style) {
        std::string out;
        for (const tx::TextAttrValue& v : tx::OwnAttributes(db_, style))
            out += tx::DescribeTextValue(v, db_).GetUTF8String() + ";";
        return out;
    }

    IDataBase* db_ = nullptr;
    UID body_, quote_, emphasis_;
};

// Each of the two views is made as a plug-in would make it and checked with its panel ID: the
// switcher rejects an unknown panel and shows a known one, and the dialog left in kNoMode shows an
// empty first field and leaves Body as it was.
TEST_F(StyleOptionsDialogTest, OpensAsPlugInsOpenItOnTheStyleKindsPanel) {
    InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
    InterfacePtr<IDialogMgr> mgr(app, UseDefaultIID());
    for (const auto& [view, panel] : {std::pair<int, int>{1300, 0x5B09}, {1250, 0x5B08}}) {
        IDialog* dialog =
            mgr->CreateNewDialog(RsrcSpec(app->GetUILocale(), PluginID(0x5B01), kViewRsrcType, RsrcID(view)),
                                 IDialog::kMovableModal);
        ASSERT_NE(dialog, nullptr) << view;
        InterfacePtr<IStyleOptionsMode> mode(dialog, UseDefaultIID());
        InterfacePtr<IUIDData> target(dialog, IID_IUIDDATA);
        InterfacePtr<ISelectableDialogSwitcher> switcher(dialog, UseDefaultIID());
        ASSERT_TRUE(mode && target && switcher) << view;
        EXPECT_EQ(mode->GetMode(), IStyleOptionsMode::kNoMode);
        // 0x7777 is not among the dialog's panels, so no panel becomes selected.
        switcher->SwitchDialogPanelByID(WidgetID(0x7777), WidgetID(0x608), WidgetID(0x607), WidgetID(0x623));
        EXPECT_EQ(switcher->GetSelectedPanel(), kInvalidWidgetID);  // not one of its panels
        switcher->SwitchDialogPanelByID(WidgetID(panel), WidgetID(0x608), WidgetID(0x607), WidgetID(0x623));
        EXPECT_EQ(switcher->GetSelectedPanel(), WidgetID(panel));
        InterfacePtr<IControlView> shown(ui::FindWidgetBoss(dialog, WidgetID(panel)), IID_ICONTROLVIEW);
        EXPECT_TRUE(shown && shown->IsVisible());
        // Without mode 2 the dialog edits nothing: its fields stay empty and OK changes nothing.
        target->Set(db_, body_);
        dialog->Open();
        InterfacePtr<ITextControlData> name(ui::FindWidgetByName(dialog, "0x5B10"), IID_ITEXTCONTROLDATA);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->GetString().GetUTF8String(), "");
        // OK is accepted here, unlike the refusals in the Cancel test, yet Body's name stays.
        EXPECT_TRUE(ui::PressDialogButton(dialog, true));
        EXPECT_EQ(Name(body_), "Body");
    }
    // A character style's dialog has no next style; neither kind opens on something else.
    EXPECT_EQ(Run(emphasis_, {}, false).find("0x5B12"), std::string::npos);
    // The document's root is no style, so no dialog opens and the call answers null.
    EXPECT_EQ(ui::OpenStyleOptionsDialog(UIDRef(db_, db_->GetRootUID()), false), nullptr);
}

TEST_F(StyleOptionsDialogTest, ShowsTheStyleAndOkRedefinesItAsOneUndoStep) {
    // Renames Quote, rebases it on "[Basic Paragraph]" and gives it four values of its own, then
    // presses OK.
    const std::string shown = Run(quote_,
                                  {{"0x5B10", "Pull Quote"},
                                   {"0x5B11", "[Basic Paragraph]"},
                                   {"0x5B12", "Body"},
                                   {"0x5B14", "Italic"},
                                   {"0x5B15", "14"},
                                   {"0x5B16", "18"},
                                   {"0x5B17", "Black"}},
                                  true);
    EXPECT_NE(shown.find("0x5B10 Quote\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("0x5B15 \n"), std::string::npos) << shown;  // no size of its own
    EXPECT_EQ(shown.find("refused"), std::string::npos) << shown;
    EXPECT_EQ(Name(quote_), "Pull Quote");
    // Only inequality is checked: the new parent is whatever style "[Basic Paragraph]" names, and
    // no longer Body.
    EXPECT_NE(BasedOn(quote_), body_);
    EXPECT_EQ(Own(quote_), "Color: Black;Font Style: Italic;Size: 14 pt;Leading: 18 pt;");
    // One Undo restores name, parent and attributes together, which shows OK made a single
    // undoable step.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Name(quote_), "Quote");
    EXPECT_EQ(BasedOn(quote_), body_);
    EXPECT_EQ(Own(quote_), "");

    // The fields show the style's own values; emptied, they take them away.
    const std::string again = Run(body_, {{"0x5B15", ""}}, true);
    EXPECT_NE(again.find("0x5B15 10\n"), std::string::npos) << again;
    EXPECT_NE(again.find("0x5B16 12\n"), std::string::npos) << again;
    EXPECT_EQ(Own(body_), "Leading: 12 pt;");
}

// Cancel first, then five refused OK presses, each on Body and each checked against its name, own
// attributes and parent.
TEST_F(StyleOptionsDialogTest, CancelAndRefusedFieldsChangeNothing) {
    const std::string before = Own(body_);
    Run(body_, {{"0x5B10", "Other"}, {"0x5B15", "30"}}, false);
    EXPECT_EQ(Name(body_), "Body");
    EXPECT_EQ(Own(body_), before);
    // A taken name, a based-on cycle, a size that is no positive number: refused, nothing changes.
    for (const auto& field : std::vector<std::pair<std::string, std::string>>{
             {"0x5B10", "Quote"}, {"0x5B10", ""}, {"0x5B11", "Quote"}, {"0x5B15", "-3"}, {"0x5B16", "abc"}}) {
        EXPECT_NE(Run(body_, {field}, true).find("refused"), std::string::npos)
            << field.first << field.second;
        EXPECT_EQ(Name(body_), "Body");
        EXPECT_EQ(Own(body_), before);
        // Confirms the cycle case did not set Body's parent.
        EXPECT_NE(BasedOn(body_), quote_);
    }
}

}  // namespace
