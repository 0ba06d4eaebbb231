// Two-piece boxes: a bottom on layer 0 and a lid on layer 1. Glued strip trays (glue flap, four
// panels, one flap row below the body), a double-wall cross-shaped tray with web corners, and
// octagonal tubes closed by octagonal lids.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "doc/TextBox.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

constexpr double kRootHalf = 0.70710678118654752;  // sqrt(1/2)
constexpr double kRoot2 = 1.41421356237309505;

double T(const doc::ModelParams& p) {
    return static_cast<double>(p.Thickness);
}
double Te(const doc::ModelParams& p) {
    return static_cast<double>(p.EffectiveThickness);
}
double OTd(const doc::ModelParams& p) {
    return static_cast<double>(p.OT);
}
// A negative thumb-cut radius (never offered by the dialog) is read as no thumb cut, so the
// lid keeps a closed edge.
double ThumbRadius(const doc::ModelParams& p) {
    return p.TC > 0.0 ? p.TC : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Strip trays

// Crease positions of a four-panel strip: x[0] = GF, x[1..3] the panel creases, x[4] the free
// end (the last panel shortened by half a slot).
struct Strip {
    double x[5] = {};
    bool lengthPanel[4] = {};
    double C1() const { return x[1]; }
    double C2() const { return x[2]; }
    double C3() const { return x[3]; }
    double XE() const { return x[4]; }
};

Strip MakeStrip(const doc::ModelParams& p, double P1, double P2, double P3, double P4,
                bool firstIsLength) {
    Strip s;
    const double panel[4] = {P1, P2, P3, P4};
    const double allowance[4] = {p.PA2, p.PA3, p.PA4, p.PA5};
    s.x[0] = p.GF;
    for (int i = 0; i < 4; ++i) {
        s.x[i + 1] = s.x[i] + panel[i] + allowance[i];
        s.lengthPanel[i] = (i % 2 == 0) == firstIsLength;
    }
    s.x[4] -= p.SW / 2.0;
    return s;
}

// The results of a strip tray on its layer: folded on its second and fourth creases, glued once.
void PutStripResults(doc::CVeltranoDoc& d, int layerCode, const doc::ModelParams& p,
                     const Strip& s) {
    const doc::PieceResults r = doc::ResultsOf(d, layerCode);
    Put(r.FoldedLength, s.C3() - s.C1() + 2.0 * OTd(p));
    Put(r.FoldedWidth, DieHeight(d, layerCode));
    Put(r.FoldedThickness, 3.0 * T(p));
    r.GluingPoints = 1;
}

// The top edge of a strip at yT from GF to XE; with a thumb cut of radius tc > 0 a half circle
// is cut into it about the middle of each L panel (panels 1 and 3).
void ThumbCutTopEdge(const Pen& pen, const Strip& s, double GF, double yT, double tc) {
    if (!(tc > 0.0)) {
        pen.Line(kKnife, GF, yT, s.XE(), yT);
        return;
    }
    const double m1 = (GF + s.C1()) / 2.0, m3 = (s.C2() + s.C3()) / 2.0;
    pen.Line(kKnife, GF, yT, m1 - tc, yT);
    pen.Arc(kKnife, m1, yT, tc, 180.0, 360.0);
    pen.Line(kKnife, m1 + tc, yT, m3 - tc, yT);
    pen.Arc(kKnife, m3, yT, tc, 180.0, 360.0);
    pen.Line(kKnife, m3 + tc, yT, s.XE(), yT);
}

// Levels of a slotted strip tray: W-panel crease yF, L-panel crease yF - SC, top edge yT,
// slot-end arc centre yA, flap tips yL (L panels) and yW (W panels).
struct SlottedLevels {
    double yF = 0, yT = 0, yA = 0, yL = 0, yW = 0;
};

SlottedLevels SlottedLevelsOf(const doc::ModelParams& p, double Lx, double Wx, double Hx,
                              double FA_W, double PA_L) {
    const bool round = p.RoundTo1mm != 0;
    SlottedLevels v;
    v.yF = (Wx + FA_W) / 2.0 + p.FA + p.SC;
    if (round) v.yF = Trunc(v.yF);
    v.yT = v.yF + Hx + p.HA / 2.0;
    if (round) v.yT = Trunc(v.yT);
    v.yA = v.yF - p.SW / 2.0 + p.SE;
    if ((Lx + PA_L) / 2.0 < (Wx + FA_W) / 2.0 + p.SC) {
        v.yW = round ? v.yF - Trunc((Lx + PA_L) / 2.0 + p.FA) : v.yF - p.FA - (Lx + PA_L) / 2.0;
        if (p.FitFlapsToSheet != 0) v.yL = v.yW;
    }
    return v;
}

// The flap row of a slotted strip tray with its slots; squareSlots ends them with a knife at
// yF + SE, otherwise with half circles about yA. Flap creases with the given insets.
void DrawSlottedRow(const Pen& pen, const doc::ModelParams& p, const Strip& s,
                    const SlottedLevels& v, bool squareSlots, double insetW, double insetL) {
    const double r = p.SW / 2.0;
    const double yS = v.yF + p.SE;  // slot end
    const double side = squareSlots ? yS : v.yA;
    if (squareSlots) {
        pen.Line(kKnife, s.x[0], yS, s.x[0] + r, yS);
        for (int i = 1; i <= 3; ++i) pen.Line(kKnife, s.x[i] - r, yS, s.x[i] + r, yS);
    } else {
        pen.Arc(kKnife, s.x[0], v.yA, r, 0.0, 90.0);
        for (int i = 1; i <= 3; ++i) pen.Arc(kKnife, s.x[i], v.yA, r, 0.0, 180.0);
    }
    for (int i = 0; i < 4; ++i) {
        const double tip = s.lengthPanel[i] ? v.yL : v.yW;
        const double xl = s.x[i] + r;
        if (i < 3) {
            const double xr = s.x[i + 1] - r;
            pen.Polyline(kKnife, {xl, side, xl, tip, xr, tip, xr, side});
        } else {
            pen.Polyline(kKnife, {xl, side, xl, tip, s.XE(), tip});
        }
    }
    for (int i = 0; i < 4; ++i) {
        const bool isL = s.lengthPanel[i];
        const double y = isL ? v.yF - p.SC : v.yF;
        const double inset = isL ? insetL : insetW;
        const double x2 = i < 3 ? s.x[i + 1] - inset : s.XE();
        pen.Line(kCrease, s.x[i] + inset, y, x2, y);
    }
    for (int i = 0; i < 4; ++i) pen.Line(kCrease, s.x[i], yS, s.x[i], v.yT);
}

void Fefco0320(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const double t = T(p);
    const double taper = GlueFlapTaper(p.GF);

    // Bottom.
    d.m_nCurrentLayer = 0;
    {
        const Pen pen(d);
        const int fw = NormalFirstWall(p.FirstWall);
        const double FA_W = fw == 0 ? p.FlapAllowance : p.PA4;
        const double PA_L = fw == 0 ? p.PA2 : p.PA3;
        const std::array<double, 4> seq = PanelSequence(fw, p.L, p.W);
        const Strip s = MakeStrip(p, seq[0], seq[1], seq[2], seq[3], fw == 0);
        const SlottedLevels v = SlottedLevelsOf(p, p.L, p.W, p.H, FA_W, PA_L);
        const double yK = fw == 0 ? (p.W + p.FlapAllowance) / 2.0 + p.SC : (p.W + p.PA4) / 2.0;
        const bool square = p.SlotType == 1;  // any other value is read as rounded slots
        const int st = square ? 1 : 0;

        DrawGlueFlapEdge(pen, p.GF, taper, v.yF + p.SE, v.yT);
        pen.Line(kKnife, p.GF, v.yT, s.XE(), v.yT);
        pen.Polyline(kKnife, {s.XE(), v.yT, s.XE(), yK, s.XE(), s.lengthPanel[3] ? v.yL : v.yW});
        DrawSlottedRow(pen, p, s, v, square, CreaseInset(p.SW, p.SE, st),
                       StepCreaseInset(p.SW, p.SE, p.SC, st));

        const double yBase = (p.W + FA_W) / 2.0;
        pen.DimensionChainX(yBase + p.H / 5.0, {0.0, p.GF, s.C1(), s.C2(), s.C3(), s.XE()});
        pen.Dimension(s.C1(), yBase + 0.8 * p.H, s.C3(), yBase + 0.8 * p.H);
        const double lx = fw == 0 ? s.C3() - p.L / 5.0 : s.XE() - p.L / 5.0;
        const double wx = fw == 0 ? s.XE() - p.W / 5.0 : s.C3() - p.W / 5.0;
        pen.DimensionChainY(lx, {v.yL, v.yF - p.SC, v.yT});
        pen.DimensionChainY(wx, {v.yW, v.yF, v.yT});
        BottomOverallDimensions(d);
        const double symX = fw == 0 ? (s.C2() + s.C3()) / 2.0 : (s.C1() + s.C2()) / 2.0;
        DirectionSymbol(d, symX, (v.yT + v.yA) / 2.0);

        PutNest(n.AltV1OffsetX, s.XE());
        PutNest(n.AltV1OffsetY, 2.0 * v.yT);
        PutNest(n.AltV1StepY, -2.0 * v.yL);
        PutNest(n.PitchX, DiePitchX(d, 0));
        PutNest(n.PitchY, DiePitchY(d, 0));
        PutNest(n.AltV2OffsetX, 2.0 * s.C2());
        PutNest(n.AltV2OffsetY, 2.0 * v.yT);
        PutNest(n.AltV2StepY, -v.yL - v.yW);
        n.AlternateAlongY = 1;
        n.GapMode = 0;
        n.OptimalSet = 2;
        PutStripResults(d, 0, p, s);
    }

    // Lid: the bottom's construction from the lid's sizes with the allowances of the length-first
    // sequence, always with rounded slot ends.
    d.m_nCurrentLayer = 1;
    const Pen pen(d);
    const double Ll = p.L + 2.0 * t + p.LidLengthCorrection;
    // The lid's glue flap lies inside one of its long walls: the long walls stand a board
    // farther apart, so that the flap's board lies beside the tray's wall, not in it.
    const double Wl = p.W + 3.0 * t + p.LidWidthCorrection;
    const Strip s = MakeStrip(p, Ll, Wl, Ll, Wl, true);
    const SlottedLevels v = SlottedLevelsOf(p, Ll, Wl, p.H2, p.FlapAllowance, p.PA2);

    DrawGlueFlapEdge(pen, p.GF, taper, v.yF + p.SE, v.yT);
    ThumbCutTopEdge(pen, s, p.GF, v.yT, ThumbRadius(p));
    pen.Polyline(kKnife, {s.XE(), v.yT, s.XE(), (Wl + p.FlapAllowance) / 2.0 + p.SC, s.XE(), v.yW});
    DrawSlottedRow(pen, p, s, v, false, CreaseInset(p.SW, p.SE, 0),
                   StepCreaseInset(p.SW, p.SE, p.SC, 0));

    pen.DimensionChainX((Wl + p.FlapAllowance) / 2.0 + p.H2 / 5.0,
                        {0.0, p.GF, s.C1(), s.C2(), s.C3(), s.XE()});
    pen.DimensionChainY(s.C3() - p.L / 5.0, {v.yL, v.yF - p.SC, v.yT});
    pen.DimensionChainY(s.XE() - p.W / 5.0, {v.yW, v.yF, v.yT});
    d.AddLidOverallDimensions();
    DirectionSymbol(d, (s.C2() + s.C3()) / 2.0, (v.yT + v.yA) / 2.0);

    const Die d1 = DieOf(d, 1);
    PutDie(n.LidAltV1OffsetX, d1, d1.maxX);
    PutDie(n.LidAltV1StepX, d1, d1.Width());
    PutDie(n.LidAltV1OffsetY, d1, 2.0 * d1.maxY);
    PutNest(n.LidAltV1StepY, -2.0 * v.yL);
    PutNest(n.LidAltV2OffsetX, 2.0 * s.C2());
    PutDie(n.LidAltV2StepX, d1, d1.Width());
    PutDie(n.LidAltV2OffsetY, d1, 2.0 * d1.maxY);
    PutNest(n.LidAltV2StepY, p.W == p.L ? -v.yL - v.yW : -2.0 * v.yL);
    n.LidAlternateAlongY = 1;
    n.OptimalSet = 2;
    n.LidOptimalSet = 2;
    PutStripResults(d, 1, p, s);
}

// One piece of the interlocking or slotted-floor trays: P, Q the piece's length and width, h its
// height; lid pieces get the thumb-cut top edge.
struct FloorPiece {
    double P = 0, Q = 0, h = 0;
    bool lid = false;
};

struct FloorLevels {
    Strip s;
    double yC = 0, yT = 0, d = 0;
};

FloorLevels FloorLevelsOf(const doc::ModelParams& p, const FloorPiece& piece) {
    FloorLevels v;
    v.s = MakeStrip(p, piece.P, piece.Q, piece.P, piece.Q, true);
    v.yC = (piece.Q + p.FlapAllowance) / 2.0;
    v.yT = v.yC + piece.h + p.HA / 2.0 + p.SC;
    v.d = p.L / 4.0 <= p.W / 2.0 ? p.L / 4.0 : p.W / 2.0;
    return v;
}

// Glue flap, top edge and the upper part of the free end, the vertical creases.
void DrawFloorBody(const Pen& pen, const doc::ModelParams& p, const FloorPiece& piece,
                   const FloorLevels& v) {
    const Strip& s = v.s;
    DrawGlueFlapEdge(pen, p.GF, GlueFlapTaper(p.GF), v.yC, v.yT);
    if (piece.lid)
        ThumbCutTopEdge(pen, s, p.GF, v.yT, ThumbRadius(p));
    else
        pen.Line(kKnife, p.GF, v.yT, s.XE(), v.yT);
    pen.Line(kKnife, s.XE(), v.yT, s.XE(), v.yC);
    for (int i = 0; i < 4; ++i) pen.Line(kCrease, s.x[i], v.yC, s.x[i], v.yT);
}

void FloorFinish(doc::CVeltranoDoc& d, const FloorPiece& piece, const FloorLevels& v) {
    if (piece.lid)
        d.AddLidOverallDimensions();
    else
        BottomOverallDimensions(d);
    DirectionSymbol(d, (v.s.C2() + v.s.C3()) / 2.0, (v.yT + v.yC) / 2.0);
}

// Returns yD, the tip of the W panels' flaps.
double DrawInterlockingPiece(doc::CVeltranoDoc& doc, const doc::ModelParams& p,
                             const FloorPiece& piece, const FloorLevels& v) {
    const Pen pen(doc);
    const Strip& s = v.s;
    const double t = T(p), e = Te(p), O = p.O, d = v.d, yC = v.yC;
    const double C1 = s.C1(), C2 = s.C2(), C3 = s.C3(), XE = s.XE(), GF = p.GF;
    const double yD = yC - p.L / 2.0 >= -O ? yC - p.L / 2.0 : -O;
    DrawFloorBody(pen, p, piece, v);
    pen.Polyline(kKnife, {GF,
                          yC,
                          GF + e,
                          yC,
                          GF + e,
                          -O,
                          GF + d - t / 2.0,
                          -O,
                          GF + d - t / 2.0,
                          0.0,
                          C1 - d + t / 2.0,
                          0.0,
                          C1 - d + t / 2.0,
                          -O,
                          C1 - e,
                          -O,
                          C1 - e,
                          yC,
                          C1,
                          yC});
    pen.Polyline(kKnife, {C1, yC, C2 - p.W / 2.0, yC - d + t, C2 - p.W / 2.0, yD, C2 - e, yD,
                          C2 - e, yC, C2, yC});
    pen.Polyline(kKnife, {C2, yC, C2 + d + t / 2.0, 0.0, C2 + d + t / 2.0, -O, C3 - d - t / 2.0, -O,
                          C3 - d - t / 2.0, 0.0, C3, yC});
    pen.Polyline(kKnife, {XE, yC, C3 + p.W / 2.0, yC - d + t, C3 + p.W / 2.0, yD, C3 + e, yD,
                          C3 + e, yC, C3, yC});
    pen.Line(kCrease, GF + e, yC, C1 - e, yC);
    pen.Line(kCrease, C1, yC, C2 - e, yC);
    pen.Line(kCrease, C2, yC, C3, yC);
    pen.Line(kCrease, C3 + e, yC, XE, yC);
    pen.DimensionChainX(yC + piece.h / 5.0, {0.0, GF, C1, C2, C3, XE});
    pen.DimensionChainY(C1 - p.L / 5.0, {-O, yC, v.yT});
    FloorFinish(doc, piece, v);
    return yD;
}

// The nesting values and results the pieces of both floors share: v1 from the free end, turned
// above the top edge, v2 from the middle crease, alternating along y; the lid's copies step by
// its die's width. The steps along y and v2's offset across are the floor's.
doc::SampleNesting PutFloorPieceNesting(doc::CVeltranoDoc& d, const doc::ModelParams& p,
                                        const FloorPiece& piece, const FloorLevels& v) {
    const int layerCode = piece.lid ? 1 : 0;
    const doc::SampleNesting s = doc::NestingOf(d, layerCode);
    PutNest(s.AltV1OffsetX, v.s.XE());
    PutNest(s.AltV1OffsetY, 2.0 * v.yT);
    PutNest(s.AltV2OffsetX, 2.0 * v.s.C2());
    if (piece.lid) {
        const Die die = DieOf(d, layerCode);
        PutDie(s.AltV1StepX, die, die.Width());
        PutDie(s.AltV2StepX, die, die.Width());
    }
    s.AlternateAlongY = 1;
    s.OptimalSet = 2;
    PutStripResults(d, layerCode, p, v.s);
    return s;
}

FloorPiece BottomPiece(const doc::ModelParams& p) {
    return {p.L, p.W, p.H, false};
}
FloorPiece LidPiece(const doc::ModelParams& p) {
    const double t = T(p);
    return {p.L + 2.0 * t + p.LidLengthCorrection, p.W + 2.0 * t + p.LidWidthCorrection, p.H2,
            true};
}

// 0321 and 0321 v2: the bottom piece on layer 0 with the sheet's pitches, the lid piece on
// layer 1, each drawn with its nesting values and results by makePiece.
using FloorPieceMaker = void (*)(doc::CVeltranoDoc&, const doc::ModelParams&, const FloorPiece&);
void FloorStyle(doc::CVeltranoDoc& d, FloorPieceMaker makePiece) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    makePiece(d, p, BottomPiece(p));
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    n.GapMode = 0;
    makePiece(d, p, LidPiece(p));
}

