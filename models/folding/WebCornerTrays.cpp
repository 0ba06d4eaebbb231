// Web-corner trays: a base with double walls whose corners fold on a 45-degree perforation, the
// inner end walls carrying locking tabs and flaps. The slipcase puts one such tray into a
// sleeve; the slip-over box makes its bottom and its lid of two of them.
#include <cmath>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// The tray's lines and layout values for its length, width and height.
struct WebTray {
    // Half extents measured from the base's centre, with the x values running along the length and
    // the y values across the width. For length 200, width 100, height 40, t 0.5 and B 20, TrayOf
    // gives x0 to x3 as 100, 140, 179.5, 199.5 and y0 to y2 as 50, 90, 128.
    double t, x0, x1, x2, x3, y0, y1, y2, d, k;
    static constexpr double g = 12;  // the locking tab's height, the narrowing's width
    // The pair step along the length. It is shorter than the full die 2 * x3 because x0 - 2 * t is
    // less than x3; with the numbers above it is 298.5 against 399.
    double S() const { return x3 + x0 - 2 * t; }
    double Y() const { return y1 + y0 + g; }
    // Twice the larger of Y() and y2, so it is at least the die's width 2 * y2. Y() wins once half
    // the width plus g plus 4 * t exceeds the height: 152 against 128 above gives 304.
    double D() const { return Y() > y2 ? 2 * Y() : 2 * y2; }
};

// Derives the layout values from the given sizes without drawing, so the lid can pass enlarged
// sizes and its own wall height.
WebTray TrayOf(const doc::CVeltranoDoc& doc, double Lt, double Wt, double Ht, double t, double B) {
    WebTray w{};
    w.t = t;
    w.x0 = Lt / 2;
    w.x1 = Lt / 2 + Ht;
    w.x2 = Lt / 2 + 2 * Ht - t;
    w.x3 = w.x2 + B;
    w.y0 = Wt / 2;
    w.y1 = Wt / 2 + Ht;
    w.y2 = Wt / 2 + 2 * Ht - 4 * t;
    // The perforation's reach in x and in y. The first bound keeps the two reaches at one end
    // within the width less 2: width 100 and height 40 give min(49, 24) = 24, while width 40 and
    // height 40 give min(19, 24) = 19.
    w.d = Wt / 2 - 1 < 0.6 * Ht ? Wt / 2 - 1 : 0.6 * Ht;
    // The tangent of 15 degrees, taken from the document's own pi. The web's edges lean by this
    // slope.
    w.k = std::tan(doc.m_dPi / 12);
    return w;
}

// The fold between the outer and the inner side wall at y.
enum class SideFold { Crease, None, ThumbCut };

// The fold stops at x0 - 2 * t, where the knife lines beside it stand. The value c is the thumb
// hole's diameter and is used for ThumbCut alone; it must stay below 2 * x, or the two crease
// pieces would run backwards.
void DrawSideFold(const Sketch& s, const WebTray& w, SideFold fold, double y, double c) {
    const double x = w.x0 - 2 * w.t;
    switch (fold) {
        case SideFold::Crease:
            s.Line(kCrease, -x, y, x, y);
            break;
        case SideFold::ThumbCut:
            s.Line(kCrease, -x, y, -c / 2, y);
            s.Circle(kKnife, 0, y, c / 2);
            s.Line(kCrease, c / 2, y, x, y);
            break;
        case SideFold::None:
            break;
    }
}

