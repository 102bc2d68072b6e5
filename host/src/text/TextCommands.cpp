// The text commands (insert, replace, delete, apply attributes, apply style, clear overrides),
// the story's command factory 0x2FE, and the strand edits they make.
#include <algorithm>

#include "command/CmdUtils.h"
#include "command/Command.h"
#include "command/CommandProcessor.h"
#include "database/DataInterfaces.h"
#include "database/IDataBase.h"
#include "document/IStyleInfo.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "subject/ISubject.h"
#include "text/ITextAttrListData.h"
#include "text/ITextModelCmds.h"
#include "text/TextPrivate.h"
#include "text/TextStoryParts.h"
#include "text/TextCmdData.h"

namespace pagehost::text {

// --- Strand edits

AttrStrandImpl* StrandOf(const StoryRef& s, int32 kind) {
    return kind == 0 ? s.chars : kind == 1 ? s.paras : nullptr;
}

void StrandRange(const StoryRef& s, int32 kind, TextIndex& start, int32& length) {
    if (kind != 1) return;
    const RunList& paras = s.paras->Runs();
    const int32 first = paras.Find(start);
    const int32 last = paras.Find(length > 0 ? start + length - 1 : start);
    if (first < 0 || last < 0) return;
    start = paras.At(first).start;
    length = paras.At(last).End() - start;
}

namespace {

// Runs `edit` on the data of every run of [start, start + length) of the strand, then joins
// equal neighbours again.
template <class Edit>
void EditRuns(AttrStrandImpl* strand, TextIndex start, int32 length, Edit edit) {
    if (!strand || length <= 0) return;
    strand->WillEdit(start, start + length);
    // Only the data inside the range change: a pass styling run after run keeps what the strand
    // knows of the style run ahead of it.
    const AttrStrandImpl::StyleRun ahead = strand->StyleRunFrom(start + length);
    RunList& runs = strand->Runs();
    const int32 first = runs.SplitAt(start);
    const int32 last = runs.SplitAt(start + length);
    for (int32 i = first; i < last; ++i) edit(runs.Edit(i).data);
    // The paragraph strand's runs are the paragraphs: equal neighbours stay two paragraphs.
    if (::GetClass(strand) != kParaAttrStrandBoss) runs.MergeAround(first, last - 1);
    strand->KeepStyleRun(ahead);
}

}  // namespace

void ApplyOverrides(const StoryRef& s, int32 kind, TextIndex start, int32 length, const AttrSet& values) {
    AttrStrandImpl* strand = StrandOf(s, kind);
    StrandRange(s, kind, start, length);
    EditRuns(strand, start, length, [&](RunData& data) {
        AttrSet set = strand->Table().At(data.set);
        for (const TextAttrValue& v : values) PutValue(set, v);
        data.set = strand->Table().Intern(set);
    });
}

void ClearOverrides(const StoryRef& s, int32 kind, TextIndex start, int32 length,
                    const std::vector<ClassID>& classes, bool all) {
    AttrStrandImpl* strand = StrandOf(s, kind);
    StrandRange(s, kind, start, length);
    EditRuns(strand, start, length, [&](RunData& data) {
        if (all) {
            data.set = 0;
            return;
        }
        AttrSet set = strand->Table().At(data.set);
        set.erase(std::remove_if(set.begin(), set.end(),
                                 [&](const TextAttrValue& v) {
                                     return std::find(classes.begin(), classes.end(), v.cls) != classes.end();
                                 }),
                  set.end());
        data.set = strand->Table().Intern(set);
    });
}

void ApplyStyle(const StoryRef& s, int32 kind, TextIndex start, int32 length, UID style, bool clearSet,
                bool clearAll) {
    AttrStrandImpl* strand = StrandOf(s, kind);
    StrandRange(s, kind, start, length);
    const AttrSet styleSet = clearSet && !clearAll ? ResolvedStyle(s.db, style) : AttrSet();
    EditRuns(strand, start, length, [&](RunData& data) {
        data.style = style;
        if (clearAll) {
            data.set = 0;
        } else if (clearSet) {
            AttrSet set = strand->Table().At(data.set);
            set.erase(
                std::remove_if(set.begin(), set.end(),
                               [&](const TextAttrValue& v) { return FindValue(styleSet, v.cls) != nullptr; }),
                set.end());
            data.set = strand->Table().Intern(set);
        }
    });
}

namespace {

constexpr ImplementationID kTextCmdDataImpl{0x3A060};
constexpr ImplementationID kInsertTextCmdImpl{0x3A061};
constexpr ImplementationID kReplaceTextCmdImpl{0x3A062};
constexpr ImplementationID kDeleteTextCmdImpl{0x3A063};
constexpr ImplementationID kApplyTextAttrCmdImpl{0x3A064};
constexpr ImplementationID kApplyTextStyleCmdImpl{0x3A065};
constexpr ImplementationID kClearOverridesCmdImpl{0x3A066};
constexpr ImplementationID kTextModelCmdsImpl{0x3A067};
constexpr ImplementationID kTextAttrListDataImpl{0x3A068};

class TextCmdDataImpl : public CPMUnknown<ITextCmdData> {
public:
    explicit TextCmdDataImpl(IPMUnknown* boss) : CPMUnknown<ITextCmdData>(boss) {}
    TextCmdParams& Params() override { return params_; }

private:
    TextCmdParams params_;
};
CREATE_PMINTERFACE(TextCmdDataImpl, kTextCmdDataImpl);

class TextAttrListDataImpl : public CPMUnknown<ITextAttrListData> {
public:
    explicit TextAttrListDataImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrListData>(boss) {}
    std::shared_ptr<AttributeBossList> GetList() const override { return list_; }
    void SetList(const std::shared_ptr<AttributeBossList>& list) override { list_ = list; }

private:
    std::shared_ptr<AttributeBossList> list_;
};
CREATE_PMINTERFACE(TextAttrListDataImpl, kTextAttrListDataImpl);

// What a text command's observers hear of it again when its step is undone (the command in
// state kUndone, the story as before it) or redone (kDone, the story as after it): a command of
// the same class made anew with what observers read of one (its story, range, parameters other
// than the text and attribute list, creator and flag). The command itself is not kept: a step
// that sets thousands of fractions runs thousands of text commands, each a boss of several
// interfaces holding its text or list. One object serves both of the step's records, the one
// before the change (told on undo) and the one after it (told on redo).
struct TellOnUndo : cmd::UndoAction {
    void Undo() override { Tell(ICommand::kUndone); }
    void Redo() override {}
    virtual void Tell(ICommand::State state) const = 0;
};
struct TellOnRedo : cmd::UndoAction {
    void Undo() override {}
    void Redo() override { Tell(ICommand::kDone); }
    virtual void Tell(ICommand::State state) const = 0;
};

class Retelling final : public TellOnUndo, public TellOnRedo {
public:
    Retelling(const StoryRef& story, ClassID cls) : db_(story.db), story_(story.story), cls_(cls) {}

