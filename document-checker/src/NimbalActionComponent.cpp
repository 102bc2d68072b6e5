/*
 * Opens the checker's options dialog from the plug-in's resource as a movable modal and blocks
 * until it closes; any action but the options action is ignored.
 */
#include "NimbalActionComponent.h"

#include "IApplication.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NimbalID.h"
#include "PlugIn.h"
#include "ResourceDialog.h"
#include "RsrcSpec.h"

void NimbalActionComponent::DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) {
    if (action != kNimbalOptionsActionID) return;
    IDialog* dialog = CreateResourceDialog(PlugInSession(), kNimbalPluginID, kNimbalOptionsDialogRsrcID,
                                           IDialog::kMovableModal);
    // Nothing happens when the dialog cannot be created.
    if (!dialog) return;
    dialog->Open();
    dialog->WaitForDialog();
}