// The tray, centred on its base, into the current layer; its extents computed at the end.
void DrawTray(doc::CVeltranoDoc& d, const WebTray& w, double Lt, double Wt, double Ht,
              SideFold fold, double c) {
    // Sketch draws into the current layer, so the caller has to set m_nCurrentLayer before
    // calling.
    const Sketch s(d);
    const double t = w.t, g = WebTray::g, k = w.k;
    const double x0 = w.x0, x1 = w.x1, x2 = w.x2, x3 = w.x3;
    const double y0 = w.y0, y1 = w.y1, y2 = w.y2, dd = w.d;
    for (double sx : {-1.0, 1.0}) {
        for (double sy : {-1.0, 1.0}) {
            // Mirrors a line of the upper right quarter into the other three. It passes on the
            // result of Line, which CutLastTwo needs. Arcs do not go through it, since their
            // angles cannot be mirrored by a sign.
            auto L = [&](int kind, double X1, double Y1, double X2, double Y2) {
                return s.Line(kind, sx * X1, sy * Y1, sx * X2, sy * Y2);
            };
            L(kKnife, x3, y0 - t, x2 - t, y0 - t);
            // The locking tab rises by g from y0 - t. Its top stops 5 short of its side at x1 + Ht
            // / 2, and the side starts 5 below the top, leaving room for the radius 5 arc drawn
            // further down.
            L(kKnife, x2 - t, y0 - t, x2 - t, y0 - t + g);
            L(kKnife, x2 - t, y0 - t + g, x1 + Ht / 2 + 5, y0 - t + g);
            L(kKnife, x1 + Ht / 2, y0 - t + g - 5, x1 + Ht / 2, y0 - t);
            L(kCrease, x2 - t, y0 - t, x1 + Ht / 2, y0 - t);
            L(kKnife, x1 + Ht / 2, y0 - t, x1, y0 - t);
            L(kKnife, x1, y0 - t, x1 - t, y0);
            // These two web edges are drawn too long and cut back to their crossing. With the
            // sizes above they start at (139.5, 50) and (123.5, 74) and meet near (133.8, 71.2).
            // CutLastTwo works on the last two lines, so nothing may be drawn between them.
            const int l8 = L(kKnife, x1 - t, y0, x1 - t - Ht * k, y0 + Ht);
            const int l9 = L(kKnife, x0 - t + dd, y0 + dd, x0 - t + dd + Ht, y0 + dd - Ht * k);
            CutLastTwo(d, l8, l9);
            L(kKnife, x0 - 2 * t, y1, x0 - t, y1 - t);
            // The same web edges reflected across the perforation, with the outer one starting t
            // nearer the base.
            const int l11 = L(kKnife, x0 - t, y1 - t, x0 - t + Ht, y1 - t - Ht * k);
            const int l12 = L(kKnife, x0 - t + dd, y0 + dd, x0 - t + dd - Ht * k, y0 + dd + Ht);
            CutLastTwo(d, l11, l12);
            L(kKnife, x0 - 2 * t, y1, x0 - 2 * t, y1 + Ht / 2 - 1);
            // The inner side wall narrows by g on both sides: 7 along this line and 5 through the
            // corner arc.
            L(kKnife, x0 - 2 * t, y1 + Ht / 2 - 1, x0 - 2 * t - g + 5, y1 + Ht / 2 - 1);
            L(kKnife, x0 - 2 * t - g, y1 + Ht / 2 - 1 + 5, x0 - 2 * t - g, y2);
            L(kCrease, x0 - t, y0, x1 - t, y0);
            L(kCrease, x0 - t, y0, x0 - t, y1 - t);
            L(kPerforation, x0 - t, y0, x0 - t + dd, y0 + dd);
        }
        // Lines that cross the centre line are drawn once per end, outside the quarter loop, so
        // they are not laid down twice.
        s.Line(kKnife, sx * x3, -(y0 - t), sx * x3, y0 - t);
        s.Line(kCrease, sx * x0, -y0, sx * x0, y0);
        s.Line(kCrease, sx * x1, -(y0 - t), sx * x1, y0 - t);
        s.Line(kPerforation, sx * x2, -(y0 - t), sx * x2, y0 - t);
    }
    for (double sy : {-1.0, 1.0}) {
        s.Line(kKnife, -(x0 - 2 * t - g), sy * y2, x0 - 2 * t - g, sy * y2);
        s.Line(kCrease, -(x0 - t), sy * y0, x0 - t, sy * y0);
        DrawSideFold(s, w, fold, sy * y1, c);
    }
    const double u = x1 + Ht / 2 + 5, v = y0 - t + g - 5;
    const double p = x0 - 2 * t - g + 5, q = y1 + Ht / 2 - 1 + 5;
    // Centres (u, v) and (p, q) complete the corners left open in the loop. The angles are written
    // out for each quarter.
    s.Arc(kKnife, u, v, 5, 90, 180);
    s.Arc(kKnife, -u, v, 5, 0, 90);
    s.Arc(kKnife, -u, -v, 5, 270, 360);
    s.Arc(kKnife, u, -v, 5, 180, 270);
    s.Arc(kKnife, p, q, 5, 180, 270);
    s.Arc(kKnife, -p, q, 5, 270, 360);
    s.Arc(kKnife, -p, -q, 5, 0, 90);
    s.Arc(kKnife, p, -q, 5, 90, 180);
    s.Dimension(-x0, -0.3 * Wt, x0, -0.3 * Wt);
    s.Dimension(x0, -0.3 * Wt, x1, -0.3 * Wt);
    s.Dimension(x1, -0.3 * Wt, x2, -0.3 * Wt);
    s.Dimension(x2, -0.3 * Wt, x3, -0.3 * Wt);
    s.Dimension(0.3 * Lt, -y2, 0.3 * Lt, -y1);
    s.Dimension(0.3 * Lt, -y1, 0.3 * Lt, -y0);
    s.Dimension(0.3 * Lt, -y0, 0.3 * Lt, y0);
    // Has to follow the last line, because the callers add the overall dimensions and layout
    // values straight afterwards.
    d.RecalcLayerExtents();
}

