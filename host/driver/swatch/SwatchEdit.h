#pragma once
// pagehost's own use of swatches (its commands, fixtures, tests): making and changing swatches
// of a document or of the session workspace, each change one command with undo. Plug-ins use
// the interfaces and utilities instead.
#include <map>
#include <string>

#include "database/IDataBase.h"
#include "swatch/ISwatchInfo.h"
#include "types/PMTypes.h"
#include "types/UIDRef.h"

class ISwatchList;

namespace pagehost::swatch {

/// The workspace of `db`: a document's workspace, or the root of the session workspace's
/// database. UIDRef::gNull when `db` has none.
UIDRef WorkspaceOf(IDataBase* db);
/// The database whose swatches a person works with now: the front document's, else the session
/// workspace's.
IDataBase* ActiveSwatchDataBase();
/// The swatch list of `db`'s workspace (adopt it), or null.
ISwatchList* QuerySwatchList(IDataBase* db);
/// The swatch values of `uid`, or null when it is no swatch of `db`.
const SwatchValues* ValuesOf(IDataBase* db, UID uid);

/// How lists, reports and dumps name each colour of `db`'s colour list: a swatch of the list by
/// its name; a colour kept out of the list by its name when no other colour bears it, else by
/// "u" and a number ("u6", counting those colours in list order and skipping words taken), the
/// id that dumps give it.
std::map<UID, std::string> SwatchWords(IDataBase* db);
/// The word SwatchWords gives `uid`; empty when it is no colour of `db`.
std::string SwatchWord(IDataBase* db, UID uid);
/// The name a person reads for swatch `uid` (ISwatchUtils::GetShownName): its own, or for an
/// unnamed colour its space and values ("Unnamed CMYK (0.00, 1.00, 1.00, 0.00)"). Listings and
/// reports name colours so; dumps and fixtures by SwatchWord, which tells equal values apart.
PMString ShownSwatchName(IDataBase* db, UID uid);

/// Checks `values` as the data of swatch `self` (kInvalidUID for a new one) of `db`: known kind
/// and colour space, component count and ranges, existing swatches of a fitting kind for a
/// tint's base, gradient stops and mixed inks, and for a named swatch a free, non-empty name.
bool CheckValues(IDataBase* db, UID self, const SwatchValues& values, bool named, std::string& error);
/// Makes a swatch (named: at the end of the panel order; unnamed: only in the colour list).
UID NewSwatch(IDataBase* db, const SwatchValues& values, bool named, std::string& error);
/// Changes a swatch's values (a rename included). The standard swatches keep their names and
/// kinds; only Paper's colour can change.
bool ChangeSwatch(IDataBase* db, UID uid, const SwatchValues& values, std::string& error);
/// Deletes a swatch. Refused for the standard swatches and for a swatch another swatch rests on
/// (a tint, a gradient stop, a mixed ink). Graphic attributes naming it turn to None.
bool DeleteSwatch(IDataBase* db, UID uid, std::string& error);
/// Moves a named swatch to `position` of the panel order.
bool MoveSwatch(IDataBase* db, UID uid, int32 position, std::string& error);
/// Sets the workspace's current fill or stroke swatch and makes that attribute current.
bool SetCurrentSwatch(IDataBase* db, ClassID attribute, UID swatch, std::string& error);

/// Makes None, Registration, Paper and Black (in that panel order) in `db`'s workspace when it
/// has none yet, and makes None the current fill and Black the current stroke; no undo step.
/// Answers false when the workspace has no swatch list.
bool MakeStandardSwatches(IDataBase* db);

/// The one rule turning any swatch into RGB (docs/swatches.md); false for the None swatch and
/// for what is no swatch.
bool SwatchRGB(IDataBase* db, UID uid, PMReal& red, PMReal& green, PMReal& blue);
/// The name a colour gets from its values: "C=0 M=100 Y=0 K=0", "R=255 G=0 B=0", "L=50 a=0
/// b=0"; other kinds: their kind's word ("Gradient", "Tint", "Mixed Ink").
PMString NameFromValues(const SwatchValues& values);
/// The class of swatches of `kind`; kInvalidClass for another number.
ClassID SwatchClass(int32 kind);

}  // namespace pagehost::swatch
