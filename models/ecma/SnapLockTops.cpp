// The ECMA snap-lock styles whose tops are not plain tuck ends (41 to 47): a hanging header
// beside the tuck closure, side tucks or webbed corners on a lid hinged to the back, and the
// gable tops.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/CartonParts.h"
#include "models/ecma/SnapLockParts.h"
#include "models/ecma/Styles.h"

namespace models::ecma::snaplock {

namespace {

// ---------------------------------------------------------------------------------------------
// Hanging headers (41, 42)

// The two hanger holes at (x, y), one hanging below it and one turned about it to stand above,
// drawn on the current layer.
void HangerHoles(doc::CVeltranoDoc& d, double x, double y) {
    if (!AllFinite({x, y}) || std::fabs(x) >= 1e6 || std::fabs(y) >= 1e6) return;
    d.AddHangerHole(kKnife, x, y, 32.0, 5.0, 9.0, 5.0, 0.0, 8.0);
    d.AddHangerHole(kKnife, x, y, 32.0, 5.0, 9.0, 5.0, 180.0, 8.0);
}

// The three-panel header on the L panel xa..xb: 4T narrower than its panel, folded on yH1 so
// that its two holes lie on each other.
void Header(doc::CVeltranoDoc& d, const Pen& pen, double T, double xa, double xb, double yT,
            double yH1, double yH2, double yH3) {
    const double l = xa + 2.0 * T, r = xb - 2.0 * T;
    pen.Line(kKnife, l, yT, l, yH3);
    pen.Line(kKnife, r, yT, r, yH3);
    pen.Line(kKnife, l, yH3, r, yH3);
    pen.Line(kCrease, l, yT, r, yT);
    pen.Line(kCrease, l, yH1, r, yH1);
    HangerHoles(d, (xa + xb) / 2.0, yH1);
    pen.Line(kCrease, l, yH2, r, yH2);
}

// "ECMA A55.21.01.01" (header on panel 1, closure on panel 3) and "ECMA A55.21.01.03" (closure on
// panel 1, header on panel 3). The closure is W - 2T deep and has no lock.
void HeaderSnapLock(doc::CVeltranoDoc& d, int style, bool headerOnPanel1) {
    const SnapBody b = MakeSnapBody(d);
    const Top t = MakeTop(d, b);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, SL = t.SL, L = b.L, W = b.W;
    const double GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3, xE = b.xE;
    const double yT = b.yT, yS = t.yS, yD = t.yD;
    const double yR = yS + W - 2.0 * T, yK = yR - T - 0.5, yE = yK + t.TFH;
    const double yH1 = yT + p.W2, yH2 = yH1 + p.W2, yH3 = yH2 + t.TFH;
    const double shoulder = yT + SL + 1.0 - t.d;
    // The dust flaps stand three boards off the header's panel (the header's foot runs on down
    // inside it, the lid's tuck comes down behind the foot) and two off the closure's panel,
    // into which the tuck passing pushes them back; their slots lean within that width. A flap
    // too narrow to keep its slot's corner and its taper's apart so stands against the closure's
    // panel, as drawn before.
    const double off = W - 5.0 * T >= 2.0 * t.d ? 2.0 * T : 0.0;
    Top flaps = t;
    flaps.e = std::min(t.e, (W - 3.0 * T - off - 2.0 * t.d) / 2.0);
    // The top edge and the flap's own side between a closure panel's crease (or panel 4's free
    // edge) at x and the flap's end at xf.
    auto offTheClosure = [&](double x, double xf, bool freeEdge) {
        if (std::abs(xf - x) > 1e-9)
            pen.Line(kKnife, x, yT, xf, yT);
        else if (!freeEdge)
            return;
        if (!t.dustSlot) pen.Line(kKnife, xf, yT, xf, yD);
    };

    if (headerOnPanel1) {
        // 1 to 3. The closure on panel 3, the body creases, the glue flap, the closure's cuts.
        pen.Line(kCrease, x2, yS, x3, yS);
        pen.Line(kCrease, x2 + SL, yK, x3 - SL, yK);
        DrawBottomCreases(pen, b);
        pen.Line(kCrease, x1 + 3.0 * T, yT, x2 - off, yT);
        pen.Line(kCrease, x3 + off, yT, xE - 2.0 * T, yT);
        DrawVerticalCreases(pen, b);
        DrawGlueFlap(pen, b);
        pen.Line(kKnife, x2, yT, x2, SideCutTop(t, yR));
        SlitCorner(pen, t, x2, x2 + SL, yR, yK);
        pen.Line(kKnife, x3, yT, x3, SideCutTop(t, yR));
        SlitCorner(pen, t, x3, x3 - SL, yR, yK);
        TuckFlap(pen, t, x2, x3, yR, yE);
        // 4 to 6. The top edge beside the header, the free edge, the dust flaps.
        pen.Line(kKnife, GF, yT, GF + 2.0 * T, yT);
        pen.Line(kKnife, x1 - 2.0 * T, yT, x1 + 3.0 * T, yT);
        pen.Line(kKnife, x1 + 3.0 * T, yT, x1 + 3.0 * T, shoulder);
        DrawFreeEdge(pen, b, yT);
        offTheClosure(x2, x2 - off, false);
        DustFlap(pen, flaps, x2 - off, x1 + 3.0 * T);
        offTheClosure(x3, x3 + off, false);
        DustFlap(pen, flaps, x3 + off, xE - 2.0 * T);
        pen.Line(kKnife, xE - 2.0 * T, shoulder, xE - 2.0 * T, yT);
        pen.Line(kKnife, xE - 2.0 * T, yT, xE, yT);
        // 7. The header.
        Header(d, pen, T, GF, x1, yT, yH1, yH2, yH3);
    } else {
        pen.Line(kCrease, GF, yS, x1, yS);
        pen.Line(kCrease, GF + SL, yK, x1 - SL, yK);
        DrawBottomCreases(pen, b);
        pen.Line(kCrease, x1 + off, yT, x2 - 3.0 * T, yT);
        pen.Line(kCrease, x3 + 3.0 * T, yT, std::min(xE, xE + T - off), yT);
        DrawVerticalCreases(pen, b);
        DrawGlueFlap(pen, b);
        pen.Line(kKnife, GF, yT, GF, yR);
        SlitCorner(pen, t, GF, GF + SL, yR, yK);
        pen.Line(kKnife, x1, yT, x1, SideCutTop(t, yR));
        SlitCorner(pen, t, x1, x1 - SL, yR, yK);
        TuckFlap(pen, t, GF, x1, yR, yE);
        pen.Line(kKnife, x2 - 3.0 * T, shoulder, x2 - 3.0 * T, yT);
        pen.Line(kKnife, x2 - 3.0 * T, yT, x2 + 2.0 * T, yT);
        pen.Line(kKnife, x3 - 2.0 * T, yT, x3 + 3.0 * T, yT);
        pen.Line(kKnife, x3 + 3.0 * T, yT, x3 + 3.0 * T, shoulder);
        DrawFreeEdge(pen, b, yT);
        offTheClosure(x1, x1 + off, false);
        DustFlap(pen, flaps, x1 + off, x2 - 3.0 * T);
        // (Panel 4's free edge already stands a board short of panel 1's crease.)
        const double xF = std::min(xE, xE + T - off);
        offTheClosure(xE, xF, true);
        DustFlap(pen, flaps, xF, x3 + 3.0 * T);
        Header(d, pen, T, x2, x3, yT, yH1, yH2, yH3);
    }

    // 8, 9. Bottom, glue marks, dimensions.
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, GF, b.yB, yT);
    DrawPanelRow(pen, b);
    const double xHeader = headerOnPanel1 ? x1 - L / 5.0 : x3 - L / 5.0;
    const double xClosure = headerOnPanel1 ? x3 - L / 5.0 : x1 - L / 5.0;
    if (headerOnPanel1) {
        pen.DimensionChainY(xHeader, {b.yB, yT, yH1, yH2, yH3});
        pen.DimensionChainY(xClosure, {b.yB - b.D, b.yB, yT + t.SC, yK, yE});
    } else {
        pen.DimensionChainY(xClosure, {b.yB, yT + t.SC, yK, yE});
        pen.DimensionChainY(xHeader, {b.yB - b.D, b.yB, yT, yH1, yH2, yH3});
    }
    d.AddBottomOverallDimensions();

