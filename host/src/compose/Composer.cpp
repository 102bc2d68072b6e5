// The composer. A frame's lines depend only on where its text starts and on the text from there
// on (a column's first line never takes its paragraph's space before), so once a frame after
// the damage starts where it started before, shifted by the change's length, it and every frame
// after it keep their lines: only their text starts move.
#include "compose/Composer.h"

#include <algorithm>
#include <cmath>

namespace pagehost::compose {
namespace {

constexpr double kFit = 1e-6;

int32 Earliest(int32 a, int32 b) {
    const int32 b0 = b < 0 ? 0 : b;
    return a < 0 ? b0 : std::min(a, b0);
}

bool IsLineEnd(UTF32TextChar c) { return c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029; }

// Reads a source forward, a contiguous piece at a time.
class Reader {
public:
    explicit Reader(const ComposeSource& source)
        : source_(source), length_(source.Length()), anchored_(source.AnchoredHeights()) {}
    int32 Length() const { return length_; }
    // The tallest item anchored from `start` up to `end` that takes room on its line (0: none).
    double AnchoredHeight(int32 start, int32 end) const {
        double most = 0.0;
        auto it = std::lower_bound(anchored_.begin(), anchored_.end(), std::make_pair(start, -HUGE_VAL));
        for (; it != anchored_.end() && it->first < end; ++it) most = std::max(most, it->second);
        return most;
    }
    // The character at `pos` and how many units it takes (a surrogate pair is one character).
    UTF32TextChar At(int32 pos, int32& units) {
        const UTF16TextChar u = Unit(pos);
        units = 1;
        if (u >= 0xD800 && u <= 0xDBFF && pos + 1 < length_) {
            const UTF16TextChar low = Unit(pos + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                units = 2;
                return 0x10000 + ((static_cast<UTF32TextChar>(u) - 0xD800) << 10) + (low - 0xDC00);
            }
        }
        return u;
    }
    const CharFormat& FormatAt(int32 pos) {
        if (pos < runStart_ || pos >= runEnd_) {
            runStart_ = pos;
            format_ = source_.CharFormatAt(pos, runEnd_);
            if (runEnd_ <= pos) runEnd_ = pos + 1;
        }
        return format_;
    }
    int32 RunEnd() const { return runEnd_; }

    // The scratch of the line being broken (its runs), kept between lines.
    std::vector<std::pair<int32, CharFormat>> formats;
    std::vector<double> runX;
    std::vector<int32> runSpaces, runLetters, runTab;
    const ParagraphFormat& ParagraphAt(int32 pos, int32& start, int32& end) {
        if (pos < paraStart_ || pos >= paraEnd_) {
            paragraph_ = source_.ParagraphAt(pos, paraStart_, paraEnd_);
            if (paraEnd_ <= pos) paraEnd_ = length_;
        }
        start = paraStart_;
        end = paraEnd_;
        return paragraph_;
    }

private:
    UTF16TextChar Unit(int32 pos) {
        if (pos < chunkStart_ || pos >= chunkStart_ + chunkCount_) {
            chunk_ = source_.Text(pos, chunkCount_);
            chunkStart_ = pos;
            if (!chunk_ || chunkCount_ <= 0) {
                chunkCount_ = 0;
                return u'\r';
            }
        }
        return chunk_[pos - chunkStart_];
    }

