// Table and cell styles: the standard styles of every workspace, the two managers and their
// groups, the edit commands (settings copied, the cycle refused, undo and redo) and styles
// travelling in the document file.
#include <gtest/gtest.h>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "HostFixture.h"
#include "ICommand.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ITableStyleUtils.h"
#include "InterfacePtr.h"
#include "ObjectStyleIDs.h"
#include "SessionWorkspace.h"
#include "SwatchEdit.h"
#include "CreateObject.h"
#include "TableStyleEdit.h"
#include "TableStyleIDs.h"
#include "TextEdit.h"

namespace {

namespace ts = pagehost::tablestyle;
using pagehost::cmd::Redo;
using pagehost::cmd::Undo;
using ts::StyleKind;

// Builds a PMString marked kNoTranslate, so names are stored and found exactly as written.
PMString Name(const char* text) { return PMString(text, PMString::kNoTranslate); }

class TableStyleTest : public HostFixture {
protected:
    // The table and cell style managers are queried once and held for the whole test.
    void SetUp() override {
        StartHost("tablestyle", "");
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        tables_ = InterfacePtr<IStyleGroupManager>(ts::QueryStyleManager(db_, StyleKind::kTable));
        cells_ = InterfacePtr<IStyleGroupManager>(ts::QueryStyleManager(db_, StyleKind::kCell));
        ASSERT_TRUE(tables_ && cells_);
    }
    // Both managers are released before the base fixture's teardown runs, so no reference held by
    // this fixture outlives it.
    void TearDown() override {
        tables_.reset();
        cells_.reset();
        HostFixture::TearDown();
    }
    // Creates a style with no attribute list, and optionally a based-on style and a group. On
    // failure it logs the error and returns kInvalidUID.
    UID Style(StyleKind kind, const char* name, UID basedOn = kInvalidUID, UID group = kInvalidUID) {
        std::string error;
        const UID uid = ts::NewStyle(db_, kind, Name(name), basedOn, group, nullptr, error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    InterfacePtr<IStyleInfo> Info(UID style) { return InstantiateAs<IStyleInfo>(db_, style, IID_ISTYLEINFO); }
    // Returns 999999 when the style has no info, which keeps that case apart from the root style's
    // kInvalidUID.
    UID BasedOn(UID style) { return Info(style) ? Info(style)->GetBasedOn() : UID(999999); }
    std::string Shown(UID uid) { return ts::ShownName(db_, uid).GetUTF8String(); }
    // Lists shown names in the order Styles returns them; groups do not appear.
    std::vector<std::string> Names(StyleKind kind) {
        std::vector<std::string> names;
        for (UID uid : ts::Styles(db_, kind)) names.push_back(Shown(uid));
        return names;
    }
    // Only basedOn is set, and the other edit fields keep their defaults.
    bool Rebase(UID style, UID basedOn, std::string& error) {
        ts::StyleEdit edit;
        edit.basedOn = basedOn;
        return ts::EditStyle(db_, style, edit, error);
    }

    IDataBase* db_ = nullptr;
    InterfacePtr<IStyleGroupManager> tables_, cells_;
};

TEST_F(TableStyleTest, EveryWorkspaceHasTheStandardStyles) {
    // Both the new document and the session workspace database must hold the same standard styles.
    for (IDataBase* db : {db_, pagehost::db::GetWorkspaceDataBase()}) {
        InterfacePtr<IStyleGroupManager> tables(ts::QueryStyleManager(db, StyleKind::kTable));
        InterfacePtr<IStyleGroupManager> cells(ts::QueryStyleManager(db, StyleKind::kCell));
        ASSERT_TRUE(tables && cells);
        EXPECT_EQ(ts::ShownName(db, tables->GetRootStyleUID()).GetUTF8String(), "[No Table Style]");
        EXPECT_EQ(ts::ShownName(db, tables->GetDefaultStyleUID()).GetUTF8String(), "[Basic Table]");
        EXPECT_EQ(ts::ShownName(db, cells->GetRootStyleUID()).GetUTF8String(), "[None]");
        // In the cell manager the default style and the root style are the same style.
        EXPECT_EQ(cells->GetDefaultStyleUID(), cells->GetRootStyleUID());
        // The default table style is found by its "$ID/" key, while ShownName gives the bracketed
        // form.
        EXPECT_EQ(tables->FindByName(Name("$ID/[Basic Table]")), tables->GetDefaultStyleUID());
    }
    // The chain runs [Basic Table] to [No Table Style] to nothing.
    EXPECT_EQ(BasedOn(tables_->GetDefaultStyleUID()), tables_->GetRootStyleUID());
    EXPECT_EQ(BasedOn(tables_->GetRootStyleUID()), kInvalidUID);
    EXPECT_EQ(Info(tables_->GetDefaultStyleUID())->GetStyleType(), IStyleInfo::kOtherStyle);
    // Setting up the standard styles leaves the new document unmodified.
    EXPECT_FALSE(db_->IsModified());
}

TEST_F(TableStyleTest, ManagersKeepTheirOwnStylesAndGroups) {
    std::string error;
    // Outer's result is not checked on its own. Inner, which is made under outer, is checked
    // instead.
    const UID outer = ts::NewStyleGroup(db_, StyleKind::kTable, Name("Outer"), kInvalidUID, error);
    const UID inner = ts::NewStyleGroup(db_, StyleKind::kTable, Name("Inner"), outer, error);
    ASSERT_NE(inner, kInvalidUID) << error;
    const UID grid = Style(StyleKind::kTable, "Grid", kInvalidUID, inner);
    const UID head = Style(StyleKind::kCell, "Grid");  // the same name in the other manager
    EXPECT_EQ(tables_->FindByName(Name("Grid")), grid);
    EXPECT_EQ(cells_->FindByName(Name("Grid")), head);
    EXPECT_EQ(pagehost::text::ParentGroup(db_, grid), inner);
    EXPECT_EQ(pagehost::text::ParentGroup(db_, inner), outer);
    // Styles only: the root first, then the default, then Grid; the groups Outer and Inner are
    // left out.
    EXPECT_EQ(Names(StyleKind::kTable),
              (std::vector<std::string>{"[No Table Style]", "[Basic Table]", "Grid"}));
    EXPECT_EQ(Names(StyleKind::kCell), (std::vector<std::string>{"[None]", "Grid"}));

    // Groups show to the tree walk, not to the walk for styles.
    InterfacePtr<IStyleGroupHierarchy> root(
        InstantiateAs<IStyleGroupHierarchy>(db_, tables_->GetRootHierarchyUID(), IID_ISTYLEGROUPHIERARCHY));
    UIDList all(db_);
    root->GetDescendants(all, IID_ISTYLEGROUPHIERARCHY);
    // Five is the three table styles listed above plus the two groups.
    EXPECT_EQ(all.Length(), 5);

    // A name taken in its manager, a group of the other tree, a based-on style of the other kind.
    EXPECT_EQ(ts::NewStyle(db_, StyleKind::kTable, Name("Grid"), kInvalidUID, kInvalidUID, nullptr, error),
              kInvalidUID);
    EXPECT_EQ(ts::NewStyle(db_, StyleKind::kCell, Name("Body"), kInvalidUID, inner, nullptr, error),
              kInvalidUID);
    EXPECT_EQ(ts::NewStyle(db_, StyleKind::kCell, Name("Body"), grid, kInvalidUID, nullptr, error),
              kInvalidUID);
    EXPECT_EQ(ts::NewStyle(db_, StyleKind::kCell, Name(""), kInvalidUID, kInvalidUID, nullptr, error),
              kInvalidUID);

    // The utilities make styles too, and tell the kinds apart.
    InterfacePtr<ITableStyleUtils> utils(UtilsBoss::QueryUtils<ITableStyleUtils>());
    ASSERT_TRUE(utils);
    // The workspace object is instantiated from the workspace UID that the swatch helper returns.
    InterfacePtr<IPMUnknown> workspace(::Instantiate(pagehost::swatch::WorkspaceOf(db_), IID_IUNKNOWN));
    UID made;
    ASSERT_EQ(utils->CreateCellStyle(nullptr, workspace.get(), Name("Body"), head, kInvalidUID, &made),
              kSuccess);
    EXPECT_EQ(BasedOn(made), head);
    EXPECT_TRUE(utils->IsCellStyle(UIDRef(db_, made)));
    EXPECT_FALSE(utils->IsTableStyle(UIDRef(db_, made)));
    // A cell style as the based-on of a table style fails, and the out parameter is reset to
    // kInvalidUID.
    EXPECT_EQ(utils->CreateTableStyle(nullptr, workspace.get(), Name("Body 2"), made, kInvalidUID, &made),
              kFailure);
    EXPECT_EQ(made, kInvalidUID);
}

TEST_F(TableStyleTest, EditCommandsChangeSettingsAndRefuseCycles) {
    // The chain is C based on B, and B based on A, which rests on the cell root.
    const UID a = Style(StyleKind::kCell, "A");
    const UID b = Style(StyleKind::kCell, "B", a);
    const UID c = Style(StyleKind::kCell, "C", b);
    std::string error;
    // A cycle, directly or through the chain, changes nothing and leaves no undo step.
    const size_t steps = pagehost::cmd::UndoHistory().size();
    // Basing A on itself, or on C whose chain already reaches A, is refused each time, and A stays
    // on the root.
    for (UID basedOn : {a, c}) {
        EXPECT_FALSE(Rebase(a, basedOn, error));
        EXPECT_EQ(BasedOn(a), cells_->GetRootStyleUID());
    }
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), steps);
    // The root style is not edited; a based-on style of the other kind is refused.
    EXPECT_FALSE(Rebase(cells_->GetRootStyleUID(), a, error));
    EXPECT_FALSE(Rebase(c, tables_->GetDefaultStyleUID(), error));

