// Slotted containers with short top flaps: full flaps below, every upper flap only TFH deep.
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

struct ShortTopBlank {
    SlottedBlank b;
    double top = 0.0;   // tip of every upper flap
    double lTip = 0.0;  // lower tip of the L panels
    double wTip = 0.0;  // lower tip of the W panels
    double lowTip[4] = {};
    double topTip[4] = {};
};

// The slots of these blanks always have rounded ends, whatever SlotType says.
ShortTopBlank MakeShortTopBlank(const doc::ModelParams& p, int panelCount) {
    ShortTopBlank s;
    SlottedBlank& b = s.b;
    b = MakeSlottedBlank(p, panelCount);
    b.slotType = 0;
    b.a = CreaseInset(p.SW, p.SE, 0);
    b.b = StepCreaseInset(p.SW, p.SE, p.SC, 0);

    const bool round = p.RoundTo1mm != 0;
    const double h = b.h;
    const double FA_W = FlapAllowanceW(p, b.firstWall);
    const double PA_L = PanelAllowanceL(p, b.firstWall);
    s.top = round ? h + p.SC + Trunc(p.TFH) : h + p.SC + p.TFH;
    s.lTip = round ? h + Trunc((p.W + FA_W) / 2.0 + p.SC + p.FA)
                   : (p.H + p.HA + p.W + FA_W) / 2.0 + p.SC + p.FA;
    s.wTip = s.lTip;
    if ((p.L + PA_L) / 2.0 < (p.W + FA_W) / 2.0 + p.SC) {
        // A short L: the W flaps would overlap, so they stop at the middle of L. When rounding,
        // only the flap part is truncated; the half height is added as it is.
        s.wTip = round ? (p.H + p.HA) / 2.0 + Trunc((p.L + FA_W) / 2.0 + p.FA)
                       : (p.H + p.HA + p.L + FA_W) / 2.0 + p.FA;
        if (p.FitFlapsToSheet) s.lTip = s.wTip;
    }
    for (int i = 0; i < b.panelCount; ++i) {
        s.lowTip[i] = b.lengthPanel[i] ? s.lTip : s.wTip;
        s.topTip[i] = s.top;
    }
    return s;
}

void DrawShortTopPiece(const Pen& pen, const ShortTopBlank& s) {
    const SlottedBlank& b = s.b;
    const double g = b.SlotEndY();
    DrawGlueFlapEdge(pen, b.GF, b.t, -g, g);
    DrawStepCreases(pen, b, -1);
    DrawStepCreases(pen, b, 1);
    DrawStandardFlapRow(pen, b, 1, s.topTip);
    DrawStandardFlapRow(pen, b, -1, s.lowTip);
    const int last = b.panelCount - 1;
    const double E = b.EndX();
    const double c = b.CreaseY(last);
    pen.Line(kKnife, E, s.top, E, c);
    pen.Line(kKnife, E, c, E, -c);
    pen.Line(kKnife, E, -s.lowTip[last], E, -c);
    DrawVerticalCreases(pen, b, -g, g);
}

// Vertical chain of panel i at x: its lower tip, both creases and the short upper tip.
void ShortTopChain(const Pen& pen, const ShortTopBlank& s, int i, double x) {
    const double c = s.b.CreaseY(i);
    DrawFlapDimensionChain(pen, x, -s.lowTip[i], -c, c, s.top);
}

// "FEFCO 0209": glue flap and four panels.
void Style0209(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const ShortTopBlank s = MakeShortTopBlank(p, 4);
    const SlottedBlank& b = s.b;
    const Pen pen(d);
    DrawShortTopPiece(pen, s);

    const double C1 = b.x[1], C2 = b.x[2], C3 = b.x[3], E = b.EndX();
    DrawPanelDimensionChain(pen, b, -0.3 * p.H, 0.3 * p.H);
    // The last L panel and the last W panel: P3 and P4, ending at C3 and EndX.
    ShortTopChain(pen, s, 2, C3 - b.panel[2] / 5.0);
    ShortTopChain(pen, s, 3, E - b.panel[3] / 5.0);
    BottomOverallDimensions(d);
    if (b.firstWall == 0)
        DirectionSymbol(d, (C2 + C3) / 2.0, 0.0);
    else
        DirectionSymbol(d, (C1 + C2) / 2.0, 0.0);

    PutAlongYNesting(d, {E, 2.0 * s.top, 2.0 * s.lTip}, {2.0 * C2, 2.0 * s.top, s.lTip + s.wTip});
    n.OptimalSet = 3;
    PutFoldedTube(d, C3 - C1, 3.0);
}

// "FEFCO 0209 2pcs": one of the two identical pieces, glue flap and two panels.
void Style0209TwoPieces(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const ShortTopBlank s = MakeShortTopBlank(p, 2);
    const SlottedBlank& b = s.b;
    const Pen pen(d);
    DrawShortTopPiece(pen, s);

    const double C1 = b.x[1], E = b.EndX();
    DrawPanelDimensionChain(pen, b, -0.3 * p.H, 0.3 * p.H);
    ShortTopChain(pen, s, 0, C1 - b.panel[0] / 5.0);
    ShortTopChain(pen, s, 1, E - b.panel[1] / 5.0);
    BottomOverallDimensions(d);
    DirectionSymbol(d, (b.GF + C1) / 2.0, 0.0);

    PutAlongYNesting(
        d, {E, 2.0 * s.top, b.firstWall == 0 ? 2.0 * s.lTip : s.lTip + s.wTip},
        {b.firstWall == 0 ? C1 + p.W + p.FlapAllowance + b.GF : C1 + p.L + p.PA4 + b.GF,
         2.0 * s.top, s.lTip + s.wTip});
    n.OptimalSet = 3;
    // The second panel folds onto the first: four layers where the two are about as long.
    const double second = E + b.SW / 2.0 - C1;
    const bool overlap = second - b.GF < C1 && second + 2.0 * b.GF > C1;
    PutFoldedTube(d, E + b.SW / 2.0 - b.GF, overlap ? 4.0 : 3.0);
}

}  // namespace

void RegisterShortTopFlapStyles(StyleRegistry& r) {
    r.Add("FEFCO 0209", Style0209);
    r.Add("FEFCO 0209 2pcs", Style0209TwoPieces);
}

}  // namespace models::fefco
