// The layout model's building blocks: spreads, pages, layers and items made, moved and deleted,
// and the queries of the model (spreads, pages, layers, children, bounds, names). Laying pages
// out is in PasteboardLayout.cpp, pages flowing into spreads in PageFlow.cpp, the computed
// interfaces in LayoutInterfaces.cpp, the bounds they keep in ItemBounds.cpp.
#include <algorithm>
#include <utility>
#include <vector>

#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "document/Documents.h"
#include "object/FactoryEntry.h"
#include "document/IDocumentLayer.h"
#include "layout/IDocumentLayout.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "document/ILayerList.h"
#include "layout/IMargins.h"
#include "layout/IPageItemLabel.h"
#include "layout/ILayoutUtils.h"
#include "layout/ISpreadLayer.h"
#include "layout/ISpreadList.h"
#include "database/DataInterfaces.h"
#include "object/InterfacePtr.h"
#include "layout/Layout.h"
#include "layout/IItemDeletion.h"
#include "layout/NestedItems.h"
#include "LayoutImpls.h"
#include "LayoutOps.h"

namespace pagehost::layout {
using namespace ops;

// Reads the layout settings kept on the document's root; when the root has no IDocumentLayout,
// default-constructed settings are returned, so callers always get a value.
DocumentLayoutSettings ops::SettingsOf(IDataBase* db) {
    InterfacePtr<IDocumentLayout> layout = InstantiateAs<IDocumentLayout>(db, db->GetRootUID());
    return layout ? layout->Get() : DocumentLayoutSettings();
}

// Deletes depth-first: children go before their parent, and each object gets WillDelete before its
// UID is freed. The parent's child list is not touched here, so callers unlink the root first
// (DeleteLayer calls RemoveChild before this).
void ops::DeleteTree(IDataBase* db, UID uid) {
    for (const UID child : Children(db, uid)) DeleteTree(db, child);
    if (InterfacePtr<IItemDeletion> going = InstantiateAs<IItemDeletion>(db, uid, IID_IITEMDELETION))
        going->WillDelete();
    db->DeleteUID(uid);
}

// A spread's children are all content spread layers in layer order, then all guide spread layers
// in the same order; layerCount is the layer count including the new layer. Example: children
// [c0,c1,g0,g1], new layer at index 1, layerCount 3: content goes to 1, giving [c0,cN,c1,g0,g1],
// then guide goes to 3+1=4, giving [c0,cN,c1,g0,gN,g1]. SpreadLayerOf relies on this order.
void ops::AddSpreadLayers(IDataBase* db, UID spread, UID layer, int32 index, int32 layerCount) {
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, spread);
    if (!h) return;
    // The content spread layer is inserted first, so the guide index already counts it.
    for (const bool guide : {false, true}) {
        const UID sl = db->NewUID(kSpreadLayerBoss);
        InterfacePtr<ISpreadLayer> data = InstantiateAs<ISpreadLayer>(db, sl);
        InterfacePtr<IHierarchy> slh = InstantiateAs<IHierarchy>(db, sl);
        if (!data || !slh) continue;
        data->Set(layer, guide ? kTrue : kFalse);
        slh->SetParentUID(spread);
        h->AddChild(sl, guide ? layerCount + index : index);
    }
}

// Returns kInvalidUID when the object has no hierarchy.
UID ops::ParentOf(IDataBase* db, UID uid) {
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, uid);
    return h ? h->GetParentUID() : kInvalidUID;
}

std::vector<UID> DocumentPages(IDataBase* db) { return Pages(db); }

