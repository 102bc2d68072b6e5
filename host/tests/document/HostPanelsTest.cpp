// A document's layers, swatches and styles, and the host panels whose rows stand for them: the
// rows carry what the plug-ins read (class, UID data, reference, the row around a layer's name
// cell) and follow the front document.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <algorithm>
#include <sstream>
#include <string>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "DialogAnswers.h"
#include "DocumentContent.h"
#include "Documents.h"
#include "HostPanels.h"
#include "HostRuntime.h"
#include "HostFixture.h"
#include "IControlView.h"
#include "ISwatchUtils.h"
#include "ITextControlData.h"
#include "IUIDRefData.h"
#include "IWidgetParent.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "InterfacePtr.h"
#include "ObjectStyleEdit.h"
#include "TableStyleEdit.h"
#include "TextEdit.h"
#include "WidgetTree.h"
#include "ui/UIInternal.h"

namespace {

namespace doc = pagehost::document;
using doc::ContentKind;

class HostPanelsTest : public HostFixture {
protected:
    void SetUp() override { StartHost("hostpanels", ""); }

    static UID Add(IDataBase* db, ContentKind kind, const char* name) {
        std::string error;
        const UID uid = doc::AddContent(db, kind, PMString(name), error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    static std::vector<IPMUnknown*> Rows(const char* panel) {
        InterfacePtr<pagehost::ui::IWidgetNode> node(pagehost::ui::FindPanel(panel), UseDefaultIID());
        return node ? node->Children() : std::vector<IPMUnknown*>();
    }
    static std::string Text(IPMUnknown* widget) {
        InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
        return text ? text->GetString().GetUTF8String() : std::string();
    }
};

TEST_F(HostPanelsTest, NamesAreOnePerKindAndListedInTheOrderAdded) {
    IDataBase* db = doc::NewDocument();
    ASSERT_NE(db, nullptr);
    const UID red = Add(db, ContentKind::kSwatch, "Red");
    const UID blue = Add(db, ContentKind::kSwatch, "Blue");
    const UID head = Add(db, ContentKind::kParagraphStyle, "Red");  // another kind may share a name
    EXPECT_EQ(doc::ContentList(db, ContentKind::kSwatch), (std::vector<UID>{red, blue}));
    EXPECT_EQ(doc::ContentList(db, ContentKind::kParagraphStyle), (std::vector<UID>{head}));
    EXPECT_TRUE(doc::ContentList(db, ContentKind::kCharacterStyle).empty());

    struct Refused {
        IDataBase* db;
        ContentKind kind;
        const char* name;
        const char* reason;
    };
    for (const Refused& c : {Refused{db, ContentKind::kSwatch, "Red", "already has a swatch named Red"},
                             Refused{db, ContentKind::kLayer, "", "needs a name"},
                             Refused{nullptr, ContentKind::kLayer, "Layer 1", "no document"}}) {
        std::string error;
        EXPECT_EQ(doc::AddContent(c.db, c.kind, PMString(c.name), error), kInvalidUID) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_EQ(doc::ContentList(db, ContentKind::kSwatch).size(), 2u);
}

TEST_F(HostPanelsTest, NamesTravelInTheDocumentFile) {
    IDataBase* db = doc::NewDocument();
    Add(db, ContentKind::kLayer, "Layer 1");
    Add(db, ContentKind::kSwatch, "Paper White");
    Add(db, ContentKind::kObjectStyle, "Frames");
    Add(db, ContentKind::kCellStyle, "Header");
    const std::string path = (dir_ / "content.phd").string();
    std::string error;
    ASSERT_TRUE(doc::SaveDocument(db, path, error)) << error;
    doc::CloseDocument(db);
    IDataBase* opened = doc::OpenDocument(path, error);
    ASSERT_NE(opened, nullptr) << error;
    for (const auto& [kind, name] :
         std::vector<std::pair<ContentKind, std::string>>{{ContentKind::kLayer, "Layer 1"},
                                                          {ContentKind::kSwatch, "Paper White"},
                                                          {ContentKind::kObjectStyle, "Frames"},
                                                          {ContentKind::kCellStyle, "Header"}}) {
        const std::vector<UID> uids = doc::ContentList(opened, kind);
        ASSERT_EQ(uids.size(), 1u) << name;
        EXPECT_EQ(doc::ContentName(opened, uids[0]).GetUTF8String(), name);
    }
}

TEST_F(HostPanelsTest, SwatchUtilitiesNameSwatchesOnly) {
    IDataBase* db = doc::NewDocument();
    const UID red = Add(db, ContentKind::kSwatch, "Red");
    const UID style = Add(db, ContentKind::kParagraphStyle, "Body");
    InterfacePtr<ISwatchUtils> utils(static_cast<ISwatchUtils*>(UtilsBoss::QueryUtils(IID_ISWATCHUTILS)));
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->GetSwatchName(db, red).GetUTF8String(), "Red");
    EXPECT_TRUE(utils->GetSwatchName(db, style).IsEmpty());
    EXPECT_TRUE(utils->GetSwatchName(db, kInvalidUID).IsEmpty());
    EXPECT_TRUE(utils->GetSwatchName(nullptr, red).IsEmpty());
}

TEST_F(HostPanelsTest, RowsCarryWhatTheContextMenusRead) {
    IDataBase* db = doc::NewDocument();
    const UID layer = Add(db, ContentKind::kLayer, "Layer 1");
    const UID swatch = Add(db, ContentKind::kSwatch, "Red");
    struct Case {
        const char* panel;
        ContentKind kind;
        ClassID rowClass;
    };
    for (const Case& c : {Case{"Swatches", ContentKind::kSwatch, pagehost::ui::kSwatchRowWidgetBoss}}) {
        const UID uid = c.kind == ContentKind::kSwatch ? swatch : Add(db, c.kind, "Basic");
        const std::vector<IPMUnknown*> rows = Rows(c.panel);
        ASSERT_EQ(rows.size(), 1u) << c.panel;
        EXPECT_EQ(GetClass(rows[0]), c.rowClass) << c.panel;
        InterfacePtr<IUIDData> data(rows[0], IID_IUIDDATA);
        InterfacePtr<IUIDRefData> ref(rows[0], IID_IUIDREFDATA);
        ASSERT_TRUE(data && ref) << c.panel;
        EXPECT_EQ(data->GetRef(), UIDRef(db, uid)) << c.panel;
        EXPECT_EQ(ref->GetRef(), UIDRef(db, uid)) << c.panel;
        EXPECT_EQ(Text(rows[0]), doc::ContentName(db, uid).GetUTF8String()) << c.panel;
    }
    // A person clicks a layer's name: the row around the cell names the layer.
    const std::vector<IPMUnknown*> layers = Rows("Layers");
    ASSERT_EQ(layers.size(), 1u);
    IPMUnknown* cell = pagehost::ui::FindWidgetByName(pagehost::ui::FindPanel("Layers"), "Layer 1");
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell, layers[0]);
    InterfacePtr<IWidgetParent> parent(cell, UseDefaultIID());
    InterfacePtr<IUIDData> row(static_cast<IUIDData*>(parent->QueryParentFor(IID_IUIDDATA)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetRef(), UIDRef(db, layer));
}

TEST_F(HostPanelsTest, RowsFollowTheFrontDocumentAndStayWhileItsListDoesNot) {
    IDataBase* first = doc::NewDocument();
    Add(first, ContentKind::kSwatch, "Red");
    const std::vector<IPMUnknown*> before = Rows("Swatches");
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(Rows("Swatches"), before) << "an unchanged list keeps its row widgets";

    IDataBase* second = doc::NewDocument();
    EXPECT_TRUE(Rows("Swatches").empty());
    Add(second, ContentKind::kSwatch, "Green");
    Add(second, ContentKind::kSwatch, "Blue");
    const std::vector<IPMUnknown*> rows = Rows("Swatches");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]), "Green");
    EXPECT_EQ(Text(rows[1]), "Blue");
    InterfacePtr<IControlView> view(rows[1], IID_ICONTROLVIEW);
    EXPECT_GT(view->GetFrame().Top(), 0) << "rows stack downwards";

