// The persistent objects of the layout model: the document's lists (spreads, master spreads,
// layers, sections, its layout settings), and the hierarchy, geometry, transform, margins,
// master, spread-layer, label and layer implementations of spreads, pages and page items. Each
// setter records the old state (PreDirty) so that commands undo and redo it; each streams what
// it holds so the document file keeps it.
#include <algorithm>
#include <limits>
#include <typeinfo>
#include <vector>

#include "command/RecordedLists.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "document/IDocumentLayer.h"
#include "layout/IDocumentLayout.h"
#include "database/DataInterfaces.h"
#include "layout/INewDocCmdData.h"
#include "layout/INewPageItemCmdData.h"
#include "layout/IEmbeddedColorList.h"
#include "swatch/SwatchUseIndex.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ItemPaths.h"
#include "document/ILayerList.h"
#include "layout/ILayoutCmdData.h"
#include "layout/IMargins.h"
#include "stream/IPMStream.h"
#include "layout/IPageItemLabel.h"
#include "layout/ISectionList.h"
#include "layout/ISpreadLayer.h"
#include "layout/ISpreadList.h"
#include "object/InterfacePtr.h"
#include "LayoutImpls.h"
#include "layout/ChangeMarks.h"
#include "document/NameIndex.h"

namespace pagehost::layout {

// Transfers one coordinate in either direction. On reading, a value that IsCoordinate rejects once
// halved puts the stream into failure, and callers see that through the stream state. On writing,
// the value passes through unchanged.
void XferCoordinate(IPMStream* s, PMReal& v) {
    s->XferReal(v);
    if (s->IsReading() && !IsCoordinate(v.GetValue() / 2)) s->SetStreamState(kStreamStateFailure);
}

namespace {

// Writes a count, then each UID as four bytes. Reading clears `uids` first and stops as soon as
// the stream leaves the good state, so a wrong count yields a short list rather than endless
// appends. A negative count reads nothing. An empty list writes only its count.
void XferUIDs(IPMStream* s, std::vector<UID>& uids) {
    int32 count = static_cast<int32>(uids.size());
    s->XferInt32(count);
    if (s->IsReading()) {
        uids.clear();
        // A damaged count ends with the stream's bytes, not with the memory.
        for (int32 i = 0; i < count && s->GetStreamState() == kStreamStateGood; ++i) {
            uint32 v = 0;
            s->XferInt32(v);
            uids.push_back(UID(v));
        }
    } else {
        // In one piece, as XferInt32 would write each (little-endian): the undo machinery streams
        // a spread layer's or a pages layer's whole list before each change to it.
        std::vector<uint8> bytes(uids.size() * 4);
        // Each UID is split into bytes with the lowest first. For example, UID 258 is written as
        // 2, 1, 0, 0, which is the same byte order the reading path's XferInt32 expects.
        for (size_t i = 0; i < uids.size(); ++i) {
            const uint32 v = uids[i].Get();
            for (size_t b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<uint8>(v >> (8 * b));
        }
        // XferByte is skipped for an empty list, so no zero-length transfer is asked for.
        if (!bytes.empty()) s->XferByte(bytes.data(), static_cast<int32>(bytes.size()));
    }
}

// Goes through a uint32 so one call serves both reading and writing. When writing, `uid` is
// rebuilt from the same value and does not change.
void XferUID(IPMStream* s, UID& uid) {
    uint32 v = uid.Get();
    s->XferInt32(v);
    uid = UID(v);
}

// The order on the stream is left, top, right, bottom, and reading depends on it. Each side gets
// the coordinate check. The rectangle is rebuilt from the four values, so writing leaves it as it
// was.
void XferRect(IPMStream* s, PMRect& r) {
    PMReal l = r.Left(), t = r.Top(), rt = r.Right(), b = r.Bottom();
    XferCoordinate(s, l);
    XferCoordinate(s, t);
    XferCoordinate(s, rt);
    XferCoordinate(s, b);
    r = PMRect(l, t, rt, b);
}

// Six values in the order A, B, C, D, then x and y translation. A reading failure on any of them
// leaves a matrix built from whatever values were read.
void XferMatrix(IPMStream* s, PMMatrix& m) {
    PMReal v[6] = {m.A(), m.B(), m.C(), m.D(), m.GetXTranslation(), m.GetYTranslation()};
    for (PMReal& x : v) XferCoordinate(s, x);
    m = PMMatrix(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// The four sides and the gutter are checked as coordinates. The column count is transferred
// without any range check here.
void XferMargins(IPMStream* s, PageMargins& m) {
    XferCoordinate(s, m.left);
    XferCoordinate(s, m.top);
    XferCoordinate(s, m.right);
    XferCoordinate(s, m.bottom);
    s->XferInt32(m.columns);
    XferCoordinate(s, m.gutter);
}

// A linear search that returns the first position of `uid`, or -1 when it is absent.
int32 IndexIn(const std::vector<UID>& uids, UID uid) {
    auto it = std::find(uids.begin(), uids.end(), uid);
    return it == uids.end() ? -1 : static_cast<int32>(it - uids.begin());
}

// The document's lists are recorded lists: a spread or layer added, removed or moved records only
// itself for undo, not a copy of the list, so the thousandth spread or layer costs what the first
// did.
template <class I>
class UIDListImpl : public CPMUnknown<I> {
public:
    explicit UIDListImpl(IPMUnknown* boss) : CPMUnknown<I>(boss) {}
    // The list itself holds the spreads. The interface names are shared with the master spread
    // list, which uses this same template.
    int32 GetSpreadCount() const override { return uids_.Count(); }
    UID GetNthSpreadUID(int32 n) const override { return uids_.At(n); }
    int32 GetSpreadIndex(UID spread) const override { return uids_.IndexOf(spread); }
    void InsertSpread(UID spread, int32 at) override {
        // Where the list starts to differ: where the spread was, or where it goes.
        const int32 was = uids_.IndexOf(spread);
        // `left` is the list's length once the spread is taken out. A negative `at` or one past
        // the end counts as that end. For example, with five spreads, moving the one at index 3 to
        // index 1 gives was 3, left 4, to 1, so Changed(1). A new spread with at -1 gives was -1,
        // left 5, so Changed(5).
        const int32 left = uids_.Count() - (was >= 0 ? 1 : 0);
        const int32 to = at < 0 || at > left ? left : at;
        Changed(static_cast<size_t>(was >= 0 ? std::min(was, to) : to));
        uids_.Insert(spread, at, Holder());
    }
    void RemoveSpread(UID spread) override {
        const int32 was = uids_.IndexOf(spread);
        // An absent spread records nothing and does not move the change mark.
        if (was < 0) return;
        Changed(static_cast<size_t>(was));
        uids_.Remove(spread, Holder());
    }
    const std::vector<UID>& UIDs() const { return uids_.UIDs(); }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // Reading replaces the whole list, so any index may differ and Changed(0) is reported.
        XferUIDs(s, uids_.Streamed());
        if (s->IsReading()) Changed(0);
    }

protected:
    /// The list may differ from index `from` on.
    virtual void Changed(size_t) {}

private:
    // Undo and redo of a change find the list here; what they change is not known beforehand.
    static cmd::RecordedUIDList* List(IPMUnknown* impl) {
        // The callback gets the boss's interface as IPMUnknown. A failed cast means the
        // implementation is not this one, and null is returned.
        auto* self = dynamic_cast<UIDListImpl*>(impl);
        if (!self) return nullptr;
        // An undo or redo may touch any index, so the whole list is marked from 0.
        self->Changed(0);
        return &self->uids_;
    }
    cmd::Holder<cmd::RecordedUIDList> Holder() {
        // Ties the recorded list to this boss, this implementation and the interface's default
        // IID, so undo can find it again through `List`.
        return {CPMUnknown<I>::GetBoss(), this, PMIID(I::kDefaultIID), &List};
    }
    cmd::RecordedUIDList uids_;
};

class SpreadList : public UIDListImpl<ISpreadList> {
public:
    using UIDListImpl::UIDListImpl;
    // Kept placement state whose `listFrom` is lowered by `Changed`.
    SpreadsPlacement placement;

private:
    // Takes the minimum, so several changes between two reads keep the lowest index. For example,
    // changes at 4 and then at 2 leave `listFrom` at 2.
    void Changed(size_t from) override { placement.listFrom = std::min(placement.listFrom, from); }
};
CREATE_PERSIST_PMINTERFACE(SpreadList, kSpreadListImpl);

}  // namespace

// Matches the exact dynamic type. Any other implementation of ISpreadList, including a subclass,
// gets null.
SpreadsPlacement* KeptPlacement(ISpreadList* list) {
    return list && typeid(*list) == typeid(SpreadList) ? &static_cast<SpreadList*>(list)->placement : nullptr;
}

// For this model's own list, returns a reference to its vector without copying. Otherwise it fills
// `copy` one spread at a time and returns that, so the caller must keep `copy` alive as long as it
// uses the result. A null list yields an empty `copy`.
const std::vector<UID>& SpreadUIDs(ISpreadList* list, std::vector<UID>& copy) {
    if (list && typeid(*list) == typeid(SpreadList)) return static_cast<SpreadList*>(list)->UIDs();
    copy.clear();
    for (int32 i = 0; list && i < list->GetSpreadCount(); ++i) copy.push_back(list->GetNthSpreadUID(i));
    return copy;
}

namespace {

// Does not override Changed, so its changes keep no placement mark.
class MasterSpreadList : public UIDListImpl<IMasterSpreadList> {
    using UIDListImpl::UIDListImpl;
};
CREATE_PERSIST_PMINTERFACE(MasterSpreadList, kMasterSpreadListImpl);

class LayerList : public CPMUnknown<ILayerList> {
public:
    explicit LayerList(IPMUnknown* boss) : CPMUnknown<ILayerList>(boss) {}
    int32 GetCount() const override { return layers_.Count(); }
    UID GetNthLayerUID(int32 n) const override { return layers_.At(n); }
    int32 GetLayerIndex(UID layer) const override { return layers_.IndexOf(layer); }
    // Looks the name up across the whole database's layers of that class. A layer not in this
    // list, or no match, gives kInvalidUID.
    UID FindByName(const PMString& name) const override {
        const UID uid = document::FindNamed(::GetDataBase(this), kDocLayerClass, name);
        return layers_.Contains(uid) ? uid : kInvalidUID;
    }
    UID GetActiveLayerUID() const override {
        // The stored active UID may name a layer that was removed since. Only a member of the list
        // is reported.
        return layers_.Contains(active_.Get()) ? active_.Get() : kInvalidUID;
    }
    void InsertLayer(UID layer, int32 at) override { layers_.Insert(layer, at, ListHolder()); }
    void RemoveLayer(UID layer) override { layers_.Remove(layer, ListHolder()); }
    void SetActiveLayerUID(UID layer) override { active_.Set(layer, ActiveHolder()); }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // The list is written before the active layer, and reading depends on that order.
        XferUIDs(s, layers_.Streamed());
        XferUID(s, active_.Streamed());
    }

private:
    // Undo and redo of a change find the list and the active layer here.
    static cmd::RecordedUIDList* List(IPMUnknown* impl) {
        // Both callbacks check the dynamic type, as the list's callback does, and return null for
        // another implementation.
        auto* self = dynamic_cast<LayerList*>(impl);
        return self ? &self->layers_ : nullptr;
    }
    static cmd::RecordedUID* Active(IPMUnknown* impl) {
        auto* self = dynamic_cast<LayerList*>(impl);
        return self ? &self->active_ : nullptr;
    }
    cmd::Holder<cmd::RecordedUIDList> ListHolder() { return {GetBoss(), this, IID_ILAYERLIST, &List}; }
    cmd::Holder<cmd::RecordedUID> ActiveHolder() { return {GetBoss(), this, IID_ILAYERLIST, &Active}; }

    cmd::RecordedUIDList layers_;
    cmd::RecordedUID active_;
};
CREATE_PERSIST_PMINTERFACE(LayerList, kLayerListImpl);

class DocumentLayer : public CPMUnknown<IDocumentLayer> {
public:
    explicit DocumentLayer(IPMUnknown* boss) : CPMUnknown<IDocumentLayer>(boss) {}
    const PMString& GetName() const override { return name_; }
    void SetName(const PMString& name) override {
        // PreDirty runs before the field changes, so undo records the old name.
        PreDirty();
        name_ = name;
        // Keeps the name index that FindByName searches in step with the new name. Reading does
        // the same below.
        document::NoteName(this, name_);
    }
    bool16 IsUserLayer() const override { return user_; }
    void SetUserLayer(bool16 user) override { Change(user_, user); }
    bool16 IsVisible() const override { return visible_; }
    void SetVisible(bool16 visible) override { Change(visible_, visible); }
    bool16 IsLocked() const override { return locked_; }
    void SetLocked(bool16 locked) override { Change(locked_, locked); }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // The name comes first, then user, visible and locked, in that order.
        name_.ReadWrite(s);
        s->XferBool(user_);
        s->XferBool(visible_);
        s->XferBool(locked_);
        if (s->IsReading()) document::NoteName(this, name_);
    }

private:
    // Normalises any nonzero value to kTrue, so the stored flag is always exactly kTrue or kFalse.
    void Change(bool16& field, bool16 value) {
        PreDirty();
        field = value ? kTrue : kFalse;
    }
    PMString name_;
    // A new layer is a visible, unlocked user layer.
    bool16 user_ = kTrue;
    bool16 visible_ = kTrue;
    bool16 locked_ = kFalse;
};
CREATE_PERSIST_PMINTERFACE(DocumentLayer, kDocumentLayerImpl);

class SectionList : public CPMUnknown<ISectionList> {
public:
    explicit SectionList(IPMUnknown* boss) : CPMUnknown<ISectionList>(boss) {}
    int32 GetSectionCount() const override { return static_cast<int32>(Sections().size()); }
    UID GetSectionFirstPage(int32 n) const override {
        const auto sections = Sections();
        return n >= 0 && n < static_cast<int32>(sections.size()) ? sections[static_cast<size_t>(n)].first
                                                                 : kInvalidUID;
    }
    // The pages from section n's first page up to the next section's first page, or to the
    // document's end for the last section. For example, with 10 pages and sections starting at
    // indexes 0 and 4, section 0 has 4 pages and section 1 has 6. The second parameter is ignored.
    int32 GetSectionPageCount(int32 n, int32) const override {
        const auto sections = Sections();
        if (n < 0 || n >= static_cast<int32>(sections.size())) return 0;
        const std::vector<UID> pages = DocumentPages(::GetDataBase(this));
        const int32 first = IndexIn(pages, sections[static_cast<size_t>(n)].first);
        const int32 next = n + 1 < static_cast<int32>(sections.size())
                               ? IndexIn(pages, sections[static_cast<size_t>(n) + 1].first)
                               : static_cast<int32>(pages.size());
        return next - first;
    }
    PMString GetSectionPrefix(int32 n) const override {
        const Entry* e = EntryOf(n);
        return e ? e->prefix : PMString();
    }
    int32 GetSectionStartNumber(int32 n) const override {
        const Entry* e = EntryOf(n);
        if (!e) return 0;
        // A positive start is used as it is. A start of 0 means the section continues from the one
        // before.
        if (e->start > 0) return e->start;
        // No start number given: the section continues the numbering of the one before it. A
        // start is at most kMaxSectionStart and a document has far fewer pages than int32 counts,
        // yet the sum is made wide and bounded, so that it can never wrap.
        if (n == 0) return 1;
        // Recurses once per earlier section that continues. For example, section 0 continuing
        // begins at 1 and has 4 pages, so a continuing section 1 begins at 1 + 4 = 5.
        const int64 continued =
            static_cast<int64>(GetSectionStartNumber(n - 1)) + GetSectionPageCount(n - 1, 0);
        return static_cast<int32>(std::min<int64>(continued, std::numeric_limits<int32>::max()));
    }
    // The pages are recomputed from the document on each call. A page outside the document gives
    // -1.
    int32 GetSectionIndexOfPage(UID page) const override {
        const std::vector<UID> pages = DocumentPages(::GetDataBase(this));
        const int32 index = IndexIn(pages, page);
        if (index < 0) return -1;
        const auto sections = Sections();
        int32 found = -1;
        // Sections come in page order, so the last section starting at or before the page is the
        // one that holds it.
        for (size_t i = 0; i < sections.size(); ++i) {
            if (IndexIn(pages, sections[i].first) <= index) found = static_cast<int32>(i);
        }
        return found;
    }
    void SetSection(UID firstPage, const PMString& prefix, int32 startNumber) override {
        PreDirty();
        // Starts are clamped to the range 0 to kMaxSectionStart, which matches what ReadWrite
        // accepts. An entry for a page that already has one is replaced, so one page never gets
        // two entries from this setter.
        startNumber = std::clamp<int32>(startNumber, 0, kMaxSectionStart);  // its readers refuse or mend more
        for (Entry& e : entries_) {
            if (e.page == firstPage) {
                e.prefix = prefix;
                e.start = startNumber;
                return;
            }
        }
        // The page is not checked here. Entries for pages outside the document stay stored, and
        // Sections skips them.
        entries_.push_back(Entry{firstPage, prefix, startNumber});
    }
    void RemoveSectionsOf(UID page) override {
        // Only the first entry that names `page` is removed. Nothing is recorded when no entry
        // names it.
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.page == page; });
        if (it == entries_.end()) return;
        PreDirty();
        entries_.erase(it);
    }
    // Returns -1 when no entry names the page, otherwise its start with 0 meaning continue. This
    // reads the entries directly, not the computed sections.
    int32 GetStartNumberAt(UID page) const override {
        for (const Entry& e : entries_) {
            if (e.page == page) return std::max<int32>(0, e.start);
        }
        return -1;
    }
    /// The pages that start a section with the numbers they give, as set (0: continue).
    std::vector<std::pair<UID, int32>> Starts() const {
        std::vector<std::pair<UID, int32>> starts;
        for (const Entry& e : entries_) starts.emplace_back(e.page, e.start);
        return starts;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 count = static_cast<int32>(entries_.size());
        s->XferInt32(count);
        // The count is clamped to the range 0 to 1 << 20 before allocating. A damaged count
        // therefore cannot request an unbounded vector, and a negative one reads no entries.
        if (s->IsReading())
            entries_.assign(static_cast<size_t>(std::max<int32>(0, std::min<int32>(count, 1 << 20))),
                            Entry{});
        for (Entry& e : entries_) {
            XferUID(s, e.page);
            e.prefix.ReadWrite(s);
            s->XferInt32(e.start);
            // A start outside the range SetSection can store fails the stream. The entry is still
            // kept as read.
            if (s->IsReading() && (e.start < 0 || e.start > kMaxSectionStart))
                s->SetStreamState(kStreamStateFailure);
        }
    }

private:
    struct Entry {
        UID page;
        PMString prefix;
        int32 start = 0;  // 0: continue the numbering
    };
    // Sections in page order; the first page always starts one, with the first entry's prefix
    // and numbering when that entry names it, else without prefix from 1.
    std::vector<std::pair<UID, const Entry*>> Sections() const {
        std::vector<std::pair<UID, const Entry*>> result;
        const std::vector<UID> pages = DocumentPages(::GetDataBase(this));
        if (pages.empty()) return result;
        std::vector<std::pair<int32, const Entry*>> starts;
        for (const Entry& e : entries_) {
            // Entries whose page is not in the document are dropped here.
            const int32 index = IndexIn(pages, e.page);
            if (index >= 0) starts.push_back({index, &e});
        }
        std::sort(starts.begin(), starts.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // When no entry names the first page, a section without an entry is added for it. EntryOf
        // then gives it the empty default entry, meaning no prefix and numbering from 1.
        if (starts.empty() || starts.front().first != 0) result.push_back({pages.front(), nullptr});
        for (const auto& [index, e] : starts) result.push_back({pages[static_cast<size_t>(index)], e});
        return result;
    }
    const Entry* EntryOf(int32 n) const {
        // A default Entry with an empty prefix and start 0. This is what section 0 gets when no
        // entry names the document's first page.
        static const Entry kNone;
        const auto sections = Sections();
        if (n < 0 || n >= static_cast<int32>(sections.size())) return nullptr;
        const Entry* e = sections[static_cast<size_t>(n)].second;
        return e ? e : &kNone;
    }
    std::vector<Entry> entries_;
};
CREATE_PERSIST_PMINTERFACE(SectionList, kSectionListImpl);
}  // namespace

