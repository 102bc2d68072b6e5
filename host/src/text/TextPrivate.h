#pragma once
// What the text area's sources share: the value data of attribute bosses, the run lists of the
// strands, the concrete story parts the commands edit, and style resolution.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "object/CPMUnknown.h"
#include "object/HostIDs.h"
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "text/IAttributeStrand.h"
#include "text/ITextModel.h"
#include "text/TextAttrValue.h"
#include "types/TextSupport.h"
#include "types/UIDRef.h"

class IPMStream;

namespace pagehost::text {

constexpr PMIID IID_ITEXTATTRDATA{0x3A100};

/// The value of an attribute boss, shared by its value interfaces.
class ITextAttrData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3A100 };
    virtual const TextAttrValue& Get() const = 0;
    /// Takes the value's fields; the class (and a known class's type) stay the boss's.
    virtual void Set(const TextAttrValue& value) = 0;
    virtual TextAttrValue& Edit() = 0;
};

/// What goes between two descriptions appended one after the other.
constexpr const char* kDescriptionSeparator = " + ";

inline std::string HexOf(ClassID cls) { return textsupport::HexID(cls.Get()); }

/// Puts `value` into `set` in its place, replacing the value of its class.
void PutValue(AttrSet& set, const TextAttrValue& value);
/// The value of `cls` in `set`, or null.
const TextAttrValue* FindValue(const AttrSet& set, ClassID cls);
/// The values of `list`'s attributes as a set.
AttrSet SetOfList(const AttributeBossList* list);
/// A new list holding `set`'s values as attribute bosses.
void FillList(const AttrSet& set, AttributeBossList& list);
void XferSet(IPMStream* s, AttrSet& set);
/// Appends the swatches `set`'s colour attributes name (text fill and stroke, rules and their
/// gaps, underline, strikethrough and their gaps, bullets).
void AppendNamedSwatches(const AttrSet& set, std::vector<UID>& named);

/// Distinct attribute sets, each kept once and named by its index (0: the empty set), with
/// their attribute lists made on first use. Most strands never hold a set besides the empty
/// one (every cell of a table has two), so the table takes no allocation until it holds another
/// set or a list is asked for.
class SetTable {
public:
    int32 Intern(const AttrSet& set);
    const AttrSet& At(int32 index) const {
        if (index != 0) return more_->sets[static_cast<size_t>(index - 1)];
        return more_ ? more_->zero : EmptySet();
    }
    const AttributeBossList* ListAt(int32 index) const;
    void Clear() { more_.reset(); }
    void ReadWrite(IPMStream* s);
    /// The number of sets; sets are only ever added, so undo takes the newer ones back.
    int32 Count() const { return 1 + (more_ ? static_cast<int32>(more_->sets.size()) : 0); }
    /// Removes the sets from `count` on and answers them.
    std::vector<AttrSet> TakeFrom(int32 count);
    /// Adds `sets` again after the last one (what TakeFrom took).
    void Append(const std::vector<AttrSet>& sets);

private:
    static const AttrSet& EmptySet();
    struct More {
        AttrSet zero;                    // the set at index 0 as read: empty unless a file said otherwise
        std::vector<AttrSet> sets;       // from index 1 on
        std::map<AttrSet, int32> index;  // the same sets
        std::vector<std::unique_ptr<AttributeBossList>> lists;  // from index 0, none past the last asked for
    };
    More& TheMore() const;
    mutable std::unique_ptr<More> more_;
};

/// The data of one run of the character or paragraph strand: a style and a set of overrides.
struct RunData {
    UID style;
    int32 set = 0;
    bool operator==(const RunData& o) const { return style == o.style && set == o.set; }
    bool operator!=(const RunData& o) const { return !(*this == o); }
};

struct Run {
    TextIndex start = 0;
    int32 length = 0;
    RunData data;
    TextIndex End() const { return start + length; }
};

/// Runs covering [0, total) without gaps, each with its start, so that finding the run of a
/// position is a binary search and edits shift only the starts after them.
///
/// The runs are kept in a gap buffer: free slots stand where the last edit was, and an edit
/// moves only the runs between that place and its own. A pass editing a long story from one end
/// to the other (thousands of fractions set in one command, their undo) so costs the runs it
/// passes once, where inserting into one array would move all the runs after each edit.
class RunList {
public:
    int32 Count() const { return static_cast<int32>(slots_.size() - gap_); }
    const Run& At(int32 i) const { return slots_[Slot(i)]; }
    Run& Edit(int32 i) { return slots_[Slot(i)]; }
    TextIndex Total() const { return Count() == 0 ? 0 : At(Count() - 1).End(); }
    /// The index of the run holding `position`; -1 outside [0, total).
    int32 Find(TextIndex position) const;
    /// Makes a run boundary at `position` (0 < position < total); answers the index of the run
    /// starting there (Count() at the total).
    int32 SplitAt(TextIndex position);
    /// Joins equal neighbours among the runs [from - 1, to + 1].
    void MergeAround(int32 from, int32 to);
    /// Makes `count` more units in run `index` (from its end side) and moves the later starts.
    void Grow(int32 index, int32 count);
    void Insert(int32 index, const Run& run);
    void Erase(int32 from, int32 to);
    /// Sets the starts from run `from` on from the lengths.
    void Restart(int32 from) { Renumber(from, Count()); }
    void Reset(std::vector<Run> runs) {
        slots_ = std::move(runs);
        gapAt_ = gap_ = 0;
        Restart(0);
    }
    /// Removes [start, start + count) from the runs, dropping runs left empty.
    void Remove(TextIndex start, int32 count);
    /// The runs [index, index + count).
    std::vector<Run> Slice(int32 index, int32 count) const;
    /// Puts `runs` in place of the runs [index, index + count) and renumbers the later starts.
    void Splice(int32 index, int32 count, const std::vector<Run>& runs);
    /// The runs an edit of [from, to) may change (with a neighbour on each side, which merging
    /// may join): the first index and the count.
    void EditWindow(TextIndex from, TextIndex to, int32& index, int32& count) const;
    void ReadWrite(IPMStream* s);

private:
    size_t Slot(int32 i) const {
        const auto at = static_cast<size_t>(i);
        return at < gapAt_ ? at : at + gap_;
    }
    /// Moves the free slots to stand before run `index`, so that the runs from `index` on
    /// follow them.
    void MoveGap(int32 index);
    /// Moves the free slots before run `index` and makes them at least `count`.
    void OpenGap(int32 index, size_t count);
    /// Sets the starts of the runs [from, to) from the lengths, then of the runs after them as
    /// long as theirs are off: past a run whose start is right, the ones behind it are too.
    void Renumber(int32 from, int32 to);

