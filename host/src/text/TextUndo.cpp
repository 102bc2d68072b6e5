// Undo of the text edits: what an edit changes of a story's text and runs, recorded before it,
// so that typing into a long story records a few units and runs, not the story.
#include <memory>
#include <string>
#include <vector>

#include "command/CommandProcessor.h"
#include "text/TextStoryParts.h"

namespace pagehost::text {
namespace {

// Each change finds its implementation again by UID: undo may have made the boss anew.
template <class Impl, class Iface>
Impl* Find(IDataBase* db, UID uid, PMIID iid, InterfacePtr<Iface>& keep) {
    keep.reset(db ? InstantiateAs<Iface>(db, uid, iid).forget() : nullptr);
    return dynamic_cast<Impl*>(keep.get());
}

// The units [pos, end - tail) of the text: the edit put `now` where `before` was.
class TextSplice : public cmd::UndoAction {
public:
    TextSplice(IDataBase* db, UID uid, TextIndex pos, std::u16string before, int32 tail)
        : db_(db), uid_(uid), pos_(pos), before_(std::move(before)), tail_(tail) {}
    void Undo() override {
        InterfacePtr<ITextModel> keep;
        TextModelImpl* model = Find<TextModelImpl>(db_, uid_, IID_ITEXTMODEL, keep);
        if (!model) return;
        std::u16string& text = model->Text();
        const auto length = static_cast<size_t>(model->TotalLength() - tail_ - pos_);
        now_ = text.substr(static_cast<size_t>(pos_), length);
        text.replace(static_cast<size_t>(pos_), length, before_);
    }
    void Redo() override {
        InterfacePtr<ITextModel> keep;
        TextModelImpl* model = Find<TextModelImpl>(db_, uid_, IID_ITEXTMODEL, keep);
        if (model) model->Text().replace(static_cast<size_t>(pos_), before_.size(), now_);
    }

private:
    IDataBase* db_;
    UID uid_;
    TextIndex pos_;
    std::u16string before_, now_;
    int32 tail_;
};

// The runs [index, count - tail) of a strand, and the override sets the edit added.
class RunSplice : public cmd::UndoAction {
public:
    RunSplice(IDataBase* db, UID uid, int32 index, std::vector<Run> before, int32 tail, int32 sets)
        : db_(db), uid_(uid), index_(index), before_(std::move(before)), tail_(tail), sets_(sets) {}
    void Undo() override {
        InterfacePtr<IAttributeStrand> keep;
        AttrStrandImpl* strand = Find<AttrStrandImpl>(db_, uid_, IID_IATTRIBUTESTRAND, keep);
        if (!strand) return;
        RunList& runs = strand->Runs();
        const int32 count = runs.Count() - tail_ - index_;
        now_ = runs.Slice(index_, count);
        runs.Splice(index_, count, before_);
        added_ = strand->Table().TakeFrom(sets_);
    }
    void Redo() override {
        InterfacePtr<IAttributeStrand> keep;
        AttrStrandImpl* strand = Find<AttrStrandImpl>(db_, uid_, IID_IATTRIBUTESTRAND, keep);
        if (!strand) return;
        strand->Table().Append(added_);
        strand->Runs().Splice(index_, static_cast<int32>(before_.size()), now_);
    }

private:
    IDataBase* db_;
    UID uid_;
    int32 index_;
    std::vector<Run> before_, now_;
    int32 tail_;
    int32 sets_;
    std::vector<AttrSet> added_;
};

}  // namespace

void TextModelImpl::WillEdit(TextIndex from, TextIndex to) {
    IDataBase* db = ::GetDataBase(this);
    if (!db) return;
    cmd::RecordUndoAction(
        GetBoss(), this,
        std::make_shared<TextSplice>(db, ::GetUID(this), from,
                                     text_.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)),
                                     TotalLength() - to));
}

void AttrStrandImpl::WillEdit(TextIndex from, TextIndex to) {
    IDataBase* db = ::GetDataBase(this);
    if (!db) return;
    int32 index = 0, count = 0;
    runs_.EditWindow(from, to, index, count);
    cmd::RecordUndoAction(GetBoss(), this,
                          std::make_shared<RunSplice>(db, ::GetUID(this), index, runs_.Slice(index, count),
                                                      runs_.Count() - index - count, table_.Count()));
}

}  // namespace pagehost::text
