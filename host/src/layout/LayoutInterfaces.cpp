// The layout model's computed interfaces: the spread (its pages and the items on a page, from
// the bounds it keeps), the document's page list, and the layout and layer utilities.
#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "database/DataBaseInternal.h"
#include "document/ILayerList.h"
#include "layout/ChangeMarks.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ILayoutUtils.h"
#include "layout/IPageList.h"
#include "layout/ISectionList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "layout/Layout.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "ItemBounds.h"
#include "LayoutOps.h"

namespace pagehost::layout {
using namespace ops;

namespace {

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

    SpreadPlacement& LastPlacement() const { return placement_; }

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
    mutable SpreadPlacement placement_;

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

SpreadPlacement* ops::KeptSpreadPlacement(const ISpread* spread) {
    const Spread* kept = KeptSpread(spread);
    return kept ? &kept->LastPlacement() : nullptr;
}

}  // namespace pagehost::layout