    doc::CloseDocument(second);
    const std::vector<IPMUnknown*> back = Rows("Swatches");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(Text(back[0]), "Red");
    doc::CloseDocument(first);
    EXPECT_TRUE(Rows("Swatches").empty());
}

TEST_F(HostPanelsTest, NamedWidgetsAreSoughtInShownPanelsOnly) {
    IDataBase* db = doc::NewDocument();
    Add(db, ContentKind::kSwatch, "Red");
    EXPECT_EQ(pagehost::ui::FindNamedWidget("Red"), nullptr);
    InterfacePtr<IControlView> panel(pagehost::ui::FindPanel("Swatches"), IID_ICONTROLVIEW);
    ASSERT_TRUE(panel);
    pagehost::ui::ShowPanel(panel->GetWidgetID(), true);
    IPMUnknown* red = pagehost::ui::FindNamedWidget("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(GetClass(red), pagehost::ui::kSwatchRowWidgetBoss);
}

TEST_F(HostPanelsTest, OnlyTheRowsInViewAreWidgetsButEveryRowCanBeNamedAndIsListed) {
    IDataBase* db = doc::NewDocument();
    constexpr int kSwatches = 50;  // the panel shows 20 rows of 20 points
    for (int i = 0; i < kSwatches; ++i) Add(db, ContentKind::kSwatch, ("S" + std::to_string(i)).c_str());
    IPMUnknown* panel = pagehost::ui::FindPanel("Swatches");
    std::vector<IPMUnknown*> rows = Rows("Swatches");
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(Text(rows.front()), "S0");

    // Naming a row out of view scrolls it in as the last row, by text and by ROWID@N alike.
    struct Case {
        const char* name;
        const char* text;
        int first;
    };
    for (const Case& c : {Case{"S30", "S30", 11}, Case{"0x7B50@45", "S45", 26}, Case{"s49", "S49", 30},
                          Case{"0x7B50@0", "S0", 0}, Case{"S19", "S19", 0}}) {
        IPMUnknown* row = pagehost::ui::FindWidgetByName(panel, c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(Text(row), c.text) << c.name;
        InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
        EXPECT_EQ(doc::ContentName(db, data->GetRef().GetUID()).GetUTF8String(), c.text) << c.name;
        rows = Rows("Swatches");
        ASSERT_EQ(rows.size(), 20u) << c.name;
        EXPECT_EQ(Text(rows.front()), "S" + std::to_string(c.first)) << c.name;
        InterfacePtr<IControlView> view(rows.front(), IID_ICONTROLVIEW);
        EXPECT_EQ(view->GetFrame().Top(), 0) << "the first row in view stands at the top";
    }
    EXPECT_EQ(pagehost::ui::FindWidgetByName(panel, "0x7B50@50"), nullptr);
    EXPECT_EQ(pagehost::ui::FindWidgetByName(panel, "S50"), nullptr);

    // Scrolling stays within the list; the print lists every row, in view or not.
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, 1000), 30);
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, -4), 0);
    EXPECT_EQ(pagehost::ui::ScrollListPanel(pagehost::ui::FindPanel("Color"), 0), -1);
    std::ostringstream printed;
    pagehost::ui::PrintWidgetTree(panel, printed);
    const std::string text = printed.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kSwatches + 1);
    EXPECT_NE(text.find("  #0x7B50 static-text \"S49\"\n"), std::string::npos);

    // An object added out of view leaves the rows in view as they are; scrolled to, it is there.
    const std::vector<IPMUnknown*> inView = Rows("Swatches");
    Add(db, ContentKind::kSwatch, "S50");
    EXPECT_EQ(Rows("Swatches"), inView);
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, 1000), 31);
    EXPECT_EQ(Text(Rows("Swatches").back()), "S50");
}

