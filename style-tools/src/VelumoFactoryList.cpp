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
#include "VelumoStyleUtils.h"
#include "VelumoTextCSB.h"

CREATE_PMINTERFACE(VelumoActionComponent, kVelumoActionComponentImpl);
CREATE_PMINTERFACE(VelumoCompareStylesDialogController, kVelumoCompareStylesDialogControllerImpl);
CREATE_PMINTERFACE(VelumoCompareStylesDialogObserver, kVelumoCompareStylesDialogObserverImpl);
CREATE_PERSIST_PMINTERFACE(VelumoCompareStylesControlView, kVelumoCompareStylesControlViewImpl);
CREATE_PMINTERFACE(VelumoCompareStylesData, kVelumoCompareStylesDataImpl);
CREATE_PMINTERFACE(VelumoCompareStylesEventHandler, kVelumoCompareStylesEventHandlerImpl);
CREATE_PMINTERFACE(VelumoCompareStylesObserver, kVelumoCompareStylesObserverImpl);
CREATE_PMINTERFACE(VelumoStyleUtils, kVelumoStyleUtilsImpl);
CREATE_PMINTERFACE(VelumoASB, kVelumoASBImpl);
CREATE_PMINTERFACE(VelumoTextCSB, kVelumoTextCSBImpl);
