/*
 * Tests PMString's conversions between UTF-8 and UTF-16, including a Windows-1252 fallback for
 * bytes that are not valid UTF-8 and U+FFFD for unpaired surrogates. They also cover editing with
 * clipped positions, search, case, ordering, whitespace stripping, number formatting and parsing,
 * and caret parameters. The PMStringTranslation fixture registers one string table under a plugin
 * ID before each of its tests and unregisters it afterwards, so translation sees only those keys.
 * Streaming tests write to and read from in-memory streams made by the stream factory helpers, and
 * IDFile's stream form is checked the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IDFile.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "StreamFactory.h"
#include "StringParameters.h"
#include "StringTranslation.h"
#include "WideString.h"

namespace {

using pagehost::stream::MemoryStreamBytes;
using pagehost::stream::NewMemoryReadStream;
using pagehost::stream::NewMemoryWriteStream;

TEST(PMStringText, Utf8AndUtf16RoundTripKeepsNonBmpCharacters) {
    // "é" (2 bytes), "€" (3 bytes), U+1D11E musical G clef (4 bytes, a surrogate pair in UTF-16).
    const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E";
    const PMString s(utf8);
    // CharCount counts UTF-16 units, so the four-byte character counts twice: 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(s.CharCount(), 5);  // a, é, €, and two surrogate units
    EXPECT_EQ(s[3], 0xD834);
    EXPECT_EQ(s[4], 0xDD1E);
    EXPECT_EQ(s.GetUTF8String(), utf8);
    EXPECT_STREQ(s.GrabCString(), utf8.c_str());
    // ByteLength is the UTF-8 length: 1 + 2 + 3 + 4 = 10 bytes.
    EXPECT_EQ(s.ByteLength(), static_cast<int32>(utf8.size()));
    EXPECT_EQ(WideString(s).GetUTF8String(), utf8);
}

TEST(PMStringText, AsciiRunsAroundOtherCharactersConvertBothWays) {
    // Runs of ASCII are converted in one go: at the start, between and after other characters.
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"plain text of some length", u"plain text of some length"},
        {"ab\xC3\xA9"
         "cd",
         u"ab\u00E9cd"},
        {"\xE2\x82\xAC"
         "tail",
         u"\u20ACtail"},
        {"head\xF0\x9D\x84\x9E", u"head\xD834\xDD1E"},
        {"a\xC3\xA9\xC3\xA9"
         "b\x7F",
         u"a\u00E9\u00E9b\x7F"},
    };
    for (const auto& c : cases) {
        // Each row is checked in both directions, UTF-8 to units and units back to UTF-8.
        EXPECT_EQ(PMString(c.utf8).GetUTF16(), c.utf16) << c.utf8;
        EXPECT_EQ(WideString(c.utf16).GetUTF8String(), c.utf8) << c.utf8;
    }
}

TEST(PMStringText, InvalidUtf8BytesAreTakenAsWindows1252) {
    const struct {
        std::string bytes;
        std::u16string expected;
    } cases[] = {
        {"\xB1", u"\u00B1"},            // a lone legacy byte: plus-minus sign
        {"x\x80y", u"x\u20ACy"},        // 0x80 is the euro sign in Windows-1252
        {"\xC3", u"\u00C3"},            // truncated two-byte sequence
        {"\xC0\xAF", u"\u00C0\u00AF"},  // overlong encoding of "/" is refused
        {"\xE2\x82", u"\u00E2\u201A"},  // truncated three-byte sequence
    };
    // Each byte that is not part of a valid sequence becomes exactly one unit. No byte is dropped
    // or replaced with U+FFFD.
    for (const auto& c : cases) {
        EXPECT_EQ(PMString(c.bytes).GetUTF16(), c.expected) << c.bytes;
    }
}

TEST(PMStringText, TextIsWholeUtf16ALoneSurrogateHalfBecomesTheReplacementCharacter) {
    // Units in memory, written in the platform form: always valid UTF-8.
    const struct {
        std::u16string units;
        std::string utf8;
    } written[] = {
        {u"a\xD800z", "a\xEF\xBF\xBDz"},
        {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {u"x\xD83D", "x\xEF\xBF\xBD"},
        {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    };
    // A surrogate half without its partner, at any position, becomes U+FFFD in UTF-8. A proper
    // pair becomes a single four-byte character.
    for (const auto& c : written) EXPECT_EQ(PMString(c.units).GetUTF8String(), c.utf8) << c.utf8;
    // Encoded surrogates read from the platform form: a pair stays whole, a half alone does not.
    const struct {
        std::string utf8;
        std::u16string units;
    } read[] = {
        {"a\xED\xA0\x80z", u"a\uFFFDz"},
        {"\xED\xA0\xBD\xED\xB8\x80", u"\xD83D\xDE00"},
        {"\xED\xB0\x80\xED\xA0\x80", u"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD"},
    };
    // When read, two encoded halves that form a pair join back into that pair. Halves that do not
    // form a pair each become one U+FFFD.
    for (const auto& c : read) EXPECT_EQ(PMString(c.utf8).GetUTF16(), c.units) << c.utf8;
}

TEST(PMStringText, EditingClipsPositionsToTheString) {
    PMString s("Kestrin");
    // Insert clamps its position: -5 puts the text at the start, and 100 puts it at the end.
    s.Insert(PMString(">"), -5);
    s.Insert(PMString("<"), 100);
    EXPECT_EQ(s, PMString(">Kestrin<"));
    // Remove(-2, 3) covers positions -2 to 0. Only position 0 lies inside, so only the leading ">"
    // goes.
    s.Remove(-2, 3);  // only the first unit lies inside
    EXPECT_EQ(s, PMString("Kestrin<"));
    // A count past the end removes up to the end, here only the trailing "<".
    s.Remove(7, 100);
    EXPECT_EQ(s, PMString("Kestrin"));
    // Truncate removes units from the end: 7 units minus 3 leaves 4.
    s.Truncate(3);
    EXPECT_EQ(s, PMString("Kest"));
    // A count larger than the length empties the string and does not fail.
    s.Truncate(10);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s[0], 0);  // outside the string reads as 0, never out of bounds
}

TEST(PMStringText, TagProtocolOfSlotNames) {
    // Names carry a three-letter tag: found with Contains, cut with Truncate.
    PMString value("Heading 1PST");
    ASSERT_TRUE(value.Contains(PMString("PST")));
    // Truncate counts from the end, so removing 3 units drops exactly the tag.
    value.Truncate(3);
    EXPECT_EQ(value, PMString("Heading 1"));
}

TEST(PMStringText, SearchAndCase) {
    PMString s("Window: Pages Panel");
    // The start argument 9 skips the match at 8 and finds the "Pa" of the last word at 14.
    EXPECT_EQ(s.IndexOf(PMString("Pa")), 8);
    EXPECT_EQ(s.IndexOf(PMString("Pa"), 9), 14);
    EXPECT_EQ(s.IndexOf(PMString("zz")), -1);
    EXPECT_EQ(s.IndexOf(u':'), 6);
    // Contains is case-sensitive until ToLower has run.
    EXPECT_FALSE(s.Contains(PMString("panel")));
    s.ToLower();
    EXPECT_TRUE(s.Contains(PMString("panel")));
    PMString accents("\xC3\x89t\xC3\xA9 \xD0\x96");  // "Été Ж"
    // Case mapping reaches beyond ASCII: the accented e and the Cyrillic letter change case as
    // well.
    accents.ToUpper();
    EXPECT_EQ(accents, PMString("\xC3\x89T\xC3\x89 \xD0\x96"));
    accents.ToLower();
    EXPECT_EQ(accents, PMString("\xC3\xA9t\xC3\xA9 \xD0\xB6"));
}

TEST(PMStringText, ComparisonIgnoresFlagsAndOrdersByUnits) {
    PMString key("Name");
    PMString shown("Name", PMString::kNoTranslate);
    // The kNoTranslate flag takes no part in equality.
    EXPECT_EQ(key, shown);
    EXPECT_LT(PMString("Apple"), PMString("Banana"));
    // Ordering goes by UTF-16 unit values: "Z" (0x5A) comes before "a" (0x61), and a prefix comes
    // before any longer string.
    EXPECT_LT(PMString("Z"), PMString("a"));  // upper case sorts first
    EXPECT_LT(PMString("ab"), PMString("abc"));
    // With false as the first argument, Compare ignores case, so "ABC" equals "abc" and "b" sorts
    // after "A".
    EXPECT_EQ(PMString("ABC").Compare(false, PMString("abc")), 0);
    EXPECT_LT(PMString("abc").Compare(true, PMString("abd")), 0);
    EXPECT_GT(PMString("b").Compare(false, PMString("A")), 0);
}

TEST(PMStringText, StripWhiteSpaceKinds) {
    // The padding includes a no-break space and a newline. The trailing case shows both count as
    // whitespace, and kStripAll also removes the inner spaces.
    const PMString padded(std::u16string(u" \t a  b \u00A0\n"));
    const struct {
        int32 kind;
        std::u16string expected;
    } cases[] = {
        {PMString::kStripLeading, u"a  b \u00A0\n"},
        {PMString::kStripTrailing, u" \t a  b"},
        {PMString::kStripLeadingAndTrailing, u"a  b"},
        {PMString::kStripAll, u"ab"},
    };
    for (const auto& c : cases) {
        PMString s = padded;
        s.StripWhiteSpace(c.kind);
        EXPECT_EQ(s.GetUTF16(), c.expected) << c.kind;
    }
}

TEST(PMStringNumbers, FormattingTable) {
    const struct {
        double value;
        int16 precision;
        bool16 trimZeros;
        bool16 trimPoint;
        const char* expected;
    } cases[] = {
        {12.0, -1, kFalse, kFalse, "12"},  // point size shown as "12 pt"
        {10.5, -1, kFalse, kFalse, "10.5"},
        {0.1 + 0.2, -1, kFalse, kFalse, "0.30000000000000004"},
        {1e21, -1, kFalse, kFalse, "1000000000000000000000"},
        {1e-7, -1, kFalse, kFalse, "0.0000001"},
        {12.0, 2, kTrue, kTrue, "12"},  // leading "(12 pt)"
        {12.5, 2, kTrue, kTrue, "12.5"},
        {1.234, 2, kTrue, kTrue, "1.23"},
        {12.0, 2, kFalse, kFalse, "12.00"},
        {12.0, 2, kTrue, kFalse, "12."},
        {2.675, 2, kFalse, kFalse, "2.68"},  // half away from zero on the decimal value
        {-2.675, 2, kFalse, kFalse, "-2.68"},
        {9.999, 2, kFalse, kFalse, "10.00"},  // carry into a new digit
        {12.4, 0, kFalse, kFalse, "12"},
        {12.5, 0, kFalse, kFalse, "13"},
        {0.004, 2, kTrue, kTrue, "0"},
        {-0.004, 2, kFalse, kFalse, "0.00"},  // never "-0"
        {-3.0, -1, kFalse, kFalse, "-3"},
    };
    for (const auto& c : cases) {
        PMString s;
        s.AppendNumber(PMReal(c.value), c.precision, c.trimZeros, c.trimPoint);
        EXPECT_EQ(s.GetUTF8String(), c.expected) << c.value << " precision " << c.precision;
    }
    PMString ints("n=");
    // The minimum is written as -2147483647 - 1 because 2147483648 does not fit in int32. Appended
    // numbers get no separator between them.
    ints.AppendNumber(int32(-2147483647 - 1));
    ints.AppendNumber(uint32(4294967295u));
    EXPECT_EQ(ints.GetUTF8String(), "n=-21474836484294967295");
}

TEST(PMStringNumbers, FormattedValuesReadBack) {
    for (const double v : {0.0, 6.0, 10.5, 0.3, 1234.5678, -72.25}) {
        PMString s;
        // Each value written with precision -1 must parse back to exactly the same double and set
        // ok.
        s.AppendNumber(PMReal(v), -1, kFalse, kFalse);
        bool ok = false;
        EXPECT_EQ(s.GetAsDouble(&ok), v);
        EXPECT_TRUE(ok);
    }
}

// Both parsers read a leading number and ignore trailing text such as " pt". GetAsNumber stops at
// a point or an "e", so ".5" fails, "1e3" gives 1 and "1e999" gives 1. Values outside int32 give 0
// with false. "1e999" overflows the double and fails, and "2e" reads 2 with its dangling exponent
// ignored.
TEST(PMStringNumbers, ParsingTable) {
    const struct {
        const char* text;
        bool ok;
        double asDouble;
        int32 asNumber;
        bool numberOk;
    } cases[] = {
        {"12 pt", true, 12.0, 12, true},  // list entries carry their unit
        {"10.5 pt", true, 10.5, 10, true},
        {"  -3", true, -3.0, -3, true},
        {"+7", true, 7.0, 7, true},
        {".5", true, 0.5, 0, false},
        {"1e3", true, 1000.0, 1, true},
        {"2e", true, 2.0, 2, true},
        {"-", false, 0.0, 0, false},
        {"Other", false, 0.0, 0, false},
        {"", false, 0.0, 0, false},
        {"2147483647", true, 2147483647.0, 2147483647, true},
        {"2147483648", true, 2147483648.0, 0, false},
        {"-2147483648", true, -2147483648.0, -2147483647 - 1, true},
        {"99999999999999999999", true, 1e20, 0, false},
        {"1e999", false, 0.0, 1, true},
    };
    for (const auto& c : cases) {
        const PMString s(c.text);
        // Each flag starts as the opposite of the expected result, to prove the call writes it in
        // both outcomes.
        bool ok = !c.ok;
        EXPECT_EQ(s.GetAsDouble(&ok), c.asDouble) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
        bool numberOk = !c.numberOk;
        EXPECT_EQ(s.GetAsNumber(&numberOk), c.asNumber) << c.text;
        EXPECT_EQ(numberOk, c.numberOk) << c.text;
    }
    EXPECT_EQ(PMString(std::u16string(u"\u00BD")).GetAsNumber(), 0);  // only ASCII digits count
}

// ^1 to ^3 take the three parameters, in any order and any number of times. ^4 and a bare ^ are
// left as they are, and an empty parameter replaces its placeholder with nothing.
TEST(PMStringParameters, ReplacesCaretPlaceholders) {
    const struct {
        const char* text;
        const char* p1;
        const char* p2;
        const char* p3;
        const char* expected;
    } cases[] = {
        {"Cannot modify \"^1\". Create a new set based on \"^2\"?", "Default", "Default", "",
         "Cannot modify \"Default\". Create a new set based on \"Default\"?"},
        {"^1 orphan '^2'", "2", "(", "", "2 orphan '('"},
        {"^3-^2-^1-^1", "a", "b", "c", "c-b-a-a"},
        {"Delete ^1 of ^2 in ^3?", "Ctrl+K", "Kerning", "Text", "Delete Ctrl+K of Kerning in Text?"},
        {"^4 and ^ and ^", "a", "b", "c", "^4 and ^ and ^"},
        {"^2 only", "a", "", "", " only"},
    };
    for (const auto& c : cases) {
        PMString s(c.text, PMString::kNoTranslate);
        StringUtils::ReplaceStringParameters(&s, PMString(c.p1), PMString(c.p2), PMString(c.p3));
        EXPECT_EQ(s.GetUTF8String(), c.expected) << c.text;
    }
}

TEST(PMStringParameters, SubstitutedTextIsNotScannedAgain) {
    PMString s("^1/^2", PMString::kNoTranslate);
    // The inserted "^2" is not scanned again, so substituted text never triggers another
    // replacement.
    StringUtils::ReplaceStringParameters(&s, PMString("^2"), PMString("x"));
    EXPECT_EQ(s.GetUTF8String(), "^2/x");
    StringUtils::ReplaceStringParameters(nullptr, PMString("a"));  // no target: nothing happens
}

class PMStringTranslation : public ::testing::Test {
protected:
    // The plugin ID the tables are registered under; TearDown unregisters the same ID.
    static constexpr uint32_t kPlugin = 0x7E5700;

    // Builds one enUS table with two keys and a strings index that maps enUS to table 1, then
    // registers both for the plugin.
    void SetUp() override {
        pagehost::res::ResourceSet set;
        pagehost::res::StringTable table;
        table.id = 1;
        table.locale = "enUS";
        table.entries = {{"#ZK#7E57kCantOpenKey", "Can't open file '^1' for reading."},
                         {"#ZK#7E57kGreetingKey",
                          "Gr\xC3\xBC\xC3\x9F"
                          "e"}};
        set.stringTables.push_back(table);
        pagehost::res::LocaleIndex index;
        index.id = 1;
        index.kind = "strings";
        index.entries = {{"enUS", 1}};
        set.localeIndexes.push_back(index);
        pagehost::res::RegisterStringTables(kPlugin, set);
    }
    void TearDown() override { pagehost::res::UnregisterStringTables(kPlugin); }
};

TEST_F(PMStringTranslation, KnownKeyBecomesItsTextOnce) {
    PMString s("#ZK#7E57kGreetingKey");
    ASSERT_TRUE(s.IsTranslatable());
    ASSERT_FALSE(s.IsTranslated());
    // Translate swaps a known key for its table text and marks the string translated. The second
    // call sees the mark and leaves the text alone.
    s.Translate();
    EXPECT_EQ(s.GetUTF8String(),
              "Gr\xC3\xBC\xC3\x9F"
              "e");
    EXPECT_TRUE(s.IsTranslated());
    s.Translate();  // a second call does not treat the text as a key
    EXPECT_EQ(s.GetUTF8String(),
              "Gr\xC3\xBC\xC3\x9F"
              "e");
}

TEST_F(PMStringTranslation, UnknownOrProtectedStringsStayAsTheyAre) {
    PMString unknown("#ZK#7E57kMissingKey");
    // A key found in no table stays as it is and is not marked translated.
    unknown.Translate();
    EXPECT_EQ(unknown.GetUTF8String(), "#ZK#7E57kMissingKey");
    EXPECT_FALSE(unknown.IsTranslated());

    // A string built with kNoTranslate, or one already marked translated, is never looked up, even
    // when its key exists.
    PMString literal("#ZK#7E57kGreetingKey", PMString::kNoTranslate);
    literal.Translate();
    EXPECT_EQ(literal.GetUTF8String(), "#ZK#7E57kGreetingKey");

    PMString marked("#ZK#7E57kGreetingKey");
    marked.SetTranslated();
    marked.Translate();
    EXPECT_EQ(marked.GetUTF8String(), "#ZK#7E57kGreetingKey");
}

TEST_F(PMStringTranslation, ParametersGoIntoTheTranslationNotTheKey) {
    PMString message("#ZK#7E57kCantOpenKey");
    // The key is translated first, and ^1 is then filled in the table text, so the parameter never
    // becomes part of the key.
    StringUtils::ReplaceStringParameters(&message, PMString("prefs.xml", PMString::kNoTranslate));
    EXPECT_EQ(message.GetUTF8String(), "Can't open file 'prefs.xml' for reading.");
    EXPECT_TRUE(message.IsTranslated());
}

// The helper streams a copy because ReadWrite is a non-const member and s is const. It returns the
// bytes written.
std::vector<uint8_t> Written(const PMString& s) {
    InterfacePtr<IPMStream> out(NewMemoryWriteStream());
    PMString copy = s;
    copy.ReadWrite(out);
    return *MemoryStreamBytes(out);
}

TEST(PMStringStreaming, LayoutIsUnitCountThenLittleEndianUnits) {
    const PMString s(std::u16string(u"A\u20AC\U0001D11E"));
    // The string has four UTF-16 units: A, the euro sign and the two halves of the clef. The count
    // 4 is written as a 32-bit little-endian integer, followed by each unit low byte first.
    const std::vector<uint8_t> expected = {4, 0, 0, 0, 0x41, 0x00, 0xAC, 0x20, 0x34, 0xD8, 0x1E, 0xDD};
    EXPECT_EQ(Written(s), expected);

    InterfacePtr<IPMStream> in(NewMemoryReadStream(expected));
    // The target starts with other text and the translated mark, so the check shows that a read
    // replaces both.
    PMString back("old", PMString::kNoTranslate);
    back.SetTranslated();
    back.ReadWrite(in);
    EXPECT_EQ(in->GetStreamState(), kStreamStateGood);
    EXPECT_EQ(back, s);
    EXPECT_TRUE(back.IsTranslatable());  // a read string starts fresh
    EXPECT_FALSE(back.IsTranslated());
    // An empty string writes only a zero count.
    EXPECT_EQ(Written(PMString()), (std::vector<uint8_t>{0, 0, 0, 0}));
}

// Each case gives a count the data cannot satisfy: one below zero, one far past the end, and one
// ending in half a unit.
TEST(PMStringStreaming, CorruptCountsFailWithoutTouchingTheString) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x00}},
        {"count beyond the data", {0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00}},
        {"last unit cut in half", {0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42}},
    };
    for (const auto& c : cases) {
        InterfacePtr<IPMStream> in(NewMemoryReadStream(c.bytes));
        PMString s("kept");
        s.ReadWrite(in);
        EXPECT_EQ(in->GetStreamState(), kStreamStateFailure) << c.what;
        EXPECT_EQ(s.GetUTF8String(), "kept") << c.what;
        // more is preset to 7 to show that a failed stream overwrites later transfers with 0
        // instead of reading.
        int32 more = 7;
        in->XferInt32(more);  // the stream stays failed: nothing further is read
        EXPECT_EQ(more, 0) << c.what;
    }
}

TEST(IDFileStreaming, PathRoundTripsAndAFailedReadKeepsIt) {
    InterfacePtr<IPMStream> out(NewMemoryWriteStream());
    // The path contains a two-byte UTF-8 character, so the round trip also covers non-ASCII paths.
    IDFile written("/home/\xC3\xA9va/Zedovovi/backup.prefs");
    written.ReadWrite(out);

    InterfacePtr<IPMStream> in(NewMemoryReadStream(*MemoryStreamBytes(out)));
    IDFile read;
    read.ReadWrite(in);
    EXPECT_EQ(read, written);

    std::vector<uint8_t> cut = *MemoryStreamBytes(out);
    // Cutting the last byte makes the read fail, and the IDFile must then keep its old path.
    cut.resize(cut.size() - 1);
    InterfacePtr<IPMStream> truncated(NewMemoryReadStream(cut));
    IDFile kept("/old/path");
    kept.ReadWrite(truncated);
    EXPECT_EQ(kept.GetPath(), "/old/path");
}

}  // namespace
