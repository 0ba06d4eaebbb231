#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/CrashLockBottom.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"
#include "models/fefco/TuckLid.h"

namespace models::fefco {

namespace {

using namespace crashlock;

// ---------------------------------------------------------------------------------------------
// "FEFCO 0759" and "FEFCO 0761": ready-glued trays with a hinged lid and tuck flap whose end
// flaps carry the crash-lock corner pieces turned to run along y. The blank is symmetric about
// y = 0: every per-half piece is drawn for y < 0 and again through a pen mirrored in y.

// The frame of a crease at distance 0 from the fillets' line, for the crease offset e(theta)
// that depends only on r and SE.
CrashLockFrame EndCreaseFrame(double r, double SE) {
    CrashLockFrame f;
    f.r = r;
    f.yB = 0.0;
    f.yC = SE - r;
    return f;
}

void DrawCornerTray(doc::CVeltranoDoc& d, bool is0761) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double r = 0.75 * T, H = p.H, TFH = p.TFH, SE = p.SE, SW = p.SW;
    const double mfa = Rad(d, p.MFA), c45 = std::cos(Rad(d, 45.0));
    const double xA = -p.W / 2.0 - E, xL = xA - H - E;
    const double xB = is0761 ? p.W / 2.0 + E : p.W / 2.0 + E + T;
    // The lid closing over the tray's front wall holds that wall and its own front corner
    // pieces doubled inside its front: on 0759 it is two boards wider than the bottom there (the
    // corner pieces' board as well as the wall's), as the lid's end walls are two boards longer.
    const double xC = xB + H + 2.0 * E, xD = xC + xB - xA + (is0761 ? T : 2.0 * T), xR = xD + TFH;
    const double yA = p.L / 2.0 + E + T / 2.0, yA2 = yA + H + E;
    const double yD = 2.0 * T + yA, yD2 = yD + TFH;
    const double cA = yA - SE + r, cD = yD - SE + r;
    const double qA = r * std::sin(mfa) + yA2 - cA, tA = std::tan(mfa) * qA;
    const double qD = r * std::sin(mfa) + yD2 - cD, tD = std::tan(mfa) * qD;
    const double step = CornerDogLegStep(p, T, r, c45);
    const double pAx = xA + 2.0 * r * c45 + step + SE - r, pAy = -yA - step;
    const double pDx = xD - 2.0 * r * c45 - step - SE + r, pDy = -yD - step;
    const double mA = (E + H - step + (E + H + xA - pAx)) / 2.0;
    const double mD = (TFH - step + (TFH - xD + pDx)) / 2.0;
    const CrashLockFrame ef = EndCreaseFrame(r, SE);
    const double eM = CreaseOffset(ef, mfa), e45 = CreaseOffset(ef, Rad(d, 45.0));
    const double rc = r * std::cos(mfa);

    // Free edges. The tuck flap's edge is straight, or notched for a thumb cut (2); a closing
    // the dialog does not offer is taken as straight so that the outline stays closed, and a
    // negative notch radius as none.
    pen.Line(kKnife, xL, yA2, xL, -yA2);
    if (p.Closing != 2) {
        pen.Line(kKnife, xR, yD2, xR, -yD2);
    } else {
        const double tc = std::max(0.0, p.TC);
        pen.Line(kKnife, xR, yD2, xR, tc);
        if (tc > 0.0) pen.Arc(kKnife, xR, 0.0, tc, 90.0, 270.0);
        pen.Line(kKnife, xR, -tc, xR, -yD2);
    }

