// Carry-handle boxes: four body panels and a glue flap; the L panels rise into handle panels
// with a grip flap and ears, the W panels into pointed gables with a slot. The bottom is a hook
// bottom or a crash-lock bottom.
#include <cmath>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

struct Box {
    DocTrig tr;
    double L, W, H, t, A, B, C, N, K;
    double x0, x1, x2, x3, x4, xe, k, ytop, Lh, m, yB, e, r;
};

Box BoxOf(const doc::CVeltranoDoc& d, const Inputs& in) {
    Box b{};
    b.tr = DocTrig{d.m_dPi};
    b.L = in.L, b.W = in.W, b.H = in.H, b.t = in.t;
    b.A = in.P('A'), b.B = in.P('B'), b.C = in.P('C'), b.N = in.P('N'), b.K = in.P('K');
    const double L = b.L, W = b.W, A = b.A;
    b.x0 = A, b.x1 = A + L, b.x2 = A + L + W, b.x3 = A + 2 * L + W, b.x4 = A + 2 * L + 2 * W;
    b.xe = b.x4 - b.t;
    b.k = std::trunc(std::sqrt((W / 2) * (W / 2) + (0.23 * W) * (0.23 * W)) + 1);
    b.ytop = b.H / 2 + b.k;
    b.Lh = L - W / 5;
    b.m = std::trunc(0.23 * W);
    b.yB = -b.H / 2 - (W / 2 + b.N);
    b.e = 0.2679492 * A;
    b.r = 1.6583123952 * b.t;
    return b;
}

void Chain(const Sketch& s, std::initializer_list<doc::CPunkt> points) {
    const doc::CPunkt* prev = nullptr;
    for (const doc::CPunkt& p : points) {
        if (prev) s.Line(kKnife, prev->x, prev->y, p.x, p.y);
        prev = &p;
    }
}

// The point of the arc's circle where the tangent from p touches it, on the side of the
// smaller x; none when p lies inside the circle.
bool TangentPoint(const doc::CLuk& arc, doc::CPunkt p, doc::CPunkt& touch) {
    const double dist = doc::Distance(p, {arc.cx, arc.cy});
    const double l = std::sqrt(dist * dist - arc.radius * arc.radius);
    if (!(l > 0) || !std::isfinite(l)) return false;
    const doc::CLuk scratch(0, p.x, p.y, l, 0, 360);
    doc::CPunkt q1, q2;
    doc::Flag ok = 0;
    doc::IntersectCircles(q1, q2, arc, scratch, &ok);
    if (!ok || !AllFinite({q1.x, q1.y, q2.x, q2.y})) return false;
    touch = q2.x < q1.x ? q2 : q1;
    return true;
}

// One ear at the corner q of a handle panel; side -1 the left ear, +1 the right one.
void Ear(const Sketch& s, doc::CPunkt q, double side) {
    auto x = [&](double dx) { return q.x + side * dx; };
    if (side < 0) {
        s.Arc(kKnife, x(2.23931933), q.y + 1.99635892, 3, 158.32215821, -41.71708567);
        s.Line(kKnife, x(5.02714582), q.y + 3.10452113, x(-5.84657671), q.y + 30.4597688);
        s.Arc(kKnife, x(-10.49295419), q.y + 28.61283179, 5, 83.97087774, 158.32215821);
        s.Arc(kKnife, x(-10.86350137), q.y + 32.09316148, 1.5, -5.91663971, 84.08336029);
        s.Line(kKnife, x(-11.9948), q.y + 28.4579, x(-12.35551076), q.y + 31.93853937);
    } else {
        s.Arc(kKnife, x(2.23931933), q.y + 1.99635892, 3, 221.71708567, 21.67784179);
        s.Line(kKnife, x(5.02714582), q.y + 3.10452113, x(-5.84657671), q.y + 30.4597688);
        s.Arc(kKnife, x(-10.49295419), q.y + 28.61283179, 5, 21.67784179, 96.02912226);
        s.Arc(kKnife, x(-10.86350137), q.y + 32.09316148, 1.5, 95.91663971, 185.91663971);
        s.Line(kKnife, x(-11.9948), q.y + 28.4579, x(-12.35551076), q.y + 31.93853937);
    }
}

