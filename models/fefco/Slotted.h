#pragma once
#include <array>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "doc/Pen.h"
#include "doc/Points.h"

namespace doc {
class CVeltranoDoc;
struct ModelParams;
struct LayerExtents;
struct SampleNesting;
}  // namespace doc

namespace models::fefco {

// The line kinds the styles draw: doc::kind's, under the short names of the formulas.
inline constexpr int kKnife = doc::kind::Knife;
inline constexpr int kCrease = doc::kind::Crease;
inline constexpr int kPerforation = doc::kind::Perforation;
inline constexpr int kCutCrease = doc::kind::CutCrease;
inline constexpr int kDescription = doc::kind::Description;

// tan 15 degrees as the styles write it: to seven decimals, and to eight in a few styles' dust
// flaps (doc/Points.h).
using doc::kTan15Rounded7;
using doc::kTan15Rounded8;

// ---------------------------------------------------------------------------------------------
// Numbers

// Truncation toward zero, back to double; safe for any value (no integer overflow).
double Trunc(double x);
// v when finite, else fallback.
double Finite(double v, double fallback);
bool AllFinite(std::initializer_list<double> values);
// The angles of an anticlockwise arc from start to end once mirrored by sx and sy (each +1 or
// -1): mirroring in x maps (start, end) to (180 - end, 180 - start), in y to (-end, -start); the
// arc stays anticlockwise.
void MirrorArcAngles(double sx, double sy, double& start, double& end);

// ---------------------------------------------------------------------------------------------
// Pen: the document's pen (doc/Pen.h) as the FEFCO styles draw with it, through the current
// layer's adders (AddLine, AddArc, AddDimension), arcs mirrored by MirrorArcAngles.
class Pen : public doc::PenFor<Pen, doc::PenLayer::Current, MirrorArcAngles> {
  public:
    using PenFor::PenFor;
};

// ---------------------------------------------------------------------------------------------
// The pieces of the slotted family. Frame: the glue flap's free edge on x = 0, panels to the
// right, the body's horizontal centre line on y = 0; s = -1 is the lower flap row, +1 the upper.

// PanelSequence: P1..P4 are L, W, L, W for FirstWall 0 and W, L, W, L for 1. Any other value
// (a damaged file) is taken as 0.
int NormalFirstWall(int firstWall);
bool IsLengthPanel(int firstWall, int i);  // i = 0..3
double PanelWidth(int firstWall, int i, double L, double W);
// P1..P4 of the sequence.
std::array<double, 4> PanelSequence(int firstWall, double L, double W);

// HalfHeight h = (H + HA)/2; with RoundTo1mm trunc(H + HA)/2.
double HalfHeight(double H, double HA, bool roundTo1mm);
// The same with the truncated sum halved to a whole number (trunc(trunc(H + HA)/2)).
double HalfHeightWhole(double H, double HA, bool roundTo1mm);

// CreaseInset a: half-width of a slot at the height of its crease (SE beyond the slot end).
double CreaseInset(double SW, double SE, int slotType);
// StepCreaseInset b: the same at SC further out.
double StepCreaseInset(double SW, double SE, double SC, int slotType);
// GlueFlapTaper t = GF x tan 15.
double GlueFlapTaper(double GF);

// FlapDepthRule: tips of the L-panel and W-panel flaps measured from the body's centre line.
struct FlapTips {
    double TL = 0.0;
    double TW = 0.0;
    bool limited = false;  // the W flaps were limited by half the length
};
FlapTips FlapDepthRule(double H, double HA, double L, double W, double FA_W, double PA_L, double SC,
                       double FA, bool roundTo1mm, bool fitFlapsToSheet);

// The body of a regular slotted blank: glue flap and 2 or 4 panels.
struct SlottedBlank {
    int firstWall = 0;  // 0 or 1
    int slotType = 0;   // as read: 0 round, 1 square, others draw no flap outline
    int panelCount = 4;
    double GF = 0.0, SW = 0.0, SE = 0.0, SC = 0.0;
    double panel[4] = {};      // P1..P4 (only panelCount used)
    bool lengthPanel[4] = {};  // L panel?
    double x[5] = {};          // x[0] = GF, x[1] = Crease1X, ... x[panelCount] = EndX
    double h = 0.0;            // HalfHeight
    double a = 0.0, b = 0.0;   // CreaseInset, StepCreaseInset
    double t = 0.0;            // GlueFlapTaper

