// Offers Zedovovi's page in the host's Preferences dialog.
#include "CPanelCreator.h"
#include "FactoryEntry.h"
#include "ZedovoviID.h"

class ZedovoviPrefsPanelCreator : public CPanelCreator {
public:
    explicit ZedovoviPrefsPanelCreator(IPMUnknown* boss) : CPanelCreator(boss) {}
    RsrcID GetPanelRsrcID() const override { return kZedovoviPrefsPanelRsrcID; }
};

CREATE_PMINTERFACE(ZedovoviPrefsPanelCreator, kZedovoviPrefsPanelCreatorImpl);