// The top half, the same for both bottoms: handle panels, gables with their slots, the top
// creases.
void TopHalf(doc::CVeltranoDoc& d, const Box& b) {
    const Sketch s(d);
    const double L = b.L, W = b.W, H = b.H, A = b.A, B = b.B, C = b.C, ytop = b.ytop, Lh = b.Lh;
    for (double cx : {A + L / 2, A + 1.5 * L + W}) {
        s.Line(kKnife, cx - L / 2, H / 2, cx - Lh / 2, ytop);
        s.Line(kKnife, cx + L / 2, H / 2, cx + Lh / 2, ytop);
        s.Arc(kKnife, cx - B / 2 + 40, ytop, 40, 160.5287784, 180);
        s.Arc(kKnife, cx - B / 2 + 11.71572875, ytop + 10, 10, 90, 160.5287755);
        s.Line(kKnife, cx - B / 2 + 11.71572875, ytop + 20, cx + B / 2 - 11.71572875, ytop + 20);
        s.Arc(kKnife, cx + B / 2 - 11.71572875, ytop + 10, 10, 19.47122244, 90);
        s.Arc(kKnife, cx + B / 2 - 40, ytop, 40, 0, 19.47122109);
        s.Line(kCrease, cx - Lh / 2, ytop, cx - B / 2, ytop);
        s.Line(kCrease, cx - B / 2, ytop, cx + B / 2, ytop);
        s.Line(kCrease, cx + B / 2, ytop, cx + Lh / 2, ytop);
        s.ArcThrough(kKnife, {cx - Lh / 2 + 11.9948, ytop + 28.4579}, {cx, ytop + 50},
                     {cx + Lh / 2 - 11.9948, ytop + 28.4579});
        Ear(s, {cx - Lh / 2, ytop}, -1);
        Ear(s, {cx + Lh / 2, ytop}, 1);
    }
    // Gable slots; the apex arcs are kept for the sides.
    const double yS = H / 2 + b.m;
    doc::CLuk* apex[2] = {nullptr, nullptr};
    const double centres[2] = {A + L + W / 2, A + 2 * L + 1.5 * W};
    for (int i = 0; i < 2; ++i) {
        const double cw = centres[i];
        s.Line(kKnife, cw - 1.75, yS, cw + 1.75, yS);
        s.Line(kKnife, cw - 1.75, yS, cw - 1.75, yS + 32);
        s.Line(kKnife, cw - 1.75, yS + 32, cw + 1.75, yS + 32);
        s.Line(kKnife, cw + 1.75, yS, cw + 1.75, yS + 32);
        apex[i] = LastArcIfAdded(d, s.Arc(kKnife, cw, yS + 32, C, 0, 180));
    }
    // Gable sides: tangents from the panel creases' tops to the first apex; the second gable
    // takes the same angle and run. Without a tangent point (C too large) the sides run to the
    // ends of the half circles.
    const doc::CPunkt P{b.x1, H / 2}, Z{centres[0], yS + 32};
    double ty = Z.y, dx = C;
    doc::CPunkt T;
    if (apex[0] && TangentPoint(*apex[0], P, T)) {
        const double theta = b.tr.Deg(std::asin((T.y - Z.y) / C));
        if (std::isfinite(theta)) {
            ty = T.y, dx = Z.x - T.x;
            for (doc::CLuk* arc : apex)
                if (arc) {
                    arc->startAngle = theta, arc->endAngle = 180 - theta;
                    doc::UpdateArcBounds(*arc);
                }
        }
    }
    s.Line(kKnife, Z.x - dx, ty, b.x1, H / 2);
    s.Line(kKnife, Z.x + dx, ty, b.x2, H / 2);
    s.Line(kKnife, centres[1] - dx, ty, b.x3, H / 2);
    s.Line(kKnife, centres[1] + dx, ty, b.xe, H / 2);
    s.Line(kCrease, b.x1, H / 2, b.x2, H / 2);
    s.Line(kCrease, b.x3, H / 2, b.xe, H / 2);
}

