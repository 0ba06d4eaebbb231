// "Morvelli Box+Insert_01": a tube box of four panels with a glue flap, a hinged lid with a tuck
// flap, dust flaps, one of three closings, bottom flaps and an insert part hanging below them
// with locking slots and rounded corners, drawn once at each L panel's right crease.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "doc/Records.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

constexpr double kRoot2 = 1.4142135623730951;

// Rounds the corner between the last two lines of layer 0, a (running along y = yA from the
// corner) and b (rising from the corner), with radius 20: a's start and b's start move to the
// tangent points and the centre is returned. Nothing happens (false) unless both lines were
// stored and b rises.
bool FilletLastTwo(doc::CVeltranoDoc& d, int countBefore, double& cx, double& cy) {
    const int n = d.GetLineCount();
    if (n != countBefore + 2) return false;
    doc::CLinia* a = d.GetLine(n - 2);
    doc::CLinia* b = d.GetLine(n - 1);
    if (!a || !b) return false;
    const double dx = b->x2 - b->x1, dy = b->y2 - b->y1, len = std::hypot(dx, dy);
    if (!(dy > 0) || !(len > 0)) return false;
    // The centre: a moved up by 20 meets b moved along x by 20 len/dy.
    cy = a->y1 + 20.0;
    cx = b->x1 + dx * (cy - b->y1) / dy + 20.0 * len / dy;
    if (!std::isfinite(cx) || !std::isfinite(cy)) return false;
    a->x1 = cx;
    b->x1 = cx - 20.0 * dy / len;
    b->y1 = cy + 20.0 * dx / len;
    return true;
}

// The top of the family's boxes: panel 1 from x0 to x1 with its centre m1, the lid on panel 3
// (x2 to x3), the dust flaps on the W panels, the top crease y1 and the lid's front crease y3.
struct BoxTop {
    double x0, x1, x2, x3, x4, y1, y3, m1, m3;
    double t, C, PH, PL, O, r;
    int closing;  // 0 to 2
};

// The lid and its tuck flap, then the dust flaps.
void LidAndDustFlaps(const Pen& pen, const BoxTop& b) {
    const double t = b.t, x1 = b.x1, x2 = b.x2, x3 = b.x3, x4 = b.x4, y1 = b.y1, y3 = b.y3;
    const double PH = b.PH, r = b.r, C = b.C;
    pen.Line(kKnife, x2, y1, x2, y3);
    pen.Line(kKnife, x2 + t / 2, y3, x2, y3);
    pen.Line(kKnife, x2 + t / 2, y3, x2 + t / 2, y3 + PH - r);
    pen.Arc(kKnife, x2 + t / 2 + r, y3 + PH - r, r, 90, 180);
    pen.Line(kKnife, x3, y1, x3, y3);
    pen.Line(kKnife, x3 - t / 2, y3, x3, y3);
    pen.Line(kKnife, x3 - t / 2, y3, x3 - t / 2, y3 + PH - r);
    pen.Arc(kKnife, x3 - t / 2 - r, y3 + PH - r, r, 0, 90);
    pen.Line(kKnife, x2 + t / 2 + r, y3 + PH, x3 - t / 2 - r, y3 + PH);
    const double bevel = kTan15Rounded8 * (C - 5 * t);
    pen.Polyline(kKnife,
                 {x2, y1, x2 - 1.5 * t, y1 + 1.5 * t, x2 - 2.5 * t, y1 + C, x1 + 1.5 * t + bevel,
                  y1 + C, x1 + 1.5 * t, y1 + 5 * t, x1 + 1.5 * t, y1});
    pen.Polyline(kKnife,
                 {x3, y1, x3 + 1.5 * t, y1 + 1.5 * t, x3 + 2.5 * t, y1 + C, x4 - 1.5 * t - bevel,
                  y1 + C, x4 - 1.5 * t, y1 + 5 * t, x4 - 1.5 * t, y1});
}

// The first panel's top edge by closing, from x0 to `end`.
void TopEdge(const Pen& pen, const BoxTop& b, double end) {
    const double x0 = b.x0, y1 = b.y1, m1 = b.m1, O = b.O;
    const double PH = b.PH, PL = b.PL, r = b.r;
    if (b.closing == 0) pen.Line(kKnife, x0, y1, end, y1);
    if (b.closing == 2) {
        pen.Line(kKnife, x0, y1, m1 - O, y1);
        pen.Arc(kKnife, m1, y1, O, 180, 360);
        pen.Line(kKnife, m1 + O, y1, end, y1);
    }
    if (b.closing == 1) {
        const double lo = m1 - PL / 2, hi = m1 + PL / 2;
        pen.Line(kKnife, x0, y1, lo, y1);
        pen.Line(kKnife, hi, y1, end, y1);
        pen.Line(kKnife, lo, y1 - PH + 5, lo, y1 + PH - r - 5);
        pen.Arc(kKnife, lo + r, y1 + PH - r - 5, r, 90, 180);
        pen.Line(kKnife, lo + r, y1 + PH - 5, hi - r, y1 + PH - 5);
        pen.Arc(kKnife, hi - r, y1 + PH - r - 5, r, 0, 90);
        pen.Line(kKnife, hi, y1 - PH + 3, hi, y1 + PH - r - 5);
        pen.Line(kCrease, lo, y1 - PH + 5, hi, y1 - PH + 3);
        pen.Line(kCrease, lo, y1, hi, y1);
        pen.Arc(kKnife, m1, y1, O, 180, 360);
    }
}

