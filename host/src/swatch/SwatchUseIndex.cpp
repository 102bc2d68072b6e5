// The per-database index of swatch uses. It lives on the database's root object (a document or
// the session workspace) as a non-persistent implementation, so it goes with the database and is
// filled again from what the objects report as they are read.
#include "swatch/SwatchUseIndex.h"

#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"

namespace pagehost::swatch {
namespace {

constexpr ImplementationID kSwatchUseStoreImpl{0x3201F};

class ISwatchUseStore : public IPMUnknown {
public:
    enum { kDefaultIID = 0x32104 };
    using Place = std::pair<uint32, int32>;  ///< object UID, source
    /// What each place names.
    virtual std::map<Place, std::vector<UID>>& Named() = 0;
    /// The places naming each swatch.
    virtual std::unordered_map<uint32, std::set<Place>>& Namers() = 0;
    /// The places to read again before the index answers.
    virtual std::map<Place, SwatchUseReader>& Pending() = 0;
};

class SwatchUseStore : public CPMUnknown<ISwatchUseStore> {
public:
    explicit SwatchUseStore(IPMUnknown* boss) : CPMUnknown<ISwatchUseStore>(boss) {}
    std::map<Place, std::vector<UID>>& Named() override { return named_; }
    std::unordered_map<uint32, std::set<Place>>& Namers() override { return namers_; }
    std::map<Place, SwatchUseReader>& Pending() override { return pending_; }

private:
    std::map<Place, std::vector<UID>> named_;
    std::unordered_map<uint32, std::set<Place>> namers_;
    std::map<Place, SwatchUseReader> pending_;
};
CREATE_PMINTERFACE(SwatchUseStore, kSwatchUseStoreImpl);

InterfacePtr<ISwatchUseStore> StoreOf(IDataBase* db) {
    return InterfacePtr<ISwatchUseStore>(
        db ? InstantiateAs<ISwatchUseStore>(db, db->GetRootUID(), PMIID(ISwatchUseStore::kDefaultIID))
           : nullptr);
}

void NotePlace(ISwatchUseStore* store, const ISwatchUseStore::Place& place, const std::vector<UID>& named) {
    auto it = store->Named().find(place);
    if (it == store->Named().end()) {
        if (named.empty()) return;
        it = store->Named().emplace(place, std::vector<UID>()).first;
    }
    for (const UID before : it->second) {
        auto namers = store->Namers().find(before.Get());
        if (namers == store->Namers().end()) continue;
        namers->second.erase(place);
        if (namers->second.empty()) store->Namers().erase(namers);
    }
    it->second.clear();
    for (const UID uid : named) {
        if (uid == kInvalidUID) continue;
        it->second.push_back(uid);
        store->Namers()[uid.Get()].insert(place);
    }
    if (it->second.empty()) store->Named().erase(it);
}

// Reads again what the places that changed since the last question name.
void ReadPending(IDataBase* db, ISwatchUseStore* store) {
    while (!store->Pending().empty()) {
        std::map<ISwatchUseStore::Place, SwatchUseReader> pending;
        pending.swap(store->Pending());
        for (const auto& [place, reader] : pending) {
            const UID object{place.first};
            NotePlace(store, place, db->IsValidUID(object) ? reader(db, object) : std::vector<UID>());
        }
    }
}

}  // namespace

void NoteSwatchUses(const IPMUnknown* impl, SwatchUseSource source, const std::vector<UID>& named) {
    const UIDRef ref = ::GetUIDRef(impl);
    InterfacePtr<ISwatchUseStore> store = StoreOf(ref.GetDataBase());
    if (!store) return;
    const ISwatchUseStore::Place place{ref.GetUID().Get(), static_cast<int32>(source)};
    store->Pending().erase(place);
    NotePlace(store.get(), place, named);
}

void NoteSwatchUsesChanging(const IPMUnknown* impl, SwatchUseSource source, SwatchUseReader reader) {
    const UIDRef ref = ::GetUIDRef(impl);
    InterfacePtr<ISwatchUseStore> store = StoreOf(ref.GetDataBase());
    if (!store || !reader) return;
    store->Pending()[ISwatchUseStore::Place{ref.GetUID().Get(), static_cast<int32>(source)}] = reader;
}

bool FindSwatchUses(IDataBase* db, UID swatch, std::vector<SwatchUse>& uses, bool firstOnly) {
    InterfacePtr<ISwatchUseStore> store = StoreOf(db);
    if (!store) return false;
    ReadPending(db, store.get());
    auto namers = store->Namers().find(swatch.Get());
    if (namers == store->Namers().end()) return true;
    std::set<ISwatchUseStore::Place>& places = namers->second;
    for (auto it = places.begin(); it != places.end();) {
        const UID object{it->first};
        // An object taken back or deleted keeps its entry until asked about; its UID is not
        // given out again, so the entry can only be stale.
        if (!db->IsValidUID(object)) {
            it = places.erase(it);
            continue;
        }
        if (object != swatch) {
            uses.push_back(SwatchUse{object, static_cast<SwatchUseSource>(it->second)});
            if (firstOnly) return true;
        }
        ++it;
    }
    return true;
}

}  // namespace pagehost::swatch
