// The new-page command's two forms (a given page rectangle; the neighbour's size) with the new
// pages in its item list, images' clip settings and their commands, and layout windows: opened
// for a document, brought to the front with it, closed with it.
#include <gtest/gtest.h>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "Documents.h"
#include "CreateObject.h"
#include "EventDelivery.h"
#include "IClipSettings.h"
#include "IEventUtils.h"
#include "ILayerList.h"
#include "ILayoutUIUtils.h"
#include "IPageItemUtils.h"
#include "IGeometry.h"
#include "ILayoutCmdData.h"
#include "ILayoutControlData.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutWindows.h"
#include "HostFixture.h"

namespace {

namespace layout = pagehost::layout;
namespace doc = pagehost::document;

// Each test starts the host and makes its own documents with NewDoc. Commands run through Process.
class WindowsPagesClipTest : public HostFixture {
protected:
    void SetUp() override { StartHost("windows", ""); }

    // Makes a document with the given number of pages. On failure it records the error and returns
    // nullptr.
    static IDataBase* NewDoc(int32 pages) {
        layout::NewDocumentOptions options;
        options.pageCount = pages;
        std::string error;
        IDataBase* db = layout::NewLayoutDocument(options, error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    }
    // A page's size is read as its path bounding box. New pages below are compared against
    // rectangles such as (0, 0, 300, 500).
    static PMRect Size(IDataBase* db, UID page) {
        return InstantiateAs<IGeometry>(db, page)->GetPathBoundingBox();
    }
    // The global error code is reset after every command. A command that is expected to fail then
    // leaves no error behind for the next one, while its own result is still returned.
    static ErrorCode Process(ICommand* cmd) {
        const ErrorCode result = CmdUtils::ProcessCommand(cmd);
        ErrorUtils::PMResetGlobalErrorCode();
        return result;
    }
};

TEST_F(WindowsPagesClipTest, NewPagesTakeTheGivenRectangleOrTheirNeighboursSize) {
    IDataBase* db = NewDoc(1);
    const UID spread = layout::Spreads(db)[0];
    const UID first = layout::Pages(db)[0];
    // The report's form: a 300 x 500 page after the last one.
    InterfacePtr<ICommand> given(CmdUtils::CreateCommand(kNewPageCmdBoss));
    InterfacePtr<ILayoutCmdData> data(given, IID_INEWPAGECMDDATA);
    // The item list names the spread going in. After processing it holds the new page instead,
    // which is why its length is 1 and At(0) is the made page.
    data->SetNewPage(UIDRef(db, spread), 1, 1, PMRect(0, 0, 300, 500), -1);
    given->SetItemList(UIDList(db, spread));
    ASSERT_EQ(Process(given.get()), kSuccess);
    ASSERT_EQ(given->GetItemList()->Length(), 1);
    const UID made = given->GetItemList()->At(0);
    // The page is added after the existing one and has the given 300 x 500 geometry.
    EXPECT_EQ(layout::Pages(db), (std::vector<UID>{first, made}));
    EXPECT_EQ(Size(db, made), PMRect(0, 0, 300, 500));

    // The page-move form: placed first, sized like the page next to it.
    InterfacePtr<ICommand> neighbour(CmdUtils::CreateCommand(kNewPageCmdBoss));
    InterfacePtr<ILayoutCmdData> moved(neighbour, IID_INEWPAGECMDDATA);
    // With kPMPageSizeNeighbor no rectangle is given. The test expects a 300 x 500 page, and
    // expects it last in the document's page list.
    moved->SetNewPage(UIDRef(db, spread), 1, 2, 0, 0, kPMPageSizeNeighbor);
    neighbour->SetItemList(UIDList(db, spread));
    ASSERT_EQ(Process(neighbour.get()), kSuccess);
    EXPECT_EQ(Size(db, neighbour->GetItemList()->At(0)), PMRect(0, 0, 300, 500));
    EXPECT_EQ(layout::Pages(db).back(), neighbour->GetItemList()->At(0));

    // A rectangle without area fails and leaves the document as it was.
    InterfacePtr<ICommand> empty(CmdUtils::CreateCommand(kNewPageCmdBoss));
    InterfacePtr<ILayoutCmdData> none(empty, IID_INEWPAGECMDDATA);
    // Left and right are both 0, so the width is 0. The page count stays at 3: the first page plus
    // the two added.
    none->SetNewPage(UIDRef(db, spread), 1, 1, PMRect(0, 0, 0, 500), -1);
    empty->SetItemList(UIDList(db, spread));
    EXPECT_NE(Process(empty.get()), kSuccess);
    EXPECT_EQ(layout::Pages(db).size(), 3u);
    // The two Undo calls remove the two added pages. The failed command left nothing to undo, so
    // only the first page remains.
    ASSERT_TRUE(pagehost::cmd::Undo());
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(layout::Pages(db), (std::vector<UID>{first}));
}

TEST_F(WindowsPagesClipTest, ClipCommandsSetAnImagesSettingsWithUndo) {
    IDataBase* db = NewDoc(1);
    std::string error;
    // A 50 x 50 image frame at the origin of the first spread. Its clip settings are then set
    // directly, outside any command, to an embedded path at index 0.
    const UID image = layout::ProcessCreateFrame(db, layout::Spreads(db)[0], kInvalidUID, kImageItemBoss, 0,
                                                 PMRect(0, 0, 50, 50), error);
    ASSERT_NE(image, kInvalidUID) << error;
    InterfacePtr<IClipSettings> clip = InstantiateAs<IClipSettings>(db, image);
    ASSERT_TRUE(clip);
    IClipSettings::Values path;
    path.type = IClipSettings::kEmbeddedPath;
    path.index = 0;
    clip->SetValues(path);

    // The remove command works on the items in its item list, setting type to kNone and index to
    // -1.
    InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kRemoveClippingPathCmdBoss));
    remove->SetItemList(UIDList(db, image));
    ASSERT_EQ(Process(remove.get()), kSuccess);
    EXPECT_EQ(clip->GetValues().type, IClipSettings::kNone);
    EXPECT_EQ(clip->GetValues().index, -1);