// The lid's front crease `inset` inside the lid's sides, interrupted by the lock slot with the
// postal lock.
void FrontCrease(const Pen& pen, const BoxTop& b, double inset) {
    const double t = b.t, y3 = b.y3, m3 = b.m3, PL = b.PL;
    if (b.closing == 0 || b.closing == 2) pen.Line(kCrease, b.x2 + inset, y3, b.x3 - inset, y3);
    if (b.closing == 1) {
        pen.Line(kCrease, b.x2 + inset, y3, m3 - PL / 2, y3);
        pen.Line(kCrease, m3 + PL / 2, y3, b.x3 - inset, y3);
        pen.Polyline(kKnife, {m3 - PL / 2, y3, m3 - PL / 2, y3 + 1.5 * t, m3 + PL / 2, y3 + 1.5 * t,
                              m3 + PL / 2, y3});
    }
}

// The layout hints of the tube boxes with the insert at the bottom: v1 turned by offX1, v2 by
// offX2, each stepping down by twice the depth below the fold.
void PutInsertHints(doc::CVeltranoDoc& d, const FluteInputs& in, const BoxTop& top, double offX1,
                    double offX2) {
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    const double L = in.L, W = in.W, H = in.H, t = in.t, fa = in.fa, C = in.C, PH = in.PH;
    PutNest(n.AltV1OffsetX, offX1);
    PutNest(n.AltV1StepX, box.maxX);
    PutNest(n.AltV1OffsetY, 2 * W + 2 * H + in.B + C + PH + 2 * t + 2 * fa);
    PutNest(n.AltV1StepY, -2 * box.minY);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV2OffsetX, offX2);
    PutNest(n.AltV2StepX, L + fa + box.maxX);
    double toTurned = W + 2 * H + 2 * C + 3 * t + fa;
    if (top.closing == 1) toTurned = std::max(toTurned, W + 2 * H + C + PH + 3 * t + fa - 5);
    toTurned = std::max(toTurned, (top.y3 + PH) + box.minY);
    PutNest(n.AltV2OffsetY, toTurned);
    PutNest(n.AltV2StepY, -2 * box.minY);
    n.AlternateAlongY = 1;
    n.GapMode = 1;
}

int ValidClosing(int closing) {
    // A closing outside the list (a damaged file) is drawn as the plain edge, so that the
    // outline stays closed.
    return closing >= 0 && closing <= 2 ? closing : 0;
}

// The top of a box whose panels start at x0 (the glue flap before them): the flaps' middles
// halfway along the length panels, the tuck flap's corner radius 5, from a flap 20 high 10.
BoxTop TopOf(const FluteInputs& in, double x0, double x1, double x2, double x3, double x4,
             double y1, double y3) {
    const double L = in.L, fa = in.fa, r = in.PH < 20 ? 5.0 : 10.0;
    return BoxTop{x0,
                  x1,
                  x2,
                  x3,
                  x4,
                  y1,
                  y3,
                  x0 + L / 2 + fa / 2,
                  x2 + L / 2 + fa / 2,
                  in.t,
                  in.C,
                  in.PH,
                  in.PL,
                  in.O,
                  r,
                  ValidClosing(in.closing)};
}

