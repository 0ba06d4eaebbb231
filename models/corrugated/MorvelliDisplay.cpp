// "Morvelli Display+Wieko_01": a display box and its lid ("wieko"). On layer 0 a glued box of
// four panels with curved handle holes and a low front whose lip carries one locking tab; its
// bottom flaps close with turned creases, filleted corners and glued lock flaps. On layer 1 the
// lid: a top with side walls, double corner folds, cut-creases and two finger holes.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// The root of 2 as the body's drawing writes it.
constexpr double kR2 = 1.414213562373;

// The radius of the relief arcs by flute; a code the dialog does not offer takes the board's
// thickness, close to what the six codes give.
double ReliefRadius(const std::string& flute, double t) {
    struct Row {
        const char* code;
        double r;
    };
    static constexpr Row kRows[] = {{"F", 2}, {"E", 3}, {"B", 3}, {"C", 4}, {"EB", 4}, {"BC", 5}};
    for (const Row& row : kRows)
        if (flute == row.code) return row.r;
    return t;
}

// Lines edited in place after they were added: the die box, which only the adders widen, is
// widened to hold them too (with sound sizes they lie inside it already).
void HoldInDieBox(doc::CVeltranoDoc& d, const doc::CLinia& l) {
    doc::LayerExtents* box = d.DieBox(d.m_nCurrentLayer);
    if (!box) return;
    for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}})
        if (std::isfinite(x) && std::isfinite(y)) box->Widen(x, y);
}

// Turns the line just added by -K about (px, py) and ends it where it meets the line added
// before it. Nothing moves unless both were stored (so the two are the lines meant) and they
// cross.
void TurnAndMeetPrevious(doc::CVeltranoDoc& d, bool bothStored, double K, double px, double py) {
    if (!bothStored) return;
    doc::CLinia& turned = *d.GetLastLine();
    const doc::CLinia& before = *d.GetSecondLastLine();
    doc::RotateLine(turned, -K, px, py);
    doc::Flag ok = 0;
    const doc::CPunkt p = doc::IntersectLines(turned, before, &ok);
    if (ok) {
        turned.x2 = p.x;
        turned.y2 = p.y;
    }
    HoldInDieBox(d, turned);
}

// The corner between a knife along y = N (`edge`) and a knife turned by -K about (px, py)
// (`side`, added after it) rounded with radius 15: the edge ends at the tangent point, the arc
// joins it to the side, which ends at its own tangent point. On a flap too narrow for that the
// edge keeps its part from xMin on (where a cut-crease leaves it) and the radius is what is left.
void FilletTurnedCorner(doc::CVeltranoDoc& d, const Pen& pen, int edgeIndex, int sideIndex,
                        double K, double px, double py, double N, double xMin) {
    doc::CLinia& side = *d.GetLine(sideIndex);
    doc::RotateLine(side, -K, px, py);
    doc::Flag ok = 0;
    const doc::CPunkt p = doc::IntersectLines(*d.GetLine(edgeIndex), side, &ok);
    HoldInDieBox(d, side);
    if (!ok) return;
    const double run = TanDeg((90 - K) / 2);
    double R = 15;
    if (p.x - R * run < xMin) R = std::max((p.x - xMin) / run, 0.0);
    const double xf = p.x - R * run;
    d.GetLine(edgeIndex)->x2 = xf;
    HoldInDieBox(d, *d.GetLine(edgeIndex));
    if (R > 0) pen.Arc(kKnife, xf, N + R, R, 270, 360 - K);
    doc::CLinia& s = *d.GetLine(sideIndex);
    s.x2 = xf + R * CosDeg(K);
    s.y2 = N + R - R * SinDeg(K);
    HoldInDieBox(d, s);
}

