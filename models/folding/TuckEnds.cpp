// Tuck-end cartons of four body panels and a glue flap: the reverse tuck-end box (Foldbox_01),
// the box with that tuck top over a crash-lock bottom (Automaticbox_01) and the box with both
// tuck lids on its second L panel and a doubled hanger header on its first (Blisterbox_01).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "doc/Angles.h"
#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kPi = 3.141592653589793;
const double kTan5 = std::tan(5 * kPi / 180);
const double kSin5 = std::sin(5 * kPi / 180);
const double kCos5 = std::cos(5 * kPi / 180);
const double kTan22 = std::tan(22.5 * kPi / 180);
const double kRoot2 = std::sqrt(2.0);

using Points = std::initializer_list<std::pair<double, double>>;

void Chain(const Sketch& s, int kind, Points points) {
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points) {
        if (prev) s.Line(kind, prev->first, prev->second, p.first, p.second);
        prev = &p;
    }
}

// The panels, the tuck lids and the dust flaps the three boxes share.
struct Tuck {
    double L, W, H, t, A, B, C, D;
    double x0, x1, x2, x3, xe, e, y1, yL, y2, y3, R, beta, n, yD, p, q, h;

    explicit Tuck(const Inputs& in) {
        L = in.L, W = in.W, H = in.H, t = in.t;
        A = in.P('A'), B = in.P('B'), C = in.P('C'), D = in.P('D');
        h = H / 2;
        x0 = A, x1 = A + L, x2 = x1 + W, x3 = x2 + L, xe = A + 2 * L + 2 * W - t;
        e = kTan15Rounded7 * A;
        y1 = h + t, yL = h + W, y2 = yL - 1, y3 = y2 + B;
        R = B + 1;
        beta = std::asin((B - 1) / (B + 1)) * 180 / kPi;
        n = t + B + 1 - std::sqrt((B + 1) * (B + 1) - (B - 1) * (B - 1));
        yD = h + D;
        p = kTan5 * (D - 3);
        q = doc::kTan15 * (D - C - 1) + t + 3;
    }

    // A lid's two cut sides with their shoulders and the slits beside its tuck crease; sy is
    // +1 for a lid above the body, -1 below.
    void LidSide(const Sketch& s, double x, double inward, double sy) const {
        Chain(s, kKnife,
              {{x, sy * h},
               {x, sy * yL},
               {x + inward * C, sy * yL},
               {x + inward * C, sy * (y2 - 2 * t)}});
    }
    void TuckEdge(const Sketch& s, double xa, double xb, double sy) const {
        s.Line(kKnife, xa + n, sy * y3, xb - n, sy * y3);
    }
    // The corner arcs of the tuck flap between xa and xb: they meet the tuck edge at y3 and end
    // on the shoulder line t inside the lid's sides.
    // A tuck flap no deeper than 1 has no corner arcs (below 1 the angle turns negative and the
    // arcs would run the long way round).
    void LeftCorner(const Sketch& s, double xa, double sy) const {
        if (!(beta > 0)) return;
        if (sy > 0)
            s.Arc(kKnife, xa + t + R, yL, R, 180 - beta, 180);
        else
            s.Arc(kKnife, xa + t + R, -yL, R, 180, 180 + beta);
    }
    void RightCorner(const Sketch& s, double xb, double sy) const {
        if (!(beta > 0)) return;
        if (sy > 0)
            s.Arc(kKnife, xb - t - R, yL, R, 0, beta);
        else
            s.Arc(kKnife, xb - t - R, -yL, R, -beta, 0);
    }
    // The lid between xa and xb in the order of the reverse tuck-end box: sides, edge, corners.
    void Lid(const Sketch& s, double xa, double xb, double sy) const {
        LidSide(s, xa, 1, sy);
        LidSide(s, xb, -1, sy);
        TuckEdge(s, xa, xb, sy);
        LeftCorner(s, xa, sy);
        RightCorner(s, xb, sy);
    }
    // The top dust flaps of the first and the second W panel.
    void TopDustFlaps(const Sketch& s) const {
        Chain(s, kKnife,
              {{x1, h},
               {x1 + 3, h + 3},
               {x1 + 3 + p, yD},
               {x2 - q, yD},
               {x2 - t - 3, h + C + 1},
               {x2 - t, h + C - 2}});
        Chain(s, kKnife,
              {{xe, h},
               {xe - 3, h + 3},
               {xe - 3 - p, yD},
               {x3 + q, yD},
               {x3 + t + 3, h + C + 1},
               {x3 + t, h + C - 2}});
    }
    // The top edge of the second L panel, which carries no lid, with the slits beside it.
    void OpenTop(const Sketch& s) const {
        Chain(s, kKnife, {{x2 - t, h + C - 2}, {x2 - t, h}, {x3 + t, h}, {x3 + t, h + C - 2}});
    }
    void Widths(const Sketch& s, double yd) const {
        s.Dimension(0, yd, A, yd);
        s.Dimension(A, yd, x1, yd);
        s.Dimension(x1, yd, x2, yd);
        s.Dimension(x2, yd, x3, yd);
        s.Dimension(x3, yd, xe, yd);
    }
    double DustPitch() const { return 2 * yD > y3 + h ? 2 * yD : y3 + h; }
};

