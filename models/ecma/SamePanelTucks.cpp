// The ECMA same-panel tuck ends and the tuck ends with a hanging header (17 to 20, 22 to 29).
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/CartonParts.h"
#include "models/ecma/PostalRows.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

// The quantities every tuck end of the family is built from.
struct Tuck {
    double L, W, H, GF, SC, DH, SL, TFH, W2, TC, T, SLH;
    int lockType;
    bool dustSlot;
    int locksL;
    double lockLen;
    double x1, x2, x3, xE, m1, m3;
    double yT, yS, yC, yF, yD;
    double g;
    double rT, phi, iT;
    bool flapRounded;  // the tuck flap rises above its shoulders, so its corners can be cut
    double hL, psi, iL;
    bool tabsDrawable;  // the lock tabs' corner has an angle (a tuck flap high enough)
    double dd, e;
    double yH1, yH2, yH3;
    double tan15;
};

Tuck MakeTuck(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    Tuck k{};
    k.L = p.L;
    k.W = p.W;
    k.H = p.H;
    k.GF = p.GF;
    k.SC = p.SC;
    k.DH = p.DH;
    k.SL = p.SL;
    k.TFH = p.TFH;
    k.W2 = p.W2;
    k.TC = p.TC > 0.0 ? p.TC : 0.0;
    k.T = static_cast<double>(p.Thickness);
    k.SLH = p.SLH;
    // A lock type the dialog never offers (a damaged file) closes plainly rather than leaving
    // the receiving edge undrawn; a negative thumb-cut radius is no thumb cut.
    k.lockType = p.Closing >= 0 && p.Closing <= 2 ? p.Closing : 0;
    k.dustSlot = p.InnerFlapSlot != 0;
    k.locksL = p.BottomLocksL;
    k.lockLen = p.LLL;
    const double T = k.T;
    k.x1 = k.GF + k.L;
    k.x2 = k.x1 + k.W;
    k.x3 = k.x2 + k.L;
    k.xE = k.x3 + k.W - T;
    k.m1 = (k.GF + k.x1) / 2.0;
    k.m3 = (k.x2 + k.x3) / 2.0;
    k.yT = k.H / 2.0;
    k.yS = k.yT + k.SC;
    k.yC = k.yS + k.W - T - 0.5;
    k.yF = k.yC + k.TFH;
    k.yD = k.yT + k.DH;
    k.g = k.GF * kTan15Rounded7;
    k.rT = k.TFH + 1.0;
    const double a = k.TFH - T - 0.5;
    k.phi = Deg(std::asin(a / k.rT));
    k.iT = T + k.rT - std::sqrt(k.rT * k.rT - a * a);
    k.flapRounded = RaisedCornerOf(a, k.rT).drawable;
    k.hL = k.TFH - 3.0;
    const double b = k.hL - T - 0.5;
    const RoundedCorner tab = RaisedCornerOf(b, k.rT);
    k.psi = tab.angle;
    k.iL = tab.inset;
    k.tabsDrawable = tab.drawable;
    k.dd = T <= 0.7 ? 3.0 : 4.0;
    if (k.W <= 10.0) k.dd = 2.0;
    k.e = std::min(4.0 * T, (k.W - 3.0 * T - 2.0 * k.dd) / 2.0);
    k.yH1 = k.yT + k.W2;
    k.yH2 = k.yH1 + k.W2;
    k.yH3 = k.yH2 + k.TFH;
    k.tan15 = doc::kTan15;
    return k;
}

// Postal locks over a panel of length P: n locks of length lk in the stretch P - 2 SL.
LockSeries PanelLocks(const Tuck& k, double P, int n, double lk) {
    return LockSeries::Over(n, lk, P - 2.0 * k.SL);
}
LockSeries PanelLocks(const Tuck& k, double P) {
    return PanelLocks(k, P, k.locksL, k.lockLen);
}

// Glue flap left of panel 1 between yLo and yHi.
void GlueFlap(const Pen& pen, const Tuck& k, double yLo, double yHi) {
    BevelledGlueFlap(pen, k.GF, yLo, yHi, k.g);
}

// Postal-lock slits in the tuck crease yK of a closure from xa to xb opening in direction s.
void LockSlits(const Pen& pen, const Tuck& k, double xa, double xb, double yK, double s, double xm,
               const LockSeries& locks) {
    const double T = k.T, SL = k.SL;
    SlottedCrease(PenSink(pen), locks, xm, yK, yK + s * (T + 0.5), xa + SL, xb - SL, SL, T);
}

// The creases of a tuck closure on xa..xb hinged at yh, of depth D, opening in direction s:
// the hinge and the tuck crease, or the lock slits in its place when they are given.
void ClosureCreases(const Pen& pen, const Tuck& k, double xa, double xb, double yh, double D,
                    double s, const LockSeries* slits, double xm) {
    const double yK = yh + s * D - s * (k.T + 0.5);
    pen.Line(kCrease, xa, yh, xb, yh);
    // Slits deeper than a low flap would cut through its edge: the plain crease then.
    if (slits && slits->Usable() && k.flapRounded)
        LockSlits(pen, k, xa, xb, yK, s, xm, *slits);
    else
        pen.Line(kCrease, xa + k.SL, yK, xb - k.SL, yK);
}

