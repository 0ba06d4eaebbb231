// "Cakebox_01": a one-piece carry box for cakes. The bottom in the middle, front and back walls
// above and below it, lid halves that meet over the middle and end in handle flaps with hand
// holes, end walls with gable flaps carrying a lock slot, and hooked corner flaps.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

using models::fefco::kDeg;

double Whole(double v) {
    return std::isfinite(v) ? std::trunc(v) : v;
}

void Cakebox01(doc::CVeltranoDoc& d) {
    {
        doc::ModelParams p(d);
        const double t = static_cast<double>(p.Thickness);
        p.SW = std::min(std::max(2 * t, 4.0), 8.0);  // F
    }
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, E = in.E, N = in.N, fa = in.fa, t = in.t, F = in.F;
    const double r2 = std::sqrt(2.0);
    // The lid halves meet over the middle, their handle flaps together in the gable flaps' lock
    // slot: a crease allowance wider than the board (a thinner board typed in over the flute's)
    // lengthens each by half a board, no more; longer, the halves ran past each other and the
    // handles stood out of the slot.
    const double yW = (W + fa) / 2, yH = yW + H + fa, ye = yW + yH - t + std::min(fa, t) / 2;
    const double yE = ye + E;
    const double yc = (yW + yH) / 2, hc = yH - yW - F;
    const double g0 = Whole(N * 10 / 25), g = 0.2 * H < g0 ? Whole(0.2 * H) : g0;
    const double e2 = r2 * E / 2, e3 = (E - t) * r2 / 2, e4 = E - e3, e5 = e2 - e4 - t;
    const double r = e5 * r2 / 2, hw = L >= 160 ? 100.0 : 80.0, e6 = 2 * E / r2, q4 = W / 4;
    const double xL = (L + fa) / 2, xt = xL + t, xH = xt + H + fa, xE = xH + e6;
    const double rF = F / 2 > t ? std::sqrt(F * F / 4 - (F / 2 - t) * (F / 2 - t)) : F / 2;
    const double th = std::atan(((W + fa) / 4 - F / 2) / e6) / kDeg;
    const double u = e6 - q4 + std::sin(th * kDeg) * q4, v = std::tan(th * kDeg) * u;
    const double cq = std::cos(th * kDeg) * q4;

    // 1: the walls, lid half, handle flap and hand hole of each side.
    for (double m : {-1.0, 1.0}) {
        pen.Line(kCrease, -xL, m * yW, xL, m * yW);
        pen.Line(kCrease, -xL, m * yH, xL, m * yH);
        pen.Line(kKnife, -m * xL, m * ye, -m * xL, m * (yE - r));
        pen.Arc(kKnife, m * (r - xL), m * (yE - r), r, 135 - 90 * m, 270 - 90 * m);
        pen.Line(kKnife, -m * (xt - e2), m * (ye + e3), m * (r - xL + e5 / 2),
                 m * (yE - r + e5 / 2));
        pen.Line(kKnife, m * (e2 - xt), m * (ye + e3), m * (e2 + e4 - xt), m * yE);
        pen.Line(kKnife, m * (e2 + e4 - xt), m * yE, m * (xt - e2 - e4), m * yE);
        pen.Line(kKnife, m * (xt - e2), m * (ye + e3), m * (xt - e2 - e4), m * yE);
        pen.Line(kKnife, m * xL, m * ye, m * xL, m * (yE - r));
        pen.Arc(kKnife, m * (xL - r), m * (yE - r), r, 90 - 90 * m, 225 - 90 * m);
        pen.Line(kKnife, m * (xt - e2), m * (ye + e3), m * (xL - r - e5 / 2),
                 m * (yE - r + e5 / 2));
        pen.Line(kKnife, -hw / 2, m * ye, hw / 2, m * ye);
        pen.Line(kKnife, -hw / 2, m * ye, -hw / 2, m * (ye + E / 4));
        pen.Line(kKnife, hw / 2, m * ye, hw / 2, m * (ye + E / 4));
        pen.Arc(kKnife, m * (E / 4 - hw / 2), m * (ye + E / 4), E / 4, 180 - 90 * m, 270 - 90 * m);
        pen.Arc(kKnife, m * (hw / 2 - E / 4), m * (ye + E / 4), E / 4, 90 - 90 * m, 180 - 90 * m);
        pen.Line(kKnife, E / 4 - hw / 2, m * (ye + E / 2), hw / 2 - E / 4, m * (ye + E / 2));
        // 2: the end folds and the corner flaps; the hook is at the lower end on both sides.
        const double yl = m * yc - hc / 2, yu = m * yc + hc / 2;
        for (double s : {-1.0, 1.0}) {
            pen.Line(kCrease, s * hw / 2, m * ye, s * xL, m * ye);
            pen.Line(kCrease, s * xH, m * t, s * xH, m * (yW - F / 2));
            pen.Line(kCrease, s * xL, m * yW, s * xL, m * yH);
            pen.Arc(kKnife, s * (xL + F / 2), m * yW, F / 2, 90 * s, 90 * s + 180);
            pen.Line(kKnife, s * (xL + F / 2), m * (yW - F / 2), s * xH, m * (yW - F / 2));
            pen.Line(kKnife, s * (xL + F / 2), yl, s * (xL + yW - F), yl);
            pen.Line(kKnife, s * (xL + F / 2), yu, s * (xL + yW + N), yu);
            pen.Line(kKnife, s * (xL + yW + N), yl + g, s * (xL + yW + N), yu);
            pen.Line(kKnife, s * (xL + yW - F), yl, s * (xL + yW - F), m * yc);
            pen.Line(kKnife, s * (xL + yW - F), m * yc, s * (xL + yW), m * yc);
            pen.Line(kKnife, s * (xL + yW), m * yc, s * (xL + yW), yl + 2 * g);
            pen.Arc(kKnife, s * (xL + yW + g), yl + 2 * g, g, 225 - 45 * s, 315 - 45 * s);
            pen.Line(kKnife, s * (xL + yW + g), yl + g, s * (xL + yW + N), yl + g);
            const double a0 = 180 * s + 90 * m - 45 * s * m;
            pen.Arc(kKnife, s * (xL + F / 2), m * yH, F / 2, a0 - 45, a0 + 45);
            pen.Line(kKnife, s * xL, m * yH, s * xL, m * ye);
        }
    }
    // 3: the end wall's fold and the gable flap with its lock slot.
    for (double s : {-1.0, 1.0}) {
        pen.Line(kCrease, s * xt, rF - yW, s * xt, yW - rF);
        pen.Line(kKnife, s * xH, -t, s * xH, t);
        pen.Line(kKnife, s * (xH + E - t / 2), -t, s * (xH + E - t / 2), t);
        pen.Line(kKnife, s * xH, -t, s * (xH + E - t / 2), -t);
        pen.Line(kKnife, s * xH, t, s * (xH + E - t / 2), t);
        pen.Line(kKnife, s * xH, yW - F / 2, s * (xH + u), yW - F / 2 - v);
        pen.Line(kKnife, s * xH, F / 2 - yW, s * (xH + u), F / 2 - yW + v);
        pen.Arc(kKnife, s * (xE - q4), s * (yW - F / 2 - v - cq), q4, 90 - 90 * s,
                180 - 90 * s - th);
        pen.Line(kKnife, s * xE, yW - F / 2 - v - cq, s * xE, F / 2 - yW + v + cq);
        pen.Arc(kKnife, s * (xE - q4), s * (F / 2 - yW + v + cq), q4, th - 90 * s, 90 - 90 * s);
    }
    // 4: the dimension chains and the overall dimensions.
    d.RecalcLayerExtents();
    const double xs[] = {-xE, -xH, -xt, xt, xH, xE};
    for (int i = 1; i < 6; ++i)
        d.AddDimensionToBottom(kDescription, xs[i - 1], -0.3 * W, xs[i], -0.3 * W);
    const double ys[] = {-yE, -ye, -yH, -yW, yW, yH, ye, yE};
    for (int i = 1; i < 8; ++i)
        d.AddDimensionToBottom(kDescription, 0.3 * L, ys[i - 1], 0.3 * L, ys[i]);
    d.AddBottomOverallDimensions();
    // 5: the epilogue.
    models::fefco::DirectionSymbol(d, 0, 0, true);
    PutColumnHintsWithoutSteps(d);
    PutBottomTransport(d);
}

}  // namespace

void RegisterCakeboxSamples(SampleRegistry& r) {
    r.Add(12, {"FLUTE Cakebox_01", kContained}, &Cakebox01);
}

}  // namespace models::corrugated
