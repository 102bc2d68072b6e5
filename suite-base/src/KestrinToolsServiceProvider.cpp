/*
 * Gives the start-up and shut-down service its ID and an empty name.
 */
#include "KestrinToolsServiceProvider.h"

#include "ServiceIDs.h"

void KestrinToolsServiceProvider::GetName(PMString* name) {
    if (name) name->Clear();
}

ServiceID KestrinToolsServiceProvider::GetServiceID() { return kStartupShutdownService; }
