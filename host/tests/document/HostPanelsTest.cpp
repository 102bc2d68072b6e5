// A document's layers, swatches and styles, and the host panels whose rows stand for them: the
// rows carry what the plug-ins read (class, UID data, reference, the row around a layer's name
// cell) and follow the front document (the Swatches panel its swatch list, in panel order).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
#include "ISwatchList.h"
#include "ISwatchUtils.h"
#include "ITextControlData.h"
#include "IUIDRefData.h"
#include "IWidgetParent.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "InterfacePtr.h"
#include "ObjectStyleEdit.h"
#include "SwatchEdit.h"
#include "TableStyleEdit.h"
#include "TextEdit.h"
#include "WidgetTree.h"
#include "database/RecordFile.h"
#include "ui/UIInternal.h"

namespace {

namespace doc = pagehost::document;
using doc::ContentKind;

// Fixture for the panel tests: it starts a host for each test and has helpers that add document
// content and read a panel's row widgets and their texts. The `dir_` folder used for saved
// documents comes from HostFixture.
class HostPanelsTest : public HostFixture {
protected:
    void SetUp() override { StartHost("hostpanels", ""); }

    // Wraps doc::AddContent so that a refused add records a test failure carrying the error text,
    // yet still returns kInvalidUID and lets the calling test go on.
    static UID Add(IDataBase* db, ContentKind kind, const char* name) {
        std::string error;
        const UID uid = doc::AddContent(db, kind, PMString(name), error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // A named process colour of the document's swatch list, at the end of the panel order.
    static UID NewSwatch(IDataBase* db, const std::string& name) {
        SwatchValues values;
        values.name = PMString(name.c_str(), PMString::kNoTranslate);
        values.components = {0, 1, 1, 0};
        std::string error;
        // The `true` flag, unlike the unnamed colour added with `false` in the undo test, gives
        // the swatch a row in the Swatches panel.
        const UID uid = pagehost::swatch::NewSwatch(db, values, true, error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // An empty vector stands for a panel that can't be queried as a widget node, so callers can
    // compare sizes without a null check.
    static std::vector<IPMUnknown*> Rows(const char* panel) {
        InterfacePtr<pagehost::ui::IWidgetNode> node(pagehost::ui::FindPanel(panel), UseDefaultIID());
        return node ? node->Children() : std::vector<IPMUnknown*>();
    }
    // A widget without text data reads as the empty string, so such rows still compare cleanly in
    // `Texts`.
    static std::string Text(IPMUnknown* widget) {
        InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
        return text ? text->GetString().GetUTF8String() : std::string();
    }
    static std::vector<std::string> Texts(const char* panel) {
        std::vector<std::string> texts;
        for (IPMUnknown* row : Rows(panel)) texts.push_back(Text(row));
        return texts;
    }
    // The rows every document's Swatches panel starts with: the standard swatches in panel order.
    static std::vector<std::string> Standard(std::vector<std::string> after = {}) {
        std::vector<std::string> texts{"[None]", "[Registration]", "[Paper]", "[Black]"};
        texts.insert(texts.end(), after.begin(), after.end());
        return texts;
    }
};

TEST_F(HostPanelsTest, NamesAreOnePerKindAndListedInTheOrderAdded) {
    IDataBase* db = doc::NewDocument();
    ASSERT_NE(db, nullptr);
    const UID head = Add(db, ContentKind::kParagraphStyle, "Red");
    const UID body = Add(db, ContentKind::kParagraphStyle, "Body");
    const UID cell = Add(db, ContentKind::kCellStyle, "Red");  // another kind may share a name
    EXPECT_EQ(doc::ContentList(db, ContentKind::kParagraphStyle), (std::vector<UID>{head, body}));
    EXPECT_EQ(doc::ContentList(db, ContentKind::kCellStyle), (std::vector<UID>{cell}));
    EXPECT_TRUE(doc::ContentList(db, ContentKind::kCharacterStyle).empty());

    // Each case pairs a refused add with a fragment of its error message; only the fragment is
    // matched, so fuller wording still passes.
    struct Refused {
        IDataBase* db;
        ContentKind kind;
        const char* name;
        const char* reason;
    };
    // Three refusals: a name repeated within the same kind, an empty name, and a null document.
    for (const Refused& c :
         {Refused{db, ContentKind::kParagraphStyle, "Red", "already has a paragraph style named Red"},
          Refused{db, ContentKind::kLayer, "", "needs a name"},
          Refused{nullptr, ContentKind::kLayer, "Layer 1", "no document"}}) {
        std::string error;
        EXPECT_EQ(doc::AddContent(c.db, c.kind, PMString(c.name), error), kInvalidUID) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // None of the refused adds left anything behind: the paragraph list still holds only Red and
    // Body.
    EXPECT_EQ(doc::ContentList(db, ContentKind::kParagraphStyle).size(), 2u);
}

TEST_F(HostPanelsTest, NamesTravelInTheDocumentFile) {
    IDataBase* db = doc::NewDocument();
    Add(db, ContentKind::kLayer, "Layer 1");
    Add(db, ContentKind::kObjectStyle, "Frames");
    Add(db, ContentKind::kCellStyle, "Header");
    const std::string path = (dir_ / "content.phd").string();
    std::string error;
    ASSERT_TRUE(doc::SaveDocument(db, path, error)) << error;
    // The document is closed before the file is opened, so the lists read below can only come from
    // what was saved.
    doc::CloseDocument(db);
    IDataBase* opened = doc::OpenDocument(path, error);
    ASSERT_NE(opened, nullptr) << error;
    // Each kind must hold exactly the one name added to it, read back through its new UID.
    for (const auto& [kind, name] :
         std::vector<std::pair<ContentKind, std::string>>{{ContentKind::kLayer, "Layer 1"},
                                                          {ContentKind::kObjectStyle, "Frames"},
                                                          {ContentKind::kCellStyle, "Header"}}) {
        const std::vector<UID> uids = doc::ContentList(opened, kind);
        ASSERT_EQ(uids.size(), 1u) << name;
        EXPECT_EQ(doc::ContentName(opened, uids[0]).GetUTF8String(), name);
    }
}

// Only a swatch UID gets a name from the utilities; a style UID, an invalid UID or a null database
// each give an empty name.
TEST_F(HostPanelsTest, SwatchUtilitiesNameSwatchesOnly) {
    IDataBase* db = doc::NewDocument();
    const UID red = NewSwatch(db, "Red");
    const UID style = Add(db, ContentKind::kParagraphStyle, "Body");
    InterfacePtr<ISwatchUtils> utils(UtilsBoss::QueryUtils<ISwatchUtils>());
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->GetSwatchName(db, red).GetUTF8String(), "Red");
    EXPECT_TRUE(utils->GetSwatchName(db, style).IsEmpty());
    EXPECT_TRUE(utils->GetSwatchName(db, kInvalidUID).IsEmpty());
    EXPECT_TRUE(utils->GetSwatchName(nullptr, red).IsEmpty());
}

TEST_F(HostPanelsTest, RowsCarryWhatTheContextMenusRead) {
    IDataBase* db = doc::NewDocument();
    const UID layer = Add(db, ContentKind::kLayer, "Layer 1");
    const UID red = NewSwatch(db, "Red");
    InterfacePtr<ISwatchList> list(pagehost::swatch::QuerySwatchList(db));
    ASSERT_TRUE(list);
    // Every named swatch in panel order, the standard ones shown in brackets; the utilities name
    // each as the swatch list does, which is what the slot actions look up.
    ASSERT_EQ(Texts("Swatches"), Standard({"Red"}));
    const std::vector<IPMUnknown*> rows = Rows("Swatches");
    InterfacePtr<ISwatchUtils> utils(UtilsBoss::QueryUtils<ISwatchUtils>());
    // The utilities name the standard swatches without brackets, unlike the rows. FindSwatch given
    // that bare name must return the same UIDRef, which is how a row's swatch is found again by
    // name.
    const char* const names[] = {"None", "Registration", "Paper", "Black", "Red"};
    // Row i stands for list entry i, so the panel order and the swatch list order are the same.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(GetClass(rows[i]), pagehost::ui::kSwatchRowWidgetBoss) << i;
        InterfacePtr<IUIDData> data(rows[i], IID_IUIDDATA);
        InterfacePtr<IUIDRefData> ref(rows[i], IID_IUIDREFDATA);
        ASSERT_TRUE(data && ref) << i;
        const UIDRef swatch(db, list->GetNthSwatch(static_cast<int32>(i)));
        EXPECT_EQ(data->GetRef(), swatch) << i;
        EXPECT_EQ(ref->GetRef(), swatch) << i;
        EXPECT_EQ(utils->GetSwatchName(db, swatch.GetUID()).GetUTF8String(), names[i]) << i;
        EXPECT_EQ(list->FindSwatch(utils->GetSwatchName(db, swatch.GetUID())), swatch) << i;
    }
    // Red, added after the four standard swatches, is list index 4.
    EXPECT_EQ(list->GetNthSwatch(4), red);
    // A person clicks a layer's name: the row around the cell names the layer.
    const std::vector<IPMUnknown*> layers = Rows("Layers");
    ASSERT_EQ(layers.size(), 1u);
    // Searching by name finds the name cell, not the row, as the inequality below checks.
    IPMUnknown* cell = pagehost::ui::FindWidgetByName(pagehost::ui::FindPanel("Layers"), "Layer 1");
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell, layers[0]);
    InterfacePtr<IWidgetParent> parent(cell, UseDefaultIID());
    // QueryParentFor walks up from the cell to the nearest parent that has IUIDData, which is the
    // layer's row.
    InterfacePtr<IUIDData> row(AdoptAs<IUIDData>(parent->QueryParentFor(IID_IUIDDATA)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetRef(), UIDRef(db, layer));
}

TEST_F(HostPanelsTest, RowsFollowTheFrontDocumentAndStayWhileItsListDoesNot) {
    // With no document open, the Swatches panel has no rows.
    EXPECT_TRUE(Rows("Swatches").empty()) << "no rows without a document";
    IDataBase* first = doc::NewDocument();
    NewSwatch(first, "Red");
    const std::vector<IPMUnknown*> before = Rows("Swatches");
    ASSERT_EQ(before.size(), 5u);
    // Reading the rows again gives the same widget pointers, so rows are not rebuilt while the
    // list is unchanged.
    EXPECT_EQ(Rows("Swatches"), before) << "an unchanged list keeps its row widgets";

    // The new document becomes the front one, and the panel switches to its list, which holds only
    // the standard swatches.
    IDataBase* second = doc::NewDocument();
    EXPECT_EQ(Texts("Swatches"), Standard());
    NewSwatch(second, "Green");
    NewSwatch(second, "Blue");
    const std::vector<IPMUnknown*> rows = Rows("Swatches");
    EXPECT_EQ(Texts("Swatches"), Standard({"Green", "Blue"}));
    InterfacePtr<IControlView> view(rows[1], IID_ICONTROLVIEW);
    // rows[1] sits below row 0, so its top is greater than zero.
    EXPECT_GT(view->GetFrame().Top(), 0) << "rows stack downwards";

    // Closing the front document brings the panel back to the first document's list; closing the
    // last one empties it.
    doc::CloseDocument(second);
    EXPECT_EQ(Texts("Swatches"), Standard({"Red"}));
    doc::CloseDocument(first);
    EXPECT_TRUE(Rows("Swatches").empty());
}

TEST_F(HostPanelsTest, NamedWidgetsAreSoughtInShownPanelsOnly) {
    IDataBase* db = doc::NewDocument();
    NewSwatch(db, "Red");
    // FindNamedWidget skips panels that aren't shown, so Red isn't found even though its row
    // exists.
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
    constexpr int kSwatches = 50;  // after the 4 standard ones; the panel shows 20 rows of 20 points
    // 50 added swatches plus the 4 standard ones give 54 rows, indexes 0 to 53.
    constexpr int kRows = kSwatches + 4;
    for (int i = 0; i < kSwatches; ++i) NewSwatch(db, "S" + std::to_string(i));
    // Row N of the whole list as the panel shows it.
    const auto rowText = [](int n) {
        return n < 4 ? Standard()[static_cast<size_t>(n)] : "S" + std::to_string(n - 4);
    };
    IPMUnknown* panel = pagehost::ui::FindPanel("Swatches");
    std::vector<IPMUnknown*> rows = Rows("Swatches");
    // Only the 20 rows in view are widgets, starting from the top of the list.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(Text(rows.front()), "[None]");

    // Naming a row out of view scrolls it in as the last row, by text (as shown, in any case)
    // and by ROWID@N alike; a row in view leaves the panel where it is.
    struct Case {
        const char* name;
        int row;
        int first;
    };
    // The cases run in order, and each one starts from the scroll position the case before it
    // left. "S30" is row 34, out of view, so it is scrolled in as the last row and the first row
    // becomes 34 − 19 = 15. "0x7B50@45" gives 45 − 19 = 26. "s49" matches S49 regardless of case:
    // row 53, first row 34. Row 0 can't be last, so the first row stops at 0. After that,
    // "[paper]" (row 2) and "S15" (row 19) are both in view and leave the first row at 0.
    for (const Case& c : {Case{"S30", 34, 15}, Case{"0x7B50@45", 45, 26}, Case{"s49", 53, 34},
                          Case{"0x7B50@0", 0, 0}, Case{"[paper]", 2, 0}, Case{"S15", 19, 0}}) {
        IPMUnknown* row = pagehost::ui::FindWidgetByName(panel, c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(Text(row), rowText(c.row)) << c.name;
        InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
        // The data of the found row must be the UIDRef of list entry `c.row`, whether or not the
        // row was in view before.
        InterfacePtr<ISwatchList> list(pagehost::swatch::QuerySwatchList(db));
        EXPECT_EQ(data->GetRef(), UIDRef(db, list->GetNthSwatch(c.row))) << c.name;
        rows = Rows("Swatches");
        ASSERT_EQ(rows.size(), 20u) << c.name;
        EXPECT_EQ(Text(rows.front()), rowText(c.first)) << c.name;
        InterfacePtr<IControlView> view(rows.front(), IID_ICONTROLVIEW);
        EXPECT_EQ(view->GetFrame().Top(), 0) << "the first row in view stands at the top";
    }
    // Index 54 is one past the last row, and S50 doesn't exist yet, so neither name finds a row.
    EXPECT_EQ(pagehost::ui::FindWidgetByName(panel, "0x7B50@" + std::to_string(kRows)), nullptr);
    EXPECT_EQ(pagehost::ui::FindWidgetByName(panel, "S50"), nullptr);
    EXPECT_EQ(pagehost::ui::FindWidgetByName(panel, "Paper"), nullptr)
        << "a standard swatch shows in brackets";

    // Scrolling stays within the list; the print lists every row, in view or not.
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, 1000), kRows - 20);
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, -4), 0);
    EXPECT_EQ(pagehost::ui::ScrollListPanel(pagehost::ui::FindPanel("Color"), 0), -1);
    std::ostringstream printed;
    pagehost::ui::PrintWidgetTree(panel, printed);
    const std::string text = printed.str();
    // The print has one line for each of the 54 rows plus one more line, 55 in all, even though
    // only 20 rows are widgets.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kRows + 1);
    // [Black] and S0 are printed on adjacent lines, so the added swatches follow the standard ones
    // directly, each as an indented static-text row.
    EXPECT_NE(text.find("  #0x7B50 static-text \"[Black]\"\n  #0x7B50 static-text \"S0\"\n"),
              std::string::npos);
    EXPECT_NE(text.find("  #0x7B50 static-text \"S49\"\n"), std::string::npos);

