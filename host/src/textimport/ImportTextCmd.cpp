// The import-a-file-as-text command (0x7310) and its data (0x7307): reads a tagged-text file and
// makes one story of it in the target database, with the styles it names (made when missing).
// Everything it does is one step: the story, the styles and their application.
#include <string>

#include "command/CmdUtils.h"
#include "command/Command.h"
#include "file/IURIUtils.h"
#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"
#include "text/IStyleGroupManager.h"
#include "text/TextEdit.h"
#include "textimport/IImportFileCmdData.h"
#include "textimport/TaggedText.h"
#include "types/SafeFile.h"
#include "types/UIDList.h"

namespace pagehost::textimport {
namespace {

constexpr ImplementationID kImportFileCmdDataImpl{0x3E002};
constexpr ImplementationID kImportTextFileCmdImpl{0x3E003};

class ImportFileCmdData : public CPMUnknown<IImportFileCmdData> {
public:
    explicit ImportFileCmdData(IPMUnknown* boss) : CPMUnknown<IImportFileCmdData>(boss) {}
    void Set(IDataBase* db, const URI& file, int32 uiFlags, bool16 useOptions, bool16 keepStyles,
             bool16 replaceSelection, UID into) override {
        db_ = db;
        file_ = file;
        uiFlags_ = uiFlags;
        useOptions_ = useOptions;
        keepStyles_ = keepStyles;
        replaceSelection_ = replaceSelection;
        into_ = into;
    }
    IDataBase* GetDataBase() const override { return db_; }
    const URI& GetFile() const override { return file_; }
    int32 GetUIFlags() const override { return uiFlags_; }
    const PMString& GetError() const override { return error_; }
    void SetError(const PMString& error) override { error_ = error; }

private:
    IDataBase* db_ = nullptr;
    URI file_;
    int32 uiFlags_ = 0;
    bool16 useOptions_ = kFalse;
    bool16 keepStyles_ = kFalse;
    bool16 replaceSelection_ = kFalse;
    UID into_;
    PMString error_;
};
CREATE_PMINTERFACE(ImportFileCmdData, kImportFileCmdDataImpl);

// The style of `name` of one kind; kInvalidUID when the document has none, with `error` set
// only when it has no styles at all.
UID FindStyle(IDataBase* db, bool paragraph, const std::string& name, std::string& error) {
    InterfacePtr<IStyleGroupManager> styles(text::QueryStyleManager(db, paragraph));
    if (!styles) {
        error = "the document has no text styles";
        return kInvalidUID;
    }
    if (name.empty()) return paragraph ? styles->GetDefaultStyleUID() : styles->GetRootStyleUID();
    return styles->FindByName(PMString(name));
}

// The style of `name` of one kind, made (based on the root style) when the document has none.
UID FindOrMakeStyle(IDataBase* db, bool paragraph, const std::string& name, std::string& error) {
    InterfacePtr<IStyleGroupManager> styles(text::QueryStyleManager(db, paragraph));
    if (!styles) {
        error = "the document has no text styles";
        return kInvalidUID;
    }
    if (name.empty()) return paragraph ? styles->GetDefaultStyleUID() : styles->GetRootStyleUID();
    const UID found = styles->FindByName(PMString(name));
    if (found != kInvalidUID) return found;
    return text::NewTextStyle(db, paragraph, PMString(name), kInvalidUID, kInvalidUID, {}, error);
}

bool Build(IDataBase* db, const TaggedText& tagged, UID& story, std::string& error) {
    for (const TaggedStyleDefinition& def : tagged.definitions) {
        UID style = FindStyle(db, def.paragraph, def.name, error);
        if (style == kInvalidUID && !error.empty()) return false;
        // A style the document lacks is made on a base it has: a new style is in no chain of
        // based-on styles, so no walk up its base's chain has to show that it makes no cycle
        // (a file defining each style on the one before makes a chain as long as the file).
        const UID existingBase = style == kInvalidUID && !def.basedOn.empty()
                                     ? FindStyle(db, def.paragraph, def.basedOn, error)
                                     : kInvalidUID;
        if (!error.empty()) return false;
        if (existingBase != kInvalidUID) {
            style = text::NewTextStyle(db, def.paragraph, PMString(def.name), existingBase, kInvalidUID, {},
                                       error);
            if (style == kInvalidUID) return false;
        } else if (style == kInvalidUID) {
            style = FindOrMakeStyle(db, def.paragraph, def.name, error);
            if (style == kInvalidUID) return false;
        }
        if (!def.basedOn.empty() && existingBase == kInvalidUID) {
            const UID base = FindOrMakeStyle(db, def.paragraph, def.basedOn, error);
            if (base == kInvalidUID || !text::SetTextStyleBasedOn(db, style, base, error)) return false;
        }
        if (!def.next.empty()) {
            const UID next = FindOrMakeStyle(db, true, def.next, error);
            if (next == kInvalidUID || !text::SetNextStyle(db, style, next, error)) return false;
        }
    }
    std::u16string all;
    for (size_t i = 0; i < tagged.paragraphs.size(); ++i) {
        if (i > 0) all += u'\r';
        for (const TaggedRun& run : tagged.paragraphs[i].runs) all += run.text;
    }
    story = text::NewStory(db, WideString(all), error);
    if (story == kInvalidUID) return false;
    InterfacePtr<ITextModelCmds> cmds(InstantiateAs<ITextModelCmds>(db, story, IID_ITEXTMODELCMDS));
    if (!cmds) {
        error = "the story has no text commands";
        return false;
    }
    // One command a stretch of paragraphs of one style, not one a paragraph: each command is a
    // boss, an undo record and a notification, and a file of many short paragraphs makes many.
    TextIndex at = 0, stretchStart = 0;
    UID stretchStyle;
    const auto applyStretch = [&](TextIndex lastStart) {
        // Reaching the first character (or the return) of the stretch's last paragraph takes it in.
        return stretchStyle == kInvalidUID ||
               text::ProcessText(cmds->ApplyStyleCmd(stretchStart, lastStart + 1 - stretchStart, stretchStyle,
                                                     kParaAttrStrandBoss),
                                 error);
    };
    TextIndex lastStart = 0;
    for (const TaggedParagraph& p : tagged.paragraphs) {
        const UID paraStyle = FindOrMakeStyle(db, true, p.paraStyle, error);
        if (paraStyle == kInvalidUID) return false;
        if (paraStyle != stretchStyle) {
            if (!applyStretch(lastStart)) return false;
            stretchStyle = paraStyle;
            stretchStart = at;
        }
        lastStart = at;
        for (const TaggedRun& run : p.runs) {
            const int32 length = static_cast<int32>(run.text.size());
            if (!run.charStyle.empty()) {
                const UID charStyle = FindOrMakeStyle(db, false, run.charStyle, error);
                if (charStyle == kInvalidUID ||
                    !text::ProcessText(cmds->ApplyStyleCmd(at, length, charStyle, kCharAttrStrandBoss),
                                       error))
                    return false;
            }
            at += length;
        }
        ++at;  // the paragraph's return
    }
    return applyStretch(lastStart);
}

class ImportTextFileCmd : public Command {
public:
    explicit ImportTextFileCmd(IPMUnknown* boss) : Command(boss) {}