// The tuck crease at yK by the lock type: plain for 0 and 2, the slits for 1 (plain when the
// lock series is unusable), nothing for any other value.
void TuckCrease(const Pen& pen, const Tuck& k, double xa, double xb, double yK, double s, double xm,
                const LockSeries& locks) {
    if (k.lockType == 1 && locks.Usable() && k.flapRounded)
        LockSlits(pen, k, xa, xb, yK, s, xm, locks);
    else if (k.lockType >= 0 && k.lockType <= 2)
        pen.Line(kCrease, xa + k.SL, yK, xb - k.SL, yK);
}

// The cuts of the same closure: slit corners and the rounded tuck flap.
void ClosureCuts(const Pen& pen, const Tuck& k, double xa, double xb, double yh, double D,
                 double s) {
    const double T = k.T, SL = k.SL;
    const double yR = yh + s * D;
    const double yK = yR - s * (T + 0.5);
    const double yE = yK + s * k.TFH;
    pen.Polyline(kKnife, {xa, yR, xa + SL, yR, xa + SL, yK - s * 2.0 * T});
    pen.Polyline(kKnife, {xb, yR, xb - SL, yR, xb - SL, yK - s * 2.0 * T});
    // A flap whose edge does not rise above the shoulders has no corners: its edge runs between
    // the slits.
    if (!k.flapRounded) {
        pen.Line(kKnife, xa + SL, yE, xb - SL, yE);
        return;
    }
    pen.Line(kKnife, xa + k.iT, yE, xb - k.iT, yE);
    if (s > 0) {
        pen.Arc(kKnife, xa + T + k.rT, yR, k.rT, 180.0 - k.phi, 180.0);
        pen.Arc(kKnife, xb - T - k.rT, yR, k.rT, 0.0, k.phi);
    } else {
        pen.Arc(kKnife, xa + T + k.rT, yR, k.rT, 180.0, 180.0 + k.phi);
        pen.Arc(kKnife, xb - T - k.rT, yR, k.rT, -k.phi, 0.0);
    }
}

// The free edge at ye from xl to xr of the panel a tuck closure shuts against; o = +1 when the
// panel lies below the edge, -1 when above. Postal-lock tabs need a usable series; without one
// the edge is a plain knife.
void ReceivingEdge(const Pen& pen, const Tuck& k, double ye, double xl, double xr, double xm,
                   double o, const LockSeries& locks) {
    const double T = k.T, SL = k.SL, TFH = k.TFH, rT = k.rT;
    switch (k.lockType) {
        case 0:
            pen.Line(kKnife, xl, ye, xr, ye);
            return;
        case 2:
            pen.Line(kKnife, xl, ye, xm - k.TC, ye);
            if (o > 0)
                pen.Arc(kKnife, xm, ye, k.TC, 180.0, 360.0);
            else
                pen.Arc(kKnife, xm, ye, k.TC, 0.0, 180.0);
            pen.Line(kKnife, xm + k.TC, ye, xr, ye);
            return;
        case 1:
            break;
        default:
            return;
    }
    // Tabs whose corner has no angle (too low a tuck flap) cannot be cut: the plain edge then.
    if (!locks.Usable() || !k.tabsDrawable) {
        pen.Line(kKnife, xl, ye, xr, ye);
        return;
    }
    const double lk = locks.P;
    const int n = locks.n;
    const double up = k.hL - T - 0.5;
    pen.Line(kKnife, xl, ye, locks.Start(xm, 0) + SL, ye);
    pen.Line(kKnife, locks.Start(xm, n - 1) + lk - SL, ye, xr, ye);
    for (int j = 0; j < n; ++j) {
        const double sk = locks.Start(xm, j);
        pen.Line(kKnife, sk, ye - o * TFH, sk, ye);
        pen.Line(kKnife, sk + k.iL, ye + o * up, sk + lk - k.iL, ye + o * up);
        pen.Line(kKnife, sk + lk, ye - o * TFH, sk + lk, ye);
        if (o > 0) {
            pen.Arc(kKnife, sk + rT, ye, rT, 180.0 - k.psi, 180.0);
            pen.Arc(kKnife, sk + lk - rT, ye, rT, 0.0, k.psi);
        } else {
            pen.Arc(kKnife, sk + rT, ye, rT, 180.0, 180.0 + k.psi);
            pen.Arc(kKnife, sk + lk - rT, ye, rT, -k.psi, 0.0);
        }
        pen.Line(kKnife, sk + SL, ye - o * (3.0 * T + 0.5), sk + SL, ye);
        pen.Line(kKnife, sk + lk - SL, ye - o * (3.0 * T + 0.5), sk + lk - SL, ye);
        pen.Line(kCrease, sk, ye - o * TFH, sk + lk, ye - o * TFH);
        pen.Line(kCrease, sk + SL, ye - o * (T + 0.5), sk + lk - SL, ye - o * (T + 0.5));
    }
    for (int j = 0; j + 1 < n; ++j)
        pen.Line(kKnife, locks.Start(xm, j) + lk - SL, ye, locks.Start(xm, j + 1) + SL, ye);
}

