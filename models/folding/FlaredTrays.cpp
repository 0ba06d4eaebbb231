// Flared trays with accordion corners (Castrel Videdov-Evevovazez_01 and _02): a rectangular
// base, four trapezoidal walls, and at each corner two flap edges meeting in a point with a
// diagonal crease from the base corner to it; _02 adds a rim of three folded bands along the
// long walls.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kPi = 3.141592653589793;

void FlaredTray(doc::CVeltranoDoc& d, bool rim) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B'),
                 F = in.P('F');
    const double c = L / 2, dd = W / 2, xH = c + H, yH = dd + H;
    const double alpha = std::max(30.0, in.P('L') + 5);
    const double k = static_cast<double>(static_cast<float>(std::tan(alpha * kPi / 180))) * H;
    const double y1 = yH + F, y2 = yH + 2 * F, y3 = yH + 3 * F;
    const double e = static_cast<double>(static_cast<float>(std::tan(kPi / 8))) * F;
    const double r2 = static_cast<double>(std::sqrt(2.0f));

    for (double sy : {-1.0, 1.0}) {
        s.Line(kCrease, -c, sy * dd, c, sy * dd);
        if (!rim) {
            s.Line(kKnife, -A / 2, sy * yH, A / 2, sy * yH);
        } else {
            s.Line(kCrease, -A / 2, sy * yH, A / 2, sy * yH);
            s.Line(kCrease, -A / 2 + F, sy * y1, A / 2 - F, sy * y1);
            s.Line(kCrease, -A / 2 + 2 * F, sy * y2, A / 2 - 2 * F, sy * y2);
            s.Line(kKnife, -A / 2 + 3 * F + e, sy * y3, A / 2 - 3 * F - e, sy * y3);
        }
    }
    for (double sx : {-1.0, 1.0}) {
        s.Line(kCrease, sx * c, -dd, sx * c, dd);
        s.Line(kKnife, sx * xH, -B / 2, sx * xH, B / 2);
        for (double sy : {-1.0, 1.0}) {
            if (rim) {
                // The rim's end: a quarter circle, a 45-degree edge and an eighth circle up to
                // the rim's free edge.
                const double a1 = 90 * sy - 45 * sx * sy;
                s.Arc(kKnife, sx * (A / 2 - F), sy * yH, F, a1 - 45, a1 + 45);
                s.Line(kKnife, sx * (A / 2 - F), sy * y1, sx * (A / 2 - 2 * F - F / r2),
                       sy * (y2 + F / r2));
                const double a2 = 90 * sy - 22.5 * sx * sy;
                s.Arc(kKnife, sx * (A / 2 - 3 * F - e), sy * y2, F, a2 - 22.5, a2 + 22.5);
            }
            s.Line(kCrease, sx * c, sy * dd, sx * A / 2, sy * yH);
            s.Line(kCrease, sx * c, sy * dd, sx * xH, sy * B / 2);
            const int first = s.Line(kKnife, sx * A / 2, sy * yH, sx * (A / 2 + H), sy * (yH - k));
            const int second = s.Line(kKnife, sx * xH, sy * B / 2, sx * (xH - k), sy * (B / 2 + H));
            // The two flap edges end where they cross, and the accordion fold runs there.
            // Edges that were not both stored, are parallel (no crossing) or would shrink to a
            // point keep their length and get no fold.
            doc::CPunkt P{0, 0};
            bool crossed = false;
            if (first && second) {
                doc::CLinia* l1 = d.GetSecondLastLine();
                doc::CLinia* l2 = d.GetLastLine();
                doc::Flag ok = 0;
                const doc::CPunkt cross = doc::IntersectLines(*l1, *l2, &ok);
                const bool collapses = (cross.x == l1->x1 && cross.y == l1->y1) ||
                                       (cross.x == l2->x1 && cross.y == l2->y1);
                if (ok && AllFinite({cross.x, cross.y}) && !collapses) {
                    P = cross;
                    crossed = true;
                    doc::SetLineEndPoint(*l1, P);
                    doc::SetLineEndPoint(*l2, P);
                }
            }
            if (crossed) s.Line(kCrease, sx * c, sy * dd, P.x, P.y);
        }
    }
    d.RecalcLayerExtents();

    const Die die = DieOf(d, 0);
    s.Dimension(-c, -0.3 * W, c, -0.3 * W);
    s.Dimension(c, -0.3 * W, xH, -0.3 * W);
    s.Dimension(-A / 2, die.minY - 20, A / 2, die.minY - 20);
    s.Dimension(die.minX, die.minY - 40, die.maxX, die.minY - 40);
    const double xd = 0.3 * L;
    if (!rim) {
        s.Dimension(xd, -yH, xd, -dd);
        s.Dimension(xd, -dd, xd, dd);
    } else {
        s.Dimension(xd - 20, -y3, xd - 20, -y2);
        s.Dimension(xd - 10, -y2, xd - 10, -y1);
        const double ys[] = {-y1, -yH, -dd, dd, yH, y1};
        for (int i = 0; i + 1 < 6; ++i) s.Dimension(xd, ys[i], xd, ys[i + 1]);
        s.Dimension(xd - 10, y1, xd - 10, y2);
        s.Dimension(xd - 20, y2, xd - 20, y3);
    }
    s.Dimension(die.maxX + 20, -B / 2, die.maxX + 20, B / 2);
    s.Dimension(die.maxX + 40, die.minY, die.maxX + 40, die.maxY);

    const double Y = rim ? y3 : yH;
    PlainStep(d, 0, 2 * xH, 2 * Y);
    PairSet(d, 0, 1, 0, 2 * xH, 2 * Y, 2 * Y);
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 1);
    FlatSize(d, die, t);
}

void PlainFlaredTray(doc::CVeltranoDoc& d) {
    FlaredTray(d, false);
}

void RimmedFlaredTray(doc::CVeltranoDoc& d) {
    FlaredTray(d, true);
}

}  // namespace

void RegisterFlaredTraySamples(SampleRegistry& r) {
    r.Add(72, {"FOLDING Castrel Videdov-Evevovazez_01", kContains}, &PlainFlaredTray);
    r.Add(73, {"FOLDING Castrel Videdov-Evevovazez_02", kContains}, &RimmedFlaredTray);
}

}  // namespace models::folding
