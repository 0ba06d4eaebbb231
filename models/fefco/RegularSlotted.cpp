/*
 * Draws the regular, overlap and bottom-flap-only slotted containers, each as a four-panel blank
 * or a two-panel half, and writes their nesting and folded results. The registered functions only
 * choose a drawing function, a tip rule and a panel count. The drawing function takes the crease
 * positions from MakeSlottedBlank, works out how far each flap reaches, and sends knife and crease
 * lines through a Pen. Nesting and folded sizes come last, because they read the extents of layer
 * 0 from the document.
 */
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// Regular takes its tips from FlapDepthRule, where the W flaps may be shorter. Overlap gives all
// flaps one depth of half of W plus O, so two opposite flaps together reach O further than W and
// its allowances.
enum class Tips { Regular, Overlap };

// Tip of panel i's flap, from the L and W tips.
void PanelTips(const SlottedBlank& blank, double TL, double TW, double tip[4]) {
    // Fills only the panels in use; entries beyond panelCount keep the caller's zeros.
    for (int i = 0; i < blank.panelCount; ++i) tip[i] = blank.lengthPanel[i] ? TL : TW;
}

// The 2pcs halves fold to four layers where the glue flap's panel overlaps the far panel.
double HalfFoldedThickness(const doc::ModelParams& p, const SlottedBlank& blank) {
    // The second panel must end within GF above or 2 * GF below x[1], both limits excluded. With
    // GF = 35 and x[1] = 435, a far of 390 gives four layers (355 < 435 and 460 > 435), while 300
    // gives three, since 370 does not pass 435.
    const double far = blank.panel[1] + p.PA5;
    const double C1 = blank.x[1];
    const double layers = (far - blank.GF < C1 && far + 2.0 * blank.GF > C1) ? 4.0 : 3.0;
    return layers * static_cast<double>(p.Thickness);
}

// The far panel's outer crease position (the 2pcs halves' folded length).
double FarEdge(const doc::ModelParams& p, const SlottedBlank& blank) {
    // Built from the full panel and its allowance, because MakeSlottedBlank has already taken half
    // a slot off x[2].
    return blank.x[1] + blank.panel[1] + p.PA5;
}

double SecondOffsetX(const doc::ModelParams& p, const SlottedBlank& blank) {
    return blank.firstWall == 0 ? blank.x[1] + p.W + p.FlapAllowance + blank.GF
                                : blank.x[1] + p.L + p.PA4 + blank.GF;
}

// The folded results: the four panels fold to two, three layers thick; a half container folds
// to its far edge.
void WriteFolded(doc::CVeltranoDoc& d, const SlottedBlank& blank, int panelCount) {
    // Must run after the blank is drawn: the folded width is the height of the drawn die, and an
    // empty layer would give 0.
    doc::ModelParams p(d);
    const double ot2 = 2.0 * static_cast<double>(p.OT);
    if (panelCount == 4) {
        // The distance from x[1] to x[3] covers the two middle panels, one L and one W, which is
        // the length of the flattened tube.
        Put(p.FoldedLength, blank.x[3] - blank.x[1] + ot2);
        Put(p.FoldedThickness, 3.0 * static_cast<double>(p.Thickness));
    } else {
        Put(p.FoldedLength, FarEdge(p, blank) - blank.GF + ot2);
        Put(p.FoldedThickness, HalfFoldedThickness(p, blank));
    }
    Put(p.FoldedWidth, DieHeight(d, 0));
    p.GluingPoints = 1;
}

