// Adornments: the persistent list on page items, the class-ID data and the add and remove
// commands. The adornment classes are the plug-ins'; the list keeps their IDs, so a document
// saved with an adornment opens with it again.
#include <algorithm>

#include "command/CmdUtils.h"
#include "command/Command.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "layout/IAdornments.h"
#include "stream/IPMStream.h"
#include "object/InterfacePtr.h"
#include "LayoutImpls.h"

namespace pagehost::layout {
namespace {

// Carries the one class ID that the add and remove commands read from their own boss through
// IClassIDData. GetClassID returns what Set last stored, and nothing here writes it to a stream.
class ClassIDData : public CPMUnknown<IClassIDData> {
public:
    explicit ClassIDData(IPMUnknown* boss) : CPMUnknown<IClassIDData>(boss) {}
    ClassID GetClassID() const override { return cls_; }
    void Set(ClassID cls) override { cls_ = cls; }

private:
    ClassID cls_;
};
CREATE_PMINTERFACE(ClassIDData, kClassIDDataImpl);

// Keeps a page item's adornments as class and draw-order pairs, in the order they were added, and
// streams them so they come back when the document is read.
class AdornmentList : public CPMUnknown<IAdornmentList> {
public:
    explicit AdornmentList(IPMUnknown* boss) : CPMUnknown<IAdornmentList>(boss) {}
    const std::vector<Entry>& GetAdornments() const override { return entries_; }
    // Matches the draw order exactly. The classes come out in list order, and the result is empty
    // when none match.
    std::vector<ClassID> GetAdornmentsOfOrder(int32 drawOrder) const override {
        std::vector<ClassID> found;
        for (const Entry& e : entries_) {
            if (e.drawOrder == drawOrder) found.push_back(e.cls);
        }
        return found;
    }
    // A class already in the list is left as it is, even with another draw order. Adding it again
    // neither dirties the object nor changes its first order.
    void Add(ClassID cls, int32 drawOrder) override {
        if (Find(cls) != entries_.end()) return;
        PreDirty();
        entries_.push_back(Entry{cls, drawOrder});
    }
    // Answers kFalse for a class not in the list, which then stays unchanged and undirtied. The
    // remove command fails on that answer.
    bool16 Remove(ClassID cls) override {
        auto it = Find(cls);
        if (it == entries_.end()) return kFalse;
        PreDirty();
        entries_.erase(it);
        return kTrue;
    }
    // The count comes first, then a class and a draw order for each entry. On reading, the count
    // is clamped to 0 to 65536 before the list is sized, so a stored -3 gives no entries and 70000
    // gives 65536. The loop then fills each default entry.
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 count = static_cast<int32>(entries_.size());
        s->XferInt32(count);
        if (s->IsReading())
            entries_.assign(static_cast<size_t>(std::clamp<int32>(count, 0, 1 << 16)), Entry{});
        for (Entry& e : entries_) {
            uint32 cls = e.cls.Get();
            s->XferInt32(cls);
            e.cls = ClassID(cls);
            s->XferInt32(e.drawOrder);
        }
    }

private:
    std::vector<Entry>::iterator Find(ClassID cls) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.cls == cls; });
    }
    std::vector<Entry> entries_;
};
CREATE_PERSIST_PMINTERFACE(AdornmentList, kAdornmentListImpl);

// Add and remove: the item list's page items get or lose the adornment class of the class-ID
// data. Adding asks the class for its draw order, so a class without IAdornmentShape is refused.
template <bool kAdd>
class AdornmentCmd : public Command {
public:
    explicit AdornmentCmd(IPMUnknown* boss) : Command(boss) {}
    // Adding asks the class for its draw order once, before any item is touched, so a class
    // without IAdornmentShape fails with every item unchanged. The loop stops at the first item
    // without IAdornmentList or, when removing, at the first item that lacks the class. The items
    // before it were already changed in this Do.
    void Do() override {
        InterfacePtr<IClassIDData> cls(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!cls || !db || items->Length() == 0) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        int32 order = 0;
        if (kAdd) {
            InterfacePtr<IAdornmentShape> shape(
                AdoptAs<IAdornmentShape>(::CreateObject(cls->GetClassID(), IID_IADORNMENTSHAPE)));
            if (!shape) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            order = shape->GetDrawOrderBits();
        }
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IAdornmentList> list(
                InstantiateAs<IAdornmentList>(db, (*items)[i], IID_IADORNMENTLIST));
            if (!list) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            if (kAdd) {
                list->Add(cls->GetClassID(), order);
            } else if (!list->Remove(cls->GetClassID())) {
                return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            }
        }
    }
    PMString* CreateName() override {
        return new PMString(kAdd ? "Add Adornment" : "Remove Adornment", PMString::kNoTranslate);
    }
};

class AddAdornmentCmd : public AdornmentCmd<true> {
    using AdornmentCmd::AdornmentCmd;
};
CREATE_PMINTERFACE(AddAdornmentCmd, kAddAdornmentCmdImpl);

class RemoveAdornmentCmd : public AdornmentCmd<false> {
    using AdornmentCmd::AdornmentCmd;
};
CREATE_PMINTERFACE(RemoveAdornmentCmd, kRemoveAdornmentCmdImpl);

}  // namespace
}  // namespace pagehost::layout
