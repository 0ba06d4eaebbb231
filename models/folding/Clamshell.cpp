// The hamburger clamshell: two tapered trays joined at their back rims by one hinge crease,
// with locking side and front flaps, gussets at the corners and, with the postal lock, a tongue
// on the left half's front wall and its slot on the right half's front rim.
#include <cmath>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"
#include "models/folding/Tracked.h"

namespace models::folding {

namespace {

// The whole part of v divided by n, as integers divide.
double WholeDiv(double v, double n) {
    return std::trunc(std::trunc(v) / n);
}

void Clamshell(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    Tracked k(d, false);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), pi = d.m_dPi;
    // Options other than the postal lock draw the plain blank.
    const bool lock = in.closing == 1;
    const double dl = WholeDiv(H, 6);
    const double alpha = std::atan(2 * dl / H) * 180 / pi;
    const double tc = t / std::cos(alpha * pi / 180);
    const double Lb = L - 2 * dl, Wb = W - 2 * dl;
    const double x1 = H / 2, x2 = H / 2 + Lb, x3 = H + Lb, x4 = 1.5 * H + Lb - t;
    const double xm = (H + Lb) / 2;
    const double y1 = Wb / 2, y2 = (H + Wb) / 2, y3 = H + Wb / 2 - t;
    const double nL = WholeDiv(Lb, 5), nW = WholeDiv(Wb, 5);

    k.Line(kCrease, 0, -W / 2, 0, W / 2);

    if (lock) {
        const double e = A > 30 && H > 36 ? 15 : 13;
        const double tan15 = doc::kTan15Single;
        const doc::CPunkt T(-x3 - e, A / 2 + 3 * t - tan15 * (e - 4 * t));
        const double c = 3.8356861604;
        // The slanted edge ends where the tongue's corner arc starts (0.001 beyond the point
        // the rounded constants give), so that the cut is one closed line.
        const double ax = T.x + 5 + 5 * std::cos(105 * pi / 180);
        const double ay = T.y - c + 5 * std::sin(105 * pi / 180);
        for (double s : {-1.0, 1.0}) {
            k.Line(kKnife, -x3, s * W / 2, -x3, s * (A / 2 - t));
            k.Line(kKnife, -x3 + 2 * t, s * (A / 2 - t), -x3 - 2 * t, s * (A / 2 - t));
            k.Line(kKnife, -x3 - 2 * t, s * (A / 2 - t), -x3 - 4 * t, s * (A / 2 + 3 * t));
            k.Line(kKnife, -x3 - 4 * t, s * (A / 2 + 3 * t), ax, s * ay);
        }
        k.Arc(kKnife, T.x + 5, T.y - c, 5, 105, 180);
        k.Line(kKnife, T.x, -(T.y - c), T.x, T.y - c);
        k.Arc(kKnife, T.x + 5, -(T.y - c), 5, 180, 255);
        k.Line(kKnife, x3, A / 2, x3 + 4 * t, A / 2);
        k.Line(kKnife, x3 + 4 * t, A / 2, x3 + 4 * t, -A / 2);
        k.Line(kKnife, x3, -A / 2, x3 + 4 * t, -A / 2);
    }

