// Kestrin Tools' action component: the states and titles it gives before menus show, the title
// rules of the slot actions, the layer neighbours, and the remove rule's name forms.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ActionServices.h"
#include "CommandProcessor.h"
#include "IActiveContext.h"
#include "IFrameSettings.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "IKestrinToolsSelectionSuite.h"
#include "KestrinToolsLayoutCSB.h"
#include "KestrinToolsLayoutCommands.h"
#include "Layout.h"
#include "Documents.h"
#include "Fixture.h"
#include "HostFixture.h"
#include "IActionManager.h"
#include "IDataBase.h"
#include "IKestrinToolsAction2String.h"
#include "ILayerList.h"
#include "InterfacePtr.h"
#include "KestrinToolsActionStates.h"
#include "KestrinToolsContext.h"
#include "KestrinToolsID.h"
#include "KestrinToolsLayerCommands.h"
#include "KestrinToolsSlotActions.h"
#include "KestrinToolsSlotFamily.h"
#include "AttributeBossList.h"
#include "IAttributeStrand.h"
#include "IDocument.h"
#include "IStoryList.h"
#include "IWorkspace.h"
#include "CreateObject.h"
#include "IStyleGroupManager.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "ITextModel.h"
#include "TextIDs.h"
#include "TextRange.h"
#include "ITableAttrAccessor.h"
#include "ITableAttrModifier.h"
#include "ITableAttributes.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "KestrinToolsStyleRoutines.h"
#include "TableIDs.h"
#include "CmdUtils.h"
#include "DialogAnswers.h"
#include "EventDelivery.h"
#include "IClipSettings.h"
#include "IGuide.h"
#include "ILayoutControlData.h"
#include "ILayoutUIUtils.h"
#include "IStyleInfo.h"
#include "PreferenceUtils.h"

namespace kestrin_test {
namespace {

using pagehost::action::ShownEntry;

class ActionsTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("actions");
        AddSuitePlugins({"KestrinTools.so", "QuarnelCore.so"});
        Start();
    }

