#pragma once
// The application's dialog manager (IID_IDIALOGMGR) and its list of open dialogs
// (IID_IDIALOGLIST).
#include "ui/IDialog.h"
#include "object/IPMUnknown.h"
#include "ui/RsrcSpec.h"

class IDialogMgr : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11C };
    /// Builds a dialog from the view `spec` names (a view ID, or a view locale index resolved
    /// for the spec's locale) and answers it, closed, without a new reference: the host keeps it
    /// until it is closed (or until quit when it is never opened). Null when the plug-in or the
    /// view is missing or the view's root boss cannot be made or carries no IDialog.
    /// `allowInterrupt` and `restorePosition` are accepted and change nothing headless.
    virtual IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type,
                                     bool16 allowInterrupt = kFalse, bool16 restorePosition = kFalse) = 0;
};

class IDialogList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x110 };
    /// Open dialogs, oldest first; no new reference.
    virtual int32 GetNumDialogs() const = 0;
    virtual IDialog* GetNthDialog(int32 n) const = 0;
    /// The most recently opened dialog still open, or null.
    virtual IDialog* GetFrontDialog() const = 0;
    /// The first open dialog whose boss is of class `dialogBoss`, or null: how a plug-in finds
    /// its modeless dialog.
    virtual IDialog* FindDialog(const ClassID& dialogBoss) const = 0;
};
