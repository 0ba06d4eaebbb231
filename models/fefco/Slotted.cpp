/*
 * Supplies the FEFCO styles with blank geometry, flap and crease drawing, lock rows and result
 * writers. MakeSlottedBlank turns the parameters into crease positions and insets, and the drawing
 * functions turn that blank and an array of flap tips into lines through a Pen. The writers then
 * store nesting vectors and folded sizes, reading the layer's extents from the document, so a
 * style has to draw before it calls them. Nothing is remembered here between calls; the document
 * and the passed structs hold all state. Values that are not finite are replaced on the way into a
 * result field.
 */
#include "models/fefco/Slotted.h"

#include <algorithm>
#include <cmath>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"

namespace models::fefco {

// Cuts toward zero, not down: 2.9 becomes 2 and -2.9 becomes -2.
double Trunc(double x) {
    return std::trunc(x);
}

double Finite(double v, double fallback) {
    return std::isfinite(v) ? v : fallback;
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// --- Pen --------------------------------------------------------------------------------------

void MirrorArcAngles(double sx, double sy, double& start, double& end) {
    // Mirroring reverses the sense of rotation, so start and end change places to keep the arc
    // running from start up to end. An arc from 0 to 90 becomes 90 to 180 when mirrored in x, and
    // -90 to 0 when mirrored in y. Angles are not brought back into 0 to 360.
    if (sx < 0) {
        const double s0 = start;
        start = 180.0 - end;
        end = 180.0 - s0;
    }
    if (sy < 0) {
        const double s0 = start;
        start = -end;
        end = -s0;
    }
}

// --- slotted pieces ---------------------------------------------------------------------------

int NormalFirstWall(int firstWall) {
    // Any value other than 1 counts as 0, so the functions below have just two cases to handle.
    return firstWall == 1 ? 1 : 0;
}

// Gives L W L W for a first wall of 0 and W L W L for 1.
bool IsLengthPanel(int firstWall, int i) {
    const bool even = (i % 2) == 0;
    return NormalFirstWall(firstWall) == 0 ? even : !even;
}

double PanelWidth(int firstWall, int i, double L, double W) {
    return IsLengthPanel(firstWall, i) ? L : W;
}

std::array<double, 4> PanelSequence(int firstWall, double L, double W) {
    return {PanelWidth(firstWall, 0, L, W), PanelWidth(firstWall, 1, L, W),
            PanelWidth(firstWall, 2, L, W), PanelWidth(firstWall, 3, L, W)};
}

double HalfHeight(double H, double HA, bool roundTo1mm) {
    // Truncates the sum before halving, so the result can end in .5: 301.6 gives 150.5.
    return roundTo1mm ? Trunc(H + HA) / 2.0 : (H + HA) / 2.0;
}

double HalfHeightWhole(double H, double HA, bool roundTo1mm) {
    // The second truncation removes that half: 301.6 gives 150.
    return roundTo1mm ? Trunc(Trunc(H + HA) / 2.0) : (H + HA) / 2.0;
}

namespace {

// Half chord of the rounded slot end at depth d above its bottom; 0 rather than NaN when the
// height lies outside the circle (a negative extension).
double HalfChord(double r, double d) {
    const double q = r * r - (r - d) * (r - d);
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

}  // namespace

// Distance from the slot's centre line at which a crease lying SE from the slot's end meets the
// slot edge. From depth r on, or with a square end, the edge is straight and the answer is r. For
// SW = 8 and SE = 2 the crease meets the arc at the root of 12, about 3.46; starting it at r would
// leave a gap.
double CreaseInset(double SW, double SE, int slotType) {
    const double r = SW / 2.0;
    if (SE >= r || slotType == 1) return r;
    return HalfChord(r, SE);
}

// The same for the crease stepped by SC, which lies deeper in the slot: with SW = 8, SE = 2 and SC
// = 3 the depth 5 passes r = 4, so the inset is 4.
double StepCreaseInset(double SW, double SE, double SC, int slotType) {
    const double r = SW / 2.0;
    if (SE + SC >= r || slotType == 1) return r;
    return HalfChord(r, SE + SC);
}

double GlueFlapTaper(double GF) {
    return GF * kTan15Rounded7;
}

FlapTips FlapDepthRule(double H, double HA, double L, double W, double FA_W, double PA_L, double SC,
                       double FA, bool roundTo1mm, bool fitFlapsToSheet) {
    // Tips are measured from the middle of the body and therefore include half the height. With H
    // + HA = 300, W = 300, L = 200, SC = 3 and no allowances, the L flaps reach 150 + 153 = 303,
    // and the W flaps stop at 150 + 100 = 250.
    FlapTips tips;
    const double h = HalfHeight(H, HA, roundTo1mm);
    tips.TL =
        roundTo1mm ? h + Trunc((W + FA_W) / 2.0 + SC + FA) : (H + HA + W + FA_W) / 2.0 + SC + FA;
    tips.TW = tips.TL;
    if ((L + PA_L) / 2.0 < (W + FA_W) / 2.0 + SC) {
        tips.limited = true;
        // Here the whole sum is truncated, so TW is whole, while TL above keeps the half that h
        // may carry.
        tips.TW =
            roundTo1mm ? Trunc((H + HA + L + FA_W) / 2.0 + FA) : (H + HA + L + FA_W) / 2.0 + FA;
        if (fitFlapsToSheet) tips.TL = tips.TW;
    }
    return tips;
}

// The allowance belongs to a panel position, so which parameter applies to W depends on where the
// W panels fall in the sequence. PanelAllowanceL chooses for L in the same way.
double FlapAllowanceW(const doc::ModelParams& p, int firstWall) {
    return NormalFirstWall(firstWall) == 0 ? p.FlapAllowance : p.PA4;
}

double PanelAllowanceL(const doc::ModelParams& p, int firstWall) {
    return NormalFirstWall(firstWall) == 0 ? p.PA2 : p.PA3;
}

SlottedBlank MakeSlottedBlank(const doc::ModelParams& p, int panelCount) {
    SlottedBlank b;
    b.firstWall = NormalFirstWall(p.FirstWall);
    b.slotType = p.SlotType;
    // Any count but 2 becomes 4, which keeps the loops within the four-element arrays.
    b.panelCount = panelCount == 2 ? 2 : 4;
    b.GF = p.GF;
    b.SW = p.SW;
    b.SE = p.SE;
    b.SC = p.SC;
    const double four[4] = {p.PA2, p.PA3, p.PA4, p.PA5};
    // A half has only a first and a last panel, so PA3 and PA4 do not enter its positions.
    const double two[2] = {p.PA2, p.PA5};
    const double* allowance = b.panelCount == 4 ? four : two;
    // Panel i lies between x[i] and x[i + 1], and x[0] is the glue flap's crease. With GF = 35, L
    // = 400, W = 300, PA2 = 5 and PA3 = 4, an L-first blank has x[1] = 440 and x[2] = 744.
    b.x[0] = p.GF;
    for (int i = 0; i < b.panelCount; ++i) {
        b.lengthPanel[i] = IsLengthPanel(b.firstWall, i);
        b.panel[i] = b.lengthPanel[i] ? p.L : p.W;
        b.x[i + 1] = b.x[i] + b.panel[i] + allowance[i];
    }
    // Inner creases run through the middle of a slot, so both neighbours give up half of it. The
    // last panel has no neighbour, and its free end is moved in by that half here.
    b.x[b.panelCount] -= p.SW / 2.0;
    b.h = HalfHeight(p.H, p.HA, p.RoundTo1mm != 0);
    b.a = CreaseInset(p.SW, p.SE, p.SlotType);
    b.b = StepCreaseInset(p.SW, p.SE, p.SC, p.SlotType);
    b.t = GlueFlapTaper(p.GF);
    return b;
}

void DrawGlueFlapEdge(const Pen& pen, double GF, double t, double yLow, double yHigh) {
    // A flap lower than its two chamfers: they meet at a point short of the free edge.
    const double h = yHigh - yLow;
    // The meeting point keeps the chamfers' slope: with GF = 40, t = 10 and a height of 12, it
    // lies at x = 40 * (1 - 0.6) = 16. At a height of exactly 2 * t both forms reach x = 0. The
    // test on t also keeps the division away from zero.
    if (h < 2.0 * t && t > 0.0) {
        pen.Polyline(kKnife,
                     {GF, yLow, GF * (1.0 - h / (2.0 * t)), (yLow + yHigh) / 2.0, GF, yHigh});
        return;
    }
    pen.Polyline(kKnife, {GF, yLow, 0.0, yLow + t, 0.0, yHigh - t, GF, yHigh});
}

void DrawVerticalCreases(const Pen& pen, const SlottedBlank& blank, double yLow, double yHigh) {
    // Stops before x[panelCount], which is a cut edge and gets no crease.
    for (int i = 0; i < blank.panelCount; ++i)
        pen.Line(kCrease, blank.x[i], yLow, blank.x[i], yHigh);
}

void DrawFlapRow(const Pen& pen, const SlottedBlank& blank, int s, double arcY, double slotEndY,
                 const double tip[]) {
    // s only turns the arcs; arcY, slotEndY and tip must already carry their sign. Rounded slots
    // start from arcY and square ones from slotEndY, and another slotType draws nothing. The free
    // end at E is left to the caller.
    const int n = blank.panelCount;
    const double r = blank.SW / 2.0;
    const double E = blank.EndX();
    if (blank.slotType == 0) {
        // Quarter circle at the glue flap, half circles between panels, toward the body.
        if (s < 0)
            pen.Arc(kKnife, blank.GF, arcY, r, 0.0, 90.0);
        else
            pen.Arc(kKnife, blank.GF, arcY, r, 270.0, 360.0);
        for (int i = 0; i < n; ++i) {
            const double xl = blank.x[i] + r;
            // The last panel has no slot on its right, so its outline stops at the free end.
            if (i == n - 1) {
                pen.Polyline(kKnife, {xl, arcY, xl, tip[i], E, tip[i]});
                break;
            }
            const double xr = blank.x[i + 1] - r;
            pen.Polyline(kKnife, {xl, arcY, xl, tip[i], xr, tip[i], xr, arcY});
            if (s < 0)
                pen.Arc(kKnife, blank.x[i + 1], arcY, r, 0.0, 180.0);
            else
                pen.Arc(kKnife, blank.x[i + 1], arcY, r, 180.0, 360.0);
        }
    } else if (blank.slotType == 1) {
        // Only the right half of this slot exists, since the glue flap's own edge starts at GF.
        pen.Line(kKnife, blank.GF, slotEndY, blank.GF + r, slotEndY);
        for (int i = 0; i < n; ++i) {
            const double xl = blank.x[i] + r;
            if (i == n - 1) {
                pen.Polyline(kKnife, {xl, slotEndY, xl, tip[i], E, tip[i]});
                break;
            }
            const double xr = blank.x[i + 1] - r;
            pen.Polyline(kKnife, {xl, slotEndY, xl, tip[i], xr, tip[i], xr, slotEndY});
            pen.Line(kKnife, xr, slotEndY, blank.x[i + 1] + r, slotEndY);
        }
    }
}

void DrawStandardFlapRow(const Pen& pen, const SlottedBlank& blank, int s, const double tip[]) {
    // The tips come in as distances from the middle; the sign of s puts the row above or below it.
    double signedTip[4] = {};
    for (int i = 0; i < blank.panelCount; ++i) signedTip[i] = s * tip[i];
    DrawFlapRow(pen, blank, s, s * blank.SlotArcY(), s * blank.SlotEndY(), signedTip);
}

void DrawFlapCreases(const Pen& pen, const SlottedBlank& blank, const double creaseY[],
                     const double inset[]) {
    const int n = blank.panelCount;
    for (int i = 0; i < n; ++i) {
        const double x1 = blank.x[i] + inset[i];
        // The last panel's crease runs to the free end without an inset, because no slot cuts it
        // there.
        const double x2 = i == n - 1 ? blank.EndX() : blank.x[i + 1] - inset[i];
        pen.Line(kCrease, x1, creaseY[i], x2, creaseY[i]);
    }
}

void DrawStepCreases(const Pen& pen, const SlottedBlank& blank, int s) {
    double y[4] = {}, inset[4] = {};
    for (int i = 0; i < blank.panelCount; ++i) {
        y[i] = s * blank.CreaseY(i);
        inset[i] = blank.Inset(i);
    }
    DrawFlapCreases(pen, blank, y, inset);
}

void DrawPanelDimensionChain(const Pen& pen, const SlottedBlank& blank, double y, double yUpper) {
    std::vector<double> xs{0.0};
    for (int i = 0; i <= blank.panelCount; ++i) xs.push_back(blank.x[i]);
    pen.DimensionChainX(y, xs);
    // Spans the two middle panels, the pair that sets a folded tube's length. A half has no such
    // pair, so yUpper is ignored.
    if (blank.panelCount == 4) pen.Dimension(blank.x[1], yUpper, blank.x[3], yUpper);
}

void DrawFlapDimensionChain(const Pen& pen, double x, double lowTip, double lowCrease,
                            double highCrease, double highTip) {
    pen.DimensionChainY(x, {lowTip, lowCrease, highCrease, highTip});
}

void BottomOverallDimensions(doc::CVeltranoDoc& d) {
    d.AddBottomOverallDimensions();
}

void DirectionSymbol(doc::CVeltranoDoc& d, double x, double y, bool flutesAlongY) {
    // A position that could not be computed leaves the symbol out.
    if (!AllFinite({x, y})) return;
    d.InsertDirectionSymbol(
        flutesAlongY ? "Symbols\\FluteDir_Y.veltra" : "Symbols\\FluteDir_X.veltra", x, y, "auto");
}

// --- LockRow ----------------------------------------------------------------------------------

LockRowPlan LockRow(double c, double S, double n, double len) {
    LockRowPlan plan;
    // The empty plan tells callers to draw no locks; RowHalf then gives 0.
    if (!AllFinite({c, S, n, len}) || n < 1.0 || S <= 0.0) return plan;
    // Spreads n locks evenly over S around c, half a step of free space at each end included. For
    // c = 0, S = 300, n = 3 and len = 40, the step is 100, the locks start at -120, -20 and 80,
    // and the gaps of 60 start at -80 and 20.
    const double half = S * (n - 1.0) / (2.0 * n);
    const double step = S / n;
    plan.outerHalf = half + len / 2.0;
    plan.gapLength = step - len;
    const double lock0 = c - half - len / 2.0;
    const double lockEnd = c + half + len / 2.0;
    for (int k = 0; k < kMaxLocks; ++k) {
        // Each start is computed from k and not added up, so rounding errors do not grow along the
        // row. kMaxLocks bounds the loop for a huge n.
        const double start = lock0 + k * step;
        if (!(start < lockEnd)) break;
        plan.lockStarts.push_back(start);
    }
    // Gaps lie only between locks. For a single lock gap0 is already past gapEnd when len is
    // positive, so none is stored.
    const double gap0 = c - half + len / 2.0;
    const double gapEnd = c + half - len / 2.0;
    for (int k = 0; k < kMaxLocks; ++k) {
        const double start = gap0 + k * step;
        if (!(start < gapEnd)) break;
        plan.gapStarts.push_back(start);
    }
    return plan;
}

double SlotThumbRadius(double TC, double len, double depth) {
    const double half = len / 2.0;
    // A circle of radius TC whose centre lies depth away from the line cuts it in a chord of half
    // length sqrt(TC² - depth²). If that is wider than the slot, the radius drops to half the
    // slot. For len = 40 and TC = 25, a depth of 10 gives 525 > 400 and so 20; a depth of 15 gives
    // exactly 400 and keeps 25.
    if (TC > half &&
        TC * TC - depth * depth > half * half + doc::kDieTolerance * doc::kDieTolerance)
        return half;
    return TC;
}

// --- results ----------------------------------------------------------------------------------

double DieWidth(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerExtents* box = d.DieBox(layerCode);
    if (!box || box->IsEmpty()) return 0.0;
    return Finite(box->Width(), 0.0);
}

double DieHeight(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerExtents* box = d.DieBox(layerCode);
    if (!box || box->IsEmpty()) return 0.0;
    return Finite(box->Height(), 0.0);
}

double DiePitchX(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerExtents* box = d.DieBox(layerCode);
    // A missing die gives 1e9 here and not DieWidth's 0, the same substitute PutNest writes for
    // values that are not finite.
    return box && !box->IsEmpty() ? DieWidth(d, layerCode) : 1e9;
}

double DiePitchY(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerExtents* box = d.DieBox(layerCode);
    return box && !box->IsEmpty() ? DieHeight(d, layerCode) : 1e9;
}

double StackedOffsetY(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerExtents* box = d.DieBox(layerCode);
    // A copy turned about the die's upper edge maps y to 2 * maxY - y, hence the doubled
    // coordinate.
    return box && !box->IsEmpty() ? 2.0 * box->maxY : 1e9;
}

double StackedStepY(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerExtents* box = d.DieBox(layerCode);
    return box && !box->IsEmpty() ? -2.0 * box->minY : 1e9;
}

void Put(double& field, double value, double fallback) {
    field = Finite(value, fallback);
}

void PutNest(double& field, double value) {
    field = Finite(value, 1e9);
}

// --- aids of the tray, mailer and case styles -------------------------------------------------

double AsinDeg(double v) {
    // The comparison also rejects NaN, so bad input comes out as kNaN.
    return v >= -1.0 && v <= 1.0 ? std::asin(v) / kDeg : kNaN;
}

double RowHalf(const LockRowPlan& row) {
    return row.Empty() ? 0.0 : row.outerHalf;
}

double LeftmostInBand(const std::vector<doc::CLinia>& lines, double ylo, double yhi) {
    // Clips each line to the band by its parameter from 0 to 1 and compares both clipped ends. A
    // line from (0, 0) to (10, 10) in the band 4 to 6 is kept from 0.4 to 0.6 and gives 4. Without
    // a line in the band the result stays infinite, which callers must expect.
    double left = std::numeric_limits<double>::infinity();
    for (const doc::CLinia& l : lines) {
        const double dy = l.y2 - l.y1;
        double t0 = 0.0, t1 = 1.0;
        // A horizontal line would divide by zero below; it counts whole or not at all.
        if (dy == 0.0) {
            if (l.y1 < ylo || l.y1 > yhi) continue;
        } else {
            const double ta = (ylo - l.y1) / dy, tb = (yhi - l.y1) / dy;
            t0 = std::max(t0, std::min(ta, tb));
            t1 = std::min(t1, std::max(ta, tb));
            if (!(t0 <= t1)) continue;
        }
        const double dx = l.x2 - l.x1;
        left = std::min({left, l.x1 + t0 * dx, l.x1 + t1 * dx});
    }
    return left;
}

double SlotChord(double SW, double SE, double d) {
    const double r = SW / 2.0;
    // Treats the slot end as round whatever the slot type; d is an extra depth beyond SE.
    if (SE + d >= r) return r;
    const double q = r * r - (r - SE - d) * (r - SE - d);
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

double CutCreaseStart(double SW, double SE) {
    const double r = SW / 2.0;
    // For SE from 0 up to SW, c² is at most r², so the root below is real.
    if (SE >= SW || !(SW > 0.0)) return r;
    // (c + t)^2 + t^2 = r^2 with c = r - SE, the centre's distance beyond the corner.
    const double c = r - SE;
    // The positive solution for t: SW = 8 and SE = 2 give r = 4 and c = 2, so t = (sqrt(28) - 2) /
    // 2, about 1.65.
    return (std::sqrt(2.0 * r * r - c * c) - c) / 2.0;
}

DrawnBox::DrawnBox(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerExtents* box = d.DieBox(layerCode);
    if (!box || box->IsEmpty()) return;
    minX = box->minX;
    minY = box->minY;
    maxX = box->maxX;
    maxY = box->maxY;
}

void PutAltVectors(const doc::SampleNesting& n, const AltVector& v1, const AltVector& v2) {
    PutNest(n.AltV1OffsetX, v1.offsetX);
    PutNest(n.AltV1StepX, v1.stepX);
    PutNest(n.AltV1OffsetY, v1.offsetY);
    PutNest(n.AltV1StepY, v1.stepY);
    PutNest(n.AltV2OffsetX, v2.offsetX);
    PutNest(n.AltV2StepX, v2.stepX);
    PutNest(n.AltV2OffsetY, v2.offsetY);
    PutNest(n.AltV2StepY, v2.stepY);
}

void PutAlongYNesting(doc::CVeltranoDoc& d, const TurnedCopy& v1, const TurnedCopy& v2) {
    // The two StepX fields are not written, so a style that needs them sets them itself.
    doc::NestingData n(d);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV1OffsetX, v1.offsetX);
    PutNest(n.AltV1OffsetY, v1.offsetY);
    PutNest(n.AltV1StepY, v1.stepY);
    PutNest(n.AltV2OffsetX, v2.offsetX);
    PutNest(n.AltV2OffsetY, v2.offsetY);
    PutNest(n.AltV2StepY, v2.stepY);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
}

void PutFoldedTube(doc::CVeltranoDoc& d, double length, double layers) {
    doc::ModelParams p(d);
    Put(p.FoldedLength, length + 2.0 * static_cast<double>(p.OT));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, layers * static_cast<double>(p.Thickness));
    p.GluingPoints = 1;
}

Die DieOf(const doc::CVeltranoDoc& d, int layerCode) {
    Die r;
    // For a missing or empty layer ok is not set, and PutDie then writes 1e9 whatever value was
    // computed from the other members.
    const doc::LayerExtents* box = d.DieBox(layerCode);
    if (!box || box->IsEmpty()) return r;
    r.ok = true;
    r.minX = box->minX;
    r.minY = box->minY;
    r.maxX = box->maxX;
    r.maxY = box->maxY;
    return r;
}

void PutDie(double& field, const Die& die, double value) {
    PutNest(field, die.ok ? value : 1e9);
}

void PutTurnedAlongY(const doc::SampleNesting& s, const Die& die, double v2x, double v2y,
                     bool stepsX) {
    PutNest(s.AltV1OffsetX, 0.0);
    PutDie(s.AltV1OffsetY, die, 2.0 * die.maxY);
    PutDie(s.AltV1StepY, die, 2.0 * die.maxY);
    PutNest(s.AltV2OffsetX, v2x);
    PutDie(s.AltV2OffsetY, die, v2y);
    PutDie(s.AltV2StepY, die, v2y);
    // Without stepsX both StepX fields keep their earlier values.
    if (stepsX) {
        PutDie(s.AltV1StepX, die, 2.0 * die.maxX);
        PutDie(s.AltV2StepX, die, 2.0 * die.maxX);
    }
    s.AlternateAlongY = 1;
    s.OptimalSet = 1;
}

void PutTurnedAlongX(const doc::SampleNesting& s, const Die& die, double v2x) {
    PutDie(s.AltV1OffsetX, die, 2.0 * die.maxX);
    PutDie(s.AltV1StepX, die, 2.0 * die.maxX);
    PutNest(s.AltV1OffsetY, 0.0);
    PutDie(s.AltV1StepY, die, 2.0 * die.maxY);
    // The second vector gets its x fields only; its y offset and step stay as they were.
    PutDie(s.AltV2OffsetX, die, v2x);
    PutDie(s.AltV2StepX, die, v2x);
    s.AlternateAlongY = 0;
    s.OptimalSet = 1;
}

void PutTurnedOverStrip(const doc::SampleNesting& s, const Die& die) {
    PutDie(s.AltV1OffsetX, die, die.maxX);
    PutDie(s.AltV1OffsetY, die, 2.0 * die.maxY);
    // Zero for a piece drawn upwards from y = 0. OptimalSet is left to the caller.
    PutDie(s.AltV1StepY, die, -die.minY);
    PutDie(s.AltV2OffsetX, die, die.maxX);
    PutDie(s.AltV2OffsetY, die, 2.0 * die.maxY);
    PutDie(s.AltV2StepY, die, -die.minY);
    s.AlternateAlongY = 1;
}

void PutTurnedInColumn(const doc::SampleNesting& s, const Die& die) {
    PutNest(s.AltV1OffsetX, 0.0);
    PutDie(s.AltV1StepX, die, 2.0 * die.maxX);
    PutDie(s.AltV1OffsetY, die, 2.0 * die.maxY);
    PutDie(s.AltV1StepY, die, 2.0 * die.maxY);
    PutNest(s.AltV2OffsetX, 0.0);
    // The two vectors differ only here: the first steps along x, the second does not.
    PutNest(s.AltV2StepX, 0.0);
    PutDie(s.AltV2OffsetY, die, 2.0 * die.maxY);
    PutDie(s.AltV2StepY, die, 2.0 * die.maxY);
    s.AlternateAlongY = 1;
    s.OptimalSet = 1;
}

void PutStackedTrays(doc::CVeltranoDoc& d) {
    // Both layers must be drawn before this call. Only the bottom gets a pitch; the lid gets x
    // steps in its vectors instead.
    const Die d0 = DieOf(d, doc::layer::Bottom), d1 = DieOf(d, doc::layer::Lid);
    PutTurnedAlongY(doc::NestingOf(d, doc::layer::Bottom), d0, 0.0, 2.0 * d0.maxY, false);
    PutTurnedAlongY(doc::NestingOf(d, doc::layer::Lid), d1, 0.0, 2.0 * d1.maxY, true);
    doc::NestingData n(d);
    PutNest(n.PitchX, DiePitchX(d, doc::layer::Bottom));
    PutNest(n.PitchY, DiePitchY(d, doc::layer::Bottom));
    n.GapMode = 0;
}

void PutDieResults(doc::CVeltranoDoc& d, int layerCode, double thickness, int gluingPoints) {
    const doc::PieceResults r = doc::ResultsOf(d, layerCode);
    // The piece is delivered flat, so its folded size is that of the die. An empty layer gives 0
    // for both, but thickness and gluing points are still written.
    Put(r.FoldedLength, DieWidth(d, layerCode));
    Put(r.FoldedWidth, DieHeight(d, layerCode));
    Put(r.FoldedThickness, thickness);
    r.GluingPoints = gluingPoints;
}

}  // namespace models::fefco
