// The ECMA hexagonal carton and tubes (82 to 85).
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/PostalRows.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

constexpr double kSin60 = 0.86602540378443865;
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kTan30 = 0.57735026918962576;

// The six-panel hexagonal body: glue flap 0..x0, panels of width L, the last 2T narrower.
struct HexBody {
    double GF, L, H, T;
    double x[7];  // x[0] = GF, x[i] = x[i - 1] + L
    double xe;    // right edge of the blank
    double yb;    // bottom crease level
    double a;     // centre-to-side depth of a hexagon of side L
    double g;     // rise of the glue flap's end bevels
};

HexBody MakeHexBody(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    HexBody k{};
    k.GF = p.GF;
    k.L = p.L;
    k.H = p.H;
    k.T = static_cast<double>(p.Thickness);
    k.x[0] = k.GF;
    for (int i = 1; i < 7; ++i) k.x[i] = k.x[i - 1] + k.L;
    k.xe = k.x[6] - 2.0 * k.T;
    k.yb = -k.H / 2.0 - k.T;
    k.a = std::tan(doc::kPi / 3.0) * k.L / 2.0;
    k.g = k.GF * kTan15;
    return k;
}

// The six interlocking bottom flaps below yb. Returns the lowest point's y of panel 2's flap.
double DrawSnapLockBottom(const Pen& pen, const HexBody& k, double O) {
    const double T = k.T, L = k.L, yb = k.yb, a = k.a;
    const double x0 = k.x[0], x1 = k.x[1], x2 = k.x[2], x3 = k.x[3], x5 = k.x[5];
    const double xe = k.xe;
    const double b = T + a;
    const double mid2 = x2 + x3;  // mirror: x -> mid2 - x
    auto m = [&](double x) { return mid2 - x; };

    // Panel 2 and its mirror image on panel 4.
    const double P1x = x2 - b * kSin60, P1y = yb - b / 2.0;
    const double P2x = P1x + O / 2.0, P2y = P1y - O * kSin60;
    const double P3x = x1 + T, P3y = P2y - (P2x - x1 - T) * kTan30;
    for (int side = 0; side < 2; ++side) {
        auto X = [&](double x) { return side == 0 ? x : m(x); };
        pen.Line(kKnife, X(x2), yb, X(P1x), P1y);
        pen.Line(kKnife, X(P1x), P1y, X(P2x), P2y);
        pen.Line(kKnife, X(P2x), P2y, X(P3x), P3y);
        pen.Line(kKnife, X(x1), yb, X(x1 + T), yb - T);
        pen.Line(kKnife, X(x1 + T), yb - T, X(P3x), P3y);
    }

    // Panel 1 and its mirror image on panel 5, whose outer edge is panel 6's flap edge.
    const double Qx = x1 - 2.7320508 * T, Qy = yb - 2.7320508 * T;
    const double P4x = 2.0 * x1 - P2x - 2.0 * T * kSin60, P4y = P2y + T;
    const double P5x = x0, P5y = P4y + (P4x - x0) * kTan30;
    for (int side = 0; side < 2; ++side) {
        auto X = [&](double x) { return side == 0 ? x : m(x); };
        pen.Line(kKnife, X(x1), yb, X(Qx), Qy);
        pen.Line(kKnife, X(Qx), Qy, X(P4x), P4y);
        pen.Line(kKnife, X(P4x), P4y, side == 0 ? P5x : x5, P5y);
        if (side == 0) pen.Line(kKnife, P5x, P5y, x0, yb);
    }

    // Panel 3: the centre flap, half a hexagon with a notch.
    const double c = 2.0 * T * kTan30, t = O * kTan30, f = O * kTan15;
    const double yA = yb - a, yAO = yb - a - O;
    pen.Line(kKnife, x2, yb, x2, yb - 2.0 * T);
    pen.Line(kKnife, x2, yb - 2.0 * T, x2 - L / 2.0 + c, yA);
    pen.Line(kKnife, x2 - L / 2.0 + c, yA, x2 - L / 2.0 + c + t, yAO);
    pen.Line(kKnife, x2 - L / 2.0 + c + t, yAO, x2 + f, yAO);
    pen.Line(kKnife, x2, yA, x2 + f, yAO);
    pen.Line(kKnife, x2, yA, x3, yA);
    pen.Line(kKnife, x3, yA, x3 - f, yAO);
    pen.Line(kKnife, x3 + L / 2.0 - c - t, yAO, x3 - f, yAO);
    pen.Line(kKnife, x3, yb, x3, yb - 2.0 * T);
    pen.Line(kKnife, x3, yb - 2.0 * T, x3 + L / 2.0 - c, yA);
    pen.Line(kKnife, x3 + L / 2.0 - c, yA, x3 + L / 2.0 - c - t, yAO);

    // Panel 6: a rectangle with rounded lower corners.
    const double r = O / 2.0;
    pen.Line(kKnife, x5, yb, x5, yb - a - r);
    pen.Arc(kKnife, x5 + r, yb - a - r, r, 180.0, 270.0);
    pen.Line(kKnife, x5 + r, yAO, xe - r, yAO);
    pen.Arc(kKnife, xe - r, yb - a - r, r, 270.0, 360.0);
    pen.Line(kKnife, xe, yb, xe, yb - a - r);
    return P3y;
}

