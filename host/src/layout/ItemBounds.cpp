#include "ItemBounds.h"

#include <cstring>

#include "layout/IGeometry.h"
#include "layout/Layout.h"

namespace pagehost::layout::ops {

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

namespace {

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

}  // namespace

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

const std::vector<UID>& ChildrenHeld(IDataBase* db, UID uid) {
    static const std::vector<UID> kNone;
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, uid);
    return h ? h->GetChildren() : kNone;
}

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

}  // namespace pagehost::layout::ops
