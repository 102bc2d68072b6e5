// The text attribute utilities: the selection or, without one, the session's text defaults; the
// family changes as one named step; the lock, composition and item-flag tri-states; languages on
// the defaults; and the menu names made from the steps in the user's vertical unit.
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "RanvikDocumentTest.h"
#include "IActionManager.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IFrameList.h"
#include "IMeasurementSystem.h"
#include "IRanvikNudgePrefs.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ITextAttrValues.h"
#include "ITextColumns.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "RanvikID.h"
#include "RanvikTextAttributeUtils.h"
#include "TextIDs.h"
#include "TextRange.h"

namespace {

namespace Utils = RanvikTextAttributeUtils;

// Story 1: three paragraphs, the first two locking their first line. Stories 2 and 3: a frame
// each.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [36, 36, 300, 236], frameKind: 4, story: 1}\n"
    "      - {type: spline, bounds: [36, 300, 300, 400], frameKind: 4, story: 2}\n"
    "      - {type: spline, bounds: [36, 420, 300, 520], frameKind: 4, story: 3}\n"
    "stories:\n"
    "  - text: \"One\\nTwo\\nThree\"\n"
    "    paragraphs:\n"
    "      - {length: 4, style: \"[Basic Paragraph]\", attributes: {\"0x11B4C8\": {integer: 1}}}\n"
    "      - {length: 4, style: \"[Basic Paragraph]\", attributes: {\"0x11B4C8\": {integer: 1}}}\n"
    "      - {length: 6, style: \"[Basic Paragraph]\"}\n"
    "  - text: \"Second\"\n"
    "  - text: \"Third\"\n";

// Each test opens the document built from kDocument in SetUp; the helpers read a session default,
// read a translated action name and change the document's vertical unit.
class RanvikTextAttributeUtilsTest : public RanvikDocumentTest {
protected:
    void SetUp() override { OpenDocument("ranvik-utils", kDocument); }
    // Returns -100 when the default is not found, so a missing default shows up as a failed
    // comparison instead of reading an arbitrary value.
    static double Default(ClassID cls) {
        PMReal value = -100;
        bool16 found = kFalse;
        Utils::GetDefaultRealAttribute(cls, value, found);
        return found ? value.GetValue() : -100;
    }
    // Queries the action manager again from the session's application on each call; nothing is
    // cached between tests.
    static InterfacePtr<IActionManager> Actions() {
        InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        return InterfacePtr<IActionManager>(application->QueryActionManager());
    }
    // Translate turns the stored action name into the text the user sees, so the expectations
    // below compare against displayed strings.
    static std::string NameOf(uint32 action) {
        PMString name = Actions()->GetActionName(ActionID(action));
        name.Translate();
        return name.GetUTF8String();
    }
    /// Makes `unit` the vertical unit of the front document.
    void SetVerticalUnit(ClassID unit) {
        // Only the middle slot of the units data carries a unit; the other two are kInvalidClass.
        // The command acts on the document's root UID.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetUnitsCmdBoss));
        InterfacePtr<IUnitsCmdData> data(cmd, IID_IUNITSCMDDATA);
        // ASSERT_* in a void helper only returns from the helper, so the calling test goes on
        // after a failure here.
        ASSERT_TRUE(cmd && data);
        data->Set(kInvalidClass, unit, kInvalidClass);
        cmd->SetItemList(UIDList(db_, db_->GetRootUID()));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
};

TEST_F(RanvikTextAttributeUtilsTest, WithoutASelectionTheDefaultsChange) {
    Selection()->DeselectAll();
    const double before = Default(kTextAttrSpaceBeforeBoss);
    // Also fails on the -100 sentinel, so a missing space-before default stops the test here.
    ASSERT_GE(before, 0);
    Utils::AddToRealAttribute(kTextAttrSpaceBeforeBoss, 0.3);
    EXPECT_DOUBLE_EQ(Default(kTextAttrSpaceBeforeBoss), before + 0.3);

    // Both values are read before the change, because each must move by the same ten points.
    const double word = Default(ClassID(0x1B2F)), minimum = Default(ClassID(0x1B2D));
    // 0.1 is 10 %: ten percentage points, as the host keeps these values in percent.
    Utils::AddToWordSpacing(0.1);
    EXPECT_DOUBLE_EQ(Default(ClassID(0x1B2F)), word + 10);
    EXPECT_DOUBLE_EQ(Default(ClassID(0x1B2D)), minimum + 10);
    // With nothing selected, the last undo step carries the workspace wording; compare the
    // selected-text test below.
    const std::vector<std::string> history = pagehost::cmd::UndoHistory();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back(), "Apply Text Attributes To Workspace");