    // The call the clipping actions make: type 0, index -1, the values read, inset 0.
    InterfacePtr<ICommand> set(CmdUtils::CreateCommand(kClipSettingsCmdBoss));
    InterfacePtr<IClipSettingsCmdData> data(set, UseDefaultIID());
    ASSERT_TRUE(data);
    // The data names the document root and the image. Afterwards the image reads threshold 40,
    // invert on and high-resolution off, so those arguments reach its clip settings.
    data->Set(UIDRef(db, db->GetRootUID()), image, 0, -1, 40, 3, kTrue, kFalse, kTrue, kFalse, 0);
    ASSERT_EQ(Process(set.get()), kSuccess);
    EXPECT_EQ(clip->GetValues().threshold, PMReal(40));
    EXPECT_TRUE(clip->GetValues().invert);
    EXPECT_FALSE(clip->GetValues().useHighResImage);
    // The first Undo reverts the settings command, bringing the threshold back to 25, its value
    // after the remove. The second Undo reverts the remove and restores the embedded path.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(clip->GetValues().threshold, PMReal(25));
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(clip->GetValues().type, IClipSettings::kEmbeddedPath);

    // A spline has no clip settings: the command fails.
    const UID spline = layout::ProcessCreateFrame(db, layout::Spreads(db)[0], kInvalidUID, kSplineItemBoss, 0,
                                                  PMRect(0, 0, 50, 50), error);
    // A spline made the same way takes the remove command. Process resets the error, so the tests
    // after it start clean.
    InterfacePtr<ICommand> wrong(CmdUtils::CreateCommand(kRemoveClippingPathCmdBoss));
    wrong->SetItemList(UIDList(db, spline));
    EXPECT_NE(Process(wrong.get()), kSuccess);
}

