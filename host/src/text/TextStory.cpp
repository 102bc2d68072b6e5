// Stories: the text model, the character, paragraph and owned-item strands as run lists, the
// story list of a document, and the edits the text commands make.
#include <algorithm>
#include <iterator>
#include <utility>

#include "command/CmdUtils.h"
#include "command/RecordedLists.h"
#include "database/IDataBase.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"
#include "swatch/SwatchUseIndex.h"
#include "swatch/XferList.h"
#include "text/IStoryList.h"
#include "text/ITextModelCmds.h"
#include "text/TextPrivate.h"
#include "text/TextStoryParts.h"

namespace pagehost::text {

// --- Attribute sets

void PutValue(AttrSet& set, const TextAttrValue& value) {
    // The set stays sorted by class ID: lower_bound finds the first value whose class is not below
    // the new one, which is either the same class or the place to insert it.
    auto it = std::lower_bound(
        set.begin(), set.end(), value,
        [](const TextAttrValue& a, const TextAttrValue& b) { return a.cls.Get() < b.cls.Get(); });
    // A class already in the set has its value replaced, so a set holds at most one value per
    // class.
    if (it != set.end() && it->cls == value.cls)
        *it = value;
    else
        set.insert(it, value);
}

// This binary search relies on the class ordering that PutValue keeps. The pointer it returns
// points into the set, so a later insert can invalidate it.
const TextAttrValue* FindValue(const AttrSet& set, ClassID cls) {
    auto it = std::lower_bound(set.begin(), set.end(), cls,
                               [](const TextAttrValue& a, ClassID c) { return a.cls.Get() < c.Get(); });
    return it != set.end() && it->cls == cls ? &*it : nullptr;
}

// A null list gives an empty set. When two attributes share a class, the later one's value wins
// because PutValue replaces.
AttrSet SetOfList(const AttributeBossList* list) {
    AttrSet set;
    for (int32 i = 0; list && i < list->CountBosses(); ++i) {
        InterfacePtr<IPMUnknown> attr(list->QueryBossN(i, IID_IUNKNOWN));
        if (attr) PutValue(set, ValueOfAttribute(attr.get()));
    }
    return set;
}

// A value for which NewTextAttribute returns null is skipped, so the list can hold fewer
// attributes than the set has values.
void FillList(const AttrSet& set, AttributeBossList& list) {
    for (const TextAttrValue& v : set) {
        InterfacePtr<IPMUnknown> attr(NewTextAttribute(v));
        if (attr) list.ApplyAttribute(attr.get());
    }
}

// The same lambda both reads and writes, so the order class, type, integer, real, string, uid is
// the stream format. The class goes through a local so that a value read in is stored back into
// v.cls.
void XferSet(IPMStream* s, AttrSet& set) {
    swatch::XferList(s, set, [](IPMStream* stream, TextAttrValue& v) {
        uint32 cls = v.cls.Get();
        stream->XferInt32(cls);
        v.cls = ClassID{cls};
        stream->XferInt32(v.type);
        stream->XferInt32(v.integer);
        stream->XferReal(v.real);
        v.string.ReadWrite(stream);
        stream->XferID(v.uid);
    });
}

// Only values of UID type with a valid UID and one of the listed classes are collected. A UID that
// appears in several sets is appended once for each set.
void AppendNamedSwatches(const AttrSet& set, std::vector<UID>& named) {
    static constexpr uint32 kColorClasses[] = {0x1B01, 0x1B12, 0x1B4C, 0x1B53, 0x1B77, 0x1B7B,
                                               0x1B8D, 0x1B8E, 0x1B96, 0x1B97, 0x1A405};
    for (const TextAttrValue& v : set) {
        if (v.type != TextAttrValue::kUID || v.uid == kInvalidUID) continue;
        if (std::find(std::begin(kColorClasses), std::end(kColorClasses), v.cls.Get()) !=
            std::end(kColorClasses))
            named.push_back(v.uid);
    }
}

// One shared empty set, so callers can return a reference without allocating.
const AttrSet& SetTable::EmptySet() {
    static const AttrSet empty;
    return empty;
}

// The extra storage is created on first use, even from const methods, so a table that only ever
// holds set 0 allocates nothing.
SetTable::More& SetTable::TheMore() const {
    if (!more_) more_ = std::make_unique<More>();
    return *more_;
}

// Set 0 is compared directly and is never entered in the index. Set i+1 is kept at sets[i], so a
// new set takes Count() from before the push; with set 0 and two others, the next new set gets 3.
int32 SetTable::Intern(const AttrSet& set) {
    if (set == At(0)) return 0;
    More& more = TheMore();
    auto it = more.index.find(set);
    if (it != more.index.end()) return it->second;
    const int32 index = Count();
    more.sets.push_back(set);
    more.index.emplace(set, index);
    return index;
}

// Out-of-range indexes give null. Boss lists are built lazily, one per index, and kept, so
// repeated calls return the same pointer.
const AttributeBossList* SetTable::ListAt(int32 index) const {
    if (index < 0 || index >= Count()) return nullptr;
    More& more = TheMore();
    if (more.lists.size() <= static_cast<size_t>(index)) more.lists.resize(static_cast<size_t>(Count()));
    auto& list = more.lists[static_cast<size_t>(index)];
    if (!list) {
        list = std::make_unique<AttributeBossList>();
        FillList(At(index), *list);
    }
    return list.get();
}

// This removes and returns, in order, every set whose index is at least count; Append is its
// counterpart. A count below 1 would drop set 0, and one at or above Count() has nothing to take.
// Example: with Count() 5 and count 3, sets 3 and 4, stored at sets[2] and sets[3], are taken and
// two sets remain.
std::vector<AttrSet> SetTable::TakeFrom(int32 count) {
    std::vector<AttrSet> taken;
    if (count < 1 || count >= Count()) return taken;
    More& more = *more_;
    taken.assign(more.sets.begin() + (count - 1), more.sets.end());
    for (const AttrSet& set : taken) more.index.erase(set);
    more.sets.resize(static_cast<size_t>(count - 1));
    if (more.lists.size() > static_cast<size_t>(count)) more.lists.resize(static_cast<size_t>(count));
    return taken;
}

// Each set takes the next index in order. emplace runs before push_back so that Count() is still
// the new set's index. A set already in the index keeps its earlier index entry.
void SetTable::Append(const std::vector<AttrSet>& sets) {
    if (sets.empty()) return;
    More& more = TheMore();
    for (const AttrSet& set : sets) {
        more.index.emplace(set, Count());
        more.sets.push_back(set);
    }
}

void SetTable::ReadWrite(IPMStream* s) {
    // Stored as the list of every set, the empty one first.
    std::vector<AttrSet> all;
    // When writing, the sets are gathered into one vector in index order.
    if (!s->IsReading()) {
        all.reserve(static_cast<size_t>(Count()));
        all.push_back(At(0));
        if (more_) all.insert(all.end(), more_->sets.begin(), more_->sets.end());
    }
    swatch::XferList(s, all, [](IPMStream* stream, AttrSet& set) { XferSet(stream, set); });
    if (!s->IsReading()) return;
    // Reading replaces the whole table, including any cached boss lists.
    more_.reset();
    // A stream with nothing, or with only an empty set 0, leaves the table with no extra storage.
    if (all.size() <= 1 && (all.empty() || all.front().empty())) return;
    More& more = TheMore();
    // A non-empty set 0 is kept in more.zero, and set i+1 is indexed from sets[i].
    more.zero = std::move(all.front());
    more.sets.assign(std::make_move_iterator(all.begin() + 1), std::make_move_iterator(all.end()));
    for (size_t i = 0; i < more.sets.size(); ++i) more.index.emplace(more.sets[i], static_cast<int32>(i + 1));
}

// --- Run lists

void RunList::MoveGap(int32 index) {
    // slots_ is a gap buffer: the logical runs [0, gapAt_) come first, then gap_ unused slots,
    // then the remaining runs. Moving the gap shifts only the runs between the old and new
    // positions.
    const auto to = static_cast<size_t>(index);
    // Moving the gap left: for example with gapAt_ 5, gap_ 3 and index 2, slots 2 to 4 move to 5
    // to 7 and the gap becomes slots 2 to 4.
    if (to < gapAt_) {
        std::move_backward(slots_.begin() + static_cast<std::ptrdiff_t>(to),
                           slots_.begin() + static_cast<std::ptrdiff_t>(gapAt_),
                           slots_.begin() + static_cast<std::ptrdiff_t>(gapAt_ + gap_));
    } else if (to > gapAt_) {
        // Moving the gap right: for example with gapAt_ 2, gap_ 3 and index 4, slots 5 and 6 (runs
        // 2 and 3) move to 2 and 3 and the gap becomes slots 4 to 6.
        std::move(slots_.begin() + static_cast<std::ptrdiff_t>(gapAt_ + gap_),
                  slots_.begin() + static_cast<std::ptrdiff_t>(to + gap_),
                  slots_.begin() + static_cast<std::ptrdiff_t>(gapAt_));
    }
    gapAt_ = to;
}

// After this call at least count free slots sit at index. An existing gap that is big enough is
// only moved.
void RunList::OpenGap(int32 index, size_t count) {
    if (gap_ >= count) {
        MoveGap(index);
        return;
    }
    // Room for a share of the runs besides, so that growing the buffer stays rare (by half the
    // runs: a story of a run or two, as most table cells are, gets no more than it needs).
    const auto runs = static_cast<size_t>(Count());
    // For example, 40 runs and count 1 give a gap of 1 + max(16, 20) = 21, while 6 runs give 1 + 3
    // = 4.
    const size_t gap = count + (runs < 16 ? runs / 2 : std::max<size_t>(16, runs / 2));
    std::vector<Run> slots;
    slots.reserve(runs + gap);
    // The buffer is rebuilt with the new gap at index. At() reads logical runs, so the old gap is
    // dropped in the copy.
    for (int32 i = 0; i < index; ++i) slots.push_back(At(i));
    slots.resize(static_cast<size_t>(index) + gap);
    for (auto i = static_cast<int32>(index); i < static_cast<int32>(runs); ++i) slots.push_back(At(i));
    slots_.swap(slots);
    gapAt_ = static_cast<size_t>(index);
    gap_ = gap;
}

// Starts are recomputed from the end of run from-1. Once past `to`, the loop stops at the first
// run whose start is already right. Example: if a run of 10 at `to` is replaced by pieces of 4 and
// 6, the run after them already has the right start and the loop ends there.
void RunList::Renumber(int32 from, int32 to) {
    from = std::max(from, 0);
    const int32 count = Count();
    TextIndex at = from > 0 && from <= count ? At(from - 1).End() : 0;
    for (int32 i = from; i < count; ++i) {
        Run& run = Edit(i);
        if (i >= to && run.start == at) break;
        run.start = at;
        at += run.length;
    }
}

// Returns the index of the run holding position, or -1 outside [0, Total()). Each side of the gap
// is sorted by start, so the correct side is searched with upper_bound, which needs current
// starts.
int32 RunList::Find(TextIndex position) const {
    if (position < 0 || position >= Total()) return -1;
    const auto before = [](TextIndex p, const Run& r) { return p < r.start; };
    // The runs before the free slots, else the runs after them.
    const auto gapAt = static_cast<std::ptrdiff_t>(gapAt_);
    // A position before the end of the last run ahead of the gap lies in the first half;
    // upper_bound finds the first run starting after it, and stepping back one gives the run that
    // holds it.
    if (gapAt_ > 0 && position < slots_[gapAt_ - 1].End()) {
        auto it = std::upper_bound(slots_.begin(), slots_.begin() + gapAt, position, before);
        return static_cast<int32>(it - slots_.begin()) - 1;
    }
    const auto after = slots_.begin() + gapAt + static_cast<std::ptrdiff_t>(gap_);
    auto it = std::upper_bound(after, slots_.end(), position, before);
    return static_cast<int32>(gapAt_ + static_cast<size_t>(it - after)) - 1;
}

// Returns the index of the run that starts at position, splitting a run if needed; a position at
// or past the end returns Count(). Example: a run at 10 of length 8 split at 14 keeps length 4,
// and a tail at 14 of length 4 goes in at i+1.
int32 RunList::SplitAt(TextIndex position) {
    if (position >= Total()) return Count();
    const int32 i = Find(position);
    // Find gives -1 here only for a negative position.
    if (i < 0) return 0;
    const Run run = At(i);
    if (run.start == position) return i;
    Run tail = run;
    tail.start = position;
    tail.length = run.End() - position;
    Edit(i).length = position - run.start;
    // The tail is written straight into the gap with its start already set; no other start
    // changes, so no Renumber is needed.
    OpenGap(i + 1, 1);
    slots_[gapAt_++] = tail;
    --gap_;
    return i + 1;
}

// Neighbours with equal data are merged, from the run before `from` to the run after `to`. The
// loop walks downward so that removing run i does not shift the indexes still to be visited.
void RunList::MergeAround(int32 from, int32 to) {
    from = std::max(from - 1, 0);
    to = std::min(to + 1, Count() - 1);
    for (int32 i = to; i > from; --i) {
        const Run run = At(i);
        Run& prev = Edit(i - 1);
        if (prev.data == run.data) {
            prev.length += run.length;
            // Moving the gap to i and widening it by one drops run i; the runs after it keep their
            // starts because prev took its length.
            MoveGap(i);
            ++gap_;
        }
    }
}

// Lengthens, or with a negative count shortens, one run. Moving the gap to index+1 puts exactly
// the later runs after the gap, so this loop shifts all of their starts.
void RunList::Grow(int32 index, int32 count) {
    Edit(index).length += count;
    MoveGap(index + 1);
    for (size_t i = gapAt_ + gap_; i < slots_.size(); ++i) slots_[i].start += count;
}

// The new run goes into the gap, and Renumber sets its start from its predecessor and shifts the
// runs after it.
void RunList::Insert(int32 index, const Run& run) {
    OpenGap(index, 1);
    slots_[gapAt_++] = run;
    --gap_;
    Renumber(index, index + 1);
}

// Runs [from, to) are dropped by widening the gap over them, and the runs after them are pulled
// back.
void RunList::Erase(int32 from, int32 to) {
    MoveGap(from);
    gap_ += static_cast<size_t>(to - from);
    Renumber(from, from);
}

// Splitting at both ends makes the erased runs cover exactly [start, start+count). Example: with
// A[0,5) B[5,10) A[10,15), Remove(5,5) erases B and the two A runs merge into [0,10).
void RunList::Remove(TextIndex start, int32 count) {
    if (count <= 0) return;
    const int32 first = SplitAt(start);
    const int32 last = SplitAt(start + count);
    Erase(first, last);
    if (Count() > 0) MergeAround(first, first);
}

std::vector<Run> RunList::Slice(int32 index, int32 count) const {
    std::vector<Run> runs;
    runs.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32 i = index; i < index + count; ++i) runs.push_back(At(i));
    return runs;
}

