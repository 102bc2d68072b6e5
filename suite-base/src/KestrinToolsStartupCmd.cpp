/*
 * Builds the menus after the plug-ins have registered their actions. The sibling actions go into
 * the suite menu, and when the spacing panel's action exists, a text submenu is filled with nudge
 * submenus, text actions and separators. Each item is removed before it is added, so repeated runs
 * leave one entry per action. Actions that the action manager does not know are skipped.
 */
#include "KestrinToolsStartupCmd.h"

#include <string>

#include "IActionManager.h"
#include "IApplication.h"
#include "IMenuManager.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "KestrinToolsID.h"
#include "PlugIn.h"

namespace {

// The sibling actions of "The Kestrin Suite", in the order they are placed. They all go at
// one position, so the host's order for equal positions decides what is shown first.
constexpr uint32 kSuiteActions[] = {
    kHintoraActionID.Get(),     kFractionsSuiteActionID.Get(), kOutsideSuiteActionID.Get(),
    kZeploPanelActionID.Get(),  kVelumoSuiteActionID.Get(),    kNimbalPanelActionID.Get(),
    kRanvikPanelActionID.Get(), kSorlinActionID.Get(),
};

// Submenu key under the text path, and the position of that submenu within it.
struct NudgeMenu {
    const char* key;
    double position;
};
// In the order of the nudge groups of kRanvikFirstNudgeActionID.
constexpr NudgeMenu kNudgeMenus[kRanvikNudgeGroupCount] = {
    {kRanvikSpaceBeforeMenuItemKey, 10.0}, {kRanvikSpaceAfterMenuItemKey, 20.0},
    {kRanvikLeftIndentMenuItemKey, 30.0},  {kRanvikRightIndentMenuItemKey, 40.0},
    {kRanvikWordSpacingMenuItemKey, 50.0},
};

constexpr double kTextMenuPosition = 80.0;
constexpr double kFirstTextItemPosition = 60.0;
constexpr double kItemSpacing = 10.0;

// Menu paths are built with kNoTranslate, so the path text is used as given.
PMString Path(const std::string& text) { return PMString(text.c_str(), PMString::kNoTranslate); }

// Removing first keeps one entry per action however often the command runs.
void Place(IMenuManager* menus, ActionID action, const PMString& path, double position) {
    menus->RemoveMenuItem(path, action);
    menus->AddMenuItem(action, path, position, 0, 0);
}

}  // namespace

KestrinToolsStartupCmd::KestrinToolsStartupCmd(IPMUnknown* boss) : Command(boss) {
    SetUndoability(kRegularUndo);
    SetTarget(kSessionWorkspaceTarget);
}

void KestrinToolsStartupCmd::Do() {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    if (!actions) return;
    InterfacePtr<IMenuManager> menus(actions, UseDefaultIID());
    if (!menus) return;
    BuildSuiteMenu(actions.get(), menus.get());
    // The text submenu depends on the spacing controls, so it is built only when their panel
    // action is registered.
    if (actions->IsValidAction(kRanvikPanelActionID)) BuildTextMenu(actions.get(), menus.get());
}

void KestrinToolsStartupCmd::BuildSuiteMenu(IActionManager* actions, IMenuManager* menus) {
    const PMString suitePath = Path(kKestrinSuiteMenuPath);
    for (const uint32 id : kSuiteActions) {
        // Every sibling goes at position 0.0; a sibling that is not installed is left out without
        // leaving a gap.
        if (actions->IsValidAction(ActionID(id))) Place(menus, ActionID(id), suitePath, 0.0);
    }
}

void KestrinToolsStartupCmd::BuildTextMenu(IActionManager* actions, IMenuManager* menus) {
    const std::string textPath = kKestrinTextMenuPath;
    // A path that ends in ":" and has no action places the submenu itself, here at position 80.
    Place(menus, kInvalidActionID, Path(textPath + ":"), kTextMenuPosition);

    // One running ID across all groups: item n of group g is the first nudge ID plus g times the
    // group size plus n. The ID advances even for skipped actions, so later groups stay aligned.
    uint32 nudge = kRanvikFirstNudgeActionID.Get();
    for (const NudgeMenu& submenu : kNudgeMenus) {
        const std::string itemsPath = textPath + ":" + submenu.key;
        Place(menus, kInvalidActionID, Path(itemsPath + ":"), submenu.position);
        for (int32 n = 0; n < kRanvikNudgeGroupSize; ++n, ++nudge) {
            // An unknown action leaves its position empty, so the others keep theirs.
            if (actions->IsValidAction(ActionID(nudge)))
                Place(menus, ActionID(nudge), Path(itemsPath), n * kItemSpacing);
        }
    }

    const PMString itemsPath = Path(textPath);
    int32 n = 0;
    for (const uint32 id : kRanvikTextActionIDs) {
        // The position counts every listed ID, valid or not: the third ID sits at 60 + 2 * 10 =
        // 80.
        const double position = kFirstTextItemPosition + n++ * kItemSpacing;
        if (actions->IsValidAction(ActionID(id))) Place(menus, ActionID(id), itemsPath, position);
    }

    const PMString separatorPath = Path(textPath + ":-");
    Place(menus, kRanvikSeparator1ID, separatorPath, 100.0);
    Place(menus, kRanvikSeparator2ID, separatorPath, 150.0);
    Place(menus, kRanvikSeparator3ID, separatorPath, 180.0);
}