TEST_F(WindowsPagesClipTest, WindowsOpenForADocumentComeToTheFrontWithItAndCloseWithIt) {
    IDataBase* a = NewDoc(3);
    IDataBase* b = NewDoc(1);
    // Opens a layout window on a document's root showing the spread at the given index, and
    // returns the command result. An index past the last spread fails.
    auto open = [](IDataBase* db, int32 spread) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kOpenLayoutWinCmdBoss));
        InterfacePtr<IOpenLayoutWinCmdData> data(cmd, UseDefaultIID());
        EXPECT_TRUE(data);
        data->SetSpreadIndex(spread);
        cmd->SetItemList(UIDList(db, db->GetRootUID()));
        return Process(cmd.get());
    };
    ASSERT_EQ(open(a, 1), kSuccess);
    ASSERT_EQ(open(b, 0), kSuccess);
    // Document b has one spread, so index 5 fails, opens no window and leaves the view count at
    // two.
    EXPECT_NE(open(b, 5), kSuccess) << "no such spread";
    EXPECT_EQ(layout::LayoutViews().size(), 2u);
    InterfacePtr<ILayoutControlData> front(layout::FrontLayoutView(), UseDefaultIID());
    ASSERT_TRUE(front);
    // The window opened last is in front. Its window ID is 2, after the two windows that opened.
    EXPECT_EQ(front->GetDataBase(), b);
    EXPECT_EQ(front->GetWindowID(), 2);

    // FrontLayoutView given a document answers that document's front view. Document a's view shows
    // spread index 1, as asked, and has an active layer set.
    InterfacePtr<ILayoutControlData> ofA(layout::FrontLayoutView(a), UseDefaultIID());
    ASSERT_TRUE(ofA);
    EXPECT_EQ(ofA->GetSpreadUID(), layout::Spreads(a)[1]);
    EXPECT_NE(ofA->GetActiveLayerUID(), kInvalidUID);
    // The view's origin is the shown spread's pasteboard corner.
    const PMRect pasteboard = layout::PasteboardBounds(a, layout::Spreads(a)[1]);
    // View point (10,20) becomes pasteboard (left + 10, top + 20): the conversion is a plain shift
    // by the corner, at scale 1.
    EXPECT_EQ(ofA->ViewToPasteboard(PMPoint(10, 20)), PMPoint(pasteboard.Left() + 10, pasteboard.Top() + 20));

    // Bringing document a to front makes it the front document, and its view becomes the front
    // layout view too.
    InterfacePtr<ICommand> bring(CmdUtils::CreateCommand(kBringDocToFrontCmdBoss));
    bring->SetItemList(UIDList(a, a->GetRootUID()));
    ASSERT_EQ(Process(bring.get()), kSuccess);
    EXPECT_EQ(doc::FrontDocument(), a);
    InterfacePtr<ILayoutControlData> now(layout::FrontLayoutView(), UseDefaultIID());
    EXPECT_EQ(now->GetDataBase(), a);

    // Closing a closes its window and leaves b's. ofA still holds a reference to the closed view,
    // which afterwards answers no database.
    doc::CloseDocument(a);
    EXPECT_EQ(layout::LayoutViews().size(), 1u);
    EXPECT_EQ(ofA->GetDataBase(), nullptr) << "a view held elsewhere shows nothing once its document closed";
    EXPECT_EQ(layout::FrontLayoutView(a), nullptr);
}

