// Find next use, apply to selection and the change of all uses, on one small document: a frame
// filled with Red, a frame filled with a gradient whose stops are Red, a story whose third word
// is Red and whose first word is underlined in Red, and in it a table filled Red with a Red
// cell and a table with only a Red cell; a table style and a cell style fill with Red too.
#include <gtest/gtest.h>

#include "AlertAnswers.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "ITransparencyAttrUtils.h"
#include "IComposeScanner.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "IHierarchy.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "IStyleGroupManager.h"
#include "ITableAttrAccessor.h"
#include "ITableAttributes.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ITableStyleUtils.h"
#include "ITextAttrValues.h"
#include "SorlinHostTest.h"
#include "TableIDs.h"
#include "TableStyleIDs.h"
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
cellStyles:
  - {name: Head, attributes: {Fill Color: Red}}
tableStyles:
  - {name: Grid, basedOn: "[Basic Table]", attributes: {"0xB67B": Red}}
stories:
  - text: "aa bb cc dd\n\uFFFC\n\uFFFC"
    characters:
      - {length: 2, attributes: {Underline Color: Red}}
      - {length: 4}
      - {length: 2, attributes: {Color: Red}}
      - {length: 8}
tables:
  - story: 1
    at: 12
    rows: [10, 10]
    columns: [40, 40]
    attributes: {"0xB67B": Red}
    cells:
      - {at: [1, 1], attributes: {Fill Color: Red}}
  - story: 1
    at: 14
    rows: [10, 10]
    columns: [40, 40]
    cells:
      - {at: [0, 1], attributes: {Fill Color: Red}}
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

    /// What is selected: "item N" (of the first page), "text START+LENGTH", "cells TOP,LEFT-BOTTOM,RIGHT"
    /// (ends exclusive) or "nothing".
    std::string Selected() const {
        ISelectionManager* selection = Selection();
        const UIDList items = selection->GetSelectedItems();
        if (items.Length() == 1) return "item " + std::to_string(items_.Location(items[0]));
        UIDRef story;
        RangeData range(0, 0);
        if (selection->GetTextSelection(story, range))
            return "text " + std::to_string(range.Start()) + "+" + std::to_string(range.Length());
        UIDRef table;
        GridArea area;
        if (selection->GetTableSelection(table, area))
            return "cells " + std::to_string(area.topRow) + "," + std::to_string(area.leftCol) + "-" +
                   std::to_string(area.bottomRow) + "," + std::to_string(area.rightCol);
        return "nothing";
    }

    /// The story's n-th table.
    UIDRef Table(int32 n) const {
        InterfacePtr<ITableModelList> tables(
            InstantiateAs<ITableModelList>(db_, NthStoryUID(db_, 0), IID_ITABLEMODELLIST));
        return tables && tables->GetModelCount() > n ? tables->GetNthModelRef(n) : UIDRef::gNull;
    }
    /// The first table's own fill (0xB67B), and the fill of the cell at (row, column) of table n.
    UID TableFill() const {
        InterfacePtr<ITableAttrAccessor> access(
            InstantiateAs<ITableAttrAccessor>(db_, Table(0).GetUID(), IID_ITABLEATTRACCESSOR));
        InterfacePtr<ITableAttrUID> value(
            AdoptAs<ITableAttrUID>(access->QueryTableAttribute(ClassID(0xB67B), IID_ITABLEATTRUID)));
        return value ? value->Get() : kInvalidUID;
    }
    UID CellFill(int32 n, int32 row, int32 column) const {
        InterfacePtr<ITableAttrAccessor> access(
            InstantiateAs<ITableAttrAccessor>(db_, Table(n).GetUID(), IID_ITABLEATTRACCESSOR));
        InterfacePtr<ITableAttrUID> value(AdoptAs<ITableAttrUID>(
            access->QueryCellAttribute(GridAddress(row, column), ClassID(0xB63D), IID_ITABLEATTRUID)));
        return value ? value->Get() : kInvalidUID;
    }
    /// The swatch of class `cls` among the own attributes of the table or cell style `name`.
    UID StyleColour(PMIID manager, const char* name, uint32 cls) const {
        InterfacePtr<ITableStyleUtils> styles(UtilsBoss::QueryUtils<ITableStyleUtils>());
        InterfacePtr<IDocument> document(InstantiateAs<IDocument>(db_, db_->GetRootUID(), hostid::kDocument));
        InterfacePtr<IStyleGroupManager> group(
            InstantiateAs<IStyleGroupManager>(db_, document->GetDocWorkSpace().GetUID(), manager));
        const UID style = group ? group->FindByName(PMString(name, PMString::kNoTranslate)) : kInvalidUID;
        AttributeBossList attributes;
        if (!styles || styles->GetStyleAttributes(UIDRef(db_, style), attributes) != kSuccess)
            return kInvalidUID;
        InterfacePtr<ITableAttrUID> value(
            AdoptAs<ITableAttrUID>(attributes.QueryByClassID(ClassID(cls), IID_ITABLEATTRUID)));
        return value ? value->Get() : kInvalidUID;
    }

    UID FillOf(int32 n) const {
        InterfacePtr<IGraphicStyleDescriptor> holder(
            InstantiateAs<IGraphicStyleDescriptor>(db_, items_[n], IID_IGRAPHICSTYLEDESCRIPTOR));
        InterfacePtr<IGraphicAttributeUtils> graphics(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
        UID fill;
        graphics->GetFillRenderingUID(fill, holder.get());
        return fill;
    }

    UID TextColour(ClassID cls, int32 position) const {
        InterfacePtr<IComposeScanner> runs(
            InstantiateAs<IComposeScanner>(db_, NthStoryUID(db_, 0), IID_ICOMPOSESCANNER));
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
    // The fill run (class order: fill first) before the underline run, the first table by its own
    // fill (the whole table, so its cell is passed over), the second table's cell; then round again.
    const Step steps[] = {{2, "item 0"},        {2, "item 1"},        {2, "text 6+2"}, {2, "text 0+2"},
                          {2, "cells 0,0-2,2"}, {2, "cells 0,1-1,2"}, {2, "item 0"}};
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
    // Without gradients and text (the first frame is Blue now): the table's own fill, then the
    // second table's cell, each alone.
    ASSERT_EQ(Find(true, {2, 6}), 2);
    ASSERT_EQ(Selected(), "cells 0,0-2,2");
    Utils()->ApplyToSelection(blue_);
    EXPECT_EQ(TableFill(), blue_);
    EXPECT_NE(CellFill(0, 1, 1), blue_);
    ASSERT_EQ(Find(false, {2, 6}), 2);
    ASSERT_EQ(Selected(), "cells 0,1-1,2");
    Utils()->ApplyToSelection(blue_);
    EXPECT_EQ(CellFill(1, 0, 1), blue_);
    EXPECT_NE(CellFill(1, 0, 0), blue_);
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
    // The table's own fill and its cell's; the table style and the cell style are redefined.
    EXPECT_EQ(TableFill(), blue_);
    EXPECT_EQ(CellFill(0, 1, 1), blue_);
    EXPECT_EQ(CellFill(1, 0, 1), blue_);
    EXPECT_NE(CellFill(0, 0, 0), blue_);
    EXPECT_EQ(StyleColour(IID_ITABLESTYLEGROUPMANAGER, "Grid", 0xB67B), blue_);
    EXPECT_EQ(StyleColour(IID_ICELLSTYLEGROUPMANAGER, "Head", 0xB63D), blue_);
}

TEST_F(FindTest, TablesAndStylesFollowTheirOptions) {
    // Without tables the table and its cell are left; without redefining, the styles.
    struct Case {
        bool16 redefine, tables;
        bool tableChanged, stylesChanged;
    };
    for (const Case& c : {Case{kTrue, kFalse, false, false}, Case{kFalse, kTrue, true, false}}) {
        SCOPED_TRACE(std::to_string(c.redefine) + std::to_string(c.tables));
        {
            CmdUtils::SequenceContext sequence;
            Utils()->ChangeSwatches(UIDList(db_, red_), blue_, c.redefine, kTrue, kTrue, kTrue, kTrue, kTrue,
                                    kTrue, c.tables, kTrue);
        }
        EXPECT_EQ(TableFill() == blue_, c.tableChanged);
        EXPECT_EQ(CellFill(0, 1, 1) == blue_, c.tableChanged);
        EXPECT_EQ(CellFill(1, 0, 1) == blue_, c.tableChanged);
        EXPECT_EQ(StyleColour(IID_ITABLESTYLEGROUPMANAGER, "Grid", 0xB67B) == blue_, c.stylesChanged);
        EXPECT_EQ(StyleColour(IID_ICELLSTYLEGROUPMANAGER, "Head", 0xB63D) == blue_, c.stylesChanged);
        ASSERT_TRUE(pagehost::cmd::Undo());
    }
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
            InstantiateAs<IGraphicStyleDescriptor>(db_, items_[n], IID_IGRAPHICSTYLEDESCRIPTOR));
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

// A group holding a frame filled with Red and a group that holds a second one.
constexpr const char* kGroups = R"(swatches:
  - name: Red
    color: {space: cmyk, values: [0, 100, 100, 0]}
  - name: Blue
    color: {space: cmyk, values: [100, 100, 0, 0]}
spreads:
  - pages: [{}, {}]
    items:
      - type: group
        bounds: [20, 20, 200, 200]
        items:
          - {type: spline, bounds: [20, 20, 60, 60], fill: Red}
          - type: group
            bounds: [100, 100, 200, 200]
            items:
              - {type: spline, bounds: [100, 100, 160, 160], fill: Red}
)";

