#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// "FEFCO 0230" and "FEFCO 0231": a centre panel, a side panel each side and a half-width end
// panel at each end, symmetric about both axes; no glue flap, always round slot ends. In 0230
// the centre and end panels are length panels, in 0231 width panels.
void DrawCentredSlotted(doc::CVeltranoDoc& d, bool centreIsWidth) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const bool round = p.RoundTo1mm != 0;
    const double Wf = p.W + p.FlapAllowance;
    const double Lf = p.L + p.FlapAllowance;
    const double r = p.SW / 2.0;

    double a, b, endHalf;
    if (!centreIsWidth) {
        a = Lf / 2.0;
        b = a + Wf;
        endHalf = (Lf + p.O) / 2.0;
    } else {
        a = Wf / 2.0;
        b = a + Lf;
        endHalf = (Wf + p.O) / 2.0;
    }
    const double c = b + (round ? Trunc(endHalf) : endHalf);

    const double h = HalfHeight(p.H, p.HA, round);
    const double ya = h - p.SE + r;
    double yL = round ? h + Trunc(Wf / 2.0 + p.SC + p.FA) : h + Wf / 2.0 + p.SC + p.FA;
    double yW = yL;
    if (Lf / 2.0 + h + p.FA < yL) {
        yW = round ? h + Trunc(Lf / 2.0 + p.FA) : Lf / 2.0 + h + p.FA;
        if (p.FitFlapsToSheet) yL = yW;
    }
    const double insetAtH = CreaseInset(p.SW, p.SE, 0);
    const double insetAtStep = StepCreaseInset(p.SW, p.SE, p.SC, 0);

    // End and centre panels share tips and creases; the side panels have the others.
    const double yE = centreIsWidth ? yW : yL;
    const double yC = yE;
    const double yS = centreIsWidth ? yL : yW;
    const double kE = centreIsWidth ? h : h + p.SC;
    const double kS = centreIsWidth ? h + p.SC : h;
    const double iE = centreIsWidth ? insetAtH : insetAtStep;
    const double iS = centreIsWidth ? insetAtStep : insetAtH;

    const Pen base(d);
    for (int i : {-1, 1}) {
        const Pen side = base.Mirrored(i, 1.0);
        side.Polyline(kKnife, {c, yE, c, kE, c, -kE, c, -yE});
        side.Line(kCrease, a, -(ya - r), a, ya - r);
        side.Line(kCrease, b, -(ya - r), b, ya - r);
        for (int j : {-1, 1}) {
            // Drawn for the upper row; the pen mirrors it into the lower one.
            const Pen q = side.Mirrored(1.0, j);
            q.Polyline(kKnife, {c, yE, b + r, yE, b + r, ya});
            q.Arc(kKnife, b, ya, r, 180.0, 360.0);
            q.Polyline(kKnife, {b - r, ya, b - r, yS, a + r, yS, a + r, ya});
            q.Arc(kKnife, a, ya, r, 180.0, 360.0);
            q.Line(kKnife, a - r, ya, a - r, yC);
            q.Line(kCrease, a + iS, kS, b - iS, kS);
            q.Line(kCrease, b + iE, kE, c, kE);
        }
    }
    for (int j : {-1, 1}) {
        base.Line(kKnife, -a + r, j * yC, a - r, j * yC);
        base.Line(kCrease, -a + iE, j * kE, a - iE, j * kE);
    }

    base.DimensionChainX(-0.3 * p.H, {-c, -b, -a, a, b, c});
    base.DimensionChainY(b - p.W / 5.0, {-yS, -kS, kS, yS});
    base.DimensionChainY(c - p.W / 5.0, {-yE, -kE, kE, yE});
    BottomOverallDimensions(d);
    // 0231's symbol sits at a / b / 2, a fraction of a millimetre right of the centre.
    DirectionSymbol(d, centreIsWidth ? a / b / 2.0 : 0.0, 0.0);

    const TurnedCopy stacked{0.0, 2.0 * yL, 2.0 * yL};
    PutAlongYNesting(d, stacked, stacked);
    n.OptimalSet = 1;
    PutFoldedTube(d, a + b, 3.0);
}

void Fefco0230(doc::CVeltranoDoc& d) {
    DrawCentredSlotted(d, false);
}
void Fefco0231(doc::CVeltranoDoc& d) {
    DrawCentredSlotted(d, true);
}

}  // namespace

void RegisterCentredSlottedStyles(StyleRegistry& r) {
    r.Add("FEFCO 0230", &Fefco0230);
    r.Add("FEFCO 0231", &Fefco0231);
}

}  // namespace models::fefco