    // 10. Results.
    WriteSnapLockResults(d, style, b);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetY = yE + yH3;
    n.AltV2OffsetX = x3 + GF;
    n.AltV2OffsetY = yE + die.maxY;
    n.AltV2StepY = -2.0 * die.minY;
    if (L == W) {
        n.AltV2OffsetX = 2.0 * x2;
        n.AltV2OffsetY = yD + die.maxY;
        n.AltV2StepY = -die.minY - b.yK;
    }
}

void HeaderOnPanel1(doc::CVeltranoDoc& d) {
    HeaderSnapLock(d, 41, true);
}
void HeaderOnPanel3(doc::CVeltranoDoc& d) {
    HeaderSnapLock(d, 42, false);
}

// ---------------------------------------------------------------------------------------------
// Lids on the back with side tucks or webbed corners (43, 47)

// "ECMA A55.40.01.03 SideTuckSnapLockBase": the lid on panel 3 carries two side tucks; its front
// edge closes against a tapered inner flap on panel 1.
void SideTuckSnapLock(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    const Top t = MakeTop(d, b);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, SL = t.SL, L = b.L, W = b.W, TFH = t.TFH, rT = t.rT, dc = t.d;
    const double GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3, xE = b.xE;
    const double yT = b.yT, yS = t.yS;
    const double xL = x2 + T + 0.5, xR = x3 - T - 0.5;
    const double yL = yS + W, yP = yT + W - 2.0 * T;
    const double gS = SL + 1.0;
    // The inner flap's sides stand two boards in from panel 1's creases, and no less than the side
    // tucks' hinges stand in from the lid's: a side tuck a board thick comes down past its
    // corners at a slant, which one board does not let through.
    const double iF = std::max(2.0 * T, T + 0.5);
    const double f = kTan15Rounded7 * (W - 2.0 * T - gS) + iF + dc;
    const TopLock lock = LockOf(t, p.LidLocksL, p.LidLLL, L);

    // 1 to 4. Lid hinge, the inner flap's hinge (slotted with the lock), body creases, the side
    // tucks' hinges, the glue flap.
    pen.Line(kCrease, xL, yS, xR, yS);
    TuckCrease(pen, t, GF + iF, x1 - iF, yT, t.m1, &lock);
    DrawBottomCreases(pen, b);
    DrawVerticalCreases(pen, b);
    pen.Line(kCrease, xL, yL - SL, xL, yS);
    pen.Line(kCrease, xR, yL - SL, xR, yS);
    DrawGlueFlap(pen, b);

    // 5, 6. The lid's front edge and front corners.
    ReceivingEdge(pen, t, yL, x2, x3, t.m3, &lock);
    pen.Polyline(kKnife, {x2, yL, x2, yL - SL, xL + 2.0 * T, yL - SL});
    pen.Polyline(kKnife, {x3, yL, x3, yL - SL, xR - 2.0 * T, yL - SL});

    // 7, 8. The side tucks, TFH wide, their front corners rounded (square where the round ones
    // have no angle).
    const double iT = t.flap.drawable ? T + t.flap.inset : T;
    if (t.flap.drawable) {
        pen.Arc(kKnife, x2, yL - T - rT, rT, 90.0, 90.0 + t.flap.angle);
        pen.Arc(kKnife, x3, yL - T - rT, rT, 90.0 - t.flap.angle, 90.0);
    } else {
        pen.Line(kKnife, x2, yL - T, xL - TFH, yL - T);
        pen.Line(kKnife, x3, yL - T, xR + TFH, yL - T);
    }
    const double yTuck = yS + dc + t.e;
    pen.Polyline(kKnife, {xL - TFH, yL - iT, xL - TFH, yTuck, xL - dc, yS + dc, xL, yS});
    pen.Polyline(kKnife, {xR + TFH, yL - iT, xR + TFH, yTuck, xR + dc, yS + dc, xR, yS});

    // 9. Top edges: panels 2 and 4 end flat; the free edge.
    pen.Polyline(kKnife, {GF + iF, yT + gS - dc, GF + iF, yT, GF, yT});
    pen.Line(kKnife, x1 - iF, yT + gS - dc, x1 - iF, yT);
    pen.Line(kKnife, x1 - iF, yT, xL, yT);
    pen.Line(kKnife, xL, yT, xL, yS);
    pen.Line(kKnife, xR, yS, xR, yT);
    pen.Line(kKnife, xR, yT, xE, yT);
    DrawFreeEdge(pen, b, yT);

    // 10. The inner flap on panel 1: straight, a 45-degree step in, then 15 degrees up to yP.
    pen.Polyline(kKnife, {GF + iF, yT + gS - dc, GF + iF + dc, yT + gS, GF + f, yP, x1 - f, yP,
                          x1 - iF - dc, yT + gS, x1 - iF, yT + gS - dc});

    // 11, 12. Bottom, glue marks, dimensions.
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, GF, b.yB, yT);
    DrawPanelRow(pen, b);
    pen.DimensionChainY(x1 - L / 5.0, {b.yB - b.D, b.yB, yT, yP});
    pen.DimensionChainY(x3 - L / 5.0, {b.yB, yS, yL});
    d.AddBottomOverallDimensions();

