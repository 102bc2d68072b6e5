// Spreads, pages, layers, sections and page items of a package.
#include "idml/IdmlContext.h"

namespace pagehost::idml {

bool ReadIdmlSpreads(IdmlContext&) { return true; }

}  // namespace pagehost::idml
