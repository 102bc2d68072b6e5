#include "xml/SAXParser.h"

#include <expat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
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
    ISAXContentHandler* handler;  // the events as WideStrings; null when they go to `utf8`
    Utf8Events* utf8;
    bool namespaces;
    const std::string* stop;  // the handler's reason to stop, when it has one
    XML_Parser parser = nullptr;
    int depth = 0;
    bool rootClosed = false;
    std::string refused;  // the parser's own reason to stop
    size_t maxAttributeBytes = 0;
    const std::string* attributeTooLarge = nullptr;

    // Called after every callback: stops the parser once the handler asked to.
    void CheckStop() const {
        if (stop && !stop->empty()) XML_StopParser(parser, XML_FALSE);
    }
    // False, stopping the parser, when a value passes the cap on attributes.
    bool AttributesFit(const XML_Char** attributes) {
        for (size_t i = 0; maxAttributeBytes > 0 && attributes && attributes[i]; i += 2) {
            if (std::strlen(attributes[i + 1]) > maxAttributeBytes) {
                refused = *attributeTooLarge;
                XML_StopParser(parser, XML_FALSE);
                return false;
            }
        }
        return true;
    }
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* context = static_cast<ParseContext*>(data);
    if (!context->AttributesFit(attributes)) return;
    ++context->depth;
    const SplitName split = Split(name, context->namespaces);
    Attributes list(attributes, context->namespaces);
    context->handler->StartElement(split.uri, split.local, split.qualified, &list);
    context->CheckStop();
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
    auto* context = static_cast<ParseContext*>(data);
    if (!context->refused.empty()) return;  // the end of an empty element whose start was refused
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

// The same events in expat's own UTF-8, namespace processing off.
void XMLCALL OnStartUtf8(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* context = static_cast<ParseContext*>(data);
    if (!context->AttributesFit(attributes)) return;
    ++context->depth;
    context->utf8->StartElement(name, attributes);
    context->CheckStop();
}

void XMLCALL OnEndUtf8(void* data, const XML_Char* name) {
    auto* context = static_cast<ParseContext*>(data);
    if (!context->refused.empty()) return;
    if (--context->depth == 0) context->rootClosed = true;
    context->utf8->EndElement(name);
    context->CheckStop();
}