    // 13. Results.
    WriteSnapLockResults(d, 43, b);
    doc::NestingData n(d);
    const double dy = lock.on ? yL + TabRise(t) + yP : yL + yP;
    n.AltV1OffsetY = dy;
    n.AltV2OffsetX = x3 + GF;
    n.AltV2OffsetY = dy;
    n.AltV2StepY = -2.0 * BottomDieBox(d).minY;
}

// "ECMA A55.99.01.03 WebbedTuckSnapLockBase": the lid on panel 3 ends in a tuck flap; webs on
// panels 2 and 4, folding on 45-degree perforations, join the lid's sides.
void WebbedTuckSnapLock(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    const Top t = MakeTop(d, b);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, L = b.L, W = b.W, TFH = t.TFH, rT = t.rT;
    const double GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3, xE = b.xE;
    const double yT = b.yT, yS = t.yS;
    const double yC = yS + W - T, yF = yC + TFH;
    const double wb = T * 8.0 + 4.0;
    // Where the end walls are at least as high as they are wide, each web folds down inside its
    // end wall: its wall's half doubled down on the wall (on the glue flap there), the lid's half
    // hanging from the lid's side on it. The lid's half then ends a board short of the lid's
    // front crease, so that its tip lies behind the front wall's board, not in it: the web's top
    // edge a board lower, its wall half half a board shorter with it. And at the box's back
    // corner, where the wall's top, the back wall's and the lid's side meet, each web is cut back
    // two boards along both creases (a small triangle falls out), so that the halves keep out of
    // the back wall's board. On lower walls the webs tuck in flat under the lid, drawn full.
    const bool down = b.H >= W;
    const double yK = down ? yC - 2.0 * T : yC - T;
    const double q = (wb + W + t.SC - (down ? 3.0 : 2.0) * T) / 2.0;
    const double a = down ? 2.0 * T : 0.0;  // the webs' corner relief
    const RoundedCorner corner = CornerOf(TFH - T, rT);
    const TopLock lock = LockOf(t, p.LidLocksL, p.LidLLL, L);

    // 1 to 6. Lid hinge, tuck crease (slotted with the lock), web hinges and folds, the lid's
    // side folds, the glue flap.
    pen.Line(kCrease, x2, yS, x3, yS);
    // Where the webs fold down inside the end walls the tuck is three boards narrower at each
    // end than the lid (its crease and sides set in, the lid's edge cut square there): the end
    // wall, the glue flap at one end and the web's two halves take up to three boards inside
    // the box's ends, and the tuck, coming in at a slant as the lid closes, passes them.
    const double c = down ? 3.0 * T : 0.0;
    TuckCrease(pen, t, x2 + c, x3 - c, yC, t.m3, &lock);
    DrawBottomCreases(pen, b);
    pen.Line(kCrease, x1 + T, yT, x2 - a, yT);
    pen.Line(kCrease, x3 + a, yT, xE, yT);
    pen.Line(kPerforation, x2 - q, yT + q, x2 - a / 2.0, yT + a / 2.0);
    pen.Line(kPerforation, x3 + q, yT + q, x3 + a / 2.0, yT + a / 2.0);
    DrawVerticalCreases(pen, b);
    pen.Line(kCrease, x2, yK, x2, yT + a);
    pen.Line(kCrease, x3, yK, x3, yT + a);
    for (const double s : {-1.0, 1.0}) {
        const double x = s < 0 ? x2 : x3;
        if (a > 0.0) pen.Polyline(kKnife, {x + s * a, yT, x, yT + a, x, yT, x + s * a, yT});
    }
    DrawGlueFlap(pen, b);

    // 7, 8. The lid's side cuts and its tuck flap, whose corner arcs end on the sides.
    const double yR = yS + W;
    if (c > 0.0) {
        pen.Polyline(kKnife, {x2, yK, x2, yC, x2 + c, yC, x2 + c, yR});
        pen.Polyline(kKnife, {x3, yK, x3, yC, x3 - c, yC, x3 - c, yR});
    } else {
        pen.Line(kKnife, x2, yK, x2, yR);
        pen.Line(kKnife, x3, yK, x3, yR);
    }
    RoundedFlapEnd(pen, corner, x2 + c, x3 - c, yR, yF, rT);

    // 9 to 11. The front's edge, the free edge, the webs.
    ReceivingEdge(pen, t, yT, GF, x1 + T, t.m1, &lock);
    const double yWeb = down ? yS - 2.0 * T + wb : yS - T + wb;
    pen.Line(kKnife, xE, yWeb, xE, yT);
    DrawFreeEdge(pen, b, yT);
    pen.Polyline(kKnife, {x1 + T, yT, x1 + T, yWeb, x2 - wb, yK, x2, yK});
    pen.Polyline(kKnife, {xE, yWeb, x3 + wb, yK, x3, yK});

    // 12, 13. Bottom, glue marks, dimensions.
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, GF, b.yB, yT);
    DrawPanelRow(pen, b);
    pen.DimensionChainY(x1 - L / 5.0, {b.yB - b.D, b.yB, yT});
    pen.DimensionChainY(x3 - L / 5.0, {b.yB, yS, yC, yF});
    d.AddBottomOverallDimensions();

    // 14. Results.
    WriteSnapLockResults(d, 47, b);
    doc::NestingData n(d);
    const double s2 = static_cast<double>(static_cast<float>(std::sqrt(2.0)));
    const double u1 = (yC - T - x2 + wb) + (xE - x2 - rT + rT / std::sqrt(2.0));
    double dy = u1 + yS + W + rT / s2;
    if (lock.on) dy = std::max(dy, yT + yF + TabRise(t));
    const double u2 = (yC - T - x2 + wb) + (x1 + x2) / 2.0;
    double dy2 = yT + yF;
    if (lock.on) dy2 += TabRise(t);
    n.AltV1OffsetY = dy;
    n.AltV2OffsetX = x3 + GF;
    n.AltV2OffsetY = std::max(dy2, 2.0 * u2);
    n.AltV2StepY = -2.0 * BottomDieBox(d).minY;
}

