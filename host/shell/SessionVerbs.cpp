// pagehost commands of the session: documents (new, open, save, save-as, close, documents) and
// the application's own facts (application). A relative document path lies under the host
// root, so that scripts never write beside themselves. `open` and `save-as` without a file ask
// for one through the host's own file dialogs, answered like any other (queued answers, the
// person at a terminal, else cancel).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "CreateObject.h"
#include "DialogAnswers.h"
#include "DocumentKinds.h"
#include "Documents.h"
#include "Fixture.h"
#include "HostFolders.h"
#include "IApplication.h"
#include "IDocument.h"
#include "IFileDialogs.h"
#include "ISession.h"
#include "CmdUtils.h"
#include "ILayoutControlData.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutWindows.h"
#include "LayoutShell.h"
#include "SafeFile.h"
#include "Shell.h"

namespace fs = std::filesystem;

namespace pagehost::shell {
namespace {

std::string PathOf(const std::string& given) { return CommandFile(given); }

std::string NameOf(IDataBase* db) { return DocumentName(db); }

// A document named by its number in `documents` (kept while it is open), or the front one.
IDataBase* DocumentArg(const Args& args, size_t at) {
    const std::vector<IDataBase*> docs = document::DocumentsByNumber();
    if (docs.empty()) throw CommandError{"no document is open"};
    if (args.size() <= at) return document::FrontDocument();
    const uint32_t number = ParseID(args[at]);
    for (IDataBase* db : docs)
        if (static_cast<uint32_t>(document::DocumentNumber(db)) == number) return db;
    std::string open;
    for (IDataBase* db : docs)
        open += (open.empty() ? "" : ", ") + std::to_string(document::DocumentNumber(db));
    throw CommandError{"no open document " + args[at] + " (the documents open are " + open +
                       ", as `documents` lists them)"};
}

void New(Context& context, const Args& args) {
    if (!args.empty()) return NewInDocument(context, args);
    IDataBase* db = document::NewDocument();
    if (!db) throw CommandError{"cannot make a document"};
    context.out << "new document " << textsupport::Quoted(NameOf(db)) << "\n";
}

// What the save dialog offers: this host's document files.
const char* const kDocumentFilter = "Documents";
const char* const kDocumentExtension = "phd";

PMString Literal(const char* text) { return PMString(text, PMString::kNoTranslate); }

// The number a document has in `documents` (from 1), kept while it is open.
size_t NumberOf(IDataBase* db) { return static_cast<size_t>(document::DocumentNumber(db)); }

void PrintOpened(Context& context, const OpenedFile& opened, const std::string& path) {
    if (opened.db) context.out << OpenedLine(opened, path) << "\n";
}

void Open(Context& context, const Args& args) {
    if (args.size() > 1) throw CommandError{"usage: open [FILE]"};
    if (args.size() == 1) {
        const std::string path = PathOf(args[0]);
        return PrintOpened(context, OpenDocumentFile(path), path);
    }
    InterfacePtr<IOpenFileDialog> dialog(
        AdoptAs<IOpenFileDialog>(::CreateObject(kOpenFileDialogBoss, PMIID(IOpenFileDialog::kDefaultIID))));
    if (!dialog) throw CommandError{"the open-file dialog cannot be made"};
    for (const document::OpenableKind& kind : document::OpenableKinds())
        dialog->AddFilter(Literal(kind.name.c_str()), Literal(kind.extension.c_str()));
    if (!dialog->DoDialog(Literal("Open a File"))) {
        context.out << "open cancelled: nothing opened\n";
        return;
    }
    // Every chosen file opens, in the order chosen; the first that fails stops the rest.
    for (int32 i = 0; i < dialog->GetFileCount(); ++i) {
        const std::string path = PathOf(dialog->GetNthFile(i).GetPath());
        PrintOpened(context, OpenDocumentFile(path), path);
    }
}

bool MayAsk(const Context& context);
int Ask(const std::string& text, std::vector<std::string> buttons, int defaultIndex);

// Whether `db` may be saved over its own file: when the file changed on disk since this session
// opened or saved it (another program wrote it), the person is asked first; a script is refused
// unless it queued the answer or said `replace`. Answers false when the person cancelled.
bool MayWriteOwnFile(Context& context, IDataBase* db, bool replace) {
    if (replace || !document::FileChangedOnDisk(db)) return true;
    const std::string file = textsupport::Printable(document::DocumentFile(db));
    if (!MayAsk(context)) {
        throw CommandError{file +
                           " has changed on disk since it was opened or saved here: save-as FILE replace "
                           "writes over it, or save-as another file"};
    }
    if (Ask(textsupport::FileName(file) +
                " has changed on disk since it was opened or saved here. Replace it "
                "with this document?",
            {"Replace", "Cancel"}, 1) == 0)
        return true;
    context.out << "save cancelled: nothing saved\n";
    return false;
}

void Save(Context& context, const Args& args) {
    if (args.size() > 1) throw CommandError{"usage: save [DOCUMENT]"};
    IDataBase* db = DocumentArg(args, 0);
    if (!MayWriteOwnFile(context, db, false)) return;
    std::string error;
    if (!document::SaveDocument(db, std::string(), error)) throw CommandError{error};
    context.out << "saved " << textsupport::Printable(document::DocumentFile(db)) << "\n";
}

// The name the save dialog proposes: the document's name, given the document extension when it
// has none yet ("Untitled-1" -> "Untitled-1.phd").
std::string ProposedName(IDataBase* db) {
    std::string name = NameOf(db);
    if (name.find('.') == std::string::npos) name += std::string(".") + kDocumentExtension;
    return name;
}

// Whether the person may be asked about unsaved changes or a file to replace: at the terminal,
// or when a script queued the alert's answer. Otherwise a script goes on as it always did.
bool MayAsk(const Context& context) { return context.interactive || !alert::PendingAlertAnswers().empty(); }

// Answers the index of the button chosen in a question alert.
int Ask(const std::string& text, std::vector<std::string> buttons, int defaultIndex) {
    alert::AlertRequest request;
    request.kind = alert::AlertKind::Question;
    request.text = text;
    for (size_t i = 0; i < buttons.size(); ++i) request.answers.push_back(static_cast<int16_t>(i + 1));
    request.buttons = std::move(buttons);
    request.defaultIndex = defaultIndex;
    return alert::ShowAlert(request).chosenIndex;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (a.empty() || b.empty()) return false;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// The open document whose file `path` is, or null.
IDataBase* DocumentHolding(const std::string& path) {
    for (IDataBase* db : document::OpenDocuments()) {
        if (SameFile(document::DocumentFile(db), path)) return db;
    }
    return nullptr;
}

// What a file's name says it holds, for save-as: this host's document (any name no other kind
// claims, a template .indt or .inx among them: templates are opened by what they hold), a
// fixture, or a package, which pagehost does not write.
enum class WrittenKind { kDocument, kFixture, kPackage };

WrittenKind KindOfName(const std::string& path) {
    const std::string extension = textsupport::AsciiLower(fs::path(path).extension().string());
    if (extension == ".yaml" || extension == ".yml") return WrittenKind::kFixture;
    if (extension == ".idml") return WrittenKind::kPackage;
    return WrittenKind::kDocument;
}

// Writes `db` as a fixture, as `dump document` prints it. The document keeps its own file and
// its unsaved changes: the fixture is a copy in another format, not where `save` writes.
void SaveFixture(Context& context, IDataBase* db, const std::string& path) {
    std::string text;
    std::string error;
    if (!fixture::DumpDocument(db, std::string(), text, error) ||
        !file::ReplaceFileContents(path, text, error))
        throw CommandError{error};
    context.out << "saved fixture " << textsupport::Printable(path) << "\n";
}

// Saves `db` to `path` (the document's own file when empty; the file asked in the save-file
// dialog when `ask` is set). The name says what is written: a fixture for .yaml and .yml, this
// host's document otherwise; a package name and a folder are refused before anything is asked.
// A file another open document holds is refused; an existing file is replaced only when
// `replace` says so or the person (or a queued answer) agrees, and so is the document's own
// file once it changed on disk. Answers false, printing why, when nothing was saved because the
// person cancelled.
bool SaveTo(Context& context, IDataBase* db, std::string path, bool ask, bool replace) {
    if (ask) {
        InterfacePtr<ISaveFileDialog> dialog(AdoptAs<ISaveFileDialog>(
            ::CreateObject(kSaveFileDialogBoss, PMIID(ISaveFileDialog::kDefaultIID))));
        if (!dialog) throw CommandError{"the save-file dialog cannot be made"};
        dialog->AddFilter(Literal(kDocumentFilter), Literal(kDocumentExtension));
        IDFile file(ProposedName(db));
        if (!dialog->DoDialog(&file, Literal("Save Document As"))) {
            context.out << "save-as cancelled: nothing saved\n";
            return false;
        }
        path = PathOf(file.GetPath());
    }
    const WrittenKind kind = path.empty() ? WrittenKind::kDocument : KindOfName(path);
    if (kind == WrittenKind::kPackage)
        throw CommandError{textsupport::Printable(path) + ": pagehost does not write packages; use .phd"};
    std::error_code folderError;
    if (!path.empty() && fs::is_directory(path, folderError))
        throw CommandError{textsupport::Printable(path) + " is a folder: name a file to save to"};
    if (!path.empty() && !SameFile(path, document::DocumentFile(db))) {
        if (IDataBase* holder = DocumentHolding(path)) {
            throw CommandError{textsupport::Printable(path) + " is the file of open document " +
                               std::to_string(NumberOf(holder)) + " " + textsupport::Quoted(NameOf(holder)) +
                               ": close it first"};
        }
        std::error_code ec;
        if (!replace && fs::exists(fs::symlink_status(path, ec))) {
            if (!MayAsk(context)) {
                throw CommandError{textsupport::Printable(path) +
                                   " exists: save-as FILE replace replaces it, or name another file"};
            }
            if (Ask(textsupport::FileName(path) + " already exists. Replace it?", {"Replace", "Cancel"}, 1) !=
                0) {
                context.out << "save-as cancelled: nothing saved\n";
                return false;
            }
        }
    }
    if (kind == WrittenKind::kFixture) {
        SaveFixture(context, db, path);
        return true;
    }
    if ((path.empty() || SameFile(path, document::DocumentFile(db))) &&
        !MayWriteOwnFile(context, db, replace))
        return false;
    std::string error;
    if (!document::SaveDocument(db, path, error)) throw CommandError{error};
    context.out << "saved " << textsupport::Printable(document::DocumentFile(db)) << "\n";
    return true;
}

void SaveAs(Context& context, const Args& args) {
    Args words = args;
    const bool replace = !words.empty() && words.back() == "replace";
    if (replace) words.pop_back();
    if (words.size() > 2 || (replace && words.empty()))
        throw CommandError{"usage: save-as [FILE [DOCUMENT] [replace]]"};
    IDataBase* db = DocumentArg(words, 1);
    SaveTo(context, db, words.empty() ? std::string() : PathOf(words[0]), words.empty(), replace);
}

// Asks whether to save a document with unsaved changes before it closes (when the person may
// be asked); answers false when the close is cancelled.
bool SaveBeforeClosing(Context& context, IDataBase* db) {
    if (!db->IsModified() || !MayAsk(context)) return true;
    const int chosen =
        Ask("Save the changes to " + NameOf(db) + " before closing it?", {"Save", "Don't Save", "Cancel"}, 0);
    if (chosen == 1) return true;
    if (chosen != 0) return false;
    const std::string file = document::DocumentFile(db);
    return SaveTo(context, db, file, file.empty(), false);
}

// A modal dialog takes all input, as in a layout program, and may hold the objects of the
// document it was opened on: that document neither closes nor is replaced until it has closed.
void RefuseUnderModalDialog(IDataBase* db) {
    std::string title;
    if (ui::ModalDialogOpenOn(db, title))
        throw CommandError{"a dialog is open on this document: close it first (" +
                           textsupport::Quoted(title) + ")"};
}

// `closed N "NAME"`: the number the document had in `documents`.
void Close(Context& context, const Args& args) {
    if (args.size() > 1) throw CommandError{"usage: close [DOCUMENT]"};
    IDataBase* db = DocumentArg(args, 0);
    RefuseUnderModalDialog(db);
    const size_t number = NumberOf(db);
    const std::string name = NameOf(db);
    if (!SaveBeforeClosing(context, db)) {
        context.out << "close cancelled: " << textsupport::Quoted(name) << " stays open\n";
        return;
    }
    document::CloseDocument(db);
    context.out << "closed " << number << ' ' << textsupport::Quoted(name) << "\n";
}

void Documents(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: documents"};
    const std::vector<IDataBase*> docs = document::DocumentsByNumber();
    if (docs.empty()) context.out << "no documents open\n";
    for (IDataBase* db : docs) {
        const std::string file = document::DocumentFile(db);
        // An untitled copy says what it was opened from (a package opened twice gives two).
        const std::string source = document::DocumentSource(db);
        context.out << NumberOf(db) << ' ' << textsupport::Quoted(NameOf(db)) << ' '
                    << (file.empty() ? "-" : textsupport::Printable(file))
                    << (!source.empty() && source != file ? " from " + textsupport::Printable(source) : "")
                    << (db->IsModified() ? " modified" : "") << (document::IsReadOnly(db) ? " read-only" : "")
                    << (db == document::FrontDocument() ? " front" : "") << "\n";
    }
}

// `window N "DOCUMENT" spread S`: the window's number, its document and the spread shown.
std::string WindowLine(IPMUnknown* view) {
    InterfacePtr<ILayoutControlData> data(view, UseDefaultIID());
    IDataBase* db = data ? data->GetDataBase() : nullptr;
    if (!db) return "window ? closed";
    const std::vector<UID> spreads = layout::Spreads(db);
    const auto at = std::find(spreads.begin(), spreads.end(), data->GetSpreadUID());
    return "window " + std::to_string(data->GetWindowID()) + " " + textsupport::Quoted(NameOf(db)) +
           " spread " + (at == spreads.end() ? std::string("?") : std::to_string(at - spreads.begin() + 1));
}

void Windows(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: windows"};
    const std::vector<IPMUnknown*> views = layout::LayoutViews();
    for (size_t i = 0; i < views.size(); ++i)
        context.out << WindowLine(views[i]) << (i + 1 == views.size() ? " front" : "") << "\n";
}

// Processes a host command on a document as its item list; `prepare` fills its data.
void ProcessOnDocument(ClassID cls, IDataBase* db, const std::function<void(ICommand*)>& prepare,
                       const char* what) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd) throw CommandError{std::string("the host cannot make the command to ") + what};
    prepare(cmd.get());
    cmd->SetItemList(UIDList(db, db->GetRootUID()));
    const ErrorCode result = CmdUtils::ProcessCommand(cmd);
    ErrorUtils::PMResetGlobalErrorCode();
    if (result != kSuccess) throw CommandError{std::string("cannot ") + what};
}

void Window(Context& context, const Args& args) {
    if (args.empty() || args[0] != "open" || args.size() > 3)
        throw CommandError{"usage: window open [SPREAD [DOCUMENT]]"};
    IDataBase* db = DocumentArg(args, 2);
    const int32 spread = args.size() > 1 ? static_cast<int32>(ParseID(args[1])) : 1;
    ProcessOnDocument(
        kOpenLayoutWinCmdBoss, db,
        [&](ICommand* cmd) {
            InterfacePtr<IOpenLayoutWinCmdData> data(cmd, UseDefaultIID());
            if (data) data->SetSpreadIndex(spread - 1);
        },
        "open the window");
    context.out << "opened " << WindowLine(layout::FrontLayoutView()) << "\n";
}

void BringToFront(Context& context, const Args& args) {
    if (args.size() != 1) throw CommandError{"usage: front DOCUMENT"};
    IDataBase* db = DocumentArg(args, 0);
    ProcessOnDocument(
        kBringDocToFrontCmdBoss, db, [](ICommand*) {}, "bring the document to the front");
    context.out << "front " << textsupport::Quoted(NameOf(db)) << "\n";
}

void Application(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: application"};
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
    if (!app) throw CommandError{"no application"};
    const uint16 word = app->GetUILocale().GetUserInterfaceId();
    const uint16 product = word & 0xFF00;
    char locale[8];
    std::snprintf(locale, sizeof locale, "0x%04X", word);
    context.out << "version " << app->GetMajorVersion() << "." << app->GetMinorVersion() << "."
                << app->GetThirdVersion() << " locale " << locale << " "
                << (product == 0xFF00 || product == 0x0200 ? "InCopy" : "InDesign") << "\n";
}

}  // namespace