    for (double sy : {1.0, -1.0}) {
        const Pen h = pen.Mirrored(1.0, sy);
        // End-flap edges.
        if (!is0761) {
            h.Line(kKnife, xA + 1.5 * T, -yA2, xC + E, -yA2);
            h.Line(kKnife, xC + E, -yD2, xD - 1.5 * T, -yD2);
        } else {
            h.Line(kKnife, xA + 1.5 * T, -yA2, xB - 1.5 * T, -yA2);
            h.Line(kKnife, xC + SW / 2.0, -yD2, xD - 1.5 * T, -yD2);
        }
        // Corner at xA.
        h.Arc(kKnife, xA, -cA, r, 45.0, 180.0 - p.MFA);
        h.Line(kKnife, xA - rc, -yA2 + qA, xA - rc - tA, -yA2);
        h.Line(kKnife, xA - rc - tA, -yA2, xL, -yA2);
        const double yFootA = pAy - pAx + xA + 1.5 * T;
        h.Line(kKnife, xA + r * c45, -cA + r * c45, pAx, pAy);
        h.Line(kKnife, pAx, pAy, xA + 1.5 * T, yFootA);
        h.Line(kKnife, xA + 1.5 * T, yFootA, xA + 1.5 * T, -yA2);
        h.Line(kCutCrease, xA + H + E, -yA2, xA + H + E - mA, -yA2 + mA);
        // Corner at xD.
        h.Arc(kKnife, xD, -cD, r, p.MFA, 135.0);
        h.Line(kKnife, xD + rc, -yD2 + qD, xD + rc + tD, -yD2);
        h.Line(kKnife, xD + rc + tD, -yD2, xR, -yD2);
        const double yFootD = pDy + pDx - xD + 1.5 * T;
        h.Line(kKnife, xD - r * c45, -cD + r * c45, pDx, pDy);
        h.Line(kKnife, pDx, pDy, xD - 1.5 * T, yFootD);
        h.Line(kKnife, xD - 1.5 * T, yFootD, xD - 1.5 * T, -yD2);
        h.Line(kCutCrease, xD - TFH, -yD2, xD - TFH + mD, -yD2 + mD);
        // End creases of the lid and tuck flap.
        h.Line(kCrease, xD + eM, -yD, xR, -yD);
        h.Line(kCrease, xL, -yA, xA - eM, -yA);
        if (!is0761) {
            h.Line(kCrease, xA + e45, -yA, xB - p.SC, -yA);
            h.Line(kCrease, xC + E, -yD, xD - e45, -yD);
            // The end flap's step and hinge.
            h.Line(kCrease, xB - p.SC, -yA, xB - p.SC, -yA2);
            h.Line(kKnife, xB - p.SC, -yA, xB, -yA - T / 2.0);
            h.Line(kKnife, xB, -yA - T / 2.0, xC, -yA - T / 2.0);
            h.Arc(kKnife, xC, -(yA + T / 2.0 + E), E, 0.0, 90.0);
            h.Line(kKnife, xC + E, -(yA + T / 2.0 + E), xC + E, -std::max(yA2, yD2));
        } else {
            // Second corner at xB, the mirror image of the one at xA.
            const double pBx = xB - (pAx - xA);
            h.Arc(kKnife, xB, -cA, r, p.MFA, 135.0);
            h.Line(kKnife, xB + rc, -yA2 + qA, xB + rc + tA, -yA2);
            h.Line(kKnife, xB + rc + tA, -yA2, xC - SW / 2.0, -yA2);
            h.Line(kKnife, xB - r * c45, -cA + r * c45, pBx, pAy);
            h.Line(kKnife, pBx, pAy, xB - 1.5 * T, yFootA);
            h.Line(kKnife, xB - 1.5 * T, yFootA, xB - 1.5 * T, -yA2);
            h.Line(kCutCrease, xB - H - E, -yA2, xB - H - E + mA, -yA2 + mA);
            const double hs = SW / 2.0;
            const double s1 = hs <= SE ? hs : std::sqrt(hs * hs - (hs - SE) * (hs - SE));
            h.Line(kCrease, xA + e45, -yA, xB - e45, -yA);
            h.Line(kCrease, xB + eM, -yA, xC - s1, -yA);
            h.Line(kCrease, xC + hs, -yD, xD - e45, -yD);
            // The slot between the back wall and the lid.
            const double ys = -(yA - SE + hs);
            h.Line(kKnife, xC - hs, ys, xC - hs, -yA2);
            h.Arc(kKnife, xC, ys, hs, 0.0, 180.0);
            h.Line(kKnife, xC + hs, ys, xC + hs, -yD2);
        }
    }