    // What the command is once it worked.
    void Take(ICommand* command, const TextCmdParams& p) {
        // Every parameter but the text and the attributes, which observers do not read and
        // which would keep what the command inserted alive as long as its step.
        params_ = p;
        params_.text.reset();
        params_.attributes.reset();
        creator_ = command->GetCreatorID();
        InterfacePtr<IRangeData> range(command, UseDefaultIID());
        if (range) range_ = range->GetRange();
        InterfacePtr<IBoolData> flag(command, UseDefaultIID());
        flag_ = flag && flag->Get();
    }
    std::shared_ptr<cmd::UndoAction> Before(const std::shared_ptr<Retelling>& self) const {
        return std::shared_ptr<cmd::UndoAction>(self, static_cast<TellOnUndo*>(self.get()));
    }
    std::shared_ptr<cmd::UndoAction> After(const std::shared_ptr<Retelling>& self) const {
        return std::shared_ptr<cmd::UndoAction>(self, static_cast<TellOnRedo*>(self.get()));
    }

private:
    void Tell(ICommand::State state) const override {
        InterfacePtr<ISubject> subject(InstantiateAs<ISubject>(db_, story_, IID_ISUBJECT));
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls_));
        InterfacePtr<ITextCmdData> data(command.get(), UseDefaultIID());
        if (!subject || !data) return;
        command->SetItemList(UIDList(db_, story_));
        command->SetCreatorID(creator_);
        command->SetCommandState(state);
        data->Params() = params_;
        InterfacePtr<IRangeData> range(command.get(), UseDefaultIID());
        if (range) range->Set(range_);
        InterfacePtr<IBoolData> flag(command.get(), UseDefaultIID());
        if (flag) flag->Set(flag_ ? kTrue : kFalse);
        subject->Change(kTextChangedMessage, IID_ITEXTMODEL_PROTOCOL, command.get());
    }

