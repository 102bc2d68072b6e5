#include "NimbalTreeViewWidgetMgr.h"

#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITextControlData.h"
#include "NimbalID.h"
#include "NimbalNodeID.h"

void NimbalTreeViewWidgetMgr::RegisterStyles() {
    RegisterStyleWidget(kNimbalRowStyle, kNimbalRowRsrcID, kNimbalPluginID);
}

bool16 NimbalTreeViewWidgetMgr::ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const {
    TreeNodePtr<NimbalNodeID> errorNode(node);
    if (!errorNode || !errorNode->GetError() || !row) return kTrue;
    INimbalError* error = errorNode->GetError();
    // The icon's resource ID is the error's code.
    if (IControlView* icon = row->FindWidget(kNimbalRowIconWidgetID))
        icon->SetRsrcID(RsrcID(error->GetCode()));
    InterfacePtr<ITextControlData> text(row->FindWidget(kNimbalRowTextWidgetID), UseDefaultIID());
    if (text) text->SetString(error->GetMessage());
    return kTrue;
}
