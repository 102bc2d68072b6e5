#include <limits>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "object/CreateObject.h"
#include "object/BossHome.h"
#include "object/HostIDs.h"
#include "database/IDataBase.h"
#include "object/InterfacePtr.h"
#include "stream/MemoryStreams.h"
#include "stream/StreamFactory.h"
#include "database/DataBaseInternal.h"
#include "object/ObjectModel.h"
#include "run/RunParts.h"
#include "object/ImplementationAs.h"

namespace pagehost::db {

namespace {

using Placements = std::unordered_map<const IPMUnknown*, UIDRef>;

// The databases of a run and what the run's command part listens to. A database keeps the
// placements of the run it was made in, so that bosses it lets go of while another run is
// current leave that run's map alone.
struct DataBasePart : RunPart {
    // Boss identity -> where it lives. Kept apart from the databases so that any interface of
    // any boss can be mapped back to its database and UID.
    std::shared_ptr<Placements> placement = std::make_shared<Placements>();
    std::function<void(IDataBase*)> closeListener;
    std::function<void(IDataBase*, UID, ClassID, ObjectChange)> objectListener;
    uint64 databases = 0;  // made so far: numbers each one's first change stamp
};

DataBasePart& Part() { return RunParts::Current().Get<DataBasePart>(); }

}  // namespace

const IPMUnknown* BossOf(const IPMUnknown* object) {
    if (!object) return nullptr;
    IPMUnknown* boss = object->QueryInterface(IID_IUNKNOWN);
    if (!boss) return nullptr;
    boss->Release();
    return boss;
}

// The first change stamp of each database: stamps of two databases of a run never meet.
uint64 FirstStamp() { return ++Part().databases << 32; }

// The objects of a database by UID. A database hands UIDs out in rising order and never twice,
// so they are dense: an object lives in a vector at its UID, found by an index, and a pass in UID
// order reads memory in order rather than chasing the nodes of a tree across a heap that a large
// document has filled. A UID far beyond the others (one of a saved file's, read before the UIDs
// below it) waits in a map until the vector reaches it, so that such a UID never costs a vector
// of its size.
class ObjectTable {
public:
    struct Object {
        ClassID cls;
        uint32 marks = 0;            // the object's entry in the database's marks, 0 for none yet
        IPMUnknown* boss = nullptr;  // one reference held; null for a free slot
    };

    Object* Find(UID uid) {
        const uint32 at = uid.Get();
        if (at < dense_.size()) return dense_[at].boss ? &dense_[at] : nullptr;
        if (sparse_.empty()) return nullptr;
        auto found = sparse_.find(at);
        return found == sparse_.end() ? nullptr : &found->second;
    }
    const Object* Find(UID uid) const { return const_cast<ObjectTable*>(this)->Find(uid); }
    size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    /// Adds the object; `uid` must be valid and free.
    void Insert(UID uid, const Object& object) {
        const uint32 at = uid.Get();
        if (at >= dense_.size()) {
            // The slots left free on the way stay few: no more than the objects held.
            if (at - dense_.size() > std::max<size_t>(size_, kFreeSlots)) {
                sparse_[at] = object;
                ++size_;
                return;
            }
            dense_.resize(size_t(at) + 1);
            // The map holds only UIDs beyond the vector: those it reaches now move into it.
            while (!sparse_.empty() && sparse_.begin()->first < dense_.size()) {
                dense_[sparse_.begin()->first] = sparse_.begin()->second;
                sparse_.erase(sparse_.begin());
            }
        }
        dense_[at] = object;
        ++size_;
    }
    void Erase(UID uid) {
        const uint32 at = uid.Get();
        if (at < dense_.size()) {
            if (!dense_[at].boss) return;
            dense_[at] = Object{};
            // The vector ends at a live object, so that the last one is found at once.
            while (!dense_.empty() && !dense_.back().boss) dense_.pop_back();
        } else if (sparse_.erase(at) == 0) {
            return;
        }
        --size_;
    }
    /// The object with the highest UID; the table must not be empty.
    std::pair<UID, Object> Last() const {
        if (!sparse_.empty()) return {UID(sparse_.rbegin()->first), sparse_.rbegin()->second};
        return {UID(uint32(dense_.size() - 1)), dense_.back()};
    }
    /// Calls `visit(uid, object)` in UID order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t at = 0; at < dense_.size(); ++at) {
            if (dense_[at].boss) visit(UID(uint32(at)), dense_[at]);
        }
        for (const auto& [at, object] : sparse_) visit(UID(at), object);
    }

