#pragma once
#include "CDialogController.h"

/// The report dialog: the ten report options in its boxes; "Create Report" stores them and runs
/// the chosen reports on the context's document.
class SorlinReportDialogController : public CDialogController {
public:
    explicit SorlinReportDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    ~SorlinReportDialogController() override = default;

    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override;

private:
    /// Stores the ten boxes as the report options.
    void StoreOptions();
};