// ---------------------------------------------------------------------------------------------
// Gable tops (44 to 46)

// The gable: the L panels run on as roof panels s long up to the ridge yG, the W panels as
// gussets folding on two diagonals that meet at the ridge.
struct Gable {
    double s, yG, gE, jE;
};

Gable MakeGable(doc::CVeltranoDoc& d, const SnapBody& b) {
    doc::ModelParams p(d);
    Gable g{};
    const double half = b.W / 2.0;
    g.s = std::sqrt(half * half + p.H2 * p.H2);
    g.yG = b.yT + g.s;
    g.gE = g.s * b.GF / half;
    g.jE = (half - b.T) * g.s / half;
    return g;
}

void GussetDiagonals(const Pen& pen, const SnapBody& b, const Gable& g) {
    const double half = b.W / 2.0, yT = b.yT, yG = g.yG;
    pen.Line(kCrease, 0.0, yT + g.gE, b.GF, yT);
    pen.Line(kCrease, b.x1, yT, b.x1 + half, yG);
    pen.Line(kCrease, b.x1 + half, yG, b.x2, yT);
    pen.Line(kCrease, b.x3, yT, b.x3 + half, yG);
    pen.Line(kCrease, b.x3 + half, yG, b.xE, yG - g.jE);
}

void CreasesAlong(const Pen& pen, double y, std::initializer_list<double> xs) {
    const double* p = xs.begin();
    for (std::size_t i = 1; i < xs.size(); ++i) pen.Line(kCrease, p[i - 1], y, p[i], y);
}