    const PMString renamed = Name("Body");
    ts::StyleEdit edit;
    // edit.name points at renamed, which must still exist when EditStyle runs.
    edit.name = &renamed;
    edit.basedOn = a;
    ASSERT_TRUE(ts::EditStyle(db_, c, edit, error)) << error;
    EXPECT_EQ(Shown(c), "Body");
    EXPECT_EQ(BasedOn(c), a);
    EXPECT_EQ(cells_->FindByName(renamed), c);
    // The undo step is named after the kind of style edited.
    EXPECT_EQ(pagehost::cmd::UndoHistory().back(), "Edit Cell Style");
    const PMString taken = Name("A");
    edit.name = &taken;
    // The edit still carries basedOn a, but the name A is taken, so the whole edit fails.
    EXPECT_FALSE(ts::EditStyle(db_, c, edit, error));

    // One undo reverts both the name and the based-on, and the old name is findable again.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Shown(c), "C");
    EXPECT_EQ(BasedOn(c), b);
    EXPECT_EQ(cells_->FindByName(renamed), kInvalidUID);
    EXPECT_EQ(cells_->FindByName(Name("C")), c);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Shown(c), "Body");
    EXPECT_EQ(BasedOn(c), a);
}

TEST_F(TableStyleTest, EditCommandAsPlugInsSetItUp) {
    const UID grid = Style(StyleKind::kTable, "Grid");
    const UID plain = Style(StyleKind::kTable, "Plain");
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEditTableStyleCmdBoss));
    InterfacePtr<IUIDData> target(cmd.get(), IID_IUIDDATA);
    InterfacePtr<IStyleInfo> settings(cmd.get(), IID_ISTYLEINFO);
    ASSERT_TRUE(cmd && target && settings);
    // The command is set up by hand, with the workspace item list, the target, a name and a
    // based-on. The name stays Grid; only the based-on changes to Plain.
    cmd->SetItemList(UIDList(pagehost::swatch::WorkspaceOf(db_)));
    target->Set(UIDRef(db_, grid));
    settings->SetName(Name("Grid"));
    settings->SetBasedOn(plain);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    EXPECT_EQ(BasedOn(grid), plain);
    EXPECT_EQ(pagehost::cmd::UndoHistory().back(), "Edit Table Style");

    // A target of the other kind fails: the cell-style command does not edit table styles.
    InterfacePtr<ICommand> wrong(CmdUtils::CreateCommand(kEditCellStyleCmdBoss));
    InterfacePtr<IUIDData> wrongTarget(wrong.get(), IID_IUIDDATA);
    InterfacePtr<IStyleInfo> wrongSettings(wrong.get(), IID_ISTYLEINFO);
    wrong->SetItemList(UIDList(pagehost::swatch::WorkspaceOf(db_)));
    wrongTarget->Set(UIDRef(db_, grid));
    wrongSettings->SetName(Name("Grid"));
    EXPECT_NE(CmdUtils::ProcessCommand(wrong.get()), kSuccess);
    // The failed command leaves a global error code, which is reset so it cannot affect later
    // steps or teardown.
    ErrorUtils::PMResetGlobalErrorCode();
}

