/*
 * Builds a dialog from a plug-in's view resource, in the application's UI locale, through the
 * dialog manager.
 */
#include "VelumoDialogs.h"

#include "IApplication.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "RsrcSpec.h"
#include "UIIDs.h"

namespace velumo {

IDialog* CreateDialog(PluginID plugin, RsrcID view, IDialog::DialogType type, bool16 restore) {
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    InterfacePtr<IDialogMgr> dialogs(app, UseDefaultIID());
    // Without a dialog manager the caller receives null.
    if (!dialogs) return nullptr;
    return dialogs->CreateNewDialog(RsrcSpec(app->GetUILocale(), plugin, kViewRsrcType, view), type, restore,
                                    restore);
}

}  // namespace velumo
