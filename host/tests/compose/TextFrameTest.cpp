// Text frames as objects: a graphic frame of kind 4 holding its multi-column item and column
// object, the frame utilities that lead from one to the other, the options the frame keeps
// through a save and an open, and the column object's exclusion test on a locked layer.
#include <gtest/gtest.h>

#include <string>

#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "Documents.h"
#include "HostFixture.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "ITextColumns.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "TextFrames.h"

namespace {

namespace compose = pagehost::compose;
namespace layout = pagehost::layout;

// Each test gets a fresh one-page document holding a single text frame on the document's last
// layer; StartHost runs before the document is made, and both ASSERTs stop SetUp early if setup
// fails.
class TextFrameTest : public HostFixture {
protected:
    void SetUp() override {
        StartHost("textframes");
        layout::NewDocumentOptions options;
        options.pageCount = 1;
        std::string error;
        db_ = layout::NewLayoutDocument(options, error);
        ASSERT_NE(db_, nullptr) << error;
        const UID spread = layout::Spreads(db_).front();
        layer_ = layout::Layers(db_).back();
        // The rectangle makes the frame 100 points wide (10 to 110) and 200 tall (20 to 220); that
        // 100-point width is what the column-width check in OptionsAndShapeSurviveSaveAndOpen
        // relies on.
        frame_ = compose::MakeTextFrame(db_, layout::SpreadLayerOf(db_, spread, layer_, false),
                                        PMRect(10, 20, 110, 220), UID(0x999));
        ASSERT_NE(frame_, kInvalidUID);
    }
    IDataBase* db_ = nullptr;
    UID layer_, frame_;
};

TEST_F(TextFrameTest, FrameUtilitiesLeadFromEachPartToTheOthers) {
    const UID mc = compose::MultiColumnItemOf(db_, frame_);
    const UID column = compose::FrameItemOf(db_, frame_);
    ASSERT_NE(mc, kInvalidUID);
    ASSERT_NE(column, kInvalidUID);
    EXPECT_EQ(layout::Children(db_, frame_).front(), mc);
    InterfacePtr<ITextFrameUtils> utils(UtilsBoss::QueryUtils<ITextFrameUtils>());
    ASSERT_TRUE(utils);
    // Index 0 from either the graphic frame or its multi-column item answers the multi-column
    // item; index 1 is past the only frame, and a layer holds no text frame, so both of those
    // answer kInvalidUID.
    EXPECT_EQ(utils->GetTextFrameUID(UIDRef(db_, frame_), 0), mc);
    EXPECT_EQ(utils->GetTextFrameUID(UIDRef(db_, mc), 0), mc);
    EXPECT_EQ(utils->GetTextFrameUID(UIDRef(db_, frame_), 1), kInvalidUID);
    EXPECT_EQ(utils->GetTextFrameUID(UIDRef(db_, layer_), 0), kInvalidUID);

    InterfacePtr<ITextColumns> columns = InstantiateAs<ITextColumns>(db_, column);
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->GetMultiColumnItemUID(), mc);
    EXPECT_EQ(columns->GetGraphicFrameUID(), frame_);
    // The column object reports the same text model UID that SetUp passed to MakeTextFrame.
    EXPECT_EQ(columns->GetTextModelUID(), UID(0x999));
    EXPECT_EQ(compose::GraphicFrameOf(db_, column), frame_);
    // The column object's parent's parent is the page item that holds the frame.
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db_, column);
    InterfacePtr<IHierarchy> parent = InstantiateAs<IHierarchy>(db_, h->GetParentUID());
    EXPECT_EQ(parent->GetParentUID(), frame_);
}

TEST_F(TextFrameTest, AFrameOnALockedLayerIsExcluded) {
    InterfacePtr<ITextColumns> columns = InstantiateAs<ITextColumns>(db_, compose::FrameItemOf(db_, frame_));
    ASSERT_TRUE(columns);
    EXPECT_FALSE(columns->IsOnLockedLayer());
    std::string error;
    // The columns interface was taken before the lock, and the test expects it to report the lock
    // afterwards, so the locked state is checked when asked, not when the interface is taken.
    ASSERT_TRUE(layout::ProcessLockLayer(db_, layer_, true, error)) << error;
    EXPECT_TRUE(columns->IsOnLockedLayer());
}

TEST_F(TextFrameTest, OptionsAndShapeSurviveSaveAndOpen) {
    InterfacePtr<IMultiColumnTextFrame> mc =
        InstantiateAs<IMultiColumnTextFrame>(db_, compose::MultiColumnItemOf(db_, frame_));
    ASSERT_TRUE(mc);
    TextFrameOptions options;
    options.columns = 3;
    options.gutter = 6;
    options.verticalJustification = 2;
    options.ignoreTextWrap = kTrue;
    mc->SetOptions(options);
    const compose::FrameShape shape = compose::ShapeOf(db_, mc->GetFrameItemUID());
    EXPECT_EQ(shape.columns, 3);
    // With 3 columns and a 6-point gutter there are two gutters: (100 - 12) / 3 is about 29.33
    // points a column.
    EXPECT_DOUBLE_EQ(shape.ColumnWidth(), (100 - 12) / 3.0);

    const std::string file = (PluginsDir().parent_path() / "frames.phd").string();
    std::string error;
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, file, error)) << error;
    // db_ is not touched after CloseDocument; the reopened database is reached through `again`.
    pagehost::document::CloseDocument(db_);
    IDataBase* again = pagehost::document::OpenDocument(file, error);
    ASSERT_NE(again, nullptr) << error;
    InterfacePtr<IMultiColumnTextFrame> reopened =
        InstantiateAs<IMultiColumnTextFrame>(again, compose::MultiColumnItemOf(again, frame_));
    ASSERT_TRUE(reopened);
    // The whole options value is compared, so columns, gutter, vertical justification and the
    // text-wrap flag must each come back unchanged.
    EXPECT_TRUE(reopened->GetOptions() == options);
    EXPECT_EQ(reopened->GetTextModelUID(), UID(0x999));
}

}  // namespace
