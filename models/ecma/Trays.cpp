// The ECMA trays and boxes with lids (67 to 81).
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

// Draws either into the current layer (the B10 trays, whose lid goes to layer 1) or into
// layer 0 whatever layer is current. Non-finite elements never reach the document.
struct Out {
    // The reference is borrowed, so an Out must not outlive the document. The drawing functions
    // build one on the stack for a single pass.
    doc::CVeltranoDoc& d;
    bool current;

    // Each segment is tested by itself, so a bad coordinate drops the lines that use it and leaves
    // the rest of the blank drawn, with a gap in the outline.
    void Line(int kind, double x1, double y1, double x2, double y2) const {
        if (!AllFinite({x1, y1, x2, y2})) return;
        if (current)
            d.AddLine(kind, x1, y1, x2, y2);
        else
            d.AddLineToBottom(kind, x1, y1, x2, y2);
    }
    // Takes x, y pairs and joins each point to the next without closing the shape, so three points
    // give two lines. A caller that needs a closed outline must supply the last edge itself. Fewer
    // than two points draw nothing, and an odd trailing number is ignored.
    void Poly(int kind, std::initializer_list<double> xy) const {
        const double* p = xy.begin();
        for (size_t i = 2; i + 1 < xy.size(); i += 2)
            Line(kind, p[i - 2], p[i - 1], p[i], p[i + 1]);
    }
    // Angles are in degrees, as the full circle 0 to 360 of the thumb hole shows.
    void Arc(int kind, double cx, double cy, double r, double a0, double a1) const {
        if (!AllFinite({cx, cy, r, a0, a1})) return;
        if (current)
            d.AddArc(kind, cx, cy, r, a0, a1);
        else
            d.AddArcToBottom(kind, cx, cy, r, a0, a1);
    }
    void Dim(double x1, double y1, double x2, double y2) const {
        if (!AllFinite({x1, y1, x2, y2})) return;
        if (current)
            d.AddDimension(kDescription, x1, y1, x2, y2);
        else
            d.AddDimensionToBottom(kDescription, x1, y1, x2, y2);
    }
    // Dimensions each neighbouring pair along one line, so eight positions give seven dimensions.
    // The list must be in order, since the positions are paired as given and not sorted.
    void ChainX(double y, std::initializer_list<double> xs) const {
        const double* p = xs.begin();
        for (size_t i = 1; i < xs.size(); ++i) Dim(p[i - 1], y, p[i], y);
    }
    void ChainY(double x, std::initializer_list<double> ys) const {
        const double* p = ys.begin();
        for (size_t i = 1; i < ys.size(); ++i) Dim(x, p[i - 1], x, p[i]);
    }
    void Overall() const {
        if (current)
            d.AddOverallDimensions();
        else
            d.AddBottomOverallDimensions();
    }
};

// The blanks are centred on the origin. Most shapes are written once for the positive quadrant and
// multiplied by sx and sy, so a change to one corner changes all four alike.
const double kSigns[] = {-1.0, 1.0};

// The diagonal corner gusset of a wall height Hs on a panel Ws wide.
struct Gusset {
    // Both are offsets from the panel corner. The fold runs from the corner to (d, d), and the
    // knife edges arrive at (e, d) and (d, e). Without a cut, e equals d and the edges meet in one
    // point.
    double d, e;
    bool cut;
};

// The uncut fold is Hs long, since d is Hs / sqrt(2). With Hs 50, Ws 60 and T 0.5, d starts at
// 35.36 but half the panel less a board is only 29.5, so the tip is cut: e becomes 35.36 + 5.86 *
// 0.414 = 37.78 and d becomes 29.5.
Gusset MakeGusset(double Hs, double Ws, double T) {
    Gusset g{};
    g.d = std::sqrt(Hs * Hs / 2.0);
    g.e = g.d;
    g.cut = Ws / 2.0 - T < g.d;
    if (g.cut) {
        // The factor sqrt(2) - 1 is the slope of the line from (Hs, 0) to the uncut tip, so e is
        // where that line crosses the new limit. It needs the uncut d and must be computed before
        // d is overwritten.
        g.e = g.d + (g.d - (Ws / 2.0 - T)) * (std::sqrt(2.0) - 1.0);
        g.d = Ws / 2.0 - T;
        // Keeps the short edges of the cut at least 2 long. An excess of 1 over the limit would
        // give only 1.41, so e is pushed out to d + 2.
        if (g.e - g.d < 2.0) g.e = g.d + 2.0;
    }
    return g;
}

