// Must not compile: a plug-in sees only the SDK, never pagehost's driver API.
#include "HostRuntime.h"
