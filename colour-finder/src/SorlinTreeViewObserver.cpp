/*
 * Watches its swatch tree's controller and, on a selection change, refreshes the dialog side that
 * tree belongs to through the panel utils. A source tree change also resets the panel's find
 * result and the find button's label, then updates the buttons.
 */
#include "SorlinTreeViewObserver.h"

#include "DataInterfaces.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISorlinPanelUtils.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "SorlinDrawing.h"
#include "SorlinHost.h"
#include "SorlinID.h"
#include "UIIDs.h"

void SorlinTreeViewObserver::AutoAttach() {
    InterfacePtr<ISubject> subject(this, UseDefaultIID());
    // Checking first keeps repeated AutoAttach calls from attaching the observer twice.
    if (subject && !subject->IsAttached(this, IID_ITREEVIEWCONTROLLER))
        subject->AttachObserver(this, IID_ITREEVIEWCONTROLLER);
}

void SorlinTreeViewObserver::AutoDetach() {
    InterfacePtr<ISubject> subject(this, UseDefaultIID());
    if (subject && subject->IsAttached(this, IID_ITREEVIEWCONTROLLER))
        subject->DetachObserver(this, IID_ITREEVIEWCONTROLLER);
}

void SorlinTreeViewObserver::Update(const ClassID& change, ISubject* subject, const PMIID&, void*) {
    if (change != kListSelectionChangedMessage) return;
    InterfacePtr<IControlView> tree(subject, UseDefaultIID());
    InterfacePtr<IPanelControlData> panel(SorlinDrawing::QueryDialogPanel(this));
    InterfacePtr<ISorlinPanelUtils> utils = SorlinHost::Utils<ISorlinPanelUtils>();
    if (!tree || !panel || !utils) return;
    // The widget ID tells the source tree from the replacement tree; any other tree is ignored.
    if (tree->GetWidgetID() == kSorlinSourceTreeWidgetID) {
        utils->ShowSelection(panel.get(), kSorlinSourceTreeWidgetID, kSorlinSourceChipsWidgetID,
                             kSorlinSourceUsageWidgetID, kSorlinSourceInfoWidgetID);
        InterfacePtr<IIntData> result(panel, UseDefaultIID());
        // The panel's integer data goes back to 0 and the button back to its find-first label, so
        // the next find starts again.
        if (result) result->Set(0);
        InterfacePtr<ITextControlData> find(panel->FindWidget(kSorlinFindButtonWidgetID), UseDefaultIID());
        if (find) find->SetString(PMString(kSorlinFindFirstButtonKey), kTrue, kTrue);
        utils->UpdateButtons(panel.get());
    } else if (tree->GetWidgetID() == kSorlinReplacementTreeWidgetID) {
        utils->ShowSelection(panel.get(), kSorlinReplacementTreeWidgetID, kSorlinReplacementChipsWidgetID,
                             kSorlinReplacementUsageWidgetID, kSorlinReplacementInfoWidgetID);
    }
}
