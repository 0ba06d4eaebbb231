// Tuck-lid boxes: a lid panel with a tuck flap, two dust flaps with a slanted end on the
// neighbouring panels and a closing edge on the opposite panel that receives the tuck flap.
// The closing details are drawn for the upper row in positive heights measured from the body
// edge y0; the lower row is the same description drawn through a pen mirrored in y.
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"
#include "models/fefco/TuckLid.h"

namespace models::fefco {

namespace tuck {

// A closing value the dialog never offers (a damaged file) is read as "No lock".
int NormalClosing(int closing) {
    return closing == kPostalLock || closing == kThumbCut ? closing : kNoLock;
}

// R = 5 for short tuck flaps, 10 otherwise.
double TuckCornerRadius(double TFH) {
    return TFH < 20.0 ? 5.0 : 10.0;
}

TuckRow MakeTuckRow(const doc::ModelParams& p, double y0, double lidDepth, int closing,
                    const Locks& locks) {
    TuckRow r;
    r.T = static_cast<double>(p.Thickness);
    r.E = static_cast<double>(p.EffectiveThickness);
    r.y0 = y0;
    r.SC = p.SC;
    r.TFH = p.TFH;
    r.TC = p.TC;
    r.DH = p.DH;
    r.R = TuckCornerRadius(p.TFH);
    r.lidTipY = y0 + p.SC + lidDepth + p.TFH;
    r.dustTipY = y0 + p.DH;
    r.dustSlant = (p.DH - 5.0 * r.T) * kTan15Rounded8 + r.T + r.E;
    r.closing = NormalClosing(closing);
    r.locks = locks;
    return r;
}

// The lock row of a postal lock centred at c; empty for the other closings and for counts or
// spans that give no lock.
LockRowPlan PostalRow(const TuckRow& r, double c) {
    if (r.closing != kPostalLock) return {};
    return LockRow(c, r.locks.S, r.locks.n, r.locks.len);
}

// LockOffset e: from the closing panel's creases to its nearest lock.
double LockOffset(const TuckRow& r, double closingWidth) {
    const Locks& k = r.locks;
    return closingWidth / 2.0 - k.S * (k.n - 1.0) / (2.0 * k.n) - k.len / 2.0;
}

// LockSlot for a lock from a to a + len on the tuck hinge; no line along the hinge itself.
void DrawLockSlot(const Pen& pen, const TuckRow& r, double a, double len) {
    const double yT = r.TuckHingeY();
    const double yS = yT + r.T + r.E;
    pen.Polyline(kKnife, {a, yT, a, yS, a + len, yS});
    pen.Line(kKnife, a + len, yT, a + len, yS);
    pen.Arc(kKnife, a + len / 2.0, yS, SlotThumbRadius(r.TC, len, r.T + r.E), 180.0, 360.0);
}

namespace {

// An edge of `kind` on y from x1 to x2: one line, or for a postal lock the line split around the
// locks of the row centred at c, each lock drawn by `lock` and the gaps between them in `kind`.
void DrawLockedEdge(const Pen& pen, const TuckRow& r, int kind, double y, double x1, double x2,
                    double c, void (*lock)(const Pen&, const TuckRow&, double, double)) {
    const LockRowPlan row = PostalRow(r, c);
    if (row.Empty()) {
        pen.Line(kind, x1, y, x2, y);
        return;
    }
    pen.Line(kind, x1, y, c - row.outerHalf, y);
    pen.Line(kind, c + row.outerHalf, y, x2, y);
    for (double a : row.lockStarts) lock(pen, r, a, r.locks.len);
    for (double g : row.gapStarts) pen.Line(kind, g, y, g + row.gapLength, y);
}

}  // namespace

// TuckHinge from x1 to x2: one crease, or for a postal lock the crease split around the lock
// slots of the row centred at K.
void DrawTuckHinge(const Pen& pen, const TuckRow& r, double x1, double x2, double K) {
    DrawLockedEdge(pen, r, kCrease, r.TuckHingeY(), x1, x2, K, DrawLockSlot);
}

// The left side of a tuck lid hinged at xa, down to its corner arc.
static void DrawTuckLidLeftSide(const Pen& pen, const TuckRow& r, double xa) {
    const double yH = r.HingeY(), yT = r.TuckHingeY(), yR = r.lidTipY - r.R;
    pen.Polyline(kKnife,
                 {xa, r.y0, xa - r.T / 2.0, yH, xa - r.T / 2.0, yT, xa + r.E, yT, xa + r.E, yR});
    pen.Arc(kKnife, xa + r.E + r.R, yR, r.R, 90.0, 180.0);
}

// TuckLid on a lid panel between creases xa and xb, with LidHinge and TuckHinge (lock slots
// centred at K).
void DrawTuckLid(const Pen& pen, const TuckRow& r, double xa, double xb, double K) {
    const double yH = r.HingeY(), yT = r.TuckHingeY(), yR = r.lidTipY - r.R;
    DrawTuckLidLeftSide(pen, r, xa);
    pen.Polyline(kKnife,
                 {xb, r.y0, xb + r.T / 2.0, yH, xb + r.T / 2.0, yT, xb - r.E, yT, xb - r.E, yR});
    pen.Arc(kKnife, xb - r.E - r.R, yR, r.R, 0.0, 90.0);
    pen.Line(kKnife, xa + r.E + r.R, r.lidTipY, xb - r.E - r.R, r.lidTipY);
    pen.Line(kCrease, xa - r.T / 2.0, yH, xb + r.T / 2.0, yH);
    DrawTuckHinge(pen, r, xa + r.E, xb - r.E, K);
}

// A tuck lid on the last panel whose far side is the blank's free end xEnd: the left side at
// xa, the right corner arc on the free end; the free end's knife itself is the style's.
void DrawEndTuckLid(const Pen& pen, const TuckRow& r, double xa, double xEnd, double K) {
    const double yR = r.lidTipY - r.R;
    DrawTuckLidLeftSide(pen, r, xa);
    pen.Arc(kKnife, xEnd - r.R, yR, r.R, 0.0, 90.0);
    pen.Line(kKnife, xa + r.E + r.R, r.lidTipY, xEnd - r.R, r.lidTipY);
    pen.Line(kCrease, xa - r.T / 2.0, r.HingeY(), xEnd, r.HingeY());
    DrawTuckHinge(pen, r, xa + r.E, xEnd, K);
}

Notch MakeNotch(const TuckRow& r, double X, double closingWidth, double closingMiddle) {
    Notch notch;
    if (PostalRow(r, closingMiddle).Empty()) return notch;
    notch.e = LockOffset(r, closingWidth);
    notch.X = X;
    notch.on = std::isfinite(notch.e) && std::isfinite(X) && r.DH > notch.e;
    return notch;
}

// SlantedDustFlap hinged on the body edge: straight end at xs, slanted end at the fold line xf
// (next to the closing panel); the hinge crease runs from xOther to the foot of the slant.
// With a notch the top edge stops at X, the cut runs down to q and across to the slanted
// edge's line, and the slanted edge starts there.
void DrawSlantedDustFlap(const Pen& pen, const TuckRow& r, double xs, double xf, double xOther,
                         const Notch& notch) {
    const double d = xf > xs ? 1.0 : -1.0;
    const double xTop = xf - d * r.dustSlant;
    const double xFoot = xf - d * (r.T + r.E);
    const double yFoot = r.y0 + 5.0 * r.T;
    auto notchDepth = [&] {
        double q = r.y0 + notch.e - r.T / 2.0;
        if (q > r.dustTipY - 3.0) q = r.dustTipY - 3.0;
        if (q > r.dustTipY - r.T) q = r.dustTipY - r.T;
        return q;
    };
    // A flap lower than the slant's foot (DH below 5T) has no room for the slant, which would
    // turn back across its top edge: it ends square at the foot.
    if (r.dustTipY < yFoot) {
        const double q = notch.on ? notchDepth() : r.y0;
        if (notch.on && q > r.y0 && d * (xFoot - notch.X) > 0) {
            pen.Line(kKnife, xs, r.dustTipY, notch.X, r.dustTipY);
            pen.Polyline(kKnife, {notch.X, r.dustTipY, notch.X, q, xFoot, q, xFoot, r.y0});
        } else {
            pen.Polyline(kKnife, {xs, r.dustTipY, xFoot, r.dustTipY, xFoot, r.y0});
        }
        pen.Line(kCrease, xOther, r.y0, xFoot, r.y0);
        return;
    }
    if (notch.on) {
        const double q = notchDepth();
        // The slanted edge's line met at height q; a slant of no height is taken as vertical.
        const double rise = r.dustTipY - yFoot;
        const double xP =
            std::fabs(rise) > 1e-12 ? xFoot + (xTop - xFoot) * (q - yFoot) / rise : xFoot;
        pen.Line(kKnife, xs, r.dustTipY, notch.X, r.dustTipY);
        pen.Polyline(kKnife, {notch.X, r.dustTipY, notch.X, q, xP, q, xFoot, yFoot});
    } else {
        pen.Polyline(kKnife, {xs, r.dustTipY, xTop, r.dustTipY, xFoot, yFoot});
    }
    pen.Line(kKnife, xFoot, yFoot, xFoot, r.y0);
    pen.Line(kCrease, xOther, r.y0, xFoot, r.y0);
}

// LockTab for a lock from a to a + len: stands TFH beyond the edge, hinged TFH inside it.
void DrawLockTab(const Pen& pen, const TuckRow& r, double a, double len) {
    const double y = r.y0, top = r.y0 + r.TFH, foot = r.y0 - r.TFH, yR = top - r.R;
    pen.Line(kKnife, a, foot, a, yR);
    pen.Arc(kKnife, a + r.R, yR, r.R, 90.0, 180.0);
    pen.Line(kKnife, a + r.R, top, a + len - r.R, top);
    pen.Arc(kKnife, a + len - r.R, yR, r.R, 0.0, 90.0);
    pen.Line(kKnife, a + len, foot, a + len, yR);
    pen.Line(kCrease, a, foot, a + len, foot);
    pen.Line(kCrease, a, y, a + len, y);
}

// ClosingEdge on the closing panel's flap crease from xl to xr, centred at M. A thumb cut of
// no radius leaves the plain edge.
void DrawClosingEdge(const Pen& pen, const TuckRow& r, double xl, double xr, double M) {
    const double y = r.y0;
    if (r.closing == kThumbCut && r.TC > 0.0) {
        pen.Line(kKnife, xl, y, M - r.TC, y);
        pen.Arc(kKnife, M, y, r.TC, 180.0, 360.0);
        pen.Line(kKnife, M + r.TC, y, xr, y);
        return;
    }
    DrawLockedEdge(pen, r, kKnife, y, xl, xr, M, DrawLockTab);
}

// The glue flap's slanted end run on past its crease to x = GF + T/2, where the side edge of a
// dust flap on P1 starts: from (0, yEdge - t) along the taper's line (drawn for the upper row;
// a pen mirrored in y gives the lower one).
void DrawGlueFlapRunOn(const Pen& pen, double GF, double t, double T, double yEdge) {
    pen.Line(kKnife, 0.0, yEdge - t, GF + T / 2.0, yEdge + T * kTan15Rounded7 / 2.0);
}

// The knife side edge of a dust flap on P1 that joins the glue flap's run-on end.
void DrawFirstPanelDustSide(const Pen& pen, const TuckRow& r, double GF) {
    pen.Line(kKnife, GF + r.T / 2.0, r.y0 + r.T * kTan15Rounded7 / 2.0, GF + r.T / 2.0, r.dustTipY);
}

}  // namespace tuck

namespace {

using namespace tuck;

// ---------------------------------------------------------------------------------------------
// The tuck-lid blanks closed at both ends: body on -h .. h, panels L, W, L, W.

struct TwoEndBlank {
    double GF = 0.0, t = 0.0, C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0, endX = 0.0, h = 0.0;
    double T = 0.0;
};

TwoEndBlank MakeTwoEndBlank(const doc::ModelParams& p) {
    TwoEndBlank b;
    b.GF = p.GF;
    b.t = GlueFlapTaper(p.GF);
    b.C1 = p.GF + p.L + p.PA2;
    b.C2 = b.C1 + p.W + p.PA3;
    b.C3 = b.C2 + p.L + p.PA4;
    b.C4 = b.C3 + p.W + p.PA5;
    b.endX = b.C4 - p.SW / 2.0;
    b.h = (p.H + p.HA) / 2.0;
    b.T = static_cast<double>(p.Thickness);
    return b;
}

Locks LowerLocks(const doc::ModelParams& p, bool widthLocks, double S) {
    return widthLocks ? Locks{static_cast<double>(p.BottomLocksW), p.LLW, S}
                      : Locks{static_cast<double>(p.BottomLocksL), p.LLL, S};
}

Locks UpperLocks(const doc::ModelParams& p, bool widthLocks, double S) {
    return widthLocks ? Locks{static_cast<double>(p.LidLocksW), p.LidLLW, S}
                      : Locks{static_cast<double>(p.LidLocksL), p.LidLLL, S};
}

// The row of "FEFCO 0210": lid on P1, dust flaps on P2 and P4, closing edge on P3.
void DrawLidOnFirstRow(const Pen& pen, const TwoEndBlank& b, const TuckRow& r) {
    const double T = r.T, E = r.E, TFH = r.TFH;
    DrawTuckLid(pen, r, b.GF, b.C1, (b.GF + b.C1) / 2.0);
    const double closingWidth = b.C3 - b.C2, M = (b.C2 + b.C3) / 2.0;
    DrawSlantedDustFlap(pen, r, b.C1 + T / 2.0, b.C2, b.C1,
                        MakeNotch(r, b.C2 - TFH - T, closingWidth, M));
    DrawSlantedDustFlap(pen, r, b.endX, b.C3, b.endX,
                        MakeNotch(r, b.C3 + TFH + T, closingWidth, M));
    DrawClosingEdge(pen, r, b.C2 - T - E, b.C3 + T + E, M);
}

// The row of "FEFCO 0210 v3": lid on P3, dust flaps on P2 and P4 (the latter ending at the
// P4 fold line W + FlapAllowance on, the body edge running on to the free end), closing edge
// on P1.
void DrawLidOnThirdRow(const Pen& pen, const TwoEndBlank& b, const TuckRow& r, double xfP4,
                       double notchXP4) {
    const double T = r.T, E = r.E, TFH = r.TFH;
    DrawTuckLid(pen, r, b.C2, b.C3, (b.C2 + b.C3) / 2.0);
    const double closingWidth = b.C1 - b.GF, M = (b.GF + b.C1) / 2.0;
    DrawSlantedDustFlap(pen, r, b.C2 - T / 2.0, b.C1, b.C2,
                        MakeNotch(r, b.C1 + TFH + T, closingWidth, M));
    DrawSlantedDustFlap(pen, r, b.C3 + T / 2.0, xfP4, b.C3,
                        MakeNotch(r, notchXP4, closingWidth, M));
    pen.Line(kKnife, xfP4 - T - E, r.y0, b.endX, r.y0);
    DrawClosingEdge(pen, r, b.GF, b.C1 + T + E, M);
}

// Vertical creases on GF, C1, C2, C3 over the body and the chain across it.
void DrawTwoEndBody(const Pen& pen, const TwoEndBlank& b, double H) {
    for (double x : {b.GF, b.C1, b.C2, b.C3}) pen.Line(kCrease, x, -b.h, x, b.h);
    pen.DimensionChainX(-b.h + H / 5.0, {0.0, b.GF, b.C1, b.C2, b.C3, b.endX});
}

// The second alternating offset of the blanks with a lid at each end: lid tip plus body edge
// (plus the tabs' height for a postal lock), at least two dust flaps deep.
double LidOverDustOffset(const TuckRow& r, double bodyEdge) {
    double v = r.lidTipY + bodyEdge;
    if (r.closing == kPostalLock) v += r.TFH;
    return std::fmax(v, 2.0 * r.dustTipY);
}

void WriteTuckFolded(doc::CVeltranoDoc& d, double C1, double C3) {
    PutFoldedTube(d, C3 - C1, 3.0);
}

enum class LidPanel { First, Last, Third };

// "FEFCO 0210" (lid on P1), "FEFCO 0210 v2" (lid on P4, far side on the free end) and
// "FEFCO 0210 v3" (lid on P3).
void DrawFefco0210(doc::CVeltranoDoc& d, LidPanel lid) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const TwoEndBlank b = MakeTwoEndBlank(p);
    const double T = b.T;
    const bool v2 = lid == LidPanel::Last;
    const double depth = v2 ? p.L + p.PA2 - T : p.W + p.FlapAllowance - T;
    const double S = v2 ? p.W : p.L;
    const Pen up(d);