enum class TrayKind { SelfLocking, Gusseted };

// One sample of a B10 tray into the current layer; lid: the thumb hole is drawn when TC > 0.
void DrawB10Pass(doc::CVeltranoDoc& d, TrayKind kind, double Ls, double Ws, double Hs, bool lid) {
    doc::ModelParams p(d);
    const Out o{d, true};
    const double T = static_cast<double>(p.Thickness), SC = p.SC, TFH = p.TFH, TC = p.TC;
    const bool hole = lid && TC > 0.0;
    // Positions run outward from the centre: panel edge, top of the wall, end of the lining, outer
    // edge of the glue flap. With Ls 200, Hs 50, T 1 and TFH 15 they are 100, 150, 199 and 214.
    // The lining is one board shorter than the wall it folds down against.
    const double Xb = Ls / 2.0, Xw = Xb + Hs, Xp = Xb + 2.0 * Hs - T, Xo = Xp + TFH;
    const double Xs = Xb - SC;
    const double Yb = Ws / 2.0, Yw = Yb + Hs, Yp = Yb + 2.0 * Hs - T, Yo = Yp + TFH;

    if (kind == TrayKind::SelfLocking) {
        // A corner flap folds on the crease at Xs and may reach half the panel width less 2, so
        // the two flaps on one end stay 4 apart. It is also held to the outer edge Xo.
        double E = Xs + Ws / 2.0 - 2.0;
        if (E > Xo) E = Xo;
        // The hook needs at least 3 beyond the wall top. With Xs 99 and Xw 150, Ws 120 gives E 157
        // and a hook, while Ws 104 gives 149, which is too short for a hook and is pulled back to
        // 148 to stay below the wall top.
        const bool hook = E >= Xw + 3.0;
        if (!hook && E > Xw - 2.0) E = Xw - 2.0;
        // The long lining's rim ends a board short of the end lining doubled inside the corner
        // flap (end wall, flap and lining each a board), its chamfer a board long; a wider
        // corner clearance keeps the lining out to the clearance.
        const double Xt = std::min(Xs, Xb - 2 * T);
        for (double sx : kSigns) {
            for (double sy : kSigns) {
                // The end lining is inset one board from the panel side and its glue flap is
                // chamfered at 45 degrees. The second point is the lining end, because Xo - TFH
                // equals Xp.
                o.Poly(kKnife, {sx * Xo, sy * (Yb - T - TFH), sx * (Xo - TFH), sy * (Yb - T),
                                sx * (Xw + T), sy * (Yb - T), sx * Xw, sy * Yb, sx * Xs, sy * Yb});
                o.Poly(kKnife,
                       {sx * (Xb - 3 * T - TFH), sy * Yo, sx * (Xb - 3 * T), sy * Yp,
                        sx * (Xb - 3 * T), sy * (Yw + Xt - (Xb - 3 * T)), sx * Xt, sy * Yw});
                // When two boards exceed the corner clearance, the lining stops short of the flap
                // crease. This piece of rim joins the two, otherwise the outline would be open
                // there.
                if (Xt < Xs) o.Line(kKnife, sx * Xt, sy * Yw, sx * Xs, sy * Yw);
                // The flap's upper edge drops two boards over a run of two boards from its crease,
                // which keeps the folded flap below the wall's top fold.
                o.Poly(kKnife, {sx * Xs, sy * Yw, sx * (Xb + 2 * T - SC), sy * (Yw - 2 * T), sx * E,
                                sy * (Yw - 2 * T)});
                if (hook)
                    o.Poly(kKnife, {sx * E, sy * (Yw - 2 * T), sx * E, sy * (Yb + 12 * T),
                                    sx * (Xw - 2), sy * (Yb + 4 * T), sx * (Xw - 2), sy * Yb});
                else
                    o.Line(kKnife, sx * E, sy * (Yw - 2 * T), sx * E, sy * Yb);
                o.Line(kCrease, sx * Xs, sy * Yb, sx * Xs, sy * Yw);
                // With a thumb hole the top crease is drawn in two halves that stop at the
                // circle's edge. The full circle is added once per side in the later loop, which
                // then leaves out the unbroken crease.
                if (hole) o.Line(kCrease, sx * Xt, sy * Yw, sx * TC, sy * Yw);
            }
            const double yk = Yb - T - TFH;
            o.Line(kKnife, sx * Xo, yk, sx * Xo, -yk);
            o.Line(kPerforation, sx * Xp, Yb - T, sx * Xp, -(Yb - T));
            o.Line(kCrease, sx * Xw, Yb, sx * Xw, -Yb);
            o.Line(kCrease, sx * Xb, Yb, sx * Xb, -Yb);
        }
        for (double sy : kSigns) {
            const double xk = Xb - 3 * T - TFH;
            o.Line(kKnife, xk, sy * Yo, -xk, sy * Yo);
            o.Line(kPerforation, Xb - 3 * T, sy * Yp, -(Xb - 3 * T), sy * Yp);
            if (hole)
                o.Arc(kKnife, 0.0, sy * Yw, TC, 0.0, 360.0);
            else
                o.Line(kCrease, Xt, sy * Yw, -Xt, sy * Yw);
            o.Line(kCrease, Xs, sy * Yb, -Xs, sy * Yb);
        }
    } else {
        const Gusset g = MakeGusset(Hs, Ws, T);
        for (double sx : kSigns) {
            for (double sy : kSigns) {
                o.Poly(kKnife, {sx * Xo, sy * (Yb - T - TFH), sx * Xp, sy * (Yb - T), sx * Xw,
                                sy * (Yb - T), sx * (Xw - 2 * T), sy * Yb});
                // The walls and gusset share this edge. It starts two boards short of the wall's
                // top fold, so the folded gusset stays below the rim.
                o.Line(kKnife, sx * (Xw - 2 * T), sy * Yb, sx * (Xb + g.e), sy * (Yb + g.d));
                // A cut gusset ends in a square step through (d, d) instead of a point. These two
                // short edges bridge the gap between the slanted edges on either side.
                if (g.cut)
                    o.Poly(kKnife, {sx * (Xb + g.e), sy * (Yb + g.d), sx * (Xb + g.d),
                                    sy * (Yb + g.d), sx * (Xb + g.d), sy * (Yb + g.e)});
                o.Poly(kKnife, {sx * (Xb + g.d), sy * (Yb + g.e), sx * Xb, sy * (Yw - 2 * T),
                                sx * (Xb - 4 * T), sy * Yw});
                o.Poly(kKnife, {sx * (Xb - 4 * T - TFH), sy * Yo, sx * (Xb - 4 * T), sy * Yp,
                                sx * (Xb - 4 * T), sy * Yw});
                o.Line(kCrease, sx * Xb, sy * Yb, sx * (Xw - 2 * T), sy * Yb);
                o.Line(kCrease, sx * Xb, sy * Yb, sx * Xb, sy * (Yw - 2 * T));
                o.Line(kPerforation, sx * Xb, sy * Yb, sx * (Xb + g.d), sy * (Yb + g.d));
                if (hole) o.Line(kCrease, sx * (Xb - 4 * T), sy * Yw, sx * TC, sy * Yw);
            }
            const double yk = Yb - T - TFH;
            o.Line(kKnife, sx * Xo, -yk, sx * Xo, yk);
            o.Line(kPerforation, sx * Xp, -(Yb - T), sx * Xp, Yb - T);
            o.Line(kCrease, sx * Xw, -(Yb - T), sx * Xw, Yb - T);
            o.Line(kCrease, sx * Xb, -Yb, sx * Xb, Yb);
        }
        for (double sy : kSigns) {
            const double xk = Xb - 4 * T - TFH;
            o.Line(kKnife, -xk, sy * Yo, xk, sy * Yo);
            o.Line(kPerforation, -(Xb - 4 * T), sy * Yp, Xb - 4 * T, sy * Yp);
            if (hole)
                o.Arc(kKnife, 0.0, sy * Yw, TC, 0.0, 360.0);
            else
                o.Line(kCrease, -(Xb - 4 * T), sy * Yw, Xb - 4 * T, sy * Yw);
            o.Line(kCrease, -Xb, sy * Yb, Xb, sy * Yb);
        }
    }
    o.ChainX(-0.3 * Ws, {-Xo, -Xp, -Xw, -Xb, Xb, Xw, Xp, Xo});
    o.ChainY(0.3 * Ls, {-Yo, -Yp, -Yw, -Yb, Yb, Yw, Yp, Yo});
    o.Overall();
}

