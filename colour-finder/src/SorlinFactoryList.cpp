// Sorlin's factory entries, in one file so that they are pushed in this order; registration
// hands them to the host from the head of the list, the last pushed first.
#include "FactoryEntry.h"
#include "SorlinASB.h"
#include "SorlinActionComponent.h"
#include "SorlinCreateGlobalReportCmd.h"
#include "SorlinCreateReportCmd.h"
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
CREATE_PMINTERFACE(SorlinCreateReportCmd, kSorlinCreateReportCmdImpl);
CREATE_PMINTERFACE(SorlinCreateGlobalReportCmd, kSorlinCreateGlobalReportCmdImpl);
CREATE_PMINTERFACE(SorlinSwatchUtils, kSorlinSwatchUtilsImpl);