// An interlocking piece on its layer with its nesting values and results: v2 turned on the die
// box, its step the longer one where the W flaps reach past the other piece's tongues.
void InterlockingPiece(doc::CVeltranoDoc& d, const doc::ModelParams& p, const FloorPiece& piece) {
    d.m_nCurrentLayer = piece.lid ? 1 : 0;
    const FloorLevels v = FloorLevelsOf(p, piece);
    const double yD = DrawInterlockingPiece(d, p, piece, v);
    const double O = p.O;
    const bool v2Deep = piece.lid ? piece.Q + v.d > p.L : v.d + p.W + T(p) / 2.0 > p.L;
    const doc::SampleNesting s = PutFloorPieceNesting(d, p, piece, v);
    const Die die = DieOf(d, piece.lid ? 1 : 0);
    PutNest(s.AltV1StepY, v.d + p.W + T(p) / 2.0 > p.L + p.GF ? O - yD : 2.0 * O);
    PutDie(s.AltV2OffsetY, die, 2.0 * die.maxY);
    PutNest(s.AltV2StepY, v2Deep ? O - yD : 2.0 * O);
}

void Fefco0321(doc::CVeltranoDoc& d) {
    FloorStyle(d, &InterlockingPiece);
}

// Returns yB, the tip of the W panels' flaps.
double DrawSlottedFloorPiece(doc::CVeltranoDoc& doc, const doc::ModelParams& p,
                             const FloorPiece& piece, const FloorLevels& v) {
    const Pen pen(doc);
    const Strip& s = v.s;
    const double t = T(p), O = p.O, d = v.d, yC = v.yC, r = p.SW / 2.0;
    const double C1 = s.C1(), C2 = s.C2(), C3 = s.C3(), XE = s.XE(), GF = p.GF;
    double yB;
    if (piece.lid)
        yB = p.L / 2.0 + 2.0 * t < piece.Q ? yC - (p.L / 2.0 + t) : yC - piece.Q;
    else
        yB = p.L / 2.0 < p.W ? yC - p.L / 2.0 : yC - p.W;
    const double yP = yC - piece.Q;
    // The floor flap closes between the W panels' flaps, which may lie doubled on their walls:
    // its sides stand in from the creases by a board at least, else by half the slot.
    const double f = std::max(r, t);

    DrawFloorBody(pen, p, piece, v);
    pen.Line(kKnife, XE, yC, XE, yB);
    pen.Polyline(kKnife, {GF, yC, GF + f, yC, GF + f, yP, C1 - f, yP, C1 - f, yC, C1 + r, yC});
    pen.Polyline(kKnife,
                 {GF + d, 0.0, C1 - d, 0.0, C1 - d, -3.0 * t, GF + d, -3.0 * t, GF + d, 0.0});
    pen.Line(kPerforation, GF + f, yC, GF + d, 0.0);
    pen.Line(kPerforation, C1 - f, yC, C1 - d, 0.0);
    pen.Polyline(kKnife, {C1 + r, yC, C1 + r, yB, C2 - r, yB, C2 - r, yC, C2 + r, yC});
    pen.Polyline(kKnife, {C2 + r, yC, C2 + r, yC - O / 2.0, C2 + d + t / 2.0, 0.0, C2 + d + t / 2.0,
                          -O, C3 - d - t / 2.0, -O, C3 - d - t / 2.0, 0.0, C3 - r, yC - O / 2.0,
                          C3 - r, yC, C3 + r, yC});
    pen.Polyline(kKnife, {C3 + r, yC, C3 + r, yB, XE, yB});
    pen.Line(kCrease, GF + f, yC, C1 - f, yC);
    pen.Line(kCrease, C1 + r, yC, C2 - r, yC);
    pen.Line(kCrease, C2 + r, yC, C3 - r, yC);
    pen.Line(kCrease, C3 + r, yC, XE, yC);
    pen.DimensionChainX(yC + piece.h / 5.0, {0.0, GF, C1, C2, C3, XE});
    pen.DimensionChainY(C1 - p.L / 5.0, {yP, yC, v.yT});
    pen.DimensionChainY(XE - p.W / 5.0, {yB, yC, v.yT});
    FloorFinish(doc, piece, v);
    return yB;
}