// The count old runs are first dropped into the gap, then room is made for the new ones, which are
// copied in and renumbered.
void RunList::Splice(int32 index, int32 count, const std::vector<Run>& runs) {
    MoveGap(index);
    gap_ += static_cast<size_t>(count);
    OpenGap(index, runs.size());
    std::copy(runs.begin(), runs.end(), slots_.begin() + static_cast<std::ptrdiff_t>(gapAt_));
    gapAt_ += runs.size();
    gap_ -= runs.size();
    Renumber(index, index + static_cast<int32>(runs.size()));
}

// Gives the runs covering [from, to) plus one run more on each side. Example: with five runs of 10
// units, from 15 and to 25 give first 1 and last 2, so index 0 and count 4.
void RunList::EditWindow(TextIndex from, TextIndex to, int32& index, int32& count) const {
    const int32 first = from > 0 ? Find(std::min(from - 1, Total() - 1)) : 0;
    const int32 last = to < Total() ? Find(to) : Count() - 1;
    index = std::max(first - 1, 0);
    count = std::min(last + 2, Count()) - index;
}

// Only lengths and data are streamed, not starts. The gap is closed first so that slots_ is
// exactly the logical array.
void RunList::ReadWrite(IPMStream* s) {
    // The runs as one array, as they are stored.
    MoveGap(Count());
    slots_.resize(slots_.size() - gap_);
    gap_ = 0;
    swatch::XferList(s, slots_, [](IPMStream* stream, Run& run) {
        stream->XferInt32(run.length);
        stream->XferID(run.data.style);
        stream->XferInt32(run.data.set);
    });
    // The gap is left empty at the end, so the next insert rebuilds the buffer through OpenGap.
    gapAt_ = slots_.size();
    if (s->IsReading()) Restart(0);
}

