// The layout model's operations: building spreads, pages, layers and items, laying pages out
// on the pasteboard, and the computed interfaces (spread, page list, layout and layer utilities).
#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>
#include <functional>
#include <memory>
#include <set>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/DataBaseInternal.h"
#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "document/Documents.h"
#include "object/FactoryEntry.h"
#include "document/IDocumentLayer.h"
#include "layout/IDocumentLayout.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "document/ILayerList.h"
#include "layout/ILayoutUtils.h"
#include "layout/IMargins.h"
#include "layout/IPageItemLabel.h"
#include "layout/IPageList.h"
#include "layout/ISectionList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "layout/ISpreadList.h"
#include "database/DataInterfaces.h"
#include "object/InterfacePtr.h"
#include "layout/Layout.h"
#include "layout/IItemDeletion.h"
#include "layout/NestedItems.h"
#include "LayoutImpls.h"
#include "document/NameIndex.h"
#include "layout/ChangeMarks.h"

namespace pagehost::layout {
namespace {

bool IsSpreadClass(ClassID cls) { return cls == kSpreadBoss || cls == kMasterSpreadBoss; }

// A page's size as the settings give it.
PMRect PageRect(const DocumentLayoutSettings& s) { return PMRect(0, 0, s.pageWidth, s.pageHeight); }

DocumentLayoutSettings SettingsOf(IDataBase* db) {
    InterfacePtr<IDocumentLayout> layout = InstantiateAs<IDocumentLayout>(db, db->GetRootUID());
    return layout ? layout->Get() : DocumentLayoutSettings();
}

void DeleteTree(IDataBase* db, UID uid) {
    for (const UID child : Children(db, uid)) DeleteTree(db, child);
    if (InterfacePtr<IItemDeletion> going = InstantiateAs<IItemDeletion>(db, uid, IID_IITEMDELETION))
        going->WillDelete();
    db->DeleteUID(uid);
}

void AddSpreadLayers(IDataBase* db, UID spread, UID layer, int32 index, int32 layerCount) {
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, spread);
    if (!h) return;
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

// How many UIDs `a` and `b` have in common from their start. Compared a block of memory at a
// time: a spread laid out again after each page added compares its thousands of pages each time.
size_t CommonPrefix(const std::vector<UID>& a, const std::vector<UID>& b) {
    static_assert(sizeof(UID) == sizeof(uint32), "a UID is its number alone");
    constexpr size_t kBlock = 256;
    const size_t n = std::min(a.size(), b.size());
    size_t same = 0;
    while (same + kBlock <= n && std::memcmp(a.data() + same, b.data() + same, kBlock * sizeof(UID)) == 0)
        same += kBlock;
    while (same < n && a[same] == b[same]) ++same;
    return same;
}

// Objects with their spread bounds, in their list's order. The UIDs are kept apart from the
// bounds, so that the list is compared with its hierarchy's a block of memory at a time.
//
// Pages are laid out left to right in list order, and frames mostly follow them, so left edges
// mostly rise with the list; then the running maximum of right edges finds the objects an extent
// can meet by binary search. The index is brought up to date from the first object that changed
// (an object added at the end costs one step, not a walk over the list); in any other order (or
// with edges that are not numbers) every object is asked.
struct BoundsList {
    std::vector<UID> uids;
    std::vector<PMRect> bounds;
    // Whether each object is a page item of the layout's own transform whose hierarchy names
    // the list's holder: its bounds are then those a walk up from the object measures, so that
    // its owner page may be answered from them without asking the object (SiblingBounds::Of).
    std::vector<uint8> direct;

    size_t size() const { return uids.size(); }
    void clear() {
        uids.clear();
        bounds.clear();
        direct.clear();
        Index(0);
    }
    // The index again from object `from` on (those before it are as they were).
    void Index(size_t from) {
        from = std::min({from, lefts_.size(), size()});
        lefts_.resize(from);
        rightsSoFar_.resize(from);
        if (outOfOrder_ >= from) outOfOrder_ = kNowhere;
        // Indexed whole: made at its size at once. (An object added at the end grows it as usual.)
        if (from == 0) {
            lefts_.reserve(size());
            rightsSoFar_.reserve(size());
        }
        double right = from > 0 ? rightsSoFar_.back() : -std::numeric_limits<double>::infinity();
        for (size_t i = from; i < size(); ++i) {
            const double left = bounds[i].Left().GetValue();
            right = std::max(right, bounds[i].Right().GetValue());
            if (outOfOrder_ == kNowhere &&
                (!std::isfinite(left) || !std::isfinite(bounds[i].Right().GetValue()) ||
                 (!lefts_.empty() && left < lefts_.back())))
                outOfOrder_ = i;
            lefts_.push_back(left);
            rightsSoFar_.push_back(right);
        }
    }
    // The range of objects that may meet [from, to]: with `closed`, objects whose extent holds a
    // point of it edges included; else objects whose extent overlaps it with some width.
    std::pair<size_t, size_t> Around(double from, double to, bool closed) const {
        if (outOfOrder_ != kNowhere || !std::isfinite(from) || !std::isfinite(to)) return {0, size()};
        const size_t first =
            closed ? static_cast<size_t>(std::lower_bound(rightsSoFar_.begin(), rightsSoFar_.end(), from) -
                                         rightsSoFar_.begin())
                   : static_cast<size_t>(std::upper_bound(rightsSoFar_.begin(), rightsSoFar_.end(), from) -
                                         rightsSoFar_.begin());
        const size_t end =
            closed ? static_cast<size_t>(std::upper_bound(lefts_.begin(), lefts_.end(), to) - lefts_.begin())
                   : static_cast<size_t>(std::lower_bound(lefts_.begin(), lefts_.end(), to) - lefts_.begin());
        return {first, std::max(first, end)};
    }

private:
    static constexpr size_t kNowhere = std::numeric_limits<size_t>::max();
    std::vector<double> lefts_;
    std::vector<double> rightsSoFar_;
    size_t outOfOrder_ = kNowhere;  // the first object that breaks the order
};

// The owner page among `pages` of an item with spread bounds `bounds`: the first page holding its
// centre, else the page it overlaps most (the first of equals). Only the pages whose left-to-right
// extent can hold the centre, or overlap the item, are asked: the others can neither hold it nor
// overlap it.
UID OwnerAmong(const BoundsList& pages, const PMRect& bounds) {
    const PMPoint centre = bounds.GetCenter();
    const auto [firstHolder, endHolder] = pages.Around(centre.X().GetValue(), centre.X().GetValue(), true);
    for (size_t i = firstHolder; i < endHolder; ++i)
        if (pages.bounds[i].Contains(centre)) return pages.uids[i];
    const auto [firstOverlap, endOverlap] =
        pages.Around(bounds.Left().GetValue(), bounds.Right().GetValue(), false);
    UID best = kInvalidUID;
    double bestArea = 0;
    for (size_t i = firstOverlap; i < endOverlap; ++i) {
        const PMRect& pr = pages.bounds[i];
        const double w =
            std::min(pr.Right(), bounds.Right()).GetValue() - std::max(pr.Left(), bounds.Left()).GetValue();
        const double hgt =
            std::min(pr.Bottom(), bounds.Bottom()).GetValue() - std::max(pr.Top(), bounds.Top()).GetValue();
        if (w > 0 && hgt > 0 && w * hgt > bestArea) {
            bestArea = w * hgt;
            best = pages.uids[i];
        }
    }
    return best;
}

// Walks up from `uid`, the parent of an object whose own level the caller has taken, to the
// spread holding it, as the layout transform's walk does (at most 999 levels more): each level's
// inner-to-parent matrix goes to `level`, the lowest first. Answers the spread; else kInvalidUID,
// with `cut` set when the walk stopped at its guard rather than at an object without parent.
template <class Level>
UID WalkUpToSpread(IDataBase* db, UID uid, Level&& level, bool& cut) {
    cut = false;
    for (int guard = 1; db && uid != kInvalidUID; ++guard) {
        if (guard >= 1000) {
            cut = true;
            return kInvalidUID;
        }
        if (IsSpreadClass(db->GetClass(uid))) return uid;
        InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, uid);
        if (t) level(t->GetInnerToParentMatrix());
        InterfacePtr<IHierarchy> h(t ? QueryAs<IHierarchy>(t, IID_IHIERARCHY)
                                     : InstantiateAs<IHierarchy>(db, uid, IID_IHIERARCHY));
        uid = h ? h->GetParentUID() : kInvalidUID;
    }
    return kInvalidUID;
}

// Measures the spread bounds of children of one holder, as SpreadBounds does, without walking up
// from each child: the holder's transforms up to the spread are read once. A child's own
// transform multiplies them in the same order as the layout transform's own walk, so that the
// bounds are the same to the last bit; a child that another transform implementation places, or
// whose hierarchy names another parent, is measured by SpreadBounds.
class SiblingBounds {
public:
    SiblingBounds(IDataBase* db, UID holder) : db_(db), holder_(holder) {
        // The walk a child's transform makes above the child. Stopped at its guard (not at a
        // spread, nor at an object without parent), a child's own walk would stop at another
        // level: each child walks for itself.
        WalkUpToSpread(
            db, holder, [this](const PMMatrix& m) { above_.push_back(m); }, walkOwn_);
    }

