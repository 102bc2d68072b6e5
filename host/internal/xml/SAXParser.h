#pragma once
// The expat-based engine behind the host's SAX service, usable without a boss.
#include <string>

#include "stream/IPMStream.h"
#include "xml/ISAXContentHandler.h"

namespace pagehost::xml {

struct SAXOptions {
    bool namespaces = false;
    /// Refuses a document whose DTD declares internal entities ("<!ENTITY e "..."">): formats
    /// that have no use for them would otherwise let a few bytes expand into gigabytes of text.
    bool refuseEntityDeclarations = false;
    /// When set, the handler stops the parse by making this text non-empty (the reason): the
    /// parse ends at once and answers not ok with "REASON at line N".
    const std::string* stop = nullptr;
};

struct SAXResult {
    bool ok = true;
    std::string message;  // expat's description and the line, when not ok
};

/// Parses the bytes of `stream` into `handler`: UTF-8, or UTF-16 in either byte order (by its
/// byte-order mark or its first "<"). The text ends at its end or at a zero character after
/// the root element or followed only by zeros (a zero-filled buffer); a zero character inside
/// the document fails as an invalid character at its line. Sets no global error code; the
/// service does.
SAXResult ParseXML(IPMStream* stream, ISAXContentHandler* handler, const SAXOptions& options);
/// The same over a buffer.
SAXResult ParseXML(const char* data, size_t length, ISAXContentHandler* handler, const SAXOptions& options);

}  // namespace pagehost::xml
