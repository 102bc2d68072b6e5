// Object styles: the standard styles of every workspace, groups, based-on lookups and the
// refused cycle, the working object and the utilities that create, assign, edit and redefine,
// deleting, every change undone and redone, and styles kept in the document file.
#include <gtest/gtest.h>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "ICommand.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "IObjectStyleAttrList.h"
#include "IObjectStyleCategories.h"
#include "IObjectStyleGroupManager.h"
#include "IObjectStyleInfo.h"
#include "IObjectStyleUtils.h"
#include "IStyleGroupHierarchy.h"
#include "ISwatchUtils.h"
#include "ITransparencyAttrUtils.h"
#include "InterfacePtr.h"
#include "ObjectStyleEdit.h"
#include "ObjectStyleIDs.h"
#include "HostFixture.h"
#include "SessionWorkspace.h"
#include "SwatchEdit.h"
#include "../swatch/TestItemClass.h"

namespace {

namespace st = pagehost::style;
using pagehost::cmd::Redo;
using pagehost::cmd::Undo;
using pagehost::cmd::UndoHistory;

// Class ID of the item class SetUp registers; tests make items of it with NewUID.
constexpr ClassID kTestItemBoss{0x7F5100};

PMString Name(const char* text) { return PMString(text, PMString::kNoTranslate); }

// Each test gets a new document and holds its object style group manager, the swatch utilities and
// the graphic attribute utilities for the whole test.
class ObjectStyleTest : public HostFixture {
protected:
    void SetUp() override {
        StartHost("objectstyle", "");
        // A page item stand-in: graphic attributes and an applied object style.
        AddTestItemClass(kTestItemBoss, {{IID_IGRAPHICSTYLEDESCRIPTOR.Get(), 0x32022},
                                         {IID_IAPPLIEDOBJECTSTYLE.Get(), 0x3300A}});
        // The document is created only after the item class is registered.
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        manager_ = InterfacePtr<IObjectStyleGroupManager>(st::QueryObjectStyleManager(db_));
        ASSERT_TRUE(manager_);
        swatches_ = InterfacePtr<ISwatchUtils>(UtilsBoss::QueryUtils<ISwatchUtils>());
        attrs_ = InterfacePtr<IGraphicAttributeUtils>(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    }
    // The held interfaces are released before the base teardown, so no InterfacePtr in this
    // fixture outlives the host's own teardown.
    void TearDown() override {
        manager_.reset();
        swatches_.reset();
        attrs_.reset();
        HostFixture::TearDown();
    }
    // A failed creation fails the test but still returns kInvalidUID, so later checks see an
    // invalid style rather than stopping.
    UID Style(const char* name, UID basedOn = kInvalidUID, UID group = kInvalidUID) {
        std::string error;
        const UID uid = st::NewObjectStyle(db_, Name(name), basedOn, group, error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // Returns 999999 when the UID has no IObjectStyleInfo. This keeps a missing style apart from
    // kInvalidUID, which is what the root style, based on no style, gives.
    UID BasedOn(UID style) {
        InterfacePtr<IObjectStyleInfo> info(
            InstantiateAs<IObjectStyleInfo>(db_, style, IID_IOBJECTSTYLEINFO));
        return info ? info->GetBasedOn() : UID(999999);
    }
    // Names are returned in the order ObjectStyles gives, so tests can check the list order as
    // well as its contents.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (UID uid : st::ObjectStyles(db_)) {
            InterfacePtr<IObjectStyleInfo> info(
                InstantiateAs<IObjectStyleInfo>(db_, uid, IID_IOBJECTSTYLEINFO));
            names.push_back(info->GetName().GetUTF8String());
        }
        return names;
    }
    // Gives kInvalidUID when GetFillRenderingUID does not succeed, meaning the object itself holds
    // no fill. An item given a style without clearing overrides shows this.
    UID Fill(UID uid) {
        InterfacePtr<IGraphicStyleDescriptor> d(
            InstantiateAs<IGraphicStyleDescriptor>(db_, uid, IID_IGRAPHICSTYLEDESCRIPTOR));
        UID fill;
        return attrs_->GetFillRenderingUID(fill, d) == kSuccess ? fill : kInvalidUID;
    }
    // The fill is set by processing a rendering command built for this one UID, the same way the
    // other edits in these tests that are undone are made.
    void SetFill(UID holder, UID swatch) {
        UIDList items(db_, holder);
        InterfacePtr<ICommand> cmd(
            attrs_->CreateRenderingCommand(kFillSwatchAttrBoss, swatch, &items, kTrue, kTrue));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }

    IDataBase* db_ = nullptr;
    InterfacePtr<IObjectStyleGroupManager> manager_;
    InterfacePtr<ISwatchUtils> swatches_;
    InterfacePtr<IGraphicAttributeUtils> attrs_;
};

// A new document starts with exactly three styles in this order, is not marked modified, and has
// no undo steps.
TEST_F(ObjectStyleTest, EveryWorkspaceStartsWithTheStandardStyles) {
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Basic Graphics Frame]", "[Basic Text Frame]"}));
    EXPECT_FALSE(db_->IsModified());
    EXPECT_TRUE(UndoHistory().empty());
    EXPECT_EQ(manager_->FindByName(Name("[None]")), manager_->GetRootStyleUID());
    EXPECT_EQ(manager_->FindByName(Name("[Basic Graphics Frame]")), manager_->GetDefaultGraphicStyleUID());
    EXPECT_EQ(manager_->FindByName(Name("Nothing")), kInvalidUID);
    EXPECT_EQ(BasedOn(manager_->GetRootStyleUID()), kInvalidUID);
    EXPECT_EQ(BasedOn(manager_->GetDefaultTextStyleUID()), manager_->GetRootStyleUID());
    InterfacePtr<IGraphicStyleDescriptor> graphic(InstantiateAs<IGraphicStyleDescriptor>(
        db_, manager_->GetDefaultGraphicStyleUID(), IID_IGRAPHICSTYLEDESCRIPTOR));
    UID stroke;
    ASSERT_EQ(attrs_->GetStrokeRenderingUID(stroke, graphic), kSuccess);
    EXPECT_EQ(stroke, swatches_->GetBlackSwatchUID(db_));

