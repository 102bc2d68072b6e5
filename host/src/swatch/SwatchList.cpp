// The swatch list of a workspace and its current swatches. Both are persistent add-ins of the
// session workspace and of every document's workspace.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "command/RecordedLists.h"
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
#include "object/ImplementationAs.h"

namespace pagehost::swatch {
namespace {

// The IDs under which the classes below are registered at their CREATE_PERSIST_PMINTERFACE or
// CREATE_PMINTERFACE lines.
constexpr ImplementationID kSwatchListImpl{0x32007};
constexpr ImplementationID kCurrentSwatchImpl{0x3200A};
constexpr ImplementationID kGraphicStateImpl{0x3200B};

// A workspace may hold thousands of swatches: a swatch added, moved or removed is recorded for
// undo as that change, not as a copy of the lists, and names are indexed one change at a time.
class SwatchList : public CPMUnknown<ISwatchList> {
public:
    explicit SwatchList(IPMUnknown* boss) : CPMUnknown<ISwatchList>(boss) {}

    // Counting and positions cover named_ only, the swatches found by name; a colour added unnamed
    // is held only in colors_.
    int32 CountSwatches() const override { return named_.Count(); }
    UID GetNthSwatch(int32 index) const override { return named_.At(index); }
    int32 IndexOfSwatch(UID uid) const override { return named_.IndexOf(uid); }
    // The name lookup goes through index_, which is handed NameOf and Each to read names. A miss
    // answers UIDRef::gNull, whose null database is what AddToSwatchList tests while it searches
    // for a free name.
    UIDRef FindSwatch(const PMString& name) const override {
        const UID uid = index_.Find(name.GetUTF8String(), this, &NameOf, &Each);
        return uid == kInvalidUID ? UIDRef::gNull : UIDRef(::GetDataBase(this), uid);
    }
    int32 CountColors() const override { return colors_.Count(); }
    UID GetNthColor(int32 index) const override { return colors_.At(index); }
    bool16 HasColor(UID uid) const override { return colors_.Contains(uid) ? kTrue : kFalse; }
    // The four standard slots are indexed by the enum's value, and anything outside 0..3 answers
    // kInvalidUID.
    UID GetStandardSwatch(StandardSwatch which) const override {
        const int i = static_cast<int>(which);
        return i >= 0 && i < 4 ? standard_[i] : kInvalidUID;
    }

    // Every swatch added lands in colors_, appended at -1 unless it is already there. `named` then
    // inserts it into named_ at `position` or takes it out. So adding a named swatch again with
    // kFalse leaves it as an unnamed colour, still in colors_. Each list change is recorded
    // through a Holder, and the name index is told last.
    void AddSwatch(UID uid, bool16 named, int32 position) override {
        if (!colors_.Contains(uid)) colors_.Insert(uid, -1, Holder(&Colors));
        if (named)
            named_.Insert(uid, position, Holder(&Named));
        else
            named_.Remove(uid, Holder(&Named));
        NoteName(uid);
    }
    // Removing from named_ as well as colors_ keeps every uid of named_ inside colors_, which
    // AddSwatch also keeps.
    void RemoveSwatch(UID uid) override {
        named_.Remove(uid, Holder(&Named));
        colors_.Remove(uid, Holder(&Colors));
        NoteName(uid);
    }
    // An out-of-range slot is ignored before PreDirty, so it marks nothing dirty.
    void SetStandardSwatch(StandardSwatch which, UID uid) override {
        const int i = static_cast<int>(which);
        if (i < 0 || i >= 4) return;
        PreDirty();
        standard_[i] = uid;
    }
    void NameChanged() override {
        // Recorded, so that undoing a rename reads the list back and so reindexes it as well.
        PreDirty();
        index_.Invalidate();
    }

    // Write and read must keep this order: named_, colors_, then the four standard UIDs. The name
    // index is not streamed and is dropped after each transfer, since the names it held may no
    // longer match the lists.
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferUIDs(s, named_.Streamed());
        XferUIDs(s, colors_.Streamed());
        for (UID& uid : standard_) s->XferID(uid);
        index_.Invalidate();
    }

private:
    // The locators answer null for an implementation that is not a SwatchList, since dynamic_cast
    // then yields null.
    static SwatchList* Self(IPMUnknown* impl) { return dynamic_cast<SwatchList*>(impl); }
    static cmd::RecordedUIDList* Named(IPMUnknown* impl) {
        SwatchList* self = Self(impl);
        return self ? &self->named_ : nullptr;
    }
    static cmd::RecordedUIDList* Colors(IPMUnknown* impl) {
        SwatchList* self = Self(impl);
        return self ? &self->colors_ : nullptr;
    }
    static cmd::NameIndex* Index(IPMUnknown* impl) {
        SwatchList* self = Self(impl);
        return self ? &self->index_ : nullptr;
    }
    // A Holder bundles the boss, this implementation, the interface ID and a locator that finds
    // one member from an implementation.
    template <class T>
    cmd::Holder<T> Holder(T* (*locate)(IPMUnknown*)) {
        return {GetBoss(), this, IID_ISWATCHLIST, locate};
    }
    void NoteName(UID uid) { index_.Note(uid, Holder(&Index)); }

