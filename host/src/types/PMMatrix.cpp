/*
 * Affine matrix operations on six PMReal fields, with points treated as row vectors: x' = a·x +
 * c·y + tx and y' = b·x + d·y + ty. Concat applies the current matrix first and the argument after
 * it, and Scale is built on Concat.
 */
#include "types/PMMatrix.h"

void PMMatrix::Scale(PMReal sx, PMReal sy) { Concat(PMMatrix(sx, 0.0, 0.0, sy, 0.0, 0.0)); }

// Composes so that transforming by the result equals transforming by the old matrix and then by n;
// the old values are copied first because every new field reads several of them.
void PMMatrix::Concat(const PMMatrix& n) {
    const PMMatrix m = *this;
    a_ = m.a_ * n.a_ + m.b_ * n.c_;
    b_ = m.a_ * n.b_ + m.b_ * n.d_;
    c_ = m.c_ * n.a_ + m.d_ * n.c_;
    d_ = m.c_ * n.b_ + m.d_ * n.d_;
    tx_ = m.tx_ * n.a_ + m.ty_ * n.c_ + n.tx_;
    ty_ = m.tx_ * n.b_ + m.ty_ * n.d_ + n.ty_;
}

bool PMMatrix::Invert() {
    const PMReal det = a_ * d_ - b_ * c_;
    // A singular matrix has no inverse, so the matrix is left untouched and false is returned.
    if (det == 0.0) return false;
    const PMMatrix m = *this;
    a_ = m.d_ / det;
    b_ = -m.b_ / det;
    c_ = -m.c_ / det;
    d_ = m.a_ / det;
    // The translation is the old one run backwards: scaling by 2 and 3 with tx 4 gives det 6, so a
    // becomes 0.5 and tx becomes -2, and x 4 maps back to 0.
    tx_ = (m.c_ * m.ty_ - m.d_ * m.tx_) / det;
    ty_ = (m.b_ * m.tx_ - m.a_ * m.ty_) / det;
    return true;
}

PMPoint PMMatrix::Transform(const PMPoint& p) const {
    return PMPoint(a_ * p.X() + c_ * p.Y() + tx_, b_ * p.X() + d_ * p.Y() + ty_);
}

PMRect PMMatrix::Transform(const PMRect& r) const {
    // The four corners as Transform(PMPoint) places them, in the same order of operations (so to
    // the same bits), each product that two corners share computed once: a layout's bounds are
    // measured item after item.
    const double a = a_.GetValue(), b = b_.GetValue(), c = c_.GetValue(), d = d_.GetValue();
    const double tx = tx_.GetValue(), ty = ty_.GetValue();
    const double l = r.Left().GetValue(), t = r.Top().GetValue(), rt = r.Right().GetValue(),
                 bm = r.Bottom().GetValue();
    const double al = a * l, ar = a * rt, ct = c * t, cb = c * bm;
    const double bl = b * l, br = b * rt, dt = d * t, db = d * bm;
    const double xs[4] = {al + ct + tx, ar + ct + tx, al + cb + tx, ar + cb + tx};
    const double ys[4] = {bl + dt + ty, br + dt + ty, bl + db + ty, br + db + ty};
    // The box is the min and max of the four transformed corners, so under rotation it encloses
    // the rectangle rather than matching it.
    double left = xs[0], right = left;
    double top = ys[0], bottom = top;
    for (int i = 0; i < 4; ++i) {
        const double x = xs[i], y = ys[i];
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        if (y > bottom) bottom = y;
    }
    return PMRect(left, top, right, bottom);
}
