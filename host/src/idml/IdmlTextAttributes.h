#pragma once
// A package's text formatting (a style's, the text defaults', a range's overrides) as the host's
// text attribute values. Formatting is written as attributes of an element and as children of
// its `Properties` (AppliedFont, Leading, ...); both are read.
#include <memory>
#include <string>

#include "idml/IdmlContext.h"
#include "text/TextAttrValue.h"

namespace pagehost::idml {

/// The text attributes `node` sets, one per class. What names a swatch or font uses the
/// context's maps and the document's font list; formatting the model has no class for is
/// counted in the context's report, a font the host lacks too.
text::AttrSet ReadTextAttributes(IdmlContext& context, const IdmlNode& node);
/// What `ReadTextAttributes` reads of `node` as an element of its own, which it reads the same
/// way: the attributes that may be formatting (not those every range or style carries besides)
/// and its `Properties`. Null when there are none, where it answers an empty set and counts
/// nothing.
std::unique_ptr<const IdmlNode> CopyTextFormatting(const IdmlNode& node);

/// Counts the font family `family` as one the host's library lacks (once per family).
void NoteMissingFamily(IdmlContext& context, const std::string& family);

/// Counts each face width the stories' text asks for (a "Condensed" or "Expanded" font style)
/// that no installed face of its family has, naming the face the text is set in instead.
void NoteWidthSubstitutions(IdmlContext& context);

/// The value of a `Properties` child or, failing that, of the attribute `name` of `node`.
const std::string* FindSetting(const IdmlNode& node, const std::string& name);

}  // namespace pagehost::idml