// Ends the crease at `index` at the first knife of the current layer that it crosses, both
// between their ends (more than a thousandth from them), if any: a knife ending on the crease or
// lying along it leaves it as it is.
void EndOnFirstKnife(doc::CVeltranoDoc& d, int index) {
    doc::CLinia& l = *d.GetLine(index);
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, len = std::hypot(dx, dy);
    if (!(len > 0)) return;
    const double lo = 0.001 / len, hi = 1 - lo;
    double first = 2;
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia& k = *d.GetLine(i);
        if (i == index || k.kind != kKnife) continue;
        const double ex = k.x2 - k.x1, ey = k.y2 - k.y1, den = dx * ey - dy * ex;
        const double klen = std::hypot(ex, ey);
        if (den == 0 || !(klen > 0)) continue;
        const double u = ((k.x1 - l.x1) * ey - (k.y1 - l.y1) * ex) / den;
        const double v = ((k.x1 - l.x1) * dy - (k.y1 - l.y1) * dx) / den;
        const double vlo = 0.001 / klen;
        if (u > lo && u < hi && v > vlo && v < 1 - vlo) first = std::min(first, u);
    }
    for (int i = 0; i < d.GetArcCount(); ++i) {
        const doc::CLuk& a = *d.GetArc(i);
        if (a.kind != kKnife) continue;
        const double fx = l.x1 - a.cx, fy = l.y1 - a.cy, A2 = len * len;
        const double B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - a.radius * a.radius;
        const double disc = B * B - 4 * A2 * C;
        if (!(disc > 0)) continue;
        for (double u : {(-B - std::sqrt(disc)) / (2 * A2), (-B + std::sqrt(disc)) / (2 * A2)}) {
            if (!(u > lo && u < hi)) continue;
            double at = std::atan2(fy + u * dy, fx + u * dx) * 180 / doc::kPi;
            const double margin = 0.001 / a.radius * 180 / doc::kPi;
            double from = a.startAngle, to = a.endAngle;
            if (to < from) to += 360;
            while (at < from) at += 360;
            if (at > from + margin && at < to - margin) first = std::min(first, u);
        }
    }
    if (first > 1) return;
    l.x2 = l.x1 + first * dx;
    l.y2 = l.y1 + first * dy;
}

