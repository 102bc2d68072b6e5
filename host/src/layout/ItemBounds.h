#pragma once
// The bounds cache of the layout model's spreads: objects (a spread's pages, a layer's items) with
// their spread bounds in their list's order, kept up to date one change at a time, and the owner
// page of an item found among the pages by their left-to-right extents.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "database/IDataBase.h"
#include "layout/IHierarchy.h"
#include "layout/IGeometry.h"
#include "object/InterfacePtr.h"
#include "types/PMRect.h"
#include "LayoutOps.h"

namespace pagehost::layout::ops {

// How many items on from the last asked an owner page is looked for among the kept bounds.
constexpr size_t kOwnerWindow = 4;

// Objects changed at once beyond which a cache measures everything again rather than look each up.
constexpr size_t kFewChanges = 16;

// How many UIDs `a` and `b` have in common from their start. Compared a block of memory at a
// time: a spread laid out again after each page added compares its thousands of pages each time.
size_t CommonPrefix(const std::vector<UID>& a, const std::vector<UID>& b);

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
UID OwnerAmong(const BoundsList& pages, const PMRect& bounds);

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

// Makes `list` the objects `now` (the children of `holder`) with their spread bounds: those before
// and after the part where the two differ keep the bounds they have, the others are measured.
void KeepBounds(IDataBase* db, BoundsList& list, UID holder, const std::vector<UID>& now);

// The children of `uid` as its hierarchy holds them (empty without one); valid until they change.
const std::vector<UID>& ChildrenHeld(IDataBase* db, UID uid);

// Measures again the entry of `uid` in `list`, if any (the latest are searched first).
void Remeasure(IDataBase* db, BoundsList& list, UID uid);

}  // namespace pagehost::layout::ops
