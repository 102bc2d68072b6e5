/*
 * Reads and applies text attributes over a range of one story for the selection suites. A read
 * asks the story's compose scanner for the attribute at the range's start, and calls it unique
 * only when its run covers the whole range. A write builds one attribute object, puts it alone in
 * an attribute list and processes the text model's apply command. Languages are read as UIDs and
 * turned into names, and are found in the document's language list, or copied into it, before they
 * are applied. Clearing overrides walks the story's character and paragraph strands, and the
 * one-frame test compares entries of the story's frame list.
 */
#include "RanvikTextAccess.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IAttributeStrand.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IFrameList.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextUtils.h"
#include "IWorkspace.h"
#include "ILanguageList.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "PlugIn.h"

namespace RanvikTextAccess {
namespace {

/// The attribute of class `attribute` in force at the range's start as `iid`, with whether it
/// holds over the whole range.
IPMUnknown* QueryAt(ITextModel* text, RangeData range, ClassID attribute, PMIID iid, bool16& unique) {
    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    if (!scanner) return nullptr;
    int32 length = 0;
    // length receives how far from the start the attribute holds unchanged. unique is set only
    // when something was found. Example: a 10-character range whose attribute changes after 4
    // characters gives length 4, so not unique.
    IPMUnknown* found = scanner->QueryAttributeAt(range.Start(), range.End(), attribute, &length, iid);
    if (found) unique = length == range.Length() ? kTrue : kFalse;
    return found;
}

void Apply(ITextModel* text, RangeData range, IPMUnknown* attribute, ClassID strand) {
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    if (!commands || !attribute) return;
    // The list holds only this attribute. If the list does not take it, the list stays empty and
    // nothing is applied.
    auto list = std::make_shared<AttributeBossList>();
    list->ApplyAttribute(attribute);
    if (list->CountBosses() == 0) return;
    InterfacePtr<ICommand> cmd(commands->ApplyCmd(range.Start(), range.Length(), list, strand));
    if (!cmd) return;
    // The command's IBoolData, when it has one, is set to true before the command is processed.
    InterfacePtr<IBoolData> flag(cmd, IID_IBOOLDATA);
    if (flag) flag->Set(kTrue);
    CmdUtils::ProcessCommand(cmd);
}

/// The value of `attribute` through its value interface `Value` into `value`, and whether it
/// holds over the whole range into `unique`; both untouched when it cannot be read.
template <class Value, class Result>
bool Read(ITextModel* text, RangeData range, ClassID attribute, Result& value, bool16& unique) {
    bool16 whole = kFalse;
    // The interface ID comes from Value's default IID, so the scanner hands the attribute back as
    // that value interface; AdoptAs takes over the reference QueryAt returned.
    InterfacePtr<Value> found(AdoptAs<Value>(
        QueryAt(text, range, attribute, PMIID(static_cast<uint32>(Value::kDefaultIID)), whole)));
    if (!found) return false;
    // value and unique are written only here, after a successful read.
    value = found->Get();
    unique = whole;
    return true;
}

/// Makes an attribute of class `attribute`, sets `value` through `Value` and applies it.
template <class Value, class Given>
void Apply(ITextModel* text, RangeData range, ClassID attribute, Given value, ClassID strand) {
    InterfacePtr<Value> made(CreateObject2<Value>(attribute));
    if (!made) return;
    made->Set(value);
    Apply(text, range, made, strand);
}

}  // namespace

RangeData Clipped(ITextModel* text, RangeData range) {
    // Without a text model the range comes back unchanged.
    if (text) range.ClipTo(0, text->TotalLength());
    return range;
}

bool ReadInt16(ITextModel* text, RangeData range, ClassID attribute, bool16& value, bool16& unique) {
    int16 found = 0;
    if (!Read<ITextAttrInt16>(text, range, attribute, found, unique)) return false;
    // Any nonzero 16-bit value reads as on.
    value = found != 0 ? kTrue : kFalse;
    return true;
}

bool ReadReal(ITextModel* text, RangeData range, ClassID attribute, PMReal& value, bool16& unique) {
    return Read<ITextAttrRealNumber>(text, range, attribute, value, unique);
}

bool ReadString(ITextModel* text, RangeData range, ClassID attribute, PMString& value, bool16& unique) {
    return Read<ITextAttrString>(text, range, attribute, value, unique);
}

bool ReadLanguage(ITextModel* text, RangeData range, PMString& name, bool16& unique) {
    UID language = kInvalidUID;
    bool16 whole = kFalse;
    if (!Read<ITextAttrUID>(text, range, kTextAttrLanguageBoss, language, whole)) return false;
    // The language UID is resolved in the story's own database. An invalid UID, or no language
    // object behind it, counts as unreadable.
    IDataBase* db = ::GetDataBase(text);
    InterfacePtr<ILanguage> found(
        db && language != kInvalidUID ? InstantiateAs<ILanguage>(db, language, IID_ILANGUAGE) : nullptr);
    if (!found) return false;
    name = found->GetName();
    unique = whole;
    return true;
}

UID FindOrCopyLanguage(IDataBase* db, const PMString& name) {
    // The document is the root object of db, and its workspace holds the document's language list.
    InterfacePtr<IDocument> document(
        db ? InstantiateAs<IDocument>(db, db->GetRootUID(), PMIID(IDocument::kDefaultIID)) : nullptr);
    if (!document) return kInvalidUID;
    const UIDRef workspace = document->GetDocWorkSpace();
    InterfacePtr<ILanguageList> languages(
        workspace.GetDataBase()
            ? InstantiateAs<ILanguageList>(workspace.GetDataBase(), workspace.GetUID(), IID_ILANGUAGELIST)
            : nullptr);
    if (!languages) return kInvalidUID;
    const UID known = languages->FindLanguageUID(name);
    // A language the document already has is used as it is, with no command.
    if (known != kInvalidUID) return known;

    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> sessionWorkspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<ILanguageList> sessionLanguages(sessionWorkspace, IID_ILANGUAGELIST);
    const LanguageEntry* offered = sessionLanguages ? sessionLanguages->FindLanguage(name) : nullptr;
    if (!offered) return kInvalidUID;
    InterfacePtr<ICommand> copy(CmdUtils::CreateCommand(kCopyLanguageCmdBoss));
    InterfacePtr<ILanguage> data(copy, IID_ILANGUAGE);
    if (!copy || !data) return kInvalidUID;
    copy->SetItemList(UIDList(workspace));
    // The copy command gets the session entry's name and validity, and the document workspace as
    // its target. The lookup afterwards returns the copied language's UID, or kInvalidUID if the
    // copy added nothing.
    data->Set(offered->GetName(), offered->IsValid());
    CmdUtils::ProcessCommand(copy);
    return languages->FindLanguageUID(name);
}

void ApplyLanguage(ITextModel* text, RangeData range, UID language, ClassID strand) {
    // An invalid UID, as a failed lookup gives, applies nothing.
    if (language != kInvalidUID) Apply<ITextAttrUID>(text, range, kTextAttrLanguageBoss, language, strand);
}

void ClearAllOverrides(ITextModel* text, RangeData range) {
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    if (!text || !commands) return;
    InterfacePtr<IStrand> characters(AdoptAs<IStrand>(text->QueryStrand(kCharAttrStrandBoss, IID_ISTRAND)));
    InterfacePtr<IStrand> paragraphs(AdoptAs<IStrand>(text->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND)));
    InterfacePtr<IAttributeStrand> characterStyles(
        AdoptAs<IAttributeStrand>(text->QueryStrand(kCharAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    InterfacePtr<IAttributeStrand> paragraphStyles(
        AdoptAs<IAttributeStrand>(text->QueryStrand(kParaAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    if (!characters || !paragraphs || !characterStyles || !paragraphStyles) return;
    // Without a sequence nothing is cleared. Otherwise every style command below forms one
    // auto-undoable step.
    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
    if (!sequence) return;
    sequence->SetName(PMString("Clear All Overrides", PMString::kNoTranslate));
    sequence->SetUndoability(ICommand::kAutoUndo);

    // Each step clears the whole run (and paragraph) that holds the position, then jumps to the
    // next paragraph; steps stop at the range's end, and a caret makes exactly one step. Run
    // lengths come from the strands' runs, not from the style's extent, which spans every
    // following run of the same style.
    const auto clear = [&](IStrand* strand, IAttributeStrand* styles, ClassID kind, TextIndex position) {
        TextIndex start = position;
        // GetRunLength returns the run's length from position on and sets start to the run's first
        // index. Example: a run over 5..19 with position 8 gives rest 12 and start 5, so the style
        // goes over 15 characters from 5, the whole run.
        const int32 rest = strand->GetRunLength(position, &start);
        if (rest < 1) return 0;
        InterfacePtr<ICommand> cmd(commands->ApplyStyleCmd(
            start, position + rest - start, styles->GetStyleUID(position), kind, kTrue, kTrue, kFalse));
        // A command that cannot be made or fails returns 0, which ends the loop.
        if (!cmd || CmdUtils::ProcessCommand(cmd) != kSuccess) return 0;
        return rest;
    };
    // The end is clipped to the story, so a range reaching past the story stops at its last
    // character.
    const TextIndex end = std::min(range.End(), text->TotalLength());
    TextIndex position = range.Start();
    do {
        if (clear(characters, characterStyles, kCharAttrStrandBoss, position) < 1) break;
        const int32 paragraph = clear(paragraphs, paragraphStyles, kParaAttrStrandBoss, position);
        if (paragraph < 1) break;
        // The next step starts just after the current paragraph's run.
        position += paragraph;
    } while (position < end);
    // The sequence is ended whether the loop ran to the end or broke early.
    CmdUtils::EndCommandSequence(sequence);
}

void ApplyInt16(ITextModel* text, RangeData range, ClassID attribute, int16 value, ClassID strand) {
    Apply<ITextAttrInt16>(text, range, attribute, value, strand);
}

void ApplyReal(ITextModel* text, RangeData range, ClassID attribute, PMReal value, ClassID strand) {
    // No value that is not a number a layout can use ever reaches the text.
    if (!std::isfinite(value.GetValue())) return;
    Apply<ITextAttrRealNumber>(text, range, attribute, value, strand);
}

bool HeldByOneFrame(IDataBase* db, UID story) {
    InterfacePtr<IFrameList> frames(db ? InstantiateAs<IFrameList>(db, story, PMIID(IFrameList::kDefaultIID))
                                       : nullptr);
    InterfacePtr<ITextFrameUtils> utils(UtilsBoss::QueryUtils<ITextFrameUtils>());
    // An empty frame list, a missing list or missing utilities read as false.
    if (!frames || !utils || frames->GetFrameCount() < 1) return false;
    // Only the first and the last entries are compared. GetTextFrameUID with 0 maps each of them
    // to the frame it belongs to, so a story spread over several frames gives two different
    // frames.
    const UID first = frames->GetNthFrameUID(0), last = frames->GetNthFrameUID(frames->GetFrameCount() - 1);
    if (first == kInvalidUID || last == kInvalidUID) return false;
    return utils->GetTextFrameUID(UIDRef(db, first), 0) == utils->GetTextFrameUID(UIDRef(db, last), 0);
}

}  // namespace RanvikTextAccess
