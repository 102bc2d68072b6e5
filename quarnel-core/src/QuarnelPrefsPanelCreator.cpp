// Offers the core plug-in's page in the host's Preferences dialog.
#include "CPanelCreator.h"
#include "FactoryEntry.h"
#include "QuarnelCoreID.h"

class QuarnelPrefsPanelCreator : public CPanelCreator {
public:
    explicit QuarnelPrefsPanelCreator(IPMUnknown* boss) : CPanelCreator(boss) {}
    RsrcID GetPanelRsrcID() const override { return kQuarnelPrefsPanelRsrcID; }
};

CREATE_PMINTERFACE(QuarnelPrefsPanelCreator, kQuarnelPrefsPanelCreatorImpl);
