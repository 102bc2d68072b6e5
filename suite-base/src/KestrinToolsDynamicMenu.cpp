#include "KestrinToolsDynamicMenu.h"

#include "IActionManager.h"
#include "IApplication.h"
#include "IKestrinToolsAction2String.h"
#include "ILanguageList.h"
#include "IMenuManager.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "ActionDefs.h"
#include "InterfacePtr.h"
#include "KestrinToolsID.h"
#include "PlugIn.h"

namespace {

#define kKestrinSlotMenuRoot "Main:" kKestrinToolsMenuKey ":"
#define kKestrinStylesMenuRoot kKestrinSlotMenuRoot "#ZK#11ADkKestrinStylesMenuItemKey:"
#define kKestrinAssignSubmenu ":#ZK#11ADkKestrinToolsAssignToQXMenuKey"

// A slot submenu of the main menu shows an item only for a slot whose stored value passes the
// test: layers and swatches need any name, style slots the tag of their own kind, because a
// style value written by another kind's writer must not be offered as this kind.
struct SlotEntry {
    uint32 dynamicAction;
    const char* path;
    uint32 firstItem;
    int32 firstKey;
    const char* requiredTag;  // null: any non-empty value
};
constexpr SlotEntry kSlotEntries[] = {
    {0x11AD82,
     kKestrinSlotMenuRoot "#ZK#11ADkKestrinLayersMenuItemKey:#ZK#11ADkKestrinToolsCurrentLayersMenuItemKey",
     kKestrinApplyLayerFirstActionID.Get(), kKestrinLayerSlotKey, nullptr},
    {0x11AD83, kKestrinSlotMenuRoot "#ZK#11ADkKestrinSwatchesMenuItemKey",
     kKestrinApplySwatchFirstActionID.Get(), kKestrinSwatchSlotKey, nullptr},
    {0x11AD84, kKestrinStylesMenuRoot "#ZK#11ADkKestrinToolsCharacterStylesMenuItemKey",
     kKestrinApplyCharStyleFirstActionID.Get(), kKestrinCharStyleSlotKey, kKestrinCharStyleTag},
    {0x11AD85, kKestrinStylesMenuRoot "#ZK#11ADkKestrinToolsParagraphStylesMenuItemKey",
     kKestrinApplyParaStyleFirstActionID.Get(), kKestrinParaStyleSlotKey, kKestrinParaStyleTag},
    {0x11AD86, kKestrinStylesMenuRoot "#ZK#11ADkKestrinToolsObjectStylesMenuItemKey",
     kKestrinApplyObjectStyleFirstActionID.Get(), kKestrinObjectStyleSlotKey, kKestrinObjectStyleTag},
    {0x11AD87, kKestrinStylesMenuRoot "#ZK#11ADkKestrinToolsTableStylesMenuItemKey",
     kKestrinApplyTableStyleFirstActionID.Get(), kKestrinTableStyleSlotKey, kKestrinTableStyleTag},
    {0x11AD88, kKestrinStylesMenuRoot "#ZK#11ADkKestrinToolsCellStylesMenuItemKey",
     kKestrinApplyCellStyleFirstActionID.Get(), kKestrinCellStyleSlotKey, kKestrinCellStyleTag},
};

// The host panels' context menus offer every slot, filled or not, so that an empty one can be
// filled from there.
struct AssignEntry {
    uint32 dynamicAction;
    const char* path;
    uint32 firstItem;
};
constexpr AssignEntry kAssignEntries[] = {
    {0x11AD89, "RtMenuLayerPanelItem" kKestrinAssignSubmenu, kKestrinAssignLayerFirstActionID.Get()},
    {0x11AD8A, "RtMenuSwatchesPanel" kKestrinAssignSubmenu, kKestrinAssignSwatchFirstActionID.Get()},
    {0x11AD8C, "RtMenuStyleListItem" kKestrinAssignSubmenu, kKestrinAssignStyleFirstActionID.Get()},
    {0x11AD8D, "RtMenuAObjectStyleListItem" kKestrinAssignSubmenu, kKestrinAssignStyleFirstActionID.Get()},
    {0x11AD8E, "kTabStyUITableStylesPopupMenuPath" kKestrinAssignSubmenu,
     kKestrinAssignStyleFirstActionID.Get()},
    {0x11AD8F, "kTabStyUICellStylesPopupMenuPath" kKestrinAssignSubmenu,
     kKestrinAssignStyleFirstActionID.Get()},
};

#define kKestrinLanguageMenuPath kKestrinTextMenuPath ":" kRanvikLanguageMenuItemKey

// Slot i sits at i * 10 whether or not the slots before it are shown, so a slot keeps its place
// in the menu as others fill and empty.
constexpr double kSlotPositionStep = 10.0;

constexpr double kLanguagePosition = 100.0;
constexpr double kNoLanguagePosition = 90.0;

PMString Path(const char* text) { return PMString(text, PMString::kNoTranslate); }

// Only items of actions the host knows can be standing in the menu.
void RemoveKnownItems(IActionManager* actions, IMenuManager* menus, const PMString& path, uint32 first) {
    for (int32 i = 0; i < kKestrinSlotCount; ++i) {
        const ActionID item(first + i);
        if (actions->IsValidAction(item)) menus->RemoveMenuItem(path, item);
    }
}

}  // namespace