    for (double s : {-1.0, 1.0}) {
        if (lock) {
            k.Line(kKnife, x2, s * (1.5 * nW + t), x2 - 4 * t, s * (1.5 * nW - t));
            k.Line(kKnife, x2 - 4 * t, s * (1.5 * nW - t), x2 - 4 * t, s * (nW / 2 + 3 * t));
            k.Line(kKnife, x2, s * (nW / 2 + t), x2 - 4 * t, s * (nW / 2 + 3 * t));
            k.Line(kCrease, x3, s * A / 2, x3, s * (W / 2 - tc));
            k.Line(kCrease, x2, s * y1, x2, s * (1.5 * nW + t));
        }
        for (double u : {-1.0, 1.0}) {
            auto line = [&](int kind, double X1, double Y1, double X2, double Y2) {
                return k.Line(kind, u * X1, s * Y1, u * X2, s * Y2);
            };
            const bool lockSide = lock && u < 0;
            if (!lock) {
                line(kCrease, x2, y1, x2, 1.5 * nW + t);
                line(kKnife, x2, 1.5 * nW + t, x2 - 4 * t, 1.5 * nW - t);
                line(kKnife, x2 - 4 * t, 1.5 * nW - t, x2 - 4 * t, nW / 2 + 3 * t);
                line(kKnife, x2, nW / 2 + t, x2 - 4 * t, nW / 2 + 3 * t);
            }
            line(kCrease, x1, y1, xm - 1.5 * nL - t, y1);
            line(kCrease, xm - nL / 2 - t, y1, xm + nL / 2 + t, y1);
            line(kCrease, xm + 1.5 * nL + t, y1, x2, y1);
            line(kCrease, xm - L / 2 + tc, y2, xm + L / 2 - tc, y2);
            line(kCrease, x1, y1, 0, W / 2);
            // The notches along the side crease, then the side flap's tabs.
            for (double yy : {y1, y3}) {
                const double dy = yy == y1 ? -4 * t : 5 * t;
                line(kKnife, xm + 1.5 * nL + t, yy, xm + 1.5 * nL - t, yy + dy);
                line(kKnife, xm + 1.5 * nL - t, yy + dy, xm + nL / 2 + 3 * t, yy + dy);
                line(kKnife, xm + nL / 2 + t, yy, xm + nL / 2 + 3 * t, yy + dy);
                line(kKnife, xm - 1.5 * nL - t, yy, xm - 1.5 * nL + t, yy + dy);
                line(kKnife, xm - 1.5 * nL + t, yy + dy, xm - nL / 2 - 3 * t, yy + dy);
                line(kKnife, xm - nL / 2 - t, yy, xm - nL / 2 - 3 * t, yy + dy);
                if (yy == y1) {
                    line(kKnife, x1, y1, xm - L / 2, y2);
                    line(kKnife, x2, y1, xm + L / 2, y2);
                }
            }
            const int e1 = line(kKnife, x1, y3, xm - 1.5 * nL - t, y3);
            line(kKnife, xm - nL / 2 - t, y3, xm + nL / 2 + t, y3);
            const int e3 = line(kKnife, xm + 1.5 * nL + t, y3, x2, y3);
            const int f1 = line(kKnife, xm - L / 2 + tc, y2, xm - L / 2 + tc, y3);
            const int f2 = line(kKnife, xm + L / 2 - tc, y2, xm + L / 2 - tc, y3);
            // The side flap narrows along the lean of the side wall's ends.
            const double turn = u * s * alpha;
            k.Rotate(f1, -turn, u * (xm - L / 2 + tc), s * y2);
            k.Rotate(f2, turn, u * (xm + L / 2 - tc), s * y2);
            k.Join(f1, 2, e1, 1);
            k.Join(f2, 2, e3, 2);

            const int r1 = line(kKnife, xm - L / 2 + tc, y2, 0, y2);
            const int r2 = line(kKnife, xm + L / 2 - tc, y2, x3, y2);
            const int g1 = line(kKnife, 0, W / 2, 2 * t, W / 2 + 4 * t);
            const int g2 = line(kKnife, 2 * t, W / 2 + 4 * t, 2 * t, y2);
            const double yg = lockSide ? W / 2 : W / 2 - tc;
            const int g3 = line(kKnife, x3, yg, x3 - 2 * t, yg + 4 * t);
            const int g4 = line(kKnife, x3 - 2 * t, yg + 4 * t, x3 - 2 * t, y2);
            k.Rotate(g1, -2 * turn, 0, s * W / 2);
            k.Rotate(g2, -2 * turn, 0, s * W / 2);
            k.Rotate(g3, 2 * turn, u * x3, s * yg);
            k.Rotate(g4, 2 * turn, u * x3, s * yg);
            k.Join(g2, 2, r1, 2);
            k.Join(g4, 2, r2, 2);
            const int front = line(kCrease, x2, y1, x3, W / 2);
            if (lockSide) continue;
            bool met = false;
            const doc::CPunkt P5 = k.Cross(front, g3, &met);
            if (met) k.SetEnd(front, P5);

            // The front flap with its two tabs, its hinge k and its leaning side m.
            line(kKnife, x4, 1.5 * nW + t, x4 + 5 * t, 1.5 * nW - t);
            line(kKnife, x4 + 5 * t, 1.5 * nW - t, x4 + 5 * t, nW / 2 + 3 * t);
            line(kKnife, x4, nW / 2 + t, x4 + 5 * t, nW / 2 + 3 * t);
            const int h = line(kKnife, x4, y1, x4, 1.5 * nW + t);
            const int kk = line(kCrease, x3, W / 2 - tc, x4, W / 2 - tc);
            k.Rotate(kk, -turn, u * x3, s * (W / 2 - tc));
            const doc::CPunkt P6 = k.Join(kk, 2, h, 1);
            // The leaning side and the gusset's notch both end on the rim. On a low wall they
            // reach it the other way round (or at one point), and no rim is left between them:
            // then they end on each other.
            const doc::CLinia rim(kKnife, u * x4, s * y2, u * x3, s * y2);
            const doc::CLinia side(kKnife, u * x4, P6.y, u * (x4 - dl), P6.y + s * H / 2);
            doc::CLinia notch(kKnife, u * (x3 + 2 * t), s * (W / 2 - tc + 4 * t), u * (x3 + 2 * t),
                              s * y2);
            doc::RotateLine(notch, -2 * turn, u * x3, s * (W / 2 - tc));
            doc::Flag parallel = 0;
            const double sideAt = doc::IntersectLines(side, rim, &parallel).x;
            const double notchAt = doc::IntersectLines(notch, rim, &parallel).x;
            const bool rimLeft = !(u * (sideAt - notchAt) <= doc::kDieTolerance);
            const int r3 = rimLeft ? line(kKnife, x4, y2, x3, y2) : -1;
            const int m = k.Line(kKnife, u * x4, P6.y, u * (x4 - dl), P6.y + s * H / 2);
            k.Join(m, 2, r3, 1);
            const int g5 = line(kKnife, x3, W / 2 - tc, x3 + 2 * t, W / 2 - tc + 4 * t);
            const int g6 = line(kKnife, x3 + 2 * t, W / 2 - tc + 4 * t, x3 + 2 * t, y2);
            k.Rotate(g5, -2 * turn, u * x3, s * (W / 2 - tc));
            k.Rotate(g6, -2 * turn, u * x3, s * (W / 2 - tc));
            if (rimLeft)
                k.Join(g6, 2, r3, 2);
            else
                k.Join(g6, 2, m, 2);
        }
    }

