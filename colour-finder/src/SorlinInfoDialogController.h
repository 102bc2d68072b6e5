#pragma once
#include "CDialogController.h"

/// The info dialog's chip and description of the swatch in the dialog's UID data.
class SorlinInfoDialogController : public CDialogController {
public:
    explicit SorlinInfoDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    ~SorlinInfoDialogController() override = default;

    void InitializeDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
};
