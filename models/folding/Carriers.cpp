// Carriers: a tube of panels L, W, L, W behind a glue flap, with handle flaps above the L panels,
// arched gables above the W panels, and rounded (Carrier_01) or locking (Carrier_02) bottom
// flaps.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kPi = 3.141592653589793;
const double kTan30 = std::tan(kPi / 6);
const double kCos30 = std::cos(kPi / 6);

struct Carrier {
    double L, W, H, t, A, B, E, N;
    double h, yl, g, x1, x2, x3, x4, hf, yT, f, e3, e4, y5, y6, sw, R, psi;
};

Carrier Measures(const Inputs& in) {
    Carrier c{};
    c.L = in.L, c.W = in.W, c.H = in.H, c.t = in.t, c.A = in.P('A'), c.B = in.P('B');
    c.E = in.P('E'), c.N = in.P('N');
    const double L = c.L, W = c.W, t = c.t;
    c.h = c.H / 2;
    c.yl = -c.h - t;
    c.g = c.A * kTan15Rounded7;
    c.x1 = c.A + L, c.x2 = c.x1 + W, c.x3 = c.x2 + L, c.x4 = c.x3 + W;
    c.hf = std::sqrt(((W - t) / 2) * ((W - t) / 2) + (W / 4) * (W / 4));
    c.yT = c.h + c.hf;
    c.f = (W / 4) * kTan30;
    c.e3 = (c.E / 2) * 1.5;
    c.e4 = kTan30 * c.e3;
    c.y5 = (W / 4) / kCos30 + c.h;
    c.y6 = c.y5 + c.e3 / kCos30;
    c.sw = 3 * t > 3 ? 3 * t : 3;
    c.R = 15;
    if (L <= 80 && W <= 60) c.R = 10;
    if (W >= 200) c.R = 20;
    const double rise = c.y6 - c.h;
    c.psi =
        (std::atan(rise / (W / 2)) + std::asin(c.R / std::sqrt((W / 2) * (W / 2) + rise * rise))) *
        180 / kPi;
    return c;
}

void Chain(const Sketch& s, std::initializer_list<std::pair<double, double>> points) {
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points) {
        if (prev) s.Line(kKnife, prev->first, prev->second, p.first, p.second);
        prev = &p;
    }
}

// The creases across the top and the bottom of the panels; the first bottom crease runs from
// firstStart to firstEnd (a glue tab's cut may take the panel's last millimetres). The handle
// panels' creases end a board short of the corners, where the gables' boards rise beside them.
void Creases(const Sketch& s, const Carrier& c, double firstStart, double firstEnd) {
    const double h = c.h, yl = c.yl, t = c.t;
    s.Line(kCrease, c.A + t, h, c.x1 - t, h);
    s.Line(kCrease, c.x1, h, c.x2 - t, h);
    s.Line(kCrease, c.x2 + t, h, c.x3 - t, h);
    s.Line(kCrease, c.x3 + t, h, c.x4 - t, h);
    s.Line(kCrease, firstStart, yl, firstEnd, yl);
    s.Line(kCrease, c.x1 + t, yl, c.x2, yl);
    s.Line(kCrease, c.x2 + t, yl, c.x3 - t, yl);
    s.Line(kCrease, c.x3, yl, c.x4 - t, yl);
}

void VerticalCreases(const Sketch& s, const Carrier& c) {
    for (double x : {c.A, c.x1, c.x2, c.x3}) s.Line(kCrease, x, c.yl, x, c.h);
}

