/*
 * At startup, schedules one banner-update command when the stored time of the last attempt is more
 * than seven days old.
 */
#include "ZeploStartupShutdownProvider.h"

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "HostClock.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "ZeploHost.h"
#include "ZeploID.h"

namespace {

// 7 × 86,400 seconds.
constexpr int32 kSevenDays = 604800;

}  // namespace

void ZeploStartupShutdownProvider::Startup() {
    InterfacePtr<IWorkspace> workspace(zeplo::QueryWorkspace());
    InterfacePtr<IIntData> lastUpdate(workspace, IID_IZEPLOLASTUPDATE);
    if (!lastUpdate) return;
    // The sum wraps at 32 bits like the stored value; e.g. with a last update at T, startup
    // returns here until Time() passes T + 604,800.
    if (pagehost::clock::Time() <= pagehost::clock::WrappingSum32(lastUpdate->Get(), kSevenDays)) return;
    InterfacePtr<ICommand> update(CmdUtils::CreateCommand(kZeploUpdateBannersCmdBoss));
    if (update) CmdUtils::ScheduleCommand(update, 0);
}