TEST_F(HostPanelsTest, ObjectStylesAreATreeOfStylesAndGroupsWhoseRowsCarryThem) {
    IDataBase* db = doc::NewDocument();
    std::string error;
    const UID frames = pagehost::style::NewObjectStyleGroup(db, PMString("Frames"), kInvalidUID, error);
    const UID photo = pagehost::style::NewObjectStyle(db, PMString("Photo"), kInvalidUID, frames, error);
    const UID caption =
        pagehost::style::NewObjectStyle(db, PMString("Caption"), kInvalidUID, kInvalidUID, error);
    ASSERT_NE(caption, kInvalidUID) << error;
    IPMUnknown* panel = pagehost::ui::FindPanel("Object Styles");
    ASSERT_NE(panel, nullptr);
    InterfacePtr<IControlView> panelView(panel, IID_ICONTROLVIEW);
    EXPECT_EQ(panelView->GetWidgetID(), WidgetID(0x1BA01));
    IPMUnknown* tree = pagehost::ui::FindWidgetBoss(panel, WidgetID(0x1BA02));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(GetClass(tree), ClassID(0x1BA02));

    // Every style and group in hierarchy order, groups before what they hold.
    InterfacePtr<pagehost::ui::IWidgetNode> node(tree, UseDefaultIID());
    std::vector<std::string> names;
    std::vector<UID> uids;
    for (IPMUnknown* row : node->Children()) {
        EXPECT_EQ(GetClass(row), ClassID(0x1BA06));
        InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
        InterfacePtr<IUIDRefData> ref(row, IID_IUIDREFDATA);
        InterfacePtr<ITreeNodeIDData> nodeData(row, IID_ITREENODEIDDATA);
        ASSERT_TRUE(data && ref && nodeData);
        EXPECT_EQ(data->GetRef(), ref->GetRef());
        EXPECT_EQ(TreeNodePtr<UIDNodeID>(nodeData->Get())->GetUID(), data->GetRef().GetUID());
        names.push_back(Text(row));
        uids.push_back(data->GetRef().GetUID());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"[None]", "[Basic Graphics Frame]", "[Basic Text Frame]",
                                               "Frames", "Photo", "Caption"}));
    EXPECT_EQ(uids[3], frames);
    EXPECT_EQ(uids[4], photo);

    // Several rows selected at once through the tree's controller; a rename shows at once.
    InterfacePtr<ITreeViewController> controller(tree, IID_ITREEVIEWCONTROLLER);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->GetSelectionMode(), ITreeViewController::kMultipleSelection);
    std::string clickError;
    ASSERT_TRUE(pagehost::ui::ShowPanel(WidgetID(0x1BA01), true));
    ASSERT_TRUE(pagehost::ui::ClickWidget(node->Children()[4], clickError)) << clickError;
    ASSERT_TRUE(
        pagehost::ui::ClickWidgetHolding(node->Children()[5], pagehost::ui::ClickKeys::kToggle, clickError));
    NodeIDList selected;
    controller->GetSelectedItems(selected);
    EXPECT_EQ(selected.size(), 2u);
    ASSERT_TRUE(pagehost::style::RenameObjectStyle(db, caption, PMString("Captions"), error)) << error;
    IPMUnknown* renamed =
        pagehost::ui::FindWidgetByName(pagehost::ui::FindPanel("Object Styles"), "Captions");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(GetClass(renamed), ClassID(0x1BA06));
    doc::CloseDocument(db);
    EXPECT_EQ(pagehost::ui::FindWidgetByName(pagehost::ui::FindPanel("Object Styles"), "Captions"), nullptr);
}