// A dust flap hinged at yh opening in direction s, slot side xa, taper side xb. The straight
// part of the taper side belongs to the neighbouring panel's edge and is drawn by the style.
void DustFlap(const Pen& pen, const Tuck& k, double yh, double s, double xa, double xb) {
    const double w = xb > xa ? 1.0 : -1.0;
    const double d = k.dd;
    const double yA = yh + s * (k.SL + 1.0);
    const double yEdge = yh + s * k.DH;
    const double xTop = xb - w * (d + k.tan15 * (k.DH - k.SL - 1.0));
    pen.Line(kKnife, xTop, yEdge, xb - w * d, yA);
    pen.Line(kKnife, xb - w * d, yA, xb, yA - s * d);
    if (k.dustSlot) {
        pen.Line(kKnife, xa, yh, xa + w * d, yh + s * d);
        pen.Line(kKnife, xa + w * d, yh + s * d, xa + w * (d + k.e), yEdge);
        pen.Line(kKnife, xa + w * (d + k.e), yEdge, xTop, yEdge);
    } else {
        pen.Line(kKnife, xa, yEdge, xTop, yEdge);
    }
}

// The two hanger holes at (x, y), on the current layer: one hanging below y, one turned about
// the point above it.
void HangerHoles(doc::CVeltranoDoc& d, double x, double y) {
    if (!AllFinite({x, y}) || std::fabs(x) >= 1e6 || std::fabs(y) >= 1e6) return;
    d.AddHangerHole(kKnife, x, y, 32.0, 5.0, 9.0, 5.0, 0.0, 8.0);
    d.AddHangerHole(kKnife, x, y, 32.0, 5.0, 9.0, 5.0, 180.0, 8.0);
}

// A support leg centred on c below the bottom edge -yT, SLH deep, on the current layer.
void SupportLeg(const Pen& pen, const Tuck& k, double c) {
    const double a = c - 0.1 * k.L, b = c + 0.1 * k.L, y = -k.yT - k.SLH, t2 = 2.0 * k.T;
    pen.CurrentLine(kKnife, a, -k.yT, a + t2, y);
    pen.CurrentLine(kKnife, a + t2, y, b - t2, y);
    pen.CurrentLine(kKnife, b, -k.yT, b - t2, y);
}

bool HasLegs(const Tuck& k) {
    return k.SLH > 0.0 && std::isfinite(k.SLH);
}

enum class Variant { Plain, Pharmacy, Cosmetics, Stand };

// The stand bottom's closure: its hinge at -yS on xa..xb (middle mT) interrupted by two legs,
// then its plain tuck crease. Without a leg height above 0 (the legs' slant divides by it) the
// hinge is drawn whole and no leg is cut.
void StandHinge(const Pen& pen, const Tuck& k, double xa, double xb, double mT) {
    const double L = k.L, yS = k.yS;
    if (HasLegs(k)) {
        const double q = 2.0 * k.T / k.SLH * k.SC;
        pen.Line(kCrease, xa, -yS, mT - 0.35 * L + q, -yS);
        pen.Line(kCrease, mT - 0.15 * L - q, -yS, mT + 0.15 * L + q, -yS);
        pen.Line(kCrease, mT + 0.35 * L - q, -yS, xb, -yS);
        SupportLeg(pen, k, mT - L / 4.0);
        SupportLeg(pen, k, mT + L / 4.0);
    } else {
        pen.Line(kCrease, xa, -yS, xb, -yS);
    }
    pen.Line(kCrease, xa + k.SL, -k.yC, xb - k.SL, -k.yC);
}

// The stand bottom's receiving edge at -yT on xl..xr (middle mE) between two legs.
void StandEdge(const Pen& pen, const Tuck& k, double xl, double xr, double mE) {
    const double L = k.L, yT = k.yT;
    if (HasLegs(k)) {
        pen.Line(kKnife, xl, -yT, mE - 0.35 * L, -yT);
        pen.Line(kKnife, mE - 0.15 * L, -yT, mE + 0.15 * L, -yT);
        pen.Line(kKnife, mE + 0.35 * L, -yT, xr, -yT);
        SupportLeg(pen, k, mE - L / 4.0);
        SupportLeg(pen, k, mE + L / 4.0);
    } else {
        pen.Line(kKnife, xl, -yT, xr, -yT);
    }
}

void StandBottom(const Pen& pen, const Tuck& k, double xa, double xb, double mT, double xl,
                 double xr, double mE) {
    StandHinge(pen, k, xa, xb, mT);
    StandEdge(pen, k, xl, xr, mE);
}

