/*
 * Offers the start-up and shutdown service under an empty name.
 */
#include "HintoraServiceProvider.h"

#include "ServiceIDs.h"

void HintoraServiceProvider::GetName(PMString* name) {
    if (name) name->Clear();
}

ServiceID HintoraServiceProvider::GetServiceID() { return kStartupShutdownService; }
