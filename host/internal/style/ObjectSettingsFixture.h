#pragma once
// The fixture keys of the settings page items and object styles share (docs/fixture-format.md):
// `wrap`, `contour` and `anchored` on both, `storyOptions` and `textFrameOptions` on styles.
#include <vector>

#include "object/IPMUnknown.h"
#include "swatch/SwatchFixture.h"

namespace YAML {
class Node;
class Emitter;
}  // namespace YAML

namespace pagehost::style {

/// The keys ReadObjectSettings takes, for the caller's check of unknown keys.
const std::vector<const char*>& ObjectSettingsKeys();

/// Sets on `holder` each settings key of the map `entry` (the values a key leaves out stay at
/// their defaults). A key whose interface `holder` lacks, an unknown inner key or a value out of
/// range is refused: false with `errors` filled.
bool ReadObjectSettings(const YAML::Node& entry, IPMUnknown* holder,
                        std::vector<swatch::FixtureError>& errors);
/// Writes a key for each setting of `holder` that differs from its defaults, with only the
/// values that differ.
void WriteObjectSettings(IPMUnknown* holder, YAML::Emitter& out);

}  // namespace pagehost::style
