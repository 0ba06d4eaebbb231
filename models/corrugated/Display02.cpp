// "Display_02": a glued four-panel display box. Glue flap, a tall panel of length L with a
// handle hole, a low front panel of width W whose folded lip locks into slots along the bottom
// crease, a second tall panel with a handle hole and a last panel of width W; under the panels
// the flaps of a lock bottom with 45 degree edges, small relief arcs at the crease corners and
// cut-creases on the two flaps that carry the glue.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

void Display02(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, td = in.td, fa = in.fa;
    const double A = in.A, B = in.B, C = in.C, D = in.D, E = in.E, F = in.F, G = in.G, I = in.I;
    const double J = in.J, K = in.K, M = in.M, N = in.N;
    const double X2 = A + L + fa + t, X3 = X2 + W + fa, X4 = X3 + L + fa + t, X5 = X4 + W + fa;
    const double xR = X5 - F / 2;
    const double Y0 = (W + fa) / 2 + N, YT = Y0 + H + td + t, YG = Y0 + G;
    const double r = 0.75 * t, yc = YG - r, dd = r * SinDeg(45);
    const double YB1 = Y0 + B + td, YB2 = YB1 + 2 * td, YB3 = YB2 + B;
    const double rc = H <= 150 ? 10.0 : 20.0;
    const double xc = (X2 + X3) / 2;
    const auto row = LockRow(xc, W, RowCount(in.nA), M);
    const double w2 = RowHalf(row);
    const double yJ = yc + r * SinDeg(J), sJ = TanDeg(J) * yJ;
    const double yK = yc + r * SinDeg(K) - N, sK = TanDeg(K) * yK;
    const double half = (W + fa) / 2;

    // 1: the glue flap.
    pen.Arc(kKnife, A, yc, r, J, 45);
    pen.Line(kKnife, A + dd, yc + dd, 0, yc + A + 2 * dd);
    pen.Line(kKnife, 0, yc + A + 2 * dd, 0, YT - kTan15Rounded7 * A);
    pen.Line(kKnife, 0, YT - kTan15Rounded7 * A, A, YT);
    // 2: the top edges and the opening beside the front panel.
    pen.Line(kKnife, A, YT, X2 - rc, YT);
    pen.Line(kKnife, X2, YT - rc, X2, YB1);
    pen.Arc(kKnife, X2 - rc, YT - rc, rc, 0, 90);
    pen.Arc(kKnife, X3 + rc, YT - rc, rc, 90, 180);
    pen.Line(kKnife, X3, YT - rc, X3, YB1);
    pen.Line(kKnife, X3 + rc, YT, xR, YT);
    pen.Line(kKnife, xR, YT, xR, Y0);
    // 3: the front lip.
    pen.Polyline(kKnife, {X2, YB1, X2 + t + td, YB2, X2 + t + td, YB3});
    pen.Polyline(kKnife, {X3, YB1, X3 - t - td, YB2, X3 - t - td, YB3});
    pen.Line(kKnife, X2 + t + td, YB3, xc - w2, YB3);
    pen.Line(kKnife, xc + w2, YB3, X3 - t - td, YB3);
    pen.Line(kCrease, X2, YB1, X3, YB1);
    pen.Line(kCrease, X2 + t + td, YB2, X3 - t - td, YB2);
    // 4, 5: the slots under the bottom crease, the lip's tabs, and what lies between them.
    for (double x0 : row.lockStarts) {
        pen.Line(kKnife, x0, Y0, x0 + M, Y0);
        pen.Line(kKnife, x0, Y0 - t - td, x0 + M, Y0 - t - td);
        pen.Line(kKnife, x0 + M, Y0 - t - td, x0 + M, Y0);
        pen.Line(kKnife, x0, Y0 - t - td, x0, Y0);
        pen.Line(kKnife, x0, YB3, x0 + t / 2, YB3 + 1.5 * t);
        pen.Line(kKnife, x0 + M, YB3, x0 + M - t / 2, YB3 + 1.5 * t);
        pen.Line(kKnife, x0 + t / 2, YB3 + 1.5 * t, x0 + M - t / 2, YB3 + 1.5 * t);
    }
    for (double x : row.gapStarts) {
        pen.Line(kCrease, x, Y0, x + row.gapLength, Y0);
        pen.Line(kKnife, x, YB3, x + row.gapLength, YB3);
    }
    // 6: the handle holes; their top edge is a crease, so the cut piece folds in as a grip. On a
    // display so low that a hole E under the top edge would reach the bottom crease, the hole
    // sits halfway up the panel, no higher than leaves a board's thickness above and below it.
    double hE = E, hD = D;
    if (E + D > YT - Y0 - doc::kDieTolerance) {
        hD = std::min(D, YT - Y0 - 2 * t);
        hE = (YT - Y0 - hD) / 2;
    }
    for (double xh : {(A + X2) / 2, (X3 + X4) / 2}) {
        if (!(hD > doc::kDieTolerance)) break;
        pen.Line(kCrease, xh - C / 2 + hD / 2, YT - hE, xh + C / 2 - hD / 2, YT - hE);
        pen.Arc(kKnife, xh - C / 2 + hD / 2, YT - hE - hD / 2, hD / 2, 90, 270);
        pen.Arc(kKnife, xh + C / 2 - hD / 2, YT - hE - hD / 2, hD / 2, 270, 90);
        pen.Line(kKnife, xh - C / 2 + hD / 2, YT - hE - hD, xh + C / 2 - hD / 2, YT - hE - hD);
    }
    // 7: the bottom flaps under panels 1 and 3, to the middle of the panel, or on a box wider
    // than long to where the glued flaps under panels 2 and 4 begin, half the width before them.
    // A box so wide for its length that the flap's own bottom edge would run backwards: the
    // flap is only its glued part, cut back to the flap's side cut. Where the notch between the
    // two parts still reaches past the side cut, only its outer end goes; else the glued part's
    // edge and its fold line end on the side cut.
    struct Trim {
        bool on = false;
        double xs0 = 0, yNotch = 0;  // the side cut at y 0, and where it meets the notch
        bool notch = false;          // the notch stands, cut at yNotch
        bool foot = false;           // the side cut ends on the notch's upright end (or its top)
        double yGlued = 0;           // where the glued part's edge meets the side cut
        double xs(double y) const { return xs0 - tJ * y; }
        double tJ = 0;
    };
    const double c1 = std::min((A + X2) / 2, X2 - half), c3 = std::min((X3 + X4) / 2, X4 - half);
    Trim trims[2];
    {
        int k = 0;
        for (const auto& [x, c, u] :
             {std::tuple{A, c1, X2 - half}, std::tuple{X3, c3, X4 - half}}) {
            Trim& m = trims[k++];
            const double x1 = x + r * CosDeg(J);
            m.on = x1 + sJ - (c + 2 * t - N) >= 0.01;
            if (!m.on) continue;
            m.tJ = TanDeg(J);
            m.xs0 = x1 + sJ;
            m.yNotch = (m.xs0 - (c + 2 * t - N)) / (1 + m.tJ);
            m.notch = m.yNotch < N - 2 * t;
            m.foot = !m.notch && c > m.xs(N) - 0.01;
            m.yGlued = (u + N - m.xs0) / (1 - m.tJ);
        }
    }
    {
        int k = 0;
        for (const auto& [x, c, u] :
             {std::tuple{A, c1, X2 - half}, std::tuple{X3, c3, X4 - half}}) {
            const Trim& m = trims[k++];
            const double x1 = x + r * CosDeg(J);
            if (!m.on) {
                pen.Line(kKnife, x1, yJ, x1 + sJ, 0);
                pen.Line(kKnife, x1 + sJ, 0, c + 2 * t - N, 0);
                pen.Line(kKnife, c + 2 * t - N, 0, c, N - 2 * t);
                pen.Line(kKnife, c, N - 2 * t, c, N);
            } else if (m.notch) {
                pen.Line(kKnife, x1, yJ, m.xs(m.yNotch), m.yNotch);
                pen.Line(kKnife, m.xs(m.yNotch), m.yNotch, c, N - 2 * t);
                pen.Line(kKnife, c, N - 2 * t, c, N);
            } else if (m.foot) {
                const double yv = c - m.xs(N) >= 0.01 ? (m.xs0 - c) / m.tJ : N;
                pen.Line(kKnife, x1, yJ, c, yv);
                if (yv < N) pen.Line(kKnife, c, yv, c, N);
            } else if (L + t > W && m.xs(N) < u) {
                pen.Line(kKnife, x1, yJ, m.xs(N), N);
            } else {
                pen.Line(kKnife, x1, yJ, m.xs(std::max(m.yGlued, 0.0)), std::max(m.yGlued, 0.0));
            }
        }
    }
    auto gluedStartsRight = [&](const Trim& m, double u) {
        return !m.on || m.notch || m.foot || (L + t > W && m.xs(N) < u);
    };
    if (L + t > W) {
        const double u2 = X2 - half, u4 = X4 - half;
        const Trim &m1 = trims[0], &m3 = trims[1];
        if (gluedStartsRight(m1, u2))
            pen.Line(kKnife, m1.on && !m1.notch && !m1.foot ? m1.xs(N) : c1, N, u2, N);
        if (gluedStartsRight(m3, u4))
            pen.Line(kKnife, m3.on && !m3.notch && !m3.foot ? m3.xs(N) : c3, N, u4, N);
    }
    for (int k = 0; k < 2; ++k) {
        const Trim& m = trims[k];
        const double X = k == 0 ? X2 : X4, u = X - half;
        if (gluedStartsRight(m, u)) {
            pen.Polyline(kKnife, {u, N, u + N, 0, X - 1.5 * t, 0});
        } else if (m.yGlued > 0) {
            pen.Polyline(kKnife, {m.xs(m.yGlued), m.yGlued, u + N, 0, X - 1.5 * t, 0});
        } else {
            pen.Line(kKnife, m.xs0, 0, X - 1.5 * t, 0);
        }
    }
    // 8: the relief arcs, the flaps under panels 2 and 4, and the lock notches of the glued
    // flaps.
    auto notch = [&](double x) {
        const double xq = x - 2 * dd - I - G + r, yq = Y0 - I;
        pen.Line(kKnife, x - dd, yc + dd, xq, yq);
        pen.Line(kKnife, xq, yq, x - 1.5 * t, yq + xq - x + 1.5 * t);
        pen.Line(kKnife, x - 1.5 * t, yq + xq - x + 1.5 * t, x - 1.5 * t, 0);
        const double g = (xq - (x - half) + yq - N) / 2;
        const Trim& m = trims[x == X2 ? 0 : 1];
        if (gluedStartsRight(m, x - half)) {
            pen.Line(kCutCrease, x - half, N, x - half + g, N + g);
        } else {
            // The fold line from where it meets the side cut.
            const double y = (m.xs0 - (x - half) + N) / (1 + m.tJ);
            if (y < N + g) pen.Line(kCutCrease, x - half + y - N, y, x - half + g, N + g);
        }
    };
    pen.Arc(kKnife, X3, yc, r, J, 135);
    pen.Arc(kKnife, X2, yc, r, K, 135);
    const double xK = r * CosDeg(K);
    pen.Line(kKnife, X2 + xK, yK + N, X2 + xK + sK, N);
    pen.Line(kKnife, X3 - dd, yc + dd, X3 - 2 * dd + N - yc, N);
    pen.Line(kKnife, X2 + xK + sK, N, X3 - 2 * dd + N - yc, N);
    notch(X2);
    pen.Arc(kKnife, X4, yc, r, K, 135);
    pen.Line(kKnife, X4 + xK, yK + N, X4 + xK + sK, N);
    pen.Line(kKnife, xR, Y0, xR - Y0 + N, N);
    pen.Line(kKnife, X4 + xK + sK, N, xR - Y0 + N, N);
    notch(X4);
    // 9: the vertical creases.
    pen.Line(kCrease, A, yc + 2 * dd, A, YT);
    pen.Line(kCrease, X2, YG, X2, YB1);
    pen.Line(kCrease, X3, YG, X3, YB1);
    pen.Line(kCrease, X4, YG, X4, YT);
    // 10: the bottom crease, interrupted where the flap edges cross it.
    auto e = [&](double phi) {
        if (yc + r * SinDeg(phi) <= Y0) return std::sqrt(r * r - (Y0 - yc) * (Y0 - yc));
        return r * CosDeg(phi) + TanDeg(phi) * (yc + r * SinDeg(phi) - Y0);
    };
    const double e0 = Y0 >= yc + dd ? yc + 2 * dd - Y0 : e(J);
    pen.Line(kCrease, A + e0, Y0, X2 - e(45), Y0);
    pen.Line(kCrease, X2 + e(K), Y0, xc - w2, Y0);
    pen.Line(kCrease, xc + w2, Y0, X3 - e(45), Y0);
    pen.Line(kCrease, X3 + e(J), Y0, X4 - e(45), Y0);
    pen.Line(kCrease, X4 + e(K), Y0, xR, Y0);
    // 11, 12: dimension lines and the epilogue on the die box as drawn.
    pen.DimensionChainX(Y0 + H / 5, {0, A, X2, X3, X4, xR});
    pen.DimensionChainY(X3 + L / 5, {0, Y0, YT});
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, (X4 + X5) / 2, (Y0 + YT) / 2, true);

    const models::fefco::DrawnBox box(d, 0);
    doc::NestingData n(d);
    const double lipEnd = xc + w2;
    double turned = std::max(2 * YT, box.maxY + YT);
    if ((box.maxX + box.minX) / 2 < lipEnd) {
        turned = 2 * box.maxY;
    } else if (box.maxX - X3 + t + td < lipEnd) {
        turned = std::max({2 * YT, YB3 + box.maxY, YT + box.maxY});
    } else if (YB3 - YT > box.maxY - YB3) {
        turned = std::max({2 * YT, 2 * YB3, YT + box.maxY});
    }
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV1OffsetX, xR);
    PutNest(n.AltV1OffsetY, turned);
    PutNest(n.AltV1StepY, 0.0);
    PutNest(n.AltV2OffsetX, 2 * X3);
    PutNest(n.AltV2OffsetY, YT + box.maxY);
    PutNest(n.AltV2StepY, L - t <= W ? -N : 0.0);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 3;

    doc::ModelParams p(d);
    Put(p.FoldedLength, X4 - X2 + 2 * in.THK);
    Put(p.FoldedWidth, std::max(box.maxY - Y0 + in.THK, Y0 - box.minY + in.THK));
    Put(p.FoldedThickness, 5 * t);
    p.GluingPoints = 3;
}

}  // namespace

void RegisterDisplay02Samples(SampleRegistry& r) {
    r.Add(14, {"FLUTE Display_02", kContained}, &Display02);
}

}  // namespace models::corrugated
