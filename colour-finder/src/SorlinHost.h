#pragma once
// The host utilities and objects the colour finder reaches, in one place.
#include <functional>

#include "CreateObject.h"
#include "IDataBase.h"
#include "IPMUnknown.h"
#include "InterfacePtr.h"
#include "IEmbeddedColorList.h"
#include "UIDList.h"

class IEmbeddedColorList;
class ISwatchList;
class RangeProgressBar;

namespace SorlinHost {

/// Utilities interface `T` of the utilities boss (its default IID).
template <class T>
InterfacePtr<T> Utils() {
    return InterfacePtr<T>(UtilsBoss::QueryUtils<T>(PMIID(static_cast<uint32>(T::kDefaultIID))));
}

/// Object `uid` of `db` as `T` (its default IID, or `iid`); null for a null database.
template <class T>
InterfacePtr<T> Object(IDataBase* db, UID uid, PMIID iid = PMIID(static_cast<uint32>(T::kDefaultIID))) {
    return InterfacePtr<T>(db && uid != kInvalidUID ? InstantiateAs<T>(db, uid, iid) : nullptr);
}

/// The active workspace (the front document's, else the session's) and its swatch list.
IPMUnknown* ActiveWorkspace();
InterfacePtr<ISwatchList> ActiveSwatchList();
/// The styles of one of the workspace's style managers (`manager` the manager's IID), every
/// descendant of its root group carrying `styleIID`, appended to `out`. False without the
/// manager.
bool CollectStyles(IDataBase* db, UID workspace, PMIID manager, PMIID styleIID, UIDList& out);
/// The colours a placed graphic brings with it (a PDF's 0x2503, an EPS or WMF item's 0x6604);
/// null for any other item.
InterfacePtr<IEmbeddedColorList> QueryEmbeddedColors(const UIDRef& item);
/// Appends to `sources` the tints of each of them (in the active workspace's swatch list).
void AppendTints(UIDList& sources);
/// The document of `db` (its root); null when `db` holds none.
IPMUnknown* QueryDocument(IDataBase* db);
/// A walk's "advance" on `bar`: each call moves it to its next position, so that the walk's
/// last step of a range counted as the walk's steps leaves the bar at its end. The bar must
/// outlive the function.
std::function<void()> AdvanceBy(RangeProgressBar& bar);

}  // namespace SorlinHost
