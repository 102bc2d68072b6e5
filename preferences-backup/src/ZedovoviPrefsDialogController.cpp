// The page's two settings, read from and written to the session's IZedovoviPrefs.
#include "CDialogController.h"
#include "FactoryEntry.h"
#include "IZedovoviPrefs.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

class ZedovoviPrefsDialogController : public CDialogController {
public:
    explicit ZedovoviPrefsDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    // Without the session's IZedovoviPrefs, both boxes keep whatever the base class's
    // initialization gave them.
    void InitializeDialogFields(IActiveContext* context) override {
        CDialogController::InitializeDialogFields(context);
        InterfacePtr<IZedovoviPrefs> prefs(PlugInSession(), UseDefaultIID());
        if (!prefs) return;
        SetTriStateControlData(kZedovoviPreferencesWidgetID, prefs->GetZedovoviPreferences());
        SetTriStateControlData(kZedovoviRecentDocumentsWidgetID, prefs->GetZedovoviRecentDocuments());
    }

    // The widget argument is not used. Both boxes go into one SetPrefs call, which writes the
    // config file straight away rather than waiting for the end of the run.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IZedovoviPrefs> prefs(PlugInSession(), UseDefaultIID());
        if (!prefs) return;
        prefs->SetPrefs(GetTriStateControlData(kZedovoviPreferencesWidgetID),
                        GetTriStateControlData(kZedovoviRecentDocumentsWidgetID));
    }
};

CREATE_PMINTERFACE(ZedovoviPrefsDialogController, kZedovoviPrefsDialogControllerImpl);
