/*
 * Turns a package held in memory into a host document. ReadIdml checks that designmap.xml exists
 * and has a <Document> root, then reads the resource parts in the designmap's order, then the
 * spreads, then the stories, and stops at the first failure. OpenIdmlBytes opens the archive,
 * builds the document through OpenBuiltDocument inside an abortable command sequence that is not
 * recorded for undo, and on success leaves it untitled and reports what was left out.
 * AddIdmlDocumentKind registers the sniffing test and two openers: one reads a path, the other
 * takes bytes already read and collects warnings.
 */
#include "idml/IdmlReader.h"

#include <utility>
#include <vector>

#include "alert/AlertAnswers.h"
#include "command/CmdUtils.h"
#include "command/CommandProcessor.h"
#include "command/ICommandSequence.h"
#include "document/DocumentKinds.h"
#include "document/Documents.h"
#include "idml/Idml.h"
#include "idml/IdmlResources.h"
#include "idml/IdmlTextAttributes.h"
#include "types/SafeFile.h"
#include "types/TextSupport.h"

namespace pagehost::idml {
namespace {

constexpr const char* kDesignMap = "designmap.xml";

// The resource parts, read in the designmap's order whatever order the archive keeps.
bool ReadResources(IdmlContext& context) {
    for (const IdmlNode& child : context.designmap.children) {
        const std::string* src = child.Find("src");
        // Only children that name a part through src are read. Fonts and preferences scan their
        // part themselves, graphics and styles get it parsed whole, and every other child is
        // skipped here.
        if (!src) continue;
        bool (*scan)(IdmlContext&, const std::string&) = nullptr;
        if (child.name == "idPkg:Fonts") scan = ReadIdmlFonts;
        if (child.name == "idPkg:Preferences") scan = ReadIdmlPreferences;
        if (scan) {
            if (!scan(context, *src)) return false;
            continue;
        }
        bool (*read)(IdmlContext&, const std::string&, const IdmlNode&) = nullptr;
        if (child.name == "idPkg:Graphic") read = ReadIdmlGraphic;
        if (child.name == "idPkg:Styles") read = ReadIdmlStyles;
        if (!read) continue;
        IdmlNode root;
        if (!context.ReadPart(*src, root) || !read(context, *src, root)) return false;
    }
    return true;
}

// What was left out, one warning, appended to `warnings` when given, else shown in an alert.
void ShowReport(const IdmlContext& context, std::vector<std::string>* warnings = nullptr) {
    // When nothing was left out the report is empty and neither an alert nor a warning is
    // produced.
    const std::vector<std::string> lines = context.Report(alert::VerboseReports());
    if (lines.empty()) return;
    alert::AlertRequest request;
    request.kind = alert::AlertKind::Warning;
    request.text = context.name + " was opened without what this host cannot represent:";
    for (const std::string& line : lines) request.text += "\n" + line;
    // With a warnings list the text goes there and no alert is shown.
    if (warnings) return warnings->push_back(std::move(request.text));
    alert::ShowAlert(std::move(request));
}

}  // namespace

bool ReadIdml(IdmlContext& context) {
    if (!context.package->Has(kDesignMap)) {
        context.error = std::string("the package has no ") + kDesignMap + ": it is no document package";
        return false;
    }
    if (!context.ReadPart(kDesignMap, context.designmap)) return false;
    if (context.designmap.name != "Document") {
        context.error =
            std::string(kDesignMap) + ": its root is <" + context.designmap.name + ">, not <Document>";
        return false;
    }
    // The readers run in this order and short-circuit, so the first failing reader's context.error
    // is the one reported.
    if (!ReadResources(context) || !ReadIdmlSpreads(context) || !ReadIdmlStories(context)) return false;
    NoteWidthSubstitutions(context);
    return true;
}

// Any ZIP archive passes this test, since it checks only the first four bytes, and a head shorter
// than four bytes fails it. ReadIdml later refuses a ZIP archive that holds no designmap.xml.
bool LooksLikeIdml(const std::string& head) { return head.compare(0, 4, "PK\x03\x04") == 0; }

namespace {

// Opens the package whose bytes were read from `path`.
IDataBase* OpenIdmlBytes(const std::string& path, std::vector<uint8> bytes, std::string& error,
                         std::vector<std::string>* warnings = nullptr) {
    // The package is local, and the context keeps a pointer to it, so every read of the archive,
    // including the report below, has to happen before this function returns.
    IdmlPackage package;
    if (!package.Open(std::move(bytes), error)) return nullptr;
    IdmlContext context;
    context.name = textsupport::FileName(path);
    context.package = &package;
    IDataBase* db = document::OpenBuiltDocument(
        path,
        [&](IDataBase* made, std::string& why) {
            // The readers reach the new database through the context, so it must be set before
            // ReadIdml runs.
            context.db = made;
            // The open is one step that leaves nothing to undo: the document starts as read, and
            // a failed open drops the document whole, so nothing of it needs recording.
            cmd::UnrecordedBuild unrecorded(made);
            IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
            if (sequence) sequence->SetUndoability(ICommand::kUndoNotRequired);
            if (ReadIdml(context)) {
                if (sequence) CmdUtils::EndCommandSequence(sequence);
                return true;
            }
            // On failure the sequence is aborted and the reader's error becomes
            // OpenBuiltDocument's reason, which then returns null.
            if (sequence) CmdUtils::AbortCommandSequence(sequence);
            why = context.error;
            return false;
        },
        error);
    if (!db) return nullptr;
    // The document keeps no tie to the package's path.
    document::MakeUntitled(db);
    ShowReport(context, warnings);
    return db;
}

}  // namespace

IDataBase* OpenIdml(const std::string& path, std::string& error) {
    std::vector<uint8> bytes;
    // Any result other than kRead, such as a file over kMaxDocumentBytes, returns null with the
    // error that ReadWholeFile set.
    if (file::ReadWholeFile(path, file::kMaxDocumentBytes, bytes, error) != file::ReadResult::kRead)
        return nullptr;
    return OpenIdmlBytes(path, std::move(bytes), error);
}

void AddIdmlDocumentKind() {
    document::AddDocumentKind(
        document::DocumentKind{"package",
                               LooksLikeIdml,
                               OpenIdml,
                               [](const std::string& path, const std::vector<uint8>& bytes,
                                  std::string& error, std::vector<std::string>& warnings) {
                                   // The package's own reasons name a part, not the file.
                                   IDataBase* db = OpenIdmlBytes(path, bytes, error, &warnings);
                                   // Only this opener prefixes the file name. OpenIdml passes the
                                   // reader's error on as it stands.
                                   if (!db)
                                       error = "cannot open " + textsupport::FileName(path) + ": " + error;
                                   return db;
                               },
                               "Packages",
                               {"idml"},
                               0});
}

}  // namespace pagehost::idml
