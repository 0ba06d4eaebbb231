#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/CrashLockBottom.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"
#include "models/fefco/TuckLid.h"

namespace models::fefco {

namespace {

using namespace crashlock;

// ---------------------------------------------------------------------------------------------
// "FEFCO 0717" and "FEFCO 0723": crash-lock bottle carriers whose panels follow from L alone
// (cells of L + FlapAllowance), with 30 degree partitions cut from the tube's upper part and two
// handle panels above it, one hand hole with a hinged comfort flap and one cut out.

// A stadium hand hole of length Lh (ends of radius 15) about cx, its centre line at yM.
void DrawHandHole(const Pen& pen, double cx, double yM, double Lh, double T, bool comfortFlap) {
    const double d = pen.Doc().m_dPi;
    const double xl = cx - Lh / 2.0 + 15.0, xr = cx + Lh / 2.0 - 15.0;
    pen.Line(kKnife, xl, yM - 15.0, xr, yM - 15.0);
    if (!comfortFlap) {
        pen.Line(kKnife, xl, yM + 15.0, xr, yM + 15.0);
        pen.Arc(kKnife, xl, yM, 15.0, 90.0, 270.0);
        pen.Arc(kKnife, xr, yM, 15.0, 270.0, 90.0);
        return;
    }
    // The flap's creases end on the end circles, where the end arcs stop.
    const double a = std::acos((15.0 - T / 2.0) / 15.0) * 180.0 / d;
    const double c1 = std::sqrt(225.0 - (15.0 - T / 2.0) * (15.0 - T / 2.0));
    const double y2 = yM + 15.0 - 2.5 * T;
    const double c2 = std::sqrt(225.0 - (y2 - yM) * (y2 - yM));
    pen.Line(kCrease, xl - c1, yM + 15.0 - T / 2.0, xr + c1, yM + 15.0 - T / 2.0);
    pen.Arc(kKnife, xl, yM, 15.0, 90.0 + a, 270.0);
    pen.Arc(kKnife, xr, yM, 15.0, 270.0, 90.0 - a);
    // Turned up about its first crease, the flap's far outline (the hole's lower half) swings
    // its board's far face past the line it was cut on, by as much as the diagonal of the flap's
    // length and the board is longer than the flap, into the hole's edge. Where that is more than
    // a cut edge crushes (a tenth of the board), the outline is cut again as far up as keeps the
    // swing inside it, from where the two outlines meet, the sliver between falling out. On a
    // board whose second crease lies lower than that (7 mm), the crease keeps its ends and the
    // new outline starts from each end, a knife down to it as far below the crease.
    const double reach = 30.0 - T / 2.0;
    const bool clear = reach > T && std::sqrt(reach * reach + T * T) - reach > T / 10.0;
    const double back = clear ? reach - std::sqrt(reach * reach - T * T) : 0.0;
    // A board too thick for the second crease loses only that crease.
    const bool second = y2 > yM - 15.0 + 2.0 * back;
    const bool lower = clear && second && y2 < yM + back / 2.0;
    if (second) pen.Line(kCrease, xl - c2, y2, xr + c2, y2);
    if (!clear) return;
    pen.Line(kKnife, xl, yM - 15.0 + back, xr, yM - 15.0 + back);
    const double from = lower ? y2 - back : yM + back / 2.0;
    const double dy = yM + back - from;
    const double cs = std::sqrt(225.0 - dy * dy), turn = std::asin(dy / 15.0) * 180.0 / d;
    if (lower) {
        pen.Line(kKnife, xl - c2, y2, xl - cs, from);
        pen.Line(kKnife, xr + c2, y2, xr + cs, from);
    }
    pen.Arc(kKnife, xl, yM + back, 15.0, 180.0 + turn, 270.0);
    pen.Arc(kKnife, xr, yM + back, 15.0, 270.0, 360.0 - turn);
}

// A handle panel between xa and xb rising from yF to yHd with corners of radius 30.
void DrawHandlePanel(const Pen& pen, double xa, double xb, double yF, double yHd) {
    pen.Line(kKnife, xa + 30.0, yHd, xb - 30.0, yHd);
    pen.Arc(kKnife, xa + 30.0, yHd - 30.0, 30.0, 90.0, 180.0);
    pen.Arc(kKnife, xb - 30.0, yHd - 30.0, 30.0, 0.0, 90.0);
    pen.Line(kKnife, xa, yHd - 30.0, xa, yF);
    pen.Line(kKnife, xb, yHd - 30.0, xb, yF);
}

// A partition's 30 degree cut from (xa, ya), on the line of the crease it hangs from, up to the
// top edge at (xb, yb). The boards either side of it turn apart about the crease lines it
// starts on and crosses, and a board's edge turning about a line its neighbour's edge meets at
// a slant runs into the neighbour's board by up to half a board beside the line. Where kerf is
// above 0 the partition side is cut that far (measured up the crease) clear of the other: a
// second cut parallel to the first, the strip between them cut out, closed on the crease line
// and along the top edge.
void CutPartition(const Pen& pen, double xa, double ya, double xb, double yb, double kerf) {
    pen.Line(kKnife, xa, ya, xb, yb);
    if (kerf <= 0.0) return;
    const double run = kerf * (xb - xa) / (yb - ya);
    pen.Line(kKnife, xa, ya, xa, ya + kerf);
    pen.Line(kKnife, xa, ya + kerf, xb - run, yb);
    pen.Line(kKnife, xb - run, yb, xb, yb);
}

void DrawBottleCarrier(doc::CVeltranoDoc& d, bool is0723) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness), FA = p.FlapAllowance, GF = p.GF;
    const double t30 = std::tan(d.m_dPi / 6.0), s45 = std::sin(Rad(d, 45.0));
    const double Lf = p.L + FA;
    const double PL = is0723 ? 2.0 * p.L + FA : 3.0 * p.L + 2.0 * FA;
    const double PE = 2.0 * p.L + FA;
    double u[5];
    u[0] = is0723 ? GF : GF + Lf;
    u[1] = u[0] + PL + FA;
    u[2] = u[1] + PE + FA;
    u[3] = u[2] + PL + FA;
    u[4] = u[3] + PE;
    const double u1 = u[0], u2 = u[1], u3 = u[2], u4 = u[3], u5 = u[4];
    const CrashLockFrame f = MakeFrame(p, u, 2.0 * Lf);
    const double yB = f.yB, yC = f.yC, r = f.r, yS = f.yS;
    const double yH = yB + p.H + p.HA / 2.0 + T;
    const double tn = Lf * t30;
    const double yG = is0723 ? yH : yH - GF, yG1 = yG - tn, yG2 = yG - 2.0 * tn;
    const double yHd = yH + p.H2;
    const double Lh = PL < 110.0 ? 70.0 : PL < 160.0 ? 80.0 : 100.0;
    const double tT = T / 2.0 * t30;
    const double mid = (u2 + u3) / 2.0;