// Six creases along y across the panels.
void DrawPanelCreases(const Pen& pen, const HexBody& k, double y) {
    for (int i = 0; i < 5; ++i) pen.Line(kCrease, k.x[i], y, k.x[i + 1], y);
    pen.Line(kCrease, k.x[5], y, k.xe, y);
}

// ---------------------------------------------------------------------------------------------
// "ECMA C10.40.55.20": snap-lock bottom and a hexagonal tuck lid.

// The lid frame: (u, v) from the lid centre Z, turned about Z by +60 or -60 degrees.
struct LidFrame {
    double zx, zy;
    double c, s;  // cos, sin of the turn
    double turn;  // degrees
    double X(double u, double v) const { return zx + u * c - v * s; }
    double Y(double u, double v) const { return zy + u * s + v * c; }
};

void FrameLine(const Pen& pen, const LidFrame (&f)[2], int kind, double u1, double v1, double u2,
               double v2) {
    for (const LidFrame& t : f) pen.Line(kind, t.X(u1, v1), t.Y(u1, v1), t.X(u2, v2), t.Y(u2, v2));
}

void TuckLidStyle(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    const HexBody k = MakeHexBody(d);
    const Pen pen(d);
    const float Tf = p.Thickness;
    const double T = k.T, L = k.L, a = k.a, SL = p.SL, TFH = p.TFH, DH = p.DH, SC = p.SC;
    // A negative thumb-cut radius (no dialog offers one) reads as no thumb cut.
    const double TC = p.TC > 0.0 ? p.TC : 0.0, O = p.O;
    const double x0 = k.x[0], x1 = k.x[1], x2 = k.x[2], x3 = k.x[3], x4 = k.x[4], x5 = k.x[5];
    const double x6 = k.x[6], xe = k.xe, yb = k.yb;
    const double yt = k.H / 2.0, yl = yt + SC;
    // A lock type the dialog never offers (a damaged file) draws the plain closure.
    const int lockType = (p.Closing >= 0 && p.Closing <= 2) ? p.Closing : 0;
    const LockSeries locks = LockSeries::Over(p.LidLocksL, p.LidLLL, L - 2.0 * SL);
    const bool postal = lockType == 1 && locks.Usable();

    const double kk = Tf > 0.7f ? 4.0 : 3.0;
    const double r = SL + 1.0 - kk;
    const double e = std::tan(doc::kPi / 12.0) * (DH - r * kSin60) + 2.0 * T - r / 2.0;
    const double rho = TFH + 1.0;
    const double h = TFH - T - 0.5;
    const double phi = Deg(std::asin(h / rho));
    const double q = T + rho - std::sqrt(rho * rho - h * h);
    // A tuck flap whose edge does not rise above its shoulders has no corners: its edge runs
    // between the slits.
    const bool flapRounded = RaisedCornerOf(h, rho).drawable;
    const double h2 = TFH - 3.0 - T - 0.5;
    // Tongues whose corner has no angle (too low a tuck flap) cannot be cut: the panels then
    // keep their plain top edges.
    const RoundedCorner tongue = RaisedCornerOf(h2, rho);
    const double phi2 = tongue.angle;
    const double q2 = tongue.inset;

    const double zx = (x2 + x3) / 2.0, zy = yl + a;
    const LidFrame f[2] = {{zx, zy, 0.5, kSin60, 60.0}, {zx, zy, 0.5, -kSin60, -60.0}};

    // 1-2. Bottom crease and lid hinge.
    DrawPanelCreases(pen, k, yb);
    pen.Line(kCrease, x2, yl, x3, yl);

    // 3. Tuck creases of the lid, with lock slots when the lid is postal-locked.
    const double w = a - T - 0.5;
    // Slots deeper than a low flap would cut through its edge: the plain crease then.
    if (!postal || !flapRounded) {
        FrameLine(pen, f, kCrease, -L / 2.0 + SL, w, L / 2.0 - SL, w);
    } else {
        const double P = locks.P;
        double from = -L / 2.0 + SL;
        for (int j = 0; j < locks.n; ++j) {
            const double s = locks.Start(0.0, j), en = s + P;
            FrameLine(pen, f, kCrease, from, w, s - 2.0 * T, w);
            FrameLine(pen, f, kKnife, s - 2.0 * T, w, s + SL - 4.0 * T, w);
            FrameLine(pen, f, kKnife, s + SL, a, s + SL - 4.0 * T, w);
            FrameLine(pen, f, kKnife, s + SL, a, en - SL, a);
            FrameLine(pen, f, kKnife, en - SL, a, en - SL + 4.0 * T, w);
            FrameLine(pen, f, kKnife, en + 2.0 * T, w, en - SL + 4.0 * T, w);
            from = en + 2.0 * T;
        }
        FrameLine(pen, f, kCrease, from, w, L / 2.0 - SL, w);
    }

    // 4. Top creases of the dust-flap panels.
    pen.Line(kCrease, x1 + 2.0 * T, yt, x2, yt);
    pen.Line(kCrease, x3, yt, x4 - 2.0 * T, yt);
    pen.Line(kCrease, x5 + 2.0 * T, yt, xe, yt);

    // 5. Lid sides and hinge cuts.
    pen.Line(kKnife, x2, yt, x2, yl);
    pen.Line(kKnife, x2, yl, x2 - L / 2.0, yl + a);
    pen.Line(kKnife, x2, yl + 2.0 * a, x3, yl + 2.0 * a);
    pen.Line(kKnife, x3, yt, x3, yl);
    pen.Line(kKnife, x3, yl, x3 + L / 2.0, yl + a);

    // 6-7. Tuck-flap slits and top edge.
    const double slit = a - 3.0 * T - 0.5;
    FrameLine(pen, f, kKnife, -L / 2.0, a, -L / 2.0 + SL, a);
    FrameLine(pen, f, kKnife, -L / 2.0 + SL, slit, -L / 2.0 + SL, a);
    FrameLine(pen, f, kKnife, L / 2.0, a, L / 2.0 - SL, a);
    FrameLine(pen, f, kKnife, L / 2.0 - SL, slit, L / 2.0 - SL, a);
    const double edgeInset = flapRounded ? q : SL;
    FrameLine(pen, f, kKnife, -L / 2.0 + edgeInset, w + TFH, L / 2.0 - edgeInset, w + TFH);

    // 8. Panel top edges and dust-flap feet.
    const double fy = yt + r * kSin60;
    auto topEdge = [&](double xa, double xb, double m) {
        if (lockType == 2) {
            pen.Line(kKnife, xa, yt, m - TC, yt);
            pen.Arc(kKnife, m, yt, TC, 180.0, 360.0);
            pen.Line(kKnife, m + TC, yt, xb, yt);
        } else if (!postal || !tongue.drawable) {
            pen.Line(kKnife, xa, yt, xb, yt);
        } else {
            const double P = locks.P;
            double from = xa;
            for (int j = 0; j < locks.n; ++j) {
                const double s = locks.Start(m, j), en = s + P;
                pen.Line(kKnife, from, yt, s + SL, yt);
                pen.Line(kKnife, s, yt - TFH, s, yt);
                pen.Line(kKnife, s + q2, yt + h2, en - q2, yt + h2);
                pen.Line(kKnife, en, yt - TFH, en, yt);
                pen.Arc(kKnife, s + rho, yt, rho, 180.0 - phi2, 180.0);
                pen.Arc(kKnife, en - rho, yt, rho, 0.0, phi2);
                pen.Line(kKnife, s + SL, yt - 3.0 * T - 0.5, s + SL, yt);
                pen.Line(kKnife, en - SL, yt - 3.0 * T - 0.5, en - SL, yt);
                pen.Line(kCrease, s, yt - TFH, en, yt - TFH);
                pen.Line(kCrease, s + SL, yt - T - 0.5, en - SL, yt - T - 0.5);
                from = en - SL;
            }
            pen.Line(kKnife, from, yt, xb, yt);
        }
    };
    pen.Line(kKnife, xe + r / 2.0, fy, xe, yt);
    topEdge(x0, x1 + 2.0 * T, x0 + L / 2.0);
    pen.Line(kKnife, x1 + 2.0 * T, yt, x1 + 2.0 * T - r / 2.0, fy);
    pen.Line(kKnife, x4 - 2.0 * T + r / 2.0, fy, x4 - 2.0 * T, yt);
    topEdge(x4 - 2.0 * T, x5 + 2.0 * T, (x4 + x5) / 2.0);
    pen.Line(kKnife, x5 + 2.0 * T, yt, x5 + 2.0 * T - r / 2.0, fy);

    // 9. Dust flaps.
    const double yD = yt + DH;
    pen.Line(kKnife, x2 - (DH - SC) / kSqrt3, yD, x1 + e, yD);
    pen.Line(kKnife, x1 + e, yD, x1 + 2.0 * T - r / 2.0, fy);
    pen.Line(kKnife, x3 + (DH - SC) / kSqrt3, yD, x4 - e, yD);
    pen.Line(kKnife, x4 - e, yD, x4 - 2.0 * T + r / 2.0, fy);
    pen.Line(kKnife, xe + r / 2.0, fy, x6 - e, yD);
    pen.Line(kKnife, x6 - e, yD, x5 + e, yD);
    pen.Line(kKnife, x5 + e, yD, x5 + 2.0 * T - r / 2.0, fy);

    // 10-11. Body creases, glue flap and right edge.
    for (int i = 0; i < 6; ++i) pen.Line(kCrease, k.x[i], yb, k.x[i], yt);
    if (2.0 * k.g > yt - yb && k.g > 0.0) {
        // A body lower than the glue flap's two bevels: they meet half-way up, so the outline
        // does not cross itself.
        const double xm = x0 * (1.0 - (yt - yb) / (2.0 * k.g)), ym = (yb + yt) / 2.0;
        pen.Line(kKnife, xm, ym, x0, yb);
        pen.Line(kKnife, xm, ym, x0, yt);
    } else {
        pen.Line(kKnife, 0.0, yb + k.g, x0, yb);
        pen.Line(kKnife, 0.0, yb + k.g, 0.0, yt - k.g);
        pen.Line(kKnife, 0.0, yt - k.g, x0, yt);
    }
    pen.Line(kKnife, xe, yt, xe, yb);

    // 12. Tuck-flap corners.
    for (const LidFrame& t : f) {
        if (!flapRounded) break;
        const double lu = -L / 2.0 + T + rho, ru = L / 2.0 - T - rho;
        pen.Arc(kKnife, t.X(lu, a), t.Y(lu, a), rho, 180.0 - phi + t.turn, 180.0 + t.turn);
        pen.Arc(kKnife, t.X(ru, a), t.Y(ru, a), rho, t.turn, phi + t.turn);
    }

    // 13-14. Snap-lock bottom and glue marks.
    const double P3y = DrawSnapLockBottom(pen, k, O);
    GlueFlapMarks(d, k.GF, yb, yt);

    // 15. Dimensions.
    pen.DimensionChainX(yb + k.H / 5.0, {0.0, x0, x1, x2, x3, x4, x5, xe});
    pen.DimensionChainY(x3 - L / 3.0, {yb - a, yb, yl, yl + 2.0 * a});
    pen.DimensionChainY(xe - L / 3.0, {yb - a - O, yb, yt});
    d.AddBottomOverallDimensions();

    // 16. Results.
    WriteTableResults(d, 83);
    const DieBox die = BottomDieBox(d);
    const double xR = f[1].X(L / 2.0 - T - rho, a) + rho;
    const double xL = f[0].X(-L / 2.0 + T + rho, a) - rho;
    nd.PitchX = xe;
    nd.AltV1OffsetX = 2.0 * xR;
    nd.AltV1StepX = xe;
    nd.AltV1OffsetY = yt + DH + die.maxY;
    nd.AltV1StepY = -2.0 * die.minY;
    nd.AltV2OffsetX = xR + xe;
    nd.AltV2StepX = xR - xL + xe;
    nd.AltV2OffsetY = k.H + 2.0 * DH;
    nd.AltV2StepY = std::max(-P3y - die.minY, (die.maxY - die.minY) - nd.AltV2OffsetY);
    p.FoldedLength = x4 - x1;
}

