// The five-panel wraps: "0914 Outside" and its v2 with holes and buttons, and the three
// Quistal wraps with tongue-and-slot locks and end flaps.
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// T is the whole width, centred on x = 0, P the panel widths from left to right and x1 to x4 the
// creases between them.
struct Panels {
    double T = 0;
    double P[5] = {};
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0;
};

// The creases are counted from the left edge, so the fifth panel gets whatever remains up to T /
// 2. Callers must pass a T equal to the sum of the five widths, or the last panel is not p5 wide.
Panels Layout(double T, double p1, double p2, double p3, double p4, double p5) {
    Panels s;
    s.T = T;
    s.P[0] = p1, s.P[1] = p2, s.P[2] = p3, s.P[3] = p4, s.P[4] = p5;
    s.x1 = -T / 2.0 + p1;
    s.x2 = s.x1 + p2;
    s.x3 = s.x2 + p3;
    s.x4 = s.x3 + p4;
    return s;
}

void PanelDimensions(const Pen& pen, const Panels& s, double y) {
    pen.DimensionChainX(y, {-s.T / 2.0, s.x1, s.x2, s.x3, s.x4, s.T / 2.0});
}

void OuterEdges(const Pen& pen, const Panels& s, double L) {
    const double x = s.T / 2.0, y = L / 2.0;
    pen.Line(kKnife, -x, -y, x, -y);
    pen.Line(kKnife, -x, y, x, y);
    pen.Line(kKnife, -x, -y, -x, y);
    pen.Line(kKnife, x, -y, x, y);
}

// "0914 Outside" (swap false) and "0914 Outside v2" (W and H exchanged in the panels).
void Outside(doc::CVeltranoDoc& d, bool swap) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double t = in.t, fa = in.fa, L = in.L;
    const double a = swap ? in.H : in.W;  // the two wide panels
    const double b = swap ? in.W : in.H;  // the three others
    // The allowances in T are the sums of those in the panels. With a = 100, b = 50, t = 2 and fa
    // = 2 the panels are 47, 96, 48, 98 and 49, together 338, which is T.
    const Panels s = Layout(2.0 * a + 3.0 * b - 10.0 * t + 4.0 * fa, b - 2.0 * t + fa / 2.0,
                            a - 3.0 * t + fa, b - 2.0 * t + fa, a - 2.0 * t + fa, b - t + fa / 2.0);
    // The holes sit 22.5 from the first crease, or in the middle of the first panel when it is
    // narrower than 45.
    const double e = s.P[0] < 45.0 ? s.P[0] / 2.0 : 22.5;
    for (double x : {s.x1, s.x2, s.x3, s.x4}) pen.Line(kCrease, x, -L / 2.0, x, L / 2.0);
    OuterEdges(pen, s, L);

    const bool holes = in.closing == 1 || in.closing == 2;
    const int n = RowCount(in.nA);
    const double O = in.O;
    if (holes && n > 0) {
        // A button stays attached along a chord at O - t from its centre: ah is half the chord and
        // alpha the angle of its ends, so the arc leaves the gap that the crease closes. With O =
        // 10 and t = 2, ah is 6, alpha 36.87 degrees and the crease lies 8 from the centre. The
        // angle holds for t up to O.
        const double ah = std::sqrt(O * O - (O - t) * (O - t));
        const double alpha = models::fefco::AsinDeg(ah / O);
        const double xb = s.T / 2.0 - e + fa / 2.0 - t;
        for (int k = 0; k < n; ++k) {
            // Each row lies in the middle of one of n equal shares of L: with L = 400 and n = 4 at
            // -150, -50, 50 and 150.
            const double y = -L / 2.0 + L / (2.0 * n) + k * (L / n);
            // Negated so that a NaN ends the loop too; with a positive L the last row is half a
            // share short of the end.
            if (!(y < L / 2.0)) break;
            pen.Arc(kKnife, s.x1 - e, y, O, 0.0, 360.0);
            pen.Arc(kKnife, xb, y, O, alpha, 360.0 - alpha);
            pen.Line(kCrease, xb + O - t, y - ah, xb + O - t, y + ah);
        }
        // The centre of the last row. The dimension crosses the hole at 45 degrees and so measures
        // its diameter.
        const double yt = L / 2.0 - L / (2.0 * n);
        const double q = 0.70710678 * O;
        pen.Dimension(s.x1 - e - q, yt - q, s.x1 - e + q, yt + q);
    }
    PanelDimensions(pen, s, -0.6 * L / 2.0);
    pen.Dimension(s.x4 - 0.2 * in.W, -L / 2.0, s.x4 - 0.2 * in.W, L / 2.0);

    OverallDimensionsAndSymbol(d, (s.x2 + s.x3) / 2.0, 0.0, false);
    PutColumnHints(d, false);
    PutBottomTransport(d);
}

