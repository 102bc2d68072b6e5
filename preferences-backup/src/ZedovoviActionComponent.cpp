// Performs "Zedovovi...": the host's Preferences dialog at Zedovovi's page, through the core
// plug-in. The host's state update stands.
#include "CActionComponent.h"
#include "CreateObject.h"
#include "FactoryEntry.h"
#include "InterfacePtr.h"
#include "ZedovoviID.h"

class ZedovoviActionComponent : public CActionComponent {
public:
    explicit ZedovoviActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void DoAction(IActiveContext*, ActionID actionID, GSysPoint, IPMUnknown*) override {
        if (actionID != kZedovoviPrefsActionID) return;
        InterfacePtr<IQuarnelCoreUtils> core(UtilsBoss::QueryUtils<IQuarnelCoreUtils>());
        if (core) core->ShowPreferencesPanel(kZedovoviPrefsPanelWidgetID);
    }
};

CREATE_PMINTERFACE(ZedovoviActionComponent, kZedovoviActionComponentImpl);
