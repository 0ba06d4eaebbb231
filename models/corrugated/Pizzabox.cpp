// "Pizzabox_01" and "_02": one-piece folding pizza boxes. From left to right a lid front flap,
// the lid, the back wall with two vent holes, the bottom and the front wall; the corners of lid
// and bottom are cut at 45 degrees so that the closed box is octagonal, each corner wall a
// gusset on three creases with a lock slot. _02 adds a locking tongue on the lid front flap, lock
// cuts in the crease before it and notches in the front wall's edge that receive them.
#include <algorithm>
#include <cmath>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/Points.h"
#include "doc/Records.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

struct Octagon {
    double L, W, H, t, A, B;
    double r2, b, c, hB, hL, xB1, xB2, xB3, xT1, xT2, xT3, yB, yT, yS, eB, eT, kB, kT, u, v;

    explicit Octagon(const FluteInputs& in)
        : L(in.L), W(in.W), H(in.H), t(in.t), A(in.A), B(in.B), r2(std::sqrt(2.0)) {
        const double tan225 = std::tan(doc::kPi / 8);
        b = B / r2;
        c = (B + 2 * t * tan225 - 4 * t) / r2;
        hB = H - t / 2, hL = H - 1.5 * t;
        xB1 = (t + H) / 2, xB2 = xB1 + W + t, xB3 = xB2 + hB;
        xT1 = -xB1, xT2 = xT1 - W - 2 * t, xT3 = xT2 - hL;
        yB = (t + L) / 2, yT = yB + t, yS = yB + hB;
        const double qB = (hB + b / 2) * r2 - 2 * H - 4 * t;
        const double qT = (hL + c / 2) * r2 - 2 * H - 2 * t;
        eB = 2 * qB / r2, eT = 2 * qT / r2;
        // A corner edge too short for the walls would make the end walls' corner cuts negative
        // and the outline cross itself at the corners (a loose chip cut out); the corners are
        // then square. The lock slot across the first gusset crease is a board thick at least:
        // on walls lower still its length came out negative, the crease pieces beside it
        // overlapping.
        if (eB < 0) eB = 0;
        if (eT < 0) eT = 0;
        const double pB = std::max((2 * qB + 3 * t) / r2, t);
        const double pT = std::max((2 * qT + 3 * t) / r2, t);
        kB = (b - pB) / 2, kT = (c - pT) / 2;
        u = t / r2, v = 1.5 * t / r2;
    }
};

// Step 1 without the lines at xT3, xB3 and xT2 (which _02 draws otherwise): the creases at xT1,
// xB1 and xB2.
void InnerCreases(const Pen& pen, const Octagon& o) {
    pen.Line(kCrease, o.xT1, -o.yT, o.xT1, o.yT);
    pen.Line(kCrease, o.xB1, -o.yT, o.xB1, o.yT);
    pen.Line(kCrease, o.xB2, -o.yB + o.b, o.xB2, o.yB - o.b);
}

// A gusset crease (x1, s y1) to (x2, s y2). A wall too low for the gusset's folds on a thick board
// (3t + H past a bottom wall of H - t/2, at 45 degrees) puts the outer creases beyond the blank's
// edges at xT3, xB3 and yS; they are cut back to those edges, and left out where they lie wholly
// beyond the corner.
void GussetCrease(const Pen& pen, const Octagon& o, double s, double x1, double y1, double x2,
                  double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    double from = 0, to = 1;
    // Each edge keeps the part of the line with p * tau <= q; which edge cut each end back.
    int fromEdge = -1, toEdge = -1;
    const double p[] = {dx, -dx, dy}, q[] = {o.xB3 - x1, x1 - o.xT3, o.yS - y1};
    for (int e = 0; e < 3; ++e) {
        if (p[e] == 0) {
            if (q[e] < 0) return;
            continue;
        }
        const double tau = q[e] / p[e];
        if (p[e] < 0 && tau > from) from = tau, fromEdge = e;
        if (p[e] > 0 && tau < to) to = tau, toEdge = e;
    }
    if (fromEdge < 0 && toEdge < 0) {
        pen.Line(kCrease, x1, s * y1, x2, s * y2);
        return;
    }
    if (from >= to) return;
    auto at = [&](double tau, int edge, double& x, double& y) {
        x = x1 + tau * dx, y = y1 + tau * dy;
        if (edge == 0) x = o.xB3;
        if (edge == 1) x = o.xT3;
        if (edge == 2) y = o.yS;
    };
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (fromEdge >= 0) at(from, fromEdge, ax, ay);
    if (toEdge >= 0) at(to, toEdge, bx, by);
    pen.Line(kCrease, ax, s * ay, bx, s * by);
}

