// Zeplo Panel's factory entries. They live in one file so that they are pushed in this order;
// registration hands them to the host from the head of the list, the last pushed first.
#include "FactoryEntry.h"
#include "ZeploActionComponent.h"
#include "ZeploDynamicMenu.h"
#include "ZeploExportDialogController.h"
#include "ZeploExportDialogObserver.h"
#include "ZeploID.h"
#include "ZeploIconButtonEH.h"
#include "ZeploMooseDialogController.h"
#include "ZeploNewSetDialogController.h"
#include "ZeploPalettePanelControlView.h"
#include "ZeploPalettePanelWidgetObserver.h"
#include "ZeploPngControlView.h"
#include "ZeploSearchFieldEH.h"
#include "ZeploShortcutDialogController.h"
#include "ZeploShortcutDialogObserver.h"
#include "ZeploTriggerIgnoreUnassignedCmd.h"

CREATE_PMINTERFACE(ZeploActionComponent, kZeploActionComponentImpl);
CREATE_PMINTERFACE(ZeploDynamicMenu, kZeploDynamicMenuImpl);
CREATE_PMINTERFACE(ZeploTriggerIgnoreUnassignedCmd, kZeploTriggerIgnoreUnassignedCmdImpl);
CREATE_PERSIST_PMINTERFACE(ZeploPngControlView, kZeploPngControlViewImpl);
CREATE_PMINTERFACE(ZeploSearchFieldEH, kZeploSearchFieldEHImpl);
CREATE_PMINTERFACE(ZeploIconButtonEH, kZeploIconButtonEHImpl);
CREATE_PMINTERFACE(ZeploShortcutDialogController, kZeploShortcutDialogControllerImpl);
CREATE_PMINTERFACE(ZeploShortcutDialogObserver, kZeploShortcutDialogObserverImpl);
CREATE_PMINTERFACE(ZeploNewSetDialogController, kZeploNewSetDialogControllerImpl);
CREATE_PMINTERFACE(ZeploMooseDialogController, kZeploMooseDialogControllerImpl);
CREATE_PMINTERFACE(ZeploExportDialogController, kZeploExportDialogControllerImpl);
CREATE_PMINTERFACE(ZeploExportDialogObserver, kZeploExportDialogObserverImpl);
CREATE_PERSIST_PMINTERFACE(ZeploPalettePanelControlView, kZeploPalettePanelControlViewImpl);
CREATE_PMINTERFACE(ZeploPalettePanelWidgetObserver, kZeploPalettePanelWidgetObserverImpl);
