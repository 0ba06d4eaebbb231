// Full-overlap and centre-special slotted containers: the regular slotted body with deeper or
// centre-meeting flaps, one-piece and two-piece.
#include <algorithm>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// What each panel's flaps look like: tip and crease heights above the centre line (the lower
// row is the mirror image) and the crease's inset at the panel's start and end.
struct FlapLayout {
    double tip[4] = {};
    double crease[4] = {};
    double inset[4] = {};

    void Set(int i, double tipY, double creaseY, double creaseInset) {
        tip[i] = tipY;
        crease[i] = creaseY;
        inset[i] = creaseInset;
    }
};

// Glue flap, both flap rows with their slots and creases, the free end and the vertical
// creases of one slotted piece, on the pen's layer.
void DrawPiece(const Pen& pen, const SlottedBlank& b, const FlapLayout& f) {
    const double g = b.SlotEndY();
    DrawGlueFlapEdge(pen, b.GF, b.t, -g, g);
    for (int s : {-1, 1}) {
        DrawStandardFlapRow(pen, b, s, f.tip);
        double y[4] = {};
        for (int i = 0; i < b.panelCount; ++i) y[i] = s * f.crease[i];
        DrawFlapCreases(pen, b, y, f.inset);
    }
    const int last = b.panelCount - 1;
    const double E = b.EndX();
    const double c = f.crease[last];
    pen.Polyline(kKnife, {E, f.tip[last], E, c, E, -c, E, -f.tip[last]});
    DrawVerticalCreases(pen, b, -g, g);
}

// The centre-special flaps: tips TL on the L panels' step creases, TW on the W panels.
FlapLayout CentreFlaps(const SlottedBlank& b, double SC, double TL, double TW) {
    FlapLayout f;
    for (int i = 0; i < b.panelCount; ++i) {
        if (b.lengthPanel[i])
            f.Set(i, TL, b.h + SC, b.b);
        else
            f.Set(i, TW, b.h, b.a);
    }
    return f;
}

// Vertical chain of panel i at x: lower tip, lower crease, upper crease, upper tip.
void FlapChain(const Pen& pen, double x, const FlapLayout& f, int i) {
    DrawFlapDimensionChain(pen, x, -f.tip[i], -f.crease[i], f.crease[i], f.tip[i]);
}

double Thickness(const doc::ModelParams& p) {
    return static_cast<double>(p.Thickness);
}
double OT(const doc::ModelParams& p) {
    return static_cast<double>(p.OT);
}

// Full-overlap tip TF: every flap about W deep.
double FullOverlapTip(const doc::ModelParams& p, double h, double FA_W) {
    const double part = p.SC + p.W + FA_W - p.SW / 2.0;
    return p.RoundTo1mm ? Trunc(part) + h : h + part;
}
// Centre-special tips: L-panel flaps meet in the middle of W, W-panel flaps in the middle of L.
double CentreTipL(const doc::ModelParams& p, double h, double FA_W) {
    const double part = (p.W + FA_W) / 2.0 + p.FA + p.SC;
    return p.RoundTo1mm ? Trunc(part) + h : part + h;
}
double CentreTipW(const doc::ModelParams& p, double h, double PA_L) {
    const double part = (p.L + PA_L) / 2.0 + p.FA;
    return p.RoundTo1mm ? Trunc(part) + h : part + h;
}
// W-panel tip of the centre-special full overlap (no flap allowance FA).
double CentreTipW6(const doc::ModelParams& p, double h, double PA_L) {
    const double part = (p.L + PA_L) / 2.0;
    return p.RoundTo1mm ? Trunc(part) + h : part + h;
}

// Copies alternating along y whose flap tips meet: v1 from v1x turned v1y up, v2 from v2x turned
// v2y up, each stepping as far as it is offset.
void PutMeetingTips(const doc::SampleNesting& s, double v1x, double v1y, double v2x, double v2y) {
    PutNest(s.AltV1OffsetX, v1x);
    PutNest(s.AltV1OffsetY, v1y);
    s.AltV1StepY = s.AltV1OffsetY;
    PutNest(s.AltV2OffsetX, v2x);
    PutNest(s.AltV2OffsetY, v2y);
    s.AltV2StepY = s.AltV2OffsetY;
    s.AlternateAlongY = 1;
}
// v1 turned on top of the layer's die box instead.
void PutStackedV1(const doc::SampleNesting& s, const doc::CVeltranoDoc& d, int layerCode) {
    PutNest(s.AltV1OffsetY, StackedOffsetY(d, layerCode));
    PutNest(s.AltV1StepY, StackedStepY(d, layerCode));
}