// Steps 2 to 6, the same for both boxes.
void SidesAndEpilogue(doc::CVeltranoDoc& d, const Pen& pen, const Octagon& o) {
    const double t = o.t, H = o.H, r2 = o.r2, b = o.b, c = o.c, u = o.u, v = o.v;
    const double xB1 = o.xB1, xB2 = o.xB2, xB3 = o.xB3, xT1 = o.xT1, xT2 = o.xT2, xT3 = o.xT3;
    const double yB = o.yB, yT = o.yT, yS = o.yS, eB = o.eB, eT = o.eT, kB = o.kB, kT = o.kT;
    for (double s : {-1.0, 1.0}) {
        // The outer edge along the side walls.
        pen.Line(kKnife, xT3, s * (yS - eT), xT3 + eT, s * yS);
        pen.Line(kKnife, xT3 + eT, s * yS, xB3 - eB, s * yS);
        pen.Line(kKnife, xB3 - eB, s * yS, xB3, s * (yS - eB));
        // The side creases.
        pen.Line(kCrease, xT2 + c, s * yT, xT1, s * yT);
        pen.Line(kCrease, xB1 + t, s * yB, xB2 - b, s * yB);
        pen.Line(kCrease, xT2 + c, s * yT, xT2 + c, s * yS);
        pen.Line(kCrease, xB1 + t, s * yB, xB1 + t, s * yS);
        pen.Line(kCrease, xB2 - b, s * yB, xB2 - b, s * yS);
        pen.Line(kCrease, xT3, s * (yT - c), xT2, s * (yT - c));
        pen.Line(kCrease, xB3, s * (yB - b), xB2, s * (yB - b));
        // The cuts between the lid, the back wall and the bottom's side walls.
        pen.Line(kKnife, xT1, s * yS, xT1, s * yT);
        pen.Line(kKnife, xT1, s * yT, xB1, s * yT);
        pen.Line(kKnife, xB1, s * yT, xB1 + t, s * yB);
        // The 45 degree cuts that free the corner gussets.
        pen.Line(kKnife, xT2 + c, s * yT, xT2 + c - yS + yT, s * yS);
        pen.Line(kKnife, xT2, s * (yT - c), xT3, s * (yT - c + yS - yT));
        pen.Line(kKnife, xB2 - b, s * yB, xB2 - b + yS - yB, s * yS);
        pen.Line(kKnife, xB2, s * (yB - b), xB3, s * (yB - b + yS - yB));
        pen.Arc(kKnife, 0, s * o.L / 4, o.A / 2, 0, 360);
        // The lid corner's gusset creases at t (two pieces beside the slot), H and 2t + H.
        const double h1 = H / r2, h2 = (2 * t + H) / r2;
        GussetCrease(pen, o, s, xT2 + c - u, u + yT, xT2 + c - u - kT, u + yT - kT);
        GussetCrease(pen, o, s, xT2 - u + kT, yT - c + u + kT, xT2 - u, yT - c + u);
        GussetCrease(pen, o, s, xT2 + c - h1, h1 + yT, xT2 - h1, yT - c + h1);
        GussetCrease(pen, o, s, xT2 + c - h2, h2 + yT, xT2 - h2, yT - c + h2);
        // The bottom corner's at t, t + H and 3t + H.
        const double g1 = (t + H) / r2, g2 = (3 * t + H) / r2;
        GussetCrease(pen, o, s, xB2 - b + u, u + yB, xB2 - b + u + kB, u + yB - kB);
        GussetCrease(pen, o, s, u + xB2 - kB, yB - b + u + kB, u + xB2, yB - b + u);
        GussetCrease(pen, o, s, xB2 - b + g1, g1 + yB, g1 + xB2, yB - b + g1);
        GussetCrease(pen, o, s, xB2 - b + g2, g2 + yB, g2 + xB2, yB - b + g2);
        // The lock slots, 2.5t wide across the first gusset crease.
        pen.Line(kKnife, xT2 + c - u - kT, s * (u + yT - kT), xT2 - u + kT, s * (yT - c + u + kT));
        pen.Line(kKnife, xT2 + c + v - kT, s * (yT - v - kT), v + xT2 + kT, s * (yT - c - v + kT));
        pen.Line(kKnife, xT2 + c - u - kT, s * (u + yT - kT), xT2 + c + v - kT, s * (yT - v - kT));
        pen.Line(kKnife, xT2 - u + kT, s * (yT - c + u + kT), v + xT2 + kT, s * (yT - c - v + kT));
        pen.Line(kKnife, xB2 - b + u + kB, s * (u + yB - kB), u + xB2 - kB, s * (yB - b + u + kB));
        pen.Line(kKnife, xB2 - b - v + kB, s * (yB - v - kB), xB2 - v - kB, s * (yB - b - v + kB));
        pen.Line(kKnife, xB2 - b + u + kB, s * (u + yB - kB), xB2 - b - v + kB, s * (yB - v - kB));
        pen.Line(kKnife, u + xB2 - kB, s * (yB - b + u + kB), xB2 - v - kB, s * (yB - b - v + kB));
    }
    // 3, 4: the texts, then the extents of what was drawn.
    if (std::isfinite(xB1 + xB2 + xT1 + xT2 + yB)) {
        d.AddText(models::fefco::kDimension, (xB1 + xB2) / 2, yB / 2, 0, 10, 0, 1, "BOTTOM");
        d.AddText(models::fefco::kDimension, (xT2 + xT1) / 2, yB / 2, 0, 10, 0, 1, "TOP");
    }
    d.RecalcLayerExtents();
    // 5: the dimension lines.
    pen.DimensionChainX(-o.L / 8, {xT3, xT2, xT1, xB1, xB2, xB3});
    pen.DimensionChainY((xT2 + xT1) / 2 + o.W / 8, {-yS, -yT, yT, yS});
    pen.DimensionChainY((xB1 + xB2) / 2 + o.W / 8, {-yS, -yB, yB, yS});
    const double a = o.A / (2 * r2);
    pen.Dimension(-a, o.L / 4 - a, a, o.L / 4 + a);
    // 6: the epilogue.
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, (xB1 + xB2) / 2, 0, false);
    PutColumnHintsWithoutSteps(d);
    PutBottomTransport(d);
}

