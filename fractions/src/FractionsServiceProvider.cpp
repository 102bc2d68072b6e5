/*
 * Gives the host the service boss's name and its list of service IDs; since HasMultipleIDs answers
 * true, the host reads this list rather than the single ID of 0.
 */
#include "FractionsServiceProvider.h"

#include "KestrinIDs.h"

void FractionsServiceProvider::GetName(PMString* name) {
    if (name) *name = PMString("Fractions Responder Service", PMString::kNoTranslate);
}

// Appends the IDs in the order listed and keeps whatever the vector already held; it never clears
// it.
void FractionsServiceProvider::GetServiceIDs(K2Vector<ServiceID>& serviceIDs) {
    for (const ServiceID id :
         {hostid::kStartupShutdownService, hostid::kAfterNewDocSignal, hostid::kAfterOpenDocSignal,
          hostid::kBeforeCloseDocSignal, hostid::kDuringCloseDocSignal, hostid::kNewStorySignal,
          ServiceID(0x21B), hostid::kBeforeSaveDocSignal, hostid::kAfterSaveDocSignal,
          hostid::kAfterSaveAsDocSignal})
        serviceIDs.push_back(id);
}
