#pragma once
// The `objectStyles:` section of a document fixture (docs/object-styles.md): each style's name,
// based-on style, group path, categories not applied and graphic attributes.
#include <vector>

#include "database/IDataBase.h"
#include "swatch/SwatchFixture.h"

namespace YAML {
class Node;
class Emitter;
}  // namespace YAML

namespace pagehost::style {

/// Reads an `objectStyles:` sequence into `db` (the swatches section read first, so that `refs`
/// knows its unnamed colours). A name of an existing style (a standard one) sets that style.
/// Answers false with `errors` filled on the first bad entry.
bool ReadObjectStyles(IDataBase* db, const YAML::Node& section, const swatch::SwatchRefs& refs,
                      std::vector<swatch::FixtureError>& errors);
/// Writes every object style but "[None]", depth first in group order.
void WriteObjectStyles(IDataBase* db, YAML::Emitter& out);

}  // namespace pagehost::style