// ---------------------------------------------------------------------------------------------
// "ECMA C10.40.55.90" and "ECMA C10.40.90.90": twist closures.

struct Twist {
    double yu, yf, d, yd, TFH;
};

Twist MakeTwist(doc::CVeltranoDoc& d, const HexBody& k) {
    doc::ModelParams p(d);
    Twist w{};
    w.yu = k.H / 2.0 + k.T;
    w.yf = w.yu + k.a;
    w.TFH = p.TFH;
    w.d = w.TFH * kTan15;
    w.yd = k.yb - k.a;
    return w;
}

// The glue flap's body and top pieces, the top creases and the top twist flaps with the body's
// vertical creases.
void DrawTwistTop(const Pen& pen, const HexBody& k, const Twist& w) {
    const double x0 = k.x[0], g = k.g, yb = k.yb, yu = w.yu, yf = w.yf;
    // A body lower than its two bevels: they meet half-way up, so the outline does not cross
    // itself.
    if (2.0 * g > yu - yb && g > 0.0)
        pen.Polyline(kKnife, {x0, yb, x0 * (1.0 - (yu - yb) / (2.0 * g)), (yb + yu) / 2.0, x0, yu});
    else
        pen.Polyline(kKnife, {x0, yb, 0.0, yb + g, 0.0, yu - g, x0, yu});
    pen.Polyline(kKnife, {x0, yu, 0.0, yu + g, 0.0, yf - g, x0, yf});
    for (int i = 0; i < 6; ++i) {
        const double x = k.x[i];
        const bool last = i == 5;
        pen.Line(kCrease, x, yb, x, yu);
        pen.Line(kPerforation, x, yu, x, yf);
        pen.Line(kCrease, x, yu, x + k.L / 2.0, yf);
        pen.Line(kKnife, x, yf, x + k.L / 2.0, yf);
        const double right = last ? k.xe : x + k.L;
        pen.Line(kKnife, x + k.L / 2.0, yf, x + k.L / 2.0 + w.d, yf + w.TFH);
        pen.Line(kKnife, x + k.L / 2.0 + w.d, yf + w.TFH, right - w.d, yf + w.TFH);
        pen.Line(kKnife, right, yf, right - w.d, yf + w.TFH);
    }
}

