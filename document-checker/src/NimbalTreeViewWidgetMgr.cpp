#include "NimbalTreeViewWidgetMgr.h"

#include "DataInterfaces.h"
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
    // The row tells where the problem is: a page error's page, a text error's story at the
    // start of its range, else the error's object.
    InterfacePtr<IUIDData> page(error, IID_IPAGEERRORPAGE);
    InterfacePtr<IUIDData> target(error, UseDefaultIID());
    InterfacePtr<IRangeData> range(error, UseDefaultIID());
    if (page && !page->GetRef().IsNull()) {
        SetNodeTarget(row, page->GetRef());
    } else if (target) {
        SetNodeTarget(row, target->GetRef(),
                      range ? range->GetStart() : ITreeNodeTargetData::kNoTextPosition);
    }
    return kTrue;
}