    // A swatch added out of view leaves the rows in view as they are; scrolled to, it is there.
    const std::vector<IPMUnknown*> inView = Rows("Swatches");
    NewSwatch(db, "S50");
    EXPECT_EQ(Rows("Swatches"), inView);
    // With 55 rows the last scroll position becomes 35, that is kRows − 19, and the new swatch is
    // then the last row in view.
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, 1000), kRows - 19);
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
    // The panel's widget ID, the tree's widget ID and the class IDs are fixed values, checked here
    // as given.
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
        // The row's tree node ID wraps the same UID that its IUIDData holds, so the tree and the
        // context data agree on every row.
        EXPECT_EQ(TreeNodePtr<UIDNodeID>(nodeData->Get())->GetUID(), data->GetRef().GetUID());
        names.push_back(Text(row));
        uids.push_back(data->GetRef().GetUID());
    }
    // The three bracketed standard entries come first, then the Frames group, then Photo inside
    // it, then Caption from the root. The group is listed ahead of what it holds.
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
    // Children 4 and 5 are Photo and Caption. A plain click on one and a toggle click on the other
    // leave both selected, because the tree allows multiple selection.
    ASSERT_TRUE(pagehost::ui::ClickWidget(node->Children()[4], clickError)) << clickError;
    ASSERT_TRUE(
        pagehost::ui::ClickWidgetHolding(node->Children()[5], pagehost::ui::ClickKeys::kToggle, clickError));
    NodeIDList selected;
    controller->GetSelectedItems(selected);
    EXPECT_EQ(selected.size(), 2u);
    // The rename shows in the panel with no further call; once the document is closed, the name is
    // no longer found.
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
        // panelID and treeID are the expected widget IDs, and treeClass and rowClass the expected
        // class IDs for each panel.
        uint32_t panelID, treeID, treeClass, rowClass;
    };
    for (const Case& c : {Case{"Paragraph Styles", kParagraph, 0x2111, 0x2101, 0x211C, 0x211D},
                          Case{"Character Styles", kCharacter, 0x2112, 0x2103, 0x2102, 0x210F},
                          Case{"Table Styles", kTable, 0x7B45, 0x7B5A, 0x7B32, 0x2040D},
                          Case{"Cell Styles", kCell, 0x7B46, 0x7B5B, 0x7B33, 0x2040E}}) {
        std::string error;
        UID head = kInvalidUID;
        // Paragraph and character styles are made through the text API with a paragraph flag;
        // table and cell styles are made through the table-style API with a StyleKind.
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
    // The table styles tree starts with the standard styles, their stored keys shown translated.
    InterfacePtr<pagehost::ui::IWidgetNode> tables(
        pagehost::ui::FindWidgetBoss(pagehost::ui::FindPanel("Table Styles"), WidgetID(0x7B5A)),
        UseDefaultIID());
    ASSERT_GE(tables->Children().size(), 2u);
    EXPECT_EQ(Text(tables->Children()[0]), "[No Table Style]");
    EXPECT_EQ(Text(tables->Children()[1]), "[Basic Table]");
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
    // The row count covers the whole tree, including the rows ahead of the 50 styles, so
    // firstStyle is the index of Style 0. If the tree held 52 rows, Style 0 would be row 2 and
    // Style 2 would be row 4.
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
    // "0x7B52@" followed by an index addresses a row by its index over the whole tree, counting
    // firstStyle + 2 to reach Style 2.
    EXPECT_EQ(Text(pagehost::ui::FindWidgetByName(panel, "0x7B52@" + std::to_string(firstStyle + 2))),
              "Style 2");
    // The scroll position stops at rows − 20 at the bottom and at 0 at the top.
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, 1000), rows - 20);
    EXPECT_EQ(pagehost::ui::ScrollListPanel(panel, -3), 0);

    // Rows count over the whole tree: a row out of view is selected by its index, and a range
    // selected with Shift reaches across rows that have no widget.
    InterfacePtr<ITreeViewController> controller(tree, IID_ITREEVIEWCONTROLLER);
    ASSERT_TRUE(pagehost::ui::ShowPanel(WidgetID(0x2111), true));
    // Setting the tree's value to a row index selects that row even though it has no widget; index
    // firstStyle + 45 is Style 45.
    ASSERT_TRUE(pagehost::ui::SetWidgetValue(tree, std::to_string(firstStyle + 45), error)) << error;
    NodeIDList selected;
    controller->GetSelectedItems(selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(TreeNodePtr<UIDNodeID>(selected[0])->GetUID(), styles[45]);
    // A click on Style 0 and a Shift click on Style 30 select Styles 0 to 30, 31 rows, across rows
    // that have no widget.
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
    // One "#0x7B52 " entry is printed per tree row, so the count must equal the row count.
    for (size_t at = text.find("#0x7B52 "); at != std::string::npos; at = text.find("#0x7B52 ", at + 1))
        ++listed;
    EXPECT_EQ(listed, rows);
    // Style 49 is outside the selected range and prints value=-; Style 25 lies inside 0 to 30 and
    // prints value=selected.
    EXPECT_NE(text.find("#0x7B52 tree-row \"Style 49\" value=-\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#0x7B52 tree-row \"Style 25\" value=selected\n"), std::string::npos) << text;

    // A style added later is a row of the tree at once.
    ASSERT_NE(
        pagehost::text::NewTextStyle(db, true, PMString("Style 50"), kInvalidUID, kInvalidUID, {}, error),
        kInvalidUID);
    EXPECT_NE(pagehost::ui::FindWidgetByName(pagehost::ui::FindPanel("Paragraph Styles"), "Style 50"),
              nullptr);
    // The row count grows by one, while the tree still keeps only 20 row widgets.
    EXPECT_EQ(mgr->GetNumRows(), rows + 1);
    EXPECT_EQ(node->Children().size(), 20u);
}