// The utilities the suite's actions reach the layout through: the layout utilities' front view,
// active objects and view conversion, the mouse point, the current layer, a rectangle made at
// pasteboard coordinates and a change told to the document's observers.
TEST_F(WindowsPagesClipTest, UtilitiesAnswerFromTheFrontWindowAndMakeRectangles) {
    // A two-page document with no window open yet.
    IDataBase* db = NewDoc(2);
    InterfacePtr<ILayoutUIUtils> ui(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    InterfacePtr<IPathUtils> paths(UtilsBoss::QueryUtils<IPathUtils>());
    InterfacePtr<IPageItemUtils> items(UtilsBoss::QueryUtils<IPageItemUtils>());
    InterfacePtr<ICurrentLayerUtils> layers(UtilsBoss::QueryUtils<ICurrentLayerUtils>());
    InterfacePtr<IEventUtils> events(UtilsBoss::QueryUtils<IEventUtils>());
    ASSERT_TRUE(ui && paths && items && layers && events);

    EXPECT_EQ(InterfacePtr<IPMUnknown>(ui->QueryFrontView()), nullptr) << "no window yet";
    // With no window, the current object is the front document's root, and the active workspace
    // lies in that same document.
    EXPECT_EQ(ui->GetCurrentObject(), UIDRef(db, db->GetRootUID()));
    InterfacePtr<IPMUnknown> adjustment(ui->QueryActiveObject(PMIID(0x7001)));
    EXPECT_TRUE(adjustment) << "the front document's workspace carries the layout adjustment";
    EXPECT_EQ(::GetDataBase(ui->GetActiveWorkspace()), db);

    InterfacePtr<ICommand> open(CmdUtils::CreateCommand(kOpenLayoutWinCmdBoss));
    InterfacePtr<IOpenLayoutWinCmdData> data(open, UseDefaultIID());
    data->SetSpreadIndex(1);
    open->SetItemList(UIDList(db, db->GetRootUID()));
    // The window opened on spread index 1 becomes the front view, and the spread it shows is the
    // document's second spread.
    ASSERT_EQ(Process(open.get()), kSuccess);
    InterfacePtr<IPMUnknown> view(ui->QueryFrontView());
    ASSERT_TRUE(view);
    const UID spread = layout::Spreads(db)[1];
    EXPECT_EQ(ui->GetSpreadShown(view, ui->GetFrontDocument()), spread);

    // The guide actions' path: the mouse in the view, on the pasteboard.
    pagehost::graphics::SetMouseLocation(PMPoint(150, 40));
    // The mouse location set just before passes through the view into pasteboard space: (150,40)
    // becomes (left + 150, top + 40).
    const PMPoint at = ui->ViewToPasteboard(view, events->GetGlobalMouseLocation());
    const PMRect pasteboard = layout::PasteboardBounds(db, spread);
    EXPECT_EQ(at, PMPoint(pasteboard.Left() + 150, pasteboard.Top() + 40));

    // Given nullptr, the current layer is the active layer of the document's layer list.
    const UIDRef layer = layers->GetCurrentLayer(nullptr);
    InterfacePtr<ILayerList> list = InstantiateAs<ILayerList>(db, db->GetRootUID());
    EXPECT_EQ(layer, UIDRef(db, list->GetActiveLayerUID()));

    // A chip rectangle at pasteboard coordinates lands there, on the layer's spread layer.
    const UID holder = layout::SpreadLayerOf(db, spread, layer.GetUID(), false);
    // The chip is 40 x 30, placed (200,100) from the pasteboard corner. It is made under the
    // spread layer of the current layer on the shown spread.
    const PMRect chip(pasteboard.Left() + 200, pasteboard.Top() + 100, pasteboard.Left() + 240,
                      pasteboard.Top() + 130);
    const UIDRef made = paths->CreateRectangleSpline(UIDRef(db, holder), chip);
    ASSERT_NE(made.GetUID(), kInvalidUID);
    EXPECT_EQ(layout::PasteboardBounds(db, made.GetUID()), chip);
    PMPoint topLeft, bottomRight;
    // The corners equal the requested rectangle, so the rectangle was made in pasteboard
    // coordinates, not relative to the spread.
    ASSERT_TRUE(items->GetPasteboardCorners(made, topLeft, bottomRight));
    EXPECT_EQ(topLeft, chip.LeftTop());
    EXPECT_EQ(bottomRight, PMPoint(chip.Right(), chip.Bottom()));
    // A rectangle whose right and bottom lie before its left and top gives the null UIDRef.
    EXPECT_EQ(paths->CreateRectangleSpline(UIDRef(db, holder), PMRect(10, 10, 0, 0)), UIDRef::gNull);
    // One Undo invalidates the made UID. Making the rectangle was therefore the last undoable
    // step, and the failed call added none.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_FALSE(db->IsValidUID(made.GetUID()));
}

}  // namespace
