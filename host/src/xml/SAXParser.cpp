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
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* context = static_cast<ParseContext*>(data);
    const SplitName split = Split(name, context->namespaces);
    Attributes list(attributes, context->namespaces);
    context->handler->StartElement(split.uri, split.local, split.qualified, &list);
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
    auto* context = static_cast<ParseContext*>(data);
    const SplitName split = Split(name, context->namespaces);
    context->handler->EndElement(split.uri, split.local, split.qualified);
}

void XMLCALL OnCharacters(void* data, const XML_Char* text, int length) {
    auto* context = static_cast<ParseContext*>(data);
    if (length > 0) context->handler->Characters(Wide(text, length));
}

// Refusing here stops expat from ever opening an external entity or DTD subset, whatever the
// document declares.
int XMLCALL OnExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
    return XML_STATUS_OK;
}

class Parser {
public:
    Parser(ISAXContentHandler* handler, const SAXOptions& options) : context_{handler, options.namespaces} {
        parser_ =
            options.namespaces ? XML_ParserCreateNS(nullptr, kNamespaceSeparator) : XML_ParserCreate(nullptr);
        if (!parser_) return;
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
    // proved not well-formed.
    bool Feed(const char* data, size_t length, bool last) {
        do {
            const size_t piece = std::min<size_t>(length, size_t(1) << 20);
            const bool final = last && piece == length;
            if (XML_Parse(parser_, data, static_cast<int>(piece), final) != XML_STATUS_OK) return false;
            data += piece;
            length -= piece;
        } while (length > 0);
        return true;
    }

    std::string Message() const {
        return std::string(XML_ErrorString(XML_GetErrorCode(parser_))) + " at line " +
               std::to_string(XML_GetCurrentLineNumber(parser_));
    }

private:
    ParseContext context_;
    XML_Parser parser_ = nullptr;
};

SAXResult Failure(std::string message) { return SAXResult{false, std::move(message)}; }

}  // namespace

SAXResult ParseXML(const char* data, size_t length, ISAXContentHandler* handler, const SAXOptions& options) {
    if (!handler) return Failure("no content handler");
    if (!data && length) return Failure("no data");
    if (data) {
        if (const void* zero = std::memchr(data, 0, length))
            length = static_cast<size_t>(static_cast<const char*>(zero) - data);
    }
    Parser parser(handler, options);
    if (!parser.Ready()) return Failure("the parser could not be made");
    handler->StartDocument();
    if (!parser.Feed(data ? data : "", length, true)) return Failure(parser.Message());
    handler->EndDocument();
    return {};
}

SAXResult ParseXML(IPMStream* stream, ISAXContentHandler* handler, const SAXOptions& options) {
    if (!stream) return Failure("no stream");
    if (!handler) return Failure("no content handler");
    Parser parser(handler, options);
    if (!parser.Ready()) return Failure("the parser could not be made");
    handler->StartDocument();
    std::vector<uint8> buffer(64 * 1024);
    for (;;) {
        const int32 got = stream->XferByte(buffer.data(), static_cast<int32>(buffer.size()));
        const size_t usable = got > 0 ? static_cast<size_t>(got) : 0;
        const void* zero = std::memchr(buffer.data(), 0, usable);
        const size_t length =
            zero ? static_cast<size_t>(static_cast<const uint8*>(zero) - buffer.data()) : usable;
        const bool last =
            zero != nullptr || usable < buffer.size() || stream->GetStreamState() != kStreamStateGood;
        if (!parser.Feed(reinterpret_cast<const char*>(buffer.data()), length, last))
            return Failure(parser.Message());
        if (last) break;
    }
    if (stream->GetStreamState() == kStreamStateFailure) return Failure("the stream could not be read");
    handler->EndDocument();
    return {};
}

}  // namespace pagehost::xml
