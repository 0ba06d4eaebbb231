// "NORLO_Bottom+Lid_02": a tray whose four walls fold over into inner walls locked by tabs into
// slots at the walls' feet (layer 0), and a lid with four flaps and corner ears (layer 1).
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/Points.h"
#include "models/corrugated/NorloShared.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

void Tray(doc::CVeltranoDoc& d, const FluteInputs& in) {
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    // td is the board less its outer layers; on a board typed thinner than its flute's outer
    // layers it would narrow the rims between the double walls' creases below a board (the
    // inner wall then in the outer one's board): it is taken as nothing there.
    const double L = in.L, W = in.W, H = in.H, B = in.B, t = in.t;
    const double td = std::max(in.td, 0.0);
    const double xa = L / 2 + 2 * t + td, ya = W / 2 + 2 * t + td;
    const double xb = xa + H + td, xc = xb + t + 2 * td, xd = xc + H;
    const double yb = ya + H + td, yc = yb + t + 2 * td, yd = yc + H;
    const double q = ya - B;
    const LockSlots rowA = LockSlots::Along(L, in.nA), rowB = LockSlots::Along(W, in.nB);
    const double sA = rowA.s, eA = rowA.e, eB = rowB.e;
    double P = yd + 1.5 * t;
    bool narrow = false;
    if (P - q > xa - t / 2) {
        P = q + xa - t / 2;
        narrow = P < yc;
        if (yb - 1 < P && P < yc) P = yb - 1;
    }
    const double D15 = B + 1.5 * t + (P - yb) * doc::kTan15;

    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        LockSlotColumn(e, rowB, xa, L / 2, xd, t);
        e.Line(kCutCrease, xb, -q, xb, q);
        e.Line(kCutCrease, xc, -W / 2, xc, W / 2);
        for (double mu : {-1.0, 1.0}) {
            const Pen c = e.Mirrored(1.0, mu);
            c.Line(kKnife, xd, W / 2, xc, W / 2);
            c.Line(kKnife, xc, W / 2, xb, q);
            c.Line(kKnife, xb, q, xb - td, q + td);
            c.Line(kKnife, xb - td, q + td, xb - td, P);
            if (narrow) {
                c.Line(kKnife, xb - td, P, xa + t / 2, P);
            } else {
                c.Line(kKnife, xb - td, P, xa + D15, P);
                const int before = d.GetLineCount();
                c.Line(kKnife, xa + D15, P, xa + B + 1.5 * t, yb);
                c.Line(kKnife, xa + B + 1.5 * t, yb, xa + t / 2, yb);
                const int n = d.GetLineCount();
                if (n == before + 2) FilletWithArc(d, d.GetLine(n - 1), d.GetLine(n - 2), B + t);
            }
            c.Line(kCrease, xb, q, xa, q);
            c.Line(kKnife, L / 2 + 2 * t, yd, L / 2 + 2 * t, yc);
            c.Line(kKnife, L / 2 + 2 * t, yc, xa + t / 2, yb);
            c.Line(kKnife, xa + t / 2, yb, xa + t / 2, ya);
            c.Line(kKnife, xa + t / 2, ya, xa, q);
            c.Line(kCrease, xa, eB, xa, q);
            c.Line(kKnife, xd, eB, xd, W / 2);
            c.Line(kCrease, eA, ya, xa + t / 2, ya);
            c.Line(kKnife, eA, yd, L / 2 + 2 * t, yd);
        }
    }
    for (double mu : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(1.0, mu);
        for (double a : rowA.slots) {
            e.Line(kKnife, a, ya, a + sA, ya);
            e.Line(kKnife, a, W / 2, a + sA, W / 2);
            e.Line(kKnife, a + sA, W / 2 - 3 * t, a + sA, ya);
            e.Line(kKnife, a, W / 2 - 3 * t, a, ya);
            e.Line(kKnife, a, yd, a + t / 2, yd + 1.5 * t);
            e.Line(kKnife, a + sA, yd, a + sA - t / 2, yd + 1.5 * t);
            e.Line(kKnife, a + t / 2, yd + 1.5 * t, a + sA - t / 2, yd + 1.5 * t);
        }
        for (double h : rowA.gaps) {
            e.Line(kCrease, h, ya, h + rowA.p - sA, ya);
            e.Line(kKnife, h, yd, h + rowA.p - sA, yd);
        }
        e.Line(kCrease, -(xa + t / 2), yb, xa + t / 2, yb);
        e.Line(kCrease, -(L / 2 + 2 * t), yc, L / 2 + 2 * t, yc);
    }
    pen.DimensionChainX(-0.3 * W, {-xd, -xc, -xb, -xa, xa, xb, xc, xd});
    pen.DimensionChainY(0.3 * L, {-yd, -yc, -yb, -ya, ya, yb, yc, yd});
    d.AddOverallDimensions();
    d.InsertSymbol("Symbols\\FluteDir_Y.veltra", 0.0, 0.0);
    PutTrayHints(d);
}