// The front flap of the pharmacy carton on panel 1, beyond a perforated fold at s yS; its edge
// runs on at s yT to xr, where the dust flap beside it starts.
void PharmacyFrontFlap(const Pen& pen, const Tuck& k, double s, double O, double xr) {
    const double GF = k.GF, x1 = k.x1, d = k.dd, yT = k.yT, yS = k.yS;
    pen.Polyline(kKnife, {GF, s * yT, GF + d, s * (yT + d), GF + d, s * (yS + O)});
    pen.Line(kPerforation, GF + k.SC, s * yS, x1 - k.SC, s * yS);
    if (s > 0) pen.Arc(kPerforation, k.m1, yS, k.TC, 180.0, 360.0);
    pen.Line(kKnife, GF + d, s * (yS + O), x1 - d, s * (yS + O));
    pen.Polyline(kKnife, {x1 - d, s * (yS + O), x1 - d, s * (yT + d), x1, s * yT, xr, s * yT});
}

// The lid of the cosmetics carton: the tuck flap folds on a full-width crease, no slits.
void CosmeticsTop(const Pen& pen, const Tuck& k) {
    const double T = k.T, SL = k.SL, TFH = k.TFH, x2 = k.x2, x3 = k.x3, yT = k.yT;
    const double yM = k.yS + k.W - T;
    const RoundedCorner corner = RaisedCornerOf(TFH - 0.5 - 3.0 * T, TFH);
    const double yG = yM + 3.0 * T;
    pen.Line(kCrease, x2, k.yS, x3, k.yS);
    // A flap of no height (its edge not above the crease) has nothing to fold.
    if (k.lockType >= 0 && k.lockType <= 2 && k.yF > yM) pen.Line(kCrease, x2, yM, x3, yM);
    if (!corner.drawable) {
        // A flap whose edge does not rise above the corners' level: the lid's sides run
        // straight up to the edge, square.
        const double side = (k.dustSlot || k.yF > k.yD) ? k.yF : k.yD;
        pen.Line(kKnife, x2, yT, x2, side);
        pen.Line(kKnife, x3, yT, x3, side);
        pen.Line(kKnife, x2, k.yF, x3, k.yF);
        return;
    }
    const double side = (k.dustSlot || yG > k.yD) ? yG : k.yD;
    pen.Line(kKnife, x2, yT, x2, side);
    pen.Line(kCrease, x2, yG, x2 + SL, yG);
    pen.Line(kKnife, x3, yT, x3, side);
    pen.Line(kCrease, x3, yG, x3 - SL, yG);
    RoundedFlapEnd(pen, corner, x2, x3, yG, k.yF, TFH);
}

