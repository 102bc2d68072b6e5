// Graphic attributes on a small test boss that carries the host's descriptor and list view, as
// page items and object styles do: the swatch attributes through the utilities and the apply
// command, undo and redo, names and value texts, corners, effect colours by code, and what
// deleting a swatch does to attributes naming it.
#include <gtest/gtest.h>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "Documents.h"
#include "IApplyAttrData.h"
#include "ICommand.h"
#include "ICornerPrefs.h"
#include "IFillStrokeActivity.h"
#include "IGraphicAttrInfo.h"
#include "IGraphicAttrList.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "ISwatchUtils.h"
#include "ITransparencyAttrUtils.h"
#include "InterfacePtr.h"
#include "HostFixture.h"
#include "SwatchEdit.h"
#include "TestItemClass.h"

namespace {

namespace sw = pagehost::swatch;
using pagehost::cmd::Redo;
using pagehost::cmd::Undo;

// The class of the small test boss that a_ and b_ are made of; SetUp gives it to AddTestItemClass
// along with a graphic style descriptor and an attribute list.
constexpr ClassID kTestItemBoss{0x7F5000};

// Queries the utility interface `iid` from the utils boss and wraps the reference in an
// InterfacePtr, which the caller then holds.
template <class I>
InterfacePtr<I> Utils(PMIID iid) {
    return InterfacePtr<I>(UtilsBoss::QueryUtils<I>(iid));
}

// Each test starts a fresh host with no test plug-in. It gets a new document with two test items,
// a_ and b_, that carry no graphic attributes, and a document swatch named Red.
class GraphicAttributesTest : public HostFixture {
protected:
    void SetUp() override {
        // The host starts before anything else, because the document and the utilities below are
        // made through it.
        StartHost("graphicattr", "");
        // Each interface of the item class is paired with a number, used as given; these two
        // interfaces are what let attributes be applied to a_ and b_ and read back from them.
        AddTestItemClass(kTestItemBoss, {{IID_IGRAPHICSTYLEDESCRIPTOR.Get(), 0x32022},
                                         {IID_IGRAPHICATTRLIST.Get(), 0x32023}});
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        swatches_ = Utils<ISwatchUtils>(IID_ISWATCHUTILS);
        attrs_ = Utils<IGraphicAttributeUtils>(IID_IGRAPHICATTRIBUTEUTILS);
        ASSERT_TRUE(swatches_ && attrs_);
        // Two fresh items with no attributes, so reading their fill fails until some command
        // applies one.
        a_ = db_->NewUID(kTestItemBoss);
        b_ = db_->NewUID(kTestItemBoss);
        SwatchValues red;
        red.name = PMString("Red", PMString::kNoTranslate);
        red.components = {0, 1, 1, 0};
        std::string error;
        // red_ is the swatch the tests apply; when NewSwatch returns kInvalidUID, error holds its
        // reason.
        red_ = sw::NewSwatch(db_, red, true, error);
        ASSERT_NE(red_, kInvalidUID) << error;
    }
    // The utility pointers are released before HostFixture::TearDown quits the host and removes
    // the folder, so that no reference outlives the run it came from.
    void TearDown() override {
        swatches_.reset();
        attrs_.reset();
        HostFixture::TearDown();
    }
    // Instantiates the item's graphic style descriptor, which is how the attribute utilities read
    // that item's attributes.
    InterfacePtr<IGraphicStyleDescriptor> Holder(UID uid) {
        return InstantiateAs<IGraphicStyleDescriptor>(db_, uid, IID_IGRAPHICSTYLEDESCRIPTOR);
    }
    // Takes ownership of a command made by the utilities. They return null for input they refuse,
    // and a null command counts here as kFailure, so tests can compare the result against
    // kSuccess.
    ErrorCode Process(ICommand* made) {
        InterfacePtr<ICommand> cmd(made);
        return cmd ? CmdUtils::ProcessCommand(cmd) : kFailure;
    }
    // The item's fill swatch, or kInvalidUID when GetFillRenderingUID fails, as it does for an
    // item that has no fill attribute.
    UID Fill(UID item) {
        UID uid;
        return attrs_->GetFillRenderingUID(uid, Holder(item)) == kSuccess ? uid : kInvalidUID;
    }