void Body(doc::CVeltranoDoc& d, const FluteInputs& in, double r) {
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, fa = in.fa;
    const double A = in.A, B = in.B, C = in.C, G = in.G, I = in.I, K = in.K, N = in.N;
    const double X2 = A + L + fa, X3 = X2 + W + fa, X4 = X3 + L + fa, X5 = X4 + W + fa;
    const double xR = X5 - fa;
    const double Y0 = (W + fa) / 2 + N, YT = Y0 + H + t, YG = Y0 + G, yc = YG - r, Yb = Y0 - W;
    const double YB1 = Y0 + B, YB2 = YB1 + 2 * t, YB3 = YB2 + B - 1.5 * t;
    const double c1 = (A + X2) / 2, xc = (X2 + X3) / 2, c3 = (X3 + X4) / 2;
    const double k = 15 - 15 / kR2;
    const double q1 = Y0 - (0.75 * W + fa) / 2, q2 = Y0 - (1.25 * W + fa) / 2;
    const double q3 = Y0 - (0.75 * W - t) / 2;
    const double w8 = W / 8, c45 = CosDeg(45);
    // The tall panels' top corners are rounded with radius 35 down to the front panel's top
    // crease at the most: on a box lower than that the radius is what the panel leaves.
    const double rTop = std::min(35.0, YT - YB1);

    // 1: the glue flap and the left top.
    pen.Line(kKnife, A + 1.5 * t / kR2, Y0 - 1.5 * t / kR2, 0, Y0 + A);
    pen.Line(kKnife, 0, Y0 + A, 0, YT - A * kTan15Rounded7);
    pen.Line(kKnife, 0, YT - A * kTan15Rounded7, A, YT);
    pen.Line(kKnife, A, YT, X2 - rTop, YT);
    pen.Arc(kKnife, X2 - rTop, YT - rTop, rTop, 0, 90);
    if (rTop < YT - YB1) pen.Line(kKnife, X2, YT - rTop, X2, YB1);
    // 2: the front lip with one tab 2t high and W/4 wide.
    pen.Polyline(kKnife, {X2, YB1, X2 + 1.5 * t, YB2, X2 + 1.5 * t, YB3, xc - w8, YB3});
    pen.Line(kKnife, xc - w8, YB3, xc - w8 + t, YB3 + 2 * t);
    pen.Line(kKnife, xc - w8 + t, YB3 + 2 * t, xc + w8 - t, YB3 + 2 * t);
    pen.Line(kKnife, xc + w8, YB3, xc + w8 - t, YB3 + 2 * t);
    pen.Polyline(kKnife, {X3, YB1, X3 - 1.5 * t, YB2, X3 - 1.5 * t, YB3, xc + w8, YB3});
    // 3: the right top.
    pen.Line(kKnife, xR, YT, X3 + rTop, YT);
    pen.Arc(kKnife, X3 + rTop, YT - rTop, rTop, 90, 180);
    if (rTop < YT - YB1) pen.Line(kKnife, X3, YT - rTop, X3, YB1);
    pen.Line(kKnife, xR, YT, xR, Y0);
    // 4: the lip's creases and the slot for its tab.
    pen.Line(kCrease, X2, YB1, X3, YB1);
    pen.Line(kCrease, X2 + 1.5 * t, YB2, X3 - 1.5 * t, YB2);
    pen.Line(kKnife, xc - w8, Y0, xc + w8, Y0);
    pen.Line(kKnife, xc - w8, Y0 - 2.5 * t, xc + w8, Y0 - 2.5 * t);
    pen.Line(kKnife, xc - w8, Y0, xc - w8, Y0 - 2.5 * t);
    pen.Line(kKnife, xc + w8, Y0, xc + w8, Y0 - 2.5 * t);
    // 5: the curved handle holes of panels 1 and 3; the bound c3 + 1 keeps the second one
    // whatever the rounding.
    const double step = X4 - X2;
    if (step > 0) {
        int holes = 0;
        // On a low box the hole C below the top edge would reach the bottom crease (its lowest
        // point lies 35 below yy): it is raised to leave t of board above that crease.
        const double yy = YT - C - 35 < Y0 ? Y0 + 35 + t : YT - C;
        for (double x = c1; x < c3 + 1 && holes < kMaxRowCount; x += step, ++holes) {
            pen.Arc(kKnife, x, yy - 168.5, 136.5, 78.57881372, 101.42118627);
            pen.Arc(kKnife, x, yy - 168.5, 166.5, 78.57881372, 101.42118627);
            pen.Arc(kKnife, x - 30, yy - 20, 15, 101.42118627, 281.42118628);
            pen.Arc(kKnife, x + 30, yy - 20, 15, 258.57881373, 78.57881372);
        }
    }
    // 6, 7: the long flap under panel 1 with its thumb notch and lock notch; its crease turned.
    pen.Arc(kKnife, A, Y0 - 3 * t / kR2, 1.5 * t, 0, 45);
    pen.Line(kKnife, A + 1.5 * t, Y0 - 3 * t / kR2, A + 1.5 * t, Yb + 15);
    pen.Arc(kKnife, A + 1.5 * t + 15, Yb + 15, 15, 180, 225);
    pen.Line(kKnife, A + 1.5 * t + 15 - 15 / kR2, Yb + 15 - 15 / kR2, A + 1.5 * t + 2 * k, Yb);
    pen.Line(kKnife, A + 1.5 * t + 2 * k, Yb, c1 - 15, Yb);
    pen.Arc(kKnife, c1, Yb, 15, 0, 180);
    pen.Polyline(kKnife, {X2 - r, yc, X2 - r, q1, X2 - r - t, q1, X2 - r - t, q2, X2 - r, q2,
                          X2 - r, Yb + 15});
    pen.Arc(kKnife, X2 - r - 15, Yb + 15, 15, 315, 360);
    pen.Line(kKnife, X2 - r - 15 + 15 / kR2, Yb + 15 - 15 / kR2, X2 - r - 2 * k, Yb);
    int edge = pen.Line(kKnife, X2 - r - 2 * k, Yb, c1 + 15, Yb);
    int crease = pen.Line(kCrease, X2 - r, yc, X2 - r, Yb);
    TurnAndMeetPrevious(d, edge && crease, K, X2, yc);
    // On a flap deep for its length the turned crease reaches the thumb notch, or deeper still
    // the flap's left edge, before its lower edge: it ends on the first knife it meets.
    if (edge && crease) EndOnFirstKnife(d, d.GetLineCount() - 1);
    // 8: the long flap under panel 3.
    // Its edge steps out by t at q3; where that lies below the lower corner's rounding (N + 15
    // up), the edge ran back up to the rounding, which then came down along it: the step is
    // taken where the rounding starts.
    if (q3 > N + 15) {
        pen.Polyline(kKnife, {X3 + r, yc, X3 + r, q3, X3 + r + t, q3, X3 + r + t, N + 15});
    } else {
        pen.Polyline(kKnife, {X3 + r, yc, X3 + r, N + 15, X3 + r + t, N + 15});
    }
    pen.Arc(kKnife, X3 + r + t + 15, N + 15, 15, 180, 225);
    pen.Line(kKnife, X3 + r + t + 15 - 15 / kR2, N + 15 - 15 / kR2, X3 + r + t + 2 * k, N);
    edge = pen.Line(kKnife, X3 + r + t + 2 * k, N, X4 - r - 2 * k, N);
    crease = pen.Line(kCrease, X4 - r, yc, X4 - r, Yb);
    TurnAndMeetPrevious(d, edge && crease, K, X4, yc);
    pen.Line(kKnife, X4 - r, yc, X4 - r, N + 15);
    pen.Arc(kKnife, X4 - r - 15, N + 15, 15, 315, 360);
    pen.Line(kKnife, X4 - r - 15 + 15 / kR2, N + 15 - 15 / kR2, X4 - r - 2 * k, N);
    pen.Arc(kKnife, X3, yc, r, 0, 180 - K);
    // 9: the lock flaps under panels 2 and 4. Under panel 4 the lock flap's slanted edge ends on
    // the flap's lower edge y = N where it would reach past it (a narrow W on thick board), and
    // that edge starts there.
    double xLockEnd = X4 + 1.5 * t;
    for (double x : {X2, X4}) {
        const double xm = x + (W + fa) / 2, xn = x + 2 * r * c45 + I + G - r, yn = Y0 - I;
        const double g = (W + fa) / 2 - r * c45 - I - G / 2 + r / 2;
        if (x == X2) pen.Polyline(kKnife, {xm, N, xm - N, 0, x + 1.5 * t, 0});
        pen.Arc(kKnife, x, yc, r, 45, 180);
        pen.Line(kKnife, x + r * c45, yc + r * c45, xn, yn);
        const double ye = yn + x - xn + 1.5 * t;
        if (x == X4 && ye < N) {
            xLockEnd = xn - (yn - N);
            pen.Line(kKnife, xn, yn, xLockEnd, N);
        } else {
            pen.Line(kKnife, xn, yn, x + 1.5 * t, ye);
            pen.Line(kKnife, x + 1.5 * t, ye, x + 1.5 * t, x == X2 ? 0 : N);
        }
        pen.Line(kCutCrease, xm, N, xm - g, N + g);
    }
    // 10: the filleted corner of panel 2's flap.
    {
        const int before = d.GetLineCount();
        const int stored =
            pen.Line(kKnife, xc, N, X3, N) + pen.Line(kKnife, X3 - r, yc, X3 - r, Yb);
        if (stored == 2) FilletTurnedCorner(d, pen, before, before + 1, K, X3, yc, N, xc);
    }
    // 11: the free edge of panel 4, turned and filleted the same way.
    pen.Line(kKnife, xR, Y0, xR - I, Y0 - I);
    {
        const int before = d.GetLineCount();
        const int stored =
            pen.Line(kKnife, xR - I, Y0 - I, xR - I, Yb) + pen.Line(kKnife, xLockEnd, N, xR, N);
        if (stored == 2)
            FilletTurnedCorner(d, pen, before + 1, before, K, xR - I, Y0 - I, N, X4 + (W + fa) / 2);
    }
    // 12: the vertical creases.
    pen.Line(kCrease, A, Y0, A, YT);
    pen.Line(kCrease, X2, YG, X2, YB1);
    pen.Line(kCrease, X3, YG, X3, YB1);
    pen.Line(kCrease, X4, YG, X4, YT);
    // 13: the bottom crease, interrupted at the relief arcs.
    auto e = [&](double phi) {
        if (yc + r * SinDeg(phi) <= Y0) return std::sqrt(r * r - (Y0 - yc) * (Y0 - yc));
        return r * CosDeg(phi) + TanDeg(phi) * (yc + r * SinDeg(phi) - Y0);
    };
    pen.Line(kCrease, A, Y0, X2 - e(K), Y0);
    pen.Line(kCrease, X2 + e(45), Y0, xc - w8, Y0);
    pen.Line(kCrease, xc + w8, Y0, X3 - e(K), Y0);
    pen.Line(kCrease, X3 + e(K), Y0, X4 - e(K), Y0);
    pen.Line(kCrease, X4 + e(45), Y0, xR, Y0);
    // 14, 15: dimension lines, overall dimensions and the direction drawing at scale 1.
    pen.DimensionChainX(Y0 + H / 5, {0, A, X2, X3, X4, xR});
    pen.DimensionChainY(X2 - L / 5, {Yb, Y0, YT});
    pen.DimensionChainY(X3 - L / 5, {Y0, YB1, YB2, YB3});
    d.AddBottomOverallDimensions();
    const double sx = (X4 + X5) / 2, sy = (Y0 + YT) / 2;
    if (std::isfinite(sx) && std::isfinite(sy))
        d.InsertSymbol("Symbols\\FluteDir_Y.veltra", sx, sy);
    // 16: the body's layout hints on its die box as drawn.
    const models::fefco::DrawnBox box(d, 0);
    doc::NestingData n(d);
    PutNest(n.AltV1OffsetX, xR);
    PutNest(n.AltV1OffsetY, std::max({2 * YT, 2 * YB3, YT + box.maxY}));
    PutNest(n.AltV1StepY, -box.minY - N);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV2OffsetX, 2 * X3);
    PutNest(n.AltV2OffsetY, std::max({2 * YT, YT + YB3, YT + box.maxY}));
    PutNest(n.AltV2StepY, -box.minY - N);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    // 21: the body glued and folded flat.
    doc::ModelParams p(d);
    Put(p.FoldedLength, X4 - X2 + 2 * in.THK);
    Put(p.FoldedWidth, std::max(box.maxY - Y0 + in.THK, Y0 - box.minY + in.THK));
    Put(p.FoldedThickness, 5 * t);
    p.GluingPoints = 3;
}