TEST_F(TableStyleTest, StylesTravelInTheDocumentFile) {
    std::string error;
    const UID group = ts::NewStyleGroup(db_, StyleKind::kCell, Name("Heads"), kInvalidUID, error);
    const UID head = Style(StyleKind::kCell, "Head", kInvalidUID, group);
    const UID sub = Style(StyleKind::kCell, "Sub", head);
    Style(StyleKind::kTable, "Grid");
    // dir_ comes from the host fixture.
    const std::string path = (dir_ / "tablestyles.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, path, error)) << error;
    // The names are recorded before closing, so they can be compared after reopening.
    const auto tableNames = Names(StyleKind::kTable);
    const auto cellNames = Names(StyleKind::kCell);
    // The managers refer into the document, so they are released before it closes.
    tables_.reset();
    cells_.reset();
    pagehost::document::CloseDocument(db_);
    db_ = pagehost::document::OpenDocument(path, error);
    ASSERT_NE(db_, nullptr) << error;
    cells_ = InterfacePtr<IStyleGroupManager>(ts::QueryStyleManager(db_, StyleKind::kCell));
    EXPECT_EQ(Names(StyleKind::kTable), tableNames);
    EXPECT_EQ(Names(StyleKind::kCell), cellNames);
    // UIDs, based-on links and group parents all survive the save and reopen.
    EXPECT_EQ(cells_->FindByName(Name("Sub")), sub);
    EXPECT_EQ(BasedOn(sub), head);
    EXPECT_EQ(pagehost::text::ParentGroup(db_, head), group);
}

}  // namespace
