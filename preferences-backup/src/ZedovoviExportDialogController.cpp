// The export dialog: which sections go into the archive.
#include "FactoryEntry.h"
#include "IZedovoviExportOptions.h"
#include "InterfacePtr.h"
#include "ZedovoviSectionsDialog.h"

// Binds the shared section check boxes to the IZedovoviExportOptions on the dialog's own boss.
class ZedovoviExportDialogController : public ZedovoviSectionsDialog {
public:
    explicit ZedovoviExportDialogController(IPMUnknown* boss) : ZedovoviSectionsDialog(boss) {}

    void InitializeDialogFields(IActiveContext* context) override {
        // The base initialization runs before the sections are filled in.
        ZedovoviSectionsDialog::InitializeDialogFields(context);
        InterfacePtr<IZedovoviExportOptions> options(this, UseDefaultIID());
        // Passes false where the import dialog passes true.
        InitializeSections(options.get(), false);
    }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IZedovoviExportOptions> options(this, UseDefaultIID());
        // Writes the check boxes back into the same options object that InitializeDialogFields
        // read.
        ApplySections(options.get());
    }
};

CREATE_PMINTERFACE(ZedovoviExportDialogController, kZedovoviExportDialogControllerImpl);