// The first step of copies stacked along y: Wx - yC + O, or Wx - yC - yB when the W flaps reach
// below the tongue or the tongue clears the first flap.
double SlottedFloorStepY(const doc::CVeltranoDoc& d, const doc::ModelParams& p, int layer,
                         double Wx, const FloorLevels& v, double yB) {
    const Die die = DieOf(d, layer);
    const double t = T(p);
    bool deep = yB < -p.O;
    if (!deep && yB > -p.O && die.ok)
        deep = die.maxX - (v.s.C3() - v.d - t / 2.0) >= v.s.C1() - p.SW / 2.0;
    return deep ? Wx - v.yC - yB : Wx - v.yC + p.O;
}

// A slotted-floor piece on its layer with its nesting values and results: v2 turned above the
// top edge.
void SlottedFloorPiece(doc::CVeltranoDoc& d, const doc::ModelParams& p, const FloorPiece& piece) {
    d.m_nCurrentLayer = piece.lid ? 1 : 0;
    const FloorLevels v = FloorLevelsOf(p, piece);
    const double yB = DrawSlottedFloorPiece(d, p, piece, v);
    const doc::SampleNesting s = PutFloorPieceNesting(d, p, piece, v);
    PutNest(s.AltV1StepY, SlottedFloorStepY(d, p, piece.lid ? 1 : 0, piece.Q, v, yB));
    PutNest(s.AltV2OffsetY, 2.0 * v.yT);
    PutNest(s.AltV2StepY, piece.Q - v.yC - yB);
}

