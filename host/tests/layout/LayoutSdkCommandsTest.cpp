// The SDK's forms of three layout commands as plug-ins call them: the new-document command with
// its data, the create-frame command given new-page-item data, and the new-layer data's call form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "HostFixture.h"
#include "IDocument.h"
#include "IDocumentCommands.h"
#include "IDocumentLayout.h"
#include "IHierarchy.h"
#include "ILayerList.h"
#include "ILayoutCmdData.h"
#include "IMultiColumnTextFrame.h"
#include "INewDocCmdData.h"
#include "INewPageItemCmdData.h"
#include "ISwatchList.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "TextEdit.h"
#include "TextFrames.h"

namespace {

namespace layout = pagehost::layout;

class LayoutSdkCommandsTest : public HostFixture {
protected:
    void SetUp() override { StartHost("layout-sdk", ""); }

    // The new-document command as a plug-in processes it; null when it fails.
    static IDataBase* NewDocByCommand(int32 pages, int32 perSpread, bool16 wide, const PMRect& pageRect) {
        // The command and its data interface are fetched separately. A missing data interface,
        // like a missing command, yields null before Set is reached.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewDocCmdBoss));
        InterfacePtr<INewDocCmdData> data(cmd, UseDefaultIID());
        if (!cmd || !data) return nullptr;
        // The first test reads back 30 as the top margin, 10 as the bottom margin and 2 as the
        // column count. The page rectangle, wide flag, page count and pages per spread come from
        // the caller.
        data->Set(IDocumentCommands::kFullUI, kFalse, 36, 30, 20, 10, kFalse, 2, 12, pageRect, wide, pages,
                  perSpread);
        // Success alone is not enough. The document is reached through the command's item list, so
        // an empty list also counts as a failure, and the database of that list is the new
        // document.
        if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess || cmd->GetItemList()->Length() < 1)
            return nullptr;
        return cmd->GetItemList()->GetDataBase();
    }

    // Command 0x264 with new-page-item data; answers the command's item list.
    static UIDList NewPageItem(IDataBase* db, UID parent, const std::vector<PMPoint>& corners, bool text,
                               ErrorCode& code) {
        // Creates the frame through the create-frame command. Three data interfaces on the same
        // command configure it: the new-page-item data, a story mode and a text kind.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateFrameCmdBoss));
        InterfacePtr<INewPageItemCmdData> data(cmd, IID_INEWPAGEITEMCMDDATA);
        InterfacePtr<IIntData> mode(cmd, IID_INEWFRAMESTORYMODE);
        InterfacePtr<IIntData> kind(cmd, IID_INEWFRAMETEXTKIND);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and so
        // compile only in void functions. This helper returns a UIDList.
        EXPECT_TRUE(cmd && data && mode && kind);
        // The corners are passed in the order the caller gives. The test below relies on the
        // command ordering them itself and on it refusing a list of one corner.
        data->Set(db, kSplineItemBoss, parent, corners);
        mode->Set(0);
        // The text switch: 1 asks for a text frame with a new story and 0 for a plain frame. The
        // test reads the frame kind back as 4 or 0.
        kind->Set(text ? 1 : 0);
        // The error code goes out through the parameter. The item list is still returned on
        // failure, so refusal cases may simply ignore it.
        code = CmdUtils::ProcessCommand(cmd.get());
        return *cmd->GetItemList();
    }
};