void WriteTwistResults(doc::CVeltranoDoc& d, int style, const HexBody& k, const Twist& w) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    const DieBox die = BottomDieBox(d);
    nd.AltV1OffsetX = k.xe;
    nd.AltV1OffsetY = 2.0 * die.maxY;
    nd.AltV1StepY = -2.0 * die.minY;
    nd.AltV2OffsetX = k.x[5] + k.x[1];
    nd.AltV2OffsetY = w.yf + die.maxY;
    nd.AltV2StepY = style == 85 ? w.yf - die.minY : -2.0 * die.minY;
    if (style == 85) nd.PitchY = (die.maxY - die.minY) - w.TFH;
    p.FoldedLength = k.x[4] - k.x[1];
}

void TwistTopStyle(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    doc::ModelParams p(d);
    const HexBody k = MakeHexBody(d);
    const Twist w = MakeTwist(d, k);
    const Pen pen(d);
    DrawPanelCreases(pen, k, w.yu);
    DrawPanelCreases(pen, k, k.yb);
    DrawTwistTop(pen, k, w);
    pen.Line(kKnife, k.xe, k.yb, k.xe, w.yu);
    pen.Line(kKnife, k.xe, w.yu, k.xe, w.yf);
    DrawSnapLockBottom(pen, k, p.O);
    GlueFlapMarks(d, k.GF, k.yb, w.yu);
    GlueFlapMarks(d, k.GF, w.yu, w.yf);
    pen.DimensionChainX(k.yb + k.H / 5.0,
                        {0.0, k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.xe});
    pen.DimensionChainY(k.x[3] - k.L / 3.0, {k.yb - k.a, k.yb, w.yu, w.yf, w.yf + w.TFH});
    pen.DimensionChainY(k.xe - k.L / 3.0, {k.yb - k.a - p.O, k.yb, w.yu});
    d.AddBottomOverallDimensions();
    WriteTwistResults(d, 84, k, w);
}

