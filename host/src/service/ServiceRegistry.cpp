// The service registry: providers found among the classes of the host and of the loaded
// plug-ins, start-up and shut-down, and signals sent to responders.
#include "service/ServiceRegistry.h"

#include <algorithm>
#include <map>

#include "object/CPMUnknown.h"
#include "service/CServiceProvider.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/RunContext.h"
#include "service/IDocumentSignalData.h"
#include "service/IK2ServiceRegistry.h"
#include "service/IResponder.h"
#include "xml/ISAXServices.h"
#include "service/ISignalMgr.h"
#include "service/IStartupShutdownService.h"
#include "service/IStorySignalData.h"
#include "object/InterfacePtr.h"
#include "service/ServiceIDs.h"
#include "object/ObjectModel.h"
#include "run/RunParts.h"
#include "object/ImplementationAs.h"

namespace pagehost::service {

constexpr ImplementationID kServiceRegistryImpl{0x30106};
constexpr ImplementationID kSAXServiceProviderImpl{0x30107};
constexpr ImplementationID kSignalMgrImpl{0x30108};
constexpr ImplementationID kDocumentSignalDataImpl{0x30109};
constexpr ImplementationID kStorySignalDataImpl{0x3010A};

namespace {

// Each send creates a fresh boss of one of these classes, which must carry ISignalMgr and the
// matching signal-data interface, or Send sends nothing.
constexpr ClassID kDocumentSignalBoss{0xE1F};
constexpr ClassID kStorySignalBoss{0x222};

// What the registry learnt of one provider class when it was found: its services, whether it is a
// default and its instantiation policy. Later queries read these without creating the provider
// again.
struct Provider {
    ClassID cls;
    bool isDefault = false;
    IK2ServiceProvider::InstantiationPolicy policy = IK2ServiceProvider::kInstancePerSession;
    // Every service ID the provider answers, whether it reported a list or a single ID.
    std::vector<ServiceID> services;
    IPMUnknown* boss = nullptr;  // one reference, for providers kept for the session
};

// The run's providers; a run that goes without resetting them lets go of the bosses it kept.
struct Registry : RunPart {
    const RunContext* run = nullptr;  // whose plug-ins provide the services
    bool found = false;               // the providers were looked for with `model`
    // The object model the providers were found with; Providers scans again when the current model
    // differs.
    ObjectModel* model = nullptr;
    std::vector<Provider> providers;  // in load order

