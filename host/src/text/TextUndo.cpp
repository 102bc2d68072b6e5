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

// The units [pos, end - tail) of the text: the edit put `now` where `before` was. What the edit
// made is kept only while it is undone: a long step records a great many edits, and keeps them
// all while it is open and on the undo list.
class TextSplice : public cmd::UndoAction {
public:
    TextSplice(IDataBase* db, UID uid, TextIndex pos, std::u16string before, int32 tail)
        : db_(db), uid_(uid), pos_(pos), tail_(tail), before_(std::move(before)) {}
    void Undo() override {
        InterfacePtr<ITextModel> keep;
        TextModelImpl* model = Find<TextModelImpl>(db_, uid_, IID_ITEXTMODEL, keep);
        if (!model) return;
        std::u16string& text = model->Text();
        const auto length = static_cast<size_t>(model->TotalLength() - tail_ - pos_);
        now_ = std::make_unique<std::u16string>(text.substr(static_cast<size_t>(pos_), length));
        text.replace(static_cast<size_t>(pos_), length, before_);
    }
    void Redo() override {
        InterfacePtr<ITextModel> keep;
        TextModelImpl* model = Find<TextModelImpl>(db_, uid_, IID_ITEXTMODEL, keep);
        if (!model || !now_) return;
        model->Text().replace(static_cast<size_t>(pos_), before_.size(), *now_);
        now_.reset();
    }

private:
    IDataBase* db_;
    UID uid_;
    TextIndex pos_;
    int32 tail_;
    std::u16string before_;
    std::unique_ptr<std::u16string> now_;
};

// The runs [index, count - tail) of a strand, and the override sets the edit added; what the edit
// made of them, while it is undone.
class RunSplice : public cmd::UndoAction {
public:
    RunSplice(IDataBase* db, UID uid, int32 index, std::vector<Run> before, int32 tail, int32 sets)
        : db_(db), uid_(uid), index_(index), tail_(tail), sets_(sets), before_(std::move(before)) {}
    void Undo() override {
        InterfacePtr<IAttributeStrand> keep;
        AttrStrandImpl* strand = Find<AttrStrandImpl>(db_, uid_, IID_IATTRIBUTESTRAND, keep);
        if (!strand) return;
        RunList& runs = strand->Runs();
        const int32 count = runs.Count() - tail_ - index_;
        undone_ = std::make_unique<Undone>();
        undone_->now = runs.Slice(index_, count);
        runs.Splice(index_, count, before_);
        undone_->added = strand->Table().TakeFrom(sets_);
    }
    void Redo() override {
        InterfacePtr<IAttributeStrand> keep;
        AttrStrandImpl* strand = Find<AttrStrandImpl>(db_, uid_, IID_IATTRIBUTESTRAND, keep);
        if (!strand || !undone_) return;
        strand->Table().Append(undone_->added);
        strand->Runs().Splice(index_, static_cast<int32>(before_.size()), undone_->now);
        undone_.reset();
    }

private:
    struct Undone {
        std::vector<Run> now;
        std::vector<AttrSet> added;
    };
    IDataBase* db_;
    UID uid_;
    int32 index_;
    int32 tail_;
    int32 sets_;
    std::vector<Run> before_;
    std::unique_ptr<Undone> undone_;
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
