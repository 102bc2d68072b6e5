// Pages flowing into spreads of the document's kind when it allows page shuffling, the items
// going with the pages that own them.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/DataInterfaces.h"
#include "document/IDocumentLayer.h"
#include "layout/IHierarchy.h"
#include "layout/ISectionList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/Layout.h"
#include "object/InterfacePtr.h"
#include "LayoutOps.h"

namespace pagehost::layout {
using namespace ops;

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
        const SpreadPlacement* kept = KeptSpreadPlacement(data.get());
        if (!kept || !kept->known) return true;
        return kept->firstRight != IsRightPageNumber(first, rightBinding);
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

}  // namespace pagehost::layout
