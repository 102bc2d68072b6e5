#pragma once
// Opening a document file by what it holds rather than by its name: the host's own document file,
// or a kind added for the run (the fixture format; the interchange package). This is the one open
// of the host: the document commands (IDocumentCommands, 0x16309, templates among them) and every
// way pagehost opens a file (its command line, `open`, the open-file dialog) come here.
#include <cstdint>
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
    /// file is read once to tell its kind and open it; what the person should hear of the open
    /// (what was left out) is appended to `warnings`.
    std::function<IDataBase*(const std::string& path, const std::vector<uint8>& bytes, std::string& error,
                             std::vector<std::string>& warnings)>
        openBytes;
    /// How the open-file dialog's filters name its files ("Fixtures") and the endings they
    /// usually have ("yaml"); the open itself never looks at a name.
    std::string filterName;
    std::vector<std::string> extensions;
    /// The largest file of this kind opened, in bytes (0: the documents' own, MaxDocumentBytes);
    /// a larger one is refused before it is opened ("cannot read FILE: it is larger than the
    /// limit of ...") on every way a file is opened, since they all come here.
    std::uint64_t maxBytes = 0;
};

/// How OpenDocumentByContent names what it opens.
enum class OpenAs {
    kDefault,   // a template (a file named "*.indt" or "*.inx") as an untitled copy, any other file as itself
    kOriginal,  // as itself
    kCopy,      // as an untitled copy
};

/// A kind of file the open reads, for the open-file dialog: "Documents" and "phd".
struct OpenableKind {
    std::string name;
    std::string extension;
};

/// Adds `kind` for this run; kinds are asked in the order added, after the host's own format.
void AddDocumentKind(DocumentKind kind);

/// Opens `path` by its content, reading the file once: the host's document file, else the first
/// kind that recognizes it; "FILE is no document this host can open" otherwise. Opened as an
/// untitled copy (see OpenAs), the document is named "Untitled-N" and has no file, so that saving
/// asks for one and never writes over the file it came from. What the person should hear of a
/// successful open (data kept but not read, what a package held that the host cannot represent)
/// is appended to `warnings` when given: showing it is the caller's.
IDataBase* OpenDocumentByContent(const std::string& path, OpenAs as, std::string& error,
                                 std::vector<std::string>* warnings = nullptr);

/// Whether `path` names a template ("*.indt", "*.inx"), which kDefault opens as an untitled copy.
bool IsTemplateName(const std::string& path);

/// Every kind of file the open reads, the host's own first, then the run's kinds and templates.
std::vector<OpenableKind> OpenableKinds();

/// Whether a file starting with `head` is the host's own document file.
bool IsDocumentFile(const std::string& head);

/// Gives an open document the next "Untitled-N" name and no file.
void MakeUntitled(IDataBase* db);

}  // namespace pagehost::document
