// Compiles: what plug-ins include, by bare name as the model's users write them.
#include "InterfacePtr.h"
#include "PMString.h"
