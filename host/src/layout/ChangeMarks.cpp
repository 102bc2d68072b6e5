// The change marks of a document. They live on the document's root object (a non-persistent
// implementation), so they go with the document; a database without them (a workspace) answers
// that anything may have changed.
#include "layout/ChangeMarks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "database/DataBaseInternal.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"

namespace pagehost::layout {
namespace {

constexpr ImplementationID kChangeMarksImpl{0x7C70};

class IChangeMarks : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7CB0 };
    virtual void Note(uint64 stamp, UID uid) = 0;
    virtual bool ForEachSince(uint64 stamp, const std::function<void(UID)>& changed) const = 0;
};

class ChangeMarks : public CPMUnknown<IChangeMarks> {
public:
    explicit ChangeMarks(IPMUnknown* boss) : CPMUnknown<IChangeMarks>(boss) {}

    void Note(uint64 stamp, UID uid) override {
        // A change noted again at once (several setters of one object) needs no second entry.
        int looked = 0;
        for (auto it = marks_.rbegin(); it != marks_.rend() && it->first == stamp && looked < 8;
             ++it, ++looked) {
            if (it->second == uid) return;
        }
        if (marks_.size() >= kKept) {
            // The older half goes; what asks from before the oldest kept stamp reads everything.
            marks_.erase(marks_.begin(), marks_.begin() + static_cast<std::ptrdiff_t>(kKept / 2));
            reachesBack_ = marks_.front().first + 1;
        }
        marks_.emplace_back(stamp, uid);
    }
    bool ForEachSince(uint64 stamp, const std::function<void(UID)>& changed) const override {
        if (stamp < reachesBack_) return false;
        // Stamps only grow, so the marks are in stamp order.
        auto from = std::lower_bound(marks_.begin(), marks_.end(), stamp,
                                     [](const std::pair<uint64, UID>& m, uint64 s) { return m.first < s; });
        for (; from != marks_.end(); ++from) changed(from->second);
        return true;
    }

private:
    static constexpr size_t kKept = 1 << 16;
    std::vector<std::pair<uint64, UID>> marks_;
    uint64 reachesBack_ = 0;  // every change from this stamp on is noted
};
CREATE_PMINTERFACE(ChangeMarks, kChangeMarksImpl);

InterfacePtr<IChangeMarks> MarksOf(IDataBase* db) {
    return InstantiateAs<IChangeMarks>(db, db->GetRootUID(), PMIID(IChangeMarks::kDefaultIID));
}

}  // namespace

void NoteLayoutChange(const IPMUnknown* object) {
    const UIDRef ref = ::GetUIDRef(object);
    IDataBase* db = ref.GetDataBase();
    if (!db) return;
    if (InterfacePtr<IChangeMarks> marks = MarksOf(db)) marks->Note(db::ChangeStamp(db), ref.GetUID());
}

bool ForEachChangeSince(IDataBase* db, uint64 stamp, const std::function<void(UID)>& changed) {
    if (!db) return false;
    InterfacePtr<IChangeMarks> marks = MarksOf(db);
    return marks && marks->ForEachSince(stamp, changed);
}

}  // namespace pagehost::layout
