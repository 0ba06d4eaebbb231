// Die-cut mailer boxes: a bottom with double side walls rolled in and locked into the bottom's
// side creases, front and back walls with ears, a lid hinged on the back wall with dust flaps and
// either a tuck flap with rounded side flaps or a front flap with rounded corners. Origin on the
// middle of the length and of the bottom's width, x along the length; a per-side item is
// described for x > 0 and mirrored in x.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// Ear tips: the wall's free edge plus the tab height, limited so that ears of neighbouring
// blanks do not overlap; a limited ear whose notch no longer fits is short (a straight edge),
// and one that would reach past the outer wall's crease is cut back one millimetre inside it.
struct EarTip {
    double x = 0.0;
    bool shortEar = false;
};
EarTip LimitEar(double tip, double limit, double XW1, double T) {
    EarTip e{tip, false};
    if (limit < e.x) {
        e.x = limit;
        e.shortEar = XW1 + 1.5 * T > e.x;
        if (e.shortEar && XW1 - 1.0 < e.x) e.x = XW1 - 1.0;
    }
    return e;
}

// The side walls' lock row along the width: slots in the bottom between XO and XSC, tabs on the
// inner wall's free edge XW3; in the gaps a crease on XSC and a knife on XW3.
void DrawSideWallRow(const Pen& q, const LockRowPlan& row, double len, double T, double XO,
                     double XSC, double XW3) {
    for (double a : row.lockStarts) {
        const double b = a + len;
        q.Polyline(kKnife, {XO, a, XSC, a, XSC, b, XO, b, XO, a});
        q.Polyline(kKnife,
                   {XW3, b, XW3 + 1.5 * T, b - T / 2.0, XW3 + 1.5 * T, a + T / 2.0, XW3, a});
    }
    for (double g : row.gapStarts) {
        q.Line(kCrease, XSC, g, XSC, g + row.gapLength);
        q.Line(kKnife, XW3, g, XW3, g + row.gapLength);
    }
}

// The side wall's creases and its ends at the front and back creases (for x > 0). The ends run
// T/2 past those creases at the foot; earsOffTheFoot: the ears' roots stand off the creases by as
// much, the knife running square to the crease from xFront (xBack) first, so that an ear turned
// square beside the standing wall (or the wall rising beside it) clears the wall's foot.
void DrawSideWall(const Pen& q, double xFront, double xBack, double XSC, double XW1, double XW2,
                  double XW3, double YF0, double YB0, double T, double E, double rend,
                  bool earsOffTheFoot = false) {
    const double off = earsOffTheFoot ? T / 2.0 : 0.0;
    q.Line(kCrease, XW1, YF0 - T / 2.0, XW1, YB0 + T / 2.0);
    q.Line(kCrease, XW2, YF0 + E, XW2, YB0 - E);
    q.Line(kCrease, XSC, YF0 - T / 2.0, XSC, -rend);
    q.Line(kCrease, XSC, rend, XSC, YB0 + T / 2.0);
    q.Polyline(kKnife, {xFront, YF0, xFront, YF0 - off, XSC, YF0 - T / 2.0, XW1, YF0 - T / 2.0, XW2,
                        YF0 + E, XW3, YF0 + E, XW3, -rend});
    q.Line(kKnife, XW3, YB0 - E, XW3, rend);
    q.Polyline(kKnife, {xBack, YB0, xBack, YB0 + off, XSC, YB0 + T / 2.0, XW1, YB0 + T / 2.0, XW2,
                        YB0 - E, XW3, YB0 - E});
}

