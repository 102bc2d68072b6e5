// Opening documents by what their files hold.
#include "document/DocumentKinds.h"

#include <vector>

#include "document/Documents.h"
#include "run/RunParts.h"
#include "types/SafeFile.h"
#include "types/TextSupport.h"

namespace pagehost::document {
namespace {

// Kinds registered during this run, kept in registration order; OpenDocumentByContent uses the
// first one that recognizes a file.
struct Kinds : RunPart {
    std::vector<DocumentKind> kinds;
};

// Recognizers see at most this many leading bytes of a file.
constexpr size_t kHeadBytes = 4096;

}  // namespace

void AddDocumentKind(DocumentKind kind) { RunParts::Current().Get<Kinds>().kinds.push_back(std::move(kind)); }

// Case-insensitive, and the extension must have a name before it: "Brochure.INDT" counts as a
// template, while a file named just ".indt" does not.
bool IsTemplateName(const std::string& path) {
    const std::string lower = textsupport::AsciiLower(textsupport::FileName(path));
    for (const std::string ext : {".indt", ".inx"}) {
        if (lower.size() > ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0)
            return true;
    }
    return false;
}

std::vector<OpenableKind> OpenableKinds() {
    // Native documents come first, then each registered kind with each of its extensions, then the
    // template extensions.
    std::vector<OpenableKind> kinds{{"Documents", "phd"}};
    for (const DocumentKind& k : RunParts::Current().Get<Kinds>().kinds) {
        for (const std::string& ext : k.extensions) kinds.push_back({k.filterName, ext});
    }
    for (const char* ext : {"indt", "inx"}) kinds.push_back({"Templates", ext});
    return kinds;
}

IDataBase* OpenDocumentByContent(const std::string& path, OpenAs as, std::string& error,
                                 std::vector<std::string>* warnings) {
    std::vector<uint8> bytes;
    if (file::ReadWholeFile(path, MaxDocumentBytes(), bytes, error) != file::ReadResult::kRead)
        return nullptr;
    const std::string head(bytes.begin(),
                           bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), kHeadBytes)));
    IDataBase* db = nullptr;
    if (IsDocumentFile(head)) {
        db = OpenDocumentBytes(path, bytes, error, warnings);
    } else {
        const DocumentKind* kind = nullptr;
        for (const DocumentKind& k : RunParts::Current().Get<Kinds>().kinds) {
            if (k.recognizes && k.recognizes(head)) {
                kind = &k;
                break;
            }
        }
        if (!kind) {
            error = textsupport::FileName(path) + " is no document this host can open";
            return nullptr;
        }
        // A maxBytes of 0 adds no limit beyond the MaxDocumentBytes cap applied when the file was
        // read.
        if (kind->maxBytes != 0 && bytes.size() > kind->maxBytes) {
            error = "cannot read " + path + ": " + file::TooLargeReason(kind->maxBytes);
            return nullptr;
        }
        std::vector<std::string> told;
        // openBytes is preferred; otherwise open is given only the path. The kind's warnings are
        // passed on only if it opened a document.
        db = kind->openBytes ? kind->openBytes(path, bytes, error, told) : kind->open(path, error);
        if (db && warnings) warnings->insert(warnings->end(), told.begin(), told.end());
    }
    // A copy, or a default open of a template-named file, is made untitled before its source is
    // recorded.
    if (db && (as == OpenAs::kCopy || (as == OpenAs::kDefault && IsTemplateName(path)))) MakeUntitled(db);
    if (db) SetDocumentSource(db, path);
    return db;
}

}  // namespace pagehost::document
