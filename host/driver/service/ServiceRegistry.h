#pragma once
// The host side of services: start-up, shut-down and sending signals to responders.
#include <vector>

#include "types/IDs.h"
#include "types/PMTypes.h"
#include "types/UIDRef.h"

namespace pagehost {
class RunContext;
class RunParts;
}  // namespace pagehost

namespace pagehost::service {

/// Adds the service registry's part (the providers found, the bosses kept for the session) to
/// the parts of `run`, whose plug-ins provide the services.
void AddServicePart(RunParts& parts, const RunContext& run);

/// Calls Startup on every provider of kStartupShutdownService, in load order.
void RunStartupServices();
/// Calls Shutdown on every provider of kStartupShutdownService, in reverse load order.
void RunShutdownServices();

/// Sends `signal` with the document `document` as its data to every responder whose provider
/// lists it, in load order. Answers how many responders were called.
int32 SendDocumentSignal(ServiceID signal, const UIDRef& document);
/// Sends `signal` with the story `story` (and its document) as its data.
int32 SendStorySignal(ServiceID signal, const UIDRef& story);

/// Forgets the providers found so far (their per-session bosses are released); the next query
/// finds them again. The host calls it at quit.
void ResetServiceRegistry();

}  // namespace pagehost::service