    // The document made in SetUp; EffectColoursAreReadByCode replaces it with the copy it reopens
    // from a file.
    IDataBase* db_ = nullptr;
    InterfacePtr<ISwatchUtils> swatches_;
    InterfacePtr<IGraphicAttributeUtils> attrs_;
    UID a_, b_, red_;
};

// Applies fill, stroke and gap swatch commands to both items. Three undos then take them back to
// no fill, and one redo restores the first command applied, the fill.
TEST_F(GraphicAttributesTest, SwatchAttributesAreAppliedUndoneAndRedone) {
    UIDList both(db_);
    both.Append(a_);
    both.Append(b_);
    const UID black = swatches_->GetBlackSwatchUID(db_);
    UID uid;
    // Before any command has run, reading a fill fails, both for an item with no attributes and
    // for a null holder.
    EXPECT_EQ(attrs_->GetFillRenderingUID(uid, Holder(a_)), kFailure);
    EXPECT_EQ(attrs_->GetFillRenderingUID(uid, nullptr), kFailure);
    ASSERT_EQ(Process(attrs_->CreateRenderingCommand(kFillSwatchAttrBoss, red_, &both, kTrue, kTrue)),
              kSuccess);
    ASSERT_EQ(Process(attrs_->CreateRenderingCommand(kStrokeSwatchAttrBoss, black, &both, kTrue, kTrue)),
              kSuccess);
    ASSERT_EQ(Process(attrs_->CreateRenderingCommand(kGapSwatchAttrBoss, red_, &both, kTrue, kTrue)),
              kSuccess);
    EXPECT_EQ(Fill(b_), red_);
    ASSERT_EQ(attrs_->GetStrokeRenderingUID(uid, Holder(a_)), kSuccess);
    EXPECT_EQ(uid, black);
    ASSERT_EQ(attrs_->GetGapRenderingUID(uid, Holder(a_)), kSuccess);
    EXPECT_EQ(uid, red_);
    // The utilities make no rendering command for a class that is not a swatch attribute (here
    // stroke weight), nor for an empty item list.
    EXPECT_EQ(attrs_->CreateRenderingCommand(kStrokeWeightAttrBoss, red_, &both, kTrue, kTrue), nullptr);
    UIDList none(db_);
    EXPECT_EQ(attrs_->CreateRenderingCommand(kFillSwatchAttrBoss, red_, &none, kTrue, kTrue), nullptr);

    // The undos revert the commands last first: gap, then stroke, then fill, which leaves a_ with
    // no fill at all.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Fill(a_), kInvalidUID);
    // Redo reapplies the fill command, which set the fill of both items.
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Fill(a_), red_);
    EXPECT_EQ(Fill(b_), red_);
    // red_ counts as used while the fill attributes name it.
    EXPECT_TRUE(swatches_->IsUsed(db_, red_, kFalse));

    // Deleting the swatch turns what named it to None; undo brings it back.
    std::string error;
    ASSERT_TRUE(sw::DeleteSwatch(db_, red_, error)) << error;
    // After the delete, the fill reads as the document's None swatch, not as a missing fill.
    EXPECT_EQ(Fill(a_), swatches_->GetNoneSwatchUID(db_));
    // A single undo reverts the delete, including the attributes that the delete changed.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Fill(a_), red_);
}

// A swatch UID made in a second document is refused for db_'s items, and a_ is left with no fill.
TEST_F(GraphicAttributesTest, ASwatchOfAnotherDocumentIsRefused) {
    IDataBase* other = pagehost::document::NewDocument();
    SwatchValues blue;
    blue.name = PMString("Blue", PMString::kNoTranslate);
    blue.components = {1, 1, 0, 0};
    std::string error;
    const UID foreign = sw::NewSwatch(other, blue, true, error);
    ASSERT_NE(foreign, kInvalidUID) << error;
    UIDList items(db_, a_);
    // Here that UID names something else, or nothing: never a swatch of the colour list.
    ASSERT_FALSE(sw::ValuesOf(db_, foreign));
    // Either no command is made, and Process gives kFailure, or the command fails when processed;
    // in both cases the result is not kSuccess.
    EXPECT_NE(Process(attrs_->CreateRenderingCommand(kFillSwatchAttrBoss, foreign, &items, kTrue, kTrue)),
              kSuccess);
    EXPECT_EQ(Fill(a_), kInvalidUID);
}

