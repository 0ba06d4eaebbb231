// The lock-lid tray (LockLid_05): web corners, double side walls with a bevelled flap, and a lid
// whose front wall ends in a row of tabs that lock into slots along the tray's front crease.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// No more tabs than a die could hold; each row stops there too, whatever the step.
constexpr int kMaxTabs = 1000;

// u = from, from + p, ... while u < bound, at most kMaxTabs + 1 times (a step too small to move
// u ends the row there).
template <typename Fn>
void Row(double from, double p, double bound, Fn fn) {
    // Each u is computed from k instead of being summed up, so rounding does not build up along a
    // long row.
    for (int k = 0; k <= kMaxTabs; ++k) {
        const double u = from + k * p;
        // The negated test also ends the row when u or bound is NaN, which a test for u >= bound
        // would let through.
        if (!(u < bound)) return;
        // A zero or negative step fails here on the second pass, so such a row draws its first
        // item only.
        if (k > 0 && !(u > from + (k - 1) * p)) return;
        fn(u);
    }
}

// Draws the whole blank on layer 0, centred on x = 0 and running up in y from the front wall (yff)
// over base, back wall and lid to the tab tips (ya). The slots on the front crease and the tabs on
// the lid share u0, p, uN and C, so a change to one row has to be made in the other or they no
// longer line up.
void LockingTabTray(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B'),
                 C = in.P('C');
    const double x0 = L / 2 + 3 * t, xi = x0 - t, x1 = x0 + H, x2 = x1 + H - t, x3 = x2 + A;
    const double y0 = W / 2, ys = W / 2 - t, yff = -(W / 2 + H), yb = W / 2 + H + t;
    const double yl = yb + W + t, yt = yl + H, ya = yt + B;
    // The tabs' corner radius is a third of B in whole units, capped at 5: B = 10 gives 3, B = 20
    // gives 5, and B below 3 gives 0, which is a square corner.
    const double q = B / 3 < 5 ? std::trunc(B / 3) : 5;
    // H times the sine of 45 degrees, so the web's diagonal from (x0, y0) to (x0 + h, y0 + h) is H
    // long.
    const double h = 0.7071067811865 * H;

    s.Line(kKnife, -x0, yff, x0, yff);
    s.Line(kCrease, -x0, y0, x0, y0);
    s.Line(kCrease, -xi, yb, xi, yb);
    s.Line(kCrease, -xi, yl, xi, yl);

    // A count below 1 has no tabs: the front crease and the lid's edge run through.
    const int n = std::min(in.N('B'), kMaxTabs);
    const double p = n >= 1 ? L / n : 0;
    // The row is centred on x = 0, from the first tab's left edge u0 to the last one's right edge
    // uN. L = 300, n = 3 and C = 40 give p = 100, u0 = -120 and uN = 120, so tabs start at -120,
    // -20 and 80, and the next start, 180, is past uN.
    const double u0 = n >= 1 ? -(n - 1) * L / n / 2 - C / 2 : 0;
    const double uN = n >= 1 ? (n - 1) * L / n / 2 + C / 2 : 0;
    if (n >= 1) {
        s.Line(kCrease, -x0, -y0, u0 - 2 * t, -y0);
        s.Line(kCrease, uN + 2 * t, -y0, x0, -y0);
        Row(u0, p, uN, [&](double u) {
            s.Line(kKnife, u - 2 * t, -y0 + 2 * t, u + 2 * t, -y0 - 2 * t);
            s.Line(kKnife, u + 2 * t, -y0 - 2 * t, u + C - 2 * t, -y0 - 2 * t);
            s.Line(kKnife, u + C + 2 * t, -y0 + 2 * t, u + C - 2 * t, -y0 - 2 * t);
        });
        // Creases only the stretches between slots. With the numbers above they start at -80 and
        // 20 and are p - C = 60 long; a single slot has its start beyond the bound and draws none.
        Row(u0 + C, p, uN - C, [&](double u) { s.Line(kCrease, u, -y0, u + p - C, -y0); });

        s.Line(kKnife, -xi, yt, u0, yt);
        s.Line(kKnife, uN, yt, xi, yt);
        Row(u0, p, uN, [&](double u) {
            s.Line(kKnife, u, yt, u, ya - q);
            s.Arc(kKnife, u + q, ya - q, q, 90, 180);
            s.Line(kKnife, u + q, ya, u + C - q, ya);
            s.Arc(kKnife, u + C - q, ya - q, q, 0, 90);
            s.Line(kKnife, u + C, yt, u + C, ya - q);
            s.Line(kCrease, u, yt, u + C, yt);
        });
        Row(u0 + C, p, uN - C, [&](double u) { s.Line(kKnife, u, yt, u + p - C, yt); });
    } else {
        s.Line(kCrease, -x0, -y0, x0, -y0);
        s.Line(kKnife, -xi, yt, xi, yt);
    }

    for (double sx : {-1.0, 1.0}) {
        s.Line(kCrease, sx * x0, -y0, sx * x0, y0);
        s.Line(kCrease, sx * x1, -y0 + t, sx * x1, ys);
        s.Line(kPerforation, sx * x2, -y0 + t, sx * x2, ys);
        s.Line(kKnife, sx * x1, -ys, sx * x2, -ys);
        s.Line(kKnife, sx * x2, -ys, sx * x3, -ys + A);
        s.Line(kKnife, sx * x1, ys, sx * x3, ys);
        s.Line(kKnife, sx * x3, -ys + A, sx * x3, ys);
        s.Line(kKnife, sx * xi, yb, sx * xi, yt);
        for (double sy : {-1.0, 1.0}) {
            auto line = [&](int kind, double ax, double ay, double bx, double by) {
                s.Line(kind, sx * ax, sy * ay, sx * bx, sy * by);
            };
            line(kCrease, x0, y0, x0 + H - 2 * t, y0);
            line(kCrease, x0, y0, x0, y0 + H - 2 * t);
            line(kPerforation, x0, y0, x0 + h, y0 + h);
            line(kKnife, x0 + H - 2 * t, y0, x0 + h, y0 + h);
            line(kKnife, x0 + H - 2 * t, y0, x1, ys);
            line(kKnife, x0, y0 + H - 2 * t, x0 + h, y0 + h);
        }
        s.Line(kKnife, sx * x0, y0 + H - 2 * t, sx * xi, yb);
        s.Line(kKnife, sx * x0, -y0 - H + 2 * t, sx * x0, yff);
    }

    const double dy = -W / 2 + 0.3 * W, dx = 0.2 * L;
    const double xs[] = {-x3, -x2, -x1, -x0, x0, x1, x2, x3};
    for (int i = 0; i + 1 < 8; ++i) s.Dimension(xs[i], dy, xs[i + 1], dy);
    const double ys_[] = {yff, -y0, y0, yb, yl, yt};
    for (int i = 0; i + 1 < 6; ++i) s.Dimension(dx, ys_[i], dx, ys_[i + 1]);
    if (n >= 1) {
        // Puts the tab height's dimension on a tab: an odd count has a tab at x = 0, an even one
        // has its nearest at p / 2. With p = 100 this gives 8 or 58.
        const double xd = (p / 2) * (1 - (n % 2)) + 0.2 * (0.4 * p);
        s.Dimension(xd, yt, xd, ya);
    }

    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    PlainStep(d, 0, die.Width(), die.Height());
    PairSet(d, 0, 1, xi + x3, xi + x3, ya + yff, die.Height());
    const double step10 = 2 * xi;
    // Keeps step10 + step11 from falling below the full width 2 * x3: xi = 100 and x3 = 250 give
    // 200 and 300.
    const double step11 = step10 + step10 < 2 * x3 ? 2 * x3 - step10 : step10;
    double step12 = yb + yt;
    if (n >= 1) {
        // This is xi / n - C / 2: xi = 156, n = 3 and C = 40 give 32. The longer step is taken
        // only if m is below H and the step really grows, so short tabs leave yb + yt as it is.
        const double m = xi - (n - 1) * (xi / n) - C / 2;
        const double tabbed = yb + yt + B - 3 * t - 0.38 * m;
        if (m < H && tabbed > step12) step12 = tabbed;
    }
    PairSet(d, 0, 2, step10, step11, step12, step12 - 2 * yff);
    PairDirection(d, 0, 0);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 3);
    FlatSize(d, die, t);
}

}  // namespace

void RegisterLockingTabSamples(SampleRegistry& r) {
    r.Add(25, {"LockLid_05", kContains}, LockingTabTray);
}

}  // namespace models::folding
