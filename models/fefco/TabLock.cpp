#include <algorithm>
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "models/fefco/CrashLockBottom.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

constexpr const char* kFluteY = "Symbols\\FluteDir_Y.veltra";

// Draws a row of pieces on a straight edge from x1 to x2 around a lock row: the edge from x1
// to the row's first lock, each gap, and from the row's last lock to x2; without locks the plain
// edge from x1 to x2. y is the edge's height.
void EdgeAroundRow(const Pen& pen, int kind, double y, double x1, double x2, double c,
                   const LockRowPlan& row) {
    if (row.Empty()) {
        pen.Line(kind, x1, y, x2, y);
        return;
    }
    pen.Line(kind, x1, y, c - row.outerHalf, y);
    for (double g : row.gapStarts) pen.Line(kind, g, y, g + row.gapLength, y);
    pen.Line(kind, c + row.outerHalf, y, x2, y);
}

// The tab-lock bottom: a deep flap with lock tabs under panel 1, slots in panel 3's bottom
// crease, glued flaps with dog-leg cuts under panels 2 and 4.
struct TabLockBottom {
    double a[5] = {};  // joints a0..a3 and the free edge a4
    double yB = 0, yS = 0, yC = 0, yF = 0, r = 0, Wf = 0;
    double n = 0, len = 0;  // lock count and length
    double span = 0;        // lock rows are spread over L
};

// Offset along the bottom crease of an edge leaving a fillet (centre height yC) at angle th.
double FilletEdgeOffset(double yB, double yC, double r, double th) {
    if (yC + r * std::sin(th) <= yB) return std::sqrt(r * r - (yB - yC) * (yB - yC));
    return r * std::cos(th) + std::tan(th) * (yC + r * std::sin(th) - yB);
}

void DrawTabLockBottom(const Pen& pen, const doc::ModelParams& p, double pi,
                       const TabLockBottom& b) {
    const double rad = pi / 180.0;
    const double T = Tf(p.Thickness);
    const double O = p.O;
    const double a0 = b.a[0], a1 = b.a[1], a2 = b.a[2], a3 = b.a[3], a4 = b.a[4];
    const double r = b.r, yC = b.yC, yB = b.yB, yF = b.yF;
    const double bea = p.BEA * rad, mfa = p.MFA * rad, d45 = 45.0 * rad, d10 = 10.0 * rad;
    const double s45 = std::sin(d45), c45 = std::cos(d45);
    const double dlcb = crashlock::DogLegStep(p, T, yB, b.Wf / 2.0, r, c45);

    // 1. fillets at the foot of every joint
    pen.Arc(kKnife, a0, yC, r, 0.0, 45.0);
    pen.Arc(kKnife, a1, yC, r, 45.0, 170.0);
    pen.Arc(kKnife, a2, yC, r, 0.0, 180.0 - p.BEA);
    pen.Arc(kKnife, a3, yC, r, p.MFA, 135.0);

    // 2. panel 2's flap, right end
    {
        const double x = a2 - r * std::cos(bea), y = yC + r * std::sin(bea);
        pen.Polyline(kKnife, {x, y, x - std::tan(bea) * (y - O), O, (a1 + a2) / 2.0, O});
    }
    // 3. panel 2's flap, left end with the dog-leg and the glue cut-crease
    {
        const double xe = a1 + 1.5 * T;
        pen.Polyline(kKnife, {a1 + b.Wf / 2.0, O, a1 + b.Wf / 2.0 - O, 0.0, xe, 0.0});
        const double px = a1 + 2.0 * r * c45 + dlcb + p.SE - r, py = yB - dlcb;
        const double yLow = py - px + xe;
        pen.Polyline(kKnife, {a1 + r * c45, yC + r * s45, px, py, xe, yLow, xe, 0.0});
        const double m = (a1 + b.Wf / 2.0 - px + py - O) / 2.0;
        pen.Line(kCutCrease, a1 + b.Wf / 2.0, O, a1 + b.Wf / 2.0 - m, O + m);
    }
    // 4. panel 3's flap with the dog-leg at a3
    {
        const double xe = a3 - 1.5 * T;
        pen.Polyline(
            kKnife, {a2 + r, yC, a2 + r, O, a3 - b.Wf / 2.0, O, a3 - b.Wf / 2.0 + O, 0.0, xe, 0.0});
        const double px = a3 - 2.0 * r * c45 - dlcb - p.SE + r, py = yB - dlcb;
        const double yLow = py + px - xe;
        pen.Polyline(kKnife, {a3 - r * c45, yC + r * s45, px, py, xe, yLow, xe, 0.0});
        const double m = (px - a3 + b.Wf / 2.0 + py - O) / 2.0;
        pen.Line(kCutCrease, a3 - b.Wf / 2.0, O, a3 - b.Wf / 2.0 + m, O + m);
    }
    // 5. panel 4's flap
    {
        const double x = a3 + r * std::cos(mfa), y = yC + r * std::sin(mfa);
        pen.Polyline(kKnife, {x, y, x + std::tan(mfa) * (y - O), O, a4 - yB + O, O, a4, yB});
    }
    // 6. panel 1's deep flap
    double xT = 0.0;
    {
        const double x = a1 - r * std::cos(mfa), y = yC + r * std::sin(mfa);
        pen.Line(kCrease, x, y, x - std::tan(mfa) * (y - yF), yF);
        const double x10 = a1 - r * std::cos(d10), y10 = yC + r * std::sin(d10);
        xT = x10 - std::tan(d10) * (y10 - yF);
        pen.Line(kKnife, x10, y10, xT, yF);
        pen.Line(kKnife, a0 + r, yF, a0 + r, yC);
    }
    // 7. the tabs on the deep flap's edge; a tab running past the 10-degree edge ends on it
    {
        const double c1 = (a0 + a1) / 2.0;
        const LockRowPlan row = LockRow(c1, b.span, b.n, b.len);
        if (row.Empty()) {
            pen.Line(kKnife, a0 + r, yF, xT, yF);
        } else {
            for (double t : row.lockStarts) {
                const double lt = t + b.len > xT ? xT - t : b.len;
                pen.Line(kKnife, t, yF, t + T / 2.0, yF - T);
                pen.Line(kKnife, t + lt, yF, t + lt - T / 2.0, yF - T);
                pen.Line(kKnife, t + T / 2.0, yF - T, t + lt - T / 2.0, yF - T);
            }
            for (double g : row.gapStarts) pen.Line(kKnife, g, yF, g + row.gapLength, yF);
            pen.Line(kKnife, c1 - row.outerHalf, yF, a0 + r, yF);
            if (c1 + row.outerHalf < xT) pen.Line(kKnife, xT, yF, c1 + row.outerHalf, yF);
        }
    }
    // 8. the bottom crease with the slots under panel 3
    {
        const double e0 = yB >= yC ? std::sqrt(r * r - (yB - yC) * (yB - yC)) : r;
        const double eG = yB >= yC + r * s45 ? 2.0 * r * s45 + yC - yB : e0;
        auto e = [&](double th) { return FilletEdgeOffset(yB, yC, r, th); };
        pen.Line(kCrease, a0 + eG, yB, a1 - e(mfa), yB);
        pen.Line(kCrease, a1 + e(d45), yB, a2 - e(bea), yB);
        const double c3 = (a2 + a3) / 2.0;
        const LockRowPlan row = LockRow(c3, b.span, b.n, b.len);
        EdgeAroundRow(pen, kCrease, yB, a2 + e0, a3 - e(d45), c3, row);
        pen.Line(kCrease, a3 + e(mfa), yB, a4, yB);
        const double hs = 1.5 * T;
        for (double u : row.lockStarts) {
            pen.Line(kKnife, u, yB, u + b.len, yB);
            pen.Line(kKnife, u, yB + hs, u + b.len, yB + hs);
            pen.Line(kKnife, u, yB, u, yB + hs);
            pen.Line(kKnife, u + b.len, yB, u + b.len, yB + hs);
        }
    }
}