    // The child's spread bounds; `direct` tells whether they came from the holder's matrices
    // (a page item of the layout's own transform whose hierarchy names the holder).
    PMRect Of(UID child, bool& direct) {
        direct = false;
        const ClassID cls = db_ && child != kInvalidUID ? db_->GetClass(child) : kInvalidClass;
        if (walkOwn_ || !db_ || child == kInvalidUID || IsSpreadClass(cls)) return SpreadBounds(db_, child);
        InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db_, child);
        if (!t || !IsLayoutTransform(t.get())) return SpreadBounds(db_, child);
        InterfacePtr<IHierarchy> h(QueryAs<IHierarchy>(t, IID_IHIERARCHY));
        if (!h || h->GetParentUID() != holder_) return SpreadBounds(db_, child);
        direct = cls != kPageBoss && cls != kSpreadLayerBoss;
        PMMatrix m;
        m.Concat(t->GetInnerToParentMatrix());
        for (const PMMatrix& level : above_) m.Concat(level);
        InterfacePtr<IGeometry> g(QueryAs<IGeometry>(t, IID_IGEOMETRY));
        return g ? g->GetBBox(m) : PMRect();
    }

private:
    IDataBase* db_;
    UID holder_;
    std::vector<PMMatrix> above_;  // the holder's and its parents' inner-to-parent matrices
    bool walkOwn_ = false;
};

// Makes `list` the objects `now` (the children of `holder`) with their spread bounds: those before
// and after the part where the two differ keep the bounds they have, the others are measured.
// Appends the spread bounds of the children `uids[from, to)` of `holder` to `bounds`, and to
// `direct` whether each came from the holder's matrices (SiblingBounds::Of).
void MeasureChildren(IDataBase* db, UID holder, const std::vector<UID>& uids, size_t from, size_t to,
                     std::vector<PMRect>& bounds, std::vector<uint8>& direct) {
    if (from >= to) return;
    bounds.reserve(bounds.size() + (to - from));
    direct.reserve(direct.size() + (to - from));
    SiblingBounds measure(db, holder);
    for (size_t i = from; i < to; ++i) {
        bool isDirect = false;
        bounds.push_back(measure.Of(uids[i], isDirect));
        direct.push_back(isDirect ? 1 : 0);
    }
}

void KeepBounds(IDataBase* db, BoundsList& list, UID holder, const std::vector<UID>& now) {
    if (list.size() == 0) {
        // Measured the first time: straight into the list.
        list.uids = now;
        MeasureChildren(db, holder, now, 0, now.size(), list.bounds, list.direct);
        list.Index(0);
        return;
    }
    const size_t head = CommonPrefix(now, list.uids);
    size_t tail = 0;
    while (tail < now.size() - head && tail < list.size() - head &&
           now[now.size() - 1 - tail] == list.uids[list.size() - 1 - tail])
        ++tail;
    std::vector<PMRect> middle;
    std::vector<uint8> middleDirect;
    MeasureChildren(db, holder, now, head, now.size() - tail, middle, middleDirect);
    const auto at = static_cast<std::ptrdiff_t>(head);
    const auto oldEnd = static_cast<std::ptrdiff_t>(list.size() - tail);
    list.uids.erase(list.uids.begin() + at, list.uids.begin() + oldEnd);
    list.uids.insert(list.uids.begin() + at, now.begin() + at,
                     now.begin() + static_cast<std::ptrdiff_t>(now.size() - tail));
    list.bounds.erase(list.bounds.begin() + at, list.bounds.begin() + oldEnd);
    list.bounds.insert(list.bounds.begin() + at, middle.begin(), middle.end());
    list.direct.erase(list.direct.begin() + at, list.direct.begin() + oldEnd);
    list.direct.insert(list.direct.begin() + at, middleDirect.begin(), middleDirect.end());
    list.Index(head);
}

// The children of `uid` as its hierarchy holds them (empty without one); valid until they change.
const std::vector<UID>& ChildrenHeld(IDataBase* db, UID uid) {
    static const std::vector<UID> kNone;
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, uid);
    return h ? h->GetChildren() : kNone;
}

// Measures again the entry of `uid` in `list`, if any (the latest are searched first).
void Remeasure(IDataBase* db, BoundsList& list, UID uid) {
    for (size_t i = list.size(); i > 0; --i) {
        if (list.uids[i - 1] == uid) {
            list.bounds[i - 1] = SpreadBounds(db, uid);
            // Measured on its own: its owner page is measured by a walk again until relisted.
            list.direct[i - 1] = 0;
            list.Index(i - 1);
            return;
        }
    }
}

UID ParentOf(IDataBase* db, UID uid) {
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, uid);
    return h ? h->GetParentUID() : kInvalidUID;
}

// How many items on from the last asked an owner page is looked for among the kept bounds.
constexpr size_t kOwnerWindow = 4;

// Objects changed at once beyond which a cache measures everything again rather than look each up.
constexpr size_t kFewChanges = 16;

class Spread : public CPMUnknown<ISpread> {
public:
    explicit Spread(IPMUnknown* boss) : CPMUnknown<ISpread>(boss) {}
    int32 GetNumPages() const override {
        InterfacePtr<IHierarchy> pages = PagesLayer();
        return pages ? pages->GetChildCount() : 0;
    }
    UID GetNthPageUID(int32 n) const override {
        InterfacePtr<IHierarchy> pages = PagesLayer();
        return pages ? pages->GetChildUID(n) : kInvalidUID;
    }
    int32 GetPageIndex(UID page) const override {
        InterfacePtr<IHierarchy> pages = PagesLayer();
        return pages ? pages->GetChildIndex(page) : -1;
    }
    void GetItemsOnPage(int32 pageIndex, UIDList* items, bool16 includePage,
                        bool16 includePasteboard) const override {
        IDataBase* db = ::GetDataBase(this);
        const UID spread = ::GetUID(this);
        if (!db || !items) return;
        PMRect area;
        if (pageIndex >= 0) {
            // The kept page bounds are the pages layer's children with their spread bounds.
            const BoundsList& pages = PageBounds(db, spread);
            if (pageIndex >= static_cast<int32>(pages.size())) return;
            const UID page = pages.uids[static_cast<size_t>(pageIndex)];
            if (includePage) items->Append(page);
            area = pages.bounds[static_cast<size_t>(pageIndex)];
            if (includePasteboard) {
                // The pasteboard beside the outer pages belongs to them.
                const PMRect whole = SpreadBounds(db, spread);
                if (pageIndex == 0) area.Left(whole.Left());
                if (pageIndex + 1 == static_cast<int32>(pages.size())) area.Right(whole.Right());
                area.Top(whole.Top());
                area.Bottom(whole.Bottom());
            }
        }
        for (const LayerItems& layer : ItemBounds(db, spread)) {
            // Only the items whose left-to-right extent can meet the area are asked.
            const auto [first, end] =
                pageIndex < 0 ? std::make_pair(size_t{0}, layer.items.size())
                              : layer.items.Around(area.Left().GetValue(), area.Right().GetValue(), true);
            for (size_t i = first; i < end; ++i) {
                if (pageIndex < 0 || layer.items.bounds[i].Intersects(area))
                    items->Append(layer.items.uids[i]);
            }
        }
    }
    UID QueryLayerUID(UID layer, bool16 wantGuideLayer) const override {
        return SpreadLayerOf(::GetDataBase(this), ::GetUID(this), layer, wantGuideLayer != kFalse);
    }

