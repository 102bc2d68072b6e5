// What the built plug-in file carries: its identity, the implementations it registers, and the
// vocabulary of actions, menus and strings the host builds its menus from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FactoryEntry.h"
#include "KestrinToolsID.h"
#include "QuarnelCoreInterfaces.h"
#include "ResourceSet.h"

namespace kestrin_test {
namespace {

// Fixture that reads the built plug-in's resources once for the whole suite and shares them with
// every test through the static set_.
class KestrinResourcesTest : public ::testing::Test {
protected:
    // Runs once before the first test: reads KestrinTools.so from the folder named by
    // PAGEHOST_PLUGINS_DIR, and on failure prints the reader's error text.
    static void SetUpTestSuite() {
        const char* dir = std::getenv("PAGEHOST_PLUGINS_DIR");
        ASSERT_NE(dir, nullptr) << "PAGEHOST_PLUGINS_DIR names the folder of the built plug-ins";
        std::string error;
        // Heap-allocated so it outlives each test; TearDownTestSuite deletes it.
        set_ = new pagehost::res::ResourceSet;
        ASSERT_TRUE(pagehost::res::ReadResourcesFromFile(std::string(dir) + "/KestrinTools.so", *set_, error))
            << error;
    }
    // Runs once after the last test; the pointer is reset after the delete so it no longer refers
    // to freed memory.
    static void TearDownTestSuite() {
        delete set_;
        set_ = nullptr;
    }
    // Linear search over the actions in file order; returns the first action with the ID, or
    // nullptr when the plug-in defines none, which callers assert on before dereferencing.
    static const pagehost::res::ActionDef* Action(uint32_t id) {
        for (const auto& a : set_->actions)
            if (a.actionID == id) return &a;
        return nullptr;
    }
    // Copies the table's entries into a map keyed by string key; where a key repeats, the map
    // keeps the first. An unknown table ID yields an empty map, and so does a table with no
    // entries, so callers cannot tell the two apart.
    static const std::map<std::string, std::string> Strings(uint32_t table) {
        for (const auto& t : set_->stringTables)
            if (t.id == table) return {t.entries.begin(), t.entries.end()};
        return {};
    }
    static pagehost::res::ResourceSet* set_;
};
// Out-of-class definition of the static member; it stays null until SetUpTestSuite runs.
pagehost::res::ResourceSet* KestrinResourcesTest::set_ = nullptr;

// The factory entries of this test program are the plug-in's own (the host library keeps its
// list apart). The loader refuses a plug-in whose registrations differ from its list; what is
// checked here is what it does not check: only the slot store is persistent.
TEST_F(KestrinResourcesTest, RegistrationsAreTheImplementationListAndOnlyTheSlotStorePersists) {
    // A set, so an ID registered twice is counted once.
    std::set<uint32_t> registered;
    // Walks the host's linked list of factory entries through next until it reaches null.
    for (FactoryEntry* e = pagehost::factory::ModuleFactoryList(); e; e = e->next) {
        // The mask drops the low byte and the top byte, so all IDs that share the middle two bytes
        // with the prefix pass; entries of other plug-ins are skipped.
        if ((e->id.Get() & 0xFFFF00) != kKestrinToolsPrefix) continue;
        registered.insert(e->id.Get());
        // Compares two booleans, so it fails both when the Action2String implementation lacks a
        // readWrite hook and when any other entry has one.
        EXPECT_EQ(e->readWrite != nullptr, e->id == kKestrinToolsAction2StringImpl)
            << std::hex << e->id.Get();
        EXPECT_EQ(e->zero1, 0u);
        EXPECT_EQ(e->zero2, 0u);
    }
    // Both sides become sets, so order and duplicates do not matter; only the two memberships must
    // match.
    EXPECT_EQ(registered, std::set<uint32_t>(set_->implementations.begin(), set_->implementations.end()));
    // Without this, an implementation absent from both lists would pass, because the readWrite
    // check above never runs for it.
    EXPECT_TRUE(registered.count(kKestrinToolsAction2StringImpl.Get()));
}

// Checks the plug-in's own ID and versions, then its single declared dependency.
TEST_F(KestrinResourcesTest, IdentityAndDependencyOnTheCorePlugIn) {
    // ASSERT rather than EXPECT, because every line below dereferences version.
    ASSERT_TRUE(set_->version);
    EXPECT_EQ(set_->version->pluginID, 0x11AD04u);
    EXPECT_EQ(set_->version->version.major, 1);
    EXPECT_EQ(set_->version->version.minor, 0);
    EXPECT_EQ(set_->version->hostVersion.major, 5);
    ASSERT_EQ(set_->dependencies.size(), 1u);
    EXPECT_EQ(set_->dependencies[0].pluginID, 0x0B4200u);
    // Ties the literal ID to the constant the suite compiles against, so the two cannot drift
    // apart unnoticed.
    EXPECT_EQ(set_->dependencies[0].pluginID, kQuarnelCorePluginID.Get());
    EXPECT_EQ(set_->dependencies[0].version.major, 1);
    EXPECT_EQ(set_->dependencies[0].version.minor, 5);
    // The core plug-in the suite is built against satisfies the dependency.
    EXPECT_EQ(set_->dependencies[0].version.major, kQuarnelCoreMajorVersion);
    // The minor version may be below the built core's: a requirement of 1.5 is met by 1.5 or 1.7,
    // but not by 2.0, which the major-version check rejects.
    EXPECT_LE(set_->dependencies[0].version.minor, kQuarnelCoreMinorVersion);
    EXPECT_TRUE(set_->aliases.empty());
}

// Every action's component, area, enabling rule, shortcut-editor flag and role, by ID range. A
// slot's apply and assign actions share their title; their roles tell them apart.
TEST_F(KestrinResourcesTest, ActionsByRange) {
    // An inclusive run of action IDs and what each action in it must carry; role is compared with
    // the action's role text.
    struct Range {
        uint32_t first, last;
        bool editable;
        uint32_t enabling;
        const char* role;
    };
    // The gaps 0x11AD8B, 0x11AD96–0x11AD99, 0x11ADB1 and 0x11ADB3–0x11ADB8 are left out on
    // purpose; the check on extra actions below then requires that only 0x11ADB3 exists among
    // them. The first run, 0x11AD1E–0x11AD27, holds ten IDs.
    const Range ranges[] = {
        {0x11AD1E, 0x11AD27, true, 0x1, "apply slot"},
        {0x11AD28, 0x11AD31, false, 0x1, "assign slot"},
        {0x11AD32, 0x11AD3B, true, 0x1, "apply slot"},
        {0x11AD3C, 0x11AD45, false, 0x1, "assign slot"},
        {0x11AD46, 0x11AD77, true, 0x1, "apply slot"},
        {0x11AD78, 0x11AD81, false, 0x1, "assign slot"},
        {0x11AD82, 0x11AD82, false, 0x1, "layer slots"},
        {0x11AD83, 0x11AD83, false, 0x1, "swatch slots"},
        {0x11AD84, 0x11AD84, false, 0x1, "character style slots"},
        {0x11AD85, 0x11AD85, false, 0x1, "paragraph style slots"},
        {0x11AD86, 0x11AD86, false, 0x1, "object style slots"},
        {0x11AD87, 0x11AD87, false, 0x1, "table style slots"},
        {0x11AD88, 0x11AD88, false, 0x1, "cell style slots"},
        {0x11AD89, 0x11AD89, false, 0x1, "assign layer"},
        {0x11AD8A, 0x11AD8A, false, 0x1, "assign swatch"},
        {0x11AD8C, 0x11AD8C, false, 0x1, "assign character or paragraph style"},
        {0x11AD8D, 0x11AD8D, false, 0x1, "assign object style"},
        {0x11AD8E, 0x11AD8E, false, 0x1, "assign table style"},
        {0x11AD8F, 0x11AD8F, false, 0x1, "assign cell style"},
        {0x11AD90, 0x11AD90, false, 0x1, "remove layer slot"},
        {0x11AD91, 0x11AD91, false, 0x1, "remove swatch slot"},
        {0x11AD92, 0x11AD92, false, 0x1, "remove character or paragraph style slot"},
        {0x11AD93, 0x11AD93, false, 0x1, "remove object style slot"},
        {0x11AD94, 0x11AD94, false, 0x1, "remove table style slot"},
        {0x11AD95, 0x11AD95, false, 0x1, "remove cell style slot"},
        {0x11AD9A, 0x11ADB0, true, 0x1, ""},
        {0x11ADB2, 0x11ADB2, true, 0x1, ""},
        {0x11ADB9, 0x11ADBA, true, 0x8, ""},
    };
    // Every ID covered by a range, used below to find actions outside them.
    std::set<uint32_t> expected;
    for (const Range& r : ranges) {
        // Inclusive bounds, so a range whose first equals its last checks exactly one action.
        for (uint32_t id = r.first; id <= r.last; ++id) {
            expected.insert(id);
            const auto* a = Action(id);
            // Stops the whole test on the first missing action, since the next lines dereference
            // it.
            ASSERT_NE(a, nullptr) << std::hex << id;
            EXPECT_EQ(a->componentBoss, 0x11AD00u) << std::hex << id;
            EXPECT_EQ(a->area, "#ZK#11ADkKestrinActionAreaKey") << std::hex << id;
            EXPECT_EQ(a->type, 0u) << std::hex << id;
            EXPECT_EQ(a->userEditable, r.editable) << std::hex << id;
            EXPECT_EQ(a->enabling, r.enabling) << std::hex << id;
            // For example, 0x11ADB9 and 0x11ADBA are in the only range with enabling 0x8, so they
            // must have selectability 0x28E; every other listed action must have 0.
            EXPECT_EQ(a->selectability, r.enabling == 0x8 ? 0x28Eu : 0u) << std::hex << id;
            EXPECT_EQ(a->role, r.role) << std::hex << id;
        }
    }
    // Enabling only with a selection (0x8) goes with the selectability rule, for every action.
    for (const auto& a : set_->actions)
        EXPECT_EQ(a.selectability, a.enabling == 0x8 ? 0x28Eu : 0u) << std::hex << a.actionID;
    // The language list's dynamic entry is the one action beyond them.
    std::set<uint32_t> extra;
    // Collects the IDs of defined actions that no range covers.
    for (const auto& a : set_->actions)
        if (!expected.count(a.actionID)) extra.insert(a.actionID);
    EXPECT_EQ(extra, std::set<uint32_t>{0x11ADB3});

    // Safe to dereference: the loop above asserted that both actions exist.
    EXPECT_EQ(Action(0x11AD28)->name, Action(0x11AD1E)->name);  // assign and apply share the key
    // The last assign run starts with an action that has an empty name.
    EXPECT_EQ(Action(0x11AD78)->name, "");
    EXPECT_EQ(Action(0x11AD9A)->name, "#ZK#11ADkKestrinToolsHighlightSubstituedFontsMenuItemKey");
    EXPECT_EQ(Action(0x11ADB2)->name, "#ZK#11ADkKestrinToolsChangeInlineToCustomAnchorMenuItemKey");
}

// Checks which menu entries are flagged with bit 0x1, that the Text submenu has no resource
// entries, and where the top-level menu sits.
TEST_F(KestrinResourcesTest, MenusAndDynamicEntries) {
    const std::string root = "Main:#ZK#11ADkKestrinToolsMenuKey";
    std::set<uint32_t> dynamic;
    // The language list's entries are left out of both checks below.
    for (const auto& m : set_->menus) {
        if (m.actionID == 0x11ADB3 || m.path.find("#ZK#11B4kRanvikLanguageMenuItemKey") != std::string::npos)
            continue;
        // Entries with bit 0x1 set are gathered as the dynamic ones.
        if (m.flags & 0x1) dynamic.insert(m.actionID);
        // Nothing of the "Text" submenu comes from resources: the start-up command builds it.
        EXPECT_EQ(m.path.find("#ZK#11ADkKestrinTextMenuItemKey"), std::string::npos) << m.path;
    }
    // Thirteen IDs: the seven slot lists 0x11AD82–0x11AD88 and six assign entries. 0x11AD8B is
    // absent because no action has that ID.
    EXPECT_EQ(dynamic,
              (std::set<uint32_t>{0x11AD82, 0x11AD83, 0x11AD84, 0x11AD85, 0x11AD86, 0x11AD87, 0x11AD88,
                                  0x11AD89, 0x11AD8A, 0x11AD8C, 0x11AD8D, 0x11AD8E, 0x11AD8F}));
    // The submenu's own entry is the one whose path is the root plus a trailing colon and whose
    // action ID is 0.
    const auto top = std::find_if(set_->menus.begin(), set_->menus.end(),
                                  [&](const auto& m) { return m.path == root + ":" && m.actionID == 0; });
    ASSERT_NE(top, set_->menus.end());
    // Exact comparison of doubles; it holds because 111.0 is stored exactly.
    EXPECT_EQ(top->position, 111.0);
}

// Checks sample English texts and the four locale indexes that point at the string tables and
// views.
TEST_F(KestrinResourcesTest, StringTablesAndLocaleIndexes) {
    // Table 2001 is the one that locale index 2000 maps to for enUS.
    const auto english = Strings(2001);
    ASSERT_FALSE(english.empty());
    // Table 2101, the target of index 2100, must carry no strings; Strings() gives the same empty
    // result whether the table is empty or absent.
    EXPECT_TRUE(Strings(2101).empty());
    // Texts as the product has them, slips of the pen included.
    const std::map<std::string, std::string> samples = {
        {"#ZK#11ADkKestrinToolsHighlightSubstituedGlyphsMenuItemKey", "Highlight Substitued Glyphs"},
        {"#ZK#11ADkKesstrinToolsCurrentlyAssignedToKey", "Currently Assigned to: "},
        {"#ZK#11ADkKestrinToolsMissingItemKey", " (missing)"},
        {"#ZK#11ADkKestrinToolsCantModifyDefaultSetAlertKey",
         "Cannot modify \"^1\". Create a new set based on the \"^2\"?"},
        {"#ZK#11ADkKestrinToolsCellStyle9Key", "Cell Style 10"},
        {"#ZK#11ADkKestrinToolsStyle0Key", "Style 01"},
    };
    // ASSERT before at(), so a missing key ends the test instead of throwing std::out_of_range.
    for (const auto& [key, text] : samples) {
        ASSERT_TRUE(english.count(key)) << key;
        EXPECT_EQ(english.at(key), text) << key;
    }
    // Locale index ID mapped to its kind and the ID of the resource it names for enUS.
    std::map<uint32_t, std::pair<std::string, uint32_t>> indexes;
    for (const auto& i : set_->localeIndexes) {
        // Each index must have exactly one locale, asserted before entries[0] is read.
        ASSERT_EQ(i.entries.size(), 1u);
        EXPECT_EQ(i.entries[0].first, "enUS");
        // If two indexes share an ID, the later one overwrites the earlier.
        indexes[i.id] = {i.kind, i.entries[0].second};
    }
    // Two string indexes and two view indexes; each names the resource whose ID is one above its
    // own.
    EXPECT_EQ(indexes, (std::map<uint32_t, std::pair<std::string, uint32_t>>{{2000, {"strings", 2001}},
                                                                             {2100, {"strings", 2101}},
                                                                             {4002, {"view", 4003}},
                                                                             {4003, {"view", 4004}}}));
}

}  // namespace
}  // namespace kestrin_test
