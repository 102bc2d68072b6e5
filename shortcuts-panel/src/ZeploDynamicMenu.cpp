/*
 * Rebuilds the current-set submenu each time the host asks. It first removes every set action in
 * its ID range that exists, with its menu item, and then removes the separator. It then adds one
 * action and one menu item for each set in the host's set list, created on the action component
 * boss.
 */
#include "ZeploDynamicMenu.h"

#include "ActionDefs.h"
#include "IActionComponent.h"
#include "IActionManager.h"
#include "IMenuManager.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "InterfacePtr.h"
#include "ZeploHost.h"
#include "ZeploID.h"
#include "PlugIn.h"

void ZeploDynamicMenu::RebuildMenu(ActionID, IPMUnknown*) {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IMenuManager> menus(actions, UseDefaultIID());
    InterfacePtr<IShortcutManager> shortcuts(actions, UseDefaultIID());
    InterfacePtr<IActionComponent> component(this, UseDefaultIID());
    if (!actions || !menus || !shortcuts || !component) return;

    const PMString path(kZeploCurrentSetMenuPath, PMString::kNoTranslate);
    // The whole reserved ID range is swept, not just the items added last time, so a shorter set
    // list leaves no stale items.
    for (uint32 id = kZeploFirstBuiltInSetActionID.Get(); id <= kZeploLastSetActionID.Get(); ++id) {
        if (!actions->IsValidAction(ActionID(id))) continue;
        menus->RemoveMenuItem(path, ActionID(id));
        actions->RemoveAction(ActionID(id));
    }
    const PMString separatorPath(kZeploCurrentSetMenuPath ":-", PMString::kNoTranslate);
    menus->RemoveMenuItem(separatorPath, kZeploSetSeparatorActionID);

    InterfacePtr<IShortcutSetList> sets(zeplo::QuerySetList());
    if (!sets) return;
    const PMString area(kOtherActionAreaKey, PMString::kNoTranslate);
    double position = 0.0;
    const auto add = [&](ActionID action, int32 kind, int32 i) {
        PMString name = zeplo::Translated(sets->GetNthSetName(kind, i));
        // Names are translated here and then marked non-translatable, so the menu shows them as
        // given.
        name.SetTranslatable(kFalse);
        actions->AddAction(kZeploActionComponentBoss, action, name, area, 0, 1, kInvalidInterfaceID, kFalse);
        menus->AddMenuItem(action, path, PMReal(position), 0, 0);
    };
    const int32 builtIn = sets->GetNumSets(zeplo::kBuiltInSets);
    // Sets beyond the number of reserved action IDs get no menu item.
    for (int32 i = 0; i < builtIn && i < kZeploBuiltInSetActionCount; ++i) {
        add(ActionID(kZeploFirstBuiltInSetActionID.Get() + i), zeplo::kBuiltInSets, i);
        position += 1.0;
    }
    const int32 user = sets->GetNumSets(zeplo::kUserSets);
    // Without user sets, no separator is added. With three built-in and two user sets, the
    // positions are 0, 1 and 2, the separator at 3, then 4 and 5.
    if (user == 0) return;
    menus->AddMenuItem(kZeploSetSeparatorActionID, separatorPath, PMReal(position), 0, 0);
    for (int32 i = 0; i < user && i < kZeploUserSetActionCount; ++i) {
        position += 1.0;
        add(ActionID(kZeploFirstUserSetActionID.Get() + i), zeplo::kUserSets, i);
    }
}
