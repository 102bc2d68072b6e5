// The nudge steps: their defaults, the six set-step commands, the values refused as steps, the
// no-change rule of the setters, and their life with the saved defaults across runs.
#include <limits>
#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "HostFixture.h"
#include "ICommand.h"
#include "IRanvikNudgePrefs.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"

namespace {

// A host with the Ranvik plug-in only and no document. The steps are read from the session's
// workspace.
class RanvikNudgePrefsTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("ranvik");
        AddSuitePlugins({"Ranvik.so"});
        Start();
    }

    static InterfacePtr<IRanvikNudgePrefs> Prefs() {
        ISession* session = GetExecutionContextSession();
        // Without a session no workspace is queried, and the pointer stays null.
        InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
        return InterfacePtr<IRanvikNudgePrefs>(workspace, UseDefaultIID());
    }
    // The order is font size, leading, left indent, space before, right indent, space after. The
    // Case.step indexes and the expected vectors use this order.
    static std::vector<double> Steps() {
        InterfacePtr<IRanvikNudgePrefs> p = Prefs();
        return {p->GetFontSizeStep().GetValue(),    p->GetLeadingStep().GetValue(),
                p->GetLeftIndentStep().GetValue(),  p->GetSpaceBeforeStep().GetValue(),
                p->GetRightIndentStep().GetValue(), p->GetSpaceAfterStep().GetValue()};
    }
    // This gives kFailure when no command can be made. A command without IRealNumberData is
    // processed with its value unset.
    static ErrorCode SetStep(ClassID boss, PMReal value) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(boss));
        if (!cmd) return kFailure;
        InterfacePtr<IRealNumberData> data(cmd, UseDefaultIID());
        if (data) data->Set(value);
        return CmdUtils::ProcessCommand(cmd.get());
    }
};

// Counts PreDirty calls while alive, passing each on to the hook that was there before.
class DirtyCounter {
public:
    // The counter installs Count as the pre-dirty hook and restores the earlier hook when
    // destroyed. Copying is deleted so only one destructor restores it.
    DirtyCounter() { previous_ = pagehost::SetPreDirtyHook(&Count); }
    ~DirtyCounter() { pagehost::SetPreDirtyHook(previous_); }
    DirtyCounter(const DirtyCounter&) = delete;
    DirtyCounter& operator=(const DirtyCounter&) = delete;
    static int calls;

private:
    // Every call is counted and then forwarded, so the earlier hook still sees each one.
    static void Count(IPMUnknown* boss, IPMUnknown* impl, ImplementationID prop) {
        ++calls;
        if (previous_) previous_(boss, impl, prop);
    }
    static pagehost::PreDirtyHook previous_;
};
// The count is static and outlives each counter, so a test resets it before counting.
int DirtyCounter::calls = 0;
pagehost::PreDirtyHook DirtyCounter::previous_ = nullptr;

TEST_F(RanvikNudgePrefsTest, AFreshWorkspaceStepsByOnePointEverywhere) {
    ASSERT_TRUE(Prefs());
    EXPECT_EQ(Steps(), (std::vector<double>{1, 1, 1, 1, 1, 1}));
}