std::vector<std::pair<UID, int32>> SectionStartEntries(ISectionList* list) {
    // Like KeptPlacement, this only answers for this exact implementation. Any other gives an
    // empty vector.
    return list && typeid(*list) == typeid(SectionList) ? static_cast<SectionList*>(list)->Starts()
                                                        : std::vector<std::pair<UID, int32>>();
}

namespace {

class DocumentLayout : public CPMUnknown<IDocumentLayout> {
public:
    explicit DocumentLayout(IPMUnknown* boss) : CPMUnknown<IDocumentLayout>(boss) {}
    const DocumentLayoutSettings& Get() const override { return settings_; }
    void Set(const DocumentLayoutSettings& settings) override {
        // The whole settings block is recorded and replaced at once.
        PreDirty();
        settings_ = settings;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // Width, height, facing pages, pages per spread, then margins. Only the sizes and margins
        // are coordinate-checked. `pagesPerSpread` is taken as read.
        XferCoordinate(s, settings_.pageWidth);
        XferCoordinate(s, settings_.pageHeight);
        s->XferBool(settings_.facingPages);
        s->XferInt32(settings_.pagesPerSpread);
        XferMargins(s, settings_.margins);
    }

private:
    DocumentLayoutSettings settings_;
};
CREATE_PERSIST_PMINTERFACE(DocumentLayout, kDocumentLayoutImpl);

// The children are a recorded list: a child added, removed or moved records only itself for
// undo, not a copy of the list, so the thousandth page or frame under one spread layer costs
// what the first did. The parent is recorded as a state, as before.
class Hierarchy : public CPMUnknown<IHierarchy> {
public:
    explicit Hierarchy(IPMUnknown* boss) : CPMUnknown<IHierarchy>(boss) {}
    int32 GetChildCount() const override { return children_.Count(); }
    UID GetChildUID(int32 n) const override { return children_.At(n); }
    int32 GetChildIndex(UID child) const override { return children_.IndexOf(child); }
    UID GetParentUID() const override { return parent_; }
    UID GetSpreadUID() const override {
        IDataBase* db = ::GetDataBase(this);
        UID uid = ::GetUID(this);
        // Starts from this object itself and follows parents until a spread or master spread is
        // found. It gives kInvalidUID when a level has no hierarchy or after 1000 steps, which
        // also ends a parent cycle.
        for (int guard = 0; db && uid != kInvalidUID && guard < 1000; ++guard) {
            const ClassID cls = db->GetClass(uid);
            if (cls == kSpreadBoss || cls == kMasterSpreadBoss) return uid;
            InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(db, uid, IID_IHIERARCHY));
            uid = h ? h->GetParentUID() : kInvalidUID;
        }
        return kInvalidUID;
    }
    UID GetLayerUID() const override {
        IDataBase* db = ::GetDataBase(this);
        UID uid = ::GetUID(this);
        // Walks up the same way, stopping at the first spread layer.
        for (int guard = 0; db && uid != kInvalidUID && guard < 1000; ++guard) {
            if (db->GetClass(uid) == kSpreadLayerBoss) return uid;
            InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(db, uid, IID_IHIERARCHY));
            uid = h ? h->GetParentUID() : kInvalidUID;
        }
        return kInvalidUID;
    }
    UIDRef GetRootPageItem() const override {
        IDataBase* db = ::GetDataBase(this);
        UID uid = ::GetUID(this);
        // An image or placed graphic inside a frame stands for the frame that holds it.
        if (db && IsContentClass(db->GetClass(uid)) && parent_ != kInvalidUID &&
            db->GetClass(parent_) == kSplineItemBoss)
            uid = parent_;
        return UIDRef(db, uid);
    }
    // Walks the tree depth first with each child before its own children. Children carrying `iid`
    // are appended, and a child without it is still descended into. This object itself is never
    // added.
    void GetDescendants(UIDList* list, PMIID iid) const override {
        IDataBase* db = ::GetDataBase(this);
        if (!db || !list) return;
        for (const UID child : children_.UIDs()) {
            InterfacePtr<IPMUnknown> carries(db->Instantiate(child, iid));
            if (carries) list->Append(child);
            InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(db, child, IID_IHIERARCHY));
            if (h) h->GetDescendants(list, iid);
        }
    }
    void SetParentUID(UID parent) override {
        // PreDirty comes first so that undo can restore the old parent. The layout change is noted
        // after the field is set.
        PreDirty();
        parent_ = parent;
        NoteLayoutChange(this);
    }
    void AddChild(UID child, int32 at) override {
        // The recorded list records the insert for undo. Noting the change afterwards marks this
        // object for those that follow the layout.
        children_.Insert(child, at, Holder());
        NoteLayoutChange(this);
    }
    void RemoveChild(UID child) override {
        children_.Remove(child, Holder());
        NoteLayoutChange(this);
    }
    const std::vector<UID>& GetChildren() const override { return children_.UIDs(); }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // The parent comes first, then the children. Reading notes a layout change because the
        // whole hierarchy was replaced.
        XferUID(s, parent_);
        XferUIDs(s, children_.Streamed());
        if (s->IsReading()) NoteLayoutChange(this);
    }