    Utils::ApplyLanguage(PMString("French", PMString::kNoTranslate));
    PMString name;
    bool16 unique = kFalse;
    // A language applied to the defaults reads back as the current language, and is unique because
    // the defaults hold one value.
    Utils::GetCurrentLanguage(name, unique);
    EXPECT_EQ(name.GetUTF8String(), "French");
    EXPECT_TRUE(unique);

    EXPECT_EQ(Utils::GetCompositionFlagState(), Utils::kOff);
    Utils::SetCompositionFlag(kTrue);
    EXPECT_EQ(Utils::GetCompositionFlagState(), Utils::kOn);
    EXPECT_EQ(Utils::GetItemFlagState(), Utils::kOff);  // no frames without a suite
}

TEST_F(RanvikTextAttributeUtilsTest, SelectedTextChangesAsOneNamedStep) {
    SelectText(0, 0, 3);
    Utils::AddToRealAttribute(kTextAttrIndentBLBoss, 6);
    // "One\n" fills offsets 0 to 3, so offset 1 lies in the indented first paragraph and offset 5
    // lies in "Two".
    EXPECT_EQ(RealAt(kTextAttrIndentBLBoss, 0, 1), 6);
    EXPECT_EQ(RealAt(kTextAttrIndentBLBoss, 0, 5), 0);  // a paragraph attribute: its paragraph only
    Utils::AddToLetterSpacing(1);
    // With text selected, the undo step has no "To Workspace" suffix.
    EXPECT_EQ(pagehost::cmd::UndoHistory().back(), "Apply Text Attributes");
    // Sets an absolute value instead of adding to the old one; 4 is read back as 4.
    Utils::SetRealAttribute(kTextAttrSpaceAfterBoss, 4);
    EXPECT_EQ(RealAt(kTextAttrSpaceAfterBoss, 0, 0), 4);
}

TEST_F(RanvikTextAttributeUtilsTest, LockFirstLineIsMixedUntilSetForAll) {
    // Offsets 0 to 12 span all three paragraphs (4 + 4 + 6 characters), two of them locked, so the
    // state is Mixed.
    SelectText(0, 0, 12);
    EXPECT_EQ(Utils::GetLockFirstLineState(), Utils::kMixed);
    // Toggle idiom: Mixed is not On, so true is set for all and the state becomes On; the next
    // call sees On and sets false.
    Utils::SetLockFirstLine(Utils::GetLockFirstLineState() != Utils::kOn);
    EXPECT_EQ(Utils::GetLockFirstLineState(), Utils::kOn);
    Utils::SetLockFirstLine(Utils::GetLockFirstLineState() != Utils::kOn);
    EXPECT_EQ(Utils::GetLockFirstLineState(), Utils::kOff);
    // After the last toggle every paragraph is off, so a selection at offset 9, inside the third
    // paragraph, also reads Off.
    SelectText(0, 9, 9);
    EXPECT_EQ(Utils::GetLockFirstLineState(), Utils::kOff);
}

TEST_F(RanvikTextAttributeUtilsTest, TheItemFlagOfSelectedFramesIsATriState) {
    SelectFramesOf({1, 2});
    EXPECT_EQ(Utils::GetItemFlagState(), Utils::kOff);
    Utils::SetItemFlag(UIDRef(db_, FrameOf(1)), kTrue, kTrue);
    // Only one of the two selected frames has the flag, so the state is Mixed; flagging the second
    // makes it On.
    EXPECT_EQ(Utils::GetItemFlagState(), Utils::kMixed);
    Utils::SetItemFlag(UIDRef(db_, FrameOf(2)), kTrue, kFalse);
    EXPECT_EQ(Utils::GetItemFlagState(), Utils::kOn);
    // A text selection asks the frame that shows it.
    SelectText(1, 0, 2);
    EXPECT_EQ(Utils::GetItemFlagState(), Utils::kOn);
    // Nothing that is no object of the database is touched.
    Utils::SetItemFlag(UIDRef(db_, UID(999999)), kFalse, kTrue);
    // The state is unchanged: both frames are still on.
    EXPECT_EQ(Utils::GetItemFlagState(), Utils::kOn);
}

TEST_F(RanvikTextAttributeUtilsTest, MenuNamesCarryTheStepsInTheVerticalUnit) {
    InterfacePtr<IMeasurementSystem> units(GetExecutionContextSession(), IID_IMEASUREMENTSYSTEM);
    InterfacePtr<IUnitOfMeasure> inches(units->QueryUnitOfMeasure(units->Location(kInchesUnitBoss)));
    // Each case pairs an optional unit and a step with the expected name; without a unit only the
    // number is shown, with no trailing zeros.
    struct Case {
        const IUnitOfMeasure* unit;
        double value;
        const char* name;
    };
    const Case cases[] = {
        {inches.get(), 0.25, "Increase by 0.25 in"},
        {nullptr, 1.5, "Increase by 1.5"},
        {nullptr, 10, "Increase by 10"},
    };
    for (const Case& c : cases) {
        const PMString name = Utils::MakeMeasureMenuName(
            PMString("#ZK#11B4kRanvikSpaceBeforeIncreaseMenuItemKey"), c.unit, c.value);
        EXPECT_EQ(name.GetUTF8String(), c.name);
        // The built name is marked untranslatable, so it is shown as is and not looked up again as
        // a key.
        EXPECT_FALSE(name.IsTranslatable());
    }
    EXPECT_EQ(Utils::MakePercentMenuName(PMString("#ZK#11B4kRanvikWordSpacingDecreaseMenuItemKey"), 1)
                  .GetUTF8String(),
              "Decrease by 1%");

    InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkSpace());
    InterfacePtr<IRanvikNudgePrefs> steps(workspace, UseDefaultIID());
    InterfacePtr<ICommand> step(CmdUtils::CreateCommand(kRanvikSetLIndentNudgeCmdBoss));
    InterfacePtr<IRealNumberData> value(step, UseDefaultIID());
    // Sets the left-indent step to 7.2 points through the command, before the unit changes.
    value->Set(7.2);
    CmdUtils::ProcessCommand(step);
    SetVerticalUnit(kInchesUnitBoss);
    // Runs after the unit change so that the names are built in inches. At 72 points an inch:
    // 0.3/72 = 0.0042 gives 0.004, 1/72 gives 0.014, 10/72 gives 0.139 and 7.2/72 gives 0.1.
    Utils::RefreshNudgeMenuNames();
    // Space before at 1 pt: 0.3, 1 and 10 pt in inches; the left indent (7.2 pt) in inches too.
    EXPECT_EQ(NameOf(0x11B40B), "Increase by 0.004 in");
    EXPECT_EQ(NameOf(0x11B40C), "Increase by 0.014 in");
    EXPECT_EQ(NameOf(0x11B40D), "Increase by 0.139 in");
    EXPECT_EQ(NameOf(0x11B410), "Decrease by 0.139 in");
    EXPECT_EQ(NameOf(0x11B418), "Increase by 0.1 in");
    // Percent steps ignore the vertical unit.
    EXPECT_EQ(NameOf(0x11B423), "Decrease by 1%");
    EXPECT_EQ(NameOf(0x11B428), "Increase by 50%");
}

}  // namespace
