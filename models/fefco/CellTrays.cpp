// Hinged-lid boxes whose front flap carries a perforated tear strip, and the cell tray with
// interlocking partition strips.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/CellTrays.h"
#include "models/fefco/CrashLockBottom.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// Sine, cosine and tangent need radians, while the angles handed to the pen's arcs and the MFA and
// BEA parameters stay in degrees.
double Rad(const doc::CVeltranoDoc& d, double deg) {
    return deg * d.m_dPi / 180.0;
}

// One side edge of a flap carrying the perforated strip around ym: knife from yLow up to the
// notch, the V-notch pointing inward by 2 (dir +1 for a left edge, -1 for a right one), knife on
// to yHigh. The two perforation lines across the flap are drawn by the caller.
void StripEdge(const Pen& pen, double a, double dir, double ym, double yLow, double yHigh) {
    // The notched part takes up 14 along the edge, so yLow has to be at or below ym - 7 and yHigh
    // at or above ym + 7; otherwise these straight pieces run back over the notches.
    pen.Line(kKnife, a, yLow, a, ym - 7.0);
    pen.Polyline(kKnife, {a, ym - 7.0, a + 2.0 * dir, ym - 5.0, a, ym - 3.0, a, ym + 3.0,
                          a + 2.0 * dir, ym + 5.0, a, ym + 7.0});
    pen.Line(kKnife, a, ym + 7.0, a, yHigh);
}

// The two perforation lines of the strip between the flap's side edges a (left) and b (right).
void StripPerforations(const Pen& pen, double a, double b, double ym) {
    // The ends at a + 2 and b - 2, at ym - 5 and ym + 5, are the tips of the notches cut by
    // StripEdge. Change the notch depth or spacing in both places, or the tear lines no longer
    // start in a notch.
    pen.Line(kPerforation, a + 2.0, ym - 5.0, b - 2.0, ym - 5.0);
    pen.Line(kPerforation, a + 2.0, ym + 5.0, b - 2.0, ym + 5.0);
}

