// The panel functions of the text attribute utilities on a test panel that carries the spacing
// panel's widget IDs: the size list's spare entry, the leading text, a real field, the switches'
// tri-states, enabling, and the nudge amounts in each unit.
#include "CreateObject.h"
#include "RanvikDocumentTest.h"
#include "IActiveContext.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IMeasurementSystem.h"
#include "INudgeData.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionOptionSuite.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "IStringListControlData.h"
#include "ITextControlData.h"
#include "ITextValue.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "RanvikTextAttributeUtils.h"
#include "SelectionIDs.h"
#include "TextIDs.h"
#include "TextRange.h"

namespace {

namespace Utils = RanvikTextAttributeUtils;

constexpr WidgetID kProbePanel{0x7E5900}, kLeftIndentField{0x11B41C};

// Story 1: "aaa " and "ccc " at 10 pt, "bbb " at 11 pt, all in automatic leading, then "ddd" at
// 10 pt with 14 pt leading. Story 2: two paragraphs, the first indented 6 pt.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [36, 36, 300, 236], frameKind: 4, story: 1}\n"
    "      - {type: spline, bounds: [36, 300, 300, 400], frameKind: 4, story: 2}\n"
    "stories:\n"
    "  - text: \"aaa bbb ccc ddd\"\n"
    "    characters:\n"
    "      - {length: 4, style: \"[None]\", attributes: {Size: 10}}\n"
    "      - {length: 4, style: \"[None]\", attributes: {Size: 11}}\n"
    "      - {length: 4, style: \"[None]\", attributes: {Size: 10}}\n"
    "      - {length: 4, style: \"[None]\", attributes: {Size: 10, Leading: 14}}\n"
    "  - text: \"x\\ny\"\n"
    "    paragraphs:\n"
    "      - {length: 2, style: \"[Basic Paragraph]\", attributes: {Left Indent: 6}}\n"
    "      - {length: 2, style: \"[Basic Paragraph]\"}\n";

class RanvikPanelFunctionsTest : public RanvikDocumentTest {
protected:
    void SetUp() override {
        OpenDocument("ranvik-panel", kDocument, {"fixture_ranvik_panel_probe"});
        InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
        panel_ = InterfacePtr<IPanelControlData>(panels->QueryPanelByWidgetID(kProbePanel));
        ASSERT_TRUE(panel_);
    }
    void TearDown() override {
        panel_.reset();
        RanvikDocumentTest::TearDown();
    }
    template <class I>
    InterfacePtr<I> Widget(WidgetID id) const {
        IControlView* view = panel_->FindWidget(id, 9999);
        return InterfacePtr<I>(view, UseDefaultIID());
    }
    /// Fills the size and leading fields from the selection.
    void RefreshSizes() const {
        InterfacePtr<IRanvikSelectionSuite> suite(Utils::QueryCurrentSuite());
        Utils::RefreshPointSizeField(panel_.get(), suite.get());
        Utils::RefreshLeadingField(panel_.get(), suite.get());
    }
    std::string SpareSize() const {
        return Widget<IStringListControlData>(kRanvikPointSizeWidgetID)->GetString(0).GetUTF8String();
    }
    double SizeValue() const {
        return Widget<ITextValue>(kRanvikPointSizeWidgetID)->GetTextAsValue().GetValue();
    }
    std::string LeadingText() const {
        return Widget<ITextControlData>(kRanvikLeadingWidgetID)->GetString().GetUTF8String();
    }
    int32 TriState(WidgetID id) const { return Widget<ITriStateControlData>(id)->GetState(); }

