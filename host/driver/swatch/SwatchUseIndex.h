#pragma once
// Which objects name which swatches, kept per database so that the used test of a swatch does not
// walk the database. Every implementation that names swatches reports what it names each time it
// changes or is streamed in (opened, undone, redone); UIDs are never given out twice, so an entry
// of an object that is gone is recognised by its UID and skipped.
#include <vector>

#include "database/IDataBase.h"
#include "object/IPMUnknown.h"

namespace pagehost::swatch {

/// The places of an object that name swatches.
enum class SwatchUseSource : int32 {
    kSwatchData = 0,      ///< a tint's base, gradient stops, a mixed ink's inks
    kAttributes = 1,      ///< graphic attributes of an item or object style
    kCurrentSwatch = 2,   ///< the workspace's current fill and stroke
    kEmbeddedColors = 3,  ///< a placed graphic's colour list
};

/// Records that the object of `impl` now names `named` (UIDs, repeats allowed) through `source`,
/// in place of what it named through it before. Does nothing for an object in no database.
void NoteSwatchUses(const IPMUnknown* impl, SwatchUseSource source, const std::vector<UID>& named);

/// The objects of `db` (but `swatch` itself) that name `swatch`, with the place they name it
/// from. False when `db` keeps no index (the caller walks the database instead).
struct SwatchUse {
    UID object;
    SwatchUseSource source;
};
bool FindSwatchUses(IDataBase* db, UID swatch, std::vector<SwatchUse>& uses, bool firstOnly = false);

}  // namespace pagehost::swatch