    /// How the spread's pages were last laid out, so that laying it out again starts at the first
    /// page that changed (LayOutNext).
    struct Placement {
        bool known = false;
        uint64 stamp = 0;  // the database's change stamp after it
        double cursorY = 0;
        int32 pageNumber = 0;
        bool firstRight = true;  // the side of the spread's first page
        bool rightBinding = false;
        DocumentLayoutSettings settings;
        std::vector<UID> pages;
        // Before each page: where it goes and the area of the pages before it (`any`: some page).
        struct Before {
            double x = 0;
            PMRect area;
            bool any = false;
        };
        std::vector<Before> before;
    };
    Placement& LastPlacement() const { return placement_; }

    // The spread's pages with their bounds in it. They are kept, and after a change of the
    // document only what the change marks name is measured again (pages added, removed or moved,
    // the spread's page list): an owner page asked for item after item measures each page once,
    // and adding a page to a long spread does not measure the others again.
    // `db` and `spread` are the spread's own database and UID, which the caller knows already.
    const BoundsList& PageBounds(IDataBase* db, UID spread) const {
        const uint64 now = db::ChangeStamp(db);
        if (pagesKnown_ && pagesStamp_ == now) return pages_;
        bool relist = !pagesKnown_;
        std::vector<UID> changed;
        if (!relist && !ForEachChangeSince(db, pagesStamp_, [&](UID uid) {
                if (uid == spread || uid == pagesLayer_)
                    relist = true;
                else if (db->GetClass(uid) == kPageBoss)
                    changed.push_back(uid);
            })) {
            relist = true;
            pages_.clear();
        }
        if (relist) RelistPages(db, spread);
        changed.erase(std::remove_if(changed.begin(), changed.end(),
                                     [&](UID page) { return ParentOf(db, page) != pagesLayer_; }),
                      changed.end());
        // Many pages moved (pages inserted before them): measure them all again.
        if (changed.size() > kFewChanges) {
            pages_.clear();
            RelistPages(db, spread);
        } else {
            for (const UID page : changed) Remeasure(db, pages_, page);
        }
        pagesKnown_ = true;
        pagesStamp_ = now;
        return pages_;
    }

    // The owner page of `item`, in the list of the content spread layer `layer`, from the bounds
    // the spread keeps of its items: false (nothing answered) unless the items were measured
    // before and `item` lies where the layer's list was last asked, or a few items on (items
    // asked in stacking order, as a scan of a page's items does); any other item is measured by
    // a walk. With `asked`, the caller found that the item's hierarchy names `layer` and that it
    // has the layout's own transform; else the list must have found it so when it measured it.
    // `db` and `spread` are the spread's own database and UID, which the caller knows already.
    bool KeptOwnerPage(IDataBase* db, UID spread, UID layer, UID item, bool asked, UID& owner) const {
        if (!itemsKnown_) return false;
        const uint64 now = db::ChangeStamp(db);
        const std::vector<LayerItems>& layers = itemsStamp_ == now ? layerItems_ : ItemBounds(db, spread);
        const auto pages = [&]() -> const BoundsList& {
            return pagesKnown_ && pagesStamp_ == now ? pages_ : PageBounds(db, spread);
        };
        for (const LayerItems& kept : layers) {
            if (kept.layer != layer) continue;
            const BoundsList& items = kept.items;
            size_t at = kept.next;
            while (at < items.size() && at < kept.next + kOwnerWindow && items.uids[at] != item) ++at;
            // Not next in line: the layer's first item starts a scan again.
            if (at >= items.size() || items.uids[at] != item) at = 0;
            if (items.uids.empty() || items.uids[at] != item || !(asked || items.direct[at])) return false;
            kept.next = at + 1;
            owner = OwnerAmong(pages(), items.bounds[at]);
            return true;
        }
        return false;
    }

private:
    mutable Placement placement_;

    // The spread's pages as its page list holds them now; the pages before and after the part
    // that changed keep the bounds they had.
    void RelistPages(IDataBase* db, UID spread) const {
        const std::vector<UID>& layers = ChildrenHeld(db, spread);
        pagesLayer_ = layers.empty() ? kInvalidUID : layers.front();
        KeepBounds(db, pages_, pagesLayer_, ChildrenHeld(db, pagesLayer_));
    }

    mutable bool pagesKnown_ = false;
    mutable uint64 pagesStamp_ =
        0;  // the database's change stamp when the bounds were last brought up to date
    mutable UID pagesLayer_;
    mutable BoundsList pages_;

    struct LayerItems {
        UID layer;
        BoundsList items;         // the layer's items in stacking order, with their spread bounds
        mutable size_t next = 0;  // where the next owner page is likely asked (KeptOwnerPage)
    };

    InterfacePtr<IHierarchy> PagesLayer() const {
        return QueryPagesLayer(::GetDataBase(this), ::GetUID(this));
    }

    // The items of the content spread layers (the pages layer and guide layers left out) with
    // their spread bounds. They are kept, and after a change of the document only what the
    // change marks name is measured again (items added, removed or moved, the spread's layers):
    // finding a page's items does not measure every item of a long spread again.
    const std::vector<LayerItems>& ItemBounds(IDataBase* db, UID spread) const {
        const uint64 now = db::ChangeStamp(db);
        if (itemsKnown_ && now == itemsStamp_) return layerItems_;
        bool relist = !itemsKnown_;
        std::vector<UID> changed;
        if (!relist && !ForEachChangeSince(db, itemsStamp_, [&](UID uid) {
                if (uid == spread ||
                    std::find(spreadLayers_.begin(), spreadLayers_.end(), uid) != spreadLayers_.end())
                    relist = true;
                else
                    changed.push_back(uid);
            })) {
            relist = true;
            layerItems_.clear();
        }
        if (relist) Relist(db, spread);
        // Of the objects changed, the items of these layers.
        std::vector<std::pair<LayerItems*, UID>> moved;
        for (const UID uid : changed) {
            const UID parent = ParentOf(db, uid);
            for (LayerItems& layer : layerItems_) {
                if (layer.layer == parent) moved.emplace_back(&layer, uid);
            }
        }
        if (moved.size() > kFewChanges) {
            layerItems_.clear();
            Relist(db, spread);
        } else {
            for (const auto& [layer, uid] : moved) Remeasure(db, layer->items, uid);
        }
        itemsKnown_ = true;
        itemsStamp_ = now;
        return layerItems_;
    }

