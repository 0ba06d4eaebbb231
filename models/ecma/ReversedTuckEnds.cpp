// The ECMA reversed tuck-end cartons (9 to 16): a glued tube of panels L, W, L, W whose two tuck
// lids are hinged to opposite L panels, with the variants that replace some of its elements
// (pharmacy closing flaps, a cosmetics top lid, support legs at the bottom).
#include <algorithm>
#include <cmath>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/CartonParts.h"
#include "models/ecma/PostalRows.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

enum class Variant { Base, Pharmacy, Cosmetics, Stand };

// Every quantity of the construction, computed once before drawing.
struct Geo {
    double GF, L, W, H, SC, DH, SL, TFH, TC, T;
    // How far the dust flaps' closing ends stand off the closing panel's creases, and their
    // other ends off the lid panel's: the tuck comes down between them and the closing panel a
    // board thick and at a slant and passes in two boards, and pushes the flaps back by the
    // board they stand off the lid panel's crease. Without the passage a board off the closing
    // panel's, against the lid panel's. The last W panel, a board short of the glue flap's crease,
    // has its closing ends Q in from its edge (Q = O - T), two boards off that crease as well.
    double O, N, Q;
    double X1, X2, X3, X4, GT;
    double YB, YS, YT, YSh, YTop, YD;
    double Rc, Cc, InT, AT;
    double HL, InL, AL;
    bool tabsDrawable;  // the lock tab corner has an angle
    double Dc, DIn, S1, Qt;
    bool slot;
    int lockType;  // 0, 1 or 2; any other stored value reads as 0
};

Geo MakeGeo(doc::CVeltranoDoc& d, bool passes) {
    doc::ModelParams p(d);
    Geo g{};
    g.GF = p.GF;
    g.L = p.L;
    g.W = p.W;
    g.H = p.H;
    g.SC = p.SC;
    g.DH = p.DH;
    g.SL = p.SL;
    g.TFH = p.TFH;
    g.TC = p.TC > 0.0 ? p.TC : 0.0;
    g.T = static_cast<double>(p.Thickness);
    g.O = passes ? 2.0 * g.T : g.T;
    g.N = passes ? g.T : 0.0;
    g.Q = g.O - g.T;
    g.X1 = g.GF + g.L;
    g.X2 = g.X1 + g.W;
    g.X3 = g.X2 + g.L;
    g.X4 = g.X3 + g.W - g.T;
    g.GT = g.GF * kTan15Rounded7;
    g.YB = g.H / 2.0;
    g.YS = g.YB + g.SC;
    g.YT = g.YS + g.W - g.T - 0.5;
    g.YSh = g.YS + g.W;
    g.YTop = g.YT + g.TFH;
    g.YD = g.YB + g.DH;
    g.Rc = g.TFH + 1.0;
    g.Cc = g.T + g.Rc;
    const double e = g.TFH - g.T - 0.5;
    g.InT = g.Cc - std::sqrt(g.Rc * g.Rc - e * e);
    g.AT = Deg(std::asin(e / g.Rc));
    g.HL = g.TFH - 3.0;
    const double q = g.HL - g.T - 0.5;
    const RoundedCorner tab = CornerOf(q, g.Rc);
    g.InL = tab.inset;
    g.AL = tab.angle;
    g.tabsDrawable = tab.drawable;
    g.Dc = 3.0;
    if (p.Thickness > 0.7) g.Dc = 4.0;
    if (g.W <= 10.0) g.Dc = 2.0;
    g.DIn = 4.0 * g.T;
    const double fit = ((g.W - g.T) - 2.0 * g.Dc) / 2.0;
    if (fit < g.DIn) g.DIn = fit;
    g.S1 = g.SL + 1.0;
    g.Qt = doc::kTan15 * ((g.YD - g.YB) - g.S1);
    g.slot = p.InnerFlapSlot != 0;
    g.lockType = (p.Closing >= 0 && p.Closing <= 2) ? p.Closing : 0;
    // A flap too narrow to keep a top edge between its cuts two boards off keeps the one board.
    if (passes && g.W - g.O - g.N - (g.Dc + g.Qt) - (g.slot ? g.Dc + g.DIn : 0.0) <= 0.0) {
        g.O = g.T;
        g.N = g.Q = 0.0;
    }
    return g;
}