// "ECMA A20.20.03.03 SamePanelTuck" and its pharmacy, cosmetics and stand variants: both tuck
// closures hinged to panel 3, the back.
void SamePanel(doc::CVeltranoDoc& d, Variant v) {
    Tuck k = MakeTuck(d);
    doc::ModelParams p(d);
    const double O = p.O;
    const double T = k.T, SL = k.SL, L = k.L, W = k.W;
    const double GF = k.GF, x1 = k.x1, x2 = k.x2, x3 = k.x3, xE = k.xE;
    const double yT = k.yT, yS = k.yS, yC = k.yC, yF = k.yF, yD = k.yD;
    const double legFoot = SL + 1.0 - k.dd;
    // The dust flaps' ends toward the front panel stand two boards off its creases (the glue
    // flap's on the last W panel, whose edge already stands a board short of it): the tuck comes
    // down between them and the front a board thick and at a slant and passes in two boards.
    // Their other ends stand two boards off the back panel's creases, clear of the back the lids
    // hang from by a board, and the tuck passing pushes them back into that board. So too the
    // pharmacy carton's, whose overlap folds down over the lid outside.
    const double xF = x1 + 2.0 * T, xG = xE - T;
    const double xN = 2.0 * T;
    k.e = std::min(4.0 * T, (x2 - xN - xF - 2.0 * k.dd) / 2.0);
    if (v == Variant::Pharmacy) k.lockType = 0;
    const Pen pen(d);
    const LockSeries bottomLocks = PanelLocks(k, L, p.BottomLocksL, p.LLL);
    const LockSeries topLocks = PanelLocks(k, L, p.LidLocksL, p.LidLLL);
    bool tabs = false;

    auto dustCreases = [&](double s) {
        pen.Line(kCrease, xF, s * yT, x2 - xN, s * yT);
        pen.Line(kCrease, x3 + xN, s * yT, xG, s * yT);
    };
    // The dust flaps at the end s, with the cut at the last W panel's front end and the strips of
    // waste between them and the back panel's sides where they stand off its creases.
    auto dustFlaps = [&](double s) {
        const double y = s * yT;
        pen.Line(kKnife, xG, s * (yT + legFoot), xG, y);
        pen.Line(kKnife, xG, y, xE, y);
        pen.Line(kKnife, x2 - xN, y, x2, y);
        pen.Line(kKnife, x3, y, x3 + xN, y);
        if (!k.dustSlot) {
            pen.Line(kKnife, x2 - xN, y, x2 - xN, s * yD);
            pen.Line(kKnife, x3 + xN, y, x3 + xN, s * yD);
        }
        DustFlap(pen, k, y, s, x2 - xN, xF);
        DustFlap(pen, k, y, s, x3 + xN, xG);
    };

    for (double s : {-1.0, 1.0}) {
        const bool bottom = s < 0;
        if (!bottom && v == Variant::Cosmetics) {
            CosmeticsTop(pen, k);
            dustCreases(s);
            pen.Line(kKnife, xF, yT + legFoot, xF, yT);
            if (k.lockType == 0 || k.lockType == 1)
                pen.Line(kKnife, xF, yT, GF, yT);
            else if (k.lockType == 2)
                ReceivingEdge(pen, k, yT, GF, xF, k.m1, 1.0, topLocks);
            dustFlaps(s);
            continue;
        }
        const LockSeries& locks = bottom ? bottomLocks : topLocks;
        const bool standBottom = bottom && v == Variant::Stand;
        if (standBottom) {
            StandBottom(pen, k, x2, x3, k.m3, GF, xF, k.m1);
        } else {
            pen.Line(kCrease, x2, s * yS, x3, s * yS);
            TuckCrease(pen, k, x2, x3, s * yC, s, k.m3, locks);
            if (k.lockType == 1 && locks.Usable() && k.tabsDrawable) tabs = true;
        }
        dustCreases(s);
        const double yR = yS + W;
        const double side = s * ((k.dustSlot || yR > yD) ? yR : yD);
        pen.Line(kKnife, x2, s * yT, x2, side);
        pen.Line(kKnife, x3, s * yT, x3, side);
        // Slit corners, tuck flap edge and, for the cosmetics bottom, its corner arcs.
        ClosureCuts(pen, k, x2, x3, s * yS, W, s);
        pen.Line(kKnife, xF, s * (yT + legFoot), xF, s * yT);
        if (v == Variant::Pharmacy)
            PharmacyFrontFlap(pen, k, s, O, xF);
        else if (!standBottom)
            ReceivingEdge(pen, k, s * yT, GF, xF, k.m1, s, locks);
        dustFlaps(s);
    }

    for (double x : {GF, x1, x2, x3}) pen.Line(kCrease, x, -yT, x, yT);
    GlueFlap(pen, k, -yT, yT);
    pen.Line(kKnife, xE, yT, xE, -yT);

    if (v == Variant::Pharmacy) {
        const GlueMarks marks = GlueMarkSettings(d);
        if (marks.on) {
            for (double s : {-1.0, 1.0}) {
                const double xl = x2 + k.dd + marks.cut, xr = x3 - k.dd - marks.cut;
                const double y1 = yS + W - O + marks.cut, y2 = yC - marks.cut;
                // An area turned inside out (O too shallow for the insets) is no glue area.
                if (y1 < y2) GlueRectangle(d, xl, s > 0 ? y1 : -y2, xr, s > 0 ? y2 : -y1);
            }
        }
    }
    GlueFlapMarks(d, GF, -yT, yT);

    pen.DimensionChainX(-yT + k.H / 5.0, {0.0, GF, x1, x2, x3, xE});
    if (v == Variant::Pharmacy)
        pen.DimensionChainY(x1 - L / 5.0, {-yS - O, -yS, yS, yS + O});
    else
        pen.DimensionChainY(x1 - L / 5.0, {-yT, yT});
    if (v == Variant::Cosmetics)
        pen.DimensionChainY(x3 - L / 5.0, {-yF, -yF + k.TFH, -yS, yS, yS + W - T, yF});
    else
        pen.DimensionChainY(x3 - L / 5.0, {-yF, -yF + k.TFH, -yS, yS, yF - k.TFH, yF});
    d.AddBottomOverallDimensions();

    const int style = v == Variant::Plain       ? 17
                      : v == Variant::Pharmacy  ? 18
                      : v == Variant::Cosmetics ? 19
                                                : 20;
    WriteTableResults(d, style);
    doc::NestingData n(d);
    const double tabRise = tabs ? k.hL - T - 0.5 : 0.0;
    double dy = yF + yD;
    double dy2 = std::max(yF + yT + tabRise, 2.0 * yD);
    double next2 = dy2;
    if (v == Variant::Pharmacy) {
        dy = std::max(yF + yD, yF + yS + O);
        dy2 = next2 = std::max(yF + yS + O, 2.0 * yD);
    } else if (v == Variant::Cosmetics) {
        dy2 = std::max(yF + yT, 2.0 * yD);
    } else if (v == Variant::Stand) {
        next2 = yF + yT + (HasLegs(k) ? k.SLH : 0.0);
    }
    n.AltV1OffsetX = xE;
    n.AltV1OffsetY = dy;
    n.AltV1StepY = dy;
    n.AltV2OffsetX = x3 + GF;
    n.AltV2OffsetY = dy2;
    n.AltV2StepY = next2;
    p.FoldedLength = x3 - x1;
}

