// The ECMA tuck-end cartons, hanging headers (5 to 29).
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

// The aeroplane tuck-end tube: glue flap 0..GF, panels L, W, L and a last W panel narrowed by
// T. The lid hinges on the first panel of depth D (W on the A20.20.01 styles, L when the lid
// sits on the last panel); every level is measured from the body's middle.
struct Aero {
    double GF, L, W, H, T, SL, TFH, SC, DH, TC;
    int lockType;  // 0 none, 1 postal, 2 thumb cut (anything else draws as 0)
    bool dustSlot;
    double b;  // glue-flap bevel
    double x1, x2, x3, x4;
    double c1, c2;  // lid-panel and back-panel centres
    double h, s, k, te, dh;
    double R, R1, a1, i1;  // tuck corners
    bool flapRounded;      // the tuck flap rises above its shoulders, so its corners can be cut
    double q, a2, i2;      // lock tabs
    bool tabsDrawable;     // the tabs' corner has an angle (a tuck flap high enough)
    double tabOut;         // how far the tabs stand out: q - T - 0.5
    double e, m, g, w;     // dust flaps
    // How far the dust flaps' ends stand off the creases of the panel the tuck goes behind, and
    // their other ends off the lid panel's: the tuck comes down between them and its panel a
    // board thick and at a slant and passes in two boards, and pushes the flaps back by the
    // board they stand off the lid panel's crease, as the last W panel's stands off the glue
    // flap's. Without the passage (passes false) the ends stand a board off, against the lid
    // panel's crease.
    double o, n;
};

Aero MakeAero(doc::CVeltranoDoc& d, double lidDepth, bool passes = true) {
    doc::ModelParams p(d);
    Aero a{};
    a.GF = p.GF;
    a.L = p.L;
    a.W = p.W;
    a.H = p.H;
    a.T = static_cast<double>(p.Thickness);
    a.SL = p.SL;
    a.TFH = p.TFH;
    a.SC = p.SC;
    a.DH = p.DH;
    a.TC = p.TC > 0.0 ? p.TC : 0.0;  // a negative radius would leave the edge open
    a.lockType = (p.Closing == 1 || p.Closing == 2) ? p.Closing : 0;
    a.dustSlot = p.InnerFlapSlot != 0;
    a.b = a.GF * kTan15Rounded7;
    a.x1 = a.GF + a.L;
    a.x2 = a.x1 + a.W;
    a.x3 = a.x2 + a.L;
    a.x4 = a.x3 + a.W - a.T;
    a.c1 = a.GF + a.L / 2.0;
    a.c2 = a.x2 + a.L / 2.0;
    a.h = a.H / 2.0;
    a.s = a.h + a.SC;
    a.k = a.s + lidDepth - a.T - 0.5;
    a.te = a.k + a.TFH;
    a.dh = a.h + a.DH;
    a.R = a.TFH + 1.0;
    a.R1 = a.R + a.T;
    const double rise = a.TFH - a.T - 0.5;
    a.a1 = Deg(std::asin(rise / a.R));
    a.i1 = a.R1 - std::sqrt(a.R * a.R - rise * rise);
    a.flapRounded = RaisedCornerOf(rise, a.R).drawable;
    a.q = a.TFH - 3.0;
    a.tabOut = a.q - a.T - 0.5;
    const RoundedCorner tab = RaisedCornerOf(a.tabOut, a.R);
    a.a2 = tab.angle;
    a.i2 = tab.inset;
    a.tabsDrawable = tab.drawable;
    a.e = a.T > 0.7 ? 4.0 : 3.0;
    if (a.W <= 10.0) a.e = 2.0;
    a.m = std::min(4.0 * a.T, ((a.W - a.T) - 2.0 * a.e) / 2.0);
    a.g = a.SL + 1.0;
    a.o = passes ? 2.0 * a.T : a.T;
    a.n = passes ? a.T : 0.0;
    a.w = doc::kTan15 * (a.DH - a.g) + a.o + a.e;
    return a;
}

// The lock series of one end: along the length on the A20.20.01 styles, along the width when
// the lid sits on the last panel.
LockSeries EndLocks(doc::CVeltranoDoc& d, int z, bool alongWidth) {
    doc::ModelParams p(d);
    const double panel = alongWidth ? p.W : p.L;
    const double S = panel - 2.0 * p.SL;
    if (alongWidth)
        return z < 0 ? LockSeries::Over(p.BottomLocksW, p.LLW, S)
                     : LockSeries::Over(p.LidLocksW, p.LidLLW, S);
    return z < 0 ? LockSeries::Over(p.BottomLocksL, p.LLL, S)
                 : LockSeries::Over(p.LidLocksL, p.LidLLL, S);
}