// "FEFCO 0201", "FEFCO 0202" and their 2pcs halves: glue flap, 4 or 2 panels, two flap rows.
void DrawTwoRowContainer(doc::CVeltranoDoc& d, Tips kind, int panelCount) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    if (panelCount == 2) p.PieceCount1 = 2;

    SlottedBlank blank = MakeSlottedBlank(p, panelCount);
    const bool round = p.RoundTo1mm != 0;
    // Has to replace blank.h before h is copied below, since the tips are built on h. The
    // four-panel overlap container keeps the half height from MakeSlottedBlank, which can end in
    // .5.
    if (kind == Tips::Overlap && panelCount == 2) blank.h = HalfHeightWhole(p.H, p.HA, round);
    const double h = blank.h;
    const int fw = blank.firstWall;
    const double FA_W = FlapAllowanceW(p, fw);
    const double PA_L = PanelAllowanceL(p, fw);

    double TL = 0.0, TW = 0.0;
    if (kind == Tips::Regular) {
        const FlapTips tips = FlapDepthRule(p.H, p.HA, p.L, p.W, FA_W, PA_L, p.SC, p.FA, round,
                                            p.FitFlapsToSheet != 0);
        TL = tips.TL;
        TW = tips.TW;
    } else {
        // When rounding, only the flap part is truncated and h is added unchanged. With W + FA_W +
        // O = 281, SC = 3 and h = 150, the flap is 143.5, cut to 143, and the tip lies at 293.
        TL = TW = round ? Trunc((p.W + FA_W + p.O) / 2.0 + p.SC) + h
                        : (p.H + p.HA + p.W + FA_W + p.O) / 2.0 + p.SC;
    }
    double tip[4] = {};
    PanelTips(blank, TL, TW, tip);

    const Pen pen(d);
    const double yq = blank.SlotEndY();
    const double E = blank.EndX();
    DrawGlueFlapEdge(pen, blank.GF, blank.t, -yq, yq);
    // The body is centred on y = 0 and both rows share one tip array, so the lower row is the
    // upper one with its sign changed.
    for (int s : {-1, 1}) {
        DrawStandardFlapRow(pen, blank, s, tip);
        DrawStepCreases(pen, blank, s);
    }
    // The free end of the last panel, split at its flap creases. Each piece keeps its own
    // direction (the cutting order follows it): the regular container's W end and the overlap
    // half's W end draw the lower piece upwards, the overlap container's L end runs upwards.
    const int last = panelCount - 1;
    const double cLast = blank.CreaseY(last);
    const double tLast = tip[last];
    // The one overlap piece that goes to the other branch is the half that starts with an L panel.
    if (kind == Tips::Overlap && (fw == 1 || panelCount == 4)) {
        if (fw == 1) {
            pen.Line(kKnife, E, -tLast, E, -cLast);
            pen.Line(kKnife, E, -cLast, E, cLast);
            pen.Line(kKnife, E, cLast, E, tLast);
        } else {
            pen.Line(kKnife, E, tLast, E, cLast);
            pen.Line(kKnife, E, cLast, E, -cLast);
            pen.Line(kKnife, E, -cLast, E, -tLast);
        }
    } else {
        pen.Line(kKnife, E, tLast, E, cLast);
        pen.Line(kKnife, E, cLast, E, -cLast);
        if (fw == 0)
            pen.Line(kKnife, E, -tLast, E, -cLast);
        else
            pen.Line(kKnife, E, -cLast, E, -tLast);
    }
    DrawVerticalCreases(pen, blank, -yq, yq);

    DrawPanelDimensionChain(pen, blank, -0.3 * p.H, 0.3 * p.H);
    // Panels alternate, so the last two are always one L and one W, and both flap depths get
    // dimensioned.
    for (int i : {last - 1, last}) {
        const double x = blank.x[i + 1] - blank.panel[i] / 5.0;
        const double c = blank.CreaseY(i);
        DrawFlapDimensionChain(pen, x, -tip[i], -c, c, tip[i]);
    }
    BottomOverallDimensions(d);
    if (panelCount == 4)
        DirectionSymbol(
            d, fw == 0 ? (blank.x[2] + blank.x[3]) / 2.0 : (blank.x[1] + blank.x[2]) / 2.0, 0.0);
    else
        DirectionSymbol(d, (blank.GF + blank.x[1]) / 2.0, 0.0);

    // Two L flaps tip to tip need 2 * TL, an L flap against a W flap only TL + TW: 580 against 540
    // for TL = 290 and TW = 250.
    const double v1y = panelCount == 4 || fw == 0 ? 2.0 * TL : TL + TW;
    PutAlongYNesting(
        d, {E, v1y, v1y},
        {panelCount == 4 ? 2.0 * blank.x[2] : SecondOffsetX(p, blank), TL + TW, TL + TW});
    n.OptimalSet = 1;

    WriteFolded(d, blank, panelCount);
}

