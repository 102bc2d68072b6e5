// pagehost commands of the session: documents (new, open, save, save-as, close, documents) and
// the application's own facts (application). A relative document path lies under the host
// root, so that scripts never write beside themselves.
#include <cstdio>
#include <ostream>

#include "Documents.h"
#include "HostFolders.h"
#include "IApplication.h"
#include "IDocument.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "Shell.h"

namespace pagehost::shell {
namespace {

// A path starting with '/' is kept as given; any other path is joined to the host root, for
// example "out/a.phd" becomes root/out/a.phd.
std::string PathOf(const std::string& given) {
    if (!given.empty() && given.front() == '/') return given;
    return file::JoinPath(file::HostRoot(), given);
}

// The name comes from the IDocument on the database's root UID; without one, the empty PMString
// gives an empty name.
std::string NameOf(IDataBase* db) {
    InterfacePtr<IDocument> doc(static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), IID_IDOCUMENT)));
    PMString name;
    if (doc) doc->GetName(name);
    return name.GetUTF8String();
}

// A document named by its position in `documents` (from 1), or the front one.
IDataBase* DocumentArg(const Args& args, size_t at) {
    // Documents are numbered from 1 in the order OpenDocuments answers, and the last one is the
    // front one, as `documents` marks it. With three open, "2" picks docs[1], while "0" and "4"
    // are refused.
    const auto& docs = document::OpenDocuments();
    if (docs.empty()) throw CommandError{"no document is open"};
    // With no word at `at`, the front document is used.
    if (args.size() <= at) return docs.back();
    const uint32_t index = ParseID(args[at]);
    if (index < 1 || index > docs.size()) throw CommandError{"no open document " + args[at]};
    return docs[index - 1];
}

void New(Context&, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: new"};
    if (!document::NewDocument()) throw CommandError{"cannot make a document"};
}

void Open(Context&, const Args& args) {
    if (args.size() != 1) throw CommandError{"usage: open FILE"};
    std::string error;
    if (!document::OpenDocument(PathOf(args[0]), error)) throw CommandError{error};
}

void Save(Context&, const Args& args) {
    if (args.size() > 1) throw CommandError{"usage: save [DOCUMENT]"};
    std::string error;
    if (!document::SaveDocument(DocumentArg(args, 0), std::string(), error)) throw CommandError{error};
}

void SaveAs(Context&, const Args& args) {
    if (args.empty() || args.size() > 2) throw CommandError{"usage: save-as FILE [DOCUMENT]"};
    std::string error;
    // FILE comes first, so the optional DOCUMENT number is looked for at index 1.
    if (!document::SaveDocument(DocumentArg(args, 1), PathOf(args[0]), error)) throw CommandError{error};
}

void Close(Context&, const Args& args) {
    if (args.size() > 1) throw CommandError{"usage: close [DOCUMENT]"};
    document::CloseDocument(DocumentArg(args, 0));
}

void Documents(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: documents"};
    const auto& docs = document::OpenDocuments();
    for (size_t i = 0; i < docs.size(); ++i) {
        const std::string file = document::DocumentFile(docs[i]);
        // Each line is the number from 1, the quoted name, the file or "-" when there is none, and
        // "front" on the last one only.
        context.out << i + 1 << " \"" << NameOf(docs[i]) << "\" " << (file.empty() ? "-" : file)
                    << (i + 1 == docs.size() ? " front" : "") << "\n";
    }
}

void Application(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: application"};
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
    if (!app) throw CommandError{"no application"};
    const uint16 word = app->GetUILocale().GetUserInterfaceId();
    // Only the high byte decides the product word: 0x0209 masks to 0x0200 and prints InCopy, while
    // a high byte of 0x01 prints InDesign. The buffer of 8 holds "0x", four hex digits and the
    // terminating null.
    const uint16 product = word & 0xFF00;
    char locale[8];
    std::snprintf(locale, sizeof locale, "0x%04X", word);
    context.out << "version " << app->GetMajorVersion() << "." << app->GetMinorVersion() << "."
                << app->GetThirdVersion() << " locale " << locale << " "
                << (product == 0xFF00 || product == 0x0200 ? "InCopy" : "InDesign") << "\n";
}

// The commands are handed to Registrar constants at namespace scope, so they are built during
// static initialization, not by a registration function called later.
const Registrar newCommand{{"new", "new", "makes a new document and puts it in front", New}};
const Registrar openCommand{{"open", "open FILE", "opens a saved document and puts it in front", Open}};
const Registrar saveCommand{
    {"save", "save [DOCUMENT]", "saves a document (by number, default the front one) to its file", Save}};
const Registrar saveAsCommand{
    {"save-as", "save-as FILE [DOCUMENT]", "saves a document to a new file", SaveAs}};
const Registrar closeCommand{
    {"close", "close [DOCUMENT]", "closes a document (default the front one)", Close}};
const Registrar documentsCommand{{"documents", "documents",
                                  "lists the open documents: NUMBER \"NAME\" FILE, the front one marked",
                                  Documents}};
const Registrar applicationCommand{
    {"application", "application", "the application's version and user-interface locale", Application}};

}  // namespace
}  // namespace pagehost::shell