// The tuck fold y = k between from and to (from < to), broken by the lock slots centred on c
// when the series is given and usable. The pen carries the end's mirror.
void TuckFold(const Pen& pen, const Aero& a, double from, double to, const LockSeries* locks,
              double c) {
    const double T = a.T, SL = a.SL, k = a.k;
    // Slots deeper than a low flap would cut through its edge: the plain crease then.
    if (!locks || !locks->Usable() || !a.flapRounded) {
        pen.Line(kCrease, from, k, to, k);
        return;
    }
    SlottedCreaseLeftToRight(PenSink(pen), *locks, c, k, k + T + 0.5, from, to, SL, T);
}

// The edge y = h of the panel between from and to (from < to) that carries the closure's
// counterpart: plain, with a thumb cut, or with the lock tabs, all centred on c.
enum class EdgeForm { Plain, Thumb, Tabs };

void PanelEdge(const Pen& pen, const Aero& a, double from, double to, EdgeForm form,
               const LockSeries& locks, double c) {
    const double h = a.h, T = a.T, SL = a.SL;
    // Tabs whose corner has no angle (too low a tuck flap) cannot be cut: the plain edge then.
    if (form == EdgeForm::Tabs && (!locks.Usable() || !a.tabsDrawable)) form = EdgeForm::Plain;
    if (form == EdgeForm::Plain) {
        pen.Line(kKnife, from, h, to, h);
        return;
    }
    if (form == EdgeForm::Thumb) {
        const double r = std::min(a.TC, std::max(0.0, (to - from) / 2.0));
        pen.Line(kKnife, from, h, c - r, h);
        if (r > 0.0) pen.Arc(kKnife, c, h, r, 180.0, 360.0);
        pen.Line(kKnife, c + r, h, to, h);
        return;
    }
    const double out = h + a.tabOut;
    double x = from;
    for (int j = 0; j < locks.n; ++j) {
        const double u = locks.Start(c, j), P = locks.P;
        pen.Line(kKnife, x, h, u + SL, h);
        pen.Line(kKnife, u, h - a.TFH, u, h);
        pen.Line(kKnife, u + P, h - a.TFH, u + P, h);
        pen.Line(kCrease, u, h - a.TFH, u + P, h - a.TFH);
        pen.Line(kKnife, u + a.i2, out, u + P - a.i2, out);
        pen.Arc(kKnife, u + a.R, h, a.R, 180.0 - a.a2, 180.0);
        pen.Arc(kKnife, u + P - a.R, h, a.R, 0.0, a.a2);
        pen.Line(kKnife, u + SL, h - 3.0 * T - 0.5, u + SL, h);
        pen.Line(kKnife, u + P - SL, h - 3.0 * T - 0.5, u + P - SL, h);
        pen.Line(kCrease, u + SL, h - T - 0.5, u + P - SL, h - T - 0.5);
        x = u + P - SL;
    }
    pen.Line(kKnife, x, h, to, h);
}

EdgeForm FormOf(int lockType) {
    return lockType == 1 ? EdgeForm::Tabs : lockType == 2 ? EdgeForm::Thumb : EdgeForm::Plain;
}

// ---------------------------------------------------------------------------------------------
// The A20.20.01 family: the lid on the first L panel, the tabs on the back panel.

enum class TopLid { Tuck, FullFlap };
enum class BackEnd { ByLockType, Overlap, Legs };

struct EndPlan {
    TopLid lid = TopLid::Tuck;
    bool lockedFold = true;  // slots on the tuck fold with LockType 1
    BackEnd back = BackEnd::ByLockType;
    EdgeForm edge = EdgeForm::Plain;
};

