// The dynamic entries of Kestrin Tools' menus, rebuilt by the host before their submenus show:
// slot submenus follow the slot store, assign submenus always offer every slot, and the language
// list takes back the spacing controls' language actions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ActionServices.h"
#include "CmdUtils.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "HostFixture.h"
#include "HostRuntime.h"
#include "IActionManager.h"
#include "IDynamicMenu.h"
#include "IKestrinToolsAction2String.h"
#include "ILanguageList.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "IMenuManager.h"
#include "InterfacePtr.h"
#include "KestrinToolsID.h"

namespace kestrin_test {
namespace {

namespace fs = std::filesystem;
using pagehost::action::ShownEntry;

// (action ID, position) of every item shown directly in a menu.
using Items = std::vector<std::pair<uint32, double>>;

class DynamicMenuTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("dynamic");
        AddSuitePlugins({"KestrinTools.so", "QuarnelCore.so"});
        Start();
    }
    void TearDown() override { HostFixture::TearDown(); }

    static IPMUnknown* ComponentBoss() {
        return pagehost::action::ActionComponent(kKestrinToolsActionComponentBoss);
    }
    static InterfacePtr<IKestrinToolsAction2String> Store() {
        return InterfacePtr<IKestrinToolsAction2String>(ComponentBoss(), UseDefaultIID());
    }
    static Items Shown(const std::vector<std::string>& levels) {
        std::vector<ShownEntry> entries;
        std::string error;
        EXPECT_TRUE(pagehost::action::ShowMenu(levels, nullptr, false, entries, error)) << error;
        Items items;
        for (const ShownEntry& e : entries)
            if (e.kind == ShownEntry::Kind::Item) items.emplace_back(e.action.Get(), e.position);
        return items;
    }
    // The slot items only: some slot submenus hold fixed items of their own too.
    static Items ShownSlots(const std::vector<std::string>& levels, uint32 firstItem) {
        Items slots;
        for (const auto& item : Shown(levels))
            if (item.first >= firstItem && item.first < firstItem + 10) slots.push_back(item);
        return slots;
    }
};

struct SlotCase {
    const char* submenu;  // key below the "Kestrin Tools" menu, then the submenu's own key
    const char* item;
    uint32 firstItem;
    int32 firstKey;
    const char* value;       // a value the submenu shows
    const char* otherValue;  // a non-empty value it must not show (null: every non-empty one shows)
};
const SlotCase kSlotCases[] = {
    {"#ZK#11ADkKestrinLayersMenuItemKey", "#ZK#11ADkKestrinToolsCurrentLayersMenuItemKey", 0x11AD1E, 0x11AD28,
     "BackgroundLAY", nullptr},
    {"#ZK#11ADkKestrinSwatchesMenuItemKey", nullptr, 0x11AD32, 0x11AD3C, "PaperSWT", nullptr},
    {"#ZK#11ADkKestrinStylesMenuItemKey", "#ZK#11ADkKestrinToolsCharacterStylesMenuItemKey", 0x11AD46, 1000,
     "EmphasisSTC", "EmphasisSTP"},
    {"#ZK#11ADkKestrinStylesMenuItemKey", "#ZK#11ADkKestrinToolsParagraphStylesMenuItemKey", 0x11AD50, 1100,
     "BodySTP", "BodySTC"},
    {"#ZK#11ADkKestrinStylesMenuItemKey", "#ZK#11ADkKestrinToolsObjectStylesMenuItemKey", 0x11AD5A, 1200,
     "FrameSTO", "Frame"},
    {"#ZK#11ADkKestrinStylesMenuItemKey", "#ZK#11ADkKestrinToolsTableStylesMenuItemKey", 0x11AD64, 1300,
     "GridSTT", "GridSTL"},
    {"#ZK#11ADkKestrinStylesMenuItemKey", "#ZK#11ADkKestrinToolsCellStylesMenuItemKey", 0x11AD6E, 1400,
     "HeadSTL", "HeadSTT"},
};

std::vector<std::string> Levels(const SlotCase& c) {
    std::vector<std::string> levels{"Main", kKestrinToolsMenuKey, c.submenu};
    if (c.item) levels.push_back(c.item);
    return levels;
}