// --- The story's parts

namespace {

constexpr ImplementationID kTextModelImpl{0x3A040};
constexpr ImplementationID kAttrStrandImpl{0x3A041};
constexpr ImplementationID kStrandRunsImpl{0x3A042};
constexpr ImplementationID kOwnedStrandImpl{0x3A043};
constexpr ImplementationID kStoryListImpl{0x3A044};

}  // namespace

// Each distinct set used by a run is visited once, and set 0 is skipped. A UID found in two
// different sets is listed twice.
std::vector<UID> AttrStrandImpl::NamedSwatches() const {
    std::vector<UID> named;
    std::vector<bool> seen(static_cast<size_t>(table_.Count()));
    for (int32 i = 0; i < runs_.Count(); ++i) {
        const int32 set = runs_.At(i).data.set;
        if (set <= 0 || set >= table_.Count() || seen[static_cast<size_t>(set)]) continue;
        seen[static_cast<size_t>(set)] = true;
        AppendNamedSwatches(table_.At(set), named);
    }
    return named;
}

// The callback finds the strand for a UID and reports its swatches. A strand of another
// implementation reports none.
void AttrStrandImpl::UsesChanging() {
    swatch::NoteSwatchUsesChanging(
        this, swatch::SwatchUseSource::kTextAttributes, [](IDataBase* db, UID uid) {
            InterfacePtr<IAttributeStrand> strand = InstantiateAs<IAttributeStrand>(db, uid);
            const auto* impl = dynamic_cast<const AttrStrandImpl*>(strand.get());
            return impl ? impl->NamedSwatches() : std::vector<UID>();
        });
}

