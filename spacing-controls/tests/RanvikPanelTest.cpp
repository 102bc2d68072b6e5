// The spacing panel with the plug-in loaded: a change of units gives the fields' nudge buttons
// the steps in the new units (only the units that changed), the row buttons nudge by the row's
// step box and leave a field that shows no number alone, and the leading button first turns
// the automatic value into a number it can add to.
#include "CmdUtils.h"
#include "DialogAnswers.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IMeasurementSystem.h"
#include "INudgeData.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "IPlugInRegistry.h"
#include "IPMStream.h"
#include "StreamFactory.h"
#include "IRanvikNudgePrefs.h"
#include "ISession.h"
#include "ITextControlData.h"
#include "ITextValue.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "RanvikDocumentTest.h"
#include "RanvikID.h"

namespace {

// One paragraph "Alpha beta" at 12 pt in automatic leading, 6 pt before it.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [36, 36, 300, 236], frameKind: 4, story: 1}\n"
    "stories:\n"
    "  - text: \"Alpha beta\"\n"
    "    characters:\n"
    "      - {length: 11, style: \"[None]\", attributes: {Size: 12}}\n"
    "    paragraphs:\n"
    "      - {length: 11, style: \"[Basic Paragraph]\", attributes: {Space Before: 6}}\n";

class RanvikPanelTest : public RanvikDocumentTest {
protected:
    void SetUp() override {
        OpenDocument("ranvik-panel-live", kDocument);
        InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        InterfacePtr<IPanelMgr> panels(application, UseDefaultIID());
        ASSERT_TRUE(panels);
        panels->ShowPanelByWidgetID(kRanvikPanelWidgetID);
        panel_ = InterfacePtr<IPanelControlData>(panels->GetPanelFromWidgetID(kRanvikPanelWidgetID),
                                                 UseDefaultIID());
        ASSERT_TRUE(panel_);
    }
    void TearDown() override {
        panel_.reset();
        RanvikDocumentTest::TearDown();
    }
    IControlView* Widget(WidgetID id) const { return panel_->FindWidget(id, 9999); }
    double SmallNudge(WidgetID id) const {
        InterfacePtr<INudgeData> nudge(Widget(id), UseDefaultIID());
        return nudge ? nudge->GetSmallNudgeAmount().GetValue() : -1;
    }
    std::string Text(WidgetID id) const {
        InterfacePtr<ITextControlData> text(Widget(id), UseDefaultIID());
        return text ? text->GetString().GetUTF8String() : "?";
    }
    /// Processes the units command on `target` with the three unit classes.
    static void SetUnits(const UIDRef& target, ClassID horizontal, ClassID vertical, ClassID typeSize) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetUnitsCmdBoss));
        InterfacePtr<IUnitsCmdData> data(cmd, IID_IUNITSCMDDATA);
        ASSERT_TRUE(cmd && data);
        data->Set(horizontal, vertical, typeSize);
        cmd->SetItemList(UIDList(target));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    void Press(WidgetID button, bool up) {
        std::string error;
        ASSERT_TRUE(pagehost::ui::PressNudgeButton(Widget(button), up, false, error)) << error;
    }
    void Type(WidgetID field, const std::string& text) {
        std::string error;
        ASSERT_TRUE(pagehost::ui::TypeIntoWidget(Widget(field), text, error)) << error;
    }

    InterfacePtr<IPanelControlData> panel_;
};

TEST_F(RanvikPanelTest, AChangeOfUnitsGivesOnlyItsFieldsTheStepsInTheNewUnit) {
    const WidgetID fields[] = {kRanvikPointSizeWidgetID,   kRanvikLeadingWidgetID,
                               kRanvikLeftIndentWidgetID,  kRanvikRightIndentWidgetID,
                               kRanvikSpaceBeforeWidgetID, kRanvikSpaceAfterWidgetID};
    for (const WidgetID field : fields) EXPECT_DOUBLE_EQ(SmallNudge(field), 1) << field.Get();
    // Millimetres for the horizontal unit, through the document: the indents only.
    SetUnits(UIDRef(db_, db_->GetRootUID()), kMillimetersUnitBoss, kInvalidClass, kInvalidClass);
    EXPECT_NEAR(SmallNudge(kRanvikLeftIndentWidgetID), 25.4 / 72, 1e-9);
    EXPECT_NEAR(SmallNudge(kRanvikRightIndentWidgetID), 25.4 / 72, 1e-9);
    EXPECT_DOUBLE_EQ(SmallNudge(kRanvikSpaceBeforeWidgetID), 1);
    EXPECT_DOUBLE_EQ(SmallNudge(kRanvikPointSizeWidgetID), 1);
    // Picas for the type unit, through the session workspace: size and leading only.
    InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkSpace());
    SetUnits(::GetUIDRef(workspace), kInvalidClass, kInvalidClass, kPicasUnitBoss);
    EXPECT_NEAR(SmallNudge(kRanvikPointSizeWidgetID), 1 / 4.5, 1e-9);
    EXPECT_NEAR(SmallNudge(kRanvikLeadingWidgetID), 1 / 4.5, 1e-9);
    EXPECT_NEAR(SmallNudge(kRanvikLeftIndentWidgetID), 25.4 / 72, 1e-9);
    EXPECT_DOUBLE_EQ(SmallNudge(kRanvikSpaceAfterWidgetID), 1);
}

