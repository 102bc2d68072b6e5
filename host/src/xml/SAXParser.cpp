#include "xml/SAXParser.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace pagehost::xml {
namespace {

// Separator between namespace URI, local name and prefix in names that expat reports with
// namespace processing on; no XML name can contain it.
constexpr char kNamespaceSeparator = '\x01';

WideString Wide(const XML_Char* text) { return WideString(text ? text : ""); }
WideString Wide(const XML_Char* text, int length) {
    return WideString(std::string(text, static_cast<size_t>(length)).c_str());
}

struct SplitName {
    WideString uri;
    WideString local;
    WideString qualified;
};

SplitName Split(const XML_Char* name, bool namespaces) {
    if (!namespaces) return {WideString(), Wide(name), Wide(name)};
    const std::string full = name;
    const auto first = full.find(kNamespaceSeparator);
    if (first == std::string::npos) return {WideString(), Wide(name), Wide(name)};
    const auto second = full.find(kNamespaceSeparator, first + 1);
    const std::string uri = full.substr(0, first);
    const std::string local =
        full.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const std::string prefix = second == std::string::npos ? "" : full.substr(second + 1);
    return {WideString(uri.c_str()), WideString(local.c_str()),
            WideString((prefix.empty() ? local : prefix + ":" + local).c_str())};
}

class Attributes : public ISAXAttributes {
public:
    Attributes(const XML_Char** raw, bool namespaces) {
        for (size_t i = 0; raw && raw[i]; i += 2) {
            names_.push_back(Split(raw[i], namespaces).qualified);
            values_.push_back(Wide(raw[i + 1]));
        }
    }
    int32 GetCount() const override { return static_cast<int32>(names_.size()); }
    WideString GetName(int32 index) const override {
        return InRange(index) ? names_[Index(index)] : WideString();
    }
    WideString GetValue(int32 index) const override {
        return InRange(index) ? values_[Index(index)] : WideString();
    }
    bool16 GetValue(const WideString& name, WideString& value) const override {
        for (size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == name) {
                value = values_[i];
                return kTrue;
            }
        }
        return kFalse;
    }

private:
    bool InRange(int32 index) const { return index >= 0 && index < GetCount(); }
    static size_t Index(int32 index) { return static_cast<size_t>(index); }
    std::vector<WideString> names_;
    std::vector<WideString> values_;
};

struct ParseContext {
    ISAXContentHandler* handler;
    bool namespaces;
    const std::string* stop;  // the handler's reason to stop, when it has one
    XML_Parser parser = nullptr;
    int depth = 0;
    bool rootClosed = false;
    std::string refused;  // the parser's own reason to stop

    // Called after every callback: stops the parser once the handler asked to.
    void CheckStop() const {
        if (stop && !stop->empty()) XML_StopParser(parser, XML_FALSE);
    }
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* context = static_cast<ParseContext*>(data);
    ++context->depth;
    const SplitName split = Split(name, context->namespaces);
    Attributes list(attributes, context->namespaces);
    context->handler->StartElement(split.uri, split.local, split.qualified, &list);
    context->CheckStop();
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
    auto* context = static_cast<ParseContext*>(data);
    if (--context->depth == 0) context->rootClosed = true;
    const SplitName split = Split(name, context->namespaces);
    context->handler->EndElement(split.uri, split.local, split.qualified);
    context->CheckStop();
}

void XMLCALL OnCharacters(void* data, const XML_Char* text, int length) {
    auto* context = static_cast<ParseContext*>(data);
    if (length > 0) context->handler->Characters(Wide(text, length));
    context->CheckStop();
}

// Only entities with a value of their own expand: an external one is never loaded anyway.
void XMLCALL OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char* value, int,
                                 const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
    if (!value) return;
    auto* context = static_cast<ParseContext*>(data);
    context->refused = "internal entity declarations are not allowed";
    XML_StopParser(context->parser, XML_FALSE);
}

// Refusing here stops expat from ever opening an external entity or DTD subset, whatever the
// document declares.
int XMLCALL OnExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
    return XML_STATUS_OK;
}

