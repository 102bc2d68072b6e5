// A story's composition: its frame list (the column objects of its frames in thread order,
// persistent), the composer that keeps its wax (not saved: a story opened or undone is composed
// again from its text), the wax strand that hands the lines out, and the composer interface
// that lays damaged frames out and tells each recomposed frame.
#include "compose/StoryComposition.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "command/CmdUtils.h"
#include "command/Command.h"
#include "command/ICommand.h"
#include "command/RecordedLists.h"
#include "compose/IFrameComposer.h"
#include "compose/ITextUtils.h"
#include "text/IComposeScanner.h"
#include "font/BuiltInFonts.h"
#include "font/IPMFont.h"
#include "compose/IFrameList.h"
#include "compose/IMultiColumnTextFrame.h"
#include "layout/IFrameContentDrawer.h"
#include "layout/ILayoutCmdData.h"
#include "object/CreateObject.h"
#include "compose/ITextColumns.h"
#include "compose/IWaxStrand.h"
#include "compose/TextFrames.h"
#include "layout/ChangeMarks.h"
#include "layout/IItemDeletion.h"
#include "layout/Layout.h"
#include "layout/IHierarchy.h"
#include "layout/LayoutIDs.h"
#include "style/IObjectSettings.h"
#include "database/DataBaseInternal.h"
#include "database/DataInterfaces.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"
#include "subject/ISubject.h"
#include "subject/SubjectRelay.h"
#include "text/IStoryList.h"
#include "text/IAttributeStrand.h"
#include "text/ITextModel.h"
#include "text/TextIDs.h"
#include "text/TextEdit.h"
#include "service/ServiceIDs.h"
#include "service/ServiceRegistry.h"
#include "swatch/XferList.h"

namespace pagehost::compose {

namespace {

constexpr ImplementationID kFrameListImpl{0x3B005};
constexpr ImplementationID kWaxStrandImpl{0x3B006};
constexpr ImplementationID kFrameComposerImpl{0x3B007};
constexpr ImplementationID kFrameContentDrawerImpl{0x3B008};

}  // namespace

/// The frame list and the composition it keeps (the other story interfaces reach it through
/// the list). The frames are a recorded list: a frame threaded or unthreaded records only itself
/// for undo, not a copy of the thread, so the thousandth frame of a story costs what the first
/// did.
class FrameList : public CPMUnknown<IFrameList> {
public:
    explicit FrameList(IPMUnknown* boss) : CPMUnknown<IFrameList>(boss) {}

    UID GetTextModelUID() const override { return ::GetUID(this); }
    int32 GetFrameCount() const override { return frames_.Count(); }
    UID GetNthFrameUID(int32 n) const override { return frames_.At(n); }
    int32 GetFrameIndex(UID frame) const override {
        // Asked frame after frame of a long thread (each frame its range): the list's index from
        // UID to place (kept through appends, made again after other changes) rather than a
        // search each time. A list read with a frame twice is searched, which finds its first
        // place.
        const std::vector<UID>& frames = frames_.UIDs();
        if (frames.size() <= kFewFrames || repeats_) {
            const auto it = std::find(frames.begin(), frames.end(), frame);
            return it == frames.end() ? -1 : static_cast<int32>(it - frames.begin());
        }
        return frames_.IndexOf(frame);
    }
    int32 GetFirstDamagedFrameIndex() const override {
        Sync();
        return composer_.FirstDamagedFrame();
    }
    bool16 IsOverset() const override { return composer_.IsOverset() ? kTrue : kFalse; }

    /// Puts `frame` (a column object) into the list at `at` (-1: last). Inside a command.
    void InsertFrame(UID frame, int32 at) {
        if (at < 0 || at > GetFrameCount()) at = GetFrameCount();
        if (at < GetFrameCount()) listRewritten_ = true;
        frames_.Insert(frame, at, Holder());
    }
    void RemoveFrame(UID frame) {
        listRewritten_ = true;
        frames_.Remove(frame, Holder());
    }
    /// A command changed the story (see NoteStoryChanged).
    void StoryChanged(int32 start, int32 oldSpan, int32 newLength) {
        if (start < 0 || knownLength_ < 0) {
            composer_.DamageAll();
        } else {
            composer_.TextChanged(start, oldSpan, std::max(0, oldSpan + newLength - knownLength_));
        }
        knownLength_ = newLength;
    }

