// Adornments: the add and remove commands keep a class in the item's persistent list (undone,
// redone, saved), refuse a class that cannot draw, and the layout view has each adornment draw
// itself after its item.
#include <gtest/gtest.h>

#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "Documents.h"
#include "FactoryEntry.h"
#include "GraphicsRecording.h"
#include "IAdornments.h"
#include "IGraphicsPort.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutView.h"
#include "HostFixture.h"
#include "object/ObjectModel.h"

namespace {

namespace layout = pagehost::layout;

// These two class IDs are registered in SetUp. The first binds IAdornmentShape to the MarkShape
// implementation; the second binds nothing, so the add command has no drawing interface to find on
// it.
constexpr ClassID kMarkBoss{0x7F3100};
constexpr ClassID kNotAnAdornmentBoss{0x7F3101};

// Fills a 4-point square at the item's lower right in green.
class MarkShape : public CPMUnknown<IAdornmentShape> {
public:
    explicit MarkShape(IPMUnknown* boss) : CPMUnknown<IAdornmentShape>(boss) {}
    // Attached asks GetAdornmentsOfOrder(256), so this value is what makes an attached mark show
    // up in that list.
    int32 GetDrawOrderBits() override { return 256; }
    void DrawAdornment(IPMUnknown* item, int32, GraphicsData* gd, int32 flags) override {
        // The mark draws only for on-screen drawing that has graphics data with both a port and a
        // view; any other call leaves the port untouched.
        if (!(flags & kAdornmentDrawOnScreen) || !gd || !gd->GetGraphicsPort() || !gd->GetView()) return;
        const UIDRef ref = ::GetUIDRef(item);
        // The square sits inside the item's pasteboard bounds: the frame at 10,10 to 100,100 gets
        // a fill from 96,96 to 100,100.
        const PMRect r = layout::PasteboardBounds(ref.GetDataBase(), ref.GetUID());
        // DrawsGreen looks for exactly this call's recorded text, "0 1 0 setrgbcolor".
        gd->GetGraphicsPort()->setrgbcolor(0, 1, 0);
        gd->GetGraphicsPort()->rectfill(PMRect(r.Right() - 4, r.Bottom() - 4, r.Right(), r.Bottom()));
    }
    // Painted and printed bounds stay the item's own bounds, because the square lies inside them.
    PMRect GetPaintedAdornmentBounds(IPMUnknown*, const PMRect& r, const PMMatrix&) override { return r; }
    PMRect GetPrintedAdornmentBounds(IPMUnknown*, const PMRect& r, const PMMatrix&) override { return r; }
    void AddToContentInkBounds(IPMUnknown*, PMRect*) override {}
    void Inval(IPMUnknown*) override {}
    bool16 WillDraw(IPMUnknown*, int32) override { return kTrue; }
    bool16 WillPrint(IPMUnknown*) override { return kFalse; }
    bool16 HitTest(IPMUnknown*, const PMRect&) override { return kFalse; }
    int32 GetPriority() override { return 0; }
};
// Puts MarkShape in the module factory list under 0x7F3110, the ID that SetUp searches that list
// for.
CREATE_PMINTERFACE(MarkShape, 0x7F3110);

class AdornmentTest : public HostFixture {
protected:
    // Adds both classes as one plugin, together with only the factory entry whose ID matches the
    // mark's implementation.
    void SetUp() override {
        StartHost("adornment", "");
        pagehost::res::ResourceSet set;
        pagehost::res::ClassDescription mark;
        mark.classID = kMarkBoss.Get();
        mark.bindings = {{IID_IADORNMENTSHAPE.Get(), 0x7F3110}};
        pagehost::res::ClassDescription plain;
        plain.classID = kNotAnAdornmentBoss.Get();
        set.classes = {mark, plain};
        set.implementations = {0x7F3110};
        std::vector<const FactoryEntry*> entries;
        for (const FactoryEntry* e = pagehost::factory::ModuleFactoryList(); e; e = e->next) {
            if (e->id.Get() == 0x7F3110) entries.push_back(e);
        }
        pagehost::ObjectModel::Current()->AddPlugin(PluginID(0x7F3000), entries, set);
    }