// One end of the carton: top (s = +1) or bottom (s = -1), its lid panel a..b and its closing
// panel c..d. Every construction is told for the top and drawn through a pen mirrored by s.
struct End {
    double s;
    double a, b, M;
    double c, dd, Mc;
    bool closingOnPanel1;
    LockSeries locks;
    bool postal;  // lock type 1 with a usable series
};

End MakeEnd(doc::CVeltranoDoc& d, const Geo& g, bool top, bool lidOnPanel1) {
    doc::ModelParams p(d);
    End e{};
    e.s = top ? 1.0 : -1.0;
    if (lidOnPanel1) {
        e.a = g.GF, e.b = g.X1, e.c = g.X2, e.dd = g.X3;
    } else {
        e.a = g.X2, e.b = g.X3, e.c = g.GF, e.dd = g.X1;
    }
    e.closingOnPanel1 = !lidOnPanel1;
    e.M = (e.a + e.b) / 2.0;
    e.Mc = (e.c + e.dd) / 2.0;
    const int n = top ? p.LidLocksL : p.BottomLocksL;
    const double Ll = top ? p.LidLLL : p.LLL;
    e.locks = LockSeries::Over(n, Ll, g.L - 2.0 * g.SL);
    e.postal = g.lockType == 1 && e.locks.Usable();
    return e;
}

Pen EndPen(doc::CVeltranoDoc& d, const End& e) {
    return Pen(d, 1.0, e.s);
}

void HingeCrease(const Pen& pen, const Geo& g, const End& e) {
    pen.Line(kCrease, e.a, g.YS, e.b, g.YS);
}

void PlainTuckCrease(const Pen& pen, const Geo& g, const End& e) {
    pen.Line(kCrease, e.a + g.SL, g.YT, e.b - g.SL, g.YT);
}

// The tuck crease; with the postal lock it is slotted where the closing edge's tabs engage.
void TuckCrease(const Pen& pen, const Geo& g, const End& e) {
    if (!e.postal) {
        PlainTuckCrease(pen, g, e);
        return;
    }
    const double T = g.T, SL = g.SL, YT = g.YT, YSh = g.YSh;
    SlottedCrease(PenSink(pen), e.locks, e.M, YT, YSh, e.a + SL, e.b - SL, SL, T);
}

// Height of a lid's side cut beside a dust flap: the flap's lid side without the slot.
double SideCutTop(const Geo& g, double shoulder) {
    return (g.slot || shoulder > g.YD) ? shoulder : g.YD;
}

void LidOutline(const Pen& pen, const Geo& g, const End& e) {
    const double T = g.T, SL = g.SL, YB = g.YB, YSh = g.YSh;
    const double ycut = SideCutTop(g, YSh);
    pen.Line(kKnife, e.a, YB, e.a, e.a == g.GF ? YSh : ycut);
    pen.Line(kKnife, e.a, YSh, e.a + SL, YSh);
    pen.Line(kKnife, e.a + SL, YSh, e.a + SL, g.YT - 2.0 * T);
    pen.Line(kKnife, e.b, YB, e.b, ycut);
    pen.Line(kKnife, e.b, YSh, e.b - SL, YSh);
    pen.Line(kKnife, e.b - SL, YSh, e.b - SL, g.YT - 2.0 * T);
    pen.Line(kKnife, e.a + g.InT, g.YTop, e.b - g.InT, g.YTop);
    pen.Arc(kKnife, e.a + g.Cc, YSh, g.Rc, 180.0 - g.AT, 180.0);
    pen.Arc(kKnife, e.b - g.Cc, YSh, g.Rc, 0.0, g.AT);
}