    /// Lays damaged frames out; answers the frames recomposed, in `recomposed` their column
    /// objects.
    int32 Recompose(std::vector<UID>* recomposed) {
        Sync();
        std::unique_ptr<ComposeSource> source = MakeStorySource(::GetDataBase(this), ::GetUID(this));
        if (!source) return 0;
        // A change no command told of (an undo, a story read again) recomposes everything.
        if (source->Length() != knownLength_) composer_.DamageAll();
        knownLength_ = source->Length();
        const int32 from = composer_.FirstDamagedFrame();
        const int32 count = composer_.Recompose(*source);
        firstLinesStale_ = true;
        if (recomposed && from >= 0) {
            // The frames laid out again are those from `from` up to the one where lines stood.
            for (int32 i = from; i < composer_.FrameCount() && static_cast<int32>(recomposed->size()) < count;
                 ++i)
                recomposed->push_back(frames_.At(i));
        }
        return count;
    }
    const Composer& GetComposer() const {
        Sync();
        return composer_;
    }
    /// Where each frame's lines begin in the story's line numbering, and last the line count:
    /// running totals kept until the wax changes, so that a line is found by a binary search.
    const std::vector<int32>& FirstLines() const {
        const Composer& c = GetComposer();
        if (firstLinesStale_) {
            firstLines_.assign(1, 0);
            for (int32 i = 0; i < c.FrameCount(); ++i)
                firstLines_.push_back(firstLines_.back() + static_cast<int32>(c.Frame(i).lines.size()));
            firstLinesStale_ = false;
        }
        return firstLines_;
    }

    void ReadWrite(IPMStream* s, ImplementationID) {
        swatch::XferUIDs(s, frames_.Streamed());
        if (s->IsReading()) {
            std::unordered_set<uint32> seen;
            repeats_ = false;
            for (const UID f : frames_.UIDs()) repeats_ = !seen.insert(f.Get()).second || repeats_;
            ReadBack();
        }
    }

private:
    // The list changed under the composition (read back, or a frame's move undone or redone):
    // everything kept of it is made again, and the story composed anew.
    void ReadBack() {
        composer_ = Composer();
        synced_ = false;
        firstLinesStale_ = true;
    }
    // Undo and redo of a frame's move find the list here, and compose the story anew as after a
    // read-back.
    static cmd::RecordedUIDList* Frames(IPMUnknown* impl) {
        auto* self = dynamic_cast<FrameList*>(impl);
        if (!self) return nullptr;
        self->ReadBack();
        return &self->frames_;
    }
    cmd::Holder<cmd::RecordedUIDList> Holder() { return {GetBoss(), this, IID_IFRAMELIST, &Frames}; }

    // The composer's frames follow the list and the frames' shapes as they are now. Nothing is
    // read again while the document is unchanged, and after a change only the frames whose
    // objects changed (the document's change marks) and the frames added at the end are: any walk
    // over lines or frames would otherwise cost lines times frames, and adding a frame to a long
    // thread its length. Frames inserted or removed elsewhere, or a list read back, read all.
    void Sync() const {
        IDataBase* db = ::GetDataBase(this);
        if (synced_ && db::ChangeStamp(db) == syncedStamp_) return;
        ObserveStory(db, ::GetUID(this));
        std::vector<UID> changed;
        bool all = !synced_ || listRewritten_ || composer_.FrameCount() > GetFrameCount();
        if (!all) {
            std::vector<UID> wrapping;  // changed items not known to wrap a frame
            all = !layout::ForEachChangeSince(db, syncedStamp_, [&](UID uid) {
                const auto it = readFrom_.find(uid.Get());
                if (it != readFrom_.end()) changed.push_back(it->second);
                const auto wrapped = wrappedBy_.equal_range(uid.Get());
                for (auto w = wrapped.first; w != wrapped.second; ++w) changed.push_back(w->second);
                if (it == readFrom_.end() && wrapped.first == wrapped.second) wrapping.push_back(uid);
            });
            // An item that wraps text now, and reached none of these frames before, may reach
            // those of its spread.
            for (const UID item : wrapping) FramesUnder(db, item, changed);
        }
        if (all) {
            readFrom_.clear();
            wrappedBy_.clear();
            std::vector<FrameShape> shapes;
            shapes.reserve(frames_.UIDs().size());
            SpreadStacks stacks;
            for (const UID f : frames_.UIDs()) shapes.push_back(ReadShape(db, f, stacks));
            composer_.SetFrames(shapes);
        } else {
            const int32 known = composer_.FrameCount();
            const std::vector<UID>& frames = frames_.UIDs();
            std::sort(changed.begin(), changed.end());
            changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
            SpreadStacks stacks;
            for (const UID f : changed) {
                // Frames changed lately are mostly the last ones.
                const auto it = std::find(frames.rbegin(), frames.rend(), f);
                const int32 n = it == frames.rend() ? -1 : static_cast<int32>(frames.rend() - it) - 1;
                if (n >= 0 && n < known) composer_.SetFrameShape(n, ReadShape(db, f, stacks));
            }
            std::vector<FrameShape> added;
            for (size_t i = static_cast<size_t>(known); i < frames.size(); ++i)
                added.push_back(ReadShape(db, frames[i], stacks));
            composer_.AppendFrames(added);
        }
        listRewritten_ = false;
        firstLinesStale_ = true;
        synced_ = true;
        syncedStamp_ = db::ChangeStamp(db);
    }
    // The shape of frame `column`, noting the objects it is read from: the column object, its
    // multi-column item and the graphic frame.
    FrameShape ReadShape(IDataBase* db, UID column, SpreadStacks& stacks) const {
        readFrom_[column.Get()] = column;
        const UID mc = MultiColumnItemOf(db, column);
        if (mc != kInvalidUID) readFrom_[mc.Get()] = column;
        const UID frame = GraphicFrameOf(db, mc);
        if (frame != kInvalidUID) readFrom_[frame.Get()] = column;
        std::vector<UID> wrappers;
        FrameShape shape = ShapeOf(db, column, &wrappers, &stacks);
        for (const UID w : wrappers) wrappedBy_.emplace(w.Get(), column);
        return shape;
    }
    // The frames of this story on the spread of page item `item` when the item has a text wrap.
    void FramesUnder(IDataBase* db, UID item, std::vector<UID>& frames) const {
        InterfacePtr<ITextWrap> wrap = InstantiateAs<ITextWrap>(db, item);
        if (!wrap || wrap->GetMode() == ITextWrap::kNone) return;
        InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item);
        const UID spread = h ? h->GetSpreadUID() : kInvalidUID;
        if (spread == kInvalidUID) return;
        for (const UID f : frames_.UIDs()) {
            InterfacePtr<IHierarchy> fh = InstantiateAs<IHierarchy>(db, GraphicFrameOf(db, f));
            if (fh && fh->GetSpreadUID() == spread) frames.push_back(f);
        }
    }

