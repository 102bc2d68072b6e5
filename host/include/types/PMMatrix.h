#pragma once
// A 2-D affine transformation, row-vector convention as in PostScript and PDF:
//   x' = a*x + c*y + tx,   y' = b*x + d*y + ty.
// Translate/Scale apply *after* what the matrix already does, so a fresh matrix translated by
// (x, y) maps the origin to (x, y).
#include "types/PMRect.h"

class PMMatrix {
public:
    /// The identity.
    PMMatrix() = default;
    PMMatrix(PMReal a, PMReal b, PMReal c, PMReal d, PMReal tx, PMReal ty)
        : a_(a), b_(b), c_(c), d_(d), tx_(tx), ty_(ty) {}

    PMReal A() const { return a_; }
    PMReal B() const { return b_; }
    PMReal C() const { return c_; }
    PMReal D() const { return d_; }
    PMReal GetXTranslation() const { return tx_; }
    PMReal GetYTranslation() const { return ty_; }

    void Translate(PMReal dx, PMReal dy) {
        tx_ += dx;
        ty_ += dy;
    }
    void Scale(PMReal sx, PMReal sy);
    /// This matrix followed by `next`.
    void Concat(const PMMatrix& next);
    /// Answers false and leaves the matrix unchanged when it cannot be inverted (determinant
    /// within the PMReal tolerance of zero).
    bool Invert();
    bool IsIdentity() const { return *this == PMMatrix(); }

    PMPoint Transform(const PMPoint& p) const;
    /// The bounding box of the transformed rectangle's four corners.
    PMRect Transform(const PMRect& r) const;

    friend bool operator==(const PMMatrix& m, const PMMatrix& n) {
        return m.a_ == n.a_ && m.b_ == n.b_ && m.c_ == n.c_ && m.d_ == n.d_ && m.tx_ == n.tx_ &&
               m.ty_ == n.ty_;
    }
    friend bool operator!=(const PMMatrix& m, const PMMatrix& n) { return !(m == n); }

private:
    PMReal a_ = 1.0;
    PMReal b_ = 0.0;
    PMReal c_ = 0.0;
    PMReal d_ = 1.0;
    PMReal tx_ = 0.0;
    PMReal ty_ = 0.0;
};