void BodyCreasesAndEdge(const Sketch& s, const Box& b) {
    const double H = b.H, t = b.t;
    s.Line(kCrease, b.x0, -H / 2, b.x0, H / 2);
    for (double x : {b.x1, b.x2, b.x3}) s.Line(kCrease, x, -H / 2 + t / 2, x, H / 2);
}

void HookBottom(doc::CVeltranoDoc& d, const Box& b, double& a, double& yW) {
    const Sketch s(d);
    const DocTrig& tr = b.tr;
    const double L = b.L, W = b.W, H = b.H, t = b.t, A = b.A, N = b.N, yB = b.yB;
    const double x1 = b.x1, x2 = b.x2, x3 = b.x3, x4 = b.x4, xe = b.xe;
    a = L / 4 > W / 2 ? W / 2 : 0.275 * L;
    if (a > W / 4 + N) a = W / 4 + N;
    const double dW = std::min(W / 2 + N, 25 + a);
    yW = -H / 2 - dW;
    const double h = (dW - a) * tr.Tan(15);
    const double alpha = std::trunc(tr.Deg(std::atan(dW / (W / 2))));
    const double Xh = (x1 + x2) / 2 - t + h, Xh2 = W / 2 + x3 + t - h;
    const double yn = -H / 2 - 2.5 * t;  // the notch circles' centre line

    BodyCreasesAndEdge(s, b);
    Chain(s, {{A, -H / 2}, {0, -H / 2 + b.e}, {0, H / 2 - b.e}, {A, H / 2}});
    s.Line(kKnife, xe, H / 2, xe, -H / 2);
    s.Line(kKnife, x4 - 3 * t, -H / 2 - 3 * t, xe, -H / 2);
    Chain(s, {{A, -H / 2}, {A + a, -H / 2 - W / 2}, {A + a, yB + 4}});
    // The notch at x1, its end trimmed to the tangent from P1.
    const doc::CPunkt P1{x1 - a, -H / 2 - W / 2};
    doc::CPunkt T{x1, yn};
    if (doc::CLuk* notch = LastArcIfAdded(d, s.Arc(kKnife, x1, yn, 3 * t, 0, 180))) {
        doc::CPunkt touch;
        if (TangentPoint(*notch, P1, touch)) {
            const double end = 180 - tr.Deg(std::asin((touch.y - yn) / (3 * t)));
            if (std::isfinite(end)) {
                T = touch;
                notch->endAngle = end;
                doc::UpdateArcBounds(*notch);
            }
        }
    }
    Chain(s, {T, P1, {x1 - a, yB + 4}});
    s.Arc(kKnife, A + a + 4, yB + 4, 4, 180, 270);
    s.Line(kKnife, A + a + 4, yB, x1 - a - 4, yB);
    s.Arc(kKnife, x1 - a - 4, yB + 4, 4, 270, 360);
    // The hook flap of the first W panel.
    Chain(s, {{x1 + 3 * t, yn}, {x1 + 3 * t, yW}, {Xh - 5.2129014916, yW}});
    s.Arc(kKnife, Xh - 5.2129014916, yW + 4, 4, 270, 15);
    s.Line(kKnife, Xh - 1.3491981864, yW + 5.0352761804, (x1 + x2) / 2 - t, -H / 2 - a);
    const double ex = 3 * t * tr.Sin(alpha), ey = yn + 3 * t * tr.Cos(alpha);
    const double slope = 100 * tr.Tan(alpha);
    const int l14 = s.Line(kKnife, (x1 + x2) / 2 - t, -H / 2 - a, x2, -H / 2 - 7.5 * t);
    const int l15 = s.Line(kKnife, x2 - ex, ey, x2 - ex - 100, ey - slope);
    CutLastTwo(d, l14, l15);
    s.Arc(kKnife, x2, yn, 3 * t, 0, 90 + alpha);
    // The plain flap of the second L panel.
    Chain(s, {{x2 + 3 * t, yn}, {x2 + 3 * t, yB}, {x2 + a - t - 4, yB}});
    s.Arc(kKnife, x2 + a - t - 4, yB + 4, 4, 270, 360);
    Chain(s, {{x2 + a - t, yB + 4}, {x2 + a - t, -H / 2 - W / 2}, {x3 - a + t, -H / 2 - W / 2}});
    s.Arc(kKnife, x3, yn, 3 * t, 90 - alpha, 180);
    Chain(s, {{x3 - 3 * t, yn}, {x3 - 3 * t, yB}, {x3 - a + t + 4, yB}});
    s.Arc(kKnife, x3 - a + t + 4, yB + 4, 4, 180, 270);
    s.Line(kKnife, x3 - a + t, yB + 4, x3 - a + t, -H / 2 - W / 2);
    // The hook flap of the second W panel.
    Chain(s, {{x4 - 3 * t, -H / 2 - 3 * t}, {x4 - 3 * t, yW}, {Xh2 + 5.2129014916, yW}});
    s.Arc(kKnife, Xh2 + 5.2129014916, yW + 4, 4, 165, 270);
    s.Line(kKnife, Xh2 + 1.3491981864, yW + 5.0352761804, W / 2 + x3 + t, -H / 2 - a);
    const int l27 = s.Line(kKnife, W / 2 + x3 + t, -H / 2 - a, x3, -H / 2 - 7.5 * t);
    const int l28 = s.Line(kKnife, x3 + ex, ey, x3 + ex + 100, ey - slope);
    CutLastTwo(d, l27, l28);
    const double r = b.r;
    s.Line(kCrease, A, -H / 2, x1 - r, -H / 2);
    s.Line(kCrease, x1 + r, -H / 2, x2 - r, -H / 2);
    s.Line(kCrease, x2 + r, -H / 2, x3 - r, -H / 2);
    s.Line(kCrease, x3 + r, -H / 2, xe, -H / 2);
}