void Fefco0321v2(doc::CVeltranoDoc& d) {
    FloorStyle(d, &SlottedFloorPiece);
}

// ---------------------------------------------------------------------------------------------
// Double-wall tray with web corners, centred on the floor.

void DrawWebCornerTray(doc::CVeltranoDoc& d, const doc::ModelParams& p, double P, double Q,
                       double h, double tc) {
    const double t = T(p), e0 = Te(p), ot = OTd(p), tfh = p.TFH;
    const double hr = h / kRoot2;
    double c = hr, e = hr;
    const bool notched = Q / 2.0 < hr;
    if (notched) {
        c = Q / 2.0;
        e = hr + (hr - Q / 2.0) * (kRoot2 - 1.0);
        if (e - c < 2.0) e = c + 2.0;
    }
    const double xA = P / 2.0 + e0 + 3.0 * t, xA2 = P / 2.0 + ot;
    const double xB = xA + h + e0 - ot, xC = xB + 2.0 * t + 2.0 * e0;
    const double xD = xC + h - 2.0 * ot, xF = xD + tfh;
    const double yA = Q / 2.0 + e0 + t, yA2 = Q / 2.0 + ot;
    const double yB = yA + h + e0 - ot, yC = yB + 2.0 * e0;
    const double yD = yC + h - 2.0 * ot, yE = yD + tfh;
    const Pen pen(d);

    for (double m : {1.0, -1.0}) {
        const Pen end = pen.Mirrored(m, 1.0);
        end.Line(kCrease, xA, -yA, xA, yA);
        end.Line(kCrease, xB, -yA2, xB, yA2);
        end.Line(kCrease, xC, -yA2, xC, yA2);
        end.Line(kCutCrease, xD, -yA2, xD, yA2);
        end.Line(kKnife, xF, -(yA2 - tfh), xF, yA2 - tfh);

        const Pen side = pen.Mirrored(1.0, m);
        side.Line(kCrease, -xA, yA, xA, yA);
        if (tc > 0.0) {
            for (double y : {yB, yC}) {
                side.Line(kCrease, -xA2, y, -tc, y);
                side.Line(kCrease, tc, y, xA2, y);
            }
            side.Arc(kKnife, 0.0, yB, tc, 180.0, 360.0);
            side.Arc(kKnife, 0.0, yC, tc, 0.0, 180.0);
            side.Line(kKnife, -tc, yB, -tc, yC);
            side.Line(kKnife, tc, yB, tc, yC);
        } else {
            side.Line(kCrease, -xA2, yB, xA2, yB);
            side.Line(kCrease, -xA2, yC, xA2, yC);
        }
        side.Line(kCutCrease, -xA2, yD, xA2, yD);
        side.Line(kKnife, -(xA2 - tfh), yE, xA2 - tfh, yE);
    }
    for (double mx : {1.0, -1.0}) {
        for (double my : {1.0, -1.0}) {
            const Pen q = pen.Mirrored(mx, my);
            q.Polyline(kKnife, {xA, yB - t / 2.0, xA2, yB, xA2, yD, xA2 - tfh, yE});
            q.Polyline(kKnife, {xB - t / 2.0, yA, xB, yA2, xD, yA2, xF, yA2 - tfh});
            q.Line(kCrease, xA, yA, xA, yB - t / 2.0);
            q.Line(kCrease, xA, yA, xB - t / 2.0, yA);
            q.Line(kKnife, xB - t / 2.0, yA, xA + e, yA + c);
            if (notched) q.Polyline(kKnife, {xA + e, yA + c, xA + c, yA + c, xA + c, yA + e});
            q.Line(kKnife, xA + c, yA + e, xA, yB - t / 2.0);
            q.Line(kCutCrease, xA, yA, xA + c, yA + c);
        }
    }
    pen.DimensionChainX(-0.3 * p.W, {-xF, -xD, -xC, -xB, -xA, xA, xB, xC, xD, xF});
    pen.DimensionChainY(0.3 * p.L, {-yE, -yD, -yC, -yB, -yA, yA, yB, yC, yD, yE});
    d.AddOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0, false);
}

