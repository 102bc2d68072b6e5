#pragma once
// The expat-based engine behind the host's SAX service, usable without a boss.
#include <cstdint>
#include <string>
#include <string_view>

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
    /// When above 0, the parse refuses an element with an attribute whose value (in UTF-8, as
    /// the parser gives it) is longer than this many bytes, before the handler hears of the
    /// element, with `attributeTooLarge` as the reason ("REASON at line N", the line of the
    /// element). Over a UTF-8 buffer it is refused while being read: the parser never holds
    /// more than about twice the cap of it.
    std::int64_t maxAttributeBytes = 0;
    std::string attributeTooLarge = std::string();
};

struct SAXResult {
    bool ok = true;
    std::string message;  // expat's description and the line, when not ok
};

/// The events of a parse in the parser's own UTF-8, for readers that keep their text in UTF-8 and
/// need not widen every name and value to give it back: names as the document writes them
/// (namespace processing off), attributes as null-ended pairs of name and value.
class Utf8Events {
public:
    virtual ~Utf8Events() = default;
    virtual void StartElement(const char* name, const char* const* attributes) = 0;
    virtual void EndElement(const char* name) = 0;
    virtual void Characters(std::string_view text) = 0;
};

/// Parses the bytes of `stream` into `handler`: UTF-8, or UTF-16 in either byte order (by its
/// byte-order mark or its first "<"). The text ends at its end or at a zero character after
/// the root element or followed only by zeros (a zero-filled buffer); a zero character inside
/// the document fails as an invalid character at its line. Sets no global error code; the
/// service does.
SAXResult ParseXML(IPMStream* stream, ISAXContentHandler* handler, const SAXOptions& options);
/// The same over a buffer.
SAXResult ParseXML(const char* data, size_t length, ISAXContentHandler* handler, const SAXOptions& options);
/// The same over a buffer into UTF-8 events (without the document's start and end); refuses
/// `options.namespaces`.
SAXResult ParseXML(const char* data, size_t length, Utf8Events* events, const SAXOptions& options);

}  // namespace pagehost::xml
