// Velumo's factory entries, in one file so that they are pushed in this order; registration
// hands them to the host from the head of the list, the last pushed first.
#include "FactoryEntry.h"
#include "VelumoASB.h"
#include "VelumoActionComponent.h"
#include "VelumoCompareStylesControlView.h"
#include "VelumoCompareStylesData.h"
#include "VelumoCompareStylesDialogController.h"
#include "VelumoCompareStylesDialogObserver.h"
#include "VelumoCompareStylesEventHandler.h"
#include "VelumoCompareStylesObserver.h"
#include "VelumoID.h"
#include "VelumoRemoveOverridesDialog.h"
#include "VelumoStyleReport.h"
#include "VelumoStyleUtils.h"
#include "VelumoTextCSB.h"
#include "VelumoTreeData.h"
#include "VelumoTreeViews.h"

// Pushed first, so this entry reaches the host last.
CREATE_PMINTERFACE(VelumoActionComponent, kVelumoActionComponentImpl);
CREATE_PMINTERFACE(VelumoCompareStylesDialogController, kVelumoCompareStylesDialogControllerImpl);
CREATE_PMINTERFACE(VelumoCompareStylesDialogObserver, kVelumoCompareStylesDialogObserverImpl);
CREATE_PMINTERFACE(VelumoExportStylesTreeViewDialogController,
                   kVelumoExportStylesTreeViewDialogControllerImpl);
CREATE_PMINTERFACE(VelumoRemoveOverridesDialogController, kVelumoRemoveOverridesDialogControllerImpl);
CREATE_PMINTERFACE(VelumoRemoveOverridesDialogObserver, kVelumoRemoveOverridesDialogObserverImpl);
// CREATE_PERSIST_PMINTERFACE registers implementations the host can read and write through a
// stream; here these are the tree view data and the grid's control view, while every other entry
// uses plain CREATE_PMINTERFACE.
CREATE_PERSIST_PMINTERFACE(VelumoCharOverrideTreeViewData, kVelumoCharOverrideTreeViewDataImpl);
CREATE_PERSIST_PMINTERFACE(VelumoCompareStylesControlView, kVelumoCompareStylesControlViewImpl);
// The grid's data, event handler and observer follow the view, all with consecutive implementation
// IDs 0x33 to 0x35.
CREATE_PMINTERFACE(VelumoCompareStylesData, kVelumoCompareStylesDataImpl);
CREATE_PMINTERFACE(VelumoCompareStylesEventHandler, kVelumoCompareStylesEventHandlerImpl);
CREATE_PMINTERFACE(VelumoCompareStylesObserver, kVelumoCompareStylesObserverImpl);
CREATE_PERSIST_PMINTERFACE(VelumoExportStylesAttrTreeViewData, kVelumoExportStylesAttrTreeViewDataImpl);
CREATE_PMINTERFACE(VelumoExportStylesCheckBoxObserver, kVelumoExportStylesCheckBoxObserverImpl);
CREATE_PERSIST_PMINTERFACE(VelumoExportStylesTreeViewData, kVelumoExportStylesTreeViewDataImpl);
CREATE_PMINTERFACE(VelumoExportStylesTreeViewHierarchyAdapter,
                   kVelumoExportStylesTreeViewHierarchyAdapterImpl);
CREATE_PMINTERFACE(VelumoExportStylesTreeViewWidgetMgr, kVelumoExportStylesTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(VelumoOverrideCheckBoxObserver, kVelumoOverrideCheckBoxObserverImpl);
CREATE_PMINTERFACE(VelumoOverrideTreeViewHierarchyAdapter, kVelumoOverrideTreeViewHierarchyAdapterImpl);
CREATE_PMINTERFACE(VelumoOverrideTreeViewWidgetMgr, kVelumoOverrideTreeViewWidgetMgrImpl);
CREATE_PERSIST_PMINTERFACE(VelumoParaOverrideTreeViewData, kVelumoParaOverrideTreeViewDataImpl);
// Each entry's implementation ID appears in VelumoID.h in this same order; an entry added here
// needs an ID there that no other implementation uses.
CREATE_PMINTERFACE(VelumoStyleUtils, kVelumoStyleUtilsImpl);
CREATE_PMINTERFACE(VelumoASB, kVelumoASBImpl);
// Pushed last, so this entry is handed to the host first.
CREATE_PMINTERFACE(VelumoTextCSB, kVelumoTextCSBImpl);
