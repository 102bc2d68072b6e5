// Compiles as code that drives a host from outside does (the shell, a benchmark, a fuzz target,
// a plug-in's tests): the run context is internal to the host's areas.
#include "object/RunContext.h"