void Fefco0323(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double t = T(p), ot = OTd(p);

    d.m_nCurrentLayer = 0;
    DrawWebCornerTray(d, p, p.L, p.W, p.H, 0.0);
    d.m_nCurrentLayer = 1;
    DrawWebCornerTray(d, p, p.L + 7.0 * t + 2.0 * ot + p.LidLengthCorrection,
                      p.W + 3.0 * t + 2.0 * ot + p.LidWidthCorrection, p.H2, ThumbRadius(p));

    PutStackedTrays(d);
    PutDieResults(d, 0, t, 0);
    PutDieResults(d, 1, t, 0);
}

// ---------------------------------------------------------------------------------------------
// Octagonal tubes and lids

constexpr double kTubePanelFactor = 0.4142129;
constexpr double kLidSideFactor = 0.41420859;

double TubePanel(const doc::ModelParams& p) {
    return (p.L + p.FlapAllowance) * kTubePanelFactor;
}

void DrawOctagonalTube(doc::CVeltranoDoc& d, const doc::ModelParams& p) {
    const Pen pen(d);
    const double pw = TubePanel(p), H = p.H, GF = p.GF;
    const double XR = 8.0 * pw + GF - T(p);
    pen.Line(kKnife, 0.0, 0.0, 0.0, H);
    pen.Line(kKnife, XR, 0.0, XR, H);
    pen.Line(kKnife, 0.0, 0.0, XR, 0.0);
    pen.Line(kKnife, 0.0, H, XR, H);
    std::vector<double> chain{0.0};
    for (int k = 0; k < 8; ++k) {
        pen.Line(kCrease, GF + k * pw, 0.0, GF + k * pw, H);
        chain.push_back(GF + k * pw);
    }
    chain.push_back(XR);
    pen.DimensionChainX(H / 5.0, chain);
    BottomOverallDimensions(d);
    DirectionSymbol(d, GF + 3.5 * pw, H / 2.0);
}

