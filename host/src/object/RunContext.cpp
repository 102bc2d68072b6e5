#include "object/RunContext.h"

#include "object/CreateObject.h"
#include "object/ISession.h"

namespace pagehost {
namespace {

RunContext* gCurrent = nullptr;

}  // namespace

RunContext::RunContext() : previous_(gCurrent) { gCurrent = this; }

RunContext::~RunContext() {
    if (gCurrent == this) gCurrent = previous_;
}

RunContext* RunContext::Current() { return gCurrent; }

}  // namespace pagehost

// The plug-in API's global entry points reach the run through its one accessor.
ISession* GetExecutionContextSession() {
    const pagehost::RunContext* runtime = pagehost::RunContext::Current();
    return runtime ? runtime->Session() : nullptr;
}

IPMUnknown* UtilsBoss::QueryUtils(PMIID iid) {
    const pagehost::RunContext* runtime = pagehost::RunContext::Current();
    return runtime ? runtime->QueryUtils(iid) : nullptr;
}