// Heights and joints shared by the tab-lock cases (panels glue flap, L, W, L, W).
struct CaseFrame {
    double T = 0, Wf = 0, t15 = 0, r = 0;
    double a[5] = {};
    double yB = 0, yS = 0, yC = 0, yF = 0;
};

CaseFrame MakeCaseFrame(const doc::ModelParams& p) {
    CaseFrame f;
    f.T = Tf(p.Thickness);
    f.Wf = p.W + p.FlapAllowance;
    f.t15 = p.GF * kTan15Rounded7;
    f.r = 0.75 * f.T;
    f.a[0] = p.GF;
    f.a[1] = p.GF + p.L + p.PA2;
    f.a[2] = f.a[1] + p.W + p.PA3;
    f.a[3] = f.a[2] + p.L + p.PA4;
    f.a[4] = f.a[3] + p.W + p.PA5 - p.SW / 2.0;
    f.yB = f.Wf / 2.0 + p.O;
    f.yS = f.yB + p.SE;
    f.yC = f.yS - f.r;
    f.yF = f.yB - p.W - p.FlapAllowance / 2.0;
    return f;
}

TabLockBottom BottomOf(const CaseFrame& f, const doc::ModelParams& p, double n, double len) {
    TabLockBottom b;
    for (int i = 0; i < 5; ++i) b.a[i] = f.a[i];
    b.yB = f.yB;
    b.yS = f.yS;
    b.yC = f.yC;
    b.yF = f.yF;
    b.r = f.r;
    b.Wf = f.Wf;
    b.n = n;
    b.len = len;
    b.span = p.L;
    return b;
}

// The glue flap's edge from its fillet up to (a0, yTop) with the 15-degree taper.
void DrawCaseGlueFlap(const Pen& pen, const CaseFrame& f, double GF, double yTop) {
    const double s45 = std::sin(45.0 * pen.Doc().m_dPi / 180.0);
    const double yFree = f.yC + GF + 2.0 * f.r * s45;
    double xm = 0.0, ym = 0.0;
    if (crashlock::GlueFlapBevelsCross(yFree, f.a[0], f.t15, yTop, xm, ym)) {
        // Too low for a free edge: the chamfer and the taper meet.
        pen.Polyline(kKnife, {f.a[0] + f.r * s45, f.yC + f.r * s45, xm, ym, f.a[0], yTop});
        return;
    }
    pen.Polyline(kKnife, {f.a[0] + f.r * s45, f.yC + f.r * s45, 0.0, yFree, 0.0, yTop - f.t15,
                          f.a[0], yTop});
}

// Vertical creases of the glue flap and the three panel joints up to yTop.
void DrawCaseCreases(const Pen& pen, const CaseFrame& f, double yTop) {
    const double s45 = std::sin(45.0 * pen.Doc().m_dPi / 180.0);
    pen.Line(kCrease, f.a[0], f.yC + 2.0 * f.r * s45, f.a[0], yTop);
    for (int i = 1; i <= 3; ++i) pen.Line(kCrease, f.a[i], f.yS, f.a[i], yTop);
}

// Half-chord of a round slot end SW/2 wide at e beyond the slot's bottom.
double HalfChord(double SW, double e) {
    const double r = SW / 2.0;
    if (r <= e) return r;
    return std::sqrt(r * r - (r - e) * (r - e));
}

// Four slotted top flaps with round slot ends centred on ys; tops[i] is panel i's flap top.
// Panel 4's flap runs to (a4, tops[3]); the free edge is the caller's.
void DrawSlottedTop(const Pen& pen, const CaseFrame& f, double SW, double ys,
                    const double tops[4]) {
    const double h = SW / 2.0;
    const double* a = f.a;
    pen.Arc(kKnife, a[0], ys, h, 270.0, 360.0);
    for (int i = 0; i < 3; ++i) {
        pen.Polyline(kKnife,
                     {a[i] + h, ys, a[i] + h, tops[i], a[i + 1] - h, tops[i], a[i + 1] - h, ys});
        pen.Arc(kKnife, a[i + 1], ys, h, 180.0, 360.0);
    }
    pen.Polyline(kKnife, {a[3] + h, ys, a[3] + h, tops[3], a[4], tops[3]});
}

// The results of a case on its layer (the bottom's unless given): folded on its second and
// fourth joints, as wide as the die reaches above or below the bottom crease.
void WriteCaseFolded(const doc::ModelParams& p, const CaseFrame& f, doc::CVeltranoDoc& d,
                     int layerCode = 0) {
    const doc::LayerExtents* box = d.DieBox(layerCode);
    const doc::PieceResults r = doc::ResultsOf(d, layerCode);
    const double OT = Tf(p.OT);
    Put(r.FoldedLength, f.a[3] - f.a[1] + 2.0 * OT);
    if (box && !box->IsEmpty())
        Put(r.FoldedWidth, std::max(box->maxY - f.yB + OT, f.yB - box->minY + OT));
    Put(r.FoldedThickness, 5.0 * f.T);
    r.GluingPoints = 3;
}

