// The menu tree on its own: paths, positions with ties, separators and submenu records.
#include <gtest/gtest.h>

#include "action/MenuModel.h"

using pagehost::action::MenuEntry;
using pagehost::action::MenuEntryKind;
using pagehost::action::MenuModel;
using pagehost::action::ParseMenuPath;

namespace {

// One ParseMenuPath case: the path and action passed in, whether parsing should succeed, and on
// success the expected kind, parent levels and own name.
struct PathCase {
    const char* path;
    uint32_t action;
    bool ok;
    MenuEntryKind kind;
    std::vector<std::string> parent;
    std::string name;
};

// A path that ends at its levels is an item parented by all of them. With action 0 the last level
// becomes the name of a submenu record, with or without a closing colon. A trailing "-" makes a
// separator in the levels before it. Any empty level fails, as does a submenu with no name of its
// own.
TEST(MenuPath, ParsesItemsSubmenusAndSeparators) {
    const PathCase cases[] = {
        {"Main:&Edit", 7, true, MenuEntryKind::Item, {"Main", "&Edit"}, ""},
        {"Main:&Edit:", 7, true, MenuEntryKind::Item, {"Main", "&Edit"}, ""},  // closing ":" optional
        {"RtMenuSwatchesPanel", 7, true, MenuEntryKind::Item, {"RtMenuSwatchesPanel"}, ""},
        {"Main:K:Text:", 0, true, MenuEntryKind::Submenu, {"Main", "K"}, "Text"},
        {"Main:K:Text", 0, true, MenuEntryKind::Submenu, {"Main", "K"}, "Text"},
        {"Main:K:Text:-", 9, true, MenuEntryKind::Separator, {"Main", "K", "Text"}, ""},
        {"SwatchesPanelPopup:-", 9, true, MenuEntryKind::Separator, {"SwatchesPanelPopup"}, ""},
        {"", 7, false, MenuEntryKind::Item, {}, ""},
        {"Main::Edit", 7, false, MenuEntryKind::Item, {}, ""},
        {"Main:", 0, false, MenuEntryKind::Submenu, {}, ""},  // a submenu needs its own key
        {":Edit", 7, false, MenuEntryKind::Item, {}, ""},
    };
    for (const PathCase& c : cases) {
        MenuEntry entry;
        std::string error;
        EXPECT_EQ(ParseMenuPath(c.path, c.action, entry, error), c.ok) << c.path;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.path;
            continue;
        }
        EXPECT_EQ(entry.kind, c.kind) << c.path;
        EXPECT_EQ(entry.parent, c.parent) << c.path;
        EXPECT_EQ(entry.name, c.name) << c.path;
    }
}

// Returns the action IDs of the children under levels, in the order they are shown.
std::vector<uint32_t> Actions(const MenuModel& model, const std::vector<std::string>& levels) {
    std::vector<uint32_t> ids;
    for (const MenuEntry& e : model.Children(levels)) ids.push_back(e.action);
    return ids;
}

// IDs 30, 10 and 20 share position 0.0 and stay in the order they were added. ID 5 at -1.0 sorts
// first and ID 6 at 0.5 sorts last.
TEST(MenuModel, EqualPositionsKeepTheOrderOfAdding) {
    MenuModel model;
    std::string error;
    for (uint32_t id : {30u, 10u, 20u}) ASSERT_TRUE(model.Add("Main:Suite", id, 0.0, 0, error));
    ASSERT_TRUE(model.Add("Main:Suite", 5, -1.0, 0, error));
    ASSERT_TRUE(model.Add("Main:Suite", 6, 0.5, 0, error));
    EXPECT_EQ(Actions(model, {"Main", "Suite"}), (std::vector<uint32_t>{5, 30, 10, 20, 6}));

    // Removing and adding again moves an item behind the others of its position.
    ASSERT_TRUE(model.Remove("Main:Suite", 30));
    ASSERT_TRUE(model.Add("Main:Suite", 30, 0.0, 0, error));
    EXPECT_EQ(Actions(model, {"Main", "Suite"}), (std::vector<uint32_t>{5, 10, 20, 30, 6}));
}

// A separator is keyed by its path as well as its ID. So 0x11AD09 can be a separator in three
// submenus and also an item in one, and removing one of them leaves the others.
TEST(MenuModel, OneSeparatorIDStandsInSeveralSubmenus) {
    MenuModel model;
    std::string error;
    ASSERT_TRUE(model.Add("Main:K:Objects:-", 0x11AD09, 45.0, 0, error));
    ASSERT_TRUE(model.Add("Main:K:Styles:Character:-", 0x11AD09, 1000.0, 0, error));
    ASSERT_TRUE(model.Add("Main:K:Styles:Paragraph:-", 0x11AD09, 1000.0, 0, error));
    for (const auto& levels : {std::vector<std::string>{"Main", "K", "Objects"},
                               std::vector<std::string>{"Main", "K", "Styles", "Character"},
                               std::vector<std::string>{"Main", "K", "Styles", "Paragraph"}}) {
        const auto children = model.Children(levels);
        ASSERT_EQ(children.size(), 1u);
        EXPECT_EQ(children[0].kind, MenuEntryKind::Separator);
    }
    // An item with the separator's ID is another entry; removing the separator keeps it.
    ASSERT_TRUE(model.Add("Main:K:Objects", 0x11AD09, 50.0, 0, error));
    EXPECT_TRUE(model.Remove("Main:K:Objects:-", 0x11AD09));
    const auto left = model.Children({"Main", "K", "Objects"});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].kind, MenuEntryKind::Item);
    EXPECT_EQ(model.Children({"Main", "K", "Styles", "Character"}).size(), 1u);
}

// Removing a submenu record hides it from Exists but keeps the items filed under its path. Adding
// the record again shows the same children.
TEST(MenuModel, RemovingAndAddingASubmenuKeepsItsChildren) {
    MenuModel model;
    std::string error;
    ASSERT_TRUE(model.Add("Main:K:Text:", 0, 80.0, 0, error));
    ASSERT_TRUE(model.Add("Main:K:Text", 0x11B429, 60.0, 0, error));
    ASSERT_TRUE(model.Remove("Main:K:Text:", 0));
    EXPECT_FALSE(model.Exists({"Main", "K", "Text"}));
    ASSERT_TRUE(model.Add("Main:K:Text:", 0, 80.0, 0, error));
    EXPECT_TRUE(model.Exists({"Main", "K", "Text"}));
    EXPECT_EQ(Actions(model, {"Main", "K", "Text"}), (std::vector<uint32_t>{0x11B429}));
    // The lookup is keyed by (path, ID), so removing 0x11AD09 under the parent path K finds
    // nothing and returns false.
    EXPECT_FALSE(model.Remove("Main:K", 0x11B429));  // keyed by (path, ID): not an item of K
}

}  // namespace