private:
    static constexpr size_t kFreeSlots = 4096;
    std::vector<Object> dense_;
    std::map<uint32, Object> sparse_;  // UIDs beyond dense_
    size_t size_ = 0;
};

class DataBase final : public IDataBase {
    using Object = ObjectTable::Object;

public:
    explicit DataBase(std::string name)
        : name_(std::move(name)), stamp_(FirstStamp()), placement_(Part().placement) {}
    ~DataBase() override {
        // Objects go in reverse UID order, the root last: later objects may hold on to earlier.
        while (!objects_.Empty()) {
            const auto [uid, last] = objects_.Last();
            Unplace(last.boss);
            objects_.Erase(uid);
            last.boss->Release();
        }
    }

    IPMUnknown* Instantiate(UID uid, PMIID iid) const override {
        const Object* object = objects_.Find(uid);
        return object ? object->boss->QueryInterface(iid) : nullptr;
    }
    ClassID GetClass(UID uid) const override {
        const Object* object = objects_.Find(uid);
        return object ? object->cls : kInvalidClass;
    }
    bool16 IsValidUID(UID uid) const override { return objects_.Find(uid) ? kTrue : kFalse; }
    UID GetRootUID() const override { return UID(1); }

    UID NewUID(ClassID cls) override {
        const UID uid = nextUID_;
        if (!Make(uid, cls)) return kInvalidUID;
        modified_ = true;
        if (const auto& listener = Part().objectListener) listener(this, uid, cls, ObjectChange::kMade);
        return uid;
    }
    bool16 DeleteUID(UID uid) override {
        if (uid == GetRootUID()) return kFalse;
        const Object* found = objects_.Find(uid);
        if (!found) return kFalse;
        if (const auto& listener = Part().objectListener)
            listener(this, uid, found->cls, ObjectChange::kDeleting);
        // The listener may have made objects, which moves the table: find it again.
        found = objects_.Find(uid);
        if (!found) return kFalse;
        const Object object = *found;
        if (!classIndex_.empty()) Unindex(uid, object.cls);
        Unplace(object.boss);
        // Its marks stay with its UID: undo brings the object back under it.
        if (object.marks != 0) parkedMarks_[uid.Get()] = object.marks;
        objects_.Erase(uid);
        object.boss->Release();
        modified_ = true;
        ++stamp_;
        return kTrue;
    }
    int32 CountUIDs() const override { return static_cast<int32>(objects_.Size()); }
    UIDIterator* NewUIDIterator() const override {
        std::vector<UID> uids;
        uids.reserve(objects_.Size());
        objects_.ForEach([&uids](UID uid, const Object&) { uids.push_back(uid); });
        return new Iterator(std::move(uids));
    }

    bool16 IsModified() const override { return modified_ ? kTrue : kFalse; }
    void SetModified(bool16 modified) override {
        modified_ = modified != kFalse;
        // Marks made before go stale at once; their entries are kept to be filled again.
        if (!modified_ && ++markRound_ == std::numeric_limits<uint32>::max()) {
            // Rounds start again: no entry is left to look current by chance.
            for (Marks& marks : marks_) marks.round = 0;
            markRound_ = 1;
        }
        // Every change of an object's state (PreDirty, undo and redo) marks its database modified.
        if (modified_) ++stamp_;
    }
    ErrorCode BeginTransaction() override {
        ++transactions_;
        return kSuccess;
    }
    ErrorCode EndTransaction() override {
        if (transactions_ == 0) return kFailure;
        --transactions_;
        return kSuccess;
    }
    bool16 IsInTransaction() const override { return transactions_ > 0 ? kTrue : kFalse; }
    const char* GetName() const override { return name_.c_str(); }