private:
    // Undo and redo of a child's move find the list here; the move is a layout change as any
    // other, noted for those that follow the layout (a story's frames).
    static cmd::RecordedUIDList* Children(IPMUnknown* impl) {
        auto* self = dynamic_cast<Hierarchy*>(impl);
        if (!self) return nullptr;
        // An undo or redo of a child move changes the layout as well, so it is noted before the
        // list is handed back.
        NoteLayoutChange(self);
        return &self->children_;
    }
    cmd::Holder<cmd::RecordedUIDList> Holder() { return {GetBoss(), this, IID_IHIERARCHY, &Children}; }

    UID parent_;
    cmd::RecordedUIDList children_;
};
CREATE_PERSIST_PMINTERFACE(Hierarchy, kHierarchyImpl);

class Geometry : public CPMUnknown<IGeometry> {
public:
    explicit Geometry(IPMUnknown* boss) : CPMUnknown<IGeometry>(boss) {}
    PMRect GetPathBoundingBox() const override { return bounds_; }
    PMRect GetBBox(const PMMatrix& m) const override {
        // Turned or slanted, a path of its own is boxed as drawn, not as its turned bounds.
        if (m.B() != PMReal(0) || m.C() != PMReal(0)) {
            InterfacePtr<IPathGeometry> path(this, UseDefaultIID());
            PMRect drawn;
            // Falls back to transforming the stored box when the boss has no path geometry, has no
            // path, or DrawnBounds fails.
            if (path && path->HasPath() && DrawnBounds(TransformPaths(path->GetPaths(), m), drawn))
                return drawn;
        }
        return m.Transform(bounds_);
    }
    void SetPathBoundingBox(const PMRect& r) override {
        // An equal box records nothing and notes no change.
        if (r == bounds_) return;
        PreDirty();
        bounds_ = r;
        NoteLayoutChange(this);
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferRect(s, bounds_);
        if (s->IsReading()) NoteLayoutChange(this);
    }

private:
    PMRect bounds_;
};
CREATE_PERSIST_PMINTERFACE(Geometry, kGeometryImpl);

