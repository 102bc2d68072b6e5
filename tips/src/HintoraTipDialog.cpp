#include "HintoraTipDialog.h"

#include "HintoraID.h"
#include "IApplication.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "RsrcSpec.h"
#include "UIIDs.h"

void HintoraTipDialog::Open() {
    ISession* session = PlugInSession();
    if (!session) return;
    InterfacePtr<IApplication> app(session->QueryApplication());
    InterfacePtr<IDialogMgr> dialogs(app, UseDefaultIID());
    if (!dialogs) return;
    IDialog* dialog = dialogs->CreateNewDialog(
        RsrcSpec(app->GetUILocale(), kHintoraPluginID, kViewRsrcType, kHintoraTipDialogRsrcID),
        IDialog::kModeless);
    if (!dialog) return;
    dialog->Open();
}
