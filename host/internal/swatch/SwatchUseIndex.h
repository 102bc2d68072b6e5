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
    kSwatchData = 0,       ///< a tint's base, gradient stops, a mixed ink's inks
    kAttributes = 1,       ///< graphic attributes of an item or object style
    kCurrentSwatch = 2,    ///< the workspace's current fill and stroke
    kEmbeddedColors = 3,   ///< a placed graphic's colour list
    kTableAttributes = 4,  ///< a table's or table or cell style's own table attributes
    kCellAttributes = 5,   ///< the cells' attribute overrides of a table
    kTextAttributes = 6,   ///< the colours of a story's text runs or of a text style
};

/// On an object that names swatches through table or cell attributes (a table model, a table
/// or cell style): when a swatch is deleted, the objects the index lists under
/// kTableAttributes or kCellAttributes name the replacement through it.
class ISwatchUseReplacer : public IPMUnknown {
public:
    enum { kDefaultIID = 0x32140 };
    /// Every attribute of the object naming `from` names `to` instead (inside a command).
    virtual void ReplaceSwatch(UID from, UID to) = 0;
};

/// Records that the object of `impl` now names `named` (UIDs, repeats allowed) through `source`,
/// in place of what it named through it before. Does nothing for an object in no database.
void NoteSwatchUses(const IPMUnknown* impl, SwatchUseSource source, const std::vector<UID>& named);

/// Reads what object `uid` of `db` names through one place (for NoteSwatchUsesChanging).
using SwatchUseReader = std::vector<UID> (*)(IDataBase* db, UID uid);

/// Records that what the object of `impl` names through `source` is changing: `reader` reads it
/// when the index is next asked, once for any number of edits in between (an object edited a
/// little at a time, such as a story's text attributes, is not read again at every step). Does
/// nothing for an object in no database.
void NoteSwatchUsesChanging(const IPMUnknown* impl, SwatchUseSource source, SwatchUseReader reader);

/// The objects of `db` (but `swatch` itself) that name `swatch`, with the place they name it
/// from. False when `db` keeps no index (the caller walks the database instead).
struct SwatchUse {
    UID object;
    SwatchUseSource source;
};
bool FindSwatchUses(IDataBase* db, UID swatch, std::vector<SwatchUse>& uses, bool firstOnly = false);

}  // namespace pagehost::swatch