    TuckRow rows[2];
    for (int i = 0; i < 2; ++i) {
        const int s = i == 0 ? -1 : 1;
        const Locks locks = s < 0 ? LowerLocks(p, v2, S) : UpperLocks(p, v2, S);
        const TuckRow r = MakeTuckRow(p, b.h, depth, p.Closing, locks);
        rows[i] = r;
        const Pen pen = up.Mirrored(1.0, s);
        if (lid == LidPanel::First) {
            DrawLidOnFirstRow(pen, b, r);
        } else if (lid == LidPanel::Third) {
            DrawLidOnThirdRow(pen, b, r, b.C3 + p.W + p.FlapAllowance,
                              b.endX + p.SW / 2.0 - r.TFH - T);
        } else {
            const double Ef = r.E;
            DrawEndTuckLid(pen, r, b.C3, b.endX, b.C3 + (p.W + p.FlapAllowance) / 2.0);
            DrawFirstPanelDustSide(pen, r, b.GF);
            // The flap's crease from where the glue flap's cut, a board below the body's edge at
            // the glue flap's crease, crosses it.
            DrawSlantedDustFlap(pen, r, b.GF + T / 2.0, b.C1,
                                b.GF + T / 2.0 / (1.0 + kTan15Rounded7 / 2.0));
            DrawSlantedDustFlap(pen, r, b.C3 - T / 2.0, b.C2, b.C3);
            DrawClosingEdge(pen, r, b.C1 - T - Ef, b.C2 + T + Ef, (b.C1 + b.C2) / 2.0);
        }
    }
    const TuckRow& top = rows[1];
    const double h = b.h, E = b.endX;
    if (v2) {
        up.Line(kKnife, 0.0, -h + b.t + T, 0.0, h - b.t - T);
        for (const Pen& row : {up, up.Mirrored(1.0, -1.0)}) {
            row.Line(kKnife, 0.0, h - b.t - T, b.GF, h - T);
            row.Line(kKnife, b.GF, h - T, b.GF + T / 2.0, h + T * kTan15Rounded7 / 2.0);
        }
        const double yR = top.lidTipY - top.R;
        up.Polyline(kKnife, {E, yR, E, h + p.SC, E, -h - p.SC, E, -yR});
    } else {
        DrawGlueFlapEdge(up, b.GF, b.t, -h, h);
        if (lid == LidPanel::First)
            up.Polyline(kKnife, {E, top.dustTipY, E, h, E, -h, E, -top.dustTipY});
        else
            up.Line(kKnife, E, h, E, -h);
    }
    if (v2) {
        up.Line(kCrease, b.GF, -h + T, b.GF, h - T);
        for (double x : {b.C1, b.C2, b.C3}) up.Line(kCrease, x, -h, x, h);
        up.DimensionChainX(-h + p.H / 5.0, {0.0, b.GF, b.C1, b.C2, b.C3, b.endX});
    } else {
        DrawTwoEndBody(up, b, p.H);
    }
    const double chainX = lid == LidPanel::First ? b.C1 - p.L / 5.0
                          : v2                   ? E - p.W / 5.0
                                                 : b.C3 - p.L / 5.0;
    const double tip = top.lidTipY, hinge = h + p.SC;
    up.DimensionChainY(chainX, {-tip, -tip + p.TFH, -hinge, hinge, tip - p.TFH, tip});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (b.C2 + b.C3) / 2.0, 0.0);