// Three pages at one per spread give three spreads of one page each. The single master spread and
// the two layers come with the new document itself.
TEST_F(LayoutSdkCommandsTest, TheNewDocumentCommandMakesAFrontDocumentWithItsLayout) {
    // Open documents are counted relative to this starting number, so the test does not depend on
    // what the host opened before it.
    const size_t open = pagehost::document::OpenDocuments().size();
    IDataBase* db = NewDocByCommand(3, 1, kFalse, PMRect(0, 0, 612, 792));
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(pagehost::document::OpenDocuments().size(), open + 1);
    EXPECT_EQ(pagehost::document::FrontDocument(), db);
    EXPECT_EQ(layout::Pages(db).size(), 3u);
    EXPECT_EQ(layout::Spreads(db).size(), 3u);
    EXPECT_EQ(layout::MasterSpreads(db).size(), 1u);
    EXPECT_EQ(layout::Layers(db).size(), 2u);  // the pages layer and "Layer 1"
    // The layout settings live on the document's root UID. Their page size and margins mirror what
    // NewDocByCommand passed.
    InterfacePtr<IDocumentLayout> settings = InstantiateAs<IDocumentLayout>(db, db->GetRootUID());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Get().pageWidth, PMReal(612));
    EXPECT_EQ(settings->Get().pageHeight, PMReal(792));
    EXPECT_EQ(settings->Get().margins.columns, 2);
    EXPECT_EQ(settings->Get().margins.top, PMReal(30));
    EXPECT_EQ(settings->Get().margins.bottom, PMReal(10));
    // The standard swatches came with the new-document signal.
    InterfacePtr<IDocument> doc = InstantiateAs<IDocument>(db, db->GetRootUID());
    ASSERT_TRUE(doc);
    InterfacePtr<ISwatchList> swatches = InstantiateAs<ISwatchList>(db, doc->GetDocWorkSpace().GetUID());
    ASSERT_TRUE(swatches);
    EXPECT_GT(swatches->CountSwatches(), 0);
    // Making a document is no step to undo.
    EXPECT_TRUE(pagehost::cmd::UndoHistory().empty());

    // Wide: the longer side across; two pages a spread.
    IDataBase* wide = NewDocByCommand(4, 2, kTrue, PMRect(0, 0, 612, 792));
    ASSERT_NE(wide, nullptr);
    // Four pages at two per spread give two spreads. Wide swaps the 612×792 rectangle so that the
    // 792 side becomes the page width.
    EXPECT_EQ(layout::Spreads(wide).size(), 2u);
    InterfacePtr<IDocumentLayout> wideSettings = InstantiateAs<IDocumentLayout>(wide, wide->GetRootUID());
    EXPECT_EQ(wideSettings->Get().pageWidth, PMReal(792));

    // Bad values make no document.
    EXPECT_EQ(NewDocByCommand(0, 1, kFalse, PMRect(0, 0, 612, 792)), nullptr);
    EXPECT_EQ(NewDocByCommand(1, 1, kFalse, PMRect(0, 0, 40, 40)), nullptr);
    // Only the first and the wide documents stay open. Neither refused command leaves a document
    // behind.
    EXPECT_EQ(pagehost::document::OpenDocuments().size(), open + 2);
}