// The closing edge runs from edgeStart to edgeEnd; the short cuts are the closing sides of the
// dust flaps beside the closing panel.
double EdgeStart(const Geo& g, const End& e) {
    return e.closingOnPanel1 ? g.GF : g.X2 - g.O;
}
double EdgeEnd(const Geo& g, const End& e) {
    return e.closingOnPanel1 ? g.X1 + g.O : g.X3 + g.O;
}

void CutBeforeEdge(const Pen& pen, const Geo& g, const End& e) {
    const double x = e.closingOnPanel1 ? g.X1 + g.O : g.X2 - g.O;
    pen.Line(kKnife, x, g.YB + g.S1 - g.Dc, x, g.YB);
}

void CutAfterEdge(const Pen& pen, const Geo& g, const End& e) {
    if (e.closingOnPanel1) return;
    pen.Line(kKnife, g.X3 + g.O, g.YB, g.X3 + g.O, g.YB + g.S1 - g.Dc);
}

void StraightEdge(const Pen& pen, const Geo& g, const End& e) {
    if (e.closingOnPanel1)
        pen.Line(kKnife, g.X1 + g.O, g.YB, g.GF, g.YB);
    else
        pen.Line(kKnife, EdgeStart(g, e), g.YB, EdgeEnd(g, e), g.YB);
}

void ThumbEdge(const Pen& pen, const Geo& g, const End& e) {
    pen.Line(kKnife, EdgeStart(g, e), g.YB, e.Mc - g.TC, g.YB);
    pen.Arc(kKnife, e.Mc, g.YB, g.TC, 180.0, 0.0);
    pen.Line(kKnife, e.Mc + g.TC, g.YB, EdgeEnd(g, e), g.YB);
}

void LockTab(const Pen& pen, const Geo& g, double q, double Ll) {
    const double T = g.T, SL = g.SL, YB = g.YB, TFH = g.TFH, Rc = g.Rc;
    const double yTab = YB + g.HL - T - 0.5;
    pen.Line(kKnife, q, YB - TFH, q, YB);
    pen.Line(kKnife, q + g.InL, yTab, q + Ll - g.InL, yTab);
    pen.Line(kKnife, q + Ll, YB - TFH, q + Ll, YB);
    pen.Arc(kKnife, q + Rc, YB, Rc, 180.0 - g.AL, 180.0);
    pen.Arc(kKnife, q + Ll - Rc, YB, Rc, 0.0, g.AL);
    pen.Line(kKnife, q + SL, YB - 3.0 * T - 0.5, q + SL, YB);
    pen.Line(kKnife, q + Ll - SL, YB - 3.0 * T - 0.5, q + Ll - SL, YB);
    pen.Line(kCrease, q, YB - TFH, q + Ll, YB - TFH);
    pen.Line(kCrease, q + SL, YB - T - 0.5, q + Ll - SL, YB - T - 0.5);
}

void TabbedEdge(const Pen& pen, const Geo& g, const End& e) {
    const LockSeries& k = e.locks;
    const double Ll = k.P, SL = g.SL, YB = g.YB;
    const double P0 = k.Start(e.Mc, 0);
    const double E0 = k.Start(e.Mc, k.n - 1) + Ll;
    pen.Line(kKnife, EdgeStart(g, e), YB, P0 + SL, YB);
    pen.Line(kKnife, E0 - SL, YB, EdgeEnd(g, e), YB);
    for (int j = 0; j < k.n; ++j) LockTab(pen, g, k.Start(e.Mc, j), Ll);
    for (int j = 0; j + 1 < k.n; ++j)
        pen.Line(kKnife, k.Start(e.Mc, j) + Ll - SL, YB, k.Start(e.Mc, j + 1) + SL, YB);
}