void CrashLockBottom(doc::CVeltranoDoc& d, const Box& b) {
    const Sketch s(d);
    const DocTrig& tr = b.tr;
    const double L = b.L, W = b.W, H = b.H, t = b.t, A = b.A, N = b.N, K = b.K, yB = b.yB;
    const double x1 = b.x1, x2 = b.x2, x3 = b.x3, xe = b.xe;
    const double g = t <= 0.7 ? 3 : 4;
    const double sq = 3 * t * tr.Sin(45) + (3 * t * tr.Cos(45) - 2.5 * t) / tr.Tan(45);
    const double qc = (W - sq) / 2 - 6;
    const double v = tr.Tan(5) * (W / 2 + N - t);
    const double v2 = tr.Tan(5) * (W / 2 + N - 2.5 * t + 3 * t * tr.Sin(5));
    const double u = W / 2 - 2.5 * t + 3 * t * tr.Sin(K);
    const double z = 4 * tr.Tan(22.5), w = std::sqrt(8 * tr.Tan(22.5) * tr.Tan(22.5));
    const double f = 3 * std::sqrt(2.0) * t - 2.5 * t + 6, c = 1.5 * std::sqrt(2.0) * t;
    const double yn = -H / 2 - 2.5 * t, yw = -H / 2 - W / 2;

    CrashLockFolds(s, x1, x3, W, yw, qc);
    BodyCreasesAndEdge(s, b);
    Chain(s, {{A + t, -H / 2 - t}, {0, -H / 2 + A}, {0, H / 2 - b.e}, {A, H / 2}});
    s.Line(kKnife, xe, H / 2, xe, -H / 2);
    if (L > W) {
        s.Line(kKnife, A + L / 2, yw, x1 - W / 2, yw);
        s.Line(kKnife, x2 + L / 2, yw, x3 - W / 2, yw);
    }
    Chain(s, {{A + t, -H / 2 - t},
              {A + t + v, yB},
              {A + L / 2 - L / 4, yB},
              {A + L / 2, yw - g},
              {A + L / 2, yw}});
    s.Arc(kKnife, x2, yn, 3 * t, 5, 135);
    Chain(s, {{x2 + 3 * t * tr.Cos(5), yn + 3 * t * tr.Sin(5)},
              {x2 + t + v2, yB},
              {x2 + L / 2 - L / 4, yB},
              {x2 + L / 2, yw - g},
              {x2 + L / 2, yw}});
    const double yz = -H / 2 - 12 + 4 * t - sq;
    for (double xi : {x1, x3}) {
        Chain(s, {{xi - W / 2, yw}, {xi - W / 2 + N, yB}, {xi - 4 * t, yB}, {xi - 4 * t, yz - z}});
        s.Arc(kKnife, xi - 4 * t - 4, yz - z, 4, 0, 45);
        Chain(s, {{xi - 4 * t - w, yz + w}, {xi - f, -H / 2 - 6}, {xi - c, yn + c}});
    }
    const double kx = 3 * t * tr.Cos(K), kt = tr.Tan(K) * u;
    s.Arc(kKnife, x1, yn, 3 * t, K, 135);
    Chain(s, {{x1 + kx, yw + u}, {x1 + kx + kt, yw}, {x2 - W / 2 - sq, yw}, {x2 - c, yn + c}});
    s.Arc(kKnife, x3, yn, 3 * t, K, 135);
    Chain(s, {{x3 + kx, yw + u}, {x3 + kx + kt, yw}, {xe - W / 2, yw}, {xe, -H / 2}});
    const double r = b.r;
    s.Line(kCrease, A, -H / 2, x1 - r, -H / 2);
    s.Line(kCrease, x1 + r, -H / 2, x2 - r, -H / 2);
    s.Line(kCrease, x2 + r, -H / 2, x3 - r, -H / 2);
    s.Line(kCrease, x3 + sq, -H / 2, xe, -H / 2);
}