    const ComposeSource& source_;
    int32 length_;
    std::vector<std::pair<int32, double>> anchored_;
    const UTF16TextChar* chunk_ = nullptr;
    int32 chunkStart_ = 0, chunkCount_ = 0;
    CharFormat format_;
    int32 runStart_ = 0, runEnd_ = 0;
    ParagraphFormat paragraph_;
    int32 paraStart_ = 0, paraEnd_ = 0;
};

bool IsSpace(UTF32TextChar c) { return c == U' '; }
bool IsDigit(UTF32TextChar c) { return c >= U'0' && c <= U'9'; }
bool IsFractionSlash(UTF32TextChar c) { return c == U'/' || c == 0x2044 || c == 0x2215; }
bool IsLower(UTF32TextChar c) { return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7); }
bool IsUpper(UTF32TextChar c) { return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
// The capital of a Latin letter (ß has none of one character and stays).
UTF32TextChar Upper(UTF32TextChar c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    return c;
}

bool Justifies(Alignment a) {
    return a == Alignment::kLeftJustified || a == Alignment::kCenterJustified ||
           a == Alignment::kRightJustified || a == Alignment::kFullyJustified;
}

// Where the rest of a line (`slack` wide) goes: 0 left, 0.5 centred, 1 right.
double SlackShare(Alignment a, bool last) {
    switch (a) {
        case Alignment::kCenter:
            return 0.5;
        case Alignment::kRight:
        case Alignment::kAwayFromSpine:
            return 1.0;
        case Alignment::kCenterJustified:
            return last ? 0.5 : 0.0;
        case Alignment::kRightJustified:
            return last ? 1.0 : 0.0;
        default:
            return 0.0;
    }
}

// The stop a tab at `x` goes to (line coordinates; the line's origin lies `indent` right of the
// column's left edge): the paragraph's first stop right of it; the left indent where the line
// starts left of it (a hanging first line); after the last stop, the next of the default interval.
text::TabStop NextStop(const ParagraphFormat& para, double indent, double x) {
    const double at = x + indent + kFit;
    text::TabStop stop;
    stop.position = HUGE_VAL;
    for (const text::TabStop& s : para.tabs) {
        if (s.position > at) {
            stop = s;
            break;
        }
    }
    if (indent + kFit < para.leftIndent && para.leftIndent > at && para.leftIndent < stop.position) {
        stop = text::TabStop();
        stop.position = para.leftIndent;
    }
    if (stop.position == HUGE_VAL) {
        const double from = std::max(at, para.tabs.empty() ? at : para.tabs.back().position + kFit);
        stop = text::TabStop();
        stop.position = (std::floor(from / kDefaultTabInterval) + 1.0) * kDefaultTabInterval;
    }
    stop.position -= indent;
    return stop;
}

// The text after a centre, right or decimal tab, placed as it grows: the tab's stop, where the
// pen stood before the tab, the width set since, and the width before the decimal character
// (negative until it comes).
struct AlignedTab {
    int32 alignment = text::TabStop::kLeft;  // left: none pending
    UTF32TextChar alignOn = 0;
    double stop = 0.0, from = 0.0, width = 0.0, beforeAlignOn = -1.0;
    // How far the tab moves the pen: so far that the text ends at the stop (right), is centred
    // on it (centre), or has its decimal character there (decimal; right until it comes), but
    // never back.
    double Advance() const {
        const double w = alignment == text::TabStop::kCenter                            ? width / 2
                         : alignment == text::TabStop::kDecimal && beforeAlignOn >= 0.0 ? beforeAlignOn
                                                                                        : width;
        return std::max(0.0, stop - from - w);
    }
};

// What a line holds up to a place: the pen, the tabs, spaces and letters passed, the end of the
// last word (ink) and the spaces and letters before it, the aligned tab pending.
struct LineState {
    int32 pos = -1;
    double x = 0.0;
    int32 spaces = 0, tabs = 0, letters = 0;
    double spaceWidth = 0.0;
    double inkX = 0.0;
    int32 inkSpaces = 0, inkLetters = 0;
    double inkSpaceWidth = 0.0;
    AlignedTab aligned;
};

// The pen after `advance` more from `s`'s place (an aligned tab's text moves it less).
double Moved(const LineState& s, double advance) {
    if (s.aligned.alignment == text::TabStop::kLeft) return s.x + advance;
    AlignedTab a = s.aligned;
    a.width += advance;
    return a.from + a.Advance() + a.width;
}

// Moves the pen of `s` past a character `advance` wide.
void Move(LineState& s, double advance, UTF32TextChar c) {
    if (s.aligned.alignment == text::TabStop::kLeft) {
        s.x += advance;
        return;
    }
    AlignedTab& a = s.aligned;
    if (a.alignment == text::TabStop::kDecimal && a.beforeAlignOn < 0.0 && c == a.alignOn)
        a.beforeAlignOn = a.width;
    a.width += advance;
    s.x = a.from + a.Advance() + a.width;
}

// A line as fitted: where it ends, whether its paragraph's end or a forced break ends it, and its
// tabs (where each ends, where the pen stood before it, and the leaders from the first tab with
// one on). Its runs are in the reader's scratch.
struct FittedLine {
    LineState end;
    bool endedByReturn = false;
    std::vector<double> tabEnds, tabFrom;
    std::vector<std::string> tabLeaders;
};

// Starts a run at `now` where the format there differs from the last run's, and sets the
// characters that follow with its format.
void NoteRun(Reader& reader, const LineState& now, double desired, int32& segmentEnd, RunSetter& setter) {
    const CharFormat& format = reader.FormatAt(now.pos);
    segmentEnd = reader.RunEnd();
    if (!reader.formats.empty() && reader.formats.back().second == format) return;
    reader.formats.emplace_back(now.pos, format);
    // Inside an aligned tab's text, where it would stand if the tab moved the pen nothing; the
    // tab's advance is added when the line is done.
    const bool pending = now.aligned.alignment != text::TabStop::kLeft;
    reader.runX.push_back(pending ? now.x - now.aligned.Advance() : now.x);
    reader.runTab.push_back(pending ? now.tabs - 1 : -1);
    reader.runSpaces.push_back(now.spaces);
    reader.runLetters.push_back(now.letters);
    setter = RunSetter(reader.formats.back().second, desired);
}

// Moves the pen of `now` over a tab to the paragraph's next stop; a centre, right or decimal
// stop leaves the tab pending until the text after it is set.
void TakeTab(const ParagraphFormat& para, double indent, LineState& now, FittedLine& fitted) {
    if (now.aligned.alignment != text::TabStop::kLeft)
        fitted.tabEnds.back() = now.aligned.from + now.aligned.Advance();
    const text::TabStop stop = NextStop(para, indent, now.x);
    fitted.tabFrom.push_back(now.x);
    // Leaders are kept from the first tab whose stop has one on (the tabs before it none).
    if (!stop.leader.empty() || !fitted.tabLeaders.empty()) {
        fitted.tabLeaders.resize(fitted.tabFrom.size() - 1);
        fitted.tabLeaders.push_back(stop.leader);
    }
    now.aligned = AlignedTab();
    if (stop.alignment == text::TabStop::kLeft) {
        now.x = stop.position;
    } else {
        now.aligned.alignment = stop.alignment;
        now.aligned.alignOn = stop.alignOn;
        now.aligned.stop = stop.position;
        now.aligned.from = now.x;
        now.x = now.aligned.from + now.aligned.Advance();
    }
    fitted.tabEnds.push_back(now.x);
    ++now.tabs;
}

// The characters from `start` that fit in `width`: words break at spaces; a word wider than the
// line breaks where it overflows; a line holds at least one character. A justified paragraph's
// word spaces may shrink to its minimum word spacing to keep a word on the line. The tabs the
// line keeps end where the text it keeps puts them.
FittedLine FitLine(Reader& reader, int32 start, int32 paragraphEnd, double width, const ParagraphFormat& para,
                   double indent) {
    reader.formats.clear();
    reader.runX.clear();
    reader.runSpaces.clear();
    reader.runLetters.clear();
    reader.runTab.clear();
    const bool justify = Justifies(para.alignment);
    const double desired = para.desiredWordSpacing;
    const double minimum = std::min(para.minimumWordSpacing, desired);
    FittedLine fitted;
    LineState now, lastBreak;
    now.pos = start;
    bool ended = false;
    int32 segmentEnd = start;
    RunSetter setter(CharFormat{}, desired);
    while (now.pos < paragraphEnd) {
        if (now.pos >= segmentEnd) NoteRun(reader, now, desired, segmentEnd, setter);
        int32 units = 1;
        const UTF32TextChar c = reader.At(now.pos, units);
        if (IsLineEnd(c)) {
            now.pos += units;
            fitted.end = now;
            ended = fitted.endedByReturn = true;
            break;
        }
        if (c == U'\t') {
            TakeTab(para, indent, now, fitted);
            now.pos += units;
            lastBreak = now;
            continue;
        }
        const SetGlyph glyph = setter.Next(c);
        const double advance = glyph.advance;
        if (IsSpace(c)) {
            Move(now, advance, c);
            ++now.spaces;
            now.spaceWidth += advance;
            now.pos += units;
            lastBreak = now;
            continue;
        }
        // The word spaces before this word may shrink in a justified line without tabs.
        const double shrink = justify && now.tabs == 0 ? (1.0 - minimum / desired) * now.spaceWidth : 0.0;
        if (Moved(now, advance) > width + shrink + kFit && now.pos > start) {
            fitted.end = lastBreak.pos > start ? lastBreak : now;
            ended = true;
            break;
        }
        Move(now, advance, c);
        if (glyph.width > 0.0) ++now.letters;
        now.pos += units;
        now.inkX = now.x;
        now.inkSpaces = now.spaces;
        now.inkLetters = now.letters;
        now.inkSpaceWidth = now.spaceWidth;
    }
    if (!ended) {
        fitted.end = now;
        fitted.endedByReturn = true;
    }
    const LineState& end = fitted.end;
    fitted.tabEnds.resize(static_cast<size_t>(end.tabs));
    // The aligned tab the line ends in moves the pen as far as the text the line keeps asks.
    if (end.aligned.alignment != text::TabStop::kLeft)
        fitted.tabEnds.back() = end.aligned.from + end.aligned.Advance();
    return fitted;
}

// Gives a fitted line's slack (`width` less its ink) to its word spaces (up to the maximum word
// spacing, then between its letters up to the maximum letter spacing, then to the word spaces
// again) in a justified paragraph, setting `line`'s extras; or returns how far its alignment
// shifts it. The last line of a paragraph, or one a forced break ends, is aligned, not
// justified, unless every line is.
double Justify(const ParagraphFormat& para, const FittedLine& fitted, double width, WaxLine& line) {
    const Alignment alignment = para.alignment;
    const double desired = para.desiredWordSpacing;
    const double minimum = std::min(para.minimumWordSpacing, desired);
    const double maximum = std::max(para.maximumWordSpacing, desired);
    const LineState& end = fitted.end;
    const bool last = fitted.endedByReturn;
    const double slack = width - end.inkX;
    if (!Justifies(alignment) || end.tabs != 0 || end.inkSpaces <= 0 ||
        (last && alignment != Alignment::kFullyJustified))
        return std::max(0.0, slack) * SlackShare(alignment, last);
    if (slack < 0.0) {
        line.spaceExtra = std::max(slack, -(1.0 - minimum / desired) * end.inkSpaceWidth) / end.inkSpaces;
        return 0.0;
    }
    // Word spaces up to the maximum, then letters up to theirs, then word spaces again.
    const double wordRoom = (maximum / desired - 1.0) * end.inkSpaceWidth;
    double rest = std::max(0.0, slack - wordRoom);
    const int32 gaps = end.inkLetters - 1;
    if (rest > 0.0 && gaps > 0 && para.maximumLetterSpacing > 0.0) {
        const double space = end.inkSpaceWidth / end.inkSpaces / desired;
        line.letterExtra = std::min(rest / gaps, para.maximumLetterSpacing * space);
        rest -= line.letterExtra * gaps;
    }
    line.spaceExtra = (std::min(slack, wordRoom) + rest) / end.inkSpaces;
    return 0.0;
}

// Makes `line`'s runs from the reader's scratch, placed with the line's shift and extras (its tab
// ends already shifted), and sizes the line by its runs and the items anchored on it.
void PlaceRuns(const Reader& reader, const FittedLine& fitted, double shift, WaxLine& line) {
    const int32 start = line.start;
    const int32 lineEnd = fitted.end.pos;
    const std::vector<std::pair<int32, CharFormat>>& formats = reader.formats;
    const auto placed = [&](double at, int32 spacesBefore, int32 lettersBefore) {
        return at + shift + line.spaceExtra * spacesBefore + line.letterExtra * lettersBefore;
    };
    // Where a run inside an aligned tab's text starts, now that the tab's advance is known.
    const auto runStart = [&](size_t i) {
        const int32 tab = reader.runTab[i];
        const double x = tab >= 0 && tab < static_cast<int32>(line.tabEnds.size())
                             ? reader.runX[i] + (line.tabEnds[static_cast<size_t>(tab)] - shift -
                                                 fitted.tabFrom[static_cast<size_t>(tab)])
                             : reader.runX[i];
        return placed(x, reader.runSpaces[i], reader.runLetters[i]);
    };
    for (size_t i = 0; i < formats.size() && formats[i].first < lineEnd; ++i) {
        WaxRun run;
        run.start = formats[i].first - start;
        const bool more = i + 1 < formats.size() && formats[i + 1].first < lineEnd;
        const int32 runEnd = more ? formats[i + 1].first : lineEnd;
        run.length = runEnd - formats[i].first;
        run.x = runStart(i);
        run.width =
            (more ? runStart(i + 1) : placed(fitted.end.x, fitted.end.spaces, fitted.end.letters)) - run.x;
        run.format = formats[i].second;
        run.ascent = run.format.face->Ascent() * run.format.size * run.format.verticalScale;
        line.ascent = std::max(line.ascent, run.ascent);
        line.descent =
            std::max(line.descent, run.format.face->Descent() * run.format.size * run.format.verticalScale);
        line.leading = std::max(line.leading, run.format.Leading());
        line.runs.push_back(run);
    }
    // An item anchored on the line that takes room (a table) stands on its baseline: the line is
    // as tall as the item above it, and as far below the line before as its text's ascent was.
    if (const double tall = reader.AnchoredHeight(start, lineEnd); tall > line.ascent) {
        line.leading += tall - line.ascent;
        line.ascent = tall;
    }
}

// One line broken from `start`, its origin `indent` right of the column's left edge: fitted
// (runs made only for what the line keeps, tabs to the paragraph's stops), justified or aligned,
// then its runs placed.
WaxLine BreakLine(Reader& reader, int32 start, int32 paragraphEnd, double width, const ParagraphFormat& para,
                  double indent) {
    FittedLine fitted = FitLine(reader, start, paragraphEnd, width, para, indent);
    WaxLine line;
    line.start = start;
    line.length = fitted.end.pos - start;
    line.width = width;
    line.wordSpacing = para.desiredWordSpacing;
    const double shift = Justify(para, fitted, width, line);
    for (double& t : fitted.tabEnds) t += shift;
    line.tabEnds = std::move(fitted.tabEnds);
    PlaceRuns(reader, fitted, shift, line);
    if (!fitted.tabLeaders.empty()) {
        fitted.tabLeaders.resize(line.tabEnds.size());
        line.tabLeaders = std::move(fitted.tabLeaders);
    }
    return line;
}

// A wrap area with its extent (outline and offset), as a column meets it.
struct PlacedArea {
    const WrapArea* area = nullptr;
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};

// The wrap areas that reach into the column from `left` to `right` and from `top` to `bottom`.
std::vector<PlacedArea> AreasIn(const std::vector<WrapArea>* wraps, double left, double right, double top,
                                double bottom) {
    std::vector<PlacedArea> placed;
    if (!wraps) return placed;
    for (const WrapArea& a : *wraps) {
        if (a.outline.empty()) continue;
        PlacedArea p{&a, HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (const auto& [x, y] : a.outline) {
            p.left = std::min(p.left, x - a.offset);
            p.right = std::max(p.right, x + a.offset);
            p.top = std::min(p.top, y - a.offset);
            p.bottom = std::max(p.bottom, y + a.offset);
        }
        if (p.right > left && p.left < right && p.bottom > top && p.top < bottom) placed.push_back(p);
    }
    return placed;
}

// The stretch [x0, x1] the closed outline covers between heights y0 and y1; false when it lies
// wholly above or below them.
bool OutlineSpan(const std::vector<std::pair<double, double>>& outline, double y0, double y1, double& x0,
                 double& x1) {
    bool met = false;
    x0 = HUGE_VAL;
    x1 = -HUGE_VAL;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        auto [ax, ay] = outline[i];
        auto [bx, by] = outline[(i + 1) % n];
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        if (by < y0 || ay > y1) continue;
        met = true;
        if (by - ay < kFit) {
            x0 = std::min({x0, ax, bx});
            x1 = std::max({x1, ax, bx});
            continue;
        }
        for (const double y : {std::max(ay, y0), std::min(by, y1)}) {
            const double x = ax + (bx - ax) * (y - ay) / (by - ay);
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
        }
    }
    return met;
}

// What the wrap areas leave of a line from `left` to `right` whose band runs from `y0` down to
// `y1`: the stretches at least `least` wide that take its text, or where it must go instead.
struct Band {
    bool met = false;          // some area takes something out of the line
    bool columnEnds = false;   // an area sends the rest of the text to the next column
    double below = -HUGE_VAL;  // a jump area met: the line goes below this
    double clear = HUGE_VAL;   // the nearest bottom of an area met, where more room may be
    std::vector<std::pair<double, double>> free;
};

Band BandOf(const std::vector<PlacedArea>& areas, double y0, double y1, double left, double right,
            double least) {
    Band band;
    band.free.emplace_back(left, right);
    for (const PlacedArea& p : areas) {
        if (p.bottom <= y0 || p.top >= y1 || p.right <= left || p.left >= right) continue;
        const WrapArea& a = *p.area;
        double x0 = 0.0, x1 = 0.0;
        if (!OutlineSpan(a.outline, y0 - a.offset, y1 + a.offset, x0, x1)) continue;
        x0 -= a.offset;
        x1 += a.offset;
        if (x1 <= left || x0 >= right) continue;
        band.met = true;
        band.clear = std::min(band.clear, p.bottom);
        if (a.kind == WrapArea::kNextColumn) {
            band.columnEnds = true;
            continue;
        }
        if (a.kind == WrapArea::kJump) {
            band.below = std::max(band.below, p.bottom);
            continue;
        }
        int32 side = a.side;
        if (side == WrapArea::kLargestArea)
            side = x0 - left >= right - x1 ? WrapArea::kLeftSide : WrapArea::kRightSide;
        if (side == WrapArea::kLeftSide) x1 = HUGE_VAL;
        if (side == WrapArea::kRightSide) x0 = -HUGE_VAL;
        std::vector<std::pair<double, double>> rest;
        for (const auto& [f0, f1] : band.free) {
            if (x0 > f0) rest.emplace_back(f0, std::min(f1, x0));
            if (x1 < f1) rest.emplace_back(std::max(f0, x1), f1);
        }
        band.free = std::move(rest);
    }
    std::vector<std::pair<double, double>> wide;
    for (const auto& f : band.free)
        if (f.second - f.first >= least - kFit) wide.push_back(f);
    band.free = std::move(wide);
    return band;
}

// Whether a line ending at `end` breaks a word: it ends inside its paragraph between two
// characters that are neither spaces, tabs nor line ends.
bool BreaksAWord(Reader& reader, int32 end, int32 paragraphEnd) {
    if (end <= 0 || end >= paragraphEnd) return false;
    int32 units = 1;
    const UTF32TextChar before = reader.At(end - 1, units);
    const UTF32TextChar after = reader.At(end, units);
    const auto gap = [](UTF32TextChar c) { return IsSpace(c) || c == U'\t' || IsLineEnd(c); };
    return !gap(before) && !gap(after);
}

// How far below the column's top the first line's baseline lies, as the frame's first-baseline
// option asks: the line's ascent, leading, capitals' or x height, its em box's height above the
// baseline, or the frame's minimum itself; never less than that minimum.
double FirstBaselineDrop(const WaxLine& line, const FrameShape* shape) {
    if (!shape) return line.ascent;
    double drop = line.ascent;
    const auto tallest = [&](auto height) {
        double most = 0.0;
        for (const WaxRun& run : line.runs)
            most = std::max(most, height(*run.format.face) * run.format.size * run.format.verticalScale);
        return most;
    };
    switch (shape->firstBaselineOffset) {
        case 0:
            drop = line.leading;
            break;
        case 2:
            drop = tallest([](const font::BuiltInFace& f) { return f.CapHeight(); });
            break;
        case 3:
        case 6:
            drop = tallest([](const font::BuiltInFace& f) {
                const double whole = f.Ascent() + f.Descent();
                return whole > 0.0 ? f.Ascent() / whole : f.Ascent();
            });
            break;
        case 4:
            drop = tallest([](const font::BuiltInFace& f) { return f.XHeight(); });
            break;
        case 5:
            drop = 0.0;
            break;
        default:
            break;
    }
    return std::max(drop, shape->firstBaselineMin);
}

// Lays text from `start` into one column from `top` down to `bottom` (no limit when bottom is
// infinite); answers where the column's text ends. A line fits while its baseline lies inside the
// column (its descent may reach below). A line that meets a wrap area is set in the stretches the
// areas leave it, left to right, each a line of its own on the same baseline, or goes below the
// areas when they leave it none. `shape` (when given) places the column's first baseline.
int32 FillColumn(Reader& reader, int32 start, double left, double width, double top, double bottom,
                 int32 column, int32 frameStart, std::vector<WaxLine>* lines, int32* count,
                 const std::vector<WrapArea>* wraps = nullptr, const FrameShape* shape = nullptr) {
    const std::vector<PlacedArea> areas = AreasIn(wraps, left, left + width, top, bottom);
    int32 pos = start;
    double baseline = top;
    bool first = true;
    double pendingAfter = 0.0;
    std::vector<std::pair<double, double>> pieces;
    while (pos < reader.Length()) {
        int32 paraStart = 0, paraEnd = 0;
        const ParagraphFormat& para = reader.ParagraphAt(pos, paraStart, paraEnd);
        const bool opens = pos == paraStart;
        const double indent = para.leftIndent + (opens ? para.firstLineIndent : 0.0);
        const double lineWidth = std::max(0.0, width - indent - para.rightIndent);
        const double spaceBefore = para.spaceBefore;
        const double spaceAfter = para.spaceAfter;
        WaxLine line = BreakLine(reader, pos, paraEnd, lineWidth, para, indent);
        if (line.runs.empty()) break;
        const auto placed = [&](const WaxLine& l) {
            return first ? top + FirstBaselineDrop(l, shape)
                         : baseline + l.leading + (opens ? pendingAfter + spaceBefore : 0.0);
        };
        double next = placed(line);
        pieces.clear();
        if (!areas.empty()) {
            // The line's band as broken across the whole width; where that band meets an area,
            // the band of the line broken in the first stretch left, when it leaves the same
            // stretches (that line may lack a taller run of the whole width's).
            const double lineLeft = left + indent;
            const double least = line.runs.front().format.size;
            bool ends = false;
            for (size_t tries = 0; tries <= areas.size() && next <= bottom + kFit; ++tries) {
                Band band = BandOf(areas, next - line.ascent, next + line.descent, lineLeft,
                                   lineLeft + lineWidth, least);
                if (band.columnEnds) {
                    ends = true;
                    break;
                }
                if (!band.met) break;
                if (band.below > -HUGE_VAL) {
                    next = band.below + line.ascent;
                    continue;
                }
                if (band.free.empty()) {
                    next = band.clear + line.ascent;
                    continue;
                }
                pieces = std::move(band.free);
                break;
            }
            if (ends) break;
            if (!pieces.empty() && next == placed(line)) {
                const WaxLine narrow =
                    BreakLine(reader, pos, paraEnd, pieces.front().second - pieces.front().first, para,
                              pieces.front().first - left);
                const double again = placed(narrow);
                if (again != next) {
                    const Band band = BandOf(areas, again - narrow.ascent, again + narrow.descent, lineLeft,
                                             lineLeft + lineWidth, least);
                    if (!band.columnEnds && band.below == -HUGE_VAL && band.free == pieces) {
                        next = again;
                    }
                }
            }
        }
        if (next > bottom + kFit) break;
        baseline = next;
        first = false;
        const bool wrapped = !pieces.empty();
        if (!wrapped) pieces.emplace_back(left + indent, left + indent + lineWidth);
        // A stretch beside an area too narrow for the word that comes next stays empty; the
        // widest stretch of the row takes a word wider than itself, broken, as a line does.
        size_t widest = 0;
        for (size_t i = 1; i < pieces.size(); ++i)
            if (pieces[i].second - pieces[i].first > pieces[widest].second - pieces[widest].first) widest = i;
        for (size_t i = 0; i < pieces.size() && pos < paraEnd; ++i) {
            if (wrapped) {
                line = BreakLine(reader, pos, paraEnd, pieces[i].second - pieces[i].first, para,
                                 pieces[i].first - left);
                if (i != widest && BreaksAWord(reader, line.start + line.length, paraEnd)) continue;
            }
            const int32 lineEnd = line.start + line.length;
            pendingAfter = lineEnd >= paraEnd ? spaceAfter : 0.0;
            if (lines) {
                line.start -= frameStart;
                line.paragraphStart = paraStart - frameStart;
                line.column = column;
                line.x = pieces[i].first;
                line.baseline = baseline;
                lines->push_back(std::move(line));
            }
            if (count) ++*count;
            pos = lineEnd;
        }
    }
    return pos;
}

}  // namespace

SetGlyph RunSetter::Next(UTF32TextChar c) {
    const CharFormat& f = *format_;
    SetGlyph g;
    g.shown = c;
    double scale = 1.0;
    if (f.capitalization == 1) {
        g.shown = Upper(c);
    } else if ((f.capitalization == 2 && IsLower(c)) ||
               (f.capitalization == 3 && (IsLower(c) || IsUpper(c)))) {
        g.shown = Upper(c);
        scale = kSmallCapScale;
    }
    if (f.fraction) {
        if (IsFractionSlash(c)) {
            denominator_ = true;
            if (f.face->Covers(0x2044)) g.shown = 0x2044;
        } else if (IsDigit(c)) {
            // Figures as numerator (their tops at the capitals' height) or denominator (on the
            // baseline), scaled down.
            scale = kFractionFigureScale;
            if (!denominator_) g.rise = f.size * f.face->Ascent() * (1.0 - kFractionFigureScale) * 0.85;
        } else {
            denominator_ = false;
        }
    }
    g.size = f.size * scale;
    g.rise += f.baselineShift;
    const double em = g.size * f.horizontalScale;
    g.width = f.face->Advance(g.shown) * em;
    if (g.shown == U' ') g.width *= wordSpacing_;
    g.advance = g.width;
    if (g.width > 0.0) {
        if (before_ != 0) g.advance += f.face->Kerning(before_, g.shown) * em;
        g.advance += f.tracking / 1000.0 * f.size;
    }
    before_ = g.shown;
    return g;
}

double FrameShape::ColumnWidth() const {
    const int32 n = std::max<int32>(columns, 1);
    const double area = (right - insetRight) - (left + insetLeft);
    return std::max(0.0, (area - gutter * (n - 1)) / n);
}

double FrameShape::ColumnLeft(int32 n) const { return left + insetLeft + n * (ColumnWidth() + gutter); }

bool operator==(const FrameShape& a, const FrameShape& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom &&
           a.insetLeft == b.insetLeft && a.insetTop == b.insetTop && a.insetRight == b.insetRight &&
           a.insetBottom == b.insetBottom && a.columns == b.columns && a.gutter == b.gutter &&
           a.firstBaselineOffset == b.firstBaselineOffset && a.firstBaselineMin == b.firstBaselineMin &&
           a.wraps == b.wraps;
}

void Composer::NoteDamaged(int32 n) { firstDamaged_ = firstDamaged_ < 0 ? n : std::min(firstDamaged_, n); }

void Composer::SetFrames(const std::vector<FrameShape>& shapes) {
    bool shifted = false;
    std::vector<WaxFrame> frames(shapes.size());
    firstDamaged_ = -1;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (!shifted && i < frames_.size()) {
            frames[i] = std::move(frames_[i]);
            if (!(frames[i].shape == shapes[i])) frames[i].damaged = true;
        } else {
            shifted = true;
            frames[i].damaged = true;
            // A new frame starts where the frame before it ends, so that damage finds it.
            if (i > 0) frames[i].textStart = frames[i - 1].textStart + frames[i - 1].textSpan;
        }
        frames[i].shape = shapes[i];
        if (frames[i].damaged && firstDamaged_ < 0) firstDamaged_ = static_cast<int32>(i);
    }
    if (frames.size() != frames_.size() && !frames.empty()) {
        frames.back().damaged = true;
        NoteDamaged(static_cast<int32>(frames.size()) - 1);
    }
    frames_ = std::move(frames);
}