    // The layers' items as their lists hold them now, each layer keeping the bounds of the items
    // before and after the part of its list that changed.
    void Relist(IDataBase* db, UID spread) const {
        spreadLayers_ = Children(db, spread);
        std::vector<LayerItems> layers;
        for (size_t i = 1; i < spreadLayers_.size(); ++i) {
            InterfacePtr<ISpreadLayer> sl = InstantiateAs<ISpreadLayer>(db, spreadLayers_[i]);
            if (!sl || sl->IsGuideLayer()) continue;
            const auto old = std::find_if(layerItems_.begin(), layerItems_.end(),
                                          [&](const LayerItems& l) { return l.layer == spreadLayers_[i]; });
            LayerItems layer{spreadLayers_[i], {}};
            if (old != layerItems_.end()) layer.items = std::move(old->items);
            KeepBounds(db, layer.items, spreadLayers_[i], ChildrenHeld(db, spreadLayers_[i]));
            layers.push_back(std::move(layer));
        }
        layerItems_ = std::move(layers);
    }

    mutable bool itemsKnown_ = false;
    mutable uint64 itemsStamp_ = 0;
    mutable std::vector<UID> spreadLayers_;
    mutable std::vector<LayerItems> layerItems_;
};
CREATE_PMINTERFACE(Spread, kSpreadImpl);

// The layout model's own spread behind `spread`, or null.
const Spread* KeptSpread(const ISpread* spread) {
    return spread && typeid(*spread) == typeid(Spread) ? static_cast<const Spread*>(spread) : nullptr;
}

class PageList : public CPMUnknown<IPageList> {
public:
    explicit PageList(IPMUnknown* boss) : CPMUnknown<IPageList>(boss) {}
    int32 GetPageCount() const override { return static_cast<int32>(Pages(::GetDataBase(this)).size()); }
    UID GetNthPageUID(int32 n) const override {
        const auto pages = Pages(::GetDataBase(this));
        return n >= 0 && n < static_cast<int32>(pages.size()) ? pages[static_cast<size_t>(n)] : kInvalidUID;
    }
    int32 GetPageIndex(UID page) const override {
        const auto pages = Pages(::GetDataBase(this));
        auto it = std::find(pages.begin(), pages.end(), page);
        return it == pages.end() ? -1 : static_cast<int32>(it - pages.begin());
    }
    PMString GetPageString(UID page, bool16 withPrefix) const override {
        int32 number = 0;
        PMString prefix;
        if (!Number(page, number, prefix)) return PMString();
        std::string text = (withPrefix ? prefix.GetUTF8String() : std::string()) + std::to_string(number);
        return PMString(text.c_str(), PMString::kNoTranslate);
    }
    PMString GetPageListString(const UIDList& list, bool16, bool16 withPrefix, bool16, bool16,
                               bool16) const override {
        IDataBase* db = ::GetDataBase(this);
        const auto pages = Pages(db);
        InterfacePtr<ISectionList> sections =
            InstantiateAs<ISectionList>(db, db ? db->GetRootUID() : kInvalidUID);
        std::set<int32> indexes;
        for (int32 i = 0; i < list.Length(); ++i) {
            auto it = std::find(pages.begin(), pages.end(), list[i]);
            if (it != pages.end()) indexes.insert(static_cast<int32>(it - pages.begin()));
        }
        std::string text;
        std::vector<int32> run;
        auto flush = [&] {
            if (run.empty()) return;
            auto word = [&](int32 index) {
                return GetPageString(pages[static_cast<size_t>(index)], withPrefix).GetUTF8String();
            };
            if (!text.empty()) text += ", ";
            if (run.size() >= 3) {
                text += word(run.front()) + "-" + word(run.back());
            } else {
                for (size_t i = 0; i < run.size(); ++i) text += (i ? ", " : "") + word(run[i]);
            }
            run.clear();
        };
        for (const int32 index : indexes) {
            const bool continues =
                !run.empty() && run.back() + 1 == index &&
                (!sections || sections->GetSectionIndexOfPage(pages[static_cast<size_t>(index)]) ==
                                  sections->GetSectionIndexOfPage(pages[static_cast<size_t>(run.back())]));
            if (!continues) flush();
            run.push_back(index);
        }
        flush();
        return PMString(text.c_str(), PMString::kNoTranslate);
    }

private:
    bool Number(UID page, int32& number, PMString& prefix) const {
        IDataBase* db = ::GetDataBase(this);
        const auto pages = Pages(db);
        auto it = std::find(pages.begin(), pages.end(), page);
        if (it == pages.end()) return false;
        const int32 index = static_cast<int32>(it - pages.begin());
        InterfacePtr<ISectionList> sections = InstantiateAs<ISectionList>(db, db->GetRootUID());
        const int32 section = sections ? sections->GetSectionIndexOfPage(page) : -1;
        if (section < 0) {
            number = index + 1;
            return true;
        }
        const UID first = sections->GetSectionFirstPage(section);
        const int32 firstIndex =
            static_cast<int32>(std::find(pages.begin(), pages.end(), first) - pages.begin());
        // Wide and bounded: a page number never wraps.
        const int64 wide =
            static_cast<int64>(sections->GetSectionStartNumber(section)) + (index - firstIndex);
        number = static_cast<int32>(std::min<int64>(wide, std::numeric_limits<int32>::max()));
        prefix = sections->GetSectionPrefix(section);
        return true;
    }
};
CREATE_PMINTERFACE(PageList, kPageListImpl);

class LayoutUtils : public CPMUnknown<ILayoutUtils> {
public:
    explicit LayoutUtils(IPMUnknown* boss) : CPMUnknown<ILayoutUtils>(boss) {}
    UID GetOwnerPageUID(const UIDRef& ref) const override {
        IDataBase* db = ref.GetDataBase();
        const UID item = ref.GetUID();
        if (!db || !db->IsValidUID(item)) return kInvalidUID;
        // Next in the list of the last layer asked, and measured there as its own walk would:
        // answered without asking the item (a scan asks item after item of a page).
        if (db == lastDb_ && lastSpread_ && db::ChangeStamp(db) == lastStamp_) {
            UID owner;
            if (lastSpread_->KeptOwnerPage(db, lastSpreadUID_, lastLayer_, item, false, owner)) return owner;
        }
        const ClassID cls = db->GetClass(item);
        if (cls == kPageBoss) return item;
        if (IsSpreadClass(cls) || cls == kSpreadLayerBoss) return kInvalidUID;
        // Each level's transform and hierarchy come from its one boss, looked up once; the item's
        // transform and geometry are kept from the walk.
        InterfacePtr<ITransform> itemTransform = InstantiateAs<ITransform>(db, item);
        InterfacePtr<IHierarchy> h(itemTransform ? QueryAs<IHierarchy>(itemTransform, IID_IHIERARCHY)
                                                 : InstantiateAs<IHierarchy>(db, item, IID_IHIERARCHY));
        if (!h) return kInvalidUID;
        UID uid = h->GetParentUID();
        // An item of a spread layer placed by the layout's own transform: its spread keeps its
        // bounds, measured by this walk's product of matrices.
        if (uid != kInvalidUID && IsLayoutTransform(itemTransform.get())) {
            UID owner;
            if (const Spread* kept = SpreadOfLayer(db, uid);
                kept && kept->KeptOwnerPage(db, lastSpreadUID_, uid, item, true, owner))
                return owner;
        }
        // One walk up to the spread finds it and the item's inner-to-spread matrix.
        PMMatrix toSpread;
        if (itemTransform) toSpread.Concat(itemTransform->GetInnerToParentMatrix());
        bool cut = false;
        const UID spread = WalkUpToSpread(
            db, uid, [&toSpread](const PMMatrix& m) { toSpread.Concat(m); }, cut);
        InterfacePtr<IGeometry> geometry(itemTransform ? QueryAs<IGeometry>(itemTransform, IID_IGEOMETRY)
                                                       : InstantiateAs<IGeometry>(db, item, IID_IGEOMETRY));
        const PMRect bounds = !geometry       ? PMRect()
                              : itemTransform ? geometry->GetBBox(toSpread)
                                              : geometry->GetPathBoundingBox();
        if (spread == kInvalidUID) return kInvalidUID;
        InterfacePtr<ISpread> spreadData = InstantiateAs<ISpread>(db, spread);
        const Spread* kept = KeptSpread(spreadData.get());
        return kept ? OwnerAmong(kept->PageBounds(db, spread), bounds) : kInvalidUID;
    }

private:
    // The spread holding spread layer `layer` of `db` (its UID then in lastSpreadUID_), or null
    // when `layer` is none. The last answer is kept until the database changes: a scan asks item
    // after item of one layer.
    const Spread* SpreadOfLayer(IDataBase* db, UID layer) const {
        const uint64 stamp = db::ChangeStamp(db);
        if (db == lastDb_ && stamp == lastStamp_ && layer == lastLayer_) return lastSpread_;
        if (db->GetClass(layer) != kSpreadLayerBoss) return nullptr;
        InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(db, layer, IID_IHIERARCHY));
        const UID spread = h ? h->GetParentUID() : kInvalidUID;
        if (spread == kInvalidUID || !IsSpreadClass(db->GetClass(spread))) return nullptr;
        InterfacePtr<ISpread> spreadData = InstantiateAs<ISpread>(db, spread);
        // Without a reference: the spread is not deleted, nor its database closed, while the
        // stamp stays (two databases of a run never share a stamp).
        lastDb_ = db;
        lastStamp_ = stamp;
        lastLayer_ = layer;
        lastSpreadUID_ = spread;
        lastSpread_ = KeptSpread(spreadData.get());
        return lastSpread_;
    }

    mutable const IDataBase* lastDb_ = nullptr;
    mutable uint64 lastStamp_ = 0;
    mutable UID lastLayer_;
    mutable UID lastSpreadUID_;
    mutable const Spread* lastSpread_ = nullptr;

