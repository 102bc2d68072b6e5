/*
 * Names the service and lists three document signals, appending them to the caller's vector
 * without clearing it first.
 */
#include "DrevanServiceProvider.h"

#include "KestrinIDs.h"

void DrevanServiceProvider::GetName(PMString* name) {
    if (name) *name = PMString("Drevan Responder Service", PMString::kNoTranslate);
}

void DrevanServiceProvider::GetServiceIDs(K2Vector<ServiceID>& serviceIDs) {
    for (const ServiceID id :
         {hostid::kAfterNewDocSignal, hostid::kAfterOpenDocSignal, hostid::kBeforeCloseDocSignal})
        serviceIDs.push_back(id);
}
