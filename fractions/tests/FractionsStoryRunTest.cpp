// The story command over sample stories, compared with a dump of what it made of them before it
// was made faster (tests/story-runs.golden): every kind of setting, the marks, the range runs, a
// second run over set fractions, each font the host has. Each run is one undo step, which takes
// the story back to what it was and redo makes it again.
//
// To write the golden dump anew (only when the result is meant to change), run the test with
// FRACTIONS_WRITE_GOLDEN=1 and look at the difference.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CommandProcessor.h"
#include "Documents.h"
#include "FractionsActionComponent.h"
#include "FractionsHostFixture.h"
#include "IFractionsOptionsData.h"
#include "PlugIn.h"

namespace fractions_test {
namespace {

const std::string kGolden = FRACTIONS_TEST_DIR "/story-runs.golden";

/// A piece of a sample story: its text (UTF-8, `\n` ends a paragraph) and the attributes of its
/// characters as fixture text ("" for none).
struct Piece {
    const char* text;
    const char* attributes = "";
};

/// How a sample is run: the pieces, the family of the whole story (null: the defaults'), the
/// options, the range (start < 0: the whole story) and how many runs.
struct Sample {
    const char* name;
    std::vector<Piece> pieces;
    const char* family = nullptr;
    bool openType = true, precomposed = true, superSub = true;
    int32 start = -1, end = -1;
    bool selectionOnly = false;
    int runs = 1;
};

// Every form recognition knows, each setting's way in and out, whole numbers, a fraction at the
// story's end.
const char* const kEveryForm =
    "\xC2\xBD cup, 2 1/2 cups, a 1/4 x; 1 / 2 y, 1  / 2 n, 1 /  2 n; -1/2 and 1.5/2, 1,5/2, 1/-2, "
    "1/2.5, 1/2. 1./2 x/2 1/2/3 1/2/3/4 z 3/16 1/2-3/4 99/100 \xC2\xB9/\xE2\x82\x82 \xC2\xBE"
    "3 12 3/4\nnext 5/8 and 2 \xE2\x85\x9D\n7/8";

std::vector<Sample> Samples() {
    std::vector<Sample> samples;
    for (const char* family : {"", "Tamsin", "Brask", "Lintel Mono"}) {
        Sample s{*family ? family : "Orvel Pro", {{kEveryForm}}};
        s.family = *family ? family : nullptr;
        samples.push_back(s);
    }
    Sample superSub{"superscript digits", {{kEveryForm}}};
    superSub.openType = superSub.precomposed = false;
    samples.push_back(superSub);
    Sample manual{"manual look", {{kEveryForm}}};
    manual.openType = manual.precomposed = manual.superSub = false;
    samples.push_back(manual);

    // Runs of their own inside fractions, a smaller size and a raised denominator, the marks.
    const std::vector<Piece> marked = {
        {"a 1"},
        {"2/3", "{Size: 10, Underline On: true}"},
        {"4 b 5/"},
        {"67", "{Baseline Shift: 2}"},
        {" c x/y", "{0x11AFF2: 1}"},
        {" d 8/9", "{0x11AFF1: 1}"},
        {" e 1/23", ""},
        {"4", "{0x11AFF1: 1}"},
        {" f 44 g", "{0x11AFF0: 1, Horizontal Scale: 80, OT Fractions: true}"},
        {" h 9/10 i"},
    };
    Sample orvelMarked{"marks and runs, Orvel Pro", marked};
    samples.push_back(orvelMarked);
    Sample manualMarked{"marks and runs, manual look", marked};
    manualMarked.openType = manualMarked.precomposed = manualMarked.superSub = false;
    samples.push_back(manualMarked);
    Sample tamsinMarked{"marks and runs, Tamsin", marked};
    tamsinMarked.family = "Tamsin";
    samples.push_back(tamsinMarked);

    for (const char* family : {"", "Tamsin"}) {
        Sample twice{*family ? "twice, Tamsin" : "twice, Orvel Pro", {{kEveryForm}}};
        twice.family = *family ? family : nullptr;
        twice.runs = 2;
        samples.push_back(twice);
    }
    Sample manualTwice{"twice, manual look", {{kEveryForm}}};
    manualTwice.openType = manualTwice.precomposed = manualTwice.superSub = false;
    manualTwice.runs = 2;
    samples.push_back(manualTwice);

    Sample selection{"selection only", {{kEveryForm}}};
    selection.start = 9;
    selection.end = 60;
    selection.selectionOnly = true;
    samples.push_back(selection);
    Sample toEnd{"to the story's end", {{kEveryForm}}};
    toEnd.start = 100;
    toEnd.end = 101;
    samples.push_back(toEnd);
    return samples;
}

/// UTF-16 units of UTF-8 text (every sample character lies in the basic plane).
int32 Units(const std::string& utf8) {
    int32 n = 0;
    for (const unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

/// The fixture of one story made of `pieces`.
std::string FixtureOf(const std::vector<Piece>& pieces) {
    std::string text, characters;
    for (const Piece& piece : pieces) {
        text += piece.text;
        characters += "      - {length: " + std::to_string(Units(piece.text)) + ", style: \"[None]\"" +
                      (*piece.attributes ? std::string(", attributes: ") + piece.attributes : "") + "}\n";
    }
    // The story's final return joins the last piece's run.
    const size_t last = characters.rfind("{length: ") + 9;
    const size_t digits = characters.find(',', last);
    characters.replace(last, digits - last,
                       std::to_string(std::stoi(characters.substr(last, digits - last)) + 1));
    std::string paragraphs;
    size_t from = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        paragraphs += "      - {length: " + std::to_string(Units(text.substr(from, at + 1 - from))) + "}\n";
        from = at + 1;
    }
    paragraphs += "      - {length: " + std::to_string(Units(text.substr(from)) + 1) + "}\n";
    return "spreads:\n  - pages: [{}]\nstories:\n  - text: " + Quoted(text) + "\n    paragraphs:\n" +
           paragraphs + "    characters:\n" + characters;
}

/// The golden dump's sections by sample name.
std::map<std::string, std::string> ReadGolden() {
    std::map<std::string, std::string> sections;
    std::ifstream in(kGolden);
    std::string line, name;
    while (std::getline(in, line)) {
        if (line.rfind("### ", 0) == 0) {
            name = line.substr(4);
            sections[name];
        } else if (!name.empty()) {
            sections[name] += line + "\n";
        }
    }
    return sections;
}

class StoryRunTest : public FractionsHostTest {
protected:
    void SetOptions(const Sample& s) {
        InterfacePtr<IFractionsOptionsData> options(PlugInSession(), UseDefaultIID());
        ASSERT_TRUE(options);
        options->SetUseOpenTypeFractions(s.openType ? kTrue : kFalse);
        options->SetUsePrecomposedFractions(s.precomposed ? kTrue : kFalse);
        options->SetUseSuperSubscriptDigits(s.superSub ? kTrue : kFalse);
    }
    ErrorCode Run(const Sample& s) {
        if (s.start < 0)
            return FractionsActionComponent::ProcessStories(UIDList(db_, StoryUID()), nullptr, kFalse);
        const RangeData range(s.start, s.end);
        return FractionsActionComponent::ProcessStories(UIDList(db_, StoryUID()), &range,
                                                        s.selectionOnly ? kTrue : kFalse);
    }
};

TEST_F(StoryRunTest, SampleStoriesComeOutAsBeforeInOneUndoStepEach) {
    const bool write = std::getenv("FRACTIONS_WRITE_GOLDEN") != nullptr;
    const std::map<std::string, std::string> golden =
        write ? std::map<std::string, std::string>() : ReadGolden();
    std::string written;
    for (const Sample& s : Samples()) {
        SCOPED_TRACE(s.name);
        db_ = OpenFixtureDocument(FixtureOf(s.pieces), "sample.yaml");
        ASSERT_TRUE(db_);
        if (s.family) SetFont(s.family);
        SetOptions(s);
        std::string after;
        for (int run = 0; run < s.runs; ++run) {
            const std::string before = Dump();
            const size_t steps = pagehost::cmd::UndoHistory().size();
            ASSERT_EQ(Run(s), kSuccess);
            EXPECT_EQ(pagehost::cmd::UndoHistory().size(), steps + 1);
            after = Dump();
            ASSERT_TRUE(pagehost::cmd::Undo());
            EXPECT_EQ(Dump(), before);
            ASSERT_TRUE(pagehost::cmd::Redo());
            EXPECT_EQ(Dump(), after);
        }
        if (write) {
            written += "### " + std::string(s.name) + "\n" + after;
        } else {
            const auto it = golden.find(s.name);
            ASSERT_NE(it, golden.end()) << "no golden dump for " << s.name;
            EXPECT_EQ(after, it->second);
        }
        pagehost::document::CloseDocument(db_);
        db_ = nullptr;
    }
    if (write) std::ofstream(kGolden, std::ios::binary) << written;
}

}  // namespace
}  // namespace fractions_test
