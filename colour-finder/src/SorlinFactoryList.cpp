// Sorlin's factory entries, in one file so that they are pushed in this order; registration
// hands them to the host from the head of the list, the last pushed first.
#include "FactoryEntry.h"
#include "SorlinASB.h"
#include "SorlinActionComponent.h"
#include "SorlinCreateReportData.h"
#include "SorlinID.h"
#include "SorlinLayoutCSB.h"
#include "SorlinPrefs.h"
#include "SorlinResponder.h"
#include "SorlinSelectionObserver.h"
#include "SorlinServiceProvider.h"
#include "SorlinSetPrefsCmd.h"
#include "SorlinSwatchUtils.h"
#include "SorlinTableCSB.h"
#include "SorlinColorsDialogController.h"
#include "SorlinColorsDialogObserver.h"
#include "SorlinCompactSwatchInfoWidgetControlView.h"
#include "SorlinGraphIconWidgetControlView.h"
#include "SorlinInfoDialogController.h"
#include "SorlinInfoDialogObserver.h"
#include "SorlinMultiSwatchWidgetControlView.h"
#include "SorlinPanelUtils.h"
#include "SorlinReportDialogController.h"
#include "SorlinReportDialogObserver.h"
#include "SorlinSortBarWidgetControlView.h"
#include "SorlinSortBarWidgetEventHandler.h"
#include "SorlinSortFindWidgetControlView.h"
#include "SorlinSortFindWidgetEventHandler.h"
#include "SorlinSwatchInfoTextWidgetControlView.h"
#include "SorlinSwatchList.h"
#include "SorlinSwatchWidgetControlView.h"
#include "SorlinTreeViewAdapter.h"
#include "SorlinTreeViewController.h"
#include "SorlinTreeViewObserver.h"
#include "SorlinTreeViewWidgetMgr.h"
#include "SorlinTextCSB.h"

CREATE_PERSIST_PMINTERFACE(SorlinPrefs, kSorlinPrefsImpl);
CREATE_PMINTERFACE(SorlinActionComponent, kSorlinActionComponentImpl);
CREATE_PMINTERFACE(SorlinSelectionObserver, kSorlinSelectionObserverImpl);
CREATE_PMINTERFACE(SorlinServiceProvider, kSorlinServiceProviderImpl);
CREATE_PMINTERFACE(SorlinResponder, kSorlinResponderImpl);
CREATE_PMINTERFACE(SorlinASB, kSorlinASBImpl);
CREATE_PMINTERFACE(SorlinLayoutCSB, kSorlinLayoutCSBImpl);
CREATE_PMINTERFACE(SorlinTextCSB, kSorlinTextCSBImpl);
CREATE_PMINTERFACE(SorlinTableCSB, kSorlinTableCSBImpl);
CREATE_PMINTERFACE(SorlinSetPrefsCmd, kSorlinSetPrefsCmdImpl);
CREATE_PMINTERFACE(SorlinSetPrefsData, kSorlinSetPrefsDataImpl);
CREATE_PERSIST_PMINTERFACE(SorlinCreateReportData, kSorlinCreateReportDataImpl);
CREATE_PMINTERFACE(SorlinSwatchUtils, kSorlinSwatchUtilsImpl);

// The dialogs, the swatch trees and the custom widgets.
CREATE_PMINTERFACE(SorlinSwatchList, kSorlinSwatchListImpl);
CREATE_PMINTERFACE(SorlinColorsDialogController, kSorlinColorsDialogControllerImpl);
CREATE_PMINTERFACE(SorlinColorsDialogObserver, kSorlinColorsDialogObserverImpl);
CREATE_PMINTERFACE(SorlinReportDialogController, kSorlinReportDialogControllerImpl);
CREATE_PMINTERFACE(SorlinReportDialogObserver, kSorlinReportDialogObserverImpl);
CREATE_PMINTERFACE(SorlinInfoDialogController, kSorlinInfoDialogControllerImpl);
CREATE_PMINTERFACE(SorlinInfoDialogObserver, kSorlinInfoDialogObserverImpl);
CREATE_PMINTERFACE(SorlinTreeViewController, kSorlinTreeViewControllerImpl);
CREATE_PMINTERFACE(SorlinTreeViewWidgetMgr, kSorlinTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(SorlinTreeViewAdapter, kSorlinTreeViewAdapterImpl);
CREATE_PMINTERFACE(SorlinTreeViewObserver, kSorlinTreeViewObserverImpl);
CREATE_PERSIST_PMINTERFACE(SorlinMultiSwatchWidgetControlView, kSorlinMultiSwatchWidgetControlViewImpl);
CREATE_PERSIST_PMINTERFACE(SorlinSwatchInfoTextWidgetControlView, kSorlinSwatchInfoTextWidgetControlViewImpl);
CREATE_PERSIST_PMINTERFACE(SorlinSwatchWidgetControlView, kSorlinSwatchWidgetControlViewImpl);
CREATE_PERSIST_PMINTERFACE(SorlinSortBarWidgetControlView, kSorlinSortBarWidgetControlViewImpl);
CREATE_PMINTERFACE(SorlinSortBarWidgetEventHandler, kSorlinSortBarWidgetEventHandlerImpl);
CREATE_PERSIST_PMINTERFACE(SorlinSortFindWidgetControlView, kSorlinSortFindWidgetControlViewImpl);
CREATE_PERSIST_PMINTERFACE(SorlinSortFindWidgetEventHandler, kSorlinSortFindWidgetEventHandlerImpl);
CREATE_PERSIST_PMINTERFACE(SorlinGraphIconWidgetControlView, kSorlinGraphIconWidgetControlViewImpl);
CREATE_PERSIST_PMINTERFACE(SorlinCompactSwatchInfoWidgetControlView,
                           kSorlinCompactSwatchInfoWidgetControlViewImpl);
CREATE_PMINTERFACE(SorlinPanelUtils, kSorlinPanelUtilsImpl);