// The folds of one end's lid on the first L panel: its hinge and the tuck fold (the full-width
// flap crease of the cosmetics top). The stand's bottom hinge is drawn with its legs.
void LidFolds(const Pen& pen, const Aero& a, const EndPlan& plan, const LockSeries& locks) {
    const double GF = a.GF, x1 = a.x1, SL = a.SL;
    if (plan.back == BackEnd::Legs) {
        pen.Line(kCrease, GF + SL, a.k, x1 - SL, a.k);
        return;
    }
    pen.Line(kCrease, GF, a.s, x1, a.s);
    if (plan.lid == TopLid::FullFlap) {
        const double u1 = a.s + a.W - a.T;
        // A flap of no height (its edge not above the crease) has nothing to fold.
        if (a.te > u1) pen.Line(kCrease, GF, u1, x1, u1);
        return;
    }
    const bool slots = plan.lockedFold && a.lockType == 1;
    TuckFold(pen, a, GF + SL, x1 - SL, slots ? &locks : nullptr, a.c1);
}

// The tuck edge of a lid on the panel from xl to xr, between its rounded corners. A flap whose
// edge does not rise above the shoulders has no corners: its edge runs between the slits,
// which it meets below the shoulders.
void TuckEdge(const Pen& pen, const Aero& a, double xl, double xr) {
    if (a.flapRounded)
        pen.Line(kKnife, xl + a.i1, a.te, xr - a.i1, a.te);
    else
        pen.Line(kKnife, xl + a.SL, a.te, xr - a.SL, a.te);
}

// The cuts of one end's lid on the first L panel: its sides and its edge.
void LidCuts(const Pen& pen, const Aero& a, const EndPlan& plan) {
    const double GF = a.GF, x1 = a.x1, SL = a.SL, T = a.T, h = a.h;
    if (plan.lid == TopLid::FullFlap) {
        const double u1 = a.s + a.W - T, y3 = u1 + 3.0 * T;
        const RoundedCorner c3 = RaisedCornerOf(a.TFH - 0.5 - 3.0 * T, a.TFH);
        if (!c3.drawable) {
            // A flap whose edge does not rise above the corners' level: the lid's sides run
            // straight up to the edge, square.
            const double te = a.te;
            pen.Line(kKnife, GF, h, GF, te);
            pen.Line(kKnife, x1, h, x1, (a.dustSlot || te > a.dh) ? te : a.dh);
            pen.Line(kKnife, GF, te, x1, te);
            return;
        }
        pen.Line(kKnife, GF, h, GF, y3);
        pen.Line(kCrease, GF, y3, GF + SL, y3);
        pen.Line(kKnife, x1, h, x1, (a.dustSlot || y3 > a.dh) ? y3 : a.dh);
        pen.Line(kCrease, x1, y3, x1 - SL, y3);
        pen.Line(kKnife, GF + c3.inset, a.te, x1 - c3.inset, a.te);
        pen.Arc(kKnife, GF + a.TFH, y3, a.TFH, 180.0 - c3.angle, 180.0);
        pen.Arc(kKnife, x1 - a.TFH, y3, a.TFH, 0.0, c3.angle);
        return;
    }
    const double top = a.s + a.W;
    pen.Polyline(kKnife, {GF, h, GF, top, GF + SL, top, GF + SL, a.k - 2.0 * T});
    pen.Line(kKnife, x1, h, x1, (a.dustSlot || top > a.dh) ? top : a.dh);
    pen.Polyline(kKnife, {x1, top, x1 - SL, top, x1 - SL, a.k - 2.0 * T});
    TuckEdge(pen, a, GF, x1);
}

// The rounded corners between the shoulders and the tuck edge of a tuck lid on the panel
// from xl to xr, whose shoulders lie at the level top; none on a flap too low for them.
void TuckCorners(const Pen& pen, const Aero& a, double xl, double xr, double top) {
    if (!a.flapRounded) return;
    pen.Arc(kKnife, xl + a.R1, top, a.R, 180.0 - a.a1, 180.0);
    pen.Arc(kKnife, xr - a.R1, top, a.R, 0.0, a.a1);
}

// The short cuts beside the back panel's edge.
void BackShortCuts(const Pen& pen, const Aero& a) {
    const double h = a.h, o = a.o;
    pen.Line(kKnife, a.x2 - o, h + a.g - a.e, a.x2 - o, h);
    pen.Line(kKnife, a.x3 + o, h, a.x3 + o, h + a.g - a.e);
}

