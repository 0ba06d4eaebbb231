// The reverse tuck-end box with slotted tuck flaps (Zelvar ZL-003): the designer gives L, W, H
// and the thickness; the box sets its glue flap, tuck flaps, slots and dust flaps from W and L,
// writes them into the model's parameters and draws from them.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kPi = 3.141592653589793;

void SlottedTuckBox(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t;
    // The sizes the box takes from W and L, stored before the drawing is made.
    const double A = W > 14 ? 12 : 10, B = t;
    const double pH = W < 19 ? 10 : W < 31 ? 13 : W < 46 ? 15 : 16;
    const double S = W < 31 ? 5 : 6;
    double f = (W - 1.5 + pH + B) / 2;
    if (L / 2 - 2 < f) f = L / 2 - 2;
    if (f > 30) f = 30;
    {
        doc::ModelParams p(d);
        ParamField(p, 'A') = A;
        ParamField(p, 'B') = B;
        ParamField(p, 'H') = pH;
        p.SL = S;
        p.DH = f;
    }
    const double g = W < 31 ? 3 : 4;

    const Sketch s = Sketch::ToBottom(d);
    const double e = A * 0.2679492;
    const double X1 = A + L - t, X2 = X1 + W, X3 = X2 + L, X4 = X3 + W - t;
    const double h = H / 2, W1 = W - 1.5;
    const double y1 = h + B, y2 = y1 + W1, yc = y1 + W1 + 0.7, y3 = y2 + pH, yf = h + f;
    const double rho = pH + 2, u = t + rho;
    const double v = u - std::sqrt(rho * rho - (pH - 0.7) * (pH - 0.7));
    const double psi = std::asin((pH - 0.7) / rho) * 180 / kPi;
    const double tan15 = std::tan(15 * kPi / 180);
    // Where the tuck folds end: 0.7 tan 30, the slanted slot ends crossing them.
    const double k = S + 0.4041451884;
    const double sx = 1.27017;  // over 2.2: the slots' 30-degree ends

    s.Line(kCrease, A - t, y1, X1, y1);
    s.Line(kCrease, A - t + k, y2, X1 - k, y2);
    s.Line(kCrease, X2, -y1, X3, -y1);
    s.Line(kCrease, X2 + k, -y2, X3 - k, -y2);
    s.Line(kCrease, X1, h, X2 - 0.75, h);
    s.Line(kCrease, X3 + 0.75, h, X4, h);
    s.Line(kCrease, X1 + 0.75, -h, X2, -h);
    s.Line(kCrease, X3, -h, X4, -h);
    for (double x : {A, X1, X2, X3}) s.Line(kCrease, x, -h, x, h);

    // Glue flap.
    s.Line(kKnife, A, -h, 0, -h + e);
    s.Line(kKnife, 0, -h + e, 0, h - e);
    s.Line(kKnife, 0, h - e, A, h);

    // The top flap of panel 1 with its slotted shoulders and rounded tuck flap.
    s.Line(kKnife, A, h, A - t, y1);
    s.Line(kKnife, A - t, y1, A - t, yc);
    s.Line(kKnife, A - t, yc, A - t + S, yc);
    s.Line(kKnife, A - t + S, yc, A - t + S + sx, y2 - 1.5);
    s.Line(kKnife, X1, h, X1, yc);
    s.Line(kKnife, X1, yc, X1 - S, yc);
    s.Line(kKnife, X1 - S, yc, X1 - S - sx, y2 - 1.5);
    s.Line(kKnife, A - t + v, y3, X1 - v, y3);
    s.Arc(kKnife, A - t + u, yc, rho, 180 - psi, 180);
    s.Arc(kKnife, X1 - u, yc, rho, 0, psi);

    // The bottom flap of panel 3.
    s.Line(kKnife, X2, -h, X2, -yc);
    s.Line(kKnife, X2, -yc, X2 + S, -yc);
    s.Line(kKnife, X2 + S, -yc, X2 + S + sx, -(y2 - 1.5));
    s.Line(kKnife, X3, -h, X3, -yc);
    s.Line(kKnife, X3, -yc, X3 - S, -yc);
    s.Line(kKnife, X3 - S, -yc, X3 - S - sx, -(y2 - 1.5));
    s.Line(kKnife, X2 + v, -y3, X3 - t - v, -y3);
    s.Arc(kKnife, X2 + u, -yc, rho, 180, 180 + psi);
    s.Arc(kKnife, X3 - t - u, -yc, rho, -psi, 0);

    // Edges.
    s.Line(kKnife, X2 - 0.75, h + g, X2 - 0.75, h);
    s.Line(kKnife, X2 - 0.75, h, X3 + 0.75, h);
    s.Line(kKnife, X3 + 0.75, h, X3 + 0.75, h + g);
    s.Line(kKnife, X1 + 0.75, -h - g, X1 + 0.75, -h);
    s.Line(kKnife, X1 + 0.75, -h, A, -h);
    s.Line(kKnife, X4, h, X4, -h);
    s.Line(kKnife, X4, -h, X4, -h - g - t);

    // Dust flaps: from the corner at xa to the short cut of height q at xb.
    auto dustFlap = [&](double xa, double xb, double q, int sign) {
        const double sg = xb > xa ? 1 : -1;
        const double pts[][2] = {
            {xa, h},
            {xa + 3 * sg, h + 3},
            {xa + 4 * sg, yf},
            {xb - sg * (tan15 * (f - q - 2) + 2), yf},
            {xb - 2 * sg, h + q + 2},
            {xb, h + q},
        };
        for (int i = 0; i + 1 < 6; ++i)
            s.Line(kKnife, pts[i][0], sign * pts[i][1], pts[i + 1][0], sign * pts[i + 1][1]);
    };
    dustFlap(X1, X2 - 0.75, g, 1);
    dustFlap(X4, X3 + 0.75, g, 1);
    dustFlap(X2, X1 + 0.75, g, -1);
    dustFlap(X3, X4, g + t, -1);

    const double yd = -h + H / 5;
    s.DimensionsAcross(yd, {0, A, X1, X2, X3, X4});
    const double xr = X3 - L / 5, xl = X1 - L / 5;
    s.DimensionsDown(xr, {-y3, -y3 + pH, -h - B, h});
    s.DimensionsDown(xl, {-h, h + B, y3 - pH, y3});
    d.AddBottomOverallDimensions();

    auto& steps = d.m_aNestData;
    steps[0] = DieOf(d, 0).Width();
    steps[1] = y3 + h;
    steps[2] = X4;
    steps[4] = y3 + yf;
    steps[5] = steps[4];
    steps[10] = X3 + A;
    steps[12] = std::max(y3 + h, 2 * yf);
    steps[13] = steps[12];
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

}  // namespace

void RegisterSlotTuckSamples(SampleRegistry& r) {
    r.Add(69, {"FOLDING Zelvar ZL-003", kContains}, &SlottedTuckBox);
}

}  // namespace models::folding
