#pragma once
// Databases of UIDs: a document, and the session workspace, are each a database whose objects
// are bosses named by UID. The database holds one reference on every object it knows.
#include "types/IDs.h"
#include "object/IPMUnknown.h"
#include "object/QueryAs.h"
#include "types/PMTypes.h"
#include "types/UIDRef.h"

/// Walks the UIDs of a database in ascending order, as they were when the iterator was made.
/// The caller deletes it.
class UIDIterator {
public:
    virtual ~UIDIterator() = default;
    /// The first UID, or kInvalidUID when the database is empty.
    virtual UID First() = 0;
    /// The UID after the last one answered, or kInvalidUID at the end.
    virtual UID Next() = 0;
};

class IDataBase {
public:
    virtual ~IDataBase() = default;

    /// The object `uid` as interface `iid`, with one reference; null when the UID is not valid
    /// or its boss does not carry `iid`.
    virtual IPMUnknown* Instantiate(UID uid, PMIID iid) const = 0;
    /// The class of `uid`; kInvalidClass when the UID is not valid.
    virtual ClassID GetClass(UID uid) const = 0;
    /// Whether `uid` names an object of this database.
    virtual bool16 IsValidUID(UID uid) const = 0;
    /// The root object (the document, the workspace): UID 1.
    virtual UID GetRootUID() const = 0;

    /// Makes a new object of class `cls`; kInvalidUID when the class is unknown.
    virtual UID NewUID(ClassID cls) = 0;
    /// Removes `uid` (not the root); answers false when it is not there.
    virtual bool16 DeleteUID(UID uid) = 0;
    /// Number of objects, the root included.
    virtual int32 CountUIDs() const = 0;
    /// A new iterator over the UIDs; the caller deletes it.
    virtual UIDIterator* NewUIDIterator() const = 0;

    /// Whether anything changed since the database was made, read or last marked unmodified.
    virtual bool16 IsModified() const = 0;
    virtual void SetModified(bool16 modified) = 0;

    /// Transactions group a series of changes made outside commands. Begin answers kSuccess;
    /// End answers kSuccess, or kFailure when no transaction is open. They nest.
    virtual ErrorCode BeginTransaction() = 0;
    virtual ErrorCode EndTransaction() = 0;
    virtual bool16 IsInTransaction() const = 0;

    /// A name for messages ("session workspace", a document's file name).
    virtual const char* GetName() const = 0;
};

/// The database holding `object`'s boss, or null when it lies in none.
IDataBase* GetDataBase(const IPMUnknown* object);
/// The UID of `object`'s boss in its database, or kInvalidUID.
UID GetUID(const IPMUnknown* object);
/// (database, UID) of `object`'s boss; UIDRef::gNull when it lies in no database.
UIDRef GetUIDRef(const IPMUnknown* object);
/// The class of `object`'s boss (any boss, in a database or not); kInvalidClass for null.
ClassID GetClass(const IPMUnknown* object);

/// Instantiates a reference: the object of `ref` as `iid`, with one reference, or null.
IPMUnknown* Instantiate(const UIDRef& ref, PMIID iid);

/// Typed instantiation: the object `uid` of `db` as T under `iid` (by default T's own ID),
/// adopted; empty for a null database, an invalid UID or a boss without `iid`. Debug builds stop
/// when what answers implements another interface than T (object/AnswerCheck.h).
///   InterfacePtr<ITextModel> text = InstantiateAs<ITextModel>(db, story);
///   InterfacePtr<IIntData> kind = InstantiateAs<IIntData>(db, item, IID_IFRAMEKIND);
template <class T>
InterfacePtr<T> InstantiateAs(const IDataBase* db, UID uid, PMIID iid = pagehost::DefaultIIDOf<T>()) {
    return AdoptAs<T>(db ? db->Instantiate(uid, iid) : nullptr);
}

/// The object of `ref` as T, as above.
template <class T>
InterfacePtr<T> InstantiateAs(const UIDRef& ref, PMIID iid = pagehost::DefaultIIDOf<T>()) {
    return InstantiateAs<T>(ref.GetDataBase(), ref.GetUID(), iid);
}
