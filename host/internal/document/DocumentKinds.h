#pragma once
// Opening a document file by what it holds rather than by its name: the host's own document file,
// or a kind added for the run (the fixture format; the interchange package). Templates shipped
// under any name open this way (IDocumentCommands, 0x16309).
#include <functional>
#include <string>
#include <vector>

#include "database/IDataBase.h"

namespace pagehost::document {

/// A kind of document file the host opens besides its own.
struct DocumentKind {
    std::string name;
    /// Whether a file starting with `head` (its first bytes, up to 4 KiB) is of this kind.
    std::function<bool(const std::string& head)> recognizes;
    /// Opens the file and puts it in front, as OpenDocument does; null with `error` set.
    std::function<IDataBase*(const std::string& path, std::string& error)> open;
    /// The same from the file's bytes, already read (when set, `open` is not asked), so that a
    /// file is read once to tell its kind and open it.
    std::function<IDataBase*(const std::string& path, const std::vector<uint8>& bytes, std::string& error)>
        openBytes;
};

/// Adds `kind` for this run; kinds are asked in the order added, after the host's own format.
void AddDocumentKind(DocumentKind kind);

/// Opens `path` by its content, reading the file once: the host's document file, else the first
/// kind that recognizes it;
/// "FILE is no document this host can open" otherwise. With `asUntitledCopy` the document opened
/// is named "Untitled-N" and has no file, so that saving asks for one and never writes over the
/// file it came from.
IDataBase* OpenDocumentByContent(const std::string& path, bool asUntitledCopy, std::string& error);

/// Whether a file starting with `head` is the host's own document file.
bool IsDocumentFile(const std::string& head);

/// Gives an open document the next "Untitled-N" name and no file.
void MakeUntitled(IDataBase* db);

}  // namespace pagehost::document