    // Glue flap, its top edge at 30 degrees, and the last panel's free edge. A carrier of small
    // cells (L about 80 or less under a glue flap of 40) has the flap's 45 degree lower edge
    // rising past the top edge's start: the two meet where they cross and the flap's straight
    // end, which would run downwards, is left out (a body far lower than the cells, which the
    // dialog does not take, draws as before).
    const double yEnd = yC + u1 + 2.0 * r * s45, yA = yH - GF * t30;
    const double xTop = is0723 ? GF : GF + T / 2.0, yTop = is0723 ? yH : yH + tT;
    const double x = (yEnd - yA) / (1.0 + (yTop - yA) / xTop);
    if (yEnd > yA && x < xTop) {
        pen.Line(kKnife, u1 + r * s45, yC + r * s45, x, yEnd - x);
        pen.Line(kKnife, x, yEnd - x, xTop, yTop);
        pen.Line(kKnife, u5, is0723 ? yH : yG1 + FA * t30, u5, yB);
    } else {
        pen.Line(kKnife, u1 + r * s45, yC + r * s45, 0.0, yC + u1 + 2.0 * r * s45);
        pen.Line(kKnife, 0.0, yC + u1 + 2.0 * r * s45, 0.0, yH - GF * t30);
        if (!is0723) {
            pen.Line(kKnife, 0.0, yH - GF * t30, GF + T / 2.0, yH + tT);
            pen.Line(kKnife, u5, yG1 + FA * t30, u5, yB);
        } else {
            pen.Line(kKnife, 0.0, yH - GF * t30, GF, yH);
            pen.Line(kKnife, u5, yH, u5, yB);
        }
    }

    DrawCrashLockBottom(pen, p, f, PL > PE);