// Crossing of the line through (ax, ay), (bx, by) with the line through (cx, cy), (dx, dy).
bool Cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
           double& x, double& y) {
    const double rx = bx - ax, ry = by - ay, sx = dx - cx, sy = dy - cy;
    const double den = rx * sy - ry * sx;
    if (!(std::fabs(den) > 1e-12)) return false;
    const double t = ((cx - ax) * sy - (cy - ay) * sx) / den;
    x = ax + t * rx;
    y = ay + t * ry;
    return std::isfinite(x) && std::isfinite(y);
}

// The glue mark of the bottom glue piece: its free edge, crease, end bevel and 60-degree edge
// moved inwards by the gap, trimmed to their four crossings; nothing when no closed
// quadrilateral fits.
void BottomGluePieceMark(doc::CVeltranoDoc& d, const HexBody& k, double yd) {
    const GlueMarks gm = GlueMarkSettings(d);
    if (!gm.on) return;
    const double gap = gm.gap, GF = k.GF, g = k.g;
    const double yTop = k.yb - 2.0 * k.T;
    const double left = gap, right = GF - gap;
    if (!(right > left)) return;
    // Bevel: through (GF, yd + gap) and (0, yd + g + gap); the 60-degree edge moved in.
    const double ex1 = gap * kSin60, ey1 = yTop - GF * kSqrt3 - gap / 2.0;
    const double ex2 = ex1 + GF, ey2 = yTop - gap / 2.0;
    double x[4], y[4];
    if (!Cross(left, 0.0, left, 1.0, GF, yd + gap, 0.0, yd + g + gap, x[0], y[0]) ||
        !Cross(right, 0.0, right, 1.0, GF, yd + gap, 0.0, yd + g + gap, x[1], y[1]) ||
        !Cross(right, 0.0, right, 1.0, ex1, ey1, ex2, ey2, x[2], y[2]) ||
        !Cross(left, 0.0, left, 1.0, ex1, ey1, ex2, ey2, x[3], y[3]))
        return;
    if (!(y[3] > y[0]) || !(y[2] > y[1])) return;
    const Pen pen(d);
    pen.Line(gm.kind, x[0], y[0], x[3], y[3]);
    pen.Line(gm.kind, x[0], y[0], x[1], y[1]);
    pen.Line(gm.kind, x[1], y[1], x[2], y[2]);
    pen.Line(gm.kind, x[3], y[3], x[2], y[2]);
}

