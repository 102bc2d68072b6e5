#pragma once
// A paragraph's tab stops as the "Tabs" attribute (0x1B29) holds them: a text such as
// `Left 36 pt; Right 144 pt leader "."; Decimal 200 pt on ","`, one stop after another, each its
// kind, its position from the left edge of the column in points, for a decimal stop the
// character aligned on it (` on "C"`, a full stop when left out) and the leader that fills the
// space before it (` leader "TEXT"`, a quote or backslash of TEXT escaped by a backslash).
// Positions lie within ±kMaxCoordinate. docs/text-composition.md ("Tabs").
#include <string>
#include <vector>

#include "types/PMTypes.h"

namespace pagehost::text {

struct TabStop {
    enum Alignment : int32 { kLeft = 0, kCenter = 1, kRight = 2, kDecimal = 3 };
    double position = 0.0;
    int32 alignment = kLeft;
    /// A decimal stop's character, aligned on the stop.
    UTF32TextChar alignOn = U'.';
    /// UTF-8; empty: none.
    std::string leader;
    friend bool operator==(const TabStop& a, const TabStop& b) {
        return a.position == b.position && a.alignment == b.alignment && a.alignOn == b.alignOn &&
               a.leader == b.leader;
    }
};

/// The attribute's text of `stops`, in their order.
std::string FormatTabStops(const std::vector<TabStop>& stops);
/// Reads the attribute's text into `stops`, ordered by position (the first of equal positions
/// first). False, with the stops read before the fault, when the text is not such a list (a
/// kind not among the four, a position not finite or past the coordinate limit, a leader
/// without its closing quote).
bool ParseTabStops(const std::string& text, std::vector<TabStop>& stops);

}  // namespace pagehost::text