TEST_F(HostPanelsTest, SwatchRowsFollowTheSwatchListThroughChangesUndoAndRedo) {
    IDataBase* db = doc::NewDocument();
    const UID red = NewSwatch(db, "Red");
    NewSwatch(db, "Blue");
    std::string error;
    // Red is deleted before Green is added, so undo takes back Green first and the deletion
    // second.
    ASSERT_TRUE(pagehost::swatch::DeleteSwatch(db, red, error)) << error;
    const UID green = NewSwatch(db, "Green");
    EXPECT_EQ(Texts("Swatches"), Standard({"Blue", "Green"}));
    // Undone, the deletion brings Red back in its place in the panel order.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Texts("Swatches"), Standard({"Blue"}));
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Texts("Swatches"), Standard({"Red", "Blue"}));
    // The two redos reapply the deletion and then the addition of Green, in that order.
    ASSERT_TRUE(pagehost::cmd::Redo());
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_EQ(Texts("Swatches"), Standard({"Blue", "Green"}));
    // Moved to the top of the panel order and renamed: the rows follow both.
    ASSERT_TRUE(pagehost::swatch::MoveSwatch(db, green, 0, error)) << error;
    // The swatch's current values are copied and only the name is changed, so the change command
    // alters nothing else.
    SwatchValues renamed = *pagehost::swatch::ValuesOf(db, green);
    renamed.name = PMString("Leaf", PMString::kNoTranslate);
    ASSERT_TRUE(pagehost::swatch::ChangeSwatch(db, green, renamed, error)) << error;
    EXPECT_EQ(Texts("Swatches"),
              (std::vector<std::string>{"Leaf", "[None]", "[Registration]", "[Paper]", "[Black]", "Blue"}));
    // An unnamed colour is in the colour list only, not a row.
    SwatchValues loose;
    loose.components = {1, 0, 0, 0};
    // The colour has no name and is added with `false`, so the panel keeps its 6 rows.
    ASSERT_NE(pagehost::swatch::NewSwatch(db, loose, false, error), kInvalidUID) << error;
    EXPECT_EQ(Rows("Swatches").size(), 6u);
}