// The glue flap's marks when the flap runs straight up past the body: the lower bevel moved in,
// the two sides, and a straight top at yMark, meeting at their crossings.
int GlueFlapMarksStraightTop(doc::CVeltranoDoc& d, double GF, double yLow, double yMark) {
    const GlueMarks m = GlueMarkSettings(d);
    if (!m.on) return 0;
    const double left = m.gap, right = GF - m.gap;
    auto lower = [&](double x) { return yLow + m.gap + kTan15Rounded7 * (GF - x); };
    const double lowLeft = lower(left), lowRight = lower(right);
    if (!AllFinite({left, right, lowLeft, lowRight, yMark})) return 0;
    if (!(right > left) || !(yMark > lowLeft) || !(yMark > lowRight)) return 0;
    const Pen pen(d);
    int added = 0;
    added += pen.Line(m.kind, left, lowLeft, left, yMark);
    added += pen.Line(m.kind, right, lowRight, right, yMark);
    added += pen.Line(m.kind, right, lowRight, left, lowLeft);
    added += pen.Line(m.kind, left, yMark, right, yMark);
    return added;
}

// "ECMA A55.70.01.00": an open gable with a strip TFH high above the ridge across all panels.
void OpenGable(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    const Gable g = MakeGable(d, b);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3, xE = b.xE, L = b.L;
    const double yB = b.yB, yT = b.yT, yG = g.yG, yTop = yG + p.TFH;
    const double half = b.W / 2.0;

    DrawBottomCreases(pen, b);
    for (double x : {GF, x1, x2, x3}) {
        pen.Line(kCrease, x, yB, x, yT);
        pen.Line(kCrease, x, yT, x, yG);
        pen.Line(kCrease, x, yG, x, yTop);
    }
    pen.Line(kCrease, x1 + half, yG, x1 + half, yTop);
    pen.Line(kCrease, x3 + half, yG, x3 + half, yTop);
    GussetDiagonals(pen, b, g);
    DrawGlueFlapLower(pen, b, yTop);
    CreasesAlong(pen, yT, {0.0, GF, x1, x2, x3, xE});
    CreasesAlong(pen, yG, {0.0, GF, x1, x1 + half, x2, x3, x3 + half, xE});
    pen.Line(kKnife, 0.0, yTop, xE, yTop);
    DrawFreeEdge(pen, b, yTop);
    DrawBottomFlaps(pen, b);
    const GlueMarks m = GlueMarkSettings(d);
    GlueFlapMarksStraightTop(d, GF, yB, yT - m.gap);

    DrawPanelRow(pen, b);
    pen.DimensionChainY(x3 - L / 5.0, {yB - b.D, yB, yT, yG, yTop});
    d.AddBottomOverallDimensions();

    WriteSnapLockResults(d, 44, b);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetY = 2.0 * yTop;
    n.AltV2OffsetX = 2.0 * x2;
    n.AltV2OffsetY = 2.0 * die.maxY;
    n.AltV2StepY = SecondPairStep(b, die);
}

