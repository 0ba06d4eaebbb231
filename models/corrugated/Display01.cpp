// "Display_01": a one-piece display tray. A base, a front rim folded down twice whose tabs lock
// into slots along the front crease, a back panel of height H, and two sloped double-leaf side
// walls rising from A at the front to H at the back, whose inner leaves lock into slots beside
// the base. The side walls are drawn upright and turned onto their slope afterwards.
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "doc/Rotate.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// The turns below work on the lines of layer 0 by their index.
doc::CLinia* LineAt(doc::CVeltranoDoc& d, int i) {
    return i >= 0 && i < d.GetLineCount() ? d.GetLine(i) : nullptr;
}

// Turns the lines from index `from` to the last by angle degrees about (px, py).
void TurnLines(doc::CVeltranoDoc& d, int from, double angle, double px, double py) {
    for (int i = from; i < d.GetLineCount(); ++i) doc::RotateLine(*d.GetLine(i), angle, px, py);
}

void Display01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.A, B = in.B, C = in.C;
    const double xS = L / 2 + 2.5 * t, xF = xS + A, xD = xF + 2 * t;
    const double tanA = (H - A + t / 2) / (W + 2.5 * t);
    const double alpha = std::atan(tanA) * 180.0 / d.m_dPi;
    const double cosA = std::cos(std::atan(tanA));
    const double xE = xS + 2 * A + 1.5 * t + (t / 2) * tanA;
    const double yB = -W / 2 - 2.5 * t, yT = (W + t) / 2, yH = yT + H + t / 2;
    const double yL = yB - 2 * A - 2.5 * t, yF1 = yB - A - t / 2, yF2 = yB - A - 2.5 * t;
    const double S = std::sqrt((H - A + t / 2) * (H - A + t / 2) + (W + 2.5 * t) * (W + 2.5 * t));
    const double u = (t / 2) / cosA;
    const double yQ = yH - (t / 2) * tanA - (t / 2) / cosA;
    const double xP = W / 2 < H - t ? xS + W / 2 : xS + H - t;
    double yR = yL - 1.5 * t;
    bool shortFlap = false;
    if (yB + t - L / 2 > yR) {
        yR = yB + t - L / 2;
        shortFlap = yF2 < yR;
        if (yR < yB - A + 1 && yF2 < yR) yR = yB - A + 1;
    }
    // The slot rows: a count below 1 draws no slot (and no tab).
    const auto front = LockRow(0.0, L, RowCount(in.nB), B);
    const auto side = LockRow(0.0, W, RowCount(in.nC), C);
    const double xN = RowHalf(front), sideHalf = RowHalf(side);

    // 1, 2: the front slots with the rim's tabs, and the creases and rim edge between them.
    for (double x0 : front.lockStarts) {
        pen.Line(kKnife, x0, yB, x0 + B, yB);
        pen.Line(kKnife, x0, -W / 2, x0 + B, -W / 2);
        pen.Line(kKnife, x0, yB, x0, -W / 2);
        pen.Line(kKnife, x0 + B, yB, x0 + B, -W / 2);
        pen.Line(kKnife, x0, yL, x0 + t / 2, yL - 1.5 * t);
        pen.Line(kKnife, x0 + B, yL, x0 + B - t / 2, yL - 1.5 * t);
        pen.Line(kKnife, x0 + t / 2, yL - 1.5 * t, x0 + B - t / 2, yL - 1.5 * t);
    }
    for (double x : front.gapStarts) {
        pen.Line(kCrease, x, yB, x + front.gapLength, yB);
        pen.Line(kKnife, x, yL, x + front.gapLength, yL);
    }
    // 3: the rim's two creases.
    pen.Line(kCrease, -xS - t / 2, yF1, xS + t / 2, yF1);
    pen.Line(kCrease, -L / 2, yF2, L / 2, yF2);
    // The right side wall, described upright: the outer leaf with its double crease, then the
    // inner leaf (its two edges first).
    const std::vector<doc::CLinia> outerLeaf = {{kCrease, xF, yB + t, xF, yB + t + S},
                                                {kCrease, xD, yB + t + u, xD, yB + t + S - 2 * u},
                                                {kKnife, xF, yB + t, xD, yB + t + u},
                                                {kKnife, xF, yB + t + S, xD, yB + t + S - 2 * u}};
    std::vector<doc::CLinia> innerLeaf = {{kKnife, xD, yB + t + u, xE, yB + t + u},
                                          {kKnife, xD, yT - t + u, xE, yT - t + u}};
    for (double y0 : side.lockStarts) {
        innerLeaf.emplace_back(kKnife, xE, y0 - t / 2 + u, xE + 1.5 * t, y0 + u);
        innerLeaf.emplace_back(kKnife, xE, y0 + C - t / 2 + u, xE + 1.5 * t, y0 + C - t + u);
        innerLeaf.emplace_back(kKnife, xE + 1.5 * t, y0 + u, xE + 1.5 * t, y0 + C - t + u);
    }
    for (double y : side.gapStarts)
        innerLeaf.emplace_back(kKnife, xE, y - t / 2 + u, xE, y + side.gapLength - t / 2 + u);
    innerLeaf.emplace_back(kKnife, xE, yT - t + u, xE, sideHalf - t / 2 + u);
    innerLeaf.emplace_back(kKnife, xE, yB + t + u, xE, -sideHalf - t / 2 + u);
    // Once the side walls slope steeply the inner leaf, turned twice as in step 5, swings down
    // over the front corner flap: the flap then ends 1 mm short of it.
    double xG = xF;
    {
        doc::CLinia second = outerLeaf[1];
        doc::RotateLine(second, -alpha, xF, yB + t);
        std::vector<doc::CLinia> turned = innerLeaf;
        for (doc::CLinia& l : turned) {
            doc::RotateLine(l, -alpha, xF, yB + t);
            doc::RotateLine(l, -alpha, second.x1, second.y1);
        }
        turned[1].x1 = second.x2;
        turned[1].y1 = second.y2;
        const double reach = models::fefco::LeftmostInBand(turned, yR, yB + t);
        if (reach < xF) xG = reach - 1.0;
    }
    // 4: each side's front corner, side slots, side wall foot and back corner flap.
    for (double s : {-1.0, 1.0}) {
        pen.Line(kKnife, s * xS, yB + t, s * (xS + t / 2), yB);
        pen.Line(kKnife, s * (xS + t / 2), yB, s * (xS + t / 2), yF1);
        pen.Line(kKnife, s * (xS + t / 2), yF1, s * L / 2, yF2);
        pen.Line(kKnife, s * L / 2, yF2, s * L / 2, yL);
        pen.Line(kKnife, s * L / 2, yL, s * xN, yL);
        pen.Line(kCrease, s * xN, yB, s * (xS + t / 2), yB);
        for (double y0 : side.lockStarts) {
            pen.Line(kKnife, s * xS, y0, s * xS, y0 + C);
            pen.Line(kKnife, s * L / 2, y0, s * L / 2, y0 + C);
            pen.Line(kKnife, s * xS, y0, s * L / 2, y0);
            pen.Line(kKnife, s * xS, y0 + C, s * L / 2, y0 + C);
        }
        for (double y : side.gapStarts) pen.Line(kCrease, s * xS, y, s * xS, y + side.gapLength);
        pen.Line(kCrease, s * xS, yB + t, s * xS, -sideHalf);
        pen.Line(kCrease, s * xS, sideHalf, s * xS, yT + t / 2);
        pen.Line(kCrease, s * xS, yB + t, s * xG, yB + t);
        // A flap narrowed into its notch keeps the part of the notch inside its outer edge.
        double yG = yR;
        if (shortFlap) {
            pen.Line(kKnife, s * xG, yR, s * (xS + t / 2), yR);
        } else if (xG == xF || xG >= xS + 3.5 * t) {
            pen.Line(kKnife, s * xG, yR, s * (xS + 3.5 * t), yR);
            pen.Line(kKnife, s * (xS + 3.5 * t), yR, s * (xS + 2 * t), yF1);
            pen.Line(kKnife, s * (xS + 2 * t), yF1, s * (xS + t / 2), yF1);
        } else if (xG > xS + 2 * t) {
            yG = yF1 + (xG - xS - 2 * t) / (1.5 * t) * (yR - yF1);
            pen.Line(kKnife, s * xG, yG, s * (xS + 2 * t), yF1);
            pen.Line(kKnife, s * (xS + 2 * t), yF1, s * (xS + t / 2), yF1);
        } else {
            yG = yF1;
            pen.Line(kKnife, s * xG, yF1, s * (xS + t / 2), yF1);
        }
        pen.Line(kKnife, s * xG, yG, s * xG, yB + t);
        if (xG < xF) pen.Line(kKnife, s * xG, yB + t, s * xF, yB + t);
        pen.Line(kKnife, s * (xS - t), yT, s * xS, yT + t / 2);
        pen.Line(kKnife, s * xS, yT + t / 2, s * (xS + H + t / 2), yT + t / 2);
        pen.Line(kCrease, s * (xS - t), yT, s * (xS - t), yQ);
        pen.Line(kKnife, s * L / 2, yQ, s * (xS - t), yQ);
        pen.Line(kKnife, s * L / 2, yQ, s * L / 2, yH);
        const int qStored = pen.Line(kKnife, s * xP, yT + t / 2, s * xP, yH);
        const int rStored = pen.Line(kKnife, s * (xS - t), yQ, s * xP, yQ);
        // The flap's top edge falls along the side wall's slope; its outer edge stops there.
        if (qStored && rStored) {
            doc::CLinia& r = *d.GetLastLine();
            doc::CLinia& q = *d.GetSecondLastLine();
            doc::RotateLine(r, -s * alpha, r.x1, r.y1);
            doc::Flag ok = 0;
            const doc::CPunkt p = doc::IntersectLines(r, q, &ok);
            if (ok) {
                r.x2 = q.x2 = p.x;
                r.y2 = q.y2 = p.y;
            }
        }
    }
    // 5: the right side wall's two leaves, drawn upright, turned onto the slope, the inner leaf
    // turned once more about the second crease; then the left wall as their mirror image.
    const int k0 = d.GetLineCount();
    int groupOne = 0;
    for (const doc::CLinia& l : outerLeaf) groupOne += pen.Line(l.kind, l.x1, l.y1, l.x2, l.y2);
    const int k1 = d.GetLineCount();
    int leafEdges = 0;
    for (std::size_t i = 0; i < innerLeaf.size(); ++i) {
        const doc::CLinia& l = innerLeaf[i];
        const int stored = pen.Line(l.kind, l.x1, l.y1, l.x2, l.y2);
        if (i < 2) leafEdges += stored;
    }
    TurnLines(d, k0, -alpha, xF, yB + t);
    // The second crease and the leaf's back edge are fetched by index: only when all of group
    // one and both leaf edges were stored do those indices name them.
    const bool complete = groupOne == 4 && leafEdges == 2;
    if (complete) {
        const doc::CLinia second = *LineAt(d, k0 + 1);
        TurnLines(d, k1, -alpha, second.x1, second.y1);
        doc::CLinia& back = *LineAt(d, k1 + 1);
        back.x1 = second.x2;
        back.y1 = second.y2;
    }
    const int last = d.GetLineCount();
    for (int i = k0; i < last; ++i) {
        const doc::CLinia l = *d.GetLine(i);
        pen.Line(l.kind, -l.x1, l.y1, -l.x2, l.y2);
    }
    // 6: the back panel's top edge and its fold to the base.
    pen.Line(kKnife, -L / 2, yH, L / 2, yH);
    pen.Line(kCrease, -xS + t, yT, xS - t, yT);
    d.RecalcLayerExtents();
    // 8, 9: dimension lines, overall dimensions and the direction symbol.
    pen.Dimension(-xS, -0.3 * W, xS, -0.3 * W);
    pen.DimensionChainY(0.3 * L, {yL, yF2, yF1, yB, yT, yH});
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, true);
    // 10: the layout's turned copy slides in along the side wall's inner leaf: the guide line
    // is the leaf's back edge, or the first tab's outer edge when that edge's end lies nearer
    // the top.
    const models::fefco::DrawnBox box(d, 0);
    doc::NestingData n(d);
    double xa = models::fefco::kNaN, xb = models::fefco::kNaN;
    // Without tabs that index names no tab, and the back edge stays the guide.
    const doc::CLinia* guide = complete ? LineAt(d, k1 + 1) : nullptr;
    if (guide && !side.Empty() && guide->y2 - box.minY > box.maxY - guide->y2)
        guide = LineAt(d, k1 + 4);
    if (guide) {
        doc::CLinia low, high;
        low.kind = high.kind = kKnife;
        low.x1 = high.x1 = 0;
        low.x2 = high.x2 = 100;
        low.y1 = low.y2 = box.minY;
        high.y1 = high.y2 = box.maxY;
        doc::Flag ok = 0;
        xa = doc::IntersectLines(*guide, low, &ok).x;
        xb = doc::IntersectLines(*guide, high, &ok).x;
    }
    PutNest(n.AltV1OffsetX, xa + xb);
    PutNest(n.AltV1StepX, xa + xb);
    PutNest(n.AltV1OffsetY, box.maxY + box.minY);
    PutNest(n.AltV1StepY, box.maxY - box.minY);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV2OffsetX, xa + xb);
    PutNest(n.AltV2StepX, xa + xb);
    PutNest(n.AltV2OffsetY, box.maxY + box.minY);
    PutNest(n.AltV2StepY, box.maxY - box.minY);
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 2;
    PutBottomTransport(d);
}

}  // namespace

void RegisterDisplay01Samples(SampleRegistry& r) {
    r.Add(13, {"FLUTE Display_01", kContained}, &Display01);
}

}  // namespace models::corrugated
