/*
 * Writes a large layout fixture as text: nine swatches, three paragraph and three character
 * styles, then one spread a page holding a two-column text frame and a grid of filled items.
 * `MakeStory` then generates the one story's text with the paragraph and run lengths that cover
 * it. Those lengths are written after the text; each list sums to the text's length plus one, the
 * story's final return.
 */
#include "LargeDocument.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace bench {
namespace {

constexpr const char* kSwatches[] = {"Sand", "Slate", "Moss", "Rust", "Sky", "Plum", "Ochre", "Teal", "Ash"};
constexpr int kSwatchCount = sizeof kSwatches / sizeof *kSwatches;
constexpr const char* kParagraphStyles[] = {"Body", "Lead", "Quote"};
// A run's look: a character style or none, some with a local colour.
constexpr const char* kRunStyles[] = {"[None]", "Strong", "Emphasis", "Small", "[None]"};
constexpr int kRunKinds = sizeof kRunStyles / sizeof *kRunStyles;
constexpr int kWordsPerRun = 4;

// `length` counts characters, its separator included; `kind` indexes `kRunStyles`.
struct Run {
    size_t length;
    int kind;
};

struct Story {
    std::string text;
    std::vector<std::pair<size_t, int>> paragraphs;  // length (with its return), style
    std::vector<Run> runs;
};

Story MakeStory(const LargeDocumentOptions& options) {
    static const char* const kWords[] = {"the",   "composer", "lays",     "text",          "into",  "columns",
                                         "of",    "frames",   "threaded", "across",        "pages", "with",
                                         "fixed", "metrics",  "and",      "deterministic", "lines", "a"};
    constexpr int kWordCount = sizeof kWords / sizeof *kWords;
    Story story;
    // For example, 1000 pages of 3000 characters give a target of 3,000,000.
    const size_t target = static_cast<size_t>(options.pages) * static_cast<size_t>(options.charsPerPage);
    story.text.reserve(target + 64);
    // Spacing of fractions, the first at half a spacing; target 3000 with 4 fractions puts them
    // from 375, every 750.
    const size_t fractionEvery = options.fractions > 0 ? std::max<size_t>(target / options.fractions, 1) : 0;
    size_t nextFraction = fractionEvery / 2;
    int fractionsMade = 0;
    size_t paragraphStart = 0, runStart = 0;
    int paragraph = 0, run = 0;
    unsigned word = 0, wordsInParagraph = 0;
    // Goes on until the text reaches the target and every fraction is placed, so the text can pass
    // the target.
    while (story.text.size() < target || fractionsMade < options.fractions) {
        if (fractionEvery && fractionsMade < options.fractions && story.text.size() >= nextFraction) {
            // For example, fraction 10 is written "2/5": 1 + 10 % 9 and 2 + 10 % 7.
            story.text += std::to_string(1 + fractionsMade % 9) + "/" + std::to_string(2 + fractionsMade % 7);
            ++fractionsMade;
            nextFraction += fractionEvery;
        } else {
            // Word 5 picks (35 + 1) % 18 = 0, "the".
            story.text += kWords[(word * 7 + word / 5) % kWordCount];
        }
        ++word;
        ++wordsInParagraph;
        // The last word gets no separator, so the text ends on a word.
        const bool lastWord = story.text.size() >= target && fractionsMade >= options.fractions;
        // A paragraph ends after 60 to 120 words, depending on the word count.
        if (!lastWord && wordsInParagraph >= 60 + (word % 61)) {
            story.text += '\n';
            // The length includes the '\n'; styles cycle Body, Lead, Quote.
            story.paragraphs.emplace_back(story.text.size() - paragraphStart, paragraph++ % 3);
            paragraphStart = story.text.size();
            wordsInParagraph = 0;
        } else if (!lastWord) {
            story.text += ' ';
        }
        // A run closes every fourth word, its trailing space or return included, regardless of
        // paragraph ends.
        if (!lastWord && word % kWordsPerRun == 0) {
            story.runs.push_back(Run{story.text.size() - runStart, run++ % kRunKinds});
            runStart = story.text.size();
        }
    }
    // The last paragraph and run end with the story's final return.
    story.paragraphs.emplace_back(story.text.size() + 1 - paragraphStart, paragraph % 3);
    // The +1 covers the final return, which is not in `text`.
    story.runs.push_back(Run{story.text.size() + 1 - runStart, run % kRunKinds});
    return story;
}

}  // namespace

std::string LargeDocumentFixture(const LargeDocumentOptions& options) {
    std::ostringstream out;
    out << "swatches:\n";
    // Swatch 8, for example, gets 224, 226, 40.
    for (int i = 0; i < kSwatchCount; ++i)
        out << "  - {name: " << kSwatches[i] << ", color: {space: rgb, values: [" << (i * 28) % 256 << ", "
            << (90 + i * 17) % 256 << ", " << (200 - i * 20) << "]}}\n";
    out << "paragraphStyles:\n"
           "  - {name: Body, basedOn: \"[Basic Paragraph]\", attributes: {Size: 9, Leading: 11}}\n"
           "  - {name: Lead, basedOn: Body, next: Body, attributes: {Space Before: 6}}\n"
           "  - {name: Quote, basedOn: Body, attributes: {Size: 8}}\n"
           "characterStyles:\n"
           "  - {name: Strong, attributes: {Font Style: Bold}}\n"
           "  - {name: Emphasis, attributes: {Font Style: Italic}}\n"
           "  - {name: Small, attributes: {Size: 7}}\n";
    out << "spreads:\n";
    for (int page = 0; page < options.pages; ++page) {
        out << "  - pages: [{}]\n    items:\n"
               "      - {type: spline, bounds: [36, 36, 576, 560], frameKind: 4, story: 1, columns: 2}\n";
        for (int i = 1; i < options.itemsPerPage; ++i) {
            // The other items fill a grid five wide and four deep; item 7 lands at x 144, y 630.
            const int x = 36 + ((i - 1) % 5) * 108, y = 580 + ((i - 1) / 5 % 4) * 50;
            out << "      - {type: spline, bounds: [" << x << ", " << y << ", " << x + 100 << ", " << y + 44
                << "], fill: " << kSwatches[(page + i) % kSwatchCount] << ", stroke: Black}\n";
        }
    }
    const Story story = MakeStory(options);
    out << "stories:\n  - text: \"";
    for (const char c : story.text) {
        // A return becomes the two characters \n inside the quoted text.
        if (c == '\n')
            out << "\\n";
        else
            out << c;
    }
    out << "\"\n    paragraphs:\n";
    for (const auto& [length, style] : story.paragraphs)
        out << "      - {length: " << length << ", style: " << kParagraphStyles[style] << "}\n";
    out << "    characters:\n";
    for (const Run& r : story.runs) {
        out << "      - {length: " << r.length << ", style: \"" << kRunStyles[r.kind] << "\"";
        // Only the last kind, an unstyled run, gets a local colour, chosen by its length modulo
        // nine.
        if (r.kind == kRunKinds - 1)
            out << ", attributes: {Color: " << kSwatches[r.length % kSwatchCount] << "}";
        out << "}\n";
    }
    return out.str();
}

}  // namespace bench
