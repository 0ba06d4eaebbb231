#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/DoubleWallParts.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace doublewall {

// Slots (knife rectangles between vLow and vHigh), tabs on the inner wall's free edge vEdge
// pointing away from the bottom (towards larger v), and in every gap a crease on the fold vFold
// and a knife on the free edge.
void DrawDoubleWallRow(const RowPen& rp, const LockRowPlan& row, double len, double T, double vLow,
                       double vHigh, double vFold, double vEdge) {
    const double tip = vEdge + 1.5 * T;
    for (double a : row.lockStarts) {
        const double b = a + len;
        rp.Line(kKnife, a, vLow, b, vLow);
        rp.Line(kKnife, b, vLow, b, vHigh);
        rp.Line(kKnife, b, vHigh, a, vHigh);
        rp.Line(kKnife, a, vHigh, a, vLow);
        rp.Line(kKnife, a, vEdge, a + T / 2.0, tip);
        rp.Line(kKnife, a + T / 2.0, tip, b - T / 2.0, tip);
        rp.Line(kKnife, b - T / 2.0, tip, b, vEdge);
    }
    for (double g : row.gapStarts) {
        rp.Line(kCrease, g, vFold, g + row.gapLength, vFold);
        rp.Line(kKnife, g, vEdge, g + row.gapLength, vEdge);
    }
}

const doc::LayerExtents* DrawnBox(const doc::CVeltranoDoc& d) {
    const doc::LayerExtents* box = d.DieBox(0);
    return box && !box->IsEmpty() ? box : nullptr;
}

// The results the three trays share: folded sizes, pitches, the stacked v1 and v2 along y.
void PutTrayResults(doc::CVeltranoDoc& d, doc::NestingData& nd, double T) {
    PutDieResults(d, 0, T, 0);
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    nd.AltV1OffsetX = 0.0;
    nd.AlternateAlongY = 1;
}

EarTray MakeEarTray(double L, double W, double H, double T, double E, double OT, double SC) {
    EarTray t;
    t.L = L, t.W = W, t.H = H, t.T = T, t.E = E, t.OT = OT, t.SC = SC;
    t.Le = L + 2.0 * E;
    t.We = W + 4.0 * T + 2.0 * E;
    t.Y1 = t.We / 2.0 + H + E - OT;
    t.Y2 = t.Y1 + T + 2.0 * E;
    t.Y3 = t.Y2 + H - OT;
    t.XS = t.Le / 2.0 + H - OT;
    t.YT0 = t.Y3 + 1.5 * T;
    // Ears of neighbouring blanks nested end to end must not run past half the length.
    t.YT = t.YT0;
    const double M = t.We / 2.0 - SC + L / 2.0;
    if (M < t.YT0) {
        t.YT = M;
        t.shortEar = t.Y1 + 2.0 * T > M;
        if (t.shortEar && M > t.We / 2.0 + H - 1.0) t.YT = t.We / 2.0 + H - 1.0;
    }
    return t;
}

// Draws the tray's die lines. thumb < 0 gives the end walls straight free edges; thumb >= 0 a
// half-circle thumb cut of that radius in their middle (0 draws the straight edge).
void DrawEarTray(const TurnPen& pen, const EarTray& t, const LockRowPlan& row, double len,
                 double thumb) {
    const double T = t.T, SC = t.SC, Le = t.Le, We = t.We;
    const double Y1 = t.Y1, Y2 = t.Y2, Y3 = t.Y3, XS = t.XS, YT = t.YT;
    const double Rend = row.outerHalf;
    const double xe = Le / 2.0 + T / 2.0;
    for (double sy : {1.0, -1.0}) {
        const TurnPen side = pen.Mirrored(1.0, sy);
        const RowPen rp{side.pen, side.turned};
        DrawDoubleWallRow(rp, row, len, T, t.W / 2.0, We / 2.0, We / 2.0, Y3);
        side.Line(kCrease, -xe, Y1, xe, Y1);
        side.Line(kCrease, -t.L / 2.0, Y2, t.L / 2.0, Y2);
    }
    for (const auto& c : kCorners) {
        const TurnPen q = pen.Mirrored(c[0], c[1]);
        q.Polyline(kKnife, {Le / 2.0, We / 2.0 - SC, xe, We / 2.0, xe, Y1, t.L / 2.0, Y2, t.L / 2.0,
                            Y3, Rend, Y3});
        q.Line(kCrease, Rend, We / 2.0, xe, We / 2.0);
        q.Line(kCrease, Le / 2.0, We / 2.0 - SC, XS, We / 2.0 - SC);
        if (t.shortEar)
            q.Line(kKnife, XS, YT, xe, YT);
        else
            q.Polyline(kKnife, {XS, YT, Le / 2.0 + 3.5 * T, YT, Le / 2.0 + 2.0 * T, Y1, xe, Y1});
    }
    for (double sx : {1.0, -1.0}) {
        const TurnPen end = pen.Mirrored(sx, 1.0);
        end.Line(kCrease, Le / 2.0, -(We / 2.0 - SC), Le / 2.0, We / 2.0 - SC);
        if (thumb > 0.0) {
            end.Line(kKnife, XS, -YT, XS, -thumb);
            end.Arc(kKnife, XS, 0.0, thumb, 90.0, 270.0);  // cut into the wall
            end.Line(kKnife, XS, thumb, XS, YT);
        } else {
            end.Line(kKnife, XS, -YT, XS, YT);
        }
    }
}

// The v2 shift and step of ear trays nested end to end along the tray's length t.L: half a
// length and the ears on where the ears were cut short, a whole length where they were limited,
// none otherwise; the step at least twice the die's reach dieMax along that length.
void PutEarShift(double& offset, double& step, const EarTray& t, const Die& die, double dieMax) {
    const double T = t.T, L = t.L, Le = t.Le;
    if (t.shortEar) {
        Put(offset, L / 2.0 + (T + Le) / 2.0);
        PutNest(step, std::max(2.0 * dieMax, Le + L + T));
    } else if (t.Limited()) {
        Put(offset, L);
        PutNest(step, std::max(2.0 * dieMax, 2.0 * L));
    } else {
        offset = 0.0;
        PutDie(step, die, 2.0 * dieMax);
    }
}

// The nesting values of an ear tray turned a quarter turn on its layer: copies turned beside each
// other along x, v2 shifted along y so that the ears nest end to end.
void PutTurnedEarTrayNesting(doc::CVeltranoDoc& d, int layerCode, const EarTray& t) {
    const Die die = DieOf(d, layerCode);
    const doc::SampleNesting s = doc::NestingOf(d, layerCode);
    PutTurnedAlongX(s, die, t.YT + die.maxX);
    PutEarShift(s.AltV2OffsetY, s.AltV2StepY, t, die, die.maxY);
}

}  // namespace doublewall

void RegisterDoubleWallTrayStyles(StyleRegistry& r) {
    doublewall::RegisterDoubleWallOpenTrayStyles(r);
    doublewall::RegisterDoubleWallLiddedTrayStyles(r);
    doublewall::RegisterDoubleWallFolderStyles(r);
}

}  // namespace models::fefco