void MorvelliBoxInsert01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, fa = in.fa, THK = in.THK;
    const double A = in.A, B = in.B, C = in.C, E = in.E, G = in.G, PH = in.PH, I = in.I;
    const double J = in.J, K = in.K, PL = in.PL, O = in.O;
    // fa/2 as a working value: the user's parameter N stays as entered.
    const double halfFa = fa / 2.0;

    const double x1 = L - t + fa, x2 = x1 + W + fa, x3 = x2 + L + fa, x4 = x3 + W + fa;
    const double hw = (W - t + fa) / 2, y0 = hw, y1 = y0 + H + 2 * t, y2 = y1 + B;
    // The lid reaches a board past the front panel: its tuck goes down inside the glue flap that
    // lines the front panel at its end, not in that flap's board.
    const double y3 = y1 + W + B + fa;
    const double m1 = L / 2 - t + fa / 2, m3 = x2 + L / 2 + fa / 2;
    const double r = PH < 20 ? 5.0 : 10.0;
    const double sw = std::min(W / 5, 20.0);
    const double sd = E / 3 - 2.5 >= 25 ? 25.0 : std::trunc(E / 3 - 2.5);
    const double s2 = kRoot2 / 2;
    const double g1 =
        G <= (1 - s2) * t ? std::sqrt(t * t - (t - G) * (t - G)) : G + (kRoot2 - 1) * t;
    const double g2 = G + t * SinDeg(K) <= t ? std::sqrt(t * t - (t - G) * (t - G))
                                             : t * CosDeg(K) + TanDeg(K) * (G - t + t * SinDeg(K));
    const double tg = doc::kTan15OfSingleAngle;

    // 1: the glue flap.
    pen.Line(kKnife, x4 - t, y0 - t, x4 + A, y0 + A);
    pen.Line(kKnife, x4 + A, y0 + A, x4 + A, y1 - tg * A);
    pen.Line(kKnife, x4 + A, y1 - tg * A, x4, y1);
    pen.Line(kKnife, x4, y1, x4 - 1.5 * t, y1);
    // 2 to 4: the lid, its tuck flap, the dust flaps and the first panel's top edge.
    const int closing = ValidClosing(in.closing);
    const BoxTop top{0, x1, x2, x3, x4, y1, y3, m1, m3, t, C, PH, PL, O, r, closing};
    LidAndDustFlaps(pen, top);
    TopEdge(pen, top, top.x1 + 1.5 * top.t);
    // 5, 6: the left edge and the bottom flaps of panels 3 and 1.
    pen.Line(kKnife, 0, y1, 0, y0);
    pen.Line(kKnife, x2 + t * s2, y0 + G - t + t * s2, x2 + hw, G + (kRoot2 - 1) * t);
    pen.Line(kKnife, x2 + hw, G + (kRoot2 - 1) * t, x2 + hw, 0);
    pen.Line(kKnife, 0, y0, hw - t, t);
    pen.Line(kKnife, hw - t, t, hw - t, 0);
    pen.Line(kCrease, x3 - hw, 0, x2 + hw, 0);
    pen.Line(kCrease, x1 - hw, 0, hw - t, 0);
    pen.Arc(kKnife, x2, y0 + G - t, t, 45, 180);
    // 7: the insert group at the right crease of each L panel.
    const double yc = y0 + G - t;
    for (double u : {x1, x3}) {
        if (u == x3 && !(x3 > x1)) break;
        const double v = u - hw, p = u + hw + t / 2;
        const double xk = u + t * CosDeg(K) + TanDeg(K) * (yc + t * SinDeg(K));
        const double xo = u + W - t + fa;  // the insert's outer edge
        pen.Line(kKnife, v, 0, v + halfFa, -halfFa);
        const double vx = u - G - I - (kRoot2 - 1) * t;
        const double vy = y0 - G - 2 * I + (2.5 - kRoot2) * t;
        // On a board thick for the width the notch's lower leg, at 45 degrees, reaches the
        // flap's cut before its foot: the notch ends there.
        const bool shortNotch = vy < -halfFa;
        const double foot = shortNotch ? vx + (y0 - I + halfFa) : u - 1.5 * t;
        pen.Line(kKnife, v + halfFa, -halfFa, foot, -halfFa);
        pen.Arc(kKnife, u, yc, t, K, 135);
        pen.Line(kKnife, u + t * CosDeg(K), yc + t * SinDeg(K), xk, 0);
        pen.Line(kKnife, u - t * s2, yc + t * s2, vx, y0 - I);
        if (shortNotch) {
            pen.Line(kKnife, vx, y0 - I, foot, -halfFa);
        } else {
            pen.Line(kKnife, vx, y0 - I, u - 1.5 * t, vy);
            pen.Line(kKnife, u - 1.5 * t, vy, u - 1.5 * t, -halfFa);
        }
        pen.Line(kCrease, xo, 0, p - sw, 0);
        pen.Line(kCutCrease, v, 0, u - G / 2 - I - (kRoot2 - 1) * t / 2,
                 y0 - G / 2 - I - (kRoot2 - 1) * t / 2);
        pen.Line(kCrease, p, -sd, p, -E + sd);
        pen.Line(kKnife, p, -E + sd, p, -E);
        pen.Line(kKnife, p, -E + sd, p - t - 20, -E + sd);
        pen.Line(kKnife, p - t - 20, -E + sd, p - t - 20, -E);
        pen.Polyline(kKnife, {xk, 0, p - sw, 0, p - sw, -sd + 5, p, -sd + 5, p, -sd});
        pen.Polyline(kKnife, {p, -sd, p - sw - 5, -sd, p - sw - 5, 0});
        pen.Line(kKnife, xo, u == x1 ? yc : y0 - t, xo, -E + 20);
        pen.Arc(kKnife, xo - 20, -E + 20, 20, 270, 360);
        pen.Line(kKnife, xo - 20, -E, p, -E);
        // Edges a and b meet at (u, -E); the corner is rounded in place, and so is the mirrored
        // corner of edges c and d. A fillet whose lines were not both stored is left out.
        int before = d.GetLineCount();
        pen.Line(kKnife, u, -E, p - t - 20, -E);
        pen.Line(kKnife, u, -E, xk, 0);
        double X = 0, Y = 0;
        const double dx = xk - u, dy = E, len = std::hypot(dx, dy);
        const bool rounded = FilletLastTwo(d, before, X, Y);
        if (rounded) {
            const double angle = std::atan2(dy, dx) / doc::kPi * 180.0;
            pen.Arc(kKnife, X, Y, 20, angle + 90, 270);
            const doc::CLinia* b = d.GetLine(d.GetLineCount() - 1);
            pen.Line(kKnife, 2 * u - b->x1, b->y1, 2 * u - xk + halfFa * dx / dy, -halfFa);
            pen.Arc(kKnife, 2 * u - X, Y, 20, 270, 90 - angle);
        }
        // The L panel's insert piece narrows by J down to -E. On a nearly square base its edge
        // would run into the slots folded at v: it leans only so far that it passes the lower
        // slot half a board's thickness short of v.
        double lean = J, xj = u - L + W / 2 - t / 2 - fa / 2 + E * TanDeg(J);
        const double x0 = u - L + W / 2 - t / 2 - fa / 2;
        if (!(x0 + (E - sd) * TanDeg(J) < v) && E > sd) {
            lean = std::atan2(v - t / 2 - x0, E - sd) * 180.0 / doc::kPi;
            xj = x0 + E * TanDeg(lean);
        }
        before = d.GetLineCount();
        pen.Line(kKnife, xj, -E, rounded ? 2 * u - X : 2 * u - (u + 20.0 * len / dy), -E);
        pen.Line(kKnife, xj, -E, xj - E * TanDeg(lean), 0);
        double X2 = 0, Y2 = 0;
        const bool rounded2 = FilletLastTwo(d, before, X2, Y2);
        if (rounded2) pen.Arc(kKnife, X2, Y2, 20, lean + 180, 270);
        // The folded locking slot on the insert's other side. On a nearly square base the
        // piece's rounded corner reaches past the slot's lower fold, which then ends on it.
        double lowEnd =
            rounded2 && v > X2 - 20 && v < X2 ? Y2 - std::sqrt(400.0 - (v - X2) * (v - X2)) : -E;
        // Its straight leaning edge may cross the fold above the rounding (on thick board): the
        // fold then ends on that edge.
        const double crossing = -(v - x0) / TanDeg(lean);
        const double tangentY = rounded2 ? Y2 - 20 * SinDeg(lean) : -E;
        if (lean > 0 && crossing < -E + sd - 0.01 && crossing > tangentY) lowEnd = crossing;
        pen.Line(kCrease, v, 0, v, -sd);
        pen.Line(kCrease, v, -E + sd, v, lowEnd);
        pen.Line(kKnife, v + sw + 5, -sd, v, -sd);
        pen.Line(kKnife, v, -sd, v, -sd - 5);
        pen.Line(kKnife, v + sw, -sd - 5, v, -sd - 5);
        pen.Line(kKnife, v + sw + 5, -sd, v + sw + 5, -E + sd);
        pen.Line(kKnife, v + sw, -sd - 5, v + sw, -E + sd + 5);
        pen.Line(kKnife, v + sw + 5, -E + sd, v, -E + sd);
        pen.Line(kKnife, v, -E + sd, v, -E + sd + 5);
        pen.Line(kKnife, v + sw, -E + sd + 5, v, -E + sd + 5);
    }
    // 8: the creases.
    for (double x : {x1, x2, x3}) pen.Line(kCrease, x, y0 + G, x, y1);
    pen.Line(kCrease, x4, y0, x4, y1);
    pen.Line(kCrease, 0, y0, x1 - g1, y0);
    pen.Line(kCrease, x1 + g2, y0, x2 - g2, y0);
    pen.Line(kCrease, x2 + g1, y0, x3 - g1, y0);
    pen.Line(kCrease, x3 + g2, y0, x4, y0);
    pen.Line(kCrease, x2, y2, x3, y2);
    pen.Line(kCrease, x1 + 1.5 * t, y1, x2, y1);
    pen.Line(kCrease, x3, y1, x4 - 1.5 * t, y1);
    FrontCrease(pen, top, top.t / 2);
    // 9: dimension lines.
    pen.DimensionChainX(y0 + H / 5, {0, x1, x2, x3, x4, x4 + A});
    pen.DimensionChainY(x3 + 0.75 * W, {-E, 0, y0, y1});
    pen.DimensionChainY(x3 - L / 5, {y0, y2, y3, y3 + PH});

    // 10: the epilogue.
    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, m3, y0 + H / 2 + t, true);
    const models::fefco::DrawnBox box(d, 0);
    PutInsertHints(d, in, top, 2 * L + 2 * W - 2 * t + 4 * fa, x2);
    doc::ModelParams p(d);
    Put(p.FoldedLength, (x3 - x1) + 2 * THK);
    Put(p.FoldedWidth, box.maxY - y0 + THK);
    Put(p.FoldedThickness, 7 * t);
    p.GluingPoints = 7;
}

