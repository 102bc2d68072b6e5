#pragma once
// The comparison grid's geometry: header, rows and what the scroll bars can reach.
#include <vector>

#include "PMReal.h"
#include "PMTypes.h"

namespace velumo {

constexpr PMReal kGridHeaderHeight = 20;
/// Where the first row starts below the header, and the distance from row to row.
constexpr PMReal kGridFirstRowOffset = 21;
constexpr PMReal kGridRowHeight = 18;
constexpr PMReal kGridRowPitch = 19;

/// The row under `y` (from the view's top): -1 on the header, else counted from the first row in
/// view plus `firstVisibleRow`; not checked against the rows there are.
int32 GridRowAt(PMReal y, int32 firstVisibleRow);

/// How many rows a view of `height` shows whole.
int32 GridVisibleRows(PMReal height);

/// The vertical scroll bar's maximum: the rows that do not fit.
int32 GridVerticalMaximum(int32 rows, int32 visibleRows);

/// The horizontal scroll bar's maximum: 0 when every column fits in `width`; otherwise, for the
/// first column k that ends past it, the number of columns minus k plus 1.
int32 GridHorizontalMaximum(const std::vector<PMReal>& columnWidths, PMReal width);

/// Whether `c` is a number character, which makes a value column right-justified.
bool IsNumberCharacter(UTF16TextChar c);

}  // namespace velumo