// The dust flaps of the two W panels at one end.
void DustFlapsOnWPanels(const Pen& pen, const Aero& a) {
    const double h = a.h, o = a.o, e = a.e, g = a.g, dh = a.dh;
    const double x1 = a.x1, x2 = a.x2, x3 = a.x3, x4 = a.x4;
    const double xl = x1 + a.n;
    if (a.n > 0.0) pen.Line(kKnife, x1, h, xl, h);
    if (a.dustSlot) {
        pen.Polyline(kKnife, {xl, h, xl + e, h + e, xl + e + a.m, dh, x2 - a.w, dh, x2 - o - e,
                              h + g, x2 - o, h + g - e});
        pen.Polyline(kKnife, {x4, h, x4 - e, h + e, x4 - e - a.m, dh, x3 + a.w, dh, x3 + o + e,
                              h + g, x3 + o, h + g - e});
    } else {
        if (a.n > 0.0) pen.Line(kKnife, xl, h, xl, dh);
        pen.Polyline(kKnife, {xl, dh, x2 - a.w, dh, x2 - o - e, h + g, x2 - o, h + g - e});
        pen.Polyline(kKnife, {x4, h, x4, dh, x3 + a.w, dh, x3 + o + e, h + g, x3 + o, h + g - e});
    }
}

// The tear-off overlap that closes the back panel of the pharmacy carton.
void BackOverlap(const Pen& pen, const Aero& a, bool top) {
    const double h = a.h, e = a.e, s = a.s, x2 = a.x2, x3 = a.x3;
    const double yo = s + doc::ModelParams(pen.Doc()).O;
    pen.Line(kKnife, x2 - a.o, h, x2, h);
    pen.Polyline(kKnife, {x2, h, x2 + e, h + e, x2 + e, yo, x3 - e, yo, x3 - e, h + e, x3, h});
    pen.Line(kKnife, x3, h, x3 + a.o, h);
    pen.Line(kPerforation, x2 + a.SC, s, x3 - a.SC, s);
    if (top && a.TC > 0.0) pen.Arc(kPerforation, a.c2, s, a.TC, 180.0, 360.0);
}

// The stand's bottom: the lid hinge and the back edge broken by the four support legs, which
// go to the current layer. Without a leg height above 0 the legs cannot be placed: the hinge
// and the edge are drawn whole.
bool LegsPlaceable(double SLH) {
    return SLH > 0.0 && std::isfinite(SLH);
}

void StandBottomHinge(const Pen& pen, const Aero& a, double SLH) {
    const double L = a.L, c1 = a.c1;
    if (!LegsPlaceable(SLH)) {
        pen.Line(kCrease, a.GF, a.s, a.x1, a.s);
        return;
    }
    const double v = (2.0 * a.T / SLH) * a.SC;
    pen.Line(kCrease, a.GF, a.s, c1 - 0.35 * L + v, a.s);
    pen.Line(kCrease, c1 - 0.15 * L - v, a.s, c1 + 0.15 * L + v, a.s);
    pen.Line(kCrease, c1 + 0.35 * L - v, a.s, a.x1, a.s);
}

void StandBottomEdge(doc::CVeltranoDoc& d, const Pen& pen, const Aero& a, double SLH) {
    const double L = a.L, T = a.T, h = a.h, c1 = a.c1, c2 = a.c2;
    if (!LegsPlaceable(SLH)) {
        pen.Line(kKnife, a.x2 - a.o, h, a.x3 + a.o, h);
        return;
    }
    pen.Line(kKnife, a.x2 - a.o, h, c2 - 0.35 * L, h);
    pen.Line(kKnife, c2 - 0.15 * L, h, c2 + 0.15 * L, h);
    pen.Line(kKnife, c2 + 0.35 * L, h, a.x3 + a.o, h);
    auto add = [&d](double xa, double ya, double xb, double yb) {
        if (AllFinite({xa, ya, xb, yb})) d.AddLine(kKnife, xa, ya, xb, yb);
    };
    for (double c : {c1, c2}) {
        for (double vc : {c - L / 4.0, c + L / 4.0}) {
            const double l = vc - 0.1 * L, r = vc + 0.1 * L, y = -h - SLH;
            add(l, -h, l + 2.0 * T, y);
            add(l + 2.0 * T, y, r - 2.0 * T, y);
            add(r, -h, r - 2.0 * T, y);
        }
    }
}

