// Bag-fold tube boxes: a glue flap and the panels L, W, L, W, a tuck lid with a thumb lip on one
// L panel and the matching slit with a thumb notch on the other, perforated gussets on both W
// panels, and one of three bottoms: relief circles (_01, _04), an angled lock (_02, _05) or a
// slotted tuck flap (_03, _06). The variants _04 to _06 carry the lid on the second L panel.
#include <algorithm>
#include <cmath>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/folding/Samples.h"
#include "models/folding/Tracked.h"
#include "models/folding/TubeBottom.h"

namespace models::folding {

namespace {

enum class Bottom { Relief, AngledLock, SlottedTuck };

// Where the relief circles of radius 3t cross the bottom crease: sqrt(2.75) t from the fold.
constexpr double kReliefCross = 1.6583123952;

struct Tube : TubeFrame {
    double H, B, dn, D, E, F, K;
    double yt, y1, y2, y3, yF, ym;
    double lidL, lidR, slitL, slitR, c, cs;
    double rho, R, phi, sigma;
    double m1, m3;
};

double Rad(const TubeFrame& b, double degrees) {
    return degrees * b.pi / 180;
}
double Deg(const TubeFrame& b, double radians) {
    return radians * 180 / b.pi;
}

Tube Measure(doc::CVeltranoDoc& d, bool lidOnSecond) {
    const Inputs in(d);
    Tube b{};
    b.pi = d.m_dPi;
    b.L = in.L, b.W = in.W, b.H = in.H, b.t = in.t;
    b.A = in.P('A'), b.B = in.P('B'), b.dn = in.P('C'), b.D = in.P('D'), b.E = in.P('E');
    b.F = in.P('F'), b.N = in.P('N'), b.K = in.P('K');
    b.x1 = b.A + b.L, b.x2 = b.x1 + b.W, b.x3 = b.x2 + b.L, b.x4 = b.x3 + b.W;
    b.xe = b.x3 + b.W - b.t;
    b.yb = -b.H / 2, b.yt = b.H / 2;
    b.y1 = b.yt + 4 * b.t, b.y2 = b.y1 + b.D, b.y3 = b.y2 + b.E;
    b.yF = b.yb + b.F, b.ym = (b.yt + b.yb + b.F) / 2;
    if (lidOnSecond) {
        b.lidL = b.x2, b.lidR = b.x3, b.slitL = b.A, b.slitR = b.x1;
    } else {
        b.lidL = b.A, b.lidR = b.x1, b.slitL = b.x2, b.slitR = b.x3;
    }
    b.c = (b.lidL + b.lidR) / 2, b.cs = (b.slitL + b.slitR) / 2;
    // On a low tube the lid's depth D to the lip's crease is less than the thumb lip's arc dips
    // below that crease ((B/2) tan 10 degrees): the arc would run through the lid's hinge
    // crease. The lip (and the slit that takes it) is then narrowed to leave a board's
    // thickness between them.
    const double dip = (b.B / 2) * std::tan(Rad(b, 10));
    if (dip > b.D - doc::kDieTolerance && b.D > b.t) b.B = 2 * (b.D - b.t) / std::tan(Rad(b, 10));
    b.rho = (b.B / 2) / std::tan(Rad(b, 20));
    b.R = b.rho / std::cos(Rad(b, 20));
    b.phi = Deg(b, std::asin((b.B / 2 + 2) / b.R));
    b.sigma = std::sqrt(b.R * b.R - (b.dn / 2) * (b.dn / 2));
    b.m1 = (b.x1 + b.x2) / 2, b.m3 = b.x3 + b.W / 2;
    return b;
}

// The tuck lid with its thumb lip, the slit with the thumb notch, and the top edges.
void TopClosure(Tracked& k, const Tube& b) {
    const double t = b.t, yt = b.yt;
    k.Line(kCrease, b.lidL, b.y1, b.lidR, b.y1);
    k.Line(kCrease, b.lidL, b.y2, b.c - b.B / 2, b.y2);
    k.Line(kCrease, b.c + b.B / 2, b.y2, b.lidR, b.y2);
    k.Arc(kKnife, b.c, b.y2 + b.rho, b.R, 250, 290);
    k.Line(kKnife, b.lidL, yt, b.lidL, b.y3 - 5);
    k.Line(kKnife, b.lidL + 5, b.y3, b.lidR - 5, b.y3);
    k.Line(kKnife, b.lidR, yt, b.lidR, b.y3 - 5);
    k.Arc(kKnife, b.lidL + 5, b.y3 - 5, 5, 90, 180);
    k.Arc(kKnife, b.lidR - 5, b.y3 - 5, 5, 0, 90);
    const double ys = b.y1 - b.D + b.rho;
    k.Arc(kKnife, b.cs, ys, b.R, 270 - b.phi, 270 + b.phi);
    k.Arc(kKnife, b.cs, ys - b.sigma, b.dn / 2, 180, 360);
    k.Line(kKnife, b.x1, yt, b.x1 + b.W / 2, yt - 3 * t);
    k.Line(kKnife, b.x2, yt, b.x1 + b.W / 2, yt - 3 * t);
    k.Line(kKnife, b.slitL, yt, b.slitR, yt);
    k.Line(kKnife, b.x3, yt, b.x3 + b.W / 2, yt - 3 * t);
    k.Line(kKnife, b.xe, yt, b.x3 + b.W / 2, yt - 3 * t);
}

// The glue-flap crease (cut in two at yF - 1 to yF; G is the upper part) and the panel folds,
// from yb + t/2 or, on the slotted tuck bottom, from yb.
int Folds(Tracked& k, const Tube& b, double from) {
    k.Line(kCrease, b.A, b.yb, b.A, b.yF - 1);
    const int G = k.Line(kCrease, b.A, b.yF, b.A, b.yt);
    for (double x : {b.x1, b.x2, b.x3}) k.Line(kCrease, x, from, x, b.yt);
    return G;
}

struct GlueFlap {
    int J, V;
};

// The glue flap, cut in two at yF - 1 to yF; its lower corner cut at 15 degrees, or at 45
// degrees from a point t beyond the corner on the angled lock bottom.
GlueFlap GlueFlapEdges(Tracked& k, const Tube& b, bool cut45) {
    const double A = b.A, t = b.t, g = kTan15Rounded7 * A;
    // The lower part's free edge starts at x0, where a 45-degree cut that would run past the
    // part's top (F below A + 1 on a low tube) meets it.
    double x0 = 0;
    if (cut45 && b.yb + A > b.yF - 1 && b.yF - 1 > b.yb) {
        x0 = b.yb + A - (b.yF - 1);
        k.Line(kKnife, A + t, b.yb - t, x0, b.yF - 1);
    } else if (cut45) {
        k.Line(kKnife, A + t, b.yb - t, 0, b.yb + A);
        k.Line(kKnife, 0, b.yb + A, 0, b.yF - 1);
    } else {
        k.Line(kKnife, A, b.yb, 0, b.yb + g);
        k.Line(kKnife, 0, b.yb + g, 0, b.yF - 1);
    }
    k.Line(kKnife, x0, b.yF - 1, A, b.yF - 1);
    GlueFlap f;
    f.J = k.Line(kKnife, A, b.yF - 1, A, b.yF);
    f.V = k.Line(kKnife, 0, b.yF, 0, b.yt - g);
    k.Line(kKnife, 0, b.yt - g, A, b.yt);
    return f;
}

// The gusset perforations of both W panels, then the glue flap's cut Z parallel to the last
// gusset diagonal and 1 away from it, and the trims against it and the end edge X.
void GussetsAndTrims(Tracked& k, const Tube& b, int G, const GlueFlap& f, int X) {
    // Two W panels, L + W apart; a tube of no length has none (the stepping would not end).
    if (!(b.L + b.W > 0)) return;
    int Bp = -1, Dg = -1;
    for (double x : {b.m1, b.m1 + b.L + b.W}) {
        k.Line(kPerforation, x, b.ym, x, b.yt - 3 * b.t);
        Bp = k.Line(kPerforation, x - b.W / 2, b.yF, x + b.W / 2, b.yF);
        k.Line(kPerforation, x - b.W / 2, b.yF, x, b.ym);
        Dg = k.Line(kPerforation, x + b.W / 2, b.yF, x, b.ym);
    }
    const doc::CLinia* dg = k.L(Dg);
    const double kx = dg ? doc::LineLength(*dg) / (dg->y2 - dg->y1) : 0;
    const int Z = k.Line(kKnife, b.A + kx, b.yF, b.A + kx - b.W / 2, b.ym);
    bool ok1 = false, ok2 = false, ok3 = false;
    const doc::CPunkt P1 = k.Cross(f.V, Z, &ok1);
    const doc::CPunkt P2 = k.Cross(f.J, Z, &ok2);
    const doc::CPunkt P3 = k.Cross(X, Dg, &ok3);
    if (ok1) {
        k.SetStart(f.V, {k.Point(f.V, 1).x, P1.y});
        k.SetEnd(Z, P1);
    }
    if (ok2) {
        k.SetEnd(f.J, {k.Point(f.J, 2).x, P2.y});
        k.SetStart(G, {k.Point(G, 1).x, P2.y});
        k.SetStart(Z, P2);
    }
    if (ok3) k.SetStart(Dg, P3);
    if (k.L(Bp)) k.SetEnd(Bp, {b.xe, k.Point(Bp, 2).y});
}

void Finish(doc::CVeltranoDoc& d, double step1, double step4, double step5, double step10,
            double step13, double xe) {
    const Die die = DieOf(d, 0);
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = step1;
    st[2] = xe;
    st[4] = step4;
    st[5] = step5;
    st[10] = step10;
    st[12] = step4;
    st[13] = step13;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

// The width chain along y = yb + H/5 and the height chains by the lid's side.
void WidthChain(const Sketch& s, const Tube& b) {
    const double y = b.yb + b.H / 5;
    const double xs[] = {0, b.A, b.x1, b.x2, b.x3, b.xe};
    for (int i = 0; i < 5; ++i) s.Dimension(xs[i], y, xs[i + 1], y);
}

void HeightChains(const Sketch& s, const Tube& b, bool lidOnSecond, double low) {
    const double xa = b.x1 - b.W / 5, xb = b.x3 - b.W / 5;
    if (!lidOnSecond) {
        s.Dimension(xa, b.yb, xa, b.y1);
        s.Dimension(xa, b.y1, xa, b.y2);
        s.Dimension(xa, b.y2, xa, b.y3);
        s.Dimension(xb, low, xb, b.yb);
        s.Dimension(xb, b.yb, xb, b.yt);
    } else {
        s.Dimension(xa, b.yb, xa, b.yt);
        s.Dimension(xb, low, xb, b.yb);
        s.Dimension(xb, b.yb, xb, b.y1);
        s.Dimension(xb, b.y1, xb, b.y2);
        s.Dimension(xb, b.y2, xb, b.y3);
    }
}

void ReliefTube(doc::CVeltranoDoc& d, bool lidOnSecond) {
    d.m_nCurrentLayer = 0;
    const Tube b = Measure(d, lidOnSecond);
    Tracked k(d, true);
    TopClosure(k, b);
    const int G = Folds(k, b, b.yb + b.t / 2);
    const GlueFlap f = GlueFlapEdges(k, b, false);
    const int X = k.Line(kKnife, b.xe, b.yt, b.xe, b.yb);
    k.Line(kKnife, b.x4 - 3 * b.t, b.yb - 3 * b.t, b.xe, b.yb);
    const ReliefDepths depth = ReliefMeasures(b);
    ReliefBottom(k, b, depth);
    GussetsAndTrims(k, b, G, f, X);

    WidthChain(k.Pen(), b);
    HeightChains(k.Pen(), b, lidOnSecond, b.yb - depth.M);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    const double step5 = depth.s + b.W > b.L + b.A ? -die.minY - depth.yB : -2 * die.minY;
    Finish(d, die.Height(), b.yt + b.y3, step5, 2 * b.x2, -die.minY - depth.yB, b.xe);
}

// The angled lock bottom (variants _02 and _05).
void AngledLockTube(doc::CVeltranoDoc& d, bool lidOnSecond) {
    d.m_nCurrentLayer = 0;
    const Tube b = Measure(d, lidOnSecond);
    Tracked k(d, true);
    const double W = b.W, L = b.L, t = b.t, A = b.A, N = b.N, K = b.K, yb = b.yb;
    const double x1 = b.x1, x2 = b.x2, x3 = b.x3, xe = b.xe;
    const double M = W / 2 + N;
    const double e = t > 0.7 ? 4 : 3;
    const double s45 = std::sin(Rad(b, 45)), c45 = std::cos(Rad(b, 45)), t45 = std::tan(Rad(b, 45));
    const double u = 3 * t * s45 + (-2.5 * t + 3 * t * c45) / t45;
    const double t5 = std::tan(Rad(b, 5));
    const double v = t5 * (M - t);
    const double w = t5 * (M - 2.5 * t + 3 * t * std::sin(Rad(b, 5)));
    const double q1 = std::sqrt(2.0) * 1.5 * t;
    const double q2 = std::sqrt(2.0) * 3 * t - 2.5 * t + 6;
    const double q3 = std::sqrt(2.0) * 1.5 * t + yb - 2.5 * t;
    const double sK = std::sin(Rad(b, K)), cK = std::cos(Rad(b, K));
    const double hK = -2.5 * t + 3 * t * sK + W / 2;
    const double dK = std::tan(Rad(b, K)) * hK;
    const double z = (W - u) / 2 - 6;
    const double yr = yb - 12 + 4 * t - u;
    const float tan225 = static_cast<float>(std::tan(b.pi / 8));
    const double j4 = 4 * static_cast<double>(tan225);
    const double j8 = static_cast<double>(std::sqrt(8.0f * tan225 * tan225));
    const double yc = yb - 2.5 * t, r = 3 * t;

    TopClosure(k, b);
    for (double X : {x1, x3}) {
        const double x0 = X - W / 2, y0 = yb - W / 2;
        k.Line(kCrease, x0, y0, x0 + z / 3, y0 + z / 3);
        k.Line(kKnife, x0 + z / 3, y0 + z / 3, x0 + 2 * z / 3, y0 + 2 * z / 3);
        k.Line(kCrease, x0 + 2 * z / 3, y0 + 2 * z / 3, x0 + z, y0 + z);
    }
    const int G = Folds(k, b, yb + t / 2);
    const GlueFlap f = GlueFlapEdges(k, b, true);
    const int X = k.Line(kKnife, xe, b.yt, xe, yb);
    if (L > W) {
        k.Line(kKnife, A + L / 2, yb - W / 2, x1 - W / 2, yb - W / 2);
        k.Line(kKnife, (x2 + x3) / 2, yb - W / 2, x3 - W / 2, yb - W / 2);
    }
    // Left parts of the L panels' bottoms.
    k.Line(kKnife, A + t, yb - t, A + t + v, yb - M);
    k.Line(kKnife, A + t + v, yb - M, A + L / 4, yb - M);
    k.Line(kKnife, A + L / 4, yb - M, A + L / 2, yb - W / 2 - e);
    k.Line(kKnife, A + L / 2, yb - W / 2 - e, A + L / 2, yb - W / 2);
    k.Arc(kKnife, x2, yc, r, 5, 135);
    const double mid = (x2 + x3) / 2;
    k.Line(kKnife, x2 + r * std::cos(Rad(b, 5)), yc + r * std::sin(Rad(b, 5)), x2 + t + w, yb - M);
    k.Line(kKnife, x2 + t + w, yb - M, mid - L / 4, yb - M);
    k.Line(kKnife, mid - L / 4, yb - M, mid, yb - W / 2 - e);
    k.Line(kKnife, mid, yb - W / 2 - e, mid, yb - W / 2);
    // Right parts: the locking hooks.
    for (double Xr : {x1, x3}) {
        k.Line(kKnife, Xr - W / 2, yb - W / 2, Xr - W / 2 + N, yb - M);
        k.Line(kKnife, Xr - W / 2 + N, yb - M, Xr - 4 * t, yb - M);
        k.Line(kKnife, Xr - 4 * t, yb - M, Xr - 4 * t, yr - j4);
        k.Arc(kKnife, Xr - 4 * t - 4, yr - j4, 4, 0, 45);
        k.Line(kKnife, Xr - 4 * t - j8, yr + j8, Xr - q2, yb - 6);
        k.Line(kKnife, Xr - q2, yb - 6, Xr - q1, q3);
    }
    // The W panels' bottoms, their inner edges tangent to the relief arcs at angle K.
    const double xk = 3 * t * cK;
    k.Arc(kKnife, x1, yc, r, K, 135);
    k.Line(kKnife, x1 + xk, yb - W / 2 + hK, x1 + xk + dK, yb - W / 2);
    k.Line(kKnife, x1 + xk + dK, yb - W / 2, x2 - W / 2 - u, yb - W / 2);
    k.Line(kKnife, x2 - W / 2 - u, yb - W / 2, x2 - q1, q3);
    k.Arc(kKnife, x3, yc, r, K, 135);
    k.Line(kKnife, x3 + xk, yb - W / 2 + hK, x3 + xk + dK, yb - W / 2);
    k.Line(kKnife, x3 + xk + dK, yb - W / 2, xe - W / 2, yb - W / 2);
    k.Line(kKnife, xe - W / 2, yb - W / 2, xe, yb);

    const double c3 = kReliefCross * t;
    k.Line(kCrease, A, yb, x1 - c3, yb);
    k.Line(kCrease, x1 + c3, yb, x2 - c3, yb);
    k.Line(kCrease, x2 + c3, yb, x3 - c3, yb);
    k.Line(kCrease, x3 + u, yb, xe, yb);
    GussetsAndTrims(k, b, G, f, X);

    WidthChain(k.Pen(), b);
    HeightChains(k.Pen(), b, lidOnSecond, yb - M);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    const double step13 = W == L ? -die.minY - yb + W / 2 : -2 * die.minY;
    Finish(d, die.Height(), b.yt + b.y3, -2 * die.minY, 2 * x2, step13, xe);
}

// The slot length of the tuck flaps by the panel length.
double SlotLength(double L) {
    if (L <= 60) return 6;
    if (L <= 90) return 7;
    if (L <= 110) return 8;
    if (L <= 140) return 10;
    return 12;
}

// The slotted tuck bottom (variants _03 and _06): a bottom panel and a tuck flap on the second
// L panel, dust flaps on both W panels.
void SlottedTuckTube(doc::CVeltranoDoc& d, bool lidOnSecond) {
    d.m_nCurrentLayer = 0;
    {
        doc::ModelParams p(d);
        p.SL = SlotLength(p.L);
    }
    const double S = doc::ModelParams(d).SL;
    const Tube b = Measure(d, lidOnSecond);
    Tracked k(d, true);
    const double W = b.W, t = b.t, N = b.N, h = b.H / 2;
    const double x1 = b.x1, x2 = b.x2, x3 = b.x3, xe = b.xe;
    const double b1 = t + h, b2 = b1 + W - t - 0.5, b3 = b2 + N, b5 = h + (b3 - h) / 2;
    const double r = N + 1;
    const double dN = t + r - std::sqrt(r * r - (N - t - 0.5) * (N - t - 0.5));
    const double theta = Deg(b, std::asin((N - t - 0.5) / r));
    const double e = t > 0.7 ? 4 : 3;
    const double S1 = S + 1;
    const double g = std::tan(Rad(b, 15)) * (b5 - h - S1) + t + e;

    TopClosure(k, b);
    const int G = Folds(k, b, -h);
    const GlueFlap f = GlueFlapEdges(k, b, false);
    const int X = k.Line(kKnife, xe, h, xe, -h);
    k.Line(kKnife, xe, -h, xe, -h - S1 + e);

    k.Line(kKnife, x2, -h, x2, -b1 - W);
    k.Line(kKnife, x2, -b1 - W, x2 + S, -b1 - W);
    k.Line(kKnife, x2 + S, -b1 - W, x2 + S, -(b2 - 2 * t));
    k.Line(kKnife, x3, -h, x3, -b1 - W);
    k.Line(kKnife, x3, -b1 - W, x3 - S, -b1 - W);
    k.Line(kKnife, x3 - S, -b1 - W, x3 - S, -(b2 - 2 * t));
    k.Line(kKnife, x2 + dN, -b3, x3 - dN, -b3);
    k.Arc(kKnife, x2 + t + r, -b1 - W, r, 180, 180 + theta);
    k.Arc(kKnife, x3 - t - r, -b1 - W, r, -theta, 0);

    k.Line(kKnife, x1 + t, -h - S1 + e, x1 + t, -h);
    k.Line(kKnife, x1 + t, -h, b.A, -h);
    k.Line(kKnife, x2, -h, x2 - e, -h - e);
    k.Line(kKnife, x2 - e, -h - e, x2 - e - 4 * t, -b5);
    k.Line(kKnife, x2 - e - 4 * t, -b5, x1 + g, -b5);
    k.Line(kKnife, x1 + g, -b5, x1 + t + e, -h - S1);
    k.Line(kKnife, x1 + t + e, -h - S1, x1 + t, -h - S1 + e);

    k.Line(kKnife, x3, -h, x3 + e, -h - e);
    k.Line(kKnife, x3 + e, -h - e, x3 + e + 4 * t, -b5);
    k.Line(kKnife, x3 + e + 4 * t, -b5, xe - g + t, -b5);
    k.Line(kKnife, xe - g + t, -b5, xe - e, -h - S1);
    k.Line(kKnife, xe - e, -h - S1, xe, -h - S1 + e);

    k.Line(kCrease, x2, -b1, x3, -b1);
    k.Line(kCrease, x2 + S, -b2, x3 - S, -b2);
    k.Line(kCrease, x1 + t, -h, x2, -h);
    k.Line(kCrease, x3, -h, xe, -h);
    GussetsAndTrims(k, b, G, f, X);

    const Sketch& s = k.Pen();
    WidthChain(s, b);
    const double xa = x1 - W / 5;
    if (!lidOnSecond) {
        s.Dimension(xa, -h, xa, b.y1);
        s.Dimension(xa, b.y1, xa, b.y2);
        s.Dimension(xa, b.y2, xa, b.y3);
        const double xb = x3 - b.L / 5;
        s.Dimension(xb, -b3, xb, -b2);
        s.Dimension(xb, -b2, xb, -b1);
        s.Dimension(xb, -b1, xb, h);
    } else {
        s.Dimension(xa, -h, xa, h);
        const double xb = x3 - W / 5;
        s.Dimension(xb, -b3, xb, -b2);
        s.Dimension(xb, -b2, xb, -b1);
        s.Dimension(xb, -b1, xb, b.y1);
        s.Dimension(xb, b.y1, xb, b.y2);
        s.Dimension(xb, b.y2, xb, b.y3);
    }
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    double step1 = die.Height();
    if (!lidOnSecond) step1 = std::fmax(b.y3 + h, b3 + h);
    Finish(d, step1, h + b.y3, b3 + b5, x1 + x2, h + b3, xe);
}

void Tube01(doc::CVeltranoDoc& d) {
    ReliefTube(d, false);
}
void Tube02(doc::CVeltranoDoc& d) {
    AngledLockTube(d, false);
}
void Tube03(doc::CVeltranoDoc& d) {
    SlottedTuckTube(d, false);
}
void Tube04(doc::CVeltranoDoc& d) {
    ReliefTube(d, true);
}
void Tube05(doc::CVeltranoDoc& d) {
    AngledLockTube(d, true);
}
void Tube06(doc::CVeltranoDoc& d) {
    SlottedTuckTube(d, true);
}

}  // namespace

ReliefDepths ReliefMeasures(const TubeFrame& b) {
    ReliefDepths r{};
    r.M = b.W / 2 + b.N;
    r.s = b.L / 4 > b.W / 2 ? b.W / 2 : 0.275 * b.L;
    if (b.W / 4 > r.M - r.s) r.s = r.M - b.W / 4;
    r.yB = r.M - r.s > 25 ? b.yb - 25 - r.s : b.yb - r.M;
    return r;
}

void ReliefBottom(Tracked& k, const TubeFrame& b, const ReliefDepths& depth) {
    const double W = b.W, t = b.t, A = b.A, x1 = b.x1, x2 = b.x2, x3 = b.x3, x4 = b.x4, yb = b.yb;
    const double M = depth.M, s = depth.s, yB = depth.yB;
    const double g = (yb - yB - s) * std::tan(Rad(b, 15));
    const double alpha = std::trunc(Deg(b, std::atan((yb - yB) / (W / 2))));
    const double ta = std::tan(Rad(b, alpha)), sa = std::sin(Rad(b, alpha)),
                 ca = std::cos(Rad(b, alpha));
    const double yr = yb - 2.5 * t, r = 3 * t;

    // The glue flap lines the last W panel inside, its board at the corner: the first tab's side
    // starts a board in from the glue flap's crease, so that the tab closes past that board.
    k.Line(kKnife, A, yb, A + t, yb);
    k.Line(kKnife, A + t, yb, A + s, yb - W / 2);
    k.Line(kKnife, A + s, yb - W / 2, A + s, yb - M + 4);
    const int relief1 = k.Arc(kKnife, x1, yr, r, 0, 180);
    // The tangent from P to the relief circle at x1, on its left side.
    const doc::CPunkt P(x1 - s, yb - W / 2);
    const double tau = std::sqrt(std::pow(doc::Distance(P, {x1, yr}), 2) - r * r);
    const doc::CLuk circle(0, x1, yr, r, 0, 360), around(0, P.x, P.y, tau, 0, 360);
    doc::CPunkt q1, q2;
    doc::Flag met = 0;
    if (AllFinite({tau})) doc::IntersectCircles(q1, q2, circle, around, &met);
    const doc::CPunkt Q = q1.x < q2.x ? q1 : q2;
    if (met) {
        k.SetAngles(relief1, 0, 180 - Deg(b, std::asin((Q.y - yr) / r)));
        k.Line(kKnife, Q, P);
    }
    k.Line(kKnife, P.x, P.y, x1 - s, yb - M + 4);
    k.Arc(kKnife, A + s + 4, yb - M + 4, 4, 180, 270);
    k.Line(kKnife, A + s + 4, yb - M, x1 - s - 4, yb - M);
    k.Arc(kKnife, x1 - s - 4, yb - M + 4, 4, 270, 360);

    // The first W panel's flap; its tip edge T1 meets the tangent T2 of the relief circle at x2.
    const double m1 = (x1 + x2) / 2, m3 = x3 + W / 2;
    k.Line(kKnife, x1 + 3 * t, yr, x1 + 3 * t, yB);
    k.Line(kKnife, x1 + 3 * t, yB, m1 - t + g - 4 * 1.3032253729, yB);
    k.Arc(kKnife, m1 - t + g - 4 * 1.3032253729, yB + 4, 4, 270, 15);
    k.Line(kKnife, m1 - t + g - 4 * 0.3372995466, yB + 4 * 1.2588190451, m1 - t, yb - s);
    const int T1 = k.Line(kKnife, m1 - t, yb - s, x2, yb - 7.5 * t);
    const doc::CPunkt S(x2 - r * sa, yr + r * ca);
    const int T2 = k.Line(kKnife, S.x, S.y, S.x - 100, S.y - 100 * ta);
    k.Join(T1, 2, T2, 2);
    k.Arc(kKnife, x2, yr, r, 0, 90 + alpha);

    // The second L panel's flap, between the relief circles at x2 and x3.
    k.Line(kKnife, x2 + 3 * t, yr, x2 + 3 * t, yb - M);
    k.Line(kKnife, x2 + 3 * t, yb - M, x2 + s - t - 4, yb - M);
    k.Arc(kKnife, x2 + s - t - 4, yb - M + 4, 4, 270, 360);
    k.Line(kKnife, x2 + s - t, yb - M + 4, x2 + s - t, yb - W / 2);
    k.Line(kKnife, x2 + s - t, yb - W / 2, x3 - s + t, yb - W / 2);
    k.Arc(kKnife, x3, yr, r, 90 - alpha, 180);
    k.Line(kKnife, x3 - 3 * t, yr, x3 - 3 * t, yb - M);
    k.Line(kKnife, x3 - 3 * t, yb - M, x3 - s + t + 4, yb - M);
    k.Arc(kKnife, x3 - s + t + 4, yb - M + 4, 4, 180, 270);
    k.Line(kKnife, x3 - s + t, yb - M + 4, x3 - s + t, yb - W / 2);

    // The last W panel's flap, the mirror image of the first one's.
    k.Line(kKnife, x4 - 3 * t, yb - 3 * t, x4 - 3 * t, yB);
    k.Line(kKnife, x4 - 3 * t, yB, m3 + t - g + 4 * 1.3032253729, yB);
    k.Arc(kKnife, m3 + t - g + 4 * 1.3032253729, yB + 4, 4, 165, 270);
    k.Line(kKnife, m3 + t - g + 4 * 0.3372995466, yB + 4 * 1.2588190451, m3 + t, yb - s);
    const int T3 = k.Line(kKnife, m3 + t, yb - s, x3, yb - 7.5 * t);
    const doc::CPunkt S2(x3 + r * sa, yr + r * ca);
    const int T4 = k.Line(kKnife, S2.x, S2.y, S2.x + 100, S2.y - 100 * ta);
    k.Join(T3, 2, T4, 2);

    const double c3 = kReliefCross * t;
    // Where the relief circles at x2 and x3 stop short of the crease (alpha under about 34
    // degrees, a bottom flat for its width), the tangents T2 and T4 cross it instead, nearer
    // the fold: the creases beside them end on them.
    double end2 = x2 - c3, start4 = x3 + c3;
    if (ta > 0 && S.y > yb) end2 = std::min(end2, S.x - (S.y - yb) / ta);
    if (ta > 0 && S2.y > yb) start4 = std::max(start4, S2.x + (S2.y - yb) / ta);
    k.Line(kCrease, A + t, yb, x1 - c3, yb);
    k.Line(kCrease, x1 + c3, yb, end2, yb);
    k.Line(kCrease, x2 + c3, yb, x3 - c3, yb);
    k.Line(kCrease, start4, yb, b.xe, yb);
}

void RegisterBagFoldTubeSamples(SampleRegistry& r) {
    r.Add(53, {"FOLDING Kormat Beutelschachtel_01", kContains}, Tube01);
    r.Add(54, {"FOLDING Kormat Beutelschachtel_02", kContains}, Tube02);
    r.Add(55, {"FOLDING Kormat Beutelschachtel_03", kContains}, Tube03);
    r.Add(56, {"FOLDING Kormat Beutelschachtel_04", kContains}, Tube04);
    r.Add(57, {"FOLDING Kormat Beutelschachtel_05", kContains}, Tube05);
    r.Add(58, {"FOLDING Kormat Beutelschachtel_06", kContains}, Tube06);
}

}  // namespace models::folding
