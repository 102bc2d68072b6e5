#pragma once
// The pipeline of one open: designmap.xml, the resources in the designmap's order, then the
// spreads and the stories.
#include "idml/IdmlContext.h"

namespace pagehost::idml {

/// Reads the package of `context` into `context.db`. False with `context.error` set.
bool ReadIdml(IdmlContext& context);

}  // namespace pagehost::idml
