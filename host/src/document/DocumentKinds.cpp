// Opening documents by what their files hold.
#include "document/DocumentKinds.h"

#include <vector>

#include "document/Documents.h"
#include "run/RunParts.h"
#include "types/SafeFile.h"
#include "types/TextSupport.h"

namespace pagehost::document {
namespace {

struct Kinds : RunPart {
    std::vector<DocumentKind> kinds;
};

constexpr size_t kHeadBytes = 4096;

}  // namespace

void AddDocumentKind(DocumentKind kind) { RunParts::Current().Get<Kinds>().kinds.push_back(std::move(kind)); }

IDataBase* OpenDocumentByContent(const std::string& path, bool asUntitledCopy, std::string& error) {
    std::vector<uint8> bytes;
    if (file::ReadWholeFile(path, file::kMaxDocumentBytes, bytes, error) != file::ReadResult::kRead)
        return nullptr;
    const std::string head(bytes.begin(),
                           bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), kHeadBytes)));
    IDataBase* db = nullptr;
    if (IsDocumentFile(head)) {
        db = OpenDocumentBytes(path, bytes, error);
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
        db = kind->openBytes ? kind->openBytes(path, bytes, error) : kind->open(path, error);
    }
    if (db && asUntitledCopy) MakeUntitled(db);
    return db;
}

}  // namespace pagehost::document