class Transform : public CPMUnknown<ITransform> {
public:
    explicit Transform(IPMUnknown* boss) : CPMUnknown<ITransform>(boss) {}
    PMMatrix GetInnerToParentMatrix() const override { return matrix_; }
    void SetInnerToParentMatrix(const PMMatrix& m) override {
        // An equal matrix records nothing and notes no change.
        if (m == matrix_) return;
        PreDirty();
        matrix_ = m;
        NoteLayoutChange(this);
    }
    // Both chains start from this item's own matrix. The pasteboard chain also includes the
    // spread's matrix, while the spread chain stops below the spread.
    PMMatrix GetInnerToPasteboardMatrix() const override { return Chain(true); }
    PMMatrix GetInnerToSpreadMatrix() const override { return Chain(false); }
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferMatrix(s, matrix_);
        if (s->IsReading()) NoteLayoutChange(this);
    }

private:
    // Scans ask every item's bounds, often several times: each level's transform and hierarchy
    // come from its one boss, looked up once.
    PMMatrix Chain(bool includeSpread) const {
        const UIDRef self = ::GetUIDRef(this);
        IDataBase* db = self.GetDataBase();
        PMMatrix m;
        UID uid = self.GetUID();
        for (int guard = 0; db && uid != kInvalidUID && guard < 1000; ++guard) {
            const ClassID cls = db->GetClass(uid);
            // Master spreads end the walk as spreads do.
            const bool spread = cls == kSpreadBoss || cls == kMasterSpreadBoss;
            if (spread && !includeSpread) break;
            InterfacePtr<ITransform> t(
                guard == 0 ? AddRefed(this) : InstantiateAs<ITransform>(db, uid, IID_ITRANSFORM).forget());
            // Each parent's matrix is concatenated after the child's, in order from the item
            // outward.
            if (t) m.Concat(t->GetInnerToParentMatrix());
            // The spread's matrix is already included at this point when `includeSpread` is set.
            if (spread) break;
            // The hierarchy comes from the same boss as `t` when there is one, so each level is
            // looked up once.
            InterfacePtr<IHierarchy> h(t ? QueryAs<IHierarchy>(t, IID_IHIERARCHY)
                                         : InstantiateAs<IHierarchy>(db, uid, IID_IHIERARCHY));
            uid = h ? h->GetParentUID() : kInvalidUID;
        }
        return m;
    }
    static ITransform* AddRefed(const Transform* self) {
        self->AddRef();
        return const_cast<Transform*>(self);
    }
    PMMatrix matrix_;
};
CREATE_PERSIST_PMINTERFACE(Transform, kTransformImpl);