TEST_F(RanvikPanelTest, RowButtonsNudgeByTheirStepAndLeaveAFieldWithoutANumber) {
    SelectText(0, 0, 5);
    Type(kRanvikSpaceBeforeWidgetID, "6");
    // The step box (hidden behind its field) stores what it is given as the step.
    InterfacePtr<ITextValue> stepBox(Widget(kRanvikSpaceBeforeStepWidgetID), UseDefaultIID());
    stepBox->SetTextFromValue(2, kTrue, kTrue);
    InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkSpace());
    InterfacePtr<IRanvikNudgePrefs> steps(workspace, IID_IRANVIKNUDGEPREFS);
    EXPECT_DOUBLE_EQ(steps->GetSpaceBeforeStep().GetValue(), 2);
    Press(kRanvikSpaceBeforeNudgeWidgetID, true);
    EXPECT_EQ(Text(kRanvikSpaceBeforeWidgetID), "8");
    EXPECT_DOUBLE_EQ(RealAt(kTextAttrSpaceBeforeBoss, 0, 0), 8);
    Press(kRanvikSpaceBeforeNudgeWidgetID, false);
    Press(kRanvikSpaceBeforeNudgeWidgetID, false);
    EXPECT_DOUBLE_EQ(RealAt(kTextAttrSpaceBeforeBoss, 0, 0), 4);

    // A field left empty (a mixed value) is no number: the button changes nothing.
    InterfacePtr<ITextControlData> field(Widget(kRanvikSpaceBeforeWidgetID), UseDefaultIID());
    field->SetString(PMString(), kTrue, kFalse);
    Press(kRanvikSpaceBeforeNudgeWidgetID, true);
    EXPECT_EQ(Text(kRanvikSpaceBeforeWidgetID), "");
    EXPECT_DOUBLE_EQ(RealAt(kTextAttrSpaceBeforeBoss, 0, 0), 4);
}

TEST_F(RanvikPanelTest, TheLeadingButtonNudgesTheAutomaticValue) {
    SelectText(0, 0, 5);
    Type(kRanvikPointSizeWidgetID, "12");
    EXPECT_EQ(Text(kRanvikLeadingWidgetID), "(14.4 pt)");
    Press(kRanvikLeadingNudgeWidgetID, true);
    EXPECT_DOUBLE_EQ(RealAt(kTextAttrLeadBoss, 0, 0), 15.4);
    // "Auto" over mixed sizes is no number to add to.
    InterfacePtr<ITextControlData> leading(Widget(kRanvikLeadingWidgetID), UseDefaultIID());
    leading->SetString(PMString("Auto", PMString::kNoTranslate), kTrue, kFalse);
    Press(kRanvikLeadingNudgeWidgetID, true);
    EXPECT_EQ(Text(kRanvikLeadingWidgetID), "Auto");
    EXPECT_DOUBLE_EQ(RealAt(kTextAttrLeadBoss, 0, 0), 15.4);
}

TEST_F(RanvikPanelTest, AStepBoxStreamsTheHostViewItWraps) {
    IControlView* box = Widget(kRanvikSpaceBeforeStepWidgetID);
    InterfacePtr<IPlugInRegistry> registry(GetExecutionContextSession(), UseDefaultIID());
    ASSERT_TRUE(box && registry);
    const FactoryEntry* record = registry->QueryFactoryRecord(kRanvikNudgeSettingEditBoxControlViewImpl);
    ASSERT_TRUE(record && record->readWrite);
    InterfacePtr<IPMStream> out(pagehost::stream::NewMemoryWriteStream());
    record->readWrite(box, out.get(), kRanvikNudgeSettingEditBoxControlViewImpl);
    const std::vector<uint8> written = *pagehost::stream::MemoryStreamBytes(out.get());
    EXPECT_FALSE(written.empty());

    // Read back, the wrapped view has its frame and widget ID again.
    const PMRect frame = box->GetFrame();
    box->SetFrame(PMRect(1, 2, 3, 4), kFalse);
    InterfacePtr<IPMStream> in(pagehost::stream::NewMemoryReadStream(written));
    record->readWrite(box, in.get(), kRanvikNudgeSettingEditBoxControlViewImpl);
    EXPECT_EQ(box->GetFrame(), frame);
    EXPECT_EQ(box->GetWidgetID(), kRanvikSpaceBeforeStepWidgetID);
    registry->ReleaseFactoryRecord(record);
}

}  // namespace
