/*
 * Fills the info dialog from the swatch reference held in the dialog's own UID data. The chip
 * strip gets a one-entry UID list holding that swatch. Three string interfaces on the info text
 * widget get its name, type and mode, as the panel utils describe them.
 */
#include "SorlinInfoDialogController.h"

#include "DataInterfaces.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISorlinPanelUtils.h"
#include "InterfacePtr.h"
#include "SorlinHost.h"
#include "SorlinID.h"

void SorlinInfoDialogController::InitializeDialogFields(IActiveContext*) {
    InterfacePtr<IUIDData> shown(this, UseDefaultIID());
    IPanelControlData* panel = GetPanel();
    if (!shown || !panel) return;
    const UIDRef swatch = shown->GetRef();

    IControlView* chips = panel->FindWidget(kSorlinInfoChipsWidgetID);
    InterfacePtr<IUIDListData> list(chips, UseDefaultIID());
    if (!list) return;
    UIDList one(swatch.GetDataBase());
    one.Append(swatch.GetUID());
    list->Set(one);
    chips->Invalidate();

    PMString name, type, mode;
    InterfacePtr<ISorlinPanelUtils> utils = SorlinHost::Utils<ISorlinPanelUtils>();
    // Without the utils, the three texts stay empty but are still written.
    if (utils) utils->GetSwatchDescription(swatch, &name, &type, &mode);

    IControlView* info = panel->FindWidget(kSorlinInfoTextWidgetID);
    const PMIID texts[] = {IID_ISORLINNAMEDATA, IID_ISORLINTYPEDATA, IID_ISORLINMODEDATA};
    const PMString* values[] = {&name, &type, &mode};
    for (int32 n = 0; n < 3; ++n) {
        InterfacePtr<IStringData> data(info, texts[n]);
        // A missing string interface ends the loop early, so the info widget is then not
        // invalidated.
        if (!data) return;
        data->Set(*values[n]);
    }
    info->Invalidate();
}
