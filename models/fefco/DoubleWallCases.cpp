#include <algorithm>
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Rotate.h"
#include "models/fefco/CrashLockBottom.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kSin45 = std::sqrt(2.0) / 2.0;

double Rad(double deg) {
    return deg * kPi / 180.0;
}

// ---------------------------------------------------------------------------------------------
// Glued case with a lowered, double front wall locking into the bottom crease.

// Where the crease y = yb meets a slot-end corner: the arc of radius rs about (crease x, yr) and
// the straight edge leaving it at angle a (degrees).
double CornerInset(double a, double rs, double yr, double yb) {
    const double ar = Rad(a);
    if (rs * std::sin(ar) + yr > yb)
        return rs * std::cos(ar) + std::tan(ar) * (rs * std::sin(ar) + yr - yb);
    return std::sqrt(std::max(0.0, rs * rs - (yb - yr) * (yb - yr)));
}

// A board typed thinner than its flute's OT (a negative inner thickness) folds the double front
// wall with no inner thickness: it stepped outwards over the first panel's slanted top edge.
void Fefco0801(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = std::max(Tf(p.EffectiveThickness), 0.0);
    const double OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, H2 = p.H2, GF = p.GF, O = p.O;
    const double Fw = (W + p.FlapAllowance) / 2.0;
    const double t = GlueFlapTaper(GF);
    const double x1 = GF + L + p.PA2, x2 = x1 + W + p.PA3, x3 = x2 + L + p.PA4;
    const double x4 = x3 + W + p.PA5 - p.SW / 2.0;
    const double yb = Fw + O, yt = yb + H + p.HA / 2.0 + T, ys = yb + p.SE;
    const double rs = 0.75 * T, yr = ys - rs, lt = (L + p.PA2) / 3.0;
    const double y1 = yb + H2 + T + E - OT, y2 = y1 + 2.0 * E, y3 = y2 + H2 - OT, y4 = y3 + 2.0 * T;
    const double xq = GF + rs * kSin45, yq = yr + rs * kSin45;
    const double bea = Rad(p.BEA), mfa = Rad(p.MFA);
    const double ybe = rs * std::sin(bea) + yr, dbe = std::tan(bea) * ybe;
    const double yme = rs * std::sin(mfa) + yr - O, dme = std::tan(mfa) * yme;
    const double step = crashlock::DogLegStep(p, T, yb, Fw, rs, kSin45);
    const double yd = yb - step;
    auto xd = [&](double x) { return x - 2.0 * rs * kSin45 - step - p.SE + rs; };
    auto dh = [&](double x) { return (xd(x) - (x - Fw) + (yd - O)) / 2.0; };
    const double xc = (x1 + x2) / 2.0;
    const double i2 = CornerInset(p.BEA, rs, yr, yb), im = CornerInset(p.MFA, rs, yr, yb);
    const double i45 = CornerInset(45.0, rs, yr, yb);
    const double i1 = yb >= yq ? yq - yb + xq - GF : i2;
    // A lock count below 1 draws the front wall without locks: one crease, one straight edge.
    const int m = p.BottomLocksW;
    const LockRowPlan locks = LockRow(xc, W, m, p.LLW);
    const bool hasLocks = !locks.Empty();
    const double lockLow = hasLocks ? xc - locks.outerHalf : 0.0;
    const double lockHigh = hasLocks ? xc + locks.outerHalf : 0.0;

    // Glue flap, top edge and end.
    pen.Arc(kKnife, GF, yr, rs, p.BEA, 45.0);
    pen.Polyline(kKnife,
                 {xq, yq, 0.0, 2.0 * rs * kSin45 + yr + GF, 0.0, yt - t, GF, yt, GF + lt, yt});
    pen.Line(kKnife, x3 - lt, yt, x4, yt);
    pen.Line(kKnife, GF + lt, yt, x1, y1);
    pen.Line(kKnife, x3 - lt, yt, x2, y1);
    pen.Line(kKnife, x4, yt, x4, yb);

    // Bottom flaps of the first and third panels.
    for (const auto& [a, b] : {std::pair{GF, x1}, std::pair{x2, x3}}) {
        const double mid = (a + b) / 2.0;
        pen.Polyline(kKnife, {a + rs * std::cos(bea), ybe, a + rs * std::cos(bea) + dbe, 0.0,
                              mid + 2.0 * T - O, 0.0, mid, O - 2.0 * T, mid, O});
    }
    if (L > W) {
        pen.Line(kKnife, (GF + x1) / 2.0, O, x1 - Fw, O);
        pen.Line(kKnife, (x2 + x3) / 2.0, O, x3 - Fw, O);
    }
    for (double x : {x1, x3}) pen.Polyline(kKnife, {x - Fw, O, x - Fw + O, 0.0, x - 1.5 * T, 0.0});

    // Slot ends and the flaps of the second and fourth panels.
    pen.Arc(kKnife, x2, yr, rs, p.BEA, 135.0);
    for (double x : {x1, x3}) {
        pen.Arc(kKnife, x, yr, rs, p.MFA, 135.0);
        pen.Line(kKnife, x + rs * std::cos(mfa), yme + O, x + rs * std::cos(mfa) + dme, O);
        const double xe = x == x1 ? x2 - 2.0 * rs * kSin45 + O - yr : x4 - yb + O;
        if (x == x1)
            pen.Line(kKnife, x2 - rs * kSin45, yr + rs * kSin45, xe, O);
        else
            pen.Line(kKnife, x4, yb, xe, O);
        pen.Line(kKnife, x + rs * std::cos(mfa) + dme, O, xe, O);
        pen.Polyline(kKnife, {x - rs * kSin45, yr + rs * kSin45, xd(x), yd, x - 1.5 * T,
                              yd + xd(x) - x + 1.5 * T, x - 1.5 * T, 0.0});
        pen.Line(kCutCrease, x - Fw, O, x - Fw + dh(x), O + dh(x));
    }

    // Vertical creases.
    pen.Line(kCrease, GF, yr + 2.0 * rs * kSin45, GF, yt);
    pen.Line(kCrease, x1, ys, x1, y1);
    pen.Line(kCrease, x2, ys, x2, y1);
    pen.Line(kCrease, x3, ys, x3, yt);

    // Bottom crease, interrupted at the slot ends and the front wall's lock slots.
    pen.Line(kCrease, GF + i1, yb, x1 - i45, yb);
    if (hasLocks) {
        pen.Line(kCrease, x1 + im, yb, lockLow, yb);
        pen.Line(kCrease, lockHigh, yb, x2 - i45, yb);
    } else {
        pen.Line(kCrease, x1 + im, yb, x2 - i45, yb);
    }
    pen.Line(kCrease, x2 + i2, yb, x3 - i45, yb);
    pen.Line(kCrease, x3 + im, yb, x4, yb);

    // Locks of the front wall: slots in the bottom crease, tabs on the inner wall's free edge.
    const double yl = yb - E - T;
    for (double x : locks.lockStarts) {
        const double e = x + p.LLW;
        pen.Line(kKnife, x, yb, e, yb);
        pen.Line(kKnife, x, yl, e, yl);
        pen.Line(kKnife, x, yb, x, yl);
        pen.Line(kKnife, e, yb, e, yl);
        pen.Line(kKnife, x, y3, x + T / 2.0, y4);
        pen.Line(kKnife, e, y3, e - T / 2.0, y4);
        pen.Line(kKnife, x + T / 2.0, y4, e - T / 2.0, y4);
    }
    for (double g : locks.gapStarts) {
        pen.Line(kCrease, g, yb, g + locks.gapLength, yb);
        pen.Line(kKnife, g, y3, g + locks.gapLength, y3);
    }

    // Double front wall.
    pen.Line(kCrease, x1, y1, x2, y1);
    pen.Line(kCrease, x1 + E, y2, x2 - E, y2);
    pen.Line(kKnife, x1, y1, x1 + E, y2);
    pen.Line(kKnife, x2, y1, x2 - E, y2);
    pen.Line(kKnife, x1 + E, y2, x1 + E, y3);
    pen.Line(kKnife, x2 - E, y2, x2 - E, y3);
    if (hasLocks) {
        pen.Line(kKnife, x1 + E, y3, lockLow, y3);
        pen.Line(kKnife, lockHigh, y3, x2 - E, y3);
    } else {
        pen.Line(kKnife, x1 + E, y3, x2 - E, y3);
    }

    pen.DimensionChainX(yb + H / 5.0, {0.0, GF, x1, x2, x3, x4});
    pen.DimensionChainY(GF + L / 5.0, {0.0, yb, yt});
    BottomOverallDimensions(d);
    DirectionSymbol(d, x3 - (x3 - x2) / 3.0, (yb + yt) / 2.0);

    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    const double minY = drawn ? box->minY : 0.0, maxY = drawn ? box->maxY : 0.0;
    PutNest(nd.PitchX, DiePitchX(d, 0));
    if (drawn)
        PutNest(nd.PitchY, y4 - yt > O ? y4 - minY - O : yt - minY);
    else
        nd.PitchY = 1e9;
    Put(nd.AltV1OffsetX, x4);
    PutNest(nd.AltV1OffsetY, drawn ? 2.0 * maxY : 1e9);
    nd.AltV1StepY = 0.0;
    Put(nd.AltV2OffsetX, 2.0 * x2);
    PutNest(nd.AltV2OffsetY, drawn ? yt + maxY : 1e9);
    Put(nd.AltV2StepY, W == L ? -O : 0.0);
    nd.AlternateAlongY = 1;
    nd.GapMode = 0;
    nd.OptimalSet = 3;
    Put(p.FoldedLength, x3 - x1 + 2.0 * OT);
    Put(p.FoldedWidth, drawn ? std::max(maxY - yb + OT, yb - minY + OT) : 0.0);
    Put(p.FoldedThickness, 5.0 * T);
    p.GluingPoints = 3;
}