    InterfacePtr<IPanelControlData> panel_;
};

TEST_F(RanvikPanelFunctionsTest, SizeAndLeadingFieldsFollowTheSelection) {
    struct Case {
        int32 start, end;
        const char* spare;
        double size;
        const char* leading;
    };
    const Case cases[] = {
        {0, 3, "Other", 10, "(12 pt)"},    // a listed size: the spare entry says "Other"
        {4, 7, "11 pt", 11, "(13.2 pt)"},  // an unlisted one goes into the spare entry
        {12, 15, "Other", 10, "14 pt"},    // fixed leading shows itself
    };
    for (const Case& c : cases) {
        SelectText(0, c.start, c.end);
        RefreshSizes();
        EXPECT_EQ(SpareSize(), c.spare) << c.start;
        EXPECT_EQ(SizeValue(), c.size) << c.start;
        EXPECT_EQ(LeadingText(), c.leading) << c.start;
    }
    // Mixed size under automatic leading: nothing selected in the list, "Other", and "Auto".
    SelectText(0, 2, 6);
    RefreshSizes();
    EXPECT_EQ(Widget<IDropDownListController>(kRanvikPointSizeWidgetID)->GetSelected(), -1);
    EXPECT_EQ(SpareSize(), "Other");
    EXPECT_EQ(LeadingText(), "Auto");
    // Mixed leading: an empty field.
    SelectText(0, 10, 14);
    RefreshSizes();
    EXPECT_EQ(LeadingText(), "");
}

TEST_F(RanvikPanelFunctionsTest, RealFieldsSwitchesAndEnabling) {
    SelectText(1, 0, 1);
    InterfacePtr<IRanvikSelectionSuite> suite(Utils::QueryCurrentSuite());
    Utils::RefreshRealField(panel_.get(), kLeftIndentField, kTextAttrIndentBLBoss, suite.get());
    EXPECT_EQ(Widget<ITextValue>(kLeftIndentField)->GetTextAsValue().GetValue(), 6);
    SelectText(1, 0, 3);
    suite = InterfacePtr<IRanvikSelectionSuite>(Utils::QueryCurrentSuite());
    Utils::RefreshRealField(panel_.get(), kLeftIndentField, kTextAttrIndentBLBoss, suite.get());
    EXPECT_EQ(Widget<ITextControlData>(kLeftIndentField)->GetString().GetUTF8String(), "");

    for (const int32 state : {2, 1, 0, 2, 7}) {
        Utils::SetWidgetTriState(kRanvikLockFirstLineWidgetID, state, panel_.get(), kTrue, kFalse);
        EXPECT_EQ(TriState(kRanvikLockFirstLineWidgetID), state == 7 ? 0 : state);  // other values: off
    }
    Utils::SetWidgetTriState(kRanvikItemFlagWidgetID, 2, panel_.get(), kTrue, kFalse);
    Utils::RefreshItemFlagSwitch(panel_.get());  // the frame's flag is off
    EXPECT_EQ(TriState(kRanvikItemFlagWidgetID), 0);
    Utils::RefreshLockFirstLineSwitch(panel_.get());
    EXPECT_EQ(TriState(kRanvikLockFirstLineWidgetID), 0);

    // The host's option suite: 1 shows off, 2 on.
    ISelectionManager* manager = Context()->GetContextSelection();
    InterfacePtr<ISelectionOptionSuite> option(
        AdoptAs<ISelectionOptionSuite>(manager->QueryIntegratorSuite(IID_ISELECTIONOPTIONSUITE, 0)));
    if (option) {
        Utils::RefreshSuiteOptionSwitch(panel_.get());
        EXPECT_EQ(TriState(kRanvikSuiteOptionWidgetID), 0);
        option->SetOption(2);
        Utils::RefreshSuiteOptionSwitch(panel_.get());
        EXPECT_EQ(TriState(kRanvikSuiteOptionWidgetID), 2);
    }

    Utils::EnablePanelWidget(panel_.get(), kLeftIndentField, kFalse, kTrue);
    EXPECT_FALSE(panel_->FindWidget(kLeftIndentField, 9999)->IsEnabled());
    Utils::EnablePanelWidget(panel_.get(), kLeftIndentField, kTrue, kTrue);
    EXPECT_TRUE(panel_->FindWidget(kLeftIndentField, 9999)->IsEnabled());
    Utils::EnablePanelWidget(panel_.get(), WidgetID(0x7E59FF), kFalse, kTrue);  // no such widget
}

TEST_F(RanvikPanelFunctionsTest, NudgeAmountsAreTheStepInTheFieldsUnit) {
    struct Case {
        ClassID unit;
        double step, amount;
    };
    const Case cases[] = {
        {kPointsUnitBoss, 2, 2},           {kPicasUnitBoss, 9, 2},
        {kCicerosUnitBoss, 9, 2},          {kInchesUnitBoss, 36, 0.5},
        {kCentimetersUnitBoss, 72, 10.16}, {kMillimetersUnitBoss, 72, 25.4},
    };
    for (const Case& c : cases) {
        Utils::SetFieldNudgeAmounts(panel_.get(), kLeftIndentField, c.unit, c.step);
        InterfacePtr<INudgeData> nudge = Widget<INudgeData>(kLeftIndentField);
        EXPECT_NEAR(nudge->GetSmallNudgeAmount().GetValue(), c.amount, 1e-9) << c.unit.Get();
        EXPECT_NEAR(nudge->GetLargeNudgeAmount().GetValue(), c.amount, 1e-9) << c.unit.Get();
    }
    // The user's units are points: type sizes and distances take the step as it is.
    Utils::ApplyNudgeStepToField(panel_.get(), kRanvikPointSizeWidgetID, 3, kFalse, kFalse);
    EXPECT_EQ(Widget<INudgeData>(kRanvikPointSizeWidgetID)->GetSmallNudgeAmount().GetValue(), 3);
}

}  // namespace