// The closing edge of an end by lock type. Tabs whose corner has no angle (too low a tuck
// flap) cannot be cut: the end then closes with the straight edge.
void ClosingEdge(const Pen& pen, const Geo& g, const End& e, bool allowTabs) {
    CutBeforeEdge(pen, g, e);
    if (g.lockType == 2)
        ThumbEdge(pen, g, e);
    else if (g.lockType == 1 && allowTabs && e.postal && g.tabsDrawable)
        TabbedEdge(pen, g, e);
    else
        StraightEdge(pen, g, e);
    CutAfterEdge(pen, g, e);
}

// A dust flap on a W panel: closing side u, lid side v, extending from u by sigma; the lid
// panel's crease at w (v itself where the flap stands off no crease there: the last W panel's
// edge).
struct DustFlap {
    double u, v, sigma, w;
};

DustFlap Panel2Flap(const Geo& g, const End& e) {
    if (e.closingOnPanel1) return {g.X1 + g.O, g.X2 - g.N, 1.0, g.X2};
    return {g.X2 - g.O, g.X1 + g.N, -1.0, g.X1};
}

DustFlap Panel4Flap(const Geo& g, const End& e) {
    if (e.closingOnPanel1) return {g.X4 - g.Q, g.X3 + g.N, -1.0, g.X3};
    return {g.X3 + g.O, g.X4, 1.0, g.X4};
}

void DustFlapCrease(const Pen& pen, const Geo& g, const DustFlap& f) {
    pen.Line(kCrease, std::min(f.u, f.v), g.YB, std::max(f.u, f.v), g.YB);
}

void DustFlapOutline(const Pen& pen, const Geo& g, const DustFlap& f) {
    const double YB = g.YB, YD = g.YD, Dc = g.Dc, sg = f.sigma;
    if (f.w != f.v) pen.Line(kKnife, f.w, YB, f.v, YB);
    if (g.slot) {
        pen.Line(kKnife, f.v, YB, f.v - sg * Dc, YB + Dc);
        pen.Line(kKnife, f.v - sg * Dc, YB + Dc, f.v - sg * (Dc + g.DIn), YD);
        pen.Line(kKnife, f.v - sg * (Dc + g.DIn), YD, f.u + sg * (Dc + g.Qt), YD);
    } else {
        if (f.v == g.X4 || f.w != f.v) pen.Line(kKnife, f.v, YB, f.v, YD);
        pen.Line(kKnife, f.v, YD, f.u + sg * (Dc + g.Qt), YD);
    }
    pen.Line(kKnife, f.u + sg * (Dc + g.Qt), YD, f.u + sg * Dc, YB + g.S1);
    pen.Line(kKnife, f.u + sg * Dc, YB + g.S1, f.u, YB + g.S1 - Dc);
}

// --- Pharmacy: a glued closing flap in place of the closing edge ------------------------------

void PharmacyFlap(const Pen& pen, const Geo& g, const End& e, double O) {
    const double YB = g.YB, YS = g.YS, Dc = g.Dc, c = e.c, d = e.dd;
    CutBeforeEdge(pen, g, e);
    if (!e.closingOnPanel1) pen.Line(kKnife, g.X2 - g.O, YB, g.X2, YB);
    pen.Line(kKnife, c, YB, c + Dc, YB + Dc);
    pen.Line(kKnife, c + Dc, YB + Dc, c + Dc, YS + O);
    pen.Line(kPerforation, c + g.SC, YS, d - g.SC, YS);
    // The thumb cut's perforated half circle ends on that perforation: on a closing panel too
    // narrow for it (its ends at or past the flap's cut corners) it shrinks to end a board's
    // thickness inside them.
    double tc = g.TC;
    const double room = (d - c) / 2.0 - std::min(g.SC, Dc);
    if (!(room - tc > doc::kDieTolerance)) tc = std::max(0.0, room - g.T);
    if (e.s > 0 && tc > 0.0) pen.Arc(kPerforation, e.Mc, YS, tc, 180.0, 360.0);
    pen.Line(kKnife, c + Dc, YS + O, d - Dc, YS + O);
    pen.Line(kKnife, d - Dc, YS + O, d - Dc, YB + Dc);
    pen.Line(kKnife, d - Dc, YB + Dc, d, YB);
    pen.Line(kKnife, d, YB, d + g.O, YB);
    CutAfterEdge(pen, g, e);
}