void SamePanelTuck(doc::CVeltranoDoc& d) {
    SamePanel(d, Variant::Plain);
}
void SamePanelPharmacy(doc::CVeltranoDoc& d) {
    SamePanel(d, Variant::Pharmacy);
}
void SamePanelCosmetics(doc::CVeltranoDoc& d) {
    SamePanel(d, Variant::Cosmetics);
}
void SamePanelStand(doc::CVeltranoDoc& d) {
    SamePanel(d, Variant::Stand);
}

// One L panel of the tube: its creases and middle.
struct PanelSpan {
    double a, b, m;
};

// The tuck ends with a hanging header: the top closure on panel 3 (top on back) or panel 1,
// the header above the other L panel, the bottom closure on panel 3 (bottom on back) or
// panel 1 with the receiving edge on the other; the stand has four legs instead of a lock.
void HeaderTuck(doc::CVeltranoDoc& d, int style, bool topOnBack, bool bottomOnBack, bool stand) {
    Tuck k = MakeTuck(d);
    if (stand) k.lockType = 0;
    const Pen pen(d);
    const double T = k.T, SL = k.SL, L = k.L, W = k.W, TFH = k.TFH;
    const double GF = k.GF, x1 = k.x1, x2 = k.x2, x3 = k.x3, xE = k.xE;
    const double yT = k.yT, yS = k.yS, yC = k.yC, yF = k.yF, yD = k.yD;
    const double legFoot = SL + 1.0 - k.dd;
    const PanelSpan front{GF, x1, k.m1}, back{x2, x3, k.m3};
    const PanelSpan pT = topOnBack ? back : front, pH = topOnBack ? front : back;
    const PanelSpan pB = bottomOnBack ? back : front, pR = bottomOnBack ? front : back;
    const LockSeries locks = PanelLocks(k, L);
    const bool tabs = k.lockType == 1 && locks.Usable() && k.tabsDrawable;
    // Where the dust flaps' ends stand off the panels' creases. At the top, the header's foot
    // runs on down inside its panel and the lid's tuck comes down behind it: the flaps stand
    // three boards off the header's panel (the foot's board and two for the tuck to pass in)
    // and two off the lid's panel, into which the tuck passing pushes them back. At the bottom
    // the tuck comes down behind the receiving panel: the flaps stand two boards off it and one
    // off the lid's panel. A flap too narrow to keep its slot's corner and its taper's apart so
    // stands as drawn before.
    const bool roomy = W - 5.0 * T >= 2.0 * k.dd;
    const double topFar = 3.0 * T, topLid = roomy ? 2.0 * T : 0.0;
    // Panel 4's free edge stands a board short of panel 1's crease, where the glue flap is: its
    // flaps' ends toward panel 1 stand off that edge by what is left.
    auto offEdge = [&](double off) { return std::min(xE, xE + T - off); };
    const double botFar = roomy ? 2.0 * T : T, botLid = roomy ? T : 0.0;
    // The top flaps, narrower by those boards, lean their slots within their own width.
    Tuck kTop = k;
    kTop.e = std::min(k.e, (W - topFar - topLid - 2.0 * k.dd) / 2.0);

    // Hinges and tuck creases.
    ClosureCreases(pen, k, pT.a, pT.b, yS, W - 2.0 * T, +1.0, nullptr, pT.m);
    if (stand) {
        StandHinge(pen, k, pB.a, pB.b, pB.m);
    } else {
        pen.Line(kCrease, pB.a, -yS, pB.b, -yS);
        TuckCrease(pen, k, pB.a, pB.b, -yC, -1.0, pB.m, locks);
    }

    // Body creases of the W panels.
    // (Panel 4's free edge stands a board short of panel 1's crease, where the glue flap is.)
    if (topOnBack) {
        pen.Line(kCrease, x1 + topFar, yT, x2 - topLid, yT);
        pen.Line(kCrease, x3 + topLid, yT, xE + T - topFar, yT);
    } else {
        pen.Line(kCrease, x1 + topLid, yT, x2 - topFar, yT);
        pen.Line(kCrease, x3 + topFar, yT, offEdge(topLid), yT);
    }
    if (bottomOnBack) {
        pen.Line(kCrease, x1 + botFar, -yT, x2 - botLid, -yT);
        pen.Line(kCrease, x3 + botLid, -yT, xE + T - botFar, -yT);
    } else {
        pen.Line(kCrease, x1 + botLid, -yT, x2 - botFar, -yT);
        pen.Line(kCrease, x3 + botFar, -yT, offEdge(botLid), -yT);
    }
    for (double x : {GF, x1, x2, x3}) pen.Line(kCrease, x, -yT, x, yT);
    GlueFlap(pen, k, -yT, yT);

    // The closures' side cuts reach the dust flaps' edge unless the closure is taller or the
    // flaps have slots; at the glue flap the cut always ends at the closure.
    const double yRTop = yS + W - 2.0 * T, yRBot = yS + W;
    const double topSide = (k.dustSlot || yRTop > yD) ? yRTop : yD;
    const double botSide = (k.dustSlot || yRBot > yD) ? yRBot : yD;
    pen.Line(kKnife, pT.a, yT, pT.a, pT.a == GF ? yRTop : topSide);
    pen.Line(kKnife, pT.b, yT, pT.b, topSide);
    ClosureCuts(pen, k, pT.a, pT.b, yS, W - 2.0 * T, +1.0);
    pen.Line(kKnife, pB.a, -yT, pB.a, -(pB.a == GF ? yRBot : botSide));
    pen.Line(kKnife, pB.b, -yT, pB.b, -botSide);
    ClosureCuts(pen, k, pB.a, pB.b, -yS, W, -1.0);

    // The top edge beside the header.
    if (topOnBack) {
        pen.Line(kKnife, GF, yT, GF + 2.0 * T, yT);
        pen.Line(kKnife, x1 - 2.0 * T, yT, x1 + topFar, yT);
        pen.Line(kKnife, x1 + topFar, yT, x1 + topFar, yT + legFoot);
    } else {
        pen.Line(kKnife, x2 - topFar, yT + legFoot, x2 - topFar, yT);
        pen.Line(kKnife, x2 - topFar, yT, x2 + 2.0 * T, yT);
        pen.Line(kKnife, x3 - 2.0 * T, yT, x3 + topFar, yT);
        pen.Line(kKnife, x3 + topFar, yT, x3 + topFar, yT + legFoot);
    }

    // The receiving bottom edge with the cuts beside it.
    const double xl = bottomOnBack ? GF : x2 - botFar,
                 xr = bottomOnBack ? x1 + botFar : x3 + botFar;
    if (bottomOnBack)
        pen.Line(kKnife, x1 + botFar, -yT - legFoot, x1 + botFar, -yT);
    else
        pen.Line(kKnife, x2 - botFar, -yT - legFoot, x2 - botFar, -yT);
    if (stand)
        StandEdge(pen, k, xl, xr, pR.m);
    else
        ReceivingEdge(pen, k, -yT, xl, xr, pR.m, -1.0, locks);
    if (!bottomOnBack) pen.Line(kKnife, x3 + botFar, -yT, x3 + botFar, -yT - legFoot);

    pen.Line(kKnife, xE, yT, xE, -yT);
    if (bottomOnBack) {
        const double xF = xE + T - botFar;
        pen.Line(kKnife, xF, -yT, xF, -yT - legFoot);
        if (xF < xE) pen.Line(kKnife, xE, -yT, xF, -yT);
    }

    // A dust flap's end standing off the lid panel's crease (at xa, the flap at xf): the top edge
    // between them, and without the slot the flap's own side.
    auto offTheLid = [&](double xa, double xf, double s) {
        if (std::abs(xf - xa) < 1e-9) return;
        pen.Line(kKnife, xa, s * yT, xf, s * yT);
        if (!k.dustSlot) pen.Line(kKnife, xf, s * yT, xf, s * yD);
    };
    // Dust flaps: the slot side faces the panel with the closure in the folded box.
    if (topOnBack) {
        offTheLid(x2, x2 - topLid, 1.0);
        DustFlap(pen, kTop, yT, +1.0, x2 - topLid, x1 + topFar);
        offTheLid(x3, x3 + topLid, 1.0);
        DustFlap(pen, kTop, yT, +1.0, x3 + topLid, xE + T - topFar);
        pen.Line(kKnife, xE + T - topFar, yT + legFoot, xE + T - topFar, yT);
        pen.Line(kKnife, xE + T - topFar, yT, xE, yT);
    } else {
        offTheLid(x1, x1 + topLid, 1.0);
        DustFlap(pen, kTop, yT, +1.0, x1 + topLid, x2 - topFar);
        if (offEdge(topLid) < xE)
            offTheLid(xE, offEdge(topLid), 1.0);
        else if (!k.dustSlot)
            pen.Line(kKnife, xE, yT, xE, yD);
        DustFlap(pen, kTop, yT, +1.0, offEdge(topLid), x3 + topFar);
    }
    if (bottomOnBack) {
        offTheLid(x2, x2 - botLid, -1.0);
        DustFlap(pen, k, -yT, -1.0, x2 - botLid, x1 + botFar);
        offTheLid(x3, x3 + botLid, -1.0);
        DustFlap(pen, k, -yT, -1.0, x3 + botLid, xE + T - botFar);
    } else {
        offTheLid(x1, x1 + botLid, -1.0);
        DustFlap(pen, k, -yT, -1.0, x1 + botLid, x2 - botFar);
        const double xF = offEdge(botLid);
        if (xF < xE)
            offTheLid(xE, xF, -1.0);
        else if (!k.dustSlot)
            pen.Line(kKnife, xE, -yT, xE, -yD);
        DustFlap(pen, k, -yT, -1.0, xF, x3 + botFar);
    }

    // The hanging header.
    const double hl = pH.a + 2.0 * T, hr = pH.b - 2.0 * T;
    pen.Line(kKnife, hl, yT, hl, k.yH3);
    pen.Line(kKnife, hr, yT, hr, k.yH3);
    pen.Line(kKnife, hl, k.yH3, hr, k.yH3);
    pen.Line(kCrease, hl, yT, hr, yT);
    pen.Line(kCrease, hl, k.yH1, hr, k.yH1);
    HangerHoles(d, pH.m, k.yH1);
    pen.Line(kCrease, hl, k.yH2, hr, k.yH2);

    GlueFlapMarks(d, GF, -yT, yT);

    pen.DimensionChainX(-yT + k.H / 5.0, {0.0, GF, x1, x2, x3, xE});
    for (const PanelSpan* panel : {&pH, &pT}) {
        const bool isBottom = panel->a == pB.a, isHeader = panel->a == pH.a;
        const double x = panel->b - L / 5.0;
        // Up to 3 + 4 + 3 levels.
        double ys[10];
        int n = 0;
        if (isBottom) {
            ys[n++] = -yF;
            ys[n++] = -yF + TFH;
            ys[n++] = -yT - k.SC;
        } else {
            ys[n++] = -yT;
        }
        if (isHeader) {
            for (double y : {yT, k.yH1, k.yH2, k.yH3}) ys[n++] = y;
        } else {
            for (double y : {yT + k.SC, yF - TFH - 2.0 * T, yF - 2.0 * T}) ys[n++] = y;
        }
        for (int i = 1; i < n; ++i) pen.Dimension(x, ys[i - 1], x, ys[i]);
    }
    d.AddBottomOverallDimensions();

    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    n.AltV1OffsetX = xE;
    n.AltV1OffsetY = (yF - 2.0 * T) + k.yH3;
    n.AltV1StepY = yF + yD;
    n.AltV2OffsetX = x3 + GF;
    n.AltV2OffsetY = (yF - 2.0 * T) + k.yH3;
    const double legs = stand && HasLegs(k) ? k.SLH : 0.0;
    const double rise = tabs ? k.hL - T - 0.5 : 0.0;
    n.AltV2StepY = std::max(yF + yT + legs + rise, 2.0 * yD);
    if (pT.a != pB.a) {
        n.PitchY = yF + k.yH3;
    } else {
        double h = std::max(yT + legs + k.yH3, 2.0 * yF - 2.0 * T);
        if (tabs) h = std::max(h, yT + rise + k.yH3);
        n.PitchY = h;
    }
    p.FoldedLength = x3 - x1;
}