// The frame's parent is the content spread layer of the active layer on the only spread. The
// corners are placed relative to the first page's pasteboard bounds, so the frame lies on that
// page.
TEST_F(LayoutSdkCommandsTest, NewPageItemDataMakeATextFrameWithANewStoryAtPasteboardCorners) {
    IDataBase* db = NewDocByCommand(1, 1, kFalse, PMRect(0, 0, 612, 792));
    ASSERT_NE(db, nullptr);
    const UID spread = layout::Spreads(db)[0];
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db->GetRootUID());
    const UID parent = layout::SpreadLayerOf(db, spread, layers->GetActiveLayerUID(), false);
    const PMRect page = layout::PasteboardBounds(db, layout::Pages(db)[0]);
    // Example: a frame 100 wide and 30 tall, from (left+10, top+20) to (left+110, top+50) of the
    // page.
    const PMPoint topLeft(page.Left() + 10, page.Top() + 20), bottomRight(page.Left() + 110, page.Top() + 50);
    const size_t stories = pagehost::text::Stories(db).size();

    ErrorCode code = kFailure;
    // Corners in either order.
    const UIDList made = NewPageItem(db, parent, {bottomRight, topLeft}, true, code);
    ASSERT_EQ(code, kSuccess);
    ASSERT_EQ(made.Length(), 1);
    const UID frame = made[0];
    InterfacePtr<IIntData> kind = InstantiateAs<IIntData>(db, frame, IID_IFRAMEKIND);
    ASSERT_TRUE(kind);
    // The text switch shows in the frame kind: 4 here, and 0 for the plain frame below.
    EXPECT_EQ(kind->Get(), 4);
    const PMRect bounds = layout::PasteboardBounds(db, frame);
    EXPECT_EQ(bounds, PMRect(topLeft.X(), topLeft.Y(), bottomRight.X(), bottomRight.Y()));
    // A new empty story, listed, shown by the frame.
    ASSERT_EQ(pagehost::text::Stories(db).size(), stories + 1);
    const UID story = pagehost::text::Stories(db).back();
    InterfacePtr<ITextModel> text = InstantiateAs<ITextModel>(db, story);
    ASSERT_TRUE(text);
    // An empty new story still reports a total length of 1, not 0.
    EXPECT_EQ(text->TotalLength(), 1);
    InterfacePtr<IMultiColumnTextFrame> shown =
        InstantiateAs<IMultiColumnTextFrame>(db, pagehost::compose::MultiColumnItemOf(db, frame));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetTextModelUID(), story);
    // Undone, frame and story go together.
    pagehost::cmd::Undo();
    EXPECT_EQ(pagehost::text::Stories(db).size(), stories);
    EXPECT_EQ(db->GetClass(frame), kInvalidClass);

    // Without the text switch: a plain frame.
    const UIDList plain = NewPageItem(db, parent, {topLeft, bottomRight}, false, code);
    ASSERT_EQ(code, kSuccess);
    ASSERT_EQ(plain.Length(), 1);
    InterfacePtr<IIntData> plainKind = InstantiateAs<IIntData>(db, plain[0], IID_IFRAMEKIND);
    EXPECT_EQ(plainKind->Get(), 0);
    EXPECT_EQ(pagehost::text::Stories(db).size(), stories);

    // A page is no parent; one corner is no rectangle.
    NewPageItem(db, layout::Pages(db)[0], {topLeft, bottomRight}, true, code);
    EXPECT_NE(code, kSuccess);
    NewPageItem(db, parent, {topLeft}, true, code);
    EXPECT_NE(code, kSuccess);
    EXPECT_EQ(pagehost::text::Stories(db).size(), stories);
}

TEST_F(LayoutSdkCommandsTest, TheNewLayerCallFormPutsTheLayerOnTopAndAnswersIt) {
    IDataBase* db = NewDocByCommand(1, 1, kFalse, PMRect(0, 0, 612, 792));
    ASSERT_NE(db, nullptr);
    auto newLayer = [&](const char* name, UIDList& items) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewLayerCmdBoss));
        InterfacePtr<ILayoutCmdData> data(cmd, IID_INEWLAYERCMDDATA);
        // SetNewLayer takes the layer's options as separate arguments. The next line checks how
        // they land in the seven-slot options array.
        data->SetNewLayer(UIDRef(db, db->GetRootUID()), PMString(name, PMString::kNoTranslate), 1, 0, 1, 0,
                          kInvalidUID, 1, 1);
        EXPECT_EQ(data->Get().layerOptions, (std::array<int32, 7>{1, 0, 1, 0, 0, 1, 1}));
        const ErrorCode code = CmdUtils::ProcessCommand(cmd.get());
        // The item list is copied out even when processing fails, so the lambda can be reused for
        // the refusal below.
        items = *cmd->GetItemList();
        return code;
    };
    UIDList items;
    ASSERT_EQ(newLayer("Report", items), kSuccess);
    ASSERT_EQ(items.Length(), 1);
    const std::vector<UID> all = layout::Layers(db);
    // The new layer comes last in the document's layer list, which puts it on top, and it is the
    // single item the command answers.
    EXPECT_EQ(all.back(), items[0]);
    EXPECT_EQ(layout::LayerName(db, items[0]).GetUTF8String(), "Report");
    // A name in use is refused.
    EXPECT_NE(newLayer("Report", items), kSuccess);
    // The refused command leaves the number of layers unchanged.
    EXPECT_EQ(layout::Layers(db).size(), all.size());
}

}  // namespace