// Fill, stroke weight and alignment go onto a_ through one apply command. Their names and value
// texts are then read back through the item's list view.
TEST_F(GraphicAttributesTest, NamesValueTextsAndTheListView) {
    UIDList items(db_, a_);
    InterfacePtr<IPMUnknown> weight(attrs_->CreateStrokeWeightAttribute(0.5));
    // CreateAttributeByCode gives an attribute for code 138; for code 137 it gives null, as
    // checked below.
    InterfacePtr<IPMUnknown> align(attrs_->CreateAttributeByCode(138, 1));
    InterfacePtr<IPMUnknown> fill(attrs_->CreateFillRenderingAttribute(red_));
    ASSERT_TRUE(weight && align && fill);
    EXPECT_EQ(attrs_->CreateAttributeByCode(137, 1), nullptr);
    AttributeBossList list;
    list.ApplyAttribute(fill.get());
    list.ApplyAttribute(weight.get());
    list.ApplyAttribute(align.get());
    InterfacePtr<IPMUnknown> heavier(attrs_->CreateStrokeWeightAttribute(2));
    list.ApplyAttribute(heavier.get());  // replaces the 0.5 pt weight
    // The list keeps one attribute per class, so the 2pt weight replaces the 0.5pt one and the
    // count stays at three.
    EXPECT_EQ(list.CountBosses(), 3);
    // The apply command takes its attributes through IApplyAttrData and its targets as the
    // command's item list.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kApplyGraphicAttrCmdBoss));
    InterfacePtr<IApplyAttrData> data(cmd, IID_IAPPLYATTRDATA);
    ASSERT_TRUE(data);
    data->SetList(list);
    cmd->SetItemList(items);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);

    // The list view shows the three attributes in the same order as the expected table below.
    InterfacePtr<IGraphicAttrList> view(InstantiateAs<IGraphicAttrList>(db_, a_, IID_IGRAPHICATTRLIST));
    ASSERT_EQ(view->CountAttributes(), 3);
    const IPMUnknown* workspace = nullptr;
    // Value texts are made against the document's workspace, which is passed to GetValueAsText.
    InterfacePtr<IPMUnknown> ws(::Instantiate(sw::WorkspaceOf(db_), IID_IUNKNOWN));
    workspace = ws.get();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Fill Color", "Red"}, {"Stroke Weight", "2pt"}, {"Stroke Alignment", "Inside"}};
    for (int32 i = 0; i < 3; ++i) {
        InterfacePtr<IGraphicAttrInfo> info(
            AdoptAs<IGraphicAttrInfo>(view->QueryNthAttribute(i, IID_IGRAPHICATTRINFO)));
        ASSERT_TRUE(info);
        std::unique_ptr<PMString> name(info->CreateName());
        EXPECT_EQ(name->GetUTF8String(), expected[static_cast<size_t>(i)].first);
        EXPECT_EQ(info->GetValueAsText(workspace).GetUTF8String(), expected[static_cast<size_t>(i)].second);
    }
    bool16 present = kFalse;
    // ContainsEqual returns whether an equal attribute is present, and sets `present` when any
    // attribute of that class is there. That gives true/true for the 2pt weight, false/true for
    // the 0.5pt weight, and false/false for a stroke swatch that was never applied.
    EXPECT_TRUE(view->ContainsEqual(heavier.get(), present));
    EXPECT_TRUE(present);
    EXPECT_FALSE(view->ContainsEqual(weight.get(), present));
    EXPECT_TRUE(present);
    InterfacePtr<IPMUnknown> stroke(attrs_->CreateStrokeRenderingAttribute(red_));
    EXPECT_FALSE(view->ContainsEqual(stroke.get(), present));
    EXPECT_FALSE(present);

    // The fill-side and stroke-side attributes share their own name; readers add the side.
    struct Named {
        ClassID cls;
        const char* name;
    };
    for (const Named& n :
         {Named{kFillTintAttrBoss, "Tint"}, Named{kStrokeTintAttrBoss, "Tint"},
          Named{kCornerEffectAttrBoss, "Effect"}, Named{kDropShadowAttrBoss, "Use"},
          Named{kContentDropShadowModeAttrBoss, "Blend"}, Named{kGradientAngleAttrBoss, "Gradient Angle"}}) {
        // Each class is created bare, with no item, only so that its name can be read.
        InterfacePtr<IGraphicAttrInfo> info(
            AdoptAs<IGraphicAttrInfo>(::CreateObject(n.cls, IID_IGRAPHICATTRINFO)));
        ASSERT_TRUE(info) << n.name;
        std::unique_ptr<PMString> name(info->CreateName());
        EXPECT_EQ(name->GetUTF8String(), n.name);
    }
}

