// Setting one fraction: the kinds tried in order (OpenType, precomposed, super- and subscript
// digits, the manual look) as the options and the font allow, and the operations that undo them.
#include "FractionsHostFixture.h"
#include "IFractionsOptionsData.h"
#include "ISession.h"
#include "PlugIn.h"

namespace fractions_test {
namespace {

class FormattingTest : public FractionsHostTest {
protected:
    InterfacePtr<IFractionsOptionsData> Options() {
        return InterfacePtr<IFractionsOptionsData>(PlugInSession(), UseDefaultIID());
    }
    /// MakeFraction over story 0 inside one command sequence, as the commands call it.
    int32 Make(int32 start, int32 length, const char* numerator, const char* denominator) {
        InterfacePtr<ITextModel> text(Text());
        CmdUtils::SequenceContext sequence;
        return Engine()->MakeFraction(text.get(), start, length, start + PMString(numerator).CharCount(),
                                      PMString(numerator), PMString(denominator));
    }
};

TEST_F(FormattingTest, AnOpenTypeFontWithFractionsGetsTheFeatureAndAFractionSlash) {
    ASSERT_TRUE(OpenStories({"1 / 2 cup"}));  // Orvel Pro: OpenType with "frac"
    EXPECT_EQ(Make(0, 5, "1", "2"), -2);
    EXPECT_EQ(TextOf(), "1\u20442 cup");
    for (int32 pos = 0; pos < 3; ++pos) EXPECT_EQ(Flag(kTextAttrOTFractionBoss, pos), 1) << pos;
    EXPECT_EQ(Flag(kTextAttrOTFractionBoss, 3), 0);
}

TEST_F(FormattingTest, WithoutOpenTypeAPrecomposedCharacterOrSuperAndSubscriptDigits) {
    ASSERT_TRUE(OpenStories({"1/2 cup", "3/16 cup"}));
    SetFont("Tamsin");  // TrueType, with the precomposed fractions and the digit forms
    EXPECT_EQ(Make(0, 3, "1", "2"), -2);
    EXPECT_EQ(TextOf(), "\u00BD cup");
    SetFont("Tamsin", 1);
    InterfacePtr<ITextModel> text(Text(1));
    {
        CmdUtils::SequenceContext sequence;
        EXPECT_EQ(Engine()->MakeFraction(text.get(), 0, 4, 1, PMString("3"), PMString("16")), 0);
    }
    EXPECT_EQ(TextOf(1), "\u00B3\u2044\u2081\u2086 cup");
}

TEST_F(FormattingTest, TheManualLookScalesTracksAndRaisesTheNumerator) {
    ASSERT_TRUE(OpenStories({"1.5/2 cup"}));
    Options()->SetUseOpenTypeFractions(kFalse);
    Options()->SetUsePrecomposedFractions(kFalse);
    Make(0, 5, "1.5", "2");  // a decimal separator has no superscript form
    EXPECT_EQ(TextOf(), "1.5\u20442 cup");
    const struct {
        int32 position;
        double xScale, yScale, tracking, shift;
    } expected[] = {
        {0, 80, 75, -10, 3},                        // 12 pt text: raised by a quarter of the size
        {2, 80, 75, -10, 3}, {3, 100, 100, 75, 0},  // the slash sits on the denominator's baseline
        {4, 80, 75, -10, 0}, {5, 100, 100, 0, 0},
    };
    for (const auto& e : expected) {
        EXPECT_DOUBLE_EQ(Real(kTextAttrXGlyphScaleBoss, e.position), e.xScale) << e.position;
        EXPECT_DOUBLE_EQ(Real(kTextAttrYGlyphScaleBoss, e.position), e.yScale) << e.position;
        EXPECT_DOUBLE_EQ(Real(kTextAttrTrackKernBoss, e.position), e.tracking) << e.position;
        EXPECT_DOUBLE_EQ(Real(kTextAttrBLShiftBoss, e.position), e.shift) << e.position;
    }
}

TEST_F(FormattingTest, AFontWithoutFractionSlashesGetsThePlainSlash) {
    ASSERT_TRUE(OpenStories({"3\u22154 cup"}));
    SetFont("Brask");  // Type 1, without U+2044 and U+2215
    Options()->SetUsePrecomposedFractions(kFalse);
    Make(0, 3, "3", "4");
    EXPECT_EQ(TextOf(), "\u00B3/\u2084 cup");
}

TEST_F(FormattingTest, RemoveFractionWritesEverythingBackPlain) {
    ASSERT_TRUE(OpenStories({"\u00B9\u207A\u00B2\u2044\u2083 x"}));
    SetFlag(kTextAttrOTFractionBoss, 0, 5, kTrue);
    InterfacePtr<ITextModel> text(Text());
    {
        CmdUtils::SequenceContext sequence;
        Engine()->ApplyFractionFormatting(text.get(), 0, 5, 3, kFalse);
        Engine()->RemoveFraction(text.get(), RangeData(0, 5));
    }
    EXPECT_EQ(TextOf(), "1+2/3 x");
    for (int32 pos = 0; pos < 5; ++pos) {
        EXPECT_DOUBLE_EQ(Real(kTextAttrXGlyphScaleBoss, pos), 100) << pos;
        EXPECT_DOUBLE_EQ(Real(kTextAttrTrackKernBoss, pos), 0) << pos;
        EXPECT_DOUBLE_EQ(Real(kTextAttrBLShiftBoss, pos), 0) << pos;
    }
    EXPECT_EQ(Flag(kTextAttrOTFractionBoss, 0), 1);  // OpenType and the marks are the callers'
}

TEST_F(FormattingTest, ReplacingKeepsTheMakeMarkWithinTheNewText) {
    ASSERT_TRUE(OpenStories({"1/2 x", "1/2 x"}));
    SetFlag(kFractionsMakeFractionAttrBoss, 1, 2, kTrue);
    InterfacePtr<ITextModel> text(Text());
    Engine()->ReplaceFractionText(text.get(), RangeData(0, 3), WideString("4/5"));
    EXPECT_EQ(TextOf(), "4/5 x");
    EXPECT_EQ(Flag(kFractionsMakeFractionAttrBoss, 0), 0);
    EXPECT_EQ(Flag(kFractionsMakeFractionAttrBoss, 1), 1);
    EXPECT_EQ(Flag(kFractionsMakeFractionAttrBoss, 2), 1);
    // A shorter replacement keeps the mark on itself and does not spread it behind.
    SetFlag(kFractionsMakeFractionAttrBoss, 0, 3, kTrue, 1);
    InterfacePtr<ITextModel> second(Text(1));
    Engine()->ReplaceFractionText(second.get(), RangeData(0, 3), WideString("\u00BD"));
    EXPECT_EQ(TextOf(1), "\u00BD x");
    EXPECT_EQ(Flag(kFractionsMakeFractionAttrBoss, 0, 1), 1);
    EXPECT_EQ(Flag(kFractionsMakeFractionAttrBoss, 1, 1), 0);
}

}  // namespace
}  // namespace fractions_test
