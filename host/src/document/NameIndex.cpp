// The per-document name index. It lives on the document's root object (a non-persistent
// implementation), so it goes with the document and is rebuilt from the names objects report as
// they are read. Entries are never trusted blindly: a rename leaves the old entry behind, which
// a lookup drops when the object no longer bears that name.
#include "document/NameIndex.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "object/CPMUnknown.h"
#include "document/DocumentContent.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"

namespace pagehost::document {
namespace {

constexpr ImplementationID kNameIndexImpl{0x7B16};

class INameIndexStore : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7B21 };
    using Key = std::pair<uint32, std::string>;
    virtual std::map<Key, std::vector<UID>>& Entries() = 0;
};

class NameIndexStore : public CPMUnknown<INameIndexStore> {
public:
    explicit NameIndexStore(IPMUnknown* boss) : CPMUnknown<INameIndexStore>(boss) {}
    std::map<Key, std::vector<UID>>& Entries() override { return entries_; }

private:
    std::map<Key, std::vector<UID>> entries_;
};
CREATE_PMINTERFACE(NameIndexStore, kNameIndexImpl);

InterfacePtr<INameIndexStore> StoreOf(IDataBase* db) {
    return InstantiateAs<INameIndexStore>(db, db->GetRootUID(), PMIID(INameIndexStore::kDefaultIID));
}

}  // namespace

void NoteName(const IPMUnknown* object, const PMString& name) {
    const UIDRef ref = ::GetUIDRef(object);
    IDataBase* db = ref.GetDataBase();
    if (!db || name.IsEmpty()) return;
    InterfacePtr<INameIndexStore> store = StoreOf(db);
    if (!store) return;
    std::vector<UID>& uids = store->Entries()[{db->GetClass(ref.GetUID()).Get(), name.GetUTF8String()}];
    if (std::find(uids.begin(), uids.end(), ref.GetUID()) == uids.end()) uids.push_back(ref.GetUID());
}

UID FindNamed(IDataBase* db, ClassID cls, const PMString& name) {
    if (!db || name.IsEmpty()) return kInvalidUID;
    InterfacePtr<INameIndexStore> store = StoreOf(db);
    if (!store) {
        for (const UID uid : ContentListOfClass(db, cls)) {
            if (ContentName(db, uid) == name) return uid;
        }
        return kInvalidUID;
    }
    auto it = store->Entries().find({cls.Get(), name.GetUTF8String()});
    if (it == store->Entries().end()) return kInvalidUID;
    std::vector<UID>& uids = it->second;
    // Drop what no longer bears the name (renamed, deleted, undone); keep the rest.
    uids.erase(std::remove_if(uids.begin(), uids.end(),
                              [&](UID uid) {
                                  return !db->IsValidUID(uid) || db->GetClass(uid) != cls ||
                                         ContentName(db, uid) != name;
                              }),
               uids.end());
    if (uids.empty()) {
        store->Entries().erase(it);
        return kInvalidUID;
    }
    return *std::min_element(uids.begin(), uids.end());
}

}  // namespace pagehost::document