    static InterfacePtr<IKestrinToolsAction2String> Store() {
        return InterfacePtr<IKestrinToolsAction2String>(
            pagehost::action::ActionComponent(kKestrinToolsActionComponentBoss), UseDefaultIID());
    }
    static IDataBase* Open(const std::string& yaml) {
        std::string error;
        IDataBase* db = pagehost::fixture::OpenFixtureText(yaml, "actions.yaml", error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    }
    // Every item of the menu below `levels`, submenus walked.
    static std::vector<ShownEntry> Items(const std::vector<std::string>& levels) {
        std::vector<ShownEntry> entries, items;
        std::string error;
        EXPECT_TRUE(pagehost::action::ShowMenu(levels, nullptr, true, entries, error)) << error;
        std::vector<const std::vector<ShownEntry>*> pending{&entries};
        while (!pending.empty()) {
            const std::vector<ShownEntry>* list = pending.back();
            pending.pop_back();
            for (const ShownEntry& e : *list) {
                if (e.kind == ShownEntry::Kind::Item) items.push_back(e);
                if (e.kind == ShownEntry::Kind::Submenu) pending.push_back(&e.children);
            }
        }
        return items;
    }
    static const ShownEntry* Find(const std::vector<ShownEntry>& items, uint32 action) {
        for (const ShownEntry& e : items)
            if (e.action.Get() == action) return &e;
        return nullptr;
    }
    static std::string Name(uint32 action) {
        InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
        return actions->GetActionName(ActionID(action)).GetUTF8String();
    }
};

const char* const kThreeLayers =
    "layers:\n  - {name: Back}\n  - {name: Middle, active: true}\n  - {name: Front}\n"
    "swatches:\n  - name: Red\n    color: {space: rgb, values: [255, 0, 0]}\n"
    "spreads:\n  - pages: [{}]\n";

// Commands that need a document are disabled without one; those that need the selection suite
// stay disabled without a selection; the toggles show the front workspace's settings.
TEST_F(ActionsTest, StatesFollowTheDocumentTheSelectionAndThePreferences) {
    struct Case {
        uint32 action;
        int16 withoutDocument;
        int16 withDocument;
    };
    const Case cases[] = {
        {0x11AD9E, kDisabled_Unselected, kEnabledAction},        // select all on the current layer
        {0x11AD9F, kDisabled_Unselected, kEnabledAction},        // show all layers
        {0x11ADA6, kDisabled_Unselected, kEnabledAction},        // select bottom layer
        {0x11ADA7, kDisabled_Unselected, kDisabled_Unselected},  // move objects up: needs the suite
        {0x11ADA8, kDisabled_Unselected, kDisabled_Unselected},
        {0x11ADAA, kDisabled_Unselected, kEnabledAction},        // horizontal guide
        {0x11ADAC, kDisabled_Unselected, kDisabled_Unselected},  // clip contents: needs the suite
        {0x11ADAD, kDisabled_Unselected, kEnabledAction},        // rounded corners
        {0x11ADB2, kDisabled_Unselected, kEnabledAction},        // inline to anchored
        {0x11AD9B, kEnabledAndChecked, kEnabledAndChecked},      // glyphs are highlighted by default
        {0x11AD9D, kEnabledAction, kEnabledAction},
        {0x11ADA9, kEnabledAction, kEnabledAction},  // layout adjustment is off by default
    };
    const std::vector<std::string> menu{"Main", kKestrinToolsMenuKey};
    std::vector<ShownEntry> items = Items(menu);
    for (const Case& c : cases) {
        const ShownEntry* item = Find(items, c.action);
        ASSERT_NE(item, nullptr) << std::hex << c.action;
        EXPECT_EQ(item->state, c.withoutDocument) << std::hex << c.action;
    }
    ASSERT_NE(Open(kThreeLayers), nullptr);
    items = Items(menu);
    for (const Case& c : cases) {
        const ShownEntry* item = Find(items, c.action);
        ASSERT_NE(item, nullptr) << std::hex << c.action;
        EXPECT_EQ(item->state, c.withDocument) << std::hex << c.action;
    }
}

// Assign items read the slot store: the name found in the document, marked when the document
// lacks it, the number alone for an empty slot. Without a document the layer items keep their
// resource titles.
TEST_F(ActionsTest, AssignTitlesShowTheSlotsAndMarkMissingNames) {
    InterfacePtr<IKestrinToolsAction2String> store = Store();
    ASSERT_TRUE(store);
    store->Set(kKestrinSwatchSlotKey + 2, PMString("RedSWT", PMString::kNoTranslate));
    store->Set(kKestrinSwatchSlotKey + 3, PMString("GoneSWT", PMString::kNoTranslate));
    store->Set(kKestrinLayerSlotKey + 9, PMString("FrontLAY", PMString::kNoTranslate));
    store->Set(kKestrinLayerSlotKey + 1, PMString("GoneLAY", PMString::kNoTranslate));

    const std::vector<std::string> layerMenu{"RtMenuLayerPanelItem",
                                             "#ZK#11ADkKestrinToolsAssignToQXMenuKey"};
    const std::vector<std::string> swatchMenu{"RtMenuSwatchesPanel",
                                              "#ZK#11ADkKestrinToolsAssignToQXMenuKey"};
    const std::vector<ShownEntry> withoutDocument = Items(layerMenu);
    ASSERT_NE(Find(withoutDocument, 0x11AD31), nullptr);
    EXPECT_EQ(Find(withoutDocument, 0x11AD31)->title, "Layer 10");
    ASSERT_NE(Open(kThreeLayers), nullptr);

    struct Case {
        const std::vector<std::string>* menu;
        uint32 action;
        const char* title;
    };
    const Case cases[] = {
        {&swatchMenu, 0x11AD3E, "3: Red"},
        {&swatchMenu, 0x11AD3F, "4: Gone (missing)"},
        {&swatchMenu, 0x11AD40, "5: "},
        {&layerMenu, 0x11AD31, "10: Front"},
        {&layerMenu, 0x11AD29, "2: Gone (missing)"},
        {&layerMenu, 0x11AD28, "1: "},
    };
    for (const Case& c : cases) {
        const std::vector<ShownEntry> items = Items(*c.menu);
        const ShownEntry* item = Find(items, c.action);
        ASSERT_NE(item, nullptr) << std::hex << c.action;
        EXPECT_EQ(item->title, c.title);
        EXPECT_EQ(item->state, kEnabledAction);
    }
}

TEST_F(ActionsTest, ApplyTitlesWriteTwoDigits) {
    const PMString red("Red", PMString::kNoTranslate);
    EXPECT_EQ(KestrinToolsSlotActions::ApplyTitle(kKestrinSwatchFamily, 2, red).GetUTF8String(),
              "Swatch 03: Red");
    EXPECT_EQ(KestrinToolsSlotActions::ApplyTitle(kKestrinSwatchFamily, 9, red).GetUTF8String(),
              "Swatch 10: Red");
    EXPECT_EQ(KestrinToolsSlotActions::ApplyTitle(kKestrinStyleFamilies[1], 0, red).GetUTF8String(),
              "Paragraph Style 01: Red");
}

// The name counts only after the prefix and number, and only the first other slot, in ID order,
// that shows it is cut back.
TEST_F(ActionsTest, TitleResetCutsTheFirstOtherSlotShowingTheName) {
    InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
    const KestrinToolsSlotFamily& paragraph = kKestrinStyleFamilies[1];
    const auto name = [&](int32 slot, const char* title) {
        actions->SetActionName(paragraph.ApplyAction(slot), PMString(title, PMString::kNoTranslate));
    };
    name(0, "Paragraph Style 01: Head");
    name(1, "Paragraph Style 02: Head 2");
    name(2, "Paragraph Style 03: Head");
    name(3, "Paragraph Style 04: Style");

    KestrinToolsSlotActions::ResetOtherTitle(actions.get(), paragraph, 0,
                                             PMString("Head", PMString::kNoTranslate));
    EXPECT_EQ(Name(0x11AD50), "Paragraph Style 01: Head");
    EXPECT_EQ(Name(0x11AD51), "Paragraph Style 02");
    EXPECT_EQ(Name(0x11AD52), "Paragraph Style 03: Head");

    // "Style" stands in every prefix, before the cut length: only slot 4 shows it as a name.
    KestrinToolsSlotActions::ResetOtherTitle(actions.get(), paragraph, 0,
                                             PMString("Style", PMString::kNoTranslate));
    EXPECT_EQ(Name(0x11AD52), "Paragraph Style 03: Head");
    EXPECT_EQ(Name(0x11AD53), "Paragraph Style 04");
}

TEST_F(ActionsTest, LayerNeighboursWrapAndNeverAnswerTheLayerItself) {
    // Index 0 is the pages layer; the user layers are 1 (Back), 2 (Middle), 3 (Front).
    IDataBase* db = Open(kThreeLayers);
    ASSERT_NE(db, nullptr);
    InterfacePtr<ILayerList> layers(InstantiateAs<ILayerList>(db, db->GetRootUID(), IID_ILAYERLIST));
    ASSERT_TRUE(layers);
    struct Case {
        int32 index;
        bool up;
        int32 neighbour;
    };
    for (const Case& c : {Case{2, true, 3}, Case{3, true, 1}, Case{2, false, 1}, Case{1, false, 3},
                          Case{-1, true, 1}, Case{-1, false, 3}}) {
        EXPECT_EQ(KestrinToolsLayerCommands::Neighbour(layers.get(), db, c.index, c.up), c.neighbour)
            << c.index << (c.up ? " up" : " down");
    }
    EXPECT_EQ(KestrinToolsLayerCommands::Outermost(layers.get(), db, true), 3);
    EXPECT_EQ(KestrinToolsLayerCommands::Outermost(layers.get(), db, false), 1);

    IDataBase* one = Open("layers:\n  - {name: Only}\n");
    ASSERT_NE(one, nullptr);
    InterfacePtr<ILayerList> single(InstantiateAs<ILayerList>(one, one->GetRootUID(), IID_ILAYERLIST));
    EXPECT_EQ(KestrinToolsLayerCommands::Neighbour(single.get(), one, 1, false), -1);
    EXPECT_EQ(KestrinToolsLayerCommands::Neighbour(single.get(), one, 1, true), -1);
    // A current layer missing from the list: the downward wrap reaches layer 1 too.
    EXPECT_EQ(KestrinToolsLayerCommands::Neighbour(single.get(), one, -1, false), 1);
    EXPECT_EQ(KestrinToolsLayerCommands::Neighbour(single.get(), one, -1, true), 1);
}

// Slots keep the translated name: a row whose name translates differently is found in either
// form, so a slot it was assigned to can always be removed.
TEST_F(ActionsTest, TheRemoveRuleMatchesTheNameAsGivenOrTranslated) {
    InterfacePtr<IKestrinToolsAction2String> store = Store();
    ASSERT_TRUE(store);
    const PMString key("#ZK#11ADkKestrinToolsMissingItemKey", PMString::kNoTranslate);
    store->Set(kKestrinLayerSlotKey + 1, PMString(" (missing)LAY", PMString::kNoTranslate));
    store->Set(kKestrinSwatchSlotKey,
               PMString("#ZK#11ADkKestrinToolsMissingItemKeySWT", PMString::kNoTranslate));

    EXPECT_TRUE(KestrinToolsActionStates::IsAssigned(kKestrinLayerFamily, store.get(), key));
    EXPECT_TRUE(KestrinToolsActionStates::IsAssigned(kKestrinSwatchFamily, store.get(), key));
    EXPECT_FALSE(KestrinToolsActionStates::IsAssigned(kKestrinStyleFamilies[0], store.get(), key));
    EXPECT_FALSE(KestrinToolsActionStates::IsAssigned(kKestrinLayerFamily, store.get(),
                                                      PMString("Other", PMString::kNoTranslate)));
}

// The item operations of the layout suite and the corner commands, on the page items a selection
// would give them: each is one undo step.
class ItemOperationsTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        db_ = Open(
            "layers:\n  - {name: Art}\n"
            "swatches:\n  - name: Red\n    color: {space: rgb, values: [255, 0, 0]}\n"
            "spreads:\n  - pages: [{}]\n    items:\n"
            "      - {type: group, bounds: [10, 10, 50, 50], anchored: {position: 0},\n"
            "         items: [{type: spline, bounds: [10, 10, 50, 50]}]}\n"
            "      - {type: spline, bounds: [60, 10, 90, 50], fill: None}\n");
        ASSERT_NE(db_, nullptr);
        const UID spread = pagehost::layout::Spreads(db_).front();
        InterfacePtr<ILayerList> layers(InstantiateAs<ILayerList>(db_, db_->GetRootUID(), IID_ILAYERLIST));
        const UID spreadLayer =
            pagehost::layout::SpreadLayerOf(db_, spread, layers->GetActiveLayerUID(), false);
        const std::vector<UID> items = pagehost::layout::Children(db_, spreadLayer);
        ASSERT_EQ(items.size(), 2u);
        group_ = items[0];
        frame_ = items[1];
        member_ = pagehost::layout::Children(db_, group_).front();
        pagehost::cmd::ClearUndoHistory();
    }
    std::string Spreads() const {
        std::string out, error;
        EXPECT_TRUE(pagehost::fixture::DumpDocument(db_, "spreads", out, error)) << error;
        return out;
    }

    IDataBase* db_ = nullptr;
    UID group_ = kInvalidUID, frame_ = kInvalidUID, member_ = kInvalidUID;
};

