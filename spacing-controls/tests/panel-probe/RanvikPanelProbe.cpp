// The panel probe has no code of its own: its panel is all resources.
#include "FactoryEntry.h"
