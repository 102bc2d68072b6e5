/*
 * Names the responder service and lists the three document signals it answers; GetServiceIDs
 * appends them to whatever the list already holds.
 */
#include "SorlinServiceProvider.h"

#include "KestrinIDs.h"

void SorlinServiceProvider::GetName(PMString* name) {
    if (name) *name = PMString("Sorlin Responder Service", PMString::kNoTranslate);
}

void SorlinServiceProvider::GetServiceIDs(K2Vector<ServiceID>& serviceIDs) {
    for (const ServiceID id :
         {hostid::kAfterNewDocSignal, hostid::kAfterOpenDocSignal, hostid::kBeforeCloseDocSignal})
        serviceIDs.push_back(id);
}