// The bottom results of the one-sample trays, from layer 0's die box.
void WriteBottomResults(doc::CVeltranoDoc& d, int style) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    // The box is measured from what has been drawn, so the bottom must be complete before this
    // function runs. The X steps are not written here.
    const DieBox die = BottomDieBox(d);
    const double w = die.maxX - die.minX, h = die.maxY - die.minY;
    n.AltV1OffsetX = 0.0;
    n.AltV2OffsetX = 0.0;
    n.AltV1OffsetY = n.AltV1StepY = n.AltV2OffsetY = n.AltV2StepY = h;
    p.FoldedLength = w;
}

void WriteLidResults(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const doc::LayerExtents* box = d.DieBox(1);
    // With no box for layer 1 the lid fields keep their earlier values.
    if (!box) return;
    const double w = box->maxX - box->minX, h = box->maxY - box->minY;
    n.LidAltV1OffsetX = n.LidAltV2OffsetX = 0.0;
    n.LidAltV1StepX = n.LidAltV2StepX = w;
    n.LidAltV1OffsetY = n.LidAltV1StepY = n.LidAltV2OffsetY = n.LidAltV2StepY = h;
    n.LidAlternateAlongY = 1;
    n.LidOptimalSet = 1;
    p.LidFoldedLength = w;
    p.LidFoldedWidth = h;
    p.LidFoldedThickness = static_cast<double>(p.Thickness);
    p.LidGluingPoints = 0;
}

