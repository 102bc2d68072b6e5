/*
 * Tests the textsupport helpers that fit text onto one line of a log or message. Quoted wraps text
 * in double quotes and escapes quotes, backslashes and control bytes, while Printable escapes
 * control bytes only. HexID, AsciiLower and FileName format IDs, lower ASCII letters and take a
 * path's last part.
 */
#include <gtest/gtest.h>

#include "TextSupport.h"

namespace {

TEST(TextSupportTest, QuotedKeepsEveryItemOnOneLine) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    // Newline, tab and carriage return use short escapes. Other control bytes, including an
    // embedded NUL and DEL, become \x with two upper-case hex digits. Valid UTF-8 letters pass
    // through untouched.
    const Case cases[] = {
        {"", "\"\""},
        {"Plain name", "\"Plain name\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\path", "\"C:\\\\path\""},
        {"two\nlines", "\"two\\nlines\""},
        {"tab\there", "\"tab\\there\""},
        {"cr\r", "\"cr\\r\""},
        {std::string("nul\0x", 5), "\"nul\\x00x\""},
        {"\x1b[0m\x7f", "\"\\x1B[0m\\x7F\""},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "\"Gr\xC3\xBC\xC3\x9F"
         "e\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textsupport::Quoted(c.text), c.quoted);
        // The second check holds for every row: no quoted result may contain a raw newline,
        // carriage return or tab.
        EXPECT_EQ(textsupport::Quoted(c.text).find_first_of("\n\r\t"), std::string::npos);
    }
}

// Printable keeps quotes and backslashes but escapes control bytes. A C1 control in its two-byte
// UTF-8 form is escaped byte by byte, while other non-ASCII text such as a no-break space or a
// dash stays as it is.
TEST(TextSupportTest, PrintableEscapesControlCharactersAndKeepsTheRest) {
    const struct {
        std::string text;
        const char* printable;
    } cases[] = {
        {"Plain \"name\" C:\\path", "Plain \"name\" C:\\path"},
        {"Evil\x1B[2JSet", "Evil\\x1B[2JSet"},
        {"two\nlines\tand\rbell\x07", "two\\nlines\\tand\\rbell\\x07"},
        {std::string("nul\0del\x7F", 8), "nul\\x00del\\x7F"},
        {"c1 \xC2\x9B"
         "31m",
         "c1 \\xC2\\x9B31m"},
        {"caf\xC3\xA9 \xC2\xA0 \xE2\x80\x94", "caf\xC3\xA9 \xC2\xA0 \xE2\x80\x94"},
    };
    for (const auto& c : cases) EXPECT_EQ(textsupport::Printable(c.text), c.printable);
    // Quoted applies the same byte-by-byte escaping to a C1 control.
    EXPECT_EQ(textsupport::Quoted("a\xC2\x85z"), "\"a\\xC2\\x85z\"");
}

TEST(TextSupportTest, IDsLowerCaseAndFileNames) {
    // HexID writes upper-case hex after "0x" with no zero padding.
    EXPECT_EQ(textsupport::HexID(0), "0x0");
    EXPECT_EQ(textsupport::HexID(0x11AD00), "0x11AD00");
    EXPECT_EQ(textsupport::HexID(0xFFFFFFFFu), "0xFFFFFFFF");
    // Only ASCII letters change: UTF-8 bytes stay as they are whatever the locale.
    EXPECT_EQ(textsupport::AsciiLower("Kestrin Tools \xC3\x9C"), "kestrin tools \xC3\x9C");
    EXPECT_EQ(textsupport::FileName("a/b/Kestrin.so"), "Kestrin.so");
    EXPECT_EQ(textsupport::FileName("Kestrin.so"), "Kestrin.so");
    // A path that ends in a separator yields an empty file name.
    EXPECT_EQ(textsupport::FileName("a/b/"), "");
}

}  // namespace