// "FEFCO 0701": a case with slotted top flaps and the tab-lock bottom.
void Fefco0701(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const CaseFrame f = MakeCaseFrame(p);
    const double* a = f.a;
    const double yW = f.yB + p.H + p.HA + p.SC;
    const double yL = yW + p.SC;
    const double ys = yW + p.SW / 2.0 - p.SE;
    const double yT = yL + f.Wf / 2.0 + p.FA;
    const double D = std::max(0.0, f.Wf / 2.0 + p.SC - (p.L + p.PA2) / 2.0);

    DrawCaseGlueFlap(pen, f, p.GF, ys - p.SW / 2.0);
    const double tops[4] = {yT, yT - D, yT, yT - D};
    DrawSlottedTop(pen, f, p.SW, ys, tops);
    pen.Polyline(kKnife, {a[4], yT - D, a[4], yW, a[4], f.yB});
    DrawTabLockBottom(pen, p, d.m_dPi, BottomOf(f, p, p.BottomLocksL, p.LLL));
    DrawCaseCreases(pen, f, ys - p.SW / 2.0);
    const double s1 = HalfChord(p.SW, p.SE), s2 = HalfChord(p.SW, p.SE + p.SC);
    pen.Line(kCrease, a[1] + s1, yW, a[2] - s1, yW);
    pen.Line(kCrease, a[3] + s1, yW, a[4], yW);
    pen.Line(kCrease, a[0] + s2, yL, a[1] - s2, yL);
    pen.Line(kCrease, a[2] + s2, yL, a[3] - s2, yL);

    pen.DimensionChainX(f.yB + p.H / 5.0, {0.0, a[0], a[1], a[2], a[3], a[4]});
    pen.DimensionChainY(a[1] - p.L / 5.0, {f.yF, f.yB, yL, yT});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (a[2] + a[3]) / 2.0, (f.yB + ys - p.SC) / 2.0);

    const bool square = p.W == p.L;
    PutAlongYNesting(
        d, {a[4], 2.0 * yT, -f.yF + f.T},
        {2.0 * a[2], square ? 2.0 * yT - D : 2.0 * yT, square ? -f.yF + f.T - p.O : -f.yF + f.T});
    WriteCaseFolded(p, f, d);
}

// "FEFCO 0701 v2": the case of 0701 with the panels width, length, width, length, so that every
// piece of the bottom is mirrored and the deep flap hangs from panel 2.
void Fefco0701v2(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    CaseFrame f = MakeCaseFrame(p);
    f.a[1] = p.GF + p.W + p.PA2;
    f.a[2] = f.a[1] + p.L + p.PA3;
    f.a[3] = f.a[2] + p.W + p.PA4;
    const double aE = f.a[3] + p.L + p.PA5;
    f.a[4] = aE - p.SW / 2.0;
    const double* a = f.a;
    const double T = f.T, O = p.O, r = f.r, yC = f.yC, yB = f.yB, yF = f.yF, Wf = f.Wf;
    const double yW = yB + p.H + p.HA + p.SC;
    const double yL = yW + p.SC;
    const double ys = yW + p.SW / 2.0 - p.SE;
    const double yT = yL + Wf / 2.0 + p.FA;
    const double D = std::max(0.0, Wf / 2.0 + p.SC - (p.L + p.PA2) / 2.0);
    const double rad = d.m_dPi / 180.0;
    const double bea = p.BEA * rad, mfa = p.MFA * rad, d45 = 45.0 * rad, d10 = 10.0 * rad;
    const double s45 = std::sin(d45), c45 = std::cos(d45);

    // 1. glue flap, 2. top flaps and the free edge
    pen.Arc(kKnife, a[0], yC, r, p.BEA, 45.0);
    DrawCaseGlueFlap(pen, f, p.GF, ys - p.SW / 2.0);
    const double tops[4] = {yT - D, yT, yT - D, yT};
    DrawSlottedTop(pen, f, p.SW, ys, tops);
    pen.Polyline(kKnife, {a[4], yT, a[4], yW, a[4], yB});

    // 3. the flaps of the width panels 1 and 3, each with a dog-leg at its right joint
    for (int i : {0, 2}) {
        const double aL = a[i], aR = a[i + 1];
        const double x = aL + r * std::cos(bea), y = yC + r * std::sin(bea);
        pen.Polyline(kKnife, {x, y, x + std::tan(bea) * (y - O), O, aR - Wf / 2.0, O,
                              aR - Wf / 2.0 + O, 0.0, aR - 1.5 * T, 0.0});
        const double xe = aR - 1.5 * T;
        const double step = crashlock::DogLegStep(p, T, yB, Wf / 2.0, r, c45);
        const double px = aR - 2.0 * r * c45 - step - p.SE + r, py = yB - step;
        pen.Polyline(kKnife, {aR - r * c45, yC + r * s45, px, py, xe, py + px - xe, xe, 0.0});
        const double m = (px - aR + Wf / 2.0 + py - O) / 2.0;
        pen.Line(kCutCrease, aR - Wf / 2.0, O, aR - Wf / 2.0 + m, O + m);
    }
    // 4. fillets
    pen.Arc(kKnife, a[2], yC, r, p.BEA, 180.0);
    pen.Arc(kKnife, a[1], yC, r, 10.0, 135.0);
    pen.Arc(kKnife, a[3], yC, r, 10.0, 135.0);

    // 5. panel 2's deep flap
    double xT = 0.0;
    {
        const double x = a[1] + r * std::cos(mfa), y = yC + r * std::sin(mfa);
        pen.Line(kCrease, x, y, x + std::tan(mfa) * (y - yF), yF);
        const double x10 = a[1] + r * std::cos(d10), y10 = yC + r * std::sin(d10);
        xT = x10 + std::tan(d10) * (y10 - yF);
        pen.Line(kKnife, x10, y10, xT, yF);
        pen.Line(kKnife, a[2] - r, yF, a[2] - r, yC);
    }
    // 6. its tabs, taken from the right end; a tab running past the 10-degree edge ends on it
    const double c2 = (a[1] + a[2]) / 2.0;
    const LockRowPlan tabs = LockRow(c2, p.L, p.BottomLocksL, p.LLL);
    if (tabs.Empty()) {
        pen.Line(kKnife, xT, yF, a[2] - r, yF);
    } else {
        for (double s0 : tabs.lockStarts) {
            const double t = 2.0 * c2 - s0;  // the lock's right end
            const double lt = t - p.LLL < xT ? t - xT : p.LLL;
            pen.Line(kKnife, t, yF, t - T / 2.0, yF - T);
            pen.Line(kKnife, t - lt, yF, t - lt + T / 2.0, yF - T);
            pen.Line(kKnife, t - T / 2.0, yF - T, t - lt + T / 2.0, yF - T);
        }
        for (double g : tabs.gapStarts) pen.Line(kKnife, g, yF, g + tabs.gapLength, yF);
        pen.Line(kKnife, c2 + tabs.outerHalf, yF, a[2] - r, yF);
        if (c2 - tabs.outerHalf > xT) pen.Line(kKnife, xT, yF, c2 - tabs.outerHalf, yF);
    }
    // 7. panel 4's flap
    {
        const double x = a[3] + r * std::cos(d10), y = yC + r * std::sin(d10);
        pen.Polyline(kKnife, {x, y, x + std::tan(d10) * (y - O), O, a[4] - p.GF, O, a[4] - p.GF,
                              yB - p.GF, a[4], yB});
        // The corner piece stands up beside the end wall on panel 3: its crease starts at least a
        // board from the joint (on the 10-degree edge below the fillet where the fillet ends
        // nearer), so that it clears the end wall's board.
        double xm = a[3] + r * std::cos(mfa), ym = yC + r * std::sin(mfa);
        if (xm - a[3] < T) xm = a[3] + T, ym = y - (xm - x) / std::tan(d10);
        pen.Line(kCrease, xm, ym, xm + std::tan(mfa) * (ym - O), O);
    }
    // 8. creases
    DrawCaseCreases(pen, f, ys - p.SW / 2.0);
    const double s1 = HalfChord(p.SW, p.SE), s2 = HalfChord(p.SW, p.SE + p.SC);
    pen.Line(kCrease, a[0] + s1, yW, a[1] - s1, yW);
    pen.Line(kCrease, a[2] + s1, yW, a[3] - s1, yW);
    pen.Line(kCrease, a[1] + s2, yL, a[2] - s2, yL);
    pen.Line(kCrease, a[3] + s2, yL, a[4], yL);
    // 9. the bottom crease with the slots under panel 4
    {
        const double e0 = yB >= yC ? std::sqrt(r * r - (yB - yC) * (yB - yC)) : r;
        // At the glue flap the fillet ends at 45 degrees and its chamfer runs on: above the
        // fillet's end the crease starts on the chamfer, below it on the fillet or BEA edge.
        auto e = [&](double th) { return FilletEdgeOffset(yB, yC, r, th); };
        const double eG = yB >= yC + r * s45 ? 2.0 * r * s45 + yC - yB : e(bea);
        pen.Line(kCrease, a[0] + eG, yB, a[1] - e(d45), yB);
        pen.Line(kCrease, a[1] + e(mfa), yB, a[2] - e0, yB);
        pen.Line(kCrease, a[2] + e(bea), yB, a[3] - e(d45), yB);
        const double c4 = (a[3] + aE) / 2.0;
        const LockRowPlan row = LockRow(c4, p.L, p.BottomLocksL, p.LLL);
        EdgeAroundRow(pen, kCrease, yB, a[3] + e(mfa), a[4], c4, row);
        const double hs = 1.5 * T;
        for (double u : row.lockStarts) {
            pen.Line(kKnife, u, yB, u + p.LLL, yB);
            pen.Line(kKnife, u, yB + hs, u + p.LLL, yB + hs);
            pen.Line(kKnife, u, yB, u, yB + hs);
            pen.Line(kKnife, u + p.LLL, yB, u + p.LLL, yB + hs);
        }
    }
    // 10. dimensions and symbol
    pen.DimensionChainX(yB + p.H / 5.0, {0.0, a[0], a[1], a[2], a[3], a[4]});
    pen.DimensionChainY(a[2] - p.L / 5.0, {yF, yB, yL, yT});
    BottomOverallDimensions(d);
    DirectionSymbol(d, c2, (yB + ys - p.SC) / 2.0);

    // 11. results
    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    const bool square = p.W == p.L;
    double step1 = -2.0 * yF;
    if (drawn && box->maxX - (a[2] - r) < c2 + tabs.outerHalf) step1 = -yF - box->minY;
    PutAlongYNesting(
        d, {a[4], 2.0 * yT, step1},
        {2.0 * a[2], square ? 2.0 * yT - D : 2.0 * yT, square ? -yF + T - O : -yF + T});
    WriteCaseFolded(p, f, d);
}

