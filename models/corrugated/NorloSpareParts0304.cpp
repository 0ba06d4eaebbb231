// "NORLO_SpareParts_03" and "_04": a one-piece box with end walls and end flaps, a front wall,
// a back wall carrying a lid with a tuck flap, and corner flaps on the front and back walls;
// the end creases stop at half-circle reliefs sized by the flute.
#include <algorithm>
#include <cmath>
#include <string>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/corrugated/NorloShared.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// Draws the whole blank on layer 0, with x and y measured from the centre of the base. Every
// coordinate is worked out first, s04 choosing between the two samples' formulas. A loop then
// draws the parts on either side as one half and its mirror image, and the lines that cross the
// centre line follow. Dimensions and nesting figures come last, because the nesting reads a box
// taken once the drawing is complete. The two sample functions differ just in the switch they
// pass, and are reached from outside through the registered pointers.
void Draw(doc::CVeltranoDoc& d, bool s04) {
    const FluteInputs in(d);
    const double G = ReliefDiameter(doc::ModelParams(d).Flute, s04 ? 6 : 4);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, B = in.B, C = in.C, t = in.t, td = in.td;
    const double xa = L / 2 - t / 2, xs = xa - B, xr = xs + G / 2 - 1;
    const double xw = L / 2 + H - B - 1.5 * t, xq = xw + 30;
    const double xl = s04 ? xa : xa + in.THK;
    const double yb = s04 ? (W - B - t) / 2 : W / 2 - t;
    const double yf = s04 ? W / 2 + H - 1.5 * B - 1.5 * t : W / 2 + H - B - 2 * t;
    const double yk = s04 ? W / 2 + H - B / 2 - 1.5 * t : W / 2 + H - 2 * t;
    const double yl = s04 ? 1.5 * W + H - B / 2 - 2.5 * t : 1.5 * W + H - 3 * t;
    // h is the height at which the crease at xs meets the relief. The arc's centre lies g2 - 1 to
    // the right of xs, so the half chord is sqrt(G - 1): with G = 10 the radius is 5, the centre 4
    // away and h = 3.
    const double yt = yl + C, h = std::sqrt(std::max(G - 1, 0.0)), g2 = G / 2;
    // In both samples a front and a back flap together stay t short of the distance 2 * yb between
    // the two wall creases. The second limit keeps a flap from reaching past the end flap's crease
    // (04) or outer edge (03).
    const double P =
        s04 ? std::min(xs + (W - B - 2 * t) / 2, xw) : std::min(xs + (W - 3 * t) / 2, xq);
    // Sample 04's corner flaps: their outer edges turned by 10 degrees and cut at x = P, the back
    // one about the lid's corner so that it still ends on the shortened arc.
    const double yFront = -(yf - td) + (P - xs - td) * TanDeg(10.0);
    // At 260 degrees the arc's tangent falls by exactly 10 degrees, so the slanted edge through
    // this point leaves the arc without a kink.
    const double rb = B + td, ex = xa + td + rb * CosDeg(260.0), ey = yk + rb * SinDeg(260.0);
    const double yBack = ey - (P - ex) * TanDeg(10.0);

    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        e.Line(kCutCrease, xa, -(yb - g2), xa, yb - g2);
        e.Line(kCutCrease, xw, -(yb - g2), xw, yb - g2);
        e.Arc(kKnife, xr, -yb, g2, 90, 270);
        e.Line(kKnife, xr, -(yb + g2), P, -(yb + g2));
        if (!s04) {
            // Down to the outer edge, so that the cut stays closed whatever td is.
            e.Line(kKnife, P, -(yb + g2), P, -(yf - td));
            e.Line(kKnife, P, -(yf - td), xs + td, -(yf - td));
        } else {
            e.Line(kKnife, P, -(yb + g2), P, yFront);
            e.Line(kKnife, P, yFront, xs + td, -(yf - td));
        }
        e.Line(kKnife, xs + td, -(yf - td), xs, -yf);
        e.Line(kCrease, xs, -yf, xs, -(yb + h));
        e.Arc(kKnife, xr, yb, g2, 90, 270);
        e.Line(kKnife, xr, yb + g2, P, yb + g2);
        if (!s04) {
            e.Line(kKnife, P, yb + g2, P, yf - td);
            e.Line(kKnife, P, yf - td, xa + td, yf - td);
            // yk is yf + B in both samples, so this arc ends at yf - td, where the straight flap
            // edge arrives.
            e.Arc(kKnife, xa + td, yk, rb, 180, 270);
        } else {
            e.Line(kKnife, P, yb + g2, P, yBack);
            e.Line(kKnife, P, yBack, ex, ey);
            e.Arc(kKnife, xa + td, yk, rb, 180, 260);
        }
        e.Line(kCrease, xs, yk, xs, yb + h);
        // The end flap's two corners differ: a 45 degree cut of 2.5 * t here, and on the other
        // side a 12 degree taper that takes off about 6.4 over the flap's 30.
        e.Line(kKnife, xr, -(yb - g2), xq - 2.5 * t, -(yb - g2));
        e.Line(kKnife, xq - 2.5 * t, -(yb - g2), xq, -(yb - g2 - 2.5 * t));
        e.Line(kKnife, xq, -(yb - g2 - 2.5 * t), xq, yb - g2 - 30 * TanDeg(12.0));
        e.Line(kKnife, xq, yb - g2 - 30 * TanDeg(12.0), xw, yb - g2);
        e.Line(kKnife, xw, yb - g2, xr, yb - g2);
        e.Line(kKnife, xs, yk, xl, yk + t / 2);
        e.Line(kKnife, xl, yk + t / 2, xl, yl);
        e.Line(kKnife, xl, yl, xl - 4 * t / 3, yt);
    }
    pen.Line(kCutCrease, -(xs - 1), yb, xs - 1, yb);
    pen.Line(kCutCrease, -(xs - 1), -yb, xs - 1, -yb);
    pen.Line(kKnife, -xs, -yf, xs, -yf);
    pen.Line(kCutCrease, -xs, yk, xs, yk);
    pen.Line(kCutCrease, -xl, yl, xl, yl);
    pen.Line(kKnife, -(xl - 4 * t / 3), yt, xl - 4 * t / 3, yt);
    pen.DimensionChainX(-0.3 * W, {-xq, -xw, -xa, xa, xw, xq});
    pen.DimensionChainY(0.3 * L, {-yf, -yb, yb, yk, yl, yt});
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, true);

    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    const double turnedX = std::max(xl + box.maxX, 2 * P);
    models::fefco::AltVector v2{xl + box.maxX, xl + box.maxX, 2 * (yf - td), 4 * (yf - td)};
    if (s04) {
        // The turned blank's slanted flap edges run parallel to this one's, and this offset puts
        // facing edges on one line. If the pitch exceeds 2 * P by 20, the blanks can move about
        // 3.5 closer.
        const double dd = (xa + box.maxX - 2 * P) * TanDeg(10.0);
        v2.offsetY = 2 * yBack - dd;
        v2.stepY = std::max(2 * yBack - 2 * yFront - 2 * dd, box.H());
    }
    models::fefco::PutAltVectors(doc::NestingOf(d, doc::layer::Bottom),
                                 {turnedX, turnedX, box.maxY + box.minY, box.H()}, v2);
    PutBackTurnedColumn(n, box, 2);
    PutBottomTransport(d);
}

void NorloSpareParts03(doc::CVeltranoDoc& d) {
    Draw(d, false);
}
void NorloSpareParts04(doc::CVeltranoDoc& d) {
    Draw(d, true);
}

}  // namespace

void RegisterNorloSpareParts0304Samples(SampleRegistry& r) {
    r.Add(20, {"FLUTE NORLO_SpareParts_03", kContained}, &NorloSpareParts03);
    r.Add(21, {"FLUTE NORLO_SpareParts_04", kContained}, &NorloSpareParts04);
}

}  // namespace models::corrugated
