#pragma once
// A reference to one persistent object: the database that holds it and its UID there. A plain
// value; it neither keeps the database alive nor checks that the UID exists.
#include <functional>

#include "types/IDs.h"

class IDataBase;

class UIDRef {
public:
    constexpr UIDRef() = default;
    constexpr UIDRef(IDataBase* db, UID uid) : db_(db), uid_(uid) {}

    IDataBase* GetDataBase() const { return db_; }
    UID GetUID() const { return uid_; }
    /// True when the reference names no object (no database or the invalid UID).
    bool IsNull() const { return db_ == nullptr || uid_ == kInvalidUID; }

    friend bool operator==(const UIDRef& a, const UIDRef& b) { return a.db_ == b.db_ && a.uid_ == b.uid_; }
    friend bool operator!=(const UIDRef& a, const UIDRef& b) { return !(a == b); }
    /// Orders by database first so references of one database sort together.
    friend bool operator<(const UIDRef& a, const UIDRef& b) {
        if (a.db_ != b.db_) return std::less<IDataBase*>()(a.db_, b.db_);
        return a.uid_ < b.uid_;
    }

    /// The reference to nothing: no database, kInvalidUID.
    static const UIDRef gNull;

private:
    IDataBase* db_ = nullptr;
    UID uid_ = kInvalidUID;
};

inline const UIDRef UIDRef::gNull{};