    // The workspace database also has the standard styles, not only documents.
    InterfacePtr<IObjectStyleGroupManager> session(
        st::QueryObjectStyleManager(pagehost::db::GetWorkspaceDataBase()));
    ASSERT_TRUE(session);
    EXPECT_NE(session->FindByName(Name("[Basic Text Frame]")), kInvalidUID);

    InterfacePtr<IObjectStyleCategories> cats(
        InstantiateAs<IObjectStyleCategories>(db_, manager_->GetRootStyleUID(), IID_IOBJECTSTYLECATEGORIES));
    int applied = 0;
    // Counts the categories the root applies over IDs 0x1B900 to 0x1B9FF. The count must be 56,
    // and 0x1B941 must not be among them.
    for (uint32 id = 0x1B900; id < 0x1BA00; ++id) applied += cats->IsCategoryApplied(ClassID{id}) ? 1 : 0;
    EXPECT_EQ(applied, 56);
    EXPECT_FALSE(cats->IsCategoryApplied(ClassID{0x1B941}));
}

// Builds the chain C based on B, based on A; only A gets a fill at first.
TEST_F(ObjectStyleTest, BasedOnChainsAreLookedUpAndNeverCycle) {
    const UID a = Style("A");
    const UID b = Style("B", a);
    const UID c = Style("C", b);
    SwatchValues red;
    red.name = Name("Red");
    red.components = {0, 1, 1, 0};
    std::string error;
    const UID redUID = pagehost::swatch::NewSwatch(db_, red, true, error);
    SetFill(a, redUID);
    // C holds no fill: it comes from A through B; once B has one, B's.
    ASSERT_NE(st::InheritedValue(db_, c, kFillSwatchAttrBoss), nullptr);
    EXPECT_EQ(st::InheritedValue(db_, c, kFillSwatchAttrBoss)->swatch, redUID);
    EXPECT_EQ(st::InheritedValue(db_, c, kStrokeSwatchAttrBoss), nullptr);
    SetFill(b, swatches_->GetPaperSwatchUID(db_));
    EXPECT_EQ(st::InheritedValue(db_, c, kFillSwatchAttrBoss)->swatch, swatches_->GetPaperSwatchUID(db_));

    // The step count is saved so the refused SetBasedOn calls below can be shown to add no undo
    // step.
    const size_t steps = UndoHistory().size();
    // Basing A on C would close the loop A→C→B→A, and basing A on itself is refused the same way,
    // with the same message.
    for (UID basedOn : {c, a}) {
        EXPECT_FALSE(st::SetBasedOn(db_, a, basedOn, error));
        EXPECT_EQ(error, "an object style cannot be based on itself or on a style based on it");
    }
    EXPECT_FALSE(st::SetBasedOn(db_, manager_->GetRootStyleUID(), a, error));
    EXPECT_EQ(error, "the root style is based on no style");
    EXPECT_EQ(UndoHistory().size(), steps);
    EXPECT_EQ(BasedOn(a), manager_->GetRootStyleUID());

    // C moves from B to A; one Undo puts B back, and Redo restores A.
    ASSERT_TRUE(st::SetBasedOn(db_, c, a, error)) << error;
    EXPECT_EQ(BasedOn(c), a);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(BasedOn(c), b);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(BasedOn(c), a);
}

// Covers groups, duplicate names, renaming and deleting a style that an item uses, then undoes and
// redoes those changes in order.
TEST_F(ObjectStyleTest, GroupsNamesAndDeletingAreUndoneAndRedone) {
    std::string error;
    const UID group = st::NewObjectStyleGroup(db_, Name("Frames"), kInvalidUID, error);
    ASSERT_NE(group, kInvalidUID) << error;
    const UID boxed = Style("Boxed", kInvalidUID, group);
    const UID inner = Style("Inner", boxed, group);
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Basic Graphics Frame]", "[Basic Text Frame]",
                                                 "Boxed", "Inner"}));
    // Refused even though the new style would be at top level while Boxed is in Frames, so names
    // must be unique across groups.
    EXPECT_EQ(st::NewObjectStyle(db_, Name("Boxed"), kInvalidUID, kInvalidUID, error), kInvalidUID);
    EXPECT_EQ(error, "there is already an object style named Boxed");
    InterfacePtr<IStyleGroupHierarchy> h(
        InstantiateAs<IStyleGroupHierarchy>(db_, boxed, IID_ISTYLEGROUPHIERARCHY));
    EXPECT_EQ(h->GetParentUID(), group);

    ASSERT_TRUE(st::RenameObjectStyle(db_, boxed, Name("Framed"), error)) << error;
    EXPECT_EQ(manager_->FindByName(Name("Framed")), boxed);
    // The root style cannot be renamed; only the refusal is checked, not the error text.
    EXPECT_FALSE(st::RenameObjectStyle(db_, manager_->GetRootStyleUID(), Name("X"), error));

    // An item applying Framed; deleting Framed: Inner takes its based-on, the item the root.
    const UID item = db_->NewUID(kTestItemBoss);
    // The style is applied with no changed list and kFalse, and this assignment is one of the undo
    // steps counted below.
    InterfacePtr<IObjectStyleUtils> utils(UtilsBoss::QueryUtils<IObjectStyleUtils>());
    InterfacePtr<IPMUnknown> ws(::Instantiate(pagehost::swatch::WorkspaceOf(db_), IID_IUNKNOWN));
    ASSERT_EQ(utils->ApplyObjectStyle(UIDList(db_, item), ws, boxed, nullptr, kFalse), kSuccess);
    InterfacePtr<IUIDData> applied(InstantiateAs<IUIDData>(db_, item, IID_IAPPLIEDOBJECTSTYLE));
    EXPECT_EQ(applied->GetItem(), boxed);
    // Boxed was based on the root, so Inner moves to the root when Boxed is deleted, and the item
    // applying Boxed is switched to the root style.
    ASSERT_TRUE(st::DeleteObjectStyle(db_, boxed, error)) << error;
    EXPECT_FALSE(db_->IsValidUID(boxed));
    EXPECT_EQ(BasedOn(inner), manager_->GetRootStyleUID());
    EXPECT_EQ(applied->GetItem(), manager_->GetRootStyleUID());
    EXPECT_EQ(manager_->FindByName(Name("Framed")), kInvalidUID);
    EXPECT_FALSE(st::DeleteObjectStyle(db_, manager_->GetDefaultTextStyleUID(), error));
    EXPECT_EQ(error, "the standard object style [Basic Text Frame] cannot be deleted");

    // The three Undo calls reverse deletion, assignment and rename in that order, and the style
    // creations stay in place. The three Redo calls replay them, so Boxed is invalid again at the
    // end.
    ASSERT_TRUE(Undo());  // the deletion
    EXPECT_TRUE(db_->IsValidUID(boxed));
    EXPECT_EQ(BasedOn(inner), boxed);
    EXPECT_EQ(applied->GetItem(), boxed);
    EXPECT_EQ(manager_->FindByName(Name("Framed")), boxed);
    ASSERT_TRUE(Undo());  // the assignment
    ASSERT_TRUE(Undo());  // the rename
    EXPECT_EQ(manager_->FindByName(Name("Boxed")), boxed);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Redo());
    EXPECT_FALSE(db_->IsValidUID(boxed));
}