void XMLCALL OnCharactersUtf8(void* data, const XML_Char* text, int length) {
    auto* context = static_cast<ParseContext*>(data);
    if (length > 0) context->utf8->Characters(std::string_view(text, static_cast<size_t>(length)));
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
    Parser(ISAXContentHandler* handler, Utf8Events* utf8, const SAXOptions& options)
        : context_{handler,
                   utf8,
                   options.namespaces,
                   options.stop,
                   nullptr,
                   0,
                   false,
                   std::string(),
                   static_cast<size_t>(std::max<std::int64_t>(options.maxAttributeBytes, 0)),
                   &options.attributeTooLarge} {
        parser_ =
            options.namespaces ? XML_ParserCreateNS(nullptr, kNamespaceSeparator) : XML_ParserCreate(nullptr);
        if (!parser_) return;
        context_.parser = parser_;
        if (options.refuseEntityDeclarations) XML_SetEntityDeclHandler(parser_, OnEntityDeclaration);
        if (options.namespaces) XML_SetReturnNSTriplet(parser_, 1);
        XML_SetUserData(parser_, &context_);
        if (handler) {
            XML_SetElementHandler(parser_, OnStart, OnEnd);
            XML_SetCharacterDataHandler(parser_, OnCharacters);
        } else {
            XML_SetElementHandler(parser_, OnStartUtf8, OnEndUtf8);
            XML_SetCharacterDataHandler(parser_, OnCharactersUtf8);
        }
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
        const XML_LChar* expat = XML_ErrorString(XML_GetErrorCode(parser_));
        std::string reason = expat ? expat : "";
        if (!context_.refused.empty())
            reason = context_.refused;
        else if (context_.stop && !context_.stop->empty())
            reason = *context_.stop;
        return reason + " at line " + std::to_string(XML_GetCurrentLineNumber(parser_));
    }

    // Feeds a whole UTF-8 buffer (whose bytes stay until the parse ends) in slices, checking
    // between two the start tag expat holds unfinished: one whose attribute value is already
    // longer than the cap is refused before expat takes in the rest of it. (A tag finished
    // within a slice is checked as its element starts.)
    bool FeedWatchingAttributes(const char* data, size_t length, bool last) {
        const size_t limit = context_.maxAttributeBytes;
        size_t at = 0;
        do {
            // A start tag still open after a slice makes the next one as long as it, so that
            // expat, which scans an unfinished token again from its start, scans it a bounded
            // number of times.
            const size_t pending = fed_ - PendingFrom();
            const size_t piece = std::min({length - at, std::max(limit, pending), size_t(1) << 30});
            const bool final = last && at + piece == length;
            if (XML_Parse(parser_, data + at, static_cast<int>(piece), final) != XML_STATUS_OK) return false;
            at += piece;
            fed_ += piece;
            if (!final && !watch_.Check(data, PendingFrom(), fed_, limit)) {
                context_.refused = *context_.attributeTooLarge;
                return false;
            }
        } while (at < length);
        return true;
    }

private:
    // Where the token expat holds unfinished begins, in bytes fed so far.
    size_t PendingFrom() const {
        const XML_Index index = XML_GetCurrentByteIndex(parser_);
        return index < 0 ? fed_ : static_cast<size_t>(index);
    }

    // The value bytes of the attribute being read in an unfinished start tag, counted as the
    // handler gets them: a character or entity reference as the character it stands for, a line
    // end of two bytes as one.
    class AttributeWatch {
    public:
        // Looks at [from, to) of the fed bytes (`data` from the first); false once a value is
        // longer than `limit`.
        bool Check(const char* data, size_t from, size_t to, size_t limit) {
            if (from != token_) {
                *this = AttributeWatch();
                token_ = from;
                at_ = from;
                // Only a start tag ("<" and a name) holds attributes.
                if (to - from < 2 || data[from] != '<' || data[from + 1] == '!' || data[from + 1] == '?' ||
                    data[from + 1] == '/')
                    at_ = kNotATag;
            }
            if (at_ == kNotATag) return true;
            while (at_ < to) {
                const char c = data[at_];
                if (!quote_) {
                    if (c == '"' || c == '\'') {
                        quote_ = c;
                        value_ = 0;
                    }
                    ++at_;
                    continue;
                }
                size_t step = 1, bytes = 1;
                if (c == quote_) {
                    quote_ = 0;
                    bytes = 0;
                } else if (c == '\r' && at_ + 1 < to && data[at_ + 1] == '\n') {
                    step = 2;
                } else if (c == '\r' && at_ + 1 == to) {
                    return true;  // a line end that may be of two bytes: looked at with the next
                } else if (c == '&') {
                    const char* end = static_cast<const char*>(std::memchr(data + at_, ';', to - at_));
                    if (!end) return true;  // a reference not yet whole
                    step = static_cast<size_t>(end - (data + at_)) + 1;
                    bytes = ReferenceBytes(data + at_ + 1, step - 2);
                }
                value_ += bytes;
                at_ += step;
                if (value_ > limit) return false;
            }
            return true;
        }

    private:
        static constexpr size_t kNotATag = ~size_t(0);
        // The UTF-8 bytes of the character a reference (its text between "&" and ";") stands
        // for: a named one, one of the five, is one.
        static size_t ReferenceBytes(const char* text, size_t length) {
            if (length < 2 || text[0] != '#') return 1;
            const bool hex = text[1] == 'x';
            unsigned long code = 0;
            for (size_t i = hex ? 2 : 1; i < length && code <= 0x10FFFF; ++i) {
                const auto c = static_cast<unsigned char>(text[i]);
                const unsigned long digit = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
                code = code * (hex ? 16 : 10) + digit;
            }
            return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        }

        size_t token_ = ~size_t(0);
        size_t at_ = 0;
        char quote_ = 0;
        size_t value_ = 0;
    };

    ParseContext context_;
    XML_Parser parser_ = nullptr;
    size_t fed_ = 0;
    AttributeWatch watch_;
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
        if (unit_ == 1) {
            // UTF-8 (nearly every document): the library's searches, a long part costing a
            // fraction of its parse rather than a step per byte.
            const auto* zero = static_cast<const unsigned char*>(std::memchr(data, 0, length));
            const size_t at = zero ? static_cast<size_t>(zero - data) : length;
            line_ += static_cast<size_t>(std::count(data, data + at, '\n'));
            if (!zero) return {length, false, false};
            return {at, true, std::all_of(zero, data + length, [](unsigned char c) { return c == 0; })};
        }
        for (size_t at = 0; at + unit_ <= length; at += unit_) {
            const unsigned char low = data[at], high = unit_ == 2 ? data[at + 1] : 0;
            if (low == 0 && high == 0)
                return {at, true,
                        std::all_of(data + at, data + length, [](unsigned char c) { return c == 0; })};
            if ((low == '\n' && high == 0) || (unit_ == 2 && low == 0 && high == '\n')) ++line_;
        }
        return {length, false, false};
    }

    /// The width of a character where zeros are looked for (1 for UTF-8); known after Next.
    size_t Unit() const { return unit_; }

    std::string Fault() const {
        return "invalid character (a zero character) at line " + std::to_string(line_);
    }

