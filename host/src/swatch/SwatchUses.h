#pragma once
// Where swatches are named: by other swatches, by graphic attributes of items and object
// styles, by placed graphics' colour lists and by the workspace's current swatches.
#include <vector>

#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "swatch/IGraphicStyleDescriptor.h"
#include "swatch/ISwatchInfo.h"

namespace pagehost::swatch {

/// The swatches a swatch rests on (a tint's base, gradient stops, a mixed ink's inks).
void SwatchesNamedBy(const SwatchValues& values, std::vector<UID>& named);
/// The swatches graphic attributes name.
void SwatchesNamedBy(const std::vector<GraphicAttrValue>& values, std::vector<UID>& named);
/// The swatches `boss` (an object of `db`) names, one entry per place (a swatch named twice is
/// listed twice).
void SwatchesNamedBy(IPMUnknown* boss, std::vector<UID>& named);
/// Whether any object of `db` but `uid` itself names `uid` (through the database's use index
/// when it keeps one).
bool IsSwatchNamed(IDataBase* db, UID uid);
/// Every graphic attribute and colour list of `db` naming `from` names `to` instead (inside a
/// command).
void ReplaceSwatchInAttributes(IDataBase* db, UID from, UID to);

}  // namespace pagehost::swatch
