#pragma once
// The host side of documents: making, opening, saving and closing them, with the signals each
// sends. Documents are open from New/Open to Close (or the host's quit).
#include <functional>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "database/IDataBase.h"
#include "types/PMTypes.h"

class IDocument;

namespace pagehost {
class RunContext;
class RunParts;
}  // namespace pagehost

namespace pagehost::document {

/// Adds the open documents' part to the parts of `run`, whose plug-ins own the documents'
/// records.
void AddDocumentsPart(RunParts& parts, const RunContext& run);

/// Makes a new document ("Untitled-N") and puts it in front; sends kAfterNewDocSignal.
/// Answers its database, or null when the document class cannot be made.
IDataBase* NewDocument();
/// Reads a document saved by SaveDocument and puts it in front; sends kAfterOpenDocSignal and
/// adds the file to the recent-documents list. Answers null with `error` set for a missing,
/// unreadable ("cannot read FILE: REASON") or damaged file, and for one whose objects a
/// document cannot have (a host class other than the document's own, a second document or
/// workspace, a workspace that is none); nothing is opened then. Records it cannot apply are
/// kept and written back by the next save; for each one whose bytes the implementation cannot
/// read, a warning for the person is appended to `warnings` (when given).
IDataBase* OpenDocument(const std::string& path, std::string& error,
                        std::vector<std::string>* warnings = nullptr);
/// OpenDocument with the file's bytes already read from `path`.
IDataBase* OpenDocumentBytes(const std::string& path, const std::vector<uint8>& bytes, std::string& error,
                             std::vector<std::string>* warnings = nullptr);
/// Opens a document made by `build` instead of read from a file (a fixture): a new document
/// database named after `path`'s file, first announced as new (so that its workspace has what
/// every new document has: the standard swatches and styles), is handed to `build`; when it
/// answers true the document is put in front and announced as OpenDocument does (it has no file
/// of its own: save-as gives it one). When `build` answers false (with `error` set) the database
/// is closed after kBeforeCloseDocSignal (the new-document signal went out) and nothing is
/// opened.
IDataBase* OpenBuiltDocument(const std::string& path,
                             const std::function<bool(IDataBase*, std::string&)>& build, std::string& error);
/// Sends kBeforeSaveDocSignal, writes every persistent implementation of the document to
/// `path` (through file::ReplaceFileContents: a link is written through, a target that is not a
/// regular file or is read-only is refused), then sends kAfterSaveDocSignal (same file as
/// before) or kAfterSaveAsDocSignal (a new file), adds the file to the recent-documents list
/// and sends kAfterRecentDocsChangedSignal. An empty path saves to the document's own file.
/// Answers false with `error` set when there is no file to save to or the write fails (the
/// previous file stays whole). A document whose file would be larger than the open reads
/// (MaxDocumentBytes) is not written: "cannot write FILE: it would take N bytes, more than the
/// limit of 256 MiB that an open reads"; the old file stays as it was and no after-save signal
/// goes out.
bool SaveDocument(IDataBase* db, const std::string& path, std::string& error);
/// The largest document file this run opens and saves, in bytes: file::kMaxDocumentBytes unless
/// a test lowered it with SetMaxDocumentBytes (0 restores it). The open refuses a larger file
/// unread, the save refuses to write one, so that every saved document opens again.
std::uint64_t MaxDocumentBytes();
/// Writes `db` as SaveDocument writes it, to `path`, as a copy: no signal goes out, and the
/// document keeps its file, name, lock and unsaved changes (the recovery data written aside).
/// False with `error` set when the write fails.
bool WriteDocumentCopy(IDataBase* db, const std::string& path, std::string& error);
void SetMaxDocumentBytes(std::uint64_t bytes);
/// Sends kBeforeCloseDocSignal, then closes the document.
void CloseDocument(IDataBase* db);
/// Closes every open document, newest first (the host's quit); the next run numbers its new
/// documents from "Untitled-1" again.
void CloseAllDocuments();

/// Open documents, oldest first (the last is in front).
const std::vector<IDataBase*>& OpenDocuments();
/// The front document's database, or null.
IDataBase* FrontDocument();
/// Makes `db` the front document; false when it is no open document.
bool BringDocumentToFront(IDataBase* db);
/// The file a document was opened from or last saved to; empty when it has none.
std::string DocumentFile(IDataBase* db);
/// The open documents by their numbers. A document gets the smallest number no other open
/// document has when it opens and keeps it while it is open, whichever is in front.
std::vector<IDataBase*> DocumentsByNumber();
/// A document's number (from 1); 0 when it is not open.
int32 DocumentNumber(IDataBase* db);
/// The file a document was opened from (a package, fixture or template it is an untitled copy
/// of, or its own file); empty for a document made new. Saving does not change it.
std::string DocumentSource(IDataBase* db);
void SetDocumentSource(IDataBase* db, const std::string& path);

/// A session that holds a document file open: every document with a file holds it through a
/// lock file beside it (LockFileOf), taken when it opens or is saved to the file, removed when it
/// closes, saves to another file or becomes untitled. A lock whose process is gone is stale and
/// counts for nothing.
struct FileHolder {
    long pid = 0;
    std::string user;
    std::string host;
    std::string since;
};
/// "pagehost process PID of USER on HOST since TIME".
std::string Describe(const FileHolder& holder);
/// The lock file of a document file: ".NAME.lock" beside it.
std::string LockFileOf(const std::string& path);
/// Another live session holding `path`, when one does.
std::optional<FileHolder> OtherHolder(const std::string& path);
/// Whether `db` is open read-only: its file was held by another session when it opened. Such a
/// document does not save over its file (save-as writes another).
bool IsReadOnly(IDataBase* db);
/// Whether the document's file has changed on disk (another program wrote or removed it) since
/// this session opened or last saved it. False for a document without a file.
bool FileChangedOnDisk(IDataBase* db);

}  // namespace pagehost::document
