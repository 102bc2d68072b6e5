// pagehost commands for text: `story` makes and prints stories with their runs, `styles` lists
// the paragraph and character styles, `type` inserts text at the text selection through the
// insert command, as typing does; `place` imports a tagged-text file into a text frame;
// `text-defaults` prints the session workspace's text defaults and `units` the units of the front
// document's workspace (else the session's).
#include <memory>
#include <ostream>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "Documents.h"
#include "Fixture.h"
#include "ILayoutUIUtils.h"
#include "IMeasurementSystem.h"
#include "ISession.h"
#include "SessionWorkspace.h"
#include "ComposeIDs.h"
#include "HostFolders.h"
#include "IAttributeStrand.h"
#include "IImportFileCmdData.h"
#include "IPlaceBehavior.h"
#include "IURIUtils.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ISelectionManager.h"
#include "InterfacePtr.h"
#include "Selection.h"
#include "Shell.h"
#include "TextEdit.h"
#include "TextImportIDs.h"
#include "TextSupport.h"

namespace pagehost::shell {
namespace {

// Throws when no document is open, so every command that starts here stops with a message instead
// of working on a null database.
IDataBase* Front() {
    IDataBase* db = document::FrontDocument();
    if (!db) throw CommandError{"no document is open"};
    return db;
}

// Returns an empty pointer for kInvalidUID without instantiating anything, so callers only test
// the result; for example, a run whose style UID is kInvalidUID makes ShownName print "?".
template <class I>
InterfacePtr<I> Get(IDataBase* db, UID uid, PMIID iid) {
    return InterfacePtr<I>(uid != kInvalidUID ? InstantiateAs<I>(db, uid, iid) : nullptr);
}

// Reads the name through the style hierarchy with kTrue, the form `styles` prints, and gives "?"
// when the UID has no hierarchy.
std::string ShownName(IDataBase* db, UID uid) {
    auto h = Get<IStyleGroupHierarchy>(db, uid, IID_ISTYLEHIERARCHY);
    return h ? h->GetName(kTrue).GetUTF8String() : "?";
}

// The descriptions of a list's attributes joined as the reports join them.
std::string Describe(const AttributeBossList* list, IDataBase* db) {
    // A null list or one with no bosses gives an empty string, which callers test to leave out the
    // " + " part.
    PMString text;
    for (int32 i = 0; list && i < list->CountBosses(); ++i) {
        InterfacePtr<IAttrReport> report(AdoptAs<IAttrReport>(list->QueryBossN(i, IID_IATTRREPORT)));
        // Bosses without an IAttrReport add nothing to the text.
        if (report) report->AppendDescription(text, db);
    }
    return text.GetUTF8String();
}

// Story numbers count from 1 in the order text::Stories returns; with three stories, "2" gives
// stories[1], and "0" or "4" is refused with the count.
UID StoryArg(IDataBase* db, const std::string& word) {
    const std::vector<UID> stories = text::Stories(db);
    const int32 n = WholeWord(word, "story number", 0, 0x7FFFFFFF);
    if (n < 1 || n > static_cast<int32>(stories.size()))
        throw CommandError{"the document has no story " + word + " (it has " +
                           std::to_string(stories.size()) + ")"};
    return stories[static_cast<size_t>(n - 1)];
}

// Half-open, so one run's end equals the next run's start: Range(0, 12) is "[0, 12)".
std::string Range(TextIndex start, TextIndex end) {
    return "[" + std::to_string(start) + ", " + std::to_string(end) + ")";
}

// Walks the paragraph strand run by run and, inside each paragraph, the character strand's
// override runs clipped to the paragraph's end; `number` is only printed.
void PrintStory(Context& context, IDataBase* db, UID uid, int32 number) {
    auto model = Get<ITextModel>(db, uid, IID_ITEXTMODEL);
    if (!model) throw CommandError{"no such story"};
    InterfacePtr<IAttributeStrand> paras(
        AdoptAs<IAttributeStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    InterfacePtr<IAttributeStrand> chars(
        AdoptAs<IAttributeStrand>(model->QueryStrand(kCharAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    InterfacePtr<IStrand> paraRuns(AdoptAs<IStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND)));
    if (!paras || !chars || !paraRuns) throw CommandError{"the story has no strands"};
    const int32 total = model->TotalLength();
    context.out << "story " << number << " " << textsupport::HexID(uid.Get()) << " length " << total
                << " paragraphs " << paraRuns->CountRuns() << "\n";
    // The loop also stops at a run of zero or negative length, so a strand that reports no run
    // cannot keep it spinning.
    for (TextIndex p = 0; p < total;) {
        const int32 plen = paraRuns->GetRunLength(p);
        if (plen <= 0) break;
        const std::string own = Describe(paras->GetLocalOverrides(p), db);
        context.out << "  paragraph " << Range(p, p + plen) << " "
                    << textsupport::Quoted(ShownName(db, paras->GetStyleUID(p)))
                    << (own.empty() ? "" : " + " + own) << "\n";
        for (TextIndex c = p; c < p + plen;) {
            int32 clen = 0;
            const AttributeBossList* overrides = chars->GetLocalOverrides(c, &clen);
            if (clen <= 0) break;
            // A character run may cross the paragraph's end: a run of 10 at 8 in paragraph [0, 12)
            // gives min(10, 12 - 8) = 4, so [8, 12) is printed here and the rest is printed under
            // the next paragraph.
            clen = std::min(clen, p + plen - c);
            const std::string local = Describe(overrides, db);
            context.out << "    " << Range(c, c + clen) << " "
                        << textsupport::Quoted(model->CopyRange(c, clen).GetUTF8String()) << " "
                        << textsupport::Quoted(ShownName(db, chars->GetStyleUID(c)))
                        << (local.empty() ? "" : " + " + local) << "\n";
            c += clen;
        }
        p += plen;
    }
}

// Three forms, chosen by argument count: `new TEXT`, one story number, or none for all stories.
void StoryCommand(Context& context, const Args& args) {
    IDataBase* db = Front();
    if (args.size() == 2 && args[0] == "new") {
        std::string error;
        const UID uid = text::NewStory(db, WideString(args[1].c_str()), error, true);
        if (uid == kInvalidUID) throw CommandError{error};
        const std::vector<UID> stories = text::Stories(db);
        // The new story is numbered with the count of stories after it was made.
        return PrintStory(context, db, uid, static_cast<int32>(stories.size()));
    }
    // The word is parsed twice, but StoryArg has already checked its range before the second
    // WholeWord runs.
    if (args.size() == 1)
        return PrintStory(context, db, StoryArg(db, args[0]),
                          WholeWord(args[0], "story number", 0, 0x7FFFFFFF));
    if (args.empty()) {
        const std::vector<UID> stories = text::Stories(db);
        for (size_t i = 0; i < stories.size(); ++i)
            PrintStory(context, db, stories[i], static_cast<int32>(i + 1));
        // "no stories" is printed only when the loop printed nothing.
        if (stories.empty()) context.out << "no stories\n";
        return;
    }
    // Any other shape ends here, for example `story new` without text or three words.
    throw CommandError{"usage: story [N] | story new TEXT"};
}

// Depth-first over the style group tree; a child without IStyleInfo is printed as a group and its
// children one level deeper, indented 2 * depth spaces (2 at depth 1, 4 at depth 2).
void PrintTree(Context& context, IDataBase* db, UID node, int depth) {
    auto h = Get<IStyleGroupHierarchy>(db, node, IID_ISTYLEHIERARCHY);
    for (int32 i = 0; h && i < h->GetChildCount(); ++i) {
        const UID child = h->GetChildUID(i);
        const std::string indent(static_cast<size_t>(2 * depth), ' ');
        auto info = Get<IStyleInfo>(db, child, IID_ISTYLEINFO);
        if (!info) {
            context.out << indent << "group " << textsupport::Quoted(ShownName(db, child)) << "\n";
            PrintTree(context, db, child, depth + 1);
            continue;
        }
        context.out << indent << textsupport::Quoted(ShownName(db, child));
        if (info->GetBasedOn() != kInvalidUID)
            context.out << " based on " << textsupport::Quoted(ShownName(db, info->GetBasedOn()));
        // A next style is shown only for paragraph styles, and only when it is set and differs
        // from the style itself.
        if (info->GetStyleType() == IStyleInfo::kParagraphStyle && info->GetNextStyle() != child &&
            info->GetNextStyle() != kInvalidUID)
            context.out << " next " << textsupport::Quoted(ShownName(db, info->GetNextStyle()));
        auto attrs = Get<ITextAttributes>(db, child, IID_ITEXTATTRIBUTES);
        const std::string own = attrs ? Describe(attrs->GetBossList(), db) : "";
        if (!own.empty()) context.out << ": " << own;
        context.out << "\n";
    }
}

// Prints paragraph styles first, then character styles; an argument keeps only the kind it names,
// and a word that names neither kind prints nothing.
void StylesCommand(Context& context, const Args& args) {
    IDataBase* db = Front();
    for (bool paragraph : {true, false}) {
        if (!args.empty() && args[0] != (paragraph ? "paragraph" : "character")) continue;
        InterfacePtr<IStyleGroupManager> manager(text::QueryStyleManager(db, paragraph));
        // A missing manager for either kind stops the whole command, even after the other kind has
        // been printed.
        if (!manager) throw CommandError{"the document has no text styles"};
        context.out << (paragraph ? "paragraph styles" : "character styles") << "\n";
        PrintTree(context, db, manager->GetRootHierarchyUID(), 1);
    }
}

// type TEXT: at the front document's text selection, the one `select text` and `select caret`
// make and `selection` prints.
void TypeCommand(Context& context, const Args& args) {
    if (args.size() != 1) throw CommandError{"usage: type TEXT"};
    ISelectionManager* manager = selection::ActiveSelection();
    UIDRef story;
    RangeData range;
    // A text selection in a document other than the front one is refused, just like no selection
    // at all.
    if (!manager || !manager->GetTextSelection(story, range) ||
        story.GetDataBase() != document::FrontDocument())
        throw CommandError{"no text is selected in the front document (select text STORY START END)"};
    IDataBase* db = story.GetDataBase();
    auto cmds = Get<ITextModelCmds>(db, story.GetUID(), IID_ITEXTMODELCMDS);
    if (!cmds) throw CommandError{"the story has no text commands"};
    // The typed text is held in a shared pointer because the insert and replace commands take it
    // in that form.
    auto typed = std::make_shared<WideString>(args[0].c_str());
    std::string error;
    // Typing over a selection replaces it; at a caret it inserts.
    ICommand* cmd = range.Length() == 0
                        ? cmds->InsertCmd(range.Start(), typed)
                        : cmds->ReplaceCmd(range.Start(), range.Length(), typed, nullptr, kTrue);
    // A failed command throws before the selection moves.
    if (!text::ProcessText(cmd, error)) throw CommandError{error};
    // The caret goes after the typed text whatever length was replaced: typing "abc" over [5, 9)
    // leaves the caret at 8.
    const int32 caret = range.Start() + typed->CharCount();
    manager->SelectTextRange(story, RangeData::Caret(caret));
    context.out << "typed " << typed->CharCount() << " at " << range.Start() << "\n";
}

// place FILE FRAME: the file imported as a story of the front document, flowed into the frame.
void PlaceCommand(Context& context, const Args& args) {
    if (args.size() != 2) throw CommandError{"usage: place FILE FRAME"};
    IDataBase* db = Front();
    const UID frame(ParseID(args[1]));
    // The frame argument counts as a frame only if it has an IPlaceBehavior; any other UID is
    // refused here.
    InterfacePtr<IPlaceBehavior> place(Get<IPlaceBehavior>(db, frame, IID_IPLACEBEHAVIOR));
    if (!place) throw CommandError{args[1] + " is no frame"};
    InterfacePtr<IURIUtils> uris(UtilsBoss::QueryUtils<IURIUtils>());
    const std::string path = CommandFile(args[0]);
    URI uri;
    if (!uris || !uris->IDFileToURI(IDFile(path), uri))
        throw CommandError{"cannot name " + args[0] + " as a file URI"};
    InterfacePtr<ICommand> import(CmdUtils::CreateCommand(kImportTextFileCmdBoss));
    InterfacePtr<IImportFileCmdData> data(import.get(), UseDefaultIID());
    if (!import || !data) throw CommandError{"no import command"};
    data->Set(db, uri, 0, kTrue, kTrue, kFalse, kInvalidUID);
    // The import counts as done only if it succeeds and returns exactly one item, the new story's
    // UID.
    if (CmdUtils::ProcessCommand(import.get()) != kSuccess || import->GetItemList()->Length() != 1) {
        // The global error code is reset before throwing, so this failure does not stay set for
        // later commands.
        ErrorUtils::PMResetGlobalErrorCode();
        throw CommandError{data->GetError().GetUTF8String()};
    }
    const UID story = import->GetItemList()->At(0);
    // If placing fails, the imported story stays in the document without being placed, as the
    // message says.
    if (place->ProcessPlace(UIDRef(db, story), UIDRef(db, frame), 0, 0, 0) != kSuccess) {
        ErrorUtils::PMResetGlobalErrorCode();
        throw CommandError{"cannot place into " + args[1] +
                           " (a text frame without text of its own); the imported story stays unplaced"};
    }
    const std::vector<UID> stories = text::Stories(db);
    const auto at = std::find(stories.begin(), stories.end(), story);
    // The story is printed under its position in text::Stories, counted from 1, so `story N`
    // prints it again.
    PrintStory(context, db, story, static_cast<int32>(at - stories.begin()) + 1);
}

// Reads the session workspace database, not a document, so it needs no open document.
void TextDefaultsCommand(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: text-defaults"};
    std::string text, error;
    if (!fixture::DumpDocument(db::GetWorkspaceDataBase(), "textDefaults", text, error))
        throw CommandError{error};
    context.out << text;
}

void UnitsCommand(Context& context, const Args& args) {
    // kAxes follows the order of the three indexes read below, and kUnits follows the unit classes
    // counted on from kPointsUnitBoss.
    static const char* const kAxes[] = {"horizontal", "vertical", "type"};
    static const char* const kUnits[] = {"pt", "pc", "c", "in", "mm", "cm"};
    InterfacePtr<IMeasurementSystem> units(GetExecutionContextSession(), IID_IMEASUREMENTSYSTEM);
    // The front document's workspace, else the session's: the units the person works in now.
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    // No layout utilities or no active workspace leaves prefs empty, which ends in "no units".
    IPMUnknown* workspace = layout ? layout->GetActiveWorkspace() : nullptr;
    InterfacePtr<IUnitOfMeasurePrefs> prefs(workspace, IID_IUNITOFMEASUREPREFS);
    if (!units || !prefs) throw CommandError{"no units"};
    if (!args.empty()) {
        const auto axis = std::find(std::begin(kAxes), std::end(kAxes), args[0]);
        const auto unit =
            args.size() == 2 ? std::find(std::begin(kUnits), std::end(kUnits), args[1]) : std::end(kUnits);
        if (args.size() != 2 || axis == std::end(kAxes) || unit == std::end(kUnits))
            throw CommandError{"usage: units [horizontal|vertical|type pt|pc|c|in|mm|cm]"};
        // Only the named axis gets a class; the other two are passed as kInvalidClass.
        ClassID classes[3] = {kInvalidClass, kInvalidClass, kInvalidClass};
        classes[axis - std::begin(kAxes)] =
            ClassID(kPointsUnitBoss.Get() + static_cast<uint32>(unit - std::begin(kUnits)));
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetUnitsCmdBoss));
        InterfacePtr<IUnitsCmdData> data(cmd, IID_IUNITSCMDDATA);
        if (!cmd || !data) throw CommandError{"no units command"};
        data->Set(classes[0], classes[1], classes[2]);
        // The command acts on the same workspace the preferences are read from.
        cmd->SetItemList(UIDList(GetUIDRef(workspace)));
        if (CmdUtils::ProcessCommand(cmd) != kSuccess) throw CommandError{"the units command failed"};
    }
    // The indexes are read after any change, so the printout shows the units just set.
    const int32 indexes[3] = {prefs->GetXUnitIndex(), prefs->GetYUnitIndex(), prefs->GetTypeSizeUnitIndex()};
    for (int32 n = 0; n < 3; ++n) {
        InterfacePtr<IUnitOfMeasure> unit(units->QueryUnitOfMeasure(indexes[n]));
        // An index with no unit of measure prints "?".
        context.out << kAxes[n] << " " << (unit ? unit->GetName().GetUTF8String() : std::string("?")) << "\n";
    }
}

}  // namespace

// Each entry gives the command's name, its usage, its help text and its handler.
void RegisterTextCommands(CommandTable& table) {
    table.Add({"text-defaults", "text-defaults",
               "prints the session workspace's text defaults in the fixture format", TextDefaultsCommand});
    table.Add(
        {"units", "units [horizontal|vertical|type UNIT]",
         "prints the units of the front document (else of the session), after setting one (pt pc c in mm cm)",
         UnitsCommand});
    table.Add({"story", "story [N] | story new TEXT",
               "prints the front document's stories (or story N, from 1) with their paragraphs and runs, or "
               "makes a story",
               StoryCommand});
    table.Add(
        {"place", "place FILE FRAME",
         "imports a tagged-text file as a story of the front document and flows it into text frame FRAME",
         PlaceCommand});
    table.Add({"styles", "styles [paragraph|character]",
               "lists the front document's paragraph and character styles in their groups", StylesCommand});
    // `type WIDGET TEXT [in PANEL]` is the user interface's form.
    table.Add(
        {"type", "type TEXT",
         "types TEXT at the text selection of the front document (an insertion or replacement, undoable)",
         TypeCommand, "", 1, 1});
}

}  // namespace pagehost::shell