void KestrinToolsDynamicMenu::RebuildMenu(ActionID dynamicActionID, IPMUnknown*) {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    if (!actions) return;
    InterfacePtr<IMenuManager> menus(actions, UseDefaultIID());
    if (!menus) return;

    if (dynamicActionID == kKestrinLanguageMenuDynamicActionID) {
        RebuildLanguageItems(actions.get(), menus.get());
        return;
    }
    RebuildSlotItems(actions.get(), menus.get(), dynamicActionID);
    RebuildAssignItems(actions.get(), menus.get(), dynamicActionID);
}

void KestrinToolsDynamicMenu::RebuildSlotItems(IActionManager* actions, IMenuManager* menus,
                                               ActionID dynamicActionID) {
    for (const SlotEntry& entry : kSlotEntries) {
        if (dynamicActionID != ActionID(entry.dynamicAction)) continue;
        const PMString path = Path(entry.path);
        RemoveKnownItems(actions, menus, path, entry.firstItem);

        InterfacePtr<IKestrinToolsAction2String> store(this, UseDefaultIID());
        if (!store) return;
        const PMString tag = entry.requiredTag ? Path(entry.requiredTag) : PMString();
        for (int32 i = 0; i < kKestrinSlotCount; ++i) {
            const PMString value = store->Get(entry.firstKey + i);
            const bool shown = entry.requiredTag ? value.Contains(tag) : !value.IsEmpty();
            if (shown) menus->AddMenuItem(ActionID(entry.firstItem + i), path, i * kSlotPositionStep, 0, 0);
        }
        return;
    }
}

void KestrinToolsDynamicMenu::RebuildAssignItems(IActionManager* actions, IMenuManager* menus,
                                                 ActionID dynamicActionID) {
    for (const AssignEntry& entry : kAssignEntries) {
        if (dynamicActionID != ActionID(entry.dynamicAction)) continue;
        const PMString path = Path(entry.path);
        RemoveKnownItems(actions, menus, path, entry.firstItem);
        for (int32 i = 0; i < kKestrinSlotCount; ++i)
            menus->AddMenuItem(ActionID(entry.firstItem + i), path, i * kSlotPositionStep, 0, 0);
        return;
    }
}

void KestrinToolsDynamicMenu::RebuildLanguageItems(IActionManager* actions, IMenuManager* menus) {
    // The spacing controls' own menu registers the same IDs; removing whatever is registered
    // now, whoever registered it, lets the last rebuild define them.
    const PMString path = Path(kKestrinLanguageMenuPath);
    for (int32 k = 0; k < kRanvikLanguageActionCount; ++k) {
        const ActionID language(kRanvikFirstLanguageActionID.Get() + k);
        if (!actions->IsValidAction(language)) continue;
        actions->RemoveAction(language, kFalse, kInvalidClass);
        menus->RemoveMenuItem(path, language);
    }

    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<ILanguageList> languages(workspace, UseDefaultIID());
    if (!languages) return;

    // Only forty IDs exist: languages past the fortieth get no item rather than an ID that
    // belongs to some other action.
    const int32 count = languages->CountLanguages();
    const PMString area(kMiscellaneousActionAreaKey);
    for (int32 k = 0; k < count && k < kRanvikLanguageActionCount; ++k) {
        const LanguageEntry* language = languages->GetNthLanguage(k);
        if (!language) break;
        // The "no language" entry carries no name fit for a menu; its items sort ahead of the
        // named languages.
        PMString name;
        double position = 0.0;
        if (language->IsValid()) {
            name = language->GetName();
            position = kLanguagePosition;
        } else {
            name = PMString(kRanvikNoLanguageMenuItemKey);
            position = kNoLanguagePosition;
        }
        if (!name.IsTranslated()) name.Translate();
        name.SetTranslatable(kFalse);

        const ActionID action(kRanvikFirstLanguageActionID.Get() + k);
        actions->AddAction(kRanvikActionComponentBoss, action, name, area, 0, 0x1, kInvalidInterfaceID,
                           kFalse);
        menus->AddMenuItem(action, path, position, 0, 0);
    }
}
