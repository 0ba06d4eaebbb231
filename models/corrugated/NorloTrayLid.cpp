// "NORLO_Bottom+Lid_01" and "_03": a tray with corner flaps folding in against the end walls
// (layer 0) and a flat telescoping lid with two side flaps (layer 1).
#include <cmath>

#include "doc/Document.h"
#include "doc/Points.h"
#include "models/corrugated/NorloShared.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// Derives one set of coordinates for a tray and its lid and draws both samples from it, the tray
// on layer 0 and then the lid on layer 1. Positions are measured from the centre of the base, and
// the constructor must fill them in this order because later ones build on earlier ones. Each
// sample draws its own corner flaps and leaves the end walls, the dimensions and the lid to the
// shared functions. Lid runs last, since its closing call handles tray and lid together.
struct TrayLid {
    double L, W, H, A, B, C, D, t, td;
    double x0, y0, x1, x2, x3, yH, XF, yL, k, r;

    explicit TrayLid(const FluteInputs& in)
        : L(in.L), W(in.W), H(in.H), A(in.A), B(in.B), C(in.C), D(in.D), t(in.t), td(in.td) {
        x0 = L / 2 + td;
        y0 = W / 2 + td;
        x1 = x0 + B;
        x2 = x1 + H + 2 * td;
        x3 = x2 + A;
        yH = y0 + H + td;
        // Half of W at most, so that two facing corner flaps can meet, but never past the end
        // wall's outer edge: with W = 400 and x3 - x0 = 150 the flap is 150 long, not 200.
        XF = x0 + W / 2 < x3 ? x0 + W / 2 : x3;
        yL = y0 + t;
        // Each lid flap narrows by 4 degrees at both ends, about 3.5 per end when C is 50.
        k = C * TanDeg(4.0);
        // The corner radius follows the flap depth in steps: C = 65 gives 15, and anything under
        // 20 gives 3.
        r = C >= 80 ? 20.0 : C >= 60 ? 15.0 : C >= 40 ? 10.0 : C >= 20 ? 5.0 : 3.0;
    }
};

void Lid(doc::CVeltranoDoc& d, const TrayLid& g) {
    d.m_nCurrentLayer = 1;
    const Pen pen(d);
    for (double mu : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(1.0, mu);
        e.Line(kCrease, -g.x1, g.yL, g.x1, g.yL);
        const int before = d.GetLineCount();
        // The fillets below find their lines by position from the end of the list, so the order of
        // these three calls matters: the outer edge becomes count - 3, the left edge count - 2 and
        // the right edge count - 1.
        int added = e.Line(kKnife, -(g.x1 - g.k), g.yL + g.C, g.x1 - g.k, g.yL + g.C);
        added += e.Line(kKnife, -g.x1, g.yL, -(g.x1 - g.k), g.yL + g.C);
        added += e.Line(kKnife, g.x1, g.yL, g.x1 - g.k, g.yL + g.C);
        const int count = d.GetLineCount();
        // Only the three lines just drawn are rounded; a flap that lost one is left square.
        if (added == 3 && count == before + 3) {
            FilletWithArc(d, d.GetLine(count - 2), d.GetLine(count - 3), g.r);
            FilletWithArc(d, d.GetLine(count - 3), d.GetLine(count - 1), g.r);
        }
    }
    for (double s : {-1.0, 1.0}) pen.Line(kKnife, s * g.x1, -g.yL, s * g.x1, g.yL);
    pen.Dimension(-g.x1, -0.3 * g.W, g.x1, -0.3 * g.W);
    pen.DimensionChainY(0.3 * g.L, {-(g.yL + g.C), -g.yL, g.yL, g.yL + g.C});
    OverallDimensionsAndSymbol(d, 0.0, 0.0, true);

    FinishTrayAndLid(d, g.t);
}

// yEnd must be the height at which the caller ends its own end wall edges (y0 or ye), otherwise
// the outline does not close. The outer edge is shorter by 0.65 * A at each end to meet the
// callers' 45 degree corner cuts.
void TrayEnds(const Pen& pen, const TrayLid& g, double yEnd) {
    for (double s : {-1.0, 1.0}) {
        pen.Line(kCrease, s * g.x1, -yEnd, s * g.x1, yEnd);
        pen.Line(kCrease, s * g.x2, -yEnd, s * g.x2, yEnd);
        pen.Line(kKnife, s * g.x3, -(yEnd - 0.65 * g.A), s * g.x3, yEnd - 0.65 * g.A);
    }
}