TEST_F(HostPanelsTest, StylePanelsAreTreesOfTheirKindWithTheirOwnWidgetsAndRowClasses) {
    IDataBase* db = doc::NewDocument();
    namespace ts = pagehost::tablestyle;
    enum Kind { kParagraph, kCharacter, kTable, kCell };
    struct Case {
        const char* panel;
        Kind kind;
        uint32_t panelID, treeID, treeClass, rowClass;
    };
    for (const Case& c : {Case{"Paragraph Styles", kParagraph, 0x2111, 0x2101, 0x211C, 0x211D},
                          Case{"Character Styles", kCharacter, 0x2112, 0x2103, 0x2102, 0x210F},
                          Case{"Table Styles", kTable, 0x7B45, 0x7B5A, 0x7B32, 0x2040D},
                          Case{"Cell Styles", kCell, 0x7B46, 0x7B5B, 0x7B33, 0x2040E}}) {
        std::string error;
        UID head = kInvalidUID;
        if (c.kind == kParagraph || c.kind == kCharacter) {
            const bool paragraph = c.kind == kParagraph;
            const UID group =
                pagehost::text::NewTextStyleGroup(db, paragraph, PMString("Heads"), kInvalidUID, error);
            head =
                pagehost::text::NewTextStyle(db, paragraph, PMString("Head"), kInvalidUID, group, {}, error);
        } else {
            const ts::StyleKind kind = c.kind == kTable ? ts::StyleKind::kTable : ts::StyleKind::kCell;
            const UID group = ts::NewStyleGroup(db, kind, PMString("Heads"), kInvalidUID, error);
            head = ts::NewStyle(db, kind, PMString("Head"), kInvalidUID, group, nullptr, error);
        }
        ASSERT_NE(head, kInvalidUID) << error;
        IPMUnknown* panel = pagehost::ui::FindPanel(c.panel);
        InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
        ASSERT_TRUE(view) << c.panel;
        EXPECT_EQ(view->GetWidgetID(), WidgetID(c.panelID));
        IPMUnknown* tree = pagehost::ui::FindWidgetBoss(panel, WidgetID(c.treeID));
        ASSERT_NE(tree, nullptr) << c.panel;
        EXPECT_EQ(GetClass(tree), ClassID(c.treeClass));
        InterfacePtr<pagehost::ui::IWidgetNode> node(tree, UseDefaultIID());
        ASSERT_GE(node->Children().size(), 2u);
        // The group, then the style it holds, last.
        IPMUnknown* last = node->Children().back();
        IPMUnknown* before = node->Children()[node->Children().size() - 2];
        EXPECT_EQ(Text(before), "Heads") << c.panel;
        EXPECT_EQ(Text(last), "Head") << c.panel;
        EXPECT_EQ(GetClass(last), ClassID(c.rowClass)) << c.panel;
        InterfacePtr<IUIDData> data(last, IID_IUIDDATA);
        InterfacePtr<IUIDRefData> ref(last, IID_IUIDREFDATA);
        ASSERT_TRUE(data && ref) << c.panel;
        EXPECT_EQ(data->GetRef(), UIDRef(db, head)) << c.panel;
        EXPECT_EQ(ref->GetRef(), UIDRef(db, head)) << c.panel;
    }
    // The table styles tree starts with the standard styles (rows show names as stored).
    InterfacePtr<pagehost::ui::IWidgetNode> tables(
        pagehost::ui::FindWidgetBoss(pagehost::ui::FindPanel("Table Styles"), WidgetID(0x7B5A)),
        UseDefaultIID());
    ASSERT_GE(tables->Children().size(), 2u);
    EXPECT_EQ(Text(tables->Children()[0]), "$ID/[No table style]");
    EXPECT_EQ(Text(tables->Children()[1]), "$ID/[Basic Table]");
}