// Slots 2 and 5 filled: two items, at the slots' own positions, not closed up.
TEST_F(DynamicMenuTest, SlotSubmenusShowFilledSlotsAtTheirOwnPositions) {
    for (const SlotCase& c : kSlotCases) {
        SCOPED_TRACE(c.item ? c.item : c.submenu);
        InterfacePtr<IKestrinToolsAction2String> store = Store();
        ASSERT_TRUE(store);
        EXPECT_EQ(ShownSlots(Levels(c), c.firstItem), Items{});
        store->Set(c.firstKey + 2, PMString(c.value, PMString::kNoTranslate));
        store->Set(c.firstKey + 5, PMString(c.value, PMString::kNoTranslate));
        if (c.otherValue) store->Set(c.firstKey + 7, PMString(c.otherValue, PMString::kNoTranslate));
        EXPECT_EQ(ShownSlots(Levels(c), c.firstItem),
                  (Items{{c.firstItem + 2, 20.0}, {c.firstItem + 5, 50.0}}));
    }
}

// Every showing starts again from the store: an emptied slot's item goes, a new one comes.
TEST_F(DynamicMenuTest, SlotSubmenuFollowsTheStoreBetweenShowings) {
    const SlotCase& swatches = kSlotCases[1];
    InterfacePtr<IKestrinToolsAction2String> store = Store();
    ASSERT_TRUE(store);
    store->Set(swatches.firstKey + 2, PMString("PaperSWT", PMString::kNoTranslate));
    store->Set(swatches.firstKey + 5, PMString("BlackSWT", PMString::kNoTranslate));
    ASSERT_EQ(Shown(Levels(swatches)).size(), 2u);

    store->Remove(swatches.firstKey + 2);
    store->Set(swatches.firstKey + 9, PMString("RedSWT", PMString::kNoTranslate));
    EXPECT_EQ(Shown(Levels(swatches)),
              (Items{{swatches.firstItem + 5, 50.0}, {swatches.firstItem + 9, 90.0}}));
}

// The panels' "Assign To" submenus offer all ten slots, filled or not, on every showing.
TEST_F(DynamicMenuTest, AssignSubmenusAlwaysOfferAllTenSlots) {
    const std::pair<const char*, uint32> menus[] = {
        {"RtMenuLayerPanelItem", 0x11AD28},
        {"RtMenuSwatchesPanel", 0x11AD3C},
        {"RtMenuStyleListItem", 0x11AD78},
        {"RtMenuAObjectStyleListItem", 0x11AD78},
        {"kTabStyUITableStylesPopupMenuPath", 0x11AD78},
        {"kTabStyUICellStylesPopupMenuPath", 0x11AD78},
    };
    InterfacePtr<IKestrinToolsAction2String> store = Store();
    ASSERT_TRUE(store);
    store->Set(0x11AD3C + 3, PMString("PaperSWT", PMString::kNoTranslate));
    for (const auto& [menu, first] : menus) {
        SCOPED_TRACE(menu);
        Items all;
        for (uint32 i = 0; i < 10; ++i) all.emplace_back(first + i, i * 10.0);
        const std::vector<std::string> levels{menu, "#ZK#11ADkKestrinToolsAssignToQXMenuKey"};
        EXPECT_EQ(Shown(levels), all);
        EXPECT_EQ(Shown(levels), all);
    }
}

// The language rebuild first takes back every language action, whoever registered it, and
// nothing outside the forty.
TEST_F(DynamicMenuTest, LanguageRebuildRemovesTheFortyLanguageActionsOnly) {
    InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
    InterfacePtr<IMenuManager> menus(pagehost::action::QueryMenuManager());
    ASSERT_TRUE(actions && menus);
    const PMString path(kKestrinTextMenuPath ":" kRanvikLanguageMenuItemKey, PMString::kNoTranslate);
    const PMString area("Test", PMString::kNoTranslate);
    const uint32 first = kRanvikFirstLanguageActionID.Get();
    for (const uint32 id : {first, first + 7, first + 39, first + 40}) {
        ASSERT_EQ(actions->AddAction(kRanvikActionComponentBoss, ActionID(id),
                                     PMString("Deutsch", PMString::kNoTranslate), area, 0, 0x1,
                                     kInvalidInterfaceID, kFalse),
                  kSuccess);
        menus->AddMenuItem(ActionID(id), path, 100.0, 0, 0);
    }

    InterfacePtr<IDynamicMenu> dynamic(ComponentBoss(), UseDefaultIID());
    ASSERT_TRUE(dynamic);
    dynamic->RebuildMenu(kKestrinLanguageMenuDynamicActionID, nullptr);

    EXPECT_FALSE(actions->IsValidAction(ActionID(first + 39)));
    EXPECT_TRUE(actions->IsValidAction(ActionID(first + 40)));
    // An action that was taken back and registered anew belongs to the spacing controls'
    // component under the workspace language's name, not the stale one.
    EXPECT_NE(actions->GetActionName(ActionID(first + 7)).GetUTF8String(), "Deutsch");
}

