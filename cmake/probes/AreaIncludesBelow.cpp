// Compiles as part of the stream area: object/ and types/ lie below it.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
