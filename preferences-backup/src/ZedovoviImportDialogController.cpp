// The import dialog: which of the archive's sections are restored; the sections the archive
// lacks are shown cleared and disabled.
#include "FactoryEntry.h"
#include "IZedovoviImportOptions.h"
#include "InterfacePtr.h"
#include "ZedovoviSectionsDialog.h"

class ZedovoviImportDialogController : public ZedovoviSectionsDialog {
public:
    explicit ZedovoviImportDialogController(IPMUnknown* boss) : ZedovoviSectionsDialog(boss) {}

    void InitializeDialogFields(IActiveContext* context) override {
        ZedovoviSectionsDialog::InitializeDialogFields(context);
        InterfacePtr<IZedovoviImportOptions> options(this, UseDefaultIID());
        InitializeSections(options.get(), true);
    }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IZedovoviImportOptions> options(this, UseDefaultIID());
        ApplySections(options.get());
    }
};

CREATE_PMINTERFACE(ZedovoviImportDialogController, kZedovoviImportDialogControllerImpl);
