#pragma once
// The composed lines of a story (interface 0x247, the wax strand, on the story), from index 0
// in thread order, as the last composition left them.
#include <vector>

#include "compose/ComposeIDs.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "types/PMPoint.h"
#include "types/PMReal.h"
#include "types/PMString.h"
#include "text/TextIDs.h"

/// A run of equal attributes on a composed line.
struct WaxRunInfo {
    int32 start = 0, span = 0;
    /// Horizontal offset from the line's origin, width and height above the baseline.
    PMReal x = 0.0, width = 0.0, ascent = 0.0;
    PMReal pointSize = 0.0;
    /// The run's font: family and style names.
    PMString family, style;
    /// Fill colour, RGB 0 to 1.
    PMReal red = 0.0, green = 0.0, blue = 0.0;
};

/// One composed line.
struct WaxLineInfo {
    /// False once composed; lines are never handed out damaged, but a caller that walks the wax
    /// after a change without recomposing stops at the first frame still to compose.
    bool16 damaged = kFalse;
    /// The column object of the frame the line lies in.
    UID frame;
    int32 start = 0, span = 0;
    /// Where the line's paragraph starts.
    int32 paragraphStart = 0;
    /// The origin (left edge after indents, baseline) in the frame's inner coordinates.
    PMPoint origin;
    PMReal ascent = 0.0, descent = 0.0, leading = 0.0;
    std::vector<WaxRunInfo> runs;
};

/// Where a composed line lies, without its metrics and runs.
struct WaxLineSpan {
    bool16 damaged = kFalse;
    /// The column object of the frame the line lies in.
    UID frame;
    int32 start = 0, span = 0;
    /// Where the line's paragraph starts.
    int32 paragraphStart = 0;
};

class IWaxStrand : public IPMUnknown {
public:
    enum { kDefaultIID = 0x247 };

    /// Number of composed lines.
    virtual int32 GetLineCount() const = 0;
    /// Line `index` (from 0); false out of range. Lines of a frame still to compose answer
    /// damaged with the rest of their values as they were.
    virtual bool16 GetLine(int32 index, WaxLineInfo& line) const = 0;
    /// Up to `count` lines from line `first` on, as GetLine gives them but their place only,
    /// appended to `lines`: a walk over every line that needs no runs (a check of line lengths)
    /// builds no font names and asks once a batch. Answers how many were appended (0 out of range).
    virtual int32 GetLineSpans(int32 first, int32 count, std::vector<WaxLineSpan>& lines) const = 0;
    /// The index of the first line of the frame at `frameIndex` in the frame list, and how many
    /// lines it has.
    virtual int32 GetFirstLineOfFrame(int32 frameIndex, int32& count) const = 0;
    /// The composed line holding `position` (composing the story first when it has damage): its
    /// index, or -1 when no line holds it (overset text, a position outside the story). With
    /// `line` the line, with `run` its run holding the position (runs are stretches of equal
    /// attributes, so a walk from run to run visits each change of format). A report label is
    /// placed from these: the line's origin plus the run's `x`, up by the run's `ascent`, through
    /// the frame's ITextColumns::GetInnerToPasteboardMatrix.
    virtual int32 FindLine(TextIndex position, WaxLineInfo* line = nullptr,
                           WaxRunInfo* run = nullptr) const = 0;
};
