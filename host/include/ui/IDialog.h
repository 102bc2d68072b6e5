#pragma once
// A dialog: the root widget of a dialog view, with its controller (IDialogController) and its
// observer (IObserver, the dialog observer) on the same boss.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IDialog : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7A80 };
    enum DialogType { kFixedModal = 0, kMovableModal = 1, kModeless = 2 };

    /// Opens the dialog: the controller initialises the fields, the observer attaches, the
    /// dialog becomes the front dialog. Opening an open dialog does nothing.
    virtual void Open() = 0;
    /// Closes it: the observer detaches, the dialog leaves the list of open dialogs, and the host
    /// lets go of it (no interface of it may be used afterwards unless the caller holds a
    /// reference). Closing a closed dialog does nothing.
    virtual void Close() = 0;
    /// For a modal dialog: runs it until it closes (pagehost answers it from its queue, see
    /// docs/user-interface.md). For a modeless dialog, or one not open: returns at once.
    virtual void WaitForDialog(bool16 allowInterrupt = kFalse) = 0;
    virtual bool16 IsOpen() const = 0;
    virtual DialogType GetDialogType() const = 0;
    virtual bool16 IsModal() const = 0;
    /// The widget that has the keyboard focus (set when validation refuses), or kInvalidWidgetID.
    virtual WidgetID GetFocusWidget() const = 0;
    virtual void SetFocusWidget(const WidgetID& id) = 0;
    /// The widget whose press closed the dialog (OK 0x602, Cancel 0x603 or another),
    /// kInvalidWidgetID while open or when it was closed by a call.
    virtual WidgetID GetClosingWidget() const = 0;
};

/// The standard buttons of dialogs.
constexpr WidgetID kOKButtonWidgetID{0x602};
constexpr WidgetID kCancelButtonWidgetID{0x603};