// One open tube of "FEFCO 0701 bottom+lid" on the current layer, top edge at yH.
void DrawOpenTube(const Pen& pen, const doc::ModelParams& p, double pi, const CaseFrame& f,
                  double yH, double n, double len, double dimY) {
    const double* a = f.a;
    DrawCaseGlueFlap(pen, f, p.GF, yH);
    pen.Line(kKnife, a[0], yH, a[4], yH);
    pen.Line(kKnife, a[4], yH, a[4], f.yB);
    DrawTabLockBottom(pen, p, pi, BottomOf(f, p, n, len));
    DrawCaseCreases(pen, f, yH);
    pen.DimensionChainX(dimY, {0.0, a[0], a[1], a[2], a[3], a[4]});
    pen.DimensionChainY(a[1] - p.L / 5.0, {f.yF, f.yB, yH});
}

// The nesting values and results of an open tube on its layer: copies turned above the top
// edge yH alternating along y, v2 from the middle joint.
void WriteOpenTube(doc::CVeltranoDoc& d, const doc::ModelParams& p, int layerCode,
                   const CaseFrame& f, double yH) {
    const doc::SampleNesting s = doc::NestingOf(d, layerCode);
    PutNest(s.AltV1OffsetX, f.a[4]);
    PutNest(s.AltV1OffsetY, 2.0 * yH);
    PutNest(s.AltV1StepY, -f.yF + f.T);
    PutNest(s.AltV2OffsetX, 2.0 * f.a[2]);
    PutNest(s.AltV2OffsetY, 2.0 * yH);
    PutNest(s.AltV2StepY, p.W == p.L ? -f.yF + f.T - p.O : -f.yF + f.T);
    s.AlternateAlongY = 1;
    WriteCaseFolded(p, f, d, layerCode);
}

