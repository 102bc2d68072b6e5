/*
 * Turns the grid's fixed header and row measures into the row under a point, the count of whole
 * visible rows and the two scroll-bar maxima. It also classes a UTF-16 unit as a number character
 * by the range table below.
 */
#include "VelumoGridGeometry.h"

namespace velumo {

namespace {

// Lets a y lying exactly on a row's start count to that row despite floating-point error.
constexpr double kTolerance = 1e-8;

// Decimal digits and other number characters of the Basic Multilingual Plane.
struct Range {
    UTF16TextChar first, last;
};
constexpr Range kNumberRanges[] = {
    {0x0030, 0x0039}, {0x00B2, 0x00B3}, {0x00B9, 0x00B9}, {0x00BC, 0x00BE}, {0x0660, 0x0669},
    {0x06F0, 0x06F9}, {0x07C0, 0x07C9}, {0x0966, 0x096F}, {0x09E6, 0x09EF}, {0x0A66, 0x0A6F},
    {0x0AE6, 0x0AEF}, {0x0B66, 0x0B6F}, {0x0BE6, 0x0BF2}, {0x0C66, 0x0C6F}, {0x0CE6, 0x0CEF},
    {0x0D66, 0x0D6F}, {0x0E50, 0x0E59}, {0x0ED0, 0x0ED9}, {0x0F20, 0x0F33}, {0x1040, 0x1049},
    {0x17E0, 0x17E9}, {0x1810, 0x1819}, {0x2070, 0x2070}, {0x2074, 0x2079}, {0x2080, 0x2089},
    {0x2150, 0x2182}, {0x2185, 0x2189}, {0x2460, 0x249B}, {0x24EA, 0x24FF}, {0x2776, 0x2793},
    {0x3007, 0x3007}, {0x3021, 0x3029}, {0x3038, 0x303A}, {0x3192, 0x3195}, {0x3220, 0x3229},
    {0x3248, 0x324F}, {0x3251, 0x325F}, {0x3280, 0x3289}, {0x32B1, 0x32BF}, {0xFF10, 0xFF19}};

}  // namespace

int32 GridRowAt(PMReal y, int32 firstVisibleRow) {
    int32 row = -1;
    // Counts the pitches that fit from the first row down to y. For example, y = 40 gives t = 19,
    // then 0, so the row is 1; y = 10 gives t = -11 and returns -1.
    for (double t = ToDouble(y - kGridFirstRowOffset); t >= -kTolerance; t -= ToDouble(kGridRowPitch)) ++row;
    return row >= 0 ? row + firstVisibleRow : row;
}

int32 GridVisibleRows(PMReal height) {
    // For example, a height of 200 gives (200 - 21) / 19 = 9 rows.
    const int32 whole = static_cast<int32>(ToDouble(height));
    return (whole - static_cast<int32>(ToDouble(kGridFirstRowOffset))) /
           static_cast<int32>(ToDouble(kGridRowPitch));
}

int32 GridVerticalMaximum(int32 rows, int32 visibleRows) {
    return rows > visibleRows ? rows - visibleRows : 0;
}

int32 GridHorizontalMaximum(const std::vector<PMReal>& columnWidths, PMReal width) {
    double sum = 0;
    const int32 count = static_cast<int32>(columnWidths.size());
    for (int32 k = 0; k < count; ++k) {
        sum += ToDouble(columnWidths[static_cast<size_t>(k)]);
        // For example, widths {100, 200, 150} in a width of 250 overflow at k = 1, which gives 3 -
        // 1 + 1 = 3.
        if (sum - ToDouble(width) > kTolerance) return count - k + 1;
    }
    return 0;
}

bool IsNumberCharacter(UTF16TextChar c) {
    for (const Range& r : kNumberRanges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

}  // namespace velumo
