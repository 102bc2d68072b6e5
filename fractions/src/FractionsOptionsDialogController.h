#pragma once
#include "CDialogController.h"

/// The options dialog: shows the session's options and writes all twelve back on OK.
class FractionsOptionsDialogController : public CDialogController {
public:
    explicit FractionsOptionsDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override;
};
