// Refuses new pages on every document made while it is loaded: its observer sits on the new
// document's commands and fails each new-page command before it works, by leaving the failure
// code the processor reads once the command is done. The host setting "page-refusal.count" is
// how many it refuses before letting the others through ("all", the default, refuses every one).
#include <string>

#include "CObserver.h"
#include "CResponder.h"
#include "CServiceProvider.h"
#include "CmdUtils.h"
#include "FactoryEntry.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentSignalData.h"
#include "IHostSettingsUtils.h"
#include "ISignalMgr.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "ServiceIDs.h"

namespace {

constexpr PMIID IID_IPAGEREFUSAL{0x7E5D00};

class PageRefusal : public CObserver {
public:
    explicit PageRefusal(IPMUnknown* boss) : CObserver(boss, IID_IPAGEREFUSAL) {
        const std::string count = QueryHostSetting("page-refusal.count", "all");
        left_ = count == "all" ? -1 : std::stoi(count);
    }
    void AutoAttach() override {
        InterfacePtr<ISubject> subject(this, UseDefaultIID());
        if (subject) subject->AttachObserver(this, IID_ICOMMANDNOTIFICATION, IID_IPAGEREFUSAL);
    }
    void AutoDetach() override {
        InterfacePtr<ISubject> subject(this, UseDefaultIID());
        if (subject) subject->DetachObserver(this, IID_ICOMMANDNOTIFICATION, IID_IPAGEREFUSAL);
    }
    void Update(const ClassID& change, ISubject*, const PMIID&, void* changedBy) override {
        auto* cmd = static_cast<ICommand*>(changedBy);
        if (change != kBeforeDoMessage || !cmd || ::GetClass(cmd) != kNewPageCmdBoss || left_ == 0) return;
        if (left_ > 0) --left_;
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
    }

private:
    int left_;  // refusals still to make; -1: every one
};
CREATE_PMINTERFACE(PageRefusal, 0x7E5D00);

class PageRefusalProvider : public CServiceProvider {
public:
    explicit PageRefusalProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    void GetName(PMString* name) override {
        if (name) *name = PMString("Page Refusal", PMString::kNoTranslate);
    }
    ServiceID GetServiceID() override { return kAfterNewDocSignal; }
};
CREATE_PMINTERFACE(PageRefusalProvider, 0x7E5D01);

class PageRefusalResponder : public CResponder {
public:
    explicit PageRefusalResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signal) override {
        InterfacePtr<IDocumentSignalData> data(signal, UseDefaultIID());
        IDataBase* db = data ? data->GetDocument().GetDataBase() : nullptr;
        if (!db) return;
        InterfacePtr<IObserver> observer(
            InstantiateAs<IObserver>(db, data->GetDocument().GetUID(), IID_IPAGEREFUSAL));
        if (observer) observer->AutoAttach();
    }
};
CREATE_PMINTERFACE(PageRefusalResponder, 0x7E5D02);

}  // namespace