void TwistBothStyle(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const HexBody k = MakeHexBody(d);
    const Twist w = MakeTwist(d, k);
    const Pen pen(d);
    const double x0 = k.x[0], T = k.T, yb = k.yb, yd = w.yd, g = k.g, L = k.L;
    DrawPanelCreases(pen, k, w.yu);
    DrawPanelCreases(pen, k, yb);

    // The bottom glue piece: a 60-degree edge and the end bevel, cut at their crossing when
    // they meet, otherwise closed by a vertical edge.
    const double yTop = yb - 2.0 * T;
    const double yLow = yTop - k.GF * kSqrt3;
    pen.Line(kKnife, x0, yb, x0, yTop);
    double cx = 0.0, cy = 0.0;
    if (yd + g > yLow && Cross(0.0, yLow, x0, yTop, 0.0, yd + g, x0, yd, cx, cy)) {
        pen.Line(kKnife, x0, yTop, cx, cy);
        pen.Line(kKnife, cx, cy, x0, yd);
    } else {
        pen.Line(kKnife, x0, yTop, 0.0, yLow);
        pen.Line(kKnife, 0.0, yd + g, x0, yd);
        pen.Line(kKnife, 0.0, yLow, 0.0, yd + g);
    }
    DrawTwistTop(pen, k, w);
    pen.Line(kKnife, k.xe, yd, k.xe, yb);
    pen.Line(kKnife, k.xe, yb, k.xe, w.yu);
    pen.Line(kKnife, k.xe, w.yu, k.xe, w.yf);

    // Bottom twist flaps: the top flaps turned over.
    for (int i = 0; i < 6; ++i) {
        const double x = k.x[i];
        pen.Line(kPerforation, x, i == 0 ? yTop : yb, x, yd);
        if (i < 5) {
            pen.Line(kCrease, x + L, yb, x + L / 2.0, yd);
            pen.Line(kKnife, x + L, yd, x + L / 2.0, yd);
        } else {
            pen.Line(kCrease, k.xe, yb - 3.4641016151 * T, x + L / 2.0, yd);
            pen.Line(kKnife, k.xe, yd, x + L / 2.0, yd);
        }
        pen.Line(kKnife, x + L / 2.0, yd, x + L / 2.0 - w.d, yd - w.TFH);
        pen.Line(kKnife, x + L / 2.0 - w.d, yd - w.TFH, x + w.d, yd - w.TFH);
        pen.Line(kKnife, x, yd, x + w.d, yd - w.TFH);
    }

    GlueFlapMarks(d, k.GF, yb, w.yu);
    GlueFlapMarks(d, k.GF, w.yu, w.yf);
    BottomGluePieceMark(d, k, yd);
    pen.DimensionChainX(yb + k.H / 5.0,
                        {0.0, k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.xe});
    pen.DimensionChainY(k.x[3] - L / 3.0, {yd - w.TFH, yd, yb, w.yu, w.yf, w.yf + w.TFH});
    d.AddBottomOverallDimensions();
    WriteTwistResults(d, 85, k, w);
}

// ---------------------------------------------------------------------------------------------
// "ECMA C10.40.20.20 HehagonalSamePanelTuck": a six-panel tube closed at both ends by a
// hexagonal end panel on panel 3 whose two upper sides carry tuck flaps.

// Draws the elements of the far side's construction turned about the hexagon's centre by
// +60 degrees and then by -60 degrees (the upper-left and upper-right sides).
class TurnedSink : public RowSink {
  public:
    TurnedSink(const Pen& pen, double cx, double cy) : m_pen(pen), m_cx(cx), m_cy(cy) {}
    void Line(int kind, double x1, double y1, double x2, double y2) const override {
        for (double a : {60.0, -60.0}) {
            double ax = x1, ay = y1, bx = x2, by = y2;
            Turn(ax, ay, a);
            Turn(bx, by, a);
            m_pen.Line(kind, ax, ay, bx, by);
        }
    }
    void Arc(int kind, double cx, double cy, double r, double start, double end) const override {
        for (double a : {60.0, -60.0}) {
            double x = cx, y = cy;
            Turn(x, y, a);
            m_pen.Arc(kind, x, y, r, start + a, end + a);
        }
    }

  private:
    void Turn(double& x, double& y, double deg) const {
        const double rad = deg * doc::kPi / 180.0, dx = x - m_cx, dy = y - m_cy;
        x = m_cx + dx * std::cos(rad) - dy * std::sin(rad);
        y = m_cy + dx * std::sin(rad) + dy * std::cos(rad);
    }
    const Pen& m_pen;
    double m_cx, m_cy;
};

struct Hexagon {
    double L, H, GF, SC, DH, SL, TFH, TC, T;
    int lockType;
    double X[8], X7e;  // X[0] = 0 .. X[7]; X7e: panel 6's free edge
    double Yh, Yc, Yd, s, Cx, Cy, Yf, Yt;
    double bevel, c, e, f;
    double Rc, Cc;
    RoundedCorner tuck;
};

