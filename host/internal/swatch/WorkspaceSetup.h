#pragma once
// What every new workspace gets (standard swatches, object styles, languages): each area gives
// its maker to these service templates, which run it for the session workspace at start-up and
// for each new document. Their providers are default providers, so plug-ins' responders find
// the workspace complete.
#include "object/CPMUnknown.h"
#include "service/CResponder.h"
#include "service/CServiceProvider.h"
#include "database/IDataBase.h"
#include "service/IDocumentSignalData.h"
#include "service/ISignalMgr.h"
#include "service/IStartupShutdownService.h"
#include "object/InterfacePtr.h"
#include "service/ServiceIDs.h"
#include "database/SessionWorkspace.h"

namespace pagehost::swatch {

class WorkspaceSetupProvider : public CServiceProvider {
public:
    explicit WorkspaceSetupProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    bool16 IsDefaultProvider() override { return kTrue; }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& ids) override {
        ids.push_back(kStartupShutdownService);
        ids.push_back(kAfterNewDocSignal);
    }
};

template <bool (*Make)(IDataBase*)>
class WorkspaceSetupResponder : public CResponder {
public:
    explicit WorkspaceSetupResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signal) override {
        InterfacePtr<IDocumentSignalData> data(signal, IID_IDOCUMENTSIGNALDATA);
        if (data) Make(data->GetDocument().GetDataBase());
    }
};

template <bool (*Make)(IDataBase*)>
class WorkspaceSetupStartup : public CPMUnknown<IStartupShutdownService> {
public:
    explicit WorkspaceSetupStartup(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}
    void Startup() override { Make(db::GetWorkspaceDataBase()); }
    void Shutdown() override {}
};

}  // namespace pagehost::swatch