class Parser {
public:
    Parser(ISAXContentHandler* handler, const SAXOptions& options)
        : context_{handler, options.namespaces, options.stop, nullptr, 0, false, std::string()} {
        parser_ =
            options.namespaces ? XML_ParserCreateNS(nullptr, kNamespaceSeparator) : XML_ParserCreate(nullptr);
        if (!parser_) return;
        context_.parser = parser_;
        if (options.refuseEntityDeclarations) XML_SetEntityDeclHandler(parser_, OnEntityDeclaration);
        if (options.namespaces) XML_SetReturnNSTriplet(parser_, 1);
        XML_SetUserData(parser_, &context_);
        XML_SetElementHandler(parser_, OnStart, OnEnd);
        XML_SetCharacterDataHandler(parser_, OnCharacters);
        XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetExternalEntityRefHandler(parser_, OnExternalEntity);
    }
    ~Parser() {
        if (parser_) XML_ParserFree(parser_);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool Ready() const { return parser_ != nullptr; }

    // Feeds one piece (in slices expat's int length can take); answers false once the document
    // proved not well-formed or was stopped. The slices are large: expat scans a token that
    // spans two slices again from its start, so a long attribute in small slices takes
    // quadratic time.
    bool Feed(const char* data, size_t length, bool last) {
        do {
            const size_t piece = std::min<size_t>(length, size_t(1) << 30);
            const bool final = last && piece == length;
            if (XML_Parse(parser_, data, static_cast<int>(piece), final) != XML_STATUS_OK) return false;
            data += piece;
            length -= piece;
        } while (length > 0);
        return true;
    }

    bool RootClosed() const { return context_.rootClosed; }

    std::string Message() const {
        std::string reason = XML_ErrorString(XML_GetErrorCode(parser_));
        if (!context_.refused.empty())
            reason = context_.refused;
        else if (context_.stop && !context_.stop->empty())
            reason = *context_.stop;
        return reason + " at line " + std::to_string(XML_GetCurrentLineNumber(parser_));
    }

private:
    ParseContext context_;
    XML_Parser parser_ = nullptr;
};

SAXResult Failure(std::string message) { return SAXResult{false, std::move(message)}; }

// The width of the text's characters where a zero one is looked for: 2 for UTF-16, told by its
// byte-order mark or by a first "<" in either byte order (as expat tells it), else 1.
size_t UnitOf(const unsigned char* data, size_t length) {
    if (length < 2) return 1;
    const unsigned a = data[0], b = data[1];
    return (a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF) || (a == '<' && b == 0) ||
                   (a == 0 && b == '<')
               ? 2
               : 1;
}

// Finds where the text ends, piece by piece: at its first zero character (a zero byte, or a
// zero unit of UTF-16). Such a zero ends the text when the document's root has closed before it
// or when only zeros follow it (a feed downloaded into a zero-filled buffer); anywhere else it is
// no character of XML, and the parse fails at its line.
class ZeroScan {
public:
    struct Piece {
        size_t text;   // the bytes before the zero (all of the piece when it holds none)
        bool zero;     // a zero character ends the text in this piece
        bool padding;  // only zeros follow it in the piece
    };

    Piece Next(const unsigned char* data, size_t length) {
        if (first_) unit_ = UnitOf(data, length);
        first_ = false;
        for (size_t at = 0; at + unit_ <= length; at += unit_) {
            const unsigned char low = data[at], high = unit_ == 2 ? data[at + 1] : 0;
            if (low == 0 && high == 0)
                return {at, true,
                        std::all_of(data + at, data + length, [](unsigned char c) { return c == 0; })};
            if ((low == '\n' && high == 0) || (unit_ == 2 && low == 0 && high == '\n')) ++line_;
        }
        return {length, false, false};
    }

    std::string Fault() const {
        return "invalid character (a zero character) at line " + std::to_string(line_);
    }

private:
    bool first_ = true;
    size_t unit_ = 1;
    size_t line_ = 1;
};

}  // namespace

SAXResult ParseXML(const char* data, size_t length, ISAXContentHandler* handler, const SAXOptions& options) {
    if (!handler) return Failure("no content handler");
    if (!data && length) return Failure("no data");
    Parser parser(handler, options);
    if (!parser.Ready()) return Failure("the parser could not be made");
    handler->StartDocument();
    ZeroScan zeros;
    const ZeroScan::Piece piece =
        zeros.Next(reinterpret_cast<const unsigned char*>(data ? data : ""), length);
    if (!parser.Feed(data ? data : "", piece.text, !piece.zero)) return Failure(parser.Message());
    if (piece.zero) {
        if (!piece.padding && !parser.RootClosed()) return Failure(zeros.Fault());
        if (!parser.Feed("", 0, true)) return Failure(parser.Message());
    }
    handler->EndDocument();
    return {};
}

SAXResult ParseXML(IPMStream* stream, ISAXContentHandler* handler, const SAXOptions& options) {
    if (!stream) return Failure("no stream");
    if (!handler) return Failure("no content handler");
    Parser parser(handler, options);
    if (!parser.Ready()) return Failure("the parser could not be made");
    handler->StartDocument();
    std::vector<uint8> buffer(64 * 1024);  // even, so that UTF-16 units never straddle two reads
    ZeroScan zeros;
    for (;;) {
        const int32 got = stream->XferByte(buffer.data(), static_cast<int32>(buffer.size()));
        const size_t usable = got > 0 ? static_cast<size_t>(got) : 0;
        const ZeroScan::Piece piece = zeros.Next(buffer.data(), usable);
        const bool last =
            piece.zero || usable < buffer.size() || stream->GetStreamState() != kStreamStateGood;
        if (!parser.Feed(reinterpret_cast<const char*>(buffer.data()), piece.text, last && !piece.zero))
            return Failure(parser.Message());
        if (piece.zero) {
            if (!piece.padding && !parser.RootClosed()) return Failure(zeros.Fault());
            if (!parser.Feed("", 0, true)) return Failure(parser.Message());
        }
        if (last) break;
    }
    if (stream->GetStreamState() == kStreamStateFailure) return Failure("the stream could not be read");
    handler->EndDocument();
    return {};
}

}  // namespace pagehost::xml