    // Creases between the panels.
    pen.Line(kCrease, xA, SE - yA, xA, yA - SE);
    if (!is0761) {
        pen.Line(kCrease, xB, -yA - T / 2.0, xB, yA + T / 2.0);
        pen.Line(kCrease, xC, -yA - T / 2.0, xC, yA + T / 2.0);
    } else {
        pen.Line(kCrease, xB, SE - yA, xB, yA - SE);
        pen.Line(kCrease, xC, SE - yA, xC, yA - SE);
    }
    pen.Line(kCrease, xD, SE - yD, xD, yD - SE);

    pen.DimensionChainX(-0.3 * p.L, {xL, xA, xB, xC, xD, xR});
    pen.DimensionChainY(xB - 0.2 * p.W, {-yA2, -yA, yA, yA2});
    pen.DimensionChainY(xD - 0.2 * p.W, {-yD2, -yD, yD, yD2});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    const Die die = DieOf(d, 0);
    const double sumX = die.ok ? die.maxX + die.minX : 0.0;
    const double offY = yA2 > yD2 ? 2.0 * yA2 : yA2 + yD2;
    double alt2X;
    if (yA2 == yD2)
        alt2X = sumX;
    else if (!is0761)
        alt2X = 2.0 * (xC + E);
    else
        alt2X = yA2 > yD2 ? 2.0 * (xC - SW / 2.0) : 2.0 * (xC + SW / 2.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV1OffsetX, sumX);
    PutNest(n.AltV1OffsetY, offY);
    PutNest(n.AltV1StepY, offY);
    PutNest(n.AltV2OffsetX, alt2X);
    PutNest(n.AltV2OffsetY, offY);
    PutNest(n.AltV2StepY, offY);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 1;
    const double OT = static_cast<double>(p.OT);
    Put(p.FoldedLength, xD - xA + 2.0 * OT);
    Put(p.FoldedWidth, 2.0 * yD + 2.0 * OT);
    Put(p.FoldedThickness, (is0761 ? 10.0 : 5.0) * T);
    p.GluingPoints = is0761 ? 6 : 4;
}

void Fefco0759(doc::CVeltranoDoc& d) {
    DrawCornerTray(d, false);
}
void Fefco0761(doc::CVeltranoDoc& d) {
    DrawCornerTray(d, true);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0770" and "FEFCO 0771": ready-glued trays drawn round the bottom, every wall cut down
// to W2 by a window with rounded corners, the crash-lock corner pieces at the four corners. The
// blank is symmetric about both axes: each corner is drawn as the upper right one through a pen
// mirrored in x and/or y. 0771 adds a fold-over end-wall extension with a locking tab and slot
// and a row of holes on the bottom's centre line.

// Window corner radius by the wall height left above the window.
double LoweredWallRadius(double above) {
    if (above < 5.0) return 2.0;
    if (above < 10.0) return 3.0;
    if (above < 20.0) return 5.0;
    return 10.0;
}

void DrawLoweredWallTray(doc::CVeltranoDoc& d, bool is0771) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double r = 0.75 * T, H = p.H, W2 = p.W2, SE = p.SE;
    const double mfa = Rad(d, p.MFA), c45 = std::cos(Rad(d, 45.0));
    const double root2f = static_cast<double>(std::sqrt(2.0f));
    const double xP = p.L / 2.0 + E, xQ = xP + H + E;
    const double yP = p.W / 2.0 + E + T / 2.0, yQ = yP + H + E, yN = yP - SE + r;
    const double xW = xP - W2, yW = yP + W2, xV = xP + W2, yV = yP - W2;
    const double rC = LoweredWallRadius(yQ - yW);
    // The fold-over's locking slot, L2 under the end wall's top, stays 0.5 mm clear of the
    // end wall's window: a narrow tray shortens the fold-over to keep it there.
    const double L2 =
        is0771 ? std::min(static_cast<double>(p.L2), W2 - 3.0 * T + (1.0 + root2f) * E - 0.5)
               : static_cast<double>(p.L2);
    // The dog-leg cut back stays beside the side wall's window: its upper cut passes the
    // window's rounded corner 0.1 mm clear, and the glue cut-crease from that corner to the
    // dog-leg leaves the rounding outward (on a narrow tray the window's frame W2 leaves the
    // cut back less room than the board's own).
    const double gap0 = W2 + rC * (1.0 - 1.0 / root2f) - SE / 2.0 + r / 2.0 - r * c45;
    const double lean = is0771 ? 0.0 : (E - T / 2.0) / 2.0;  // of the cut-crease's far end
    // The step is otherwise the glued corners' own (CornerDogLegStep).
    const double DLCB =
        std::min({CornerDogLegStep(p, T, r, c45), gap0 - 0.1 / std::sqrt(2.0), gap0 - lean - 0.05});
    const double yE = is0771 ? yP + L2 : std::min(yP + W2 - T, yQ);
    const double qM = r * std::sin(mfa) + yE - yN, tM = std::tan(mfa) * qM;
    const double pDx = xP - 2.0 * r * c45 - DLCB - SE + r, pDy = yP + DLCB;
    const double mC = is0771 ? (T / 2.0 - DLCB + (T / 2.0 - xP + pDx)) / 2.0
                             : (T / 2.0 + H - DLCB + (T / 2.0 + H - xP + pDx)) / 2.0;
    const double gC = rC + W2 - rC / root2f;
    const CrashLockFrame ef = EndCreaseFrame(r, SE);
    const double eM = CreaseOffset(ef, mfa), e45 = CreaseOffset(ef, Rad(d, 45.0));
    const double yX = (L2 - E) * root2f + yE;
    const double yX2 = std::sqrt(2.0) * T + yX + T;
    const double yS1 = yP - L2 - T + E + root2f * E;
    const double yS2 = yP - L2 - 3.0 * T + E + root2f * E;
    const double xt1 = xQ - 2.0 * H / 3.0, xt2 = xQ - H / 3.0;
    const double xLock = xP + r * std::cos(mfa) + tM;

    for (double sx : {1.0, -1.0}) {
        for (double sy : {1.0, -1.0}) {
            const Pen c = pen.Mirrored(sx, sy);
            // Fillet and the end wall's lock edge.
            c.Arc(kKnife, xP, yN, r, 225.0, 360.0 - p.MFA);
            c.Line(kKnife, xP + r * std::cos(mfa), yN - r * std::sin(mfa), xLock, yE);
            if (!is0771) {
                c.Line(kKnife, xLock, yE, xQ, yE);
                c.Line(kKnife, xQ, yE, xQ, yV);
            } else {
                // The fold-over extension with its locking tab, and the tab's slot.
                c.Polyline(kKnife,
                           {xLock, yE, xLock, yX, xt1, yX, xt1, yX2, xt2, yX2, xt2, yX, xQ, yX});
                c.Line(kCrease, xLock, yE, xQ, yE);
                c.Line(kKnife, xQ, yX, xQ, yV);
                c.Line(kKnife, xt1, yS1, xt2, yS1);
                c.Line(kKnife, xt1, yS2, xt2, yS2);
                c.Line(kKnife, xt1, yS1, xt1, yS2);
                c.Line(kKnife, xt2, yS1, xt2, yS2);
            }
            // Dog-leg.
            const double yFoot = pDy - pDx + xP - 1.5 * T;
            c.Line(kKnife, xP - r * c45, yN - r * c45, pDx, pDy);
            c.Line(kKnife, pDx, pDy, xP - 1.5 * T, yFoot);
            c.Line(kKnife, xP - 1.5 * T, yFoot, xP - 1.5 * T, yQ);
            // Glue cut-crease.
            if (!is0771)
                c.Line(kCutCrease, xP - gC, yP + gC, xP - H - T / 2.0 + mC, yQ - mC);
            else
                c.Line(kCutCrease, xP - gC, yP + gC, xP - T / 2.0 + mC, yP + T / 2.0 - mC);
            // Corner-flap crease.
            c.Line(kCrease, xQ, yP, xP + eM, yP);
            // Side-wall edge and window corner.
            c.Line(kKnife, xP - 1.5 * T, yQ, xW, yQ);
            c.Line(kKnife, xW, yQ, xW, yW + rC);
            c.Arc(kKnife, xW - rC, yW + rC, rC, 270.0, 360.0);
            // End-wall window edge and corner.
            c.Line(kKnife, xQ, yV, xV + rC, yV);
            c.Arc(kKnife, xV + rC, yV - rC, rC, 90.0, 180.0);
        }
        // Once for each end and for each side.
        const Pen e = pen.Mirrored(sx, 1.0);
        e.Line(kCrease, xP, yP - SE, xP, -(yP - SE));
        e.Line(kKnife, xV, rC - yV, xV, yV - rC);
        const Pen s = pen.Mirrored(1.0, sx);
        s.Line(kCrease, -xP + e45, yP, xP - e45, yP);
        s.Line(kKnife, rC - xW, yW, xW - rC, yW);
    }

    if (is0771) {
        // Holes on whole-millimetre positions (none for a radius of 0 or less); a step that no
        // longer advances ends the row.
        const double step = p.L / 4.0;
        double k = Trunc(-step);
        while (p.TC > 0.0 && k <= step) {
            pen.Arc(kKnife, k, 0.0, p.TC, 0.0, 360.0);
            const double next = Trunc(k + step);
            if (!(next > k)) break;
            k = next;
        }
    }

    pen.DimensionChainX(-0.3 * p.W, {-xQ, -xP, xP, xQ});
    pen.DimensionChainY(0.3 * p.L, {-yQ, -yP, yP, yQ});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, is0771 ? p.W / 4.0 : 0.0);

