#pragma once
// The fonts the document's text uses (interface 0xAF04 on the document): refreshed on demand
// from every story's runs, so that it never holds a font the text stopped using.
#include "database/IDataBase.h"
#include "font/FontIDs.h"
#include "object/IPMUnknown.h"

class IUsedFontList : public IPMUnknown {
public:
    enum { kDefaultIID = 0xAF04 };

    /// Reads the document's text again: afterwards the list holds each font family that some
    /// character of some story is set in, once, in the order the families entered the font list.
    virtual void Refresh() = 0;
    /// Number of entries as of the last Refresh (0 before the first) and the n-th family's UID
    /// (kInvalidUID out of range).
    virtual int32 GetUsedFontCount() const = 0;
    virtual UID GetNthUsedFont(int32 n) const = 0;
};