// The lid's "2 pcs." note: height the greater of 10 and ceil(L/5), centred at (0, L/4 - h/2).
void PieceCountNote(doc::CVeltranoDoc& d, double L, double pieceCount) {
    double h = std::ceil(L / 5.0);
    if (!(h > 10.0)) h = 10.0;
    double count = Trunc(Finite(pieceCount, 0.0));
    count = std::clamp(count, -2147483648.0, 2147483647.0);
    const std::string text = std::to_string(static_cast<long long>(count)) + " pcs.";
    if (!d.AddText(kDescription, 0.0, L / 4.0 - h / 2.0, 0.0, h, 0, 1, text)) return;
    if (doc::CNapis* t = d.GetText(d.GetTextCount() - 1)) doc::UpdateTextBox(*t, &d);
}

// Note, dimension lines across the octagon (creases at +-yc, edges at +-ye), overall dimensions.
void OctagonLidFinish(doc::CVeltranoDoc& d, const doc::ModelParams& p, double yc, double ye) {
    PieceCountNote(d, p.L, p.PieceCount2);
    const Pen pen(d);
    pen.DimensionChainX(-p.L / 10.0, {-ye, -yc, yc, ye});
    pen.DimensionChainY(p.L / 10.0, {-ye, -yc, yc, ye});
    d.AddLidOverallDimensions();
}