void Composer::SetFrameShape(int32 n, const FrameShape& shape) {
    if (n < 0 || n >= FrameCount()) return;
    WaxFrame& frame = frames_[static_cast<size_t>(n)];
    if (!(frame.shape == shape)) {
        frame.damaged = true;
        NoteDamaged(n);
    }
    frame.shape = shape;
}

void Composer::AppendFrames(const std::vector<FrameShape>& shapes) {
    if (!shapes.empty()) NoteDamaged(FrameCount());
    for (const FrameShape& shape : shapes) {
        WaxFrame frame;
        frame.damaged = true;
        if (!frames_.empty()) frame.textStart = frames_.back().textStart + frames_.back().textSpan;
        frame.shape = shape;
        frames_.push_back(std::move(frame));
    }
}

void Composer::TextChanged(int32 pos, int32 oldLength, int32 newLength) {
    const int32 change = newLength - oldLength;
    if (!pending_) {
        pending_ = true;
        damageStart_ = pos;
        damageEnd_ = pos + newLength;
        delta_ = change;
        return;
    }
    const int32 end =
        damageEnd_ > pos + oldLength ? damageEnd_ + change : std::max(damageEnd_, pos + newLength);
    damageStart_ = std::min(damageStart_, pos);
    damageEnd_ = std::max(end, pos + newLength);
    delta_ += change;
}