void Fefco0701BottomLid(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    const Pen pen(d);

    // The body on layer 0.
    d.m_nCurrentLayer = 0;
    const CaseFrame f = MakeCaseFrame(p);
    const double yH = f.yB + p.H + p.HA / 2.0 + f.T;
    DrawOpenTube(pen, p, d.m_dPi, f, yH, p.BottomLocksL, p.LLL, f.yB + p.H / 5.0);
    BottomOverallDimensions(d);
    {
        const double sx = (f.a[2] + f.a[3]) / 2.0, sy = (f.yB + yH) / 2.0;
        if (AllFinite({sx, sy})) d.InsertSymbol(kFluteY, sx, sy);
    }
    WriteOpenTube(d, p, 0, f, yH);
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    nd.GapMode = 0;

    // The lid on layer 1: every panel 2T plus its correction wider.
    d.m_nCurrentLayer = 1;
    CaseFrame g = f;
    const double T2 = 2.0 * f.T;
    g.a[1] = p.GF + p.L + p.PA2 + T2 + p.LidLengthCorrection;
    g.a[2] = g.a[1] + p.W + p.PA3 + T2 + p.LidWidthCorrection;
    g.a[3] = g.a[2] + p.L + p.PA4 + T2 + p.LidLengthCorrection;
    g.a[4] = g.a[3] + p.W + p.PA5 + T2 + p.LidWidthCorrection - p.SW / 2.0;
    g.Wf = p.W + p.FlapAllowance + T2 + p.LidWidthCorrection;
    g.yB = g.Wf / 2.0 + p.O;
    g.yS = g.yB + p.SE;
    g.yC = g.yS - g.r;
    g.yF = g.yB - p.W - p.FlapAllowance / 2.0 - T2 - p.LidWidthCorrection;
    const double yH2 = g.yB + p.H2 + p.HA / 2.0 + f.T;
    DrawOpenTube(pen, p, d.m_dPi, g, yH2, p.LidLocksL, p.LidLLL, g.yB + p.H2 / 5.0);
    d.AddLidOverallDimensions();
    DirectionSymbol(d, (g.a[2] + g.a[3]) / 2.0, (g.yB + yH2) / 2.0);

    WriteOpenTube(d, p, 1, g, yH2);
    PutNest(nd.LidAltV1StepX, DiePitchX(d, 1));
    PutNest(nd.LidAltV2StepX, DiePitchX(d, 1));
}

// --- tuck-top cases --------------------------------------------------------------------------

void WriteTuckFolded(doc::ModelParams& p, const CaseFrame& f, const doc::CVeltranoDoc& d) {
    const doc::LayerExtents* box = d.DieBox(0);
    const double OT = Tf(p.OT);
    Put(p.FoldedLength, f.a[3] - f.a[1] + 2.0 * OT);
    if (box && !box->IsEmpty()) Put(p.FoldedWidth, box->maxY - f.yB + OT);
    Put(p.FoldedThickness, 5.0 * f.T);
    p.GluingPoints = 3;
}

// The closing details of the lidded tuck-top cases.
struct TuckTop {
    int closing = 0;  // 0 no lock, 1 postal lock, 2 thumb cut
    double T = 0, E = 0;
    double yR = 0, yK = 0, yTop = 0, yD = 0, dD = 0, rt = 0;
    double TFH = 0, TC = 0;
    double lidN = 0, lidLen = 0, lidSpan = 0;
};

TuckTop MakeTuckTop(const doc::ModelParams& p, const CaseFrame& f, double lidDepth, double lidN,
                    double lidLen, double lidSpan) {
    TuckTop t;
    // A closing the dialog never offers (a damaged file) is drawn without a lock.
    t.closing = (p.Closing == 1 || p.Closing == 2) ? p.Closing : 0;
    t.T = f.T;
    t.E = Tf(p.EffectiveThickness);
    t.yR = f.yB + p.H + p.HA + p.SC;
    t.yK = t.yR + p.SC + lidDepth - t.T;
    t.yTop = t.yK + p.TFH;
    t.rt = p.TFH < 20.0 ? 5.0 : 10.0;
    t.yD = t.yR + p.DH;
    t.dD = (p.DH - 5.0 * t.T) * kTan15Rounded8 + t.T + t.E;
    t.TFH = p.TFH;
    t.TC = std::max(0.0, p.TC);  // a negative radius would leave the thumb cut open
    t.lidN = lidN;
    t.lidLen = lidLen;
    t.lidSpan = lidSpan;
    return t;
}

// The nesting values and results the tuck-top cases share: v1 from the free end turned over the
// lid and dust flaps, v2 from v2x turned v2y up, both stepping down to the bottom's flaps.
void WriteTuckCase(doc::CVeltranoDoc& d, doc::ModelParams& p, const CaseFrame& f, const TuckTop& t,
                   double v2x, double v2y, int gapMode) {
    PutAlongYNesting(d, {f.a[4], t.yTop + t.yD, -f.yF + f.T}, {v2x, v2y, -f.yF + f.T});
    doc::NestingData(d).GapMode = gapMode;
    WriteTuckFolded(p, f, d);
}

LockRowPlan LidRow(const TuckTop& t, double c) {
    if (t.closing != 1) return {};
    return LockRow(c, t.lidSpan, t.lidN, t.lidLen);
}

// The front edge on yR from xl to xr, centred at c: plain, thumb cut or postal-lock tongues.
void DrawFrontEdge(const Pen& pen, const TuckTop& t, double xl, double xr, double c) {
    const double y = t.yR;
    if (t.closing == 2) {
        pen.Line(kKnife, xl, y, c - t.TC, y);
        pen.Arc(kKnife, c, y, t.TC, 180.0, 0.0);
        pen.Line(kKnife, c + t.TC, y, xr, y);
        return;
    }
    const LockRowPlan row = LidRow(t, c);
    EdgeAroundRow(pen, kKnife, y, xl, xr, c, row);
    const double len = t.lidLen, rt = t.rt, H = t.TFH;
    for (double a : row.lockStarts) {
        pen.Line(kKnife, a, y - H, a, y + H - rt);
        pen.Arc(kKnife, a + rt, y + H - rt, rt, 90.0, 180.0);
        pen.Line(kKnife, a + rt, y + H, a + len - rt, y + H);
        pen.Arc(kKnife, a + len - rt, y + H - rt, rt, 0.0, 90.0);
        pen.Line(kKnife, a + len, y - H, a + len, y + H - rt);
        pen.Line(kCrease, a, y - H, a + len, y - H);
        pen.Line(kCrease, a, y, a + len, y);
    }
}

// The tuck flap's crease on yK from xl to xr with the postal lock's slots centred at c.
void DrawTuckCrease(const Pen& pen, const TuckTop& t, double xl, double xr, double c) {
    const LockRowPlan row = LidRow(t, c);
    EdgeAroundRow(pen, kCrease, t.yK, xl, xr, c, row);
    const double y = t.yK, yh = t.yK + t.T + t.E, len = t.lidLen;
    for (double a : row.lockStarts) {
        pen.Polyline(kKnife, {a, y, a, yh, a + len, yh});
        pen.Line(kKnife, a + len, y, a + len, yh);
        pen.Arc(kKnife, a + len / 2.0, yh, SlotThumbRadius(t.TC, len, t.T + t.E), 180.0, 0.0);
    }
}

