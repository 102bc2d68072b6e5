#pragma once
// Who has the keyboard focus. The application carries it (IID_IAPPLICATIONFOCUS); dialogs and
// panels carry it too (IID_IWINDOWFOCUS), so a widget can ask its nearest window through its
// widget parent. There is one focus for the whole application: giving it through a window is
// giving it through the application, and a dialog also records the focused widget as its focus
// widget (IDialog::GetFocusWidget).
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IEventHandler;

class IKeyboardFocus : public IPMUnknown {
public:
    enum { kDefaultIID = 0x10B };
    /// Gives the focus to the widget whose event handler `handler` is (its boss). `selectAll`
    /// is the host's hint to select the text of a text box; headless it changes nothing.
    /// A null handler leaves nobody with the focus.
    virtual void SetKeyFocus(IEventHandler* handler, bool16 selectAll) = 0;
    /// The boss of the widget that has the focus, no new reference; null when none.
    virtual IPMUnknown* GetKeyFocusWidget() const = 0;
};
