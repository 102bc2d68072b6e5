// The settings page items and object styles share (text wrap, contour, anchoring) and the text
// settings styles keep (story and text-frame options): carried by styles and the working object,
// copied by the object-style utilities, applied to and redefined from items, undone, and kept in
// the document file. New frames name the document's default object style for their kind.
#include <gtest/gtest.h>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "IFrameSettings.h"
#include "IGraphicStyleDescriptor.h"
#include "IObjectSettings.h"
#include "IObjectStyleGroupManager.h"
#include "IObjectStyleUtils.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "ObjectStyleEdit.h"
#include "ObjectStyleIDs.h"
#include "HostFixture.h"

namespace {

namespace layout = pagehost::layout;
namespace st = pagehost::style;

// Each test starts the host, makes a fresh layout document and keeps the document's object style
// manager and the object style utilities. Every helper and test below works on db_, and the two
// interfaces are checked once here so tests can use them without null checks.
class StyleSettingsTest : public HostFixture {
protected:
    // SetUp asserts, so a document that could not be made ends the test before db_ is used, and
    // the error from NewLayoutDocument is printed with the failure.
    void SetUp() override {
        StartHost("stylesettings", "");
        layout::NewDocumentOptions options;
        std::string error;
        db_ = layout::NewLayoutDocument(options, error);
        ASSERT_NE(db_, nullptr) << error;
        manager_ = InterfacePtr<IObjectStyleGroupManager>(st::QueryObjectStyleManager(db_));
        utils_ = InterfacePtr<IObjectStyleUtils>(UtilsBoss::QueryUtils<IObjectStyleUtils>());
        ASSERT_TRUE(manager_ && utils_);
    }
    // The two interface pointers are released before the host fixture tears down, so no reference
    // to a host object outlives the host.
    void TearDown() override {
        manager_.reset();
        utils_.reset();
        HostFixture::TearDown();
    }
    // Makes a 100 x 50 spline frame with its corner at (10,10) on the first spread, with no parent
    // given. Kind 0 is what the tests use for a graphic frame and 4 for a text frame. A failure is
    // recorded with EXPECT, so kInvalidUID still reaches the caller.
    UID Frame(int32 kind = 0) {
        std::string error;
        const UID uid = layout::ProcessCreateFrame(db_, layout::Spreads(db_)[0], kInvalidUID, kSplineItemBoss,
                                                   kind, PMRect(10, 10, 110, 60), error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // Makes a named object style, passing kInvalidUID for both further arguments. On failure the
    // error is recorded and kInvalidUID is returned.
    UID Style(const char* name) {
        std::string error;
        const UID uid = st::NewObjectStyle(db_, PMString(name), kInvalidUID, kInvalidUID, error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    template <class I>
    typename I::Values Get(IDataBase* db, UID uid) {
        InterfacePtr<I> settings(InstantiateAs<I>(db, uid, PMIID(I::kDefaultIID)));
        EXPECT_TRUE(settings) << "object " << uid.Get() << " lacks " << I::kDefaultIID;
        return settings ? settings->GetValues() : typename I::Values();
    }
    // A fixed set of wrap values, written to objects and later compared whole. Any field lost on
    // the way makes the equality fail.
    static ITextWrap::Values Wrap() {
        ITextWrap::Values v;
        v.mode = ITextWrap::kBoundingBox;
        v.offsets[ITextWrap::kLeft] = 6;
        v.offsets[ITextWrap::kBottom] = 2.5;
        v.masterPageFlag = kTrue;
        v.wrapSide = 5;
        return v;
    }
    // Fixed anchored settings. The checks below rely on them differing from default Values: an
    // item still at defaults shows the style was not applied to it.
    static IAnchoredSettings::Values Anchored() {
        IAnchoredSettings::Values v;
        v.position = 1;
        v.offset = PMPoint(3, -4);
        v.yRelativeTo = 9;
        v.keepWithinColumn = kFalse;
        return v;
    }

    IDataBase* db_ = nullptr;
    InterfacePtr<IObjectStyleGroupManager> manager_;
    InterfacePtr<IObjectStyleUtils> utils_;
};

TEST_F(StyleSettingsTest, NewFramesNameTheDefaultStyleOfTheirKind) {
    const UID graphic = Frame();
    const UID text = Frame(4);
    // Reads the style a frame names through its applied-object-style data. An object lacking that
    // interface gives kInvalidUID, which fails the equalities below.
    auto applied = [&](UID item) {
        InterfacePtr<IUIDData> data(InstantiateAs<IUIDData>(db_, item, IID_IAPPLIEDOBJECTSTYLE));
        return data ? data->GetItem() : kInvalidUID;
    };
    EXPECT_EQ(applied(graphic), manager_->GetDefaultGraphicStyleUID());
    EXPECT_EQ(applied(text), manager_->GetDefaultTextStyleUID());
    // The two defaults must differ, or the two checks above could pass with one style serving both
    // kinds.
    EXPECT_NE(applied(graphic), applied(text));
    // The style is named, not copied: the frame keeps no attributes of its own.
    InterfacePtr<IGraphicStyleDescriptor> attrs(
        InstantiateAs<IGraphicStyleDescriptor>(db_, graphic, IID_IGRAPHICSTYLEDESCRIPTOR));
    EXPECT_EQ(attrs->CountAttributes(), 0);
}

TEST_F(StyleSettingsTest, StylesCarryTheSettingsAndTheUtilitiesCopyThem) {
    const UID style = Style("Wrapped");
    InterfacePtr<IPMUnknown> boss(db_->Instantiate(style, IID_IUNKNOWN));
    InterfacePtr<ITextFrameOptions> frameOptions(boss, UseDefaultIID());
    InterfacePtr<IStoryOptions> storyOptions(boss, UseDefaultIID());
    ASSERT_TRUE(frameOptions && storyOptions);
    // A freshly made style already carries text-frame and story options, and its column count
    // starts at 1.
    EXPECT_EQ(frameOptions->GetValues().columnCount, 1);

    // The working object takes a style's settings and gives them to another style.
    InterfacePtr<IObjectStylePrepUtils> prep(UtilsBoss::QueryUtils<IObjectStylePrepUtils>());
    // The working object belongs to no document. Its settings are filled in here and then written
    // into the style by EditObjectStyle.
    InterfacePtr<IPMUnknown> working(CreateObject(kObjectStyleWorkingBoss, PMIID(0x101)));
    ASSERT_TRUE(prep && working);
    InterfacePtr<ITextWrap> workingWrap(working, UseDefaultIID());
    InterfacePtr<ITextFrameOptions> workingFrame(working, UseDefaultIID());
    InterfacePtr<IStoryOptions> workingStory(working, UseDefaultIID());
    ASSERT_TRUE(workingWrap && workingFrame && workingStory);
    workingWrap->SetValues(Wrap());
    ITextFrameOptions::Values columns;
    columns.columnCount = 3;
    columns.gutter = 9;
    workingFrame->SetValues(columns);
    workingStory->SetValues(IStoryOptions::Values{IStoryOptions::kOpticalMarginOn, 18});
    // One Undo further down takes both the wrap and the frame options back to defaults, so
    // EditObjectStyle writes all of them as a single undoable step.
    ASSERT_EQ(utils_->EditObjectStyle(UIDRef(db_, style), working.get()), kSuccess);
    EXPECT_EQ(Get<ITextWrap>(db_, style), Wrap());
    EXPECT_EQ(Get<ITextFrameOptions>(db_, style), columns);
    EXPECT_EQ(Get<IStoryOptions>(db_, style).opticalMarginID, IStoryOptions::kOpticalMarginOn);

    // CopyStyle runs the other way, from the style into a new working object. Reading the three
    // columns back from that copy completes the round trip.
    InterfacePtr<IPMUnknown> copy(CreateObject(kObjectStyleWorkingBoss, PMIID(0x101)));
    ASSERT_TRUE(prep->CopyStyle(copy.get(), UIDRef(db_, style)));
    InterfacePtr<ITextFrameOptions> copied(copy, UseDefaultIID());
    EXPECT_EQ(copied->GetValues(), columns);

    // Undo returns the style's wrap and frame options to default values. Redo brings the columns
    // back.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Get<ITextWrap>(db_, style), ITextWrap::Values());
    EXPECT_EQ(Get<ITextFrameOptions>(db_, style), ITextFrameOptions::Values());
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_EQ(Get<ITextFrameOptions>(db_, style), columns);

    // Kept in the document file.
    std::string error;
    // dir_ comes from HostFixture. The reopened database is read with the same style UID, so the
    // style keeps its UID across the save.
    const std::string file = (dir_ / "styles.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, file, error)) << error;
    IDataBase* back = pagehost::document::OpenDocument(file, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(Get<ITextWrap>(back, style), Wrap());
    EXPECT_EQ(Get<ITextFrameOptions>(back, style), columns);
    // The optical margin size of 18 set through the working object survives the file.
    EXPECT_EQ(Get<IStoryOptions>(back, style).opticalMarginSize, PMReal(18));
}

TEST_F(StyleSettingsTest, ApplyingWithClearedOverridesAndRedefiningMoveTheFrameSettings) {
    const UID style = Style("Anchored");
    const UID item = Frame();
    // The anchored values are set on the style directly, not through a command. The item therefore
    // stays at defaults unless applying copies them across.
    InterfacePtr<IAnchoredSettings> styleAnchored(
        InstantiateAs<IAnchoredSettings>(db_, style, IID_IANCHOREDSETTINGS));
    styleAnchored->SetValues(Anchored());
    // A list holding the one frame. The first apply passes no workspace and is expected to fail.
    UIDList items(db_, item);

    // Without clearing overrides only the applied style changes.
    ASSERT_EQ(utils_->ApplyObjectStyle(items, nullptr, style, nullptr, kFalse), kFailure)
        << "a workspace is needed";
    // The workspace handed to ApplyObjectStyle is the style manager, queried as IUnknown.
    InterfacePtr<IPMUnknown> workspace(manager_, IID_IUNKNOWN);
    // With kFalse the item's own anchored values stay at defaults.
    ASSERT_EQ(utils_->ApplyObjectStyle(items, workspace.get(), style, nullptr, kFalse), kSuccess);
    EXPECT_EQ(Get<IAnchoredSettings>(db_, item), IAnchoredSettings::Values());
    // With kTrue the style's anchored values land on the item. The Undo that follows returns them
    // to defaults.
    ASSERT_EQ(utils_->ApplyObjectStyle(items, workspace.get(), style, nullptr, kTrue), kSuccess);
    EXPECT_EQ(Get<IAnchoredSettings>(db_, item), Anchored());
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Get<IAnchoredSettings>(db_, item), IAnchoredSettings::Values());

    // A style that leaves the other settings alone does not give them.
    std::string error;
    // Turns off the category given by this class ID on the style. Applying with kTrue then leaves
    // the item's anchored values at defaults, which shows the anchored settings belong to that
    // category.
    ASSERT_TRUE(st::SetCategoryApplied(db_, style, ClassID{0x1B942}, false, error)) << error;
    ASSERT_EQ(utils_->ApplyObjectStyle(items, workspace.get(), style, nullptr, kTrue), kSuccess);
    EXPECT_EQ(Get<IAnchoredSettings>(db_, item), IAnchoredSettings::Values());

    // Redefining from an item takes its wrap and contour.
    InterfacePtr<ITextWrap> itemWrap(InstantiateAs<ITextWrap>(db_, item, IID_ITEXTWRAP));
    itemWrap->SetValues(Wrap());
    InterfacePtr<IContourOptions> itemContour(InstantiateAs<IContourOptions>(db_, item, IID_ICONTOUROPTIONS));
    itemContour->Set(3, kTrue);
    // After redefining, the style's wrap equals Wrap(), and its contour has type 3 with inside
    // edges included, all taken from the item.
    ASSERT_EQ(utils_->RedefineObjectStyle(UIDRef(db_, style), UIDRef(db_, item)), kSuccess);
    EXPECT_EQ(Get<ITextWrap>(db_, style), Wrap());
    EXPECT_EQ(Get<IContourOptions>(db_, style).type, 3);
    EXPECT_TRUE(Get<IContourOptions>(db_, style).includeInsideEdges);
}

}  // namespace
