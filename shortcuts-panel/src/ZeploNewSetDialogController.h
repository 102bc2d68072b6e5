#pragma once
#include "KestrinToolsNewSetZeploDialogController.h"

/// The suite's "New Set" controller with Zeplo's widgets and keys; the dialog's boolean data
/// (0x1003) tells the panel whether a set was made and is current.
class ZeploNewSetDialogController : public KestrinToolsNewSetZeploDialogController {
public:
    explicit ZeploNewSetDialogController(IPMUnknown* boss);

    void InitializeDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
};
