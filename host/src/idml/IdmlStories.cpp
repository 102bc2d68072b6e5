// Stories of a package: their text, formatting, tables and the backing story.
#include "idml/IdmlContext.h"

namespace pagehost::idml {

bool ReadIdmlStories(IdmlContext&) { return true; }

}  // namespace pagehost::idml
