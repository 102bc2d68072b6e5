#pragma once
// A range of text positions, counted in UTF-16 units from the start of a story. The start never
// lies after the end; an empty range is a caret position.
#include "types/PMTypes.h"

class RangeData {
public:
    /// The empty range at position 0.
    constexpr RangeData() = default;
    /// The range between two positions, given in either order.
    constexpr RangeData(int32 a, int32 b) : start_(a < b ? a : b), end_(a < b ? b : a) {}
    /// The empty range (caret) at `position`.
    static constexpr RangeData Caret(int32 position) { return RangeData(position, position); }

    constexpr int32 Start() const { return start_; }
    constexpr int32 End() const { return end_; }
    constexpr int32 Length() const { return end_ - start_; }
    constexpr bool IsEmpty() const { return start_ == end_; }
    constexpr bool Contains(int32 position) const { return position >= start_ && position < end_; }

    /// Limits the range to [lo, hi]: each end is moved inside those bounds, so a range wholly
    /// outside them becomes the empty range at the nearer bound.
    void ClipTo(int32 lo, int32 hi) {
        if (hi < lo) hi = lo;
        start_ = start_ < lo ? lo : (start_ > hi ? hi : start_);
        end_ = end_ < lo ? lo : (end_ > hi ? hi : end_);
    }

    friend constexpr bool operator==(const RangeData& a, const RangeData& b) {
        return a.start_ == b.start_ && a.end_ == b.end_;
    }
    friend constexpr bool operator!=(const RangeData& a, const RangeData& b) { return !(a == b); }

private:
    int32 start_ = 0;
    int32 end_ = 0;
};
