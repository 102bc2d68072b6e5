// Compiles as part of the stream area: RunContext.h is the object area's internal API, which the
// areas above it see.
#include "object/RunContext.h"
