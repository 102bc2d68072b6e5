#pragma once
// The composer: lays a story's text into the columns of its frames, in thread order, with the
// metrics of each run's face (outline fonts' own, the built-in fonts' fixed ones), and keeps the result (the
// wax) between runs so that a change recomposes only from the first frame it can affect to the first frame
// whose text starts where it did before. Pure: it reads the text and its resolved formats through
// ComposeSource, so the same engine serves the host's stories, the tests and the benchmark. The rules are in
// docs/text-composition.md.
#include <string>
#include <utility>
#include <vector>

#include "font/BuiltInFonts.h"
#include "text/TabStops.h"
#include "types/PMTypes.h"

namespace pagehost::compose {

/// A rule offset at or below this is the face's own (the text model's default).
constexpr double kFaceRuleOffset = -9999.0;

/// A line drawn under or through a run's glyphs.
struct TextRule {
    bool on = false;
    /// Its thickness in points; negative: the face's own for the run's size.
    double weight = -1.0;
    /// Points from the baseline to its middle, down for an underline and up for a
    /// strikethrough; kFaceRuleOffset: the face's own for the run's size.
    double offset = kFaceRuleOffset;
    /// Its colour, RGB from 0 to 1, its tint applied (the run's fill colour unless it names one).
    double red = 0.0, green = 0.0, blue = 0.0;

    friend bool operator==(const TextRule& a, const TextRule& b) {
        return a.on == b.on && (!a.on || (a.weight == b.weight && a.offset == b.offset && a.red == b.red &&
                                          a.green == b.green && a.blue == b.blue));
    }
};

/// The attributes of a run that composition and drawing use, resolved.
struct CharFormat {
    const font::BuiltInFace* face = font::DefaultFace();
    double size = 12.0;
    /// Negative: automatic leading, 1.2 times the size.
    double leading = -1.0;
    /// The fill colour, RGB from 0 to 1.
    double red = 0.0, green = 0.0, blue = 0.0;
    /// 0 as typed, 1 all caps, 2 small caps (lower-case letters as capitals at kSmallCapScale),
    /// 3 all small caps (every letter so).
    int32 capitalization = 0;
    /// Thousandths of an em added after each character.
    double tracking = 0.0;
    /// Glyph widths and heights as fractions of the face's.
    double horizontalScale = 1.0, verticalScale = 1.0;
    /// Points the glyphs stand above the baseline.
    double baselineShift = 0.0;
    /// Figures around a fraction slash set as a fraction.
    bool fraction = false;
    /// A line under the glyphs, and one through them.
    TextRule underline, strikethrough;

