// Keeps a copy of the host's recent-documents list in "Zedovovi.mru" after each save, the
// list's last entry first, so that the start-up can put it back after the host lost it.
#include "CResponder.h"
#include "FactoryEntry.h"
#include "IApplication.h"
#include "IPMStream.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "IRecentDocumentList.h"
#include "ServiceIDs.h"
#include "ZedovoviFiles.h"
#include "ZedovoviID.h"

class ZedovoviResponder : public CResponder {
public:
    explicit ZedovoviResponder(IPMUnknown* boss) : CResponder(boss) {}

    void Respond(ISignalMgr* signal) override {
        if (!signal || signal->GetSignal() != kAfterRecentDocsChangedSignal) return;
        InterfacePtr<IApplication> app(QueryPlugInApplication());
        InterfacePtr<IRecentDocumentList> list(app.get(), UseDefaultIID());
        if (!list || list->GetCount() < 1 || list->IsRestoring()) return;
        InterfacePtr<IPMStream> out(ZedovoviFiles::CreateWrite(ZedovoviFiles::InFolder(kZedovoviMRUFile)));
        if (!out) return;
        int32 magic = kZedovoviMagic, version = kZedovoviVersion, count = list->GetCount();
        out->XferInt32(magic);
        out->XferInt32(version);
        out->XferInt32(count);
        for (int32 n = count - 1; n >= 0; --n) {
            IDFile entry = list->GetNthDocument(n);
            entry.ReadWrite(out.get());
        }
        out->Close();
    }
};

CREATE_PMINTERFACE(ZedovoviResponder, kZedovoviResponderImpl);
