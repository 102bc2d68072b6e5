#pragma once
#include "CDialogController.h"

/// The plug-in's page in the host's Preferences dialog: the options dialog's fields, and on
/// confirmation with automatic fractions on, every open document processed at once so the new
/// settings take effect.
class FractionsPrefsDialogController : public CDialogController {
public:
    explicit FractionsPrefsDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override;
};