// A dust flap on the rim yR: top edge from xs to the taper at xf - s·dD, the taper down to
// (xf - s·(T + E), yR + 5T) and straight down to yR; s = +1 when the taper is at the flap's right
// end, -1 at its left. With a notch at xn (depth yN) the top edge stops at xn and a step runs
// down to yN and across to the taper; when the notch line cannot meet the taper (a level
// taper) the flap keeps its plain edge.
void DrawDustFlap(const Pen& pen, const TuckTop& t, double xs, double xf, double s, bool notch,
                  double xn, double yN) {
    const double xTop = xf - s * t.dD, xFoot = xf - s * (t.T + t.E), yFoot = t.yR + 5.0 * t.T;
    // A flap lower than the taper's foot (DH below 5T) has no room for the taper, which would
    // turn back across its top edge: it ends square at the foot.
    if (t.yD < yFoot) {
        if (notch && yN > t.yR && yN < t.yD && s * (xFoot - xn) > 0)
            pen.Polyline(kKnife, {xs, t.yD, xn, t.yD, xn, yN, xFoot, yN, xFoot, t.yR});
        else
            pen.Polyline(kKnife, {xs, t.yD, xFoot, t.yD, xFoot, t.yR});
        return;
    }
    // A taper without height (DH = 5T) is level with the notch line: no crossing.
    if (notch && t.yD != yFoot) {
        doc::Flag ok = 0;
        const doc::CPunkt P = doc::IntersectLines(doc::CLinia(kKnife, xTop, t.yD, xFoot, yFoot),
                                                  doc::CLinia(kKnife, xn, yN, xn + s, yN), &ok);
        if (ok) {
            pen.Polyline(kKnife, {xs, t.yD, xn, t.yD, xn, yN, P.x, yN});
            pen.Polyline(kKnife, {P.x, yN, xFoot, yFoot, xFoot, t.yR});
            return;
        }
    }
    pen.Polyline(kKnife, {xs, t.yD, xTop, t.yD, xFoot, yFoot, xFoot, t.yR});
}

void WriteCaseDimensions(const Pen& pen, const doc::ModelParams& p, const CaseFrame& f) {
    const double* a = f.a;
    pen.DimensionChainX(f.yB + p.H / 5.0, {0.0, a[0], a[1], a[2], a[3], a[4]});
}

// "FEFCO 0703": lid with tuck flap on panel 1, dust flaps on the width panels.
void Fefco0703(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const CaseFrame f = MakeCaseFrame(p);
    const double* a = f.a;
    const TuckTop t = MakeTuckTop(p, f, p.W + p.FlapAllowance, p.LidLocksL, p.LidLLL, p.L);
    const double T = f.T, E = t.E, rt = t.rt;
    const double yR = t.yR, yK = t.yK, yTop = t.yTop;

    DrawCaseGlueFlap(pen, f, p.GF, yR);
    // The lid on panel 1 with its tuck flap.
    pen.Polyline(kKnife, {a[0], yR, a[0] - T / 2.0, yR + p.SC, a[0] - T / 2.0, yK});
    pen.Line(kKnife, a[0] + E, yK, a[0] - T / 2.0, yK);
    pen.Line(kKnife, a[0] + E, yK, a[0] + E, yTop - rt);
    pen.Arc(kKnife, a[0] + E + rt, yTop - rt, rt, 90.0, 180.0);
    pen.Polyline(kKnife, {a[1], yR, a[1] + T / 2.0, yR + p.SC, a[1] + T / 2.0, yK});
    pen.Line(kKnife, a[1] - E, yK, a[1] + T / 2.0, yK);
    pen.Line(kKnife, a[1] - E, yK, a[1] - E, yTop - rt);
    pen.Arc(kKnife, a[1] - E - rt, yTop - rt, rt, 0.0, 90.0);
    pen.Line(kKnife, a[0] + E + rt, yTop, a[1] - E - rt, yTop);

    // Dust flaps, notched where the postal lock's tongues would foul them.
    const double c3 = (a[2] + a[3]) / 2.0;
    bool notch = false;
    double yN = 0.0;
    const LockRowPlan front = LidRow(t, c3);
    if (!front.Empty()) {
        const double q = c3 - front.outerHalf - a[2];
        if (p.DH > q) {
            notch = true;
            yN = std::min({yR + q - T / 2.0, t.yD - 3.0, t.yD - T});
        }
    }
    DrawDustFlap(pen, t, a[1] + T / 2.0, a[2], 1.0, notch, a[2] - p.TFH - T, yN);
    DrawDustFlap(pen, t, a[4], a[3], -1.0, notch, a[3] + p.TFH + T, yN);
    DrawFrontEdge(pen, t, a[2] - T - E, a[3] + T + E, c3);
    pen.Polyline(kKnife, {a[4], t.yD, a[4], yR, a[4], f.yB});
    DrawTabLockBottom(pen, p, d.m_dPi, BottomOf(f, p, p.BottomLocksL, p.LLL));
    DrawCaseCreases(pen, f, yR);
    pen.Line(kCrease, a[0] - T / 2.0, yR + p.SC, a[1] + T / 2.0, yR + p.SC);
    pen.Line(kCrease, a[1], yR, a[2] - T - E, yR);
    pen.Line(kCrease, a[3] + T + E, yR, a[4], yR);
    DrawTuckCrease(pen, t, a[0] + E, a[1] - E, (a[0] + a[1]) / 2.0);

    WriteCaseDimensions(pen, p, f);
    pen.DimensionChainY(a[1] - p.L / 5.0, {f.yF, f.yB, yR + p.SC, yK, yTop});
    BottomOverallDimensions(d);
    const double ys = f.yB + p.H + 3.0 * T - p.SC + p.SW / 2.0 - p.SE;
    DirectionSymbol(d, c3, (f.yB + ys - p.SC) / 2.0);

    WriteTuckCase(d, p, f, t, a[3] + p.GF,
                  std::max(yTop + yR + (t.closing == 1 ? p.TFH : 0.0), 2.0 * t.yD), 0);
}