// The top flaps with their handles and the arched gables, above panels 1 and 2, then 3 and 4.
// Each handle panel's sides start a board in from the corners, clear of the gable's board as
// the gable leans in over its ends, and the gable's slot runs two boards past the handle at
// either end, so the handles' hooks and the tongue above the slot pass the gable's board.
void UpperHalf(const Sketch& s, const Carrier& c) {
    const double L = c.L, W = c.W, B = c.B, E = c.E, t = c.t, h = c.h, yT = c.yT, f = c.f;
    const double e3 = c.e3, e4 = c.e4, R = c.R;
    const double sp = std::sin(c.psi * kPi / 180), cp = std::cos(c.psi * kPi / 180);
    for (int pass = 0; pass < 2; ++pass) {
        const double xs = pass == 0 ? c.A : c.x2;
        if (!(xs < c.x4 - 2 * t)) break;
        const double xw = xs + L + W / 2;
        s.Line(kKnife, xs + t, h, xs + f, yT);
        s.Line(kKnife, xs + L - t, h, xs + L - f, yT);
        s.Line(kKnife, xs, h, xs + t, h);
        s.Line(kKnife, xs + L - t, h, xs + L, h);
        s.Line(kCrease, xs + f, yT, xs + L - f, yT);
        s.Line(kKnife, xs + (L - B) / 2, yT, xs + (L - B) / 2, yT + E / 4);
        s.Line(kKnife, xs + (L + B) / 2, yT, xs + (L + B) / 2, yT + E / 4);
        s.Line(kKnife, xs + (L - B + E / 2) / 2, yT + E / 2, xs + (L + B - E / 2) / 2, yT + E / 2);
        s.Arc(kKnife, xs + (L - B + E / 2) / 2, yT + E / 4, E / 4, 90, 180);
        s.Arc(kKnife, xs + (L + B - E / 2) / 2, yT + E / 4, E / 4, 0, 90);
        s.Line(kKnife, xs + f, yT, xs + f - 7.0980762114 * t, yT + 4.0980762114 * t);
        s.Arc(kKnife, xs + f - 4.0980762114 * t, yT + 9.2942286341 * t, 6 * t, 150, 240);
        s.Line(kKnife, xs + f + e4, yT + e3, xs + f + e4, yT + e3 + 6 * t);
        s.Arc(kKnife, xs + f + e4 - 6 * t, yT + e3 + 6 * t, 6 * t, 0, 150);
        s.Line(kKnife, xs + f - 9.2942286341 * t, yT + 12.2942286341 * t,
               xs + f + e4 - 11.1961524227 * t, yT + e3 + 9 * t);
        s.Line(kKnife, xs + L - f, yT, xs + L - f + 7.0980762114 * t, yT + 4.0980762114 * t);
        s.Arc(kKnife, xs + L - f + 4.0980762114 * t, yT + 9.2942286341 * t, 6 * t, 300, 30);
        s.Line(kKnife, xs + L - f - e4, yT + e3, xs + L - f - e4, yT + e3 + 6 * t);
        s.Arc(kKnife, xs + L - f - e4 + 6 * t, yT + e3 + 6 * t, 6 * t, 30, 180);
        s.Line(kKnife, xs + L - f + 9.2942286341 * t, yT + 12.2942286341 * t,
               xs + L - f - e4 + 11.1961524227 * t, yT + e3 + 9 * t);
        s.ArcThrough(kKnife, {xs + f + e4, yT + e3}, {xs + L / 2, yT + E},
                     {xs + L - f - e4, yT + e3});
        const double y5 = c.y5 - 2 * t, y6 = c.y6 + 2 * t;
        s.Line(kKnife, xw - c.sw / 2, y5, xw + c.sw / 2, y5);
        s.Line(kKnife, xw - c.sw / 2, y6, xw + c.sw / 2, y6);
        s.Line(kKnife, xw - c.sw / 2, y5, xw - c.sw / 2, y6);
        s.Line(kKnife, xw + c.sw / 2, y5, xw + c.sw / 2, y6);
        s.Arc(kKnife, xw, c.y6, R, 90 - c.psi, 90 + c.psi);
        s.Line(kKnife, xs + L, h, xw - R * sp, c.y6 + R * cp);
        s.Line(kKnife, pass == 0 ? c.x2 : c.x4 - t, h, xw + R * sp, c.y6 + R * cp);
    }
}

void Dimensions(doc::CVeltranoDoc& d, const Sketch& s, const Carrier& c, double x, double bN) {
    const double y = -c.h + c.H / 5;
    const double xs[] = {0, c.A, c.x1, c.x2, c.x3, c.x4 - c.t};
    for (int i = 0; i + 1 < 6; ++i) s.Dimension(xs[i], y, xs[i + 1], y);
    s.Dimension(x, c.yl - bN, x, c.yl);
    s.Dimension(x, c.yl, x, c.h);
    s.Dimension(x, c.h, x, c.yT);
    s.Dimension(x, c.yT, x, c.yT + c.E);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
}