// The mark on the lid band the closing flap is glued under; drawn even when a small overlap
// turns it upside down.
void PharmacyLidMark(doc::CVeltranoDoc& d, const Geo& g, const End& e, double O) {
    const GlueMarks m = GlueMarkSettings(d);
    if (!m.on) return;
    const Pen pen = EndPen(d, e);
    const double xl = e.a + g.Dc + m.cut, xr = e.b - g.Dc - m.cut;
    const double ya = g.YSh - O + m.cut, yb = g.YT - m.cut;
    pen.Line(m.kind, xl, ya, xl, yb);
    pen.Line(m.kind, xr, ya, xr, yb);
    pen.Line(m.kind, xl, ya, xr, ya);
    pen.Line(m.kind, xl, yb, xr, yb);
}

// --- Cosmetics: a full-width top tuck flap -----------------------------------------------------

struct CosmeticTop {
    double YT3, YC3, InT3, AT3;
    bool rounded;  // the corner arcs have an angle
};

CosmeticTop MakeCosmeticTop(const Geo& g) {
    CosmeticTop c{};
    c.YT3 = g.YS + g.W - g.T;
    c.YC3 = c.YT3 + 3.0 * g.T;
    const double rise = (g.YTop - c.YT3) - 3.0 * g.T;
    const RoundedCorner corner = CornerOf(rise, g.TFH);
    c.InT3 = corner.inset;
    c.AT3 = corner.angle;
    c.rounded = corner.drawable;
    return c;
}

void CosmeticTopLid(const Pen& pen, const Geo& g, const End& e, const CosmeticTop& c) {
    const double YB = g.YB, SL = g.SL, YC3 = c.YC3, YTop = g.YTop;
    const double ycut = SideCutTop(g, YC3);
    pen.Line(kKnife, e.a, YB, e.a, e.a == g.GF ? YC3 : ycut);
    pen.Line(kCrease, e.a, YC3, e.a + SL, YC3);
    pen.Line(kKnife, e.b, YB, e.b, ycut);
    pen.Line(kCrease, e.b, YC3, e.b - SL, YC3);
    if (c.rounded) {
        pen.Line(kKnife, e.a + c.InT3, YTop, e.b - c.InT3, YTop);
        pen.Arc(kKnife, e.a + g.TFH, YC3, g.TFH, 180.0 - c.AT3, 180.0);
        pen.Arc(kKnife, e.b - g.TFH, YC3, g.TFH, 0.0, c.AT3);
    } else {
        // Too low a flap for rounded corners: square ones on the panel's creases.
        pen.Polyline(kKnife, {e.a, YC3, e.a, YTop, e.b, YTop, e.b, YC3});
    }
}

// --- Stand: support legs at the bottom ---------------------------------------------------------

// The leg outlines go to the current layer.
void Leg(const Pen& pen, const Geo& g, double xc, double SLH) {
    const double x0 = xc - 0.1 * g.L, x1 = xc + 0.1 * g.L, T2 = 2.0 * g.T;
    const double yFoot = -g.YB - SLH;
    pen.CurrentLine(kKnife, x0, -g.YB, x0 + T2, yFoot);
    pen.CurrentLine(kKnife, x0 + T2, yFoot, x1 - T2, yFoot);
    pen.CurrentLine(kKnife, x1, -g.YB, x1 - T2, yFoot);
}

// Legs need a height above 0; without one the bottom end is a plain tuck end without a lock.
bool HasLegs(double SLH) {
    return std::isfinite(SLH) && SLH > 0.0;
}