    double Crease1X() const { return x[1]; }
    double Crease2X() const { return x[2]; }  // 4 panels only (EndX of a 2-panel blank)
    double Crease3X() const { return x[3]; }  // 4 panels only
    double EndX() const { return x[panelCount]; }
    double SlotEndY() const { return h - SE; }
    double SlotArcY() const { return h - SE + SW / 2.0; }
    // StepCrease: crease height of panel i (h + SC for L panels, h for W panels) and inset.
    double CreaseY(int i) const { return lengthPanel[i] ? h + SC : h; }
    double Inset(int i) const { return lengthPanel[i] ? b : a; }
};

// Crease1X = GF + P1 + PA2, Crease2X = Crease1X + P2 + PA3, Crease3X = Crease2X + P3 + PA4,
// EndX = last crease + last panel + PA5 - SW/2. With 2 panels P2 takes PA5 (the "2pcs"
// halves). FirstWall outside 0/1 is read as 0.
SlottedBlank MakeSlottedBlank(const doc::ModelParams& p, int panelCount);

// The allowances FA_W and PA_L of the regular slotted container's FlapDepthRule.
double FlapAllowanceW(const doc::ModelParams& p, int firstWall);   // FlapAllowance or PA4
double PanelAllowanceL(const doc::ModelParams& p, int firstWall);  // PA2 or PA3

// GlueFlap: knife (GF, yLow) -> (0, yLow + t) -> (0, yHigh - t) -> (GF, yHigh).
void DrawGlueFlapEdge(const Pen& pen, double GF, double t, double yLow, double yHigh);
// Vertical creases on x[0] .. x[panelCount - 1] (glue flap and panel creases) from yLow to yHigh.
void DrawVerticalCreases(const Pen& pen, const SlottedBlank& blank, double yLow, double yHigh);

// One flap row with its slot ends (SlotEnd), knife. s = -1 when the body lies above the row,
// +1 when below; arcY is the signed centre height of the rounded slot ends, slotEndY the signed
// height of a square slot's bottom, tip[i] the signed tip height of panel i's flap. The last
// panel's flap runs along its tip to EndX; the end edge itself is the style's. SlotType other
// than 0 and 1 draws nothing.
void DrawFlapRow(const Pen& pen, const SlottedBlank& blank, int s, double arcY, double slotEndY,
                 const double tip[]);
// The same for the standard frame: arcY = s·SlotArcY, slotEndY = s·SlotEndY, tips s·tip[i].
void DrawStandardFlapRow(const Pen& pen, const SlottedBlank& blank, int s, const double tip[]);

// Flap creases of one row: panel i on y = creaseY[i] from its start + inset[i] to its end -
// inset[i]; the last panel's crease runs to EndX without inset.
void DrawFlapCreases(const Pen& pen, const SlottedBlank& blank, const double creaseY[],
                     const double inset[]);
// StepCrease of the standard frame for row s: L panels on s·(h + SC) with inset b, W panels on
// s·h with inset a.
void DrawStepCreases(const Pen& pen, const SlottedBlank& blank, int s);

// PanelDimensionChain: on y from 0 over x[0..panelCount]; with 4 panels one more line on
// yUpper from Crease1X to Crease3X.
void DrawPanelDimensionChain(const Pen& pen, const SlottedBlank& blank, double y, double yUpper);
// FlapDimensionChain: lower tip -> lower crease -> upper crease -> upper tip on x.
void DrawFlapDimensionChain(const Pen& pen, double x, double lowTip, double lowCrease,
                            double highCrease, double highTip);

// BottomOverallDimensions of layer 0.
void BottomOverallDimensions(doc::CVeltranoDoc& d);
// DirectionSymbol: "Symbols\FluteDir_Y.veltra" (flutes along y) or "Symbols\FluteDir_X.veltra"
// at (x, y), size "auto"; nothing for a non-finite point.
void DirectionSymbol(doc::CVeltranoDoc& d, double x, double y, bool flutesAlongY = true);

// ---------------------------------------------------------------------------------------------
// LockRow: n locks of length len over a span S centred at c. Lock k starts at
// c - S(n-1)/(2n) - len/2 + kS/n while the start is below c + S(n-1)/(2n) + len/2 (n locks when
// len < S/n, more overlapping ones otherwise); gap k starts at c - S(n-1)/(2n) + len/2 + kS/n,
// is S/n - len long, while below c + S(n-1)/(2n) - len/2. A count below 1, a span of 0 or less
// or a non-finite value gives an empty row; the number of locks is capped (kMaxLocks).
inline constexpr int kMaxLocks = 10000;
struct LockRowPlan {
    std::vector<double> lockStarts;
    std::vector<double> gapStarts;
    double gapLength = 0.0;
    double outerHalf = 0.0;  // the row's outer ends are c -/+ outerHalf
    bool Empty() const { return lockStarts.empty(); }
};
LockRowPlan LockRow(double c, double S, double n, double len);
// The radius of the thumb half circle cut from the middle of a lock slot's far edge, the slot
// len wide and depth deep from the hinge: TC, unless that circle would reach the hinge outside
// the slot, through the hinge's creases beside it (a slot narrow and shallow for the thumb cut);
// then half the slot's width, so that the cut stays inside the slot.
double SlotThumbRadius(double TC, double len, double depth);

// ---------------------------------------------------------------------------------------------
// Results

// Die extents of a layer as the adders widened them; an empty box gives 0 width and height.
double DieWidth(const doc::CVeltranoDoc& d, int layerCode);
double DieHeight(const doc::CVeltranoDoc& d, int layerCode);
// The same for a nesting pitch: 1e9 ("not given") for an empty box, so that the layout falls back
// on the layer itself rather than on a pitch of 0.
double DiePitchX(const doc::CVeltranoDoc& d, int layerCode);
double DiePitchY(const doc::CVeltranoDoc& d, int layerCode);
// The v1 vectors of copies stacked on the die box: the turned copy 2 x max y above, the next
// upright one 2 x -min y on; 1e9 ("not given") when nothing was drawn.
double StackedOffsetY(const doc::CVeltranoDoc& d, int layerCode);
double StackedStepY(const doc::CVeltranoDoc& d, int layerCode);
// Writes value into field when finite, else fallback (results never carry NaN or infinity).
void Put(double& field, double value, double fallback = 0.0);
// A nesting field: a non-finite value is written as 1e9, "not given".
void PutNest(double& field, double value);

// ---------------------------------------------------------------------------------------------
// Aids of the tray, mailer and case styles

// Not a number: an element drawn from it is dropped, a nesting value written from it is 1e9.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// One degree in radians.
inline constexpr double kDeg = 3.14159265358979323846 / 180.0;

// A single-precision input (thickness, OT) as a double.
inline double Tf(float v) {
    return static_cast<double>(v);
}
// asin in degrees, NaN outside its domain (the elements that need it are then dropped).
double AsinDeg(double v);

// The half-length of a lock row's extent; 0 without locks, so that the edges drawn from the
// ends meet in the middle.
double RowHalf(const LockRowPlan& row);

// The leftmost x the lines reach while they run between ylo and yhi (each line clipped to that
// band); +infinity when none of them enters it. A flap beside a panel turned down into its band
// stays clear of the panel left of this.
double LeftmostInBand(const std::vector<doc::CLinia>& lines, double ylo, double yhi);

// Half chord of a rounded slot end where a crease meets it d above the slot's base (the base
// lies SE inside the crease); SW/2 once the crease clears the rounding.
double SlotChord(double SW, double SE, double d);

// Where a 45-degree cut-crease from the corner of two creases meets the rounded end of the slot
// along one of them (its centre SW/2 - SE beyond the corner): as far along either crease. SW/2
// once the slot ends at or beyond SW past the corner.
double CutCreaseStart(double SW, double SE);

// A layer's die box as the adders widened it; every value NaN when nothing was drawn, so that
// the nesting writers store "not given" rather than the empty box's sentinels.
struct DrawnBox {
    double minX = kNaN, minY = kNaN, maxX = kNaN, maxY = kNaN;
    explicit DrawnBox(const doc::CVeltranoDoc& d, int layerCode = 0);
    double W() const { return maxX - minX; }
    double H() const { return maxY - minY; }
};

// An item described for x >= 0, y >= 0 drawn in all four quadrants, in the order (x, y),
// (x, -y), (-x, y), (-x, -y); one described for y >= 0 on both sides, one described for x >= 0
// at both ends (the given side or end first).
template <class F>
void Quadrants(const Pen& pen, F f) {
    for (double fx : {1.0, -1.0})
        for (double fy : {1.0, -1.0}) f(pen.Mirrored(fx, fy));
}
template <class F>
void PerSide(const Pen& pen, F f) {
    for (double fy : {1.0, -1.0}) f(pen.Mirrored(1.0, fy));
}
template <class F>
void PerEnd(const Pen& pen, F f) {
    for (double fx : {1.0, -1.0}) f(pen.Mirrored(fx, 1.0));
}

// One vector of an alternating layout: where the turned copy sits and the step to the next one.
struct AltVector {
    double offsetX = 0.0, stepX = 0.0, offsetY = 0.0, stepY = 0.0;
};
// Both vectors of a sample layer's alternating layout, each value through PutNest.
void PutAltVectors(const doc::SampleNesting& n, const AltVector& v1, const AltVector& v2);

// The same without the x steps, as the slotted blanks alternated along y leave it: the first
// and second vectors' offsets and y steps.
struct TurnedCopy {
    double offsetX = 0.0, offsetY = 0.0, stepY = 0.0;
};
// The nesting of a blank on layer 0 alternated along y without gaps: pitches from the die box,
// both vectors but for their x steps (those keep their values).
void PutAlongYNesting(doc::CVeltranoDoc& d, const TurnedCopy& v1, const TurnedCopy& v2);

// The results of a blank glued into a tube and folded flat: length (what the folded panels
// span) plus 2 x OT, the die box's height, `layers` board thicknesses, one gluing point.
void PutFoldedTube(doc::CVeltranoDoc& d, double length, double layers);

}  // namespace models::fefco