// Covers a working object prepared from the workspace, filled attribute by attribute, made into a
// style, applied to items, redefined from an item and copied back.
TEST_F(ObjectStyleTest, TheWorkingObjectMakesAStyleThatItemsTake) {
    InterfacePtr<IObjectStylePrepUtils> prep(UtilsBoss::QueryUtils<IObjectStylePrepUtils>());
    InterfacePtr<IObjectStyleUtils> utils(UtilsBoss::QueryUtils<IObjectStyleUtils>());
    InterfacePtr<ITransparencyAttrUtils> effects(UtilsBoss::QueryUtils<ITransparencyAttrUtils>());
    ASSERT_TRUE(prep && utils && effects);
    InterfacePtr<IPMUnknown> ws(::Instantiate(pagehost::swatch::WorkspaceOf(db_), IID_IUNKNOWN));
    // Prepares a working object's attributes, categories and other settings from the workspace
    // before any list on it is used.
    InterfacePtr<IPMUnknown> settings(::CreateObject(kObjectStyleWorkingBoss, PMIID{0x101}));
    ASSERT_TRUE(settings);
    prep->PrepareAttributes(settings, ws);
    prep->PrepareCategories(settings, ws);
    prep->PrepareOtherSettings(settings, ws);

    // Each attribute goes to the list it belongs to.
    const UID paper = swatches_->GetPaperSwatchUID(db_);
    InterfacePtr<IPMUnknown> fill(attrs_->CreateFillRenderingAttribute(paper));
    InterfacePtr<IPMUnknown> align(attrs_->CreateAttributeByCode(138, 2));
    EffectAttrValue shadow;
    shadow.kind = 0;
    shadow.swatch = swatches_->GetBlackSwatchUID(db_);
    InterfacePtr<IPMUnknown> effect(effects->CreateEffectAttribute(16, shadow));
    InterfacePtr<IObjectStyleAttrList> graphic(settings, IID_IOBJECTSTYLEGRAPHICLIST);
    InterfacePtr<IObjectStyleAttrList> transparency(settings, IID_IOBJECTSTYLEEFFECTLIST);
    InterfacePtr<IObjectStyleAttrList> strokeStyle(settings, IID_IOBJECTSTYLESTROKELIST);
    ASSERT_TRUE(graphic && transparency && strokeStyle);
    // The graphic list accepts the stroke alignment class but refuses the effect attribute, which
    // the transparency list takes. The stroke list ends up holding the attribute created by code,
    // as its first class ID shows.
    EXPECT_TRUE(graphic->AcceptsClass(kStrokeAlignmentAttrBoss));
    EXPECT_FALSE(graphic->AcceptsClass(ClassID{0x1B01}));
    EXPECT_FALSE(graphic->AddAttribute(effect));
    EXPECT_TRUE(graphic->AddAttribute(fill));
    EXPECT_TRUE(transparency->AddAttribute(effect));
    EXPECT_TRUE(strokeStyle->AddAttribute(align));
    // Only the fill is in the graphic list, because the effect was refused there.
    EXPECT_EQ(graphic->GetList()->CountBosses(), 1);
    EXPECT_EQ(transparency->GetList()->GetClassIDN(0), kEffectColorAttrBoss);
    EXPECT_EQ(strokeStyle->GetList()->GetClassIDN(0), kStrokeAlignmentAttrBoss);

    // A second style with the same name is refused with kFailure.
    ASSERT_EQ(utils->CreateObjectStyle(settings, ws, Name("Paper Box"), kInvalidUID, StyleShortcut(), 0, 0,
                                       kInvalidUID, -1),
              kSuccess);
    EXPECT_EQ(utils->CreateObjectStyle(settings, ws, Name("Paper Box"), kInvalidUID, StyleShortcut(), 0, 0,
                                       kInvalidUID, -1),
              kFailure);
    const UID style = manager_->FindByName(Name("Paper Box"));
    ASSERT_NE(style, kInvalidUID);
    EXPECT_EQ(Fill(style), paper);
    // Created with kInvalidUID as based-on, the style ends up based on the root.
    EXPECT_EQ(BasedOn(style), manager_->GetRootStyleUID());

    // Assigning with overrides cleared gives the items the style's values; without, only the style.
    const UID a = db_->NewUID(kTestItemBoss);
    const UID b = db_->NewUID(kTestItemBoss);
    UIDList changed(db_);
    // With kTrue (clear overrides), item a is listed as changed and gets the style's paper fill.
    // With kFalse, item b gets only the style and holds no fill of its own.
    ASSERT_EQ(utils->ApplyObjectStyle(UIDList(db_, a), ws, style, &changed, kTrue), kSuccess);
    EXPECT_EQ(changed.Length(), 1);
    EXPECT_EQ(Fill(a), paper);
    ASSERT_EQ(utils->ApplyObjectStyle(UIDList(db_, b), ws, style, nullptr, kFalse), kSuccess);
    EXPECT_EQ(Fill(b), kInvalidUID);
    // A category the style does not apply is left alone.
    std::string error;
    // Once that category is switched off on the style, even an assignment with kTrue leaves b's
    // fill unset.
    ASSERT_TRUE(st::SetCategoryApplied(db_, style, ClassID{0x1B933}, false, error)) << error;
    ASSERT_EQ(utils->ApplyObjectStyle(UIDList(db_, b), ws, style, nullptr, kTrue), kSuccess);
    EXPECT_EQ(Fill(b), kInvalidUID);
    // Switching off 0x1B941 is refused; it is also the ID the root style was shown not to apply.
    EXPECT_FALSE(st::SetCategoryApplied(db_, style, ClassID{0x1B941}, false, error));

    // Redefined from an item, and copied back into a working object.
    SetFill(b, swatches_->GetBlackSwatchUID(db_));
    // Redefining from b copies b's black fill onto the style.
    ASSERT_EQ(utils->RedefineObjectStyle(UIDRef(db_, style), UIDRef(db_, b)), kSuccess);
    EXPECT_EQ(Fill(style), swatches_->GetBlackSwatchUID(db_));
    // CopyStyle into a second new working object carries the style's name and its switched-off
    // category.
    InterfacePtr<IPMUnknown> copy(::CreateObject(kObjectStyleWorkingBoss, PMIID{0x101}));
    ASSERT_TRUE(prep->CopyStyle(copy, UIDRef(db_, style)));
    InterfacePtr<IObjectStyleInfo> copied(copy, IID_IOBJECTSTYLEINFO);
    EXPECT_EQ(copied->GetName().GetUTF8String(), "Paper Box");
    InterfacePtr<IObjectStyleCategories> cats(copy, IID_IOBJECTSTYLECATEGORIES);
    EXPECT_FALSE(cats->IsCategoryApplied(ClassID{0x1B933}));
    // A single Undo brings the paper fill back, reversing the redefinition.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Fill(style), paper);
}

// Saves the document, closes it and opens the file again. Style names, order, UIDs, based-on links
// and inherited fills must all come back unchanged.
TEST_F(ObjectStyleTest, StylesTravelInTheDocumentFile) {
    std::string error;
    const UID group = st::NewObjectStyleGroup(db_, Name("Frames"), kInvalidUID, error);
    const UID a = Style("A", kInvalidUID, group);
    const UID b = Style("B", a);
    SetFill(a, swatches_->GetPaperSwatchUID(db_));
    const std::string path = (dir_ / "styles.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, path, error)) << error;
    const std::vector<std::string> names = Names();
    // The manager is released before the document is closed, and queried again from the reopened
    // database.
    manager_.reset();
    pagehost::document::CloseDocument(db_);
    db_ = pagehost::document::OpenDocument(path, error);
    ASSERT_NE(db_, nullptr) << error;
    manager_ = InterfacePtr<IObjectStyleGroupManager>(st::QueryObjectStyleManager(db_));
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(manager_->FindByName(Name("B")), b);
    EXPECT_EQ(BasedOn(b), a);
    EXPECT_EQ(st::InheritedValue(db_, b, kFillSwatchAttrBoss)->swatch, swatches_->GetPaperSwatchUID(db_));
}

}  // namespace