TEST_F(ItemOperationsTest, InlineToAnchoredConvertsTheHoldersInOneNamedStep) {
    KestrinToolsLayoutCSB::ConvertToAnchored(UIDList(db_, member_));
    InterfacePtr<IAnchoredSettings> anchored(
        InstantiateAs<IAnchoredSettings>(db_, group_, IID_IANCHOREDSETTINGS));
    ASSERT_TRUE(anchored);
    EXPECT_EQ(anchored->GetAnchoredPosition(), 1);
    EXPECT_EQ(pagehost::cmd::UndoHistory(),
              (std::vector<std::string>{"Change Inline Object to Custom Anchored Object"}));
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(anchored->GetAnchoredPosition(), 0);
}

TEST_F(ItemOperationsTest, ASwatchGoesToTheActiveFillOfEveryItem) {
    const UIDRef red =
        KestrinToolsContext::Find(kKestrinSwatchFamily, GetExecutionContextSession()->GetActiveContext(),
                                  PMString("Red", PMString::kNoTranslate));
    ASSERT_FALSE(red.IsNull());
    UIDList items(db_, group_);
    items.Append(frame_);
    KestrinToolsLayoutCSB::ApplySwatchTo(items, red.GetUID());
    const std::string spreads = Spreads();
    EXPECT_NE(spreads.find("fill: Red"), std::string::npos) << spreads;
    EXPECT_EQ(spreads.find("fill: None"), std::string::npos) << spreads;
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), 1u);
}

