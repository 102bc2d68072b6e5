#pragma once
// The interface fonts a text widget draws in (IDs of the session's interface fonts).
#include "object/IPMUnknown.h"
#include "ui/UIIDs.h"

class IUIFontSpec : public IPMUnknown {
public:
    enum { kDefaultIID = 0x656 };
    /// Both 0x107 until set (or the view resource's `font`).
    virtual int32 GetFontID() const = 0;
    virtual int32 GetHiliteFontID() const = 0;
    virtual void SetFontID(int32 id) = 0;
    virtual void SetHiliteFontID(int32 id) = 0;
    /// Sets both.
    virtual void SetFontIDs(int32 fontID, int32 hiliteFontID) = 0;
};
