#pragma once
// Cells of a table's grid: an address, a span and an area. Rows and columns count from 0; an
// area's ends are exclusive, so the area of one cell is (row, col, row + 1, col + 1).
#include "types/PMTypes.h"

/// What a coordinate of an area or address holds when it names nothing: the preset of outputs
/// that a caller wants to see untouched (a table selection nobody wrote).
constexpr int32 kBadGridCoordinate = -1;

struct GridAddress {
    int32 row = kBadGridCoordinate;
    int32 col = kBadGridCoordinate;

    constexpr GridAddress() = default;
    constexpr GridAddress(int32 r, int32 c) : row(r), col(c) {}
    constexpr bool IsValid() const { return row >= 0 && col >= 0; }
    friend constexpr bool operator==(const GridAddress& a, const GridAddress& b) {
        return a.row == b.row && a.col == b.col;
    }
    friend constexpr bool operator!=(const GridAddress& a, const GridAddress& b) { return !(a == b); }
};

/// How many rows and columns a cell covers (a merged cell more than one).
struct GridSpan {
    int32 rows = 1;
    int32 cols = 1;

    constexpr GridSpan() = default;
    constexpr GridSpan(int32 r, int32 c) : rows(r), cols(c) {}
    friend constexpr bool operator==(const GridSpan& a, const GridSpan& b) {
        return a.rows == b.rows && a.cols == b.cols;
    }
    friend constexpr bool operator!=(const GridSpan& a, const GridSpan& b) { return !(a == b); }
};

/// Rows [topRow, bottomRow) and columns [leftCol, rightCol). The default area holds
/// kBadGridCoordinate in all four fields; it is empty.
struct GridArea {
    int32 topRow = kBadGridCoordinate;
    int32 leftCol = kBadGridCoordinate;
    int32 bottomRow = kBadGridCoordinate;
    int32 rightCol = kBadGridCoordinate;

    constexpr GridArea() = default;
    constexpr GridArea(int32 top, int32 left, int32 bottom, int32 right)
        : topRow(top), leftCol(left), bottomRow(bottom), rightCol(right) {}
    /// The area of the cell at `anchor` covering `span`.
    constexpr GridArea(const GridAddress& anchor, const GridSpan& span)
        : topRow(anchor.row),
          leftCol(anchor.col),
          bottomRow(anchor.row + span.rows),
          rightCol(anchor.col + span.cols) {}

    /// True when it covers no grid position (an end not after its start, or a bad coordinate).
    constexpr bool IsEmpty() const {
        return topRow < 0 || leftCol < 0 || bottomRow <= topRow || rightCol <= leftCol;
    }
    constexpr bool Contains(const GridAddress& a) const {
        return a.row >= topRow && a.row < bottomRow && a.col >= leftCol && a.col < rightCol;
    }
    /// Whether the two areas share a grid position.
    constexpr bool Intersects(const GridArea& o) const {
        return !IsEmpty() && !o.IsEmpty() && topRow < o.bottomRow && o.topRow < bottomRow &&
               leftCol < o.rightCol && o.leftCol < rightCol;
    }
    constexpr GridAddress TopLeft() const { return GridAddress(topRow, leftCol); }
    friend constexpr bool operator==(const GridArea& a, const GridArea& b) {
        return a.topRow == b.topRow && a.leftCol == b.leftCol && a.bottomRow == b.bottomRow &&
               a.rightCol == b.rightCol;
    }
    friend constexpr bool operator!=(const GridArea& a, const GridArea& b) { return !(a == b); }
};