std::string CommandFile(const std::string& given) {
    std::string path;
    if (!file::PathUnderRoot(given, path)) {
        throw CommandError{given + ": a relative path must stay under the root folder (" +
                           textsupport::Printable(file::HostRoot()) +
                           "); name a file outside it by its full path"};
    }
    return path;
}

std::string DocumentName(IDataBase* db) {
    InterfacePtr<IDocument> doc(InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT));
    PMString name;
    if (doc) doc->GetName(name);
    return name.GetUTF8String();
}

OpenedFile OpenDocumentFile(const std::string& path) {
    // One file, one document: a file that is open already brings its document to the front.
    if (IDataBase* open = DocumentHolding(path)) {
        ProcessOnDocument(
            kBringDocToFrontCmdBoss, open, [](ICommand*) {}, "bring the document to the front");
        return {open, true};
    }
    // A file another session holds opens read-only, when the person (or a queued answer) says
    // so; the default leaves it unopened.
    if (const std::optional<document::FileHolder> holder = document::OtherHolder(path)) {
        const std::string held = textsupport::FileName(path) + " is open in " + document::Describe(*holder);
        if (Ask(held + ". Open it read-only?", {"Open Read-Only", "Cancel"}, 1) != 0)
            throw CommandError{"not opened: " + held +
                               " (answer alert \"Open Read-Only\" opens it read-only)"};
    }
    std::string error;
    std::vector<std::string> warnings;
    if (!document::OpenDocumentByContent(path, document::OpenAs::kDefault, error, &warnings))
        throw CommandError{error};
    IDataBase* opened = document::FrontDocument();
    // Said once, when the document opens: data kept as it was but not read, what a package held
    // that the host cannot represent.
    for (std::string& warning : warnings) {
        alert::AlertRequest request;
        request.kind = alert::AlertKind::Warning;
        request.text = std::move(warning);
        alert::ShowAlert(request);
    }
    return {opened, false};
}