void Outside0914(doc::CVeltranoDoc& d) {
    Outside(d, false);
}
void Outside0914v2(doc::CVeltranoDoc& d) {
    Outside(d, true);
}

Panels QuistalPanels(const FluteInputs& in) {
    const double THK = in.THK, td = in.td, W = in.W, H = in.H;
    // td comes off the first panel and B off the second, and T has to lose both as well to stay
    // the sum of the five.
    return Layout(3.0 * W + 2.0 * H - 10.0 * THK - td - in.B, W - 2.0 * THK - td,
                  H - 2.0 * THK - in.B, W - 2.0 * THK, H - 2.0 * THK, W - 2.0 * THK);
}

// The closure of the Quistal wraps: without a lock the full first crease; with one, two
// tongues at the first crease and two slots at the right edge, the first crease interrupted
// at the tongues.
void QuistalClosure(const Pen& pen, const Panels& s, const FluteInputs& in) {
    // The callers crease x2, x3 and x4 only and leave x1 to this function, because its crease
    // depends on the closure.
    const double L = in.L, x1 = s.x1;
    if (in.closing == 0) pen.Line(kCrease, x1, -L / 2.0, x1, L / 2.0);
    if (in.closing != 1 && in.closing != 2) return;
    // The locks' positions scale with L (140 from the middle at L = 480) but their size is fixed.
    // The slots' lines reach 30 from yc, so they stay within the right edge only while L is above
    // 144.
    const double c = L * 140.0 / 480.0;
    const double u = x1 - 23.0, x5 = s.T / 2.0;
    for (double yc : {-c, c}) {
        pen.Line(kCrease, u, yc - 23.5, u, yc + 23.5);
        pen.Line(kKnife, u + 12.0, yc - 23.5, u + 12.0, yc + 23.5);
        // The slanted side ends where it touches the arc of radius 2 around x1: at 285.255 degrees
        // the arc is 0.526 right of and 1.930 below its centre. These decimals, the arc's centre
        // and its angles belong together and can only be changed as a set.
        pen.Polyline(kKnife, {u - 2.0, yc - 23.5, u + 14.0, yc - 23.5, x1 + 0.52623481,
                              yc - 22.5 + 1.59806404});
        pen.Polyline(kKnife, {u - 2.0, yc + 23.5, u + 14.0, yc + 23.5, x1 + 0.52623481,
                              yc + 22.5 - 1.59806404});
        pen.Arc(kKnife, x1, yc - 22.5 + 3.52759168, 2.0, 285.2551187, 360.0);
        pen.Line(kKnife, x1 + 2.0, yc - 22.5 + 3.52759168, x1 + 2.0, yc + 22.5 - 3.52759168);
        pen.Arc(kKnife, x1, yc + 22.5 - 3.52759168, 2.0, 0.0, 74.7448813);
        pen.Line(kCrease, x5 - 25.0, yc - 22.5, x5 - 25.0, yc + 22.5);
        pen.Polyline(kKnife, {x5 - 27.0, yc - 22.5, x5 - 15.0, yc - 22.5, x5 - 15.0,
                              yc - 22.5 - 4.64251866});
        // Here too the arc ends where the next line leaves it as a tangent: at 264.289 degrees,
        // 1.35074442 right of x5 - 15.
        pen.Arc(kKnife, x5 - 13.5, yc - 22.5 - 4.64251866, 1.5, 180.0, 264.28940686);
        pen.Line(kKnife, x5 - 15.0 + 1.35074442, yc - 22.5 - 6.13507444, x5, yc - 30.0);
        pen.Polyline(kKnife, {x5 - 27.0, yc + 22.5, x5 - 15.0, yc + 22.5, x5 - 15.0,
                              yc + 22.5 + 4.64251866});
        pen.Arc(kKnife, x5 - 13.5, yc + 22.5 + 4.64251866, 1.5, 95.71059314, 180.0);
        pen.Line(kKnife, x5 - 15.0 + 1.35074442, yc + 22.5 + 6.13507444, x5, yc + 30.0);
    }
    // The tongue's slanted side crosses x1 at 1.4545 inside the 22.5, and the crease has to stop
    // there so as not to run into the tongue.
    const double g = 22.5 - 1.45454546;
    pen.Line(kCrease, x1, -c + g, x1, c - g);
    pen.Line(kCrease, x1, -c - g, x1, -L / 2.0);
    pen.Line(kCrease, x1, c + g, x1, L / 2.0);
}