void Composer::DamageAll() {
    for (WaxFrame& f : frames_) f.damaged = true;
    firstDamaged_ = frames_.empty() ? -1 : 0;
}

int32 Composer::FrameOf(int32 pos) const {
    for (int32 i = 0; i < FrameCount(); ++i) {
        const WaxFrame& f = frames_[static_cast<size_t>(i)];
        if (pos >= f.textStart && pos < f.textStart + f.textSpan) return i;
    }
    return -1;
}

int32 Composer::FirstFrameToCompose() const {
    // Kept as frames are damaged, so that neither this nor the checks that ask it per frame walk
    // the frames.
    const int32 first = firstDamaged_;
    if (!pending_ || frames_.empty()) return first;
    // The line holding the change may have been broken where it was because of the changed
    // word, so the line before it may take text back: composition starts at that line's frame.
    const auto after = std::lower_bound(frames_.begin(), frames_.end(), damageStart_,
                                        [](const WaxFrame& f, int32 pos) { return f.textStart < pos; });
    int32 found = 0;
    for (auto it = after; it != frames_.begin();) {
        --it;
        for (auto line = it->lines.rbegin(); line != it->lines.rend(); ++line) {
            if (it->textStart + line->start < damageStart_ && ++found == 2)
                return Earliest(first, static_cast<int32>(it - frames_.begin()));
        }
    }
    return Earliest(first, 0);
}