    const double dieW = DieWidth(d, 0), dieH = DieHeight(d, 0);
    PutNest(n.AltV1OffsetX, E);
    PutNest(n.AltV1OffsetY, top.lidTipY + top.dustTipY);
    PutNest(n.AltV1StepY, n.AltV1OffsetY);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    if (v2) {
        PutNest(n.AltV1StepX, dieW);
        PutNest(n.AltV2OffsetX, b.C3 - T / 2.0);
        PutNest(n.AltV2StepX, dieW + E - b.C3 + T / 2.0);
        PutNest(n.AltV2OffsetY, 2.0 * top.dustTipY);
        PutNest(n.AltV2StepY, std::fmax(dieH - 2.0 * top.dustTipY, 2.0 * top.dustTipY));
        n.GapMode = 3;
    } else {
        PutNest(n.AltV2OffsetX, b.C3 + b.GF);
        PutNest(n.AltV2OffsetY, LidOverDustOffset(top, h));
        PutNest(n.AltV2StepY, n.AltV2OffsetY);
        n.GapMode = 0;
    }
    n.AlternateAlongY = 1;
    n.OptimalSet = 3;
    WriteTuckFolded(d, b.C1, b.C3);
}

void Fefco0210(doc::CVeltranoDoc& d) {
    DrawFefco0210(d, LidPanel::First);
}
void Fefco0210v2(doc::CVeltranoDoc& d) {
    DrawFefco0210(d, LidPanel::Last);
}
void Fefco0210v3(doc::CVeltranoDoc& d) {
    DrawFefco0210(d, LidPanel::Third);
}