    bool Make(UID uid, ClassID cls) {
        // The top UID is never given out: the next UID after it would wrap to the invalid one.
        if (!uid.IsValid() || uid.Get() == std::numeric_limits<uint32>::max() || objects_.Find(uid))
            return false;
        IPMUnknown* boss = ::CreateObject(cls, IID_IUNKNOWN);
        if (!boss) return false;
        Place(uid, cls, boss);
        return true;
    }
    /// A UID no object ever had in this database: undo brings a deleted object back under its
    /// own UID, so UIDs are not handed out twice.
    UID FreshUID() const { return nextUID_; }
    void Place(UID uid, ClassID cls, IPMUnknown* boss) {
        Object object{cls, 0, boss};
        if (!parkedMarks_.empty()) {
            auto parked = parkedMarks_.find(uid.Get());
            if (parked != parkedMarks_.end()) {
                object.marks = parked->second;
                parkedMarks_.erase(parked);
            }
        }
        objects_.Insert(uid, object);
        // Kept on the boss, so that finding it needs no search of the run's placements. Only an
        // object that is no boss the host made, or a boss that lives in a database of another run
        // as well, takes an entry in them.
        if (BossHome(boss).first || !SetBossHome(boss, this, uid.Get()))
            placement_->insert_or_assign(boss, UIDRef(this, uid));
        if (uid >= nextUID_) nextUID_ = UID(uid.Get() + 1);
        if (!classIndex_.empty()) Index(uid, cls);
        ++stamp_;
    }

    uint64 Stamp() const { return stamp_; }

    const std::vector<UID>& ObjectsOf(ClassID cls) {
        auto found = classIndex_.find(cls.Get());
        if (found == classIndex_.end()) {
            // Asked for the first time: read once, then kept as objects come and go.
            ClassIndex index;
            objects_.ForEach([&index, cls](UID uid, const Object& object) {
                if (object.cls == cls) index.uids.insert(index.uids.end(), uid);
            });
            found = classIndex_.emplace(cls.Get(), std::move(index)).first;
        }
        ClassIndex& index = found->second;
        if (index.stale) {
            index.ordered.assign(index.uids.begin(), index.uids.end());
            index.stale = false;
        }
        return index.ordered;
    }

    void NoteMarked(UID uid, ImplementationID impl) {
        Object* object = objects_.Find(uid);
        if (!object || !impl.IsValid()) return;
        if (object->marks == 0) {
            object->marks = static_cast<uint32>(marks_.size());
            marks_.emplace_back();
        }
        const uint32 entry = object->marks;
        Marks& marks = marks_[entry];
        if (marks.round != markRound_) {
            if (marks.Full()) more_.erase(entry);
            marks = Marks{};
            marks.round = markRound_;
        }
        if (Has(entry, marks, impl)) return;
        for (ImplementationID& slot : marks.first) {
            if (!slot.IsValid()) {
                slot = impl;
                return;
            }
        }
        more_[entry].push_back(impl);
    }
    bool IsMarked(UID uid, ImplementationID impl) const {
        const Object* object = objects_.Find(uid);
        if (!object || object->marks == 0 || !impl.IsValid()) return false;
        const Marks& marks = marks_[object->marks];
        return marks.round == markRound_ && Has(object->marks, marks, impl);
    }

    void ForEach(const std::function<void(UID, ClassID, const IPMUnknown*)>& visit) const {
        objects_.ForEach([&visit](UID uid, const Object& object) { visit(uid, object.cls, object.boss); });
    }

private:
    class Iterator final : public UIDIterator {
    public:
        explicit Iterator(std::vector<UID> uids) : uids_(std::move(uids)) {}
        UID First() override {
            next_ = 0;
            return Next();
        }
        UID Next() override { return next_ < uids_.size() ? uids_[next_++] : kInvalidUID; }

    private:
        std::vector<UID> uids_;
        size_t next_ = 0;
    };

    // The implementations of one UID marked since the database was last marked unmodified: only
    // those of the current round count. A scan marks every object of a document before each
    // save, so the entries stay and are reused rather than made again each round. Every object
    // of a document has one, so it is small: the first few implementations are kept with the
    // entry (invalid IDs in the free slots), any more apart (more_, made only for an object with
    // more).
    struct Marks {
        uint32 round = 0;
        std::array<ImplementationID, 3> first{};
        bool Full() const { return first.back().IsValid(); }
    };
    bool Has(uint32 entry, const Marks& marks, ImplementationID impl) const {
        if (std::find(marks.first.begin(), marks.first.end(), impl) != marks.first.end()) return true;
        if (!marks.Full()) return false;
        const auto more = more_.find(entry);
        return more != more_.end() &&
               std::find(more->second.begin(), more->second.end(), impl) != more->second.end();
    }

    // The objects of a class someone asked for (ObjectsOf): exact as objects are made and
    // deleted; the list in UID order is made again on the first read after a change.
    struct ClassIndex {
        std::set<UID> uids;
        std::vector<UID> ordered;
        bool stale = true;
    };