    cmd::RecordedUIDList frames_;
    // A thread this short is searched for a frame's place.
    static constexpr size_t kFewFrames = 8;
    bool repeats_ = false;  // the list as read holds a frame twice
    mutable Composer composer_;
    int32 knownLength_ = -1;  // the story's length as the composer last heard of it
    mutable bool synced_ = false;
    mutable uint64 syncedStamp_ = 0;      // the database's change stamp when the shapes were read
    mutable bool listRewritten_ = false;  // frames inserted or removed before the last one
    // The objects each frame's shape was read from (the frame's column object).
    mutable std::unordered_map<uint32, UID> readFrom_;
    // The page items whose text wrap reached a frame as last read, and that frame.
    mutable std::unordered_multimap<uint32, UID> wrappedBy_;
    mutable std::vector<int32> firstLines_;
    mutable bool firstLinesStale_ = true;
};
CREATE_PERSIST_PMINTERFACE(FrameList, kFrameListImpl);

namespace {

FrameList* ListOf(const IPMUnknown* story) {
    InterfacePtr<IFrameList> list(story, UseDefaultIID());
    return dynamic_cast<FrameList*>(list.get());
}

// What the wax hands out of a line of composed frame `f`, the column object `frame`.
WaxLineInfo LineInfo(const WaxFrame& f, UID frame, const WaxLine& l) {
    WaxLineInfo line;
    line.damaged = f.damaged ? kTrue : kFalse;
    line.frame = frame;
    line.start = f.textStart + l.start;
    line.span = l.length;
    line.paragraphStart = f.textStart + l.paragraphStart;
    line.origin = PMPoint(l.x, l.baseline);
    line.ascent = l.ascent;
    line.descent = l.descent;
    line.leading = l.leading;
    for (const WaxRun& r : l.runs) {
        WaxRunInfo run;
        run.start = line.start + r.start;
        run.span = r.length;
        run.x = r.x;
        run.width = r.width;
        run.ascent = r.ascent;
        run.pointSize = r.format.size;
        run.family = PMString(r.format.face->Family().c_str(), PMString::kNoTranslate);
        run.style = PMString(r.format.face->Style().c_str(), PMString::kNoTranslate);
        run.red = r.format.red;
        run.green = r.format.green;
        run.blue = r.format.blue;
        line.runs.push_back(run);
    }
    return line;
}

class WaxStrand : public CPMUnknown<IWaxStrand> {
public:
    explicit WaxStrand(IPMUnknown* boss) : CPMUnknown<IWaxStrand>(boss) {}

