// The core plug-in's start-up service. The commands the plug-ins' start-up services schedule
// (feeds among them) run once every start-up service has returned, lower priority numbers
// first; the command this one schedules comes after all of them and ends the time in which
// downloads draw on the start-up's budget.
#include <limits>

#include "CServiceProvider.h"
#include "CmdUtils.h"
#include "FactoryEntry.h"
#include "IStartupShutdownService.h"
#include "InterfacePtr.h"
#include "QuarnelCoreID.h"
#include "ServiceIDs.h"

class QuarnelServiceProvider : public CServiceProvider {
public:
    explicit QuarnelServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    ServiceID GetServiceID() override { return kStartupShutdownService; }
};

class QuarnelStartupService : public CPMUnknown<IStartupShutdownService> {
public:
    explicit QuarnelStartupService(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}

    void Startup() override {
        InterfacePtr<ICommand> end(CmdUtils::CreateCommand(kQuarnelEndStartupCmdBoss));
        if (end) CmdUtils::ScheduleCommand(end.get(), std::numeric_limits<int32>::max());
    }
    void Shutdown() override {}
};

CREATE_PMINTERFACE(QuarnelServiceProvider, kQuarnelServiceProviderImpl);
CREATE_PMINTERFACE(QuarnelStartupService, kQuarnelStartupServiceImpl);