// "FEFCO 0211": the upper lid on P1 closing onto P3, the lower lid on P3 closing onto P1.
void Fefco0211(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const TwoEndBlank b = MakeTwoEndBlank(p);
    const double T = b.T, h = b.h, E = b.endX;
    const double depth = p.W + p.FlapAllowance - T;
    const Pen up(d);

    const TuckRow top = MakeTuckRow(p, h, depth, p.Closing, UpperLocks(p, false, p.L));
    const TuckRow low = MakeTuckRow(p, h, depth, p.Closing, LowerLocks(p, false, p.L));
    DrawLidOnFirstRow(up, b, top);
    DrawLidOnThirdRow(up.Mirrored(1.0, -1.0), b, low, b.C3 + p.W + p.FlapAllowance,
                      b.C4 - low.TFH - T);
    DrawGlueFlapEdge(up, b.GF, b.t, -h, h);
    up.Polyline(kKnife, {E, top.dustTipY, E, h, E, -h});
    DrawTwoEndBody(up, b, p.H);
    up.DimensionChainY(b.C3 - p.L / 5.0, {-low.lidTipY, -low.lidTipY + p.TFH, -h - p.SC, h});
    up.DimensionChainY(b.C1 - p.L / 5.0, {-h, h + p.SC, top.lidTipY - p.TFH, top.lidTipY});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (b.C2 + b.C3) / 2.0, 0.0);

    const double offsetY = LidOverDustOffset(top, h);
    PutNest(n.AltV1OffsetX, E);
    PutNest(n.AltV1OffsetY, top.lidTipY + top.dustTipY);
    PutNest(n.AltV1StepY, n.AltV1OffsetY);
    PutNest(n.AltV2OffsetX, b.C3 + b.GF);
    PutNest(n.AltV2OffsetY, offsetY);
    PutNest(n.AltV2StepY, offsetY);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, offsetY);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 3;
    WriteTuckFolded(d, b.C1, b.C3);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0212" and "FEFCO 0212 v2": the slotted bottom of a regular slotted container and a