TEST_F(HostPanelsTest, ADocumentHoldingThePanelsFormerSwatchObjectsOpensAndKeepsThemVerbatim) {
    // Before the panel showed the swatch list, `add swatch` made objects of class 0x7B02 with a
    // name (implementation 0x7B11). A document holding them opens, shows its real swatch list
    // and writes those records back as they were.
    IDataBase* db = doc::NewDocument();
    NewSwatch(db, "Red");
    const std::string path = (dir_ / "former.phd").string();
    std::string error;
    ASSERT_TRUE(doc::SaveDocument(db, path, error)) << error;
    doc::CloseDocument(db);
    // The magic must match what SaveDocument writes, or parsing the saved file fails.
    constexpr pagehost::db::RecordFileMagic kMagic = {'P', 'H', 'D', 'O', 'C', 'M', 'T', '1'};
    // Reads the whole file on each call; it is used again after the document is saved a second
    // time.
    const auto read = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8>(std::istreambuf_iterator<char>(in), {});
    };
    std::vector<pagehost::db::PersistentRecord> records;
    std::string why;
    ASSERT_TRUE(pagehost::db::ParseRecordFile(read(), kMagic, "document file", records, why)) << why;
    // New records take the UID one above the highest saved UID, so they can't collide with an
    // existing record.
    uint32 top = 0;
    for (const auto& r : records) top = std::max(top, r.uid.Get());
    pagehost::db::PersistentRecord object;
    object.uid = UID(top + 1);
    object.cls = ClassID(0x7B02);
    object.plugin = records.front().plugin;
    // The second record shares the object's UID, class and plugin, and adds implementation 0x7B11,
    // the first record's version and the given bytes.
    pagehost::db::PersistentRecord name = object;
    name.impl = ImplementationID(0x7B11);
    name.major = records.front().major;
    name.minor = records.front().minor;
    name.bytes = {0, 0, 0, 3, 'O', 0, 'l', 0, 'd', 0};
    records.push_back(object);
    records.push_back(name);
    const std::vector<uint8> written = pagehost::db::WriteRecordFile(kMagic, records);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));

    std::vector<std::string> warnings;
    IDataBase* opened = doc::OpenDocument(path, error, &warnings);
    ASSERT_NE(opened, nullptr) << error;
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(Texts("Swatches"), Standard({"Red"}));
    // An empty path saves to the file the document was opened from, which `read` then parses
    // again.
    ASSERT_TRUE(doc::SaveDocument(opened, std::string(), error)) << error;
    doc::CloseDocument(opened);
    std::vector<pagehost::db::PersistentRecord> again;
    ASSERT_TRUE(pagehost::db::ParseRecordFile(read(), kMagic, "document file", again, why)) << why;
    // The kept record is found by its implementation ID, and its class and bytes must be
    // unchanged.
    const auto kept = std::find_if(again.begin(), again.end(),
                                   [](const auto& r) { return r.impl == ImplementationID(0x7B11); });
    ASSERT_NE(kept, again.end());
    EXPECT_EQ(kept->cls, ClassID(0x7B02));
    EXPECT_EQ(kept->bytes, name.bytes);
}

}  // namespace