    IDataBase* db_;
    UID story_;
    ClassID cls_;
    PluginID creator_ = kInvalidPlugin;
    RangeData range_;
    TextCmdParams params_;
    bool flag_ = false;
};

// A text command works on the story of its item list with the parameters of its data; it fails
// (and changes nothing) when the story or a parameter is not good. Its observers hear of its
// undo and redo as of the change itself.
class TextCmd : public Command {
public:
    explicit TextCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ITextCmdData> data(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        const StoryRef story = items && data ? FindStory(items->GetDataBase(), items->First()) : StoryRef();
        std::shared_ptr<Retelling> retelling;
        if (story.IsValid()) {
            retelling = std::make_shared<Retelling>(story, ::GetClass(this));
            cmd::RecordUndoNotification(story.db, retelling->Before(retelling), story.story);
        }
        if (!story.IsValid() || !Work(story, data->Params())) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        story_ = UIDRef(story.db, story.story);
        retelling->Take(this, data->Params());
        cmd::RecordUndoNotification(story.db, retelling->After(retelling), story.story);
    }
    void DoNotify() override {
        InterfacePtr<ISubject> subject(InstantiateAs<ISubject>(story_, IID_ISUBJECT));
        if (subject)
            subject->Change(kTextChangedMessage, IID_ITEXTMODEL_PROTOCOL, static_cast<ICommand*>(this));
    }

protected:
    virtual bool Work(const StoryRef& story, TextCmdParams& p) = 0;
    /// Whether [start, start + length) lies in the story before its final return.
    static bool InText(const StoryRef& s, TextIndex start, int32 length) {
        return start >= 0 && length >= 0 && start + length <= s.model->TotalLength() - 1;
    }

private:
    UIDRef story_;
};

class InsertTextCmd : public TextCmd {
public:
    using TextCmd::TextCmd;
    PMString* CreateName() override { return new PMString("Insert Text", PMString::kNoTranslate); }

protected:
    bool Work(const StoryRef& s, TextCmdParams& p) override {
        if (!p.text || p.text->IsEmpty() || !InText(s, p.start, 0)) return false;
        InsertText(s, p.start, p.text->GetUTF16());
        p.span = p.text->CharCount();
        InterfacePtr<IRangeData> range(this, UseDefaultIID());
        if (range) range->Set(p.start, p.start + p.text->CharCount());
        return true;
    }
};
CREATE_PMINTERFACE(InsertTextCmd, kInsertTextCmdImpl);

