#pragma once
// The document's font list (interface 0x3E01 on the document): the font families the document
// refers to, and its fonts at a size. A family enters the list when the document first names it
// (its text, its styles or its text defaults); the list keeps it from then on.
#include "database/IDataBase.h"
#include "font/FontIDs.h"
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMString.h"

class IPMFont;

class IDocFontMgr : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3E01 };

    /// Number of families and the UID of the n-th (kInvalidUID out of range), in the order the
    /// document took them in. Each UID is a kFontFamilyBoss object carrying IFontFamily.
    virtual int32 GetFontFamilyCount() const = 0;
    virtual UID GetNthFontFamily(int32 n) const = 0;
    /// The family named `familyName`, or kInvalidUID when the document has none of that name.
    virtual UID FindFontFamily(const PMString& familyName) const = 0;
    /// The family named `familyName`, added to the list when the document has none yet; a
    /// change of the document, to be made inside a command (or while a document is built).
    /// kInvalidUID for a name the host has no font for.
    virtual UID GetOrAddFontFamily(const PMString& familyName) = 0;

    /// The face `faceIndex` of `family` at `pointSize`, with one reference (the caller adopts
    /// it); null for a family that is not in the list or a face it does not have. The third and
    /// fifth arguments (writing direction and variant) must be 0.
    virtual IPMFont* QueryFont(UID family, int32 faceIndex, int32 direction, PMReal pointSize,
                               int32 variant) const = 0;
    /// The face named `styleName` of `family` at `pointSize`, adopted; null as for QueryFont.
    virtual IPMFont* QueryFontByStyle(UID family, const PMString& styleName, PMReal pointSize) const = 0;
};