void StandLidCreases(const Pen& pen, const Geo& g, const End& e, double SLH) {
    const double L = g.L, M = e.M, y = -g.YS;
    if (!HasLegs(SLH)) {
        pen.Line(kCrease, e.a, y, e.b, y);
    } else {
        const double Kl = (2.0 * g.T) / SLH * g.SC;
        pen.Line(kCrease, e.a, y, M - 0.35 * L + Kl, y);
        pen.Line(kCrease, M - 0.15 * L - Kl, y, M + 0.15 * L + Kl, y);
        pen.Line(kCrease, M + 0.35 * L - Kl, y, e.b, y);
        Leg(pen, g, M - L / 4.0, SLH);
        Leg(pen, g, M + L / 4.0, SLH);
    }
    pen.Line(kCrease, e.a + g.SL, -g.YT, e.b - g.SL, -g.YT);
}

void StandClosingEdge(const Pen& pen, const Geo& g, const End& e, double SLH) {
    const Pen mirrored = pen.Mirrored(1.0, -1.0);  // the short cuts are told for the top
    CutBeforeEdge(mirrored, g, e);
    const double L = g.L, Mc = e.Mc, y = -g.YB;
    const double from = EdgeStart(g, e), to = EdgeEnd(g, e);
    if (!HasLegs(SLH)) {
        pen.Line(kKnife, from, y, to, y);
    } else {
        pen.Line(kKnife, from, y, Mc - 0.35 * L, y);
        pen.Line(kKnife, Mc - 0.15 * L, y, Mc + 0.15 * L, y);
        pen.Line(kKnife, Mc + 0.35 * L, y, to, y);
        Leg(pen, g, Mc - L / 4.0, SLH);
        Leg(pen, g, Mc + L / 4.0, SLH);
    }
    CutAfterEdge(mirrored, g, e);
}

// --- The common construction -------------------------------------------------------------------