double OctagonLidSize(const doc::ModelParams& p) {
    return p.L + p.FlapAllowance + p.LidLengthCorrection;
}

// A line drawn as given and once more with x and y exchanged.
void LineAndSwapped(const Pen& pen, int kind, double x1, double y1, double x2, double y2) {
    pen.Line(kind, x1, y1, x2, y2);
    pen.Line(kind, y1, x1, y2, x2);
}

void DrawOctagonLid0350(doc::CVeltranoDoc& d, const doc::ModelParams& p) {
    const double t = T(p), P = OctagonLidSize(p), k = kRootHalf, r = p.SW / 2.0;
    const double R = P / 2.0 + t;
    const double s = R * kLidSideFactor;
    const double yF = R + p.SC;
    const double yE = yF + p.H2 + t / 2.0;
    // Where SC reaches past the slot end's rounding (SC above half a slot) the crease meets the
    // slot's straight side, half a slot from the side's end.
    const double chord2 = r * r - (r - p.SC) * (r - p.SC);
    const double u = t >= p.SC && p.SC <= r && chord2 >= 0.0 ? s - std::sqrt(chord2) : s - r;
    const double g = 2.0 * (P / 2.0 + 1.5 * t + p.H2) * k - yE;
    const double wall = (t / 2.0 + p.H2) * k;
    // Without cut-back walls the slot's long side runs to the free edge itself: stopping it at a
    // whole millimetre would leave a gap in the outline.
    int mode = 0;
    double m = yE;
    if (s - 1.0 < (yE - R - r) * k) {
        if (g - s > yE - R - (s - 1.0) / k) {
            mode = 2;
            m = Trunc(yE - g + s + r);
        } else {
            mode = 1;
            m = Trunc(r + R + (s - 1.0) / k);
        }
    }
    const double Qx = (m - R - r) / 2.0 + R + wall;
    const double Qy = wall + s - (m - R - r) / 2.0;
    const Pen pen(d);

    for (double mm : {1.0, -1.0}) {
        const Pen end = pen.Mirrored(mm, 1.0);
        end.Line(kCrease, yF, -u, yF, u);
        end.Line(kKnife, yE, -(s - r), yE, s - r);
        const Pen side = pen.Mirrored(1.0, mm);
        side.Line(kCrease, -u, yF, u, yF);
        side.Line(kKnife, -(s - r), yE, s - r, yE);
    }
    for (double mx : {1.0, -1.0}) {
        for (double my : {1.0, -1.0}) {
            const Pen q = pen.Mirrored(mx, my);
            q.Line(kCrease, R, s, s, R);
            LineAndSwapped(q, kKnife, r + R, r + s, m, r + s);
            LineAndSwapped(q, kKnife, r + R, s - r, yE, s - r);
            LineAndSwapped(q, kKnife, r + R, r + s, R, s);
            q.Arc(kKnife, R + r, s, r, 180.0, 270.0);
            q.Arc(kKnife, s, R + r, r, 180.0, 270.0);
            if (mode != 0) {
                q.Line(kKnife, m, r + s, Qx, Qy);
                q.Line(kKnife, r + s, m, Qy, Qx);
                q.Line(kKnife, Qx, Qy, Qy, Qx);
            } else {
                q.Line(kKnife, yE, g, g, yE);
                q.Line(kKnife, yE, r + s, yE, g);
                q.Line(kKnife, g, yE, r + s, yE);
            }
            q.Line(kCrease, r + R, r + s, wall + R, wall + s);
            q.Line(kCrease, r + s, r + R, wall + s, wall + R);
        }
    }
    OctagonLidFinish(d, p, yF, yE);
}