    /// The runs, with `gap_` free slots from slot `gapAt_` on.
    std::vector<Run> slots_;
    uint32_t gapAt_ = 0;  // a story's runs number no more than its units, an int32
    uint32_t gap_ = 0;
};

class StoryParts;

/// The story's text (ITextModel), with the edits its commands make.
class TextModelImpl;
/// The character and paragraph strands: runs of styles and overrides.
class AttrStrandImpl;
/// The owned-item strand: page items anchored at positions.
class OwnedStrandImpl;

/// The parts of one story, found from any of its interfaces.
struct StoryRef {
    IDataBase* db = nullptr;
    UID story;
    TextModelImpl* model = nullptr;
    AttrStrandImpl* chars = nullptr;
    AttrStrandImpl* paras = nullptr;
    OwnedStrandImpl* owned = nullptr;
    /// The caller recorded the undo of its whole edit (WillEditAll): InsertText and DeleteText
    /// record none of their own.
    bool recorded = false;
    bool IsValid() const { return model && chars && paras && owned; }
};
/// Records the undo of an edit of [from, to) of the text, the character and the paragraph runs
/// at once, for an edit made of several (a replacement: a deletion and an insertion), so that
/// each part holds one record of it rather than one a piece.
void WillEditAll(const StoryRef& s, TextIndex from, TextIndex to);
/// The parts of story `story` of `db` (interfaces held by the database's bosses).
StoryRef FindStory(IDataBase* db, UID story);

// Edits, for the text commands only: each records undo of what it changes (the text and runs
// of its range, TextUndo.cpp), never the story's whole state.
/// Inserts `text` before `at`: the character strand gives it `take` (null: the data of the
/// character before, or of the first character at 0), the paragraph strand splits at its returns.
void InsertText(const StoryRef& s, TextIndex at, const std::u16string& text, const RunData* take = nullptr);
/// The same, taking over `text`'s buffer where it can (an insertion at the start).
void InsertText(const StoryRef& s, TextIndex at, std::u16string&& text, const RunData* take = nullptr);
void DeleteText(const StoryRef& s, TextIndex start, int32 length);
/// Replaces the units at `start` by as many of `text` where that changes the characters alone:
/// no paragraph end or anchor character among the old or new units, and the old ones in one
/// character run (whose data the replacement takes). False, with nothing done, otherwise: the
/// text is then deleted and inserted.
bool ReplaceInPlace(const StoryRef& s, TextIndex start, const std::u16string& text);
/// The character run data at `position`.
RunData CharDataAt(const StoryRef& s, TextIndex position);

/// The kind of a strand class: 0 characters, 1 paragraphs, -1 neither.
int32 StrandKind(ClassID strand);
/// The strand of `kind` of story `s`.
AttrStrandImpl* StrandOf(const StoryRef& s, int32 kind);
/// The range a change on strand `kind` covers: on paragraphs the whole paragraphs that
/// [start, start + length) touches (length 0: the paragraph holding `start`).
void StrandRange(const StoryRef& s, int32 kind, TextIndex& start, int32& length);
/// Puts `values` into the overrides of the runs of [start, start + length).
void ApplyOverrides(const StoryRef& s, int32 kind, TextIndex start, int32 length, const AttrSet& values);
/// Removes the classes `classes` (all when `all`) from the overrides of the runs of the range.
void ClearOverrides(const StoryRef& s, int32 kind, TextIndex start, int32 length,
                    const std::vector<ClassID>& classes, bool all);
/// Gives the runs of the range style `style`; `clearSet` drops the overrides the style sets,
/// `clearAll` every override.
void ApplyStyle(const StoryRef& s, int32 kind, TextIndex start, int32 length, UID style, bool clearSet,
                bool clearAll);

// Style resolution (TextResolve.cpp).
/// The values style `style` of `db` sets through its based-on chain, the root first and the
/// style itself last (cached; the cache follows every change of any style).
const AttrSet& ResolvedStyle(IDataBase* db, UID style);
/// Tells the cache that a style changed (its attributes, its based-on style) or was read.
void StylesChanged();
/// The workspace's text default of `cls` (its own, else the class's default).
TextAttrValue TextDefault(IDataBase* db, ClassID cls);

}  // namespace pagehost::text