// The pages layer is the document layer at index 0 that is not a user layer. If the first layer is
// not such a layer, or the list is empty, a new one named "Pages" is inserted at 0. Every spread
// and master spread then gets its spread layers at index 0, so page lookups through child 0 keep
// working.
UID EnsurePagesLayer(IDataBase* db) {
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db->GetRootUID());
    if (!layers) return kInvalidUID;
    if (layers->GetCount() > 0) {
        InterfacePtr<IDocumentLayer> first = InstantiateAs<IDocumentLayer>(db, layers->GetNthLayerUID(0));
        if (first && !first->IsUserLayer()) return layers->GetNthLayerUID(0);
    }
    const UID uid = db->NewUID(kDocLayerClass);
    InterfacePtr<IDocumentLayer> layer = InstantiateAs<IDocumentLayer>(db, uid);
    if (!layer) return kInvalidUID;
    layer->SetUserLayer(kFalse);
    layer->SetName(PMString("Pages", PMString::kNoTranslate));
    // Taken before the insert, so count + 1 is the layer total that AddSpreadLayers needs.
    const int32 count = layers->GetCount();
    layers->InsertLayer(uid, 0);
    for (const auto& list : {Spreads(db), MasterSpreads(db)}) {
        for (const UID spread : list) AddSpreadLayers(db, spread, uid, 0, count + 1);
    }
    return uid;
}

// Checks run in order: no document, empty name, duplicate name. error is written only when the
// result is false.
bool CheckLayerName(IDataBase* db, const PMString& name, std::string& error) {
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db ? db->GetRootUID() : kInvalidUID);
    if (!layers) {
        error = "no document";
    } else if (name.IsEmpty()) {
        error = "a layer needs a name";
    } else if (layers->FindByName(name) != kInvalidUID) {
        error = "the document already has a layer named " + name.GetUTF8String();
    } else {
        return true;
    }
    return false;
}

// Index 0 is kept for the pages layer. Any at outside 1..count appends the layer at the top.
// Example: count 3, at 0 or 7 becomes 3.
UID MakeLayer(IDataBase* db, const PMString& name, int32 at, std::string& error) {
    if (!CheckLayerName(db, name, error)) return kInvalidUID;
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db->GetRootUID());
    // Runs before count is read, so that count includes a pages layer just created.
    EnsurePagesLayer(db);
    const int32 count = layers->GetCount();
    if (at < 1 || at > count) at = count;
    const UID uid = db->NewUID(kDocLayerClass);
    InterfacePtr<IDocumentLayer> layer = InstantiateAs<IDocumentLayer>(db, uid);
    if (!layer) {
        error = "cannot make a layer";
        return kInvalidUID;
    }
    layer->SetName(name);
    layers->InsertLayer(uid, at);
    for (const auto& list : {Spreads(db), MasterSpreads(db)}) {
        for (const UID spread : list) AddSpreadLayers(db, spread, uid, at, count + 1);
    }
    // The first layer made in a document with no active layer becomes active.
    if (layers->GetActiveLayerUID() == kInvalidUID) layers->SetActiveLayerUID(uid);
    return uid;
}

// Refuses the pages layer, and refuses when fewer than two user layers remain. Otherwise the
// layer's content and guide spread layers are unlinked and deleted with their items on every
// spread and master spread, and then the layer itself is removed.
bool DeleteLayer(IDataBase* db, UID layer, std::string& error) {
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db ? db->GetRootUID() : kInvalidUID);
    InterfacePtr<IDocumentLayer> data = InstantiateAs<IDocumentLayer>(db, layer);
    if (!layers || !data || layers->GetLayerIndex(layer) < 0) {
        error = "not a layer of the document";
        return false;
    }
    if (!data->IsUserLayer()) {
        error = "the pages layer cannot be deleted";
        return false;
    }
    int32 users = 0;
    for (const UID uid : Layers(db)) {
        InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, uid);
        if (l && l->IsUserLayer()) ++users;
    }
    if (users < 2) {
        error = "a document keeps at least one layer";
        return false;
    }
    for (const auto& list : {Spreads(db), MasterSpreads(db)}) {
        for (const UID spread : list) {
            InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, spread);
            for (const bool guide : {false, true}) {
                const UID sl = SpreadLayerOf(db, spread, layer, guide);
                if (sl == kInvalidUID || !h) continue;
                h->RemoveChild(sl);
                DeleteTree(db, sl);
            }
        }
    }
    // The index is read before RemoveLayer, because the choice of the next active layer depends on
    // it.
    const int32 index = layers->GetLayerIndex(layer);
    layers->RemoveLayer(layer);
    if (layers->GetActiveLayerUID() == kInvalidUID || layers->GetActiveLayerUID() == layer) {
        // The layer below becomes active, or the lowest user layer.
        UID next = layers->GetNthLayerUID(std::max<int32>(1, index - 1));
        layers->SetActiveLayerUID(next);
    }
    db->DeleteUID(layer);
    return true;
}