class Margins : public CPMUnknown<IMargins> {
public:
    explicit Margins(IPMUnknown* boss) : CPMUnknown<IMargins>(boss) {}
    // Any null output pointer is skipped. The last parameter is ignored.
    void GetMargins(PMReal* left, PMReal* top, PMReal* right, PMReal* bottom, int32) const override {
        if (left) *left = margins_.left;
        if (top) *top = margins_.top;
        if (right) *right = margins_.right;
        if (bottom) *bottom = margins_.bottom;
    }
    PageMargins Get() const override { return margins_; }
    void Set(const PageMargins& margins) override {
        PreDirty();
        margins_ = margins;
    }
    void ReadWrite(IPMStream* s, ImplementationID) { XferMargins(s, margins_); }

private:
    PageMargins margins_;
};
CREATE_PERSIST_PMINTERFACE(Margins, kMarginsImpl);

class MasterPage : public CPMUnknown<IMasterPage> {
public:
    explicit MasterPage(IPMUnknown* boss) : CPMUnknown<IMasterPage>(boss) {}
    UID GetMasterSpreadUID() const override { return master_; }
    void SetMasterSpreadUID(UID master) override {
        PreDirty();
        master_ = master;
    }
    void ReadWrite(IPMStream* s, ImplementationID) { XferUID(s, master_); }

private:
    UID master_;
};
CREATE_PERSIST_PMINTERFACE(MasterPage, kMasterPageImpl);