void DrawEnd(doc::CVeltranoDoc& d, const Aero& a, int z, const EndPlan& plan) {
    const Pen pen(d, 1.0, z < 0 ? -1.0 : 1.0);
    const LockSeries locks = EndLocks(d, z, false);
    const double SLH = doc::ModelParams(d).SLH;
    if (plan.back == BackEnd::Legs) StandBottomHinge(pen, a, SLH);
    LidFolds(pen, a, plan, locks);
    pen.Line(kCrease, a.x1 + a.n, a.h, a.x2 - a.o, a.h);
    pen.Line(kCrease, a.x3 + a.o, a.h, a.x4, a.h);
    LidCuts(pen, a, plan);
    BackShortCuts(pen, a);
    if (plan.back == BackEnd::Overlap)
        BackOverlap(pen, a, z > 0);
    else if (plan.back == BackEnd::Legs)
        StandBottomEdge(d, pen, a, SLH);
    else
        PanelEdge(pen, a, a.x2 - a.o, a.x3 + a.o, plan.edge, locks, a.c2);
    DustFlapsOnWPanels(pen, a);
}

// The body common to the family: panel creases and glue flap.
void DrawBody(const Pen& pen, const Aero& a) {
    for (double x : {a.GF, a.x1, a.x2, a.x3}) pen.Line(kCrease, x, -a.h, x, a.h);
    BevelledGlueFlap(pen, a.GF, -a.h, a.h, a.b);
}

void WidthDimensions(const Pen& pen, const Aero& a) {
    pen.DimensionChainX(-a.h + a.H / 5.0, {0.0, a.GF, a.x1, a.x2, a.x3, a.x4});
}

// The chain over the lid panel through both tuck flaps: tip, tuck crease, body creases, tuck
// crease, tip.
void TuckEndChain(const Pen& pen, const Aero& a) {
    pen.DimensionChainY(a.x1 - a.L / 5.0, {-a.te, -a.te + a.TFH, -a.s, a.s, a.te - a.TFH, a.te});
}

bool TabsDrawn(doc::CVeltranoDoc& d, const Aero& a, bool bottom, bool top) {
    if (a.lockType != 1 || !a.tabsDrawable) return false;
    return (bottom && EndLocks(d, -1, false).Usable()) || (top && EndLocks(d, +1, false).Usable());
}

// The results shared by the family; the caller adjusts the second form's heights.
void WriteAeroResults(doc::CVeltranoDoc& d, int style, const Aero& a) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    n.AltV1OffsetX = a.x4;
    n.AltV1OffsetY = a.te + a.dh;
    n.AltV1StepY = a.te + a.dh;
    n.AltV2OffsetX = a.x3 + a.GF;
    p.FoldedLength = a.x3 - a.x1;
}

void DrawFamily(doc::CVeltranoDoc& d, const Aero& a, const EndPlan& bottom, const EndPlan& top) {
    DrawEnd(d, a, -1, bottom);
    DrawEnd(d, a, +1, top);
    const Pen pen(d);
    if (top.lid == TopLid::Tuck) TuckCorners(pen, a, a.GF, a.x1, a.s + a.W);
    TuckCorners(pen.Mirrored(1.0, -1.0), a, a.GF, a.x1, a.s + a.W);
    DrawBody(pen, a);
    pen.Line(kKnife, a.x4, a.h, a.x4, -a.h);
    GlueFlapMarks(d, a.GF, -a.h, a.h);
}

// "ECMA A20.20.01.01 AeroplaneTuckEnd".
void AeroplaneTuckEnd(doc::CVeltranoDoc& d) {
    const Aero a = MakeAero(d, doc::ModelParams(d).W);
    EndPlan plan;
    plan.edge = FormOf(a.lockType);
    DrawFamily(d, a, plan, plan);
    const Pen pen(d);
    WidthDimensions(pen, a);
    TuckEndChain(pen, a);
    pen.DimensionChainY(a.x3 - a.L / 5.0, {-a.h, a.h});
    d.AddBottomOverallDimensions();
    WriteAeroResults(d, 5, a);
    doc::NestingData n(d);
    double dy2 = a.te + a.h + (TabsDrawn(d, a, true, true) ? a.tabOut : 0.0);
    dy2 = std::max(dy2, 2.0 * a.dh);
    n.AltV2OffsetY = dy2;
    n.AltV2StepY = dy2;
}