// ---------------------------------------------------------------------------------------------
// Trays with double long walls locking into slots in the base (origin at the base's centre).

// One lock row along a long wall: slots in the base between s·ya and s·W/2, tabs on the inner
// wall's free edge c pointing away from the base (s = +1 back, -1 front), and in every gap a
// crease on s·ya and a knife on the free edge.
void DrawLongWallRow(const Pen& pen, const LockRowPlan& row, double len, double T, double s,
                     double ya, double W, double c) {
    const double tip = c + s * 1.5 * T;
    for (double x : row.lockStarts) {
        const double e = x + len;
        pen.Line(kKnife, x, c, x + T / 2.0, tip);
        pen.Line(kKnife, e, c, e - T / 2.0, tip);
        pen.Line(kKnife, x + T / 2.0, tip, e - T / 2.0, tip);
    }
    for (double x : row.lockStarts) {
        const double e = x + len;
        pen.Line(kKnife, x, s * ya, e, s * ya);
        pen.Line(kKnife, x, s * W / 2.0, e, s * W / 2.0);
        pen.Line(kKnife, x, s * ya, x, s * W / 2.0);
        pen.Line(kKnife, e, s * ya, e, s * W / 2.0);
    }
    for (double g : row.gapStarts) {
        pen.Line(kCrease, g, s * ya, g + row.gapLength, s * ya);
        pen.Line(kKnife, g, c, g + row.gapLength, c);
    }
}