void ReversedTuckEnd(doc::CVeltranoDoc& d, int style, bool inverted, Variant variant) {
    const Geo g = MakeGeo(d, true);
    doc::ModelParams p(d);
    const double O = p.O, SLH = p.SLH;
    const End top = MakeEnd(d, g, true, !inverted);
    const End bot = MakeEnd(d, g, false, inverted);
    const Pen pen(d), penTop = EndPen(d, top), penBot = EndPen(d, bot);
    const CosmeticTop cos = MakeCosmeticTop(g);
    const bool cosmetics = variant == Variant::Cosmetics;
    const bool stand = variant == Variant::Stand;
    const bool pharmacy = variant == Variant::Pharmacy;

    // 1, 2: the lids' creases.
    HingeCrease(penTop, g, top);
    if (cosmetics)
        penTop.Line(kCrease, top.a, cos.YT3, top.b, cos.YT3);
    else if (pharmacy && !inverted)
        PlainTuckCrease(penTop, g, top);  // no tabs engage: no slots
    else
        TuckCrease(penTop, g, top);
    if (stand) {
        StandLidCreases(pen, g, bot, SLH);
    } else {
        HingeCrease(penBot, g, bot);
        if (pharmacy && !inverted)
            PlainTuckCrease(penBot, g, bot);
        else
            TuckCrease(penBot, g, bot);
    }

    // 3: the dust flaps' creases, then 4: the panel creases.
    DustFlapCrease(penTop, g, Panel2Flap(g, top));
    DustFlapCrease(penTop, g, Panel4Flap(g, top));
    DustFlapCrease(penBot, g, Panel2Flap(g, bot));
    DustFlapCrease(penBot, g, Panel4Flap(g, bot));
    for (double x : {g.GF, g.X1, g.X2, g.X3}) pen.Line(kCrease, x, -g.YB, x, g.YB);

    // 5: the glue flap.
    BevelledGlueFlap(pen, g.GF, -g.YB, g.YB, g.GT);

    // 6, 7: the lids' outlines.
    if (cosmetics)
        CosmeticTopLid(penTop, g, top, cos);
    else
        LidOutline(penTop, g, top);
    LidOutline(penBot, g, bot);

    // 8, 9: the closing edges.
    if (pharmacy) {
        PharmacyFlap(penTop, g, top, O);
        PharmacyFlap(penBot, g, bot, O);
    } else {
        ClosingEdge(penTop, g, top, !cosmetics);
        if (stand)
            StandClosingEdge(pen, g, bot, SLH);
        else
            ClosingEdge(penBot, g, bot, true);
    }

    // 10: the free edge with the short cut of the panel-4 dust flap beside panel 1.
    const double shortCut = g.YB + g.S1 - g.Dc;
    const double xs = g.X4 - g.Q;
    if (top.closingOnPanel1) {
        pen.Line(kKnife, xs, g.YB, xs, shortCut);
        if (g.Q > 0.0) pen.Line(kKnife, xs, g.YB, g.X4, g.YB);
    }
    pen.Line(kKnife, g.X4, g.YB, g.X4, -g.YB);
    if (bot.closingOnPanel1) {
        pen.Line(kKnife, xs, -g.YB, xs, -shortCut);
        if (g.Q > 0.0) pen.Line(kKnife, xs, -g.YB, g.X4, -g.YB);
    }

    // 11: the dust flaps.
    DustFlapOutline(penTop, g, Panel2Flap(g, top));
    DustFlapOutline(penTop, g, Panel4Flap(g, top));
    DustFlapOutline(penBot, g, Panel2Flap(g, bot));
    DustFlapOutline(penBot, g, Panel4Flap(g, bot));

    // 12: glue marks.
    if (pharmacy) {
        PharmacyLidMark(d, g, bot, O);
        PharmacyLidMark(d, g, top, O);
    }
    GlueFlapMarks(d, g.GF, -g.YB, g.YB);

    // 13: dimension lines.
    pen.DimensionChainX(-g.YB + g.H / 5.0, {0.0, g.GF, g.X1, g.X2, g.X3, g.X4});
    const double xb = bot.b - g.L / 5.0, xt = top.b - g.L / 5.0;
    if (pharmacy) {
        pen.DimensionChainY(xb, {-g.YTop, -g.YTop + g.TFH, -g.YS, g.YS, g.YS + O});
        pen.DimensionChainY(xt, {-g.YS - O, -g.YS, g.YS, g.YTop - g.TFH, g.YTop});
    } else {
        pen.DimensionChainY(xb, {-g.YTop, -g.YTop + g.TFH, -g.YS, g.YB});
        if (cosmetics)
            pen.DimensionChainY(xt, {-g.YB, g.YS, cos.YT3, g.YTop});
        else
            pen.DimensionChainY(xt, {-g.YB, g.YS, g.YTop - g.TFH, g.YTop});
    }
    d.AddBottomOverallDimensions();

    // 14: results.
    WriteTableResults(d, style);
    doc::NestingData n(d);
    const double tabs = g.YTop + g.YB + g.HL - g.T - 0.5;
    const double twoYD = 2.0 * g.YD;
    n.AltV1OffsetX = g.X4;
    n.AltV2OffsetX = g.X3 + g.GF;
    n.AltV1OffsetY = g.YTop + g.YD;
    switch (variant) {
        case Variant::Base:
            n.AltV2OffsetY = g.YTop + g.YB;
            n.PitchY = g.YTop + g.YB;
            if (g.lockType == 1) n.AltV2OffsetY = n.PitchY = tabs;
            // Rows a tuck flap apart would put the dust flaps of neighbouring rows across each
            // other where they reach further: the rows are at least two dust flaps apart.
            n.PitchY = std::max(n.PitchY, twoYD);
            n.AltV2OffsetY = std::max(n.AltV2OffsetY, twoYD);
            n.AltV2StepY = n.AltV2OffsetY;
            break;
        case Variant::Pharmacy: {
            const double F = g.YTop + g.YS + O;
            n.PitchY = std::max(F, twoYD);
            n.AltV1OffsetY = std::max(g.YTop + g.YD, F);
            n.AltV2OffsetY = n.AltV2StepY = std::max(F, twoYD);
            break;
        }
        case Variant::Cosmetics:
            n.AltV2OffsetY = g.YTop + g.YB;
            n.PitchY = n.AltV2StepY = g.YTop + g.YB;
            if (g.lockType == 1) n.AltV2StepY = n.PitchY = tabs;
            n.PitchY = std::max(n.PitchY, twoYD);
            n.AltV2OffsetY = std::max(n.AltV2OffsetY, twoYD);
            n.AltV2StepY = std::max(n.AltV2StepY, twoYD);
            break;
        case Variant::Stand: {
            const double legs = g.YTop + g.YB + (HasLegs(SLH) ? SLH : 0.0);
            n.AltV2OffsetY = g.YTop + g.YB;
            n.PitchY = legs;
            if (g.lockType == 1) {
                n.AltV2OffsetY = n.PitchY = tabs;
                n.PitchY = std::max(n.PitchY, legs);
            }
            n.PitchY = std::max(n.PitchY, twoYD);
            n.AltV2OffsetY = std::max(n.AltV2OffsetY, twoYD);
            n.AltV2StepY = legs;
            break;
        }
    }
    n.AltV1StepY = n.AltV1OffsetY;
    p.FoldedLength = g.X3 - g.X1;
}