public:
    PagePosition GetPagePosition(const UIDRef& ref) const override {
        IDataBase* db = ref.GetDataBase();
        if (!db || db->GetClass(ref.GetUID()) != kPageBoss || !SettingsOf(db).facingPages) return kSinglePage;
        // The binding lies at x = 0 of the spread: left of it are left pages.
        return SpreadBounds(db, ref.GetUID()).Right() <= PMReal(0) ? kLeftPage : kRightPage;
    }
};
CREATE_PMINTERFACE(LayoutUtils, kLayoutUtilsImpl);

class LayerUtils : public CPMUnknown<ILayerUtils> {
public:
    explicit LayerUtils(IPMUnknown* boss) : CPMUnknown<ILayerUtils>(boss) {}
    UID GetActiveDocLayerUID(IDataBase* db) const override {
        InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db ? db->GetRootUID() : kInvalidUID);
        return layers ? layers->GetActiveLayerUID() : kInvalidUID;
    }
    UID GetSpreadLayerUID(const UIDRef& item) const override {
        InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(item.GetDataBase(), item.GetUID());
        return h ? h->GetLayerUID() : kInvalidUID;
    }
};
CREATE_PMINTERFACE(LayerUtils, kLayerUtilsImpl);

}  // namespace

std::vector<UID> DocumentPages(IDataBase* db) { return Pages(db); }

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
    const int32 count = layers->GetCount();
    layers->InsertLayer(uid, 0);
    for (const auto& list : {Spreads(db), MasterSpreads(db)}) {
        for (const UID spread : list) AddSpreadLayers(db, spread, uid, 0, count + 1);
    }
    return uid;
}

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

UID MakeLayer(IDataBase* db, const PMString& name, int32 at, std::string& error) {
    if (!CheckLayerName(db, name, error)) return kInvalidUID;
    InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db->GetRootUID());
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
    if (layers->GetActiveLayerUID() == kInvalidUID) layers->SetActiveLayerUID(uid);
    return uid;
}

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
    for (int32 i = 0; i < count; ++i) AddSpreadLayers(db, spread, layers[static_cast<size_t>(i)], i, i + 1);
    if (master) {
        InterfacePtr<IPageItemLabel> label = InstantiateAs<IPageItemLabel>(db, spread);
        if (label) label->SetLabel(name);
    }
    list->InsertSpread(spread, at);
    return spread;
}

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

namespace {

bool SameSettings(const DocumentLayoutSettings& a, const DocumentLayoutSettings& b) {
    return a.facingPages == b.facingPages && a.pageWidth == b.pageWidth && a.pageHeight == b.pageHeight;
}

// The first of `pages` (the spread's pages layer's) that laying the spread out must place again,
// after it was laid out as `last` says: the pages before it, their geometry and their transforms
// are as they were then, and so is where the spread starts and which way its pages run.
size_t FirstToPlace(IDataBase* db, const Spread::Placement& last, const SpreadCursor& cursor,
                    const Spread::Placement& now, UID pagesLayer, const IHierarchy* holder,
                    const std::vector<UID>& pages) {
    if (!last.known || last.cursorY != cursor.y || last.pageNumber != cursor.pageNumber ||
        last.firstRight != now.firstRight || last.rightBinding != now.rightBinding ||
        !SameSettings(last.settings, now.settings))
        return 0;
    size_t first = CommonPrefix(pages, last.pages);
    std::vector<UID> changed;
    if (!ForEachChangeSince(db, last.stamp, [&](UID uid) {
            if (db->GetClass(uid) == kPageBoss) changed.push_back(uid);
        }))
        return 0;
    for (const UID page : changed) {
        if (!holder || ParentOf(db, page) != pagesLayer) continue;
        // Where the holder says, without a walk: a page added at the end is behind them all.
        const int32 at = holder->GetChildIndex(page);
        if (at >= 0) first = std::min(first, static_cast<size_t>(at));
    }
    return first;
}

}  // namespace

bool IsRightPageNumber(int32 number, bool rightBinding) { return (number % 2 != 0) != rightBinding; }

bool BindsOnRight(IDataBase* db) {
    InterfacePtr<IIntData> binding =
        InstantiateAs<IIntData>(db, db ? db->GetRootUID() : kInvalidUID, IID_IPAGEBINDING);
    return binding && binding->Get() == 1;
}

