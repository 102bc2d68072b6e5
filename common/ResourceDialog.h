#pragma once
// Dialogs made from a plug-in's view resource, the way every deliverable opens its dialogs: the
// application's dialog manager makes the dialog in the application's user-interface locale.
#include "IApplication.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "RsrcSpec.h"
#include "UIIDs.h"

/// The dialog of the view resource `view` of `plugin`, not yet open (the host keeps it until it
/// closes); null without a session, an application or its dialog manager, or when the view
/// cannot be made.
inline IDialog* CreateResourceDialog(ISession* session, PluginID plugin, RsrcID view,
                                     IDialog::DialogType type, bool16 allowInterrupt = kFalse) {
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IDialogMgr> dialogs(app, UseDefaultIID());
    if (!dialogs) return nullptr;
    return dialogs->CreateNewDialog(RsrcSpec(app->GetUILocale(), plugin, kViewRsrcType, view), type,
                                    allowInterrupt);
}