// End flap height of the 0802 tray: the tab height, or limited by half the length so that end
// flaps of neighbouring blanks do not overlap; cut when the limit lies below the wall's first
// crease plus 2·T.
struct FlapHeight {
    double h = 0.0;
    bool cut = false;
    bool limited = false;
};
FlapHeight EndFlapHeight(double tabTip, double limit, double crease1, double T, double wallTop) {
    FlapHeight f{tabTip, false, false};
    if (limit < tabTip) {
        f.h = limit;
        f.limited = true;
        f.cut = 2.0 * T + crease1 > f.h;
        if (f.cut && wallTop < f.h) f.h = wallTop;
    }
    return f;
}

void Fefco0802(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, H2 = p.H2, SC = p.SC;
    const double xa = L / 2.0 + E, ya = W / 2.0 + 2.0 * T + E;
    const double yb1 = ya + H + E - OT, yb2 = yb1 + T + 2.0 * E, yb3 = yb2 + H - OT;
    const double yf1 = ya + H2 + E - OT, yf2 = yf1 + T + 2.0 * E, yf3 = yf2 + H2 - OT;
    const double xe = xa + H - OT, xf = xa + H2 - OT;
    const double limit = ya - SC + L / 2.0;
    const FlapHeight fb = EndFlapHeight(yb3 + 1.5 * T, limit, yb1, T, ya + H - 1.0);
    const FlapHeight ff = EndFlapHeight(yf3 + 1.5 * T, limit, yf1, T, ya + H2 - 1.0);
    const double hb = fb.h, hf = ff.h;

    // 1. lock rows; without locks (a count below 1) the crease and the free edge run through
    const LockRowPlan row = LockRow(0.0, L, p.BottomLocksL, p.LLL);
    const double rh = RowHalf(row);
    DrawLongWallRow(pen, row, p.LLL, T, 1.0, ya, W, yb3);
    DrawLongWallRow(pen, row, p.LLL, T, -1.0, ya, W, -yf3);
    for (double sx : {-1.0, 1.0})
        for (double s : {1.0, -1.0})
            pen.Mirrored(sx, 1.0).Line(kCrease, rh, s * ya, xa + T / 2.0, s * ya);

    // 2. creases of the double walls
    pen.Line(kCrease, -xa - T / 2.0, yb1, xa + T / 2.0, yb1);
    pen.Line(kCrease, -L / 2.0, yb2, L / 2.0, yb2);
    pen.Line(kCrease, -xa - T / 2.0, -yf1, xa + T / 2.0, -yf1);
    pen.Line(kCrease, -L / 2.0, -yf2, L / 2.0, -yf2);

    // 3. the ends, described for the left one
    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        q.Line(kCrease, -xa, ya - SC, -xe, ya - SC);
        if (fb.cut)
            q.Line(kKnife, -xe, hb, -(xa + T / 2.0), hb);
        else
            q.Polyline(kKnife,
                       {-xe, hb, -(xa + 3.5 * T), hb, -(xa + 2.0 * T), yb1, -(xa + T / 2.0), yb1});
        q.Line(kCrease, -xa, SC - ya, -xf, SC - ya);
        if (ff.cut)
            q.Line(kKnife, -xf, -hf, -(xa + T / 2.0), -hf);
        else
            q.Polyline(kKnife, {-xf, -hf, -(xa + 3.5 * T), -hf, -(xa + 2.0 * T), -yf1,
                                -(xa + T / 2.0), -yf1});
        q.Line(kCrease, -xa, SC - ya, -xa, ya - SC);
        q.Polyline(kKnife, {-xf, -hf, -xf, SC - ya, -xe, ya - SC, -xe, hb});
        q.Line(kKnife, -xa, ya - SC, -(xa + T / 2.0), ya);
        q.Line(kKnife, -xa, SC - ya, -(xa + T / 2.0), -ya);
        q.Polyline(kKnife, {-(xa + T / 2.0), ya, -(xa + T / 2.0), yb1, -L / 2.0, yb2, -L / 2.0, yb3,
                            -rh, yb3});
        q.Polyline(kKnife, {-(xa + T / 2.0), -ya, -(xa + T / 2.0), -yf1, -L / 2.0, -yf2, -L / 2.0,
                            -yf3, -rh, -yf3});
    }

    // 4. dimensions
    pen.DimensionChainX(-0.3 * W, {-xf, -xa, xa, xf});
    pen.DimensionChainX(0.3 * W, {-xe, -xa, xa, xe});
    pen.DimensionChainY(0.3 * L, {-yf3, -yf2, -yf1, -ya, ya, yb1, yb2, yb3});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    // 5. results
    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    const double minY = drawn ? box->minY : 0.0, maxY = drawn ? box->maxY : 0.0;
    const double maxX = drawn ? box->maxX : 0.0;
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    nd.AltV1OffsetX = 0.0;
    PutNest(nd.AltV1StepX, drawn ? 2.0 * maxX : 1e9);
    PutNest(nd.AltV1OffsetY, drawn ? 2.0 * maxY : 1e9);
    PutNest(nd.AltV1StepY, drawn ? -2.0 * minY : 1e9);
    if (fb.cut) {
        Put(nd.AltV2OffsetX, L / 2.0 + (T + L + 2.0 * E) / 2.0);
        PutNest(nd.AltV2StepX, std::max(2.0 * maxX, L + 2.0 * E + L + T));
    } else if (!fb.limited) {
        nd.AltV2OffsetX = 0.0;
        PutNest(nd.AltV2StepX, drawn ? 2.0 * maxX : 1e9);
    } else {
        Put(nd.AltV2OffsetX, L);
        PutNest(nd.AltV2StepX, std::max(2.0 * maxX, 2.0 * L));
    }
    PutNest(nd.AltV2OffsetY, drawn ? hb + maxY : 1e9);
    PutNest(nd.AltV2StepY, drawn ? hf - minY : 1e9);
    nd.AlternateAlongY = 1;
    nd.GapMode = 2;
    nd.OptimalSet = 1;
    PutDieResults(d, 0, T, 0);
}