// The dust flap of the lid, hinged on x = XA: lower edge from (XP1, YP1) rising at A1, upper edge
// from (XP2, YP2) falling at A2, the free edge on XC with corners of radius R (for x > 0).
struct DustFlap {
    double XC = 0, R = 0, A1 = 15, A2 = 15;
    double XP1 = 0, YP1 = 0, XP2 = 0, YP2 = 0;
    double RunA = 0, RiseA = 0, OffA = 0, RunB = 0, RiseB = 0, OffB = 0;
};
// runB0 is where the upper edge's run is measured from.
DustFlap MakeDustFlap(double XC, double R, double A1, double A2, double XP1, double YP1, double XP2,
                      double YP2, double runB0) {
    DustFlap f;
    f.XC = XC, f.R = R, f.A1 = A1, f.A2 = A2, f.XP1 = XP1, f.YP1 = YP1, f.XP2 = XP2, f.YP2 = YP2;
    const double a1 = A1 * kDeg, a2 = A2 * kDeg;
    f.RunA = XC - XP1 - R + R * std::sin(a1);
    f.RiseA = f.RunA * std::tan(a1);
    f.OffA = f.RiseA + R * std::cos(a1);
    f.RunB = XC - runB0 - R + R * std::sin(a2);
    f.RiseB = f.RunB * std::tan(a2);
    f.OffB = f.RiseB + R * std::cos(a2);
    return f;
}
void DrawDustFlapCorners(const Pen& q, const DustFlap& f) {
    q.Arc(kKnife, f.XC - f.R, f.YP1 + f.OffA, f.R, 270.0 + f.A1, 360.0);
    q.Arc(kKnife, f.XC - f.R, f.YP2 - f.OffB, f.R, 0.0, 90.0 - f.A2);
}
void DrawDustFlapEdges(const Pen& q, const DustFlap& f) {
    q.Line(kKnife, f.XP1, f.YP1, f.XP1 + f.RunA, f.YP1 + f.RiseA);
    q.Line(kKnife, f.XP2, f.YP2, f.XP2 + f.RunB, f.YP2 - f.RiseB);
    // A flap whose corners meet has no straight free edge.
    if (f.YP2 - f.OffB - (f.YP1 + f.OffA) > 1e-9)
        q.Line(kKnife, f.XC, f.YP1 + f.OffA, f.XC, f.YP2 - f.OffB);
}

// The tongue of a postal lock: a rounded tab of length tfh beyond its base y0 (upwards for
// dir +1, downwards for -1), its sides cut tfh back behind the base, creased across on the base
// and on the cut's end.
void DrawTongue(const Pen& pen, double a, double b, double y0, double tfh, double R, double dir) {
    const Pen q = pen.Mirrored(1.0, dir);
    const double yb = dir * y0;  // the base in the mirrored frame (tongue pointing up)
    q.Line(kKnife, a, yb + tfh - R, a, yb - tfh);
    q.Arc(kKnife, a + R, yb + tfh - R, R, 90.0, 180.0);
    q.Line(kKnife, a + R, yb + tfh, b - R, yb + tfh);
    q.Arc(kKnife, b - R, yb + tfh - R, R, 0.0, 90.0);
    q.Line(kKnife, b, yb + tfh - R, b, yb - tfh);
    q.Line(kCrease, a, yb, b, yb);
    q.Line(kCrease, a, yb - tfh, b, yb - tfh);
}

// The dimensions of both mailers: the chain across the walls at y, the chain up the blank at x,
// the overall dimensions and the flute symbol at the centre.
void MailerDimensions(doc::CVeltranoDoc& d, const Pen& pen, double y, double XSC, double XW1,
                      double XW2, double XW3, double x, std::initializer_list<double> ys) {
    pen.DimensionChainX(y, {-XW3, -XW2, -XW1, -XSC, XSC, XW1, XW2, XW3});
    pen.DimensionChainY(x, ys);
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);
}

// The results of both mailers: the pitches, their two vectors, a third of copies turned on x,
// the layout's switches and the folded size.
void MailerResults(doc::CVeltranoDoc& d, const DrawnBox& b, double T, const AltVector& v1,
                   const AltVector& v2, int optimalSet) {
    doc::NestingData n(d);
    PutNest(n.PitchX, b.W());
    PutNest(n.PitchY, b.H());
    PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), v1, v2);
    PutNest(n.AltV3OffsetX, 2.0 * b.maxX);
    PutNest(n.AltV3StepX, 2.0 * b.maxX);
    n.AltV3OffsetY = 0.0;
    PutNest(n.AltV3StepY, b.H());
    n.AlternateAlongY = 0;
    n.GapMode = 3;
    n.OptimalSet = optimalSet;
    PutDieResults(d, 0, T, 0);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0427" and "FEFCO 0427 v2": lid with a tuck flap and rounded side flaps; v2 has back