void Pizzabox01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const Octagon o(in);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    pen.Line(kKnife, o.xT3, -o.yS + o.eT, o.xT3, o.yS - o.eT);
    pen.Line(kKnife, o.xB3, -o.yS + o.eB, o.xB3, o.yS - o.eB);
    pen.Line(kCrease, o.xT2, -o.yT + o.c, o.xT2, o.yT - o.c);
    InnerCreases(pen, o);
    SidesAndEpilogue(d, pen, o);
}

void Pizzabox02(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const Octagon o(in);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double xT2 = o.xT2, xT3 = o.xT3, xB3 = o.xB3, hL = o.hL, A = o.A;
    const double lc = o.yT - o.c;
    // 7: the lid front flap's edge, open for the tongue.
    pen.Line(kKnife, xT3, -o.yS + o.eT, xT3, -hL / 2);
    pen.Line(kKnife, xT3, hL / 2, xT3, o.yS - o.eT);
    // 8: the front wall's edge with the two notches that receive the lock cuts.
    pen.Line(kKnife, xB3, -o.yS + o.eB, xB3, -lc / 2 - A / 2);
    pen.Arc(kKnife, xB3, -lc / 2, A / 2, 90, 270);
    pen.Line(kKnife, xB3, -lc / 2 + A / 2, xB3, lc / 2 - A / 2);
    pen.Arc(kKnife, xB3, lc / 2, A / 2, 90, 270);
    pen.Line(kKnife, xB3, lc / 2 + A / 2, xB3, o.yS - o.eB);
    // 9: the tongue, its tip arc joined to the corner points by tangents.
    pen.Line(kKnife, xT3, -hL / 2, xT3 + hL / 2, -hL / 2);
    const int tip = pen.Arc(kKnife, xT3 + 3, 0, 3, 90, 270);
    pen.Line(kKnife, xT3, hL / 2, xT3 + hL / 2, hL / 2);
    if (tip) {
        doc::CLuk& arc = *d.GetLastArc();
        const double pcx = xT3 + hL / 2, pcy = hL / 2;
        const double dx = pcx - arc.cx, dy = pcy - arc.cy;
        doc::CLuk around;
        around.cx = pcx, around.cy = pcy;
        around.radius = std::sqrt(dx * dx + dy * dy - 9);
        around.startAngle = 0, around.endAngle = 360;
        doc::CPunkt p1, p2;
        doc::Flag ok = 0;
        if (std::isfinite(around.radius)) doc::IntersectCircles(p1, p2, arc, around, &ok);
        if (ok) {
            const doc::CPunkt pt = p2.x < p1.x ? p2 : p1;
            pen.Line(kKnife, pcx, pcy, pt.x, pt.y);
            pen.Line(kKnife, pcx, -pcy, pt.x, -pt.y);
            const double phi = doc::VectorAngle(pt.x - (xT3 + 3), pt.y);
            arc.startAngle = phi;
            arc.endAngle = 360 - phi;
            doc::UpdateArcBounds(arc);
        }
    }
    // 10: the crease before the lid front flap, with the lock cuts.
    pen.Line(kCrease, xT2, -lc, xT2, -lc / 2 - A / 2);
    pen.Arc(kKnife, xT2, -lc / 2, A / 2, 90, 270);
    pen.Line(kCrease, xT2, -lc / 2 + A / 2, xT2, lc / 2 - A / 2);
    pen.Arc(kKnife, xT2, lc / 2, A / 2, 90, 270);
    pen.Line(kCrease, xT2, lc / 2 + A / 2, xT2, lc);
    InnerCreases(pen, o);
    SidesAndEpilogue(d, pen, o);
}

}  // namespace

void RegisterPizzaboxSamples(SampleRegistry& r) {
    r.Add(25, {"FLUTE Pizzabox_01", kContained}, &Pizzabox01);
    r.Add(26, {"FLUTE Pizzabox_02", kContained}, &Pizzabox02);
}

}  // namespace models::corrugated
