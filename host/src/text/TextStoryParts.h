#pragma once
// The concrete parts of a story, for the text area's own edits: the text model, the character
// and paragraph strands, the owned-item strand.
#include <algorithm>
#include <vector>

#include "command/CmdUtils.h"
#include "database/IDataBase.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"
#include "swatch/XferList.h"
#include "text/ITextModelCmds.h"
#include "text/TextPrivate.h"
#include <string>

namespace pagehost::text {

// From types/Utf8.h, declared here so that code outside the host's areas that reaches a story's
// parts (the text benchmark) needs none of the areas' internal headers.
void MendLoneSurrogates(std::u16string& text);

inline bool IsSurrogateHigh(UTF16TextChar c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsSurrogateLow(UTF16TextChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

class TextModelImpl : public CPMUnknown<ITextModel> {
public:
    explicit TextModelImpl(IPMUnknown* boss) : CPMUnknown<ITextModel>(boss) {}
    int32 TotalLength() const override { return static_cast<int32>(text_.size()); }
    int32 GetPrimaryStoryThreadSpan() const override { return TotalLength(); }
    UTF16TextChar GetUnit(TextIndex position) const override {
        return position >= 0 && position < TotalLength() ? text_[static_cast<size_t>(position)] : 0;
    }
    UTF32TextChar GetChar(TextIndex position, int32* units) const override {
        if (units) *units = 0;
        const UTF16TextChar c = GetUnit(position);
        if (position < 0 || position >= TotalLength()) return 0;
        if (units) *units = 1;
        if (IsSurrogateLow(c) && IsSurrogateHigh(GetUnit(position - 1))) position -= 1;
        const UTF16TextChar hi = GetUnit(position);
        const UTF16TextChar lo = GetUnit(position + 1);
        if (IsSurrogateHigh(hi) && IsSurrogateLow(lo)) {
            if (units) *units = 2;
            return 0x10000 + ((static_cast<UTF32TextChar>(hi) - 0xD800) << 10) + (lo - 0xDC00);
        }
        return c;
    }
    WideString CopyRange(TextIndex start, int32 length) const override {
        start = std::clamp(start, 0, TotalLength());
        length = std::clamp(length, 0, TotalLength() - start);
        return WideString(text_.substr(static_cast<size_t>(start), static_cast<size_t>(length)));
    }
    TextIterator IteratorAt(TextIndex position) const override {
        return TextIterator(this, std::clamp(position, 0, TotalLength()));
    }
    IPMUnknown* QueryStrand(ClassID strand, PMIID iid) const override {
        IDataBase* db = ::GetDataBase(this);
        const UID uid = strand == kCharAttrStrandBoss    ? chars_
                        : strand == kParaAttrStrandBoss  ? paras_
                        : strand == kOwnedItemStrandBoss ? owned_
                                                         : kInvalidUID;
        return db && uid != kInvalidUID ? db->Instantiate(uid, iid) : nullptr;
    }
    ErrorCode Delete(TextIndex start, int32 length) override {
        InterfacePtr<ITextModelCmds> cmds(this, UseDefaultIID());
        InterfacePtr<ICommand> cmd(cmds ? cmds->DeleteCmd(start, length) : nullptr);
        return cmd ? CmdUtils::ProcessCommand(cmd.get()) : kFailure;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 count = TotalLength();
        s->XferInt32(count);
        if (s->IsReading()) text_.assign(static_cast<size_t>(std::max(count, 0)), u'\r');
        if (count > 0) s->XferUTF16(text_.data(), count);
        // A story's text is whole UTF-16: a lone surrogate half in a damaged file reads as U+FFFD.
        if (s->IsReading()) pagehost::text::MendLoneSurrogates(text_);
        s->XferID(chars_);
        s->XferID(paras_);
        s->XferID(owned_);
        if (text_.empty()) text_ = u"\r";
    }

    // For the edits.
    std::u16string& Text() { return text_; }
    void Dirty() { PreDirty(); }
    /// Records undo of an edit that replaces the text [from, to) (TextUndo.cpp).
    void WillEdit(TextIndex from, TextIndex to);
    void SetStrands(UID chars, UID paras, UID owned) {
        PreDirty();
        chars_ = chars;
        paras_ = paras;
        owned_ = owned;
    }

private:
    std::u16string text_ = u"\r";
    UID chars_, paras_, owned_;
};

class AttrStrandImpl : public CPMUnknown<IAttributeStrand> {
public:
    explicit AttrStrandImpl(IPMUnknown* boss) : CPMUnknown<IAttributeStrand>(boss) {}
    const AttributeBossList* GetLocalOverrides(TextIndex position, int32* length) const override {
        const int32 i = FindRun(position);
        if (length) *length = i < 0 ? 0 : runs_.At(i).End() - position;
        return i < 0 ? nullptr : table_.ListAt(runs_.At(i).data.set);
    }
    UID GetStyleUID(TextIndex position, int32* length) const override {
        int32 i = runs_.Find(position);
        if (i < 0) {
            if (length) *length = 0;
            return kInvalidUID;
        }
        const UID style = runs_.At(i).data.style;
        // The walk over the following runs of the style is only for the length: asked run by
        // run, paragraph after paragraph of one style, it would make a pass quadratic. So is
        // walking it again for each run: the style run walked last is remembered.
        if (!length) return style;
        if (styleRun_.style == style && position >= styleRun_.from && position < styleRun_.end) {
            *length = styleRun_.end - position;
            return style;
        }
        int32 j = i;
        while (j + 1 < runs_.Count() && runs_.At(j + 1).data.style == style) ++j;
        styleRun_ = {style, runs_.At(i).start, runs_.At(j).End()};
        *length = runs_.At(j).End() - position;
        return style;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        styleRun_ = {};
        table_.ReadWrite(s);
        runs_.ReadWrite(s);
        if (s->IsReading()) {
            StylesChanged();
            UsesChanging();
        }
    }

    void Dirty() { PreDirty(); }
    /// Records undo of an edit of the runs over [from, to) and of the sets it adds
    /// (TextUndo.cpp).
    void WillEdit(TextIndex from, TextIndex to);
    /// The runs to change: what GetStyleUID remembers of them is forgotten.
    RunList& Runs() {
        styleRun_ = {};
        UsesChanging();
        return runs_;
    }
    const RunList& Runs() const { return runs_; }

    /// Positions [from, end) whose style is `style`, the text at `end` having another one.
    struct StyleRun {
        UID style;
        TextIndex from = 0;
        TextIndex end = 0;
    };
    /// What stays true of the remembered style run when only the runs' data over [..., to)
    /// change and no text moves: its part from `to` on.
    StyleRun StyleRunFrom(TextIndex to) const {
        StyleRun kept = styleRun_;
        kept.from = std::max(kept.from, to);
        return kept.from < kept.end ? kept : StyleRun{};
    }
    void KeepStyleRun(const StyleRun& run) { styleRun_ = run; }
    SetTable& Table() {
        UsesChanging();
        return table_;
    }
    const SetTable& Table() const { return table_; }
    /// The swatches the runs' colour attributes name (each set some run uses, once).
    std::vector<UID> NamedSwatches() const;

private:
    /// The swatch-use index reads what the runs name again before it next answers.
    void UsesChanging();

    // The run holding `position`, as RunList::Find. A walk from run to run asks for the run
    // found last or the one after it: those are tried before a search, which would make a
    // walk over a long story's runs cost a search each.
    int32 FindRun(TextIndex position) const {
        for (int32 k = lastRun_; k >= 0 && k <= lastRun_ + 1 && k < runs_.Count(); ++k) {
            const Run& run = runs_.At(k);
            if (run.start <= position && position < run.End()) return lastRun_ = k;
        }
        const int32 i = runs_.Find(position);
        if (i >= 0) lastRun_ = i;
        return i;
    }

    SetTable table_;
    RunList runs_;
    mutable StyleRun styleRun_;
    mutable int32 lastRun_ = -1;
};

class OwnedStrandImpl : public CPMUnknown<IStrand> {
public:
    explicit OwnedStrandImpl(IPMUnknown* boss) : CPMUnknown<IStrand>(boss) {}
    int32 GetRunLength(TextIndex position, TextIndex* runStart) const override {
        InterfacePtr<ITextModel> model(Model());
        const int32 total = model ? model->TotalLength() : 0;
        if (position < 0 || position >= total) return 0;
        // Each anchored item is a run of its own character; the text between them is one run.
        TextIndex start = 0, end = total;
        for (const Entry& e : items_) {
            if (e.position <= position)
                start = e.position == position ? e.position : std::max(start, e.position + 1);
            if (e.position == position) {
                end = position + 1;
                break;
            }
            if (e.position > position) {
                end = e.position;
                break;
            }
        }
        if (runStart) *runStart = start;
        return end - position;
    }
    int32 CountRuns() const override { return static_cast<int32>(items_.size()); }
    void GetOwnedItems(TextIndex start, int32 length, UIDList& items,
                       K2Vector<TextIndex>* positions) const override {
        for (const Entry& e : items_) {
            if (e.position >= start && e.position < start + length) {
                items.Append(e.item);
                if (positions) positions->push_back(e.position);
            }
        }
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferID(story_);
        swatch::XferList(s, items_, [](IPMStream* stream, Entry& e) {
            stream->XferInt32(e.position);
            stream->XferID(e.item);
        });
    }

    struct Entry {
        TextIndex position = 0;
        UID item;
    };
    void Dirty() { PreDirty(); }
    std::vector<Entry>& Items() { return items_; }

private:
    ITextModel* Model() const {
        // The strand's story is the one whose text model names it; the owner keeps the link.
        IDataBase* db = ::GetDataBase(this);
        return db && story_ != kInvalidUID ? InstantiateAs<ITextModel>(db, story_, IID_ITEXTMODEL).forget()
                                           : nullptr;
    }

public:
    void SetStory(UID story) {
        if (story == story_) return;
        PreDirty();
        story_ = story;
    }

private:
    std::vector<Entry> items_;
    UID story_;
};

}  // namespace pagehost::text
