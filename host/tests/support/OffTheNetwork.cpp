/*
 * Points the maker's server setting at the closed local server.
 */
#include "OffTheNetwork.h"

#include "HostSettings.h"

namespace pagehost::testing {

void KeepOffTheNetwork() { SetHostSetting("quarnel.server", kClosedLocalServer); }

}  // namespace pagehost::testing