    // Stopping the run and destroying the part both drop the kept bosses. A second Drop finds an
    // empty list and releases nothing.
    void StopPart() override { Drop(); }
    ~Registry() override { Drop(); }
    void Drop() {
        // The list is swapped out and the flags cleared before any Release runs, so the registry
        // is already empty and not found while the bosses go.
        std::vector<Provider> dropped;
        dropped.swap(providers);
        found = false;
        model = nullptr;
        for (Provider& p : dropped) {
            // Only kept providers hold a reference; per-use providers have a null boss.
            if (p.boss) p.boss->Release();
        }
    }
};

// Each run has its own registry among its parts.
Registry& GetRegistry() { return RunParts::Current().Get<Registry>(); }

// The provider reports either a list or a single ID. Both become one vector, so a single-ID
// provider gives a vector of one.
std::vector<ServiceID> ServicesOf(IK2ServiceProvider* provider) {
    K2Vector<ServiceID> ids;
    if (provider->HasMultipleIDs()) {
        provider->GetServiceIDs(ids);
    } else {
        ids.push_back(provider->GetServiceID());
    }
    return std::vector<ServiceID>(ids.begin(), ids.end());
}

// Finds the run's providers once its plug-ins have loaded; a different object model (a test's
// own) starts over.
Registry& Providers() {
    Registry& r = GetRegistry();
    ObjectModel* model = ObjectModel::Current();
    // Already found with this model: the cached list is reused, so the class scan runs once per
    // run and model.
    if (r.found && r.model == model) return r;
    // Bosses kept for the earlier model are released before the scan starts again.
    ResetServiceRegistry();
    r.found = true;
    r.model = model;
    // Without a run or model the registry is marked found but stays empty. Every query then
    // answers no providers until the model changes.
    if (!r.run || !model) return r;
    // The host's classes come first, then each plug-in in load order; this fixes the order
    // ProvidersOf keeps within each group.
    std::vector<PluginID> order{kHostPluginID};
    for (PluginID id : r.run->LoadOrder()) order.push_back(id);
    for (PluginID plugin : order) {
        const res::ResourceSet* set = r.run->Resources(plugin);
        if (!set) continue;
        for (const res::ClassDescription& c : set->classes) {
            // Add-in classes are skipped, and only classes the model binds to IK2ServiceProvider
            // are created, just to read their services and policy.
            if (c.addIn) continue;
            if (!model->Binds(ClassID(c.classID), IID_IK2SERVICEPROVIDER)) continue;
            InterfacePtr<IK2ServiceProvider> provider(
                AdoptAs<IK2ServiceProvider>(::CreateObject(ClassID(c.classID), IID_IK2SERVICEPROVIDER)));
            if (!provider) continue;
            Provider p;
            p.cls = ClassID(c.classID);
            p.isDefault = provider->IsDefaultProvider() != 0;
            p.policy = provider->GetInstantiationPolicy();
            p.services = ServicesOf(provider);
            // A provider that is not per use keeps this boss and its reference until the registry
            // is dropped. A per-use provider is released here and created anew on each query.
            if (p.policy != IK2ServiceProvider::kInstancePerUse) p.boss = provider.forget();
            r.providers.push_back(p);
        }
    }
    return r;
}

// The providers of `service`: default ones first, each group in load order.
std::vector<const Provider*> ProvidersOf(ServiceID service) {
    // The pointers point into the registry's list and stay valid only until it is dropped or
    // scanned again.
    std::vector<const Provider*> found;
    for (const Provider& p : Providers().providers) {
        // A provider that lists the service more than once is still taken once.
        if (std::find(p.services.begin(), p.services.end(), service) != p.services.end()) found.push_back(&p);
    }
    // Defaults move to the front and both groups keep load order. For example, A, B (default), C,
    // D (default) in load order give B, D, A, C.
    std::stable_partition(found.begin(), found.end(), [](const Provider* p) { return p->isDefault; });
    return found;
}

// The provider's boss as `iid`, with one reference.
IPMUnknown* QueryProvider(const Provider* p, PMIID iid) {
    // A null provider gives null.
    if (!p) return nullptr;
    // A kept boss is asked for the interface, which adds a reference. A per-use provider is
    // created anew, so each call makes a new object.
    if (p->boss) return p->boss->QueryInterface(iid);
    return ::CreateObject(p->cls, iid);
}

class ServiceRegistryImpl : public CPMUnknown<IK2ServiceRegistry> {
public:
    explicit ServiceRegistryImpl(IPMUnknown* boss) : CPMUnknown<IK2ServiceRegistry>(boss) {}
    int32 GetServiceProviderCount(ServiceID service) override {
        return static_cast<int32>(ProvidersOf(service).size());
    }
    IK2ServiceProvider* QueryNthServiceProvider(ServiceID service, int32 index) override {
        const auto found = ProvidersOf(service);
        // An index out of range, negative ones included, gives null.
        if (index < 0 || index >= static_cast<int32>(found.size())) return nullptr;
        return Query(found[static_cast<size_t>(index)]);
    }
    IK2ServiceProvider* QueryServiceProviderByClassID(ServiceID service, ClassID cls) override {
        // With several entries of the same class, the first in default-first order is answered.
        for (const Provider* p : ProvidersOf(service)) {
            if (p->cls == cls) return Query(p);
        }
        return nullptr;
    }
    IK2ServiceProvider* QueryDefaultServiceProvider(ServiceID service) override {
        const auto found = ProvidersOf(service);
        // The first in default-first order; when no provider is a default, this is the first in
        // load order.
        return found.empty() ? nullptr : Query(found.front());
    }

private:
    // Adopts the one reference QueryProvider returns and hands it to the caller.
    static IK2ServiceProvider* Query(const Provider* p) {
        return AdoptAs<IK2ServiceProvider>(QueryProvider(p, IID_IK2SERVICEPROVIDER)).forget();
    }
};
CREATE_PMINTERFACE(ServiceRegistryImpl, kServiceRegistryImpl);

// The host's XML parser answers as the provider of its own service.
class SAXServiceProvider : public CServiceProvider {
public:
    explicit SAXServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    void GetName(PMString* name) override {
        if (name) *name = PMString("SAX parser service", PMString::kNoTranslate);
    }
    ServiceID GetServiceID() override { return kXMLParserService; }
    // As a default, it comes before any non-default provider of the XML parser service in
    // ProvidersOf.
    bool16 IsDefaultProvider() override { return kTrue; }
};
CREATE_PMINTERFACE(SAXServiceProvider, kSAXServiceProviderImpl);

class SignalMgrImpl : public CPMUnknown<ISignalMgr> {
public:
    explicit SignalMgrImpl(IPMUnknown* boss) : CPMUnknown<ISignalMgr>(boss) {}
    ServiceID GetSignal() const override { return signal_; }
    // Not on ISignalMgr; Send reaches it through the implementation.
    void SetSignal(ServiceID signal) { signal_ = signal; }

private:
    // Send sets it before any responder reads it.
    ServiceID signal_;
};
CREATE_PMINTERFACE(SignalMgrImpl, kSignalMgrImpl);

class DocumentSignalDataImpl : public CPMUnknown<IDocumentSignalData> {
public:
    explicit DocumentSignalDataImpl(IPMUnknown* boss) : CPMUnknown<IDocumentSignalData>(boss) {}
    UIDRef GetDocument() const override { return document_; }
    void Set(const UIDRef& document) { document_ = document; }

private:
    UIDRef document_;
};
CREATE_PMINTERFACE(DocumentSignalDataImpl, kDocumentSignalDataImpl);

class StorySignalDataImpl : public CPMUnknown<IStorySignalData> {
public:
    explicit StorySignalDataImpl(IPMUnknown* boss) : CPMUnknown<IStorySignalData>(boss) {}
    UIDRef GetStory() const override { return story_; }
    void Set(const UIDRef& story) { story_ = story; }

private:
    UIDRef story_;
};
CREATE_PMINTERFACE(StorySignalDataImpl, kStorySignalDataImpl);

// Calls Respond on each provider of the signal that answers IResponder, defaults first, and counts
// the calls. Providers without IResponder are skipped and not counted.
int32 Dispatch(ISignalMgr* mgr) {
    int32 called = 0;
    for (const Provider* p : ProvidersOf(mgr->GetSignal())) {
        // A per-use responder is created for this one signal and released right after it.
        InterfacePtr<IResponder> responder(AdoptAs<IResponder>(QueryProvider(p, IID_IRESPONDER)));
        if (!responder) continue;
        responder->Respond(mgr);
        ++called;
    }
    return called;
}

// Creates a fresh signal boss for each send, fills in the signal and the reference, and
// dispatches. Answers 0 when the boss cannot be made or lacks the data interface.
template <class Data, class DataImpl>
int32 Send(ClassID signalBoss, ServiceID signal, const UIDRef& ref) {
    InterfacePtr<ISignalMgr> mgr(AdoptAs<ISignalMgr>(::CreateObject(signalBoss, IID_ISIGNALMGR)));
    InterfacePtr<Data> data(mgr.get(), UseDefaultIID());
    if (!mgr || !data) return 0;
    // The interfaces only read, so the setters are reached through the implementations behind
    // them.
    ImplementationAs<SignalMgrImpl>(mgr)->SetSignal(signal);
    ImplementationAs<DataImpl>(data)->Set(ref);
    return Dispatch(mgr);
}

}  // namespace

void RunStartupServices() {
    // Defaults start first, then the others, each group in load order.
    for (const Provider* p : ProvidersOf(kStartupShutdownService)) {
        InterfacePtr<IStartupShutdownService> service(
            AdoptAs<IStartupShutdownService>(QueryProvider(p, IID_ISTARTUPSHUTDOWN)));
        if (service) service->Startup();
    }
}

void RunShutdownServices() {
    const auto found = ProvidersOf(kStartupShutdownService);
    // Shutdown runs in the exact reverse of the startup order, so services started later stop
    // first.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        InterfacePtr<IStartupShutdownService> service(
            AdoptAs<IStartupShutdownService>(QueryProvider(*it, IID_ISTARTUPSHUTDOWN)));
        if (service) service->Shutdown();
    }
}

// Answers the number of responders called.
int32 SendDocumentSignal(ServiceID signal, const UIDRef& document) {
    return Send<IDocumentSignalData, DocumentSignalDataImpl>(kDocumentSignalBoss, signal, document);
}

int32 SendStorySignal(ServiceID signal, const UIDRef& story) {
    return Send<IStorySignalData, StorySignalDataImpl>(kStorySignalBoss, signal, story);
}

// Records only the run; the providers are found on the first query, once the plug-ins have loaded.
void AddServicePart(RunParts& parts, const RunContext& run) { parts.Get<Registry>().run = &run; }

// Releases the kept provider bosses and clears the list; the next query scans again.
void ResetServiceRegistry() { GetRegistry().Drop(); }

}  // namespace pagehost::service