// "FEFCO 0885": tray with double end walls locked into the base, lid hinged to the back wall,
// tuck flap with the tear strip.
void Style0885(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = p.Thickness, E = p.EffectiveThickness, OT = p.OT;
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, LLW = p.LLW;

    // Heights are built outward from the base's centre line. With W = 200, H = 50, E = 3 and T =
    // 3, wa is 103, the back wall ends at 159, the lid at 368, the tuck flap at 424 and the front
    // wall at -156. The front wall is one E shorter than the back wall.
    const double wa = (W + 2.0 * E) / 2.0;
    const double yb = wa + H + 2.0 * E;
    const double yl = yb + W + 2.0 * E + T;
    const double yt = yl + H + 2.0 * E;
    const double yf = -wa - H - E;
    const double ym = (yl + yt) / 2.0;
    const double yr = yl - E - T;
    // Half-widths from the centre outward: the slots lie between xo and xs, the outer end wall
    // runs to xw1, its top strip to xw2 and the inner wall to xw3. With L = 300, H = 50, E = T = 3
    // and OT = 1 these are 154, 163, 219, 227 and 280.
    const double xa = L / 2.0 + E;
    const double xo = xa + OT;
    const double xs = xo + 2.0 * T + E;
    const double xsc = xs - SC;
    const double ro = xs - xa;
    const double xw1 = xs + H + 2.0 * E;
    const double xw2 = xw1 + (xs - xo) - OT;
    const double xw3 = xw2 + H + E;
    double xd = xa + H + E;
    const double rr = yt - yl >= 20.0 ? 10.0 : 5.0;
    const double alpha = 15.0;
    double beta = 15.0;
    const double he = H + E;
    // The slant follows how far a circle of radius W has fallen back at height he, but is at least
    // 15 degrees. W = 100 and he = 80 give s = 60 and atan(40 / 80), about 26.6 degrees. The
    // bounds keep the root real and the division away from zero; outside them 15 stands.
    if (he > 0.0 && he <= W) {
        const double s = std::sqrt(W * W - he * he);
        const double b = std::atan((W - s) / he) * 180.0 / d.m_dPi;
        if (b > beta) beta = b;
    }
    const double sa = std::sin(Rad(d, alpha)), ca = std::cos(Rad(d, alpha));
    const double sb = std::sin(Rad(d, beta)), cb = std::cos(Rad(d, beta));
    // End point of the small relief arc of radius E around (xa + E, yb), at 90 + alpha degrees, so
    // the slanted knife line leaves it without a gap.
    const double xq = xa + E - E * sa, yq = yb + E * ca;
    // A dust flap longer than about twice the lid's width (H near L, W near L/2) ends where its
    // two slanted edges' corners meet: they ran past each other.
    {
        const double ta = std::tan(Rad(d, alpha)), tb = std::tan(Rad(d, beta));
        // Solves yq + u1 = yr - u2 for xd, using the formulas for u1 and u2 below. A change to
        // either slanted edge or to its rounding has to be carried into this expression too.
        const double meet =
            (yr - yq - rr * (ca + cb) + ta * (xq + rr - rr * sa) + tb * (xa + rr - rr * sb)) /
            (ta + tb);
        xd = std::min(xd, meet);
    }
    // Horizontal run of the slanted edge up to where it touches the corner rounding; t1 is the
    // rise over that run and u1 the height of the rounding's centre above yq. The second set does
    // the same downward from yr with beta.
    const double d1 = xd - xq - rr + rr * sa;
    const double t1 = std::tan(Rad(d, alpha)) * d1;
    const double u1 = t1 + rr * ca;
    const double d2 = xd - xa - rr + rr * sb;
    const double t2 = std::tan(Rad(d, beta)) * d2;
    const double u2 = t2 + rr * cb;
    double xf = xw3 + 1.5 * T;
    bool cut = false;
    // The corner flaps fold at xsc and may be at most W / 2 long, so the two on one end wall do
    // not overlap. With xsc = 162, W = 120, xw1 = 219 and T = 3 the cap is 222; that falls between
    // 218 and 223.5, so cut is set and xf moves to 218, clear of the wall's fold.
    if (xsc + W / 2.0 < xf) {
        xf = xsc + W / 2.0;
        cut = xw1 + 1.5 * T > xf;
        if (xw1 - 1.0 < xf && xf < xw1 + 1.5 * T) xf = xw1 - 1.0;
    }

    // Lock rows of the end walls: a count below 1 leaves plain walls.
    const LockRowPlan row = LockRow(0.0, W, p.BottomLocksW, LLW);
    // An empty row has no front or back to read. With both limits at 0 the two end pieces of the
    // crease at xs meet on the centre line and form one unbroken crease.
    const double firstLow = row.Empty() ? 0.0 : row.lockStarts.front();
    const double lastHigh = row.Empty() ? 0.0 : row.lockStarts.back() + LLW;

    const Pen pen(d);
    pen.Line(kCrease, -xsc, -wa, xsc, -wa);
    pen.Line(kCrease, -xsc, wa, xsc, wa);
    pen.Line(kCrease, -xa, yb, xa, yb);
    pen.Line(kCrease, -xa, yl, xa, yl);
    pen.Arc(kKnife, -(xa + E), yb, E, 270.0, 90.0 - alpha);
    pen.Arc(kKnife, xa + E, yb, E, 90.0 + alpha, 270.0);
    pen.Line(kKnife, -xf, yf, xf, yf);
    pen.Line(kKnife, -xa, yt, xa, yt);
    // These arcs are written out for both sides instead of going through the mirrored pen, so the
    // left one carries reflected angles: 270 + alpha to 0 on the right becomes 180 to 270 - alpha
    // on the left. Change them in pairs.
    pen.Arc(kKnife, -(xd - rr), yq + u1, rr, 180.0, 270.0 - alpha);
    pen.Arc(kKnife, -(xd - rr), yr - u2, rr, 90.0 + beta, 180.0);
    pen.Arc(kKnife, xd - rr, yq + u1, rr, 270.0 + alpha, 0.0);
    pen.Arc(kKnife, xd - rr, yr - u2, rr, 0.0, 90.0 - beta);

    // Everything in this loop is given in left-side coordinates; the second pass draws the right
    // side.
    for (double sx : {1.0, -1.0}) {
        const Pen e = pen.Mirrored(sx, 1.0);
        for (double y : row.lockStarts) {
            // A closed slot 2T + E wide in the base, its outer side lying on the fold of the end
            // wall. The tab drawn next sits at the same y on the inner wall's edge, is 1.5 T long
            // and narrows by T / 2 at both corners, so it finds this slot when the wall is folded
            // over.
            e.Line(kKnife, -xo, y + LLW, -xo, y);
            e.Line(kKnife, -xs, y + LLW, -xs, y);
            e.Line(kKnife, -xo, y + LLW, -xs, y + LLW);
            e.Line(kKnife, -xo, y, -xs, y);
            e.Polyline(kKnife, {-xw3, y + LLW, -(xw3 + 1.5 * T), y + LLW - T / 2.0,
                                -(xw3 + 1.5 * T), y + T / 2.0, -xw3, y});
        }
        for (double y : row.gapStarts) {
            e.Line(kCrease, -xs, y, -xs, y + row.gapLength);
            e.Line(kKnife, -xw3, y, -xw3, y + row.gapLength);
        }
        e.Line(kCrease, -xsc, yf, -xsc, -wa);
        // The wall's three strips differ in width: the outer one reaches T / 2 beyond wa and the
        // inner one stops E short of it, which lets it turn in between the side walls.
        e.Line(kCrease, -xw1, -wa - T / 2.0, -xw1, wa + T / 2.0);
        e.Line(kCrease, -xw2, -wa + E, -xw2, wa - E);
        e.Line(kCrease, -xsc, wa, -xsc, yb - E);
        e.Line(kCrease, -xa, yb, -xa, yr);
        e.Line(kCrease, -xs, -wa - T / 2.0, -xs, firstLow);
        e.Line(kCrease, -xs, lastHigh, -xs, wa + T / 2.0);
        e.Line(kKnife, -(xa + E), yb - E, -xf, yb - E);
        if (cut) {
            // The cut flap edge runs up to the end wall's lower edge (wa + T/2 from the centre
            // line) so that the flap comes free; stopping at wa + E would leave a bridge.
            e.Line(kKnife, -xf, yf, -xf, -wa - T / 2.0);
            e.Line(kKnife, -xf, yb - E, -xf, wa + T / 2.0);
        } else {
            // The flap reaches past the end wall's fold here. Up to xw1 flap and wall share one
            // cut line; beyond it the flap's edge steps back to 2T and slants to 3.5 T, leaving a
            // wedge of waste next to the inner wall.
            e.Polyline(kKnife,
                       {-xf, yf, -xf, -wa - 3.5 * T, -xw1, -wa - 2.0 * T, -xw1, -wa - T / 2.0});
            e.Polyline(kKnife,
                       {-xf, yb - E, -xf, wa + 3.5 * T, -xw1, wa + 2.0 * T, -xw1, wa + T / 2.0});
        }
        e.Polyline(kKnife, {-xsc, -wa, -xs, -wa - T / 2.0, -xw1, -wa - T / 2.0, -xw2, -wa + E, -xw3,
                            -wa + E, -xw3, firstLow});
        // Uses -firstLow as the top of the lock row, which holds because the row is centred on 0.
        // A row with another centre would need lastHigh here.
        e.Polyline(kKnife, {-xsc, wa, -xs, wa + T / 2.0, -xw1, wa + T / 2.0, -xw2, wa - E, -xw3,
                            wa - E, -xw3, -firstLow});
        e.Arc(kKnife, -xa, yt - ro, ro, 90.0, 180.0);
        StripEdge(e, -xs, 1.0, ym, yl + ro, yt - ro);
        e.Arc(kKnife, -xa, yl + ro, ro, 180.0, 270.0);
        e.Line(kKnife, -xa, yl, -xa, yr);
        e.Line(kKnife, -xq, yq, -(xq + d1), yq + t1);
        e.Line(kKnife, -xa, yr, -(xa + d2), yr - t2);
        // When xd was limited to the meeting point the two corners touch and this edge has no
        // length; the tolerance keeps a rounding remainder from becoming a tiny knife line.
        if (yr - u2 - (yq + u1) > 1e-9) e.Line(kKnife, -xd, yq + u1, -xd, yr - u2);
    }
    StripPerforations(pen, -xs, xs, ym);

    pen.DimensionChainX(-wa + W / 5.0, {-xw3, -xw2, -xw1, -xs, xs, xw1, xw2, xw3});
    pen.DimensionChainY(0.3 * L, {yf, -wa, wa, yb, yl, yt});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    const doc::LayerExtents* box = d.DieBox(0);
    // Read after the drawing, because the offsets below depend on what was drawn. A null or empty
    // box counts as 0.
    const bool drawn = box && !box->IsEmpty();
    const double maxX = drawn ? box->maxX : 0.0, maxY = drawn ? box->maxY : 0.0;
    const double dieH = DiePitchY(d, 0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, dieH);
    // Two neighbours facing each other must clear both a dust flap tip beside the widest part and
    // two corner flaps side by side, so the larger sum decides.
    const double v1x = std::max(xd + maxX, 2.0 * xf);
    PutNest(n.AltV1OffsetX, v1x);
    PutNest(n.AltV1StepX, v1x);
    PutNest(n.AltV1OffsetY, yb - T + wa);
    PutNest(n.AltV1StepY, dieH);
    PutNest(n.AltV2OffsetX, xd + maxX);
    PutNest(n.AltV2StepX, xd + maxX);
    // Where the corner flaps decide the spacing, the offset is twice their upper end, yb - E, and
    // the step twice that again. Otherwise the row offset comes from the die's top and the step is
    // the die's own pitch.
    if (2.0 * xf > xd + maxX) {
        PutNest(n.AltV2OffsetY, 2.0 * yb - 2.0 * E);
        PutNest(n.AltV2StepY, 4.0 * yb - 4.0 * E);
    } else {
        PutNest(n.AltV2OffsetY, -wa + maxY + E);
        PutNest(n.AltV2StepY, dieH);
    }
    PutNest(n.AltV3OffsetX, 2.0 * maxX);
    PutNest(n.AltV3StepX, 2.0 * maxX);
    PutNest(n.AltV3OffsetY, 0.0);
    PutNest(n.AltV3StepY, dieH);
    n.AlternateAlongY = 0;
    n.GapMode = 3;
    n.OptimalSet = 2;
    // Nothing is glued, so the piece is recorded at the size of the flat die and one board
    // thickness.
    Put(p.FoldedLength, DieWidth(d, 0));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, T);
    p.GluingPoints = 0;
}