// "ECMA A20.20.01.03 InvertedReversedTuckEnd": top lid on the second L panel.
void InvertedReversed(doc::CVeltranoDoc& d) {
    ReversedTuckEnd(d, 9, true, Variant::Base);
}
void InvertedPharmacy(doc::CVeltranoDoc& d) {
    ReversedTuckEnd(d, 10, true, Variant::Pharmacy);
}
void InvertedCosmetics(doc::CVeltranoDoc& d) {
    ReversedTuckEnd(d, 11, true, Variant::Cosmetics);
}
void InvertedStand(doc::CVeltranoDoc& d) {
    ReversedTuckEnd(d, 12, true, Variant::Stand);
}
// "ECMA A20.20.03.01 ReversedTuckEnd": top lid on the first L panel.
void Reversed(doc::CVeltranoDoc& d) {
    ReversedTuckEnd(d, 13, false, Variant::Base);
}
void ReversedPharmacy(doc::CVeltranoDoc& d) {
    ReversedTuckEnd(d, 14, false, Variant::Pharmacy);
}
void ReversedCosmetics(doc::CVeltranoDoc& d) {
    ReversedTuckEnd(d, 15, false, Variant::Cosmetics);
}
void ReversedStand(doc::CVeltranoDoc& d) {
    ReversedTuckEnd(d, 16, false, Variant::Stand);
}

}  // namespace

void RegisterReversedTuckEndStyles(StyleRegistry& r) {
    r.Add(9, {"ECMA A20.20.01.03 InvertedReversedTuckEnd", kContained}, &InvertedReversed);
    r.Add(10, {"A20.20.01.03 v2 Pharmacy", kContained}, &InvertedPharmacy);
    r.Add(11, {"ECMA A20.20.01.03 v3 Cosmetics", kContained}, &InvertedCosmetics);
    r.Add(12, {"ECMA A20.20.01.03 v4 Stand", kContained}, &InvertedStand);
    r.Add(13, {"ECMA A20.20.03.01 ReversedTuckEnd", kContained}, &Reversed);
    r.Add(14, {"A20.20.03.01 v2 Pharmacy", kContained}, &ReversedPharmacy);
    r.Add(15, {"ECMA A20.20.03.01 v3 Cosmetics", kContained}, &ReversedCosmetics);
    r.Add(16, {"ECMA A20.20.03.01 v4 Stand", kContained}, &ReversedStand);
}

}  // namespace models::ecma
