#include "NimbalActionComponent.h"

#include "IApplication.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NimbalID.h"
#include "PlugIn.h"
#include "RsrcSpec.h"

void NimbalActionComponent::DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) {
    if (action != kNimbalOptionsActionID) return;
    ISession* session = PlugInSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IDialogMgr> dialogs(app, UseDefaultIID());
    if (!dialogs) return;
    IDialog* dialog = dialogs->CreateNewDialog(
        RsrcSpec(app->GetUILocale(), kNimbalPluginID, kViewRsrcType, kNimbalOptionsDialogRsrcID),
        IDialog::kMovableModal);
    if (!dialog) return;
    dialog->Open();
    dialog->WaitForDialog();
}
