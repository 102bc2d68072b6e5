#pragma once
// The workspace's current graphic state: 0x6E0C on a workspace gives its member 0x6E06, the
// swatches new objects get and the one the Swatches panel shows as current.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "swatch/SwatchIDs.h"

class ICurrentSwatch : public IPMUnknown {
public:
    enum { kDefaultIID = 0x6E06 };
    /// kFillSwatchAttrBoss or kStrokeSwatchAttrBoss: which of the two is current.
    virtual ClassID GetCurrentAttribute() const = 0;
    /// The swatch of the current attribute; kInvalidUID before the standard swatches exist.
    virtual UID GetCurrentSwatch() const = 0;
    virtual UID GetFillSwatch() const = 0;
    virtual UID GetStrokeSwatch() const = 0;
    // Changes, for commands only.
    virtual void SetCurrentAttribute(ClassID attribute) = 0;
    virtual void SetFillSwatch(UID uid) = 0;
    virtual void SetStrokeSwatch(UID uid) = 0;
};

class IGraphicState : public IPMUnknown {
public:
    enum { kDefaultIID = 0x6E0C };
    /// The workspace's current swatch member (adopt it); null when the workspace has none.
    virtual ICurrentSwatch* QueryCurrentSwatch() const = 0;
};