int32 Composer::FirstDamagedFrame() const { return FirstFrameToCompose(); }

int32 Composer::Recompose(const ComposeSource& source) {
    const int32 from = FirstFrameToCompose();
    Reader reader(source);
    length_ = reader.Length();
    int32 recomposed = 0;
    int32 pos = 0;
    if (from < 0) {
        pos = frames_.empty() ? 0 : frames_.back().textStart + frames_.back().textSpan;
    } else {
        pos = frames_[static_cast<size_t>(from)].textStart;
        const int32 shift = pending_ ? delta_ : 0;
        for (int32 i = from; i < FrameCount(); ++i) {
            WaxFrame& f = frames_[static_cast<size_t>(i)];
            if (i > from && !f.damaged && f.textStart + shift == pos && (!pending_ || pos >= damageEnd_)) {
                // Its text starts where it did, moved by the change: its lines stand.
                f.textStart = pos;
                pos += f.textSpan;
                continue;
            }
            f.textStart = pos;
            f.lines.clear();
            const double top = f.shape.top + f.shape.insetTop;
            const double bottom = f.shape.bottom - f.shape.insetBottom;
            for (int32 c = 0; c < std::max<int32>(f.shape.columns, 1); ++c) {
                pos = FillColumn(reader, pos, f.shape.ColumnLeft(c), f.shape.ColumnWidth(), top, bottom, c,
                                 f.textStart, &f.lines, nullptr, &f.shape.wraps, &f.shape);
            }
            f.textSpan = pos - f.textStart;
            f.damaged = false;
            ++recomposed;
        }
    }
    // Every frame from the first to compose on was laid out again or kept its lines, and none
    // before it was damaged.
    firstDamaged_ = -1;
    pending_ = false;
    delta_ = 0;
    oversetStart_ = frames_.empty() ? 0 : std::min(pos, length_);
    // Counted when asked: laying out all the overset text at every recomposition would make a
    // story that overflows by much cost that much at each frame added to it.
    oversetLines_ = -1;
    return recomposed;
}

