// Kestrin Tools' factory entries. They live in one file so that they are pushed in this order;
// registration hands them to the host from the head of the list, the last pushed first.
#include "FactoryEntry.h"
#include "KestrinToolsASB.h"
#include "KestrinToolsAction2String.h"
#include "KestrinToolsActionComponent.h"
#include "KestrinToolsDynamicMenu.h"
#include "KestrinToolsLayoutCSB.h"
#include "KestrinToolsNewSetZeploDialogController.h"
#include "KestrinToolsPrefsDialogController.h"
#include "KestrinToolsPrefsDialogObserver.h"
#include "KestrinToolsPrefsPanelCreator.h"
#include "KestrinToolsServiceProvider.h"
#include "KestrinToolsShortcutDialogController.h"
#include "KestrinToolsShortcutDialogObserver.h"
#include "KestrinToolsStartupCmd.h"
#include "KestrinToolsStartupShutdownProvider.h"
#include "KestrinToolsTableCSB.h"
#include "KestrinToolsTextCSB.h"

// The slot store is the only entry made with the persistent macro, so its implementation is
// registered as one whose state the host can keep in a database; as the first of the sixteen
// pushed, it is the last handed to the host.
CREATE_PERSIST_PMINTERFACE(KestrinToolsAction2String, kKestrinToolsAction2StringImpl);
// Each macro ties a class to an implementation number from KestrinToolsID.h; 0x11AD0A here is also
// the slot store's interface number, which is allowed because interface and implementation numbers
// are separate name spaces.
CREATE_PMINTERFACE(KestrinToolsActionComponent, kKestrinToolsActionComponentImpl);
CREATE_PMINTERFACE(KestrinToolsDynamicMenu, kKestrinToolsDynamicMenuImpl);
CREATE_PMINTERFACE(KestrinToolsServiceProvider, kKestrinToolsServiceProviderImpl);
CREATE_PMINTERFACE(KestrinToolsStartupShutdownProvider, kKestrinToolsStartupShutdownProviderImpl);
CREATE_PMINTERFACE(KestrinToolsNewSetZeploDialogController, kKestrinToolsNewSetZeploDialogControllerImpl);
CREATE_PMINTERFACE(KestrinToolsPrefsDialogController, kKestrinToolsPrefsDialogControllerImpl);
CREATE_PMINTERFACE(KestrinToolsPrefsDialogObserver, kKestrinToolsPrefsDialogObserverImpl);
CREATE_PMINTERFACE(KestrinToolsPrefsPanelCreator, kKestrinToolsPrefsPanelCreatorImpl);
CREATE_PMINTERFACE(KestrinToolsShortcutDialogController, kKestrinToolsShortcutDialogControllerImpl);
CREATE_PMINTERFACE(KestrinToolsShortcutDialogObserver, kKestrinToolsShortcutDialogObserverImpl);
CREATE_PMINTERFACE(KestrinToolsASB, kKestrinToolsASBImpl);
CREATE_PMINTERFACE(KestrinToolsLayoutCSB, kKestrinToolsLayoutCSBImpl);
CREATE_PMINTERFACE(KestrinToolsTableCSB, kKestrinToolsTableCSBImpl);
CREATE_PMINTERFACE(KestrinToolsTextCSB, kKestrinToolsTextCSBImpl);
// Pushed last, the startup command sits at the head of the list and is the first entry handed to
// the host.
CREATE_PMINTERFACE(KestrinToolsStartupCmd, kKestrinToolsStartupCmdImpl);