TEST_F(ItemOperationsTest, CornersAreOneStepOverSeveralItems) {
    UIDList items(db_, group_);
    items.Append(frame_);
    KestrinToolsLayoutCommands::SetCorners(GetExecutionContextSession()->GetActiveContext(), items, true);
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), 1u);
}

// The abstract suite is there only while something it serves is selected; with a layout
// selection the one concrete suite answers the queries, and the style editors answer 0 whatever
// the concrete suite says.
TEST_F(ItemOperationsTest, TheAbstractSuiteForwardsToTheLayoutSuiteOfTheSelection) {
    IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    ISelectionManager* selection = context->GetContextSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(InterfacePtr<IKestrinToolsSelectionSuite>(KestrinToolsContext::QuerySuite(context)));

    UIDList selected(db_, frame_);
    selected.Append(group_);
    selection->SelectPageItems(selected);
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(context));
    ASSERT_TRUE(suite);
    EXPECT_TRUE(suite->CanGetTargetItems());
    EXPECT_FALSE(suite->IsClipContentsToCell());
    UIDList items;
    suite->GetTargetItems(items);
    ASSERT_EQ(items.Length(), 2);
    EXPECT_EQ(items[0], frame_);
    EXPECT_EQ(items[1], group_);
    EXPECT_EQ(suite->EditCharacterStyle(), kSuccess);
    EXPECT_EQ(suite->EditParagraphStyle(), kSuccess);

    selection->DeselectAll();
    EXPECT_FALSE(InterfacePtr<IKestrinToolsSelectionSuite>(KestrinToolsContext::QuerySuite(context)));
}

// Style slots on text: the text suite applies a character or paragraph style by name to the
// selected range in one step; with nothing selected the style becomes the text default; a name
// the document lacks changes nothing.
class TextStylesTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        db_ = Open(
            "swatches:\n  - name: Red\n    color: {space: rgb, values: [255, 0, 0]}\n"
            "paragraphStyles:\n  - {name: Body}\ncharacterStyles:\n  - {name: Emphasis}\n"
            "stories:\n  - text: \"One\\nTwo\"\n");
        ASSERT_NE(db_, nullptr);
        context_ = GetExecutionContextSession()->GetActiveContext();
        InterfacePtr<IStoryList> stories(KestrinToolsContext::Document(context_), UseDefaultIID());
        ASSERT_TRUE(stories);
        story_ = stories->GetNthUserAccessibleStoryRef(0);
    }
    UID StyleAt(ClassID strand, TextIndex position) const {
        InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(story_, IID_ITEXTMODEL));
        InterfacePtr<IAttributeStrand> runs(
            AdoptAs<IAttributeStrand>(text->QueryStrand(strand, IID_IATTRIBUTESTRAND)));
        return runs ? runs->GetStyleUID(position) : kInvalidUID;
    }
    UID Style(bool paragraph, const char* name) const {
        InterfacePtr<IStyleGroupManager> styles(
            KestrinToolsContext::Workspace(context_),
            paragraph ? IID_IPARASTYLEGROUPMANAGER : IID_ICHARSTYLEGROUPMANAGER);
        return styles ? styles->FindByName(PMString(name, PMString::kNoTranslate)) : kInvalidUID;
    }
    // Applies slot 1 of the family holding `value`; answers the undo steps it made.
    static size_t Apply(int32 family, const char* value) {
        Store()->Remove(kKestrinStyleFamilies[family].Key(0));
        Store()->Set(kKestrinStyleFamilies[family].Key(0), PMString(value, PMString::kNoTranslate));
        const size_t before = pagehost::cmd::UndoHistory().size();
        KestrinToolsSlotActions::Apply(GetExecutionContextSession()->GetActiveContext(),
                                       kKestrinStyleFamilies[family], 0, Store().get());
        return pagehost::cmd::UndoHistory().size() - before;
    }

    IDataBase* db_ = nullptr;
    UIDRef story_;
    IActiveContext* context_ = nullptr;
};

TEST_F(TextStylesTest, TheTextSuiteAppliesStylesToTheSelectedRange) {
    ASSERT_TRUE(context_->GetContextSelection()->SelectTextRange(story_, RangeData(4, 6)));
    EXPECT_EQ(Apply(0, "EmphasisSTC"), 1u);
    EXPECT_EQ(StyleAt(kCharAttrStrandBoss, 4), Style(false, "Emphasis"));
    EXPECT_NE(StyleAt(kCharAttrStrandBoss, 6), Style(false, "Emphasis"));
    EXPECT_NE(StyleAt(kCharAttrStrandBoss, 0), Style(false, "Emphasis"));
    EXPECT_EQ(Apply(1, "BodySTP"), 1u);
    EXPECT_EQ(StyleAt(kParaAttrStrandBoss, 5), Style(true, "Body"));
    EXPECT_NE(StyleAt(kParaAttrStrandBoss, 0), Style(true, "Body"));

    // A style that is gone, or a slot without its kind's tag, applies nothing.
    EXPECT_EQ(Apply(0, "GoneSTC"), 0u);
    EXPECT_EQ(Apply(1, "Body"), 0u);
    EXPECT_EQ(StyleAt(kCharAttrStrandBoss, 4), Style(false, "Emphasis"));
}