// ears twice as long, folded in two.
// The tuck side flap cut off by a straight edge has that edge end where its lower fillet ends,
// YG + E + R (our reading of the style; YG + T/2 + R left a stub past the fillet or, with E below
// T/2, a gap that opened the whole outline).
void DrawMailer(doc::CVeltranoDoc& d, bool longBackEars) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, TC = p.TC, TFH = p.TFH;
    // A closing outside the three known ones (a damaged file) is drawn as the plain one.
    const int closing = p.Closing == 1 || p.Closing == 2 ? p.Closing : 0;

    const double YF0 = -W / 2.0 - E, YB0 = W / 2.0 + E;
    const double YL = YB0 + H + 2.0 * E, YG = YL + W + 2.0 * E + T;
    const double YFr = YF0 - H - E, YH = YG + H + E, HT = YH - YG;
    const double XA = L / 2.0 + E, XO = XA + OT, XB2 = XA + 2.0 * T, XS = XA + 3.0 * T;
    const double XSC = XS + SC, XW1 = XSC + H + 2.0 * E, XW2 = XW1 + 3.0 * T + SC - 2.0 * OT;
    const double XW3 = XW2 + H + E;
    const double R = HT >= 40.0 ? 10.0 : (HT >= 15.0 ? 5.0 : 3.0);
    const double Q = std::sqrt((HT - R) * (HT - R) - (E + R) * (E + R));
    const double AS = AsinDeg((E + R) / (HT - R));
    double XC = XA + H + E;
    if (XA + 0.9 * W <= XC) XC = XA + 0.9 * W;
    if (XA + W - R <= XC) XC = XA + W - R;
    double A2 = 15.0;
    {
        const double D = XC - XA;
        const double a = std::atan((W - std::sqrt(W * W - D * D)) / D) / kDeg;
        if (std::isfinite(a) && a > A2) A2 = a;
    }
    const double A1 = 15.0;
    const double XP2 = XA + E - E * std::sin(A2 * kDeg);
    const DustFlap f =
        MakeDustFlap(XC, R, A1, A2, XA + E - E * std::sin(A1 * kDeg), YL + E * std::cos(A1 * kDeg),
                     XP2, YG - T - E * std::cos(A2 * kDeg), XP2);
    const EarTip front = LimitEar(XW3 + 1.5 * T, W / 2.0 + XB2, XW1, T);
    const EarTip back = longBackEars ? LimitEar(XW3 + 1.5 * T, XS + W, XW1, T) : front;
    const double XT = front.x, XTb = back.x;
    const LockRowPlan lid = LockRow(0.0, L, p.LidLocksL, p.LidLLL);
    const LockRowPlan side = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    const double ELid = RowHalf(lid), rend = RowHalf(side);

    // 1.-3. the folds across the blank and the front wall's free edge
    if (closing != 1) pen.Line(kCrease, -XB2, YF0, XB2, YF0);
    pen.Line(kCrease, -XS, YB0, XS, YB0);
    pen.Line(kCrease, -XA, YL, XA, YL);
    pen.Line(kCrease, -XA, YG, XA, YG);
    pen.Line(kKnife, -XT, YFr, XT, YFr);
    // 5. the tuck flap's top edge
    if (closing == 0) pen.Line(kKnife, -XS, YH, XS, YH);
    if (closing == 2) pen.Arc(kKnife, 0.0, YH, TC, 180.0, 360.0);
    // 7. the postal lock: slots along the front crease, tongues on the tuck flap
    if (closing == 1) {
        const double ys = YF0 - 2.0 * T + OT;
        for (double a : lid.lockStarts) {
            const double b = a + p.LidLLL;
            pen.Polyline(kKnife, {a, YF0, a, ys, b, ys, b, YF0});
            pen.Arc(kKnife, a + p.LidLLL / 2.0, ys, TC, 0.0, 180.0);
            DrawTongue(pen, a, b, YH - OT, TFH, R, 1.0);
        }
        for (double g : lid.gapStarts) {
            pen.Line(kCrease, g, YF0, g + lid.gapLength, YF0);
            pen.Line(kKnife, g, YH, g + lid.gapLength, YH);
        }
    }

    double XV = XS;
    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        // 4. relief arcs at the dust flap's hinge
        q.Arc(kKnife, XA + E, YL, E, 90.0 + A1, 270.0);
        q.Arc(kKnife, XA + E, YG - T, E, 180.0, 270.0 - A2);
        // 6. the dust flap's corners
        DrawDustFlapCorners(q, f);
        // 8. the side wall's lock row; 9., 10., 13. its creases and ends
        DrawSideWallRow(q, side, p.LLW, T, XO, XSC, XW3);
        if (closing == 1) q.Line(kCrease, ELid, YF0, XB2, YF0);
        q.Line(kCrease, XB2, YFr, XB2, YF0);
        q.Line(kCrease, XS, YB0, XS, YL - E);
        q.Line(kCrease, XA, YL, XA, YG - T);
        DrawSideWall(q, XB2, XS, XSC, XW1, XW2, XW3, YF0, YB0, T, E, rend);
        // 11., 12. the back ear's top and the ears' outer edges
        q.Line(kKnife, XA + E, YL - E, XTb, YL - E);
        if (front.shortEar)
            q.Line(kKnife, XT, YFr, XT, YF0 - T / 2.0);
        else
            q.Polyline(kKnife,
                       {XT, YFr, XT, YF0 - 3.5 * T, XW1, YF0 - 2.0 * T, XW1, YF0 - T / 2.0});
        if (!longBackEars) {
            if (back.shortEar)
                q.Line(kKnife, XTb, YL - E, XTb, YB0 + T / 2.0);
            else
                q.Polyline(kKnife, {XTb, YL - E, XTb, YB0 + 3.5 * T, XW1, YB0 + 2.0 * T, XW1,
                                    YB0 + T / 2.0});
        } else {
            const double XM = (XTb + XS) / 2.0, XM2 = XM + 2.0 * E;
            const double XQ = XM < XW1 && XW1 - 3.0 * T < XM ? XM : XW1;
            if (back.shortEar) {
                q.Line(kKnife, XTb, YL - E, XTb, YB0 + T / 2.0);
                for (double x : {XM, XM2}) q.Line(kCrease, x, YL - E, x, YB0 + T / 2.0);
            } else {
                q.Polyline(kKnife,
                           {XTb, YL - E, XTb, YB0 + 3.5 * T, XQ, YB0 + 2.0 * T, XQ, YB0 + T / 2.0});
                for (double x : {XM, XM2}) {
                    const double foot =
                        x < XQ ? YB0 + T / 2.0 : YB0 + 2.0 * T + (x - XQ) * 1.5 * T / (XTb - XQ);
                    q.Line(kCrease, x, YL - E, x, foot);
                }
            }
        }
        // 14. the rest of the tuck flap's top
        if (closing == 1) q.Line(kKnife, ELid, YH, XS, YH);
        if (closing == 2) q.Line(kKnife, TC, YH, XS, YH);
        // 15. the tuck side flap, hinged on XS, its top a big arc about (XS, YG)
        const double edge = W / 2.0 + T;
        bool drawn = false;
        if (Q + R <= edge && std::isfinite(AS)) {
            XV = XS + Q + R;
            q.Line(kCrease, XS, YG + E, XS, YH);
            q.Arc(kKnife, XS, YG, HT, AS, 90.0);
            q.Arc(kKnife, XS + Q, YG + E + R, R, 270.0, AS + 360.0);
            q.Line(kKnife, XS + Q, YG + E, XA + E, YG + E);
            drawn = true;
        } else if (!(Q + R <= edge)) {
            const double xv = XS + edge, xr = xv - R - XS;
            const double yc = YG + std::sqrt((HT - R) * (HT - R) - xr * xr);
            const double AS2 = AsinDeg((yc - YG) / (HT - R));
            if (std::isfinite(yc) && std::isfinite(AS2)) {
                XV = xv;
                q.Line(kCrease, XS, YG + E, XS, YH);
                // The straight edge runs down to where the lower fillet ends, YG + E + R: a
                // foot at YG + T/2 + R left a stub past it, or a gap when E < T/2.
                q.Line(kKnife, xv, yc, xv, YG + E + R);
                q.Arc(kKnife, XS, YG, HT, AS2, 90.0);
                q.Arc(kKnife, xv - R, yc, R, 0.0, AS2);
                q.Arc(kKnife, xv - R, YG + E + R, R, 270.0, 360.0);
                q.Line(kKnife, xv - R, YG + E, XA + E, YG + E);
                drawn = true;
            }
        }
        if (!drawn) {
            // A tuck flap too low for a rounded side flap: its side is cut straight on the hinge.
            q.Line(kKnife, XS, YG + E, XS, YH);
            q.Line(kKnife, XS, YG + E, XA + E, YG + E);
        }
        // 16. the tuck flap's relief and the dust flap's edges
        q.Arc(kKnife, XA + E, YG, E, 90.0, 180.0);
        q.Line(kKnife, XA, YG, XA, YG - T);
        DrawDustFlapEdges(q, f);
    }

    MailerDimensions(d, pen, YF0 + W / 5.0, XSC, XW1, XW2, XW3, 0.3 * L,
                     {YFr, YF0, YB0, YL, YG, YH});

    const DrawnBox b(d);
    double v1x = XC + b.maxX < 2.0 * XTb ? 2.0 * XTb : XC + b.maxX;
    if (closing == 1) v1x = std::max(v1x, XV + b.maxX);
    const double v2x = std::max(XC + b.maxX, XV + b.maxX);
    MailerResults(d, b, T, {v1x, v1x, XTb + XW3 > v1x ? YL - T + YB0 : b.maxY + b.minY, b.H()},
                  {v2x, v2x, 2.0 * YL - 2.0 * E, 2.0 * XT <= v2x ? b.H() : 4.0 * YL - 4.0 * E}, 3);
}