// The top edge over a gusset's W panel and the glue flap when the gusset's halves lie doubled
// under the roofs (the A55.75 tops): short of the ridge by GussetHalvesCut.
struct GussetTop {
    double cut, yC;  // how much shorter, and the top edge they end at
    double front;    // how much short of the ridge the front roof ends
};

GussetTop MakeGussetTop(doc::CVeltranoDoc& d, const SnapBody& b, const Gable& g) {
    doc::ModelParams p(d);
    const double cut = GussetHalvesCut(b.T, p.H2, b.W, g.s);
    return GussetTop{cut, g.yG - cut, FrontRoofShortOf(b.T, p.H2, b.W, cut)};
}

// Returns where the free edge's knife ends at the top.
double GussetDiagonalsCut(const Pen& pen, const SnapBody& b, const Gable& g, const GussetTop& c) {
    if (c.cut <= 0.0) {
        GussetDiagonals(pen, b, g);
        return c.yC;
    }
    return ecma::GussetDiagonalsCut(
        pen, GableRow{b.W, b.GF, b.x1, b.x2, b.x3, b.xE, b.yT, g.yG, g.s, g.gE, g.jE, b.T, c.front},
        c.cut);
}

// The A55.75 tab and its slot: the tab rises from the back roof panel inset by p from each side.
struct GableTab {
    double p, sw;
};

GableTab MakeGableTab(doc::CVeltranoDoc& d, const SnapBody& b) {
    doc::ModelParams p(d);
    return GableTab{(b.L - p.LidLLL) / 2.0, std::max(2.0 * b.T, 3.0)};
}