void QuistalEpilogue(doc::CVeltranoDoc& d, const Panels& s) {
    OverallDimensionsAndSymbol(d, (s.x2 + s.x3) / 2.0, 0.0, false);
    PutColumnHints(d, true);
    PutBottomTransport(d);
}

void QuistalDimensions(const Pen& pen, const Panels& s, const FluteInputs& in) {
    PanelDimensions(pen, s, -0.8 * in.L / 2.0);
    pen.Dimension(s.x4 + 0.2 * in.W, -in.L / 2.0, s.x4 + 0.2 * in.W, in.L / 2.0);
}

void QuistalOpen(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const Panels s = QuistalPanels(in);
    for (double x : {s.x2, s.x3, s.x4}) pen.Line(kCrease, x, -in.L / 2.0, x, in.L / 2.0);
    OuterEdges(pen, s, in.L);
    QuistalClosure(pen, s, in);
    QuistalDimensions(pen, s, in);
    QuistalEpilogue(d, s);
}

// The end flap of the third panel with its side ears (pen mirrored for the bottom end); the
// end edges beside the flap are the caller's.
struct EndFlap {
    // y1 is the flap's crease and y2 its outer edge, both above the middle; s is an ear's reach
    // sideways, from x2 + t to the left and from x3 - t to the right.
    double y1 = 0, y2 = 0, s = 0;
};

EndFlap FlapOf(const Panels& s, const FluteInputs& in) {
    EndFlap f;
    f.y1 = in.L / 2.0 - in.td;
    f.y2 = f.y1 + in.H - 2.0 * in.THK - in.td - 0.5;
    // With this reach the left ear ends 6 beyond the first crease, at x1 - 6. On a short blank L /
    // 2 - t limits it: with P[1] = 88 and t = 5 it is 99, but 95 at L = 200.
    f.s = s.P[1] + in.t + 6.0;
    if (in.L / 2.0 - in.t < f.s) f.s = in.L / 2.0 - in.t;
    return f;
}

// Draws the upper end only. The ears' lower edges are missing here, since they are the end edges
// that EndEdgesBesideFlap cuts.
void FlapElements(const Pen& pen, const Panels& s, const FluteInputs& in, const EndFlap& f) {
    const double t = in.t, Lh = in.L / 2.0;
    pen.Line(kKnife, s.x2, Lh, s.x2 + t, f.y1);
    pen.Line(kKnife, s.x3, Lh, s.x3 - t, f.y1);
    pen.Line(kCrease, s.x2 + t, f.y1, s.x3 - t, f.y1);
    pen.Line(kCrease, s.x2 + t, f.y1, s.x2 + t, f.y2);
    pen.Line(kCrease, s.x3 - t, f.y1, s.x3 - t, f.y2);
    pen.Line(kKnife, s.x2 + t - f.s, f.y2, s.x2 + t - f.s, Lh + 10.0);
    pen.Line(kKnife, s.x3 - t + f.s, f.y2, s.x3 - t + f.s, Lh + 10.0);
    pen.Line(kKnife, s.x2 + t - f.s, f.y2, s.x3 - t + f.s, f.y2);
}