void Lid(doc::CVeltranoDoc& d, const FluteInputs& in) {
    d.m_nCurrentLayer = 1;
    const Pen pen(d);
    const double L = in.L, W = in.W, fa = in.fa, C = in.C, E = in.E;
    const double r2 = std::sqrt(2.0);
    const double hx1 = (L + fa + 5 * E) / 2, hx2 = hx1 + C + 1.5 * E, hx3 = hx1 - C;
    const double hx4 = hx1 - C - 13;
    const double hy1 = (W + fa + 2.5 * E) / 2, hy2 = hy1 + C;
    const double qE = (r2 * E + E) / 2, pE = std::sqrt(qE * qE / 2);
    const double yIn = hy1 - C + 2 * E;
    // The tab between the finger hole's folds is hinged on hx4 up to W/8, below the corner
    // arcs' ends at yIn - 21.28...; a lid too narrow for that (W/8 above the arcs' ends) would
    // cross the arcs with the tab's slanted sides: the tab then starts at the arcs' ends, its
    // sides meeting on the centre line at the latest.
    const double yArc = yIn - 21.28427125, yTab = std::min(W / 8, yArc);
    const double yTabEnd = yTab < W / 8 ? std::max(yTab - 7, 0.0) : W / 8 - 7;
    // Narrower still, the arcs' ends would pass the centre line and the arcs cross: the arcs
    // then take the radius that ends them on the centre line, where they meet, and the lid has
    // no tab; too narrow for any arc, the slanted knives meet on the centre line.
    const bool noTab = yArc < 0;
    const double rIn = yIn > 13 ? (yIn - 13) / (r2 - 1) : 0.0;
    const double xDiag = noTab ? (rIn > 0 ? hx3 - 13 + (1 - r2 / 2) * rIn : hx3 - yIn) : 0.0;
    const double yDiag = noTab ? (rIn > 0 ? yIn - 13 + (1 - r2 / 2) * rIn : 0.0) : 0.0;
    // The finger holes lie 30.5 either side of the centre; on a lid too short for that they
    // would reach the tab's hinge at hx4: they then keep 5 mm of board before it, and where two
    // no longer fit side by side one hole lies in the middle.
    const bool holesMoved = 30.5 + 13 > hx4;
    const double xHole = holesMoved ? hx4 - 13 - 5 : 30.5;
    const bool oneHole = holesMoved && xHole < 13 + 2.5;
    if (oneHole) pen.Arc(kKnife, 0, 0, 13, 0, 360);
    // 17: the finger holes, the end walls' folds and the double corner folds.
    for (int is : {-1, 1}) {
        const double s = is;
        if (!oneHole) pen.Arc(kKnife, xHole * s, 0, 13, 0, 360);
        pen.Line(kKnife, s * hx2, -hy2, s * hx2, hy2);
        pen.Line(kCutCrease, s * hx1, -hy1, s * hx1, hy1);
        pen.Line(kKnife, s * hx3, -yIn, s * hx3, yIn);
        if (!noTab) pen.Line(kCrease, s * hx4, -yTab, s * hx4, yTab);
        for (int is2 : {-1, 1}) {
            const double s2 = is2;
            pen.Line(kCrease, s * (hx1 - E), s2 * hy2, s * (hx1 - E), s2 * (hy1 + E / 2));
            pen.Line(kCrease, s * hx2, s2 * (hy1 + E / 2), s * (hx1 - E), s2 * (hy1 + E / 2));
            pen.Line(kCutCrease, s * hx2, s2 * (hy1 - C - 1.5 * E), s * hx1, s2 * hy1);
            pen.Line(kKnife, s * hx1, s2 * hy1, s * (hx1 - E + pE), s2 * (hy1 - r2 * E / 2 + pE));
            pen.Arc(kKnife, s * (hx1 - E), s2 * (hy1 - r2 * E / 2), qE, 180 - 90 * s2 - 45,
                    180 - 90 * s2 + 45);
            const double a0 = 180 - 90 * s2 + 67.5 * is * is2;
            if (noTab) {
                pen.Line(kKnife, s * (hx1 - E - pE), s2 * (hy1 - r2 * E / 2 + pE), s * xDiag,
                         s2 * yDiag);
                if (rIn > 0) pen.Arc(kKnife, s * (hx4 + rIn), 0, rIn, a0 - 22.5, a0 + 22.5);
                continue;
            }
            pen.Line(kKnife, s * (hx1 - E - pE), s2 * (hy1 - r2 * E / 2 + pE),
                     s * (hx3 - 7.14213562), s2 * (yIn - 7.14213562));
            pen.Arc(kKnife, s * (hx4 + 20), s2 * (yIn - 21.28427125), 20, a0 - 22.5, a0 + 22.5);
            if (yTab < W / 8) {
                pen.Line(kKnife, s * hx4, s2 * yTab, s * hx3, s2 * yTabEnd);
            } else {
                pen.Line(kKnife, s * hx4, s2 * (yIn - 21.28427125), s * hx4, s2 * W / 8);
                pen.Line(kKnife, s * hx4, s2 * W / 8, s * hx3, s2 * (W / 8 - 7));
            }
        }
    }
    // 18: the long edges and folds.
    for (double s2 : {-1.0, 1.0}) {
        pen.Line(kKnife, -hx2, s2 * hy2, hx2, s2 * hy2);
        pen.Line(kCrease, -hx1 + 2 * E, s2 * hy1, hx1 - 2 * E, s2 * hy1);
    }
    // 19: dimension lines, overall dimensions and the direction symbol of the lid.
    pen.DimensionChainX(-hy1 + C / 2, {-hx2, -hx1, hx1, hx2});
    pen.DimensionChainY(hx1 - C / 2, {-hy2, -hy1, hy1, hy2});
    d.AddLidOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, false);
    // 20, 21: the lid's layout hints and its size as it lies flat.
    const models::fefco::DrawnBox box(d, 1);
    doc::NestingData n(d);
    for (double* v1 : {&n.LidAltV1OffsetX, &n.LidAltV2OffsetX}) PutNest(*v1, 0.0);
    for (double* v1 : {&n.LidAltV1StepX, &n.LidAltV2StepX}) PutNest(*v1, 2 * box.maxX);
    for (double* v1 : {&n.LidAltV1OffsetY, &n.LidAltV1StepY, &n.LidAltV2OffsetY, &n.LidAltV2StepY})
        PutNest(*v1, 2 * box.maxY);
    n.LidAlternateAlongY = 1;
    n.LidOptimalSet = 1;
    doc::ModelParams p(d);
    Put(p.LidFoldedLength, box.W());
    Put(p.LidFoldedWidth, box.H());
    Put(p.LidFoldedThickness, in.t);
    p.LidGluingPoints = 0;
}

void MorvelliDisplayLid01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    Body(d, in, ReliefRadius(doc::ModelParams(d).Flute, in.t));
    Lid(d, in);
}

}  // namespace

void RegisterMorvelliDisplaySamples(SampleRegistry& r) {
    r.Add(41, {"FLUTE Morvelli Display+Wieko_01", kExact}, &MorvelliDisplayLid01);
}

}  // namespace models::corrugated