CREATE_PERSIST_PMINTERFACE(TextModelImpl, kTextModelImpl);
CREATE_PERSIST_PMINTERFACE(AttrStrandImpl, kAttrStrandImpl);
CREATE_PERSIST_PMINTERFACE(OwnedStrandImpl, kOwnedStrandImpl);

// IStrand on the character and paragraph strands: their runs' extents.
class StrandRuns : public CPMUnknown<IStrand> {
public:
    explicit StrandRuns(IPMUnknown* boss) : CPMUnknown<IStrand>(boss) {}
    // Returns the units from position to the end of its run, for example 5 at position 13 in a run
    // starting at 10 with length 8. Outside the text it returns 0 and leaves runStart unchanged.
    int32 GetRunLength(TextIndex position, TextIndex* runStart) const override {
        const AttrStrandImpl* strand = Strand();
        const int32 i = strand ? strand->Runs().Find(position) : -1;
        if (i < 0) return 0;
        const Run& run = strand->Runs().At(i);
        if (runStart) *runStart = run.start;
        return run.End() - position;
    }
    int32 CountRuns() const override {
        const AttrStrandImpl* strand = Strand();
        return strand ? strand->Runs().Count() : 0;
    }
    void GetOwnedItems(TextIndex, int32, UIDList&, K2Vector<TextIndex>*) const override {}

private:
    // The attribute strand on the same boss, if it is this host's implementation; otherwise null.
    const AttrStrandImpl* Strand() const {
        InterfacePtr<IAttributeStrand> strand(this, UseDefaultIID());
        return dynamic_cast<const AttrStrandImpl*>(strand.get());
    }
};
CREATE_PMINTERFACE(StrandRuns, kStrandRunsImpl);