// The layout steps that the two carriers share; step 5 and 13 are each model's.
void Layout(doc::CVeltranoDoc& d, const Carrier& c) {
    const Die die = DieOf(d, 0);
    doc::NestingData n(d);
    n.PitchX = die.Width();
    n.PitchY = die.Height();
    n.AltV1OffsetX = c.x4 - c.t;
    n.AltV1OffsetY = 1.15 * c.W + c.E / 2 < c.L + c.A ? 2 * die.maxY : c.y6 + c.R + die.maxY;
    n.AltV2OffsetX = c.x4 + c.A;
    n.AltV2OffsetY = 1.15 * c.W + c.E / 2 < c.L ? 2 * die.maxY : c.y6 + c.R + die.maxY;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

void RoundBottomCarrier(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const Carrier c = Measures(in);
    const double W = c.W, t = c.t, A = c.A, N = c.N, yl = c.yl;
    const double x1 = c.x1, x2 = c.x2, x3 = c.x3, x4 = c.x4;
    // The first bottom flap starts a board from the glue flap's crease: the glue flap lies inside
    // panel 4 there, a board in from the corner the flap closes against.
    Creases(s, c, A + t, x1);
    VerticalCreases(s, c);
    Chain(s, {{A, yl}, {0, yl + c.g}, {0, c.h - c.g}, {A, c.h}});
    UpperHalf(s, c);

    const double dq = c.L / 4 <= W / 2 ? c.L / 4 : W / 2;
    const double bN = W / 2 + N;
    const double yb = c.L / 2 - 1 < bN ? yl - (c.L / 2 - 1) : yl - bN;
    const double nq = N * kTan15Rounded7, cq = (yl - yb - dq) * kTan15Rounded7;
    const double mid = (x1 + x2) / 2;
    s.Line(kKnife, x4 - t, c.h, x4 - t, yl);
    s.Line(kKnife, x4 - t, yl, x4 - t, yb);
    s.Line(kKnife, A + t, yl, A + dq, yl - W / 2);
    s.Line(kKnife, A, yl, A + t, yl);
    s.Line(kKnife, A + dq, yl - W / 2, A + dq, yl - bN + N / 2);
    s.Arc(kKnife, A + dq + N / 2, yl - bN + N / 2, N / 2, 180, 270);
    s.Line(kKnife, A + dq + N / 2, yl - bN, x1 - dq - N / 2, yl - bN);
    s.Arc(kKnife, x1 - dq - N / 2, yl - bN + N / 2, N / 2, 270, 0);
    s.Line(kKnife, x1, yl, x1 - dq, yl - W / 2);
    s.Line(kKnife, x1 - dq, yl - W / 2, x1 - dq, yl - bN + N / 2);
    Chain(s,
          {{x1, yl}, {x1 + t, yl}, {x1 + t, yb}, {mid - t + cq, yb}, {mid - t, yl - dq}, {x2, yl}});
    Chain(s, {{x2, yl},
              {x2 + t, yl},
              {x2 + t, yl - bN},
              {x2 + dq + nq, yl - bN},
              {x2 + dq, yl - W / 2},
              {x3 - dq, yl - W / 2}});
    Chain(s, {{x3, yl},
              {x3 - t, yl},
              {x3 - t, yl - bN},
              {x3 - dq - nq, yl - bN},
              {x3 - dq, yl - W / 2}});
    const double m4 = x3 + W / 2 + t;
    Chain(s, {{x4 - t, yb}, {m4 - cq, yb}, {m4, yl - dq}, {x3, yl}});

    Dimensions(d, s, c, x1 - 0.35 * c.L, bN);
    Layout(d, c);
    const Die die = DieOf(d, 0);
    doc::NestingData n(d);
    n.AltV1StepY = dq + W > c.L + A ? -die.minY - yb : -2 * die.minY;
    n.AltV2StepY = dq + W > c.L ? -die.minY - yb : -2 * die.minY;
    doc::ModelParams p(d);
    p.FoldedLength = x3 - x1;
    p.FoldedWidth = die.Height();
    p.FoldedThickness = 3 * t;
    p.GluingPoints = 1;
}

void LockBottomCarrier(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const Sketch bottom = Sketch::ToBottom(d);
    const Carrier c = Measures(in);
    const double W = c.W, t = c.t, A = c.A, N = c.N, yl = c.yl, I = in.P('I');
    const double x1 = c.x1, x2 = c.x2, x3 = c.x3, x4 = c.x4;
    // The glue tab of panel 1 is cut along its last t of the bottom fold, as panel 3's is: the
    // crease stops there.
    Creases(s, c, c.A, x1 - t);
    bottom.Line(kPerforation, x1 - I - t / 2, yl - I - t / 2, x1 - W / 2, yl - W / 2);
    bottom.Line(kPerforation, x3 - I - t / 2, yl - I - t / 2, x3 - W / 2, yl - W / 2);
    VerticalCreases(s, c);
    // A body too low for the glue flap's free edge: the 45-degree chamfer (y = yl + A - x) and
    // the 15-degree taper (y = h - g + x g / A) meet where they cross.
    if (yl + A > c.h - c.g && A > 0) {
        const double x = (yl + A - c.h + c.g) / (1 + c.g / A);
        Chain(s, {{t + A, yl - t}, {x, yl + A - x}, {A, c.h}});
    } else {
        Chain(s, {{t + A, yl - t}, {0, yl + A}, {0, c.h - c.g}, {A, c.h}});
    }
    UpperHalf(s, c);

    const double cc = static_cast<float>(t) <= 0.7f ? 3 : 4;
    const double bN = W / 2 + N;
    const double jq = std::tan(in.P('J') * kPi / 180) * (bN - t);
    const double kq = std::tan(in.P('K') * kPi / 180) * (W / 2 - I);
    const double P = (x1 + A) / 2, P2 = (x2 + x3) / 2;
    bottom.Line(kKnife, x4 - t, c.h, x4 - t, yl);
    if (c.L > W) {
        bottom.Line(kKnife, P, yl - W / 2, x1 - W / 2, yl - W / 2);
        bottom.Line(kKnife, P2, yl - W / 2, x3 - W / 2, yl - W / 2);
    }
    Chain(bottom, {{t + A, yl - t},
                   {t + A + jq, yl - bN},
                   {P - N + cc, yl - bN},
                   {P, yl - W / 2 - cc},
                   {P, yl - W / 2}});
    Chain(bottom, {{x2, yl},
                   {x2 + t, yl - t},
                   {x2 + t + jq, yl - bN},
                   {P2 - N + cc, yl - bN},
                   {P2, yl - W / 2 - cc},
                   {P2, yl - W / 2}});
    for (double xe : {x1, x3})
        Chain(bottom, {{xe - W / 2, yl - W / 2},
                       {xe - W / 2 + N, yl - bN},
                       {xe - 4 * t, yl - bN},
                       {xe - 4 * t, yl - 2 * I + 3 * t},
                       {xe - I - t, yl - I},
                       {xe - t, yl},
                       {xe, yl}});
    Chain(bottom, {{x1, yl},
                   {x1 + I, yl - I},
                   {x1 + I + kq, yl - W / 2},
                   {x2 - W / 2, yl - W / 2},
                   {x2, yl}});
    Chain(bottom, {{x3, yl},
                   {x3 + I, yl - I},
                   {x3 + I + kq, yl - W / 2},
                   {x4 - t - W / 2, yl - W / 2},
                   {x4 - t, yl}});

    Dimensions(d, s, c, 0.35 * c.L + A, bN);
    Layout(d, c);
    const Die die = DieOf(d, 0);
    doc::NestingData n(d);
    n.AltV1StepY = -2 * die.minY;
    n.AltV2StepY = -2 * die.minY;
    doc::ModelParams p(d);
    p.FoldedLength = x3 - x1;
    p.FoldedWidth = die.maxY - yl;
    p.FoldedThickness = 5 * t;
    p.GluingPoints = 3;
}

}  // namespace

void RegisterCarrierSamples(SampleRegistry& r) {
    r.Add(12, {"FOLDING Carrier_01", kEquals}, RoundBottomCarrier);
    r.Add(13, {"FOLDING Carrier_02", kEquals}, LockBottomCarrier);
}

}  // namespace models::folding
