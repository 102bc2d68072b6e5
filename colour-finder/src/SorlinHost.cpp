/*
 * Thin wrappers over host utilities and database objects. They find the active workspace and its
 * swatch list, gather styles under a manager's root group, pick a placed graphic's embedded colour
 * list by its class, add tints of swatches, get a database's document, and step a progress bar.
 * Each lookup returns null or false when a utility, manager or object is missing, rather than
 * failing.
 */
#include "SorlinHost.h"

#include "ILayoutUIUtils.h"
#include "IObjectStyleGroupManager.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleGroupManager.h"
#include "ISwatchList.h"
#include "ISwatchUtils.h"
#include "LayoutIDs.h"
#include "KestrinIDs.h"
#include "ProgressBar.h"

namespace SorlinHost {

IPMUnknown* ActiveWorkspace() {
    InterfacePtr<ILayoutUIUtils> layout = Utils<ILayoutUIUtils>();
    return layout ? layout->GetActiveWorkspace() : nullptr;
}

InterfacePtr<ISwatchList> ActiveSwatchList() {
    return InterfacePtr<ISwatchList>(ActiveWorkspace(), UseDefaultIID());
}

bool CollectStyles(IDataBase* db, UID workspace, PMIID manager, PMIID styleIID, UIDList& out) {
    UID rootGroup = kInvalidUID;
    if (manager == PMIID(IObjectStyleGroupManager::kDefaultIID)) {
        InterfacePtr<IObjectStyleGroupManager> styles = Object<IObjectStyleGroupManager>(db, workspace);
        if (!styles) return false;
        rootGroup = styles->GetRootHierarchyUID();
    } else {
        // The text, table and cell managers share one interface.
        InterfacePtr<IStyleGroupManager> styles = Object<IStyleGroupManager>(db, workspace, manager);
        if (!styles) return false;
        rootGroup = styles->GetRootHierarchyUID();
    }
    InterfacePtr<IStyleGroupHierarchy> root = Object<IStyleGroupHierarchy>(db, rootGroup);
    // A manager with no root group counts as success with nothing appended, unlike a missing
    // manager.
    if (!root) return true;
    UIDList found(db);
    root->GetDescendants(found, styleIID);
    // Appended rather than replaced, so successive calls can fill one list.
    for (int32 i = 0; i < found.Length(); ++i) out.Append(found[i]);
    return true;
}

InterfacePtr<IEmbeddedColorList> QueryEmbeddedColors(const UIDRef& item) {
    IDataBase* db = item.GetDataBase();
    const ClassID cls = db ? db->GetClass(item.GetUID()) : kInvalidClass;
    if (cls == kPlacedPDFItemBoss) return Object<IEmbeddedColorList>(db, item.GetUID(), IID_IPDFCOLORLIST);
    if (cls == kEPSItemBoss || cls == kWMFItemBoss)
        return Object<IEmbeddedColorList>(db, item.GetUID(), IID_IEPSCOLORLIST);
    return InterfacePtr<IEmbeddedColorList>();
}

void AppendTints(UIDList& sources) {
    InterfacePtr<ISwatchList> list = ActiveSwatchList();
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    if (!list || !swatches) return;
    // The count is taken before appending, so only the original sources are visited and added
    // tints are not searched for tints of their own; e.g. two sources with three tints and one
    // tint end as a list of six.
    const int32 count = sources.Length();
    for (int32 i = 0; i < count; ++i)
        sources.Append(swatches->GetTintsOf(::GetDataBase(list.get()), sources[i]));
}

IPMUnknown* QueryDocument(IDataBase* db) {
    return db ? db->Instantiate(db->GetRootUID(), hostid::kDocument) : nullptr;
}

std::function<void()> AdvanceBy(RangeProgressBar& bar) {
    return [&bar] { bar.SetPosition(bar.GetPosition() + 1); };
}

}  // namespace SorlinHost