TEST_F(TextStylesTest, TheTextSuiteColoursTheSelectedText) {
    ASSERT_TRUE(context_->GetContextSelection()->SelectTextRange(story_, RangeData(0, 3)));
    const UIDRef red =
        KestrinToolsContext::Find(kKestrinSwatchFamily, context_, PMString("Red", PMString::kNoTranslate));
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(context_));
    ASSERT_TRUE(suite);
    EXPECT_FALSE(suite->CanGetTargetItems());
    suite->ApplySwatch(red);
    InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(story_, IID_ITEXTMODEL));
    InterfacePtr<IAttributeStrand> runs(
        AdoptAs<IAttributeStrand>(text->QueryStrand(kCharAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    int32 length = 0;
    const AttributeBossList* overrides = runs->GetLocalOverrides(0, &length);
    ASSERT_NE(overrides, nullptr);
    InterfacePtr<ITextAttrUID> colour(
        AdoptAs<ITextAttrUID>(overrides->QueryByClassID(kTextAttrColorBoss, IID_ITEXTATTRUID)));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->Get(), red.GetUID());
    EXPECT_EQ(length, 3);
}

TEST_F(TextStylesTest, WithNothingSelectedTheStyleBecomesTheTextDefault) {
    InterfacePtr<ITextDefaults> defaults(KestrinToolsContext::Workspace(context_), UseDefaultIID());
    ASSERT_TRUE(defaults);
    Apply(1, "BodySTP");
    EXPECT_EQ(defaults->GetParagraphStyle(), Style(true, "Body"));
    Apply(0, "EmphasisSTC");
    EXPECT_EQ(defaults->GetCharacterStyle(), Style(false, "Emphasis"));
    // The story's text keeps its styles.
    EXPECT_NE(StyleAt(kParaAttrStrandBoss, 0), Style(true, "Body"));
}

// The Layout and Objects commands that reach into frames: text styles into the stories of the
// selected text frames, guides at the mouse, and the images' clipping paths.
class FrameCommandsTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        db_ = Open(
            "paragraphStyles:\n  - {name: Body}\n"
            "stories:\n  - text: \"One\"\n  - text: \"Two\"\n"
            "spreads:\n  - pages: [{}]\n    items:\n"
            "      - {type: spline, frameKind: 4, story: 1, bounds: [10, 10, 90, 40]}\n"
            "      - {type: spline, bounds: [100, 10, 180, 80], items: [{type: image, bounds: [100, 10, 180, "
            "80]}]}\n"
            "      - {type: spline, frameKind: 4, story: 2, bounds: [10, 50, 90, 80]}\n");
        ASSERT_NE(db_, nullptr);
        context_ = GetExecutionContextSession()->GetActiveContext();
        spread_ = pagehost::layout::Spreads(db_).front();
        InterfacePtr<ILayerList> layers(InstantiateAs<ILayerList>(db_, db_->GetRootUID(), IID_ILAYERLIST));
        layer_ = layers->GetActiveLayerUID();
        const std::vector<UID> items =
            pagehost::layout::Children(db_, pagehost::layout::SpreadLayerOf(db_, spread_, layer_, false));
        ASSERT_EQ(items.size(), 3u);
        items_ = UIDList(db_);
        for (UID item : items) items_.Append(item);
        image_ = pagehost::layout::Children(db_, items[1]).front();
        pagehost::cmd::ClearUndoHistory();
    }
    UID ParagraphStyleOfStory(int32 n) const {
        InterfacePtr<IStoryList> stories(KestrinToolsContext::Document(context_), UseDefaultIID());
        InterfacePtr<ITextModel> text(
            InstantiateAs<ITextModel>(stories->GetNthUserAccessibleStoryRef(n), IID_ITEXTMODEL));
        InterfacePtr<IAttributeStrand> runs(
            AdoptAs<IAttributeStrand>(text->QueryStrand(kParaAttrStrandBoss, IID_IATTRIBUTESTRAND)));
        return runs->GetStyleUID(0);
    }
    UID Body() const {
        InterfacePtr<IStyleGroupManager> styles(KestrinToolsContext::Workspace(context_),
                                                IID_IPARASTYLEGROUPMANAGER);
        return styles->FindByName(PMString("Body", PMString::kNoTranslate));
    }
    std::vector<GuideValues> Guides() const {
        std::vector<GuideValues> guides;
        for (UID guide :
             pagehost::layout::Children(db_, pagehost::layout::SpreadLayerOf(db_, spread_, layer_, true))) {
            InterfacePtr<IGuideData> data(InstantiateAs<IGuideData>(db_, guide, IID_IGUIDEDATA));
            if (data) guides.push_back(data->Get());
        }
        return guides;
    }
    InterfacePtr<IClipSettings> Clip() const {
        return InstantiateAs<IClipSettings>(db_, image_, IID_ICLIPSETTINGS);
    }

    IDataBase* db_ = nullptr;
    IActiveContext* context_ = nullptr;
    UID spread_ = kInvalidUID, layer_ = kInvalidUID, image_ = kInvalidUID;
    UIDList items_;
};

