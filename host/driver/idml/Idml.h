#pragma once
// Opening documents from the host's open XML package format (.idml): a ZIP archive of XML parts
// named by its designmap.xml. The package is outside input: its entries are capped
// (idml/IdmlPackage.h), never extracted to disk, and no external entity is ever loaded.
#include <string>

#include "database/IDataBase.h"

namespace pagehost::idml {

/// Whether a file starting with `head` is a ZIP archive: the one kind of archive the host opens
/// as a document, so that a package without designmap.xml is refused with that reason.
bool LooksLikeIdml(const std::string& head);

/// Opens the package at `path` as a new untitled document and puts it in front, as one step
/// that leaves no undo history. What the model cannot represent is shown once, in one warning
/// alert, a line per kind ("3 text paths opened as plain frames"). Answers null with `error`
/// set ("Resources/Styles.xml: line 3: not well-formed (invalid token)"; the file's own name is
/// the caller's to add) when the file cannot be read or the package is refused; nothing is
/// opened then.
IDataBase* OpenIdml(const std::string& path, std::string& error);

/// Adds the package to the document kinds of the run (document/DocumentKinds.h), so that the
/// document commands open packages by content.
void AddIdmlDocumentKind();

}  // namespace pagehost::idml