    // Resets the global error code after each command, so that a refused command does not leave an
    // error behind for the next one.
    static ErrorCode Process(ClassID command, IDataBase* db, UID item, ClassID adornment) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(command));
        InterfacePtr<IClassIDData> data(cmd, UseDefaultIID());
        cmd->SetItemList(UIDList(db, item));
        data->Set(adornment);
        const ErrorCode result = CmdUtils::ProcessCommand(cmd.get());
        ErrorUtils::PMResetGlobalErrorCode();
        return result;
    }
    static std::vector<ClassID> Attached(IDataBase* db, UID item) {
        InterfacePtr<IAdornmentList> list = InstantiateAs<IAdornmentList>(db, item);
        // With no IAdornmentList this returns {ClassID(0)}, which equals neither an empty list nor
        // {kMarkBoss}, so each check fails.
        return list ? list->GetAdornmentsOfOrder(256) : std::vector<ClassID>{ClassID(0)};
    }
    // Draws the first page's spread into a recording view port and reports whether the recorded
    // operations include the green fill.
    static bool DrawsGreen(IDataBase* db) {
        const UID page = layout::Pages(db)[0];
        InterfacePtr<IViewPort> viewPort(
            pagehost::graphics::CreateRecordingViewPort(layout::SpreadViewArea(db, page)));
        InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
        layout::DrawSpread(db, page, port.get(), viewPort.get());
        const std::string text =
            pagehost::graphics::FormatRecording(*pagehost::graphics::RecordedOps(port.get()));
        return text.find("0 1 0 setrgbcolor") != std::string::npos;
    }
};

TEST_F(AdornmentTest, AddedAdornmentsAreKeptUndoneSavedAndDrawn) {
    layout::NewDocumentOptions options;
    std::string error;
    IDataBase* db = layout::NewLayoutDocument(options, error);
    ASSERT_NE(db, nullptr) << error;
    const UID frame = layout::ProcessCreateFrame(db, layout::Spreads(db)[0], kInvalidUID, kSplineItemBoss, 0,
                                                 PMRect(10, 10, 100, 100), error);
    ASSERT_NE(frame, kInvalidUID) << error;
    // Before any adornment is added, the spread draws no green.
    EXPECT_FALSE(DrawsGreen(db));

    EXPECT_EQ(Process(kAddAdornmentCmdBoss, db, frame, kMarkBoss), kSuccess);
    EXPECT_EQ(Attached(db, frame), (std::vector<ClassID>{kMarkBoss}));
    EXPECT_TRUE(DrawsGreen(db));
    // Undo takes the class out of the list and stops the drawing; redo puts it back.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_TRUE(Attached(db, frame).empty());
    EXPECT_FALSE(DrawsGreen(db));
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_EQ(Attached(db, frame), (std::vector<ClassID>{kMarkBoss}));

    // A class without the drawing interface is no adornment; removing what is not there fails.
    EXPECT_NE(Process(kAddAdornmentCmdBoss, db, frame, kNotAnAdornmentBoss), kSuccess);
    // Removing a class that is not in the list is refused, and the mark stays attached.
    EXPECT_NE(Process(kRemoveAdornmentCmdBoss, db, frame, kNotAnAdornmentBoss), kSuccess);
    EXPECT_EQ(Attached(db, frame), (std::vector<ClassID>{kMarkBoss}));

    // The saved file goes in the fixture's directory, and reopening it must keep the list under
    // the same frame UID.
    const std::string file = (dir_ / "adorned.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db, file, error)) << error;
    IDataBase* back = pagehost::document::OpenDocument(file, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(Attached(back, frame), (std::vector<ClassID>{kMarkBoss}));
    // The reopened document accepts the remove command, and the list is then empty.
    EXPECT_EQ(Process(kRemoveAdornmentCmdBoss, back, frame, kMarkBoss), kSuccess);
    EXPECT_TRUE(Attached(back, frame).empty());
}

}  // namespace