// The tray with a lowered front wall and end walls sloping up to the back. The end panels are
// described upright beside the right base end and turned into place before they are added.
void Fefco0803(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, H2 = p.H2, SC = p.SC;
    const double a = 2.0 * T + E, xa = L / 2.0 + a;
    const double xb1 = xa + H2, xb0 = xb1 - E, xb2 = xb1 + T + 2.0 * E, xb3 = xb2 + H2 - E;
    const double ya = W / 2.0 + a;
    const double yf1 = ya + H2, yf2 = yf1 + T + 2.0 * E, yf3 = yf2 + H2 - E;
    const double yw = W / 2.0 + E, yb1 = yw + H + E - OT;
    const double xe = std::min(xa + H + E - OT, xa + W);
    const double dv = E + H - OT - H2, dh = T / 2.0 + yw + ya - SC;
    const double phi = std::atan(dv / dh) * 180.0 / kPi;
    const double cphi = std::cos(Rad(phi));
    const double xb3s = xb3 + E * dv / dh, sl = std::sqrt(dv * dv + dh * dh);
    const double y0 = SC - ya;
    const double yk = yb1 - std::tan(Rad(phi)) * T / 2.0 - E / cphi;
    double q = yf3 + 1.5 * T;
    bool cutF = false;
    const double limit = ya - SC + L / 2.0;
    if (limit < q) {
        q = limit;
        cutF = q < yf1 + 2.5 * T;
        if (yf1 - 1.0 < q && q < yf1 + 2.0 * T) q = yf1 - 1.0;
    }

    // 1. front lock row and the front wall's creases
    const LockRowPlan row = LockRow(0.0, L, p.BottomLocksL, p.LLL);
    const double rh = RowHalf(row);
    DrawLongWallRow(pen, row, p.LLL, T, -1.0, ya, W, -yf3);
    // The top strip, folded over, lies between the end walls' inner leaves: it is cut back to
    // their faces at both creases, the outer leaf's top edge beyond them a cut.
    pen.Line(kCrease, -L / 2.0, -yf1, L / 2.0, -yf1);
    pen.Line(kCrease, -L / 2.0, -yf2, L / 2.0, -yf2);

    const LockRowPlan ends = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    const double eh = RowHalf(ends);
    // The right end panel (set R), described upright
    std::vector<doc::CLinia> set;
    const double eo = E / cphi;
    set.emplace_back(kCrease, xb1, y0, xb1, y0 + sl);
    set.emplace_back(kCrease, xb2, y0 + eo, xb2, y0 + sl - (T / 2.0 + E) / cphi);
    set.emplace_back(kKnife, xb1, y0, xb2, y0 + eo);
    set.emplace_back(kKnife, xb1, y0 + sl, xb2, y0 + sl - (T / 2.0 + E) / cphi);
    const size_t inner = set.size();  // from here the inner end wall
    set.emplace_back(kKnife, xb2, y0 + eo, xb3s, y0 + eo);
    set.emplace_back(kKnife, xb2, yw - E * cphi, xb3s, yw - E * cphi);
    for (double y : ends.lockStarts) {
        const double yy = y - E + eo;
        set.emplace_back(kKnife, xb3s, yy, xb3s + 1.5 * T, yy + T / 2.0);
        set.emplace_back(kKnife, xb3s, yy + p.LLW, xb3s + 1.5 * T, yy + p.LLW - T / 2.0);
        set.emplace_back(kKnife, xb3s + 1.5 * T, yy + T / 2.0, xb3s + 1.5 * T,
                         yy + p.LLW - T / 2.0);
    }
    for (double y : ends.gapStarts) {
        const double yy = y - E + eo;
        set.emplace_back(kKnife, xb3s, yy, xb3s, yy + ends.gapLength);
    }
    const size_t freeEdge = set.size();
    set.emplace_back(kKnife, xb3s, yw - E * cphi, xb3s, eh - E + eo);
    set.emplace_back(kKnife, xb3s, y0 + eo, xb3s, -eh - E + eo);
    // Turned into place: the whole panel about its hinge foot, the inner wall once more about
    // the turned foot of its own fold.
    for (doc::CLinia& l : set) doc::RotateLine(l, -phi, xb1, y0);
    const doc::CLinia foot = set[1];
    for (size_t i = inner; i < set.size(); ++i) doc::RotateLine(set[i], -phi, foot.x1, foot.y1);
    // The second turn swings the inner wall's top edge about the fold's foot, off the double
    // crease; it starts where that crease ends, so the wall stays joined to its fold.
    set[inner + 1].x1 = set[1].x2;
    set[inner + 1].y1 = set[1].y2;
    // Once the end walls slope steeply the inner end wall, turned twice, swings down over the
    // front end flap: the flap then ends 1 mm short of it.
    // Folded down, the inner wall's front edge stands upright in front of the front end flap's
    // plane, into its board: the edge is cut back half a board, parallel, the double crease
    // ending on it and the fold's edge running on along the crease to it.
    {
        doc::CLinia& front = set[inner];
        const double fx = front.x2 - front.x1, fy = front.y2 - front.y1;
        const double fl = std::hypot(fx, fy), nx = -fy / fl * T / 2.0, ny = fx / fl * T / 2.0;
        const doc::CLinia moved(kKnife, front.x1 + nx, front.y1 + ny, front.x2 + nx, front.y2 + ny);
        doc::Flag okC = 0, okD = 0;
        const doc::CPunkt c = doc::IntersectLines(moved, set[1], &okC);
        const doc::CPunkt e = doc::IntersectLines(moved, set[freeEdge + 1], &okD);
        if (okC && okD && std::isfinite(c.x + c.y + e.x + e.y)) {
            front = doc::CLinia(kKnife, c.x, c.y, e.x, e.y);
            set[freeEdge + 1].x1 = e.x;
            set[freeEdge + 1].y1 = e.y;
            set[1].x1 = c.x;
            set[1].y1 = c.y;
            set.emplace_back(kKnife, foot.x1, foot.y1, c.x, c.y);
        }
    }
    const std::vector<doc::CLinia> innerWall(set.begin() + inner, set.end());
    const double reach = LeftmostInBand(innerWall, -q, y0);
    const double xr = reach < xb0 ? reach - 1.0 : xb0;

    // 2. the ends of the base with their slots and flaps, described for the left end
    for (double sx : {1.0, -1.0}) {
        const Pen e = pen.Mirrored(sx, 1.0);
        e.Polyline(kKnife, {-xa, y0, -(xa + T / 2.0), -ya, -(xa + T / 2.0), -yf1, -L / 2.0, -yf1,
                            -L / 2.0, -yf3, -rh, -yf3});
        e.Line(kCrease, -rh, -ya, -(xa + T / 2.0), -ya);
        for (double y : ends.lockStarts) {
            e.Line(kKnife, -xa, y, -xa, y + p.LLW);
            e.Line(kKnife, -L / 2.0, y, -L / 2.0, y + p.LLW);
            e.Line(kKnife, -xa, y, -L / 2.0, y);
            e.Line(kKnife, -xa, y + p.LLW, -L / 2.0, y + p.LLW);
        }
        for (double y : ends.gapStarts) e.Line(kCrease, -xa, y, -xa, y + ends.gapLength);
        e.Line(kCrease, -xa, y0, -xa, -eh);
        e.Line(kCrease, -xa, eh, -xa, yw + T / 2.0);
        e.Line(kCrease, -xa, y0, -xr, y0);
        // A flap narrowed into its notch keeps the part of the notch inside its outer edge.
        double yr = -q;
        if (cutF) {
            e.Line(kKnife, -xr, -q, -(xa + T / 2.0), -q);
        } else if (xr == xb0 || xr >= xa + 3.5 * T) {
            e.Polyline(kKnife, {-xr, -q, -(xa + 3.5 * T), -q, -(xa + 2.0 * T), -yf1,
                                -(xa + T / 2.0), -yf1});
        } else if (xr > xa + 2.0 * T) {
            yr = -yf1 + (xr - xa - 2.0 * T) / (1.5 * T) * (yf1 - q);
            e.Polyline(kKnife, {-xr, yr, -(xa + 2.0 * T), -yf1, -(xa + T / 2.0), -yf1});
        } else {
            yr = -yf1;
            e.Line(kKnife, -xr, -yf1, -(xa + T / 2.0), -yf1);
        }
        e.Line(kKnife, -xr, yr, -xr, y0);
        e.Line(kKnife, -xr, y0, -xb1, y0);
        e.Line(kKnife, T - xa, yw, -xa, yw + T / 2.0);
        e.Line(kKnife, -xa, yw + T / 2.0, -xe, yw + T / 2.0);
        e.Line(kCrease, T - xa, yw, T - xa, yk);
        e.Line(kKnife, -L / 2.0, yk, T - xa, yk);
        e.Line(kKnife, -L / 2.0, yk, -L / 2.0, yb1);
        // The back flap's edges: the sloping knife turned outward by the slope, cut back to where
        // it meets the vertical edge; without a crossing both keep their upright course.
        doc::CLinia slope(kKnife, T - xa, yk, -xe, yk);
        doc::RotateLine(slope, phi, T - xa, yk);
        const doc::CLinia edge(kKnife, -xe, yw + T / 2.0, -xe, yk);
        doc::Flag ok = 0;
        const doc::CPunkt c = doc::IntersectLines(slope, edge, &ok);
        if (ok && std::isfinite(c.x) && std::isfinite(c.y)) {
            e.Line(kKnife, -xe, yw + T / 2.0, -xe, c.y);
            e.Line(kKnife, T - xa, yk, c.x, c.y);
        } else {
            e.Line(kKnife, -xe, yw + T / 2.0, -xe, yk);
            e.Line(kKnife, T - xa, yk, -xe, yk);
        }
    }

    // 3. the right end panel, turned into place above; drawn with its mirror image
    for (const doc::CLinia& l : set) pen.Line(l.kind, l.x1, l.y1, l.x2, l.y2);
    for (const doc::CLinia& l : set) pen.Line(l.kind, -l.x1, l.y1, -l.x2, l.y2);
    // A back flap limited to the width W ends before the end wall's back edge does: the edge
    // runs on to the double crease.
    if (set[0].x2 > xe + 1e-9)
        for (double sx : {1.0, -1.0})
            pen.Mirrored(sx, 1.0).Line(kKnife, xe, yw + T / 2.0, set[0].x2, set[0].y2);

    // 4. the back wall's top edge and the back crease
    pen.Line(kKnife, -L / 2.0, yb1, L / 2.0, yb1);
    pen.Line(kCrease, T - xa, yw, xa - T, yw);

    // 5. dimensions
    d.RecalcBottomExtents();
    pen.DimensionChainX(-0.3 * W, {-xa, xa});
    pen.DimensionChainY(0.3 * L, {-yf3, -yf2, -yf1, -ya, yw, yb1});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    // 6. nesting line: the inner end wall's fold edge, or the outer edge of its first tab when
    // that edge lies nearer the top (the free edge without tabs)
    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    const double minY = drawn ? box->minY : 0.0, maxY = drawn ? box->maxY : 0.0;
    doc::CLinia nest = set[inner + 1];
    if (nest.y2 - minY > maxY - nest.y2)
        nest = ends.lockStarts.empty() ? set[freeEdge] : set[inner + 4];
    doc::Flag okA = 0, okB = 0;
    const doc::CPunkt A =
        doc::IntersectLines(nest, doc::CLinia(kKnife, 0.0, minY, 1.0, minY), &okA);
    const doc::CPunkt B =
        doc::IntersectLines(nest, doc::CLinia(kKnife, 0.0, maxY, 1.0, maxY), &okB);
    const double sx = drawn && okA && okB ? A.x + B.x : 1e9;

    // 7. results
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    const AltVector beside{sx, sx, drawn ? maxY + minY : 1e9, drawn ? maxY - minY : 1e9};
    PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), beside, beside);
    nd.AlternateAlongY = 0;
    nd.GapMode = 0;
    nd.OptimalSet = 2;
    PutDieResults(d, 0, T, 0);
}