// The list of master spreads or of ordinary spreads is chosen by master. The new spread gets one
// content and one guide spread layer per existing layer. Only master spreads store the name, as
// their label, which MasterName and FindMaster read.
UID MakeSpread(IDataBase* db, bool master, int32 at, const PMString& name) {
    InterfacePtr<ISpreadList> list(
        master ? InterfacePtr<ISpreadList>(InstantiateAs<IMasterSpreadList>(db, db->GetRootUID()))
               : InstantiateAs<ISpreadList>(db, db->GetRootUID(), IID_ISPREADLIST));
    if (!list) return kInvalidUID;
    EnsurePagesLayer(db);
    const UID spread = db->NewUID(master ? kMasterSpreadBoss : kSpreadBoss);
    if (spread == kInvalidUID) return kInvalidUID;
    const std::vector<UID> layers = Layers(db);
    const int32 count = static_cast<int32>(layers.size());
    // Adding layer i with count i+1 builds the content-then-guide order one layer at a time.
    // Example for two layers: [c0,g0], then [c0,c1,g0,g1].
    for (int32 i = 0; i < count; ++i) AddSpreadLayers(db, spread, layers[static_cast<size_t>(i)], i, i + 1);
    if (master) {
        InterfacePtr<IPageItemLabel> label = InstantiateAs<IPageItemLabel>(db, spread);
        if (label) label->SetLabel(name);
    }
    list->InsertSpread(spread, at);
    return spread;
}

// Pages live under the spread's content spread layer of the pages layer. A new page takes its size
// and margins from the document settings, and a master only when one is given. kInvalidUID is
// returned if the spread has no such spread layer.
UID MakePage(IDataBase* db, UID spread, int32 at, UID master) {
    const UID pagesLayer = SpreadLayerOf(db, spread, EnsurePagesLayer(db), false);
    InterfacePtr<IHierarchy> holder = InstantiateAs<IHierarchy>(db, pagesLayer);
    if (!holder) return kInvalidUID;
    const DocumentLayoutSettings settings = SettingsOf(db);
    const UID page = db->NewUID(kPageBoss);
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, page);
    InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, page);
    InterfacePtr<IMargins> m = InstantiateAs<IMargins>(db, page);
    InterfacePtr<IMasterPage> mp = InstantiateAs<IMasterPage>(db, page);
    if (!h || !g || !m || !mp) return kInvalidUID;
    h->SetParentUID(pagesLayer);
    g->SetPathBoundingBox(PageRect(settings));
    m->Set(settings.margins);
    if (master != kInvalidUID) mp->SetMasterSpreadUID(master);
    holder->AddChild(page, at);
    return page;
}

