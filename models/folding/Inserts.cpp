// Tuck-end boxes with inserts: four panels W, L, W, L with a tuck-in lid and bottom, holding
// an insert strip hinged on the last panel (Box+Insert_01) or folded insert flaps with a round
// cut-out (Box+Insert_02).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kPi = 3.141592653589793;

double Deg(double radians) {
    return radians * 180.0 / kPi;
}

void Chain(const Sketch& s, std::initializer_list<std::pair<double, double>> points) {
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points) {
        if (prev) s.Line(kKnife, prev->first, prev->second, p.first, p.second);
        prev = &p;
    }
}

// Set-back of the tuck flaps' side cuts by the panel length.
double TuckSetBack(double L) {
    if (L <= 60) return 6;
    if (L <= 90) return 7;
    if (L <= 110) return 8;
    if (L <= 140) return 10;
    return 12;
}

// The corner cut of the dust flaps, by the thickness as the document holds it.
double DustCorner(double t) {
    return static_cast<float>(t) <= 0.7f ? 3 : 4;
}

// The lid on panel 2 (x1 to x2), its sides cut from the crease at h to y2, and its tuck flap of
// depth f above the crease at y2 + 3, the flap's corners rounded with radius f - 2.
void LidAndTuckFlap(const Sketch& s, double x1, double x2, double h, double y2, double t, double k,
                    double f) {
    const double b1 = t / 2 + (f - 2);
    const double b2 = b1 - std::sqrt((f - 2) * (f - 2) - (f - 3) * (f - 3));
    const double th1 = Deg(std::asin((f - 3) / (f - 2)));
    const double yf = y2 + f;
    s.Line(kKnife, x1, h, x1, y2);
    s.Line(kCrease, x1 + t / 2, y2 + 3, x1 + k, y2 + 3);
    s.Line(kKnife, x2, h, x2, y2);
    s.Line(kCrease, x2 - t / 2, y2 + 3, x2 - k, y2 + 3);
    s.Line(kKnife, x1 + b2, yf, x2 - b2, yf);
    s.Line(kKnife, x1, y2, x1 + t / 2, y2 + 3);
    s.Arc(kKnife, x1 + b1, y2 + 3, f - 2, 180 - th1, 180);
    s.Line(kKnife, x2, y2, x2 - t / 2, y2 + 3);
    s.Arc(kKnife, x2 - b1, y2 + 3, f - 2, 0, th1);
}

// The edge of the bottom's tuck flap of depth f on panel 4 (x3 to x4) at -(y3 + f), its
// corners rounded with radius f + 1 about the bottom's fold at yb.
void BottomTuckEdge(const Sketch& s, double x3, double x4, double yb, double y3, double t,
                    double f) {
    const double e1 = t + f + 1;
    const double e2 = e1 - std::sqrt((f + 1) * (f + 1) - (f - t - 0.5) * (f - t - 0.5));
    const double th2 = Deg(std::asin((f - t - 0.5) / (f + 1)));
    const double ye = y3 + f;
    s.Line(kKnife, x3 + e2, -ye, x4 - e2, -ye);
    s.Arc(kKnife, x3 + e1, yb, f + 1, 180, 180 + th2);
    s.Arc(kKnife, x4 - e1, yb, f + 1, -th2, 0);
}

