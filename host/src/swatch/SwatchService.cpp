// Every workspace starts with the standard swatches.
#include "object/FactoryEntry.h"
#include "swatch/SwatchEdit.h"
#include "swatch/WorkspaceSetup.h"

namespace pagehost::swatch {
namespace {

class SwatchServiceProvider : public WorkspaceSetupProvider {
    using WorkspaceSetupProvider::WorkspaceSetupProvider;
};
CREATE_PMINTERFACE(SwatchServiceProvider, ImplementationID{0x3200D});

// The responder and the startup both take MakeStandardSwatches as their setup step. The provider,
// responder and startup each reuse their base's constructors and add nothing else.
class SwatchResponder : public WorkspaceSetupResponder<&MakeStandardSwatches> {
    using WorkspaceSetupResponder::WorkspaceSetupResponder;
};
CREATE_PMINTERFACE(SwatchResponder, ImplementationID{0x3200E});

class SwatchStartup : public WorkspaceSetupStartup<&MakeStandardSwatches> {
    using WorkspaceSetupStartup::WorkspaceSetupStartup;
};
CREATE_PMINTERFACE(SwatchStartup, ImplementationID{0x3200F});

}  // namespace
}  // namespace pagehost::swatch
