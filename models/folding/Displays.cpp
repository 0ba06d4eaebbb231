// Display boxes: four panels in a row with a glue flap, a tuck flap with a curved cut on its
// middle fold and a finger cut in the front panel's top edge; Display_01 closes its bottom with
// a second tuck flap, Display_03 with a crash-lock bottom and draws the die maker's wood outline
// 5 mm outside the cut.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kCutCreaseLine = 4;
constexpr int kWoodLine = 10;

double Rad(double degrees) {
    return degrees * kPi / 180;
}

// One dust flap: five knife lines from its 5-degree side at xa to its 15-degree side at xb on
// the hinge line y = s h; d is its height, c1 where the 15-degree side begins.
void DustFlap(const Sketch& s, double xa, double xb, double h, double d, double c1, int sign) {
    const double sg = xb > xa ? 1 : -1;
    const double tan5 = std::tan(kPi / 36), tan15 = std::tan(15 * kPi / 180);
    const double pts[][2] = {
        {xa, h},
        {xa + 3 * sg, h + 3},
        {xa + sg * (3 + tan5 * (d - 3)), h + d},
        {xb - sg * (tan15 * (d - c1) + 3), h + d},
        {xb - 3 * sg, h + c1},
        {xb, h + c1 - 3},
    };
    for (int i = 0; i + 1 < 6; ++i)
        s.Line(kKnife, pts[i][0], sign * pts[i][1], pts[i + 1][0], sign * pts[i + 1][1]);
}