    void Unplace(const IPMUnknown* boss) {
        if (BossHome(boss).first == this)
            SetBossHome(boss, nullptr, 0);
        else
            placement_->erase(boss);
    }

    void Index(UID uid, ClassID cls) {
        auto found = classIndex_.find(cls.Get());
        if (found == classIndex_.end()) return;
        ClassIndex& index = found->second;
        // New objects take the highest UID: the list grows at its end without being made again.
        const bool last = index.uids.empty() || *index.uids.rbegin() < uid;
        if (!index.uids.insert(uid).second) return;
        if (last && !index.stale)
            index.ordered.push_back(uid);
        else
            index.stale = true;
    }
    void Unindex(UID uid, ClassID cls) {
        auto found = classIndex_.find(cls.Get());
        if (found != classIndex_.end() && found->second.uids.erase(uid) > 0) found->second.stale = true;
    }

    std::string name_;
    ObjectTable objects_;
    UID nextUID_{1};
    bool modified_ = false;
    int32 transactions_ = 0;
    uint64 stamp_;
    std::unordered_map<uint32, ClassIndex> classIndex_;
    // Each object's marks, found from its entry in the table: entry 0 is none.
    std::vector<Marks> marks_ = std::vector<Marks>(1);
    std::unordered_map<uint32, std::vector<ImplementationID>> more_;  // by entry, for full ones
    std::unordered_map<uint32, uint32> parkedMarks_;                  // of deleted objects, by UID
    uint32 markRound_ = 1;
    std::shared_ptr<Placements> placement_;  // its run's

    // The database `owner` names as a boss's home (only databases set homes).
    static const DataBase* HomeDataBase(const void* owner) { return static_cast<const DataBase*>(owner); }
    friend bool IsPlaced(const DataBase& db, const IPMUnknown* boss) {
        const void* owner = BossHome(boss).first;
        return (owner && HomeDataBase(owner)->placement_ == db.placement_) || db.placement_->count(boss) > 0;
    }

public:
    /// Where `boss` lives among the databases whose run's placements are `placement`.
    static UIDRef RefInRun(const IPMUnknown* boss, const Placements& placement) {
        // The boss's home answers when it is a database of this run.
        const auto [owner, slot] = BossHome(boss);
        if (owner && HomeDataBase(owner)->placement_.get() == &placement)
            return UIDRef(const_cast<DataBase*>(HomeDataBase(owner)), UID(slot));
        auto it = placement.find(boss);
        return it == placement.end() ? UIDRef::gNull : it->second;
    }
};

void AddDataBasePart(RunParts& parts) { parts.Make<DataBasePart>(); }

IDataBase* NewDataBase(ClassID rootClass, const std::string& name) {
    auto* db = new DataBase(name);
    if (!db->Make(UID(1), rootClass)) {
        delete db;
        return nullptr;
    }
    return db;
}

void CloseDataBase(IDataBase* db) {
    if (!db) return;
    if (const auto& listener = Part().closeListener) listener(db);
    delete ImplementationAs<DataBase>(db);
}

UID AdoptObject(IDataBase* db, IPMUnknown* boss) {
    const IPMUnknown* identity = BossOf(boss);
    if (!db || !identity) return kInvalidUID;
    auto* base = ImplementationAs<DataBase>(db);
    if (IsPlaced(*base, identity)) return kInvalidUID;
    const UID free = base->FreshUID();
    IPMUnknown* held = const_cast<IPMUnknown*>(identity);
    held->AddRef();
    base->Place(free, ::GetClass(held), held);
    return free;
}

bool NewUIDWithID(IDataBase* db, UID uid, ClassID cls) {
    return db && ImplementationAs<DataBase>(db)->Make(uid, cls);
}

void ForEachObject(const IDataBase* db, const std::function<void(UID, ClassID, const IPMUnknown*)>& visit) {
    if (db) ImplementationAs<const DataBase>(db)->ForEach(visit);
}

const std::vector<UID>& ObjectsOfClass(IDataBase* db, ClassID cls) {
    static const std::vector<UID> none;
    return db ? ImplementationAs<DataBase>(db)->ObjectsOf(cls) : none;
}

uint64 ChangeStamp(const IDataBase* db) { return db ? ImplementationAs<const DataBase>(db)->Stamp() : 0; }

UIDRef RefOfBoss(const IPMUnknown* boss) { return DataBase::RefInRun(boss, *Part().placement); }

