#pragma once
// A 64-bit real whose comparisons tolerate the rounding noise of measurement arithmetic: two
// values closer than kPMRealTolerance are equal, and a value is only greater (or less) than
// another when it is so by more than that.
#include <cmath>

#include "types/PMTypes.h"

constexpr double kPMRealTolerance = 1e-8;

class PMReal {
public:
    constexpr PMReal() = default;
    constexpr PMReal(double value) : value_(value) {}  // NOLINT: reals are written as plain numbers

    constexpr double GetValue() const { return value_; }
    constexpr double ToDouble() const { return value_; }

    PMReal& operator+=(PMReal o) {
        value_ += o.value_;
        return *this;
    }
    PMReal& operator-=(PMReal o) {
        value_ -= o.value_;
        return *this;
    }
    PMReal& operator*=(PMReal o) {
        value_ *= o.value_;
        return *this;
    }
    /// Division by zero follows IEEE rules (infinity or NaN); it is the caller's to avoid.
    PMReal& operator/=(PMReal o) {
        value_ /= o.value_;
        return *this;
    }
    friend PMReal operator+(PMReal a, PMReal b) { return a.value_ + b.value_; }
    friend PMReal operator-(PMReal a, PMReal b) { return a.value_ - b.value_; }
    friend PMReal operator*(PMReal a, PMReal b) { return a.value_ * b.value_; }
    friend PMReal operator/(PMReal a, PMReal b) { return a.value_ / b.value_; }
    PMReal operator-() const { return -value_; }

    friend bool operator==(PMReal a, PMReal b) { return std::fabs(a.value_ - b.value_) < kPMRealTolerance; }
    friend bool operator!=(PMReal a, PMReal b) { return !(a == b); }
    friend bool operator<(PMReal a, PMReal b) { return a.value_ < b.value_ - kPMRealTolerance; }
    friend bool operator>(PMReal a, PMReal b) { return a.value_ > b.value_ + kPMRealTolerance; }
    friend bool operator<=(PMReal a, PMReal b) { return !(a > b); }
    friend bool operator>=(PMReal a, PMReal b) { return !(a < b); }

private:
    double value_ = 0.0;
};

inline double ToDouble(PMReal r) { return r.ToDouble(); }
