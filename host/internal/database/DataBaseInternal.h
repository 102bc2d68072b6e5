#pragma once
// The host side of databases, for the areas above (the undo machinery, documents, the document
// model) and the driver: making and closing them, objects by boss, and the persistent
// implementations of a boss as the undo machinery and the defaults file stream them.
#include <functional>
#include <string>
#include <vector>

#include "object/FactoryEntry.h"
#include "object/ObjectModel.h"
#include "database/IDataBase.h"
#include "stream/IPMStream.h"

namespace pagehost {
class RunParts;
}

namespace pagehost::db {

/// One persistent implementation of a boss: an interface under which the boss answers it, the
/// implementation ID as bound on the class (an alias stays an alias), and its factory entry.
using PersistentBinding = ObjectModel::Binding;

/// The bindings of `boss` whose factory entries stream (ordered by implementation ID). The list
/// is its class's, kept by the object model: valid until a plug-in's classes come or go.
const std::vector<PersistentBinding>& PersistentBindings(const IPMUnknown* boss);
/// The binding of `boss` whose instance is `implObject`; false when it is not persistent or not
/// found.
bool FindBinding(const IPMUnknown* boss, const IPMUnknown* implObject, PersistentBinding& out);
/// The binding of `boss` for implementation `impl`; false when there is none.
bool FindBinding(const IPMUnknown* boss, ImplementationID impl, PersistentBinding& out);

/// Streams the implementation out; false when the boss lacks it or the stream failed.
bool WriteImplementation(const IPMUnknown* boss, const PersistentBinding& binding, std::vector<uint8>& bytes);
/// Streams the implementation out into `stream` at its position; false when the boss lacks it
/// or the stream went bad.
bool WriteImplementation(const IPMUnknown* boss, const PersistentBinding& binding, IPMStream* stream);
/// Streams `bytes` into the implementation; false when the boss lacks it or the bytes ran out.
bool ReadImplementation(const IPMUnknown* boss, const PersistentBinding& binding,
                        const std::vector<uint8>& bytes);
/// As above, for the `size` bytes at `data`.
bool ReadImplementation(const IPMUnknown* boss, const PersistentBinding& binding, const uint8* data,
                        size_t size);

/// The boss itself (its IID_IUNKNOWN identity) of any of its interfaces, without a reference.
const IPMUnknown* BossOf(const IPMUnknown* object);

class DataBase;

/// Makes a database whose root object (UID 1) is a new boss of `rootClass`; null when the class
/// is unknown. Close it with CloseDataBase.
IDataBase* NewDataBase(ClassID rootClass, const std::string& name);
/// Releases every object of `db`, tells the undo machinery to forget it, and deletes it.
void CloseDataBase(IDataBase* db);

/// Gives an existing boss a UID in `db` (the database takes a reference). Answers the UID, or
/// kInvalidUID when the boss already lies in a database.
UID AdoptObject(IDataBase* db, IPMUnknown* boss);
/// Makes the object `uid` of class `cls` (reading a saved database back); false when the UID is
/// taken or the class is unknown.
bool NewUIDWithID(IDataBase* db, UID uid, ClassID cls);

/// Calls `visit` with every object of `db` in UID order: its UID, class and boss (no
/// reference). `visit` must not make or delete objects of `db`.
void ForEachObject(const IDataBase* db, const std::function<void(UID, ClassID, const IPMUnknown*)>& visit);
/// The objects of class `cls` in `db` in UID order (empty for a null `db`). The first call for a
/// class reads the database once; from then on the database keeps that class's list as objects
/// are made and deleted, so a later call costs nothing while none of the class came or went.
/// The list stays valid until the next object of `db` is made or deleted.
const std::vector<UID>& ObjectsOfClass(IDataBase* db, ClassID cls);
/// A number that changes whenever an object of `db` is made or deleted or its state changes
/// (what marks the database modified: PreDirty, undo, redo). Equal numbers mean nothing changed;
/// two databases never share one. 0 for a null `db`.
uint64 ChangeStamp(const IDataBase* db);

/// The (database, UID) of a boss, null database when it lies in none.
UIDRef RefOfBoss(const IPMUnknown* boss);

/// Marks and tracking of explicit marks (IPMPersist).
void NoteMarked(IDataBase* db, UID uid, ImplementationID impl);
bool IsMarked(IDataBase* db, UID uid, ImplementationID impl);

/// Adds the run's databases to `parts`: where each boss of them lives, and the listeners below.
/// A database keeps the part of the run it was made in.
void AddDataBasePart(RunParts& parts);

/// Called when a database closes, so undo records of it are dropped.
void SetCloseListener(std::function<void(IDataBase*)> listener);

/// What happened to an object, as told to the object listener.
enum class ObjectChange {
    kMade,      // told after NewUID made it
    kDeleting,  // told before DeleteUID releases it: the object can still be read
};
/// Called by NewUID and DeleteUID (not by reading a saved database, adoption or closing), so that
/// the undo machinery can record objects made and deleted inside a command.
void SetObjectListener(std::function<void(IDataBase*, UID, ClassID, ObjectChange)> listener);

}  // namespace pagehost::db

#include "resource/ResourceSet.h"

namespace pagehost {
class RunContext;
}

namespace pagehost::db {

/// Converts `data` of `impl` (owned by `plugin`) from version `from` to `to` through the
/// plug-in's conversion providers in `run`. False, with `failure` set, when no chain of
/// conversions leads there or a step fails.
bool ConvertData(const RunContext* run, PluginID plugin, ImplementationID impl, res::Version from,
                 res::Version to, std::vector<uint8>& data, std::string& failure);

}  // namespace pagehost::db