void Lid(doc::CVeltranoDoc& d, const FluteInputs& in) {
    d.m_nCurrentLayer = 1;
    const Pen pen(d);
    const double L = in.L, W = in.W, C = in.C, t = in.t, td = in.td;
    const double xl = L / 2 + 3 * t + td + 0.5, yl = W / 2 + 3 * t + td + 0.5, xm = xl + t;
    const double XC = C > yl - t / 2 ? xm + yl - t / 2 : xm + C;
    // The ear's lower edge: the line one board above the crease turned by 7.5 degrees about the
    // corner, from its point on the relief circle to the ear's end.
    const double rx = xm - t * SinDeg(7.5), ry = yl + t * CosDeg(7.5);
    const double yi = yl + t / CosDeg(7.5) + (XC - xm) * TanDeg(7.5);
    for (double mu : {-1.0, 1.0}) {
        const Pen side = pen.Mirrored(1.0, mu);
        side.Line(kCrease, -xl, yl, xl, yl);
        side.Line(kKnife, -XC, yl + C, XC, yl + C);
        for (double s : {-1.0, 1.0}) {
            const Pen e = side.Mirrored(s, 1.0);
            e.Line(kKnife, xm, yl - t, xm + C, yl - t);
            // The relief starts where the ear's edge leaves it (7.5 degrees beyond the
            // vertical), so that the cut is closed.
            const double sm = s * mu;
            const double a0 = 90 * s + 183.75 * sm - 176.25, a1 = 90 * s + 183.75 * sm - 3.75;
            if (std::isfinite(xm) && std::isfinite(yl) && std::isfinite(t))
                d.AddArc(kKnife, s * xm, mu * yl, t, a0, a1);
            e.Line(kKnife, rx, ry, XC, yi);
            e.Line(kKnife, XC, yi, XC, yl + C);
            e.Line(kCrease, xm, yl + t / CosDeg(7.5), xm, yl + C);
        }
    }
    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        e.Line(kCrease, xm, -(yl - t), xm, yl - t);
        e.Line(kKnife, xm + C, -(yl - t), xm + C, yl - t);
    }
    pen.DimensionChainX(-0.3 * W, {-(xm + C), -xm, xm, xm + C});
    pen.DimensionChainY(0.3 * L, {-(yl + C), -yl, yl, yl + C});
    OverallDimensionsAndSymbol(d, 0.0, 0.0, false);
    FinishTrayAndLid(d, t);
}

void NorloBottomLid02(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    Tray(d, in);
    Lid(d, in);
}

}  // namespace

void RegisterNorloDoubleWallSamples(SampleRegistry& r) {
    r.Add(16, {"FLUTE NORLO_Bottom+Lid_02", kContained}, &NorloBottomLid02);
}

}  // namespace models::corrugated