TEST_F(RanvikNudgePrefsTest, EachCommandSetsItsOwnStepOnly) {
    struct Case {
        ClassID boss;
        size_t step;
        const char* name;
    };
    // The space-before and space-after commands keep their old names but change paragraph spacing.
    const Case cases[] = {
        {kRanvikSetFontSizeNudgeCmdBoss, 0, "set nudge step size for font size edit box"},
        {kRanvikSetLeadingNudgeCmdBoss, 1, "set nudge step size for leading edit box"},
        {kRanvikSetLIndentNudgeCmdBoss, 2, "set nudge step size for left indent edit box"},
        {kRanvikSetSpaceBeforeCmdBoss, 3, "set nudge step size for first line left indent edit box"},
        {kRanvikSetRIndentNudgeCmdBoss, 4, "set nudge step size for right indent edit box"},
        {kRanvikSetSpaceAfterCmdBoss, 5, "set nudge step size for last line right indent edit box"},
    };
    // The values set run 0.25, 1.75, 3.25, 4.75, 6.25, 7.75. The expected steps are read before
    // each command, so each case checks that only its own index moved.
    double value = 0.25;
    for (const Case& c : cases) {
        std::vector<double> expected = Steps();
        expected[c.step] = value;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(c.boss));
        ASSERT_TRUE(cmd) << c.name;
        EXPECT_EQ(cmd->GetName(), PMString(c.name, PMString::kNoTranslate));
        InterfacePtr<IRealNumberData> data(cmd, UseDefaultIID());
        ASSERT_TRUE(data) << c.name;
        data->Set(value);
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess) << c.name;
        EXPECT_EQ(Steps(), expected) << c.name;
        value += 1.5;
    }
}

// A step is a finite number above 0, at most 1000: the command refuses any other value, fails
// and stores nothing; the setters keep the step they had.
TEST_F(RanvikNudgePrefsTest, AValueThatIsNoStepIsRefused) {
    // This covers zero, a negative step, a step just over 1000, a huge finite value, infinity and
    // NaN.
    const double refused[] = {0.0,
                              -2.5,
                              1000.5,
                              1e308,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    InterfacePtr<IRanvikNudgePrefs> prefs = Prefs();
    for (const double value : refused) {
        EXPECT_EQ(SetStep(kRanvikSetSpaceBeforeCmdBoss, value), kFailure) << value;
        // The setter called directly must also keep the old leading step for each refused value.
        prefs->SetLeadingStep(value);
        EXPECT_EQ(Steps(), (std::vector<double>{1, 1, 1, 1, 1, 1})) << value;
    }
    // 1000 is the largest step accepted, and 0.01 shows that small positive steps pass.
    ASSERT_EQ(SetStep(kRanvikSetSpaceAfterCmdBoss, 1000.0), kSuccess);
    ASSERT_EQ(SetStep(kRanvikSetLeadingNudgeCmdBoss, 0.01), kSuccess);
    EXPECT_EQ(Steps(), (std::vector<double>{1, 0.01, 1, 1, 1, 1000}));
}

TEST_F(RanvikNudgePrefsTest, AnUnchangedValueDoesNotDirtyTheWorkspace) {
    InterfacePtr<IRanvikNudgePrefs> prefs = Prefs();
    DirtyCounter counter;
    DirtyCounter::calls = 0;
    // 1.0 + 1e-9 counts as unchanged from the default 1 and triggers no PreDirty. 1.0 does the
    // same. Only 1.5 dirties, and exactly once.
    prefs->SetFontSizeStep(1.0 + 1e-9);
    prefs->SetSpaceBeforeStep(1.0);
    EXPECT_EQ(DirtyCounter::calls, 0);
    prefs->SetSpaceBeforeStep(1.5);
    EXPECT_EQ(DirtyCounter::calls, 1);
}

TEST_F(RanvikNudgePrefsTest, TheStepsComeBackInTheNextRun) {
    const ClassID bosses[] = {kRanvikSetFontSizeNudgeCmdBoss, kRanvikSetLeadingNudgeCmdBoss,
                              kRanvikSetLIndentNudgeCmdBoss,  kRanvikSetSpaceBeforeCmdBoss,
                              kRanvikSetRIndentNudgeCmdBoss,  kRanvikSetSpaceAfterCmdBoss};
    const std::vector<double> values{0.5, 2, 3, 4, 5, 6};
    for (size_t i = 0; i < values.size(); ++i) ASSERT_EQ(SetStep(bosses[i], values[i]), kSuccess);
    // After Restart the six values come back, so the steps persist across runs.
    Restart();
    EXPECT_EQ(Steps(), values);
}

}  // namespace