TEST_F(HostPanelsTest, AStylesTreeMakesOnlyTheRowsInViewButEveryRowCanBeNamedSelectedAndIsListed) {
    IDataBase* db = doc::NewDocument();
    constexpr int kStyles = 50;  // the tree shows 20 rows of 20 points
    std::string error;
    std::vector<UID> styles;
    for (int i = 0; i < kStyles; ++i) {
        const std::string name = "Style " + std::to_string(i);
        styles.push_back(pagehost::text::NewTextStyle(db, true, PMString(name.c_str()), kInvalidUID,
                                                      kInvalidUID, {}, error));
        ASSERT_NE(styles.back(), kInvalidUID) << error;
    }
    IPMUnknown* panel = pagehost::ui::FindPanel("Paragraph Styles");
    IPMUnknown* tree = pagehost::ui::FindWidgetBoss(panel, WidgetID(0x2101));
    ASSERT_NE(tree, nullptr);
    InterfacePtr<ITreeViewMgr> mgr(tree, IID_ITREEVIEWMGR);
    InterfacePtr<pagehost::ui::IWidgetNode> node(tree, UseDefaultIID());
    const int32 rows = mgr->GetNumRows();  // the root group's own styles come first
    ASSERT_GT(rows, kStyles);
    ASSERT_EQ(node->Children().size(), 20u);
    const int32 firstStyle = rows - kStyles;

    // Naming a row out of view scrolls it in as the last row; the widget is the row's own.
    IPMUnknown* row = pagehost::ui::FindWidgetByName(panel, "style 40");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row), "Style 40");
    EXPECT_EQ(node->Children().back(), row);
    EXPECT_EQ(node->Children().size(), 20u);
    InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
    EXPECT_EQ(data->GetRef(), UIDRef(db, styles[40]));
    InterfacePtr<IControlView> top(node->Children().front(), IID_ICONTROLVIEW);
    EXPECT_EQ(top->GetFrame().Top(), 0) << "the first row in view stands at the tree's top";
    EXPECT_EQ(Text(pagehost::ui::FindWidgetByName(panel, "0x7B52@" + std::to_string(firstStyle + 2))),
              "Style 2");
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, 1000), rows - 20);
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, -3), 0);

    // Rows count over the whole tree: a row out of view is selected by its index, and a range
    // selected with Shift reaches across rows that have no widget.
    InterfacePtr<ITreeViewController> controller(tree, IID_ITREEVIEWCONTROLLER);
    ASSERT_TRUE(pagehost::ui::ShowPanel(WidgetID(0x2111), true));
    ASSERT_TRUE(pagehost::ui::SetWidgetValue(tree, std::to_string(firstStyle + 45), error)) << error;
    NodeIDList selected;
    controller->GetSelectedItems(selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(TreeNodePtr<UIDNodeID>(selected[0])->GetUID(), styles[45]);
    ASSERT_TRUE(pagehost::ui::ClickWidget(pagehost::ui::FindWidgetByName(panel, "Style 0"), error)) << error;
    ASSERT_TRUE(pagehost::ui::ClickWidgetHolding(pagehost::ui::FindWidgetByName(panel, "Style 30"),
                                                 pagehost::ui::ClickKeys::kExtend, error))
        << error;
    controller->GetSelectedItems(selected);
    EXPECT_EQ(selected.size(), 31u);

    // The print lists every row, in view or not, the selected ones as selected.
    pagehost::ui::ScrollListPanel(panel, 0);
    std::ostringstream printed;
    pagehost::ui::PrintWidgetTree(panel, printed);
    const std::string text = printed.str();
    int32 listed = 0;
    for (size_t at = text.find("#0x7B52 "); at != std::string::npos; at = text.find("#0x7B52 ", at + 1))
        ++listed;
    EXPECT_EQ(listed, rows);
    EXPECT_NE(text.find("#0x7B52 tree-row \"Style 49\" value=-\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#0x7B52 tree-row \"Style 25\" value=selected\n"), std::string::npos) << text;

    // A style added later is a row of the tree at once.
    ASSERT_NE(
        pagehost::text::NewTextStyle(db, true, PMString("Style 50"), kInvalidUID, kInvalidUID, {}, error),
        kInvalidUID);
    EXPECT_NE(pagehost::ui::FindWidgetByName(pagehost::ui::FindPanel("Paragraph Styles"), "Style 50"),
              nullptr);
    EXPECT_EQ(mgr->GetNumRows(), rows + 1);
    EXPECT_EQ(node->Children().size(), 20u);
}

