// The document observer's paragraph rules, on a document opened with the plug-in loaded: a left
// indent changed under the lock keeps each paragraph's first line where it was; leading applied
// to part of a paragraph goes to the whole paragraphs while the apply-leading preference is on;
// both changes together extend the leading and leave the lock alone.
#include <memory>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ITextAttrValues.h"
#include "ITextModelCmds.h"
#include "RanvikDocumentTest.h"
#include "RanvikID.h"
#include "RanvikTextAttributeUtils.h"
#include "TextIDs.h"

namespace {

namespace Utils = RanvikTextAttributeUtils;

// The story: "Alpha beta" (left 0, first line 6, locked), "Gamma" (left 4, first line 10,
// locked), "Delta" (first line 6, not locked); all at 10 pt in automatic leading.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [36, 36, 300, 236], frameKind: 4, story: 1}\n"
    "stories:\n"
    "  - text: \"Alpha beta\\nGamma\\nDelta\"\n"
    "    characters:\n"
    "      - {length: 23, style: \"[None]\", attributes: {Size: 10}}\n"
    "    paragraphs:\n"
    "      - {length: 11, style: \"[Basic Paragraph]\", attributes: {First Line Indent: 6, "
    "\"0x11B4C8\": {integer: 1}}}\n"
    "      - {length: 6, style: \"[Basic Paragraph]\", attributes: {Left Indent: 4, First Line Indent: 10, "
    "\"0x11B4C8\": {integer: 1}}}\n"
    "      - {length: 6, style: \"[Basic Paragraph]\", attributes: {First Line Indent: 6}}\n";

constexpr int32 kGamma = 11, kDelta = 17;

class RanvikParagraphRulesTest : public RanvikDocumentTest {
protected:
    void SetUp() override { OpenDocument("ranvik-rules", kDocument); }

    /// Processes one apply-attributes command over [start, end) of the story with `values`.
    void Apply(int32 start, int32 end, std::initializer_list<std::pair<ClassID, double>> values,
               ClassID strand) {
        auto list = std::make_shared<AttributeBossList>();
        for (const auto& [cls, value] : values) {
            InterfacePtr<ITextAttrRealNumber> made(CreateObject2<ITextAttrRealNumber>(cls));
            ASSERT_TRUE(made);
            made->Set(value);
            list->ApplyAttribute(made.get());
        }
        InterfacePtr<ITextModelCmds> commands(InstantiateAs<ITextModelCmds>(
            db_, Story(0), PMIID(static_cast<uint32>(ITextModelCmds::kDefaultIID))));
        ASSERT_TRUE(commands);
        InterfacePtr<ICommand> cmd(commands->ApplyCmd(start, end - start, list, strand));
        ASSERT_TRUE(cmd);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    double FirstLine(int32 position) const { return RealAt(kTextAttrIndent1LBoss, 0, position); }
    double Leading(int32 position) const { return RealAt(kTextAttrLeadBoss, 0, position); }
};

TEST_F(RanvikParagraphRulesTest, ALockedParagraphKeepsItsFirstLineWhenItsLeftIndentChanges) {
    struct Case {
        const char* what;
        int32 selectFrom, selectTo;  // the selection whose lock state counts
        double firstLine;
    } cases[] = {
        {"locked", 0, 5, -6},
        {"the selection is not locked", kDelta, kDelta + 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectText(0, c.selectFrom, c.selectTo);
        Apply(0, 5, {{kTextAttrIndentBLBoss, 12}}, kParaAttrStrandBoss);
        EXPECT_DOUBLE_EQ(RealAt(kTextAttrIndentBLBoss, 0, 0), 12);
        EXPECT_DOUBLE_EQ(FirstLine(0), c.firstLine);
        EXPECT_EQ(History().size(), 1u) << "the first-line change is part of the same step";
        ASSERT_TRUE(pagehost::cmd::Undo());
        EXPECT_DOUBLE_EQ(FirstLine(0), 6);
        pagehost::cmd::ClearUndoHistory();
    }
}

TEST_F(RanvikParagraphRulesTest, EveryParagraphOfTheRangeKeepsItsOwnFirstLine) {
    SelectText(0, 0, kGamma + 2);
    Apply(2, kGamma + 2, {{kTextAttrIndentBLBoss, 12}}, kParaAttrStrandBoss);
    // First lines stood at 0 + 6 and 4 + 10.
    EXPECT_DOUBLE_EQ(12 + FirstLine(0), 6);
    EXPECT_DOUBLE_EQ(12 + FirstLine(kGamma), 14);
    EXPECT_DOUBLE_EQ(FirstLine(kDelta), 6) << "a paragraph outside the range";
}

TEST_F(RanvikParagraphRulesTest, LeadingGoesToWholeParagraphsOnlyWhileThePreferenceIsOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        Utils::SetCompositionFlag(on ? kTrue : kFalse);
        Apply(6, 10, {{kTextAttrLeadBoss, 20}}, kCharAttrStrandBoss);  // "beta"
        EXPECT_DOUBLE_EQ(Leading(7), 20);
        EXPECT_DOUBLE_EQ(Leading(0), on ? 20 : -1);
        EXPECT_DOUBLE_EQ(Leading(kGamma), -1) << "the next paragraph";
    }
}

TEST_F(RanvikParagraphRulesTest, AWholeParagraphWithItsReturnDoesNotReachTheNext) {
    Utils::SetCompositionFlag(kTrue);
    Apply(kGamma, kDelta, {{kTextAttrLeadBoss, 20}}, kCharAttrStrandBoss);
    EXPECT_DOUBLE_EQ(Leading(kGamma), 20);
    EXPECT_DOUBLE_EQ(Leading(kDelta), -1);
    EXPECT_DOUBLE_EQ(Leading(0), -1);
}

TEST_F(RanvikParagraphRulesTest, LeadingAndLeftIndentTogetherExtendTheLeadingAndLeaveTheLock) {
    Utils::SetCompositionFlag(kTrue);
    pagehost::cmd::ClearUndoHistory();
    SelectText(0, 0, 5);
    Apply(6, 10, {{kTextAttrLeadBoss, 20}, {kTextAttrIndentBLBoss, 12}}, kCharAttrStrandBoss);
    EXPECT_DOUBLE_EQ(Leading(0), 20);
    EXPECT_DOUBLE_EQ(Leading(7), 20);
    EXPECT_DOUBLE_EQ(Leading(kGamma), -1);
    EXPECT_DOUBLE_EQ(FirstLine(0), 6);
    EXPECT_EQ(History().size(), 1u);
}

}  // namespace
