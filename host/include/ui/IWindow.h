#pragma once
// The window a dialog or panel sits in: its title. Reached from a dialog's widgets through
// IWidgetParent::QueryParentFor(IID_IWINDOW).
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "ui/UIIDs.h"

class IWindow : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7A81 };
    /// Sets the title (translated when it is a key); it is the root widget's text.
    virtual void SetTitle(const PMString& title) = 0;
    virtual PMString GetTitle() const = 0;
};
