// The triangular box: a glue flap and three walls of width L, the third one creased in its
// middle; an equilateral triangle hinged on each end of the first wall (lid and bottom, mirror
// images) with a locking flap on the side at the glue flap's end, and a pointed dust flap on
// each end of the second wall.
#include <cmath>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"
#include "models/folding/Tracked.h"

namespace models::folding {

namespace {

void TriangularBox(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    Tracked k(d, true);
    const Sketch current(d);
    const double L = in.L, H = in.H, t = in.t, A = in.P('A'), B = in.P('B'), C = in.P('C'),
                 pi = d.m_dPi;
    const double tan30 = std::tan(pi / 6), sin60 = std::sin(pi / 3), tan9 = std::tan(pi / 20),
                 tan21 = std::tan(pi / 10 + pi / 60);
    const double X0 = A, X1 = A + L, X2 = A + 2 * L, Xm = A + 2.5 * L, Xe = A + 3 * L - t;
    const double h = H / 2, hi = H / 2 - t, R = B + 1;
    const double e0 = t + R - std::sqrt(R * R - (B - 1) * (B - 1));
    const double beta = std::asin((B - 1) / R) * 180 / pi;
    const double kj = t > 0.7 ? 4 : 3, g = A * 0.2679492;
    // The locking flap's outer edge ends where its end arc does, B - 1 off the side (at the
    // height B - t - 0.5 the two would meet only for t = 0.5 and leave the cut open otherwise);
    // it keeps its lean of 9 degrees.
    const double edgeY = B - 1;

    // A segment of the flap's frame (origin at the triangle's left corner, the base along x),
    // turned onto the triangle's left side, in lid coordinates.
    struct Seg2 {
        double x1, y1, x2, y2;
    };
    auto onSide = [&](double x1, double y1, double x2, double y2) {
        doc::CLinia l(0, X0 + x1, h + y1, X0 + x2, h + y2);
        doc::RotateLine(l, 60, X0, h);
        return Seg2{l.x1, l.y1, l.x2, l.y2};
    };
    doc::CPunkt Q;
    for (double s : {-1.0, 1.0}) {
        auto line = [&](int kind, double x1, double y1, double x2, double y2) {
            return k.Line(kind, x1, s * y1, x2, s * y2);
        };
        auto seg = [&](int kind, const Seg2& e) { return line(kind, e.x1, e.y1, e.x2, e.y2); };
        line(kCrease, X0 + 4 * t * tan30, h, X1, h);
        // The locking flap's fold, t + 0.5 inside the side, starts at the corner for t = 0.5;
        // a thicker board's starts on the flap's edge e, not outside it.
        seg(kCrease, onSide(tan30 * std::fmax(2 * t, 3 * t - 0.5), -(t + 0.5), L - C, -(t + 0.5)));
        line(kCrease, X1, hi, X2 - 2 * t * tan30, hi);
        line(kKnife, X0, hi, X0 + 4 * t * tan30, h);
        line(kKnife, X1, hi, X1, h);
        line(kKnife, X0 + L / 2, h + sin60 * L, X1, h);
        seg(kKnife, onSide(L, 0, L - C, 0));
        seg(kKnife, onSide(L - C, -3 * t - 0.5, L - C, 0));
        const Seg2 outerLid = onSide(0, edgeY - (L - e0) * tan9, L - e0, edgeY);
        const int outer = seg(kKnife, outerLid);
        const int e = line(kKnife, X0 + 4 * t * tan30, h, X0 - (B - 4 * t) * tan30, h + B);
        if (s > 0) Q = {outerLid.x1, outerLid.y1};
        bool met = false;
        const doc::CPunkt P = k.Cross(outer, e, &met);
        if (met) {
            // The corner at P rounded with the radius R, tangent to both lines.
            k.SetStart(outer, {P.x + 0.1709327436 * R, P.y + s * 0.4452950213 * R});
            k.SetEnd(e, {P.x + 0.2384877664 * R, P.y - s * 0.4130729283 * R});
            current.Arc(kKnife, P.x + 1.1045131701 * R, P.y + s * 0.0869270717 * R, R,
                        s > 0 ? 159 : 150, s > 0 ? 210 : 201);
        }

        // The second wall's dust flap.
        const double T = X2 - 2 * t * tan30;
        line(kKnife, T, hi, Xe, hi);
        const int d1 = C + 1 == kj ? -1 : line(kKnife, T, hi, T, hi + C + 1 - kj);
        const int d2 = line(kKnife, T, hi + C + 1 - kj, T - kj, hi + C + 1);
        const int d3 = line(kKnife, T - kj, hi + C + 1, T - kj, hi + C + 1 + L);
        for (int dl : {d1, d2, d3}) k.Rotate(dl, 30 * s, T, s * hi);
        line(kKnife, X1, hi, X1 + kj, hi + kj);
        const int d5 = line(kKnife, X1 + kj, hi + kj, X1 + kj + L / 2, hi + kj + sin60 * L);
        const doc::CPunkt Pt = k.Cross(d5, d3, &met);
        if (met) {
            k.SetEnd(d5, {Pt.x - 4 * t * sin60, Pt.y - s * 6 * t});
            k.SetEnd(d3, {Pt.x + 4 * t * sin60, Pt.y - s * 6 * t});
            current.Arc(kKnife, Pt.x, Pt.y - s * 8 * t, 4 * t, 120 - 90 * s, 240 - 90 * s);
        }
        if (s > 0)
            for (double x : {X0, X1, X2, Xm}) line(kCrease, x, -hi, x, hi);
        line(kKnife, 0, hi - g, X0, hi);
        if (s > 0) {
            line(kKnife, 0, -hi + g, 0, hi - g);
            line(kKnife, Xe, hi, Xe, -hi);
        }
    }

    // The locking flaps' end arcs, from the side line t short of the tip out to the edge.
    doc::CPunkt c(L - t - R, 0);
    doc::RotatePoint(c, 60);
    const Sketch bottom = Sketch::ToBottom(d);
    bottom.Arc(kKnife, X0 + c.x, h + c.y, R, 60, 60 + beta);
    bottom.Arc(kKnife, X0 + c.x, -(h + c.y), R, 300 - beta, 300);

    const double yd = -hi + H / 5;
    bottom.DimensionsAcross(yd, {0, X0, X1, X2, Xm, Xe});
    bottom.Dimension(X1 - L / 5, -h, X1 - L / 5, h);

    if (doc::LayerGroup* g0 = d.Layer(0))
        for (int i = 0; i < g0->m_aArcs.GetSize(); ++i) doc::UpdateArcBounds(*g0->m_aArcs[i]);
    d.RecalcBottomExtents();
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    const double M = (hi + die.maxY) / 2, Zx = Q.x + tan21 * (M - Q.y);
    auto& st = d.m_aNestData;
    st[0] = Xe;
    st[1] = die.Height();
    st[2] = Xe;
    st[3] = Xe;
    st[4] = std::fmax(2 * (hi + kj + (L - A - t - 2 * kj) * sin60), hi + die.maxY);
    st[5] = st[4];
    st[10] = 2 * (X2 - (t + kj) / sin60 - (die.maxY - hi) / sin60 / 4);
    st[11] = st[10] - 2 * Zx;
    st[12] = hi + die.maxY;
    st[13] = st[12];
    PairDirection(d, 0, 1);
    GapRule(d, 0, 1);
}

}  // namespace

void RegisterTriangularSamples(SampleRegistry& r) {
    r.Add(62, {"FOLDING Kormat 3-Eck-Schachtel_01", kEquals}, TriangularBox);
}

}  // namespace models::folding