// spreadBounds is in spread coordinates. The item's path is kept at its own origin with that width
// and height, and the rect's top-left becomes a translation in the parent's inner coordinates.
UID MakeItem(IDataBase* db, UID parent, ClassID cls, const PMRect& spreadBounds, int32 frameKind) {
    InterfacePtr<IHierarchy> holder = InstantiateAs<IHierarchy>(db, parent);
    if (!holder) return kInvalidUID;
    const UID item = db->NewUID(cls);
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item);
    InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, item);
    InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, item);
    if (!h || !g || !t) {
        if (item != kInvalidUID) db->DeleteUID(item);
        return kInvalidUID;
    }
    h->SetParentUID(parent);
    g->SetPathBoundingBox(PMRect(0, 0, spreadBounds.Width(), spreadBounds.Height()));
    // The parent's own inner coordinates (a group's) may differ from the spread's.
    PMMatrix toParent;
    // Spread layers are treated as sharing the spread's coordinates, so the identity matrix is
    // kept for them.
    if (db->GetClass(parent) != kSpreadLayerBoss) {
        InterfacePtr<ITransform> pt = InstantiateAs<ITransform>(db, parent);
        if (pt) {
            toParent = pt->GetInnerToSpreadMatrix();
            toParent.Invert();
        }
    }
    // Example: a group whose inner-to-spread matrix is a translation by (100,50), and bounds with
    // top-left (130,70), give a translation of (30,20).
    const PMPoint at = toParent.Transform(spreadBounds.LeftTop());
    t->SetInnerToParentMatrix(PMMatrix(1, 0, 0, 1, at.X(), at.Y()));
    InterfacePtr<IIntData> kind = InstantiateAs<IIntData>(db, item, IID_IFRAMEKIND);
    // A frameKind of 0 leaves the item's default frame kind.
    if (kind && frameKind != 0) kind->Set(frameKind);
    holder->AddChild(item);
    return item;
}

// Only the item's own matrix changes, so its children move with it without being edited.
void MoveItem(IDataBase* db, UID item, const PMPoint& offset) {
    InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, item);
    if (!t) return;
    PMMatrix m = t->GetInnerToParentMatrix();
    m.Translate(offset.X(), offset.Y());
    t->SetInnerToParentMatrix(m);
}

// Every edge of the spread bounds of the item and of each descendant, checked recursively, must
// pass IsCoordinate; the first failure stops the walk and returns false.
bool WithinCoordinateLimit(IDataBase* db, UID uid) {
    const PMRect r = SpreadBounds(db, uid);
    if (!IsCoordinate(r.Left().GetValue()) || !IsCoordinate(r.Top().GetValue()) ||
        !IsCoordinate(r.Right().GetValue()) || !IsCoordinate(r.Bottom().GetValue()))
        return false;
    for (const UID child : Children(db, uid))
        if (!WithinCoordinateLimit(db, child)) return false;
    return true;
}

std::vector<UID> Spreads(IDataBase* db) {
    std::vector<UID> uids;
    InterfacePtr<ISpreadList> list = InstantiateAs<ISpreadList>(db, db ? db->GetRootUID() : kInvalidUID);
    return SpreadUIDs(list.get(), uids);
}

std::vector<UID> MasterSpreads(IDataBase* db) {
    std::vector<UID> uids;
    InterfacePtr<IMasterSpreadList> list =
        InstantiateAs<IMasterSpreadList>(db, db ? db->GetRootUID() : kInvalidUID);
    for (int32 i = 0; list && i < list->GetSpreadCount(); ++i) uids.push_back(list->GetNthSpreadUID(i));
    return uids;
}

std::vector<UID> Layers(IDataBase* db) {
    std::vector<UID> uids;
    InterfacePtr<ILayerList> list = InstantiateAs<ILayerList>(db, db ? db->GetRootUID() : kInvalidUID);
    for (int32 i = 0; list && i < list->GetCount(); ++i) uids.push_back(list->GetNthLayerUID(i));
    return uids;
}

// Pages in document order: spread by spread, and in each spread in child order.
std::vector<UID> Pages(IDataBase* db) {
    std::vector<UID> pages;
    for (const UID spread : Spreads(db)) {
        const std::vector<UID> own = PagesOf(db, spread);
        pages.insert(pages.end(), own.begin(), own.end());
    }
    return pages;
}

// Child 0 of a spread is the content spread layer of layer 0, which EnsurePagesLayer keeps as the
// pages layer. A null pointer comes back when the spread has no children.
InterfacePtr<IHierarchy> QueryPagesLayer(IDataBase* db, UID spread) {
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, spread);
    if (!h || h->GetChildCount() == 0) return InterfacePtr<IHierarchy>();
    return InstantiateAs<IHierarchy>(db, h->GetChildUID(0));
}