Hexagon MakeHexagon(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    Hexagon h{};
    h.L = p.L;
    h.H = p.H;
    h.GF = p.GF;
    h.SC = p.SC;
    h.DH = p.DH;
    h.SL = p.SL;
    h.TFH = p.TFH;
    h.TC = p.TC > 0.0 ? p.TC : 0.0;
    h.T = static_cast<double>(p.Thickness);
    // A lock type the dialog never offers (a damaged file) closes plainly.
    h.lockType = (p.Closing >= 0 && p.Closing <= 2) ? p.Closing : 0;
    h.X[0] = 0.0;
    h.X[1] = h.GF;
    for (int i = 2; i < 8; ++i) h.X[i] = h.X[i - 1] + h.L;
    h.X7e = h.X[7] - 2.0 * h.T;
    h.Yh = h.H / 2.0;
    h.Yc = h.Yh + h.SC;
    h.Yd = h.Yh + h.DH;
    h.s = std::sin(doc::kPi / 3.0);
    h.Cx = (h.X[3] + h.X[4]) / 2.0;
    h.Cy = h.Yc + h.s * h.L;
    h.Yf = h.Yc + 2.0 * h.s * h.L;
    h.Yt = h.Yf - h.T - 0.5;
    h.bevel = h.GF * kTan15;
    h.c = p.Thickness > 0.7 ? 4.0 : 3.0;
    h.e = (h.SL + 1.0) - h.c;
    h.f = std::tan(doc::kPi / 12.0) * (h.DH - h.e * h.s) + 2.0 * h.T - h.e / 2.0;
    h.Rc = h.TFH + 1.0;
    h.Cc = h.T + h.Rc;
    h.tuck = CornerOf(h.TFH - h.T - 0.5, h.Rc);
    return h;
}

// A closing edge at Yh from xa to xb with its thumb cut or tabs centred on xg (pen mirrored in y
// for the bottom end).
void HexClosingEdge(const Pen& pen, const Hexagon& h, const PostalRow& locks, double xa, double xb,
                    double xg) {
    const double Yh = h.Yh;
    if (h.lockType == 1) {
        TabRow(PenSink(pen), locks, Yh, 1.0, xa, xb, xg);
    } else if (h.lockType == 2) {
        pen.Line(kKnife, xa, Yh, xg - h.TC, Yh);
        if (h.TC > 0.0) pen.Arc(kKnife, xg, Yh, h.TC, 180.0, 360.0);
        pen.Line(kKnife, xg + h.TC, Yh, xb, Yh);
    } else {
        pen.Line(kKnife, xa, Yh, xb, Yh);
    }
}

// The corners of the tuck flaps on the far side's construction; without a defined angle (too
// low a flap) the flaps keep square corners.
void HexTuckCorners(const RowSink& out, const Hexagon& h) {
    const double X3 = h.X[3], X4 = h.X[4], Yf = h.Yf;
    if (h.tuck.drawable) {
        out.Arc(kKnife, X3 + h.Cc, Yf, h.Rc, 180.0 - h.tuck.angle, 180.0);
        out.Arc(kKnife, X4 - h.Cc, Yf, h.Rc, 0.0, h.tuck.angle);
    }
}