private:
    bool first_ = true;
    size_t unit_ = 1;
    size_t line_ = 1;
};

}  // namespace

namespace {

// Parses a buffer, once the document has started.
SAXResult ParseBuffer(Parser& parser, const char* data, size_t length, const SAXOptions& options) {
    ZeroScan zeros;
    const ZeroScan::Piece piece =
        zeros.Next(reinterpret_cast<const unsigned char*>(data ? data : ""), length);
    const bool fed = options.maxAttributeBytes > 0 && zeros.Unit() == 1
                         ? parser.FeedWatchingAttributes(data ? data : "", piece.text, !piece.zero)
                         : parser.Feed(data ? data : "", piece.text, !piece.zero);
    if (!fed) return Failure(parser.Message());
    if (piece.zero) {
        if (!piece.padding && !parser.RootClosed()) return Failure(zeros.Fault());
        if (!parser.Feed("", 0, true)) return Failure(parser.Message());
    }
    return {};
}

}  // namespace

SAXResult ParseXML(const char* data, size_t length, ISAXContentHandler* handler, const SAXOptions& options) {
    if (!handler) return Failure("no content handler");
    if (!data && length) return Failure("no data");
    Parser parser(handler, nullptr, options);
    if (!parser.Ready()) return Failure("the parser could not be made");
    handler->StartDocument();
    SAXResult result = ParseBuffer(parser, data, length, options);
    if (result.ok) handler->EndDocument();
    return result;
}

SAXResult ParseXML(const char* data, size_t length, Utf8Events* events, const SAXOptions& options) {
    if (!events) return Failure("no content handler");
    if (!data && length) return Failure("no data");
    if (options.namespaces) return Failure("names split by namespace come only as WideStrings");
    Parser parser(nullptr, events, options);
    if (!parser.Ready()) return Failure("the parser could not be made");
    return ParseBuffer(parser, data, length, options);
}

SAXResult ParseXML(IPMStream* stream, ISAXContentHandler* handler, const SAXOptions& options) {
    if (!stream) return Failure("no stream");
    if (!handler) return Failure("no content handler");
    Parser parser(handler, nullptr, options);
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