std::vector<UID> PagesOf(IDataBase* db, UID spread) {
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, spread);
    if (!h || h->GetChildCount() == 0) return {};
    return Children(db, h->GetChildUID(0));
}

int32 PageCountOf(IDataBase* db, UID spread) {
    InterfacePtr<IHierarchy> pagesLayer = QueryPagesLayer(db, spread);
    return pagesLayer ? pagesLayer->GetChildCount() : 0;
}

// Maps a document layer to the spread's child at its layer index, or at layer count + index for
// the guide spread layer. Example: 3 layers, layer index 1, guide gives child 4. kInvalidUID comes
// back for a layer not in the list.
UID SpreadLayerOf(IDataBase* db, UID spread, UID layer, bool guide) {
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db ? db->GetRootUID() : kInvalidUID);
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, spread);
    if (!layers || !h) return kInvalidUID;
    const int32 index = layers->GetLayerIndex(layer);
    if (index < 0) return kInvalidUID;
    return h->GetChildUID(guide ? layers->GetCount() + index : index);
}

std::vector<UID> Children(IDataBase* db, UID uid) {
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, uid);
    return h ? h->GetChildren() : std::vector<UID>();
}

// Every child of a group counts as nested. Under a spline only group and spline children count,
// and any other parent class gives false.
bool IsNestedPageItem(IDataBase* db, ClassID parentClass, UID child) {
    if (parentClass == kGroupItemBoss) return true;
    if (parentClass != kSplineItemBoss || !db) return false;
    const ClassID cls = db->GetClass(child);
    return cls == kGroupItemBoss || cls == kSplineItemBoss;
}

// With a transform, the result is the geometry's bounds under the inner-to-spread matrix. Without
// one, the untransformed path bounds are used. Without geometry, an empty rect is returned.
PMRect SpreadBounds(IDataBase* db, UID uid) {
    // The geometry comes from the transform's own boss: the object is looked up once.
    InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, uid);
    InterfacePtr<IGeometry> g(
        t ? QueryAs<IGeometry>(t, IID_IGEOMETRY)
          : (db && uid != kInvalidUID ? InstantiateAs<IGeometry>(db, uid, IID_IGEOMETRY) : nullptr));
    if (!g) return PMRect();
    return t ? g->GetBBox(t->GetInnerToSpreadMatrix()) : g->GetPathBoundingBox();
}

// Same rules as SpreadBounds, but in pasteboard coordinates.
PMRect PasteboardBounds(IDataBase* db, UID uid) {
    InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, uid);
    InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, uid);
    if (!g) return PMRect();
    return t ? g->GetBBox(t->GetInnerToPasteboardMatrix()) : g->GetPathBoundingBox();
}

PMString LayerName(IDataBase* db, UID layer) {
    InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, layer);
    return l ? l->GetName() : PMString();
}

PMString MasterName(IDataBase* db, UID master) {
    InterfacePtr<IPageItemLabel> label = InstantiateAs<IPageItemLabel>(db, master);
    return label ? label->GetLabel() : PMString();
}

// Compares names exactly; when masters share a name, the first in list order wins. kInvalidUID
// means no match.
UID FindMaster(IDataBase* db, const PMString& name) {
    for (const UID master : MasterSpreads(db)) {
        if (MasterName(db, master) == name) return master;
    }
    return kInvalidUID;
}

// Returns kInvalidUID when the layout utilities cannot be obtained.
UID OwnerPage(IDataBase* db, UID item) {
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    return utils ? utils->GetOwnerPageUID(UIDRef(db, item)) : kInvalidUID;
}

// A document without this flag data does not allow page shuffling.
bool AllowsPageShuffle(IDataBase* db) {
    InterfacePtr<IBoolData> allow =
        InstantiateAs<IBoolData>(db, db ? db->GetRootUID() : kInvalidUID, IID_IALLOWPAGESHUFFLE);
    return allow && allow->Get();
}

}  // namespace pagehost::layout