// "Morvelli Box+Insert_02": the glue flap on the left, plain bottom flaps with chamfered
// tongues, the L panels' bottom crease B lower.
void MorvelliBoxInsert02(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, fa = in.fa, THK = in.THK;
    const double A = in.A, B = in.B, C = in.C, E = in.E, PH = in.PH;
    const double x0 = A, x1 = x0 + L + fa, x2 = x1 + W + fa, x3 = x2 + L + fa, x4 = x3 + W + fa;
    const double yb = (L - t + fa) / 2, yt = yb + H + t, yh = yt + B, yf = yt + W + B - t + fa;
    const double ye = L / 2 - W / 2 - B;
    const double gb = B >= t ? t : B > 0 ? std::sqrt(t * t - (t - B) * (t - B)) : 0.0;
    const double tg = doc::kTan15OfSingleAngle;
    const BoxTop top = TopOf(in, x0, x1, x2, x3, x4, yt, yf);

    pen.Polyline(kKnife, {x0, yb, 0, yb + tg * A, 0, yt - tg * A, x0, yt});
    LidAndDustFlaps(pen, top);
    TopEdge(pen, top, top.x1 + 1.5 * top.t);
    pen.Line(kKnife, x4 - 1.5 * t, yt, x4 - t, yt);
    pen.Line(kKnife, x4 - t, yt, x4 - t, yb - t);
    pen.Arc(kKnife, x0, yb - t, t, 0, 90);
    for (double x : {x1, x1 + W / 2 + fa / 2, x2, x3, x3 + W / 2 + fa / 2})
        pen.Arc(kKnife, x, yb - t, t, 0, 180);
    for (double u : {x0, x2}) {
        if (u == x2 && !(x2 > x0)) break;
        const double e = u + L + fa - t;
        pen.Line(kKnife, u + t, yb - t, u + t, ye - E + 10);
        pen.Line(kKnife, u + t, ye - E + 10, u + t + 10, ye - E);
        pen.Line(kKnife, e, yb - t, e, ye - E + 10);
        pen.Line(kKnife, e, ye - E + 10, e - 10, ye - E);
        pen.Line(kKnife, u + t + 10, ye - E, e - 10, ye - E);
        pen.Line(kCrease, u + t, ye, e, ye);
    }
    for (double u : {x1, x3}) {
        if (u == x3 && !(x3 > x1)) break;
        for (double w : {0.0, (W + fa) / 2}) {
            const double s = u + w, e = s + W / 2 + fa / 2 - t;
            pen.Line(kKnife, s + t, yb - t, s + t, -E + 10);
            pen.Line(kKnife, s + t, -E + 10, s + t + 10, -E);
            pen.Line(kKnife, e, yb - t, e, -E + 10);
            pen.Line(kKnife, e, -E + 10, e - 10, -E);
            pen.Line(kKnife, s + t + 10, -E, e - 10, -E);
            pen.Line(kCrease, s + t, 0, e, 0);
        }
    }
    for (double x : {x0, x1, x2, x3}) pen.Line(kCrease, x, yb, x, yt);
    pen.Line(kCrease, x0 + gb, yb - B, x1 - gb, yb - B);
    pen.Line(kCrease, x1, yb, x2, yb);
    pen.Line(kCrease, x2 + gb, yb - B, x3 - gb, yb - B);
    pen.Line(kCrease, x3, yb, x4 - t, yb);
    pen.Line(kCrease, x2, yh, x3, yh);
    pen.Line(kCrease, x1 + 1.5 * t, yt, x2, yt);
    pen.Line(kCrease, x3, yt, x4 - 1.5 * t, yt);
    FrontCrease(pen, top, top.t / 2);
    pen.DimensionChainX(yb + H / 5, {0, x0, x1, x2, x3, x4 - t});
    pen.DimensionChainY(x3 - L / 5, {ye - E, ye, yb - B, yh, yf, yf + PH});
    pen.DimensionChainY(x3 + 0.75 * W, {-E, 0, yb, yt, yt + C});

    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, x2 + L / 2 + fa / 2, yb + H / 2 + t / 2, true);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.maxY - (ye - E));
    PutNest(n.AltV1OffsetX, box.W());
    PutNest(n.AltV1StepX, box.maxX);
    PutNest(n.AltV1OffsetY, L + W + 2 * H + B + C + PH + 2 * fa);
    PutNest(n.AltV1StepY, W - A + 2 * t + 5 >= L ? 2 * E - ye : -2 * box.minY);
    PutNest(n.AltV2OffsetX, 2 * x2);
    PutNest(n.AltV2StepX, box.maxX);
    PutNest(n.AltV2OffsetY, yt + C + box.maxY);
    PutNest(n.AltV2StepY, 2 * E - ye);
    n.AlternateAlongY = 1;
    n.GapMode = 1;
    doc::ModelParams p(d);
    Put(p.FoldedLength, L + W + 2 * fa + 2 * THK);
    Put(p.FoldedWidth, box.maxY - yb + B + THK);
    Put(p.FoldedThickness, 3 * t);
    p.GluingPoints = 1;
}