class GroupsTest : public SorlinHostTest {
protected:
    void SetUp() override {
        SorlinHostTest::SetUp();
        db_ = Open(kGroups);
        ASSERT_NE(db_, nullptr);
        red_ = Swatch(db_, "Red");
        blue_ = Swatch(db_, "Blue");
        const UIDList top = ItemsOfFirstPage(db_);
        ASSERT_EQ(top.Length(), 1);
        outer_ = top[0];
        ASSERT_EQ(Children(outer_).size(), 2u);
        member_ = Children(outer_)[0];
        inner_ = Children(outer_)[1];
        ASSERT_EQ(Children(inner_).size(), 1u);
        nested_ = Children(inner_)[0];
    }
    std::vector<UID> Children(UID item) const {
        InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db_, item, IID_IHIERARCHY));
        std::vector<UID> children;
        for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i)
            children.push_back(hierarchy->GetChildUID(i));
        return children;
    }
    UID FillOf(UID item) const {
        InterfacePtr<IGraphicStyleDescriptor> holder(
            InstantiateAs<IGraphicStyleDescriptor>(db_, item, IID_IGRAPHICSTYLEDESCRIPTOR));
        InterfacePtr<IGraphicAttributeUtils> graphics(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
        UID fill;
        if (holder) graphics->GetFillRenderingUID(fill, holder.get());
        return fill;
    }
    int32 Find(bool16 restart) {
        return Utils()->FindNextUse(UIDList(db_, red_), restart, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                                    kTrue, kTrue, kTrue);
    }
    static UIDList Selected() {
        InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
        return utils->GetActiveSelection()->GetSelectedItems();
    }

    IDataBase* db_ = nullptr;
    UID red_, blue_, outer_, member_, inner_, nested_;
};

