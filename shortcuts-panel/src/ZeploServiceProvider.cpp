/*
 * Reports an empty name and the start-up and shut-down service ID.
 */
#include "ZeploServiceProvider.h"

#include "ServiceIDs.h"

void ZeploServiceProvider::GetName(PMString* name) {
    if (name) name->Clear();
}

ServiceID ZeploServiceProvider::GetServiceID() { return kStartupShutdownService; }