    int32 GetLineCount() const override {
        FrameList* list = ListOf(this);
        return list ? list->FirstLines().back() : 0;
    }
    bool16 GetLine(int32 index, WaxLineInfo& line) const override {
        FrameList* list = ListOf(this);
        int32 i = 0;
        const WaxLine* l = Find(list, index, i);
        if (!l) return kFalse;
        line = LineInfo(list->GetComposer().Frame(i), list->GetNthFrameUID(i), *l);
        return kTrue;
    }
    int32 GetLineSpans(int32 first, int32 count, std::vector<WaxLineSpan>& lines) const override {
        FrameList* list = ListOf(this);
        int32 i = 0;
        const WaxLine* from = Find(list, first, i);
        if (!from || count <= 0) return 0;
        const Composer& c = list->GetComposer();
        size_t at = static_cast<size_t>(from - c.Frame(i).lines.data());
        int32 added = 0;
        for (; i < c.FrameCount() && added < count; ++i, at = 0) {
            const WaxFrame& f = c.Frame(i);
            const UID frame = list->GetNthFrameUID(i);
            for (; at < f.lines.size() && added < count; ++at, ++added) {
                const WaxLine& l = f.lines[at];
                lines.push_back(WaxLineSpan{f.damaged ? kTrue : kFalse, frame, f.textStart + l.start,
                                            l.length, f.textStart + l.paragraphStart});
            }
        }
        return added;
    }
    int32 FindLine(TextIndex position, WaxLineInfo* line, WaxRunInfo* run) const override {
        FrameList* list = ListOf(this);
        if (!list || position < 0) return -1;
        if (list->GetFirstDamagedFrameIndex() >= 0) {
            if (InterfacePtr<IFrameComposer> composer = InterfacePtr<IFrameComposer>(this, UseDefaultIID()))
                composer->RecomposeThruLastFrame();
        }
        const Composer& c = list->GetComposer();
        int32 first = 0;
        for (int32 i = 0; i < c.FrameCount(); ++i) {
            const WaxFrame& f = c.Frame(i);
            const int32 at = position - f.textStart;
            if (f.damaged || at < 0 || at >= f.textSpan) {
                first += static_cast<int32>(f.lines.size());
                continue;
            }
            const auto it = std::upper_bound(f.lines.begin(), f.lines.end(), at,
                                             [](int32 p, const WaxLine& l) { return p < l.start; });
            if (it == f.lines.begin()) return -1;
            const WaxLine& found = *(it - 1);
            if (at >= found.start + found.length) return -1;
            const WaxLineInfo info = LineInfo(f, list->GetNthFrameUID(i), found);
            if (line) *line = info;
            if (run) {
                for (const WaxRunInfo& r : info.runs) {
                    if (position >= r.start && position < r.start + r.span) *run = r;
                }
            }
            return first + static_cast<int32>(it - 1 - f.lines.begin());
        }
        return -1;
    }
    int32 GetFirstLineOfFrame(int32 frameIndex, int32& count) const override {
        count = 0;
        FrameList* list = ListOf(this);
        if (!list) return -1;
        const std::vector<int32>& firsts = list->FirstLines();
        if (frameIndex < 0 || frameIndex + 1 >= static_cast<int32>(firsts.size())) return -1;
        count = firsts[static_cast<size_t>(frameIndex) + 1] - firsts[static_cast<size_t>(frameIndex)];
        return firsts[static_cast<size_t>(frameIndex)];
    }

private:
    // Line `index` of the wax and in `frame` the index of its frame; null out of range.
    static const WaxLine* Find(const FrameList* list, int32 index, int32& frame) {
        if (!list || index < 0) return nullptr;
        const std::vector<int32>& firsts = list->FirstLines();
        if (index >= firsts.back()) return nullptr;
        // The last frame whose first line is at or before the index (frames without lines share
        // their first line with the next frame).
        const auto at = std::upper_bound(firsts.begin(), firsts.end(), index) - 1;
        frame = static_cast<int32>(at - firsts.begin());
        return &list->GetComposer().Frame(frame).lines[static_cast<size_t>(index - *at)];
    }
};
CREATE_PMINTERFACE(WaxStrand, kWaxStrandImpl);

// Each recomposed frame's column object tells its observers, and the document's observers
// hear it with that column object as the subject.
void NotifyRecomposed(IDataBase* db, const std::vector<UID>& frames) {
    InterfacePtr<ISubject> document(InstantiateAs<ISubject>(db, UID(1), IID_ISUBJECT));
    for (const UID f : frames) {
        InterfacePtr<ISubject> column = InstantiateAs<ISubject>(db, f);
        if (!column) continue;
        column->Change(kRecomposeFrameChange, IID_ITEXTFRAMEPROTOCOL, nullptr);
        if (document)
            subject::ChangeAs(document.get(), column.get(), kRecomposeFrameChange, IID_ITEXTFRAMEPROTOCOL,
                              nullptr);
    }
}

// A multi-column item draws its frame's composed lines (composing the story first).
class FrameContentDrawer : public CPMUnknown<IFrameContentDrawer> {
public:
    explicit FrameContentDrawer(IPMUnknown* boss) : CPMUnknown<IFrameContentDrawer>(boss) {}
    void DrawContent(IGraphicsPort* port, const PMMatrix& frameToPasteboard) override {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<IMultiColumnTextFrame> mc(this, UseDefaultIID());
        if (!mc) return;
        const UID story = mc->GetTextModelUID();
        const UID column = mc->GetFrameItemUID();
        int32 start = 0, span = 0;
        if (!ComposedRange(db, story, column, start, span)) return;
        InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, story);
        FrameList* frames = dynamic_cast<FrameList*>(list.get());
        std::unique_ptr<ComposeSource> source = MakeStorySource(db, story);
        if (!frames || !source) return;
        std::u16string text;
        for (int32 pos = start; pos < start + span;) {
            int32 count = 0;
            const UTF16TextChar* units = source->Text(pos, count);
            if (!units || count <= 0) break;
            count = std::min(count, start + span - pos);
            text.append(units, static_cast<size_t>(count));
            pos += count;
        }
        const WaxFrame& frame = frames->GetComposer().Frame(frames->GetFrameIndex(column));
        DrawLines(port, frameToPasteboard, frame.lines, frame.textStart, text, start);
        // Items anchored in the text the frame shows come after it: those that draw themselves
        // (tables), and the page items that lie in no spread (a package's), at their anchors.
        InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, story);
        InterfacePtr<IStrand> owned(
            AdoptAs<IStrand>(model ? model->QueryStrand(kOwnedItemStrandBoss, IID_ISTRAND) : nullptr));
        UIDList anchored(db);
        K2Vector<TextIndex> positions;
        if (owned) owned->GetOwnedItems(start, span, anchored, &positions);
        for (int32 i = 0; i < anchored.Length(); ++i) {
            const UID item = anchored[i];
            if (InterfacePtr<IFrameContentDrawer> drawer = InstantiateAs<IFrameContentDrawer>(db, item)) {
                port->gsave();
                drawer->DrawContent(port, frameToPasteboard);
                port->grestore();
            } else if (InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item);
                       h && h->GetParentUID() == kInvalidUID && i < static_cast<int32>(positions.size())) {
                DrawAnchoredItem(db, item, positions[static_cast<size_t>(i)], frame, text, start,
                                 GraphicFrameOf(db, column), frameToPasteboard, port);
            }
        }
    }
};
CREATE_PMINTERFACE(FrameContentDrawer, kFrameContentDrawerImpl);