int32 Composer::OversetLineCount(const ComposeSource& source) const {
    if (oversetLines_ >= 0) return oversetLines_;
    oversetLines_ = 0;
    // A story no frame shows has all its text overset, and no column width to count lines in.
    if (oversetStart_ < length_ && !frames_.empty()) {
        Reader reader(source);
        const double width = frames_.back().shape.ColumnWidth();
        FillColumn(reader, oversetStart_, 0.0, width, 0.0, HUGE_VAL, 0, 0, nullptr, &oversetLines_);
    }
    return oversetLines_;
}

// ---- StringSource

StringSource::StringSource(std::u16string text, CharFormat format) : text_(std::move(text)) {
    if (text_.empty() || text_.back() != u'\r') text_ += u'\r';
    runs_.emplace_back(0, format);
    FindParagraphs();
}

void StringSource::FindParagraphs() {
    paragraphEnds_.clear();
    for (size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == u'\r') paragraphEnds_.push_back(static_cast<int32>(i) + 1);
    }
}

void StringSource::SetCharFormat(int32 start, int32 length, const CharFormat& format) {
    int32 runEnd = 0;
    const CharFormat after = CharFormatAt(start + length, runEnd);
    std::vector<std::pair<int32, CharFormat>> runs;
    for (const auto& r : runs_) {
        if (r.first < start || r.first > start + length) runs.push_back(r);
    }
    runs.emplace_back(start, format);
    if (start + length < Length()) runs.emplace_back(start + length, after);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The run given last at a position wins.
    std::vector<std::pair<int32, CharFormat>> merged;
    for (const auto& r : runs) {
        if (!merged.empty() && merged.back().first == r.first)
            merged.back() = r;
        else
            merged.push_back(r);
    }
    runs_ = std::move(merged);
}