    const Die die = DieOf(d, 0);
    const bool tabAbove = is0771 && !(yX2 <= yW);
    PutNest(n.AltV1OffsetX, 0.0);
    PutNest(n.AltV1OffsetY, die.ok ? 2.0 * die.maxY : 0.0);
    PutNest(n.AltV1StepY, die.ok ? 2.0 * die.maxY : 0.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, tabAbove ? W2 - 1.5 * T : W2 - 1.5 * T + rC);
    PutNest(n.AltV2StepX, 0.0);
    PutNest(n.AltV2OffsetY, tabAbove ? yQ + yX2 : yQ + yW);
    PutNest(n.AltV2StepY, tabAbove ? yQ + yX2 : yQ + yW);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 3;
    const double OT = static_cast<double>(p.OT);
    Put(p.FoldedLength, 2.0 * xP + 2.0 * OT);
    Put(p.FoldedWidth, 2.0 * yP + 2.0 * OT);
    Put(p.FoldedThickness, 5.0 * T);
    p.GluingPoints = 4;
}

void Fefco0770(doc::CVeltranoDoc& d) {
    DrawLoweredWallTray(d, false);
}
void Fefco0771(doc::CVeltranoDoc& d) {
    DrawLoweredWallTray(d, true);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0773": a ready-glued tray round its bottom with double-folded side walls, bevelled
// corner panels between 45 degree creases, and end walls with the crash-lock fillet and
// dog-leg, a locking slot and outer corners rounded by a stepped arc with a tangent fillet.
// Each corner is drawn as the upper right one through a pen mirrored in x and/or y.

void Fefco0773(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double OT = static_cast<double>(p.OT);
    const double r = 0.75 * T, H = p.H, SE = p.SE, DLCB = p.DLCB;
    const double root2f = static_cast<double>(std::sqrt(2.0f));
    const double mfa = Rad(d, p.MFA), c45 = std::cos(Rad(d, 45.0));
    const double xP = p.L / 2.0 + E, xQ = xP + H + 2.0 * E, yP = p.W / 2.0 + T + E;
    const double yF1 = yP + H + 2.0 * E - T, yF2 = yF1 + 2.0 * E, yF3 = yF2 + p.TFH;
    const double y2 = yP + 2.0 * T, y3 = yP + 3.0 * T;
    const double a = (2.0 * E + H) / root2f, b = a - E;
    const double rX = b >= 40.0 ? 10.0 : b >= 15.0 ? 5.0 : 3.0;
    const double xB = xQ + b;
    double k = 10.0 * T;
    const double kSlope = Trunc(0.8 * H * std::tan(mfa));
    if (kSlope < k) k = kSlope;
    const double c = E + H + (2.0 * E + T) / root2f, y31 = y3 + c, dStep = c - b, x33 = xQ - c;
    const double m34 = (E + H + b) / 2.0, m35 = (2.0 * r * c45 + 2.0 * DLCB + SE - r) / 2.0;
    const double s36 = (2.0 * E + T) / root2f, x37 = xP - s36, y39 = yP + s36;
    const double t41 = (k - s36) / std::tan(mfa);
    const double g2 = static_cast<double>(static_cast<float>((OT + a) * (OT + a) - b * b));
    const double g44 = std::sqrt(std::max(0.0, g2)) / root2f;
    const double yC = y3 - SE + r;
    const double pDx = xP + 2.0 * r * c45 + DLCB + SE - r, pDy = y3 + DLCB;
    const double u = 0.4 * (H - 2.0 * DLCB);
    const double e45 = CreaseOffset(EndCreaseFrame(r, SE), Rad(d, 45.0));
    // The fillet touching the end wall's side edge and the outer arc: its centre on the circle
    // of radius OT + a - rX at x = xQ + E + rX. Where the two do not meet the fillet sits at the
    // arc's height, so that the outline stays joined.
    const double Ri = OT + a - rX, dx = E + rX;
    const double yc = y2 + std::sqrt(std::max(0.0, Ri * Ri - dx * dx));
    const double phi = std::atan2(yc - y2, dx) * 180.0 / d.m_dPi;
    const double xa = xP + 2.0 * DLCB + 0.75 * u, xb = xP + 2.0 * DLCB + 1.75 * u;
    const double hx = xP + H / 2.0 + E, hy = y3 + H / 2.0 + E;
    const double yN1 = y3 + 2.0 * DLCB + 0.75 * u + s36, yN2 = y3 + 2.0 * DLCB + 1.75 * u + s36;

    for (double sx : {1.0, -1.0}) {
        for (double sy : {1.0, -1.0}) {
            const Pen q = pen.Mirrored(sx, sy);
            // Side-wall end and the cuts along the bottom's creases.
            q.Polyline(kKnife, {xP - k, yF3, xP - k, yP + t41, x37, yP});
            q.Line(kKnife, xP, yP, x37, yP);
            q.Line(kKnife, xP, yP, xP, y3 - SE);
            // The end wall's rounded outer corner.
            q.Arc(kKnife, xQ, y2, b, 0.0, 45.0);
            q.Line(kKnife, xQ + H / 2.0 + E - E / root2f, y2 + H / 2.0 + E - E / root2f,
                   xQ + H / 2.0 + E + OT / root2f, y2 + H / 2.0 + E + OT / root2f);
            q.Arc(kKnife, xQ, y2, OT + a, 45.0, phi);
            q.Arc(kKnife, xQ + E + rX, yc, rX, phi, 180.0);
            q.Line(kKnife, xQ + E, y39, xQ + E, yc);
            q.Line(kCrease, xQ + E, y2, xB, y2);
            q.Line(kKnife, xQ - E, y39, xQ + E, y39);
            // Fillet, dog-leg and the side edge with its notch.
            q.Arc(kKnife, xP, yC, r, 270.0, 315.0);
            q.Polyline(kKnife, {xP + r * c45, yC - r * c45, pDx, pDy, x33, pDy + pDx - x33, x33,
                                yN1, x33 - 1.5 * T, yN1 + T / 2.0, x33 - 1.5 * T, yN2 - T / 2.0,
                                x33, yN2, x33, y31});
            // Corner flap edge.
            q.Polyline(kKnife, {xQ - E, y39, xQ - E, y3 + b, xQ - E - dStep, y31, x33, y31});
            // Corner-flap crease and cut-crease with the locking slot between.
            q.Line(kCrease, xP + e45, y3, xa, y3);
            q.Line(kCrease, xb, y3, xQ - E, y3);
            q.Line(kCutCrease, xP, y39, xa, y39);
            q.Line(kCutCrease, xb, y39, xQ - E, y39);
            q.Polyline(kKnife, {xa, y3, xb, y3, xb, yP + OT, xa, yP + OT, xa, y3});
            // Bevel creases with their slot at mid-height.
            q.Line(kCrease, xP + m35, y3 + m35, hx - g44, hy - g44);
            q.Line(kCrease, hx, hy, xP + m34, y3 + m34);
            q.Line(kCrease, xP + m35 - s36, y3 + m35 + s36, hx - g44 - s36, hy - g44 + s36);
            q.Line(kCrease, hx - s36, hy + s36, xP + m34 - s36, y3 + m34 + s36);
            q.Line(kCutCrease, xP + m35 - s36, y3 + m35 + s36, xP + m35 - s36, y31);
            q.Polyline(kKnife, {hx - g44, hy - g44, hx, hy, hx - s36, hy + s36, hx - g44 - s36,
                                hy - g44 + s36, hx - g44, hy - g44});
        }
        // Once for each end and each side.
        const Pen e = pen.Mirrored(sx, 1.0);
        e.Line(kCutCrease, x37, yP, x37, -yP);
        e.Line(kCrease, xP, yP, xP, -yP);
        e.Line(kCrease, xQ, y39, xQ, -y39);
        e.Line(kKnife, xB, y2, xB, -y2);
        const Pen s = pen.Mirrored(1.0, sx);
        s.Line(kCrease, -x37, yP, x37, yP);
        s.Line(kCrease, k - xP, yF1, xP - k, yF1);
        s.Line(kCrease, k - xP, yF2, xP - k, yF2);
        s.Line(kKnife, k - xP, yF3, xP - k, yF3);
    }

    pen.DimensionChainX(-0.3 * p.W, {-xB, -xQ, -xP, xP, xQ, xB});
    pen.DimensionChainY(0.3 * p.L, {-yF3, -yF2, -yF1, -yP, yP, yF1, yF2, yF3});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    const Die die = DieOf(d, 0);
    const double width = DiePitchX(d, 0), height = DiePitchY(d, 0);
    PutNest(n.AltV1OffsetX, 0.0);
    PutNest(n.AltV1StepX, width);
    PutNest(n.AltV1OffsetY, die.ok ? 2.0 * die.maxY : 0.0);
    PutNest(n.AltV1StepY, die.ok ? 2.0 * die.maxY : 0.0);
    PutNest(n.PitchX, width);
    PutNest(n.PitchY, height);
    PutNest(n.AltV2OffsetX, 2.0 * (xP - k));
    PutNest(n.AltV2StepX, std::max(die.ok ? 2.0 * die.maxX : 0.0, 4.0 * (xP - k)));
    PutNest(n.AltV2OffsetY, yF3 + y31);
    PutNest(n.AltV2StepY, yF3 + y31);
    n.AlternateAlongY = 1;
    n.GapMode = 1;
    n.OptimalSet = 1;
    Put(p.FoldedLength, width);
    Put(p.FoldedWidth, height);
    Put(p.FoldedThickness, T);
    p.GluingPoints = 0;
}

}  // namespace

namespace crashlock {

void RegisterCrashLockTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0759", &Fefco0759);
    r.Add("FEFCO 0761", &Fefco0761);
    r.Add("FEFCO 0770", &Fefco0770);
    r.Add("FEFCO 0771", &Fefco0771);
    r.Add("FEFCO 0773", &Fefco0773);
}

}  // namespace crashlock

}  // namespace models::fefco