class FrameComposer : public CPMUnknown<IFrameComposer> {
public:
    explicit FrameComposer(IPMUnknown* boss) : CPMUnknown<IFrameComposer>(boss) {}
    int32 RecomposeThruLastFrame() override {
        FrameList* list = ListOf(this);
        if (!list) return 0;
        std::vector<UID> recomposed;
        const int32 count = list->Recompose(&recomposed);
        NotifyRecomposed(::GetDataBase(this), recomposed);
        return count;
    }
};
CREATE_PMINTERFACE(FrameComposer, kFrameComposerImpl);

}  // namespace

void NoteStoryChanged(IFrameList* list, int32 start, int32 oldSpan, int32 newLength) {
    if (auto* frames = dynamic_cast<FrameList*>(list)) frames->StoryChanged(start, oldSpan, newLength);
}

const WaxFrame* ComposedFrame(IDataBase* db, UID story, UID frameItem) {
    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, story);
    FrameList* frames = dynamic_cast<FrameList*>(list.get());
    if (!frames) return nullptr;
    const int32 index = frames->GetFrameIndex(frameItem);
    if (index < 0) return nullptr;
    if (frames->GetFirstDamagedFrameIndex() >= 0) {
        if (InterfacePtr<IFrameComposer> composer = InstantiateAs<IFrameComposer>(db, story))
            composer->RecomposeThruLastFrame();
    }
    const Composer& c = frames->GetComposer();
    // The database keeps the story's boss, and with it the composer, alive.
    return index < c.FrameCount() ? &c.Frame(index) : nullptr;
}

bool ComposedRange(IDataBase* db, UID story, UID frameItem, int32& start, int32& span) {
    start = span = 0;
    const WaxFrame* frame = ComposedFrame(db, story, frameItem);
    if (!frame) return false;
    start = frame->textStart;
    span = frame->textSpan;
    return true;
}

}  // namespace pagehost::compose

