#pragma once
// A package's text formatting (a style's, the text defaults', a range's overrides) as the host's
// text attribute values. Formatting is written as attributes of an element and as children of
// its `Properties` (AppliedFont, Leading, ...); both are read.
#include <string>

#include "idml/IdmlContext.h"
#include "text/TextAttrValue.h"

namespace pagehost::idml {

/// The text attributes `node` sets, one per class. What names a swatch or font uses the
/// context's maps and the document's font list; formatting the model has no class for is
/// counted in the context's report, a font the host lacks too.
text::AttrSet ReadTextAttributes(IdmlContext& context, const IdmlNode& node);
/// Whether `ReadTextAttributes` would read anything of `node`: an attribute that is not one of
/// the names every range or style carries besides formatting, or a setting in its `Properties`.
/// When not, it answers an empty set and counts nothing.
bool SetsTextAttributes(const IdmlNode& node);

/// Counts the font family `family` as one the host's library lacks (once per family).
void NoteMissingFamily(IdmlContext& context, const std::string& family);

/// The value of a `Properties` child or, failing that, of the attribute `name` of `node`.
const std::string* FindSetting(const IdmlNode& node, const std::string& name);

}  // namespace pagehost::idml