void CarryHandleBox(doc::CVeltranoDoc& d, bool hook) {
    const Inputs in(d);
    {
        doc::ModelParams p(d);
        ParamField(p, 'H') = 10 * in.t + 13;
    }
    d.m_nCurrentLayer = 0;
    const Box b = BoxOf(d, in);
    TopHalf(d, b);
    double a = 0, yW = 0;
    if (hook)
        HookBottom(d, b, a, yW);
    else
        CrashLockBottom(d, b);
    const Sketch s(d);
    const double H = b.H, yd = -H / 2 + H / 5;
    s.DimensionsAcross(yd, {0, b.A, b.x1, b.x2, b.x3, b.xe});
    s.Dimension(b.x2 - b.W / 5, -H / 2, b.x2 - b.W / 5, H / 2);
    const double xd = hook ? b.x3 - b.W / 5 : b.x2 + b.L / 3;
    s.Dimension(xd, b.yB, xd, -H / 2);
    s.Dimension(xd, -H / 2, xd, b.ytop);
    s.Dimension(xd, b.ytop, xd, b.ytop + 50);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = die.Height();
    st[2] = b.xe;
    st[4] = 2 * die.maxY;
    st[5] = hook && a + b.W > b.L + b.A ? -die.minY - yW : -2 * die.minY;
    st[10] = 2 * (b.A + b.L + b.W);
    st[12] = b.m + H / 2 + 32 + b.C + die.maxY;
    st[13] = hook ? -die.minY - yW : b.W == b.L ? -die.minY + H / 2 + b.W / 2 : -2 * die.minY;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

void HookBottomBox(doc::CVeltranoDoc& d) {
    CarryHandleBox(d, true);
}
void CrashLockBox(doc::CVeltranoDoc& d) {
    CarryHandleBox(d, false);
}

}  // namespace

void RegisterCarryHandleSamples(SampleRegistry& r) {
    r.Add(43, {"FOLDING Kormat Tragegriff_01", kContains}, HookBottomBox);
    r.Add(44, {"FOLDING Kormat Tragegriff_02", kContains}, CrashLockBox);
}

}  // namespace models::folding