namespace pagehost::compose {
namespace {

constexpr ImplementationID kTextUtilsImpl{0x3B003};

// A command's failure: the processor takes back what it changed.
void Fail() { ErrorUtils::PMSetGlobalErrorCode(kFailure); }
constexpr ImplementationID kLinkTextFramesCmdImpl{0x3B00A};

FrameList* ComposedList(const UIDRef& story) {
    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(story.GetDataBase(), story.GetUID());
    auto* frames = dynamic_cast<FrameList*>(list.get());
    if (frames && frames->GetFirstDamagedFrameIndex() >= 0) {
        if (InterfacePtr<IFrameComposer> composer =
                InstantiateAs<IFrameComposer>(story.GetDataBase(), story.GetUID()))
            composer->RecomposeThruLastFrame();
    }
    return frames;
}

class TextUtils : public CPMUnknown<ITextUtils> {
public:
    explicit TextUtils(IPMUnknown* boss) : CPMUnknown<ITextUtils>(boss) {}
    bool16 IsOverset(const UIDRef& frameList) const override {
        FrameList* list = ComposedList(frameList);
        return list && list->GetComposer().IsOverset() ? kTrue : kFalse;
    }
    int32 GetOversetLineCount(const UIDRef& frameList) const override {
        FrameList* list = ComposedList(frameList);
        if (!list) return 0;
        std::unique_ptr<ComposeSource> source = MakeStorySource(frameList.GetDataBase(), frameList.GetUID());
        return source ? list->GetComposer().OversetLineCount(*source) : 0;
    }
    ErrorCode LinkTextFrameAfter(const UIDRef& frame, const UIDRef& after, int32 option) const override {
        if (option != 0 || frame.GetDataBase() != after.GetDataBase()) return kFailure;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLinkTextFramesCmdBoss));
        if (!cmd) return kFailure;
        UIDList items(frame);
        items.Append(after.GetUID());
        cmd->SetItemList(items);
        return CmdUtils::ProcessCommand(cmd.get());
    }
    bool16 IsOpenTypeFont(const IPMFont* font) const override {
        return font && font->IsOpenTypeFont() ? kTrue : kFalse;
    }
    bool16 IsRegularFace(const PMString& fontStyle) const override {
        return font::IsRegularStyleName(fontStyle.GetUTF8String()) ? kTrue : kFalse;
    }
    IPMFont* QueryDrawStyleFont(IDataBase* db, const TextDrawStyle& style) const override {
        return db ? font::NewFont(FaceOf(db, style), style.pointSize) : nullptr;
    }
};
CREATE_PMINTERFACE(TextUtils, kTextUtilsImpl);

void DiscardStory(IDataBase* db, UID story);