// Inset on a horizontal crease at height y0 of an outline edge that leaves the bottom corner arc
// (centre height yc, radius r) at angle ang (radians) and runs straight down at that slope;
// below the arc's end point the crease meets the arc itself.
double ArcEdgeInset(double r, double yc, double y0, double ang) {
    // Height at which the sloping edge leaves the arc. With r = 4, yc = 0 and 30 degrees it is 2:
    // a crease at y0 = 1 gets 3.46 + 0.58 = 4.04 from the slope, and one at y0 = 3 gets sqrt(16 -
    // 9) = 2.65 from the arc. A crease above the arc's top gets 0.
    const double top = yc + r * std::sin(ang);
    if (top > y0) return r * std::cos(ang) + std::tan(ang) * (top - y0);
    const double h = y0 - yc;
    return std::sqrt(std::max(0.0, r * r - h * h));
}

// "FEFCO 0886": glued case, lid with tear strip on panel 1, locking bottom flap whose tabs enter
// slots along the bottom crease of panel 3.
void Style0886(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = p.Thickness, OT = p.OT;
    const double GF = p.GF, L = p.L, W = p.W, H = p.H, SW = p.SW, SE = p.SE, SC = p.SC;
    const double O = p.O, LLL = p.LLL, FAw = p.FlapAllowance;
    const double g = GlueFlapTaper(GF);
    const double x1 = GF + L + p.PA2, x2 = x1 + W + p.PA3, x3 = x2 + L + p.PA4;
    const double xe = x3 + W + p.PA5 - SW / 2.0;
    // The blank's bottom is laid out from y = 0, the lower edge of the bottom flaps on panels 2
    // and 3. With W = 100, FAw = 2 and O = 20, hw is 51, the bottom crease y0 is 71 and the
    // locking flap's end yk is -30, so that flap spans nearly the whole width and goes below 0.
    const double hw = (W + FAw) / 2.0;
    const double y0 = hw + O;
    const double r = 0.75 * T;
    // Places the top of the relief arcs at y0 + SE, which is where the vertical creases between
    // the panels start.
    const double yc = y0 + SE - r;
    const double yk = y0 - W - FAw / 2.0;
    // The top creases sit at three heights SC apart: yw on panels 2 and 4, y3 on panel 3 and y1 on
    // the lid.
    const double yw = y0 + H + p.HA + SC;
    const double y3 = yw + SC;
    const double y1 = yw + 2.0 * SC;
    const double ya = yw + SW / 2.0 - SE;
    const double ytop = y3 + W + FAw - SW / 2.0;
    // The top flaps of panels 2 and 4 end at half of L, and never above the flap of panel 3.
    const double yd = std::min(yw + (L + p.PA2) / 2.0 + p.FA, ytop);
    const double yh = y1 + W + FAw + T;
    const double yt = yh + H + p.HA + 2.0 * SC;
    const double ym = (yh + yt) / 2.0;
    // The two formulas agree at H = 60, where both give 10; H = 40 gives 6.
    const double rc = H >= 60.0 ? 10.0 : (H - 10.0) / 5.0;
    const double c1 = (GF + x1) / 2.0, c3 = (x2 + x3) / 2.0;
    const double s10 = std::sin(Rad(d, 10.0)), c10 = std::cos(Rad(d, 10.0));
    // Foot of the locking flap's 10 degree edge at yk, followed down from the arc point it starts
    // at. The tab row is trimmed against this x.
    const double x10 = x1 - r * c10 - std::tan(Rad(d, 10.0)) * (yc + r * s10 - yk);
    const double s45 = std::sin(Rad(d, 45.0)), c45 = std::cos(Rad(d, 45.0));
    const double step = crashlock::DogLegStep(p, T, y0, hw, r, c45);
    // Chosen so that the line from the 45 degree point of the arc to (xdl, ydl) falls at exactly
    // 45 degrees: both its run and its drop come to r * c45 + step + SE - r. Change xdl and ydl
    // together, and likewise xdr on the other side.
    const double xdl = x1 + 2.0 * r * c45 + step + SE - r;
    const double xdr = x3 - 2.0 * r * c45 - step - SE + r;
    const double ydl = y0 - step;
    // Length, along both axes, of the 45 degree fold line from (x1 + hw, O) to the lower leg of
    // the dog-leg, which also runs at 45 degrees. Equating the two lines gives 2 * tl, hence the
    // halving.
    const double tl = ((x1 + hw - xdl) + (ydl - O)) / 2.0;
    const double tr = ((xdr - (x3 - hw)) + (ydl - O)) / 2.0;
    const double mfa = Rad(d, p.MFA), bea = Rad(d, p.BEA);
    const double sm = std::sin(mfa), cm = std::cos(mfa), tm = std::tan(mfa);
    const double sbe = std::sin(bea), cbe = std::cos(bea), tbe = std::tan(bea);

    const double h = y0 - yc;
    const double A = std::sqrt(std::max(0.0, r * r - h * h));
    // Where the bottom crease meets the glue flap side: the straight edge below the arc's centre,
    // the arc itself, or the 45 degree bevel above it. With T = 4, r is 3; SE = 1 puts y0 2 above
    // yc, on the arc, and gives 2.24, while SE = 0.5 puts it 2.5 above, on the bevel, and gives
    // 1.74.
    double ig;
    if (y0 < yc)
        ig = r;
    else if (y0 < yc + r * s45)
        ig = A;
    else
        ig = r * c45 + (yc + r * s45 - y0);
    const double im = ArcEdgeInset(r, yc, y0, mfa);
    const double i45 = ArcEdgeInset(r, yc, y0, Rad(d, 45.0));
    const double ib = ArcEdgeInset(r, yc, y0, bea);
    const double i3 = y0 >= yc ? A : r;
    const double iw = CreaseInset(SW, SE, 0);
    // The lid's crease y1 lies 2 SC above yw: it ends where the slot's rounded end is that wide.
    const double i1 = StepCreaseInset(SW, SE, 2.0 * SC, 0);
    // So does the top flap's crease y3, SC above yw, between the slots beside panel 3: ended
    // half a slot out it stopped short of the rounded ends and hinged nothing.
    const double iy3 = StepCreaseInset(SW, SE, SC, 0);

    const Pen pen(d);
    // 1. Glue flap.
    pen.Arc(kKnife, GF, yc, r, 0.0, 45.0);
    // Ends a 45 degree line from the arc at the glue flap's free edge. The same line crosses x =
    // GF at yc + 2 * r * s45, which is where the vertical crease there begins.
    const double yBevel = yc + 2.0 * r * s45 + GF;
    pen.Line(kKnife, GF + r * c45, yc + r * s45, 0.0, yBevel);
    pen.Line(kKnife, 0.0, yBevel, 0.0, ya - SW / 2.0 - g);
    pen.Line(kKnife, 0.0, ya - SW / 2.0 - g, GF, ya - SW / 2.0);
    pen.Arc(kKnife, GF, ya, SW / 2.0, 270.0, 360.0);
    // 2. Lid with the tear strip.
    const double a = GF + SW / 2.0, b = x1 - SW / 2.0;
    StripEdge(pen, a, 1.0, ym, ya, yt - rc);
    pen.Line(kCrease, a, yh, b, yh);
    StripPerforations(pen, a, b, ym);
    pen.Arc(kKnife, a + rc, yt - rc, rc, 90.0, 180.0);
    pen.Line(kKnife, a + rc, yt, b - rc, yt);
    pen.Arc(kKnife, b - rc, yt - rc, rc, 0.0, 90.0);
    StripEdge(pen, b, -1.0, ym, ya, yt - rc);
    // 3. Slots and top flaps.
    pen.Arc(kKnife, x1, ya, SW / 2.0, 180.0, 360.0);
    pen.Polyline(kKnife,
                 {x1 + SW / 2.0, ya, x1 + SW / 2.0, yd, x2 - SW / 2.0, yd, x2 - SW / 2.0, ya});
    pen.Arc(kKnife, x2, ya, SW / 2.0, 180.0, 360.0);
    pen.Polyline(kKnife,
                 {x2 + SW / 2.0, ya, x2 + SW / 2.0, ytop, x3 - SW / 2.0, ytop, x3 - SW / 2.0, ya});
    pen.Arc(kKnife, x3, ya, SW / 2.0, 180.0, 360.0);
    pen.Polyline(kKnife, {x3 + SW / 2.0, ya, x3 + SW / 2.0, yd, xe, yd});
    pen.Line(kKnife, xe, yd, xe, yw);
    pen.Line(kKnife, xe, yw, xe, y0);
    // 4. Bottom edges.
    const double bTop = yc + r * sbe;
    // Follows the edge at BEA from the arc down to the level O; the arc drawn below stops at 180 -
    // BEA so that both share a point.
    const double bFoot = x2 - r * cbe - tbe * (bTop - O);
    pen.Polyline(kKnife, {x2 - r * cbe, bTop, bFoot, O, (x1 + x2) / 2.0, O});
    pen.Line(kKnife, x2 + r, O, x3 - hw, O);
    pen.Polyline(kKnife, {x1 + hw, O, x1 + hw - O, 0.0, x1 + 1.5 * T, 0.0});
    pen.Polyline(kKnife, {x3 - hw, O, x3 - hw + O, 0.0, x3 - 1.5 * T, 0.0});
    // 5. Left corner of panel 3.
    pen.Arc(kKnife, x2, yc, r, 0.0, 180.0 - p.BEA);
    pen.Line(kKnife, x2 + r, yc, x2 + r, O);
    // 6. Locking flap of panel 1 with its tab row.
    pen.Line(kCrease, x1 - r * cm, yc + r * sm, x1 - r * cm - tm * (yc + r * sm - yk), yk);
    pen.Line(kKnife, x1 - r * c10, yc + r * s10, x10, yk);
    const LockRowPlan tabs = LockRow(c1, L, p.BottomLocksL, LLL);
    // With no tabs both limits fall on the flap's centre, and the two end pieces join into one
    // straight edge.
    const double tabFirst = tabs.Empty() ? c1 : c1 - tabs.outerHalf;
    const double tabEnd = tabs.Empty() ? c1 : c1 + tabs.outerHalf;
    if (tabEnd < x10) pen.Line(kKnife, x10, yk, tabEnd, yk);
    for (double x : tabs.lockStarts) {
        // A tab that would run past the slanted edge is shortened to end on it: x = 280, LLL = 40
        // and x10 = 310 leave 30. The closing piece of edge above is then skipped, because the row
        // already reaches x10.
        const double len = x + LLL > x10 ? x10 - x : LLL;
        pen.Line(kKnife, x, yk, x + T / 2.0, yk - T);
        pen.Line(kKnife, x + len, yk, x + len - T / 2.0, yk - T);
        pen.Line(kKnife, x + T / 2.0, yk - T, x + len - T / 2.0, yk - T);
    }
    for (double x : tabs.gapStarts) pen.Line(kKnife, x, yk, x + tabs.gapLength, yk);
    pen.Line(kKnife, tabFirst, yk, GF + r, yk);
    pen.Line(kKnife, GF + r, yk, GF + r, yc);
    // 7. Dog-leg of panel 2.
    pen.Arc(kKnife, x1, yc, r, 45.0, 170.0);
    pen.Polyline(kKnife, {x1 + r * c45, yc + r * s45, xdl, ydl, x1 + 1.5 * T,
                          ydl - (xdl - x1 - 1.5 * T), x1 + 1.5 * T, 0.0});
    pen.Line(kCutCrease, x1 + hw, O, x1 + hw - tl, O + tl);
    // 8. Bottom flap of panel 4.
    pen.Arc(kKnife, x3, yc, r, p.MFA, 135.0);
    const double mFoot = x3 + r * cm + tm * (yc + r * sm - O);
    pen.Line(kKnife, x3 + r * cm, yc + r * sm, mFoot, O);
    // Falls at 45 degrees, since the run and the drop are both y0 - O, which is hw.
    pen.Line(kKnife, xe, y0, xe - y0 + O, O);
    pen.Line(kKnife, mFoot, O, xe - y0 + O, O);
    // 9. Dog-leg of panel 3.
    pen.Polyline(kKnife, {x3 - r * c45, yc + r * s45, xdr, ydl, x3 - 1.5 * T,
                          ydl - (x3 - 1.5 * T - xdr), x3 - 1.5 * T, 0.0});
    pen.Line(kCutCrease, x3 - hw, O, x3 - hw + tr, O + tr);
    // 10. Vertical creases.
    pen.Line(kCrease, GF, yc + 2.0 * r * s45, GF, ya - SW / 2.0);
    for (double x : {x1, x2, x3}) pen.Line(kCrease, x, y0 + SE, x, ya - SW / 2.0);
    // 11. Bottom creases and the slot row of panel 3.
    pen.Line(kCrease, GF + ig, y0, x1 - im, y0);
    pen.Line(kCrease, x1 + i45, y0, x2 - ib, y0);
    // Same L, lock count and lock length as the tab row, with just the centre moved from panel 1
    // to panel 3. The two calls must stay alike or the tabs miss the slots.
    const LockRowPlan slots = LockRow(c3, L, p.BottomLocksL, LLL);
    const double slotFirst = slots.Empty() ? c3 : c3 - slots.outerHalf;
    const double slotEnd = slots.Empty() ? c3 : c3 + slots.outerHalf;
    // The crease is drawn in pieces around the slots, whose lower side lies on it. An empty row
    // gives slotFirst = slotEnd, so the pieces meet at c3.
    pen.Line(kCrease, x2 + i3, y0, slotFirst, y0);
    for (double x : slots.lockStarts) {
        pen.Line(kKnife, x, y0, x + LLL, y0);
        pen.Line(kKnife, x, y0 + 1.5 * T, x + LLL, y0 + 1.5 * T);
        pen.Line(kKnife, x, y0, x, y0 + 1.5 * T);
        pen.Line(kKnife, x + LLL, y0, x + LLL, y0 + 1.5 * T);
    }
    for (double x : slots.gapStarts) pen.Line(kCrease, x, y0, x + slots.gapLength, y0);
    pen.Line(kCrease, slotEnd, y0, x3 - i45, y0);
    pen.Line(kCrease, x3 + im, y0, xe, y0);
    // 12. Top creases.
    pen.Line(kCrease, x1 + iw, yw, x2 - iw, yw);
    pen.Line(kCrease, x3 + iw, yw, xe, yw);
    pen.Line(kCrease, GF + i1, y1, x1 - i1, y1);
    pen.Line(kCrease, x2 + iy3, y3, x3 - iy3, y3);
    // 13. Dimensions.
    pen.DimensionChainX(y0 + H / 5.0, {0.0, GF, x1, x2, x3, xe});
    pen.DimensionChainY(x1 - L / 5.0, {yk, y0, y1, yh, yt});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (x2 + x3) / 2.0, (y0 + ya - SC) / 2.0);

    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    const double minY = drawn ? box->minY : 0.0, maxY = drawn ? box->maxY : 0.0;
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, yt - minY);
    PutNest(n.AltV1OffsetX, xe);
    PutNest(n.AltV1OffsetY, ytop + yt);
    // T - yk is how far the tips of the tabs lie below y = 0.
    PutNest(n.AltV1StepY, T - yk);
    PutNest(n.AltV2OffsetX, 2.0 * x2);
    // An exact comparison: the slightest difference between W and L takes the first branch. For a
    // square base the row offset uses the shorter flap height yd, and the step is reduced by O.
    if (W != L) {
        PutNest(n.AltV2OffsetY, ytop + yt);
        PutNest(n.AltV2StepY, T - yk);
    } else {
        PutNest(n.AltV2OffsetY, yt + yd);
        PutNest(n.AltV2StepY, T - yk - O);
    }
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    // Glued and laid flat, the case shows two adjoining panels, from x1 to x3. Its height counts
    // from the bottom crease, as the bottom flaps are folded in.
    Put(p.FoldedLength, x3 - x1 + 2.0 * OT);
    Put(p.FoldedWidth, maxY - y0 + OT);
    Put(p.FoldedThickness, 5.0 * T);
    p.GluingPoints = 3;
}

