#include "models/ecma/CartonParts.h"

namespace models::ecma {

void RoundedFlapEnd(const Pen& pen, const RoundedCorner& c, double xa, double xb, double yBase,
                    double yEdge, double r) {
    if (!c.drawable) {
        pen.Polyline(kKnife, {xa, yBase, xa, yEdge, xb, yEdge, xb, yBase});
        return;
    }
    pen.Line(kKnife, xa + c.inset, yEdge, xb - c.inset, yEdge);
    pen.Arc(kKnife, xa + r, yBase, r, 180.0 - c.angle, 180.0);
    pen.Arc(kKnife, xb - r, yBase, r, 0.0, c.angle);
}

void DrawDisplayHeader(const Pen& pen, double xl, double xr, double ySide, double YHt, double rr) {
    pen.Line(kKnife, xl + rr, YHt, xr - rr, YHt);
    pen.Arc(kKnife, xl + rr, YHt - rr, rr, 90.0, 180.0);
    pen.Arc(kKnife, xr - rr, YHt - rr, rr, 0.0, 90.0);
    pen.Line(kKnife, xl, ySide, xl, YHt - rr);
    pen.Line(kKnife, xr, ySide, xr, YHt - rr);
}

void DrawDisplayTab(const Pen& pen, double xl, double xr, double xa, double xb, double YM,
                    double W2, double rw) {
    pen.Line(kCrease, xl, YM, xa, YM);
    pen.Line(kCrease, xb, YM, xr, YM);
    const double yc = YM - W2 + rw;
    pen.Line(kKnife, xa, YM, xa, yc);
    pen.Line(kKnife, xb, YM, xb, yc);
    pen.Arc(kKnife, xa + rw, yc, rw, 180.0, 270.0);
    pen.Arc(kKnife, xb - rw, yc, rw, 270.0, 0.0);
    pen.Line(kKnife, xa + rw, YM - W2, xb - rw, YM - W2);
}

void DrawDisplayWindow(const Pen& pen, double a, double c, double Y1, double H, double W1,
                       double rv, double T) {
    const double yb = Y1 - H + W1;
    pen.Line(kKnife, a + W1 - rv, Y1, a - T, Y1);
    pen.Arc(kKnife, a + W1 - rv, Y1 - rv, rv, 0.0, 90.0);
    pen.Line(kKnife, a + W1, Y1 - rv, a + W1, yb + rv);
    pen.Arc(kKnife, a + W1 + rv, yb + rv, rv, 180.0, 270.0);
    pen.Line(kKnife, a + W1 + rv, yb, c - W1 - rv, yb);
    pen.Arc(kKnife, c - W1 - rv, yb + rv, rv, 270.0, 0.0);
    pen.Line(kKnife, c - W1, Y1 - rv, c - W1, yb + rv);
    pen.Arc(kKnife, c - W1 + rv, Y1 - rv, rv, 90.0, 180.0);
    pen.Line(kKnife, c + T, Y1, c - W1 + rv, Y1);
}

void BevelledGlueFlap(const Pen& pen, double GF, double yLo, double yHi, double b) {
    if (2.0 * b > yHi - yLo && b > 0.0) {
        pen.Polyline(kKnife,
                     {GF, yLo, GF * (1.0 - (yHi - yLo) / (2.0 * b)), (yLo + yHi) / 2.0, GF, yHi});
        return;
    }
    pen.Polyline(kKnife, {GF, yLo, 0.0, yLo + b, 0.0, yHi - b, GF, yHi});
}

}  // namespace models::ecma
