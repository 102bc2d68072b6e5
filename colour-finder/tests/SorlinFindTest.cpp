// Find next use, apply to selection and the change of all uses, on one small document: a frame
// filled with Red, a frame filled with a gradient whose stops are Red, and a story whose third
// word is Red and whose first word is underlined in Red.
#include <gtest/gtest.h>

#include "AlertAnswers.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "ITransparencyAttrUtils.h"
#include "IComposeScanner.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ITextAttrValues.h"
#include "SorlinHostTest.h"
#include "TextIDs.h"

namespace sorlin_test {
namespace {

constexpr const char* kFindFixture = R"(swatches:
  - name: Red
    color: {space: cmyk, values: [0, 100, 100, 0]}
  - name: Blue
    color: {space: cmyk, values: [100, 100, 0, 0]}
  - name: Fade
    gradient: {type: linear, stops: [{swatch: Red, location: 0}, {swatch: Blue, location: 100}]}
stories:
  - text: "aa bb cc dd"
    characters:
      - {length: 2, attributes: {Underline Color: Red}}
      - {length: 4}
      - {length: 2, attributes: {Color: Red}}
      - {length: 4}
spreads:
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 100, 80, 160], fill: Red}
      - {type: spline, bounds: [100, 100, 160, 160], fill: Fade}
      - {type: spline, bounds: [20, 20, 200, 60], frameKind: 4, story: 1}
)";

class FindTest : public SorlinHostTest {
protected:
    void SetUp() override { OpenThreeItems(kFindFixture); }

    /// Opens a fixture whose first page holds three items and which names Red and Blue.
    void OpenThreeItems(const char* yaml) {
        SorlinHostTest::SetUp();
        db_ = Open(yaml);
        ASSERT_NE(db_, nullptr);
        red_ = Swatch(db_, "Red");
        blue_ = Swatch(db_, "Blue");
        items_ = ItemsOfFirstPage(db_);
        ASSERT_EQ(items_.Length(), 3);
    }

    /// FindNextUse of Red with every option on but those cleared in `off` (ISorlinPrefs order).
    int32 Find(bool16 restart, std::initializer_list<int> off = {}) {
        bool16 o[9] = {kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue};
        for (const int i : off) o[i] = kFalse;
        return Utils()->FindNextUse(UIDList(db_, red_), restart, o[0], o[1], o[2], o[3], o[4], o[5], o[6],
                                    o[7], o[8]);
    }

    static ISelectionManager* Selection() {
        InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
        return utils->GetActiveSelection();
    }

    /// What is selected: "item N" (of the first page), "text START+LENGTH" or "nothing".
    std::string Selected() const {
        ISelectionManager* selection = Selection();
        const UIDList items = selection->GetSelectedItems();
        if (items.Length() == 1) return "item " + std::to_string(items_.Location(items[0]));
        UIDRef story;
        RangeData range(0, 0);
        if (selection->GetTextSelection(story, range))
            return "text " + std::to_string(range.Start()) + "+" + std::to_string(range.Length());
        return "nothing";
    }

    UID FillOf(int32 n) const {
        InterfacePtr<IGraphicStyleDescriptor> holder(
            static_cast<IGraphicStyleDescriptor*>(db_->Instantiate(items_[n], IID_IGRAPHICSTYLEDESCRIPTOR)));
        InterfacePtr<IGraphicAttributeUtils> graphics(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
        UID fill;
        graphics->GetFillRenderingUID(fill, holder.get());
        return fill;
    }

    UID TextColour(ClassID cls, int32 position) const {
        InterfacePtr<IComposeScanner> runs(
            static_cast<IComposeScanner*>(db_->Instantiate(NthStoryUID(db_, 0), IID_ICOMPOSESCANNER)));
        InterfacePtr<ITextAttrUID> value(AdoptAs<ITextAttrUID>(
            runs->QueryAttributeAtChar(position, cls, PMIID(ITextAttrUID::kDefaultIID))));
        return value ? value->Get() : kInvalidUID;
    }

    IDataBase* db_ = nullptr;
    UID red_, blue_;
    UIDList items_{nullptr};
};

TEST_F(FindTest, FindsPageItemsThenRunsInOrderAndWrapsRound) {
    struct Step {
        int32 result;
        const char* selected;
    };
    // The fill run (class order: fill first) before the underline run; then round again.
    const Step steps[] = {{2, "item 0"}, {2, "item 1"}, {2, "text 6+2"}, {2, "text 0+2"}, {2, "item 0"}};
    bool restart = true;
    for (const Step& step : steps) {
        EXPECT_EQ(Find(restart), step.result);
        EXPECT_EQ(Selected(), step.selected);
        restart = false;
    }
}

TEST_F(FindTest, OptionsDecideWhatMatches) {
    // Gradients off: the gradient frame is passed over. Fill off: no frame and no fill run; the
    // underline colour is found still.
    EXPECT_EQ(Find(true, {2}), 2);
    EXPECT_EQ(Selected(), "item 0");
    EXPECT_EQ(Find(false, {2}), 2);
    EXPECT_EQ(Selected(), "text 6+2");
    EXPECT_EQ(Find(true, {4}), 2);
    EXPECT_EQ(Selected(), "text 0+2");
    // Neither text nor page items: nothing, and the selection is cleared.
    EXPECT_EQ(Find(true, {3, 4, 5, 6, 7, 8}), 0);
    EXPECT_EQ(Selected(), "nothing");
}

TEST_F(FindTest, ApplyToSelectionReplacesWhatTheFindMatched) {
    ASSERT_EQ(Find(true), 2);
    Utils()->ApplyToSelection(blue_);
    EXPECT_EQ(FillOf(0), blue_);
    // The underline find changes only the run's underline colour.
    ASSERT_EQ(Find(true, {2, 4}), 2);
    ASSERT_EQ(Selected(), "text 0+2");
    Utils()->ApplyToSelection(blue_);
    EXPECT_EQ(TextColour(ClassID(0x1B8D), 0), blue_);
    EXPECT_EQ(TextColour(ClassID(0x1B8D), 3), TextColour(ClassID(0x1B8D), 9));
    EXPECT_NE(TextColour(ClassID(0x1B8D), 3), blue_);
}

TEST_F(FindTest, ChangeSwatchesReplacesEveryUseInOneStep) {
    CmdUtils::SequenceContext sequence;
    Utils()->ChangeSwatches(UIDList(db_, red_), blue_, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                            kTrue);
    EXPECT_EQ(FillOf(0), blue_);
    // A frame filled with a gradient of Red gets the target as its fill; the stop stays.
    EXPECT_EQ(FillOf(1), blue_);
    EXPECT_EQ(TextColour(kTextAttrColorBoss, 6), blue_);
    EXPECT_EQ(TextColour(ClassID(0x1B8D), 0), blue_);
}

// A frame whose only Red is an effect colour, and a frame filled with a tint of Red.
constexpr const char* kEffectsAndTints = R"(swatches:
  - name: Red
    color: {space: cmyk, values: [0, 100, 100, 0]}
  - name: Blue
    color: {space: cmyk, values: [100, 100, 0, 0]}
  - name: Red 50
    tint: {base: Red, percent: 50}
spreads:
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 80, 80], attributes: {effectColors: {16: Red}}}
      - {type: spline, bounds: [100, 20, 160, 80], fill: Red 50}
      - {type: spline, bounds: [200, 20, 260, 80], items: [{type: eps, bounds: [200, 20, 260, 80], colors: [Red]}]}
)";