void LayOutNext(IDataBase* db, UID spread, SpreadCursor& cursor) {
    const DocumentLayoutSettings settings = SettingsOf(db);
    InterfacePtr<ISpread> spreadData = InstantiateAs<ISpread>(db, spread);
    const Spread* kept = KeptSpread(spreadData.get());
    const std::vector<UID>& layers = ChildrenHeld(db, spread);
    const UID pagesLayer = layers.empty() ? kInvalidUID : layers.front();
    static const std::vector<UID> kNone;
    InterfacePtr<IHierarchy> holder = InstantiateAs<IHierarchy>(db, pagesLayer);
    const std::vector<UID>& pages = holder ? holder->GetChildren() : kNone;
    // The document's pages are numbered on from section to section; a page's number decides its
    // side. Masters of facing documents begin with a left page and run left to right.
    InterfacePtr<ISectionList> sections =
        cursor.master ? InterfacePtr<ISectionList>() : InstantiateAs<ISectionList>(db, db->GetRootUID());
    auto numberOf = [&](UID page, int32 number) {
        const int32 start = sections ? sections->GetStartNumberAt(page) : -1;
        return start > 0 ? start : number;
    };
    Spread::Placement now;
    now.settings = settings;
    now.rightBinding = !cursor.master && settings.facingPages && BindsOnRight(db);
    const int32 firstNumber = pages.empty() ? cursor.number : numberOf(pages.front(), cursor.number);
    now.firstRight =
        cursor.master ? cursor.pageNumber % 2 == 0 : IsRightPageNumber(firstNumber, now.rightBinding);
    // Only the pages from the first that changed are placed again: those before keep their places.
    Spread::Placement none;
    Spread::Placement& last = kept ? kept->LastPlacement() : none;
    const size_t from = FirstToPlace(db, last, cursor, now, pagesLayer, holder.get(), pages);
    // Pages run away from the binding's side: left to right, or right to left when the spreads
    // bind on the right; `x` is the edge the next page starts from.
    const double step = now.rightBinding ? -1.0 : 1.0;
    double x = 0;
    PMRect area;
    bool first = true;
    if (from > 0) {
        x = last.before[from].x;
        area = last.before[from].area;
        first = !last.before[from].any;
    } else if (settings.facingPages && now.firstRight == now.rightBinding && !pages.empty()) {
        // The first page lies on the far side of the binding.
        InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, pages.front());
        x = g ? -step * g->GetPathBoundingBox().Width().GetValue() : 0;
    }
    last.before.resize(from);
    last.pages.resize(from);
    for (size_t i = from; i < pages.size(); ++i) {
        const UID page = pages[i];
        last.pages.push_back(page);
        last.before.push_back(Spread::Placement::Before{x, area, !first});
        InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, page);
        InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, page);
        if (!g || !t) continue;
        const PMRect r = g->GetPathBoundingBox();
        const double w = r.Width().GetValue();
        const double left = now.rightBinding ? x - w : x;
        t->SetInnerToParentMatrix(PMMatrix(1, 0, 0, 1, left - r.Left().GetValue(), -r.Top().GetValue()));
        const PMRect placed(left, 0, left + w, r.Height());
        area = first
                   ? placed
                   : PMRect(std::min(area.Left(), placed.Left()), std::min(area.Top(), placed.Top()),
                            std::max(area.Right(), placed.Right()), std::max(area.Bottom(), placed.Bottom()));
        first = false;
        x += step * w;
    }
    last.before.push_back(Spread::Placement::Before{x, area, !first});
    if (first) area = PMRect(0, 0, settings.pageWidth, settings.pageHeight);
    // The pages lie within the limit in the spread's coordinates, and the spread's place on the
    // pasteboard is one a document file keeps and reads back (within twice the limit, as any
    // stored coordinate).
    if (!IsCoordinate(area.Left().GetValue()) || !IsCoordinate(area.Right().GetValue()) ||
        !IsCoordinate(area.Top().GetValue()) || !IsCoordinate(area.Bottom().GetValue()) ||
        !IsCoordinate((cursor.y - area.Top().GetValue() + kPasteboardMarginY) / 2))
        cursor.withinLimit = false;
    area.Inset(-kPasteboardMarginX, -kPasteboardMarginY);
    InterfacePtr<IGeometry> sg = InstantiateAs<IGeometry>(db, spread);
    InterfacePtr<ITransform> st = InstantiateAs<ITransform>(db, spread);
    if (sg) sg->SetPathBoundingBox(area);
    if (st) st->SetInnerToParentMatrix(PMMatrix(1, 0, 0, 1, 0, cursor.y - area.Top().GetValue()));
    last.known = true;
    last.cursorY = cursor.y;
    last.pageNumber = cursor.pageNumber;
    last.settings = settings;
    last.firstRight = now.firstRight;
    last.rightBinding = now.rightBinding;
    last.stamp = db::ChangeStamp(db);
    cursor.y += area.Height().GetValue() + kSpreadGap;
    cursor.pageNumber += static_cast<int32>(pages.size());
    int32 number = cursor.number;
    for (const UID page : pages) number = numberOf(page, number) + 1;
    cursor.number = number;
}

namespace {

std::vector<std::pair<UID, int32>> SectionStarts(IDataBase* db) {
    InterfacePtr<ISectionList> sections = InstantiateAs<ISectionList>(db, db->GetRootUID());
    return SectionStartEntries(sections.get());
}

// The index of the first of the document's spreads whose placement may have changed since
// `kept` was laid out: where the spread list itself changed, and what changed since then that a
// spread's placement is made of (its pages, their geometry and transforms, its layers' lists)
// names the spread; an object deleted since lays out every spread again. Page items and master
// spreads leave the document's spreads where they are. 0 when the document's own settings,
// binding or sections differ from `kept`'s, or `kept` knows no placement.
size_t FirstChangedSpread(IDataBase* db, ISpreadList* list, const SpreadsPlacement& kept,
                          const DocumentLayoutSettings& settings, bool rightBinding,
                          const std::vector<std::pair<UID, int32>>& sections) {
    if (!list || !kept.known || !SameSettings(kept.settings, settings) || kept.rightBinding != rightBinding ||
        kept.sections != sections || kept.cursors.size() != kept.count + 1)
        return 0;
    size_t from = std::min(kept.listFrom, kept.count);
    const bool told = ForEachChangeSince(db, kept.stamp, [&](UID uid) {
        if (from == 0) return;
        const ClassID cls = db->GetClass(uid);
        UID spread = kInvalidUID;
        if (cls == kPageBoss) {
            spread = ParentOf(db, ParentOf(db, uid));
        } else if (cls == kSpreadLayerBoss) {
            spread = ParentOf(db, uid);
        } else if (cls == kSpreadBoss) {
            spread = uid;
        } else if (cls == kMasterSpreadBoss || uid == db->GetRootUID()) {
            // The document's own objects: its spread list tells of its changes, its settings,
            // binding and sections are compared as they stand.
            return;
        } else if (cls == kInvalidClass) {
            from = 0;
            return;
        } else {
            return;
        }
        if (spread != kInvalidUID && db->GetClass(spread) == kMasterSpreadBoss) return;
        const int32 at = spread == kInvalidUID ? -1 : list->GetSpreadIndex(spread);
        from = at < 0 ? 0 : std::min(from, static_cast<size_t>(at));
    });
    return told ? from : 0;
}

// Lays out the document's spreads from the first that changed since the last time: a page added
// at the end of a long document places that page, not every spread before it again. Answers
// whether every page lies within the coordinate limit.
bool LayOutSpreads(IDataBase* db) {
    InterfacePtr<ISpreadList> list = InstantiateAs<ISpreadList>(db, db ? db->GetRootUID() : kInvalidUID);
    SpreadsPlacement none;
    SpreadsPlacement* kept = KeptPlacement(list.get());
    SpreadsPlacement& placed = kept ? *kept : none;
    std::vector<UID> copy;
    const std::vector<UID>& spreads = SpreadUIDs(list.get(), copy);
    const DocumentLayoutSettings settings = SettingsOf(db);
    const bool rightBinding = settings.facingPages && BindsOnRight(db);
    std::vector<std::pair<UID, int32>> sections = SectionStarts(db);
    const size_t from = FirstChangedSpread(db, list.get(), placed, settings, rightBinding, sections);
    // The cursor before each spread, then the one after the last: those up to spread `from` stay.
    SpreadCursor cursor(false);
    if (from > 0) {
        placed.cursors.erase(placed.cursors.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                             placed.cursors.end());
        cursor = placed.cursors.back();
    } else {
        placed.cursors.assign(1, cursor);
    }
    for (size_t i = from; i < spreads.size(); ++i) {
        LayOutNext(db, spreads[i], cursor);
        placed.cursors.push_back(cursor);
    }
    placed.count = spreads.size();
    placed.listFrom = SpreadsPlacement::kNone;
    placed.flowed = std::min(placed.flowed, from);
    placed.settings = settings;
    placed.rightBinding = rightBinding;
    placed.sections = std::move(sections);
    placed.stamp = db::ChangeStamp(db);
    placed.known = true;
    return cursor.withinLimit;
}

}  // namespace

