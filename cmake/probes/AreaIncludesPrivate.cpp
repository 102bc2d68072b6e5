// Must not compile as part of the stream area: object/ lies below it, but Boss.h is one of the
// object area's own headers (host/src/object/), not its driver API or the SDK.
#include "object/Boss.h"