// The document's stories. A new story (each label of a report is one) records only its own
// insertion for undo, not a copy of the list, so the thousandth costs what the first did.
class StoryList : public CPMUnknown<IStoryList> {
public:
    explicit StoryList(IPMUnknown* boss) : CPMUnknown<IStoryList>(boss) {}
    int32 GetUserAccessibleStoryCount() const override { return stories_.Count(); }
    UID GetNthUserAccessibleStoryUID(int32 index) const override { return stories_.At(index); }
    UIDRef GetNthUserAccessibleStoryRef(int32 index) const override {
        const UID uid = GetNthUserAccessibleStoryUID(index);
        // An invalid UID gives the null reference rather than one into the database.
        return uid == kInvalidUID ? UIDRef::gNull : UIDRef(::GetDataBase(this), uid);
    }
    int32 GetStoryIndex(UID story) const override { return stories_.IndexOf(story); }
    void AddStory(UID story) override {
        // A story already in the list is ignored. The insertion goes through the holder, which
        // records it for undo.
        if (!stories_.Contains(story)) stories_.Insert(story, -1, Holder());
    }
    void RemoveStory(UID story) override { stories_.Remove(story, Holder()); }
    // Only the UIDs are streamed.
    void ReadWrite(IPMStream* s, ImplementationID) { swatch::XferUIDs(s, stories_.Streamed()); }

private:
    // Lets the recorded list find stories_ again from the interface; the result is null if the
    // implementation is not a StoryList.
    static pagehost::cmd::RecordedUIDList* Stories(IPMUnknown* impl) {
        auto* self = dynamic_cast<StoryList*>(impl);
        return self ? &self->stories_ : nullptr;
    }
    pagehost::cmd::Holder<pagehost::cmd::RecordedUIDList> Holder() {
        return {GetBoss(), this, IID_ISTORYLIST, &Stories};
    }