// The nesting values and results of a one-piece blank: tips meeting at v1 (from the free end)
// and v2 (from the middle crease), folded on its second and fourth creases.
void WriteFourPanels(doc::CVeltranoDoc& d, const SlottedBlank& b, double v1, double v2) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutMeetingTips(doc::NestingOf(d, doc::layer::Bottom), b.EndX(), v1, 2.0 * b.x[2], v2);
    n.GapMode = 0;
    n.OptimalSet = 3;
    Put(p.FoldedLength, b.x[3] - b.x[1] + 2.0 * OT(p));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, 3.0 * Thickness(p));
    p.GluingPoints = 1;
}

// The dimension lines, overall dimensions and direction symbol of a one-piece blank with flap
// chains on its last two panels; the symbol over P3 for FirstWall 0, over P2 for 1.
void FinishFourPanels(doc::CVeltranoDoc& d, const Pen& pen, const SlottedBlank& b,
                      const FlapLayout& f, double H) {
    DrawPanelDimensionChain(pen, b, -0.3 * H, 0.3 * H);
    FlapChain(pen, b.x[3] - b.panel[2] / 5.0, f, 2);
    FlapChain(pen, b.EndX() - b.panel[3] / 5.0, f, 3);
    BottomOverallDimensions(d);
    if (b.firstWall == 0)
        DirectionSymbol(d, (b.x[2] + b.x[3]) / 2.0, 0.0);
    else
        DirectionSymbol(d, (b.x[1] + b.x[2]) / 2.0, 0.0);
}

// Results of a half blank whose second panel ends at C2' (= EndX + SW/2); the height is the
// taller of the given layers.
void WriteHalfResults(doc::CVeltranoDoc& d, const SlottedBlank& b, double heightOfPieces) {
    doc::ModelParams p(d);
    const double C1 = b.x[1];
    const double C2 = b.EndX() + b.SW / 2.0;
    Put(p.FoldedLength, C2 - b.GF + 2.0 * OT(p));
    Put(p.FoldedWidth, heightOfPieces);
    p.GluingPoints = 1;
    // Four layers thick where the two panels, folded onto each other, are about as long.
    const bool overlap = C2 - C1 - b.GF < C1 && C2 - C1 + 2.0 * b.GF > C1;
    Put(p.FoldedThickness, (overlap ? 4.0 : 3.0) * Thickness(p));
}

// The symbol of a half blank: over P1 for FirstWall 0, over P2 for 1.
void HalfSymbol(doc::CVeltranoDoc& d, const SlottedBlank& b) {
    const double C1 = b.x[1];
    const double C2 = b.EndX() + b.SW / 2.0;
    if (b.firstWall == 0)
        DirectionSymbol(d, (b.GF + C1) / 2.0, 0.0);
    else
        DirectionSymbol(d, (C1 + C2) / 2.0, 0.0);
}

// Dimension lines of a half blank: the panel chain below and one flap chain on each panel.
void HalfDimensions(const Pen& pen, const SlottedBlank& b, const FlapLayout& f, double H) {
    DrawPanelDimensionChain(pen, b, -0.3 * H, 0.3 * H);
    FlapChain(pen, b.x[1] - b.panel[0] / 5.0, f, 0);
    FlapChain(pen, b.EndX() - b.panel[1] / 5.0, f, 1);
}

// A half blank with its dimensions, the overall dimensions `overall` adds and its symbol.
void DrawHalf(doc::CVeltranoDoc& d, const Pen& pen, const SlottedBlank& b, const FlapLayout& f,
              double H, void (doc::CVeltranoDoc::*overall)()) {
    DrawPiece(pen, b, f);
    HalfDimensions(pen, b, f, H);
    (d.*overall)();
    HalfSymbol(d, b);
}

