// The ready-glued tray with double end walls: drawn around its bottom, origin in its middle,
// x along the length; a corner item is described for the upper right corner and mirrored into
// the other three.
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// "FEFCO 0772": each end wall of height W2 folds over a second layer locked by tabs into slots
// at the end crease; glued corner flaps with a cut-crease, side walls cut down to W2 by a window,
// finger holes beside the windows and round holes.
void Fefco0772(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, W2 = p.W2, SW = p.SW, SE = p.SE, TC = p.TC;
    const double b = p.BEA, br = b * d.m_dPi / 180.0, tb = std::tan(br);
    const double xP = L / 2.0 + E + 2.0 * T, x3 = xP + W2, x4 = x3 + 2.0 * E;
    const double x5 = x4 + W2 - E, x6 = x5 + 1.5 * T;
    const double yP = W / 2.0 + E, yQ = yP + H + E;
    const double xs = xP - SE + SW / 2.0;
    const double nT = Trunc(W2 / 3.0);
    const double c = SW / 2.0 * std::cos(br), s = SW / 2.0 * std::sin(br);
    auto t = [&](double x) { return tb * (s + x - xs); };
    const double xW = xP - W2, yW = yP + W2;
    const double rC = yQ - yW < 5.0 ? 2.0 : (yQ - yW < 10.0 ? 3.0 : (yQ - yW < 20.0 ? 5.0 : 10.0));
    const double eP =
        xs - s >= xP ? std::sqrt(SW * SW / 4.0 - (xs - xP) * (xs - xP)) : c + tb * (s - xs + xP);
    const double xA = xP - W2 - 2.0 * E - nT;
    const double R1 = 2.0 * nT + 2.0 * E, R2 = Trunc(0.4 * R1);
    const double hF = std::sqrt((R1 - R2) * (R1 - R2) - R2 * R2);
    const double q = R2 / (R1 - R2);
    const double aF = q >= -1.0 && q <= 1.0 ? std::asin(q) * 180.0 / d.m_dPi : kNaN;
    // The cut-crease from (x3, yW) towards the corner stops on the line of the slot's upper side.
    const double m = W2 / (x3 - xP);
    const double xg = (c - tb * (xs - s) + m * xP) / (m - tb), yg = yP + m * (xg - xP);
    // A lock count below 1 leaves the end crease and the free edge without locks.
    const LockRowPlan row = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    const double rowEnd = row.Empty() ? 0.0 : row.outerHalf;

    for (double fx : {1.0, -1.0})
        for (double fy : {1.0, -1.0}) {
            const Pen k = pen.Mirrored(fx, fy);
            // 1., 2. the corner slot with the fold notch in its lower side
            k.Arc(kKnife, xs, yP, SW / 2.0, 90.0 + b, 270.0 - b);
            k.Line(kKnife, xs - s, yP + c, x3, yP + c + t(x3));
            k.Line(kKnife, xs - s, yP - c, x3 - nT, yP - c - t(x3 - nT));
            k.Line(kKnife, x4 + nT, yP - c - t(x4 + nT), x5, yP - c - t(x5));
            k.Polyline(kKnife, {x3 - nT, yP - c - t(x3 - nT), x3 - nT, yP + OT, x4 + nT, yP + OT,
                                x4 + nT, yP - c - t(x4 + nT)});
            // 3., 4. the glue cut-crease and the corner flap's edge
            k.Line(kCutCrease, x3, yW, xg, yg);
            k.Line(kKnife, x3, yQ, x3, yP + c + t(x3));
            // 5. the end crease above the slot with its small slot
            k.Line(kCrease, xP, yQ, xP, yW + OT);
            k.Line(kKnife, xP, yW + OT, xP, yW - nT);
            k.Line(kCrease, xP, yW - nT, xP, yP + eP);
            k.Line(kKnife, L / 2.0, yW + OT, L / 2.0, yW - nT);
            k.Line(kKnife, xP, yW + OT, L / 2.0, yW + OT);
            k.Line(kKnife, xP, yW - nT, L / 2.0, yW - nT);
            // 6. the side wall's edge and window
            k.Line(kKnife, x3, yQ, xW, yQ);
            k.Line(kKnife, xW, yQ, xW, yW + rC);
            k.Arc(kKnife, xW - rC, yW + rC, rC, 270.0, 360.0);
            // 7., 8. the side crease and the finger hole
            k.Line(kCrease, xA + R1, yP, xP - SE, yP);
            k.Line(kKnife, xA, yP, xA + R1, yP);
            k.Arc(kKnife, xA, yP, R1, 0.0, 90.0 - aF);
            k.Arc(kKnife, xA + R2, yP + hF, R2, 90.0 - aF, 180.0);
            k.Line(kKnife, xA, yP, xA, yP + hF);
            // 9. below the slot, 10. the hole in the bottom
            k.Line(kKnife, x5, yP - c - t(x5), x5, rowEnd);
            k.Line(kCrease, xP, yP - eP, xP, rowEnd);
            k.Arc(kKnife, xP / 2.0, yP / 2.0, TC, 0.0, 360.0);
        }
    for (double fx : {1.0, -1.0}) {
        const Pen k = pen.Mirrored(fx, 1.0);
        for (double y : row.lockStarts) {
            const double e = y + p.LLW;
            k.Line(kKnife, xP, y, xP, e);
            k.Line(kKnife, L / 2.0, y, L / 2.0, e);
            k.Line(kKnife, L / 2.0, e, xP, e);
            k.Line(kKnife, L / 2.0, y, xP, y);
            k.Line(kKnife, x5, y, x6, y + T / 2.0);
            k.Line(kKnife, x5, e, x6, e - T / 2.0);
            k.Line(kKnife, x6, y + T / 2.0, x6, e - T / 2.0);
        }
        for (double g : row.gapStarts) {
            k.Line(kCrease, xP, g, xP, g + row.gapLength);
            k.Line(kKnife, x5, g, x5, g + row.gapLength);
        }
        k.Line(kCrease, x3, yP + OT, x3, -yP - OT);
        k.Line(kCrease, x4, yP + OT, x4, -yP - OT);
    }
    for (double fy : {1.0, -1.0}) {
        const Pen k = pen.Mirrored(1.0, fy);
        k.Line(kCrease, -xA, yP, xA, yP);
        k.Line(kKnife, rC - xW, yW, xW - rC, yW);
        k.Arc(kKnife, 0.0, Trunc(W), TC, 0.0, 360.0);
    }

    pen.DimensionChainX(-0.3 * W, {-x5, -x4, -x3, -xP, xP, x3, x4, x5});
    pen.DimensionChainY(xP - W2 / 2.0, {-yQ, -yP, yP, yQ});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    const double maxY = DrawnBox(d).maxY;
    double v2x = 2.0 * W2 + rC, v2y = yQ + yW;
    if (xW - rC < W2) {
        v2x = 2.0 * W2;
        v2y = yQ + yW + rC;
    }
    if (xW < W2) {
        v2x = 0.0;
        v2y = 2.0 * maxY;
    }
    PutAlongYNesting(d, {0.0, 2.0 * maxY, 2.0 * maxY}, {v2x, v2y, v2y});
    nd.AltV2StepX = 0.0;
    nd.OptimalSet = 3;
    Put(p.FoldedLength, 2.0 * xP + 2.0 * OT);
    Put(p.FoldedWidth, 2.0 * yP + 2.0 * OT);
    Put(p.FoldedThickness, 6.0 * T);
    p.GluingPoints = 4;
}

}  // namespace

void RegisterReadyGluedTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0772", &Fefco0772);
}

}  // namespace models::fefco
