#pragma once
// An axis-aligned rectangle; y grows downwards, so top <= bottom in a normal rectangle.
#include "types/PMPoint.h"

/// The farthest a coordinate or a size of a document lies from 0, in points (docs/document-model.md,
/// "Limits"): far beyond any page, pasteboard or what adding pages reaches, and small enough that
/// sums and products of coordinates stay finite. Fixtures, document files and commands refuse a
/// value past it, packages bring one within it.
constexpr double kMaxCoordinate = 1e9;
/// Whether `v` is finite and within ±kMaxCoordinate.
constexpr bool IsCoordinate(double v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; }

class PMRect {
public:
    constexpr PMRect() = default;
    constexpr PMRect(PMReal left, PMReal top, PMReal right, PMReal bottom)
        : left_(left), top_(top), right_(right), bottom_(bottom) {}
    /// The rectangle spanned by two corners, in either order.
    PMRect(const PMPoint& a, const PMPoint& b)
        : left_(a.X() < b.X() ? a.X() : b.X()),
          top_(a.Y() < b.Y() ? a.Y() : b.Y()),
          right_(a.X() < b.X() ? b.X() : a.X()),
          bottom_(a.Y() < b.Y() ? b.Y() : a.Y()) {}

    PMReal Left() const { return left_; }
    PMReal Top() const { return top_; }
    PMReal Right() const { return right_; }
    PMReal Bottom() const { return bottom_; }
    void Left(PMReal v) { left_ = v; }
    void Top(PMReal v) { top_ = v; }
    void Right(PMReal v) { right_ = v; }
    void Bottom(PMReal v) { bottom_ = v; }

    PMReal Width() const { return right_ - left_; }
    PMReal Height() const { return bottom_ - top_; }
    PMPoint LeftTop() const { return PMPoint(left_, top_); }
    PMPoint RightBottom() const { return PMPoint(right_, bottom_); }
    PMPoint GetCenter() const { return PMPoint((left_ + right_) / 2.0, (top_ + bottom_) / 2.0); }
    /// True when the rectangle has no area (width or height not above the tolerance).
    bool IsEmpty() const { return !(right_ > left_) || !(bottom_ > top_); }

    /// Moves the rectangle so that its top-left corner lies at (left, top); the size stays.
    void MoveTo(PMReal left, PMReal top) {
        right_ = right_ - left_ + left;
        bottom_ = bottom_ - top_ + top;
        left_ = left;
        top_ = top;
    }
    void MoveRel(PMReal dx, PMReal dy) {
        left_ += dx;
        right_ += dx;
        top_ += dy;
        bottom_ += dy;
    }
    /// Grows (positive) or shrinks (negative) every edge by the given amounts.
    void Inset(PMReal dx, PMReal dy) {
        left_ += dx;
        right_ -= dx;
        top_ += dy;
        bottom_ -= dy;
    }

    /// Edges count as inside.
    bool Contains(const PMPoint& p) const {
        return p.X() >= left_ && p.X() <= right_ && p.Y() >= top_ && p.Y() <= bottom_;
    }
    /// True when the two rectangles share area; rectangles that only touch do not intersect.
    bool Intersects(const PMRect& o) const {
        return left_ < o.right_ && o.left_ < right_ && top_ < o.bottom_ && o.top_ < bottom_;
    }
    /// The smallest rectangle holding both.
    PMRect Union(const PMRect& o) const {
        return PMRect(left_ < o.left_ ? left_ : o.left_, top_ < o.top_ ? top_ : o.top_,
                      right_ > o.right_ ? right_ : o.right_, bottom_ > o.bottom_ ? bottom_ : o.bottom_);
    }

    friend bool operator==(const PMRect& a, const PMRect& b) {
        return a.left_ == b.left_ && a.top_ == b.top_ && a.right_ == b.right_ && a.bottom_ == b.bottom_;
    }
    friend bool operator!=(const PMRect& a, const PMRect& b) { return !(a == b); }

private:
    PMReal left_;
    PMReal top_;
    PMReal right_;
    PMReal bottom_;
};