void Header0101(doc::CVeltranoDoc& d) {
    HeaderTuck(d, 22, true, false, false);
}
void Header0101Stand(doc::CVeltranoDoc& d) {
    HeaderTuck(d, 23, true, false, true);
}
void Header0103(doc::CVeltranoDoc& d) {
    HeaderTuck(d, 24, false, false, false);
}
void Header0103Stand(doc::CVeltranoDoc& d) {
    HeaderTuck(d, 25, false, false, true);
}
void Header0301(doc::CVeltranoDoc& d) {
    HeaderTuck(d, 26, true, true, false);
}
void Header0301Stand(doc::CVeltranoDoc& d) {
    HeaderTuck(d, 27, true, true, true);
}
void ReverseTuckHeader(doc::CVeltranoDoc& d) {
    HeaderTuck(d, 28, false, true, false);
}
void ReverseTuckHeaderStand(doc::CVeltranoDoc& d) {
    HeaderTuck(d, 29, false, true, true);
}

}  // namespace

void RegisterSamePanelTuckStyles(StyleRegistry& r) {
    r.Add(17, {"ECMA A20.20.03.03 SamePanelTuck", kContained}, &SamePanelTuck);
    r.Add(18, {"ECMA A20.20.03.03 v2 Pharmacy", kContained}, &SamePanelPharmacy);
    r.Add(19, {"ECMA A20.20.03.03 v3 Cosmetics", kContained}, &SamePanelCosmetics);
    r.Add(20, {"ECMA A20.20.03.03 v4 Stand", kContained}, &SamePanelStand);
    r.Add(22, {"ECMA A20.21.01.01", kExact}, &Header0101);
    r.Add(23, {"ECMA A20.21.01.01 v4 Stand", kExact}, &Header0101Stand);
    r.Add(24, {"ECMA A20.21.01.03", kExact}, &Header0103);
    r.Add(25, {"ECMA A20.21.01.03 v4 Stand", kExact}, &Header0103Stand);
    r.Add(26, {"ECMA A20.21.03.01", kExact}, &Header0301);
    r.Add(27, {"ECMA A20.21.03.01 v4 Stand", kExact}, &Header0301Stand);
    r.Add(28, {"ECMA A20.21.03.03", kExact}, &ReverseTuckHeader);
    r.Add(29, {"ECMA A20.21.03.03 v4 Stand", kExact}, &ReverseTuckHeaderStand);
}

}  // namespace models::ecma
