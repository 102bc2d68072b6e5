// The start-up command in a host with stand-ins of every sibling: running it again in the same
// run leaves the menus exactly as the first run built them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ActionServices.h"
#include "CmdUtils.h"
#include "HostFixture.h"
#include "HostRuntime.h"
#include "ICommand.h"
#include "InterfacePtr.h"
#include "KestrinToolsID.h"

namespace kestrin_test {
namespace {

namespace fs = std::filesystem;
using pagehost::action::ShownEntry;

// Turns a menu tree into text depth-first, one line per entry: the indent, the title (or "----"
// for a separator), then " @" with the position in %g form and " #0x" with the action ID in
// upper-case hex. Each level of children gets two more spaces, so a child titled Tips at position
// 0 with action 0xF3000 becomes "  Tips @0 #0xF3000". Comparing two listings therefore compares
// titles, nesting, order, positions and IDs at once.
void Flatten(const std::vector<ShownEntry>& entries, const std::string& indent,
             std::vector<std::string>& out) {
    for (const ShownEntry& e : entries) {
        char where[48];
        // snprintf truncates rather than overflows if a position and ID ever need more than the 47
        // characters the buffer holds.
        std::snprintf(where, sizeof where, " @%g #0x%X", e.position, e.action.Get());
        out.push_back(indent + (e.kind == ShownEntry::Kind::Separator ? "----" : e.title) + where);
        Flatten(e.children, indent + "  ", out);
    }
}

class StartupCmdTest : public HostFixture {
protected:
    void SetUp() override {
        // The location of the built plug-ins comes from the environment; ASSERT_NE ends SetUp at
        // once when it is missing, so no host is started.
        const char* built = std::getenv("PAGEHOST_PLUGINS_DIR");
        ASSERT_NE(built, nullptr);
        MakeHostFolder("kestrin-startup");
        AddPluginsOf(fs::path(built).parent_path() / "test-plugins" / "suite-base-siblings");
        // Start comes last: the host folder and every plug-in must be in place before the host
        // loads them.
        Start();
    }
    static std::vector<std::string> KestrinMenu() {
        std::vector<ShownEntry> entries;
        std::string error;
        // EXPECT rather than ASSERT because ASSERT only works in functions returning void; on
        // failure the error text is printed and whatever entries were filled are still flattened.
        EXPECT_TRUE(pagehost::action::ShowMenu({"Main", kKestrinToolsMenuKey}, nullptr, true, entries, error))
            << error;
        std::vector<std::string> lines;
        Flatten(entries, "", lines);
        return lines;
    }
};

TEST_F(StartupCmdTest, RunningItAgainChangesNoMenu) {
    const std::vector<std::string> first = KestrinMenu();
    // The suite submenu holds the eight siblings, in the order they were placed.
    std::vector<std::string> suite;
    for (size_t i = 0; i < first.size(); ++i) {
        // rfind with position 0 is a starts-with test, so only a line that begins with the suite's
        // title matches.
        if (first[i].rfind("The Kestrin Suite", 0) != 0) continue;
        // Collects the lines after the suite's that start with two spaces, stopping at the next
        // top-level line; deeper lines also start with two spaces and would be collected as well.
        for (size_t j = i + 1; j < first.size() && first[j].rfind("  ", 0) == 0; ++j)
            suite.push_back(first[j]);
    }
    // Every sibling sits at position 0, so the expected order is the order they were placed in.
    EXPECT_EQ(suite,
              (std::vector<std::string>{"  Tips @0 #0xF3000", "  Fractions @0 #0x11AF0A",
                                        "  Outside Suite Tool @0 #0xB0500", "  Shortcuts Panel @0 #0xF2F0A",
                                        "  Style Tools @0 #0x11B60F", "  Document Checker @0 #0x11B00A",
                                        "  Spacing Controls @0 #0x11B40A", "  Colour Finder @0 #0x11B10A"}));

    // A second run of the start-up command in the same session, after the host start in SetUp has
    // already built the menus once.
    InterfacePtr<ICommand> again(CmdUtils::CreateCommand(kKestrinToolsStartupCmdBoss));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetUndoability(), ICommand::kRegularUndo);
    EXPECT_EQ(again->GetTarget(), ICommand::kSessionWorkspaceTarget);
    // Processing must report success; the comparison below then checks that the second run added,
    // moved or renumbered nothing.
    EXPECT_EQ(CmdUtils::ProcessCommand(again.get()), kSuccess);
    // The whole flattened listing is compared, so a duplicate entry, a changed position or a
    // changed action ID anywhere under the Kestrin menu fails the test.
    EXPECT_EQ(KestrinMenu(), first);
}

}  // namespace
}  // namespace kestrin_test