bool LayOut(IDataBase* db) {
    const bool within = LayOutSpreads(db);
    SpreadCursor cursor(true);
    for (const UID spread : MasterSpreads(db)) LayOutNext(db, spread, cursor);
    return within && cursor.withinLimit;
}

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
    if (db->GetClass(parent) != kSpreadLayerBoss) {
        InterfacePtr<ITransform> pt = InstantiateAs<ITransform>(db, parent);
        if (pt) {
            toParent = pt->GetInnerToSpreadMatrix();
            toParent.Invert();
        }
    }
    const PMPoint at = toParent.Transform(spreadBounds.LeftTop());
    t->SetInnerToParentMatrix(PMMatrix(1, 0, 0, 1, at.X(), at.Y()));
    InterfacePtr<IIntData> kind = InstantiateAs<IIntData>(db, item, IID_IFRAMEKIND);
    if (kind && frameKind != 0) kind->Set(frameKind);
    holder->AddChild(item);
    return item;
}

void MoveItem(IDataBase* db, UID item, const PMPoint& offset) {
    InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, item);
    if (!t) return;
    PMMatrix m = t->GetInnerToParentMatrix();
    m.Translate(offset.X(), offset.Y());
    t->SetInnerToParentMatrix(m);
}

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

std::vector<UID> Pages(IDataBase* db) {
    std::vector<UID> pages;
    for (const UID spread : Spreads(db)) {
        const std::vector<UID> own = PagesOf(db, spread);
        pages.insert(pages.end(), own.begin(), own.end());
    }
    return pages;
}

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

bool IsNestedPageItem(IDataBase* db, ClassID parentClass, UID child) {
    if (parentClass == kGroupItemBoss) return true;
    if (parentClass != kSplineItemBoss || !db) return false;
    const ClassID cls = db->GetClass(child);
    return cls == kGroupItemBoss || cls == kSplineItemBoss;
}

PMRect SpreadBounds(IDataBase* db, UID uid) {
    // The geometry comes from the transform's own boss: the object is looked up once.
    InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, uid);
    InterfacePtr<IGeometry> g(
        t ? QueryAs<IGeometry>(t, IID_IGEOMETRY)
          : (db && uid != kInvalidUID ? InstantiateAs<IGeometry>(db, uid, IID_IGEOMETRY) : nullptr));
    if (!g) return PMRect();
    return t ? g->GetBBox(t->GetInnerToSpreadMatrix()) : g->GetPathBoundingBox();
}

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

UID FindMaster(IDataBase* db, const PMString& name) {
    for (const UID master : MasterSpreads(db)) {
        if (MasterName(db, master) == name) return master;
    }
    return kInvalidUID;
}

UID OwnerPage(IDataBase* db, UID item) {
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    return utils ? utils->GetOwnerPageUID(UIDRef(db, item)) : kInvalidUID;
}

bool AllowsPageShuffle(IDataBase* db) {
    InterfacePtr<IBoolData> allow =
        InstantiateAs<IBoolData>(db, db ? db->GetRootUID() : kInvalidUID, IID_IALLOWPAGESHUFFLE);
    return allow && allow->Get();
}

namespace {

bool KeepsItsPages(IDataBase* db, UID spread) {
    InterfacePtr<IBoolData> keeps = InstantiateAs<IBoolData>(db, spread, IID_ISPREADKEEPSPAGES);
    return keeps && keeps->Get();
}

// The pages of a run of spreads that take part in the flow, grouped as spreads of the
// document's kind: one page a spread without facing pages; with them, a spread begins at each
// page with an even number (the left page when spreads bind on the left, the right one when they
// bind on the right) and an odd-numbered page joins a spread that holds one even page.
std::vector<std::vector<UID>> GroupPages(const std::vector<std::pair<UID, int32>>& pages, bool facing) {
    std::vector<std::vector<UID>> groups;
    bool open = false;  // the last group holds one even page
    for (const auto& [page, number] : pages) {
        const bool even = number % 2 == 0;
        if (facing && !even && open) {
            groups.back().push_back(page);
            open = false;
            continue;
        }
        groups.push_back({page});
        open = facing && even;
    }
    return groups;
}

// The items of `spread` with the page each goes with (its owner page among `pages`, else the
// first of them) and that page's place now.
void NoteItems(IDataBase* db, UID spread, const std::vector<UID>& layers, std::vector<ItemAnchor>& out) {
    const std::vector<UID> pages = PagesOf(db, spread);
    for (const UID layer : layers) {
        InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, layer);
        if (!l || !l->IsUserLayer()) continue;
        for (const UID item : Children(db, SpreadLayerOf(db, spread, layer, false))) {
            UID page = OwnerPage(db, item);
            if (std::find(pages.begin(), pages.end(), page) == pages.end())
                page = pages.empty() ? kInvalidUID : pages.front();
            if (page == kInvalidUID) continue;
            out.push_back(ItemAnchor{item, layer, page, spread, SpreadBounds(db, page).LeftTop()});
        }
    }
}

}  // namespace

std::vector<ItemAnchor> NoteItemPages(IDataBase* db, const std::vector<UID>& spreads) {
    std::vector<ItemAnchor> noted;
    if (!AllowsPageShuffle(db)) return noted;
    const std::vector<UID> layers = Layers(db);
    for (const UID spread : spreads) NoteItems(db, spread, layers, noted);
    return noted;
}

