// Slotted containers whose flaps fold down into the box as partitions (3 by 2 cells): the
// length panels span three lengths, the width panels two widths.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

struct PartitionBlank {
    int firstWall = 0;
    double T = 0.0, ET = 0.0;  // board thickness and thickness less OT
    double GF = 0.0, SW = 0.0, SE = 0.0, SC = 0.0, L = 0.0, W = 0.0, H = 0.0;
    double t = 0.0;           // glue flap taper
    double a = 0.0, b = 0.0;  // crease insets at a slot
    double aT = 0.0;          // half-width of a partition slit (end radius T) at its crease
    double x[5] = {};         // GF, C1, C2, C3, C4
    bool lengthPanel[4] = {};
    double E = 0.0;   // free end of the fourth panel
    double h = 0.0;   // half height of the body
    double ys = 0.0;  // centre height of the rounded slot ends

    double g() const { return ys - SW / 2.0; }
    double Start(int i) const { return x[i]; }
    double End(int i) const { return x[i + 1]; }
};

// Half chord at the crease of a rounded end of radius r that reaches depth beyond it; r itself
// when the end lies wholly beyond, 0 for a depth below zero.
double HalfChordAtCrease(double r, double depth) {
    if (depth >= r) return r;
    const double q = r * r - (r - depth) * (r - depth);
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

PartitionBlank MakePartitionBlank(const doc::ModelParams& p) {
    PartitionBlank k;
    k.firstWall = NormalFirstWall(p.FirstWall);
    k.T = static_cast<double>(p.Thickness);
    k.ET = static_cast<double>(p.EffectiveThickness);
    k.GF = p.GF;
    k.SW = p.SW;
    k.SE = p.SE;
    k.SC = p.SC;
    k.L = p.L;
    k.W = p.W;
    k.H = p.H;
    k.t = GlueFlapTaper(p.GF);
    k.a = CreaseInset(p.SW, p.SE, 0);
    k.b = StepCreaseInset(p.SW, p.SE, p.SC, 0);
    k.aT = HalfChordAtCrease(k.T, p.SE);
    const double PL = 3.0 * p.L + 2.0 * k.T + 2.0 * k.ET;
    const double PW = 2.0 * p.W + 2.0 * k.T + 2.0 * k.ET;
    k.x[0] = p.GF;
    for (int i = 0; i < 4; ++i) {
        k.lengthPanel[i] = IsLengthPanel(k.firstWall, i);
        k.x[i + 1] = k.x[i] + (k.lengthPanel[i] ? PL : PW);
    }
    k.E = k.x[4] - p.SW / 2.0;
    k.h = (p.H + p.HA) / 2.0;
    k.ys = k.h + p.SW / 2.0 - p.SE;
    return k;
}

// The glue flap with its two quarter arcs and the vertical creases; upwardEdge chooses the
// direction in which the slanted and free edges are recorded.
void DrawCommonPieces(const Pen& pen, const PartitionBlank& k, bool upwardEdge) {
    const double g = k.g(), r = k.SW / 2.0;
    pen.Arc(kKnife, k.GF, k.ys, r, 270.0, 360.0);
    if (upwardEdge) {
        pen.Polyline(kKnife, {k.GF, -g, 0.0, -g + k.t, 0.0, g - k.t, k.GF, g});
    } else {
        pen.Line(kKnife, k.GF, g, 0.0, g - k.t);
        pen.Line(kKnife, 0.0, -g + k.t, 0.0, g - k.t);
        pen.Line(kKnife, 0.0, -g + k.t, k.GF, -g);
    }
    pen.Arc(kKnife, k.GF, -k.ys, r, 0.0, 90.0);
    for (int i = 0; i < 4; ++i) pen.Line(kCrease, k.x[i], -g, k.x[i], g);
}

// A crease on y from x1 to x2 split around the slit at M (half-width half).
void SplitCrease(const Pen& pen, double y, double x1, double M, double half, double x2) {
    pen.Line(kCrease, x1, y, M - half, y);
    pen.Line(kCrease, M + half, y, x2, y);
}

// --- FEFCO 0207 --------------------------------------------------------------------------------

struct Levels0207 {
    double yA, yB, q, yC, yD, yE, yF, yG, yH, top, d, m, r;
    double u;  // how far the W walls' top crease and flap stand below h
};

Levels0207 MakeLevels0207(const PartitionBlank& k, const doc::ModelParams& p) {
    Levels0207 v{};
    const double T = k.T, ET = k.ET;
    v.yA = -(k.h + k.SC);
    v.yB = v.yA - (2.0 * ET + k.W);
    v.q = (T + k.H) / 4.0;
    v.yC = v.yB - v.q;
    v.yD = v.yC - v.q;
    v.yE = v.yB - k.H - T;
    // The W walls' flaps go in under the long walls' at both ends: where SC is less than a board,
    // the W walls are a board shorter at each end than the long walls, not SC.
    v.u = std::max(0.0, T - k.SC);
    v.yF = -k.h + v.u;
    v.yG = v.yF - (2.0 * ET + k.L);
    v.yH = v.yG - k.H;
    v.top = k.h + k.SC + k.W + T + ET + p.FA;
    // The upper W flaps are shortened so that they do not cross the middle of L.
    const double reach = T + k.W + ET + k.SC;
    const double half = 1.5 * k.L + T + ET;
    v.d = half < reach ? reach - half : 0.0;
    // The slits where the cross partitions stand: each hangs 2ET + L from its wall's crease.
    v.m = 2.0 * ET + k.L + T / 2.0;
    v.r = k.H / 4.0 < 20.0 ? 5.0 : 10.0;
    return v;
}

// Lower partition flap of a length panel from X0 to X1; dx moves the whole figure.
void LengthPartitionFlap(const Pen& pen, const PartitionBlank& k, const Levels0207& v, double X0,
                         double X1, bool fourth, double dx) {
    const double T = k.T, m = v.m, r = v.r, sw = k.SW / 2.0, ys = k.ys;
    const double yD = v.yD, yE = v.yE, yDq = v.yD - v.q;
    auto line = [&](double x1, double y1, double x2, double y2) {
        pen.Line(kKnife, x1 + dx, y1, x2 + dx, y2);
    };
    line(X0 + sw, -ys, X0 + sw, yE);
    line(X0 + m - 2.5 * T, yE, X0 + sw, yE);
    line(X0 + m - 2.5 * T, yE, X0 + m - T / 2.0, yD);
    // Slit near the start.
    line(X0 + m + T / 2.0, yD, X0 + m - T / 2.0, yD);
    line(X0 + m + T / 2.0, yD, X0 + m + T / 2.0, yDq);
    line(X0 + m + T / 2.0, yDq, X0 + m - T / 2.0, yDq);
    line(X0 + m - T / 2.0, yDq, X0 + m - T / 2.0, yE + r);
    // Middle tab with rounded corners.
    pen.Arc(kKnife, X0 + m - T / 2.0 + r + dx, yE + r, r, 180.0, 270.0);
    line(X0 + m - T / 2.0 + r, yE, X1 - m + T / 2.0 - r, yE);
    pen.Arc(kKnife, X1 - m + T / 2.0 - r + dx, yE + r, r, 270.0, 360.0);
    line(X1 - m + T / 2.0, yDq, X1 - m + T / 2.0, yE + r);
    // Slit near the end.
    line(X1 - m - T / 2.0, yDq, X1 - m + T / 2.0, yDq);
    line(X1 - m - T / 2.0, yD, X1 - m - T / 2.0, yDq);
    // The fourth panel's outer side is the end edge.
    if (!fourth) line(X1 - sw, -ys, X1 - sw, yE);
    line(X1 - m + 2.5 * T, yE, X1 - sw, yE);
    line(X1 - m + 2.5 * T, yE, X1 - m + T / 2.0, yD);
    line(X1 - m - T / 2.0, yD, X1 - m + T / 2.0, yD);
    // Partition folds; the one on yD stops at the slits.
    auto crease = [&](double x1, double y, double x2) {
        pen.Line(kCrease, x1 + dx, y, x2 + dx, y);
    };
    crease(X0 + sw, v.yB, X1 - sw);
    crease(X0 + sw, v.yC, X1 - sw);
    crease(X0 + sw, yD, X0 + m - T / 2.0);
    crease(X0 + m + T / 2.0, yD, X1 - m - T / 2.0);
    crease(X1 - m + T / 2.0, yD, X1 - sw);
}

// Lower partition flap of a width panel from X0 to X1: a notch at the tip and a slit with a
// rounded end reaching SE into the body; dx moves the whole figure.
void WidthPartitionFlap(const Pen& pen, const PartitionBlank& k, const Levels0207& v, double X0,
                        double X1, bool fourth, double dx) {
    const double T = k.T, q = v.q, sw = k.SW / 2.0, ys = k.ys, yH = v.yH;
    const double M = (X0 + X1) / 2.0;
    const double slitEnd = v.yF + k.SE - T;
    auto line = [&](double x1, double y1, double x2, double y2) {
        pen.Line(kKnife, x1 + dx, y1, x2 + dx, y2);
    };
    line(X0 + sw, -ys, X0 + sw, yH);
    line(X0 + sw, yH, M - T, yH);
    line(M - T, yH, M - T, yH + q);
    line(M - T, yH + q, M + T, yH + q);
    line(M + T, yH, M + T, yH + q);
    if (!fourth) line(X1 - sw, -ys, X1 - sw, yH);
    line(X1 - sw, yH, M + T, yH);
    line(M - T, slitEnd, M - T, yH + 2.0 * q);
    line(M - T, yH + 2.0 * q, M + T, yH + 2.0 * q);
    line(M + T, slitEnd, M + T, yH + 2.0 * q);
    pen.Arc(kKnife, M + dx, slitEnd, T, 0.0, 180.0);
}

// "FEFCO 0207": ordinary upper flaps, partition flaps in the lower row.
void Style0207(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const PartitionBlank k = MakePartitionBlank(p);
    const Levels0207 v = MakeLevels0207(k, p);
    const double sw = k.SW / 2.0, ys = k.ys, h = k.h, E = k.E;
    const double C1 = k.x[1], C2 = k.x[2], C3 = k.x[3], C4 = k.x[4];
    const Pen pen(d);

    // Glue flap and upper row.
    DrawCommonPieces(pen, k, false);
    for (int i = 0; i < 4; ++i) {
        const double tip = k.lengthPanel[i] ? v.top : v.top - v.d - v.u;
        const double xl = k.Start(i) + sw;
        if (i == 3) {
            pen.Polyline(kKnife, {xl, ys, xl, tip, E, tip});
        } else {
            const double xr = k.End(i) - sw;
            pen.Polyline(kKnife, {xl, ys, xl, tip, xr, tip, xr, ys});
            pen.Arc(kKnife, k.End(i), ys, sw, 180.0, 360.0);
        }
    }
    // End edge of the fourth panel.
    if (k.firstWall == 0)
        pen.Polyline(kKnife, {E, v.top - v.d - v.u, E, -v.yF, E, v.yF, E, v.yG, E, v.yH});
    else
        pen.Polyline(kKnife, {E, v.top, E, h + k.SC, E, v.yA, E, v.yE});

    // Lower partition flaps; the third panel's is the first one's figure moved along.
    const double shift = C2 - k.GF;
    if (k.firstWall == 0) {
        LengthPartitionFlap(pen, k, v, k.GF, C1, false, 0.0);
        LengthPartitionFlap(pen, k, v, k.GF, C1, false, shift);
        WidthPartitionFlap(pen, k, v, C1, C2, false, 0.0);
        WidthPartitionFlap(pen, k, v, C3, C4, true, 0.0);
    } else {
        WidthPartitionFlap(pen, k, v, k.GF, C1, false, 0.0);
        WidthPartitionFlap(pen, k, v, k.GF, C1, false, shift);
        LengthPartitionFlap(pen, k, v, C1, C2, false, 0.0);
        LengthPartitionFlap(pen, k, v, C3, C4, true, 0.0);
    }
    for (int i = 1; i <= 3; ++i) pen.Arc(kKnife, k.x[i], -ys, sw, 0.0, 180.0);

    // Flap creases.
    for (int i = 0; i < 4; ++i) {
        const double X0 = k.Start(i), X1 = k.End(i);
        const bool fourth = i == 3;
        if (k.lengthPanel[i]) {
            const double x2 = fourth ? E : X1 - k.b;
            pen.Line(kCrease, X0 + k.b, h + k.SC, x2, h + k.SC);
            pen.Line(kCrease, X0 + k.b, v.yA, x2, v.yA);
        } else {
            const double M = (X0 + X1) / 2.0;
            const double a = CreaseInset(k.SW, k.SE - v.u, 0);
            const double x2 = fourth ? E : X1 - a;
            pen.Line(kCrease, X0 + a, -v.yF, x2, -v.yF);
            SplitCrease(pen, v.yF, X0 + a, M, k.aT, x2);
            SplitCrease(pen, v.yG, X0 + sw, M, k.T, fourth ? E : X1 - sw);
        }
    }

    // Vertical chains: the width panel's and the length panel's levels.
    const double wX = k.firstWall == 0 ? E - k.W / 2.5 : C3 - k.W / 5.0;
    const double lX = k.firstWall == 0 ? C3 - k.L / 2.0 : C4 - k.L / 6.0;
    pen.DimensionChainY(wX, {v.yH, v.yG, v.yF, -v.yF, v.top - v.d - v.u});
    pen.DimensionChainY(lX, {v.yE, v.yD, v.yC, v.yB, v.yA, -v.yA, v.top});
    if (k.firstWall == 0)
        DirectionSymbol(d, (C2 + C3) / 2.0, 0.0);
    else
        DirectionSymbol(d, (C1 + C2) / 2.0, 0.0);

    if (k.firstWall == 0 || v.yE < v.yH)
        PutNest(n.AltV1StepY, StackedStepY(d, 0));
    else
        PutNest(n.AltV1StepY, -v.yH - v.yE);

    pen.DimensionChainX(v.yA + k.H / 5.0, {0.0, k.GF, C1, C2, C3, E});
    pen.Dimension(C1, v.yA + 0.8 * k.H, C3, v.yA + 0.8 * k.H);
    BottomOverallDimensions(d);

    PutNest(n.AltV1OffsetX, E);
    PutNest(n.AltV1OffsetY, StackedOffsetY(d, 0));
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, 2.0 * C2);
    PutNest(n.AltV2OffsetY, 2.0 * v.top - v.d);
    const bool deeperLength = 3.0 * k.L != 2.0 * k.W && v.yE < v.yH;
    PutNest(n.AltV2StepY, deeperLength ? -2.0 * v.yE : -v.yE - v.yH);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 3;

    PutFoldedTube(d, C3 - C1, 3.0);
}