// "A20.20.01.01 v2 Pharmacy": the back panel closes with a glued tear-off overlap.
void PharmacyTuckEnd(doc::CVeltranoDoc& d) {
    const Aero a = MakeAero(d, doc::ModelParams(d).W);
    EndPlan plan;
    plan.lockedFold = false;
    plan.back = BackEnd::Overlap;
    DrawFamily(d, a, plan, plan);
    const double O = doc::ModelParams(d).O;
    const double cut = GlueMarkSettings(d).cut;
    for (int z : {-1, 1}) {
        const double ya = z * (a.s + a.W - O + cut), yb = z * (a.k - cut);
        GlueRectangle(d, a.GF + a.e + cut, std::min(ya, yb), a.x1 - a.e - cut, std::max(ya, yb));
    }
    const Pen pen(d);
    WidthDimensions(pen, a);
    TuckEndChain(pen, a);
    pen.DimensionChainY(a.x3 - a.L / 5.0, {-a.s - O, -a.s, a.s, a.s + O});
    d.AddBottomOverallDimensions();
    WriteAeroResults(d, 6, a);
    doc::NestingData n(d);
    const double dy = std::max(a.te + a.dh, a.te + a.s + O);
    n.AltV1OffsetY = dy;
    n.AltV1StepY = dy;
    const double dy2 = std::max(a.te + a.s + O, 2.0 * a.dh);
    n.AltV2OffsetY = dy2;
    n.AltV2StepY = dy2;
}

// "ECMA A20.20.01.01 v3 Cosmetics": the top lid is a full-width flap without shoulders.
void CosmeticsTuckEnd(doc::CVeltranoDoc& d) {
    const Aero a = MakeAero(d, doc::ModelParams(d).W);
    EndPlan bottom;
    bottom.edge = FormOf(a.lockType);
    EndPlan top;
    top.lid = TopLid::FullFlap;
    top.edge = a.lockType == 2 ? EdgeForm::Thumb : EdgeForm::Plain;
    DrawFamily(d, a, bottom, top);
    const Pen pen(d);
    const double u1 = a.s + a.W - a.T;
    WidthDimensions(pen, a);
    pen.DimensionChainY(a.x1 - a.L / 5.0, {-a.te, -a.te + a.TFH, -a.s, a.s, u1, a.te});
    pen.DimensionChainY(a.x3 - a.L / 5.0, {-a.h, a.h});
    d.AddBottomOverallDimensions();
    WriteAeroResults(d, 7, a);
    doc::NestingData n(d);
    n.AltV2OffsetY = std::max(a.te + a.h, 2.0 * a.dh);
    const double next = a.te + a.h + (TabsDrawn(d, a, true, false) ? a.tabOut : 0.0);
    n.AltV2StepY = std::max(next, 2.0 * a.dh);
}

// "ECMA A20.20.01.01 v4 Stand": the bottom end carries four support legs instead of locks.
void StandTuckEnd(doc::CVeltranoDoc& d) {
    const Aero a = MakeAero(d, doc::ModelParams(d).W);
    EndPlan bottom;
    bottom.back = BackEnd::Legs;
    EndPlan top;
    top.edge = FormOf(a.lockType);
    DrawFamily(d, a, bottom, top);
    const Pen pen(d);
    WidthDimensions(pen, a);
    TuckEndChain(pen, a);
    pen.DimensionChainY(a.x3 - a.L / 5.0, {-a.h, a.h});
    d.AddBottomOverallDimensions();
    WriteAeroResults(d, 8, a);
    doc::NestingData n(d);
    const double dy2 =
        std::max(a.te + a.h + (TabsDrawn(d, a, false, true) ? a.tabOut : 0.0), 2.0 * a.dh);
    n.AltV2OffsetY = dy2;
    const double SLH = doc::ModelParams(d).SLH;
    n.AltV2StepY = a.te + a.h + (SLH > 0.0 ? SLH : 0.0);
}

