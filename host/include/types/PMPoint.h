#pragma once
#include "types/PMReal.h"

/// A point in some coordinate space (inner, spread, pasteboard or view: the caller knows which).
class PMPoint {
public:
    constexpr PMPoint() = default;
    constexpr PMPoint(PMReal x, PMReal y) : x_(x), y_(y) {}

    PMReal X() const { return x_; }
    PMReal Y() const { return y_; }
    void X(PMReal x) { x_ = x; }
    void Y(PMReal y) { y_ = y; }

    PMPoint& operator+=(const PMPoint& o) {
        x_ += o.x_;
        y_ += o.y_;
        return *this;
    }
    PMPoint& operator-=(const PMPoint& o) {
        x_ -= o.x_;
        y_ -= o.y_;
        return *this;
    }
    friend PMPoint operator+(PMPoint a, const PMPoint& b) { return a += b; }
    friend PMPoint operator-(PMPoint a, const PMPoint& b) { return a -= b; }
    /// Equal within the PMReal tolerance on each axis.
    friend bool operator==(const PMPoint& a, const PMPoint& b) { return a.x_ == b.x_ && a.y_ == b.y_; }
    friend bool operator!=(const PMPoint& a, const PMPoint& b) { return !(a == b); }

private:
    PMReal x_;
    PMReal y_;
};