// "Morvelli Box+Insert_03": the glue flap on the left, the bottom flaps of _01 on the W panels
// and split inserts with a 45 degree step on the L panels.
void MorvelliBoxInsert03(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, fa = in.fa, THK = in.THK;
    const double A = in.A, B = in.B, E = in.E, G = in.G, PH = in.PH, I = in.I;
    const double J = in.J, K = in.K;
    const double x0 = A, x1 = x0 + L + fa, x2 = x1 + W + fa, x3 = x2 + L + fa, x4 = x3 + W + fa;
    const double hw = (W - t + fa) / 2, y0 = hw, y1 = y0 + H + 2 * t, y2 = y1 + B;
    const double y3 = y1 + W + B - t + fa;
    const double s2 = kRoot2 / 2, yc = y0 + G - t;
    const double g1 =
        G <= (1 - s2) * t ? std::sqrt(t * t - (t - G) * (t - G)) : G + (kRoot2 - 1) * t;
    const double g2 = G + t * SinDeg(K) <= t ? std::sqrt(t * t - (t - G) * (t - G))
                                             : t * CosDeg(K) + TanDeg(K) * (G - t + t * SinDeg(K));
    auto xAt = [&](double u, double X) {
        return u + t * CosDeg(X) + TanDeg(X) * (yc + t * SinDeg(X));
    };
    const double tg = doc::kTan15OfSingleAngle;
    const BoxTop top = TopOf(in, x0, x1, x2, x3, x4, y1, y3);

    pen.Arc(kKnife, x0, yc, t, J, 45);
    pen.Line(kKnife, x0 + t * s2, yc + t * s2, 0, y0 + A + G + (kRoot2 - 1) * t);
    pen.Line(kKnife, 0, y0 + A + G + (kRoot2 - 1) * t, 0, y1 - tg * A);
    pen.Line(kKnife, 0, y1 - tg * A, x0, y1);
    LidAndDustFlaps(pen, top);
    TopEdge(pen, top, top.x1 + 1.5 * top.t);
    pen.Line(kKnife, x4 - 1.5 * t, y1, x4 - t, y1);
    pen.Line(kKnife, x4 - t, y1, x4 - t, y0);
    for (double u : {x0, x2}) {
        if (u == x2 && !(x2 > x0)) break;
        const double c = u + L / 2 + fa / 2, xj = xAt(u, J);
        pen.Line(kKnife, u + t * CosDeg(J), yc + t * SinDeg(J), xj, 0);
        pen.Line(kKnife, xj, 0, xj, -E + 20);
        pen.Arc(kKnife, xj + 20, -E + 20, 20, 180, 270);
        pen.Line(kKnife, xj + 20, -E, c + A, -E);
        pen.Line(kCrease, xj, 0, c, 0);
        pen.Line(kCrease, c, -2 * t, c, -E);
        pen.Line(kKnife, c, 2.5 * t, c, -2 * t);
        pen.Line(kKnife, c, -2 * t, c + A, -A - 2 * t);
        pen.Line(kKnife, c + A, -A - 2 * t, c + A, -E);
    }
    pen.Arc(kKnife, x2, yc, t, J, 135);
    for (double u : {x1, x3}) {
        if (u == x3 && !(x3 > x1)) break;
        const double p = u + hw + t / 2, xk = xAt(u, K), back = u - L / 2 - fa / 2;
        pen.Line(kCutCrease, back + 2.5 * t, 2 * t, u - G / 2 - I - (kRoot2 - 1) * t / 2,
                 y0 - G / 2 - I - (kRoot2 - 1) * t / 2);
        // The slanted foot of the flap left of the lock flap drops 2.5t over 12.5t; on a
        // short L panel it reaches the lock flap's edge before y = 0 and ends there, the edge
        // with it.
        const double xLock = u - 1.5 * t;
        const bool shortFoot = xLock <= back + 12.5 * t;
        const double yFoot = shortFoot ? 2.5 * t - (xLock - back) / 5 : 0.0;
        if (shortFoot) {
            pen.Line(kKnife, back, 2.5 * t, xLock, yFoot);
        } else {
            pen.Line(kKnife, u - 1.5 * t, 0, back + 12.5 * t, 0);
            pen.Line(kKnife, back, 2.5 * t, back + 12.5 * t, 0);
        }
        pen.Arc(kKnife, u, yc, t, K, 135);
        pen.Line(kKnife, u + t * CosDeg(K), yc + t * SinDeg(K), xk, 0);
        const double vx = u - G - I - (kRoot2 - 1) * t;
        const double vy = y0 - G - 2 * I + (2.5 - kRoot2) * t;
        pen.Line(kKnife, u - t * s2, yc + t * s2, vx, y0 - I);
        pen.Line(kKnife, vx, y0 - I, u - 1.5 * t, vy);
        pen.Line(kKnife, u - 1.5 * t, vy, u - 1.5 * t, yFoot);
        pen.Line(kCrease, p, 0, xk, 0);
        pen.Line(kKnife, p, 0, p, -E);
        if (u == x1) {
            pen.Line(kKnife, u + W + fa - t * s2, yc + t * s2, p, 0);
        } else {
            pen.Line(kKnife, u + W + fa - t, y0, p, t / 2);
            pen.Line(kKnife, p, t / 2, p, 0);
        }
        const int before = d.GetLineCount();
        pen.Line(kKnife, u, -E, p, -E);
        pen.Line(kKnife, u, -E, xk, 0);
        double X = 0, Y = 0;
        if (FilletLastTwo(d, before, X, Y))
            pen.Arc(kKnife, X, Y, 20, std::atan2(E, xk - u) / doc::kPi * 180.0 + 90, 270);
    }
    pen.Line(kCrease, x0, y0 + G + (kRoot2 - 1) * t, x0, y1);
    for (double x : {x1, x2, x3}) pen.Line(kCrease, x, y0 + G, x, y1);
    pen.Line(kCrease, x0 + G + (kRoot2 - 1) * t, y0, x1 - g1, y0);
    // At x2 the cut leaving the hole runs at 45 degrees on its left and at J on its right: a
    // crease that would run past it (by more than a hundredth) ends on it.
    const double gJ = G + t * SinDeg(J) <= t ? std::sqrt(t * t - (t - G) * (t - G))
                                             : t * CosDeg(J) + TanDeg(J) * (G - t + t * SinDeg(J));
    pen.Line(kCrease, x1 + g2, y0, x2 - (g1 > g2 + 0.01 ? g1 : g2), y0);
    pen.Line(kCrease, x2 + (gJ > g1 + 0.01 ? gJ : g1), y0, x3 - g1, y0);
    pen.Line(kCrease, x3 + g2, y0, x4 - t, y0);
    pen.Line(kCrease, x2, y2, x3, y2);
    pen.Line(kCrease, x1 + 1.5 * t, y1, x2, y1);
    pen.Line(kCrease, x3, y1, x4 - 1.5 * t, y1);
    FrontCrease(pen, top, top.t / 2);
    pen.DimensionChainX(y0 + H / 5, {0, x0, x1, x2, x3, x4 - t});
    pen.DimensionChainY(x2 + L / 4, {-E, 0, y0, y2, y3, y3 + PH});
    pen.Dimension(x3 + 0.75 * W, y0, x3 + 0.75 * W, y1);

    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, x2 + L / 2 + fa / 2, y0 + H / 2 + t, true);
    PutInsertHints(d, in, top, 2 * L + 2 * W + 2 * A + 4 * fa, x2);
    const models::fefco::DrawnBox box(d, 0);
    doc::ModelParams p(d);
    Put(p.FoldedLength, L + W + 2 * fa + 2 * THK);
    Put(p.FoldedWidth, box.maxY - y0 + THK);
    Put(p.FoldedThickness, 5 * t);
    p.GluingPoints = 7;
}