TEST_F(GroupsTest, MembersAtAnyDepthAreCountedFoundSelectedAndChanged) {
    InterfacePtr<ISorlinSwatchUtils> utils = Utils();
    utils->CollectUsage();
    SorlinUsageMap usage;
    usage[red_];
    utils->CopyUsage(usage);
    EXPECT_EQ(usage[red_].pageItems, 2);
    EXPECT_EQ(usage[red_].pages.size(), 1u);
    EXPECT_TRUE(utils->IsUsedInPageItems(UIDRef(db_, red_)));

    // Each find selects the member itself, the nested one after the first; then round again.
    bool16 restart = kTrue;
    for (const UID expected : {member_, nested_, member_}) {
        EXPECT_EQ(Find(restart), 2);
        restart = kFalse;
        const UIDList selected = Selected();
        ASSERT_EQ(selected.Length(), 1);
        EXPECT_EQ(selected[0], expected);
    }
    // The find's selection is what Change replaces.
    utils->ApplyToSelection(blue_);
    EXPECT_EQ(FillOf(member_), blue_);
    EXPECT_EQ(FillOf(nested_), red_);

    {
        CmdUtils::SequenceContext sequence;
        utils->ChangeSwatches(UIDList(db_, red_), blue_, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                              kTrue, kTrue);
    }
    EXPECT_EQ(FillOf(nested_), blue_);
    EXPECT_NE(FillOf(outer_), blue_);
    EXPECT_NE(FillOf(inner_), blue_);
    utils->CollectUsage();
    EXPECT_FALSE(utils->IsUsed(UIDRef(db_, red_)));
}

// What items hold at any depth: a frame filled with Blue and a placed graphic bringing Spot Red,
// nested one way in each row. `blue` and `graphic` are the paths (child indices from the page's
// only top-level item) of the Blue frame and of the item a find of Spot Red selects.
struct Nesting {
    const char* name;
    const char* items;
    std::vector<int32> blue;
    std::vector<int32> graphic;
};