void Fefco0427(doc::CVeltranoDoc& d) {
    DrawMailer(d, false);
}
void Fefco0427v2(doc::CVeltranoDoc& d) {
    DrawMailer(d, true);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0429": the lid ends in a front flap with rounded corners; the postal lock's slots lie in
// the lid's front crease and its tongues on the front wall.
// Short ears' straight edges stop on the side wall's ends at T/2 from the creases (stopping at E
// crossed or missed them and left the outline open).
void Fefco0429(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, TC = p.TC, TFH = p.TFH;
    const int closing = p.Closing == 1 || p.Closing == 2 ? p.Closing : 0;

    const double YB0 = (W + T + 2.0 * E) / 2.0, YF0 = -YB0;
    const double YL = YB0 + H + 2.0 * E, YG = YL + W + 2.0 * E;
    const double YFr = YF0 - H - E, YH = YG + H + E;
    // The ears hinge a board inside the side creases at least: turned square they lie on the side
    // walls' inner faces, board on board (on SC under a board their board lay in the side wall's).
    const double XA = L / 2.0 + E, XO = XA + OT, XSC = XO + 2.0 * T + E, XE = XSC - std::max(SC, T);
    const double XW1 = XSC + H + 2.0 * E, XW2 = XW1 + 2.0 * T + E - OT, XW3 = XW2 + H + E;
    const double R = H + E < 20.0 ? 5.0 : 10.0;
    const double A = 15.0, a = A * kDeg;
    const double XP1 = XA + E - E * std::sin(a), YP1 = YL + E * std::cos(a);
    // A dust flap hardly higher than its two corners (a narrow lid) takes smaller corners, in
    // whole millimetres at least 0.05 short of those that leave its lower edge no length, so
    // that the edge keeps 0.18 mm: it ran back behind the relief arc's end, a knife doubling
    // both arcs.
    const double RFit = (YG - E - YP1 - (XP1 - XA) * std::tan(a)) / (2.0 * std::cos(a));
    const double RD = std::max(std::min(R, std::floor(RFit - 0.05)), 1.0);
    // A dust flap longer than about twice the lid's width (H near L, W near L/2) ends where its
    // two slanted edges' corners meet: they ran past each other.
    const double XCmeet = (YG - E - YP1 - 2.0 * RD * std::cos(a)) / (2.0 * std::tan(a)) +
                          (XP1 + XA) / 2.0 + RD - RD * std::sin(a);
    const double XC = std::min(XA + H + E, XCmeet);
    const DustFlap f = MakeDustFlap(XC, RD, A, A, XP1, YP1, XA, YG - E, XA);
    const EarTip ear = LimitEar(XW3 + 1.5 * T, W / 2.0 + XE, XW1, T);
    const double XT = ear.x;
    const LockRowPlan lid = LockRow(0.0, L, p.LidLocksL, p.LidLLL);
    const LockRowPlan side = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    const double ELid = RowHalf(lid), rend = RowHalf(side);

    // 1.-4. the folds across the blank, the front wall's edge and the front flap's edge
    pen.Line(kCrease, -XE, YF0, XE, YF0);
    pen.Line(kCrease, -XE, YB0, XE, YB0);
    pen.Line(kCrease, -XA, YL, XA, YL);
    if (closing != 1) pen.Line(kCrease, -XA, YG, XA, YG);
    if (closing == 0) pen.Line(kKnife, -XT, YFr, XT, YFr);
    if (closing == 2) pen.Arc(kKnife, 0.0, YFr, TC, 0.0, 180.0);
    pen.Line(kKnife, -XA + R, YH, XA - R, YH);
    // 6. the postal lock: slots along the lid's front crease, tongues on the front wall
    if (closing == 1) {
        const double ys = YG + T + E;
        for (double s : lid.lockStarts) {
            const double e = s + p.LidLLL;
            pen.Polyline(kKnife, {s, YG, s, ys, e, ys, e, YG});
            pen.Arc(kKnife, s + p.LidLLL / 2.0, ys, TC, 180.0, 360.0);
            DrawTongue(pen, s, e, YFr + OT, TFH, R, -1.0);
        }
        for (double g : lid.gapStarts) {
            pen.Line(kCrease, g, YG, g + lid.gapLength, YG);
            pen.Line(kKnife, g, YFr, g + lid.gapLength, YFr);
        }
    }

    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        // 2. relief arc at the dust flap's hinge; 5. the dust flap's corners
        q.Arc(kKnife, XA + E, YL, E, 90.0 + A, 270.0);
        DrawDustFlapCorners(q, f);
        // 7.-9., 13. the side wall
        DrawSideWallRow(q, side, p.LLW, T, XO, XSC, XW3);
        if (closing == 1) q.Line(kCrease, ELid, YG, XA, YG);
        // The ears' creases stop where their roots stand off the front and back creases.
        q.Line(kCrease, XE, YFr, XE, YF0 - T / 2.0);
        q.Line(kCrease, XE, YB0 + T / 2.0, XE, YL - E);
        q.Line(kCrease, XA, YL, XA, YG - E);
        DrawSideWall(q, XE, XE, XSC, XW1, XW2, XW3, YF0, YB0, T, E, rend, true);
        // 10.-12. the front wall's edge beside the closing, the ears
        if (closing == 1) q.Line(kKnife, ELid, YFr, XT, YFr);
        if (closing == 2) q.Line(kKnife, TC, YFr, XT, YFr);
        q.Line(kKnife, XA + E, YL - E, XT, YL - E);
        if (ear.shortEar) {
            // Straight ear edges; they end on the side wall's ends (at T/2 from the creases),
            // which they would cross or miss if they stopped at E.
            q.Line(kKnife, XT, YFr, XT, YF0 - T / 2.0);
            q.Line(kKnife, XT, YL - E, XT, YB0 + T / 2.0);
        } else {
            q.Polyline(kKnife,
                       {XT, YFr, XT, YF0 - 3.5 * T, XW1, YF0 - 2.0 * T, XW1, YF0 - T / 2.0});
            q.Polyline(kKnife,
                       {XT, YL - E, XT, YB0 + 3.5 * T, XW1, YB0 + 2.0 * T, XW1, YB0 + T / 2.0});
        }
        // 14. the front flap's corner and side, the dust flap's edges
        q.Arc(kKnife, XA - R, YH - R, R, 0.0, 90.0);
        q.Line(kKnife, XA, YH - R, XA, YG - E);
        DrawDustFlapEdges(q, f);
    }

    MailerDimensions(d, pen, YF0 + W / 5.0, XSC, XW1, XW2, XW3, 0.3 * L,
                     {YFr, YF0, YB0, YL, YG, YH});

    const DrawnBox b(d);
    const double v1x = XC + b.maxX < 2.0 * XT ? 2.0 * XT : XC + b.maxX;
    const double v2x = XC + b.maxX;
    const bool earsClear = 2.0 * XT <= v2x;
    MailerResults(d, b, T, {v1x, v1x, YL - T + YB0, b.H()},
                  {v2x, v2x, earsClear ? YF0 + b.maxY + E : 2.0 * YL - 2.0 * E,
                   earsClear ? b.H() : 4.0 * YL - 4.0 * E},
                  2);
}

}  // namespace

void RegisterMailerStyles(StyleRegistry& r) {
    r.Add("FEFCO 0427", &Fefco0427);
    r.Add("FEFCO 0427 v2", &Fefco0427v2);
    r.Add("FEFCO 0429", &Fefco0429);
}

}  // namespace models::fefco
