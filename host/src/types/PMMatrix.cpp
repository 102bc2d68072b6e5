#include "types/PMMatrix.h"

void PMMatrix::Scale(PMReal sx, PMReal sy) { Concat(PMMatrix(sx, 0.0, 0.0, sy, 0.0, 0.0)); }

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
    if (det == 0.0) return false;
    const PMMatrix m = *this;
    a_ = m.d_ / det;
    b_ = -m.b_ / det;
    c_ = -m.c_ / det;
    d_ = m.a_ / det;
    tx_ = (m.c_ * m.ty_ - m.d_ * m.tx_) / det;
    ty_ = (m.b_ * m.tx_ - m.a_ * m.ty_) / det;
    return true;
}

PMPoint PMMatrix::Transform(const PMPoint& p) const {
    return PMPoint(a_ * p.X() + c_ * p.Y() + tx_, b_ * p.X() + d_ * p.Y() + ty_);
}

PMRect PMMatrix::Transform(const PMRect& r) const {
    const PMPoint corners[4] = {Transform(r.LeftTop()), Transform(PMPoint(r.Right(), r.Top())),
                                Transform(PMPoint(r.Left(), r.Bottom())), Transform(r.RightBottom())};
    double left = corners[0].X().GetValue(), right = left;
    double top = corners[0].Y().GetValue(), bottom = top;
    for (const auto& c : corners) {
        const double x = c.X().GetValue(), y = c.Y().GetValue();
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        if (y > bottom) bottom = y;
    }
    return PMRect(left, top, right, bottom);
}