// The bottom is drawn and measured on layer 0 before the lid goes to layer 1. The current layer
// must be set ahead of each pass, because DrawB10Pass follows it. After a lid, layer 1 is left
// selected.
void RunB10(doc::CVeltranoDoc& d, int style, TrayKind kind, bool withLid) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    DrawB10Pass(d, kind, p.L, p.W, p.H, false);
    WriteBottomResults(d, style);
    if (!withLid) return;
    const double T = static_cast<double>(p.Thickness);
    // The lid is the same shape drawn larger to go over the bottom. With L 200, W 100, T 1 and no
    // corrections, the self-locking lid is 208 by 106 and the gusseted one 210 by 106. Its height
    // is H2, not H.
    const double dl = kind == TrayKind::SelfLocking ? 8.0 : 10.0;
    d.m_nCurrentLayer = 1;
    DrawB10Pass(d, kind, p.L + dl * T + p.LidLengthCorrection, p.W + 6.0 * T + p.LidWidthCorrection,
                p.H2, true);
    WriteLidResults(d);
}

void SelfLockingTray(doc::CVeltranoDoc& d) {
    RunB10(d, 67, TrayKind::SelfLocking, false);
}
void SelfLockingTrayWithLid(doc::CVeltranoDoc& d) {
    RunB10(d, 68, TrayKind::SelfLocking, true);
}
void GussetedTray(doc::CVeltranoDoc& d) {
    RunB10(d, 69, TrayKind::Gusseted, false);
}
void GussetedTrayWithLid(doc::CVeltranoDoc& d) {
    RunB10(d, 70, TrayKind::Gusseted, true);
}