bool FlowPages(IDataBase* db, const std::vector<ItemAnchor>& noted) {
    if (!AllowsPageShuffle(db)) return true;
    const DocumentLayoutSettings settings = SettingsOf(db);
    InterfacePtr<ISpreadList> list = InstantiateAs<ISpreadList>(db, db->GetRootUID());
    InterfacePtr<ISectionList> sections = InstantiateAs<ISectionList>(db, db->GetRootUID());
    if (!list) return true;
    const std::vector<UID> spreads = Spreads(db);
    const std::vector<UID> layers = Layers(db);
    // The spreads before the first that changed since the document's pages last flowed still hold
    // their pages as the flow left them: it starts again one spread before that (whose last
    // group may take a page of the next), with the page number its last layout gave it.
    SpreadsPlacement* kept = KeptPlacement(list.get());
    const bool rightBinding = settings.facingPages != kFalse && BindsOnRight(db);
    size_t at = 0;
    int32 number = 1;
    if (kept) {
        const size_t unchanged = std::min(kept->flowed, FirstChangedSpread(db, list.get(), *kept, settings,
                                                                           rightBinding, SectionStarts(db)));
        if (unchanged > 1 && unchanged - 1 < kept->cursors.size()) {
            at = unchanged - 1;
            number = kept->cursors[at].number;
        }
    }
    // Flowed and laid out: every spread holds its pages as the flow leaves them.
    auto layOut = [&] {
        const bool within = LayOut(db);
        if (SpreadsPlacement* now = KeptPlacement(list.get())) now->flowed = now->count;
        return within;
    };
    std::unordered_map<UID, const ItemAnchor*> before;
    for (const ItemAnchor& n : noted) before.emplace(n.item, &n);
    // Everything is worked out before any page is placed again: a spread the command did not touch
    // still has its pages where they were, so its items are noted with the pages that own them
    // there. (Laid out first, its pages would already have moved to their new numbers' sides and
    // its items would be taken for items of other pages.)
    struct Run {
        std::vector<UID> spreads;
        std::vector<std::vector<UID>> groups;
    };
    std::vector<Run> runs;
    std::vector<ItemAnchor> carried;
    // Notes the items of `spread`, whose pages change or move, to go with their pages.
    auto carry = [&](UID spread) {
        std::vector<ItemAnchor> here;
        NoteItems(db, spread, layers, here);
        for (ItemAnchor& a : here) {
            const auto was = before.find(a.item);
            if (was != before.end() && was->second->spread == a.spread) a = *was->second;
            carried.push_back(a);
        }
    };
    // Whether laying the spread out with `first` as its first page's number puts its pages on the
    // other side of the binding than where they lie: then they move, and their items with them,
    // though the spread keeps its pages (one that keeps them as placed, too).
    auto changesSides = [&](UID spread, int32 first) {
        if (settings.facingPages == kFalse) return false;
        InterfacePtr<ISpread> data = InstantiateAs<ISpread>(db, spread);
        const Spread* kept = KeptSpread(data.get());
        if (!kept || !kept->LastPlacement().known) return true;
        return kept->LastPlacement().firstRight != IsRightPageNumber(first, rightBinding);
    };
    // Runs of consecutive spreads that take part; a spread that keeps its pages ends a run.
    while (at < spreads.size()) {
        Run run;
        std::vector<std::pair<UID, int32>> pages;
        std::vector<int32> firsts;  // the first page's number of each spread of the run
        for (; at < spreads.size(); ++at) {
            const std::vector<UID> own = PagesOf(db, spreads[at]);
            const bool keeps = KeepsItsPages(db, spreads[at]);
            if (keeps && !run.spreads.empty()) break;
            int32 first = number;
            for (const UID page : own) {
                const int32 start = sections ? sections->GetStartNumberAt(page) : -1;
                if (start > 0) number = start;
                if (page == own.front()) first = number;
                if (!keeps) pages.emplace_back(page, number);
                ++number;
            }
            if (keeps) {
                if (!own.empty() && changesSides(spreads[at], first)) carry(spreads[at]);
                ++at;
                break;
            }
            run.spreads.push_back(spreads[at]);
            firsts.push_back(first);
        }
        if (run.spreads.empty()) continue;
        run.groups = GroupPages(pages, settings.facingPages != kFalse);
        // The spreads whose pages change, with the items that go with those pages. An item noted
        // before the command changed the pages goes with the page it was noted with.
        bool changed = false;
        for (size_t i = 0; i < run.spreads.size(); ++i) {
            const std::vector<UID> own = PagesOf(db, run.spreads[i]);
            if (i < run.groups.size() && own == run.groups[i]) {
                if (!own.empty() && changesSides(run.spreads[i], firsts[i])) carry(run.spreads[i]);
                continue;
            }
            changed = true;
            carry(run.spreads[i]);
        }
        if (changed) runs.push_back(std::move(run));
    }
    if (runs.empty() && carried.empty()) return layOut();
    for (Run& run : runs) {
        // Pages go to the run's spreads in order; new spreads follow the run's last.
        std::vector<UID> targets = run.spreads;
        while (targets.size() < run.groups.size()) {
            const int32 after = list->GetSpreadIndex(targets.back()) + 1;
            targets.push_back(MakeSpread(db, false, after));
        }
        for (size_t i = 0; i < run.groups.size(); ++i) {
            const std::vector<UID>& group = run.groups[i];
            const UID holderUID = SpreadLayerOf(db, targets[i], EnsurePagesLayer(db), false);
            InterfacePtr<IHierarchy> to = InstantiateAs<IHierarchy>(db, holderUID);
            if (!to || to->GetChildren() == group) continue;
            for (size_t n = 0; n < group.size(); ++n) {
                const UID page = group[n];
                if (to->GetChildIndex(page) == static_cast<int32>(n)) continue;
                InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, page);
                InterfacePtr<IHierarchy> from =
                    InstantiateAs<IHierarchy>(db, h ? h->GetParentUID() : kInvalidUID);
                if (!h || !from) continue;
                from->RemoveChild(page);
                to->AddChild(page, static_cast<int32>(n));
                h->SetParentUID(holderUID);
            }
        }
    }
    LayOut(db);
    // Each item follows its page: onto the page's spread, by the page's move.
    bool within = true;
    for (const ItemAnchor& c : carried) {
        const UID spread = ParentOf(db, ParentOf(db, c.page));
        const PMPoint now = SpreadBounds(db, c.page).LeftTop();
        if (spread != c.spread) {
            const UID fromLayer = SpreadLayerOf(db, c.spread, c.layer, false);
            const UID toLayer = SpreadLayerOf(db, spread, c.layer, false);
            InterfacePtr<IHierarchy> from = InstantiateAs<IHierarchy>(db, fromLayer);
            InterfacePtr<IHierarchy> to = InstantiateAs<IHierarchy>(db, toLayer);
            InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, c.item);
            if (!from || !to || !h) continue;
            from->RemoveChild(c.item);
            to->AddChild(c.item, -1);
            h->SetParentUID(toLayer);
        }
        if (now != c.was) MoveItem(db, c.item, PMPoint(now.X() - c.was.X(), now.Y() - c.was.Y()));
        if (!WithinCoordinateLimit(db, c.item)) within = false;
    }
    // Spreads of a run left without pages or items go.
    for (const Run& run : runs) {
        for (size_t i = run.groups.size(); i < run.spreads.size(); ++i) {
            bool empty = PagesOf(db, run.spreads[i]).empty();
            for (const UID layer : layers) {
                if (empty && !Children(db, SpreadLayerOf(db, run.spreads[i], layer, false)).empty())
                    empty = false;
            }
            if (!empty) continue;
            list->RemoveSpread(run.spreads[i]);
            DeleteTree(db, run.spreads[i]);
        }
    }
    return layOut() && within;
}

bool SetUpLayout(IDataBase* db, const NewDocumentOptions& options, bool withLayer, std::string& error) {
    DocumentLayoutSettings s = options.settings;
    if (options.landscape && s.pageWidth < s.pageHeight) std::swap(s.pageWidth, s.pageHeight);
    if (!(s.pageWidth > PMReal(0)) || !(s.pageHeight > PMReal(0))) {
        error = "the page size must be above 0";
        return false;
    }
    if (options.pageCount < 1 || options.pageCount > 9999) {
        error = "a document has 1 to 9999 pages";
        return false;
    }
    if (s.pagesPerSpread < 1 || s.pagesPerSpread > 10) {
        error = "a spread holds 1 to 10 pages";
        return false;
    }
    const PageMargins& m = s.margins;
    if (m.left < PMReal(0) || m.top < PMReal(0) || m.right < PMReal(0) || m.bottom < PMReal(0) ||
        !(m.left + m.right < s.pageWidth) || !(m.top + m.bottom < s.pageHeight) || m.columns < 1 ||
        m.gutter < PMReal(0)) {
        error = "the margins, columns or gutter leave no room on the page";
        return false;
    }
    InterfacePtr<IDocumentLayout> layout = InstantiateAs<IDocumentLayout>(db, db->GetRootUID());
    if (!layout) {
        error = "the document has no layout";
        return false;
    }
    layout->Set(s);
    EnsurePagesLayer(db);
    if (withLayer && MakeLayer(db, PMString("Layer 1", PMString::kNoTranslate), -1, error) == kInvalidUID)
        return false;
    const UID master = MakeSpread(db, true, -1, PMString("A-Master", PMString::kNoTranslate));
    for (int32 i = 0; i < (s.facingPages ? 2 : 1); ++i) MakePage(db, master, -1, kInvalidUID);
    // Facing pages: page 1 alone on the first spread, then pairs; otherwise the spread size.
    int32 made = 0;
    while (made < options.pageCount) {
        const UID spread = MakeSpread(db, false, -1);
        const int32 perSpread = s.facingPages ? (made == 0 ? 1 : 2) : s.pagesPerSpread;
        for (int32 i = 0; i < perSpread && made < options.pageCount; ++i, ++made)
            MakePage(db, spread, -1, master);
    }
    if (!LayOut(db)) {
        error = "the pages would lie past ±1000000000 points";
        return false;
    }
    return true;
}

IDataBase* NewLayoutDocument(const NewDocumentOptions& options, std::string& error) {
    IDataBase* db = document::NewDocument();
    if (!db) {
        error = "cannot make a document";
        return nullptr;
    }
    if (!SetUpLayout(db, options, true, error)) {
        document::CloseDocument(db);
        return nullptr;
    }
    db->SetModified(kFalse);
    return db;
}

}  // namespace pagehost::layout
