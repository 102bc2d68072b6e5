/*
 * Tests the XML SAX parser by recording what it delivers to a content handler and comparing that
 * with expected events, text and piece counts. Input reaches the parser either as a read-only
 * pointer stream through Parse or as a memory block passed straight to ParseXML. Recorder turns
 * the wide-string callbacks into one line per event, and Utf8Recorder does the same for the UTF-8
 * interface, so one test can require both routes to agree. The cases cover attributes, split
 * character data, long inputs, namespace splitting, partial delivery on errors, zero padding,
 * UTF-16 byte orders, an attribute-size cap and external entities. The fixture at the end starts a
 * host, drives the parser service boss, and reads its outcome from the global error code.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CSAXContentHandler.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "HostFixture.h"
#include "HostRuntime.h"
#include "ISAXServices.h"
#include "InterfacePtr.h"
#include "SAXParser.h"
#include "StreamUtil.h"

namespace {

// Records every callback as one line; character pieces are kept apart to show the splitting.
class Recorder : public CSAXContentHandler {
public:
    // The base is handed boss_, whose reference-counting calls do nothing, so a Recorder can live
    // on the stack without a real boss.
    Recorder() : CSAXContentHandler(&boss_) {}

    void StartDocument() override { events.push_back("start-document"); }
    void EndDocument() override { events.push_back("end-document"); }
    void StartElement(const WideString& uri, const WideString& local, const WideString& qname,
                      ISAXAttributes* attributes) override {
        // A start tag becomes "<qname", then " {uri}local" only when a namespace URI is reported,
        // then " name=value" for each attribute in index order. For example, <banner
        // normal="n.png"> is recorded as "<banner normal=n.png".
        std::string line = "<" + qname.GetUTF8String();
        if (!uri.IsEmpty()) line += " {" + uri.GetUTF8String() + "}" + local.GetUTF8String();
        for (int32 i = 0; i < attributes->GetCount(); ++i) {
            line +=
                " " + attributes->GetName(i).GetUTF8String() + "=" + attributes->GetValue(i).GetUTF8String();
        }
        events.push_back(line);
        WideString url;
        // This checks the by-name lookup separately from the index walk, so only elements that
        // carry a url attribute add to urls.
        if (attributes->GetValue(WideString("url"), url)) urls.push_back(url.GetUTF8String());
    }
    void EndElement(const WideString&, const WideString&, const WideString& qname) override {
        events.push_back("</" + qname.GetUTF8String());
    }
    // One run of text may arrive in several calls. pieces counts the calls and text joins them, so
    // a test can check both the joined result and that splitting happened.
    void Characters(const WideString& chars) override {
        ++pieces;
        text += chars.GetUTF8String();
    }

    std::vector<std::string> events;
    std::vector<std::string> urls;
    std::string text;
    int pieces = 0;

private:
    // The handler is not on a real boss here; reference counting goes nowhere.
    struct NoBoss : IPMUnknown {
        // Every interface query fails with null, so nothing can be obtained through this boss.
        IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
        void AddRef() const override {}
        void Release() const override {}
    } boss_;
};

// The stream reads text's own bytes, so text must outlive the parse. namespaces fills the first
// field of SAXOptions.
pagehost::xml::SAXResult Parse(const std::string& text, Recorder& handler, bool namespaces = false) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreatePointerStreamRead(text.data(), text.size()));
    return pagehost::xml::ParseXML(stream, &handler, pagehost::xml::SAXOptions{namespaces});
}

TEST(SAXParser, ReportsElementsAndAttributesLookedUpByName) {
    Recorder handler;
    const auto result = Parse(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<zeplo><banner normal=\"n.png\" hover=\"h.png\" url=\"http://x/\">Tip &amp; more</banner>"
        "<banner normal=\"m.png\"/></zeplo>",
        handler);
    ASSERT_TRUE(result.ok) << result.message;
    // Attributes come in document order, the self-closing banner still yields both a start and an
    // end event, and character data adds no events.
    EXPECT_EQ(handler.events,
              (std::vector<std::string>{"start-document", "<zeplo",
                                        "<banner normal=n.png hover=h.png url=http://x/", "</banner",
                                        "<banner normal=m.png", "</banner", "</zeplo", "end-document"}));
    EXPECT_EQ(handler.urls, std::vector<std::string>{"http://x/"});
    EXPECT_EQ(handler.text, "Tip & more");
}

TEST(SAXParser, CharacterDataMayArriveInPieces) {
    Recorder handler;
    ASSERT_TRUE(Parse("<p>first line\nsecond &lt;line&gt;\n  \xC3\xA9t\xC3\xA9</p>", handler).ok);
    EXPECT_EQ(handler.text, "first line\nsecond <line>\n  \xC3\xA9t\xC3\xA9");
    // The test requires only more than one Characters call, not a particular split.
    EXPECT_GT(handler.pieces, 1);
}

TEST(SAXParser, LongStreamsAreReadAcrossBufferBoundaries) {
    std::string feed = "<hintora>";
    for (int i = 0; i < 5000; ++i)
        feed += "<tip id=\"" + std::to_string(i) + "\"><p>Tip text " + std::to_string(i) + "</p></tip>";
    feed += "</hintora>";
    Recorder handler;
    ASSERT_TRUE(Parse(feed, handler).ok);
    // 2 document events plus 2 for hintora plus 4 per tip (tip start, p start, p end, tip end): 4
    // + 20000 = 20004.
    EXPECT_EQ(handler.events.size(), 2u + 2u + 4u * 5000u);
}

TEST(SAXParser, NamespacesAreSplitOnlyWhenAsked) {
    const std::string text = "<f:feed xmlns:f=\"urn:feed\"><f:item/></f:feed>";
    Recorder plain;
    ASSERT_TRUE(Parse(text, plain).ok);
    // Index 0 is start-document. Without namespace handling, the xmlns declaration arrives as an
    // ordinary attribute and no URI is reported.
    EXPECT_EQ(plain.events[1], "<f:feed xmlns:f=urn:feed");
    Recorder split;
    ASSERT_TRUE(Parse(text, split, true).ok);
    // With namespace handling, the xmlns attribute is no longer listed and the URI and local name
    // appear; the child inherits the prefix binding.
    EXPECT_EQ(split.events[1], "<f:feed {urn:feed}feed");
    EXPECT_EQ(split.events[2], "<f:item {urn:feed}item");
}

TEST(SAXParser, AnErrorStopsTheParseAndKeepsWhatWasDelivered) {
    struct Case {
        const char* text;
        size_t eventsBeforeError;  // start-document included
    };
    // The counts work out as follows. A mismatched close gives start-document, <zeplo, <banner =
    // 3. A second root gives 3 plus </banner and </zeplo = 5. Unclosed text gives 2, because text
    // is not an event. Empty input gives only start-document.
    const Case cases[] = {
        {"<zeplo><banner url=\"a\"></zeplo>", 3},
        {"<zeplo><banner url=\"a\"/></zeplo><after/>", 5},  // a second root
        {"<zeplo>text", 2},                                 // ends too early
        {"", 1},
    };
    for (const Case& c : cases) {
        Recorder handler;
        const auto result = Parse(c.text, handler);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(handler.events.size(), c.eventsBeforeError) << c.text;
        // A failed parse never delivers end-document.
        EXPECT_NE(handler.events.back(), "end-document");
    }
}

TEST(SAXParser, ZeroPaddingAfterTheRootIsTheEndOfTheText) {
    // A 16384-byte zero block holds the document at its front; the zeros after the root must end
    // the text rather than raise an error.
    std::string buffer(16384, '\0');
    const std::string feed = "<zeplo><banner normal=\"a.png\">tip</banner></zeplo>";
    buffer.replace(0, feed.size(), feed);
    Recorder handler;
    const auto result = Parse(buffer, handler);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(handler.events.back(), "end-document");
    EXPECT_EQ(handler.text, "tip");
}

// The text in UTF-16, in the byte order asked, with or without its byte-order mark.
std::string Utf16(const std::string& ascii, bool bigEndian, bool mark) {
    std::string out;
    // Writes one 16-bit unit as two bytes: low byte first for little-endian, high byte first for
    // big-endian.
    const auto unit = [&](unsigned char low, unsigned char high) {
        out += static_cast<char>(bigEndian ? high : low);
        out += static_cast<char>(bigEndian ? low : high);
    };
    // unit(0xFF, 0xFE) gives FF FE little-endian or FE FF big-endian, the byte-order mark.
    if (mark) unit(0xFF, 0xFE);
    // Each char becomes one unit with a zero high byte, so only ASCII input maps correctly.
    for (const char c : ascii) unit(static_cast<unsigned char>(c), 0);
    return out;
}

// UTF-16 is read in both byte orders (by its mark or its first "<"), zero padding after the root
// ends the text in either width, and a zero inside the document fails at its line, from memory
// and from a stream alike.
TEST(SAXParser, ReadsUtf16AndFailsAZeroInsideTheDocumentAtItsLine) {
    const std::string feed =
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<zeplo>\n<p a=\"b\">tip</p></zeplo>";
    const std::string padding(4096, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;  // empty: read, with the text "\ntip"
    };
    const Case cases[] = {
        {"UTF-16LE with its mark", Utf16(feed, false, true), ""},
        {"UTF-16BE with its mark", Utf16(feed, true, true), ""},
        {"UTF-16LE by its declaration", Utf16(feed, false, false), ""},
        {"UTF-16BE by its declaration, zero padded", Utf16(feed, true, false) + padding, ""},
        {"UTF-8 with junk after a zero past the root", feed.substr(feed.find('\n') + 1) + '\0' + "junk", ""},
        {"a zero inside UTF-8 text", std::string("<zeplo>\n<p>t") + '\0' + "ip</p>\n</zeplo>",
         "invalid character (a zero character) at line 2"},
        {"a zero inside UTF-16 text",
         Utf16("<zeplo>\n\n<p>t", false, true) + std::string(2, '\0') + Utf16("ip</p></zeplo>", false, false),
         "invalid character (a zero character) at line 3"},
        {"UTF-16 cut short by zero padding", Utf16("<zeplo><p>tip", false, true) + padding,
         "no element found at line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder fromStream, fromMemory;
        const auto streamed = Parse(c.bytes, fromStream);
        // The memory route uses default options; both routes must give the same verdict.
        const auto direct = pagehost::xml::ParseXML(c.bytes.data(), c.bytes.size(), &fromMemory, {});
        for (const auto& [result, handler] :
             {std::pair{streamed, &fromStream}, std::pair{direct, &fromMemory}}) {
            if (*c.message == '\0') {
                EXPECT_TRUE(result.ok) << result.message;
                EXPECT_EQ(handler->text, "\ntip");
                EXPECT_EQ(handler->events.back(), "end-document");
            } else {
                EXPECT_FALSE(result.ok);
                EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
            }
        }
    }
}

// Records the UTF-8 events as the Recorder does the WideString ones (without the document's).
class Utf8Recorder : public pagehost::xml::Utf8Events {
public:
    // attributes alternates name and value pointers and ends with a null name, hence the step of
    // 2.
    void StartElement(const char* name, const char* const* attributes) override {
        std::string line = std::string("<") + name;
        for (size_t i = 0; attributes[i]; i += 2)
            line += std::string(" ") + attributes[i] + "=" + attributes[i + 1];
        events.push_back(line);
    }
    void EndElement(const char* name) override { events.push_back(std::string("</") + name); }
    void Characters(std::string_view chars) override { text += chars; }

    std::vector<std::string> events;
    std::string text;
};

TEST(SAXParser, Utf8EventsCarryWhatTheWideOnesDo) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"caf\xC3\xA9 &amp; &#x1F600;\">\xE2\x82\xAC "
        "&lt;<p:q x='1\r\n2'/><![CDATA[<raw>]]></r>";
    Recorder wide;
    Utf8Recorder narrow;
    ASSERT_TRUE(pagehost::xml::ParseXML(xml.data(), xml.size(), &wide, {}).ok);
    ASSERT_TRUE(pagehost::xml::ParseXML(xml.data(), xml.size(), &narrow, {}).ok);
    // Wide events minus start-document and end-document must equal the narrow events, since
    // Utf8Recorder has no document callbacks.
    EXPECT_EQ(std::vector<std::string>(wide.events.begin() + 1, wide.events.end() - 1), narrow.events);
    EXPECT_EQ(wide.text, narrow.text);
    // Entity and numeric character references in attribute values arrive already decoded to UTF-8.
    EXPECT_EQ(narrow.events.front(), "<r a=caf\xC3\xA9 & \xF0\x9F\x98\x80");
}

// A cap on attribute values counts each value as the handler would get it, and refuses the
// element before the handler hears of it, however long the tag and wherever the parser's
// slices of the text end (a cap of 8 makes slices of 8 bytes).
TEST(SAXParser, AnAttributeValueOverTheCapIsRefusedAsItIsRead) {
    pagehost::xml::SAXOptions options;
    options.maxAttributeBytes = 8;
    // The parser appends " at line N" to this text, as the expected message shows.
    options.attributeTooLarge = "an attribute value larger than 8 bytes";
    const std::string many = [] {
        std::string tag = "<a";
        for (int i = 0; i < 40; ++i) tag += " v" + std::to_string(i) + "=\"12345678\"";
        return tag + "/>";
    }();
    struct Case {
        const char* what;
        std::string body;
        bool refused;
    };
    // References count as the bytes they decode to. "&amp;&lt;&gt;&quot;&apos;&#65;&#x42;c" is 8
    // one-byte characters, exactly at the cap. Two four-byte characters make 8, and one more makes
    // 9. "123\r\n4567" counts the line end once, giving 8. The cap applies per value, so 40 values
    // of 8 pass.
    const Case cases[] = {
        {"a value at the cap", "<a v=\"12345678\"/>", false},
        {"a value past it", "<a v=\"123456789\"/>", true},
        {"in single quotes, with a double one inside", "<a v='1234\"6789'/>", true},
        {"references count as their characters", "<a v='&amp;&lt;&gt;&quot;&apos;&#65;&#x42;c'/>", false},
        {"a character of four bytes", "<a v=\"&#x1F600;&#128512;\"/>", false},
        {"and one more", "<a v=\"&#x1F600;&#128512;x\"/>", true},
        {"a line end of two bytes counts once", "<a v=\"123\r\n4567\"/>", false},
        {"a tag of many values at the cap", many, false},
        {"a value far past it", "<a v=\"" + std::string(1 << 20, 'v') + "\"/>", true},
        {"long text, comments and processing instructions are no values",
         "<!-- \"" + std::string(100, 'c') + "\" --><?pi \"" + std::string(100, 'p') + "\"?>" +
             std::string(100, 't'),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string xml = "<r>\n" + c.body + "</r>";
        Recorder wide;
        Utf8Recorder narrow;
        const auto fromWide = pagehost::xml::ParseXML(xml.data(), xml.size(), &wide, options);
        const auto fromNarrow = pagehost::xml::ParseXML(xml.data(), xml.size(), &narrow, options);
        for (const auto& result : {fromWide, fromNarrow}) {
            EXPECT_EQ(result.ok, !c.refused) << result.message;
            if (c.refused) {
                EXPECT_EQ(result.message, "an attribute value larger than 8 bytes at line 2");
            }
        }
        // The refused element never reached the handler.
        EXPECT_EQ(narrow.events.size(), c.refused ? 1u : narrow.events.size());
        EXPECT_EQ(wide.events.size(), c.refused ? 2u : wide.events.size());
    }
}

TEST(SAXParser, ExternalEntitiesAreNeverLoaded) {
    // The process id in the name keeps concurrent runs from sharing the file.
    const std::string secret =
        (std::filesystem::temp_directory_path() / ("sax-secret-" + std::to_string(::getpid()))).string();
    std::ofstream(secret) << "SECRET";
    const std::string documents[] = {
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret + "\">]><r>&e;</r>",
        "<!DOCTYPE r SYSTEM \"file://" + secret + "\"><r>x</r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file://" + secret + "\"> %p;]><r>x</r>",
    };
    for (const std::string& document : documents) {
        Recorder handler;
        // The result is ignored: whether the parse succeeds or fails, the file's contents must
        // never appear in character data.
        Parse(document, handler);
        EXPECT_EQ(handler.text.find("SECRET"), std::string::npos) << document;
    }
    std::filesystem::remove(secret);
}

class SAXServiceTest : public HostFixture {
protected:
    void SetUp() override {
        StartHost("sax-service");
        root_ = RootDir().string();
        // The error code is cleared so each check sees only what the service sets; TearDown clears
        // it again for later tests.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
    void TearDown() override {
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        HostFixture::TearDown();
    }
    std::string root_;
};

TEST_F(SAXServiceTest, TheServiceBossParsesWithItsOptionsAndSetsTheErrorCode) {
    InterfacePtr<ISAXServices> service(CreateObject2<ISAXServices>(kXMLParserServiceBoss));
    ASSERT_TRUE(service);
    // The options interface is queried from the same boss as the service.
    InterfacePtr<ISAXParserOptions> options(service, UseDefaultIID());
    ASSERT_TRUE(options);
    // What the feed parsers do before parsing: switch three options off.
    options->SetLoadExternalDTDFeature(kFalse);
    options->SetExternalGeneralEntitiesFeature(kFalse);
    options->SetExternalParameterEntitiesFeature(kFalse);
    // The test expects the feature to still read false after being set true.
    options->SetExternalGeneralEntitiesFeature(kTrue);
    EXPECT_EQ(options->GetExternalGeneralEntitiesFeature(), kFalse);

    const std::string good = "<a><b x=\"1\"/></a>";
    Recorder handler;
    InterfacePtr<IPMStream> stream(StreamUtil::CreatePointerStreamRead(good.data(), good.size()));
    service->ParseStream(stream, &handler);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    // start-document, <a, <b x=1, </b, </a, end-document.
    EXPECT_EQ(handler.events.size(), 6u);

    const std::string bad = "<a><b></a>";
    Recorder broken;
    InterfacePtr<IPMStream> badStream(StreamUtil::CreatePointerStreamRead(bad.data(), bad.size()));
    service->ParseStream(badStream, &broken);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kXMLParseError);
    // Delivery stops at the mismatched </a, after <b.
    EXPECT_EQ(broken.events, (std::vector<std::string>{"start-document", "<a", "<b"}));

    // Cleared so that the failure below can come only from the null stream.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    service->ParseStream(nullptr, &handler);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kXMLParseError);
}

}  // namespace