void DisplayTuckBottom(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    const Sketch s = Sketch::ToBottom(d);
    // The two cuts go through the current layer's adders.
    const Sketch c(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t;
    const double A = in.P('A'), B = in.P('B'), C = in.P('C'), D = in.P('D'), E = in.P('E'),
                 F = in.P('F'), G = in.P('G'), pH = in.P('H'), I = in.P('I'), J = in.P('J');
    const double e = A * 0.2679492;
    const double X1 = A + L, X2 = X1 + W, X3 = X2 + L, X4 = X3 + W - t;
    const double h = H / 2, yT = h + t, yW = yT + W - t, yF = yW - 1, yB = yF + B, yI = yF + I;
    const double yD = h + D, yJ = h + J;
    const double r = H > 50 ? 10 : 5;
    const double rho = I + 1, u = t + rho;
    // A bottom flap lower than its fold (I below 1) has no corner arc to fit: its corners stay
    // square.
    const double lift = I >= 1 ? I - 1 : 0;
    const double v = u - std::sqrt(std::max(0.0, rho * rho - lift * lift));
    const double psi = rho > 0 ? std::asin(std::min(1.0, lift / rho)) * 180 / kPi : 0;
    const double c1 = C + 1;
    const double xm = (X1 + A) / 2, ym = (yT + yF) / 2, xc = (X2 + X3) / 2;

    // Folds.
    s.Line(kCrease, A, yT, X1, yT);
    s.Line(kCrease, A + C, yF, X1 - C, yF);
    s.Line(kCrease, X2, -yT, X3, -yT);
    s.Line(kCrease, X2 + C, -yF, X3 - C, -yF);
    s.Line(kCutCreaseLine, X1, h, X2 - t, h);
    s.Line(kCutCreaseLine, X3 + t, h, X4, h);
    s.Line(kCrease, X1 + t, -h, X2, -h);
    s.Line(kCrease, X3, -h, X4, -h);
    for (double x : {A, X1, X2, X3}) s.Line(kCrease, x, -h, x, h);

    // Glue flap.
    s.Line(kKnife, A, -h, 0, -h + e);
    s.Line(kKnife, 0, -h + e, 0, h - e);
    s.Line(kKnife, 0, h - e, A, h);

    // Sides of the top flap of the first panel.
    s.Line(kKnife, A, h, A, yW);
    s.Line(kKnife, A, yW, A + C, yW);
    s.Line(kKnife, A + C, yW, A + C, yF - 2 * t);
    s.Line(kKnife, X1, h, X1, yW);
    s.Line(kKnife, X1, yW, X1 - C, yW);
    s.Line(kKnife, X1 - C, yW, X1 - C, yF - 2 * t);

    // The middle fold with its curved cut.
    c.Line(kCrease, A, ym, xm - G / 2, ym);
    c.ArcThrough(kKnife, {xm - G / 2, ym}, {xm, ym - pH}, {xm + G / 2, ym});
    c.Line(kCrease, xm + G / 2, ym, X1, ym);

    // Top tuck flap.
    s.Line(kKnife, A + t + r, yB, X1 - t - r, yB);
    s.Arc(kKnife, A + t + r, yB - r, r, 90, 180);
    s.Arc(kKnife, X1 - t - r, yB - r, r, 0, 90);
    s.Line(kKnife, A + t, yW, A + t, yB - r);
    s.Line(kKnife, X1 - t, yW, X1 - t, yB - r);

    // Sides of the bottom flap of the third panel.
    s.Line(kKnife, X2, -h, X2, -yW);
    s.Line(kKnife, X2, -yW, X2 + C, -yW);
    s.Line(kKnife, X2 + C, -yW, X2 + C, -(yF - 2 * t));
    s.Line(kKnife, X3, -h, X3, -yW);
    s.Line(kKnife, X3, -yW, X3 - C, -yW);
    s.Line(kKnife, X3 - C, -yW, X3 - C, -(yF - 2 * t));

    // Bottom tuck flap: the corner arcs run from the flap's sides down to its free edge.
    s.Line(kKnife, X2 + v, -yI, X3 - v, -yI);
    s.Arc(kKnife, X2 + u, -yW, rho, 180, 180 + psi);
    s.Arc(kKnife, X3 - u, -yW, rho, -psi, 0);

    // Top edge of the third panel with the finger cut.
    s.Line(kKnife, X2 - t, h + c1 - 3, X2 - t, h);
    c.Line(kKnife, X2 - t, h, xc - E / 2, h);
    if (E / 2 >= F) {
        c.ArcThrough(kKnife, {xc - E / 2, h}, {xc, h - F}, {xc + E / 2, h});
    } else {
        const double yv = h - F + E / 2;
        c.Line(kKnife, xc - E / 2, h, xc - E / 2, yv);
        c.ArcThrough(kKnife, {xc - E / 2, yv}, {xc, h - F}, {xc + E / 2, yv});
        c.Line(kKnife, xc + E / 2, yv, xc + E / 2, h);
    }
    c.Line(kKnife, xc + E / 2, h, X3 + t, h);
    s.Line(kKnife, X3 + t, h, X3 + t, h + c1 - 3);

    s.Line(kKnife, X1 + t, -h - c1 + 3, X1 + t, -h);
    s.Line(kKnife, X1 + t, -h, A, -h);
    s.Line(kKnife, X4, h, X4, -h);
    s.Line(kKnife, X4, -h, X4, -h - c1 + 3);

    // Dust flaps.
    DustFlap(s, X1, X2 - t, h, D, c1, 1);
    DustFlap(s, X4, X3 + t, h, D, c1, 1);
    DustFlap(s, X2, X1 + t, h, J, c1, -1);
    DustFlap(s, X3, X4, h, J, c1, -1);

    const double yd = -h + H / 5;
    s.DimensionsAcross(yd, {0, A, X1, X2, X3, X4});
    const double xr = X3 - L / 5, xl = X1 - L / 5;
    s.DimensionsDown(xr, {-yI, -yI + I, -h - t, h});
    s.DimensionsDown(xl, {-h, h + t, yB - B, yB});
    d.AddBottomOverallDimensions();

    // The die box as the adders widened it.
    auto& steps = d.m_aNestData;
    steps[0] = DieOf(d, 0).Width();
    steps[1] = (yB + yI) / 2 + h;
    steps[2] = X4;
    steps[4] = yB + yD;
    steps[5] = yI + yJ;
    steps[10] = X3 + A;
    steps[12] = yB + h;
    steps[13] = yI + h;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

// The crash-lock display: the row starts with a long panel P = max(L, W); the tuck flap and
// the finger cut follow the panels of length L. Every cut of the outer contour has a wood line
// 5 mm outside it.
void DisplayCrashLock(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    const Sketch s = Sketch::ToBottom(d);
    const Sketch c(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t;
    const double A = in.P('A'), B = in.P('B'), C = in.P('C'), D = in.P('D'), E = in.P('E'),
                 F = in.P('F'), G = in.P('G'), pH = in.P('H'), K = in.P('K'), N = in.P('N');
    const bool longL = L >= W;
    const double P = longL ? L : W, Q = longL ? W : L;
    const double e = A * 0.2679492;
    const double X1 = A + P, X2 = X1 + Q, X3 = X2 + P, X4 = X3 + Q, X5 = X4 - t;
    const double h = H / 2, yT = h + t, yW = yT + W - t, yF = yW - 1, yB = yF + B, yD = h + D;
    const double r = H > 50 ? 10 : 5;
    const double tan5 = std::tan(kPi / 36), tan15 = std::tan(15 * kPi / 180);
    const double kD = tan5 * (D - 3), c1 = C + 1, mD = tan15 * (D - c1) + t + 3;
    const double dN = Q / 2 + N;
    const double sin45 = std::sin(kPi / 4), cos45 = std::cos(kPi / 4);
    const double k45 = 3 * t * sin45 + (3 * t * cos45 - 2.5 * t) / std::tan(kPi / 4);
    const double s5 = tan5 * (dN - t), s5b = tan5 * (dN - 2.5 * t + 3 * t * std::sin(kPi / 36));
    const double root2 = static_cast<double>(std::sqrt(2.0f));
    const double tan8 = static_cast<double>(static_cast<float>(std::tan(kPi / 8)));
    const double w1 = 1.5 * root2 * t, w2 = 3 * root2 * t - 2.5 * t + 6;
    const double yw = -h + 1.5 * root2 * t - 2.5 * t;
    const double sinK = std::sin(Rad(K)), cosK = std::cos(Rad(K));
    const double zK = 3 * t * sinK - 2.5 * t + Q / 2, kK = std::tan(Rad(K)) * zK;
    const double z = (Q - k45) / 2 - 6;
    const double s8 = std::sqrt(8 * tan8 * tan8);
    const double Y0 = -h - 12 + 4 * t - k45;
    const double oK = 5 / std::tan(Rad((90 + K) / 2));
    // The offsets of the wood lines: 5 tan 22.5, 5 tan 37.5, 5 tan 42.5, 5 sin 45 and the
    // fixed numbers of the die maker's drawing.
    const double o22 = 2.07106781, o37 = 3.83663491, o37b = 3.83663506, o42 = 4.5816558,
                 o45 = 3.53553389;

    // The tuck panel, the finger panel.
    const double a = longL ? A : X3, bp = longL ? X1 - t : X5, bC = longL ? X1 - C : X4 - C;
    const double xm = longL ? (A + X1) / 2 : (X3 + X4) / 2, b = longL ? X1 : X5;
    const double fa = longL ? X2 : X1, fb = longL ? X3 : X2, xc = (fa + fb) / 2;

    // 1. Top folds.
    if (longL) {
        s.Line(kCrease, A, yT, X1, yT);
        s.Line(kCrease, A + C, yF, X1 - C, yF);
        s.Line(kCutCreaseLine, X1, h, X2 - t, h);
        s.Line(kCutCreaseLine, X3 + t, h, X5, h);
    } else {
        s.Line(kCrease, X3, yT, X5, yT);
        s.Line(kCrease, X3 + C, yF, X4 - C, yF);
        s.Line(kCutCreaseLine, A, h, X1 - t, h);
        s.Line(kCutCreaseLine, X2 + t, h, X3, h);
    }
    // 2. The diagonal folds of the large bottom flaps, a knife third between two creases.
    for (double Xk : {X1, X3}) {
        const double sx = Xk - Q / 2, sy = -h - Q / 2, z3 = z / 3;
        s.Line(kCrease, sx, sy, sx + z3, sy + z3);
        s.Line(kKnife, sx + z3, sy + z3, sx + 2 * z3, sy + 2 * z3);
        s.Line(kCrease, sx + 2 * z3, sy + 2 * z3, sx + z, sy + z);
    }
    // 3. Between the panels.
    s.Line(kCrease, A, -h, A, h);
    for (double x : {X1, X2, X3}) s.Line(kCrease, x, -h + t / 2, x, h);

    // 4. Glue flap.
    s.Line(kKnife, A + t, -h - t, 0, -h + A);
    s.Line(kKnife, 0, -h + A, 0, h - e);
    s.Line(kKnife, 0, h - e, A, h);
    s.Line(kWoodLine, A + t - 5, -h - t - 2.2487048, -5, -h + A - o22);
    s.Line(kWoodLine, -5, -h + A - o22, -5, h - e + o37);
    if (longL)
        s.Line(kWoodLine, -5, h - e + o37, A - 5, h + o37);
    else
        s.Line(kWoodLine, -5, h - e + o37, A - 2.58819047, h + 4.48287735);

    // 5. The tuck panel: sides, their wood, the middle fold with its cut, the flap.
    s.Line(kKnife, a, h, a, yW);
    s.Line(kKnife, a, yW, a + C, yW);
    s.Line(kKnife, a + C, yW, a + C, yF - 2 * t);
    s.Line(kKnife, b, h, b, yW);
    s.Line(kKnife, b, yW, bC, yW);
    s.Line(kKnife, bC, yW, bC, yF - 2 * t);
    if (longL) {
        s.Line(kWoodLine, A - 5, h + o37, A - 5, yW + 5);
        s.Line(kWoodLine, A - 5, yW + 5, A + t - 5, yW + 5);
        s.Line(kWoodLine, X1 + 5, yD + 5, X1 + 5, yW + 5);
        s.Line(kWoodLine, X1 + 5, yW + 5, X1 - t + 5, yW + 5);
    } else {
        s.Line(kWoodLine, X3 - 5, yD + 5, X3 - 5, yW + 5);
        s.Line(kWoodLine, X3 - 5, yW + 5, X3 + t - 5, yW + 5);
        s.Line(kWoodLine, X5 + 5, yT, X5 + 5, yW);
    }
    const double ym = (yT + yF) / 2;
    c.Line(kCrease, a, ym, xm - G / 2, ym);
    c.Line(kCrease, xm + G / 2, ym, b, ym);
    if (G / 2 >= pH) {
        c.ArcThrough(kKnife, {xm - G / 2, ym}, {xm, ym - pH}, {xm + G / 2, ym});
    } else {
        const double yu = ym - pH + G / 2;
        c.Line(kKnife, xm - G / 2, ym, xm - G / 2, yu);
        c.ArcThrough(kKnife, {xm - G / 2, yu}, {xm, ym - pH}, {xm + G / 2, yu});
        c.Line(kKnife, xm + G / 2, yu, xm + G / 2, ym);
    }
    s.Line(kKnife, a + t + r, yB, bp - r, yB);
    s.Arc(kKnife, a + t + r, yB - r, r, 90, 180);
    s.Arc(kKnife, bp - r, yB - r, r, 0, 90);
    s.Line(kKnife, a + t, yW, a + t, yB - r);
    s.Line(kKnife, bp, yW, bp, yB - r);
    s.Line(kWoodLine, a + t + r, yB + 5, bp - r, yB + 5);
    s.Arc(kWoodLine, a + t + r, yB - r, r + 5, 90, 180);
    s.Arc(kWoodLine, bp - r, yB - r, r + 5, 0, 90);
    s.Line(kWoodLine, a + t - 5, yW + 5, a + t - 5, yB - r);
    if (longL)
        s.Line(kWoodLine, bp + 5, yW + 5, bp + 5, yB - r);
    else
        s.Line(kWoodLine, X5 + 5, yW, X5 + 5, yB - r);

    // 6. The finger panel: its top edge, the cut and the cut's wood twin.
    s.Line(kKnife, fa - t, h + c1 - 3, fa - t, h);
    c.Line(kKnife, fa - t, h, xc - E / 2, h);
    c.Line(kKnife, xc + E / 2, h, fb + t, h);
    s.Line(kKnife, fb + t, h, fb + t, h + c1 - 3);
    const bool uShaped = E / 2 < F;
    int cut = 0;
    if (!uShaped) {
        cut = c.ArcThrough(kKnife, {xc - E / 2, h}, {xc, h - F}, {xc + E / 2, h});
    } else {
        const double yv = h - F + E / 2;
        c.Line(kKnife, xc - E / 2, h, xc - E / 2, yv);
        c.Line(kWoodLine, xc - E / 2 + 5, h, xc - E / 2 + 5, yv);
        cut = c.ArcThrough(kKnife, {xc - E / 2, yv}, {xc, h - F}, {xc + E / 2, yv});
        c.Line(kKnife, xc + E / 2, yv, xc + E / 2, h);
        c.Line(kWoodLine, xc + E / 2 - 5, yv, xc + E / 2 - 5, h);
    }
    // The twin is taken from the cut's own arc, in the layer it went to; a cut that drew no
    // arc has no twin and no rounded wood ends.
    const doc::CLuk* arc = cut ? d.GetLastArc() : nullptr;
    if (arc) c.Arc(kWoodLine, arc->cx, arc->cy, arc->radius - 5, arc->startAngle, arc->endAngle);
    const double wl = xc - L / 2 - t + 5, wr = xc + L / 2 + t - 5;
    if (!arc && !uShaped) {
        // No cut to go round: the wood runs straight along the edge.
        s.Line(kWoodLine, wl, h + 5, wr, h + 5);
    } else if (uShaped || !arc) {
        s.Line(kWoodLine, wl, h + 5, xc - E / 2 + 5, h + 5);
        s.Line(kWoodLine, xc - E / 2 + 5, h + 5, xc - E / 2 + 5, h);
        s.Line(kWoodLine, xc + E / 2 - 5, h, xc + E / 2 - 5, h + 5);
        s.Line(kWoodLine, xc + E / 2 - 5, h + 5, wr, h + 5);
    } else {
        const double a1 = arc->startAngle, a2 = arc->endAngle;
        s.Line(kWoodLine, wl, h + 5, xc - E / 2, h + 5);
        s.Arc(kWoodLine, xc - E / 2, h, 5, a1 - 180, 90);
        s.Arc(kWoodLine, xc + E / 2, h, 5, 90, a2 - 180);
        s.Line(kWoodLine, xc + E / 2, h + 5, wr, h + 5);
    }
    s.Line(kWoodLine, wl, h + 5, wl, h + c1 - 3 + o22);
    s.Line(kWoodLine, wr, h + 5, wr, h + c1 - 3 + o22);

    // 7. The free edge.
    s.Line(kKnife, X5, h, X5, -h);

    // 8. Dust flaps, each wood line after the knife line it follows.
    struct WoodPoint {
        int after;  // 1 to 5: the knife line it follows
        double x, y;
    };
    // The first wood line starts at (wx, wy), each further one where the one before ended.
    auto dustFlap = [&](double xa, double xb, double wx, double wy,
                        std::initializer_list<WoodPoint> to) {
        const double sg = xb > xa ? 1 : -1;
        const double pts[][2] = {
            {xa, h},
            {xa + 3 * sg, h + 3},
            {xa + sg * (3 + kD), yD},
            {xb - sg * (mD - t), yD},
            {xb - 3 * sg, h + c1},
            {xb, h + c1 - 3},
        };
        for (int i = 0; i < 5; ++i) {
            s.Line(kKnife, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
            for (const WoodPoint& w : to) {
                if (w.after != i + 1) continue;
                s.Line(kWoodLine, wx, wy, w.x, w.y);
                wx = w.x, wy = w.y;
            }
        }
    };
    const double yc1 = h + c1 + 2.58819029, yc3 = h + c1 - 3 + o22;
    if (longL) {
        dustFlap(
            X1, X2 - t, X1 + 5, yD + 5,
            {{3, X2 - mD + o37b, yD + 5}, {4, X2 - t - 3 + 4.48287753, yc1}, {5, X2 - t + 5, yc3}});
        dustFlap(X5, X3 + t, X5 + 5, h + o22,
                 {{1, X5 - 3 + 4.82236293, h + 3 + 2.24870488},
                  {2, X5 - 3 - kD + o42, yD + 5},
                  {3, X3 + mD - o37b, yD + 5},
                  {4, X3 + t + 3 - 4.48287753, yc1},
                  {5, X3 + t - 5, yc3}});
        s.Line(kWoodLine, X5 + 5, h + o22, X5 + 5, -h - o22);
    } else {
        dustFlap(A, X1 - t, A - 2.58819047, h + 4.48287735,
                 {{1, A + 3 - 4.82236293, h + 3 + 2.24870488},
                  {2, A + 3 + kD - o42, yD + 5},
                  {3, X1 - mD + o37b, yD + 5},
                  {4, X1 - t - 3 + 4.48287753, yc1},
                  {5, X1 - t + 5, yc3}});
        dustFlap(
            X3, X2 + t, X3 - 5, yD + 5,
            {{3, X2 + mD - o37b, yD + 5}, {4, X2 + t + 3 - 4.48287753, yc1}, {5, X2 + t - 5, yc3}});
        s.Line(kWoodLine, X5 + 5, yT, X5 + 5, -h - o22);
    }

    // 9. The edges beside the diagonal folds, where the long panels are longer than the short.
    const double yq = -h - Q / 2;
    if (P > Q) {
        s.Line(kKnife, (A + X1) / 2, yq, X1 - Q / 2, yq);
        s.Line(kKnife, (X2 + X3) / 2, yq, X3 - Q / 2, yq);
    }
    // 10, 11. The large bottom flaps of panels 1 and 3.
    const double yN = -h - dN, x13 = 3 * t * std::cos(kPi / 36), y13 = 3 * t * std::sin(kPi / 36);
    const double m1 = (A + X1) / 2, m3 = (X2 + X3) / 2;
    s.Line(kKnife, A + t, -h - t, A + t + s5, yN);
    s.Line(kKnife, A + t + s5, yN, m1 - P / 4, yN);
    s.Line(kKnife, m1 - P / 4, yN, m1, yq - 3);
    s.Line(kKnife, m1, yq - 3, m1, yq);
    s.Arc(kKnife, X2, -h - 2.5 * t, 3 * t, 5, 135);
    s.Line(kKnife, X2 + x13, -h - 2.5 * t + y13, X2 + t + s5b, yN);
    s.Line(kKnife, X2 + t + s5b, yN, m3 - P / 4, yN);
    s.Line(kKnife, m3 - P / 4, yN, m3, yq - 3);
    s.Line(kKnife, m3, yq - 3, m3, yq);
    // 12. The hooks.
    for (double Xk : {X1, X3}) {
        const double yh = Y0 - 4 * tan8;
        s.Line(kKnife, Xk - Q / 2, yq, Xk - Q / 2 + N, yN);
        s.Line(kKnife, Xk - Q / 2 + N, yN, Xk - 4 * t, yN);
        s.Line(kKnife, Xk - 4 * t, yN, Xk - 4 * t, yh);
        s.Arc(kKnife, Xk - 4 * t - 4, yh, 4, 0, 45);
        s.Line(kKnife, Xk - 4 * t - s8, Y0 + s8, Xk - w2, -h - 6);
        s.Line(kKnife, Xk - w2, -h - 6, Xk - w1, yw);
    }
    // 13. The half bottom flaps of panels 2 and 4.
    const double xK = 3 * t * cosK, yK = -h - 2.5 * t + 3 * t * sinK;
    s.Arc(kKnife, X1, -h - 2.5 * t, 3 * t, K, 135);
    s.Line(kKnife, X1 + xK, yK, X1 + xK + kK, yq);
    s.Line(kKnife, X1 + xK + kK, yq, X2 - Q / 2 - k45, yq);
    s.Line(kKnife, X2 - Q / 2 - k45, yq, X2 - w1, yw);
    s.Arc(kKnife, X3, -h - 2.5 * t, 3 * t, K, 135);
    s.Line(kKnife, X3 + xK, yK, X3 + xK + kK, yq);
    s.Line(kKnife, X3 + xK + kK, yq, X5 - Q / 2, yq);
    s.Line(kKnife, X5 - Q / 2, yq, X5, -h);

    // 14. The wood contour of the bottom. Where two of its lines meet at a corner that the
    // offsets do not give, the two are cut to their crossing.
    auto wood = [&](double x1, double y1, double x2, double y2) {
        return s.Line(kWoodLine, x1, y1, x2, y2);
    };
    auto meet = [&](int before, int last) {
        if (!before || !last) return;  // one of them was not stored
        const int n = d.Layer(0)->m_aLines.GetSize();
        doc::CLinia* l1 = d.GetBottomLine(n - 2);
        doc::CLinia* l2 = d.GetBottomLine(n - 1);
        doc::Flag ok = 0;
        const doc::CPunkt p = doc::IntersectLines(*l1, *l2, &ok);
        if (!ok || !AllFinite({p.x, p.y})) return;
        l1->x2 = p.x, l1->y2 = p.y;
        l2->x1 = p.x, l2->y1 = p.y;
    };
    const double yN5 = yN - 5, yq5 = yq - 5, yK5 = yK - 1.71010072, xK5 = xK - 4.69846311;
    wood(A + t - 4.80513061, -h - t - 2.44567213, A + t + s5 - 4.58165588, yN5);
    wood(A + t + s5 - 4.58165588, yN5, X1 - 4 * t + 5, yN5);
    int w3 = wood(X1 - 4 * t + 5, yN5, X1 - 4 * t + 5, -h);
    int w4 = wood(X1 + xK5, yK5, X1 + xK + kK - oK, yq5);
    meet(w3, w4);
    wood(X1 + xK + kK - oK, yq5, X2 - Q / 2 - k45 + 2.07106788, yq5);
    const int w6 = wood(X2 - Q / 2 - k45 + 2.07106788, yq5, X2 - w1 + o45, yw - o45);
    const int w7 = wood(X2 + x13 - 4.80513061, -h - 2.5 * t + y13 - 2.44567213,
                        X2 + t + s5b - 4.58165588, yN5);
    meet(w6, w7);
    wood(X2 + t + s5b - 4.58165588, yN5, X3 - 4 * t + 5, yN5);
    w3 = wood(X3 - 4 * t + 5, yN5, X3 - 4 * t + 5, -h);
    w4 = wood(X3 + xK5, yK5, X3 + xK + kK - oK, yq5);
    meet(w3, w4);
    wood(X3 + xK + kK - oK, yq5, X5 - Q / 2 + 2.07106788, yq5);
    wood(X5 - Q / 2 + 2.07106788, yq5, X5 + 5, -h - o22);

    // 15. The bottom hinges, stopped where the corner arcs cross them.
    const double ct = 1.6583123952 * t;
    s.Line(kCrease, A, -h, X1 - ct, -h);
    s.Line(kCrease, X1 + ct, -h, X2 - ct, -h);
    s.Line(kCrease, X2 + ct, -h, X3 - ct, -h);
    s.Line(kCrease, X3 + k45, -h, X5, -h);

    // 16. Dimensions.
    const double yd = -h + H / 5;
    s.DimensionsAcross(yd, {0, A, X1, X2, X3, X5});
    const double xv = X2 + P / 5;
    s.DimensionsDown(xv, {yN, -h, h});
    const double xt = longL ? A + P / 5 : X4 - Q / 5;
    s.DimensionsDown(xt, {yT, yB - B, yB});
    d.AddBottomOverallDimensions();

    // The die box as the adders widened it; the wood lines are not in it.
    const Die die = DieOf(d, 0);
    auto& steps = d.m_aNestData;
    steps[0] = die.Width();
    steps[1] = die.Height();
    steps[2] = X5;
    if (!longL) steps[3] = die.Width();
    steps[4] = yB + yD;
    steps[5] = -2 * die.minY;
    steps[10] = longL ? X3 + A : X3;
    if (!longL) steps[11] = die.Width() + X5 - X3;
    steps[12] = longL ? yB + h : std::max(die.maxY + die.minY, 2 * yD);
    steps[13] = -2 * die.minY;
    PairDirection(d, 0, 1);
    GapRule(d, 0, longL ? 0 : 3);
}

}  // namespace

void RegisterDisplaySamples(SampleRegistry& r) {
    r.Add(66, {"FOLDING Kormat Display_01", kContains}, &DisplayTuckBottom);
    r.Add(67, {"FOLDING Kormat Display_03", kContains}, &DisplayCrashLock);
}

}  // namespace models::folding