    double Leading() const { return leading < 0 ? size * 1.2 : leading; }
    friend bool operator==(const CharFormat& a, const CharFormat& b) {
        return a.face == b.face && a.size == b.size && a.leading == b.leading && a.red == b.red &&
               a.green == b.green && a.blue == b.blue && a.capitalization == b.capitalization &&
               a.tracking == b.tracking && a.horizontalScale == b.horizontalScale &&
               a.verticalScale == b.verticalScale && a.baselineShift == b.baselineShift &&
               a.fraction == b.fraction && a.underline == b.underline && a.strikethrough == b.strikethrough;
    }
    friend bool operator!=(const CharFormat& a, const CharFormat& b) { return !(a == b); }
};

/// The size of small caps, and of the figures of a fraction, as a fraction of the run's size.
constexpr double kSmallCapScale = 0.7;
constexpr double kFractionFigureScale = 0.6;
/// The interval of the tab stops of a paragraph that sets none, in points.
constexpr double kDefaultTabInterval = 36.0;

/// How a paragraph's lines are placed in their width (the text model's alignment values).
enum class Alignment : int32 {
    kLeft = 0,
    kCenter = 1,
    kRight = 2,
    kLeftJustified = 3,    ///< justified, the last line left
    kCenterJustified = 4,  ///< justified, the last line centred
    kRightJustified = 5,   ///< justified, the last line right
    kFullyJustified = 6,   ///< every line justified
    kTowardsSpine = 7,     ///< left (the host has no binding side of a frame's page here)
    kAwayFromSpine = 8,    ///< right
};

/// The attributes of a paragraph that composition uses, in points.
struct ParagraphFormat {
    double spaceBefore = 0.0, spaceAfter = 0.0;
    double leftIndent = 0.0, rightIndent = 0.0, firstLineIndent = 0.0;
    Alignment alignment = Alignment::kLeft;
    /// Its tab stops, ordered by position (from the column's left edge); none: the default
    /// interval's.
    std::vector<text::TabStop> tabs;
    /// Word spaces as fractions of the face's space: as set, and the least and most a justified
    /// line may make of them.
    double desiredWordSpacing = 1.0, minimumWordSpacing = 0.8, maximumWordSpacing = 1.33;
    /// The most a justified line may add between its letters, as a fraction of a word space.
    double maximumLetterSpacing = 0.0;
};

/// One character of a run as it is set: the character shown (after the run's case), the size
/// and rise of its glyph, the width of its glyph and how far the pen moves after it (kerning
/// with the character before it and tracking included).
struct SetGlyph {
    UTF32TextChar shown = 0;
    double size = 0.0, rise = 0.0, width = 0.0, advance = 0.0;
};

/// Sets the characters of one run in order (kerning and fractions depend on the character
/// before). The composer and the drawing of composed text use it alike, so glyphs are drawn
/// where lines were measured. Tabs are the line's business: a tab sets as a space here.
class RunSetter {
public:
    /// `wordSpacing`: the width of a word space as a fraction of the face's (the paragraph's
    /// desired word spacing, WaxLine::wordSpacing).
    explicit RunSetter(const CharFormat& format, double wordSpacing = 1.0)
        : format_(&format), wordSpacing_(wordSpacing) {}
    SetGlyph Next(UTF32TextChar c);

private:
    const CharFormat* format_;
    double wordSpacing_;
    UTF32TextChar before_ = 0;
    bool denominator_ = false;
};

/// What the composer reads. Positions are UTF-16 units of the story; the text ends in its final
/// paragraph return.
class ComposeSource {
public:
    virtual ~ComposeSource() = default;
    virtual int32 Length() const = 0;
    /// The units from `pos` on: a pointer and in `count` how many follow contiguously (at least 1
    /// for a position inside the text).
    virtual const UTF16TextChar* Text(int32 pos, int32& count) const = 0;
    /// The character format at `pos`, and in `runEnd` where the run of that format ends.
    virtual CharFormat CharFormatAt(int32 pos, int32& runEnd) const = 0;
    /// The paragraph holding `pos`: its format, its start and its end (behind its return).
    virtual ParagraphFormat ParagraphAt(int32 pos, int32& start, int32& end) const = 0;
    /// The items anchored in the text that take room on their line (a table: its rows' height),
    /// by position in text order: a line holding one is at least that tall above its baseline.
    virtual std::vector<std::pair<int32, double>> AnchoredHeights() const { return {}; }
};

/// What the text wrap of a page item above a frame takes out of the frame's lines, in the frame's
/// inner coordinates: a line whose band (its ascent above and descent below the baseline) meets
/// the area sets its text beside it, or below it.
struct WrapArea {
    enum Kind : int32 {
        kBesides = 0,     ///< lines set beside the outline (bounding box, object shape)
        kJump = 1,        ///< no text beside it: a line that meets it goes below it
        kNextColumn = 2,  ///< the column ends at the first line that meets it
    };
    /// Which sides of the area lines are set on (the text model's wrap sides).
    enum Side : int32 { kBothSides = 0, kLeftSide = 1, kRightSide = 2, kLargestArea = 5 };
    int32 kind = kBesides;
    int32 side = kBothSides;
    /// The closed outline (a polygon; a bounding box is its four corners, offsets included).
    std::vector<std::pair<double, double>> outline;
    /// The distance kept around the outline (an object shape's offset; 0 for a box).
    double offset = 0.0;
    friend bool operator==(const WrapArea& a, const WrapArea& b) {
        return a.kind == b.kind && a.side == b.side && a.outline == b.outline && a.offset == b.offset;
    }
};

/// A frame as the composer sees it: its inner bounds, insets and columns, and the wrap areas of
/// the page items above it.
struct FrameShape {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    double insetLeft = 0.0, insetTop = 0.0, insetRight = 0.0, insetBottom = 0.0;
    int32 columns = 1;
    double gutter = 12.0;
    /// Where a column's first baseline lies below the text area's top: 0 the first line's
    /// leading, 1 its ascent, 2 its capitals' height, 3 and 6 its em box's height above the
    /// baseline, 4 its x height, 5 `firstBaselineMin` itself; never less than `firstBaselineMin`.
    int32 firstBaselineOffset = 1;
    double firstBaselineMin = 0.0;
    std::vector<WrapArea> wraps;

