#pragma once
#include "CDialogController.h"

/// The edit-shortcut dialog: a typed combination in a chosen context is assigned to the panel's
/// command (the dialog's action data 0x171), taken from whichever command held it.
class ZeploShortcutDialogController : public CDialogController {
public:
    explicit ZeploShortcutDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    /// Empties the texts and lists the contexts, "DefaultContext" chosen.
    void InitializeDialogFields(IActiveContext* context) override;
    /// Never refuses.
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    /// Moves the combination to the command. Changes nothing when the text names no key, the
    /// context is unknown or the dialog has no command.
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
};