// "FEFCO 0203": full overlap; the second L panel's flaps sit on a double step crease.
void Style0203(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const SlottedBlank b = MakeSlottedBlank(p, 4);
    const double h = b.h;
    const double TF = FullOverlapTip(p, h, FlapAllowanceW(p, b.firstWall));
    const double TF3 = p.FitFlapsToSheet ? TF : TF + p.SC;
    // The double step crease ends where the slot's rounded end is as wide as at its height.
    const double hS = h + p.SC, h2S = h + 2.0 * p.SC;
    const double r = StepCreaseInset(p.SW, p.SE, 2.0 * p.SC, p.SlotType);

    FlapLayout f;
    if (b.firstWall == 0) {
        f.Set(0, TF, hS, b.b);
        f.Set(1, TF, h, b.a);
        f.Set(2, TF3, h2S, r);
        f.Set(3, TF, h, b.a);
    } else {
        f.Set(0, TF, h, b.a);
        f.Set(1, TF3, h2S, r);
        f.Set(2, TF, h, b.a);
        f.Set(3, TF, hS, b.b);
    }
    const Pen pen(d);
    DrawPiece(pen, b, f);
    FinishFourPanels(d, pen, b, f, p.H);
    WriteFourPanels(d, b, b.firstWall == 0 ? 2.0 * TF + p.SC : 2.0 * TF + 2.0 * p.SC,
                    2.0 * TF + p.SC);
}

// "FEFCO 0204": centre special; L-panel flaps meet in the middle of W, W-panel flaps in the
// middle of L.
void Style0204(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const SlottedBlank b = MakeSlottedBlank(p, 4);
    const double h = b.h;
    const double TL4 = CentreTipL(p, h, FlapAllowanceW(p, b.firstWall));
    const double TW4 = CentreTipW(p, h, PanelAllowanceL(p, b.firstWall));

    const FlapLayout f = CentreFlaps(b, p.SC, TL4, TW4);
    const Pen pen(d);
    DrawPiece(pen, b, f);
    FinishFourPanels(d, pen, b, f, p.H);
    WriteFourPanels(d, b, TL4 + TW4, TL4 + TW4);
    // Turned copies stacked on the die box, unless the W flaps of one nest between the L flaps
    // of the other (FirstWall 1 with L - W of at least GF).
    if (b.firstWall == 0 || p.L - p.W < p.GF)
        PutStackedV1(doc::NestingOf(d, doc::layer::Bottom), d, 0);
}

// "FEFCO 0206": L-panel flaps of the full overlap, W-panel flaps meeting in the middle of L.
void Style0206(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const SlottedBlank b = MakeSlottedBlank(p, 4);
    const double h = b.h;
    const double TF = FullOverlapTip(p, h, FlapAllowanceW(p, b.firstWall));
    const double TW6 = CentreTipW6(p, h, PanelAllowanceL(p, b.firstWall));
    const double SC = p.SC, hS = h + SC, h2S = h + 2.0 * SC;
    // The double step crease ends where the slot's rounded end is as wide as at its height.
    const double r = StepCreaseInset(p.SW, p.SE, 2.0 * SC, p.SlotType);

    FlapLayout f;
    if (b.firstWall == 0) {
        f.Set(0, TF, hS, b.b);
        f.Set(1, TW6, h, b.a);
        f.Set(2, TF + SC, h2S, r);
        f.Set(3, TW6, h, b.a);
    } else {
        f.Set(0, TW6, h, b.a);
        f.Set(1, TF + SC, h2S, r);
        f.Set(2, TW6, h, b.a);
        f.Set(3, TF, hS, b.b);
    }
    const Pen pen(d);
    DrawPiece(pen, b, f);

    const double C1 = b.x[1], C2 = b.x[2], C3 = b.x[3], E = b.EndX();
    DrawPanelDimensionChain(pen, b, -0.3 * p.H, 0.3 * p.H);
    if (b.firstWall == 0) {
        FlapChain(pen, C1 - p.L / 5.0, f, 0);
        FlapChain(pen, C3 - p.L / 5.0, f, 2);
        FlapChain(pen, E - p.W / 5.0, f, 3);
    } else {
        FlapChain(pen, C2 - p.L / 5.0, f, 1);
        FlapChain(pen, C3 - p.W / 5.0, f, 2);
        FlapChain(pen, E - p.L / 5.0, f, 3);
    }
    BottomOverallDimensions(d);
    DirectionSymbol(d, (C2 + C3) / 2.0, 0.0);

    double v1 = 0.0;
    if (b.firstWall == 0) {
        v1 = std::max(2.0 * TF + SC, 2.0 * TW6);
    } else {
        v1 = 2.0 * (TF + SC);
        if (TF + SC < TW6) v1 = TF + SC + TW6;
    }
    const double v2 = (p.W + p.SW >= p.L || TF < TW6) ? TF + SC + TW6 : 2.0 * TF + SC;
    WriteFourPanels(d, b, v1, v2);
}