// Threads the item list's first text frame after its second: the first must show a story
// of its own with no text; it leaves that story's frame list and joins the second's story
// right behind the second frame. Its own story, left without a frame, is discarded.
class LinkTextFramesCmd : public Command {
public:
    explicit LinkTextFramesCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!db || items->Length() != 2) return Fail();
        const UID column = FrameItemOf(db, (*items)[0]);
        const UID afterColumn = FrameItemOf(db, (*items)[1]);
        InterfacePtr<IMultiColumnTextFrame> mc =
            InstantiateAs<IMultiColumnTextFrame>(db, MultiColumnItemOf(db, column));
        InterfacePtr<IMultiColumnTextFrame> afterMc =
            InstantiateAs<IMultiColumnTextFrame>(db, MultiColumnItemOf(db, afterColumn));
        if (!mc || !afterMc || column == afterColumn) return Fail();
        const UID story = afterMc->GetTextModelUID();
        const UID old = mc->GetTextModelUID();
        InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, story);
        auto* frames = dynamic_cast<FrameList*>(list.get());
        // A duplicated frame may still name the story of its source without being one of its
        // frames: it joins the thread like an empty frame.
        const bool strayCopy = old == story && frames && frames->GetFrameIndex(column) < 0;
        if (!frames || (old == story && !strayCopy)) return Fail();
        if (old != kInvalidUID && !strayCopy) {
            std::unique_ptr<ComposeSource> text = MakeStorySource(db, old);
            if (text && text->Length() > 1) return Fail();  // its text would be lost
            InterfacePtr<IFrameList> oldList = InstantiateAs<IFrameList>(db, old);
            auto* oldFrames = dynamic_cast<FrameList*>(oldList.get());
            if (oldFrames) oldFrames->RemoveFrame(column);
            // The frame's own empty story is left with no frame to show it: it goes.
            if (oldFrames && oldFrames->GetFrameCount() == 0) DiscardStory(db, old);
        }
        frames->InsertFrame(column, frames->GetFrameIndex(afterColumn) + 1);
        mc->SetTextModelUID(story);
    }
    PMString* CreateName() override { return new PMString("Link Text Frames", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(LinkTextFramesCmd, kLinkTextFramesCmdImpl);

constexpr ImplementationID kTextFrameOptionsCmdImpl{0x3B00F};

// Sets the column count of the item list's text frames (their multi-column items); their stories
// compose again.
class TextFrameOptionsCmd : public Command {
public:
    explicit TextFrameOptionsCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IIntData> columns(this, IID_IINTDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!columns || !db || items->Length() == 0 || columns->Get() < 1 ||
            columns->Get() > kMaxTextFrameColumns)
            return Fail();
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IMultiColumnTextFrame> mc = InstantiateAs<IMultiColumnTextFrame>(db, (*items)[i]);
            if (!mc) return Fail();
            TextFrameOptions options = mc->GetOptions();
            if (options.columns == columns->Get()) continue;
            options.columns = columns->Get();
            mc->SetOptions(options);
            InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, mc->GetTextModelUID());
            InterfacePtr<ITextModel> text = InstantiateAs<ITextModel>(db, mc->GetTextModelUID());
            if (list && text) NoteStoryChanged(list.get(), -1, 0, text->TotalLength());
        }
    }
    PMString* CreateName() override { return new PMString("Text Frame Options", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(TextFrameOptionsCmd, kTextFrameOptionsCmdImpl);

constexpr ImplementationID kPlaceTextCmdImpl{0x3B00D};

// Discards a story no frame shows: its strands, its entry in the document's story list and the
// story itself (each deletion is undone with the command).
void DiscardStory(IDataBase* db, UID story) {
    InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, story);
    if (model) {
        for (const ClassID strand : {kCharAttrStrandBoss, kParaAttrStrandBoss, kOwnedItemStrandBoss}) {
            InterfacePtr<IPMUnknown> s(model->QueryStrand(strand, IID_ISTRAND));
            if (!s) s.reset(model->QueryStrand(strand, IID_IATTRIBUTESTRAND));
            if (s) db->DeleteUID(::GetUID(s.get()));
        }
    }
    if (InterfacePtr<IStoryList> stories = InstantiateAs<IStoryList>(db, db->GetRootUID()))
        stories->RemoveStory(story);
    db->DeleteUID(story);
}

// A spline of a text frame's kind (4 or 5) that holds nothing yet, as a document or template
// may carry one: placing gives it the parts of a text frame.
bool IsBareTextFrame(IDataBase* db, UID item) {
    if (db->GetClass(item) != kSplineItemBoss || MultiColumnItemOf(db, item) != kInvalidUID) return false;
    InterfacePtr<IIntData> kind = InstantiateAs<IIntData>(db, item, IID_IFRAMEKIND);
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item);
    return kind && (kind->Get() == 4 || kind->Get() == 5) && h && h->GetChildCount() == 0;
}

// Flows the item list's first entry (a story no frame shows) into the text frame that is its
// second: the imported story takes over every frame of the frame's own story, which must be
// empty and is discarded (a frame without a story takes the imported one alone).
class PlaceTextCmd : public Command {
public:
    explicit PlaceTextCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!db || items->Length() != 2) return Fail();
        const UID story = (*items)[0];
        if (IsBareTextFrame(db, (*items)[1]) &&
            AddTextFrameParts(db, (*items)[1], kInvalidUID) == kInvalidUID)
            return Fail();
        const UID column = FrameItemOf(db, (*items)[1]);
        InterfacePtr<IMultiColumnTextFrame> mc =
            InstantiateAs<IMultiColumnTextFrame>(db, MultiColumnItemOf(db, column));
        InterfacePtr<IFrameList> list =
            InstantiateAs<IFrameList>(db, db->GetClass(story) == kTextStoryBoss ? story : kInvalidUID);
        auto* frames = dynamic_cast<FrameList*>(list.get());
        if (!mc || !frames || frames->GetFrameCount() != 0) return Fail();
        const UID old = mc->GetTextModelUID();
        InterfacePtr<IFrameList> oldList = InstantiateAs<IFrameList>(db, old);
        auto* oldFrames = dynamic_cast<FrameList*>(oldList.get());
        if (!oldFrames) {
            frames->InsertFrame(column, -1);
            mc->SetTextModelUID(story);
            return;
        }
        std::unique_ptr<ComposeSource> text = MakeStorySource(db, old);
        if (!text || text->Length() > 1 || oldFrames->GetFrameIndex(column) < 0)
            return Fail();  // its text would be lost
        std::vector<UID> thread;
        for (int32 i = 0; i < oldFrames->GetFrameCount(); ++i) thread.push_back(oldFrames->GetNthFrameUID(i));
        for (const UID f : thread) {
            InterfacePtr<IMultiColumnTextFrame> each =
                InstantiateAs<IMultiColumnTextFrame>(db, MultiColumnItemOf(db, f));
            if (!each) return Fail();
            oldFrames->RemoveFrame(f);
            frames->InsertFrame(f, -1);
            each->SetTextModelUID(story);
        }
        DiscardStory(db, old);
    }
    PMString* CreateName() override { return new PMString("Place", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(PlaceTextCmd, kPlaceTextCmdImpl);

constexpr ImplementationID kColumnDeletionImpl{0x3B015};

// A text frame's column object as the layout deletes it (with its layer, say): it leaves its
// story's frame list, and a story it was the last frame of goes with it, in the same command.
class ColumnDeletion : public CPMUnknown<layout::IItemDeletion> {
public:
    explicit ColumnDeletion(IPMUnknown* boss) : CPMUnknown<layout::IItemDeletion>(boss) {}
    void WillDelete() override {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ITextColumns> columns(this, UseDefaultIID());
        const UID story = columns ? columns->GetTextModelUID() : kInvalidUID;
        if (!db || story == kInvalidUID || !db->IsValidUID(story)) return;
        InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, story);
        auto* frames = dynamic_cast<FrameList*>(list.get());
        // A duplicated frame may name a story it is no frame of: that story stays.
        if (!frames || frames->GetFrameIndex(::GetUID(this)) < 0) return;
        frames->RemoveFrame(::GetUID(this));
        if (frames->GetFrameCount() == 0) DiscardStory(db, story);
    }
};
CREATE_PMINTERFACE(ColumnDeletion, kColumnDeletionImpl);

}  // namespace
}  // namespace pagehost::compose