// Two text frames and a picture frame between them: both stories get the style, the picture
// frame is skipped, and it is one undo step that takes both back.
TEST_F(FrameCommandsTest, AParagraphStyleGoesIntoEverySelectedTextFrameInOneStep) {
    const UID basic = ParagraphStyleOfStory(0);
    ASSERT_NE(Body(), kInvalidUID);
    context_->GetContextSelection()->SelectPageItems(items_);
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(context_));
    ASSERT_TRUE(suite);
    suite->ApplyStyle(IKestrinToolsSelectionSuite::kParagraphStyle, PMString("Body", PMString::kNoTranslate));
    EXPECT_EQ(ParagraphStyleOfStory(0), Body());
    EXPECT_EQ(ParagraphStyleOfStory(1), Body());
    EXPECT_EQ(pagehost::cmd::UndoHistory(), (std::vector<std::string>{"Apply Style"}));
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(ParagraphStyleOfStory(0), basic);
    EXPECT_EQ(ParagraphStyleOfStory(1), basic);

    // A name the document lacks applies nothing.
    suite->ApplyStyle(IKestrinToolsSelectionSuite::kParagraphStyle, PMString("Gone", PMString::kNoTranslate));
    EXPECT_TRUE(pagehost::cmd::UndoHistory().empty());
}

// Page items and text selected together carry the layout and the text suites: the two queries
// answer false with two concrete suites, while a forwarded operation reaches both, the selected
// text frame's story through the layout suite and the selected range through the text suite.
TEST_F(FrameCommandsTest, AMixedSelectionForwardsToBothSuitesAndItsQueriesAnswerFalse) {
    ISelectionManager* selection = context_->GetContextSelection();
    selection->SelectPageItems(UIDList(db_, items_[0]));
    InterfacePtr<IStoryList> stories(KestrinToolsContext::Document(context_), UseDefaultIID());
    ASSERT_TRUE(selection->SelectTextRange(stories->GetNthUserAccessibleStoryRef(1), RangeData(0, 1),
                                           ISelectionManager::kAddToSelection));
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(context_));
    ASSERT_TRUE(suite);
    EXPECT_FALSE(suite->CanGetTargetItems());
    EXPECT_FALSE(suite->IsClipContentsToCell());
    UIDList items;
    suite->GetTargetItems(items);
    EXPECT_EQ(items.Length(), 1);
    suite->ApplyStyle(IKestrinToolsSelectionSuite::kParagraphStyle, PMString("Body", PMString::kNoTranslate));
    EXPECT_EQ(ParagraphStyleOfStory(0), Body());
    EXPECT_EQ(ParagraphStyleOfStory(1), Body());
    EXPECT_EQ(pagehost::cmd::UndoHistory(), (std::vector<std::string>{"Apply Style", "Apply Style"}));
}

// A guide lies at the converted mouse point's y (horizontal) or x (vertical), on the guide layer
// of the active layer on the spread shown; a negative colour preference becomes 6.
TEST_F(FrameCommandsTest, GuidesGoThroughTheMousePointWithTheGuidePreferences) {
    KestrinToolsLayoutCommands::Perform(context_, ActionID(0x11ADAA));
    EXPECT_TRUE(Guides().empty()) << "no window, no guide";

    InterfacePtr<ICommand> open(CmdUtils::CreateCommand(kOpenLayoutWinCmdBoss));
    open->SetItemList(UIDList(db_, db_->GetRootUID()));
    ASSERT_EQ(CmdUtils::ProcessCommand(open.get()), kSuccess);
    InterfacePtr<ILayoutUIUtils> ui(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    InterfacePtr<IPMUnknown> view(ui->QueryFrontView());
    ASSERT_TRUE(view);
    pagehost::graphics::SetMouseLocation(PMPoint(200, 60));
    const PMPoint at = ui->ViewToPasteboard(view.get(), PMPoint(200, 60));
    InterfacePtr<IGuidePrefs> prefs(AdoptAs<IGuidePrefs>(QueryPreferences(IID_IGUIDEPREFS, context_)));
    ASSERT_TRUE(prefs);
    ASSERT_LT(prefs->GetGuideColorIndex(), 0);

    pagehost::cmd::ClearUndoHistory();
    KestrinToolsLayoutCommands::Perform(context_, ActionID(0x11ADAA));
    prefs->Set(7, 3);
    KestrinToolsLayoutCommands::Perform(context_, ActionID(0x11ADAB));
    const std::vector<GuideValues> guides = Guides();
    ASSERT_EQ(guides.size(), 2u);
    EXPECT_TRUE(guides[0].horizontal);
    EXPECT_EQ(guides[0].position, at.Y());
    EXPECT_EQ(guides[0].colour, 6);
    EXPECT_EQ(guides[0].viewThreshold, PMReal(5));
    EXPECT_FALSE(guides[1].horizontal);
    EXPECT_EQ(guides[1].position, at.X());
    EXPECT_EQ(guides[1].colour, 3);
    EXPECT_EQ(guides[1].viewThreshold, PMReal(7));
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), 2u);
}

// Off: the image's path is taken away, its values but the inset kept, in one named step that
// undo takes back; items without an image are skipped.
TEST_F(FrameCommandsTest, ClippingPathsOffIsOneNamedStep) {
    IClipSettings::Values path;
    path.type = IClipSettings::kEmbeddedPath;
    path.index = 2;
    path.threshold = 10;
    path.tolerance = 3;
    path.invert = kTrue;
    path.inset = 4;
    Clip()->SetValues(path);
    KestrinToolsLayoutCommands::RemoveClippingPaths(UIDRef(db_, db_->GetRootUID()), items_);
    IClipSettings::Values off = path;
    off.type = IClipSettings::kNone;
    off.index = -1;
    off.inset = 0;
    EXPECT_TRUE(Clip()->GetValues() == off);
    EXPECT_EQ(pagehost::cmd::UndoHistory(), (std::vector<std::string>{"Turn Off Clipping Path"}));
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_TRUE(Clip()->GetValues() == path);
}