// tuck lid on top. y = 0 is the free edge of the L panels' bottom flaps.

void DrawFefco0212(doc::CVeltranoDoc& d, bool v2) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    SlottedBlank b = MakeSlottedBlank(p, 4);
    b.slotType = 0;  // always rounded slot ends
    b.a = CreaseInset(p.SW, p.SE, 0);
    b.b = StepCreaseInset(p.SW, p.SE, p.SC, 0);
    const int fw = b.firstWall;
    const double FA_W = FlapAllowanceW(p, fw), PA_L = PanelAllowanceL(p, fw);
    const double T = static_cast<double>(p.Thickness);
    const double GF = p.GF, C1 = b.x[1], C2 = b.x[2], C3 = b.x[3], E = b.EndX();
    const double C4 = E + p.SW / 2.0;

    const double lCreaseY = (p.W + FA_W) / 2.0 + p.FA;
    const double yW = lCreaseY + p.SC;
    const double ys = yW + p.SE - p.SW / 2.0;
    const double body = yW + p.H + p.HA;
    double wFoot = 0.0;
    if ((p.L + PA_L) / 2.0 < (p.W + FA_W) / 2.0 + p.SC)
        wFoot = (p.W + FA_W) / 2.0 + p.SC - (p.L + PA_L) / 2.0;
    double foot[4] = {}, creaseY[4] = {}, inset[4] = {};
    for (int i = 0; i < 4; ++i) {
        foot[i] = b.lengthPanel[i] ? 0.0 : wFoot;
        creaseY[i] = b.lengthPanel[i] ? lCreaseY : yW;
        inset[i] = b.Inset(i);
    }

    // Which panel carries the lid: P1 ("0212" FirstWall 0, "0212 v2" FirstWall 1) or P4.
    const bool lidOnFirst = v2 ? fw == 1 : fw == 0;
    double depth = 0.0;
    if (!v2)
        depth = p.W + FA_W - T;
    else
        depth = fw == 0 ? p.L + p.PA2 - T : p.L + p.PA3 - T;
    const double S = v2 ? p.W : p.L;
    const TuckRow r = MakeTuckRow(p, body, depth, p.Closing, UpperLocks(p, v2, S));
    const double Ef = r.E;
    const Pen pen(d);

    // Glue flap and slotted bottom.
    if (lidOnFirst)
        pen.Polyline(kKnife, {GF, yW + p.SE, 0.0, yW + p.SE + b.t, 0.0, body - b.t, GF, body});
    else
        pen.Polyline(kKnife, {GF, yW + p.SE, 0.0, yW + p.SE + b.t, 0.0, body - b.t, GF + T / 2.0,
                              body + T * kTan15Rounded7 / 2.0});
    DrawFlapRow(pen, b, -1, ys, yW + p.SE, foot);
    DrawVerticalCreases(pen, b, yW + p.SE, body);
    DrawFlapCreases(pen, b, creaseY, inset);

    // The top.
    if (!v2 && fw == 0) {
        DrawTuckLid(pen, r, GF, C1, (GF + C1) / 2.0);
        const double M = (C2 + C3) / 2.0;
        DrawSlantedDustFlap(pen, r, C1 + T / 2.0, C2, C1, MakeNotch(r, C2 - r.TFH - T, C3 - C2, M));
        DrawSlantedDustFlap(pen, r, E, C3, E, MakeNotch(r, C3 + r.TFH + T, C3 - C2, M));
        DrawClosingEdge(pen, r, C2 - T - Ef, C3 + T + Ef, M);
        pen.Polyline(kKnife, {E, r.dustTipY, E, body, E, yW, E, wFoot});
    } else if (!v2 && fw == 1) {
        DrawEndTuckLid(pen, r, C3, E, (C3 + C4) / 2.0);
        const double M = (C1 + C2) / 2.0;
        DrawSlantedDustFlap(pen, r, C3 - T / 2.0, C2, C3, MakeNotch(r, C2 + r.TFH + T, C2 - C1, M));
        DrawFirstPanelDustSide(pen, r, GF);
        DrawSlantedDustFlap(pen, r, GF + T / 2.0, C1, GF, MakeNotch(r, C1 - r.TFH - T, C2 - C1, M));
        DrawClosingEdge(pen, r, C1 - T - Ef, C2 + T + Ef, M);
        pen.Polyline(kKnife, {E, r.lidTipY - r.R, E, body + p.SC, E, yW, E, 0.0});
    } else if (fw == 0) {
        DrawEndTuckLid(pen, r, C3, E, C3 + (p.W + p.FlapAllowance) / 2.0);
        DrawFirstPanelDustSide(pen, r, GF);
        DrawSlantedDustFlap(pen, r, GF + T / 2.0, C1, GF);
        DrawSlantedDustFlap(pen, r, C3 - T / 2.0, C2, C3);
        DrawClosingEdge(pen, r, C1 - T - Ef, C2 + T + Ef, (C1 + C2) / 2.0);
        pen.Polyline(kKnife, {E, r.lidTipY - r.R, E, body + p.SC, E, yW, E, wFoot});
    } else {
        DrawTuckLid(pen, r, GF, C1, GF + (p.W + p.PA2) / 2.0);
        DrawSlantedDustFlap(pen, r, E, C3, E);
        DrawSlantedDustFlap(pen, r, C1 + T / 2.0, C2, C1);
        DrawClosingEdge(pen, r, C2 - T - Ef, C3 + T + Ef, (C2 + C3) / 2.0);
        pen.Polyline(kKnife,
                     {E, r.dustTipY, E, body, E, (p.W + p.FlapAllowance) / 2.0 + p.FA, E, 0.0});
    }

    // Dimension lines.
    pen.DimensionChainX((p.W + FA_W) / 2.0 + p.H / 5.0, {0.0, GF, C1, C2, C3, E});
    const int lidIndex = lidOnFirst ? 0 : 3;
    const double lidLength = v2 ? p.W : p.L;
    const double chainX = (lidOnFirst ? C1 : E) - lidLength / 5.0;
    pen.DimensionChainY(
        chainX, {foot[lidIndex], creaseY[lidIndex], body + p.SC, r.lidTipY - p.TFH, r.lidTipY});
    BottomOverallDimensions(d);
    DirectionSymbol(d, lidOnFirst ? (C2 + C3) / 2.0 : (C1 + C2) / 2.0, yW + (p.H + p.HA) / 2.0);

    const double dieW = DieWidth(d, 0), dieH = DieHeight(d, 0);
    PutNest(n.AltV1OffsetX, E);
    PutNest(n.AltV1OffsetY, r.lidTipY + r.dustTipY);
    PutNest(n.AltV1StepY, 0.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    if (v2) {
        PutNest(n.AltV1StepX, dieW);
        PutNest(n.AltV2OffsetX, fw == 0 ? C3 - T / 2.0 : E + C1 + T / 2.0);
        PutNest(n.AltV2StepX, fw == 0 ? dieW + E - C3 + T / 2.0 : dieW + C1 - GF + T);
        PutNest(n.AltV2OffsetY, std::fmax(dieH, 2.0 * r.dustTipY));
        n.GapMode = 3;
    } else {
        PutNest(n.AltV2OffsetX, fw == 0 ? C3 + GF : C1 + C4);
        PutNest(n.AltV2OffsetY, LidOverDustOffset(r, body));
        n.GapMode = 0;
    }
    PutNest(n.AltV2StepY, 0.0);
    n.AlternateAlongY = 1;
    n.OptimalSet = 3;
    WriteTuckFolded(d, C1, C3);
}

void Fefco0212(doc::CVeltranoDoc& d) {
    DrawFefco0212(d, false);
}
void Fefco0212v2(doc::CVeltranoDoc& d) {
    DrawFefco0212(d, true);
}

}  // namespace

void RegisterTuckLidStyles(StyleRegistry& r) {
    r.Add("FEFCO 0210", &Fefco0210);
    r.Add("FEFCO 0210 v2", &Fefco0210v2);
    r.Add("FEFCO 0210 v3", &Fefco0210v3);
    r.Add("FEFCO 0211", &Fefco0211);
    r.Add("FEFCO 0212", &Fefco0212);
    r.Add("FEFCO 0212 v2", &Fefco0212v2);
}

}  // namespace models::fefco