// One object shared by the whole program, created with the default texts on first use. Style0872
// reads it while drawing, so new texts have to be set before that.
CellTrayTexts& CurrentCellTrayTexts() {
    static CellTrayTexts texts;
    return texts;
}

// Starts of a coordinate-bounded row: from start by step while below limit. A step of 0 or
// less or a non-finite value gives no element; the count is capped.
std::vector<double> Steps(double start, double limit, double step) {
    std::vector<double> out;
    // The negated test also rejects a NaN step. Values are computed as start + k * step rather
    // than summed, so rounding does not build up, and the limit itself is excluded: -50 by 60
    // below 130 gives -50, 10 and 70.
    if (!(step > 0.0) || !AllFinite({start, limit, step})) return out;
    for (int k = 0; k < kMaxLocks; ++k) {
        const double v = start + k * step;
        if (!(v < limit)) break;
        out.push_back(v);
    }
    return out;
}

double LayerMaxY(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerExtents* box = d.DieBox(layer);
    return box && !box->IsEmpty() ? box->maxY : 0.0;
}

// A liner's copies in plain rows (optimal set 2), each the die's height above the last.
void PutLinerRows(doc::CVeltranoDoc& d, int layerCode) {
    // The object is const, yet its members are assigned: they refer to values kept elsewhere, so
    // writing them stores the result. The layer must already be drawn and measured, because its
    // pitch is read here.
    const doc::SampleNesting s = doc::NestingOf(d, layerCode);
    s.AltV1OffsetX = s.AltV1StepX = s.AltV2OffsetX = s.AltV2StepX = 0.0;
    for (double* f : {&s.AltV1OffsetY, &s.AltV1StepY, &s.AltV2OffsetY, &s.AltV2StepY})
        PutNest(*f, DiePitchY(d, layerCode));
    s.AlternateAlongY = 1;
    s.OptimalSet = 2;
}