std::string OpenedLine(const OpenedFile& opened, const std::string& path) {
    const std::string document =
        std::to_string(NumberOf(opened.db)) + " " + textsupport::Quoted(NameOf(opened.db));
    if (opened.alreadyOpen) return "already open: " + document + " brought to the front";
    std::string line = "opened " + document + " from " + textsupport::Printable(path);
    if (document::IsReadOnly(opened.db)) {
        const std::optional<document::FileHolder> holder = document::OtherHolder(path);
        line += " read-only" + (holder ? " (open in " + document::Describe(*holder) + ")" : std::string());
    }
    return line;
}

bool SaveChangesBeforeQuitting(Context& context) {
    const std::vector<IDataBase*> docs = document::OpenDocuments();
    for (auto at = docs.rbegin(); at != docs.rend(); ++at) {
        if (SaveBeforeClosing(context, *at)) continue;
        context.out << "quit cancelled: " << textsupport::Quoted(NameOf(*at)) << " stays open\n";
        return false;
    }
    return true;
}

void RegisterSessionCommands(CommandTable& table) {
    table.Add({"new", "new | new document [OPTION...] | new page [COUNT] | new layer NAME",
               "makes a new empty document and puts it in front; new document makes one with pages, a master "
               "and a layer; new page and new layer add to the front document",
               New});
    table.Add({"open", "open [FILE]",
               "opens a document by what the file holds (this host's document .phd, a fixture .yaml or "
               ".yml, a package .idml, a template .indt or .inx as an untitled copy) and puts it in front; "
               "without FILE, asks in the open-file dialog",
               Open});
    table.Add(
        {"save", "save [DOCUMENT]", "saves a document (by number, default the front one) to its file", Save});
    table.Add({"save-as", "save-as [FILE [DOCUMENT]] [replace]",
               "saves a document to a new file (an existing one only with replace, or when the person "
               "agrees); without FILE, the front one to the file asked in the save-file dialog",
               SaveAs});
    table.Add({"close", "close [DOCUMENT]",
               "closes a document (default the front one); at the terminal, unsaved changes are asked about",
               Close});
    table.Add({"documents", "documents",
               "lists the open documents: NUMBER \"NAME\" FILE, modified and front ones marked", Documents});
    table.Add(
        {"application", "application", "the application's version and user-interface locale", Application});
    table.Add({"windows", "windows", "lists the layout windows, front last: window N \"DOCUMENT\" spread S",
               Windows});
    table.Add({"window", "window open [SPREAD [DOCUMENT]]",
               "opens a layout window on a document (default the front one) showing a spread (from 1)",
               Window});
    table.Add({"front", "front DOCUMENT",
               "brings a document (its number in `documents`) and its windows to the front", BringToFront});
}

}  // namespace pagehost::shell
