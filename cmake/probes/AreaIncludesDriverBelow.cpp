// Compiles as part of the stream area: RunContext.h is the object area's driver API.
#include "object/RunContext.h"