// A dashed knife line on x = c over the insert's depth: 5 mm dashes every 10 mm, at least one.
void DashedCut(const Pen& pen, double c, double E) {
    const double n = std::trunc((E - 5) / 10);
    double w0 = ((E - 5) - 10 * n) / 2;
    if (w0 == 0) w0 = 5;
    int dashes = 0;
    for (double w = w0;; w += 10) {
        pen.Line(kKnife, c, -E + w, c, -E + w + 5);
        if (!(w + 15 < E) || ++dashes >= kMaxRowCount) break;
    }
}

// Steps 1 to 5 of _04 and _05: the glue flap, the lid with its notched tuck flap, the dust
// flaps with a 30 degree bevel, the first panel's top edge and the right edge.
struct SlottedBox {
    double L, W, H, t, fa, A, B, C, D, E, PH, THK;
    double x0, x1, x2, x3, x4, yc, yT, yF, hp, h;
    BoxTop top;
};

SlottedBox SlottedBoxOf(const FluteInputs& in) {
    SlottedBox s{};
    s.L = in.L, s.W = in.W, s.H = in.H, s.t = in.t, s.fa = in.fa, s.A = in.A, s.B = in.B;
    s.C = in.C, s.D = in.D, s.E = in.E, s.PH = in.PH, s.THK = in.THK;
    s.x0 = s.A, s.x1 = s.x0 + s.L + s.fa, s.x2 = s.x1 + s.W + s.fa, s.x3 = s.x2 + s.L + s.fa;
    s.x4 = s.x3 + s.W + s.fa;
    s.yc = (s.L + s.fa) / 2, s.yT = s.yc + s.H + 2 * s.t, s.yF = s.yT + s.W + s.B - s.t + s.fa;
    s.hp = (s.L + s.fa) / 2;
    s.h = std::trunc(0.45 * s.H);
    const double r = s.PH < 20 ? 5.0 : 10.0;
    s.top = BoxTop{s.x0,
                   s.x1,
                   s.x2,
                   s.x3,
                   s.x4,
                   s.yT,
                   s.yF,
                   s.x0 + s.L / 2 + s.fa / 2,
                   s.x2 + s.L / 2 + s.fa / 2,
                   s.t,
                   s.C,
                   s.PH,
                   in.PL,
                   in.O,
                   r,
                   ValidClosing(in.closing)};
    return s;
}

