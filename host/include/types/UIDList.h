#pragma once
// An ordered list of objects of one database. The list keeps UIDs only; the database is shared
// by every entry, so a UIDRef of another database cannot join it.
#include "types/K2Vector.h"
#include "types/UIDRef.h"

class UIDList {
public:
    /// An empty list on no database; the first UIDRef appended gives it one.
    UIDList() = default;
    explicit UIDList(IDataBase* db) : db_(db) {}
    /// A list of one object.
    explicit UIDList(const UIDRef& ref) : db_(ref.GetDataBase()) { uids_.push_back(ref.GetUID()); }
    UIDList(IDataBase* db, UID uid) : db_(db) { uids_.push_back(uid); }

    IDataBase* GetDataBase() const { return db_; }
    int32 Length() const { return uids_.Length(); }
    bool IsEmpty() const { return uids_.empty(); }

    /// The UID at `index`; kInvalidUID when the index is outside the list.
    UID At(int32 index) const { return InRange(index) ? uids_[static_cast<size_t>(index)] : kInvalidUID; }
    UID operator[](int32 index) const { return At(index); }
    /// The reference of the entry at `index`; UIDRef::gNull outside the list.
    UIDRef GetRef(int32 index) const { return InRange(index) ? UIDRef(db_, At(index)) : UIDRef::gNull; }
    UID First() const { return At(0); }
    UID Last() const { return At(Length() - 1); }

    void Append(UID uid) { uids_.push_back(uid); }
    /// Appends the reference's UID. A list without a database takes the reference's; a
    /// reference of another database is refused (answers false, the list is unchanged).
    bool Append(const UIDRef& ref) {
        if (db_ == nullptr) db_ = ref.GetDataBase();
        if (ref.GetDataBase() != db_) return false;
        uids_.push_back(ref.GetUID());
        return true;
    }
    /// Appends every entry of `other` when it shares this list's database (or this list has
    /// none); answers false and changes nothing otherwise.
    bool Append(const UIDList& other) {
        if (db_ == nullptr) db_ = other.db_;
        if (other.db_ != db_ && !other.IsEmpty()) return false;
        uids_.insert(uids_.end(), other.uids_.begin(), other.uids_.end());
        return true;
    }
    /// Inserts before `index`; an index past the end appends, a negative one prepends.
    void Insert(UID uid, int32 index) {
        const int32 at = index < 0 ? 0 : (index > Length() ? Length() : index);
        uids_.insert(uids_.begin() + at, uid);
    }
    /// Removes the entry at `index`; nothing outside the list.
    void Remove(int32 index) { uids_.Remove(index); }
    void Clear() { uids_.clear(); }

    /// Index of the first entry equal to `uid`, or -1.
    int32 Location(UID uid) const { return uids_.Location(uid); }
    bool Contains(UID uid) const { return Location(uid) >= 0; }

    const K2Vector<UID>& GetUIDs() const { return uids_; }
    K2Vector<UID>::const_iterator begin() const { return uids_.begin(); }
    K2Vector<UID>::const_iterator end() const { return uids_.end(); }

    friend bool operator==(const UIDList& a, const UIDList& b) {
        return a.db_ == b.db_ && a.uids_ == b.uids_;
    }
    friend bool operator!=(const UIDList& a, const UIDList& b) { return !(a == b); }

private:
    bool InRange(int32 index) const { return index >= 0 && index < Length(); }

    IDataBase* db_ = nullptr;
    K2Vector<UID> uids_;
};
