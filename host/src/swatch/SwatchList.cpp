// The swatch list of a workspace and its current swatches. Both are persistent add-ins of the
// session workspace and of every document's workspace.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "swatch/SwatchUseIndex.h"
#include "swatch/ICurrentSwatch.h"
#include "database/IDataBase.h"
#include "stream/IPMStream.h"
#include "swatch/ISwatchList.h"
#include "object/InterfacePtr.h"
#include "swatch/SwatchEdit.h"
#include "swatch/XferList.h"

namespace pagehost::swatch {
namespace {

constexpr ImplementationID kSwatchListImpl{0x32007};
constexpr ImplementationID kCurrentSwatchImpl{0x3200A};
constexpr ImplementationID kGraphicStateImpl{0x3200B};

class SwatchList : public CPMUnknown<ISwatchList> {
public:
    explicit SwatchList(IPMUnknown* boss) : CPMUnknown<ISwatchList>(boss) {}

    int32 CountSwatches() const override { return static_cast<int32>(named_.size()); }
    UID GetNthSwatch(int32 index) const override { return Nth(named_, index); }
    int32 IndexOfSwatch(UID uid) const override {
        if (!inNamed_.count(uid.Get())) return -1;
        auto it = std::find(named_.begin(), named_.end(), uid);
        return it == named_.end() ? -1 : static_cast<int32>(it - named_.begin());
    }
    UIDRef FindSwatch(const PMString& name) const override {
        if (stale_) Reindex();
        auto it = index_.find(name.GetUTF8String());
        return it == index_.end() ? UIDRef::gNull : UIDRef(::GetDataBase(this), it->second);
    }
    int32 CountColors() const override { return static_cast<int32>(colors_.size()); }
    UID GetNthColor(int32 index) const override { return Nth(colors_, index); }
    bool16 HasColor(UID uid) const override { return inColors_.count(uid.Get()) ? kTrue : kFalse; }
    UID GetStandardSwatch(StandardSwatch which) const override {
        const int i = static_cast<int>(which);
        return i >= 0 && i < 4 ? standard_[i] : kInvalidUID;
    }

    void AddSwatch(UID uid, bool16 named, int32 position) override {
        PreDirty();
        if (inColors_.insert(uid.Get()).second) colors_.push_back(uid);
        if (inNamed_.erase(uid.Get()))
            named_.erase(std::remove(named_.begin(), named_.end(), uid), named_.end());
        if (named) {
            inNamed_.insert(uid.Get());
            const auto at =
                position < 0 || position > CountSwatches() ? named_.end() : named_.begin() + position;
            named_.insert(at, uid);
        }
        stale_ = true;
    }
    void RemoveSwatch(UID uid) override {
        PreDirty();
        named_.erase(std::remove(named_.begin(), named_.end(), uid), named_.end());
        colors_.erase(std::remove(colors_.begin(), colors_.end(), uid), colors_.end());
        inNamed_.erase(uid.Get());
        inColors_.erase(uid.Get());
        stale_ = true;
    }
    void SetStandardSwatch(StandardSwatch which, UID uid) override {
        const int i = static_cast<int>(which);
        if (i < 0 || i >= 4) return;
        PreDirty();
        standard_[i] = uid;
    }
    void NameChanged() override {
        // Recorded, so that undoing a rename reads the list back and so reindexes it as well.
        PreDirty();
        stale_ = true;
    }

    void ReadWrite(IPMStream* s, ImplementationID) {
        XferUIDs(s, named_);
        XferUIDs(s, colors_);
        for (UID& uid : standard_) s->XferID(uid);
        if (s->IsReading()) {
            inNamed_ = Members(named_);
            inColors_ = Members(colors_);
        }
        stale_ = true;
    }

private:
    static std::unordered_set<uint32> Members(const std::vector<UID>& list) {
        std::unordered_set<uint32> members(list.size());
        for (const UID uid : list) members.insert(uid.Get());
        return members;
    }
    static UID Nth(const std::vector<UID>& list, int32 index) {
        return index >= 0 && index < static_cast<int32>(list.size()) ? list[static_cast<size_t>(index)]
                                                                     : kInvalidUID;
    }
    // Names to named swatches, so that finding by name does not read every swatch.
    void Reindex() const {
        index_.clear();
        IDataBase* db = ::GetDataBase(this);
        for (UID uid : named_) {
            if (const SwatchValues* v = ValuesOf(db, uid)) index_.emplace(v->name.GetUTF8String(), uid);
        }
        stale_ = false;
    }

    std::vector<UID> named_;
    std::vector<UID> colors_;
    // What named_ and colors_ hold, so that adding a swatch at the end costs the same in a list
    // of any length.
    std::unordered_set<uint32> inNamed_;
    std::unordered_set<uint32> inColors_;
    UID standard_[4];
    mutable std::unordered_map<std::string, UID> index_;
    mutable bool stale_ = true;
};
CREATE_PERSIST_PMINTERFACE(SwatchList, kSwatchListImpl);

class CurrentSwatch : public CPMUnknown<ICurrentSwatch> {
public:
    explicit CurrentSwatch(IPMUnknown* boss) : CPMUnknown<ICurrentSwatch>(boss) {}
    ClassID GetCurrentAttribute() const override { return attribute_; }
    UID GetCurrentSwatch() const override { return attribute_ == kStrokeSwatchAttrBoss ? stroke_ : fill_; }
    UID GetFillSwatch() const override { return fill_; }
    UID GetStrokeSwatch() const override { return stroke_; }
    void SetCurrentAttribute(ClassID attribute) override {
        if (attribute == attribute_ ||
            (attribute != kFillSwatchAttrBoss && attribute != kStrokeSwatchAttrBoss))
            return;
        PreDirty();
        attribute_ = attribute;
    }
    void SetFillSwatch(UID uid) override { Set(fill_, uid); }
    void SetStrokeSwatch(UID uid) override { Set(stroke_, uid); }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferID(attribute_);
        s->XferID(fill_);
        s->XferID(stroke_);
        if (s->IsReading()) NoteUses();
    }

private:
    void Set(UID& member, UID uid) {
        if (member == uid) return;
        PreDirty();
        member = uid;
        NoteUses();
    }
    void NoteUses() const { NoteSwatchUses(this, SwatchUseSource::kCurrentSwatch, {fill_, stroke_}); }
    ClassID attribute_ = kFillSwatchAttrBoss;
    UID fill_;
    UID stroke_;
};
CREATE_PERSIST_PMINTERFACE(CurrentSwatch, kCurrentSwatchImpl);

class GraphicState : public CPMUnknown<IGraphicState> {
public:
    explicit GraphicState(IPMUnknown* boss) : CPMUnknown<IGraphicState>(boss) {}
    ICurrentSwatch* QueryCurrentSwatch() const override {
        return static_cast<ICurrentSwatch*>(GetBoss()->QueryInterface(IID_ICURRENTSWATCH));
    }
};
CREATE_PMINTERFACE(GraphicState, kGraphicStateImpl);

}  // namespace
}  // namespace pagehost::swatch