void InsertStripBox(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    const Sketch s = Sketch::ToBottom(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B'),
                 C = in.P('C'), D = in.P('D'), E = in.P('E');
    const double h = H / 2;
    const double x1 = W - t, x2 = x1 + L, x3 = x2 + W, x4 = x3 + L;
    const double x5 = x4 + W - (W - D) / 2, x6 = x5 + L - (L - C) / 2;
    const double x7 = x6 + D, x8 = x7 + C, x9 = x8 + D;
    double x10 = x9 + 13;
    const double m1 = x6 + (W - D) / 2 - t, m2 = x8 + (W - D) / 2 - t;
    const double y1 = h + t, y2 = y1 + W - t, y3 = y2 - 0.5;
    const double yA = y2 + A, yA2 = y3 + A, yB = h + B, yI = -h + 2 * t, yQ = -h - 3 * t;
    const double w = std::trunc(0.16 * W);
    const double k = TuckSetBack(L), c = DustCorner(t);
    const double q = doc::kTan15 * (B - k - 1) + t + c;
    // Whole millimetres of H - E, a quarter of them as a whole number.
    const double whole = std::trunc(H - E);
    const double rho =
        std::fabs(whole) < 4e9 ? static_cast<double>(static_cast<long long>(whole) / 4) : 0;
    const double beta = Deg(std::atan(((H - E) / 2) / (x5 - x4)));
    const double dd = rho * std::tan((90 - beta) / 2 * kPi / 180);

    const double creases[][4] = {
        {x1, y1, x2, y1},
        {x1, y2, x2, y2},
        {x3 + w, -y1, x4 - w, -y1},
        {x3 + k, -y3, x4 - k, -y3},
        {t, h, x1, h},
        {x2, h, x3 - t, h},
        {w - t, -h, x1 - t, -h},
        {x2 + t, -h, x3 - w, -h},
        {x1, -h, x1, h},
        {x2, -h, x2, h},
        {x3, yQ, x3, h},
        {x4, -h, x4, h},
        {x5, yI, x5, -h + E},
        {x6, yI, x6, -h + E / 4},
        {m1, -h + E / 4, m1, -h + 0.75 * E},
        {x6, -h + 0.75 * E, x6, -h + E},
        {x7, yI, x7, -h + E},
        {x8, yI, x8, -h + E / 4},
        {m2, -h + E / 4, m2, -h + 0.75 * E},
        {x8, -h + 0.75 * E, x8, -h + E},
        {x9, yI, x9, -h + E},
    };
    for (const auto& l : creases) s.Line(kCrease, l[0], l[1], l[2], l[3]);

    const double slope = 3.4833396;  // 13 tan 15
    if (yI + slope < -h + E - slope) {
        s.Line(kKnife, x10, yI + slope, x10, -h + E - slope);
        s.Line(kKnife, x10, -h + E - slope, x9, -h + E);
        s.Line(kKnife, x10, yI + slope, x9, yI);
    } else {
        // A strip narrower than its two slanted end cuts ends in the point where they meet.
        const double half = (-h + E - yI) / 2;
        x10 = x9 + 13 * half / slope;
        s.Line(kKnife, x10, yI + half, x9, -h + E);
        s.Line(kKnife, x10, yI + half, x9, yI);
    }

    // The lid and its tuck flap on panel 2.
    LidAndTuckFlap(s, x1, x2, h, y2, t, k, A);

    // The bottom and its tuck flap on panel 4.
    const double yb = -y1 - W;
    s.Line(kKnife, x3, yQ, x3, yb);
    s.Line(kKnife, x3, yb, x3 + k, yb);
    s.Line(kKnife, x3 + k, yb, x3 + k, -(y3 - 2 * t));
    s.Line(kKnife, x4, -h, x4, yb);
    s.Line(kKnife, x4, yb, x4 - k, yb);
    s.Line(kKnife, x4 - k, yb, x4 - k, -(y3 - 2 * t));
    BottomTuckEdge(s, x3, x4, yb, y3, t, A);
    s.Line(kKnife, x3 - t, h, x4, h);

    Chain(s, {{x1 - t, -h}, {x1 + w, -h}, {x1 + w, yQ}, {x2 - w, yQ}, {x2 - w, -h}, {x2 + t, -h}});
    s.Line(kKnife, 0, h, 0, yQ);

    // Dust flaps.
    Chain(s, {{x1, h},
              {x1 - c, h + c},
              {x1 - c - 4 * t, yB},
              {q - t, yB},
              {c, h + k + 1},
              {0, h + k + 1 - c},
              {0, h}});
    Chain(s, {{x2, h},
              {x2 + c, h + c},
              {x2 + c + 4 * t, yB},
              {x3 - q, yB},
              {x3 - t - c, h + k + 1},
              {x3 - t, h + k + 1 - c},
              {x3 - t, h}});
    Chain(s, {{c - t, yQ},
              {c + 3 * t, -yB},
              {x1 - q, -yB},
              {x1 - t - c, -h - k - 1},
              {x1 - t, -h - k - 1 + c},
              {x1 - t, -h}});
    Chain(s, {{x3 - c, yQ},
              {x3 - c - 4 * t, -yB},
              {x2 + q, -yB},
              {x2 + t + c, -h - k - 1},
              {x2 + t, -h - k - 1 + c},
              {x2 + t, -h}});

    // Lower-edge tabs and slots.
    Chain(s, {{0, yQ}, {w - t, yQ}, {w - t, yI}});
    Chain(s, {{x3 - w, yI}, {x3 - w, yQ}, {x3 + w, yQ}, {x3 + w, yI}});
    Chain(s, {{x4 - w, yI}, {x4 - w, yQ}, {x4, yQ}});

    // The insert strip and its two locking tabs.
    s.Line(kKnife, x4, -h, x4 + 10, yI);
    s.Line(kKnife, x4 + 10, yI, x9, yI);
    s.Line(kKnife, x5, -h + E, x9, -h + E);
    for (double xs : {x6, x8}) {
        const double m = xs == x6 ? m1 : m2;
        s.Line(kKnife, xs, -h + E / 4, m + 13, -h + E / 4);
        s.Line(kKnife, m + 13, -h + E / 4, m + 13, -h + 0.75 * E);
        s.Line(kKnife, xs, -h + 0.75 * E, m + 13, -h + 0.75 * E);
    }

    // The edge from panel 4 down to the insert, its corner rounded by rho. The arc joins the
    // cut of layer 0 whatever layer is current.
    const double sb = std::sin(beta * kPi / 180), cb = std::cos(beta * kPi / 180);
    s.Line(kKnife, x5, -h + E, x5, E / 2 - dd);
    s.Line(kKnife, x4, h, x5 - rho + rho * sb, E / 2 - dd + rho * cb);
    s.Arc(kKnife, x5 - rho, E / 2 - dd, rho, 0, 90 - beta);

    for (double y : {-h + H / 5}) {
        s.Dimension(0, y, x1, y);
        s.Dimension(x1, y, x2, y);
        s.Dimension(x2, y, x3, y);
        s.Dimension(x3, y, x4, y);
    }
    const double yi = -h + E / 5;
    const double xs[] = {x4, x5, x6, x7, x8, x9, x10};
    for (int i = 0; i + 1 < 7; ++i) s.Dimension(xs[i], yi, xs[i + 1], yi);
    const double xl = x2 - L / 5, xr = x4 - L / 5, xc = x8 - C / 5;
    s.Dimension(xl, -h, xl, y1);
    s.Dimension(xl, y1, xl, y2);
    s.Dimension(xl, y2, xl, yA);
    s.Dimension(xr, -yA2, xr, -y3);
    s.Dimension(xr, -y3, xr, -y1);
    s.Dimension(xr, -y1, xr, h);
    s.Dimension(xc, yI, xc, -h + E);
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    const double step1 = yA - yQ > 2 * yB ? yA - yQ : 2 * yB;
    PlainStep(d, 0, die.Width(), step1);
    PairSet(d, 0, 1, x10, x10, yA - h + E, yA2 - yI);
    const double step10 = x3 + die.maxX - t;
    PairSet(d, 0, 2, step10, step10, E, yA2 - yI);
    PairDirection(d, 0, 1);
    GapRule(d, 0, 1);
    doc::ModelParams p(d);
    p.FoldedLength = x3 - x1;
    p.FoldedWidth = die.Height();
    p.FoldedThickness = 4 * t;
    p.GluingPoints = 4;
}

void InsertFlapBox(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    const Sketch s = Sketch::ToBottom(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B'),
                 C = in.P('C'), D = in.P('D'), E = in.P('E'), F = in.P('F');
    const double h = H / 2, g = A * kTan15Rounded7;
    const double x1 = A + W, x2 = x1 + L, x3 = x2 + W, x4 = x3 + L;
    const double y1 = h + t, y2 = y1 + W - t, y3 = y2 - 0.5;
    const double yC = y2 + C, yC2 = y3 + C, yB = h + B;
    const double k = TuckSetBack(L), c = DustCorner(t);
    const double q = doc::kTan15 * (B - k - 1) + t + c;
    const double n = std::max(std::trunc(L / 4), (L - D) / 2 + 5);
    const double ya = -h - n, yb = ya - E, yc = yb - n, yd = yc - 10;
    const double sw = std::sqrt(D * D / 4 - (L / 2 - n) * (L / 2 - n));
    const double gamma = Deg(std::acos((L / 2 - n) / (D / 2)));
    const double v = W / 8;
    const double delta = Deg(std::asin(v / (D / 2)));
    const double P1 = A + W / 2, P3 = x2 + W / 2;
    // Where the tab is wider below than the hole (v above s) its slanted sides run out past
    // the hole's width and across the second crease: that crease ends on them (or, below the
    // tab, on the strip's sides), and no straight cut runs inside the tab.
    const double sideAtYb = v > sw ? sw + (v - sw) * std::min(1.0, (E - F) / n) : sw;

    const double creases[][4] = {
        {x1, y1, x2, y1},
        {x1, y2, x2, y2},
        {x3, -y1, x4, -y1},
        {x3 + k, -y3, x4 - k, -y3},
        {t + A, h, x1, h},
        {x2, h, x3 - t, h},
        {A, -h, x1 - t, -h},
        {c + A, ya, x1 - t - c, ya},
        {P1 - sw, ya - F, P1 + sw, ya - F},
        {c + A, yb, P1 - sideAtYb, yb},
        {P1 + sideAtYb, yb, x1 - t - c, yb},
        {P1 - v, ya - F - n, P1 + v, ya - F - n},
        {c + A, yc, P1 - v, yc},
        {P1 + v, yc, x1 - t - c, yc},
        {x3, -h, x2 + t, -h},
        {x3 - c, ya, x2 + t + c, ya},
        {P3 - sw, ya - F, P3 + sw, ya - F},
        {x3 - c, yb, P3 + sideAtYb, yb},
        {P3 - sideAtYb, yb, x2 + t + c, yb},
        {P3 - v, ya - F - n, P3 + v, ya - F - n},
        {x3 - c, yc, P3 + v, yc},
        {P3 - v, yc, x2 + t + c, yc},
        {A, -h, A, h},
        {x1, -h, x1, h},
        {x2, -h, x2, h},
        {x3, -h, x3, h},
    };
    for (const auto& l : creases) s.Line(kCrease, l[0], l[1], l[2], l[3]);

    Chain(s, {{A, -h}, {0, -h + g}, {0, h - g}, {A, h}, {t + A, h}});

    // The lid and its tuck flap on panel 2.
    LidAndTuckFlap(s, x1, x2, h, y2, t, k, C);

    // The bottom and its tuck flap on panel 4.
    const double yl = -y1 - W;
    s.Line(kKnife, x3, -h, x3, yl);
    s.Line(kKnife, x3, yl, x3 + k, yl);
    s.Line(kKnife, x3 + k, yl, x3 + k, -(y3 - 2 * t));
    s.Line(kKnife, x4, -y1, x4, yl);
    s.Line(kKnife, x4, yl, x4 - k, yl);
    s.Line(kKnife, x4 - k, yl, x4 - k, -(y3 - 2 * t));
    BottomTuckEdge(s, x3, x4, yl, y3, t, C);

    s.Line(kKnife, x3 - t, h, x4 - t, h);
    s.Line(kKnife, x1 - t, -h, x2 + t, -h);
    s.Line(kKnife, x4 - t, h, x4 - t, -h);
    s.Line(kKnife, x4 - t, -h, x4, -y1);

    // Dust flaps on top, insert flaps below panels 1 and 3.
    Chain(s, {{x1, h},
              {x1 - c, h + c},
              {x1 - c - 4 * t, yB},
              {q + A, yB},
              {t + A + c, h + k + 1},
              {t + A, h + k + 1 - c},
              {t + A, h}});
    Chain(s, {{x2, h},
              {x2 + c, h + c},
              {x2 + c + 4 * t, yB},
              {x3 - q, yB},
              {x3 - t - c, h + k + 1},
              {x3 - t, h + k + 1 - c},
              {x3 - t, h}});
    Chain(s, {{A, -h},
              {c + A, -h - c},
              {c + A, yd},
              {x1 - t - c, yd},
              {x1 - t - c, -h - k - 1},
              {x1 - t, -h - k - 1 + c},
              {x1 - t, -h}});
    Chain(s, {{x3, -h},
              {x3 - c, -h - c},
              {x3 - c, yd},
              {x2 + t + c, yd},
              {x2 + t + c, -h - k - 1},
              {x2 + t, -h - k - 1 + c},
              {x2 + t, -h}});

    // The cut-outs, centred on panels 1 and 3. The hole's arcs run from the second crease
    // round to the strip of half width v; where the arc would first cross the tab's slanted
    // side it ends there. Where the tab is as wide as the hole (v not below s) the hole lies
    // within the tab, which its slanted sides cut free: the hole has no arcs, and its straight
    // cuts are left out where they would run along the tab's sides (v equal to s) or inside
    // the tab (v above s).
    const double top = ya - F, low = ya - F - n, cy = L / 2 + yc, R = D / 2;
    double end = delta;
    if (!(v < sw)) {
        end = gamma;
    } else if (cy - R * std::cos(delta * kPi / 180) > low) {
        // The slanted side y = m x + k (x from the centre, left half) meets the circle.
        const double m = -n / (sw - v), k = top + m * sw - cy;
        const double a = 1 + m * m, b = 2 * m * k, c0 = k * k - R * R;
        const double root = std::sqrt(b * b - 4 * a * c0);
        for (double x : {(-b - root) / (2 * a), (-b + root) / (2 * a)})
            if (x > -sw && x < -v && m * x + k < 0) end = Deg(std::asin(-x / R));
    }
    for (double xc : {P1, P3}) {
        s.Line(kKnife, xc - sw, top, xc - v, low);
        s.Line(kKnife, xc + sw, top, xc + v, low);
        if (v < sw) {
            s.Line(kKnife, xc - sw, top, xc - sw, yb);
            s.Line(kKnife, xc + sw, top, xc + sw, yb);
        }
        s.Line(kKnife, xc - v, low, xc - v, yc);
        s.Line(kKnife, xc + v, low, xc + v, yc);
        if (end < gamma) {
            s.Arc(kKnife, xc, cy, R, 270 - gamma, 270 - end);
            s.Arc(kKnife, xc, cy, R, 270 + end, 270 + gamma);
        }
    }

    const double yh = -h + H / 5;
    const double xs[] = {0, A, x1, x2, x3, x4 - t};
    for (int i = 0; i + 1 < 6; ++i) s.Dimension(xs[i], yh, xs[i + 1], yh);
    const double xl = x2 - L / 5, xr = x4 - L / 5;
    s.Dimension(xl, -h, xl, y1);
    s.Dimension(xl, y1, xl, y2);
    s.Dimension(xl, y2, xl, yC);
    s.Dimension(xr, -yC2, xr, -y3);
    s.Dimension(xr, -y3, xr, -y1);
    s.Dimension(xr, -y1, xr, h);
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    doc::NestingData nd(d);
    nd.PitchX = die.Width();
    nd.PitchY = std::max(yC + h, yB - yd);
    nd.AltV1OffsetX = 2 * x2;
    nd.AltV1OffsetY = yC + yB;
    nd.AltV1StepY = yC2 - yd;
    nd.AltV2OffsetX = x2 + x3;
    nd.AltV2OffsetY = std::max(yC + h, 2 * yB);
    nd.AltV2StepY = std::max(yC2 + h, -2 * yd);
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
    doc::ModelParams p(d);
    p.FoldedLength = x3 - x1;
    p.FoldedWidth = yC2 + die.maxY;
    p.FoldedThickness = 7 * t;
    p.GluingPoints = 3;
}

}  // namespace

void RegisterInsertSamples(SampleRegistry& r) {
    r.Add(10, {"FOLDING Box+Insert_01", kContains}, InsertStripBox);
    r.Add(11, {"FOLDING Box+Insert_02", kContains}, InsertFlapBox);
}

}  // namespace models::folding