// The parts both A55.75 styles share after their tops: the gusset diagonals, the vertical
// creases, the glue flap, the top edges from 0 to xl and from xr to the free edge, the bottom
// and the glue marks.
void GableBodyBelowRidge(doc::CVeltranoDoc& d, const Pen& pen, const SnapBody& b, const Gable& g,
                         double xl, double xr) {
    const double yT = b.yT, yG = g.yG;
    const GussetTop top = MakeGussetTop(d, b, g);
    const double yC = top.yC;
    const double yEdge = GussetDiagonalsCut(pen, b, g, top);
    for (double x : {b.GF, b.x1, b.x2, b.x3}) {
        pen.Line(kCrease, x, b.yB, x, yT);
        pen.Line(kCrease, x, yT, x, yC);
    }
    DrawGlueFlapLower(pen, b, yC);
    if (top.cut > 0.0) {
        pen.Line(kKnife, b.GF, yG - top.front, b.x1, yG - top.front);
        if (xl > b.x2) pen.Line(kKnife, b.x2, yG, xl, yG);
        if (xr < b.x3) pen.Line(kKnife, xr, yG, b.x3, yG);
    } else {
        pen.Line(kKnife, 0.0, yG, xl, yG);
        pen.Line(kKnife, xr, yG, b.xE, yG);
    }
    pen.Line(kKnife, b.xE, yEdge, b.xE, yT);
    DrawFreeEdge(pen, b, yT);
    DrawBottomFlaps(pen, b);
    const GlueMarks m = GlueMarkSettings(d);
    GlueFlapMarksStraightTop(d, b.GF, b.yB, yC - m.gap);
}

void WriteGableTabResults(doc::CVeltranoDoc& d, int style, const SnapBody& b, const Gable& g) {
    WriteSnapLockResults(d, style, b);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetY = g.yG + die.maxY;
    n.AltV2OffsetX = b.x3 + b.GF;
    n.AltV2OffsetY = g.yG + die.maxY;
    n.AltV2StepY = -2.0 * die.minY;
}

// "ECMA A55.75.01.03": the back roof panel ends in a pointed tab with a rounded apex that enters
// a slot in the front roof panel.
void PointedTabGable(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    const Gable g = MakeGable(d, b);
    const GableTab tab = MakeGableTab(d, b);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, L = b.L, GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3;
    const double yB = b.yB, yT = b.yT, yG = g.yG, s = g.s, pI = tab.p;
    const double rise = s / 2.0 + 2.0 * T;
    const double k = pI / rise;
    const double rF = Trunc(0.8 * (p.LidLLL / 2.0) * std::sqrt(1.0 + k * k));

    CreasesAlong(pen, yT, {0.0, GF, x1, x2, x3, b.xE});
    pen.Line(kCrease, x2 + T * k, yG + T, x3 - T * k, yG + T);
    DrawBottomCreases(pen, b);

    // The tab's sides on the current layer, rounded at their crossing above the middle of
    // panel 3 by an arc of radius rF; the trimmed ends are the arc's touching points. Without a
    // crossing above the tab (sides parallel or opening upwards) or without a radius, the sides
    // end at their full rise and a straight edge closes the tab.
    const double xm = (x2 + x3) / 2.0;
    const double yApex = yG + (L / 2.0) / k;
    const double n = std::sqrt(1.0 + k * k);
    const double tx = rF / n, ty = rF / (k * n);  // apex to touching point, along each side
    const double cy = yApex - rF * n / k;
    const bool rounded =
        rF >= 1.0 && k > 0.0 && AllFinite({yApex, tx, ty, cy}) && yApex - ty > yG && tx < L / 2.0;
    if (rounded) {
        CurrentLine(d, kKnife, x2, yG, xm - tx, yApex - ty);
        CurrentLine(d, kKnife, x3, yG, xm + tx, yApex - ty);
        const double a = std::atan(k) * 180.0 / doc::kPi;
        pen.Arc(kKnife, xm, cy, rF, a, 180.0 - a);
    } else {
        CurrentLine(d, kKnife, x2, yG, x2 + pI, yG + rise);
        CurrentLine(d, kKnife, x3, yG, x3 - pI, yG + rise);
        CurrentLine(d, kKnife, x2 + pI, yG + rise, x3 - pI, yG + rise);
    }

    // The slot in the front roof panel, half-way up it, on the current layer.
    const double ys = yG - s / 2.0, yl = ys - tab.sw;
    CurrentLine(d, kKnife, GF + pI, ys, x1 - pI, ys);
    CurrentLine(d, kKnife, GF + pI, yl, x1 - pI, yl);
    CurrentLine(d, kKnife, GF + pI, ys, GF + pI, yl);
    CurrentLine(d, kKnife, x1 - pI, ys, x1 - pI, yl);

    GableBodyBelowRidge(d, pen, b, g, x2, x3);

    DrawPanelRow(pen, b);
    pen.DimensionChainY(x1 - L / 5.0, {yB - b.D, yB, yT, yG});
    pen.DimensionChainY(x3 - L / 5.0, {yB, yT, yG + T, BottomDieBox(d).maxY});
    d.AddBottomOverallDimensions();

    WriteGableTabResults(d, 45, b, g);
}