class SpreadLayer : public CPMUnknown<ISpreadLayer> {
public:
    explicit SpreadLayer(IPMUnknown* boss) : CPMUnknown<ISpreadLayer>(boss) {}
    UID GetDocLayerUID() const override { return layer_; }
    bool16 IsGuideLayer() const override { return guide_; }
    void Set(UID layer, bool16 guide) override {
        PreDirty();
        layer_ = layer;
        // Normalised to kTrue or kFalse, as in DocumentLayer.
        guide_ = guide ? kTrue : kFalse;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferUID(s, layer_);
        s->XferBool(guide_);
    }

private:
    UID layer_;
    bool16 guide_ = kFalse;
};
CREATE_PERSIST_PMINTERFACE(SpreadLayer, kSpreadLayerImpl);

class PageItemLabel : public CPMUnknown<IPageItemLabel> {
public:
    explicit PageItemLabel(IPMUnknown* boss) : CPMUnknown<IPageItemLabel>(boss) {}
    const PMString& GetLabel() const override { return label_; }
    void SetLabel(const PMString& label) override {
        PreDirty();
        label_ = label;
        // Every label set here is marked as not translatable.
        label_.SetTranslatable(kFalse);
    }
    void ReadWrite(IPMStream* s, ImplementationID) { label_.ReadWrite(s); }

private:
    PMString label_;
};
CREATE_PERSIST_PMINTERFACE(PageItemLabel, kPageItemLabelImpl);