// The workspace corner preferences start in mode 1. The size command takes the preferences' size
// at index 0, which reads back below as 12.
TEST_F(GraphicAttributesTest, CornersFollowThePreferencesAndTheFillStrokeActivityTheCurrentSwatch) {
    InterfacePtr<ICornerPrefs> prefs(InstantiateAs<ICornerPrefs>(sw::WorkspaceOf(db_), IID_ICORNERPREFS));
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->GetCornerMode(), 1);
    UIDList items(db_, a_);
    ASSERT_EQ(Process(attrs_->CreateCornerSizeCommand(prefs->GetCornerSize(0), &items, kTrue, kTrue)),
              kSuccess);
    ASSERT_EQ(Process(attrs_->CreateCornerEffectCommand(kRoundedCornerBoss, &items, kTrue, kTrue)), kSuccess);
    // A class other than kRoundedCornerBoss gets no corner effect command here.
    EXPECT_EQ(attrs_->CreateCornerEffectCommand(ClassID{0x5A16}, &items, kTrue, kTrue), nullptr);
    EXPECT_EQ(Holder(a_)->GetValue(kCornerSizeAttrBoss)->real, PMReal(12));
    // The corner effect reads back as the integer stored by the effect command.
    EXPECT_EQ(Holder(a_)->GetValue(kCornerEffectAttrBoss)->integer, 0x5A15);

    // Fill is active at first; making red_ the current stroke swatch moves the activity to stroke.
    InterfacePtr<IFillStrokeActivity> activity(Utils<IFillStrokeActivity>(IID_IFILLSTROKEACTIVITY));
    ASSERT_TRUE(activity);
    EXPECT_TRUE(activity->IsFillActive());
    std::string error;
    ASSERT_TRUE(sw::SetCurrentSwatch(db_, kStrokeSwatchAttrBoss, red_, error)) << error;
    EXPECT_FALSE(activity->IsFillActive());
    EXPECT_TRUE(activity->IsStrokeActive());
}

// Effect attributes are keyed by numeric codes. Each value is either a swatch (kind 0) or a number
// (kind 1).
TEST_F(GraphicAttributesTest, EffectColoursAreReadByCode) {
    InterfacePtr<ITransparencyAttrUtils> effects(Utils<ITransparencyAttrUtils>(IID_ITRANSPARENCYATTRUTILS));
    ASSERT_TRUE(effects);
    EffectAttrValue swatch;
    swatch.kind = 0;
    swatch.swatch = red_;
    EffectAttrValue number;
    number.kind = 1;
    number.number = 75;
    UIDList items(db_, a_);
    // Three codes are applied to a_ in one command: two as swatches and one as a number.
    ASSERT_EQ(
        Process(effects->CreateApplyEffectsCommand({{16, swatch}, {20302, number}, {40702, swatch}}, &items)),
        kSuccess);
    InterfacePtr<IGraphicStyleDescriptor> holder(Holder(a_));
    EXPECT_EQ(effects->GetEffectValue(16, holder).kind, 0);
    EXPECT_EQ(effects->GetEffectValue(16, holder).swatch, red_);
    EXPECT_EQ(effects->GetEffectValue(20302, holder).kind, 1);
    EXPECT_EQ(effects->GetEffectValue(20302, holder).number, PMReal(75));
    // A code that was never applied reads back with kind -1.
    EXPECT_EQ(effects->GetEffectValue(10302, holder).kind, -1);
    // a_ has no fill in this test, so red_ counts as used through the effect attributes alone.
    EXPECT_TRUE(swatches_->IsUsed(db_, red_, kFalse));

    // The first four classes count as transparency attributes for the utilities; the next four do
    // not.
    for (ClassID cls :
         {kDropShadowAttrBoss, kFillDropShadowAttrBoss, kContentDropShadowModeAttrBoss, kEffectColorAttrBoss})
        EXPECT_TRUE(effects->IsTransparencyAttrClass(cls)) << cls.Get();
    for (ClassID cls :
         {kFillSwatchAttrBoss, kGradientAngleAttrBoss, kCornerPathAttrBoss, kStartArrowheadAttrBoss})
        EXPECT_FALSE(effects->IsTransparencyAttrClass(cls)) << cls.Get();
    // An effect attribute made for code 16 is recognised as a transparency attribute.
    InterfacePtr<IPMUnknown> attr(effects->CreateEffectAttribute(16, swatch));
    EXPECT_TRUE(effects->IsTransparencyAttribute(attr));

    // Attributes travel in the document file.
    const std::string path = (dir_ / "attrs.phd").string();
    std::string error;
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, path, error)) << error;
    // The holder is released before the document closes, so no interface on the closed database is
    // left behind.
    holder.reset();
    pagehost::document::CloseDocument(db_);
    // db_ now names the reopened document. a_'s UID still names the same item there, so Holder(a_)
    // reads the number 75 that was saved.
    db_ = pagehost::document::OpenDocument(path, error);
    ASSERT_NE(db_, nullptr) << error;
    EXPECT_EQ(effects->GetEffectValue(20302, Holder(a_)).number, PMReal(75));
}

}  // namespace
