#pragma once
// Colour utilities (0x16102) on the utilities boss.
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "swatch/SwatchIDs.h"
#include "types/UIDRef.h"

class IColorUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16102 };
    /// Copies the swatch `source` into `target`'s workspace as an unnamed colour of its colour
    /// list (a command with undo), with the swatches it rests on (a tint's base, a gradient's
    /// stops, a mixed ink's inks: each reused when the target has a colour of the same name and
    /// values, else copied too). The copy keeps the source's name, so that adding it to the
    /// named swatches names it. Answers the copy's UID; kInvalidUID when the source is no
    /// swatch, the target has no swatch list, or the command failed. A swatch copied into its
    /// own database answers a new unnamed copy as well.
    virtual UID CopySwatch(const UIDRef& source, IDataBase* target) const = 0;
};
