#include "models/corrugated/InsertRow.h"

#include <algorithm>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/Records.h"
#include "doc/Rotate.h"

namespace models::corrugated {

namespace {

using models::fefco::Trunc;

// The rounded corner of one locking pass: the last three lines of the current layer (t34 down
// the slot's side, t35 along -t, t36 down the pass's edge, all raised by lift) edited in place,
// worked out in the pass's own frame (x multiplied by sx) and written back. Nothing is edited
// unless all three were stored and the edit comes out finite.
void RoundInsertCorner(const Pen& pen, const InsertRow& r, double X, double sx, int stored,
                       double lift) {
    const double xt = X + TabEnd(r, lift);
    doc::CVeltranoDoc& d = pen.Doc();
    const int count = d.GetLineCount();
    if (stored != 3 || count < 3) return;
    doc::CLinia* rec[3] = {d.GetLine(count - 3), d.GetLine(count - 2), d.GetLine(count - 1)};
    if (!rec[0] || !rec[1] || !rec[2]) return;
    doc::CLinia l[3] = {*rec[0], *rec[1], *rec[2]};
    for (doc::CLinia& a : l) a.x1 *= sx, a.x2 *= sx;
    doc::CLinia &t34 = l[0], &t35 = l[1], &t36 = l[2];
    const double t = r.t, top = -t + lift, foot = -r.H + lift;
    double turn = 2 * r.J;
    const doc::CLinia edge = t36;
    doc::RotateLine(t36, -turn, xt, foot);
    doc::Flag ok = 0;
    doc::CPunkt P = doc::IntersectLines(t35, t36, &ok);
    // A tall insert on a narrow panel: the edge turned by 2J would reach the top past the slot
    // beside it, or so near it that the top's knife keeps no length the die could cut. It is
    // turned only so far that its corner, rounded by 2, stays 6 short of the slot's side.
    const double room = t35.x1 - 6 - xt;
    if (!(t35.x1 - P.x > doc::kDieTolerance) && room > 0 && r.H > t) {
        turn = std::atan(room / (r.H - t)) * 180.0 / doc::kPi;
        t36 = edge;
        doc::RotateLine(t36, -turn, xt, foot);
        P = doc::IntersectLines(t35, t36, &ok);
    }
    const double rf = std::min(Trunc((t35.x1 - P.x - 2) / 2), Trunc(25 - t - 2));
    t35.x2 = P.x;
    t36.x1 = P.x;
    t36.y1 = P.y;
    t35.x1 -= rf;
    t34.y2 = top - rf;
    t35.x2 = P.x + rf * TanD((90 - turn) / 2);
    t36.x1 = t35.x2 - rf * CosD(turn);
    t36.y1 = top - rf + rf * SinD(turn);
    for (const doc::CLinia& a : l)
        if (!models::fefco::AllFinite({a.x1, a.y1, a.x2, a.y2})) return;
    for (int i = 0; i < 3; ++i) {
        rec[i]->x1 = sx * l[i].x1;
        rec[i]->y1 = l[i].y1;
        rec[i]->x2 = sx * l[i].x2;
        rec[i]->y2 = l[i].y2;
    }
    // A radius of 0 or below adds no arc (the adder refuses it); the ends have still moved.
    const Pen m = pen.Mirrored(sx, 1.0);
    m.Arc(kKnife, t35.x1, top - rf, rf, 0, 90);
    m.Arc(kKnife, t35.x2, top - rf, rf, 90, 180 - turn);
}

// The lower end of the notch's second leg, at x = X - 1.5 t.
double NotchBottom(const InsertRow& r) {
    return r.Y1 - r.G - 2 * r.I + 2.25 * r.t - 2 * r.h.c45;
}

}  // namespace

double TabEnd(const InsertRow& r, double lift) {
    const double t = r.t, most = r.W / 2 + r.fa / 2 - r.z.w5 - 5 - 4 * t - 12;
    return 4 * t + std::clamp(lift, 0.0, std::max(most, 0.0));
}

double NotchFoot(const InsertRow& r, double X) {
    if (!(NotchBottom(r) < -r.n)) return X - 1.5 * r.t;
    // Its lower leg falls at 45 degrees from (px, Y1 - I) and meets the cut first.
    const double px = X - r.G - r.I + r.h.rho - 2 * r.h.c45;
    return px + (r.Y1 - r.I + r.n);
}

void HoleWithNotch(const Pen& pen, const InsertRow& r, double X, double rx, double ry) {
    const ReliefHoles& h = r.h;
    const double t = r.t, G = r.G, I = r.I, Y1 = r.Y1, c45 = h.c45, rho = h.rho;
    pen.Arc(kKnife, X, h.Yc, rho, r.K, 135);
    pen.Line(kKnife, X + h.cK, h.Yc + h.sK, rx, ry);
    pen.Line(kKnife, X - c45, h.Yc + c45, X - G - I + rho - 2 * c45, Y1 - I);
    const double bottom = NotchBottom(r);
    if (bottom < -r.n) {
        pen.Line(kKnife, X - G - I + rho - 2 * c45, Y1 - I, NotchFoot(r, X), -r.n);
        return;
    }
    pen.Line(kKnife, X - G - I + rho - 2 * c45, Y1 - I, X - 1.5 * t, bottom);
    pen.Line(kKnife, X - 1.5 * t, bottom, X - 1.5 * t, -r.n);
}

void LockingInsertPass(const Pen& base, const InsertRow& r, double Xreal, double sx, double shorter,
                       double lift) {
    const Pen pen = base.Mirrored(sx, 1.0);
    const double X = sx * Xreal;
    const ReliefHoles& h = r.h;
    const InsertSizes& z = r.z;
    const double W = r.W, H = r.H, L = r.L, t = r.t, fa = r.fa, n = r.n, Yc = h.Yc;
    const double w5 = z.w5, l = X - W / 2, e = X + W / 2 + fa / 2;
    const double xk = X + h.cK + TanD(r.K) * (Yc + h.sK - (3 * t + lift));
    pen.Line(kKnife, l, 0, l + n, -n);
    pen.Line(kKnife, l + n, -n, NotchFoot(r, X), -n);
    HoleWithNotch(pen, r, X, xk, 3 * t + lift);
    pen.Line(kCutCrease, l, 0, X - r.G / 2 - r.I + 0.375 * t - h.c45,
             r.Y1 - r.G / 2 - r.I + 0.375 * t - h.c45);
    // The long panel's insert piece ends in a cut leaning h15 over its first h35. On a board
    // thick for the width the cut would run into the locking slot beside it (its outer edge at
    // l + w5 + 5, its top at -25): it then leans less, passing the slot's top a board's
    // thickness clear of it.
    double h15 = z.h15;
    const double slotEdge = l + w5 + 5, down = (25 - n) / z.h35;
    if (X - 4 * t - h15 * (1 - down) < slotEdge && down < 1)
        h15 = std::clamp((X - 4 * t - slotEdge - t) / (1 - down), 0.0, z.h15);
    pen.Line(kKnife, X - 4 * t - h15, -n, X - 4 * t, -n - z.h35);
    pen.Line(kKnife, X - 4 * t, -n - z.h35, X - 4 * t, -H);
    pen.Line(kKnife, X - 4 * t, -H, r.nearlySquare ? X - r.far : X - L - fa + W / 2 + shorter, -H);
    pen.Line(kCrease, l, 0, l, -25);
    pen.Line(kCrease, l, -H + 25, l, -H);
    pen.Line(kKnife, l + w5, -25, l - 3.5, -25);
    pen.Arc(kKnife, l - 3.5, -27.5, 2.5, 90, 270);
    pen.Line(kKnife, l + w5 - 3, -30, l - 3.5, -30);
    pen.Arc(kKnife, l + w5, -30, 5, 0, 90);
    pen.Arc(kKnife, l + w5 - 3, -33, 3, 0, 90);
    pen.Line(kKnife, l + w5 + 5, -30, l + w5 + 5, -H + 30);
    pen.Line(kKnife, l + w5, -33, l + w5, -H + 33);
    pen.Line(kKnife, l + w5, -H + 25, l - 3.5, -H + 25);
    pen.Arc(kKnife, l - 3.5, -H + 27.5, 2.5, 90, 270);
    pen.Line(kKnife, l + w5 - 3, -H + 30, l - 3.5, -H + 30);
    pen.Arc(kKnife, l + w5, -H + 30, 5, 270, 360);
    pen.Arc(kKnife, l + w5 - 3, -H + 33, 3, 270, 360);
    // The end panel's piece and its tab, lifted with its flap's crease.
    const double u = lift;
    pen.Line(kCrease, e, -25 + u, e, -25 - z.h3 + u);
    pen.Line(kKnife, e, -25 - z.h3 + u, e, -H + z.h3 + u);
    pen.Line(kCrease, e, -H + z.h3 + u, e, -H + u);
    pen.Line(kKnife, xk, 3 * t + u, e - w5, 3 * t + u);
    pen.Line(kKnife, e - w5, 3 * t + u, e - w5, -20 + u);
    pen.Line(kKnife, e - w5, -20 + u, e + 3.5, -20 + u);
    pen.Arc(kKnife, e + 3.5, -22.5 + u, 2.5, 270, 90);
    pen.Line(kKnife, e + 3.5, -25 + u, e - w5 - 5, -25 + u);
    int stored = pen.Line(kKnife, e - w5 - 5, -25 + u, e - w5 - 5, -t + u);
    const double xt = X + TabEnd(r, lift);
    stored += pen.Line(kKnife, e - w5 - 5, -t + u, xt, -t + u);
    stored += pen.Line(kKnife, xt, -t + u, xt, -H + u);
    RoundInsertCorner(base, r, X, sx, stored, lift);
}

void TubeGlueFlap(const Pen& pen, double A, double Y1, double yTop, double foot) {
    if (foot > 0) pen.Line(kKnife, A, Y1, A, Y1 + foot);
    pen.Line(kKnife, A, Y1 + foot, 0, Y1 + foot + A);
    pen.Line(kKnife, 0, Y1 + foot + A, 0, yTop - A * TanD(15));
    pen.Line(kKnife, 0, yTop - A * TanD(15), A, yTop);
}

}  // namespace models::corrugated