    for (double u : {-1.0, 1.0}) {
        k.Line(kCrease, u * x1, -y1, u * x1, y1);
        if (!lock) {
            k.Line(kCrease, u * x2, -(nW / 2 + t), u * x2, nW / 2 + t);
            k.Line(kCrease, u * x3, -(W / 2 - tc), u * x3, W / 2 - tc);
        }
        if (!lock || u > 0) k.Line(kKnife, u * x4, -(nW / 2 + t), u * x4, nW / 2 + t);
    }
    if (lock) {
        k.Line(kCrease, -x3, -(A / 2 - t), -x3, A / 2 - t);
        k.Line(kCrease, -x2, -y1, -x2, y1);
        k.Line(kCrease, x2, -(nW / 2 + t), x2, nW / 2 + t);
    }

    const Sketch& pen = k.Pen();
    const double yd = -0.3 * Wb / 2;
    pen.Dimension(0, yd, x1, yd);
    pen.Dimension(x1, yd, x2, yd);
    pen.Dimension(x2, yd, x3, yd);
    pen.Dimension(x3, yd, x4, yd);
    const double xd = xm + 0.2 * L;
    pen.Dimension(xd, -y3, xd, -y2);
    pen.Dimension(xd, -y2, xd, -y1);
    pen.Dimension(xd, -y1, xd, y1);

    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = 2 * die.maxY;
    st[2] = die.minX + die.maxX;
    st[4] = 2 * die.maxY;
    st[5] = 2 * die.maxY;
    st[10] = 0;
    st[12] = st[4];
    st[13] = st[5];
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

}  // namespace

void RegisterClamshellSamples(SampleRegistry& r) {
    r.Add(51, {"FOLDING Kormat Hamburger_01", kContains}, Clamshell);
}

}  // namespace models::folding