    pagehost::cmd::RecordedUIDList stories_;
};
CREATE_PERSIST_PMINTERFACE(StoryList, kStoryListImpl);

// --- Finding and editing a story

StoryRef FindStory(IDataBase* db, UID story) {
    // A null database, an invalid UID or a boss of another class gives an empty reference. If the
    // model is of another implementation, only db and story are set. Each strand pointer may be
    // null on its own.
    StoryRef s;
    if (!db || story == kInvalidUID || db->GetClass(story) != kTextStoryBoss) return s;
    s.db = db;
    s.story = story;
    // The database holds the bosses, so the parts outlive these references.
    InterfacePtr<ITextModel> model(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
    s.model = dynamic_cast<TextModelImpl*>(model.get());
    if (!s.model) return s;
    InterfacePtr<IAttributeStrand> chars(
        AdoptAs<IAttributeStrand>(model->QueryStrand(kCharAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    InterfacePtr<IAttributeStrand> paras(
        AdoptAs<IAttributeStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    InterfacePtr<IStrand> owned(AdoptAs<IStrand>(model->QueryStrand(kOwnedItemStrandBoss, IID_ISTRAND)));
    s.chars = dynamic_cast<AttrStrandImpl*>(chars.get());
    s.paras = dynamic_cast<AttrStrandImpl*>(paras.get());
    s.owned = dynamic_cast<OwnedStrandImpl*>(owned.get());
    return s;
}

RunData CharDataAt(const StoryRef& s, TextIndex position) {
    const RunList& runs = std::as_const(*s.chars).Runs();
    // The position is clamped to the last character, so asking at the end returns that character's
    // data. An empty strand gives a default RunData.
    const int32 i = runs.Find(std::clamp(position, 0, std::max(runs.Total() - 1, 0)));
    return i < 0 ? RunData() : runs.At(i).data;
}

namespace {

// The runs' side of inserting the `n` units now at [at, at + n) of the story's text.
void InsertRuns(const StoryRef& s, TextIndex at, int32 n, const RunData* take) {
    // The text must already hold the n new units, because returns are looked for at text[at+i].
    const std::u16string& text = s.model->Text();
    // Characters: the data of the character before (or the one given).
    RunList& chars = s.chars->Runs();
    // At position 0 this takes the data of the first existing character.
    const RunData data = take ? *take : CharDataAt(s, at > 0 ? at - 1 : 0);
    const int32 before = at > 0 ? chars.Find(at - 1) : -1;
    // If the previous run already has this data it just grows, and no run is added.
    if (before >= 0 && chars.At(before).data == data) {
        chars.Grow(before, n);
    } else {
        // The new run is merged afterwards in case the run after it has the same data.
        const int32 index = at > 0 ? chars.SplitAt(at) : 0;
        Run run;
        run.length = n;
        run.data = data;
        chars.Insert(index, run);
        chars.MergeAround(index, index);
    }

    // Paragraphs: the one holding `at` grows, split after each return of the text.
    RunList& paras = s.paras->Runs();
    // An insert at the end lands in the last paragraph; an empty strand gives -1, and the loop
    // below runs anyway.
    const int32 p = paras.Find(std::min(at, paras.Total() - 1));
    std::vector<int32> returns;
    for (int32 i = 0; i < n; ++i) {
        if (text[static_cast<size_t>(at + i)] == u'\r') returns.push_back(i);
    }
    if (p < 0) return;
    if (returns.empty()) {
        paras.Grow(p, n);
    } else {
        // Example: paragraph [0,10) with 5 units inserted at 4 and a return at offset 1 gives a
        // piece of 4+1+1-0 = 6 and a last piece of 10+5-6 = 9, 15 in all.
        const Run old = paras.At(p);
        std::vector<Run> pieces;
        pieces.reserve(returns.size() + 1);
        TextIndex from = old.start;
        for (int32 r : returns) {
            Run piece;
            piece.length = at + r + 1 - from;
            piece.data = old.data;
            pieces.push_back(piece);
            from = at + r + 1;
        }
        Run last;
        last.length = old.End() + n - from;
        last.data = old.data;
        pieces.push_back(last);
        // In one step: the later paragraphs' starts are renumbered once, not once a piece.
        paras.Splice(p, 1, pieces);
    }

    // Anchored items after the insertion move with their text.
    bool moved = false;
    // Items at or after `at` move by n; Dirty is called once, before the first change.
    for (auto& e : s.owned->Items()) {
        if (e.position >= at) {
            if (!moved) s.owned->Dirty();
            moved = true;
            e.position += n;
        }
    }
}

// If the caller has already recorded the edit, nothing is recorded here; otherwise the empty range
// at `at` is recorded.
void WillInsert(const StoryRef& s, TextIndex at) {
    if (!s.recorded) WillEditAll(s, at, at);
}

}  // namespace

void InsertText(const StoryRef& s, TextIndex at, const std::u16string& text, const RunData* take) {
    const auto n = static_cast<int32>(text.size());
    if (n == 0) return;
    WillInsert(s, at);
    s.model->Text().insert(static_cast<size_t>(at), text);
    InsertRuns(s, at, n, take);
}

// Same as the copying overload, except that an insert at 0 appends the old story to `text` and
// swaps the buffers.
void InsertText(const StoryRef& s, TextIndex at, std::u16string&& text, const RunData* take) {
    const auto n = static_cast<int32>(text.size());
    if (n == 0) return;
    WillInsert(s, at);
    std::u16string& story = s.model->Text();
    if (at == 0) {
        // The text given becomes the story's, its buffer with it: a large text (a story being
        // made) is not copied again.
        text.append(story);
        story.swap(text);
    } else {
        story.insert(static_cast<size_t>(at), text);
    }
    InsertRuns(s, at, n, take);
}

// Returns false when the text cannot be replaced without touching runs. If it succeeds, the
// lengths match, so no run or item moves and only the model is told of the edit.
bool ReplaceInPlace(const StoryRef& s, TextIndex start, const std::u16string& text) {
    const auto length = static_cast<int32>(text.size());
    std::u16string& story = s.model->Text();
    if (length == 0 || start < 0 || start + length > static_cast<int32>(story.size())) return false;
    // A paragraph end or an anchored item's character changes more than the characters: the
    // paragraph runs, the owned items.
    const auto ordinary = [](char16_t c) { return c != u'\r' && c != u'\uFFFC'; };
    const auto old = story.begin() + start;
    if (!std::all_of(text.begin(), text.end(), ordinary) || !std::all_of(old, old + length, ordinary))
        return false;
    // Within one character run the new text takes the data every replaced character has.
    const RunList& runs = std::as_const(*s.chars).Runs();
    const int32 run = runs.Find(start);
    // The replaced range must lie within a single character run.
    if (run < 0 || runs.At(run).End() < start + length) return false;
    s.model->WillEdit(start, start + length);
    story.replace(static_cast<size_t>(start), static_cast<size_t>(length), text);
    return true;
}

// Only the model and the two attribute strands are told of the range; the owned strand is not.
void WillEditAll(const StoryRef& s, TextIndex from, TextIndex to) {
    s.model->WillEdit(from, to);
    s.chars->WillEdit(from, to);
    s.paras->WillEdit(from, to);
}

void DeleteText(const StoryRef& s, TextIndex start, int32 length) {
    if (length <= 0) return;
    if (!s.recorded) WillEditAll(s, start, start + length);
    std::u16string& text = s.model->Text();
    // This is computed on the old text, before anything is erased.
    const bool crossesParagraphs = std::find(text.begin() + start, text.begin() + start + length, u'\r') !=
                                   text.begin() + start + length;

    // Paragraphs: the first one touched takes in the rest of the last one.
    RunList& paras = s.paras->Runs();
    // Example: for paragraphs [0,10) [10,20) [20,30), deleting 5 units at 8 gives first 0 and last
    // Find(13) = 1. The merged run gets length 20-0-5 = 15 and replaces runs 0 and 1.
    const int32 first = paras.Find(start);
    if (crossesParagraphs) {
        const int32 last = paras.Find(start + length);
        Run merged = paras.At(first);
        merged.length = paras.At(last).End() - merged.start - length;
        paras.Erase(first, last + 1);
        paras.Insert(first, merged);
    } else {
        // Without a return, the paragraph holding start simply shrinks.
        paras.Grow(first, -length);
    }
    // The character runs are split at both ends, erased and merged, and the text goes last.
    s.chars->Runs().Remove(start, length);
    text.erase(static_cast<size_t>(start), static_cast<size_t>(length));

    // Items inside the deleted range are removed, and later ones move back by length.
    auto& items = s.owned->Items();
    bool changed = false;
    for (auto it = items.begin(); it != items.end();) {
        if (it->position >= start) {
            if (!changed) s.owned->Dirty();
            changed = true;
            if (it->position < start + length) {
                it = items.erase(it);
                continue;
            }
            it->position -= length;
        }
        ++it;
    }
}

// Gives 0 for the character strand, 1 for the paragraph strand and -1 for any other class.
int32 StrandKind(ClassID strand) {
    if (strand == kCharAttrStrandBoss) return 0;
    if (strand == kParaAttrStrandBoss) return 1;
    return -1;
}

}  // namespace pagehost::text

// The iterator of the SDK reads through the model it was made on.
UTF32TextChar TextIterator::operator*() const { return model_ ? model_->GetChar(position_) : 0; }

// Steps by the number of units GetChar reports; a count of zero or less still advances by 1, so
// the iterator cannot stall.
TextIterator& TextIterator::operator++() {
    if (!model_) return *this;
    int32 units = 1;
    model_->GetChar(position_, &units);
    position_ += units > 0 ? units : 1;
    return *this;
}

// Steps back one unit. If that lands on a low surrogate preceded by a high one, it steps back once
// more: a pair at 6 and 7 takes position 8 to 6.
TextIterator& TextIterator::operator--() {
    if (!model_ || position_ <= 0) return *this;
    position_ -= 1;
    const UTF16TextChar c = model_->GetUnit(position_);
    if (c >= 0xDC00 && c <= 0xDFFF && position_ > 0) {
        const UTF16TextChar hi = model_->GetUnit(position_ - 1);
        if (hi >= 0xD800 && hi <= 0xDBFF) position_ -= 1;
    }
    return *this;
}