// One action per language of the workspace's list, in list order, on the spacing controls'
// component; the entry that names no usable language takes the no-language title and sorts
// ahead of the named ones. A second rebuild leaves the same menu.
TEST_F(DynamicMenuTest, LanguageRebuildRegistersOneActionPerWorkspaceLanguage) {
    InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
    ASSERT_TRUE(actions);
    InterfacePtr<IWorkspace> workspace(host_->Session()->QueryWorkSpace());
    InterfacePtr<ILanguageList> languages(workspace, UseDefaultIID());
    ASSERT_TRUE(languages);
    const int32 count = languages->CountLanguages();
    ASSERT_GT(count, 1);
    ASSERT_LE(count, 40);

    InterfacePtr<IDynamicMenu> dynamic(ComponentBoss(), UseDefaultIID());
    ASSERT_TRUE(dynamic);
    const uint32 first = kRanvikFirstLanguageActionID.Get();
    Items expected;
    for (int pass = 0; pass < 2; ++pass) {
        dynamic->RebuildMenu(kKestrinLanguageMenuDynamicActionID, nullptr);
        Items named;
        expected.clear();
        for (int32 k = 0; k < count; ++k) {
            SCOPED_TRACE(k);
            const LanguageEntry* language = languages->GetNthLanguage(k);
            ASSERT_NE(language, nullptr);
            const ActionID action(first + k);
            ASSERT_TRUE(actions->IsValidAction(action));
            EXPECT_EQ(actions->GetActionComponentBoss(action), kRanvikActionComponentBoss);
            const std::string title = actions->GetActionName(action).GetUTF8String();
            if (language->IsValid()) {
                EXPECT_EQ(title, language->GetName().GetUTF8String());
                named.emplace_back(first + k, 100.0);
            } else {
                EXPECT_EQ(title, kRanvikNoLanguageMenuItemKey);
                expected.emplace_back(first + k, 90.0);
            }
        }
        expected.insert(expected.end(), named.begin(), named.end());
        EXPECT_FALSE(actions->IsValidAction(ActionID(first + count)));

        Items shown;
        for (const auto& entry : pagehost::action::MenuItems(
                 {"Main", kKestrinToolsMenuKey, kKestrinTextMenuItemKey, kRanvikLanguageMenuItemKey}))
            if (entry.action.Get() >= first && entry.action.Get() < first + 40)
                shown.emplace_back(entry.action.Get(), entry.position);
        EXPECT_EQ(shown, expected);
    }
}

// Forty IDs exist: a longer list shows its first forty languages and registers nothing past
// them. The actions stand in the host's Miscellaneous area, shown translated.
TEST_F(DynamicMenuTest, LanguageRebuildListsTheFirstFortyOfALongerList) {
    InterfacePtr<IWorkspace> workspace(host_->Session()->QueryWorkSpace());
    InterfacePtr<ILanguageList> languages(workspace, UseDefaultIID());
    ASSERT_TRUE(languages);
    for (int32 n = languages->CountLanguages(); n < 45; ++n) {
        InterfacePtr<ICommand> copy(CmdUtils::CreateCommand(kCopyLanguageCmdBoss));
        InterfacePtr<ILanguage> language(copy, UseDefaultIID());
        ASSERT_TRUE(copy && language);
        language->Set(PMString(("Language " + std::to_string(n)).c_str(), PMString::kNoTranslate), kTrue);
        copy->SetItemList(UIDList(GetUIDRef(workspace.get())));
        ASSERT_EQ(CmdUtils::ProcessCommand(copy.get()), kSuccess);
    }
    ASSERT_EQ(languages->CountLanguages(), 45);

    InterfacePtr<IDynamicMenu> dynamic(ComponentBoss(), UseDefaultIID());
    ASSERT_TRUE(dynamic);
    dynamic->RebuildMenu(kKestrinLanguageMenuDynamicActionID, nullptr);
    InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
    const uint32 first = kRanvikFirstLanguageActionID.Get();
    for (uint32 k = 0; k < 40; ++k) {
        ASSERT_TRUE(actions->IsValidAction(ActionID(first + k))) << k;
        EXPECT_EQ(actions->GetTranslatedActionArea(ActionID(first + k)).GetUTF8String(), "Miscellaneous");
    }
    EXPECT_EQ(actions->GetActionName(ActionID(first + 39)).GetUTF8String(), "Language 39");
    EXPECT_FALSE(actions->IsValidAction(ActionID(first + 40)));
    int32 shown = 0;
    for (const auto& entry : pagehost::action::MenuItems(
             {"Main", kKestrinToolsMenuKey, kKestrinTextMenuItemKey, kRanvikLanguageMenuItemKey}))
        shown += entry.action.Get() >= first ? 1 : 0;
    EXPECT_EQ(shown, 40);
}

}  // namespace
}  // namespace kestrin_test
