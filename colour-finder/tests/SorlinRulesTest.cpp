// What the lists, widgets and dialogs decide without a document: the find text's colour-value
// tokens, the sort keys' ranks and the sort bar's cycles, the chip strip's geometry, the
// description and usage texts, the option boxes' Alt pattern and the tree's nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IPMStream.h"
#include "PMString.h"
#include "SorlinColorsDialogObserver.h"
#include "SorlinMultiSwatchWidgetControlView.h"
#include "SorlinNodeID.h"
#include "SorlinPanelUtils.h"
#include "SorlinSortBarWidgetEventHandler.h"
#include "SorlinSwatchFilter.h"
#include "InterfacePtr.h"
#include "StreamFactory.h"

namespace sorlin_test {
namespace {

using SorlinSwatchFilter::Facts;
using SorlinSwatchFilter::Token;

// Table-driven GoogleTest cases that call each rule as a static function with hand-built inputs
// and compare the result with an expected string, number or flag. Each test fills a local Case
// array and loops over it, streaming the row's input into the failure message so that a failing
// row can be found. The helpers S and Describe wrap a std::string as an untranslated PMString and
// flatten a token list into one comparable string. Only the node test uses streams: it writes a
// node ID into memory and reads the bytes back.
PMString S(const std::string& text) { return PMString(text.c_str(), PMString::kNoTranslate); }

// The which index picks its letter from "CMYKRGLAB", so 0 is C, 3 is K, 4 is R, 7 is A and 8 is B.
// Every token ends in a space, or in "? " when it is not valid, so C=100 followed by M=0 flattens
// to "C=100 M=0 ".
std::string Describe(const std::vector<Token>& tokens) {
    std::string out;
    for (const Token& t : tokens) {
        out += "CMYKRGLAB"[t.which];
        out += "=" + std::to_string(t.value) + (t.valid ? " " : "? ");
    }
    return out;
}

// TakeTokens takes the find text by reference and cuts the tokens it recognises out of it, so each
// row checks both the returned list and the text left behind. Tokens come back in the fixed letter
// order whatever their order in the text. The amount removed follows the digits of the parsed
// value rather than the typed digits.
TEST(SorlinFindText, TokensAreTakenOutAndTheRestIsLeft) {
    struct Case {
        const char* text;
        const char* tokens;  // each as LETTER=VALUE, "?" when not valid
        const char* rest;
    } cases[] = {
        {"C=100", "C=100 ", ""},
        {"C=100 M=0", "C=100 M=0 ", ""},
        {"M=0 C=100", "C=100 M=0 ", ""},  // handled in the order C, M, Y, K, ...
        {"C=ABC", "", "C=ABC"},           // no value: kept and matched by name
        {"B=X", "B=0? ", "B=X"},          // "B=" always filters, its text stays
        {"C=50 PANTONE", "C=50 ", "PANTONE"},
        {"C=050", "C=50 ", "0"},  // removes two characters and the two digits of 50
        {"C=", "", "C="},         // nothing after the token
        {"PAN", "", "PAN"},
        {"   ", "", ""},
        {"K=-5 X", "K=-5 ", "X"},
        {"R=255 G=0 B=0", "R=255 G=0 B=0 ", ""},
        {"L=50 A=-1", "L=50 A=-1 ", ""},
        {"C=10 C=20", "C=10 ", "C=20"},  // only the first occurrence
    };
    // Each row builds a fresh PMString because TakeTokens rewrites the text it is given.
    for (const Case& c : cases) {
        PMString text = S(c.text);
        const std::vector<Token> tokens = SorlinSwatchFilter::TakeTokens(text);
        EXPECT_EQ(Describe(tokens), c.tokens) << c.text;
        EXPECT_EQ(text.GetUTF8String(), c.rest) << c.text;
    }
}

// Passes scales the swatch component for the token's letter, rounds it and compares it with the
// token's value. CMYK components are scaled by 100, so 0.995 gives 99.5, which rounds to 100 and
// passes, while 0.994 gives 99 and fails. RGB components are scaled by 255, so 0.5 becomes 128.
// Lab components are used as they are, so -0.6 rounds to -1 and -0.4 rounds to 0. A letter whose
// space differs from the swatch's space fails.
TEST(SorlinFindText, ASwatchPassesATokenByItsRoundedComponent) {
    // The helper marks every token valid, so these rows test only the comparison and not how
    // invalid tokens are handled.
    const auto token = [](int32 which, int32 value) {
        Token t;
        t.which = which;
        t.value = value;
        t.valid = true;
        return t;
    };
    struct Case {
        Token token;
        bool hasColor;
        int32 space;
        std::vector<PMReal> components;
        bool passes;
    } cases[] = {
        {token(0, 100), true, 6, {1, 0, 0, 0}, true},
        {token(0, 100), true, 6, {0.995, 0, 0, 0}, true},  // 99.5 rounds up
        {token(0, 100), true, 6, {0.994, 0, 0, 0}, false},
        {token(0, 100), true, 5, {1, 0, 0}, false},  // another space
        {token(0, 100), false, 0, {}, false},        // no colour values
        {token(3, 50), true, 6, {0, 0, 0, 0.5}, true},
        {token(4, 255), true, 5, {1, 0, 0}, true},
        {token(5, 128), true, 5, {0, 0.5, 0}, true},
        {token(6, 50), true, 7, {50, 0, 0}, true},
        {token(7, -1), true, 7, {50, -0.6, 0}, true},
        {token(7, 0), true, 7, {50, -0.4, 0}, true},
        {token(8, 0), true, 5, {1, 0, 0}, true},      // "B=" on RGB: blue × 255
        {token(8, 0), true, 7, {50, 0, -0.4}, true},  // on Lab: b
        {token(8, 0), true, 7, {50, 0, -0.6}, false},
        {token(8, 0), true, 6, {0, 0, 0, 0}, false},  // CMYK has no "B="
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SorlinSwatchFilter::Passes(c.token, c.hasColor, c.space, c.components), c.passes)
            << "token " << c.token.which << "=" << c.token.value << " space " << c.space;
    }
}

// Rank returns a larger number for a group that should sort earlier under the given key. Keys 3 to
// 5 rank by where a swatch is used, 6 to 8 by ink type and 9 to 12 by colour space. Each key in a
// trio puts a different group first. Registration ranks like a swatch with no type, and DeviceN
// ranks like a swatch with no colour, except under key 12.
TEST(SorlinSortKeys, RanksPutEachKeysFirstGroupFirst) {
    // Fields left unset rely on the Facts defaults, so neither, noType and noColor carry no flags.
    Facts graphicsOnly, both, documentOnly, neither;
    graphicsOnly.inGraphics = true;
    both.inGraphics = both.inContent = true;
    documentOnly.inContent = true;
    Facts process, spot, noType, registration;
    process.hasInkType = spot.hasInkType = registration.hasInkType = true;
    process.inkType = 0;
    spot.inkType = 1;
    registration.inkType = 2;
    Facts rgb, cmyk, lab, deviceN, noColor;
    rgb.hasColor = cmyk.hasColor = lab.hasColor = deviceN.hasColor = true;
    rgb.space = 5;
    cmyk.space = 6;
    lab.space = 7;
    deviceN.space = 9;
    struct Case {
        int32 key;
        std::vector<Facts> order;                    // strictly falling ranks
        std::vector<std::pair<Facts, Facts>> equal;  // ranked alike ("others")
    } cases[] = {
        {3, {graphicsOnly, both, documentOnly, neither}, {}},
        {4, {both, graphicsOnly, documentOnly, neither}, {}},
        {5, {documentOnly, both, graphicsOnly, neither}, {}},
        {6, {spot, process, noType}, {{registration, noType}}},
        {7, {process, spot, noType}, {{registration, noType}}},
        {8, {noType, process, spot}, {{registration, noType}}},
        {9, {rgb, cmyk, lab, noColor}, {{deviceN, noColor}}},
        {10, {cmyk, lab, rgb, noColor}, {{deviceN, noColor}}},
        {11, {lab, cmyk, rgb, noColor}, {{deviceN, noColor}}},
        {12, {deviceN, lab, cmyk, rgb}, {{noColor, deviceN}}},
    };
    for (const Case& c : cases) {
        // Only neighbouring pairs are compared, but because each must be strictly greater, the
        // whole chain is in falling order.
        for (size_t n = 1; n < c.order.size(); ++n)
            EXPECT_GT(SorlinSwatchFilter::Rank(c.key, c.order[n - 1]),
                      SorlinSwatchFilter::Rank(c.key, c.order[n]))
                << "key " << c.key << " group " << n;
        for (const auto& pair : c.equal)
            EXPECT_EQ(SorlinSwatchFilter::Rank(c.key, pair.first),
                      SorlinSwatchFilter::Rank(c.key, pair.second))
                << "key " << c.key;
    }
    // Under keys outside 3 to 12, a spot swatch, which ranks first under key 6, gets rank 0.
    for (int32 key : {0, 1, 2, 13, -1}) EXPECT_EQ(SorlinSwatchFilter::Rank(key, spot), 0) << key;
}

// NextKey finds the column under x and returns the next key in that column's cycle after the
// current one. It skips keys whose groups have a zero count. Key 12 in the mode column, 8 in the
// type column and 5 in the usage column are kept even with empty counts, as the rows for cmykOnly
// and none show. The name column alternates 1 and 2, and the square always gives 0.
TEST(SorlinSortBar, ClicksStepThroughAColumnsNonEmptyKeys) {
    // A bar 240 wide and 22 high at (100, 50) in the window: H 22, so the colour-mode column is
    // x >= 318, colour type 296-318, usage 274-296, the name area 127-274, the square before.
    const PMRect bar(100, 50, 340, 72);
    using Counts = SorlinSortBarWidgetEventHandler::Counts;
    // Counts fields left unset act as empty groups; the rows for none depend on this.
    Counts cmykOnly;
    cmykOnly.cmyk = 3;
    cmykOnly.process = 3;
    Counts everything;
    everything.graphicsOnly = everything.graphicsAndElsewhere = everything.process = everything.spot = 1;
    everything.rgb = everything.cmyk = everything.lab = 1;
    Counts none;
    struct Case {
        PMReal x;
        Counts counts;
        std::vector<int32> keys;  // after each click, from key 0
    } cases[] = {
        {330, cmykOnly, {10, 12, 10, 12}},
        {330, everything, {9, 10, 11, 12, 9}},
        {330, none, {12, 12}},
        {318, everything, {9}},  // the column's left edge belongs to it
        {300, cmykOnly, {7, 8, 7}},
        {300, everything, {6, 7, 8, 6}},
        {280, everything, {3, 4, 5, 3}},
        {280, none, {5, 5}},
        {200, none, {1, 2, 1}},
        {127, none, {1}},
        {110, everything, {0, 0}},
    };
    for (const Case& c : cases) {
        // Every row starts from key 0, so the first click enters the column's cycle at its first
        // key that is not skipped.
        int32 key = 0;
        for (size_t n = 0; n < c.keys.size(); ++n) {
            key = SorlinSortBarWidgetEventHandler::NextKey(c.x, bar, key, c.counts);
            EXPECT_EQ(key, c.keys[n]) << "x " << c.x.GetValue() << " click " << n + 1;
        }
    }
}

// From these rows, LayOut fits whole cells of size height + 1 into width + 1 and then stretches
// the cells shown across width + 1. For 260 by 30, 261 / 31 is about 8.4, so eight cells fit, each
// 261 / 8 = 32.625 wide. Nine chips overflow, eight do not. One chip gets the full 261. A zero or
// negative height, or a width shorter than one cell, gives zero cells rather than a division by
// zero.
TEST(SorlinChipStrip, CellsAreSquaresAndNothingDividesByZero) {
    struct Case {
        PMReal width, height;
        int32 count, cells;
        double cellWidth;
        bool overflow;
    } cases[] = {
        {260, 30, 9, 8, 32.625, true},                                // 261 / 31 fits eight
        {260, 30, 8, 8, 32.625, false}, {260, 30, 1, 1, 261, false},  // one chip fills the strip
        {260, 30, 0, 0, 0, false},      {10, 30, 3, 0, 0, true},      // not one whole cell: only the mark
        {260, -1, 2, 0, 0, true},                                     // no height
    };
    for (const Case& c : cases) {
        const auto layout = SorlinMultiSwatchWidgetControlView::LayOut(c.width, c.height, c.count);
        EXPECT_EQ(layout.cells, c.cells)
            << c.width.GetValue() << " x " << c.height.GetValue() << ", " << c.count;
        // EXPECT_DOUBLE_EQ allows a few units of rounding error from the PMReal division.
        EXPECT_DOUBLE_EQ(layout.cellWidth.GetValue(), c.cellWidth);
        EXPECT_EQ(layout.overflow, c.overflow);
    }
}

TEST(SorlinDescriptions, ModeTextsRoundEachComponent) {
    struct Case {
        int32 space;
        std::vector<PMReal> components;
        const char* text;  // nullptr: the space is not described
    } cases[] = {
        {5, {1, 0, 0}, "RGB   R:255  G:0  B:0"},
        {5, {0.5, 0.2, 0.001}, "RGB   R:128  G:51  B:0"},
        {6, {0, 0, 0, 0.5}, "CMYK   C:0  M:0  Y:0  K:50"},
        {7, {50, -0.6, 0}, "Lab   L:50  A:-1  B:0"},
        {7, {50, -0.4, 20.5}, "Lab   L:50  A:0  B:21"},
        {9, {0.3, 0.4}, "DeviceN  "},
        {3, {0.5}, nullptr},
    };
    for (const Case& c : cases) {
        PMString text = S("kept");
        const bool said = SorlinDescription::ModeText(c.space, c.components, text);
        EXPECT_EQ(said, c.text != nullptr) << c.space;
        EXPECT_EQ(text.GetUTF8String(), c.text ? c.text : "kept") << c.space;
    }
    // TypeText names the types from -1 to 3 and leaves the text unchanged for 4.
    const std::vector<std::pair<int32, const char*>> types = {
        {-1, "Undefined"}, {0, "Process"}, {1, "Spot"}, {2, "Registration"}, {3, "Mixed ink"}, {4, "kept"}};
    for (const auto& type : types) {
        PMString text = S("kept");
        SorlinDescription::TypeText(type.first, text);
        EXPECT_EQ(text.GetUTF8String(), type.second) << type.first;
    }
    PMString gradient = S("kept");
    // GradientTypeText returns true and names type 2, and returns false for type 3.
    EXPECT_TRUE(SorlinDescription::GradientTypeText(2, gradient));
    EXPECT_EQ(gradient.GetUTF8String(), "Radial");
    EXPECT_FALSE(SorlinDescription::GradientTypeText(3, gradient));
}

// The name comes first, then one labelled line per count. The fields not set in the record print
// 0. The third argument fills the Pages line, and a blank line closes the block.
TEST(SorlinDescriptions, UsageLinesEndEachWithALineFeed) {
    SorlinUsageRecord usage;
    usage.textRuns = 2;
    usage.pageItems = 3;
    usage.tints = 1;
    usage.objectStyles = 4;
    EXPECT_EQ(SorlinDescription::UsageLines(S("Red"), usage, S("-")).GetUTF8String(),
              "Red\nUsed in Text 2\nUsed in Paths or Frames 3\nUsed in Graphics 0\nGradient 0\nTinted 1\n"
              "Text Styles 0\nObject Styles 4\nTable Styles 0\nPages -\n\n");
}

// AltPattern covers nine boxes whose widget IDs run from first to first + 8. The clicked box is
// number widget - first. Every other box takes the clicked box's state after the host's toggle,
// and the clicked box takes the opposite. So the state 001000000 for box 2 becomes 110111111. A
// widget outside the nine clears all boxes.
TEST(SorlinOptionBoxes, AltClickLeavesTheClickedBoxAgainstTheOthers) {
    const uint32 first = 0x11B16D;
    struct Case {
        uint32 widget;
        std::string before;  // after the host toggled the clicked box
        std::string after;
    } cases[] = {
        {first + 2, "001000000", "110111111"},  // the clicked box was clear
        {first + 2, "110111111", "001000000"},  // it was selected
        {first, "011111111", "100000000"},     {first + 8, "000000001", "111111110"},
        {0x11B165, "101010101", "000000000"},  // any other widget: all clear
    };
    for (const Case& c : cases) {
        bool16 options[9];
        // Character n of the string becomes the box with widget ID first + n.
        for (int32 n = 0; n < 9; ++n) options[n] = c.before[static_cast<size_t>(n)] == '1';
        SorlinOptionBoxes::AltPattern(WidgetID(c.widget), options);
        std::string after;
        for (bool16 option : options) after += option ? '1' : '0';
        EXPECT_EQ(after, c.after) << std::hex << c.widget << " " << c.before;
    }
}

TEST(SorlinNodes, CompareUnsignedAndStreamThirtyTwoBits) {
    // Compare orders UIDs as unsigned values, so 5 sorts before 0x80000001. The description prints
    // the same value as an unsigned decimal.
    const NodeID low = SorlinNodeID::Create(UID(5)), high = SorlinNodeID::Create(UID(0x80000001u));
    EXPECT_EQ(low->Compare(high.Get()), -1);  // signed, 0x80000001 would come first
    EXPECT_EQ(high->Compare(low.Get()), 1);
    EXPECT_EQ(low->Compare(SorlinNodeID::Create(UID(5)).Get()), 0);
    EXPECT_EQ(high->GetDescription().GetUTF8String(), "2147483649");
    EXPECT_EQ(low.GetNodeType(), 0x11B178);

    // The written bytes are copied out and fed to a new read stream, so the round trip depends
    // only on the four raw bytes.
    InterfacePtr<IPMStream> out(pagehost::stream::NewMemoryWriteStream());
    high->Write(out.get());
    const std::vector<uint8> bytes = *pagehost::stream::MemoryStreamBytes(out.get());
    ASSERT_EQ(bytes.size(), 4u);
    // The read starts from kInvalidUID, so a Read that stored nothing could not match the expected
    // UID.
    SorlinNodeID read(kInvalidUID);
    InterfacePtr<IPMStream> in(pagehost::stream::NewMemoryReadStream(bytes));
    read.Read(in.get());
    EXPECT_EQ(read.GetUID(), UID(0x80000001u));
}

}  // namespace
}  // namespace sorlin_test