    // The named swatches are the ones found by name.
    static bool NameOf(const IPMUnknown* impl, UID uid, std::string& name) {
        // A uid held only in colors_, or one without values, answers false, so only named swatches
        // can be found by name.
        const auto* self = ImplementationAs<const SwatchList>(impl);
        if (!self->named_.Contains(uid)) return false;
        const SwatchValues* v = ValuesOf(::GetDataBase(self), uid);
        if (!v) return false;
        name = v->name.GetUTF8String();
        return true;
    }
    // Lists (uid, name) for each named swatch that has values, in named_ order, skipping any
    // without values.
    static std::vector<std::pair<UID, std::string>> Each(const IPMUnknown* impl) {
        const auto* self = ImplementationAs<const SwatchList>(impl);
        std::vector<std::pair<UID, std::string>> names;
        IDataBase* db = ::GetDataBase(self);
        for (UID uid : self->named_.UIDs()) {
            if (const SwatchValues* v = ValuesOf(db, uid)) names.emplace_back(uid, v->name.GetUTF8String());
        }
        return names;
    }

    // The named swatches in list order.
    cmd::RecordedUIDList named_;
    // Every swatch of the workspace, named or not.
    cmd::RecordedUIDList colors_;
    // The standard swatches, indexed by StandardSwatch values 0..3.
    UID standard_[4];
    // The name lookup for FindSwatch, refreshed change by change through NoteName and dropped on
    // rename or transfer.
    cmd::NameIndex index_;
};
CREATE_PERSIST_PMINTERFACE(SwatchList, kSwatchListImpl);

class CurrentSwatch : public CPMUnknown<ICurrentSwatch> {
public:
    explicit CurrentSwatch(IPMUnknown* boss) : CPMUnknown<ICurrentSwatch>(boss) {}
    ClassID GetCurrentAttribute() const override { return attribute_; }
    // Any attribute other than the stroke boss answers the fill swatch.
    UID GetCurrentSwatch() const override { return attribute_ == kStrokeSwatchAttrBoss ? stroke_ : fill_; }
    UID GetFillSwatch() const override { return fill_; }
    UID GetStrokeSwatch() const override { return stroke_; }
    // A repeated value, or any class but the fill or stroke boss, returns before PreDirty, so only
    // those two are ever stored here.
    void SetCurrentAttribute(ClassID attribute) override {
        if (attribute == attribute_ ||
            (attribute != kFillSwatchAttrBoss && attribute != kStrokeSwatchAttrBoss))
            return;
        PreDirty();
        attribute_ = attribute;
    }
    void SetFillSwatch(UID uid) override { Set(fill_, uid); }
    void SetStrokeSwatch(UID uid) override { Set(stroke_, uid); }
    // The use index is not persistent, so reading reports both swatches to it again.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferID(attribute_);
        s->XferID(fill_);
        s->XferID(stroke_);
        if (s->IsReading()) NoteUses();
    }

private:
    // An unchanged value returns before PreDirty, leaving nothing dirty. After a change, both
    // swatches are reported anew.
    void Set(UID& member, UID uid) {
        if (member == uid) return;
        PreDirty();
        member = uid;
        NoteUses();
    }
    // This replaces the entry for this object under kCurrentSwatch with fill and stroke; the index
    // drops kInvalidUID entries.
    void NoteUses() const { NoteSwatchUses(this, SwatchUseSource::kCurrentSwatch, {fill_, stroke_}); }
    ClassID attribute_ = kFillSwatchAttrBoss;
    UID fill_;
    UID stroke_;
};
CREATE_PERSIST_PMINTERFACE(CurrentSwatch, kCurrentSwatchImpl);

class GraphicState : public CPMUnknown<IGraphicState> {
public:
    explicit GraphicState(IPMUnknown* boss) : CPMUnknown<IGraphicState>(boss) {}
    // The interface is queried on this same boss, and forget() hands its reference to the caller,
    // who must release it.
    ICurrentSwatch* QueryCurrentSwatch() const override {
        return QueryAs<ICurrentSwatch>(GetBoss()).forget();
    }
};
CREATE_PMINTERFACE(GraphicState, kGraphicStateImpl);

}  // namespace
}  // namespace pagehost::swatch