void SlottedBoxTop(const Pen& pen, const SlottedBox& s) {
    const double t = s.t, x0 = s.x0, x1 = s.x1, x2 = s.x2, x3 = s.x3, x4 = s.x4, yT = s.yT;
    const double yF = s.yF, D = s.D, PH = s.PH, C = s.C, r = s.top.r, A = s.A;
    const double tg = doc::kTan15OfSingleAngle, tan30 = 0.577350269;
    pen.Line(kKnife, x0, s.yc, 0, s.yc + A);
    pen.Line(kKnife, 0, s.yc + A, 0, yT - tg * A);
    pen.Line(kKnife, 0, yT - tg * A, x0, yT);
    pen.Line(kKnife, x2, yT, x2, yF + t);
    pen.Line(kKnife, x2 + D, yF + t, x2, yF + t);
    pen.Line(kKnife, x2 + D, yF + t, x2 + D, yF - t);
    pen.Line(kKnife, x2 + t / 2, yF + t, x2 + t / 2, yF + PH - r);
    pen.Arc(kKnife, x2 + t / 2 + r, yF + PH - r, r, 90, 180);
    pen.Line(kKnife, x3, yT, x3, yF + t);
    pen.Line(kKnife, x3 - D, yF + t, x3, yF + t);
    pen.Line(kKnife, x3 - D, yF + t, x3 - D, yF - t);
    pen.Line(kKnife, x3 - t / 2, yF + t, x3 - t / 2, yF + PH - r);
    pen.Arc(kKnife, x3 - t / 2 - r, yF + PH - r, r, 0, 90);
    pen.Line(kKnife, x2 + t / 2 + r, yF + PH, x3 - t / 2 - r, yF + PH);
    const double bevel = tan30 * (C - D - t);
    pen.Polyline(kKnife,
                 {x2, yT, x2 - 2.5 * t, yT + 2.5 * t, x2 - 2.5 * t, yT + C, x1 + 3 * t + bevel,
                  yT + C, x1 + 3 * t, yT + D + t, x1 + t, yT + D - t, x1 + t, yT});
    pen.Polyline(kKnife,
                 {x3, yT, x3 + 2.5 * t, yT + 2.5 * t, x3 + 2.5 * t, yT + C, x4 - 3 * t - bevel,
                  yT + C, x4 - 3 * t, yT + D + t, x4 - t, yT + D - t, x4 - t, yT});
    TopEdge(pen, s.top, x1 + t);
    pen.Line(kKnife, x4 - t, yT, x4 - t, s.yc);
}

// Steps 8 to 10 of _04 and _05: the creases, dimension lines (the last column at x = dimX)
// and the epilogue.
void SlottedBoxEnd(doc::CVeltranoDoc& d, const Pen& pen, const SlottedBox& s, double dimX) {
    const double t = s.t, x0 = s.x0, x1 = s.x1, x2 = s.x2, x3 = s.x3, x4 = s.x4, yc = s.yc;
    const double yT = s.yT, yF = s.yF, B = s.B, E = s.E, L = s.L, W = s.W, H = s.H, fa = s.fa;
    for (double x : {x0, x1, x2, x3}) pen.Line(kCrease, x, yc, x, yT);
    pen.Line(kCrease, x0, yc, x1, yc);
    pen.Line(kCrease, x1, yc, x2, yc);
    pen.Line(kCrease, x2, yc, x3, yc);
    pen.Line(kCrease, x3, yc, x4 - t, yc);
    pen.Line(kCrease, x2, yT + B, x3, yT + B);
    pen.Line(kCrease, x1 + t, yT, x2, yT);
    pen.Line(kCrease, x3, yT, x4 - t, yT);
    FrontCrease(pen, s.top, s.D);
    pen.DimensionChainX(yc + H / 5, {0, x0, x1, x2, x3, x4 - t});
    pen.DimensionChainY(x3 - L / 5, {-E, 0, yc, yT + B, yF, yF + s.PH});
    pen.DimensionChainY(dimX, {-E, 0, yc, yT, yT + s.C});

    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, s.top.m3, yc + H / 2 + t, true);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, E + box.maxY);
    PutNest(n.AltV1OffsetX, box.W());
    PutNest(n.AltV1StepX, box.maxX);
    PutNest(n.AltV1OffsetY, L + W + 2 * H + B + s.C + s.PH + 3 * t + 2 * fa);
    PutNest(n.AltV1StepY, -2 * box.minY);
    PutNest(n.AltV2OffsetX, 2 * L + 2 * W + 2 * s.A + 4 * fa);
    PutNest(n.AltV2StepX, box.maxX);
    PutNest(n.AltV2OffsetY, yT + s.C + box.maxY);
    PutNest(n.AltV2StepY, 2 * E);
    n.AlternateAlongY = 1;
    n.GapMode = 1;
    doc::ModelParams p(d);
    Put(p.FoldedLength, L + W + 2 * fa + 2 * s.THK);
    Put(p.FoldedWidth, box.maxY - yc + s.THK);
    Put(p.FoldedThickness, 8 * t);
    p.GluingPoints = 1;
}