// ---------------------------------------------------------------------------------------------
// Tray with double side walls locking into the base and end walls with end flaps; origin at the
// base's centre, one corner described (lower left) and mirrored into the others.
void Fefco0774(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, W2 = p.W2, SE = p.SE, DLCB = p.DLCB, LLL = p.LLL;
    const double r2 = std::sqrt(2.0), c45 = kSin45;
    const double xa = L / 2.0 + E, xb = xa + H + 2.0 * E;
    const double dg = (2.0 * E + H) / r2, rc = dg - E;
    const double rr = rc >= 40.0 ? 10.0 : (rc >= 15.0 ? 5.0 : 3.0);
    const double xc = xb + rc;
    const double ya = W / 2.0 + T + E, yb = ya + H + 2.0 * E - T, yc = yb + 2.0 * E;
    const double yd = yc + H + E - T;
    const double tanM = std::tan(Rad(p.MFA));
    const double cb = 0.8 * H * tanM < 10.0 * T ? Trunc(0.8 * H * tanM) : 10.0 * T;
    const double ye = ya + 3.0 * T, yf = ya + 2.0 * T, rs = 0.75 * T, yh = ya - SE + rs;
    const double dd = E + H + (2.0 * E + T) / r2, yi = ye + dd, de = dd - rc, xd = xb - dd;
    const double df = (E + H + rc) / 2.0;
    const double dj = (2.0 * rs * c45 + 2.0 * DLCB + SE - rs) / 2.0;
    const double dk = xa - xd + E, xe = xa - dk, dl = 3.0 * T - dk, yj = ye - dl;
    const double dn = (cb - dk) / tanM;
    const double R = OT + dg;
    const double dp = std::sqrt(std::max(0.0, R * R - rc * rc)) / r2;
    const double dq = (2.0 * E + T) / r2;
    const double xf = rs * c45 * 2.0 + xa + DLCB + SE - rs, yk = ye + DLCB;
    const double lw = 0.4 * (H - 2.0 * DLCB);
    const double g = rs * c45 - yh > -ya
                         ? rs * c45 + (rs * c45 - (yh - ya))
                         : std::sqrt(std::max(0.0, rs * rs - (yh - ya) * (yh - ya)));
    const double xm = xa + E + H / 2.0, ym = ye + E + H / 2.0;
    const double xn = xb + E + H / 2.0, yn = yf + E + H / 2.0;
    const double xw1 = xa + 2.0 * DLCB + 0.75 * lw, xw2 = xa + 2.0 * DLCB + 1.75 * lw;
    const double yw1 = ye + 2.0 * DLCB + 0.75 * lw + dq, yw2 = ye + 2.0 * DLCB + 1.75 * lw + dq;
    const double TC = std::max(0.0, p.TC);
    // Lock row along the side walls; a count below 1 draws none.
    const LockRowPlan row = LockRow(0.0, 2.0 * (xa - cb), p.BottomLocksL, LLL);
    const double rh = RowHalf(row);

    // The fillet between the end flap's outer arc and the end wall's outer knife (lower left):
    // its centre lies rr inside both, the lower of the two crossings.
    const double fx = E + rr, fr = R - rr;
    const bool fillet = fr > fx && rr > 0.0;
    const double qy = fillet ? -yf - std::sqrt(fr * fr - fx * fx) : -(yf + R);
    const double qx = -(E + xb + rr);
    const double theta = fillet ? doc::VectorAngle(qx + xb, qy + yf) : 270.0;

    // mx, my: the corner's mirror factors, for the full circles that are drawn unmirrored.
    auto corner = [&](const Pen& c, double mx, double my) {
        c.Line(kKnife, cb - xa, -yd, cb - xa, -(ya + dn));
        c.Line(kKnife, cb - xa, -(ya + dn), -xe, -ya);
        c.Line(kKnife, -xa, -ya, -xa, SE - ye);
        c.Line(kKnife, -xa, -ya, -xe, -ya);
        c.Arc(kKnife, -xb, -yf, rc, 180.0, 225.0);
        c.Line(kKnife, E / r2 - xn, E / r2 - yn, -(xn + OT / r2), -(yn + OT / r2));
        c.Arc(kKnife, -xb, -yf, R, 225.0, theta);
        c.Line(kKnife, -(E + xb), -yj, -(E + xb), qy);
        if (fillet) c.Arc(kKnife, qx, qy, rr, theta, 360.0);
        c.Line(kCrease, -(E + xb), -yf, -xc, -yf);
        c.Line(kKnife, E - xb, -yj, -(E + xb), -yj);
        c.Polyline(kKnife, {-(rs * c45 + xa), rs * c45 - (3.0 * T + yh), -xf, -yk, -xd,
                            xd - (yk + xf), -xd, -yw1, 1.5 * T - xd, -(yw1 + T / 2.0), 1.5 * T - xd,
                            -(yw2 - T / 2.0), -xd, -yw2, -xd, -yi});
        c.Polyline(kKnife, {E - xb, -yj, E - xb, -(ye + rc), de - (xb - E), -yi, -xd, -yi});
        c.Line(kCrease, -(xa + g), -ye, -xw1, -ye);
        c.Line(kCrease, -xw2, -ye, E - xb, -ye);
        c.Line(kCutCrease, -xa, -yj, -xw1, -yj);
        c.Line(kCutCrease, -xw2, -yj, E - xb, -yj);
        c.Line(kKnife, -xw1, -ye, -xw2, -ye);
        c.Line(kKnife, -xw1, -(OT + ya), -xw2, -(OT + ya));
        c.Line(kKnife, -xw1, -ye, -xw1, -(OT + ya));
        c.Line(kKnife, -xw2, -ye, -xw2, -(OT + ya));
        c.Line(kCrease, -(xa + dj), -(ye + dj), dp - xm, dp - ym);
        c.Line(kCrease, -xm, -ym, -(xa + df), -(ye + df));
        c.Line(kCrease, dq - (xa + dj), -(ye + dj + dq), dq - (xm - dp), -(ym - dp + dq));
        c.Line(kCrease, dq - xm, -(ym + dq), dq - (xa + df), -(ye + df + dq));
        c.Line(kCutCrease, dq - (xa + dj), -(ye + dj + dq), dq - (xa + dj), -yi);
        c.Line(kKnife, dp - xm, dp - ym, -xm, -ym);
        c.Line(kKnife, dq - (xm - dp), -(ym - dp + dq), dq - xm, -(ym + dq));
        c.Line(kKnife, dp - xm, dp - ym, dq - (xm - dp), -(ym - dp + dq));
        c.Line(kKnife, -xm, -ym, dq - xm, -(ym + dq));
        c.Line(kKnife, -xc, -yf, -xc, W2 - yf);
        c.Arc(kKnife, -(xb + W2 + 10.0), 10.0 - (yf - W2), 10.0, 270.0, 360.0);
        c.Line(kKnife, -xc, W2 - yf, -(xb + W2 + 10.0), W2 - yf);
        if (TC > 0.0) {
            pen.Arc(kKnife, -mx * Trunc(L / 6.0), -my * (E + ya + H / 4.0), TC, 0.0, 360.0);
            pen.Arc(kKnife, -mx * Trunc(L / 6.0), my * (H / 4.0 - yd), TC + 2.0, 0.0, 360.0);
        }
        c.Line(kCrease, -rh, -ya, -xe, -ya);
        c.Line(kKnife, -rh, -yd, cb - xa, -yd);
    };
    for (double sx : {-1.0, 1.0}) {
        const Pen side = pen.Mirrored(-sx, 1.0);
        corner(side, -sx, 1.0);
        corner(side.Mirrored(1.0, -1.0), -sx, -1.0);
        side.Line(kCutCrease, -xe, ya, -xe, -ya);
        side.Line(kCrease, -xa, ya, -xa, -ya);
        side.Line(kCrease, -xb, yj, -xb, -yj);
        side.Line(kKnife, -(xb + W2), yf - W2 - 10.0, -(xb + W2), W2 - yf + 10.0);
    }
    pen.Arc(kKnife, -xa, -(yh + 3.0 * T), rs, 90.0, 135.0);
    pen.Arc(kKnife, xa, -(yh + 3.0 * T), rs, 45.0, 90.0);
    pen.Arc(kKnife, -xa, yh + 3.0 * T, rs, 225.0, 270.0);
    pen.Arc(kKnife, xa, yh + 3.0 * T, rs, 270.0, 315.0);
    for (double sy : {1.0, -1.0}) {
        const Pen side = pen.Mirrored(1.0, sy);
        side.Line(kCrease, cb - xa, -yb, xa - cb, -yb);
        side.Line(kCrease, cb - xa, -yc, xa - cb, -yc);
        DrawLongWallRow(side, row, LLL, T, -1.0, ya, W, -yd);
    }

    pen.DimensionChainX(-0.3 * W, {-xc, -xb, -xa, xa, xb, xc});
    pen.DimensionChainY(0.3 * L, {-yd, -yc, -yb, -ya, ya, yb, yc, yd});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    const double maxX = drawn ? box->maxX : 0.0, maxY = drawn ? box->maxY : 0.0;
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    nd.AltV1OffsetX = 0.0;
    PutNest(nd.AltV1StepX, DiePitchX(d, 0));
    PutNest(nd.AltV1OffsetY, drawn ? 2.0 * maxY : 1e9);
    PutNest(nd.AltV1StepY, drawn ? 2.0 * maxY : 1e9);
    Put(nd.AltV2OffsetX, 2.0 * (xa - cb));
    PutNest(nd.AltV2StepX, drawn ? std::max(2.0 * maxX, 4.0 * (xa - cb)) : 1e9);
    PutNest(nd.AltV2OffsetY, drawn ? yi + maxY : 1e9);
    PutNest(nd.AltV2StepY, drawn ? yi + maxY : 1e9);
    nd.AlternateAlongY = 1;
    nd.GapMode = 1;
    nd.OptimalSet = 1;
    PutDieResults(d, 0, T, 0);
}

}  // namespace

void RegisterDoubleWallCaseStyles(StyleRegistry& r) {
    r.Add("FEFCO 0801", &Fefco0801);
    r.Add("FEFCO 0802", &Fefco0802);
    r.Add("FEFCO 0803", &Fefco0803);
    r.Add("FEFCO 0774", &Fefco0774);
}

}  // namespace models::fefco
