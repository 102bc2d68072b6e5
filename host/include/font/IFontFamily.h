#pragma once
// A font family of a document (kFontFamilyBoss, interface 0x3C100): its name and its faces.
#include "font/FontIDs.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"

class IFontFamily : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3C100 };

    virtual PMString GetFamilyName() const = 0;
    /// Number of faces (0 for a family the host has no font for) and the n-th face's style name
    /// (empty out of range), the regular face first.
    virtual int32 GetNumFaces() const = 0;
    virtual PMString GetNthFaceName(int32 n) const = 0;
    /// The index of the face named `styleName`, or -1.
    virtual int32 FindFace(const PMString& styleName) const = 0;
};