void TrayFinish(doc::CVeltranoDoc& d, const Pen& pen, const TrayLid& g) {
    pen.DimensionChainX(-0.3 * g.W, {-g.x3, -g.x2, -g.x1, g.x1, g.x2, g.x3});
    pen.DimensionChainY(0.3 * g.L, {-g.yH, -g.y0, g.y0, g.yH});
    OverallDimensionsAndSymbol(d, 0.0, 0.0, false);
    PutTrayHints(d);
}

void NorloBottomLid01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const TrayLid g(in);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double x0 = g.x0, y0 = g.y0, t = g.t, XF = g.XF;
    // The flap's inner edge runs level for 25 and then rises by 10 degrees; a flap 125 long ends
    // about 17.6 higher.
    const double yRise = y0 + 2 * t + (XF - x0 - 25) * TanDeg(10.0);
    for (double mu : {-1.0, 1.0}) {
        const Pen side = pen.Mirrored(1.0, mu);
        side.Line(kCrease, -g.x1, y0, g.x1, y0);
        side.Line(kKnife, -x0, g.yH, x0, g.yH);
        for (double s : {-1.0, 1.0}) {
            const Pen e = side.Mirrored(s, 1.0);
            e.Line(kKnife, g.x3, y0 - 0.65 * g.A, g.x2 + 0.35 * g.A, y0);
            e.Line(kKnife, g.x2 + 0.35 * g.A, y0, x0 + t, y0);
            // This half circle joins the two sides of a slit 2 * t wide between end wall and
            // corner flap. Its leftmost point is (x0, y0 + t), which is why the flap's crease
            // starts there.
            e.Arc(kKnife, x0 + t, y0 + t, t, 90, 270);
            e.Line(kCrease, x0, y0 + t, x0, g.yH);
            e.Line(kKnife, x0 + t, y0 + 2 * t, x0 + 25, y0 + 2 * t);
            e.Line(kKnife, x0 + 25, y0 + 2 * t, XF, yRise);
            e.Line(kKnife, XF, yRise, XF, g.yH - g.D);
            e.Line(kKnife, x0, g.yH, XF, g.yH - g.D);
        }
    }
    TrayEnds(pen, g, y0);
    TrayFinish(d, pen, g);
    Lid(d, g);
}

void NorloBottomLid03(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const TrayLid g(in);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double x0 = g.x0, y0 = g.y0, ye = g.y0 + g.t / 2, XF = g.XF;
    const double yRise = ye + 10 + (XF - x0 - 10) * TanDeg(5.0);
    // The fillet between the notch and the rising inner edge: its centre on x = x0 + 15 one
    // radius inside the edge, its foot point on the edge.
    const double yc = ye + 10 - 5 / CosDeg(5.0) + 5 * TanDeg(5.0);
    const double px = x0 + 15 - 5 * SinDeg(5.0), py = yc + 5 * CosDeg(5.0);
    for (double mu : {-1.0, 1.0}) {
        const Pen side = pen.Mirrored(1.0, mu);
        side.Line(kCrease, -x0, y0, x0, y0);
        // Here the flaps' outer edges continue the wall's edge in one straight cut, so D plays no
        // part in this sample.
        side.Line(kKnife, -XF, g.yH, XF, g.yH);
        for (double s : {-1.0, 1.0}) {
            const Pen e = side.Mirrored(s, 1.0);
            e.Line(kKnife, g.x3, ye - 0.65 * g.A, g.x2 + 0.35 * g.A, ye);
            e.Line(kKnife, g.x2 + 0.35 * g.A, ye, g.x1, ye);
            e.Line(kKnife, g.x1, ye, x0, y0);
            e.Line(kCrease, x0, y0, x0, g.yH);
            e.Line(kKnife, x0 + 10, ye, x0 + 10, yc);
            e.Line(kKnife, px, py, XF, yRise);
            e.Line(kKnife, XF, yRise, XF, g.yH);
            e.Arc(kKnife, x0 + 15, yc, 5, 95, 180);
        }
    }
    TrayEnds(pen, g, ye);
    TrayFinish(d, pen, g);
    Lid(d, g);
}

}  // namespace

void RegisterNorloTrayLidSamples(SampleRegistry& r) {
    r.Add(15, {"FLUTE NORLO_Bottom+Lid_01", kContained}, &NorloBottomLid01);
    r.Add(17, {"FLUTE NORLO_Bottom+Lid_03", kContained}, &NorloBottomLid03);
}

}  // namespace models::corrugated