const Nesting kNestings[] = {
    {"group in group",
     R"(
      - type: group
        bounds: [20, 20, 200, 200]
        items:
          - type: group
            bounds: [20, 20, 200, 200]
            items:
              - {type: spline, bounds: [20, 20, 100, 100], fill: Blue}
              - {type: pdf, bounds: [120, 120, 200, 200], colors: [Spot Red]})",
     {0, 0},
     {0, 1}},
    {"frame in group",
     R"(
      - type: group
        bounds: [20, 20, 200, 200]
        items:
          - type: spline
            bounds: [20, 20, 100, 100]
            fill: Blue
            items: [{type: pdf, bounds: [20, 20, 100, 100], colors: [Spot Red]}])",
     {0},
     {0}},
    {"group in frame",
     R"(
      - type: spline
        bounds: [20, 20, 200, 200]
        items:
          - type: group
            bounds: [20, 20, 200, 200]
            items:
              - type: spline
                bounds: [20, 20, 100, 100]
                fill: Blue
                items: [{type: pdf, bounds: [20, 20, 100, 100], colors: [Spot Red]}])",
     {0, 0},
     {0, 0}},
    {"graphic in group in frame",
     R"(
      - type: spline
        bounds: [20, 20, 200, 200]
        items:
          - type: group
            bounds: [20, 20, 200, 200]
            items:
              - {type: spline, bounds: [20, 20, 100, 100], fill: Blue}
              - {type: pdf, bounds: [120, 120, 200, 200], colors: [Spot Red]})",
     {0, 0},
     {0, 1}},
    {"frame in frame",
     R"(
      - type: spline
        bounds: [20, 20, 200, 200]
        items:
          - type: spline
            bounds: [20, 20, 100, 100]
            fill: Blue
            items: [{type: pdf, bounds: [20, 20, 100, 100], colors: [Spot Red]}])",
     {0},
     {0}},
};

class NestingsTest : public GroupsTest {
protected:
    void SetUp() override { SorlinHostTest::SetUp(); }
    UID At(UID top, const std::vector<int32>& path) const {
        UID item = top;
        for (const int32 i : path) {
            const std::vector<UID> children = Children(item);
            if (i >= static_cast<int32>(children.size())) return kInvalidUID;
            item = children[static_cast<size_t>(i)];
        }
        return item;
    }
    int32 FindOf(UID swatch, bool16 restart) {
        return Utils()->FindNextUse(UIDList(db_, swatch), restart, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                                    kTrue, kTrue, kTrue);
    }
};

TEST_F(NestingsTest, WhatItemsHoldIsCountedFoundSelectedAndChanged) {
    for (const Nesting& nesting : kNestings) {
        SCOPED_TRACE(nesting.name);
        const std::string yaml = std::string(R"(swatches:
  - {name: Spot Red, color: {space: cmyk, values: [0, 100, 100, 0], ink: spot}}
  - {name: Blue, color: {space: cmyk, values: [100, 100, 0, 0]}}
spreads:
  - pages: [{}]
    items:)") + nesting.items + "\n";
        db_ = Open(yaml);
        ASSERT_NE(db_, nullptr);
        const UID spotRed = Swatch(db_, "Spot Red");
        blue_ = Swatch(db_, "Blue");
        const UIDList top = ItemsOfFirstPage(db_);
        ASSERT_EQ(top.Length(), 1);
        const UID blueFrame = At(top[0], nesting.blue);
        const UID graphic = At(top[0], nesting.graphic);
        ASSERT_EQ(FillOf(blueFrame), blue_);

        InterfacePtr<ISorlinSwatchUtils> utils = Utils();
        utils->CollectUsage();
        SorlinUsageMap usage;
        usage[spotRed];
        usage[blue_];
        utils->CopyUsage(usage);
        EXPECT_EQ(usage[blue_].pageItems, 1);
        EXPECT_EQ(usage[spotRed].graphics, 1);
        EXPECT_EQ(usage[blue_].pages.size(), 1u);
        EXPECT_EQ(usage[spotRed].pages.size(), 1u);

        // Each find selects the nested item itself, and finds it again round the document; a
        // colour inside a placed graphic is found (1), not replaceable (2).
        for (const auto& [swatch, expected] : {std::pair{blue_, blueFrame}, std::pair{spotRed, graphic}}) {
            for (const bool16 restart : {kTrue, kFalse}) {
                EXPECT_EQ(FindOf(swatch, restart), swatch == blue_ ? 2 : 1);
                const UIDList selected = Selected();
                ASSERT_EQ(selected.Length(), 1);
                EXPECT_EQ(selected[0], expected);
            }
        }

        const UID black = Swatch(db_, "Black");
        {
            CmdUtils::SequenceContext sequence;
            utils->ChangeSwatches(UIDList(db_, blue_), black, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                                  kTrue, kTrue);
        }
        EXPECT_EQ(FillOf(blueFrame), black);
        utils->CollectUsage();
        EXPECT_FALSE(utils->IsUsed(UIDRef(db_, blue_)));
        EXPECT_TRUE(utils->IsUsedInGraphics(UIDRef(db_, spotRed)));
    }
}

}  // namespace
}  // namespace sorlin_test
