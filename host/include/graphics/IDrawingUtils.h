#pragma once
// Drawing utilities (interface 0x5A03 on the utilities boss): small symbols that adornments and
// views add to a port's current path, so that the caller fills and strokes them as it likes.
#include "object/IPMUnknown.h"
#include "types/PMPoint.h"
#include "types/PMReal.h"

class IGraphicsPort;

constexpr PMIID IID_IDRAWINGUTILS{0x5A03};

class IDrawingUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x5A03 };
    /// Adds to `port`'s current path a closed square of side `size` centred on `at`. `option` is
    /// accepted for the platform's symbol variants; this host has only the square (pass 0).
    virtual void AddPortSymbol(IGraphicsPort* port, PMReal size, const PMPoint& at, int32 option) const = 0;
    /// Adds to `port`'s current path an open plus sign, 5 points across, centred on `at`: the
    /// overset sign drawn over the square. The options are accepted and not used (pass 0, 0).
    virtual void AddOversetSymbol(IGraphicsPort* port, const PMPoint& at, int32 option1,
                                  int32 option2) const = 0;
};