class EmbeddedColorList : public CPMUnknown<IEmbeddedColorList> {
public:
    explicit EmbeddedColorList(IPMUnknown* boss) : CPMUnknown<IEmbeddedColorList>(boss) {}
    const std::vector<UID>& GetColors() const override { return colors_; }
    void SetColors(const std::vector<UID>& colors) override {
        PreDirty();
        colors_ = colors;
        // Setting the colors and reading them both report the swatches used, so the swatch use
        // index matches the list.
        swatch::NoteSwatchUses(this, swatch::SwatchUseSource::kEmbeddedColors, colors_);
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferUIDs(s, colors_);
        if (s->IsReading()) swatch::NoteSwatchUses(this, swatch::SwatchUseSource::kEmbeddedColors, colors_);
    }

private:
    std::vector<UID> colors_;
};
CREATE_PERSIST_PMINTERFACE(EmbeddedColorList, kEmbeddedColorListImpl);

class LayoutCmdData : public CPMUnknown<ILayoutCmdData> {
public:
    explicit LayoutCmdData(IPMUnknown* boss) : CPMUnknown<ILayoutCmdData>(boss) {}
    // `Edit` hands out a writable reference with no PreDirty. This data is not persistent and is
    // not recorded for undo.
    const Values& Get() const override { return values_; }
    Values& Edit() override { return values_; }
    UID GetMade() const override { return made_; }
    void SetMade(UID made) override { made_ = made; }

private:
    Values values_;
    UID made_;
};
CREATE_PMINTERFACE(LayoutCmdData, kLayoutCmdDataImpl);

