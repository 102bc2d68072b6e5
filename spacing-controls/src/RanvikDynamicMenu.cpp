/*
 * Rebuilds the panel menu's language submenu before each showing. It first removes the language
 * actions and items left from the last build. It then adds one action and item per entry of the
 * session workspace's language list. The actions are numbered from the first language action ID,
 * and at most the fixed action count are added.
 */
#include "RanvikDynamicMenu.h"

#include "ActionDefs.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "ILanguageList.h"
#include "IMenuManager.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "PlugIn.h"

namespace {

// The item for an invalid language entry sits at 90, so it sorts before the named languages at
// 100.
constexpr PMReal kNamedLanguagePosition = 100.0, kNoLanguagePosition = 90.0;

}  // namespace

void RanvikDynamicMenu::RebuildMenu(ActionID, IPMUnknown*) {
    ISession* session = PlugInSession();
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IMenuManager> menus(actions, UseDefaultIID());
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<ILanguageList> languages(workspace, UseDefaultIID());
    if (!actions || !menus || !languages) return;

    const PMString path(kRanvikLanguageMenuPath, PMString::kNoTranslate);
    for (int32 n = 0; n < kRanvikLanguageActionCount; ++n) {
        const ActionID action(kRanvikFirstLanguageActionID.Get() + n);
        // Slots that went unused in the last build hold no action, so only registered ones are
        // removed.
        if (!actions->IsValidAction(action)) continue;
        actions->RemoveAction(action, kFalse, kInvalidClass);
        menus->RemoveMenuItem(path, action);
    }
    // The count is read again for each entry.
    for (int32 n = 0; n < languages->CountLanguages() && n < kRanvikLanguageActionCount; ++n) {
        const LanguageEntry* language = languages->GetNthLanguage(n);
        // A missing entry ends the list, and no later index is tried.
        if (!language) break;
        const bool named = language->IsValid();
        PMString title = named ? language->GetName() : PMString(kRanvikNoLanguageMenuItemKey);
        if (!title.IsTranslated()) title.Translate();
        // The title is translated once here, then marked so it is not translated again.
        title.SetTranslatable(kFalse);
        const ActionID action(kRanvikFirstLanguageActionID.Get() + n);
        actions->AddAction(kRanvikActionComponentBoss, action, title, PMString(kOtherActionAreaKey), 0, 1,
                           kInvalidInterfaceID, kFalse);
        menus->AddMenuItem(action, path, named ? kNamedLanguagePosition : kNoLanguagePosition, 0, 0);
    }
}