// "FEFCO 0703 v2": the lid on the last width panel, dust flaps on the length panels.
void Fefco0703v2(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const CaseFrame f = MakeCaseFrame(p);
    const double* a = f.a;
    const TuckTop t = MakeTuckTop(p, f, p.L + p.PA2, p.LidLocksW, p.LidLLW, p.W);
    const double T = f.T, E = t.E, rt = t.rt;
    const double yR = t.yR, yK = t.yK, yTop = t.yTop;
    const double s45 = std::sin(45.0 * d.m_dPi / 180.0);
    const double yG = yR + T * kTan15Rounded7 / 2.0;

    // The glue flap's taper runs on to half a board past its crease; on a flap too low for a
    // free edge the chamfer meets it where the two cross.
    const double yFree = f.yC + p.GF + 2.0 * f.r * s45;
    double xm = 0.0, ym = 0.0;
    if (crashlock::GlueFlapBevelsCross(yFree, a[0], f.t15, yR, xm, ym))
        pen.Polyline(kKnife, {a[0] + f.r * s45, f.yC + f.r * s45, xm, ym, a[0] + T / 2.0, yG});
    else
        pen.Polyline(kKnife, {a[0] + f.r * s45, f.yC + f.r * s45, 0.0, yFree, 0.0, yR - f.t15,
                              a[0] + T / 2.0, yG});
    pen.Line(kKnife, a[0] + T / 2.0, t.yD, a[0] + T / 2.0, yG);
    DrawDustFlap(pen, t, a[0] + T / 2.0, a[1], 1.0, false, 0.0, 0.0);
    DrawDustFlap(pen, t, a[3] - T / 2.0, a[2], -1.0, false, 0.0, 0.0);
    // The lid on panel 4; its right side is the free edge.
    pen.Polyline(kKnife, {a[3], yR, a[3] - T / 2.0, yR + p.SC, a[3] - T / 2.0, yK});
    pen.Line(kKnife, a[3] + E, yK, a[3] - T / 2.0, yK);
    pen.Line(kKnife, a[3] + E, yK, a[3] + E, yTop - rt);
    pen.Arc(kKnife, a[3] + E + rt, yTop - rt, rt, 90.0, 180.0);
    pen.Arc(kKnife, a[4] - rt, yTop - rt, rt, 0.0, 90.0);
    pen.Line(kKnife, a[3] + E + rt, yTop, a[4] - rt, yTop);
    pen.Polyline(kKnife, {a[4], yTop - rt, a[4], yR + p.SC, a[4], f.yB});

    const double c2 = (a[1] + a[2]) / 2.0;
    DrawFrontEdge(pen, t, a[1] - T - E, a[2] + T + E, c2);
    DrawTabLockBottom(pen, p, d.m_dPi, BottomOf(f, p, p.BottomLocksL, p.LLL));
    DrawCaseCreases(pen, f, yR);
    pen.Line(kCrease, a[3] - T / 2.0, yR + p.SC, a[4], yR + p.SC);
    pen.Line(kCrease, a[0], yR, a[1] - T - E, yR);
    pen.Line(kCrease, a[2] + T + E, yR, a[3], yR);
    DrawTuckCrease(pen, t, a[3] + E, a[4], a[3] + f.Wf / 2.0);

    WriteCaseDimensions(pen, p, f);
    pen.DimensionChainY(a[1] - p.L / 5.0, {f.yF, f.yB, yR});
    pen.DimensionChainY(a[4] - p.W / 5.0, {f.yB, yR + p.SC, yK, yTop});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (a[2] + a[3]) / 2.0, (f.yB + yR) / 2.0);

    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    const double width = DiePitchX(d, 0);
    WriteTuckCase(d, p, f, t, a[3] - T / 2.0,
                  drawn ? std::max(f.yF + box->maxY - T, 2.0 * t.yD) : 1e9, 3);
    PutNest(nd.AltV1StepX, width);
    PutNest(nd.AltV2StepX, drawn ? width + a[4] - a[3] + T / 2.0 : 1e9);
}

// "FEFCO 0703 v3": four slotted top flaps of full width, panel 3's standing SC higher.
void Fefco0703v3(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const CaseFrame f = MakeCaseFrame(p);
    const double* a = f.a;
    const double yW = f.yB + p.H + p.HA + p.SC;
    const double yL = yW + p.SC;
    const double ys = yW + p.SW / 2.0 - p.SE;
    const double yTf = f.yB + p.H + p.HA + 2.0 * p.SC + p.W + p.FlapAllowance - p.SW / 2.0;

    DrawCaseGlueFlap(pen, f, p.GF, ys - p.SW / 2.0);
    const double tops[4] = {yTf, yTf, yTf + p.SC, yTf};
    DrawSlottedTop(pen, f, p.SW, ys, tops);
    pen.Polyline(kKnife, {a[4], yTf, a[4], yTf - f.Wf / 2.0 - p.FA - p.SC, a[4], f.yB});
    DrawTabLockBottom(pen, p, d.m_dPi, BottomOf(f, p, p.BottomLocksL, p.LLL));
    DrawCaseCreases(pen, f, ys - p.SW / 2.0);
    // Panel 3's crease, SC higher again, ends where the slots' rounded ends are as wide.
    const double s1 = HalfChord(p.SW, p.SE), s2 = HalfChord(p.SW, p.SE + p.SC);
    const double s3 = HalfChord(p.SW, p.SE + 2.0 * p.SC);
    pen.Line(kCrease, a[1] + s1, yW, a[2] - s1, yW);
    pen.Line(kCrease, a[3] + s1, yW, a[4], yW);
    pen.Line(kCrease, a[0] + s2, yL, a[1] - s2, yL);
    pen.Line(kCrease, a[2] + s3, yL + p.SC, a[3] - s3, yL + p.SC);

    WriteCaseDimensions(pen, p, f);
    pen.DimensionChainY(a[1] - p.L / 5.0, {f.yF, f.yB, yL, yTf});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (a[2] + a[3]) / 2.0, (f.yB + ys - p.SC) / 2.0);

    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    const bool square = p.W == p.L;
    PutNest(nd.AltV1OffsetX, a[4]);
    PutNest(nd.AltV1OffsetY, 2.0 * yTf + p.SC);
    PutNest(nd.AltV1StepY, -f.yF + f.T);
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, drawn ? yTf - box->minY : 1e9);
    PutNest(nd.AltV2OffsetX, 2.0 * a[2]);
    PutNest(nd.AltV2OffsetY, 2.0 * yTf + p.SC);
    PutNest(nd.AltV2StepY, square ? -f.yF + f.T - p.O : -f.yF + f.T);
    nd.AlternateAlongY = 1;
    nd.GapMode = 0;
    WriteTuckFolded(p, f, d);
}

// --- cup-holder insert -----------------------------------------------------------------------