class EffectsTintsTest : public FindTest {
protected:
    void SetUp() override {
        OpenThreeItems(kEffectsAndTints);
        pagehost::alert::ClearAlertLog();
    }
    UID EffectColourOf(int32 n) const {
        InterfacePtr<IGraphicStyleDescriptor> holder(
            static_cast<IGraphicStyleDescriptor*>(db_->Instantiate(items_[n], IID_IGRAPHICSTYLEDESCRIPTOR)));
        InterfacePtr<ITransparencyAttrUtils> effects(UtilsBoss::QueryUtils<ITransparencyAttrUtils>());
        return effects->GetEffectValue(16, holder.get()).swatch;
    }
};

TEST_F(EffectsTintsTest, AnEffectColourAloneIsFoundAndReplacedOnItsItem) {
    // Tints off, so the tint frame does not match; the placed graphic answers 1.
    EXPECT_EQ(Find(true, {1}), 2);
    EXPECT_EQ(Selected(), "item 0");
    Utils()->ApplyToSelection(blue_);
    EXPECT_EQ(EffectColourOf(0), blue_);
    // The next find moves on instead of finding that item again.
    EXPECT_EQ(Find(false, {1}), 1);
    EXPECT_EQ(Selected(), "item 2");
}

TEST_F(EffectsTintsTest, TintsOfTheSourceCountOnlyWithTheTintsOption) {
    // Effects off: the first frame does not match.
    EXPECT_EQ(Find(true, {8}), 2);
    EXPECT_EQ(Selected(), "item 1");
    EXPECT_EQ(Find(true, {1, 8}), 1);
    EXPECT_EQ(Selected(), "item 2");
}

TEST_F(EffectsTintsTest, ChangeIsOneUndoStepAndWarnsOnceACallAboutPlacedGraphics) {
    const size_t steps = pagehost::cmd::UndoHistory().size();
    {
        CmdUtils::SequenceContext sequence(PMString("Change", PMString::kNoTranslate));
        Utils()->ChangeSwatches(UIDList(db_, red_), blue_, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                                kTrue, kTrue);
    }
    EXPECT_EQ(EffectColourOf(0), blue_);
    EXPECT_EQ(FillOf(1), blue_) << "the tint's frame takes the target";
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), steps + 1);
    ASSERT_EQ(pagehost::alert::AlertLog().size(), 1u);
    EXPECT_EQ(pagehost::alert::AlertLog()[0].dontShowAgainID, kSorlinReplaceGFXAlertID);
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(EffectColourOf(0), red_);
    EXPECT_EQ(FillOf(1), Swatch(db_, "Red 50"));

    // Told not to show it again, the next change is silent.
    pagehost::alert::QueueAlertAnswer({"1", true});
    Utils()->ChangeSwatches(UIDList(db_, red_), blue_, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                            kTrue);
    Utils()->ChangeSwatches(UIDList(db_, red_), blue_, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                            kTrue);
    int shown = 0, suppressed = 0;
    for (const auto& alert : pagehost::alert::AlertLog()) {
        if (alert.dontShowAgainID != kSorlinReplaceGFXAlertID) continue;
        ++(alert.source == pagehost::alert::AnswerSource::Suppressed ? suppressed : shown);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(suppressed, 1);
}

}  // namespace
}  // namespace sorlin_test
