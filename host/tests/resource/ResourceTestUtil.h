/*
 * Test helpers for the resource suites. Dump renders a whole ResourceSet as text, one record per
 * line, with widgets indented by depth, so two sets can be compared as strings and a mismatch
 * shows the differing line. MakeFullSet builds a set with every kind present and with values
 * chosen to stress an encoder. TempDir gives each test a private folder, removed along with its
 * content when the object goes out of scope.
 */
#pragma once
// Helpers shared by the resource tests: a readable dump of a whole resource set (so that a
// mismatch shows which field differs), a set with every field filled, and temporary folders.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ResourceSet.h"

namespace pagehost::res::testing {

// Indents two spaces per level and recurses into the children at depth + 1, so nesting shows as
// indentation; the root of a view is printed at depth 1.
inline void DumpWidget(std::ostream& os, const Widget& w, int depth) {
    os << std::string(static_cast<size_t>(depth) * 2, ' ') << "widget " << w.widgetID << " " << w.kind
       << " boss " << w.bossClass << " frame " << w.frame[0] << "," << w.frame[1] << "," << w.frame[2] << ","
       << w.frame[3] << " text '" << w.text << "'";
    // Properties are printed in the order the container iterates them, so two equal sets always
    // give the same text.
    for (const auto& [k, v] : w.properties) os << " " << k << "=" << v;
    os << "\n";
    for (const Widget& c : w.children) DumpWidget(os, c, depth + 1);
}

inline std::string Dump(const ResourceSet& s) {
    std::ostringstream os;
    // With 17 significant digits, any two different doubles print differently, so a position such
    // as 45.25 cannot look equal to a nearby value.
    os.precision(17);
    // The version line appears only when the optional holds a value, so a set without one dumps
    // nothing for it.
    if (s.version) {
        os << "version " << s.version->pluginID << " '" << s.version->name << "' " << s.version->version.major
           << "." << s.version->version.minor << " host " << s.version->hostVersion.major << "."
           << s.version->hostVersion.minor << "\n";
    }
    for (const auto& d : s.dependencies)
        os << "dep " << d.pluginID << " '" << d.name << "' " << d.version.major << "." << d.version.minor
           << "\n";
    for (const auto& c : s.classes) {
        // Bools print as 0 or 1, since boolalpha is never set on the stream.
        os << "class " << c.classID << " parent " << c.parentID << " addin " << c.addIn << " line " << c.line;
        for (const auto& b : c.bindings) os << " " << b.interfaceID << ":" << b.implementationID;
        os << "\n";
    }
    for (uint32_t id : s.implementations) os << "impl " << id << "\n";
    for (const auto& a : s.aliases) os << "alias " << a.aliasID << "->" << a.targetID << "\n";
    for (const auto& t : s.stringTables) {
        os << "table " << t.id << " " << t.locale << "\n";
        for (const auto& [k, v] : t.entries) os << "  '" << k << "'='" << v << "'\n";
    }
    for (const auto& x : s.localeIndexes) {
        os << "index " << x.id << " " << x.kind;
        for (const auto& [l, id] : x.entries) os << " " << l << ":" << id;
        os << "\n";
    }
    for (const auto& a : s.actions)
        os << "action " << a.actionID << " comp " << a.componentBoss << " '" << a.name << "' '" << a.area
           << "' " << a.type << " " << a.enabling << " " << a.selectability << " " << a.userEditable
           << " role '" << a.role << "'\n";
    for (const auto& m : s.menus)
        os << "menu " << m.actionID << " '" << m.path << "' " << m.position << " " << m.flags << "\n";
    for (const auto& v : s.views) {
        os << "view " << v.id << " " << v.type << "\n";
        DumpWidget(os, v.root, 1);
    }
    for (const auto& p : s.panels)
        os << "panel " << p.viewID << " " << p.widgetID << " " << p.showActionID << " '" << p.name << "' "
           << p.shown << " '" << p.menuPath << "' " << p.menuPosition << "\n";
    for (const auto& t : s.buttonTips) {
        os << "tips " << t.id;
        for (const auto& tip : t.tips) os << " " << tip.widgetID << ":'" << tip.text << "'";
        os << "\n";
    }
    for (const auto& i : s.icons) {
        os << "icon " << i.id << " rollover " << i.rollover << " bytes";
        // Each byte is cast to int so it prints as a number; streamed as uint8_t it would print as
        // a character.
        for (uint8_t b : i.png) os << " " << static_cast<int>(b);
        os << "\n";
    }
    return os.str();
}

// Every kind present and every field away from its default, including the awkward values:
// empty and non-ASCII texts, negative frames, fractional positions, nested widgets.
inline ResourceSet MakeFullSet() {
    ResourceSet s;
    s.version = PluginVersion{0x11AD04, "Kestrin Tools", {1, 0}, {5, 0}};
    s.dependencies = {{0x0B4200, "Quarnel Core", {1, 5}}, {0x11B400, "", {65535, 7}}};
    ClassDescription boss;
    boss.classID = 0x11AD33;
    boss.parentID = 0x63E;
    boss.line = 12;
    boss.bindings = {{0x62A, 0x11AD4B}, {0x11A, 0x11AD4C}};
    ClassDescription addIn;
    addIn.classID = 0x1A4;
    addIn.addIn = true;
    addIn.line = 40;
    addIn.bindings = {{0x11AD01, 0x11AD14}};
    s.classes = {boss, addIn};
    // 0xFFFFFFFF is the largest value a uint32_t can hold.
    s.implementations = {0x11AD1E, 0x11AD0A, 0xFFFFFFFF};
    s.aliases = {{0x11AD90, 0x1007}};
    s.stringTables = {{2001,
                       "enUS",
                       {{"#ZK#11ADkKestrinActionAreaKey", "Kestrin Tools"},
                        {"#ZK#11ADkKestrinToolsMissingItemKey", " (missing)"},
                        {"0x1099#ZK#kZeploTextFilesKey", "Text Files \xE2\x80\x94 \xC3\xA9"}}},
                      {2101, "enUS", {}}};
    // Both locales of the second index point at view 4003, the dialog defined below.
    s.localeIndexes = {{2000, "strings", {{"enUS", 2001}}}, {4002, "view", {{"enUS", 4003}, {"deDE", 4003}}}};
    s.actions = {{0x11AD00, 0x11AD9A, "#ZK#11ADkKestrinToolsHighlightSubstituedFontsMenuItemKey",
                  "#ZK#11ADkKestrinActionAreaKey", 0, 0x1, 0, true, "apply slot \xE2\x80\x94 \xC3\xA9"},
                 {0x11AD00, 0x11ADB9, "", "#ZK#11ADkKestrinActionAreaKey", 3, 0x8, 0x28E, false, ""}};
    s.menus = {{0, "Main:&Kestrin Tools:", 111.0, 0}, {0x11AD01, "Main:&Kestrin Tools:&Display:-", 45.25, 3}};
    View dialog;
    dialog.id = 4003;
    dialog.type = "dialog";
    dialog.root.widgetID = 0x11AD33;
    dialog.root.kind = "dialog";
    dialog.root.frame[2] = 400;
    dialog.root.frame[3] = 300;
    dialog.root.text = "#ZK#11ADkKestrinToolsAssignKeyboardShortcutKey";
    dialog.root.properties = {{"modal", "true"}, {"help", ""}};
    Widget custom;
    custom.widgetID = 0x11AD50;
    custom.kind = "custom";
    custom.bossClass = 0x11AD60;
    custom.frame[0] = -5;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int; the result
    // is the minimum 32-bit int.
    custom.frame[1] = -2147483647 - 1;
    Widget group;
    group.kind = "group-panel";
    // The second child is a default-constructed Widget, so all-default fields are exercised inside
    // a nested group.
    group.children = {custom, Widget{}};
    dialog.root.children = {group};
    s.views = {dialog};
    s.panels = {{4100, 0x11B00A, 0x11B00B, "#ZK#11B0kPanelKey", true, "Main:&Window:", 10.5}};
    s.buttonTips = {{33, {}}, {34, {{0x11AD40, "Pick a set"}}}};
    // Both icons share id 1002 and differ only in rollover, and the second has an empty picture.
    s.icons = {{1002, false, {0x89, 'P', 'N', 'G'}}, {1002, true, {}}};
    return s;
}

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempDir {
public:
    // mkdtemp replaces the XXXXXX in place, which is why it is given pattern.data(); if it fails,
    // path_ stays empty and the destructor removes nothing.
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pagehost-res-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps remove_all from throwing inside a destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // Copying is disabled so that two objects can never both delete the same folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Creates any parent folders, so a name such as "icons/x.png" works, and returns the full
    // path. The temporary ofstream is closed at the end of its statement, so the file is complete
    // before a caller hands the path to the compiler.
    std::string Write(const std::string& name, const std::string& content) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

}  // namespace pagehost::res::testing