class NewDocCmdData : public CPMUnknown<INewDocCmdData> {
public:
    explicit NewDocCmdData(IPMUnknown* boss) : CPMUnknown<INewDocCmdData>(boss) {}
    void Set(int32 uiFlags, bool16 flag1, PMReal left, PMReal top, PMReal right, PMReal bottom, bool16 flag2,
             int32 columns, PMReal gutter, const PMRect& pageRect, bool16 wide, int32 pageCount,
             int32 pagesPerSpread) override {
        // The values are packed in the order of the parameters.
        values_ = Values{uiFlags, flag1,  left,     top,  right,     bottom,        flag2,
                         columns, gutter, pageRect, wide, pageCount, pagesPerSpread};
    }
    const Values& Get() const override { return values_; }

private:
    Values values_;
};
CREATE_PMINTERFACE(NewDocCmdData, kNewDocCmdDataImpl);

class NewPageItemCmdData : public CPMUnknown<INewPageItemCmdData> {
public:
    explicit NewPageItemCmdData(IPMUnknown* boss) : CPMUnknown<INewPageItemCmdData>(boss) {}
    void Set(IDataBase* db, ClassID cls, UID parent, const std::vector<PMPoint>& points) override {
        // The database pointer is stored as given, with no reference taken.
        db_ = db;
        cls_ = cls;
        parent_ = parent;
        points_ = points;
    }
    IDataBase* GetDataBase() const override { return db_; }
    ClassID GetClass() const override { return cls_; }
    UID GetParent() const override { return parent_; }
    const std::vector<PMPoint>& GetPoints() const override { return points_; }

private:
    IDataBase* db_ = nullptr;
    ClassID cls_;
    UID parent_;
    std::vector<PMPoint> points_;
};
CREATE_PMINTERFACE(NewPageItemCmdData, kNewPageItemCmdDataImpl);

// The create-frame command's second integer switch: an instance apart from its first (one
// implementation ID gives one instance a boss).
class FrameSwitchData : public CPMUnknown<IIntData> {
public:
    explicit FrameSwitchData(IPMUnknown* boss) : CPMUnknown<IIntData>(boss) {}
    int32 Get() const override { return value_; }
    void Set(int32 value) override { value_ = value; }

private:
    // A new instance holds 0 until Set is called.
    int32 value_ = 0;
};
CREATE_PMINTERFACE(FrameSwitchData, kFrameSwitchDataImpl);

}  // namespace

// Exact type match, so only this file's Transform counts as the layout's own transform.
bool IsLayoutTransform(const ITransform* t) { return t && typeid(*t) == typeid(Transform); }

bool IsContentClass(ClassID cls) {
    // The four placed-content classes that GetRootPageItem maps to their frame.
    return cls == kImageItemBoss || cls == kPlacedPDFItemBoss || cls == kEPSItemBoss || cls == kWMFItemBoss;
}

}  // namespace pagehost::layout
