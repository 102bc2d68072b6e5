#pragma once
#include "CDialogController.h"

class IZedovoviOptions;

/// What the export and import dialogs share: eight section check boxes set from and stored
/// into the dialog boss's options, and the dialog's boolean data, true once applied.
class ZedovoviSectionsDialog : public CDialogController {
public:
    explicit ZedovoviSectionsDialog(IPMUnknown* boss) : CDialogController(boss) {}

protected:
    /// Selects each box whose option is 1 or more; with `disableAbsent`, disables each box
    /// whose option is below 0. Sets the boolean data to false.
    void InitializeSections(const IZedovoviOptions* options, bool disableAbsent);
    /// Stores 1 for each selected box and 0 for the others, then sets the boolean data true.
    void ApplySections(IZedovoviOptions* options);
};
