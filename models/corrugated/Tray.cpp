// "Tray_01": a one-piece tray centred on the origin. A base of about L x W, walls of height H on
// all four sides with a further panel beyond each end wall, slots with rounded corners at the
// corners, a hand hole in each end panel and three round holes on the long centre line. Every
// corner is drawn from one description with the factors sx and sy.
#include <algorithm>
#include <cmath>
#include <string>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/FluteGenerator.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

double TrayWallMargin(const std::string& flute, double t) {
    struct Row {
        const char* code;
        double fm;
    };
    static constexpr Row kRows[] = {{"F", 0.5}, {"E", 1.0},  {"B", 2.0},
                                    {"C", 3.0}, {"EB", 3.5}, {"BC", 5.0}};
    double fm = t;
    for (const Row& r : kRows)
        if (flute == r.code) fm = r.fm;
    if (t < fm) fm = t;
    return fm;
}

namespace {

void Tray01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const double t = in.t, L = in.L, W = in.W, H = in.H, A = in.A, B = in.B, C = in.C, D = in.D,
                 O = in.O;
    const double fm = TrayWallMargin(doc::ModelParams(d).Flute, t);
    const double x0 = L / 2 + fm + 2 * t, x0m = x0 - t, x2 = x0 + H + 2 * fm, x3 = x2 + 2 * t;
    const double xB = x2 + B, xq = x3 - B, xc = x0 + B - C, xv = x0 + B;
    const double ye = W / 2 + fm, y0 = ye + t, yH = y0 + H + 2 * fm, yT = yH - fm, yS = yT - t;
    const double yA = y0 + A;
    const double k4 = models::fefco::Trunc(0.4 * (H + 2 * fm - A));
    // The locking line's rounded ends: on a piece narrower than the two of them together (a
    // short tray with tall walls) their radius is what the piece leaves, and they meet in one
    // half circle without a straight run between them.
    const double kr = std::min(k4, x0m - B);
    const double hw = W <= 200 ? 90.0 : 100.0;
    const double hh = H - 80 < 30 ? H - 60 : 50.0;
    // The hand hole's half height. In an end wall too narrow for it beside the end slots (the
    // hole across them), it keeps 2 mm clear of their bottom.
    double hy = hw / 2;
    const bool holeAtSlots = x2 - hh - 30 < xq + C && x2 - hh > xq;
    if (holeAtSlots && hy >= ye - D && ye - D - 2 > 15) hy = ye - D - 2;
    // The wall-top slots reach xq when the wall is short enough, else they end at xs.
    const bool F = xq - x0m <= y0 - hw / 2 - 2;
    double xs = xq;
    if (!F) {
        xs = x0m + y0 - hw / 2 - 2;
        if (xq - 5 < xs) xs = xq - 5;
    }
    double xr = x0 + B;
    if (F && x0 + B > xq) xr = xq;
    if (!F && x0 + B > xs) xr = xs;
    const double xStar = F ? xq : xs;
    const bool G = xStar - 2 * t < xv || xStar - 6 < xv;

    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    auto line = [&pen](int kind, double xa, double ya, double xb, double yb) {
        pen.Line(kind, xa, ya, xb, yb);
    };
    for (int isx : {-1, 1}) {
        const double sx = isx;
        // Table 1: the end wall's creases, the end and the hand hole.
        line(kCrease, sx * x0, -(ye - B), sx * x0, ye - B);
        line(kCrease, sx * x2, -(ye - B), sx * x2, ye - B);
        line(kKnife, sx * xB, -yS, sx * xB, yS);
        line(kCrease, sx * (x2 - hh), -hy + 15, sx * (x2 - hh), hy - 15);
        line(kKnife, sx * (x2 - hh - 15), -hy, sx * (x2 - hh - 15), hy);
        line(kKnife, sx * (x2 - hh - 30), -hy + 15, sx * (x2 - hh - 30), hy - 15);
        pen.Arc(kKnife, sx * (x2 - hh - 15), -hy + 15, 15, 180, 360);
        pen.Arc(kKnife, sx * (x2 - hh - 15), hy - 15, 15, 0, 180);
        for (int isy : {-1, 1}) {
            const double sy = isy;
            const int sxy = isx * isy;
            // Table 2: the corner's creases, the base slot and the side wall's end.
            line(kCrease, sx * x0m, sy * y0, sx * x0m, sy * yT);
            line(kCrease, sx * x3, sy * ye, sx * x3, sy * yS);
            line(kKnife, sx * xq, sy * (ye - D + 5), sx * xq, sy * (yS + 1.5 * t));
            line(kKnife, sx * L / 2, sy * (ye - B + C), sx * L / 2, sy * (ye - B));
            line(kKnife, sx * L / 2, sy * (ye - B + C), sx * (x0 + D - 5), sy * (ye - B + C));
            line(kKnife, sx * L / 2, sy * (ye - B), sx * (x0 + D - 5), sy * (ye - B));
            line(kKnife, sx * (x0 + D), sy * (ye - B + C - 5), sx * (x0 + D), sy * (ye - B + 5));
            pen.Arc(kKnife, sx * (x0 + D - 5), sy * (ye - B + C / 2) + C / 2 - 5, 5, 45 - 45 * isx,
                    135 - 45 * isx);
            pen.Arc(kKnife, sx * (x0 + D - 5), sy * (ye - B + C / 2) - C / 2 + 5, 5, 225 + 45 * isx,
                    315 + 45 * isx);
            line(kCrease, sx * x0, sy * (y0 + fm), sx * x0, sy * (ye - B + C));
            pen.Arc(kKnife, sx * (x0m - B - kr), sy * (yA + kr), kr, 45 - 90 * isx - 45 * sxy,
                    135 - 90 * isx - 45 * sxy);
            line(kKnife, sx * (x0m - B), sy * (yA + kr), sx * (x0m - B), sy * yH);
            line(kKnife, sx * (x0m - B), sy * yH, sx * x0m, sy * yH);
            line(kKnife, sx * x0m, sy * yH, sx * x0m, sy * yT);
            // The wall's top runs to the tab; where the wall-top slot ends before the tab would
            // start (a tall wall on a narrow tray), it ends on the slot's side, and where the
            // end's slot leaves no tab (a low wall), on that slot.
            const bool noTab = xr >= xq && 6 * (xr - xc) <= t;
            line(kKnife, sx * x0m, sy * yT, sx * (noTab ? xr : std::min(xc, xs)), sy * yT);
            // Table 3: the wall-top tab and the slot under it. A tab the wall-top slots leave
            // narrower than its two slanted sides (a board thick for the wall) ends in the point
            // where they meet.
            if (xr < xq && xr - xc < t) {
                const double m = (xc + xr) / 2, top = yT + 1.5 * std::max(xr - xc, 0.0);
                if (xr > xc) {
                    line(kKnife, sx * xc, sy * yT, sx * m, sy * top);
                    line(kKnife, sx * m, sy * top, sx * xr, sy * yT);
                }
                if (xs > std::max(xr, xc))
                    line(kKnife, sx * std::max(xr, xc), sy * yT, sx * xs, sy * yT);
            } else if (noTab) {
                // The slot at the wall's end comes before the tab would start, or leaves it
                // less than the run of its slanted side below the end wall's top (a low wall):
                // no tab, the wall's top ends on the slot.
            } else if (xr >= xq && xr - xc < t && 6 * (xr - xc) > t) {
                // A tab beside that slot so narrow that its slanted sides would cross: they end
                // in the point where they meet.
                const double m = (3 * xc + 2 * xr + t / 2) / 5, top = yT + 3 * (m - xc);
                line(kKnife, sx * xc, sy * yT, sx * m, sy * top);
                line(kKnife, sx * m, sy * top, sx * xr, sy * (yS + 1.5 * t));
            } else {
                line(kKnife, sx * xc, sy * yT, sx * (xc + t / 2), sy * (yT + 1.5 * t));
                line(kKnife, sx * (xc + t / 2), sy * (yT + 1.5 * t), sx * (xr - t / 2),
                     sy * (yT + 1.5 * t));
                if (xr < xq) {
                    line(kKnife, sx * (xr - t / 2), sy * (yT + 1.5 * t), sx * xr, sy * yT);
                    line(kKnife, sx * xr, sy * yT, sx * xs, sy * yT);
                } else {
                    line(kKnife, sx * (xr - t / 2), sy * (yT + 1.5 * t), sx * xr,
                         sy * (yS + 1.5 * t));
                }
            }
            // The slot under the tab opens into the end's slot (or the wall-top slot). Where
            // that comes within its rounded corner (a low wall), the corner's radius is what
            // the slot's width leaves; a slot of no width is left out, and the wall-top slot's
            // side then runs down to the base.
            const bool narrowSlot = G && xq < xc + 4;
            const double rs = xStar - (xc - 1);
            if (!F && G) {
                line(kKnife, sx * xs, sy * yT, sx * xs,
                     sy * (narrowSlot && rs <= 0 ? y0 + fm : y0 + D));
            }
            if (!F && !G) line(kKnife, sx * xs, sy * yT, sx * xs, sy * (y0 + fm));
            line(kKnife, sx * x0m, sy * y0, sx * x0, sy * (y0 + fm));
            line(kKnife, sx * x0, sy * (y0 + fm), sx * xq, sy * (y0 + fm));
            if (narrowSlot) {
                if (rs > 0) {
                    line(kKnife, sx * (xc - 1), sy * (y0 + fm), sx * (xc - 1), sy * (y0 + D - rs));
                    pen.Arc(kKnife, sx * (xc - 1 + rs), sy * (y0 + D - rs), rs,
                            135 - 90 * isy + 45 * sxy, 225 - 90 * isy + 45 * sxy);
                }
            } else {
                line(kKnife, sx * (xc - 1), sy * (y0 + fm), sx * (xc - 1), sy * (y0 + D - 5));
                pen.Arc(kKnife, sx * (xc + 4), sy * (y0 + D - 5), 5, 135 - 90 * isy + 45 * sxy,
                        225 - 90 * isy + 45 * sxy);
                if (!G) {
                    line(kKnife, sx * (xc + 4), sy * (y0 + D), sx * (xv - 4), sy * (y0 + D));
                    pen.Arc(kKnife, sx * (xv - 4), sy * (y0 + D - 5), 5, 90 * isy - 45 - 45 * sxy,
                            90 * isy + 45 - 45 * sxy);
                    line(kKnife, sx * (xv + 1), sy * (y0 + D - 5), sx * (xv + 1), sy * (y0 + fm));
                } else {
                    line(kKnife, sx * (xc + 4), sy * (y0 + D), sx * xStar, sy * (y0 + D));
                }
            }
            // Table 4: the outer wall, its top tab and the end slots.
            line(kKnife, sx * xB, sy * yS, sx * (xq + C), sy * yS);
            line(kKnife, sx * (xq + C), sy * yS, sx * (xq + C - t / 2), sy * (yS + 1.5 * t));
            line(kKnife, sx * (xq + C - t / 2), sy * (yS + 1.5 * t), sx * xq, sy * (yS + 1.5 * t));
            line(kCrease, sx * xB, sy * ye, sx * x3, sy * ye);
            line(kKnife, sx * x3, sy * ye, sx * x2, sy * (ye + fm));
            line(kKnife, sx * x2, sy * (ye + fm), sx * (xq + C), sy * (ye + fm));
            line(kKnife, sx * (xq + C), sy * (ye + fm), sx * (xq + C), sy * (ye - D + 5));
            line(kKnife, sx * (xq + C - 5), sy * (ye - D), sx * (xq + 5), sy * (ye - D));
            pen.Arc(kKnife, sx * (xq + C / 2) - C / 2 + 5, sy * (ye - D + 5), 5, 135 + 45 * isy,
                    225 + 45 * isy);
            pen.Arc(kKnife, sx * (xq + C / 2) + C / 2 - 5, sy * (ye - D + 5), 5, -45 - 45 * isy,
                    45 - 45 * isy);
            line(kKnife, sx * x2, sy * (ye - B + C), sx * x2, sy * (ye - B));
            line(kKnife, sx * x2, sy * (ye - B + C), sx * (x2 + 2 * t), sy * (ye - B + C));
            line(kKnife, sx * x2, sy * (ye - B), sx * (x2 + 2 * t), sy * (ye - B));
            line(kKnife, sx * (x2 + 3 * t), sy * (ye - B + C - t), sx * (x2 + 3 * t),
                 sy * (ye - B + t));
            pen.Arc(kKnife, sx * (x2 + 2 * t), sy * (ye - B + C / 2) + C / 2 - t, t, 45 - 45 * isx,
                    135 - 45 * isx);
            pen.Arc(kKnife, sx * (x2 + 2 * t), sy * (ye - B + C / 2) - C / 2 + t, t, 225 + 45 * isx,
                    315 + 45 * isx);
            line(kCrease, sx * x2, sy * (ye + fm), sx * x2, sy * (ye - B + C));
        }
    }
    // Table 5: the side walls' creases and locking lines.
    for (double sy : {-1.0, 1.0}) {
        line(kCrease, -x0m, sy * y0, x0m, sy * y0);
        if (kr == k4) line(kKnife, -x0m + B + k4, sy * yA, x0m - B - k4, sy * yA);
    }
    for (double x : {-L / 4, 0.0, L / 4}) pen.Arc(kKnife, x, 0, O / 2, 0, 360);
    d.RecalcLayerExtents();

    // Current layer 0: the pen's dimension lines are the bottom's.
    pen.DimensionChainX(-W / 4, {-xB, -x2, -x0, x0, x2, xB});
    pen.Dimension(0, y0, 0, y0 + A);
    pen.DimensionChainY(x0 - B / 2, {-yH, -y0, y0, yH});
    const double dd = std::sqrt(2.0) * O / 4;
    pen.Dimension(-dd, -dd, dd, dd);

    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, W / 4, true);
    PutColumnHintsWithoutSteps(d);
    PutBottomTransport(d);
}

}  // namespace

void RegisterTraySamples(SampleRegistry& r) {
    r.Add(32, {"FLUTE Tray_01", kContained}, &Tray01);
}

}  // namespace models::corrugated
