#pragma once
// The readers of the resource parts. Those that build on the whole part are given it parsed;
// those that only scan it (fonts, preferences) read it themselves, streaming.
#include <string>

#include "idml/IdmlContext.h"

namespace pagehost::idml {

/// Resources/Graphic.xml: colours, tints, gradients, mixed inks, inks and Swatch/None, then the
/// swatch list's order (designmap's root colour group, where present).
bool ReadIdmlGraphic(IdmlContext& context, const std::string& part, const IdmlNode& root);
/// Resources/Fonts.xml: the font families and fonts, into the document's font list.
bool ReadIdmlFonts(IdmlContext& context, const std::string& part);
/// Resources/Styles.xml: paragraph, character, object, table and cell styles with their groups.
bool ReadIdmlStyles(IdmlContext& context, const std::string& part, const IdmlNode& root);
/// Resources/Preferences.xml: document setup, margins and columns, the text defaults.
bool ReadIdmlPreferences(IdmlContext& context, const std::string& part);

}  // namespace pagehost::idml
