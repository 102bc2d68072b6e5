#pragma once
// The kinds of widget a view resource may name: the one table the resource compiler checks
// sources against and the host builds, drives, prints and draws widgets by. A new kind is one
// row here and one boss class in the widget builder (its switch names every kind).
#include <string>

namespace pagehost::res {

enum class WidgetKind {
    Unknown,
    Dialog,
    Panel,
    PrefsPage,
    TreeRow,
    StaticText,
    InfoText,
    MultilineText,
    StaticMultilineText,
    EditBox,
    ShortcutEditBox,
    NumberField,
    Dropdown,
    ComboBox,
    ListBox,
    CheckBox,
    RadioButton,
    RadioCluster,
    Button,
    DefaultButton,
    CancelButton,
    IconButton,
    ScrollBar,
    NudgeButton,
    TreeView,
    Icon,
    Png,
    GroupPanel,
    Separator,
    Custom,
};

struct WidgetKindInfo {
    WidgetKind kind;
    const char* name;  // as view resources write it
    bool viewRoot;     // may be the root of a view (its type)
    bool takesText;    // a person types into it
};

inline constexpr WidgetKindInfo kWidgetKinds[] = {
    {WidgetKind::Dialog, "dialog", true, false},
    {WidgetKind::Panel, "panel", true, false},
    {WidgetKind::PrefsPage, "prefs-page", true, false},
    {WidgetKind::TreeRow, "tree-row", true, false},
    {WidgetKind::StaticText, "static-text", false, false},
    {WidgetKind::InfoText, "info-text", false, false},
    {WidgetKind::MultilineText, "multiline-text", false, true},
    {WidgetKind::StaticMultilineText, "static-multiline-text", false, false},
    {WidgetKind::EditBox, "edit-box", false, true},
    {WidgetKind::ShortcutEditBox, "shortcut-edit-box", false, true},
    {WidgetKind::NumberField, "number-field", false, true},
    {WidgetKind::Dropdown, "dropdown", false, false},
    {WidgetKind::ComboBox, "combo-box", false, true},
    {WidgetKind::ListBox, "list-box", false, false},
    {WidgetKind::CheckBox, "check-box", false, false},
    {WidgetKind::RadioButton, "radio-button", false, false},
    {WidgetKind::RadioCluster, "radio-cluster", false, false},
    {WidgetKind::Button, "button", false, false},
    {WidgetKind::DefaultButton, "default-button", false, false},
    {WidgetKind::CancelButton, "cancel-button", false, false},
    {WidgetKind::IconButton, "icon-button", false, false},
    {WidgetKind::ScrollBar, "scroll-bar", false, false},
    {WidgetKind::NudgeButton, "nudge-button", false, false},
    {WidgetKind::TreeView, "tree-view", false, false},
    {WidgetKind::Icon, "icon", false, false},
    {WidgetKind::Png, "png", false, false},
    {WidgetKind::GroupPanel, "group-panel", false, false},
    {WidgetKind::Separator, "separator", false, false},
    {WidgetKind::Custom, "custom", false, false},
};

/// The row of the kind named `name`, or null for a name no view may use.
inline const WidgetKindInfo* FindWidgetKind(const std::string& name) {
    // Asked for every widget of every walk of a panel: the first letter sorts out most rows.
    for (const WidgetKindInfo& info : kWidgetKinds) {
        if (name[0] == info.name[0] && name == info.name) return &info;
    }
    return nullptr;
}

/// The kind named `name`; Unknown for a name no view may use.
inline WidgetKind WidgetKindNamed(const std::string& name) {
    const WidgetKindInfo* info = FindWidgetKind(name);
    return info ? info->kind : WidgetKind::Unknown;
}

/// The name view resources write for `kind` ("" for Unknown).
inline const char* WidgetKindName(WidgetKind kind) {
    for (const WidgetKindInfo& info : kWidgetKinds) {
        if (info.kind == kind) return info.name;
    }
    return "";
}

}  // namespace pagehost::res
