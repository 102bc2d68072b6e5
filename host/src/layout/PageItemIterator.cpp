// The page-item iterator service: a provider of service 0x8402 whose boss carries the iterator.
// The walk is listed when it starts, so changes during the walk do not disturb it.
#include <algorithm>
#include <utility>
#include <vector>

#include "service/CServiceProvider.h"
#include "document/Documents.h"
#include "object/FactoryEntry.h"
#include "layout/IPageItemIterator.h"
#include "layout/IGuide.h"
#include "layout/IHierarchy.h"
#include "layout/ISpread.h"
#include "layout/Layout.h"
#include "layout/NestedItems.h"
#include "LayoutImpls.h"

namespace pagehost::layout {
namespace {

class PageItemIteratorProvider : public CServiceProvider {
public:
    explicit PageItemIteratorProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    void GetName(PMString* name) override {
        if (name) *name = PMString("Page item iterator", PMString::kNoTranslate);
    }
    ServiceID GetServiceID() override { return kPageItemIteratorService; }
    bool16 IsDefaultProvider() override { return kTrue; }
};
CREATE_PMINTERFACE(PageItemIteratorProvider, kPageItemIteratorProviderImpl);

class PageItemIterator : public CPMUnknown<IPageItemIterator> {
public:
    explicit PageItemIterator(IPMUnknown* boss) : CPMUnknown<IPageItemIterator>(boss) {}
    int32 Start(IDataBase* db, const Options& options) override {
        db_ = db ? db : document::FrontDocument();
        steps_.clear();
        next_ = 0;
        current_ = kInvalidUID;
        if (!db_) return kDone;
        bool first = true;
        for (const UID spread : Spreads(db_)) {
            InterfacePtr<ISpread> s = InstantiateAs<ISpread>(db_, spread);
            UIDList items(db_);
            if (s) s->GetItemsOnPage(-1, &items);
            if (!first) steps_.push_back(kInvalidUID);
            first = false;
            for (int32 i = 0; i < items.Length(); ++i) {
                if (options.restrictTo.Length() == 0 || options.restrictTo.Contains(items[i])) {
                    steps_.push_back(items[i]);
                    if (options.flags[1] != 0) AddMembers(items[i], 0);
                }
            }
        }
        return kItem;
    }
    int32 Next() override {
        if (next_ >= steps_.size()) {
            current_ = kInvalidUID;
            return kDone;
        }
        current_ = steps_[next_++];
        return current_ == kInvalidUID ? kNewSpread : kItem;
    }
    UIDRef GetItem() const override { return current_ == kInvalidUID ? UIDRef() : UIDRef(db_, current_); }
    bool16 IsListed(const UIDRef& item) const override {
        IDataBase* db = item.GetDataBase();
        if (!db || item.GetUID() == kInvalidUID || !db->IsValidUID(item.GetUID())) return kFalse;
        InterfacePtr<IHierarchy> hierarchy = InstantiateAs<IHierarchy>(db, item.GetUID());
        const UID parent = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
        if (parent == kInvalidUID || !db->IsValidUID(parent)) return kFalse;
        const ClassID parentClass = db->GetClass(parent);
        if (parentClass == kSpreadLayerBoss)
            return db->GetClass(item.GetUID()) != kGuideItemBoss ? kTrue : kFalse;
        return IsNestedPageItem(db, parentClass, item.GetUID()) ? kTrue : kFalse;
    }

private:
    /// What `item` holds, each followed by what it holds in turn: every member of a group, and
    /// the groups and frames pasted into a frame (an image or placed graphic inside a frame, and a
    /// text frame's columns, are reached through their frame).
    void AddMembers(UID item, int32 depth) {
        if (depth > 1000) return;
        const ClassID cls = db_->GetClass(item);
        if (cls != kGroupItemBoss && cls != kSplineItemBoss) return;
        InterfacePtr<IHierarchy> holder = InstantiateAs<IHierarchy>(db_, item);
        for (int32 i = 0; holder && i < holder->GetChildCount(); ++i) {
            const UID member = holder->GetChildUID(i);
            if (!IsNestedPageItem(db_, cls, member)) continue;
            steps_.push_back(member);
            AddMembers(member, depth + 1);
        }
    }

    IDataBase* db_ = nullptr;
    std::vector<UID> steps_;  // kInvalidUID marks where a new spread begins
    size_t next_ = 0;
    UID current_;
};
CREATE_PMINTERFACE(PageItemIterator, kPageItemIteratorImpl);

}  // namespace
}  // namespace pagehost::layout