TEST_F(HostPanelsTest, ContentListsFollowAddsDeletesUndoAndRedo) {
    IDataBase* db = doc::NewDocument();
    const UID red = Add(db, ContentKind::kSwatch, "Red");
    const UID blue = Add(db, ContentKind::kSwatch, "Blue");
    EXPECT_EQ(doc::ContentList(db, ContentKind::kSwatch), (std::vector<UID>{red, blue}));
    // Deleted in one step and brought back by undo under its own UID, before the later ones.
    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
    ASSERT_NE(sequence, nullptr);
    ASSERT_TRUE(db->DeleteUID(red));
    CmdUtils::EndCommandSequence(sequence);
    const UID green = Add(db, ContentKind::kSwatch, "Green");
    EXPECT_EQ(doc::ContentList(db, ContentKind::kSwatch), (std::vector<UID>{blue, green}));
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(doc::ContentList(db, ContentKind::kSwatch), (std::vector<UID>{red, blue, green}));
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_EQ(doc::ContentList(db, ContentKind::kSwatch), (std::vector<UID>{blue, green}));
    // The Swatches panel reads the same list.
    std::vector<std::string> shown;
    for (IPMUnknown* row : Rows("Swatches")) shown.push_back(Text(row));
    EXPECT_EQ(shown, (std::vector<std::string>{"Blue", "Green"}));
}

}  // namespace