class ReplaceTextCmd : public TextCmd {
public:
    using TextCmd::TextCmd;
    PMString* CreateName() override { return new PMString("Replace Text", PMString::kNoTranslate); }

protected:
    bool Work(const StoryRef& s, TextCmdParams& p) override {
        if (!p.text || !InText(s, p.start, p.length) || (p.length == 0 && p.text->IsEmpty())) return false;
        // The new text takes the attributes of the first character it replaces.
        const RunData take = CharDataAt(s, p.length > 0 ? p.start : std::max(p.start - 1, 0));
        // As many units for as many: the text's other units and the runs' starts stay where they are.
        if (p.length != p.text->CharCount() || !ReplaceInPlace(s, p.start, p.text->GetUTF16())) {
            // One undo record of the replacement for the text and each strand, not one for the
            // deletion and one for the insertion.
            WillEditAll(s, p.start, p.start + p.length);
            StoryRef recorded = s;
            recorded.recorded = true;
            DeleteText(recorded, p.start, p.length);
            InsertText(recorded, p.start, p.text->GetUTF16(), &take);
        }
        p.span = p.text->CharCount();
        InterfacePtr<IRangeData> range(this, UseDefaultIID());
        if (range) range->Set(p.start, p.start + p.text->CharCount());
        return true;
    }
};
CREATE_PMINTERFACE(ReplaceTextCmd, kReplaceTextCmdImpl);

class DeleteTextCmd : public TextCmd {
public:
    using TextCmd::TextCmd;
    PMString* CreateName() override { return new PMString("Delete Text", PMString::kNoTranslate); }

protected:
    bool Work(const StoryRef& s, TextCmdParams& p) override {
        // The final return stays: a range reaching it is cut before it.
        const int32 length = std::min(p.length, s.model->TotalLength() - 1 - p.start);
        if (length <= 0 || !InText(s, p.start, length)) return false;
        DeleteText(s, p.start, length);
        p.span = 0;
        return true;
    }
};
CREATE_PMINTERFACE(DeleteTextCmd, kDeleteTextCmdImpl);

// A range for an attribute change: inside the text, the final return included.
bool InStory(const StoryRef& s, TextIndex start, int32 length) {
    return start >= 0 && length >= 0 && start + length <= s.model->TotalLength() &&
           start < s.model->TotalLength();
}

class ApplyTextAttrCmd : public TextCmd {
public:
    using TextCmd::TextCmd;
    PMString* CreateName() override { return new PMString("Apply Attributes", PMString::kNoTranslate); }

protected:
    bool Work(const StoryRef& s, TextCmdParams& p) override {
        // The range and list as the before-notification's observers left them.
        InterfacePtr<IRangeData> range(this, UseDefaultIID());
        InterfacePtr<ITextAttrListData> list(this, UseDefaultIID());
        if (range) {
            p.start = range->GetStart();
            p.length = range->GetEnd() - range->GetStart();
        }
        if (list) p.attributes = list->GetList();
        const int32 kind = StrandKind(p.strand);
        if (kind < 0 || !p.attributes || !InStory(s, p.start, p.length)) return false;
        ApplyOverrides(s, kind, p.start, kind == 1 ? p.length : std::max(p.length, 0),
                       SetOfList(p.attributes.get()));
        return true;
    }
};
CREATE_PMINTERFACE(ApplyTextAttrCmd, kApplyTextAttrCmdImpl);

class ApplyTextStyleCmd : public TextCmd {
public:
    using TextCmd::TextCmd;
    PMString* CreateName() override { return new PMString("Apply Style", PMString::kNoTranslate); }

protected:
    bool Work(const StoryRef& s, TextCmdParams& p) override {
        const int32 kind = StrandKind(p.strand);
        if (kind < 0 || !InStory(s, p.start, p.length)) return false;
        // The style must be one of the strand's kind in the story's own workspace.
        if (p.style == kInvalidUID ||
            s.db->GetClass(p.style) != (kind == 1 ? kParaStyleBoss : kCharStyleBoss))
            return false;
        ApplyStyle(s, kind, p.start, p.length, p.style, p.clearOverrides, p.clearAll);
        return true;
    }
};
CREATE_PMINTERFACE(ApplyTextStyleCmd, kApplyTextStyleCmdImpl);