void SetSteps(doc::CVeltranoDoc& d, std::initializer_list<std::pair<int, double>> steps) {
    for (const auto& [i, v] : steps) d.m_aNestData[static_cast<std::size_t>(i)] = v;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

void ReverseTuckEnd(doc::CVeltranoDoc& d) {
    const Tuck k(Inputs{d});
    const Sketch s = Sketch::ToBottom(d);
    const double h = k.h, t = k.t, A = k.A, C = k.C;
    const double x1 = k.x1, x2 = k.x2, x3 = k.x3, xe = k.xe;

    s.Line(kCrease, A, k.y1, x1, k.y1);
    s.Line(kCrease, A + C, k.y2, x1 - C, k.y2);
    s.Line(kCrease, x2, -k.y1, x3, -k.y1);
    s.Line(kCrease, x2 + C, -k.y2, x3 - C, -k.y2);
    s.Line(kCrease, x1, h, x2 - t, h);
    s.Line(kCrease, x3 + t, h, xe, h);
    s.Line(kCrease, x1 + t, -h, x2, -h);
    s.Line(kCrease, x3, -h, xe, -h);
    for (double x : {k.x0, x1, x2, x3}) s.Line(kCrease, x, -h, x, h);
    Chain(s, kKnife, {{A, -h}, {0, -h + k.e}, {0, h - k.e}, {A, h}});
    k.Lid(s, A, x1, 1);
    k.Lid(s, x2, x3, -1);
    k.OpenTop(s);
    Chain(s, kKnife, {{x1 + t, -h - C + 2}, {x1 + t, -h}, {A, -h}});
    Chain(s, kKnife, {{xe, h}, {xe, -h}, {xe, -h - C + 2}});
    k.TopDustFlaps(s);
    Chain(s, kKnife,
          {{x2, -h},
           {x2 - 3, -h - 3},
           {x2 - 3 - k.p, -k.yD},
           {x1 + k.q, -k.yD},
           {x1 + t + 3, -h - C - 1},
           {x1 + t, -h - C + 2}});
    Chain(s, kKnife,
          {{x3, -h},
           {x3 + 3, -h - 3},
           {x3 + 3 + k.p, -k.yD},
           {xe + t - k.q, -k.yD},
           {xe - 3, -h - C - 1},
           {xe, -h - C + 2}});

    const double yd = -h + k.H / 5;
    k.Widths(s, yd);
    const double xa = x3 - k.L / 5, xb = x1 - k.L / 5, B = k.B, y3 = k.y3;
    s.Dimension(xa, -y3, xa, -y3 + B);
    s.Dimension(xa, -y3 + B, xa, -h - t);
    s.Dimension(xa, -h - t, xa, h);
    s.Dimension(xb, -h, xb, h + t);
    s.Dimension(xb, h + t, xb, y3 - B);
    s.Dimension(xb, y3 - B, xb, y3);
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    const double pitch = k.DustPitch();
    SetSteps(d, {{0, die.Width()},
                 {1, y3 + h},
                 {2, xe},
                 {4, y3 + k.yD},
                 {5, y3 + k.yD},
                 {10, x3 + A},
                 {12, pitch},
                 {13, pitch}});
}

void TuckTopCrashLock(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    const Tuck k(in);
    const Sketch s = Sketch::ToBottom(d);
    const double L = k.L, W = k.W, h = k.h, t = k.t, A = k.A;
    const double x1 = k.x1, x2 = k.x2, x3 = k.x3, xe = k.xe;
    const double K = in.P('K'), N = in.P('N');
    // The crash-lock bottom: its depth line, notch circles of radius 3t at (xi, -h - 2.5t), the
    // insets of its 45-degree folds and the points of its hooks.
    const double yB = -h - (W / 2 + N), r = 1.6583123952 * t, g = 3;
    const double s45 = 3 * t * std::sin(kPi / 4) + (3 * t * std::cos(kPi / 4) - 2.5 * t);
    const double qc = (W - s45) / 2 - 6;
    const double v = kTan5 * (W / 2 + N - t);
    const double v2 = kTan5 * (W / 2 + N - 2.5 * t + 3 * t * kSin5);
    const double sinK = std::sin(K * kPi / 180), cosK = std::cos(K * kPi / 180);
    const double tanK = std::tan(K * kPi / 180);
    const double u = W / 2 - 2.5 * t + 3 * t * sinK;
    const double z = 4 * kTan22, w = std::sqrt(8 * kTan22 * kTan22);
    const double f = 3 * kRoot2 * t - 2.5 * t + 6, c = 1.5 * kRoot2 * t;
    const double yn = -h - 2.5 * t, yw = -h - W / 2;

    s.Line(kCrease, A, k.y1, x1, k.y1);
    s.Line(kCrease, A + k.C, k.y2, x1 - k.C, k.y2);
    s.Line(kCrease, x1, h, x2 - t, h);
    s.Line(kCrease, x3 + t, h, xe, h);
    CrashLockFolds(s, x1, x3, W, yw, qc);
    s.Line(kCrease, k.x0, -h, k.x0, h);
    for (double xi : {x1, x2, x3}) s.Line(kCrease, xi, -h + t / 2, xi, h);
    Chain(s, kKnife, {{A + t, -h - t}, {0, -h + A}, {0, h - k.e}, {A, h}});
    k.LidSide(s, A, 1, 1);
    k.LidSide(s, x1, -1, 1);
    k.TuckEdge(s, A, x1, 1);
    k.LeftCorner(s, A, 1);
    k.RightCorner(s, x1, 1);
    k.OpenTop(s);
    s.Line(kKnife, xe, h, xe, -h);
    k.TopDustFlaps(s);
    if (L > W) {
        s.Line(kKnife, A + L / 2, yw, x1 - W / 2, yw);
        s.Line(kKnife, x2 + L / 2, yw, x3 - W / 2, yw);
    }
    Chain(
        s, kKnife,
        {{A + t, -h - t}, {A + t + v, yB}, {A + L / 4, yB}, {A + L / 2, yw - g}, {A + L / 2, yw}});
    s.Arc(kKnife, x2, yn, 3 * t, 5, 135);
    Chain(s, kKnife,
          {{x2 + 3 * t * kCos5, yn + 3 * t * kSin5},
           {x2 + t + v2, yB},
           {x2 + L / 2 - L / 4, yB},
           {x2 + L / 2, yw - g},
           {x2 + L / 2, yw}});
    for (double xi : {x1, x3}) {
        const double yh = -h - 12 + 4 * t - s45;
        // The hook's edge runs down from yB to its rounding, which turns back up: where that
        // edge is so short that the rounding would run along all of it (a stretch cut twice),
        // the rounding starts on yB itself.
        const double drop = yB - (yh - z);
        const bool onRounding =
            drop > 0 && 4 - std::sqrt(16 - std::min(16.0, drop * drop)) <= doc::kDieTolerance;
        if (onRounding) {
            const double a0 = std::asin(drop / 4) * 180 / kPi;
            Chain(s, kKnife,
                  {{xi - W / 2, yw},
                   {xi - W / 2 + N, yB},
                   {xi - 4 * t - 4 + 4 * std::cos(a0 * kPi / 180), yB}});
            s.Arc(kKnife, xi - 4 * t - 4, yh - z, 4, a0, 45);
        } else {
            Chain(s, kKnife,
                  {{xi - W / 2, yw}, {xi - W / 2 + N, yB}, {xi - 4 * t, yB}, {xi - 4 * t, yh - z}});
            s.Arc(kKnife, xi - 4 * t - 4, yh - z, 4, 0, 45);
        }
        Chain(s, kKnife, {{xi - 4 * t - w, yh + w}, {xi - f, -h - 6}, {xi - c, yn + c}});
    }
    for (int second = 0; second < 2; ++second) {
        const double xi = second ? x3 : x1;
        s.Arc(kKnife, xi, yn, 3 * t, K, 135);
        const double xk = xi + 3 * t * cosK;
        s.Line(kKnife, xk, yw + u, xk + tanK * u, yw);
        if (second)
            Chain(s, kKnife, {{xk + tanK * u, yw}, {xe - W / 2, yw}, {xe, -h}});
        else
            Chain(s, kKnife, {{xk + tanK * u, yw}, {x2 - W / 2 - s45, yw}, {x2 - c, yn + c}});
    }
    s.Line(kCrease, A, -h, x1 - r, -h);
    s.Line(kCrease, x1 + r, -h, x2 - r, -h);
    s.Line(kCrease, x2 + r, -h, x3 - r, -h);
    s.Line(kCrease, x3 + s45, -h, xe, -h);

    const double yd = -h + k.H / 5, xd = A + L / 5, y3 = k.y3;
    k.Widths(s, yd);
    s.Dimension(xd, yB, xd, -h);
    s.Dimension(xd, -h, xd, h + t);
    s.Dimension(xd, h + t, xd, y3 - k.B);
    s.Dimension(xd, y3 - k.B, xd, y3);
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    SetSteps(d, {{0, die.Width()},
                 {1, die.Height()},
                 {2, xe},
                 {4, y3 + k.yD},
                 {5, -2 * die.minY},
                 {10, x3 + A},
                 {12, k.DustPitch()},
                 {13, -2 * die.minY}});
}

// The two hanger holes at (x, y), the second turned by 180 degrees about it. The holes are
// turned after they are added, so the die box takes in their records as they end up: a header
// too low for its holes still has them inside its box.
void HangerHoles(doc::CVeltranoDoc& d, double x, double y) {
    const int lines = d.GetLineCount(), arcs = d.GetArcCount();
    d.AddDoubleHangerHole(kKnife, x, y, 32, 5, 10, 5, 0, 7);
    d.AddDoubleHangerHole(kKnife, x, y, 32, 5, 10, 5, 180, 7);
    doc::LayerExtents* box = d.DieBox(0);
    if (!box) return;
    for (int i = lines; i < d.GetLineCount(); ++i) {
        const doc::CLinia* l = d.GetLine(i);
        box->Widen(l->x1, l->y1);
        box->Widen(l->x2, l->y2);
    }
    for (int i = arcs; i < d.GetArcCount(); ++i) {
        doc::CLuk* a = d.GetArc(i);
        doc::UpdateArcBounds(*a);
        box->Widen(a->minX, a->minY);
        box->Widen(a->maxX, a->maxY);
    }
}

void HangerHeaderBox(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Tuck k(in);
    const Sketch s(d);
    const double L = k.L, h = k.h, t = k.t, A = k.A, C = k.C, E = in.P('E');
    const double x1 = k.x1, x2 = k.x2, x3 = k.x3, xe = k.xe, p = k.p, q = k.q, yD = k.yD;
    const double yH = h + 2 * E + 10;

    for (double x : {k.x0, x1, x2, x3}) s.Line(kCrease, x, -h, x, h);
    Chain(s, kKnife, {{A, -h}, {0, -h + k.e}, {0, h - k.e}, {A, h}});
    for (double sy : {-1.0, 1.0}) {
        s.Line(kCrease, x2, sy * k.y1, x3, sy * k.y1);
        s.Line(kCrease, x2 + C, sy * k.y2, x3 - C, sy * k.y2);
        s.Line(kCrease, x1 + t, sy * h, x2, sy * h);
        s.Line(kCrease, x3, sy * h, xe, sy * h);
        k.LidSide(s, x2, 1, sy);
        k.LidSide(s, x3, -1, sy);
        k.TuckEdge(s, x2, x3, sy);
        if (sy < 0) {
            k.LeftCorner(s, x2, sy);
            k.RightCorner(s, x3, sy);
        } else {
            k.RightCorner(s, x3, sy);
            k.LeftCorner(s, x2, sy);
        }
        Chain(s, kKnife,
              {{x2, sy * h},
               {x2 - 3, sy * (h + 3)},
               {x2 - 3 - p, sy * yD},
               {x1 + q, sy * yD},
               {x1 + t + 3, sy * (h + C + 1)},
               {x1 + t, sy * (h + C - 2)},
               {x1 + t, sy * h}});
        Chain(s, kKnife,
              {{x3, sy * h},
               {x3 + 3, sy * (h + 3)},
               {x3 + 3 + p, sy * yD},
               {xe + t - q, sy * yD},
               {xe - 3, sy * (h + C + 1)},
               {xe, sy * (h + C - 2)}});
    }
    // The header continues the first L panel and folds double on its crease at h + E.
    s.Line(kKnife, A, h, A + 2, h);
    s.Line(kKnife, A + 2, h, A + 2, yH);
    s.Line(kKnife, x1 + t, h, x1 - 2, h);
    s.Line(kKnife, x1 - 2, h, x1 - 2, yH);
    s.Line(kKnife, A + 2, yH, x1 - 2, yH);
    s.Line(kCrease, A + 2, h + E, x1 - 2, h + E);
    // One hanger hole on each layer of the header, point-symmetric about the crease's middle.
    if (AllFinite({A + L / 2, h + E})) HangerHoles(d, A + L / 2, h + E);
    s.Line(kKnife, x1 + t, -h, A, -h);
    s.Line(kKnife, xe, h, xe, h + C - 2);
    s.Line(kKnife, xe, h, xe, -h);
    s.Line(kKnife, xe, -h, xe, -h - C + 2);

    const double yd = -h + k.H / 5, B = k.B, y3 = k.y3;
    k.Widths(s, yd);
    const double xa = x3 - L / 5, xb = x1 - L / 5;
    s.Dimension(xa, -y3, xa, -y3 + B);
    s.Dimension(xa, -y3 + B, xa, -h - t);
    s.Dimension(xa, -h - t, xa, h + t);
    s.Dimension(xa, h + t, xa, y3 - B);
    s.Dimension(xa, y3 - B, xa, y3);
    s.Dimension(xb, -h, xb, h + E);
    s.Dimension(xb, h + E, xb, yH);
    d.AddOverallDimensions();

    const Die die = DieOf(d, 0);
    SetSteps(d, {{0, die.Width()},
                 {1, 2 * y3 > h + yH ? 2 * y3 : h + yH},
                 {2, xe},
                 {4, y3 + yH},
                 {5, y3 + yD},
                 {10, x3 + A},
                 {12, y3 + yH},
                 {13, k.DustPitch()}});
}

}  // namespace

void RegisterTuckEndSamples(SampleRegistry& r) {
    r.Add(45, {"FOLDING Kormat Foldbox_01", kContains}, ReverseTuckEnd);
    r.Add(46, {"FOLDING Kormat Automaticbox_01", kContains}, TuckTopCrashLock);
    r.Add(47, {"FOLDING Kormat Blisterbox_01", kContains}, HangerHeaderBox);
}

}  // namespace models::folding
