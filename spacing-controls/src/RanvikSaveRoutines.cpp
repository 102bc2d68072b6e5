#include "RanvikSaveRoutines.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentPlugins.h"
#include "IPMPersist.h"
#include "IPlugInRegistry.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

namespace RanvikSaveRoutines {
namespace {

// Gives a factory record back however the walk of an entry ends.
class FactoryRecord {
public:
    FactoryRecord(IPlugInRegistry* registry, ImplementationID impl)
        : registry_(registry), record_(registry->QueryFactoryRecord(impl)) {}
    ~FactoryRecord() { registry_->ReleaseFactoryRecord(record_); }
    FactoryRecord(const FactoryRecord&) = delete;
    FactoryRecord& operator=(const FactoryRecord&) = delete;
    /// Whether the record streams its implementation: only such an implementation is saved, so
    /// only it can need marking.
    bool Streams() const { return record_ && record_->readWrite; }

private:
    IPlugInRegistry* registry_;
    const FactoryEntry* record_;
};

// The (UID, interface) pairs a scan marked, in order: a pass meets UIDs in rising order, so a
// pair is nearly always added at the end.
class MarkedPairs {
public:
    /// Adds the pair; false when it was there already.
    bool Insert(uint64 pair) {
        const auto at = std::lower_bound(pairs_.begin(), pairs_.end(), pair);
        if (at != pairs_.end() && *at == pair) return false;
        pairs_.insert(at, pair);
        return true;
    }

private:
    std::vector<uint64> pairs_;
};

// Marks the first interface of `uid`, walking its class's entries from the last, that asks to
// be marked and was not marked earlier in this scan; answers whether it marked one.
bool MarkObject(IDataBase* db, IPlugInRegistry* registry, UID uid, MarkedPairs& marked) {
    InterfacePtr<IPMPersist> persist(InstantiateAs<IPMPersist>(db, uid, IID_IPMPERSIST));
    if (!persist) return false;
    const InterfaceEntryList* entries = registry->GetInterfaceEntries(db->GetClass(uid));
    if (!entries) return false;
    for (int32 n = entries->Length() - 1; n >= 0; --n) {
        const FactoryRecord record(registry, entries->ConvertEntry(n));
        if (!record.Streams()) continue;
        const PMIID iid = entries->GetInterfaceID(n);
        // Asked before the interface is made: an interface the object lacks never needs marking,
        // and making every implementation of every object only to ask would cost the scan most
        // of its time.
        if (!persist->NeedsMarking(iid)) continue;
        InterfacePtr<IPMUnknown> face(db->Instantiate(uid, iid));
        if (!face) continue;
        // An interface that keeps asking after being marked would otherwise repeat the passes
        // for ever.
        if (!marked.Insert(uint64(uid.Get()) << 32 | iid.Get())) continue;
        persist->PreDirty(kInvalidImpl, kTrue);
        return true;
    }
    return false;
}

}  // namespace

bool BeforeSaveScan(IDataBase* db) {
    InterfacePtr<IPlugInRegistry> registry(PlugInSession(), UseDefaultIID());
    if (!registry || !db) return false;
    if (db->BeginTransaction() != kSuccess) return false;
    MarkedPairs marked;
    for (bool markedInPass = true; markedInPass;) {
        markedInPass = false;
        const std::unique_ptr<UIDIterator> uids(db->NewUIDIterator());
        if (!uids) break;
        for (UID uid = uids->First(); uid != kInvalidUID; uid = uids->Next()) {
            if (db->IsValidUID(uid) && MarkObject(db, registry.get(), uid, marked)) markedInPass = true;
        }
    }
    return db->EndTransaction() == kSuccess;
}

void RegisterWithDocument(IDocument* document, PluginID plugin) {
    InterfacePtr<IDocumentPlugins> plugins(document, UseDefaultIID());
    IDataBase* db = ::GetDataBase(document);
    if (!plugins || !db) return;
    InterfacePtr<IDocumentPlugins> list(plugins->QueryObject());
    if (!list) return;
    const bool open = db->BeginTransaction() == kSuccess;
    list->RecordPlugin(plugin);
    if (open) db->EndTransaction();
}

void RespondToSave(IDocument* document, PluginID plugin, bool afterWrite) {
    IDataBase* db = ::GetDataBase(document);
    if (!db) return;
    const bool wasModified = db->IsModified();
    if (BeforeSaveScan(db)) RegisterWithDocument(document, plugin);
    if (afterWrite && !wasModified) db->SetModified(kFalse);
}

}  // namespace RanvikSaveRoutines
