// Laying pages out on the pasteboard: each spread's pages side by side (facing pages around the
// binding at x = 0), the spreads stacked, then the master spreads; laid out again from the first
// spread, and in it the first page, that changed since the last time.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "database/DataBaseInternal.h"
#include "database/DataInterfaces.h"
#include "layout/ChangeMarks.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ISectionList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/Layout.h"
#include "object/InterfacePtr.h"
#include "ItemBounds.h"
#include "LayoutOps.h"

namespace pagehost::layout {
using namespace ops;

bool ops::SameSettings(const DocumentLayoutSettings& a, const DocumentLayoutSettings& b) {
    return a.facingPages == b.facingPages && a.pageWidth == b.pageWidth && a.pageHeight == b.pageHeight;
}

namespace {

// The first of `pages` (the spread's pages layer's) that laying the spread out must place again,
// after it was laid out as `last` says: the pages before it, their geometry and their transforms
// are as they were then, and so is where the spread starts and which way its pages run.
size_t FirstToPlace(IDataBase* db, const SpreadPlacement& last, const SpreadCursor& cursor,
                    const SpreadPlacement& now, UID pagesLayer, const IHierarchy* holder,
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
    SpreadPlacement* kept = KeptSpreadPlacement(spreadData.get());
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
    SpreadPlacement now;
    now.settings = settings;
    now.rightBinding = !cursor.master && settings.facingPages && BindsOnRight(db);
    const int32 firstNumber = pages.empty() ? cursor.number : numberOf(pages.front(), cursor.number);
    now.firstRight =
        cursor.master ? cursor.pageNumber % 2 == 0 : IsRightPageNumber(firstNumber, now.rightBinding);
    // Only the pages from the first that changed are placed again: those before keep their places.
    SpreadPlacement none;
    SpreadPlacement& last = kept ? *kept : none;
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
        last.before.push_back(SpreadPlacement::Before{x, area, !first});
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
    last.before.push_back(SpreadPlacement::Before{x, area, !first});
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

std::vector<std::pair<UID, int32>> ops::SectionStarts(IDataBase* db) {
    InterfacePtr<ISectionList> sections = InstantiateAs<ISectionList>(db, db->GetRootUID());
    return SectionStartEntries(sections.get());
}

size_t ops::FirstChangedSpread(IDataBase* db, ISpreadList* list, const SpreadsPlacement& kept,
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

namespace {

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

}  // namespace pagehost::layout