void StringSource::SetParagraphFormat(int32 paragraphStart, const ParagraphFormat& format) {
    for (auto& p : paragraphFormats_) {
        if (p.first == paragraphStart) {
            p.second = format;
            return;
        }
    }
    paragraphFormats_.emplace_back(paragraphStart, format);
}

void StringSource::Replace(int32 pos, int32 length, const std::u16string& text) {
    const int32 change = static_cast<int32>(text.size()) - length;
    text_.replace(static_cast<size_t>(pos), static_cast<size_t>(length), text);
    for (auto& r : runs_) {
        if (r.first > pos) r.first = std::max(pos, r.first + change);
    }
    for (auto& p : paragraphFormats_) {
        if (p.first > pos) p.first += change;
    }
    FindParagraphs();
}

const UTF16TextChar* StringSource::Text(int32 pos, int32& count) const {
    count = pos >= 0 && pos < Length() ? Length() - pos : 0;
    return count > 0 ? text_.data() + pos : nullptr;
}

CharFormat StringSource::CharFormatAt(int32 pos, int32& runEnd) const {
    auto it =
        std::upper_bound(runs_.begin(), runs_.end(), pos, [](int32 p, const auto& r) { return p < r.first; });
    runEnd = it == runs_.end() ? Length() : it->first;
    return it == runs_.begin() ? CharFormat() : std::prev(it)->second;
}

ParagraphFormat StringSource::ParagraphAt(int32 pos, int32& start, int32& end) const {
    auto it = std::upper_bound(paragraphEnds_.begin(), paragraphEnds_.end(), pos);
    end = it == paragraphEnds_.end() ? Length() : *it;
    start = it == paragraphEnds_.begin() ? 0 : *std::prev(it);
    for (const auto& p : paragraphFormats_) {
        if (p.first == start) return p.second;
    }
    return ParagraphFormat();
}

}  // namespace pagehost::compose