// On: the host's clipping-path suite of the selection gives the image its first embedded path
// with the image's own threshold, tolerance and flags (high resolution always), in one step that
// undo takes back; with nothing selected nothing changes.
TEST_F(FrameCommandsTest, ClippingPathsOnIsOneStepThroughTheHostSuite) {
    IClipSettings::Values values;
    values.threshold = 10;
    values.tolerance = 3;
    values.invert = kTrue;
    values.restrictToFrame = kTrue;
    values.useHighResImage = kFalse;
    values.inset = 4;
    Clip()->SetValues(values);
    KestrinToolsLayoutCommands::Perform(context_, ActionID(0x11ADAF));
    EXPECT_TRUE(Clip()->GetValues() == values) << "nothing selected";
    EXPECT_TRUE(pagehost::cmd::UndoHistory().empty());

    context_->GetContextSelection()->SelectPageItems(items_);
    KestrinToolsLayoutCommands::Perform(context_, ActionID(0x11ADAF));
    IClipSettings::Values on = values;
    on.type = IClipSettings::kEmbeddedPath;
    on.index = 0;
    on.useHighResImage = kTrue;
    EXPECT_TRUE(Clip()->GetValues() == on);
    EXPECT_EQ(pagehost::cmd::UndoHistory(), (std::vector<std::string>{"Clipping Path"}));
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_TRUE(Clip()->GetValues() == values);
}

// The style editors: with the caret in text the text suite opens the host's options of the
// paragraph's style (here renamed through it); the abstract suite answers 0 either way, and
// with page items selected no dialog opens.
TEST_F(FrameCommandsTest, EditParagraphStyleOpensTheStyleOptionsAtTheCaret) {
    const UID body = Body();
    context_->GetContextSelection()->SelectPageItems(items_);
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(context_));
    ASSERT_TRUE(suite);
    suite->ApplyStyle(IKestrinToolsSelectionSuite::kParagraphStyle, PMString("Body", PMString::kNoTranslate));
    pagehost::ui::QueueDialogAnswer({{{"0x5B10", "Body Text"}}, "ok", false});
    EXPECT_EQ(suite->EditParagraphStyle(), kSuccess);
    EXPECT_EQ(pagehost::ui::PendingDialogAnswers().size(), 1u) << "no dialog for page items";

    InterfacePtr<IStoryList> stories(KestrinToolsContext::Document(context_), UseDefaultIID());
    ASSERT_TRUE(context_->GetContextSelection()->SelectTextRange(stories->GetNthUserAccessibleStoryRef(1),
                                                                 RangeData(1, 1)));
    InterfacePtr<IKestrinToolsSelectionSuite> text(KestrinToolsContext::QuerySuite(context_));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->EditParagraphStyle(), kSuccess);
    EXPECT_TRUE(pagehost::ui::PendingDialogAnswers().empty());
    InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(db_, body, IID_ISTYLEINFO));
    ASSERT_TRUE(info);
    EXPECT_EQ(std::string(info->GetName().GetUTF8String()), "Body Text");
}