// "ECMA A55.75.01.03 v2": the back roof panel carries a lid with rounded corners and a tab
// LidLLL wide that enters a U-shaped cut in the front roof panel.
void LidTabGable(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    const Gable g = MakeGable(d, b);
    const GableTab tab = MakeGableTab(d, b);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, L = b.L, W = b.W, GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3;
    const double yB = b.yB, yT = b.yT, yG = g.yG, s = g.s, pI = tab.p, TFH = p.TFH;
    double rS = Trunc(W / 8.0);
    if (s / 8.0 < rS) rS = Trunc(s / 8.0);
    const double rH = TFH < 20.0 ? 5.0 : 10.0;
    const double yA = yG + T + s / 2.0;
    const double l = x2 + 2.0 * T, r = x3 - 2.0 * T;

    CreasesAlong(pen, yT, {0.0, GF, x1, x2, x3, b.xE});
    pen.Line(kCrease, l, yG + T, r, yG + T);
    pen.Line(kCrease, x2 + pI, yA, x3 - pI, yA);
    DrawBottomCreases(pen, b);

    // Lid, tab and cut on the current layer.
    CurrentLine(d, kKnife, l, yG, l, yA - rS);
    CurrentArc(d, kKnife, l + rS, yA - rS, rS, 90.0, 180.0);
    CurrentLine(d, kKnife, l + rS, yA, x2 + pI, yA);
    CurrentLine(d, kKnife, r, yG, r, yA - rS);
    CurrentArc(d, kKnife, r - rS, yA - rS, rS, 0.0, 90.0);
    CurrentLine(d, kKnife, r - rS, yA, x3 - pI, yA);

    const double yTab = yA + TFH;
    CurrentLine(d, kKnife, x2 + pI, yA, x2 + pI, yTab - rH);
    CurrentArc(d, kKnife, x2 + pI + rH, yTab - rH, rH, 90.0, 180.0);
    CurrentLine(d, kKnife, x2 + pI + rH, yTab, x3 - pI - rH, yTab);
    CurrentArc(d, kKnife, x3 - pI - rH, yTab - rH, rH, 0.0, 90.0);
    CurrentLine(d, kKnife, x3 - pI, yA, x3 - pI, yTab - rH);

    const double yc = yG - s / 2.0;
    CurrentLine(d, kKnife, GF + pI, yc, x1 - pI, yc);
    CurrentLine(d, kKnife, GF + pI, yc, GF + pI, yc + tab.sw);
    CurrentLine(d, kKnife, x1 - pI, yc, x1 - pI, yc + tab.sw);

    GableBodyBelowRidge(d, pen, b, g, l, r);

    DrawPanelRow(pen, b);
    pen.DimensionChainY(x1 - L / 5.0, {yB - b.D, yB, yT, yG});
    pen.DimensionChainY(x3 - L / 5.0, {yB, yT, yG + T, yA, BottomDieBox(d).maxY});
    d.AddBottomOverallDimensions();

    WriteGableTabResults(d, 46, b, g);
}

}  // namespace

void RegisterSnapLockTopStyles(StyleRegistry& r) {
    r.Add(41, {"ECMA A55.21.01.01", kContained}, &HeaderOnPanel1);
    r.Add(42, {"ECMA A55.21.01.03", kContained}, &HeaderOnPanel3);
    r.Add(43, {"ECMA A55.40.01.03 SideTuckSnapLockBase", kContained}, &SideTuckSnapLock);
    r.Add(44, {"ECMA A55.70.01.00", kContained}, &OpenGable);
    r.Add(45, {"ECMA A55.75.01.03", kExact}, &PointedTabGable);
    r.Add(46, {"ECMA A55.75.01.03 v2", kExact}, &LidTabGable);
    r.Add(47, {"ECMA A55.99.01.03 WebbedTuckSnapLockBase", kContained}, &WebbedTuckSnapLock);
}

}  // namespace models::ecma::snaplock