// "ECMA B11.02.00.00 ShirtboxStyleTray": a gusseted tray whose end flaps carry glued side tabs.
void ShirtboxTray(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const Out o{d, false};
    const double T = static_cast<double>(p.Thickness), TFH = p.TFH;
    const double L = p.L, W = p.W, Hs = p.H;
    const double Xb = L / 2.0, Xw = Xb + Hs, Xp = Xb + 2.0 * Hs - T, Xo = Xp + TFH;
    const double Yb = W / 2.0, Yw = Yb + Hs, Yo = Yw + Hs - 4.0 * T;
    const double tab = Xw + Hs / 5.0;
    const Gusset g = MakeGusset(Hs, W, T);
    // A tab shorter than its 45-degree end is high (a low tray under the dialog's tuck height)
    // comes to a point where that end meets the fold end Xp, rather than running back across.
    const bool pointed = tab + TFH > Xp;
    const double rise = Xp - (tab - T);
    for (double sx : kSigns) {
        for (double sy : kSigns) {
            o.Line(kKnife, sx * Xo, sy * (Yb - 2 * T), sx * Xp, sy * (Yb - 2 * T));
            if (pointed)
                o.Poly(kKnife, {sx * Xp, sy * (Yb - 2 * T), sx * Xp, sy * (Yb - 2 * T + rise),
                                sx * (tab - T), sy * (Yb - 2 * T)});
            else
                o.Poly(kKnife,
                       {sx * Xp, sy * (Yb - 2 * T), sx * Xp, sy * (Yb - T + TFH), sx * (tab + TFH),
                        sy * (Yb - T + TFH), sx * (tab - T), sy * (Yb - 2 * T)});
            o.Poly(kKnife, {sx * (tab - T), sy * (Yb - 2 * T), sx * Xw, sy * (Yb - 2 * T),
                            sx * (Xw - 2 * T), sy * Yb});
            o.Line(kKnife, sx * (Xw - 2 * T), sy * Yb, sx * (Xb + g.e), sy * (Yb + g.d));
            if (g.cut)
                o.Poly(kKnife, {sx * (Xb + g.e), sy * (Yb + g.d), sx * (Xb + g.d), sy * (Yb + g.d),
                                sx * (Xb + g.d), sy * (Yb + g.e)});
            o.Poly(kKnife, {sx * (Xb + g.d), sy * (Yb + g.e), sx * Xb, sy * (Yw - 2 * T),
                            sx * (Xb - 4 * T), sy * Yw});
            // The long lining runs straight for H / 5 and a board, then steps inward at 45
            // degrees. H / 5 is also the distance from the end wall's top fold to the start of the
            // glued tab.
            o.Poly(kKnife, {sx * (Xb - 4 * T), sy * Yw, sx * (Xb - 4 * T), sy * (Yw + Hs / 5 + T),
                            sx * (Xb - 3 * T - TFH), sy * (Yw + Hs / 5 + TFH),
                            sx * (Xb - 3 * T - TFH), sy * Yo});
            // The tab's fold begins at exactly the point where its slanted knife edge crosses Yb -
            // T, so the fold meets the edge without a gap or an overrun.
            o.Line(kPerforation, sx * tab, sy * (Yb - T), sx * Xp, sy * (Yb - T));
            o.Line(kCrease, sx * Xb, sy * Yb, sx * (Xw - 2 * T), sy * Yb);
            o.Line(kCrease, sx * Xb, sy * Yb, sx * Xb, sy * (Yw - 2 * T));
            o.Line(kPerforation, sx * Xb, sy * Yb, sx * (Xb + g.d), sy * (Yb + g.d));
        }
        const double y = Yb - 2 * T;
        o.Line(kKnife, sx * Xo, -y, sx * Xo, y);
        o.Line(kPerforation, sx * Xp, -y, sx * Xp, y);
        o.Line(kCrease, sx * Xw, -y, sx * Xw, y);
        o.Line(kCrease, sx * Xb, -Yb, sx * Xb, Yb);
    }
    for (double sy : kSigns) {
        const double xk = Xb - 3 * T - TFH;
        o.Line(kKnife, -xk, sy * Yo, xk, sy * Yo);
        o.Line(kCrease, -(Xb - 4 * T), sy * Yw, Xb - 4 * T, sy * Yw);
        o.Line(kCrease, -Xb, sy * Yb, Xb, sy * Yb);
    }
    o.ChainX(-0.3 * W, {-Xo, -Xp, -Xw, -Xb, Xb, Xw, Xp, Xo});
    o.ChainY(0.3 * L, {-Yo, -Yw, -Yb, Yb, Yw, Yo});
    o.Overall();
    WriteBottomResults(d, 71);
    // Must follow WriteBottomResults, so that this width, W + 2 * H, is the value that stays.
    p.FoldedWidth = 2.0 * Yw;
}

// The positions of the buffer-wall trays: bottom, wall, buffer strip, inner wall and flap.
struct Buffer {
    double L, W, H, W1, T, TFH;
    // Fold positions from the centre outward along x: bottom edge, top of the outer wall, inner
    // edge of the buffer strip, end of the inner wall, end of the flap. The y row follows the same
    // order.
    double Xa, Xb, Xc, Xp, Xo;
    double Ya, Yb, Yc, Yp, Yo;
};

// W1 is added outside L and W, so the space between the inner walls keeps the nominal size. With L
// 200, W1 20, H 50, T 1 and TFH 15 the x positions are 120, 170, 190, 239 and 254.
Buffer MakeBuffer(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    Buffer b{};
    b.L = p.L;
    b.W = p.W;
    b.H = p.H;
    b.W1 = p.W1;
    b.T = static_cast<double>(p.Thickness);
    b.TFH = p.TFH;
    b.Xa = b.L / 2.0 + b.W1;
    b.Xb = b.Xa + b.H;
    b.Xc = b.Xb + b.W1;
    b.Xp = b.Xc + b.H - b.T;
    b.Xo = b.Xp + b.TFH;
    b.Ya = b.W / 2.0 + b.W1;
    b.Yb = b.Ya + b.H;
    b.Yc = b.Yb + b.W1;
    b.Yp = b.Yc + b.H - b.T;
    b.Yo = b.Yp + b.TFH;
    return b;
}