// A table as the table suite sees it: a 2 x 2 grid whose top row is one merged cell, each cell's
// text a story of the fixture document, "clip contents to cell" a value per cell.
class FakeTable : public ITableModel,
                  public ITableAttrAccessor,
                  public ITableAttrModifier,
                  public ITableTextContainer,
                  public ITableAttrBoolean {
public:
    explicit FakeTable(std::vector<UIDRef> texts) : texts_(std::move(texts)) {}

    IPMUnknown* QueryInterface(PMIID iid) const override {
        auto* self = const_cast<FakeTable*>(this);
        if (iid == IID_ITABLEMODEL) return static_cast<ITableModel*>(self);
        if (iid == IID_ITABLEATTRACCESSOR) return static_cast<ITableAttrAccessor*>(self);
        if (iid == IID_ITABLEATTRMODIFIER) return static_cast<ITableAttrModifier*>(self);
        if (iid == IID_ITABLETEXTCONTAINER) return static_cast<ITableTextContainer*>(self);
        return nullptr;
    }
    void AddRef() const override {}
    void Release() const override {}

    // The grid: cells in host order (0, 0) spanning two columns, (1, 0), (1, 1).
    int32 GetTotalRows() const override { return 2; }
    int32 GetTotalCols() const override { return 2; }
    GridArea GetTotalArea() const override { return GridArea(0, 0, 2, 2); }
    PMReal GetRowHeight(int32) const override { return 20; }
    PMReal GetColWidth(int32) const override { return 40; }
    GridAddress GetCellAnchor(const GridAddress& at) const override {
        return at.row == 0 ? GridAddress(0, 0) : at;
    }
    GridSpan GetCellSpan(const GridAddress& at) const override {
        return at.row == 0 ? GridSpan(1, 2) : GridSpan();
    }
    GridArea GetCellArea(const GridAddress& at) const override {
        return GridArea(GetCellAnchor(at), GetCellSpan(at));
    }
    int32 GetCellCount() const override { return 3; }
    GridAddress GetNthCellAnchor(int32 n) const override {
        static const GridAddress kAnchors[] = {{0, 0}, {1, 0}, {1, 1}};
        return n >= 0 && n < 3 ? kAnchors[n] : GridAddress();
    }
    int32 GetCellIndex(const GridAddress& at) const override { return at.row == 0 ? 0 : 1 + at.col; }
    UID GetTableStyle() const override { return kInvalidUID; }
    UID GetCellStyle(const GridAddress&) const override { return kInvalidUID; }
    UID GetFrameUID() const override { return kInvalidUID; }
    UIDRef GetStoryRef() const override { return UIDRef(); }
    int32 GetAnchorPosition() const override { return 0; }

    // Clipping is read as one value over an area: the common one, none when the cells differ.
    IPMUnknown* QueryCellAttribute(const GridAddress&, ClassID, PMIID) const override { return nullptr; }
    IPMUnknown* QueryCellAttributeCommon(const GridArea& area, ClassID cls, PMIID iid) const override {
        if (cls != kCellAttrClipContentsBoss || iid != IID_ITABLEATTRBOOLEAN) return nullptr;
        std::set<bool16> values;
        for (int32 n = 0; n < 3; ++n)
            if (area.Intersects(GetCellArea(GetNthCellAnchor(n)))) values.insert(clip_[n]);
        if (values.size() != 1) return nullptr;
        common_ = *values.begin();
        return static_cast<ITableAttrBoolean*>(const_cast<FakeTable*>(this));
    }
    const AttributeBossList* GetCellOverrides(const GridAddress&) const override { return nullptr; }
    IPMUnknown* QueryTableAttribute(ClassID, PMIID) const override { return nullptr; }
    bool16 Get() const override { return common_; }
    void Set(bool16) override {}

    ErrorCode ApplyOverrides(const GridArea&, const AttributeBossList*) override { return kFailure; }
    ErrorCode ApplyTableOverrides(const AttributeBossList*) override { return kFailure; }
    ErrorCode ClearOverrides(const GridArea&, const AttributeBossList*) override { return kFailure; }
    ErrorCode ApplyTableStyle(UID, bool16) override { return kFailure; }
    ErrorCode ApplyCellStyle(const GridArea&, UID, bool16) override { return kFailure; }

    ITextModel* QueryTextModel(const GridAddress& at) const override {
        const int32 n = GetCellIndex(at);
        return n >= 0 && n < static_cast<int32>(texts_.size())
                   ? InstantiateAs<ITextModel>(texts_[static_cast<size_t>(n)], IID_ITEXTMODEL).forget()
                   : nullptr;
    }
    UIDRef GetTextModelRef(const GridAddress& at) const override {
        return texts_[static_cast<size_t>(GetCellIndex(at))];
    }
    TextIndex GetTextStart(const GridAddress&) const override { return 0; }
    int32 GetTextSpan(const GridAddress&) const override { return 1; }
    GridAddress GetCellOfText(UID) const override { return GridAddress(); }

    bool16 clip_[3] = {kTrue, kTrue, kFalse};

private:
    std::vector<UIDRef> texts_;
    mutable bool16 common_ = kFalse;
};

// The table suite's walks: a style goes into the text of every cell the area touches (a merged
// cell counts when any of its grid positions is selected) in one step; the clipping state is the
// cells' common value, false when they differ.
TEST_F(ActionsTest, TheTableSuiteStylesTheSelectedCellsTextAndReadsTheirCommonClipping) {
    IDataBase* db = Open(
        "paragraphStyles:\n  - {name: Body}\nstories:\n  - text: \"A\"\n  - text: \"B\"\n"
        "  - text: \"C\"\n");
    ASSERT_NE(db, nullptr);
    IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    InterfacePtr<IStoryList> stories(KestrinToolsContext::Document(context), UseDefaultIID());
    ASSERT_EQ(stories->GetUserAccessibleStoryCount(), 3);
    std::vector<UIDRef> texts;
    for (int32 n = 0; n < 3; ++n) texts.push_back(stories->GetNthUserAccessibleStoryRef(n));
    InterfacePtr<IStyleGroupManager> styles(KestrinToolsContext::Workspace(context),
                                            IID_IPARASTYLEGROUPMANAGER);
    const UID body = styles->FindByName(PMString("Body", PMString::kNoTranslate));
    FakeTable table(texts);
    ASSERT_NE(body, kInvalidUID);
    pagehost::cmd::ClearUndoHistory();

    KestrinToolsStyleRoutines::ApplyTextStyleToCells(&table, GridArea(0, 1, 2, 2), body,
                                                     IKestrinToolsSelectionSuite::kParagraphStyle);
    const auto styleOf = [&](int32 n) {
        InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(texts[n], IID_ITEXTMODEL));
        InterfacePtr<IAttributeStrand> runs(
            AdoptAs<IAttributeStrand>(text->QueryStrand(kParaAttrStrandBoss, IID_IATTRIBUTESTRAND)));
        return runs->GetStyleUID(0);
    };
    EXPECT_EQ(styleOf(0), body) << "the merged cell over the selected column";
    EXPECT_NE(styleOf(1), body) << "a cell outside the area";
    EXPECT_EQ(styleOf(2), body);
    EXPECT_EQ(pagehost::cmd::UndoHistory(), (std::vector<std::string>{"Apply Style"}));

    EXPECT_TRUE(KestrinToolsStyleRoutines::ClipsContents(&table, GridArea(0, 0, 2, 1)));
    EXPECT_FALSE(KestrinToolsStyleRoutines::ClipsContents(&table, GridArea(0, 0, 2, 2))) << "mixed";
    EXPECT_FALSE(KestrinToolsStyleRoutines::ClipsContents(&table, GridArea(1, 1, 2, 2)));
    EXPECT_FALSE(KestrinToolsStyleRoutines::ClipsContents(nullptr, GridArea(0, 0, 1, 1)));
}

}  // namespace
}  // namespace kestrin_test