void DrawOctagonLid0351(doc::CVeltranoDoc& d, const doc::ModelParams& p) {
    const double t = T(p), e = Te(p), ot = OTd(p), P = OctagonLidSize(p), k = kRootHalf;
    const double lll = p.LidLLL, sc = p.SC, H2 = p.H2;
    const double R = P / 2.0 + t;
    const double yE = R + H2 - ot;
    const double q = (P / 2.0 + 3.0 * t) * k;
    const double a1 = k * sc + R, a2 = 2.0 * q - a1;
    const double l1 = q + k * lll / 2.0, l2 = q - k * lll / 2.0;
    const double w = a2 - k * sc;
    const double b1 = (e + H2 - ot) * k + a1, b2 = (e + H2 - ot) * k + a2;
    const double c1 = (2.0 * e + t) * k + b1, c2 = (2.0 * e + t) * k + b2;
    const double d1 = (H2 - ot) * k + c1, d2 = (H2 - ot) * k + c2;
    const double t1 = (d1 + d2) / 2.0 + k * lll / 2.0, t2 = (d1 + d2) / 2.0 - k * lll / 2.0;
    const double t1p = t1 + k * t, t2p = t2 + 2.0 * k * t;
    const double K = (2.0 * t + e) * k;
    const double reach = w + yE - R;
    const Pen pen(d);

    for (double mm : {1.0, -1.0}) {
        const Pen end = pen.Mirrored(mm, 1.0);
        end.Line(kCrease, R, -w, R, w);
        end.Line(kKnife, yE, -reach, yE, reach);
        const Pen side = pen.Mirrored(1.0, mm);
        side.Line(kCrease, -w, R, w, R);
        side.Line(kKnife, -reach, yE, reach, yE);
    }
    for (double mx : {1.0, -1.0}) {
        for (double my : {1.0, -1.0}) {
            const Pen c = pen.Mirrored(mx, my);
            LineAndSwapped(c, kCrease, R, w, yE, w);
            LineAndSwapped(c, kKnife, R, w, d1, d2);
            c.Line(kCrease, a1, a2, l1, l2);
            c.Line(kCrease, a2, a1, l2, l1);
            c.Line(kCrease, b1, b2, b2, b1);
            c.Line(kCrease, c1, c2, c2, c1);
            c.Line(kKnife, l1, l2, l2, l1);
            c.Line(kKnife, l1, l2, l1 - K, l2 - K);
            c.Line(kKnife, l2, l1, l2 - K, l1 - K);
            c.Line(kKnife, l1 - K, l2 - K, l2 - K, l1 - K);
            c.Polyline(kKnife, {d1, d2, t1, t2, t1p, t2p, t2p, t1p});
            c.Polyline(kKnife, {d2, d1, t2, t1, t2p, t1p});
        }
    }
    OctagonLidFinish(d, p, R, yE);
}

void OctagonResults(doc::CVeltranoDoc& d, doc::ModelParams& p, doc::NestingData& n) {
    const Die d0 = DieOf(d, 0), d1 = DieOf(d, 1);
    PutDie(n.AltV1OffsetX, d0, d0.maxX);
    PutNest(n.AltV1OffsetY, 2.0 * p.H);
    PutNest(n.AltV1StepY, 0.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutDie(n.AltV2OffsetX, d0, d0.maxX);
    PutNest(n.AltV2OffsetY, 2.0 * p.H);
    PutNest(n.AltV2StepY, 0.0);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 1;
    Put(p.FoldedLength, 4.0 * TubePanel(p) + 2.0 * OTd(p));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, 3.0 * T(p));
    p.GluingPoints = 1;
    PutTurnedAlongY(doc::NestingOf(d, doc::layer::Lid), d1, 0.0, 2.0 * d1.maxY, true);
    PutDieResults(d, 1, T(p), 0);
}

void OctagonStyle(doc::CVeltranoDoc& d,
                  void (*drawLid)(doc::CVeltranoDoc&, const doc::ModelParams&)) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    p.PieceCount1 = 1;
    p.PieceCount2 = 2;
    d.m_nCurrentLayer = 0;
    DrawOctagonalTube(d, p);
    d.m_nCurrentLayer = 1;
    drawLid(d, p);
    OctagonResults(d, p, n);
}

void Fefco0350(doc::CVeltranoDoc& d) {
    OctagonStyle(d, &DrawOctagonLid0350);
}
void Fefco0351(doc::CVeltranoDoc& d) {
    OctagonStyle(d, &DrawOctagonLid0351);
}

}  // namespace

void RegisterTwoPieceTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0320", &Fefco0320);
    r.Add("FEFCO 0321", &Fefco0321);
    r.Add("FEFCO 0321 v2", &Fefco0321v2);
    r.Add("FEFCO 0323", &Fefco0323);
    r.Add("FEFCO 0350", &Fefco0350);
    r.Add("FEFCO 0351", &Fefco0351);
}

}  // namespace models::fefco