// ---------------------------------------------------------------------------------------------
// "ECMA A20.20.04.04 AeroplaneTuckEnd v2": the lid hinges on the last W panel and closes over
// the length; the tabs sit on the first W panel, the dust flaps on the two L panels.
void LastPanelTuckEnd(doc::CVeltranoDoc& d) {
    const Aero a = MakeAero(d, doc::ModelParams(d).L);
    const double GF = a.GF, T = a.T, SL = a.SL, h = a.h, s = a.s, e = a.e, g = a.g, dh = a.dh;
    const double o = a.o;
    const double x1 = a.x1, x2 = a.x2, x3 = a.x3, x4 = a.x4, xe = a.x3 + a.W;
    const double cl = (x3 + xe) / 2.0, ct = x1 + a.W / 2.0;
    const double top = s + a.L;
    for (int z : {-1, 1}) {
        const Pen pen(d, 1.0, z < 0 ? -1.0 : 1.0);
        const LockSeries locks = EndLocks(d, z, true);
        // Locks shorter than their two slits (a narrow panel's short lock) would cut their
        // slots and tabs inside out: that end closes plainly.
        const int lockType = a.lockType == 1 && locks.P < 2.0 * SL ? 0 : a.lockType;
        pen.Line(kCrease, x4, s, x3, s);
        TuckFold(pen, a, x3 + SL, xe - SL, lockType == 1 ? &locks : nullptr, cl);
        pen.Polyline(kKnife, {x4, top, xe - SL, top, xe - SL, a.k - 2.0 * T});
        pen.Line(kKnife, x3, h, x3, (a.dustSlot || top > dh) ? top : dh);
        pen.Polyline(kKnife, {x3, top, x3 + SL, top, x3 + SL, a.k - 2.0 * T});
        TuckEdge(pen, a, x3, xe);

        pen.Line(kCrease, x2 + o, h, x3, h);
        pen.Line(kCrease, GF, h, x1 - o, h);

        pen.Line(kKnife, x2 + o, h + g - e, x2 + o, h);
        pen.Line(kKnife, x1 - o, h, x1 - o, h + g - e);
        PanelEdge(pen, a, x1 - o, x2 + o, FormOf(lockType), locks, ct);

        if (a.dustSlot) {
            pen.Polyline(kKnife, {GF, h, GF + e, h + e, GF + e + a.m, dh, x1 - a.w, dh, x1 - o - e,
                                  h + g, x1 - o, h + g - e});
            pen.Polyline(kKnife, {x3, h, x3 - e, h + e, x3 - e - a.m, dh, x2 + a.w, dh, x2 + o + e,
                                  h + g, x2 + o, h + g - e});
        } else {
            pen.Polyline(kKnife,
                         {GF, h, GF, dh, x1 - a.w, dh, x1 - o - e, h + g, x1 - o, h + g - e});
            pen.Polyline(kKnife, {x3, dh, x2 + a.w, dh, x2 + o + e, h + g, x2 + o, h + g - e});
        }
    }
    const Pen pen(d);
    TuckCorners(pen, a, x3, xe, top);
    TuckCorners(pen.Mirrored(1.0, -1.0), a, x3, xe, top);
    DrawBody(pen, a);
    pen.Polyline(kKnife, {x4, top, x4, s, x4, -s, x4, -top});
    GlueFlapMarks(d, GF, -h, h);
    WidthDimensions(pen, a);
    pen.DimensionChainY(x1 - a.L / 5.0, {-h, h});
    pen.DimensionChainY(xe - a.W / 5.0, {-a.te, -a.te + a.TFH, -s, s, a.te - a.TFH, a.te});
    d.AddBottomOverallDimensions();
    WriteTableResults(d, 21);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    const double dieW = die.maxX - die.minX, dieH = die.maxY - die.minY;
    n.AltV1OffsetX = x4;
    n.AltV1StepX = dieW;
    n.AltV1OffsetY = a.te + dh;
    n.AltV1StepY = a.te + dh;
    n.AltV2OffsetX = x3;
    n.AltV2StepX = dieW + x4 - x3;
    n.AltV2OffsetY = 2.0 * dh;
    n.AltV2StepY = std::max(dieH - 2.0 * dh, 2.0 * dh);
    p.FoldedLength = x3 - x1;
}

}  // namespace

void RegisterTuckEndStyles(StyleRegistry& r) {
    r.Add(5, {"ECMA A20.20.01.01 AeroplaneTuckEnd", kContained}, &AeroplaneTuckEnd);
    r.Add(6, {"A20.20.01.01 v2 Pharmacy", kContained}, &PharmacyTuckEnd);
    r.Add(7, {"ECMA A20.20.01.01 v3 Cosmetics", kContained}, &CosmeticsTuckEnd);
    r.Add(8, {"ECMA A20.20.01.01 v4 Stand", kContained}, &StandTuckEnd);
    r.Add(21, {"ECMA A20.20.04.04 AeroplaneTuckEnd v2", kContained}, &LastPanelTuckEnd);
}

}  // namespace models::ecma
