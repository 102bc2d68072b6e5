#pragma once
#include "CDialogController.h"

/// The "Sorlins" dialog's fields: a fresh usage scan, both lists, the nine option boxes from the
/// stored options, the buttons; "Done" stores the boxes as the options.
class SorlinColorsDialogController : public CDialogController {
public:
    explicit SorlinColorsDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    ~SorlinColorsDialogController() override = default;

    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override;
};
