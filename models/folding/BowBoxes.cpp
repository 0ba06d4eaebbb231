// The bow boxes: a tube of four walls L, W, L, W behind a glue flap, closed at the top by a bow
// of half-round flaps on the L walls and interlocking hook flaps on the W walls; the bottom is
// closed by tabs (Schleifenbox_01) or by a crash lock (Schleifenbox_02).
#include <cmath>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"
#include "models/folding/Tracked.h"
#include "models/folding/TubeBottom.h"

namespace models::folding {

namespace {

// Computes the sizes of a carton blank once, draws its outline and creases from them, then stores
// the offsets for laying out copies. Measure fills one Bow that the drawing steps share; x runs
// from the glue flap's free edge at 0 to xe, and y = 0 is the walls' mid-height. Top takes the Bow
// as writable because it may lower rq between the two W walls. Both models draw the top, the folds
// and their own bottom before Dimensions, which recalculates the extents; the values for
// m_aNestData are worked out after that.
struct Bow : TubeFrame {
    double H, XA, yt, g, r0, r1, k, yH, yT, e, rh, rf, rq, bN;
};

Bow Measure(doc::CVeltranoDoc& d) {
    // Parameter H is set for the dialog's next showing; the drawing does not use it.
    {
        doc::ModelParams p(d);
        ParamField(p, 'H') = 10 * static_cast<double>(p.Thickness) + 13;
    }
    const Inputs in(d);
    Bow b{};
    b.pi = d.m_dPi;
    b.L = in.L, b.W = in.W, b.H = in.H, b.t = in.t, b.A = in.P('A'), b.N = in.P('N');
    const double L = b.L, W = b.W, t = b.t;
    b.XA = b.A;
    // The last wall ends one board thickness early, so xe, not x4, is the blank's right edge.
    b.x1 = b.A + L, b.x2 = b.x1 + W, b.x3 = b.x2 + L, b.x4 = b.x3 + W, b.xe = b.x4 - t;
    b.yb = -b.H / 2, b.yt = b.H / 2;
    // The factor is tan 15°, so the flap's ends taper by 15 degrees: A = 15 gives g = 4.02.
    b.g = b.A * 0.2679492;
    b.r0 = L / 2 - 2 * t;
    // The flap's height is W - 10 cut to a whole number, but at most its half-width r0. With L =
    // 100 and t = 0.5, r0 is 49: W = 40 gives 30, W = 80 gives 49. Top compares the two for exact
    // equality, so the cap must hand over r0 itself.
    b.r1 = std::trunc(W - 10) < b.r0 ? std::trunc(W - 10) : b.r0;
    b.k = t > 0.7 ? 4 : 3;
    b.yH = b.yt + L / 2;
    b.yT = b.yt + L / 2 + std::trunc(0.4 * W);
    // Whole part of W / 20, held within 2 to 10: W = 30 gives 2, W = 60 gives 3, W = 240 gives 10.
    b.e = std::trunc(W / 20);
    if (b.e < 2) b.e = 2;
    if (b.e > 10) b.e = 10;
    b.rh = std::trunc(W / 4);
    b.rf = std::trunc(0.18 * W);
    b.rq = b.rf;
    b.bN = W / 2 + b.N;
    return b;
}

// Rounds the corner where lines a and b cross with a fillet arc of radius r, each line cut back
// to its tangent point; with r of 0 or less both lines' ends nearer the crossing move to it.
void Fillet(Tracked& k, int a, int b, double r) {
    doc::CLinia *la = k.L(a), *lb = k.L(b);
    if (!la || !lb || !std::isfinite(r)) return;
    if (r <= 0) {
        doc::Flag crossing = 0;
        const doc::CPunkt p = doc::IntersectLines(*la, *lb, &crossing);
        if (!crossing) return;
        // Returns the point number that SetPoint expects, 1 for the start and 2 for the end; a tie
        // picks the end.
        auto nearer = [&](const doc::CLinia& l) {
            return std::hypot(l.x1 - p.x, l.y1 - p.y) < std::hypot(l.x2 - p.x, l.y2 - p.y) ? 1 : 2;
        };
        // Both ends are chosen before either line is changed.
        const int wa = nearer(*la), wb = nearer(*lb);
        k.SetPoint(a, wa, p);
        k.SetPoint(b, wb, p);
        return;
    }
    // The fillet is worked out on copies, so that a failed or non-finite result leaves the drawn
    // lines as they were.
    doc::CLinia ca = *la, cb = *lb;
    doc::CLuk arc(kKnife, 0, 0, r, 0, 360);
    doc::Flag ok = 0, on = 0;
    doc::FilletLines(ca, cb, arc, r, &ok, &on);
    // Parallel lines have no corner to round: nothing is added.
    if (!ok || !AllFinite({ca.x1, ca.y1, ca.x2, ca.y2, cb.x1, cb.y1, cb.x2, cb.y2, arc.cx, arc.cy,
                           arc.startAngle, arc.endAngle}))
        return;
    // The arc goes in first; if it can't be had, the lines stay uncut and no gap opens at the
    // corner.
    if (!k.A(k.Arc(kKnife, arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle))) return;
    k.SetStart(a, {ca.x1, ca.y1});
    k.SetEnd(a, {ca.x2, ca.y2});
    k.SetStart(b, {cb.x1, cb.y1});
    k.SetEnd(b, {cb.x2, cb.y2});
}

// The half-round flaps on the L walls and the hook flaps on the W walls.
void Top(Tracked& k, Bow& b) {
    const double L = b.L, W = b.W, t = b.t, yt = b.yt, r0 = b.r0, r1 = b.r1;
    const double h2 = std::sqrt(2.0) / 2;
    for (double c : {(b.XA + b.x1) / 2, (b.x2 + b.x3) / 2}) {
        k.Line(kCrease, c - r0, yt, c + r0, yt);
        k.Line(kKnife, c - L / 2, yt, c - r0, yt);
        if (r1 == r0) {
            k.Arc(kKnife, c, yt, r0, 0, 180);
        } else {
            // A flap lower than its half-width is a half ellipse with half-axes r0 and r1,
            // approximated by three arcs. Each arc passes through ellipse points, here those at
            // 180, 157.5 and 135 degrees (0.92388 and 0.38268 are the cosine and sine of 22.5°).
            // Neighbouring arcs share their end points, which keeps the outline closed.
            k.ArcThrough(kKnife, {c - r0, yt}, {c - 0.9238795325 * r0, yt + 0.3826834324 * r1},
                         {c - h2 * r0, yt + h2 * r1});
            k.ArcThrough(kKnife, {c - h2 * r0, yt + h2 * r1}, {c, yt + r1},
                         {c + h2 * r0, yt + h2 * r1});
            k.ArcThrough(kKnife, {c + r0, yt}, {c + 0.9238795325 * r0, yt + 0.3826834324 * r1},
                         {c + h2 * r0, yt + h2 * r1});
        }
        k.Line(kKnife, c + L / 2, yt, c + r0, yt);
    }
    const double kk = b.k, e = b.e, yH = b.yH, yT = b.yT, rh = b.rh;
    bool first = true;
    for (double c : {(b.x1 + b.x2) / 2, (b.x3 + b.x4) / 2}) {
        // The slot under the hook is kk high, open at the left and closed by a half circle that
        // ends 1 past the wall's middle.
        k.Line(kKnife, c - W / 4 + e, yH, c + 1 - kk / 2, yH);
        k.Arc(kKnife, c + 1 - kk / 2, yH - kk / 2, kk / 2, 270, 90);
        const int h3 = k.Line(kKnife, c - W / 4, yH - kk, c + 1 - kk / 2, yH - kk);
        const int h4 = k.Line(kKnife, c - W / 4, yH - kk, c - W / 2 + 4 * t, yt);
        k.Line(kKnife, c - W / 2, yt, c - W / 2 + 4 * t, yt);
        Fillet(k, h3, h4, b.rf);
        k.Arc(kKnife, c - W / 4 + e, yH + e, e, 180, 270);
        k.Line(kKnife, c - W / 4, yH + e, c - W / 4, yT - rh);
        k.Arc(kKnife, c - W / 4 + rh, yT - rh, rh, 90, 180);
        const int h9 = k.Line(kKnife, c - W / 4 + rh, yT, c + 2, yT);
        // The right side leans in as it rises and is drawn only down from yH; the Fillet call
        // below extends it to the top edge. On the second W wall its foot is at xe, where the
        // blank ends, instead of 4t before the corner.
        const int h10 = first ? k.Line(kKnife, c + W / 4, yH, c + W / 2 - 4 * t, yt)
                              : k.Line(kKnife, c + W / 4, yH, b.xe, yt);
        if (first) {
            // A hook top that meets its edge close to the wall's middle gets a smaller
            // fillet, on both W walls.
            bool ok = false;
            const doc::CPunkt P = k.Cross(h9, h10, &ok);
            // The 4 keeps the fillet clear of the middle. With L = 100, W = 60, t = 0.5, the lines
            // cross 8.76 right of c; rq starts at 10, 10 + 4 exceeds 8.76, so rq becomes
            // trunc(4.76) = 4. A result of 0 or less makes Fillet draw a sharp corner.
            if (ok && b.rq + 4 > P.x - c) b.rq = std::trunc(P.x - c - 4);
        }
        Fillet(k, h9, h10, b.rq);
        first = false;
    }
}

void UpperCreases(Tracked& k, const Bow& b) {
    const double t = b.t, yt = b.yt;
    // The crease spans just the hook flap's foot, whose sides land 4t inside the corners; Top has
    // already cut the left-hand stubs.
    k.Line(kCrease, b.x1 + 4 * t, yt, b.x2 - 4 * t, yt);
    k.Line(kKnife, b.x2 - 4 * t, yt, b.x2, yt);
    k.Line(kCrease, b.x3 + 4 * t, yt, b.xe, yt);
}

void FoldsAndEdges(Tracked& k, const Bow& b, bool cut45) {
    const double t = b.t, yb = b.yb, yt = b.yt;
    k.Line(kCrease, b.XA, yb, b.XA, yt);
    for (double x : {b.x1, b.x2, b.x3}) k.Line(kCrease, x, yb + t / 2, x, yt);
    if (cut45) {
        // Equal steps of A + t in x and y make this edge 45 degrees. It starts at the point where
        // the crash lock's first bottom flap begins.
        k.Line(kKnife, b.XA + t, yb - t, 0, yb + b.A);
        k.Line(kKnife, 0, yb + b.A, 0, yt - b.g);
    } else {
        k.Line(kKnife, b.XA, yb, 0, yb + b.g);
        k.Line(kKnife, 0, yb + b.g, 0, yt - b.g);
    }
    k.Line(kKnife, 0, yt - b.g, b.XA, yt);
    k.Line(kKnife, b.xe, yt, b.xe, yb);
    k.Line(kKnife, b.x4 - 3 * t, yb - 3 * t, b.xe, yb);
}

// The dimension lines, the arcs' boxes, the extents and the overall dimensions.
void Dimensions(doc::CVeltranoDoc& d, const Sketch& s, const Bow& b) {
    const double y = b.yb + b.H / 5;
    const double xs[] = {0, b.XA, b.x1, b.x2, b.x3, b.xe};
    for (int i = 0; i < 5; ++i) s.Dimension(xs[i], y, xs[i + 1], y);
    const double x = b.x3 - b.L / 5;
    s.Dimension(x, b.yb - b.bN, x, b.yb);
    s.Dimension(x, b.yb, x, b.yt);
    // The arcs' boxes are refreshed before the extents are recalculated, and callers ask for DieOf
    // only after this.
    if (doc::LayerGroup* g0 = d.Layer(0))
        for (int i = 0; i < g0->m_aArcs.GetSize(); ++i) doc::UpdateArcBounds(*g0->m_aArcs[i]);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
}

void BowTabBottom(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    Bow b = Measure(d);
    Tracked k(d, true);
    Top(k, b);
    UpperCreases(k, b);
    FoldsAndEdges(k, b, false);
    const ReliefDepths depth = ReliefMeasures(b);
    ReliefBottom(k, b, depth);
    Dimensions(d, k.Pen(), b);

    const Die die = DieOf(d, 0);
    const double yd = depth.yB;
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = die.maxY - yd;
    st[2] = b.xe;
    // For a copy turned upside down about y = 0, this shift brings its hook tips level with the
    // tops of this blank's half-round flaps at yt + r1.
    st[4] = b.yt + die.maxY + b.r1;
    st[5] = depth.s + b.W > b.L + b.A ? -die.minY - yd : -2 * die.minY;
    st[10] = 2 * b.x2;
    st[12] = st[4];
    st[13] = -die.minY - yd;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

void BowCrashLockBottom(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    Bow b = Measure(d);
    Tracked k(d, true);
    const double L = b.L, W = b.W, t = b.t, A = b.A, N = b.N, K = Inputs(d).P('K'), yb = b.yb;
    const double X1 = b.x1, X2 = b.x2, X3 = b.x3, Xe = b.xe, bN = b.bN, kk = b.k;
    auto rad = [&](double degrees) { return degrees * b.pi / 180; };
    const double yD = L / 2 - 1 < bN ? yb - (L / 2 - 1) : yb - bN;
    const double c45 =
        3 * t * std::sin(rad(45)) + (-2.5 * t + 3 * t * std::cos(rad(45))) / std::tan(rad(45));
    const double e1 = std::tan(rad(5)) * (bN - t);
    const double e2 = std::tan(rad(5)) * (bN - 2.5 * t + 3 * t * std::sin(rad(5)));
    const double q1 = std::sqrt(2.0) * 1.5 * t, q2 = std::sqrt(2.0) * 3 * t - 2.5 * t + 6;
    const double yq = std::sqrt(2.0) * 1.5 * t + yb - 2.5 * t, y6 = yb - 6;
    // dK is the height of the arc's end at angle K above the level yb - W / 2, and hK the sideways
    // run over that height, so the flap's side leaves the arc as its tangent.
    const double dK = -2.5 * t + 3 * t * std::sin(rad(K)) + W / 2;
    const double hK = std::tan(rad(K)) * dK;
    const double dd = (W - c45) / 2 - 6;
    const float tau = static_cast<float>(std::tan(rad(22.5)));
    // For a radius of 4 in a 45-degree turn, tau4 = 1.66 is the tangent length and w = 1.17 its
    // share in x and in y. The lines and the arc at X - 4t meet only if these agree with that
    // radius.
    const double w = static_cast<double>(std::sqrt(8.0f * tau * tau));
    const double tau4 = 4 * static_cast<double>(tau);
    const double yc = yb - 12 + 4 * t - c45, yr = yb - 2.5 * t, r = 3 * t;

    Top(k, b);
    UpperCreases(k, b);
    for (double X : {X1, X3}) {
        const double x0 = X - W / 2, y0 = yb - W / 2;
        k.Line(kCrease, x0, y0, x0 + dd / 3, y0 + dd / 3);
        // The diagonal fold's middle third is cut through, the outer thirds are creased.
        k.Line(kKnife, x0 + dd / 3, y0 + dd / 3, x0 + 2 * dd / 3, y0 + 2 * dd / 3);
        k.Line(kCrease, x0 + 2 * dd / 3, y0 + 2 * dd / 3, x0 + dd, y0 + dd);
    }
    FoldsAndEdges(k, b, true);

    // At L = W this edge would have no length, as the middle of the wall is then already W / 2
    // from the corner.
    if (L > W) {
        k.Line(kKnife, A + L / 2, yb - W / 2, X1 - W / 2, yb - W / 2);
        k.Line(kKnife, (X2 + X3) / 2, yb - W / 2, X3 - W / 2, yb - W / 2);
    }
    const double m1 = A + L / 2;
    k.Line(kKnife, A + t, yb - t, A + t + e1, yb - bN);
    k.Line(kKnife, A + t + e1, yb - bN, m1 - L / 4, yb - bN);
    k.Line(kKnife, m1 - L / 4, yb - bN, m1, yb - W / 2 - kk);
    k.Line(kKnife, m1, yb - W / 2 - kk, m1, yb - W / 2);
    const double m3 = (X2 + X3) / 2;
    k.Arc(kKnife, X2, yr, r, 5, 135);
    k.Line(kKnife, X2 + r * std::cos(rad(5)), yr + r * std::sin(rad(5)), X2 + t + e2, yb - bN);
    k.Line(kKnife, X2 + t + e2, yb - bN, m3 - L / 4, yb - bN);
    k.Line(kKnife, m3 - L / 4, yb - bN, m3, yb - W / 2 - kk);
    k.Line(kKnife, m3, yb - W / 2 - kk, m3, yb - W / 2);
    for (double X : {X1, X3}) {
        k.Line(kKnife, X - W / 2, yb - W / 2, X - W / 2 + N, yb - bN);
        k.Line(kKnife, X - W / 2 + N, yb - bN, X - 4 * t, yb - bN);
        k.Line(kKnife, X - 4 * t, yb - bN, X - 4 * t, yc - tau4);
        k.Arc(kKnife, X - 4 * t - 4, yc - tau4, 4, 0, 45);
        k.Line(kKnife, X - 4 * t - w, yc + w, X - q2, y6);
        k.Line(kKnife, X - q2, y6, X - q1, yq);
    }
    const double xk = r * std::cos(rad(K));
    k.Arc(kKnife, X1, yr, r, K, 135);
    k.Line(kKnife, X1 + xk, yb - W / 2 + dK, X1 + xk + hK, yb - W / 2);
    k.Line(kKnife, X1 + xk + hK, yb - W / 2, X2 - W / 2 - c45, yb - W / 2);
    k.Line(kKnife, X2 - W / 2 - c45, yb - W / 2, X2 - q1, yq);
    k.Arc(kKnife, X3, yr, r, K, 135);
    k.Line(kKnife, X3 + xk, yb - W / 2 + dK, X3 + xk + hK, yb - W / 2);
    k.Line(kKnife, X3 + xk + hK, yb - W / 2, Xe - W / 2, yb - W / 2);
    k.Line(kKnife, Xe - W / 2, yb - W / 2, Xe, yb);
    // Half the width of the corner arc at fold level: sqrt(3² - 2.5²) = 1.6583, times t. The
    // creases therefore stop where the cut arcs begin.
    const double c3 = 1.6583123952 * t;
    k.Line(kCrease, A, yb, X1 - c3, yb);
    k.Line(kCrease, X1 + c3, yb, X2 - c3, yb);
    k.Line(kCrease, X2 + c3, yb, X3 - c3, yb);
    k.Line(kCrease, X3 + c45, yb, Xe, yb);
    Dimensions(d, k.Pen(), b);

    const Die die = DieOf(d, 0);
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = die.maxY - yD;
    st[2] = Xe;
    st[4] = b.yt + die.maxY + b.r1;
    // Twice the reach below y = 0: a copy turned upside down and moved this far has its bottom
    // edge touching this one's.
    st[5] = -2 * die.minY;
    st[10] = 2 * X2;
    st[12] = b.yt + die.maxY + b.r1;
    st[13] = W == L ? -die.minY - yb + W / 2 : -2 * die.minY;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

}  // namespace

void RegisterBowBoxSamples(SampleRegistry& r) {
    r.Add(63, {"FOLDING Kormat Schleifenbox_01", kContains}, BowTabBottom);
    r.Add(64, {"FOLDING Kormat Schleifenbox_02", kContains}, BowCrashLockBottom);
}

}  // namespace models::folding
