/*
 * Draws the flat blanks of eight folder styles and writes their nesting and result values to the
 * document. A style turns the model parameters into coordinates, draws knife and crease lines
 * through a Pen onto the current layer, and then fills the nesting offsets and folded sizes. The
 * die sizes and pitches are read back from a layer, so that layer must be drawn first. Three
 * styles share the cross-shaped drawing and three the stacked one, while 0404 and 0406 compute
 * their own geometry.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// ---------------------------------------------------------------------------------------------
// Cross-shaped folders: a floor in the middle, end panels along x, side panels along y.

struct CrossFolder {
    // Half extents from the centre: yA and yB are the side panels' creases and yC their outer
    // edge, yW is the end panels' half height, xS the side panels' half width and xE the end
    // panels' outer edge.
    double yA = 0, yB = 0, yC = 0, yW = 0, xS = 0, xE = 0;
    std::vector<double> e;  // end creases e1 .. en (x > 0)
    bool flutesAlongY = true;
};

// Expects f.e to be non-empty and ascending: the outline starts its end panel at f.e.front(), and
// the dimension chain runs through the creases in order.
void DrawCrossFolder(doc::CVeltranoDoc& d, const CrossFolder& f, bool oddFolder) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double L = p.L, W = p.W;
    const double T = static_cast<double>(p.Thickness);
    const Pen pen(d);

    for (double sx : {1.0, -1.0}) {
        const Pen end = pen.Mirrored(sx, 1.0);
        for (double x : f.e) end.Line(kCrease, x, -f.yW, x, f.yW);
        end.Line(kKnife, f.xE, -f.yW, f.xE, f.yW);
    }
    // One quadrant of the outline, from the side panel's corner in to its first crease, across to
    // the first end crease and out along the end panel. The four copies meet the edges drawn at xE
    // and yC, which closes the blank.
    for (double sx : {1.0, -1.0})
        for (double sy : {1.0, -1.0})
            pen.Mirrored(sx, sy).Polyline(kKnife,
                                          {f.xS, f.yC, f.xS, f.yA, f.e.front(), f.yW, f.xE, f.yW});
    for (double sy : {1.0, -1.0}) {
        const Pen side = pen.Mirrored(1.0, sy);
        side.Line(kCrease, -f.xS, f.yA, f.xS, f.yA);
        side.Line(kCrease, -f.xS, f.yB, f.xS, f.yB);
        side.Line(kKnife, -f.xS, f.yC, f.xS, f.yC);
    }

    // Builds the chain from left to right: creases 10 and 30 with an edge at 50 give -50, -30,
    // -10, 10, 30, 50.
    std::vector<double> chain;
    chain.push_back(-f.xE);
    for (auto it = f.e.rbegin(); it != f.e.rend(); ++it) chain.push_back(-*it);
    for (double x : f.e) chain.push_back(x);
    chain.push_back(f.xE);
    pen.DimensionChainX(-0.3 * W, chain);
    pen.DimensionChainY(0.3 * L, {-f.yC, -f.yB, -f.yA, f.yA, f.yB, f.yC});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, f.flutesAlongY);

    // The blank is symmetric about the origin, so twice the half extents is its full size.
    PutNest(n.PitchX, 2.0 * f.xE);
    PutNest(n.PitchY, 2.0 * f.yC);
    Put(p.FoldedLength, DieWidth(d, 0));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, T);
    p.GluingPoints = 0;
    n.GapMode = 0;
    n.OptimalSet = 2;
    // Side panels of neighbours in a row leave a gap of 2 xE - 2 xS. It takes another side panel,
    // 2 xS wide, only if 2 xS <= xE: with xS 100 and xE 250 the gap is 300 for a panel of 200.
    // Folders that are not odd use this layout without the test.
    if (!oddFolder || 2.0 * f.xS <= f.xE) {
        PutNest(n.AltV1OffsetX, 2.0 * f.xS);
        PutNest(n.AltV1StepX, 2.0 * f.xE);
        PutNest(n.AltV1OffsetY, f.yC + f.yW);
        PutNest(n.AltV1StepY, f.yC + f.yW);
        n.AlternateAlongY = 1;
    } else {
        // Here the end panels lie above one another, their tips against the next blank's side
        // panel. An offset of W fits only because both odd folders have yW = W / 2.
        PutNest(n.AltV1OffsetX, f.xE + f.xS);
        PutNest(n.AltV1StepX, f.xE + f.xS);
        PutNest(n.AltV1OffsetY, W);
        PutNest(n.AltV1StepY, 2.0 * f.yC);
        n.AlternateAlongY = 0;
    }
    // Both alternating layouts are the same here, so this copy has to follow the branch that fills
    // v1.
    n.AltV2OffsetX = n.AltV1OffsetX;
    n.AltV2StepX = n.AltV1StepX;
    n.AltV2OffsetY = n.AltV1OffsetY;
    n.AltV2StepY = n.AltV1StepY;
}

// The side flaps close this folder. Each is yA deep, half the floor's width, so the two meet in
// the middle.
void Fefco0401(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double T = static_cast<double>(p.Thickness);
    CrossFolder f;
    f.yA = p.W / 2.0 + E;
    // The side walls are SC taller than the end walls, so their flaps fold one step higher. With W
    // 200, H 50, E 3 and SC 1, yA is 103, yB 160 and yC 263.
    f.yB = f.yA + p.H + 2.0 * E + p.SC;
    f.yC = f.yB + f.yA;
    f.yW = p.W / 2.0;
    f.xS = p.L / 2.0 + T;
    const double e1 = p.L / 2.0 + E;
    const double e2 = e1 + p.H + 2.0 * E;
    f.e = {e1, e2};
    f.xE = e2 + p.TFH;
    DrawCrossFolder(d, f, true);
}

// The roles of 0401 are swapped: the end flaps are e1 long and meet in the middle, so SC goes to
// the end walls and the extra T to the end panels' half height.
void Fefco0402(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double T = static_cast<double>(p.Thickness);
    CrossFolder f;
    f.yA = p.W / 2.0 + E;
    f.yB = f.yA + p.H + 2.0 * E;
    f.yC = f.yB + f.yA;
    f.yW = p.W / 2.0 + T;
    f.xS = p.L / 2.0;
    const double e1 = p.L / 2.0 + E;
    const double e2 = e1 + p.H + 2.0 * E + p.SC;
    f.e = {e1, e2};
    f.xE = e2 + e1;
    // The direction symbol is turned for this cross folder; the other two keep the default.
    f.flutesAlongY = false;
    DrawCrossFolder(d, f, false);
}

// The end panels fold into double walls: up to e2, across a top of TFH to e3, down to e4 and
// inwards with a last flap.
void Fefco0403(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double T = static_cast<double>(p.Thickness);
    const double OT = static_cast<double>(p.OT);
    CrossFolder f;
    f.yA = p.W / 2.0 + E;
    f.yB = f.yA + p.H + 2.0 * E;
    f.yC = f.yB + f.yA;
    f.yW = p.W / 2.0;
    f.xS = p.L / 2.0 + 2.0 * OT + p.TFH;
    const double e1 = p.L / 2.0 + OT + p.TFH;
    const double e2 = e1 + p.H + 2.0 * E - p.SC;
    const double e3 = e2 + p.TFH;
    // The inner wall is T shorter than the outer one, since it stands inside it. With H 50, E 3, T
    // 4 and SC 1 the outer wall is 55 and the inner 51.
    const double e4 = e3 + p.H + 2.0 * E - T - p.SC;
    f.e = {e1, e2, e3, e4};
    f.xE = e4 + p.TFH - E;
    DrawCrossFolder(d, f, true);
}

// ---------------------------------------------------------------------------------------------
// Two plain sleeves that wrap the goods crosswise, on layers 0 and 1.

void DrawCrossSleeve(doc::CVeltranoDoc& d, int layer, double xA, double xB, double yW) {
    // The layer is set before any drawing, because the drawing calls below take no layer argument.
    d.m_nCurrentLayer = layer;
    // Each outer panel is xA wide, half of the middle panel, so the two edges meet over its centre
    // once the sleeve is wrapped.
    const double xC = xB + xA;
    const Pen pen(d);
    for (double x : {-xB, -xA, xA, xB}) pen.Line(kCrease, x, -yW, x, yW);
    pen.Line(kKnife, -xC, -yW, xC, -yW);
    pen.Line(kKnife, -xC, yW, xC, yW);
    pen.Line(kKnife, -xC, -yW, -xC, yW);
    pen.Line(kKnife, xC, -yW, xC, yW);
    pen.DimensionChainX(-0.6 * yW, {-xC, -xB, -xA, xA, xB, xC});
    pen.Dimension(0.6 * xA, -yW, 0.6 * xA, yW);
    d.AddOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0, false);
}

void Fefco0404(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double T = static_cast<double>(p.Thickness);

    const double xA0 = p.L / 2.0 + E;
    DrawCrossSleeve(d, 0, xA0, xA0 + p.H + 2.0 * E, p.W / 2.0);
    // Needs the die of layer 0, so it follows the drawing of that sleeve.
    PutTurnedInColumn(doc::NestingOf(d, doc::layer::Bottom), DieOf(d, 0));
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    n.GapMode = 0;

    // xA is a half width, so the correction is halved: a correction of 4 widens the middle panel
    // by 4.
    const double xA1 = p.W / 2.0 + E + p.LidWidthCorrection / 2.0;
    // This sleeve goes around the first one, so its walls are 2 T taller: with H 50, E 3 and T 4
    // they are 64 against 56. Its half height equals xA0, the half length of the first sleeve's
    // middle panel.
    DrawCrossSleeve(d, 1, xA1, xA1 + p.H + 2.0 * E + 2.0 * T, p.L / 2.0 + E);
    PutTurnedInColumn(doc::NestingOf(d, doc::layer::Lid), DieOf(d, 1));
    PutDieResults(d, 0, T, 0);
    PutDieResults(d, 1, T, 0);
}

// ---------------------------------------------------------------------------------------------
// Wrap-around blank of four panels whose flaps' side edges lean at the back edge angle.

void Fefco0406(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, SW = p.SW, SE = p.SE, GF = p.GF;
    const double E = static_cast<double>(p.EffectiveThickness);
    const double T = static_cast<double>(p.Thickness);
    // Sideways lean of a flap's edge per unit of height, with the angle BEA converted from
    // degrees. An angle of 0 gives straight slots.
    const double tB = std::tan(p.BEA * d.m_dPi / 180.0);
    const double t = GlueFlapTaper(GF);

    // Panels follow the glue flap in the order W, H, W, H, with L running along y. The last one
    // gives up half a slot width, as no slot follows it.
    const double x1 = GF + W + 2.0 * E + SC;
    const double x2 = x1 + H + 2.0 * E;
    const double x3 = x2 + W + 2.0 * E;
    const double x4 = x3 + H + 2.0 * E - SW / 2.0;
    const double yC = L / 2.0 + E;
    const double yS = yC - SE;
    // The flap depth is the smaller of W / 2 and H / 2 + SC. With L 300, W 200, H 50, E 3 and SC 1
    // the tip is at 150 + 6 + 26 = 182.
    const double yF =
        W / 2.0 < H / 2.0 + SC ? L / 2.0 + 2.0 * E + W / 2.0 : L / 2.0 + 2.0 * E + H / 2.0 + SC;
    // Half widths of the leaning slot at rising heights: s at its base yS, a at yC, a2 at yC + SC
    // and a3 at the tip. With s 4, SE 2, SC 1 and tB 0.5, a is 5 and a2 is 5.5. The creases end at
    // these insets so that they stop on the slot's edge.
    const double s = SW / 2.0;
    const double a = s + SE * tB;
    const double a2 = s + (SE + SC) * tB;
    const double a3 = s + (yF - yS) * tB;
    // The free end has no slot, so its taper starts at the crease yC and not at yS.
    const double a4 = (yF - yC) * tB;

    const Pen pen(d);
    DrawGlueFlapEdge(pen, GF, t, -yS, yS);
    for (double sy : {1.0, -1.0}) {
        const Pen row = pen.Mirrored(1.0, sy);
        // One knife path around all four flaps and the slot bottoms between them. It stops at the
        // last flap's tip, where the free end's path takes over.
        row.Polyline(kKnife,
                     {GF,      yS, GF + s,  yS, GF + a3, yF, x1 - a3, yF, x1 - s,  yS, x1 + s,  yS,
                      x1 + a3, yF, x2 - a3, yF, x2 - s,  yS, x2 + s,  yS, x2 + a3, yF, x3 - a3, yF,
                      x3 - s,  yS, x3 + s,  yS, x3 + a3, yF, x4 - a4, yF});
        row.Line(kCrease, x1 + a, yC, x2 - a, yC);
        row.Line(kCrease, x3 + a, yC, x4, yC);
        // The W panels' creases lie SC farther out than those of the H panels, so the two pairs of
        // flaps fold at different heights.
        row.Line(kCrease, GF + a2, yC + SC, x1 - a2, yC + SC);
        row.Line(kCrease, x2 + a2, yC + SC, x3 - a2, yC + SC);
    }
    pen.Polyline(kKnife, {x4 - a4, yF, x4, yC, x4, -yC, x4 - a4, -yF});
    // The panel creases end at yS because the slots begin there.
    for (double x : {GF, x1, x2, x3}) pen.Line(kCrease, x, -yS, x, yS);
    pen.DimensionChainX(-0.3 * L, {0.0, GF, x1, x2, x3, x4});
    pen.DimensionChainY(x4 - W / 5.0, {-yF, -yC, yC, yF});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (x2 + x3) / 2.0, 0.0, false);

    // Copies along y are 2 yF apart, so that flap tips meet. The v1 offset uses the free end x4,
    // the v2 offset twice the middle crease x2.
    PutNest(n.AltV1OffsetX, x4);
    PutNest(n.AltV1OffsetY, 2.0 * yF);
    PutNest(n.AltV1StepY, 2.0 * yF);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, 2.0 * x2);
    PutNest(n.AltV2OffsetY, 2.0 * yF);
    PutNest(n.AltV2StepY, 2.0 * yF);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 1;
    Put(p.FoldedLength, DieWidth(d, 0));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, T);
    p.GluingPoints = 0;
}

// ---------------------------------------------------------------------------------------------
// One-piece folders: front wall, bottom, back wall, lid and front flap stacked along y.

enum class FolderKind { k0409, k0410, k0410v2 };

// These values are compared directly with p.Closing, so they must match the numbers the document
// holds.
constexpr int kPlainClosing = 0;
constexpr int kPostalLock = 1;
constexpr int kThumbCut = 2;

// Geometry shared by the three lid folders. The blank starts at y = 0 and is symmetric only about
// x = 0, so the y values are heights from the front edge and the x and f values are half widths.
struct LidFolder {
    double L = 0, W = 0, T = 0, E = 0, s = 0, TFH = 0, TC = 0;
    double y1 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0;
    // xA, xB and xC are crease positions, each SC wider than the one before; f1 to f4 are the
    // outer edges of the side flaps.
    double xA = 0, xB = 0, xC = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    double R = 0, yL = 0, LLL = 0;
};

LidFolder MakeLidFolder(const doc::ModelParams& p, FolderKind kind) {
    LidFolder f;
    f.L = p.L;
    f.W = p.W;
    f.T = static_cast<double>(p.Thickness);
    f.E = static_cast<double>(p.EffectiveThickness);
    f.s = p.SW / 2.0;
    f.TFH = p.TFH;
    f.TC = p.TC;
    f.LLL = p.LLL;
    const double H = p.H, E = f.E;
    // With H 50, W 200, E 3 and T 4 the folds y1 to y4 fall at 53, 259, 315 and 525. The lid is T
    // deeper than the bottom, 210 against 206, and the front flap of 0409 ends E lower than in the
    // other two.
    f.y1 = H + E;
    f.y2 = f.y1 + p.W + 2.0 * E;
    f.y3 = f.y2 + H + 2.0 * E;
    f.y4 = f.y3 + p.W + 2.0 * E + f.T;
    f.y5 = kind == FolderKind::k0409 ? f.y4 + H : f.y4 + H + E;
    f.xA = p.L / 2.0 + E;
    f.xB = f.xA + p.SC;
    f.xC = f.xB + p.SC;
    f.f2 = f.xB + H + E;
    f.f4 = f.xC + H + E;
    // The flap is limited to W / 2 + E - 2 beyond its crease. Two of them facing each other over a
    // bottom W + 2 E deep leave a gap of 4; a low wall limits the flap earlier, through f2.
    f.f1 = std::min(p.W / 2.0 + f.xA + E - 2.0, f.f2);
    f.f3 = std::min(p.W / 2.0 + f.xC + E - 2.0, f.f4);
    // All side flaps get one common edge, no farther out than W + E beyond xA. This must come
    // after the separate limits, which it replaces.
    if (p.FitFlapsToSheet) {
        f.f2 = std::min(f.f2, f.xA + p.W + E);
        f.f1 = f.f3 = f.f4 = f.f2;
    }
    f.R = p.TFH < 20.0 ? 5.0 : 10.0;
    f.yL = f.y4 + H + 2.0 * E - f.T;
    return f;
}

// The postal lock's row, or an empty plan when it cannot be built: no lock, a lock of no
// length, or locks as long as their pitch or longer (they would overlap).
LockRowPlan PostalLockRow(const doc::ModelParams& p) {
    const double n = p.BottomLocksL, len = p.LLL, L = p.L;
    // The negated tests also reject NaN, and n is checked before it divides. With L 300 and two
    // locks the pitch is 150, so a length of 149 passes and 150 does not.
    if (!(n >= 1.0) || !(len > 0.0) || !(L > 0.0) || !(len < L / n)) return {};
    return LockRow(0.0, L, n, len);
}

// The fold between front wall and bottom and the front flap's middle edge, from -edge to edge.
void DrawClosing(const Pen& pen, const LidFolder& f, int closing, const LockRowPlan& row,
                 double edge) {
    // An empty row falls through to the plain fold and straight edge below, so the blank is still
    // closed.
    if (closing == kPostalLock && !row.Empty()) {
        const double RO = row.outerHalf;
        for (double sx : {1.0, -1.0}) {
            const Pen end = pen.Mirrored(sx, 1.0);
            end.Line(kCrease, f.xA, f.y1, RO, f.y1);
            end.Line(kKnife, edge, f.y5, RO, f.y5);
        }
        const double ell = f.LLL;
        // The slot reaches T + E below the fold into the front wall. No crease is drawn across a
        // lock, so the tab cut out here stays joined to the bottom.
        const double yN = f.y1 - f.T - f.E;
        const double top = f.yL + f.TFH;
        // The tongue's sides reach the front flap's edge even when the tongue is shorter than
        // the step from the edge to its base line, so the blank stays closed.
        const double foot = std::min(f.yL - f.TFH, f.y5);
        for (double a : row.lockStarts) {
            pen.Polyline(kKnife, {a, f.y1, a, yN, a + ell, yN, a + ell, f.y1});
            if (f.TC > 0.0) pen.Arc(kKnife, a + ell / 2.0, yN, f.TC, 0.0, 180.0);
            pen.Line(kKnife, a, top - f.R, a, foot);
            pen.Arc(kKnife, a + f.R, top - f.R, f.R, 90.0, 180.0);
            pen.Line(kKnife, a + f.R, top, a + ell - f.R, top);
            pen.Arc(kKnife, a + ell - f.R, top - f.R, f.R, 0.0, 90.0);
            pen.Line(kKnife, a + ell, top - f.R, a + ell, foot);
            // The tongue's creases are TFH apart and its tip lies another TFH higher: yL 577 and
            // TFH 20 give 557, 577 and 597.
            pen.Line(kCrease, a, f.yL, a + ell, f.yL);
            pen.Line(kCrease, a, f.yL - f.TFH, a + ell, f.yL - f.TFH);
        }
        // Between the locks the fold and the flap's edge go on; under a tongue the edge is left
        // uncut, which keeps the tongue attached.
        for (double g : row.gapStarts) {
            pen.Line(kCrease, g, f.y1, g + row.gapLength, f.y1);
            pen.Line(kKnife, g, f.y5, g + row.gapLength, f.y5);
        }
        return;
    }
    pen.Line(kCrease, -f.xA, f.y1, f.xA, f.y1);
    // The arc dips into the flap and joins the two edge pieces at x = TC and -TC. A radius of zero
    // gets the straight edge instead.
    if (closing == kThumbCut && f.TC > 0.0) {
        for (double sx : {1.0, -1.0}) pen.Mirrored(sx, 1.0).Line(kKnife, edge, f.y5, f.TC, f.y5);
        pen.Arc(kKnife, 0.0, f.y5, f.TC, 180.0, 360.0);
        return;
    }
    pen.Line(kKnife, -edge, f.y5, edge, f.y5);
}

void DrawLidFolder(doc::CVeltranoDoc& d, FolderKind kind) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const LidFolder f = MakeLidFolder(p, kind);
    const double s = f.s, y1 = f.y1, y2 = f.y2, y3 = f.y3, y4 = f.y4, y5 = f.y5;
    const double xA = f.xA, xB = f.xB, xC = f.xC, f1 = f.f1, f2 = f.f2, f3 = f.f3, f4 = f.f4;
    const Pen pen(d);

    for (double sx : {1.0, -1.0}) {
        const Pen end = pen.Mirrored(sx, 1.0);
        // From the back wall's upper slot on, 0409 and 0410 share the outline.
        const auto upper = [&] {
            // Each slot is SW wide and centred on its fold, hence the steps of s to either side.
            // The path ends at f3 on y5, where DrawClosing continues.
            end.Polyline(kKnife, {f2, y2 - s, xA, y2 - s, xA, y2 + s, f1, y2 + s, f1, y3 - s,
                                  xA, y3 - s, xA, y3 + s, f4, y3 + s, f4, y4 - s, xC, y4 - s,
                                  xC, y4 + s, f3, y4 + s, f3, y5});
        };
        switch (kind) {
            case FolderKind::k0409:
                // Ends on the first point of the shared upper path, so the two form one outline.
                end.Polyline(kKnife,
                             {f1, 0.0, f1, y1 - s, xA, y1 - s, xA, y1 + s, f2, y1 + s, f2, y2 - s});
                upper();
                end.Line(kCrease, xA, 0.0, xA, y1 - s);
                end.Line(kCrease, xB, y1 + s, xB, y2 - s);
                break;
            case FolderKind::k0410:
                // 0410 has no side flaps on the front wall: its edge runs straight up xA, and the
                // bottom's flaps start right at the fold without a slot.
                end.Polyline(kKnife, {xA, 0.0, xA, y1, f2, y1, f2, y2 - s});
                upper();
                end.Line(kCrease, xB, y1, xB, y2 - s);
                break;
            case FolderKind::k0410v2:
                // In this kind the front flap has no side flaps either, so from the slot below y4
                // its edge runs straight along xA.
                end.Polyline(kKnife, {xA, y1 - s, f1, y1 - s, f1, 0.0});
                end.Polyline(kKnife, {xA, y1 - s, xA, y1 + s, f2, y1 + s, f2, y2 - s, xA, y2 - s,
                                      xA, y2 + s, f1, y2 + s, f1, y3 - s, xA, y3 - s, xA, y3 + s,
                                      f4, y3 + s, f4, y4 - s, xA, y4 - s});
                end.Line(kKnife, xA, y5, xA, y4 - s);
                end.Line(kCrease, xA, 0.0, xA, y1 - s);
                end.Line(kCrease, xB, y1 + s, xB, y2 - s);
                break;
        }
        end.Line(kCrease, xA, y2 + s, xA, y3 - s);
        end.Line(kCrease, xC, y3 + s, xC, y4 - s);
        if (kind != FolderKind::k0410v2) end.Line(kCrease, xC, y4 + s, xC, y5);
    }

    // The front edge must be as wide as the outline at y = 0, which is xA where the front wall has
    // no side flaps.
    const double bottomEdge = kind == FolderKind::k0410 ? xA : f1;
    pen.Line(kKnife, -bottomEdge, 0.0, bottomEdge, 0.0);
    pen.Line(kCrease, -xA, y2, xA, y2);
    pen.Line(kCrease, -xA, y3, xA, y3);
    const double lidCrease = kind == FolderKind::k0410v2 ? xA : xC;
    pen.Line(kCrease, -lidCrease, y4, lidCrease, y4);

    // A closing value the dialog never offers (a damaged file) is read as the plain closing.
    const int closing =
        p.Closing == kPostalLock || p.Closing == kThumbCut ? p.Closing : kPlainClosing;
    const LockRowPlan row = closing == kPostalLock ? PostalLockRow(p) : LockRowPlan{};
    // The edge passed on is the half width where the outline stops at y5; another value would
    // leave the blank open or overrun it.
    DrawClosing(pen, f, closing, row, kind == FolderKind::k0410v2 ? xA : f3);

    pen.DimensionChainX(y1 + f.W / 5.0, {-f2, -xB, xB, f2});
    pen.DimensionChainY(0.3 * f.L, {0.0, y1, y2, y3, y4, y5});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, (y1 + y2) / 2.0, false);

    // Neighbours are spaced by one bottom flap and one lid flap, f2 + f4, rather than by twice the
    // wider one.
    PutNest(n.AltV1OffsetX, f2 + f4);
    PutNest(n.AltV1StepX, f2 + f4);
    PutNest(n.AltV1OffsetY, DiePitchY(d, 0));
    PutNest(n.AltV1StepY, DiePitchY(d, 0));
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, f2 + f4);
    PutNest(n.AltV2StepX, f2 + f4);
    PutNest(n.AltV2OffsetY, DiePitchY(d, 0));
    PutNest(n.AltV2StepY, DiePitchY(d, 0));
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 1;
    Put(p.FoldedLength, DieWidth(d, 0));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, f.T);
    p.GluingPoints = 0;
}

void Fefco0409(doc::CVeltranoDoc& d) {
    DrawLidFolder(d, FolderKind::k0409);
}
void Fefco0410(doc::CVeltranoDoc& d) {
    DrawLidFolder(d, FolderKind::k0410);
}
void Fefco0410v2(doc::CVeltranoDoc& d) {
    DrawLidFolder(d, FolderKind::k0410v2);
}

}  // namespace

// The style functions have internal linkage, so this registration is how they are reached from
// outside.
void RegisterFolderStyles(StyleRegistry& r) {
    r.Add("FEFCO 0401", &Fefco0401);
    r.Add("FEFCO 0402", &Fefco0402);
    r.Add("FEFCO 0403", &Fefco0403);
    r.Add("FEFCO 0404", &Fefco0404);
    r.Add("FEFCO 0406", &Fefco0406);
    r.Add("FEFCO 0409", &Fefco0409);
    r.Add("FEFCO 0410", &Fefco0410);
    r.Add("FEFCO 0410 v2", &Fefco0410v2);
}

}  // namespace models::fefco