void DrawBufferDimensions(const Out& o, const Buffer& b) {
    o.ChainX(-0.3 * b.W, {-b.Xo, -b.Xp, -b.Xc, -b.Xb, -b.Xa, b.Xa, b.Xb, b.Xc, b.Xp, b.Xo});
    o.ChainY(0.3 * b.L, {-b.Yo, -b.Yp, -b.Yc, -b.Yb, -b.Ya, b.Ya, b.Yb, b.Yc, b.Yp, b.Yo});
    o.Overall();
}

// "ECMA B14.02.00.00 NonGluedBufferWallTray": ears on the side walls, short wings on the inner
// side walls.
void NonGluedBufferWallTray(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const Buffer b = MakeBuffer(d);
    const Out o{d, false};
    const double T = b.T, W = b.W, TFH = b.TFH, SC = p.SC;
    const double Xs = b.Xa - SC, Xq = Xs - b.W1;
    // The ear reaches to Xp unless that would make it longer than W, in which case it stops 2
    // short of W from its crease. With Xs 119 and Xp 239, W 100 gives E 217, while W 120 gives
    // 239.
    const double E = W < (b.Xp - b.Xa) + SC ? Xs + W - 2.0 : b.Xp;
    for (double sx : kSigns) {
        for (double sy : kSigns) {
            o.Line(kKnife, sx * b.Xc, sy * W / 2.0, sx * (b.Xp + TFH / 2.0), sy * W / 2.0);
            o.Poly(kKnife, {sx * (b.Xp - 3), sy * W / 2.0, sx * b.Xp, sy * (W / 2.0 + 3), sx * b.Xp,
                            sy * (b.Ya - 3), sx * (b.Xp - 3), sy * b.Ya, sx * Xs, sy * b.Ya});
            o.Poly(kKnife, {sx * (E - 3), sy * b.Ya, sx * E, sy * (b.Ya + 3), sx * E,
                            sy * (b.Yb - T), sx * (Xs + T), sy * (b.Yb - T)});
            o.Poly(kKnife, {sx * (Xs + T), sy * (b.Yb - T), sx * Xq, sy * b.Yc, sx * (Xs - 2 * T),
                            sy * (b.Yc - T), sx * (Xs - 2 * T), sy * b.Yp, sx * Xq, sy * b.Yp,
                            sx * Xq, sy * b.Yo});
            o.Line(kCrease, sx * Xs, sy * b.Ya, sx * Xs, sy * b.Yb);
        }
        const double yf = (W - TFH) / 2.0;
        o.Line(kKnife, sx * b.Xo, yf, sx * b.Xo, -yf);
        o.Line(kCrease, sx * b.Xa, b.Ya, sx * b.Xa, -b.Ya);
        o.Line(kCrease, sx * b.Xb, b.Ya, sx * b.Xb, -b.Ya);
        o.Line(kCrease, sx * b.Xc, W / 2.0, sx * b.Xc, -W / 2.0);
        o.Line(kPerforation, sx * b.Xp, W / 2.0, sx * b.Xp, -W / 2.0);
    }
    for (double sy : kSigns) {
        o.Line(kKnife, Xq, sy * b.Yo, -Xq, sy * b.Yo);
        o.Line(kCrease, Xs, sy * b.Ya, -Xs, sy * b.Ya);
        o.Line(kCrease, Xs, sy * b.Yb, -Xs, sy * b.Yb);
        o.Line(kCrease, Xq, sy * b.Yc, -Xq, sy * b.Yc);
        o.Line(kPerforation, Xq, sy * b.Yp, -Xq, sy * b.Yp);
    }
    // The arcs round the flap's outer corners. Their centres lie at the ends of the outer edge
    // drawn above and half of TFH inside it, so each arc joins that edge to the flap's side at W /
    // 2.
    const double rf = TFH / 2.0, cx = b.Xp + rf, cy = (W - TFH) / 2.0;
    o.Arc(kKnife, cx, cy, rf, 0.0, 90.0);
    o.Arc(kKnife, cx, -cy, rf, -90.0, 0.0);
    o.Arc(kKnife, -cx, cy, rf, 90.0, 180.0);
    o.Arc(kKnife, -cx, -cy, rf, 180.0, 270.0);
    DrawBufferDimensions(o, b);

    WriteTableResults(d, 72);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    const double w = die.maxX - die.minX, h = die.maxY - die.minY;
    n.AltV1OffsetX = n.AltV1StepX = w;
    n.AltV1OffsetY = 0.0;
    n.AltV1StepY = h;
    // The second layout shifts the neighbouring row sideways by the wing's outer edge plus the
    // die's right extent, and up by twice the ear's outer edge, so blanks can sit closer than
    // their full boxes.
    n.AltV2OffsetX = n.AltV2StepX = b.Xa - SC - 2.0 * T + die.maxX;
    n.AltV2OffsetY = 2.0 * (b.Yb - T);
    n.AltV2StepY = 2.0 * die.maxY;
    // A step covers two rows, so it may not be less than two offsets. With Yb 120, T 1 and a die
    // reaching 204, the offset is 238, and the step is raised from 408 to 476.
    if (2.0 * n.AltV2OffsetY > n.AltV2StepY) n.AltV2StepY = 2.0 * n.AltV2OffsetY;
    p.FoldedLength = w;
}