namespace doc {
struct SampleNesting;
}  // namespace doc

namespace models::fefco {

// ---------------------------------------------------------------------------------------------
// Nesting values and results of one sample layer, bottom or lid

// The die box of a layer; ok is false when the layer holds no die element.
struct Die {
    bool ok = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
};
Die DieOf(const doc::CVeltranoDoc& d, int layerCode);
// A nesting value computed from a die box: "not given" when the layer holds no die elements.
void PutDie(double& field, const Die& die, double value);

// Copies stacked along y on the die box, alternating along y, optimal set 1: v1 is the copy
// turned on top, 2 x max y up (offset and step), v2 the copy shifted v2x along x and turned v2y
// up (offset and step, "not given" for an empty die). stepsX: both vectors step 2 x max x.
void PutTurnedAlongY(const doc::SampleNesting& s, const Die& die, double v2x, double v2y,
                     bool stepsX);
// Copies side by side along x, alternating along x, optimal set 1: v1 is the copy turned beside
// the die box, 2 x max x on (offset and step) and stepping 2 x max y; v2 the copy turned v2x on
// (offset and step, "not given" for an empty die). The v2 values along y are the caller's.
void PutTurnedAlongX(const doc::SampleNesting& s, const Die& die, double v2x);
// Copies of a blank drawn from the origin to the right (a tube or strip), alternating along y:
// v1 and v2 both the copy turned above the die box, offset max x along x and 2 x max y up,
// stepping -min y along y ("not given" for an empty die).
void PutTurnedOverStrip(const doc::SampleNesting& s, const Die& die);
// Copies of a blank centred on the origin, alternating along y, optimal set 1: v1 and v2 both the
// copy turned on top of the die box, 2 x max y up (offset and step); v1 steps 2 x max x along x,
// v2 not at all ("not given" for an empty die).
void PutTurnedInColumn(const doc::SampleNesting& s, const Die& die);
// A bottom tray on layer 0 and a lid tray on layer 1, each stacked along y on its die box with
// v2 turned on top like v1 (the lid's vectors stepping along x too); the bottom's pitches, gap
// mode 0.
void PutStackedTrays(doc::CVeltranoDoc& d);

// The results of a piece folded flat as drawn: the die box's width and height as its folded
// length and width.
void PutDieResults(doc::CVeltranoDoc& d, int layerCode, double thickness, int gluingPoints);

}  // namespace models::fefco