void HexagonalSamePanelTuck(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const Hexagon h = MakeHexagon(d);
    const double T = h.T, L = h.L, SL = h.SL, Yh = h.Yh, Yc = h.Yc, Yf = h.Yf, Yt = h.Yt;
    const double s = h.s, e = h.e, f = h.f;
    const double* X = h.X;
    const double X7e = h.X7e;
    const double S = L - 2.0 * SL;
    const PostalRow topLocks = PostalRow::Over(T, SL, h.TFH, p.LidLocksL, p.LidLLL, S);
    const PostalRow bottomLocks = PostalRow::Over(T, SL, h.TFH, p.BottomLocksL, p.LLL, S);
    const double inT = h.Cc - h.Rc + h.tuck.inset;
    const double sqrt3 = static_cast<double>(std::sqrt(3.0f));
    const double yEdge = Yt + h.TFH;
    for (double t : {1.0, -1.0}) {
        const Pen pen(d, 1.0, t);
        const TurnedSink turned(pen, h.Cx, h.Cy);
        const PostalRow& locks = t > 0 ? topLocks : bottomLocks;
        pen.Line(kCrease, X[3], Yc, X[4], Yc);
        if (h.lockType == 1)
            SlotRow(turned, locks, Yt, 1.0, h.Cx - (L / 2.0 - SL), h.Cx + (L / 2.0 - SL), h.Cx);
        else
            turned.Line(kCrease, X[3] + SL, Yt, X[4] - SL, Yt);
        pen.Line(kCrease, X[2] + 2 * T, Yh, X[3], Yh);
        pen.Line(kCrease, X[4], Yh, X[5] - 2 * T, Yh);
        pen.Line(kCrease, X[6] + 2 * T, Yh, X7e, Yh);
        pen.Polyline(kKnife, {X[3], Yh, X[3], Yc, X[3] - L / 2.0, h.Cy});
        pen.Line(kKnife, X[3], Yf, X[4], Yf);
        pen.Polyline(kKnife, {X[4], Yh, X[4], Yc, X[4] + L / 2.0, h.Cy});
        turned.Line(kKnife, X[3], Yf, X[3] + SL, Yf);
        turned.Line(kKnife, X[4], Yf, X[4] - SL, Yf);
        turned.Line(kKnife, X[3] + SL, Yt - 2 * T, X[3] + SL, Yf);
        turned.Line(kKnife, X[4] - SL, Yt - 2 * T, X[4] - SL, Yf);
        if (h.tuck.drawable) {
            turned.Line(kKnife, X[3] + inT, yEdge, X[4] - inT, yEdge);
        } else {
            turned.Line(kKnife, X[3] + T, Yf, X[3] + T, yEdge);
            turned.Line(kKnife, X[3] + T, yEdge, X[4] - T, yEdge);
            turned.Line(kKnife, X[4] - T, yEdge, X[4] - T, Yf);
        }
        const double yFoot = Yh + e * s;
        pen.Line(kKnife, X7e + e / 2.0, yFoot, X7e, Yh);
        HexClosingEdge(pen, h, locks, X[1], X[2] + 2 * T, (X[1] + X[2]) / 2.0);
        pen.Line(kKnife, X[2] + 2 * T, Yh, X[2] + 2 * T - e / 2.0, yFoot);
        pen.Line(kKnife, X[5] - 2 * T + e / 2.0, yFoot, X[5] - 2 * T, Yh);
        HexClosingEdge(pen, h, locks, X[5] - 2 * T, X[6] + 2 * T, (X[5] + X[6]) / 2.0);
        pen.Line(kKnife, X[6] + 2 * T, Yh, X[6] + 2 * T - e / 2.0, yFoot);
        const double run = (h.DH - h.SC) / sqrt3;
        pen.Polyline(kKnife, {X[3] - run, h.Yd, X[2] + f, h.Yd, X[2] + 2 * T - e / 2.0, yFoot});
        pen.Polyline(kKnife, {X[4] + run, h.Yd, X[5] - f, h.Yd, X[5] - 2 * T + e / 2.0, yFoot});
        pen.Polyline(kKnife, {X7e + e / 2.0, yFoot, X[7] - f, h.Yd, X[6] + f, h.Yd,
                              X[6] + 2 * T - e / 2.0, yFoot});
        if (t > 0)
            for (int i = 1; i <= 6; ++i) pen.Line(kCrease, X[i], -Yh, X[i], Yh);
        pen.Line(kKnife, X[0], Yh - h.bevel, X[1], Yh);
        if (t > 0) {
            pen.Line(kKnife, X[0], -Yh + h.bevel, X[0], Yh - h.bevel);
            pen.Line(kKnife, X7e, Yh, X7e, -Yh);
        }
    }
    for (double t : {1.0, -1.0}) {
        const Pen pen(d, 1.0, t);
        HexTuckCorners(TurnedSink(pen, h.Cx, h.Cy), h);
    }
    GlueFlapMarks(d, h.GF, -Yh, Yh);
    const Pen pen(d);
    pen.DimensionChainX(-Yh + h.H / 5.0, {X[0], X[1], X[2], X[3], X[4], X[5], X[6], X7e});
    pen.DimensionChainY(X[4] - L / 5.0, {-Yf, -Yc, Yc, Yf});
    d.AddBottomOverallDimensions();

    WriteTableResults(d, 82);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    const double xr = h.Cx + L - h.Cc / 2.0 + h.Rc, xl = h.Cx - L + h.Cc / 2.0 - h.Rc;
    const double dieH = die.maxY - die.minY;
    n.PitchX = X7e;
    n.PitchY = dieH;
    n.AltV1OffsetX = 2.0 * xr;
    n.AltV1StepX = X7e;
    n.AltV1OffsetY = n.AltV1StepY = h.Yd + die.maxY;
    n.AltV2OffsetX = xr + X7e;
    n.AltV2StepX = (xr - xl) + X7e;
    n.AltV2OffsetY = 2.0 * h.Yd;
    n.AltV2StepY = std::max(2.0 * h.Yd, dieH - 2.0 * h.Yd);
    p.FoldedLength = X[5] - X[2];
}

}  // namespace

void RegisterPolygonTubeStyles(StyleRegistry& r) {
    r.Add(82, {"ECMA C10.40.20.20 HehagonalSamePanelTuck", kContained}, &HexagonalSamePanelTuck);
    r.Add(83, {"ECMA C10.40.55.20", kContained}, &TuckLidStyle);
    r.Add(84, {"ECMA C10.40.55.90", kContained}, &TwistTopStyle);
    r.Add(85, {"ECMA C10.40.90.90", kContained}, &TwistBothStyle);
}

}  // namespace models::ecma