    /// Column `n`'s left edge and width (the text area less insets, split by the gutters).
    double ColumnLeft(int32 n) const;
    double ColumnWidth() const;
    friend bool operator==(const FrameShape& a, const FrameShape& b);
};

/// A run of one format on a line: offsets from the line's start, horizontal position from the
/// line's origin, its width (trailing spaces included) and its height above the baseline.
struct WaxRun {
    int32 start = 0, length = 0;
    double x = 0.0, width = 0.0, ascent = 0.0;
    CharFormat format;
};

/// A composed line. Text offsets are relative to the frame's text start, so that frames whose
/// lines did not change keep them when text before them grows or shrinks.
struct WaxLine {
    int32 start = 0, length = 0;
    /// Where the line's paragraph starts, relative to the frame's text start (negative when it
    /// started in an earlier frame).
    int32 paragraphStart = 0;
    int32 column = 0;
    /// The origin: the line's left edge (after indents) and baseline, in frame inner coordinates.
    double x = 0.0, baseline = 0.0;
    double ascent = 0.0, descent = 0.0, leading = 0.0;
    /// The width the line had to fill.
    double width = 0.0;
    /// Word spaces as set, as a fraction of the face's space (the paragraph's desired word
    /// spacing); what justification added to each word space (negative: took away), and after
    /// each other character that advances.
    double wordSpacing = 1.0;
    double spaceExtra = 0.0;
    double letterExtra = 0.0;
    /// Where the pen stands after each tab of the line, from the line's origin.
    std::vector<double> tabEnds;
    /// The leader of each tab's stop (UTF-8; none when no stop of the line has one), which fills
    /// the space the tab leaves.
    std::vector<std::string> tabLeaders;
    std::vector<WaxRun> runs;
};

struct WaxFrame {
    FrameShape shape;
    int32 textStart = 0, textSpan = 0;
    bool damaged = true;
    std::vector<WaxLine> lines;
};

class Composer {
public:
    /// The frames in thread order. A frame whose shape changed, and every frame after a frame
    /// added or removed, is damaged.
    void SetFrames(const std::vector<FrameShape>& shapes);
    /// As SetFrames with the same frames where frame `n` alone took `shape`.
    void SetFrameShape(int32 n, const FrameShape& shape);
    /// As SetFrames with `shapes` added after the frames there are.
    void AppendFrames(const std::vector<FrameShape>& shapes);
    /// The text from `pos` changed: `oldLength` units became `newLength`. A change of formats
    /// only is (pos, length, length); a change of a paragraph's format names the paragraph.
    void TextChanged(int32 pos, int32 oldLength, int32 newLength);
    /// Everything is recomposed by the next Recompose.
    void DamageAll();

    /// Composes what is damaged and answers how many frames it laid out again.
    int32 Recompose(const ComposeSource& source);

    /// The first frame a Recompose would lay out again, or -1 when nothing is damaged.
    int32 FirstDamagedFrame() const;
    int32 FrameCount() const { return static_cast<int32>(frames_.size()); }
    const WaxFrame& Frame(int32 n) const { return frames_[static_cast<size_t>(n)]; }
    /// Where the text no frame holds begins (the story's length when nothing is overset).
    int32 OversetStart() const { return oversetStart_; }
    bool IsOverset() const { return oversetStart_ < length_; }
    /// How many lines the overset text makes in the last frame's column width; `source` is the
    /// text the last Recompose read (the count is kept until the next one).
    int32 OversetLineCount(const ComposeSource& source) const;
    /// The story length at the last Recompose.
    int32 Length() const { return length_; }

    /// The frame holding `pos` (its text start at or before it, within its span), or -1.
    int32 FrameOf(int32 pos) const;

private:
    int32 FirstFrameToCompose() const;
    /// Frame `n` became damaged.
    void NoteDamaged(int32 n);

    std::vector<WaxFrame> frames_;
    int32 firstDamaged_ = -1;  // the first damaged frame, -1 when none is
    bool pending_ = true;      // a text change waits for Recompose
    int32 damageStart_ = 0;    // old and new text agree before this
    int32 damageEnd_ = 0;      // and after this (new positions) they agree shifted by delta_
    int32 delta_ = 0;
    int32 length_ = 0;
    int32 oversetStart_ = 0;
    mutable int32 oversetLines_ = -1;  // -1: not counted since the last Recompose
};

/// A source over a string with explicit runs, for tests and the benchmark: runs are (start,
/// format) pairs sorted by start, the first at 0; paragraphs take `paragraph` unless a
/// paragraph-specific format is set.
class StringSource : public ComposeSource {
public:
    explicit StringSource(std::u16string text, CharFormat format = {});

    void SetCharFormat(int32 start, int32 length, const CharFormat& format);
    /// Replaces every run: (start, format) pairs in order of their starts, the first at 0.
    void SetRuns(std::vector<std::pair<int32, CharFormat>> runs) { runs_ = std::move(runs); }
    void SetParagraphFormat(int32 paragraphStart, const ParagraphFormat& format);
    /// Replaces `length` units at `pos` by `text`, which takes the format of the character before.
    void Replace(int32 pos, int32 length, const std::u16string& text);
    const std::u16string& String() const { return text_; }

    int32 Length() const override { return static_cast<int32>(text_.size()); }
    const UTF16TextChar* Text(int32 pos, int32& count) const override;
    CharFormat CharFormatAt(int32 pos, int32& runEnd) const override;
    ParagraphFormat ParagraphAt(int32 pos, int32& start, int32& end) const override;

private:
    void FindParagraphs();

    std::u16string text_;
    std::vector<std::pair<int32, CharFormat>> runs_;
    std::vector<int32> paragraphEnds_;
    std::vector<std::pair<int32, ParagraphFormat>> paragraphFormats_;
};

}  // namespace pagehost::compose
