// "NORLO_SpareParts_02" and "NORLO_SpareParts_05": a one-piece box with double end walls locked
// by tabs, a front wall, a back wall and a lid with side flaps and a front wall with two ears:
// hook-shaped ears (02) or rounded sectors about the foot of the ear's crease (05).
#include <algorithm>
#include <cmath>
#include <optional>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/corrugated/NorloShared.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

using doc::CPunkt;

constexpr double kRad = 180.0 / 3.141592653589793;
// The smallest fillet under the hook ear's top edge worth cutting.
constexpr double kFilletLeast = 0.5;

bool Finite(CPunkt p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

CPunkt Plus(CPunkt a, double k, double dx, double dy) {
    return {a.x + k * dx, a.y + k * dy};
}

struct Box {
    double L, W, H, B, t, td, THK, u;
    int n;
    double xa, wA, xf, xs, xw, xv, xe, xc, xF, xm, yb, yf, yk, yl, yt, rr, q1, q2, P, D75;
    bool narrow;
    CPunkt rb, rf;

    explicit Box(const FluteInputs& in)
        : L(in.L), W(in.W), H(in.H), B(in.B), t(in.t), td(in.td), THK(in.THK) {
        // The dialog keeps count C at 1 or 2; any other value is taken as 1.
        n = in.nC == 2 ? 2 : 1;
        u = (n - 1) * t;
        xa = L / 2 - t / 2;
        wA = B + td + (n + 1) * t;
        xf = xa - B - t - u;
        xs = xa - B - u;
        xw = L / 2 + H - 1.5 * t;
        xv = L / 2 + H + B - t / 2 + 2 * td + u;
        // The lining, from the rim down to the bottom, is H - t - td long: on a board typed
        // thinner than its flute's outer layers td is below nothing and the lining would run
        // past the bottom it stands on, into its board; it is no longer than the end wall then.
        xe = td < 0 ? xv + H - t : L / 2 + 2 * H + B - 1.5 * t + td + u;
        xc = L / 2 - B - 2.5 * t - THK - td - u;
        xF = std::min(xc + W / 2, xc + H - t - td);
        xm = L / 2 - B / 2 - t;
        yb = W / 2 - t;
        yf = W / 2 + H - 2 * t - td;
        yk = W / 2 + H - 2 * t;
        yl = 1.5 * W + H - 3 * t;
        yt = 1.5 * W + 2 * H - 4 * t;
        rr = 20;
        if (H < 40 || W < 80) rr = 15;
        if (H < 27 || W < 60) rr = 10;
        if (H < 21 || W < 50) rr = 8;
        if (H < 13 || W < 45) rr = 5;
        q1 = std::sqrt(std::max(0.0, 2 * t - 1));
        q2 = std::sqrt(std::max(0.0, 2 * t * td - td * td));
        P = xe + 1.5 * t;
        narrow = false;
        const double Q = n == 1 ? (W - 3 * t) / 2 + xf : (W - 3 * t) + xf;
        if (Q < P) {
            P = Q;
            narrow = P < xv;
            if (xw - 1 < P && P < xv) P = xw - 1;
        }
        D75 = B + 1.5 * t + (P - xw) * TanDeg(7.5);
        rb = {xc + t - 1, yk + t - td};
        rf = {xc + t - 1, yl - t + td};
    }
};

// The lid's side flap on the right (drawn through a pen mirrored for the left): back edge rising
// outwards at 15 degrees from the back relief, outer edge on xF, front edge falling outwards at
// 30 degrees towards the front relief, corners of radius r.
void SideFlap(const Pen& e, const Box& g, double r) {
    const double t = g.t, xF = g.xF;
    const CPunkt h0 = Plus(g.rb, t, -SinDeg(15), CosDeg(15));
    const CPunkt j0 = Plus(g.rf, t, -SinDeg(30), -CosDeg(30));
    const double Y1 = h0.y + (xF - h0.x) * doc::kTan15;
    const double Y2 = j0.y - (xF - j0.x) * TanDeg(30);
    const double ck = Y1 + r * TanDeg(37.5), cl = Y2 - r * TanDeg(30);
    const CPunkt T1{xF - r + r * CosDeg(285), ck + r * SinDeg(285)};
    const CPunkt T4{xF - r + r * CosDeg(60), cl + r * SinDeg(60)};
    e.Line(kKnife, h0.x, h0.y, T1.x, T1.y);
    e.Line(kKnife, xF, ck, xF, cl);
    e.Line(kKnife, j0.x, j0.y, T4.x, T4.y);
    e.Arc(kKnife, xF - r, ck, r, 285, 360);
    e.Arc(kKnife, xF - r, cl, r, 0, 60);
}

// The lid's side crease at xc runs between the reliefs rb and rf, from where it meets the back
// relief's arc (105 to 270 degrees) to where it meets the front one's (95 to 240). On a board
// thinner than about 1.35 (back) or 2 (front) it passes the arc's end: it then ends on the side
// flap's edge leaving that end, at 15 degrees behind and 30 in front.
double SideCreaseFrom(const Box& g) {
    const double t = g.t, onArc = g.rb.y + g.q1;
    if (!(t > 0) || (g.xc - g.rb.x) / t <= CosDeg(105)) return onArc;
    const CPunkt h0 = Plus(g.rb, t, -SinDeg(15), CosDeg(15));
    return std::max(onArc, h0.y + (g.xc - h0.x) * doc::kTan15);
}
double SideCreaseTo(const Box& g) {
    const double t = g.t, onArc = g.rf.y - g.q1;
    if (!(t > 0) || (g.xc - g.rf.x) / t <= CosDeg(120)) return onArc;
    const CPunkt j0 = Plus(g.rf, t, -SinDeg(30), -CosDeg(30));
    return std::min(onArc, j0.y - (g.xc - j0.x) * TanDeg(30));
}

// The centre of the circle through three points; none when they lie on one line.
std::optional<CPunkt> CircleCentre(CPunkt a, CPunkt b, CPunkt c) {
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (!(std::fabs(d) > 1e-12)) return std::nullopt;
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const CPunkt o{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                   (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
    if (!Finite(o)) return std::nullopt;
    return o;
}

// The angle of p seen from o, as the three-point arc takes it: in [0, 360).
double AngleFrom(CPunkt o, double r, CPunkt p) {
    double a = std::acos(std::clamp((p.x - o.x) / r, -1.0, 1.0)) * kRad;
    if (p.y < o.y) a = -a;
    if (a < 0) a += 360;
    return a;
}

// Whether the anticlockwise sweep from a to b passes c (all in [0, 360)).
bool SweepPasses(double a, double b, double c) {
    const double span = std::fmod(b - a + 720, 360), at = std::fmod(c - a + 720, 360);
    return at <= span;
}

// The hook ear's outer curve, leaving the hook's point p1 (of radius 2t) at lean degrees above
// the horizontal, and its fillet under the top edge yt - t/2: its radius R, the fillet's rF,
// whether the curve was raised to just reach the top edge, and whether the fillet ends a board's
// thickness out past the bevel at xm + t/2 (clear).
struct OuterCurve {
    double R = 0, rF = 0, lean = 15;
    bool raised = false, clear = false;
};
OuterCurve HookOuterCurve(CPunkt p1, double H, double t, double yt, double xm, double lean,
                          double fillet, double span) {
    OuterCurve o;
    o.lean = lean;
    double R5 = 5 * H / 4;
    const double reach = (yt - 0.5 * t - p1.y - 2 * t * SinDeg(lean)) / (1 - SinDeg(lean));
    const bool raised = reach > R5;
    if (raised) R5 = reach;
    double rF = fillet, yf5 = yt - 0.5 * t - rF;
    // Where the fillet under the top edge meets it for a curve of radius R, if it does.
    auto filletAt = [&](double R, bool atLeastTouch) -> std::optional<CPunkt> {
        const CPunkt c = Plus(p1, R - 2 * t, -CosDeg(lean), -SinDeg(lean));
        const double dy = yf5 - c.y, rr = R - rF;
        double disc = rr * rr - dy * dy;
        if (atLeastTouch) disc = std::max(0.0, disc);
        if (!(disc >= 0 && rr > 0)) return std::nullopt;
        return CPunkt{c.x + std::sqrt(disc), yf5};
    };
    // The ear's top edge runs from the bevel at xm + t/2 out to the fillet. A curve that meets
    // it inside the crease xm (one raised to reach the top, or a low ear on a wide front) cuts
    // into the lid's front wall, and one meeting it inside the bevel's end (on very thick
    // board) leaves the edge running back along the fillet: the curve is taken larger, its
    // centre further along its leaning line, until the fillet lies a board's thickness out
    // past the bevel.
    const double least = xm + t / 2 + t;
    bool clear = true;
    if (std::optional<CPunkt> f = filletAt(R5, raised); f && f->x < xm + t / 2 + 0.05) {
        double lo = R5, hi = R5 + span;
        const std::optional<CPunkt> far = filletAt(hi, false);
        if (far && far->x >= least) {
            for (int k = 0; k < 60; ++k) {
                const double mid = (lo + hi) / 2;
                const std::optional<CPunkt> m = filletAt(mid, false);
                (m && m->x >= least ? hi : lo) = mid;
            }
            R5 = hi;
        } else {
            // A low ear on thick board: no curve keeps the whole fillet clear of the crease.
            // The fillet takes the largest radius that still ends it that far out.
            auto withFillet = [&](double r) {
                rF = r;
                yf5 = yt - 0.5 * t - r;
                return filletAt(R5, false);
            };
            const std::optional<CPunkt> tiny = withFillet(kFilletLeast);
            if (tiny && tiny->x >= least) {
                double good = kFilletLeast, bad = fillet;
                for (int k = 0; k < 60; ++k) {
                    const double mid = (good + bad) / 2;
                    const std::optional<CPunkt> m = withFillet(mid);
                    (m && m->x >= least ? good : bad) = mid;
                }
                withFillet(good);
            } else {
                withFillet(fillet);
                clear = false;
            }
        }
    }
    o.R = R5, o.rF = rF, o.raised = raised, o.clear = clear;
    return o;
}

// The hook's point for an ear drawn from the reach H.
CPunkt HookPoint(const Box& g, double H) {
    return {g.xc + H - 4.5 * g.t, g.yl + 3 * g.t};
}

// The hook ear's outer curve for an ear drawn from the reach H. The curve of radius 5H/4 leaves
// the hook at 15 degrees and reaches the top edge only while H is below about 68t (a thin board
// and a tall box leave it short, and the ear open); it is then taken just large enough to reach
// it, where the fillet shrinks to nothing (HookOuterCurve). An ear narrower than the lid front is
// high (one drawn short of W) leans in too far at 15 degrees to reach the top edge past the
// bevel whatever its curve: it leaves the hook steeper, by the least whole degrees that bring
// the fillet out there, the fillet no wider than half of what the ear reaches past the bevel's
// board.
OuterCurve EarCurve(const Box& g, double H) {
    const double t = g.t, yt = g.yt, xm = g.xm;
    const CPunkt p1 = HookPoint(g, H);
    const OuterCurve at15 = HookOuterCurve(p1, H, t, yt, xm, 15, 5 * t, 20 * std::max(H, 10 * t));
    OuterCurve curve = at15;
    const double width = p1.x + 2 * t - (xm + 1.5 * t);
    const double narrowFillet = std::clamp(width / 2, kFilletLeast, 5 * t);
    for (int lean = 14; !curve.clear && lean >= 0; --lean)
        curve =
            HookOuterCurve(p1, H, t, yt, xm, lean, narrowFillet, 20 * std::max(yt - p1.y, 10 * t));
    return curve.clear ? curve : at15;
}

// Sample 02's hook-shaped ear of the lid front wall, on the right.
void HookEar(const Pen& e, const Box& g) {
    const double t = g.t, xc = g.xc, yl = g.yl, yt = g.yt, xm = g.xm;
    // The ear folds in along the end wall: drawn from the lid's depth H, it would stand through
    // the back wall of a box deeper than it is wide. Its hook and curves are drawn from how far
    // it reaches, H or, on such a box, four boards short of W; but never under ten boards, the
    // least a hook draws from (its arc through p1, p2 and p3 rises only past eight), and from H
    // where no curve so drawn reaches the top edge past the bevel (a box many times deeper than
    // wide).
    double H = std::min(g.H, std::max(g.W - 4 * t, 10 * t));
    OuterCurve curve = EarCurve(g, H);
    if (!curve.clear && H < g.H) H = g.H, curve = EarCurve(g, H);
    const CPunkt rf = g.rf;
    const CPunkt p1 = HookPoint(g, H), p2{xc + H / 2 - 1.25 * t, yl + 2 * t + H / 8},
                 p3{xc + 2 * t, yl + 3 * t};
    const std::optional<CPunkt> c3 = CircleCentre(p1, p2, p3);
    double r3 = 0, a0 = 0;
    if (c3) {
        r3 = doc::Distance(*c3, p1);
        const double b1 = AngleFrom(*c3, r3, p1), b3 = AngleFrom(*c3, r3, p3);
        a0 = SweepPasses(b1, b3, AngleFrom(*c3, r3, p2)) ? b1 : b3;
    }
    // The tangent from the front relief's centre to the ear circle shrunk by 3t: where the
    // circle on the diameter from rf to c3 meets it, the point with the larger y.
    std::optional<double> VA;
    CPunkt T;
    if (c3 && r3 - 3 * t > 0) {
        const doc::CLuk shrunk(kKnife, c3->x, c3->y, r3 - 3 * t, 0, 360);
        const doc::CLuk thales(kKnife, (rf.x + c3->x) / 2, (rf.y + c3->y) / 2,
                               doc::Distance(rf, *c3) / 2, 0, 360);
        CPunkt i1, i2;
        doc::Flag ok = 0;
        doc::IntersectCircles(i1, i2, shrunk, thales, &ok);
        if (ok && Finite(i1) && Finite(i2)) {
            T = i2.y > i1.y ? i2 : i1;
            VA = doc::VectorAngle(T.x - rf.x, T.y - rf.y);
        }
    }
    if (VA) e.Arc(kKnife, rf.x, rf.y, t, *VA + 90, 240);
    const double lean = curve.lean;
    if (c3) e.Arc(kKnife, p1.x, p1.y, 2 * t, a0 + 180, 360 + lean);
    if (c3 && VA) e.Arc(kKnife, c3->x, c3->y, r3 - 2 * t, a0, *VA + 90);
    const double R5 = curve.R, rF = curve.rF, yf5 = yt - 0.5 * t - rF;
    const CPunkt c5 = Plus(p1, R5 - 2 * t, -CosDeg(lean), -SinDeg(lean));
    const double dy = yf5 - c5.y, rr5 = R5 - rF;
    double disc = rr5 * rr5 - dy * dy;
    if (curve.raised) disc = std::max(0.0, disc);
    std::optional<CPunkt> f5;
    if (disc >= 0 && rr5 > 0) f5 = CPunkt{c5.x + std::sqrt(disc), yf5};
    if (f5 && Finite(*f5)) {
        const double phi = std::atan((f5->x - c5.x) / (f5->y - c5.y)) * kRad;
        e.Arc(kKnife, c5.x, c5.y, R5, lean, 90 - phi);
        e.Arc(kKnife, f5->x, f5->y, rF, 90 - phi, 90);
    }
    std::optional<double> Ym;
    if (VA) {
        const CPunkt a = Plus(T, t, -SinDeg(*VA), CosDeg(*VA));
        const CPunkt b = Plus(rf, t, CosDeg(*VA + 90), SinDeg(*VA + 90));
        e.Line(kKnife, a.x, a.y, b.x, b.y);
        if (std::fabs(b.x - a.x) > 1e-9) Ym = a.y + (xm - a.x) * (b.y - a.y) / (b.x - a.x);
    }
    if (Ym) e.Line(kCrease, xm, *Ym, xm, yt);
    e.Line(kKnife, xm, yt, xm + t / 2, yt - t / 2);
    if (f5) e.Line(kKnife, xm + t / 2, yt - t / 2, f5->x, yt - t / 2);
}

// Sample 05's corner radius of the side flaps and of the ear's fillets, by H - t.
double Radius05(const Box& g) {
    const double h = g.yt - g.yl;
    return h >= 40 ? 10.0 : h >= 15 ? 5.0 : 3.0;
}

// Sample 05's rounded ear on the right: a rim about the foot of the lid front wall's side crease,
// a base line rising outwards at 5 degrees from the front relief, and one fillet between them
// (free) or a vertical outer edge between two fillets.
void SectorEar(const Pen& e, const Box& g) {
    const double t = g.t, td = g.td, W = g.W, xm = g.xm, yl = g.yl, yt = g.yt;
    const double gr = Radius05(g), hh = g.H - t - td, a = yt - yl;
    const CPunkt Cm{xm, yl}, rf = g.rf;
    auto VA = [&](CPunkt q) { return doc::VectorAngle(q.x - Cm.x, q.y - Cm.y); };
    const double under = (hh - gr) * (hh - gr) - (gr + td) * (gr + td);
    const double sg = std::sqrt(std::max(0.0, under));
    const bool free = W / 2 - t >= sg + gr;
    const double xo = std::min(xm + sg + gr / 2, xm + W / 2 + t);

    // The top corner, ended where its line meets the rim.
    CPunkt I1{xm + td, yt - td};
    const double disc = 2 * hh * hh - a * a;
    if (disc >= 0) {
        const double s1 = (a - std::sqrt(disc)) / 2;
        I1 = {xm + s1, yt - s1};
    }
    // The base line: (xm + sg, yl + td) to (xc + t - 1, yl + td) turned by 5 degrees about rf,
    // its second end then Tf on the front relief.
    doc::CLinia base(kKnife, xm + sg, yl + td, rf.x, yl + td);
    {
        const double c = CosDeg(5), s = SinDeg(5);
        auto turn = [&](double x, double y) {
            return CPunkt{rf.x + (x - rf.x) * c - (y - rf.y) * s,
                          rf.y + (x - rf.x) * s + (y - rf.y) * c};
        };
        const CPunkt p = turn(base.x1, base.y1), q = turn(base.x2, base.y2);
        base = doc::CLinia(kKnife, p.x, p.y, q.x, q.y);
    }
    const doc::CLuk guide(5, Cm.x, Cm.y, hh - gr, -90, 90);
    std::optional<CPunkt> F1, F2, F;
    CPunkt baseFoot{base.x1, base.y1};
    const double lift = gr / CosDeg(5);
    const doc::CLinia above(kKnife, base.x1, base.y1 + lift, base.x2, base.y2 + lift);
    auto foot = [&](CPunkt c) { return Plus(c, gr, CosDeg(275), SinDeg(275)); };
    if (!free) {
        const double dx = xo - gr - xm, h2 = (hh - gr) * (hh - gr) - dx * dx;
        if (h2 >= 0) F1 = CPunkt{xo - gr, yl + std::sqrt(h2)};
        const doc::CLinia post(kKnife, xo - gr, yt, xo - gr, yl);
        doc::Flag ok = 0;
        const CPunkt c = doc::IntersectLines(above, post, &ok);
        if (ok) F2 = c;
    } else {
        CPunkt i1, i2;
        doc::Flag ok = 0, on1 = 0, on2 = 0;
        doc::IntersectSegmentArc(i1, i2, above, guide, &ok, &on1, &on2);
        if (ok) F = on2 ? i2 : i1;
    }
    if (F2) baseFoot = foot(*F2);
    if (F) baseFoot = foot(*F);

    e.Line(kKnife, xm, yt, I1.x, I1.y);
    if (!free && F1 && F2) e.Line(kKnife, xo, F1->y, xo, F2->y);
    const std::optional<CPunkt> rimEnd = free ? F : F1;
    if (rimEnd) e.Arc(kKnife, Cm.x, Cm.y, hh, VA(*rimEnd), VA(I1));
    e.Line(kKnife, baseFoot.x, baseFoot.y, base.x2, base.y2);
    if (!free) {
        if (F1) e.Arc(kKnife, F1->x, F1->y, gr, 0, VA(*F1));
        if (F2) e.Arc(kKnife, F2->x, F2->y, gr, 275, 360);
    } else if (F) {
        e.Arc(kKnife, F->x, F->y, gr, 275, VA(*F));
    }
    e.Arc(kKnife, rf.x, rf.y, t, 95, 240);
    const double bx = base.x2 - base.x1;
    if (std::fabs(bx) > 1e-12) {
        const double Ym = base.y1 + (xm - base.x1) * (base.y2 - base.y1) / bx;
        e.Line(kCrease, xm, Ym, xm, yt);
    }
}

void Draw(doc::CVeltranoDoc& d, bool sectors) {
    const FluteInputs in(d);
    const Box g(in);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double t = g.t, td = g.td, xa = g.xa, xw = g.xw, xv = g.xv, xe = g.xe, xc = g.xc;
    const double xs = g.xs, xf = g.xf, xm = g.xm, yb = g.yb, yf = g.yf, yk = g.yk, yl = g.yl;
    const double yt = g.yt, P = g.P, xi = xa - g.wA;
    const LockSlots row = LockSlots::Along(g.W, in.nB);
    const double eB = row.e;

    for (double sg : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(sg, 1.0);
        LockSlotColumn(e, row, xa, xi, xe, t);
        e.Line(kCrease, xw, -(yb + t / 2), xw, yb + t / 2);
        e.Line(kCrease, xv, -(yb - td), xv, yb - td);
        e.Line(kKnife, P, yk - td, xc + t - 1, yk - td);
        e.Arc(kKnife, g.rb.x, g.rb.y, t, 105, 270);
        e.Line(kCrease, xs, yk - td, xs, yb);
        e.Line(kCrease, xf, -yb, xf, -yf);
        e.Line(kCrease, xc, SideCreaseFrom(g), xc, SideCreaseTo(g));
        SideFlap(e, g, sectors ? Radius05(g) : g.rr);
        if (sectors)
            SectorEar(e, g);
        else
            HookEar(e, g);
        e.Line(kKnife, xs, yb, xa, yb + t / 2);
        e.Line(kKnife, xf, -yb, xa, -(yb + t / 2));
        for (double mu : {-1.0, 1.0}) {
            const Pen c = e.Mirrored(1.0, mu);
            c.Line(kKnife, xa, yb + t / 2, xw, yb + t / 2);
            c.Line(kKnife, xw, yb + t / 2, xv, yb - td);
            c.Line(kKnife, xv, yb - td, xe, yb - td);
            c.Line(kKnife, xe, yb - td, xe, eB);
            c.Line(kCrease, xa, eB, xa, yb + t / 2);
            if (g.narrow) {
                c.Line(kKnife, P, yf, P, yb + t / 2);
            } else {
                c.Line(kKnife, P, yf, P, yb + g.D75);
                // The corner between the end wall's short edge (xw, from yb + t/2 up by t +
                // td) and its top edge is rounded by B + t. Where that rounding would reach
                // past the short edge (or leave less than 0.03 mm of it: a piece that short
                // lies along the rounding's end within the die's tolerance, a doubled cut), it
                // takes the radius that starts it at the edge's foot, and the short edge goes.
                const double yc = yb + 1.5 * t + td, yv = yb + t / 2, len = yc - yv;
                const double ux = P - xw, uy = g.D75 - 1.5 * t - td, ul = std::hypot(ux, uy);
                const double half = ul > 0 ? std::acos(std::clamp(-uy / ul, -1.0, 1.0)) / 2 : 0;
                const double reach = std::tan(half) > 0 ? (g.B + t) / std::tan(half) : 0;
                if (ul > 0 && len > 0 && reach > len - 0.03 && len * std::tan(half) > 0) {
                    const double r = len * std::tan(half);
                    const CPunkt on{xw + len * ux / ul, yc + len * uy / ul};
                    c.Line(kKnife, on.x, on.y, P, yb + g.D75);
                    c.Arc(kKnife, xw + r, yv, r, std::atan2(on.y - yv, on.x - xw - r) * kRad, 180);
                } else {
                    const int before = d.GetLineCount();
                    c.Line(kKnife, xw, yb + 1.5 * t + td, P, yb + g.D75);
                    c.Line(kKnife, xw, yb + 1.5 * t + td, xw, yb + t / 2);
                    const int count = d.GetLineCount();
                    if (count == before + 2)
                        FilletWithArc(d, d.GetLine(count - 1), d.GetLine(count - 2), g.B + t);
                }
            }
        }
    }
    const double xq = xc + t - 1 - g.q2;
    pen.Line(kCutCrease, -xs, yb, xs, yb);
    pen.Line(kCutCrease, -xf, -yb, xf, -yb);
    pen.Line(kKnife, -P, -yf, P, -yf);
    pen.Line(kCutCrease, xq, yk, -xq, yk);
    pen.Line(kCutCrease, xq, yl, -xq, yl);
    pen.Line(kKnife, -xm, yt, xm, yt);

    pen.DimensionChainX(-0.3 * g.W, {-xe, -xv, -xw, -xa, xa, xw, xv, xe});
    pen.DimensionChainY(0.3 * g.L, {-yf, -yb, yb, yk, yl, yt});
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, false);

    PutSparePartsHints(d, g.xF, 2 * P, yb + yk - 3 * td);
}

void NorloSpareParts02(doc::CVeltranoDoc& d) {
    Draw(d, false);
}
void NorloSpareParts05(doc::CVeltranoDoc& d) {
    Draw(d, true);
}

}  // namespace

void RegisterNorloSpareParts0205Samples(SampleRegistry& r) {
    r.Add(19, {"FLUTE NORLO_SpareParts_02", kContained}, &NorloSpareParts02);
    r.Add(22, {"FLUTE NORLO_SpareParts_05", kContained}, &NorloSpareParts05);
}

}  // namespace models::corrugated
