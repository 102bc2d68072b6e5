#include "command/RecordedLists.h"

#include <algorithm>
#include <memory>

#include "command/CommandProcessor.h"
#include "database/IDataBase.h"
#include "object/InterfacePtr.h"

namespace pagehost::cmd {
namespace {

// An undo record of a list or an index: it finds its holder again by UID each time, as undo may
// have made the boss anew.
template <class T>
class HolderRecord : public UndoAction {
public:
    explicit HolderRecord(const Holder<T>& holder)
        : db_(::GetDataBase(holder.boss)),
          uid_(::GetUID(holder.boss)),
          iid_(holder.iid),
          locate_(holder.locate) {}

protected:
    T* Find(InterfacePtr<IPMUnknown>& keep) const {
        keep.reset(db_ ? db_->Instantiate(uid_, iid_) : nullptr);
        return keep ? locate_(keep.get()) : nullptr;
    }

private:
    IDataBase* db_;
    UID uid_;
    PMIID iid_;
    T* (*locate_)(IPMUnknown*);
};

// One UID moved within a list, into it (from -1) or out of it (to -1).
class ListMove : public HolderRecord<RecordedUIDList> {
public:
    ListMove(const Holder<RecordedUIDList>& holder, UID item, int32 from, int32 to)
        : HolderRecord(holder), item_(item), from_(from), to_(to) {}
    void Undo() override { Apply(to_, from_); }
    void Redo() override { Apply(from_, to_); }

private:
    void Apply(int32 from, int32 to) const {
        InterfacePtr<IPMUnknown> keep;
        if (RecordedUIDList* list = Find(keep)) list->Move(item_, from, to);
    }
    UID item_;
    int32 from_, to_;
};

// A kept UID changed from one value to another.
class ValueChange : public HolderRecord<RecordedUID> {
public:
    ValueChange(const Holder<RecordedUID>& holder, UID before, UID after)
        : HolderRecord(holder), before_(before), after_(after) {}
    void Undo() override { Apply(before_); }
    void Redo() override { Apply(after_); }

private:
    void Apply(UID value) const {
        InterfacePtr<IPMUnknown> keep;
        if (RecordedUID* kept = Find(keep)) kept->Streamed() = value;
    }
    UID before_, after_;
};

// A named object made, renamed or gone: undone or made again, it is looked at again.
class NameNote : public HolderRecord<NameIndex> {
public:
    NameNote(const Holder<NameIndex>& holder, UID item) : HolderRecord(holder), item_(item) {}
    void Undo() override { Touch(); }
    void Redo() override { Touch(); }

private:
    void Touch() const {
        InterfacePtr<IPMUnknown> keep;
        if (NameIndex* index = Find(keep)) index->Touch(item_);
    }
    UID item_;
};

// Records `action` on the holder when it lies in a database (objects in none are no one's undo).
template <class T>
void Record(const Holder<T>& holder, std::shared_ptr<UndoAction> action) {
    if (holder.boss && ::GetDataBase(holder.boss))
        RecordUndoAction(holder.boss, holder.impl, std::move(action));
}

}  // namespace

UID RecordedUIDList::At(int32 index) const {
    return index >= 0 && index < Count() ? uids_[static_cast<size_t>(index)] : kInvalidUID;
}

bool RecordedUIDList::Contains(UID uid) const {
    if (!membersKnown_) {
        members_.clear();
        for (UID each : uids_) members_.insert(each.Get());
        membersKnown_ = true;
    }
    return members_.count(uid.Get()) > 0;
}

int32 RecordedUIDList::IndexOf(UID uid) const {
    // Known positions hold every member and no other UID: one look-up answers.
    if (positionsKnown_) {
        const auto it = positions_.find(uid.Get());
        return it != positions_.end() ? it->second : -1;
    }
    if (!Contains(uid)) return -1;
    if (!walked_) {
        walked_ = true;
        return static_cast<int32>(std::find(uids_.begin(), uids_.end(), uid) - uids_.begin());
    }
    positions_.clear();
    for (size_t i = 0; i < uids_.size(); ++i) positions_[uids_[i].Get()] = static_cast<int32>(i);
    positionsKnown_ = true;
    const auto it = positions_.find(uid.Get());
    return it != positions_.end() ? it->second : -1;
}

void RecordedUIDList::Insert(UID uid, int32 position, const Holder<RecordedUIDList>& holder) {
    const int32 from = IndexOf(uid);
    const int32 left = Count() - (from >= 0 ? 1 : 0);
    const int32 to = position < 0 || position > left ? left : position;
    if (from == to) return;
    Record(holder, std::make_shared<ListMove>(holder, uid, from, to));
    Move(uid, from, to);
}

bool RecordedUIDList::Remove(UID uid, const Holder<RecordedUIDList>& holder) {
    const int32 from = IndexOf(uid);
    if (from < 0) return false;
    Record(holder, std::make_shared<ListMove>(holder, uid, from, -1));
    Move(uid, from, -1);
    return true;
}

std::vector<UID>& RecordedUIDList::Streamed() {
    membersKnown_ = false;
    positionsKnown_ = false;
    walked_ = false;
    return uids_;
}

void RecordedUIDList::Move(UID uid, int32 from, int32 to) {
    if (from >= 0) {
        // Where the record says, else wherever it is (the list was read back in between).
        if (from >= Count() || uids_[static_cast<size_t>(from)] != uid) from = IndexOf(uid);
        if (from >= 0) {
            // Taking the last one moves no other.
            if (from + 1 < Count()) positionsKnown_ = walked_ = false;
            positions_.erase(uid.Get());
            uids_.erase(uids_.begin() + from);
        }
        if (membersKnown_) members_.erase(uid.Get());
    }
    if (to < 0) return;
    // Never twice: a list read back in between may hold it already.
    if (Contains(uid)) return;
    const int32 at = std::min(to, Count());
    // An append moves no other.
    if (at < Count()) positionsKnown_ = walked_ = false;
    uids_.insert(uids_.begin() + at, uid);
    members_.insert(uid.Get());
    if (positionsKnown_) positions_[uid.Get()] = at;
}

void RecordedUID::Set(UID uid, const Holder<RecordedUID>& holder) {
    if (uid == uid_) return;
    Record(holder, std::make_shared<ValueChange>(holder, uid_, uid));
    uid_ = uid;
}

UID NameIndex::Find(const std::string& name, const IPMUnknown* impl, NameOf nameOf, Each each) const {
    if (!built_) Build(impl, each);
    Settle(impl, nameOf);
    auto it = byName_.find(name);
    if (it == byName_.end()) return kInvalidUID;
    std::string now;
    if (nameOf(impl, it->second, now) && now == name) return it->second;
    // Changed behind the index's back: every name may be wrong.
    Build(impl, each);
    it = byName_.find(name);
    return it == byName_.end() ? kInvalidUID : it->second;
}

void NameIndex::Note(UID uid, const Holder<NameIndex>& holder) {
    Touch(uid);
    Record(holder, std::make_shared<NameNote>(holder, uid));
}

void NameIndex::Touch(UID uid) {
    if (built_) touched_.insert(uid.Get());
}

void NameIndex::Build(const IPMUnknown* impl, Each each) const {
    byName_.clear();
    nameOfUID_.clear();
    touched_.clear();
    // The first of two objects bearing one name is the one found, as a walk in order finds it.
    for (auto& [uid, name] : each(impl)) {
        if (byName_.emplace(name, uid).second) nameOfUID_.emplace(uid.Get(), std::move(name));
    }
    built_ = true;
}

void NameIndex::Settle(const IPMUnknown* impl, NameOf nameOf) const {
    if (touched_.empty()) return;
    // Every old name goes before any new one comes: one step may hand a name from one object to
    // another.
    for (const uint32 raw : touched_) {
        auto was = nameOfUID_.find(raw);
        if (was == nameOfUID_.end()) continue;
        if (auto entry = byName_.find(was->second); entry != byName_.end() && entry->second.Get() == raw)
            byName_.erase(entry);
        nameOfUID_.erase(was);
    }
    for (const uint32 raw : touched_) {
        const UID uid(raw);
        std::string name;
        if (nameOf(impl, uid, name) && byName_.emplace(name, uid).second)
            nameOfUID_.emplace(raw, std::move(name));
    }
    touched_.clear();
}

}  // namespace pagehost::cmd
