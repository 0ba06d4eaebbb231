// One-piece boxes with a hinged lid (Wendal No00898 and No01281): front wall with side ears,
// bottom with side walls, back wall, lid with side flaps and the lid's front flap, stacked along
// y and mirrored about x = 0. No00898 locks its front flap with two rounded ears; No01281 has a
// plain front flap and a rounded window across the bottom and the back wall.
#include <algorithm>
#include <cmath>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kCutCreaseLine = 4;

double Deg(double radians) {
    return radians * 180 / kPi;
}

// Draws mirrored about x = 0: every x times s, arcs turned into their mirror image.
struct Side {
    const Sketch& s;
    double sx;
    int Line(int kind, double x1, double y1, double x2, double y2) const {
        return s.Line(kind, sx * x1, y1, sx * x2, y2);
    }
    int Arc(int kind, double cx, double cy, double r, double start, double end) const {
        if (sx > 0) return s.Arc(kind, cx, cy, r, start, end);
        return s.Arc(kind, -cx, cy, r, 180 - end, 180 - start);
    }
};

void HingedLidBox(doc::CVeltranoDoc& d, bool ears) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, mA = in.P('A');
    const double a = L / 2 + (ears ? t : 3 * t), k = ears ? 3 * t : 4 * t + 0.2;
    const double c = L / 2, xa = c + H, xb = a + H;
    const double y0 = 0, y1 = y0 + H, y2 = y1 + W + 2 * t, y3 = y2 + H, y4 = y3 + W, y5 = y4 + H;
    const double n = 4 * t + H / 4;
    // The ear of No00898.
    const double tan10 = static_cast<double>(static_cast<float>(std::tan(10 * kPi / 180)));
    const double hy = 0.45 * H, k10 = (hy - 3 * t) * tan10 + 3 * t;
    const double Vx = 0.63 * H, Vy = 0.45 * H + 2 * t;
    const double phi = Deg(std::atan(Vy / Vx));
    const double sphi = std::sin(phi * kPi / 180), cphi = std::cos(phi * kPi / 180);
    const double Ppx = 0.55 * H - 0.2 * H * cphi, Ppy = 0.45 * H - 0.2 * H * sphi;
    const double Ux = 2 * t + 0.45 * H, Uy = t + 0.63 * H;
    const double U2x = Ux - 0.4 * H * sphi, U2y = Uy - 0.4 * H * cphi;
    // The lock tab: the 260-degree end of the front ear's corner arc and the point below it.
    const double Ptx = a + 2.479055467 * t, Pty = y1 - 3.954423259 * t;
    const double Pqx = xb, Pqy = Pty - (xb - Ptx) * tan10;
    const double j = 1.7071067812 * t;

    s.Line(kKnife, -a, y0, a, y0);
    s.Line(kCrease, -a, y1, a, y1);
    if (ears) s.Line(kCutCreaseLine, -c, y2, c, y2);
    s.Line(kCrease, -c + H + 2 * t, y3, c - H - 2 * t, y3);
    s.Line(ears ? kCutCreaseLine : kCrease, -c, y4, c, y4);
    if (ears)
        s.Line(kKnife, -c, y5, c, y5);
    else
        s.Line(kKnife, -c + 10, y5, c - 10, y5);

    for (double sx : {-1.0, 1.0}) {
        const Side e{s, sx};
        e.Line(kCrease, a, y0, a, y1 - t);
        e.Line(kCrease, a, y1, a, y2 - 2 * t);
        e.Line(kCrease, c, y2, c, y3 - t);
        e.Line(kCrease, c, y3, c, y3 + H + 2 * t - n);
        e.Line(kCrease, c, y3 + H + 2 * t, c, y4);
        if (!ears) e.Line(kCrease, c, y2, c - mA, y2);
        e.Line(kCrease, c, y3, c - H - 2 * t + n, y3);
        e.Line(kCutCreaseLine, a + j, y1 + j, xb, y1 + H);
        // The wall's cut-crease runs at 45 degrees up to the lid's side xa at y3 + H. Without
        // ears the lid's corner is cut off 10 by 10: a wall higher than that leaves (H > W - 10)
        // ends on the cut, or on the lid's front edge beyond it.
        double ex = xa, ey = y3 + H;
        if (!ears && H > W - 10) {
            const double run = W >= H - 10 ? (H + W - 10) / 2 : W;
            ex = c + run, ey = y3 + run;
        }
        e.Line(kCutCreaseLine, c + j, y3 + j, ex, ey);
        e.Line(kKnife, a, y0, a + 6 * t, y0 + 6 * t);
        e.Line(kKnife, a + 6 * t, y0 + 6 * t, xb, y0 + 6 * t);
        e.Line(kKnife, xb, y0 + 6 * t, Pqx, Pqy);
        e.Line(kKnife, Ptx, Pty, Pqx, Pqy);
        e.Arc(kKnife, a + 3 * t, y1 - t, 3 * t, 90, 260);
        e.Line(kKnife, a + 3 * t, y1 + 2 * t, xb, y1 + 2 * t);
        e.Line(kKnife, xb, y1 + 2 * t, xb, y2 - 2 * t);
        e.Line(kKnife, xb, y2 - 2 * t, a, y2 - 2 * t);
        e.Line(kKnife, a, y2 - 2 * t, c, y2);
        e.Line(kKnife, c, y2, c + 6 * t, y2 + 6 * t);
        e.Line(kKnife, c + 6 * t, y2 + 6 * t, xa, y2 + 6 * t);
        e.Line(kKnife, xa, y2 + 6 * t, xa, y3 + 5 * t);
        e.Arc(kKnife, c + 3 * t, y3 - t, 3 * t, 90, 270);
        e.Line(kKnife, c + 3 * t, y3 - 4 * t, xa - H / 4 - 6 * t, y3 - 13 * t);
        e.Arc(kKnife, xa - H / 4 - 6 * t, y3 - 7 * t, 6 * t, 270, 360);
        e.Line(kKnife, xa - H / 4, y3 - 7 * t, xa - H / 4, y3 + 5 * t);
        if (ears) {
            e.Line(kKnife, xa, y4, xa, y3 + 5 * t);
        } else {
            e.Line(kKnife, c, y4, xa - 10, y4);
            e.Line(kKnife, xa - 10, y4, xa, y4 - 10);
            e.Line(kKnife, xa, y4 - 10, xa, y3 + 5 * t);
        }
        e.Line(kKnife, c + 3 * t, y3 + 2 * t, xa - H / 4, y3 + 5 * t);
        e.Line(kKnife, xa - H / 4, y3 + 5 * t, xa, y3 + 5 * t);

        if (ears) {
            // The locking ear, hinged on the lid's front fold.
            e.Line(kKnife, c, y4, c + t, y4);
            e.Line(kCutCreaseLine, c + t, y4, xa, y4);
            e.Line(kKnife, xa, y4, xa - 3 * t, y4 + 3 * t);
            e.Line(kKnife, xa - 3 * t, y4 + 3 * t, xa - k10, y4 + hy);
            e.Line(kKnife, xa - k10, y4 + hy, c + 0.63 * H, y4 + hy);
            e.Line(kKnife, c + 0.63 * H, y4 + hy, c + 0.63 * H, y4 + hy + 4 * t);
            const int lineD = e.Line(kKnife, c + t, y4, c + t + Vx, y4 + Vy);
            const int ring = e.Arc(kKnife, c + 0.55 * H, y4 + 0.45 * H, 0.2 * H, 0, 180 + phi);
            doc::CLuk* arc = ring ? d.GetBottomArc(d.Layer(0)->m_aArcs.GetSize() - 1) : nullptr;
            const int lineT = e.Line(kKnife, c + Ppx, y4 + Ppy, c + Ppx + Vy, y4 + Ppy - Vx);
            // D and T, the last two lines, meet at their crossing P; the ring is trimmed where
            // D's line crosses it on the outer side (E). A line that was not stored leaves the
            // ear uncut; a D that misses the ring ends the ear at P.
            doc::CPunkt P{sx * (c + t + Vx), y4 + Vy};
            if (lineD && lineT) {
                const int count = d.Layer(0)->m_aLines.GetSize();
                doc::CLinia* D = d.GetBottomLine(count - 2);
                doc::CLinia* T = d.GetBottomLine(count - 1);
                doc::Flag ok = 0;
                const doc::CPunkt cross = doc::IntersectLines(*D, *T, &ok);
                const bool collapses = (cross.x == D->x1 && cross.y == D->y1) ||
                                       (cross.x == T->x1 && cross.y == T->y1);
                if (ok && AllFinite({cross.x, cross.y}) && !collapses) {
                    P = cross;
                    D->x2 = P.x, D->y2 = P.y;
                    T->x2 = P.x, T->y2 = P.y;
                }
            }
            doc::CPunkt E = P;
            if (arc && lineD) {
                const doc::CLinia D(kKnife, sx * (c + t), y4, P.x, P.y);
                doc::CPunkt first, second;
                doc::Flag ok = 0;
                doc::IntersectLineCircle(first, second, D, *arc, &ok);
                if (ok && first.x != second.x) E = sx * first.x > sx * second.x ? first : second;
            }
            s.Line(kKnife, sx * (c + 0.63 * H), y4 + hy + 4 * t, E.x, E.y);
            if (arc) {
                double ang = Deg(std::atan((E.y - (y4 + 0.45 * H)) / (E.x - sx * (c + 0.55 * H))));
                if (ang < 0) ang += 180;
                double& trimmed = sx > 0 ? arc->startAngle : arc->endAngle;
                const double other = sx > 0 ? arc->endAngle : arc->startAngle;
                if (std::isfinite(ang) && ang != other) {
                    trimmed = ang;
                    doc::UpdateArcBounds(*arc);
                }
            }
            e.Line(kKnife, c - Ux - H / 4, y4 + Uy, c - Ux, y4 + Uy);
            e.Line(kKnife, c - Ux, y4 + Uy, c - U2x, y4 + U2y);
        }

        if (ears) {
            e.Line(kKnife, c, y5, c, y4);
        } else {
            e.Line(kKnife, c - 10, y5, c, y5 - 10);
            e.Line(kKnife, c, y5 - 10, c, y4);
        }
        const double xs = c - H - 2 * t, ys = y3 + H + 2 * t;
        e.Line(kKnife, xs, y3, xs, y3 + k);
        e.Line(kKnife, xs, y3 + k, xs + n, y3 + k);
        e.Line(kKnife, xs + n, y3, xs + n, y3 + k);
        e.Line(kKnife, c, ys, c + k, ys);
        e.Line(kKnife, c + k, ys, c + k, ys - n);
        e.Line(kKnife, c, ys - n, c + k, ys - n);
    }

    if (!ears) {
        // The window, its corners rounded as far as the margin leaves room. A margin that
        // leaves the window narrower or lower than its corners rounds it by what there is; one
        // that leaves no room leaves no window.
        const double m = mA, xw = c - m, yw1 = y1 + m, yw2 = y3 - m;
        double R = 20;
        if (H - m - 20 < 5) R = H - m - 5;
        if (R < 0) R = 0;
        const double room = std::min(xw, (yw2 - yw1) / 2);
        if (R > room) R = room;
        if (room > 0) {
            s.Line(kKnife, -xw + R, yw2, xw - R, yw2);
            s.Line(kKnife, -xw + R, yw1, xw - R, yw1);
            s.Line(kKnife, -xw, yw1 + R, -xw, yw2 - R);
            s.Line(kKnife, xw, yw1 + R, xw, yw2 - R);
            s.Arc(kKnife, -xw + R, yw2 - R, R, 90, 180);
            s.Arc(kKnife, xw - R, yw2 - R, R, 0, 90);
            s.Arc(kKnife, -xw + R, yw1 + R, R, 180, 270);
            s.Arc(kKnife, xw - R, yw1 + R, R, 270, 360);
        }
    }

    const double yd1 = y3 + 0.3 * W, yd2 = y1 + 0.3 * W, xd = 0.2 * L;
    s.Dimension(-xa, yd1, -c, yd1);
    s.Dimension(-c, yd1, c, yd1);
    s.Dimension(c, yd1, xa, yd1);
    s.Dimension(-xb, yd2, -a, yd2);
    s.Dimension(-a, yd2, a, yd2);
    s.Dimension(a, yd2, xb, yd2);
    const double ys[] = {y0, y1, y2, y3, y4, y5};
    for (int i = 0; i + 1 < 6; ++i) s.Dimension(xd, ys[i], xd, ys[i + 1]);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    PlainStep(d, 0, die.Width(), die.Height());
    PairSet(d, 0, 1, xb + xa, xb + xa, y5 + y0, die.Height());
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, 0);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 2);
}

void LockingEarBox(doc::CVeltranoDoc& d) {
    HingedLidBox(d, true);
}

void WindowBox(doc::CVeltranoDoc& d) {
    HingedLidBox(d, false);
}

}  // namespace

void RegisterOnePieceLidSamples(SampleRegistry& r) {
    r.Add(70, {"FOLDING Wendal No00898", kContains}, &LockingEarBox);
    r.Add(71, {"FOLDING Wendal No01281", kContains}, &WindowBox);
}

}  // namespace models::folding