namespace pagehost::compose {
namespace {

constexpr ImplementationID kNewTextFrameCmdImpl{0x3B00B};

// Makes a text frame on the item list's spread layer or group, with the data's rectangle (spread
// coordinates), showing the data's target story (none: a frame to thread later) as the last
// frame of its frame list.
class NewTextFrameCmd : public Command {
public:
    explicit NewTextFrameCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ILayoutCmdData> data(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!data || !db || items->Length() != 1) return Fail();
        UID story = data->Get().target.GetDataBase() == db ? data->Get().target.GetUID() : kInvalidUID;
        // The data's flag asks for a story of the frame's own: new, empty and listed.
        if (story == kInvalidUID && data->Get().flag) {
            std::string error;
            story = text::MakeStory(db, WideString(), true, error, true);
            if (story == kInvalidUID) return Fail();
            newStory_ = story;
        }
        InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, story);
        auto* frames = dynamic_cast<FrameList*>(list.get());
        if (story != kInvalidUID && !frames) return Fail();
        const UID frame = MakeTextFrame(db, (*items)[0], data->Get().rect, story);
        if (frame == kInvalidUID) return Fail();
        if (frames) frames->InsertFrame(FrameItemOf(db, frame), -1);
        data->SetMade(frame);
    }
    // Those who answer the new-story signal hear of the story once it is shown.
    void DoNotify() override {
        const UIDList* items = GetItemList();
        if (newStory_ != kInvalidUID && items && items->GetDataBase())
            service::SendStorySignal(kNewStorySignal, UIDRef(items->GetDataBase(), newStory_));
    }
    PMString* CreateName() override { return new PMString("New Text Frame", PMString::kNoTranslate); }

private:
    UID newStory_;
};
CREATE_PMINTERFACE(NewTextFrameCmd, kNewTextFrameCmdImpl);

}  // namespace

UID ProcessNewTextFrame(IDataBase* db, UID parent, const PMRect& spreadBounds, UID story,
                        std::string& error) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewTextFrameCmdBoss));
    InterfacePtr<ILayoutCmdData> data(cmd, UseDefaultIID());
    if (!cmd || !data) {
        error = "cannot make a text frame";
        return kInvalidUID;
    }
    cmd->SetItemList(UIDList(db, parent));
    data->Edit().target = UIDRef(db, story);
    data->Edit().rect = spreadBounds;
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess || data->GetMade() == kInvalidUID) {
        error = "cannot make a text frame there";
        return kInvalidUID;
    }
    return data->GetMade();
}

bool AttachTextFrame(IDataBase* db, UID frame, UID story) {
    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, story);
    auto* frames = dynamic_cast<FrameList*>(list.get());
    if (!frames || MultiColumnItemOf(db, frame) != kInvalidUID || !MakeTextFrameContent(db, frame, story))
        return false;
    frames->InsertFrame(FrameItemOf(db, frame), -1);
    return true;
}

bool ProcessLinkTextFrames(IDataBase* db, UID frame, UID after, std::string& error) {
    InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
    if (!utils || utils->LinkTextFrameAfter(UIDRef(db, frame), UIDRef(db, after), 0) != kSuccess) {
        error = "cannot thread that frame there (it must be a text frame without text of its own)";
        return false;
    }
    return true;
}

}  // namespace pagehost::compose
