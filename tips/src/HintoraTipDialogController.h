#pragma once
#include "CDialogController.h"

/// Fills the tips dialog's check box and links, warns when the person turns the tips at
/// start-up off, and stores the choice at Close.
class HintoraTipDialogController : public CDialogController {
public:
    explicit HintoraTipDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;

private:
    /// The workspace's show-at-start-up flag; false without it.
    static bool StoredShowOnStartup();
};
