#pragma once
// The five preference commands share one shape: target the session workspace, read one value
// from the command's data interface and hand it to one setter of the workspace's preferences.
#include "Command.h"
#include "DataInterfaces.h"
#include "DrevanPrefs.h"
#include "PMString.h"

template <typename Data, typename Value, void (IDrevanPluginData::*Setter)(Value)>
class DrevanSetBehaviorCmd : public Command {
public:
    explicit DrevanSetBehaviorCmd(IPMUnknown* boss) : Command(boss) {}
    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }
    void Do() override {
        InterfacePtr<Data> data(this, UseDefaultIID());
        if (!data) return;
        InterfacePtr<IDrevanPluginData> prefs = QueryDrevanPrefs();
        if (!prefs) return;
        (prefs.get()->*Setter)(static_cast<Value>(data->Get()));
    }
    PMString* CreateName() override { return new PMString("Set Drevan Behavior", PMString::kNoTranslate); }
};