// The arcs start on the ear's side 10 above the end edge and must end on that edge: the sine of
// 61.9275 degrees times this radius is 10. A new radius or height needs new angles.
constexpr double kEarR = 11.33333333;

void TopEarArcs(const Pen& pen, const Panels& s, const FluteInputs& in, const EndFlap& f) {
    const double y = in.L / 2.0 + 10.0;
    pen.Arc(kKnife, s.x2 + in.t - f.s + kEarR, y, kEarR, 180.0, 241.92751286);
    pen.Arc(kKnife, s.x3 - in.t + f.s - kEarR, y, kEarR, 298.07248714, 360.0);
}

// Leaves x2 to x3 uncut, since a knife line there would sever the flap.
void EndEdgesBesideFlap(const Pen& pen, const Panels& s, double L) {
    pen.Line(kKnife, -s.T / 2.0, L / 2.0, s.x2, L / 2.0);
    pen.Line(kKnife, s.x3, L / 2.0, s.T / 2.0, L / 2.0);
}

void SideEdges(const Pen& pen, const Panels& s, double L) {
    pen.Line(kKnife, -s.T / 2.0, -L / 2.0, -s.T / 2.0, L / 2.0);
    pen.Line(kKnife, s.T / 2.0, -L / 2.0, s.T / 2.0, L / 2.0);
}

void QuistalClosed2(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const Panels s = QuistalPanels(in);
    const EndFlap f = FlapOf(s, in);
    for (double x : {s.x2, s.x3, s.x4}) pen.Line(kCrease, x, -in.L / 2.0, x, in.L / 2.0);
    SideEdges(pen, s, in.L);
    for (double k : {-1.0, 1.0}) {
        const Pen end = pen.Mirrored(1.0, k);
        EndEdgesBesideFlap(end, s, in.L);
        FlapElements(end, s, in, f);
    }
    TopEarArcs(pen, s, in, f);
    const double y = -in.L / 2.0 - 10.0;
    // The upper arcs' angles negated, with start and end exchanged: 360 - 241.9275 = 118.0725.
    pen.Arc(kKnife, s.x2 + in.t - f.s + kEarR, y, kEarR, 118.07248714, 180.0);
    pen.Arc(kKnife, s.x3 - in.t + f.s - kEarR, y, kEarR, 0.0, 61.92751286);
    QuistalClosure(pen, s, in);
    QuistalDimensions(pen, s, in);
    pen.DimensionChainY(s.x3 - 0.2 * in.W, {-f.y2, -f.y1, f.y1, f.y2});
    QuistalEpilogue(d, s);
}

void QuistalClosed1(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const Panels s = QuistalPanels(in);
    const EndFlap f = FlapOf(s, in);
    for (double x : {s.x2, s.x3, s.x4}) pen.Line(kCrease, x, -in.L / 2.0, x, in.L / 2.0);
    SideEdges(pen, s, in.L);
    EndEdgesBesideFlap(pen, s, in.L);
    // Without a flap at this end the edge is cut through from side to side.
    pen.Line(kKnife, -s.T / 2.0, -in.L / 2.0, s.T / 2.0, -in.L / 2.0);
    FlapElements(pen, s, in, f);
    TopEarArcs(pen, s, in, f);
    QuistalClosure(pen, s, in);
    QuistalDimensions(pen, s, in);
    pen.DimensionChainY(s.x3 - 0.2 * in.W, {-in.L / 2.0, f.y1, f.y2});
    QuistalEpilogue(d, s);
}

}  // namespace

void RegisterWrapSamples(SampleRegistry& r) {
    r.Add(4, {"FLUTE 0914 Outside", kExact}, &Outside0914);
    r.Add(5, {"FLUTE 0914 Outside v2", kExact}, &Outside0914v2);
    r.Add(58, {"FLUTE Quistal 0914 Outside Open", kExact}, &QuistalOpen);
    r.Add(59, {"FLUTE Quistal 0914 Outside Closed 2", kExact}, &QuistalClosed2);
    r.Add(60, {"FLUTE Quistal 0914 Outside Closed 1", kExact}, &QuistalClosed1);
}

}  // namespace models::corrugated
