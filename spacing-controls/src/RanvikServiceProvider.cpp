/*
 * Names the responder service and lists its service IDs: start-up and shut-down plus the new,
 * open, close and three save document signals.
 */
#include "RanvikServiceProvider.h"

#include "ServiceIDs.h"

void RanvikServiceProvider::GetName(PMString* name) {
    if (name) *name = PMString("Ranvik Responder Service", PMString::kNoTranslate);
}

void RanvikServiceProvider::GetServiceIDs(K2Vector<ServiceID>& serviceIDs) {
    for (const ServiceID id :
         {kStartupShutdownService, kAfterNewDocSignal, kAfterOpenDocSignal, kBeforeCloseDocSignal,
          kBeforeSaveDocSignal, kAfterSaveDocSignal, kAfterSaveAsDocSignal})
        serviceIDs.push_back(id);
}