// "FEFCO 0204 2pcs": one half of the centre-special container; P2 takes PA3.
void Style0204TwoPieces(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    SlottedBlank b = MakeSlottedBlank(p, 2);
    const double C1 = b.x[1];
    const double C2 = C1 + b.panel[1] + p.PA3;  // end of P2 before the half slot is taken off
    b.x[2] = C2 - p.SW / 2.0;
    const double E = b.EndX();
    const double h = b.h;
    // Each panel's own allowance.
    const double FA_W = b.firstWall == 0 ? p.PA3 : p.PA2;
    const double PA_L = b.firstWall == 0 ? p.PA2 : p.PA3;
    const double TL4 = CentreTipL(p, h, FA_W);
    const double TW4 = CentreTipW(p, h, PA_L);

    const FlapLayout f = CentreFlaps(b, p.SC, TL4, TW4);
    const Pen pen(d);
    DrawHalf(d, pen, b, f, p.H, &doc::CVeltranoDoc::AddBottomOverallDimensions);

    const bool nested = b.firstWall == 0 ? p.W + p.PA2 < p.L : !(p.L - p.W < p.GF);
    const doc::SampleNesting bottom = doc::NestingOf(d, doc::layer::Bottom);
    PutMeetingTips(bottom, E, TL4 + TW4, C2 + p.GF, TL4 + TW4);
    if (!nested) PutStackedV1(bottom, d, 0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    n.GapMode = 0;
    n.OptimalSet = 2;
    WriteHalfResults(d, b, DieHeight(d, 0));
}

// The two-piece styles: one piece on each layer, each a two-panel half blank.
SlottedBlank HalfOnEachLayer(doc::ModelParams& p) {
    p.PieceCount1 = 1;
    p.PieceCount2 = 1;
    return MakeSlottedBlank(p, 2);
}

// "FEFCO 0203 2pcs": two different halves of the full-overlap container, the second (on the
// lid layer) carrying the double step crease when FirstWall is 0, the first when 1.
void Style0203TwoPieces(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const SlottedBlank b = HalfOnEachLayer(p);
    const double h = b.h, SC = p.SC, r = p.SW / 2.0;
    const double TF = FullOverlapTip(p, h, FlapAllowanceW(p, b.firstWall));
    const double TF3 = p.FitFlapsToSheet ? TF : TF + SC;
    const double C2 = b.EndX() + r;
    const double E = b.EndX();
    const bool square = p.W == p.L;
    d.m_nCurrentLayer = 0;

    // The double step crease ends where the slot's rounded end is as wide as at its height.
    const double r2 = StepCreaseInset(p.SW, p.SE, 2.0 * SC, p.SlotType);
    FlapLayout first, second;
    if (b.firstWall == 0) {
        first.Set(0, TF, h + SC, b.b);
        first.Set(1, TF, h, b.a);
        second.Set(0, TF3, h + 2.0 * SC, r2);
        second.Set(1, TF, h, b.a);
    } else {
        first.Set(0, TF, h, b.a);
        first.Set(1, TF3, h + 2.0 * SC, r2);
        second.Set(0, TF, h, b.a);
        second.Set(1, TF, h + SC, b.b);
    }

    const Pen pen(d);
    DrawHalf(d, pen, b, first, p.H, &doc::CVeltranoDoc::AddBottomOverallDimensions);

    // v2 of the half with the double step crease and of the other.
    const double v2Stepped = square ? 2.0 * TF + SC : 2.0 * TF3, v2Plain = 2.0 * TF;
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    const doc::SampleNesting bottom = doc::NestingOf(d, doc::layer::Bottom);
    if (b.firstWall == 0) {
        PutMeetingTips(bottom, E, 0.0, C2 + p.GF, v2Plain);
        PutStackedV1(bottom, d, 0);  // v1 on the die box
    } else {
        PutMeetingTips(bottom, E, square ? 2.0 * TF + SC : StackedOffsetY(d, 0), C2 + p.GF,
                       v2Stepped);
    }
    n.GapMode = 0;

    d.m_nCurrentLayer = 1;
    DrawHalf(d, pen, b, second, p.H, &doc::CVeltranoDoc::AddLidOverallDimensions);

    const doc::SampleNesting lid = doc::NestingOf(d, doc::layer::Lid);
    PutMeetingTips(lid, E, 0.0, C2 + p.GF, b.firstWall == 0 ? v2Stepped : v2Plain);
    PutStackedV1(lid, d, 1);  // v1 on the die box
    PutNest(lid.AltV1StepX, DiePitchX(d, 1));
    PutNest(lid.AltV2StepX, DiePitchX(d, 1));

    n.OptimalSet = 1;
    n.LidOptimalSet = 1;
    d.m_nCurrentLayer = 0;
    WriteHalfResults(d, b, std::max(DieHeight(d, 0), DieHeight(d, 1)));
}

// "FEFCO 0206 2pcs": two halves of the centre-special full overlap on layers 0 and 1.
void Style0206TwoPieces(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const SlottedBlank b = HalfOnEachLayer(p);
    const double h = b.h, SC = p.SC, r = p.SW / 2.0;
    // Both tips with the allowances of FirstWall 0, whatever the first wall.
    const double TF = FullOverlapTip(p, h, p.FlapAllowance);
    const double TW6 = CentreTipW6(p, h, p.PA2);
    const double C1 = b.x[1];
    const double E = b.EndX();
    const double C2 = E + r;
    const double D = E - C1 - r;
    const bool shortW = p.W + p.SW < p.L;
    d.m_nCurrentLayer = 0;

    // The double step crease lies 2 SC up: it ends where the slot's rounded end is that wide.
    const double r2 = StepCreaseInset(p.SW, p.SE, 2.0 * SC, p.SlotType);
    FlapLayout first, second;
    if (b.firstWall == 0) {
        first.Set(0, TF, h + SC, b.b);
        first.Set(1, TW6, h, b.a);
        second.Set(0, TF + SC, h + 2.0 * SC, r2);
        second.Set(1, TW6, h, b.a);
    } else {
        first.Set(0, TW6, h, b.a);
        first.Set(1, TF + SC, h + 2.0 * SC, r2);
        second.Set(0, TW6, h, b.a);
        second.Set(1, TF, h + SC, b.b);
    }

    const Pen pen(d);
    DrawHalf(d, pen, b, first, p.H, &doc::CVeltranoDoc::AddOverallDimensions);

    // Alternating layouts: the turned copy's flaps either meet the upright one's tip to tip,
    // or its W flaps reach between them.
    double v1 = 0.0, v2 = 0.0;
    if (b.firstWall == 0) {
        v1 = std::max(2.0 * TF, TF + TW6);
        v2 = TF + TW6;
        if (shortW && 2.0 * TF > v2) v2 = 2.0 * TF;
    } else {
        v1 = 2.0 * (TF + SC);
        if (D <= C1 + r || TF + SC < TW6) v1 = TF + SC + TW6;
        v2 = TF + SC + TW6;
        if (shortW && 2.0 * (TF + SC) > v2) v2 = 2.0 * (TF + SC);
    }
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutMeetingTips(doc::NestingOf(d, doc::layer::Bottom), E, v1, C2 + p.GF, v2);

    d.m_nCurrentLayer = 1;
    DrawHalf(d, pen, b, second, p.H, &doc::CVeltranoDoc::AddOverallDimensions);

    double lv1 = 0.0, lv2 = 0.0;
    if (b.firstWall == 0) {
        PutNest(n.LidAltV1StepX, DiePitchX(d, 1));
        PutNest(n.LidAltV2StepX, DiePitchX(d, 1));
        lv1 = std::max(2.0 * (TF + SC), TF + SC + TW6);
        lv2 = TF + SC + TW6;
        if (shortW && 2.0 * (TF + SC) > lv2) lv2 = 2.0 * (TF + SC);
    } else {
        lv1 = 2.0 * TF;
        if (D <= C1 + r || TW6 > TF) lv1 = TF + TW6;
        lv2 = TF + TW6;
        if (shortW && 2.0 * TF > lv2) lv2 = 2.0 * TF;
    }
    PutMeetingTips(doc::NestingOf(d, doc::layer::Lid), E, lv1, C2 + p.GF, lv2);

    d.m_nCurrentLayer = 0;
    n.GapMode = 0;
    n.OptimalSet = 3;
    n.LidOptimalSet = 3;
    WriteHalfResults(d, b, std::max(DieHeight(d, 0), DieHeight(d, 1)));
}

}  // namespace

void RegisterFullOverlapStyles(StyleRegistry& r) {
    r.Add("FEFCO 0203", Style0203);
    r.Add("FEFCO 0203 2pcs", Style0203TwoPieces);
    r.Add("FEFCO 0204", Style0204);
    r.Add("FEFCO 0204 2pcs", Style0204TwoPieces);
    r.Add("FEFCO 0206", Style0206);
    r.Add("FEFCO 0206 2pcs", Style0206TwoPieces);
}

}  // namespace models::fefco