    void Do() override {
        InterfacePtr<IImportFileCmdData> data(this, UseDefaultIID());
        if (!data) return Fail(nullptr, "the command has no data");
        data->SetError(PMString());
        IDataBase* db = data->GetDataBase();
        if (!db) return Fail(data.get(), "no database to import into");
        InterfacePtr<IURIUtils> uris(UtilsBoss::QueryUtils<IURIUtils>());
        IDFile file;
        if (!uris || !uris->URIToIDFile(data->GetFile(), file))
            return Fail(data.get(), "\"" + data->GetFile().GetURI() + "\" is no file URI");
        std::string bytes, error;
        if (file::ReadWholeFile(file.GetPath(), kMaxTaggedTextBytes, bytes, error) != file::ReadResult::kRead)
            return Fail(data.get(), error);
        TaggedText tagged;
        if (!ReadTaggedText(bytes, tagged, error)) return Fail(data.get(), file.GetFileName() + ": " + error);
        UID story;
        if (!Build(db, tagged, story, error)) return Fail(data.get(), file.GetFileName() + ": " + error);
        SetItemList(UIDList(db, story));
    }

    // The command works on the database it imports into; its observers hear of it there.
    void SetUpTarget() override {
        InterfacePtr<IImportFileCmdData> data(this, UseDefaultIID());
        if (data && data->GetDataBase() && !GetItemList()->GetDataBase())
            SetItemList(UIDList(data->GetDataBase()));
    }

    PMString* CreateName() override { return new PMString("Import Text", PMString::kNoTranslate); }

private:
    void Fail(IImportFileCmdData* data, const std::string& why) {
        const PMString text(why);
        if (data) data->SetError(text);
        ErrorUtils::PMSetGlobalErrorCode(kFailure, &text);
    }
};
CREATE_PMINTERFACE(ImportTextFileCmd, kImportTextFileCmdImpl);

}  // namespace
}  // namespace pagehost::textimport