namespace kestrin_test {
namespace {

// Separators are not printed with their IDs by the menu listing; every one of the suite's, in the
// main menu and the six context menus, with the submenu it stands in.
void Separators(const std::vector<ShownEntry>& entries, const std::string& where,
                std::vector<std::string>& out) {
    for (const ShownEntry& e : entries) {
        char line[96];
        if (e.kind == ShownEntry::Kind::Separator) {
            // A separator is listed as the label of the menu it lies in, its position and its
            // action ID, e.g. "Layers @15 #0x11AD02" for the separator at 15 inside the Layers
            // submenu.
            std::snprintf(line, sizeof line, "%s @%g #0x%X", where.c_str(), e.position, e.action.Get());
            out.push_back(line);
        }
        // Children get the current entry's title as their label, so separators at the top level of
        // a listing carry the name passed in by the caller, and deeper ones the title of their
        // parent submenu.
        Separators(e.children, e.title, out);
    }
}

TEST_F(StartupCmdTest, EverySeparatorHasItsIDAndPosition) {
    std::vector<std::string> separators;
    for (const char* menu : {"Main", "RtMenuSwatchesPanel", "RtMenuLayerPanelItem", "RtMenuStyleListItem",
                             "RtMenuAObjectStyleListItem", "kTabStyUITableStylesPopupMenuPath",
                             "kTabStyUICellStylesPopupMenuPath"}) {
        std::vector<std::string> levels{menu};
        // For "Main" the listing starts inside the Kestrin submenu, so its separators are labelled
        // by the submenus under it (Display, Layers and so on), while a context menu's own
        // separators carry that menu's name.
        if (std::string(menu) == "Main") levels.push_back(kKestrinToolsMenuKey);
        std::vector<ShownEntry> entries;
        std::string error;
        // ASSERT is allowed here because the test body returns void; a menu that cannot be shown
        // stops the test before the comparison.
        ASSERT_TRUE(pagehost::action::ShowMenu(levels, nullptr, true, entries, error)) << error;
        Separators(entries, menu, separators);
    }
    // The expected order is the walk's: menus in the order they are listed above, and within each,
    // depth-first in shown order.
    EXPECT_EQ(separators, (std::vector<std::string>{
                              "Display @45 #0x11AD01",
                              "Layers @15 #0x11AD02",
                              "Layers @25 #0x11AD03",
                              "Layers @55 #0x11AD04",
                              "Layers @95 #0x11AD05",
                              "Layout @15 #0x11AD06",
                              "Layout @35 #0x11AD07",
                              "Objects @25 #0x11AD08",
                              "Objects @45 #0x11AD09",
                              "Character Styles @1000 #0x11AD09",
                              "Paragraph Styles @1000 #0x11AD09",
                              "Text @100 #0x11B401",
                              "Text @150 #0x11B402",
                              "Text @180 #0x11B403",
                              "RtMenuSwatchesPanel @10.2 #0x11AD11",
                              "RtMenuLayerPanelItem @10.2 #0x11AD10",
                              "RtMenuStyleListItem @10.2 #0x11AD0C",
                              "RtMenuAObjectStyleListItem @10.2 #0x11AD0D",
                              "kTabStyUITableStylesPopupMenuPath @10.2 #0x11AD0E",
                              "kTabStyUICellStylesPopupMenuPath @10.2 #0x11AD0F",
                          }));
}

}  // namespace
}  // namespace kestrin_test