// "FEFCO 0872": tray with double walls on layer 0, the length-wise partition strip on layer 6,
// the cross strip on layer 7.
void Style0872(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    const double T = p.Thickness, E = p.EffectiveThickness, OT = p.OT;
    const double L = p.L, W = p.W, H = p.H, GF = p.GF, SC = p.SC;
    const double LLL = p.LLL, LLW = p.LLW;
    const double cl = p.CellsL, cw = p.CellsW;
    // In this function n and m are lock counts; the nesting values are in nd.
    const double n = p.BottomLocksL, m = p.BottomLocksW;

    // Half the inner length: cl cells with a partition of two board thicknesses between
    // neighbours. Three cells of 100 with T = 3 give (300 + 12) / 2 = 156.
    const double lx = (cl * L + 2.0 * (cl - 1.0) * T) / 2.0;
    const double ly = (cw * W + 2.0 * (cw - 1.0) * T) / 2.0;
    const double xa = lx + 2.0 * T + E, ya = ly + 2.0 * T + E;
    // The double wall going outward: outer wall to xb1, top strip to xb2, inner wall to xb3. With
    // lx = 156, T = E = 3, H = 50 and OT = 1, xa is 165 and these are 217, 226 and 275.
    const double xb1 = xa + H + E - OT, xb2 = xb1 + T + 2.0 * E, xb3 = xb2 + H - OT;
    const double yb1 = ya + H + E - OT, yb2 = yb1 + T + 2.0 * E, yb3 = yb2 + H - OT;
    const double xs = xa - SC, ys = ya - SC;
    const double xb0 = xb1 - E, yb4 = yb2 + E;
    const double xq = xb0 - xs > W - GF ? xs + W - GF : xb0;
    double yq = yb4;
    bool cut = false;
    // Limits the end wall's corner flap to L - GF. With ys = 100, yb1 = 150, yb4 = 165 and L - GF
    // = 60 the full 65 is too long, so yq becomes 148; with L - GF = 40 even 48 is too long and yq
    // becomes 140.
    if (yb4 - ys > L - GF) {
        cut = true;
        yq = yb1 - 2.0;
        if (yq - ys > L - GF) yq = ys + L - GF;
    }
    // Centre of the first lock in a row centred on 0, with one cell plus one partition between
    // locks. Three locks with L = 100 and T = 3 sit at -106, 0 and 106.
    const double X0 = -(n - 1.0) * (L / 2.0 + T), Y0 = -(m - 1.0) * (W / 2.0 + T);
    const double PL = L + 2.0 * T, PW = W + 2.0 * T;
    // Half the height of a partition strip, which folds at -E and E so that both halves stand back
    // to back.
    const double hh = E + H - OT;
    const double xe6 = xa - T, xg6 = xa - T + GF;
    const double xe7 = ya - T, xg7 = ya - T + GF;
    const double hp = std::min(std::ceil(H / 5.0), 10.0);
    const double ht = std::min(static_cast<double>(static_cast<float>(0.025 * (2.0 * lx))), 5.0);

    // Piece counts: one tray, CellsW - 1 length-wise strips, CellsL - 1 cross strips.
    p.PieceCount1 = 1;
    // The subtraction is held at 0, so a tray with a single row of cells reports no strips.
    p.PieceCount3 = std::max(0, p.CellsW - 1);
    p.PieceCount4 = std::max(0, p.CellsL - 1);

    // Layer 0: the tray.
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    for (double sx : {1.0, -1.0}) {
        const Pen e = pen.Mirrored(sx, 1.0);
        // All rows start from Y0 at pitch PW and differ in their limit: ly admits the locks, while
        // ly - W leaves one fewer for what lies between them.
        for (double y : Steps(Y0 - LLW / 2.0, ly, PW)) {
            e.Line(kKnife, -xa, y, -xa, y + LLW);
            e.Line(kKnife, -lx, y, -lx, y + LLW);
            e.Line(kKnife, -lx, y + LLW, -xa, y + LLW);
            e.Line(kKnife, -lx, y, -xa, y);
            e.Line(kKnife, -xb3, y, -(xb3 + 1.5 * T), y + T / 2.0);
            e.Line(kKnife, -xb3, y + LLW, -(xb3 + 1.5 * T), y + LLW - T / 2.0);
            e.Line(kKnife, -(xb3 + 1.5 * T), y + T / 2.0, -(xb3 + 1.5 * T), y + LLW - T / 2.0);
        }
        // The tab edge between two tabs is drawn in two pieces, leaving a 2T opening at the cell
        // boundary. The next loop cuts the notch there that takes the end of a partition.
        for (double y : Steps(Y0 + LLW / 2.0, ly - W, PW)) {
            e.Line(kCrease, -xa, y, -xa, y + PW - LLW);
            e.Line(kKnife, -xb3, y, -xb3, y + (W - LLW) / 2.0);
            e.Line(kKnife, -xb3, y + (W - LLW) / 2.0 + 2.0 * T, -xb3, y + PW - LLW);
        }
        for (double y : Steps(Y0 + W / 2.0, ly - W, PW)) {
            e.Line(kKnife, -xb1, y, -xb1, y + 2.0 * T);
            e.Line(kKnife, -xb1, y, -xb3, y);
            e.Line(kKnife, -xb1, y + 2.0 * T, -xb3, y + 2.0 * T);
        }
        // Covers the inner cells; the creases of the end cells are drawn in the corner code. With
        // three cells of 80 and T = 3 the starts would be -40 and 46, but 46 equals the limit and
        // is dropped.
        for (double y : Steps(Y0 + W / 2.0 + 2.0 * T, ly - W, PW)) {
            e.Line(kCrease, -xb1, y, -xb1, y + W);
            e.Line(kCrease, -xb2, y, -xb2, y + W);
        }
        for (double sy : {1.0, -1.0}) {
            // One corner, drawn four times through both mirrorings. Its creases and edges run from
            // the corner to the first lock or notch, where the rows above and below take over.
            const Pen c = e.Mirrored(1.0, sy);
            const double xh = xa + T / 2.0;
            c.Line(kKnife, -xq, -yb3, -xq, -yb4);
            c.Line(kKnife, -xq, -yb4, -xs, -yb4);
            c.Line(kCrease, -xs, -yb4, -xs, -yb3);
            c.Line(kKnife, -xs, -yb4, -xs, -yb2);
            c.Line(kKnife, -xs, -yb2, -xh, -yb1);
            c.Line(kKnife, -xh, -yb1, -xh, -ya);
            c.Line(kKnife, -xh, -ya, -xa, SC - ya);
            c.Line(kCrease, X0 + L / 2.0, -yb2, -xs, -yb2);
            c.Line(kCrease, X0 + L / 2.0, -yb1, -xh, -yb1);
            c.Line(kKnife, -xb3, -ly, -xb2, -ly);
            c.Line(kKnife, -xb2, -ly, -xb1, -ys);
            c.Line(kKnife, -xb1, -ys, -xb0, -ys);
            c.Line(kKnife, -xb0, -ys, -xb0, -yq);
            if (cut)
                c.Line(kKnife, -xb0, -yq, -xh, -yq);
            else if (xq < xb0)
                // A narrowed side flap no longer reaches the end flap's edge: close the gap
                // between them along the flap's tip so that the blank comes free.
                c.Line(kKnife, -xb0, -yq, -xq, -yq);
            c.Line(kCrease, -xb0, -ys, -xa, -ys);
            c.Line(kCrease, -xb1, W / 2.0 + Y0, -xb1, -ys);
            c.Line(kCrease, -xb2, W / 2.0 + Y0, -xb2, -ly);
            c.Line(kCrease, -xa, Y0 - LLW / 2.0, -xa, -ys);
            c.Line(kKnife, -xb3, Y0 - LLW / 2.0, -xb3, -ly);
            c.Line(kCrease, X0 - LLL / 2.0, -ya, -xh, -ya);
            c.Line(kKnife, X0 - LLL / 2.0, -yb3, -xq, -yb3);
        }
    }
    for (double sy : {1.0, -1.0}) {
        const Pen e = pen.Mirrored(1.0, sy);
        for (double x : Steps(X0 - LLL / 2.0, lx, PL)) {
            e.Line(kKnife, x, -ya, x + LLL, -ya);
            e.Line(kKnife, x, -ly, x + LLL, -ly);
            e.Line(kKnife, x, -ya, x, -ly);
            e.Line(kKnife, x + LLL, -ya, x + LLL, -ly);
            e.Line(kKnife, x, -yb3, x + T / 2.0, -(yb3 + 1.5 * T));
            e.Line(kKnife, x + LLL - T / 2.0, -(yb3 + 1.5 * T), x + LLL, -yb3);
            e.Line(kKnife, x + T / 2.0, -(yb3 + 1.5 * T), x + LLL - T / 2.0, -(yb3 + 1.5 * T));
        }
        for (double x : Steps(X0 + LLL / 2.0, lx - L, PL)) {
            e.Line(kCrease, x, -ya, x + PL - LLL, -ya);
            e.Line(kKnife, x, -yb3, x + (L - LLL) / 2.0, -yb3);
            e.Line(kKnife, x + (L - LLL) / 2.0 + 2.0 * T, -yb3, x + PL - LLL, -yb3);
        }
        for (double x : Steps(X0 + L / 2.0, lx - L, PL)) {
            e.Line(kKnife, x, -yb1, x + 2.0 * T, -yb1);
            e.Line(kKnife, x, -yb1, x, -yb3);
            e.Line(kKnife, x + 2.0 * T, -yb1, x + 2.0 * T, -yb3);
        }
        for (double x : Steps(X0 + L / 2.0 + 2.0 * T, lx - L, PL)) {
            e.Line(kCrease, x, -yb1, x + L, -yb1);
            e.Line(kCrease, x, -yb2, x + L, -yb2);
        }
    }
    pen.DimensionChainX(-ly + (W - LLW) / 3.0, {-xb3, -xb2, -xb1, -xa, xa, xb1, xb2, xb3});
    pen.Dimension(lx - 2.0 * L - 2.0 * T, 0.3 * H - yb3, lx - L - 2.0 * T, 0.3 * H - yb3);
    pen.DimensionChainY(lx - (L - LLL) / 3.0, {-yb3, -yb2, -yb1, -ya, ya, yb1, yb2, yb3});
    pen.Dimension(xb3 - 0.3 * H, ly - 2.0 * W - 2.0 * T, xb3 - 0.3 * H, ly - W - 2.0 * T);
    // All three layers keep this order: draw, recompute the layer's extents, then add the overall
    // dimensions. The pitches and sizes stored at the end also depend on those extents.
    d.RecalcBottomExtents();
    d.AddOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0);
    const CellTrayTexts& texts = GetCellTrayTexts();
    if (AllFinite({ht}) && ht > 0.0) {
        d.AddText(kDescription, 0.0, 1.5 * ht + 15.0, 0.0, ht, 0, 1, texts.caption);
        d.AddText(kDescription, 0.0, 15.0, 0.0, ht, 0, 1,
                  texts.bottomLinerLayer + ", " + texts.lidLinerLayer);
    }

    // Layer 6: the length-wise strip.
    d.m_nCurrentLayer = 6;
    const Pen p6(d);
    for (double sy : {1.0, -1.0}) {
        const Pen e = p6.Mirrored(1.0, sy);
        e.Line(kCrease, -xe6, -E, xe6, -E);
        // Slots at the cell boundaries, cut in from the free edges to a depth of H / 2. With H =
        // 50 and hh = 52 they run from -52 to -27. The cross strip is cut from its fold instead,
        // so the two slide into each other.
        const std::vector<double> slots = Steps(X0 + L / 2.0, lx - L, PL);
        for (double x : slots) {
            e.Line(kKnife, x, H / 2.0 - hh, x + 2.0 * T, H / 2.0 - hh);
            e.Line(kKnife, x, H / 2.0 - hh, x, -hh);
            e.Line(kKnife, x + 2.0 * T, H / 2.0 - hh, x + 2.0 * T, -hh);
        }
        // The strip's edge runs from end to end, broken only by the slot openings. With one
        // lock per cell these are the pieces between neighbouring slots; with fewer locks the
        // slot row is shorter than the strip and the edge still closes around it.
        double from = -xg6;
        for (double x : slots) {
            if (x > from) e.Line(kKnife, from, -hh, x, -hh);
            // The larger value keeps the sweep from stepping back, so no stretch of the edge is
            // cut twice.
            from = std::max(from, x + 2.0 * T);
        }
        if (xg6 > from) e.Line(kKnife, from, -hh, xg6, -hh);
        for (double sx : {1.0, -1.0}) {
            const Pen f = e.Mirrored(sx, 1.0);
            // The end flap is H - T high in each half and stops short of the fold, which leaves
            // the middle free; the knife lines after this loop close that stretch.
            f.Line(kCrease, -xe6, -hh, -xe6, -(hh - H + T));
            f.Line(kKnife, -xg6, -hh, -xg6, -(hh - H + T));
            f.Line(kKnife, -xe6, -(hh - H + T), -xg6, -(hh - H + T));
        }
    }
    p6.Line(kKnife, -xe6, H - hh - T, -xe6, hh - H + T);
    p6.Line(kKnife, xe6, H - hh - T, xe6, hh - H + T);
    if (AllFinite({hp}) && hp > 0.0)
        d.AddText(kDescription, 0.0, 0.25 * H - hp / 2.0, 0.0, hp, 0, 1,
                  std::to_string(static_cast<long long>(p.PieceCount3)) + " pcs.");
    d.RecalcBottomLinerExtents();
    p6.DimensionChainX(E - 0.3 * H, {-xg6, -xe6, xe6, xg6});
    p6.Dimension(lx - 2.0 * L - 2.0 * T, 0.3 * H - hh, lx - L - 2.0 * T, 0.3 * H - hh);
    p6.DimensionChainY(xa - 0.3 * L, {-hh, -E, E, hh});
    d.AddOverallDimensions();
    DirectionSymbol(d, 0.0, hh - H / 2.0);

    // Layer 7: the cross strip, its x along W.
    d.m_nCurrentLayer = 7;
    const Pen p7(d);
    for (double sy : {1.0, -1.0}) {
        const Pen e = p7.Mirrored(1.0, sy);
        // Closes the slot at its outer ends; the long sides are drawn after the loop because they
        // cross the fold and mirroring them would cut them twice.
        for (double x : Steps(Y0 + W / 2.0, ly - W, PW))
            e.Line(kKnife, x, H / 2.0 - hh, x + 2.0 * T, H / 2.0 - hh);
        for (double x : Steps(Y0 + W / 2.0 + 2.0 * T, ly - W, PW))
            e.Line(kCrease, x, -E, x + W, -E);
        for (double sx : {1.0, -1.0}) {
            const Pen f = e.Mirrored(sx, 1.0);
            // Fold of an end cell; the loop above covers the cells between, so the crease is
            // interrupted where a slot crosses it.
            f.Line(kCrease, W - ly, -E, -xe7, -E);
            f.Line(kCrease, -xe7, -hh, -xe7, -(hh - H + T));
            f.Line(kKnife, -xg7, -hh, -xg7, -(hh - H + T));
            f.Line(kKnife, -xe7, -(hh - H + T), -xg7, -(hh - H + T));
        }
        // Unbroken, unlike the edge of the length-wise strip, since the slots here open at the
        // fold.
        e.Line(kKnife, -xg7, -hh, xg7, -hh);
    }
    for (double x : Steps(Y0 + W / 2.0, ly - W, PW)) {
        p7.Line(kKnife, x, hh - H / 2.0, x, H / 2.0 - hh);
        p7.Line(kKnife, x + 2.0 * T, hh - H / 2.0, x + 2.0 * T, H / 2.0 - hh);
    }
    p7.Line(kKnife, -xe7, H - hh - T, -xe7, hh - H + T);
    p7.Line(kKnife, xe7, H - hh - T, xe7, hh - H + T);
    if (AllFinite({hp}) && hp > 0.0)
        d.AddText(kDescription, 0.0, 0.75 * H - hp / 2.0, 0.0, hp, 0, 1,
                  std::to_string(static_cast<long long>(p.PieceCount4)) + " pcs.");
    d.RecalcLidLinerExtents();
    p7.DimensionChainX(0.3 * H - hh, {-xg7, -xe7, xe7, xg7});
    p7.Dimension(ly - 2.0 * W - 2.0 * T, E - 0.3 * H, ly - W - 2.0 * T, E - 0.3 * H);
    p7.DimensionChainY(ya - 0.3 * W, {-hh, -E, E, hh});
    d.AddOverallDimensions();
    DirectionSymbol(d, T + W / 2.0, hh - H / 2.0);

    // Results.
    const double h0 = DiePitchY(d, 0);
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, h0);
    // The tray is symmetric about y = 0, so twice its top is its full height.
    const double stack0 = 2.0 * LayerMaxY(d, 0);
    PutNest(nd.AltV1OffsetX, 0.0);
    PutNest(nd.AltV1OffsetY, stack0);
    PutNest(nd.AltV1StepY, stack0);
    PutNest(nd.AltV2OffsetX, 0.0);
    PutNest(nd.AltV2OffsetY, stack0);
    PutNest(nd.AltV2StepY, stack0);
    nd.AlternateAlongY = 1;
    nd.GapMode = 0;
    nd.OptimalSet = 1;
    PutNest(nd.BottomLinerPitchX, DiePitchX(d, 6));
    PutNest(nd.BottomLinerPitchY, DiePitchY(d, 6));
    nd.BottomLinerGapMode = 0;
    PutLinerRows(d, 6);
    PutLinerRows(d, 7);
    PutDieResults(d, 0, T, 0);
    // Both strips are taken side by side. The height of layer 6 serves for both because they share
    // hh.
    Put(p.LidFoldedLength, DieWidth(d, 6) + DieWidth(d, 7));
    Put(p.LidFoldedWidth, DieHeight(d, 6));
    Put(p.LidFoldedThickness, T);
    p.LidGluingPoints = 0;
    // Leaves the tray's layer current for whatever draws next.
    d.m_nCurrentLayer = 0;
}

}  // namespace

// The registry is keyed by the full style name, so the strings must match the model names exactly.
void RegisterCellTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0885", Style0885);
    r.Add("FEFCO 0886", Style0886);
    r.Add("FEFCO 0872", Style0872);
}

// The English wording is the set of default values of CellTrayTexts, which is also what the shared
// object starts with.
CellTrayTexts EnglishCellTrayTexts() {
    return CellTrayTexts{};
}

CellTrayTexts PolishCellTrayTexts() {
    // Starts from the defaults, so a field not assigned here keeps its English text.
    CellTrayTexts t;
    t.caption = "Wkładka/Kratownica na warstwach:";
    t.bottomLinerLayer = "1 użytek (wzór) dno oklejka";
    t.lidLinerLayer = "1 użytek (wzór) wieko oklejka";
    return t;
}

void SetCellTrayTexts(const CellTrayTexts& texts) {
    // Assigns into the shared object, so a reference obtained earlier from GetCellTrayTexts shows
    // the new texts as well.
    CurrentCellTrayTexts() = texts;
}

const CellTrayTexts& GetCellTrayTexts() {
    return CurrentCellTrayTexts();
}

}  // namespace models::fefco