void NoteMarked(IDataBase* db, UID uid, ImplementationID impl) {
    if (db) ImplementationAs<DataBase>(db)->NoteMarked(uid, impl);
}

bool IsMarked(IDataBase* db, UID uid, ImplementationID impl) {
    return db && ImplementationAs<DataBase>(db)->IsMarked(uid, impl);
}

void SetCloseListener(std::function<void(IDataBase*)> listener) {
    Part().closeListener = std::move(listener);
}

void SetObjectListener(std::function<void(IDataBase*, UID, ClassID, ObjectChange)> listener) {
    Part().objectListener = std::move(listener);
}

// --- Persistent bindings.

const std::vector<PersistentBinding>& PersistentBindings(const IPMUnknown* boss) {
    static const std::vector<PersistentBinding> none;
    // The model keeps the table while the class stays as it is.
    const ObjectModel::ClassBindings* bindings = BindingsOfBoss(boss);
    // One of the boss's implementations stands for it.
    if (!bindings) bindings = BindingsOfBoss(BossOf(boss));
    return bindings ? bindings->persistent : none;
}

bool FindBinding(const IPMUnknown* boss, const IPMUnknown* implObject, PersistentBinding& out) {
    // An object that changes is an instance the boss made already: found among them, no other
    // implementation is made to compare with.
    const ImplementationID impl = InstanceImplementation(boss, implObject);
    return impl.IsValid() && FindBinding(boss, impl, out);
}

bool FindBinding(const IPMUnknown* boss, ImplementationID impl, PersistentBinding& out) {
    // The list is ordered by implementation ID.
    const std::vector<PersistentBinding>& bindings = PersistentBindings(boss);
    const auto found =
        std::lower_bound(bindings.begin(), bindings.end(), impl,
                         [](const PersistentBinding& b, ImplementationID id) { return b.impl < id; });
    if (found == bindings.end() || found->impl != impl) return false;
    out = *found;
    return true;
}

bool WriteImplementation(const IPMUnknown* boss, const PersistentBinding& binding,
                         std::vector<uint8>& bytes) {
    // Most implementations write a few dozen bytes: room for them is set aside at once, and the
    // written bytes are taken from the stream rather than copied.
    std::vector<uint8> storage;
    storage.reserve(64);
    InterfacePtr<IPMStream> stream(stream::NewMemoryWriteStream(std::move(storage)));
    if (!stream || !WriteImplementation(boss, binding, stream.get())) return false;
    bytes = stream::TakeMemoryStreamBytes(stream.get());
    return true;
}

bool WriteImplementation(const IPMUnknown* boss, const PersistentBinding& binding, IPMStream* stream) {
    InterfacePtr<IPMUnknown> object(boss->QueryInterface(binding.iid));
    if (!object || !stream) return false;
    binding.entry->readWrite(object.get(), stream, binding.impl);
    return stream->GetStreamState() == kStreamStateGood;
}

bool ReadImplementation(const IPMUnknown* boss, const PersistentBinding& binding,
                        const std::vector<uint8>& bytes) {
    return ReadImplementation(boss, binding, bytes.data(), bytes.size());
}

bool ReadImplementation(const IPMUnknown* boss, const PersistentBinding& binding, const uint8* data,
                        size_t size) {
    InterfacePtr<IPMUnknown> object(boss->QueryInterface(binding.iid));
    // Read in place: the bytes outlive the stream.
    InterfacePtr<IPMStream> stream(stream::NewPointerReadStream(data, size));
    if (!object || !stream) return false;
    binding.entry->readWrite(object.get(), stream.get(), binding.impl);
    return stream->GetStreamState() == kStreamStateGood;
}

}  // namespace pagehost::db

// --- Public free functions.

IDataBase* GetDataBase(const IPMUnknown* object) {
    return pagehost::db::RefOfBoss(pagehost::db::BossOf(object)).GetDataBase();
}

UID GetUID(const IPMUnknown* object) {
    return pagehost::db::RefOfBoss(pagehost::db::BossOf(object)).GetUID();
}

UIDRef GetUIDRef(const IPMUnknown* object) { return pagehost::db::RefOfBoss(pagehost::db::BossOf(object)); }

ClassID GetClass(const IPMUnknown* object) { return pagehost::ClassOfBoss(pagehost::db::BossOf(object)); }

IPMUnknown* Instantiate(const UIDRef& ref, PMIID iid) {
    return ref.GetDataBase() ? ref.GetDataBase()->Instantiate(ref.GetUID(), iid) : nullptr;
}
