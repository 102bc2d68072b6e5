/*
 * Creates the tips dialog from the plug-in's resource as a modeless dialog and opens it, returning
 * at once; nothing happens if creation fails.
 */
#include "HintoraTipDialog.h"

#include "HintoraID.h"
#include "IApplication.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "ResourceDialog.h"
#include "RsrcSpec.h"
#include "UIIDs.h"

void HintoraTipDialog::Open() {
    IDialog* dialog =
        CreateResourceDialog(PlugInSession(), kHintoraPluginID, kHintoraTipDialogRsrcID, IDialog::kModeless);
    if (!dialog) return;
    dialog->Open();
}