// The layout values of a tray drawn as the bottom: its plain step and pairs in rows.
void BottomTrayLayout(doc::CVeltranoDoc& d, const WebTray& w) {
    PlainStep(d, 0, 2 * w.x3, 2 * w.y2);
    PairSet(d, 0, 1, w.S(), w.S(), w.Y(), w.D());
    PairDirection(d, 0, 0);
    GapRule(d, 0, 0);
    // Has to come after PairSet has filled set 1, which it copies.
    CopyPairSet1To2(d, 0);
}

void Slipcase(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B');
    d.m_nCurrentLayer = 0;
    const WebTray tray = TrayOf(d, L, W, H, t, B);
    DrawTray(d, tray, L, W, H, SideFold::Crease, 0);
    d.AddBottomOverallDimensions();
    BottomTrayLayout(d, tray);

    // The sleeve, into layer 1 while layer 0 stays current.
    const double Ls = L + 6 * t, Ws = W + 2.5 * t, Hs = H + 2.5 * t, e = A * 0.2679492;
    // The sleeve unrolls from x = 0: glue flap A, panel, side, panel, side. The last side is H +
    // t, which is 1.5 * t narrower than Hs. For A 15, W 100, H 40 and t 0.5 the borders are
    // 116.25, 157.5, 258.75 and 299.25.
    const double X1 = A + Ws, X2 = A + Ws + Hs, X3 = A + 2 * Ws + Hs, X4 = X3 + H + t;
    // Adds to the lid layer directly, as Sketch would draw into the tray's layer. A line with a
    // coordinate that is not finite is left out.
    auto line = [&](int kind, double x1, double y1, double x2, double y2) {
        if (AllFinite({x1, y1, x2, y2})) d.AddLineToLid(kind, x1, y1, x2, y2);
    };
    auto dim = [&](double x1, double y1, double x2, double y2) {
        if (AllFinite({x1, y1, x2, y2})) d.AddDimensionToLid(kDescription, x1, y1, x2, y2);
    };
    for (double x : {A, X1, X2, X3}) line(kCrease, x, -Ls / 2, x, Ls / 2);
    // The glue flap's ends slope in by e, so its free edge is Ls - 2 * e long.
    line(kKnife, A, -Ls / 2, 0, -Ls / 2 + e);
    line(kKnife, 0, -Ls / 2 + e, 0, Ls / 2 - e);
    line(kKnife, 0, Ls / 2 - e, A, Ls / 2);
    line(kKnife, A, Ls / 2, X4, Ls / 2);
    line(kKnife, A, -Ls / 2, X4, -Ls / 2);
    line(kKnife, X4, Ls / 2, X4, -Ls / 2);
    const double yd = -Ls / 2 + L / 5;
    dim(0, yd, A, yd);
    dim(A, yd, X1, yd);
    dim(X1, yd, X2, yd);
    dim(X2, yd, X3, yd);
    dim(X3, yd, X4, yd);
    d.AddLidOverallDimensions();
    PairSet(d, 1, 1, X4, X4, Ls, Ls);
    // The first step of set 2 is 2 * X2, which exceeds X4 by A + 1.5 * t: 315 against 299.25 with
    // the numbers above.
    PairSet(d, 1, 2, 2 * X2, X4, Ls, Ls);
    PairDirection(d, 1, 1);
}

void SlipOverLid(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B');
    const double c = in.P('C');
    d.m_nCurrentLayer = 0;
    const WebTray bottom = TrayOf(d, L, W, H, t, B);
    DrawTray(d, bottom, L, W, H, SideFold::Crease, 0);
    d.AddBottomOverallDimensions();
    BottomTrayLayout(d, bottom);

    // Must be set before DrawTray, or the lid would be drawn over the bottom. The layer stays
    // current on return.
    d.m_nCurrentLayer = 1;
    // The lid is 12 * t longer and 8 * t wider than the bottom: 6 and 4 for t 0.5.
    const double Ll = L + 12 * t, Wl = W + 8 * t;
    // Closing 0 creases the side fold, 2 interrupts it with the thumb hole, and other values leave
    // the fold undrawn.
    const SideFold fold = in.closing == 0   ? SideFold::Crease
                          : in.closing == 2 ? SideFold::ThumbCut
                                            : SideFold::None;
    // Parameter A takes the place of the wall height here; B is shared with the bottom.
    const WebTray lid = TrayOf(d, Ll, Wl, A, t, B);
    DrawTray(d, lid, Ll, Wl, A, fold, c);
    d.AddLidOverallDimensions();
    PairSet(d, 1, 1, lid.S(), lid.S(), lid.Y(), lid.D());
    PairDirection(d, 1, 0);
    CopyPairSet1To2(d, 1);
}

}  // namespace

// The escaped bytes in the second name are UTF-8. The hex escape ends before the l because that is
// no hex digit.
void RegisterWebCornerTraySamples(SampleRegistry& r) {
    r.Add(37, {"FOLDING Kormat Slipcase_01", kContains}, Slipcase);
    r.Add(38, {"FOLDING Kormat St\xC3\xBClp_01", kContains}, SlipOverLid);
}

}  // namespace models::folding