// "Morvelli Box+Insert_04": a bottom of 45 degree flaps repeated at the pitch L + fa from the
// left, the insert hanging below with round-ended slots under x1 and x3.
void MorvelliBoxInsert04(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const SlottedBox s = SlottedBoxOf(in);
    const double t = s.t, E = s.E, H = s.H, h = s.h, step = s.L + s.fa;
    SlottedBoxTop(pen, s);
    for (int k = 0; step > 0 && k < kMaxRowCount; ++k) {
        const double u = s.x0 + k * step;
        if (!(u <= s.x3)) break;
        const double q = std::min(u + step, s.x4 - t), c = u + s.hp;
        const bool middle = s.x2 - 1 < u && u < s.x2 + 1;
        pen.Line(kKnife, u, s.yc, c, 0);
        if (!(s.x2 - 1 <= u && u <= s.x2 + 1)) pen.Line(kKnife, u + 2 * t, 0, c, 0);
        pen.Line(kKnife, q, s.yc, q - 2 * t, s.yc - 2 * t);
        pen.Line(kKnife, q - 2 * t, s.yc - 2 * t, q - 2 * t, 0);
        pen.Line(kCrease, c, 0, q - 2 * t, 0);
        if (u == s.x1 || u == s.x3) {
            pen.Line(kKnife, u - 2 * t, 0, u - 2 * t, -E + h);
            pen.Arc(kKnife, u, -E + h, 2 * t, 180, 360);
            pen.Line(kKnife, u + 2 * t, 0, u + 2 * t, -E + h);
            pen.Line(kCrease, u, -E + h - 2 * t, u, -E);
            if (u == s.x3 && s.top.closing == 1 && H - t <= E)
                pen.Line(kKnife, q - 2 * t, 0, q - 2 * t, -H + t);
            else
                pen.Line(kKnife, q - 2 * t, 0, q - 2 * t, -E);
        }
        if (middle)
            pen.Line(kKnife, c, 0, c, -E);
        else
            DashedCut(pen, c, E);
    }
    const double x0 = s.x0, x2 = s.x2, x4 = s.x4, PH = s.PH;
    if (H - t <= E && s.top.closing == 1) {
        pen.Polyline(kKnife, {x0 + 2 * t, 0, x0 + 2 * t, -H + t, x0 + PH + 2 * t - 5, -H + t,
                              x0 + PH + 2 * t - 5, -E, x2 - 2 * t, -E});
        pen.Polyline(kKnife, {x2 + s.hp, -E, x4 - PH - 3 * t + 5, -E, x4 - PH - 3 * t + 5, -H + t,
                              x4 - 3 * t, -H + t});
    } else {
        pen.Polyline(kKnife, {x0 + 2 * t, 0, x0 + 2 * t, -E, x2 - 2 * t, -E});
        pen.Line(kKnife, x2 + s.hp, -E, x4 - 3 * t, -E);
    }
    SlottedBoxEnd(d, pen, s, s.x3 + 0.75 * s.W);
}

// "Morvelli Box+Insert_05": the bottom of _04 built from the right end, the slot under x1
// raised by e2.
void MorvelliBoxInsert05(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const SlottedBox s = SlottedBoxOf(in);
    const double t = s.t, E = s.E, h = s.h, step = s.L + s.fa;
    const double e2 = std::max(E + s.PH - s.H, 0.0);
    const double x1 = s.x1, x2 = s.x2, x4 = s.x4, yc = s.yc;
    SlottedBoxTop(pen, s);
    for (int k = 0; step > 0 && k < kMaxRowCount; ++k) {
        const double u = x4 - k * step;
        if (!(u >= x1)) break;
        const double v = u - step, c = u - s.hp;
        // Under x2 and x4 the piece ends at the middle, a board short of it: there it meets the
        // two whole pieces standing back to back across the middle.
        const bool middle = (x2 - 1 < u && u < x2 + 1) || (x4 - 1 < u && u < x4 + 1);
        const double end = middle ? c - t : c;
        pen.Line(kKnife, u < x4 ? u : x4 - t, yc, c, 0);
        if ((u < x2 - 1 || u > x2 + 1) && u < x4 - 1) pen.Line(kKnife, u - 2 * t, 0, c, 0);
        const double vi = u > x1 + 1 ? v + 2 * t : v + t;
        pen.Line(kKnife, v, yc, vi, yc - 2 * t);
        pen.Line(kKnife, vi, yc - 2 * t, vi, 0);
        if (middle) pen.Line(kKnife, c, 0, end, 0);
        pen.Line(kCrease, end, 0, vi, 0);
        if (u == x1 || u == s.x3) {
            const double lift = u > x1 + 1 ? 0.0 : e2;
            pen.Line(kKnife, u + 2 * t, 0, u + 2 * t, -E + lift + h);
            pen.Arc(kKnife, u, -E + lift + h, 2 * t, 180, 360);
            pen.Line(kKnife, u - 2 * t, 0, u - 2 * t, -E + lift + h);
            pen.Line(kCrease, u, -E + lift + h - 2 * t, u, -E + lift);
            if (u > x1 + 1)
                pen.Line(kKnife, v + 2 * t, 0, v + 2 * t, -E);
            else  // from the fold: starting e2 above it would cut the flap's edge twice
                pen.Line(kKnife, v + t, 0, v + t, -E);
        }
        if (middle)
            pen.Line(kKnife, end, 0, end, -E);
        else
            DashedCut(pen, c, E);
    }
    pen.Line(kKnife, x4 - s.hp - t, -E, x2 + 2 * t, -E);
    if (e2 == 0)
        pen.Line(kKnife, x2 - s.hp - t, -E, s.x0 + t, -E);
    else
        pen.Polyline(kKnife, {x2 - s.hp - t, -E, x1 + t + e2, -E, x1 + t, -E + e2, x1 - t, -E + e2,
                              x1 - t - e2, -E, s.x0 + t, -E});
    SlottedBoxEnd(d, pen, s, s.x3 + s.W / 4);
}

}  // namespace

void RegisterMorvelliInsertSamples(SampleRegistry& r) {
    r.Add(36, {"FLUTE Morvelli Box+Insert_01", kExact}, &MorvelliBoxInsert01);
    r.Add(37, {"FLUTE Morvelli Box+Insert_02", kExact}, &MorvelliBoxInsert02);
    r.Add(38, {"FLUTE Morvelli Box+Insert_03", kExact}, &MorvelliBoxInsert03);
    r.Add(39, {"FLUTE Morvelli Box+Insert_04", kExact}, &MorvelliBoxInsert04);
    r.Add(40, {"FLUTE Morvelli Box+Insert_05", kExact}, &MorvelliBoxInsert05);
}

}  // namespace models::corrugated
