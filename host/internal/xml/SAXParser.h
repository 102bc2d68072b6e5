#pragma once
// The expat-based engine behind the host's SAX service, usable without a boss.
#include <string>

#include "stream/IPMStream.h"
#include "xml/ISAXContentHandler.h"

namespace pagehost::xml {

struct SAXOptions {
    bool namespaces = false;
};

struct SAXResult {
    bool ok = true;
    std::string message;  // expat's description and the line, when not ok
};

/// Parses the bytes of `stream` (to its end or its first zero byte) into `handler`. Sets no
/// global error code; the service does.
SAXResult ParseXML(IPMStream* stream, ISAXContentHandler* handler, const SAXOptions& options);
/// The same over a buffer.
SAXResult ParseXML(const char* data, size_t length, ISAXContentHandler* handler, const SAXOptions& options);

}  // namespace pagehost::xml