// Lines and arcs of the insert go through the bridge adders (no bridges); anything non-finite
// is dropped.
struct BridgePen {
    doc::CVeltranoDoc& d;
    void Line(int kind, double x1, double y1, double x2, double y2) const {
        if (AllFinite({x1, y1, x2, y2})) d.AddLineWithBridges(kind, x1, y1, x2, y2, 0.0, 0);
    }
    void Arc3(double x1, double y1, double x2, double y2, double x3, double y3) const {
        if (AllFinite({x1, y1, x2, y2, x3, y3}))
            d.AddArcThrough3PointsWithBridges(kKnife, doc::CPunkt(x1, y1), doc::CPunkt(x2, y2),
                                              doc::CPunkt(x3, y3), 0.0, 0);
    }
    // A line on x from 0 to Lh, broken at each centre by +/- half.
    void Broken(int kind, double x, double Lh, const std::vector<double>& centres,
                double half) const {
        double y = 0.0;
        for (double c : centres) {
            Line(kind, x, y, x, c - half);
            y = c + half;
        }
        Line(kind, x, y, x, Lh);
    }
};

// Centres hC + k·pC of n pieces over L; none for a count below 1 (or a length of 0 or less).
std::vector<double> Centres(double L, int n) {
    std::vector<double> c;
    if (n < 1 || !(L > 0.0) || !std::isfinite(L)) return c;
    const int count = std::min(n, kMaxLocks);
    const double pitch = L / n;
    c.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) c.push_back(pitch / 2.0 + k * pitch);
    return c;
}

void Fefco0752(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const BridgePen b{d};
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), L = p.L;
    const double x0 = 0.0;
    const double xa = p.W - E;
    const double xb = xa + p.H + 2.0 * E;
    const double xc = xb + p.W;
    const double xd = xc + p.H + 2.0 * E + T;
    const double xe = xd + p.W - T;
    const double dc = p.W - p.L2 / 2.0 - T / 2.0;
    const double sL = std::sqrt(p.L2 * p.L2 / 4.0 - dc * dc);
    const double sW = std::sqrt(p.W2 * p.W2 / 4.0 - dc * dc);
    // Cups whose circles miss the creases that should cut them cannot be drawn: the panels
    // stay whole then.
    const bool cupsCut = std::isfinite(sL) && std::isfinite(sW);
    const std::vector<double> cells = cupsCut ? Centres(L, p.CellsL) : std::vector<double>{};
    const std::vector<double> locks = Centres(L, p.BottomLocksL);
    const double hl = p.LLL / 2.0;

    // 1. outline
    b.Line(kKnife, x0, 0.0, xe, 0.0);
    b.Line(kKnife, x0, L, xe, L);
    b.Broken(kKnife, x0, L, cells, sW);
    b.Broken(kKnife, xe, L, locks, hl);
    // 2. creases
    b.Line(kCrease, xb, 0.0, xb, L);
    b.Broken(kCrease, xa, L, locks, hl);
    b.Broken(kCrease, xc, L, cells, sL);
    b.Broken(kCrease, xd, L, cells, sW);
    // 3. slots near panel 1's crease and dovetail tabs on panel 5
    for (double yj : locks) {
        const double ya = yj - hl, yz = yj + hl, xs = xa - T - E;
        b.Line(kKnife, xa, ya, xs, ya);
        b.Line(kKnife, xs, ya, xs, yz);
        b.Line(kKnife, xa, yz, xs, yz);
        b.Line(kCrease, xe, ya, xe, yz);
        b.Line(kKnife, xe, ya, xe + 1.5 * T, ya - T / 2.0);
        b.Line(kKnife, xe + 1.5 * T, ya - T / 2.0, xe + p.O, ya + T / 2.0);
        b.Line(kKnife, xe, yz, xe + 1.5 * T, yz + T / 2.0);
        b.Line(kKnife, xe + 1.5 * T, yz + T / 2.0, xe + p.O, yz - T / 2.0);
        b.Line(kKnife, xe + p.O, ya + T / 2.0, xe + p.O, yz - T / 2.0);
    }
    // 4. the cups and their rounded tabs
    for (double yk : cells) {
        b.Line(kKnife, xc, yk - sL, xd, yk - sW);
        b.Line(kKnife, xc, yk + sL, xd, yk + sW);
        b.Arc3(xc, yk + sL, xb + T / 2.0 + p.L2, yk, xc, yk - sL);
        b.Arc3(xd, yk - sW, xd + dc - p.W2 / 2.0, yk, xd, yk + sW);
        b.Line(kKnife, x0, yk - sW, x0 - E, yk - sW);
        b.Arc3(x0 - E, yk - sW, x0 - E + dc - p.W2 / 2.0, yk, x0 - E, yk + sW);
        b.Line(kKnife, x0, yk + sW, x0 - E, yk + sW);
    }
    // 5. dimensions
    const Pen pen(d);
    const double pC = p.CellsL >= 1 ? L / p.CellsL : L;
    pen.DimensionChainX(pC, {x0, xa, xb, xc, xd, xe});
    {
        const double cx = xb + T / 2.0 + p.L2 / 2.0, q = p.L2 * 0.35355339, hC = pC / 2.0;
        pen.Dimension(cx - q, hC - q, cx + q, hC + q);
    }
    BottomOverallDimensions(d);
    DirectionSymbol(d, (xa + xb) / 2.0, L / 2.0, false);

    // 7. results
    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    PutNest(nd.AltV1OffsetX, drawn ? box->maxX + box->minX : 1e9);
    PutNest(nd.AltV1OffsetY, drawn ? 2.0 * box->maxY : 1e9);
    nd.AltV1StepY = 0.0;
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    PutNest(nd.AltV2OffsetX, xe - x0);
    PutNest(nd.AltV2OffsetY, drawn ? 2.0 * box->maxY : 1e9);
    nd.AltV2StepY = 0.0;
    nd.AlternateAlongY = 1;
    nd.GapMode = 0;
    nd.OptimalSet = 1;
    Put(p.FoldedLength, DieWidth(d, 0));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, T);
    p.GluingPoints = 0;
}

}  // namespace

void RegisterTabLockStyles(StyleRegistry& r) {
    r.Add("FEFCO 0701", &Fefco0701);
    r.Add("FEFCO 0701 v2", &Fefco0701v2);
    r.Add("FEFCO 0701 bottom+lid", &Fefco0701BottomLid);
    r.Add("FEFCO 0703", &Fefco0703);
    r.Add("FEFCO 0703 v2", &Fefco0703v2);
    r.Add("FEFCO 0703 v3", &Fefco0703v3);
    r.Add("FEFCO 0752", &Fefco0752);
}

}  // namespace models::fefco
