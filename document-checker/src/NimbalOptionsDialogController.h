#pragma once
#include "CDialogController.h"

/// The options dialog: shows the checker options and, on OK, stores them through the
/// set-options command (which has the panel check the front document again).
class NimbalOptionsDialogController : public CDialogController {
public:
    explicit NimbalOptionsDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override;
    /// Each threshold must be a number from 0 to 1000.
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
};
