#pragma once
// The resources of one plug-in, as the host reads them from the plug-in file. The resource
// compiler (host/tools) writes them into the file's ".pagehost_res" section; the reader in
// host/src/resource turns the section back into this model. Nothing here depends on the
// object model, so tools and tests can use it on its own.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pagehost::res {

struct Version {
    uint16_t major = 0;
    uint16_t minor = 0;
};

/// Plug-in version resource (type 119).
struct PluginVersion {
    uint32_t pluginID = 0;
    std::string name;
    Version version;      // the plug-in's own version
    Version hostVersion;  // the host version it was built for
};

/// Dependencies resource (type 521): one entry per required plug-in.
struct Dependency {
    uint32_t pluginID = 0;
    std::string name;
    Version version;  // the least version required
};

struct InterfaceBinding {
    uint32_t interfaceID = 0;
    uint32_t implementationID = 0;
};

/// Class descriptions resource (type 529): own bosses and add-ins onto other bosses.
struct ClassDescription {
    uint32_t classID = 0;
    uint32_t parentID = 0;  // 0: no parent
    bool addIn = false;     // true: adds the bindings to an existing (usually host) boss
    std::vector<InterfaceBinding> bindings;
    int line = 0;  // source line, for messages
};

/// Implementation aliases resource (type 527).
struct ImplementationAlias {
    uint32_t aliasID = 0;
    uint32_t targetID = 0;
};

/// String table resource (type 504): translation key -> English text.
struct StringTable {
    uint32_t id = 0;
    std::string locale;                                        // e.g. "enUS"
    std::vector<std::pair<std::string, std::string>> entries;  // UTF-8, in source order
};

/// Locale index resource (type 503): what a resource ID means in each locale.
struct LocaleIndex {
    uint32_t id = 0;
    std::string kind;                                       // "strings" or "view"
    std::vector<std::pair<std::string, uint32_t>> entries;  // locale -> resource ID
};

/// Action definitions resource (type 509).
struct ActionDef {
    uint32_t componentBoss = 0;
    uint32_t actionID = 0;
    std::string name;  // translation key or literal
    std::string area;  // translation key of the action area
    uint32_t type = 0;
    uint32_t enabling = 0;
    uint32_t selectability = 0;  // interface ID deciding enabling, 0 for none
    bool userEditable = true;
    /// What the action does where its title does not tell it from another action's ("apply
    /// slot", "assign slot"): translation key or literal; empty for none.
    std::string role;
};

/// Menu definitions resource (type 507).
struct MenuDef {
    uint32_t actionID = 0;  // 0 for a submenu
    std::string path;       // "Main:&Kestrin Tools:" ... ; ends ":" for submenus, ":-" for separators
    double position = 0.0;
    uint32_t flags = 0;
};

/// One widget of a view (dialog, panel, preference page, tree row).
struct Widget {
    uint32_t widgetID = 0;
    std::string kind;                 // "static-text", "button", ..., or "custom" with bossClass set
    uint32_t bossClass = 0;           // plug-in boss of a custom control view, else 0
    int32_t frame[4] = {0, 0, 0, 0};  // left, top, right, bottom in points
    std::string text;                 // translation key or literal
    std::map<std::string, std::string> properties;  // kind-specific settings, by name
    std::vector<Widget> children;
};

/// Dialog and panel views (type 501 and others).
struct View {
    uint32_t id = 0;
    std::string type;  // "dialog", "panel", "prefs-page", "tree-row"
    Widget root;
};

/// Panel list resource: panels the host creates when the plug-in loads.
struct PanelDef {
    uint32_t viewID = 0;    // resource ID of the panel's view (through a locale index)
    uint32_t widgetID = 0;  // the panel widget's ID
    uint32_t showActionID = 0;
    std::string name;  // translation key of the panel's title
    bool shown = false;
    std::string menuPath;  // where its show action appears
    double menuPosition = 0.0;
};

/// Button tips resource (type 510).
struct ButtonTip {
    uint32_t widgetID = 0;
    std::string text;
};

struct ButtonTipTable {
    uint32_t id = 0;
    std::vector<ButtonTip> tips;
};

/// PNG icons: one resource ID may have a normal and a rollover picture.
struct PngIcon {
    uint32_t id = 0;
    bool rollover = false;
    std::vector<uint8_t> png;
};

struct ResourceSet {
    std::optional<PluginVersion> version;
    std::vector<Dependency> dependencies;
    std::vector<ClassDescription> classes;
    std::vector<uint32_t> implementations;
    std::vector<ImplementationAlias> aliases;
    std::vector<StringTable> stringTables;
    std::vector<LocaleIndex> localeIndexes;
    std::vector<ActionDef> actions;
    std::vector<MenuDef> menus;
    std::vector<View> views;
    std::vector<PanelDef> panels;
    std::vector<ButtonTipTable> buttonTips;
    std::vector<PngIcon> icons;
};

/// Reads the resources embedded in the file at `path`. On failure answers false and puts a
/// one-line reason in `error` (missing section, bad magic, truncated or malformed data).
bool ReadResourcesFromFile(const std::string& path, ResourceSet& out, std::string& error);

/// Decodes a compiled resource blob (the section's bytes).
bool DecodeResources(const std::vector<uint8_t>& blob, ResourceSet& out, std::string& error);

/// Encodes a resource set into a blob (used by the compiler and by tests).
std::vector<uint8_t> EncodeResources(const ResourceSet& set);

}  // namespace pagehost::res