// "ECMA B21.05.00.00 GluedBufferWallTray": gusseted corners, long notched lugs on the inner
// side walls.
void GluedBufferWallTray(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const Buffer b = MakeBuffer(d);
    const Out o{d, false};
    const double T = b.T, W = b.W, H = b.H, TFH = b.TFH, L2 = b.L / 2.0;
    const double dg = std::sqrt(H * H / 2.0);
    // Corner radius of the lugs: half of TFH, unless a quarter of the wall height is smaller. With
    // H 50 and TFH 15 it is 7.5.
    const double r = H / 4.0 < TFH / 2.0 ? Trunc(H / 4.0) : TFH / 2.0;
    // Measured from the lug crease at L2 + T, Xm is half the tray width away, so the notches of
    // two opposite lugs meet in the middle. With L 200, W 100 and T 1, the notch spans 141 to 151
    // and the lug ends at 176.
    const double Xm = L2 + T + W / 2.0, Xn = Xm - 10.0 * T, Xg = Xm + 10.0 * T + 15.0;
    const double ye = W / 2.0 - T / 2.0;  // the inner end wall's side edges
    for (double sx : kSigns) {
        for (double sy : kSigns) {
            o.Poly(kKnife,
                   {sx * (b.Xp + TFH / 2.0), sy * ye, sx * b.Xc, sy * ye, sx * b.Xb, sy * b.Ya});
            o.Poly(kKnife, {sx * b.Xb, sy * b.Ya, sx * (b.Xa + dg), sy * (b.Ya + dg), sx * b.Xa,
                            sy * b.Yb});
            o.Poly(kKnife, {sx * b.Xa, sy * b.Yb, sx * (b.Xa - 2 * T), sy * (b.Yb + 2 * T),
                            sx * (b.Xa - 2 * T), sy * (b.Yc + 2 * T)});
            o.Line(kKnife, sx * (L2 + T), sy * b.Yc, sx * (L2 + 3 * T), sy * (b.Yc + 2 * T));
            o.Line(kKnife, sx * (L2 - T), sy * (b.Yp + 2 * T), sx * (L2 + 2 * T), sy * (b.Yp - T));
            o.Line(kKnife, sx * Xg, sy * (b.Yc + 2 * T + r), sx * Xg, sy * (b.Yp - T - r));
            o.Line(kCrease, sx * (L2 + T), sy * b.Yc, sx * (L2 + T), sy * b.Yp);
            o.Line(kKnife, sx * (L2 - T), sy * (b.Yp + 2 * T), sx * (L2 - T), sy * b.Yo);
            o.Line(kCrease, sx * b.Xa, sy * b.Ya, sx * b.Xa, sy * b.Yb);
            o.Line(kCrease, sx * b.Xa, sy * b.Ya, sx * b.Xb, sy * b.Ya);
            o.Line(kPerforation, sx * b.Xa, sy * b.Ya, sx * (b.Xa + dg), sy * (b.Ya + dg));
        }
        const double rf = TFH / 2.0, cx = sx * (b.Xp + rf), yq = ye - rf;
        const bool right = sx > 0.0;
        // One loop draws both ends, so the angles are chosen by side. Mirroring only the centre
        // would leave the left arcs bulging inward.
        o.Arc(kKnife, cx, yq, rf, right ? 0.0 : 90.0, right ? 90.0 : 180.0);
        o.Line(kKnife, sx * b.Xo, yq, sx * b.Xo, -yq);
        o.Arc(kKnife, cx, -yq, rf, right ? 270.0 : 180.0, right ? 360.0 : 270.0);
        o.Line(kPerforation, sx * b.Xp, -ye, sx * b.Xp, ye);
        o.Line(kCrease, sx * b.Xc, -ye, sx * b.Xc, ye);
        o.Line(kCrease, sx * b.Xb, -b.Ya, sx * b.Xb, b.Ya);
        o.Line(kCrease, sx * b.Xa, -b.Ya, sx * b.Xa, b.Ya);
        // These four lines are not mirrored in y. The lugs at positive y are notched from the edge
        // near Yp and those at negative y from the edge near Yc. The unnotched edges run to the
        // corner arc, while the notched ones stop at Xn.
        o.Line(kKnife, sx * (L2 + 2 * T), -(b.Yp - T), sx * (Xg - r), -(b.Yp - T));
        o.Line(kKnife, sx * (L2 + 3 * T), b.Yc + 2 * T, sx * (Xg - r), b.Yc + 2 * T);
        o.Line(kKnife, sx * (L2 + 3 * T), -(b.Yc + 2 * T), sx * Xn, -(b.Yc + 2 * T));
        o.Line(kKnife, sx * (L2 + 2 * T), b.Yp - T, sx * Xn, b.Yp - T);
    }
    for (double sy : kSigns) {
        const double Ym = sy * (b.Yc + H / 2.0);
        // Adding the same offsets to a signed Ym puts the notch on the higher y edge of both lugs.
        // That is the far edge on one side wall and the near edge on the other, so the folded lugs
        // can slot into each other.
        const double yHi = Ym + H / 2.0 - 2 * T, yLo = Ym - H / 2.0 + 2 * T;
        o.Arc(kKnife, -Xg + r, yHi - r, r, 90.0, 180.0);
        o.Arc(kKnife, -Xg + r, yLo + r, r, 180.0, 270.0);
        o.Arc(kKnife, Xg - r, yHi - r, r, 0.0, 90.0);
        o.Arc(kKnife, Xg - r, yLo + r, r, 270.0, 360.0);
        // The notch goes past mid-height on its outer flank and slants back to Ym at Xm. The last
        // segment continues the lug's edge to the corner arc, completing the line that stopped at
        // Xn.
        for (double sx : kSigns)
            o.Poly(kKnife, {sx * Xn, yHi, sx * Xn, Ym - 10.0 * T, sx * Xm, Ym, sx * Xm, yHi,
                            sx * (Xg - r), yHi});
        o.Line(kKnife, -(L2 - T), sy * b.Yo, L2 - T, sy * b.Yo);
        o.Line(kPerforation, -(L2 + T), sy * b.Yp, L2 + T, sy * b.Yp);
        o.Line(kCrease, -(L2 + T), sy * b.Yc, L2 + T, sy * b.Yc);
        o.Line(kCrease, -b.Xa, sy * b.Yb, b.Xa, sy * b.Yb);
        o.Line(kCrease, -b.Xa, sy * b.Ya, b.Xa, sy * b.Ya);
    }
    DrawBufferDimensions(o, b);

    WriteTableResults(d, 81);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    const double w = die.maxX - die.minX, h = die.maxY - die.minY;
    n.AltV1OffsetX = 0.0;
    n.AltV2OffsetX = 0.0;
    n.AltV1OffsetY = n.AltV1StepY = n.AltV2OffsetY = n.AltV2StepY = h;
    p.FoldedLength = w;
}

}  // namespace

// Each number must match the style its function passes on to WriteTableResults, since the two are
// written separately. The drawing functions are local to this namespace and are reached through
// these pointers.
void RegisterTrayStyles(StyleRegistry& r) {
    r.Add(67, {"ECMA B10.02.00.00 SelfLockingTray", kExact}, &SelfLockingTray);
    r.Add(68, {"ECMA B10.02.00.00 bottom+lid", kExact}, &SelfLockingTrayWithLid);
    r.Add(69, {"ECMA B10.04.00.00", kExact}, &GussetedTray);
    r.Add(70, {"ECMA B10.04.00.00 bottom+lid", kExact}, &GussetedTrayWithLid);
    r.Add(71, {"ECMA B11.02.00.00 ShirtboxStyleTray", kContained}, &ShirtboxTray);
    r.Add(72, {"ECMA B14.02.00.00 NonGluedBufferWallTray", kContained}, &NonGluedBufferWallTray);
    r.Add(81, {"ECMA B21.05.00.00 GluedBufferWallTray", kContained}, &GluedBufferWallTray);
}

}  // namespace models::ecma