// "FEFCO 0200" and its half: the lower flap row only, a plain top edge. y = 0 is the tip line of
// unlimited flaps and the body lies above.
void DrawHalfSlotted(doc::CVeltranoDoc& d, int panelCount) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    if (panelCount == 2) p.PieceCount1 = 2;

    const SlottedBlank blank = MakeSlottedBlank(p, panelCount);
    const bool round = p.RoundTo1mm != 0;
    const int fw = blank.firstWall;
    const double FA_W = FlapAllowanceW(p, fw);
    const double PA_L = PanelAllowanceL(p, fw);
    const double E = blank.EndX();
    const double r = p.SW / 2.0;

    // c is the W panels' crease and equals the full flap depth, because unlimited tips lie at y =
    // 0. It is truncated before top is built on it, so both are whole when rounding.
    double c = (p.W + FA_W) / 2.0 + p.FA + p.SC;
    if (round) c = Trunc(c);
    double top = c + p.H + p.HA / 2.0;
    if (round) top = Trunc(top);
    // The slot runs SE past the crease, and its arc centre lies r below that end. With c = 130, SW
    // = 8 and SE = 2, the centre is at 128 and the end at 132.
    const double ys = c - r + p.SE;
    const double slotEnd = c + p.SE;

    double TL = 0.0, TW = 0.0;
    // With a short L the W flaps stop at the middle of L, so their tip rises above 0: for c = 130,
    // L = 200 and no allowances, TW = 30. FitFlapsToSheet lifts the L flaps to the same line.
    if ((p.L + PA_L) / 2.0 < (p.W + FA_W) / 2.0 + p.SC) {
        TW = round ? c - Trunc((p.L + PA_L) / 2.0 + p.FA) : c - p.FA - (p.L + PA_L) / 2.0;
        if (p.FitFlapsToSheet) TL = TW;
    }
    double tip[4] = {};
    PanelTips(blank, TL, TW, tip);
    double creaseY[4] = {}, inset[4] = {};
    for (int i = 0; i < panelCount; ++i) {
        creaseY[i] = blank.lengthPanel[i] ? c - p.SC : c;
        inset[i] = blank.Inset(i);
    }

    const Pen pen(d);
    DrawGlueFlapEdge(pen, blank.GF, blank.t, slotEnd, top);
    pen.Line(kKnife, blank.GF, top, E, top);
    // The last panel is a W when an L comes first, and an L otherwise, which decides the end tip.
    // The middle point only splits a straight vertical edge, so its height does not change the
    // outline.
    if (fw == 0)
        pen.Polyline(kKnife, {E, top, E, (p.W + FA_W) / 2.0 + p.SC, E, TW});
    else
        pen.Polyline(kKnife, {E, top, E, (p.W + p.PA4) / 2.0, E, TL});
    // Heights are passed directly because this body is not centred on y = 0, which
    // DrawStandardFlapRow relies on.
    DrawFlapRow(pen, blank, -1, ys, slotEnd, tip);
    DrawVerticalCreases(pen, blank, slotEnd, top);
    DrawFlapCreases(pen, blank, creaseY, inset);

    DrawPanelDimensionChain(pen, blank, (p.W + FA_W) / 2.0 + p.H / 5.0,
                            (p.W + FA_W) / 2.0 + 0.8 * p.H);
    const int last = panelCount - 1;
    for (int i : {last - 1, last}) {
        const double x = blank.x[i + 1] - blank.panel[i] / 5.0;
        pen.DimensionChainY(x, {tip[i], creaseY[i], top});
    }
    BottomOverallDimensions(d);
    const double symbolY = (top + ys) / 2.0;
    if (panelCount == 4)
        DirectionSymbol(d,
                        fw == 0 ? (blank.x[2] + blank.x[3]) / 2.0 : (blank.x[1] + blank.x[2]) / 2.0,
                        symbolY);
    else
        DirectionSymbol(d, fw == 0 ? (blank.GF + blank.x[1]) / 2.0 : (blank.x[1] + E) / 2.0,
                        symbolY);

    // Steps are minus the sum of the two tip heights: 0 for unlimited flaps, and -30 in the second
    // vector when TL = 0 and TW = 30.
    PutAlongYNesting(
        d, {E, 2.0 * top, -2.0 * TL},
        {panelCount == 4 ? 2.0 * blank.x[2] : SecondOffsetX(p, blank), 2.0 * top, -TL - TW});
    n.OptimalSet = 2;

    WriteFolded(d, blank, panelCount);
}

void Fefco0200(doc::CVeltranoDoc& d) {
    DrawHalfSlotted(d, 4);
}
void Fefco0200Half(doc::CVeltranoDoc& d) {
    DrawHalfSlotted(d, 2);
}
void Fefco0201(doc::CVeltranoDoc& d) {
    DrawTwoRowContainer(d, Tips::Regular, 4);
}
void Fefco0201Half(doc::CVeltranoDoc& d) {
    DrawTwoRowContainer(d, Tips::Regular, 2);
}
void Fefco0202(doc::CVeltranoDoc& d) {
    DrawTwoRowContainer(d, Tips::Overlap, 4);
}
void Fefco0202Half(doc::CVeltranoDoc& d) {
    DrawTwoRowContainer(d, Tips::Overlap, 2);
}

}  // namespace

// The drawing functions are local to this file, so a new style becomes reachable only by being
// added here.
void RegisterRegularSlottedStyles(StyleRegistry& r) {
    r.Add("FEFCO 0200", &Fefco0200);
    r.Add("FEFCO 0200 2pcs", &Fefco0200Half);
    r.Add("FEFCO 0201", &Fefco0201);
    r.Add("FEFCO 0201 2pcs", &Fefco0201Half);
    r.Add("FEFCO 0202", &Fefco0202);
    r.Add("FEFCO 0202 2pcs", &Fefco0202Half);
}

}  // namespace models::fefco