// --- FEFCO 0208 --------------------------------------------------------------------------------

// "FEFCO 0208": partition flaps of one kind in both rows, TFH beyond their partition folds.
void Style0208(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const PartitionBlank k = MakePartitionBlank(p);
    const double sw = k.SW / 2.0, h = k.h, E = k.E, T = k.T, ET = k.ET;
    const double hL = h + k.SC;
    const double FL = hL + k.W + 2.0 * ET;
    const double FWd = h + k.L + 2.0 * ET;
    const double TL = FL + p.TFH;
    const double TW = FWd + p.TFH;
    const double C1 = k.x[1], C2 = k.x[2], C3 = k.x[3];
    const Pen pen(d);

    DrawCommonPieces(pen, k, true);
    if (k.firstWall == 0)
        pen.Polyline(kKnife, {E, TW, E, FWd, E, h, E, -h, E, -FWd, E, -TW});
    else
        pen.Polyline(kKnife, {E, TL, E, FL, E, hL, E, -hL, E, -FL, E, -TL});

    for (int s : {-1, 1}) {
        const Pen row = pen.Mirrored(1.0, s);
        for (int i = 0; i < 4; ++i) {
            const double X0 = k.Start(i), X1 = k.End(i);
            const bool fourth = i == 3;
            const double xe = fourth ? E : X1 - sw;
            if (k.lengthPanel[i]) {
                if (fourth)
                    row.Polyline(kKnife, {X0 + sw, k.ys, X0 + sw, TL, E, TL});
                else
                    row.Polyline(kKnife, {X0 + sw, k.ys, X0 + sw, TL, X1 - sw, TL, X1 - sw, k.ys});
                row.Line(kCrease, X0 + k.b, hL, fourth ? E : X1 - k.b, hL);
                row.Line(kCrease, X0 + sw, FL, xe, FL);
            } else {
                // A slit of width 2T down the middle, its rounded end SE into the body.
                const double M = (X0 + X1) / 2.0;
                const double slitEnd = T + h - k.SE;
                row.Polyline(kKnife, {X0 + sw, k.ys, X0 + sw, TW, M - T, TW, M - T, slitEnd});
                row.Arc(kKnife, M, slitEnd, T, 180.0, 360.0);
                if (fourth)
                    row.Polyline(kKnife, {M + T, slitEnd, M + T, TW, E, TW});
                else
                    row.Polyline(kKnife, {M + T, slitEnd, M + T, TW, X1 - sw, TW, X1 - sw, k.ys});
                SplitCrease(row, h, X0 + k.a, M, k.aT, fourth ? E : X1 - k.a);
                SplitCrease(row, FWd, X0 + sw, M, T, xe);
            }
            if (!fourth) row.Arc(kKnife, X1, k.ys, sw, 180.0, 360.0);
        }
    }

    pen.DimensionChainX(-hL + k.H / 5.0, {0.0, k.GF, C1, C2, C3, E});
    pen.Dimension(C1, hL - k.H / 5.0, C3, hL - k.H / 5.0);
    const double wX = k.firstWall == 0 ? E - k.W / 5.0 : C3 - k.W / 5.0;
    const double lX = k.firstWall == 0 ? C3 - k.L / 5.0 : E - k.L / 5.0;
    pen.DimensionChainY(wX, {-TW, -FWd, -h, h, FWd, TW});
    pen.DimensionChainY(lX, {-TL, -FL, -hL, hL, FL, TL});
    BottomOverallDimensions(d);
    if (k.firstWall == 0)
        DirectionSymbol(d, (C2 + C3) / 2.0, 0.0);
    else
        DirectionSymbol(d, (C1 + C2) / 2.0, 0.0);

    if (k.firstWall == 1 && TL < TW) {
        PutNest(n.AltV1OffsetY, TW + TL);
        PutNest(n.AltV1StepY, -TW - TL);
    } else {
        PutNest(n.AltV1OffsetY, StackedOffsetY(d, 0));
        PutNest(n.AltV1StepY, StackedStepY(d, 0));
    }
    PutNest(n.AltV1OffsetX, E);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, 2.0 * C2);
    PutNest(n.AltV2OffsetY, (3.0 * k.L > 2.0 * k.W && TL > TW) ? 2.0 * TL : TL + TW);
    n.AltV2StepY = n.AltV2OffsetY;
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 3;

    PutFoldedTube(d, C3 - C1, 3.0);
}

}  // namespace

void RegisterPartitionFlapStyles(StyleRegistry& r) {
    r.Add("FEFCO 0207", Style0207);
    r.Add("FEFCO 0208", Style0208);
}

}  // namespace models::fefco