class ClearOverridesCmd : public TextCmd {
public:
    using TextCmd::TextCmd;
    PMString* CreateName() override { return new PMString("Clear Overrides", PMString::kNoTranslate); }

protected:
    bool Work(const StoryRef& s, TextCmdParams& p) override {
        const int32 kind = StrandKind(p.strand);
        if (kind < 0 || !InStory(s, p.start, p.length)) return false;
        std::vector<ClassID> classes;
        for (int32 i = 0; p.attributes && i < p.attributes->CountBosses(); ++i)
            classes.push_back(p.attributes->GetClassIDN(i));
        ClearOverrides(s, kind, p.start, p.length, classes, !p.attributes);
        return true;
    }
};
CREATE_PMINTERFACE(ClearOverridesCmd, kClearOverridesCmdImpl);

class TextModelCmds : public CPMUnknown<ITextModelCmds> {
public:
    explicit TextModelCmds(IPMUnknown* boss) : CPMUnknown<ITextModelCmds>(boss) {}
    ICommand* ApplyCmd(TextIndex start, int32 length, const std::shared_ptr<AttributeBossList>& attributes,
                       ClassID strand) override {
        if (!attributes) return nullptr;
        InterfacePtr<ICommand> cmd(Make(kApplyTextAttrCmdBoss, start, length, [&](TextCmdParams& p) {
            p.attributes = attributes;
            p.strand = strand;
        }));
        InterfacePtr<IRangeData> range(cmd.get(), UseDefaultIID());
        InterfacePtr<ITextAttrListData> list(cmd.get(), UseDefaultIID());
        if (!range || !list) return nullptr;
        range->Set(start, start + length);
        list->SetList(attributes);
        return cmd.forget();
    }
    ICommand* ApplyStyleCmd(TextIndex start, int32 length, UID style, ClassID strand, bool16 clearOverrides,
                            bool16 clearAll, bool16) override {
        return Make(kApplyTextStyleCmdBoss, start, length, [&](TextCmdParams& p) {
            p.style = style;
            p.strand = strand;
            p.clearOverrides = clearOverrides != 0;
            p.clearAll = clearAll != 0;
        });
    }
    ICommand* ClearOverridesCmd(TextIndex start, int32 length,
                                const std::shared_ptr<AttributeBossList>& classes, ClassID strand) override {
        if (!classes) return nullptr;
        return Make(kClearOverridesCmdBoss, start, length, [&](TextCmdParams& p) {
            p.attributes = classes;
            p.strand = strand;
        });
    }
    ICommand* ReplaceCmd(TextIndex start, int32 length, const std::shared_ptr<WideString>& text, const void*,
                         bool16) override {
        if (!text) return nullptr;
        return Make(kReplaceTextCmdBoss, start, length, [&](TextCmdParams& p) { p.text = text; });
    }
    ICommand* InsertCmd(TextIndex position, const std::shared_ptr<WideString>& text) override {
        if (!text) return nullptr;
        return Make(kInsertTextCmdBoss, position, 0, [&](TextCmdParams& p) { p.text = text; });
    }
    ICommand* DeleteCmd(TextIndex start, int32 length) override {
        return Make(kDeleteTextCmdBoss, start, length, [](TextCmdParams&) {});
    }

private:
    template <class Fill>
    ICommand* Make(ClassID cls, TextIndex start, int32 length, Fill fill) {
        if (start < 0 || length < 0) return nullptr;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        InterfacePtr<ITextCmdData> data(cmd.get(), UseDefaultIID());
        if (!cmd || !data) return nullptr;
        cmd->SetItemList(UIDList(::GetDataBase(this), ::GetUID(this)));
        TextCmdParams& p = data->Params();
        p.start = start;
        p.length = length;
        fill(p);
        return cmd.forget();
    }
};
CREATE_PMINTERFACE(TextModelCmds, kTextModelCmdsImpl);

}  // namespace
}  // namespace pagehost::text