    const double yLow = yC + 2.0 * r * s45;
    if (!is0723) {
        // Partition cuts.
        pen.Line(kKnife, GF, yG, u1 + Lf, yG2);
        pen.Line(kKnife, u1, yG, u2 - Lf, yG2);
        pen.Line(kKnife, u1 + Lf, yG, u2, yG2);
        pen.Line(kKnife, mid, yG, u3 + Lf, yG2);
        pen.Line(kKnife, u3, yG, u4 - Lf, yG2);
        pen.Line(kKnife, u3 + Lf, yG, u4, yG2);
        pen.Polyline(kKnife, {u2 - Lf - T / 2.0, yH + tT, u2, yH - tn, mid + T / 2.0, yH + tT});
        pen.Polyline(kKnife, {u4 - Lf - T / 2.0, yH + tT, u4, yH - tn, u4 + Lf, yH, u4 + Lf, yG, u5,
                              yG1 + FA * t30});
        // Creases of the tube and partitions.
        pen.Line(kCrease, GF, yG, GF, yH);
        pen.Line(kCrease, u1, yLow, u1, yG1);
        pen.Line(kCutCrease, u1, yG1, u1, yG);
        for (double x : {u1 + Lf, u3 + Lf}) {
            pen.Line(kCrease, x, yG2, x, yG1);
            pen.Line(kCutCrease, x, yG1, x, yG);
        }
        for (double x : {u2 - Lf, u4 - Lf}) {
            pen.Line(kCrease, x, yG2, x, yG1);
            pen.Line(kCutCrease, x, yG1, x, yH);
        }
        for (double x : {u2, u4}) {
            pen.Line(kCrease, x, yS, x, yG2);
            pen.Line(kCrease, x, yG2, x, yH - tn);
        }
        pen.Line(kCrease, mid, yG, mid, yH);
        pen.Line(kCrease, u3, yS, u3, yG1);
        pen.Line(kCutCrease, u3, yG1, u3, yG);
        DrawHandlePanel(pen, GF + T / 2.0, u2 - Lf - T / 2.0, yH + tT, yHd);
        DrawHandlePanel(pen, mid + T / 2.0, u4 - Lf - T / 2.0, yH + tT, yHd);
        DrawHandHole(pen, u1 + Lf / 2.0 + T, yHd - 45.0, Lh, T, true);
        DrawHandHole(pen, u3 + Lf / 2.0 + T, yHd - 45.0, Lh, T, false);
    } else {
        // Each cell's partitions cut a board clear of the boards beside them (CutPartition),
        // their creases starting above the strip cut out; a cell too short for it (its crease
        // under two of that) is cut as a single line.
        const double kerf = tn >= 4.0 * T / std::sqrt(3.0) ? 2.0 * T / std::sqrt(3.0) : 0.0;
        pen.Line(kKnife, u1, yH, (u1 + u2) / 2.0, yH);
        pen.Line(kKnife, mid, yH, (u3 + u4) / 2.0, yH);
        pen.Line(kKnife, u4 + Lf, yH, u5, yH);
        pen.Line(kCrease, u1, yLow, u1, yG2);
        pen.Line(kCrease, u3, yS, u3, yG2);
        for (double x : {u1, u3}) {
            CutPartition(pen, x, yG2, x + 2.0 * Lf, yH, kerf);
            CutPartition(pen, x + Lf, yG2, x + 3.0 * Lf, yH, kerf);
            pen.Line(kCrease, x, yG2 + kerf, x, yH);
            pen.Line(kCrease, x + Lf, yG2 + kerf, x + Lf, yG1);
            pen.Line(kCutCrease, x + Lf, yG1 + kerf, x + Lf, yH);
        }
        for (double x : {u2, u4}) {
            pen.Line(kCrease, x, yS, x, yG1);
            pen.Line(kCutCrease, x, yG1 + kerf, x, yH);
        }
        DrawHandlePanel(pen, u1 + Lf, u2 + Lf, yH, yHd);
        DrawHandlePanel(pen, u3 + Lf, u4 + Lf, yH, yHd);
        DrawHandHole(pen, u2, yHd - 45.0, Lh, T, true);
        DrawHandHole(pen, u4, yHd - 45.0, Lh, T, false);
    }

    pen.DimensionChainX(yB + p.H / 5.0, {0.0, u1, u2, u3, u4, u5});
    pen.DimensionChainY(u4 + 1.5 * p.L, {yB, yH});
    pen.DimensionChainY(is0723 ? u2 - PL / 6.0 : u1 + PL / 6.0, {0.0, yB, yHd});
    BottomOverallDimensions(d);
    DirectionSymbol(d, mid, (yB + yG) / 2.0);

    const Die die = DieOf(d, 0);
    const double maxY = die.ok ? die.maxY : 0.0;
    PutNest(n.AltV1OffsetX, u5);
    PutNest(n.AltV1OffsetY, 2.0 * maxY);
    PutNest(n.AltV1StepY, 0.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, is0723 ? 2.0 * (u2 + Lf) : u5);
    PutNest(n.AltV2OffsetY, is0723 ? yH + maxY : 2.0 * maxY);
    PutNest(n.AltV2StepY, 0.0);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = is0723 ? 3 : 2;
    const double OT = static_cast<double>(p.OT);
    Put(p.FoldedLength, u4 - u2 + 2.0 * OT);
    Put(p.FoldedWidth, die.ok ? maxY - yB + OT : 0.0);
    Put(p.FoldedThickness, 5.0 * T);
    p.GluingPoints = is0723 ? 4 : 3;
}

void Fefco0717(doc::CVeltranoDoc& d) {
    DrawBottleCarrier(d, false);
}
void Fefco0723(doc::CVeltranoDoc& d) {
    DrawBottleCarrier(d, true);
}

}  // namespace

namespace crashlock {

void RegisterBottleCarrierStyles(StyleRegistry& r) {
    r.Add("FEFCO 0717", &Fefco0717);
    r.Add("FEFCO 0723", &Fefco0723);
}

}  // namespace crashlock

}  // namespace models::fefco
