// "Elmsgard NORLO_TuckLid_04": a one-piece box with a folded front wall whose inner leaf locks
// with tabs into slots at the base's front crease, end walls with side flaps, a back wall, and a
// lid with angled side flaps and a tuck flap with rounded corners.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/corrugated/NorloShared.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// Derives every coordinate of the blank from the dialog inputs, then draws it about x = 0 with the
// centre lines first, the slot row next and one half drawn twice through a mirrored pen. The y
// values form a chain from the inner leaf's tabbed edge ye up to the tuck flap's edge y4, each
// built on its neighbour, so changing one moves everything beyond it. The nesting and transport
// values come last because they are measured from what has been drawn on layer 0.
void TuckLid04(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const std::string flute = doc::ModelParams(d).Flute;
    const double L = in.L, W = in.W, H = in.H, B = in.B, C = in.C, t = in.t, td = in.td;
    // Closing 1 would read a lock count and length that the corrugated dialog never fills
    // (values another model left in the document): it is drawn as closing 0, like any value but
    // 2.
    const int closing = in.closing == 2 ? 2 : 0;
    // r0 is the distance from a slot's side to where its end arc, of radius t, crosses the crease
    // line td below the arc's centre: t = 5 and td = 3 give 5 - 4 = 1. The max keeps the root real
    // when td exceeds t.
    const double P = B + t + td, r0 = t - std::sqrt(std::max(0.0, t * t - td * td));
    const double xh = (L + t) / 2, x1 = xh + t, x2 = x1 + H + t - td;
    const double y0 = -W / 2 - P, y1 = W / 2 + 1.5 * t, ym = y0 - H, yi = ym - B - 2 * td;
    const double ye = yi - H + td, y2 = y1 + H + t, y3 = y2 + (y1 - y0) + t, y4 = y3 + C;
    const double R = C < 20 ? 5.0 : C < 50 ? 10.0 : 15.0, rB = B + t;
    double xD = xh + in.D;
    // The lid's side flaps stay below W in reach, which keeps the root for hW real, and leave R
    // for the corner.
    xD = std::min(xD, xh + 0.9 * W);
    xD = std::min(xD, xh + W - R);
    const double hW = std::sqrt(std::max(0.0, W * W - (xD - xh) * (xD - xh)));
    double beta = 10;
    const double slant = std::atan((W - hW) / (xD - xh)) / models::fefco::kDeg;
    // The far edge slopes by at least 10 degrees, more on a long flap: a reach of 0.6 W gives hW =
    // 0.8 W and atan(0.2 / 0.6), about 18.4 degrees.
    if (slant > 10) beta = slant;
    // The offsets from here to f2 place each rounded corner so that its arc meets the sloping edge
    // as a tangent.
    const double c1 = R * CosDeg(10), s1 = R * SinDeg(10);
    const double d1 = xD - xh - R + s1, e1 = d1 * TanDeg(10), f1 = e1 + c1;
    const double c2 = R * std::cos(beta * models::fefco::kDeg);
    const double s2 = R * std::sin(beta * models::fefco::kDeg);
    const double d2 = xD - xh - R + s2, e2 = d2 * std::tan(beta * models::fefco::kDeg);
    const double f2 = e2 + c2;
    const LockSlots row = LockSlots::Along(L, in.nA);
    const double sA = row.s, eA = row.e, u = t + td;
    // The front crease overruns each slot's rounded end by r0; without slots (no count, or
    // slots narrower than 1 mm) its pieces meet end to end instead of lying on each other.
    const double ov = row.slots.empty() ? 0.0 : r0;
    // g is the tangent length from the corner between the lid's side and the 10 degree edge to the
    // relief circle. The corner measures 100 degrees, hence fl / 2 times tan 40.
    const double fl = ReliefDiameter(flute, 4), g = fl / 2 * TanDeg(40);
    const double gc = g * CosDeg(10), gs = g * SinDeg(10) + g;

    double yF = ye - u;
    bool shortFlap = false;
    const double Oc = closing == 2 ? in.O : 0.0;
    // Opposite flaps may each take at most half of L, less Oc, from their crease at y0 + B. With H
    // = 100, B = 15, t = td = 3, L = 300 and Oc = 0, yF rises from y0 - 224 to y0 - 135. That is
    // above yi - 6t = y0 - 139, so the flap counts as short and is cut back further to ym = y0 -
    // 100. With L = 400 it ends at y0 - 185 and keeps the long shape.
    if (y0 + B - L / 2 + Oc > yF) {
        yF = y0 + B - L / 2 + Oc;
        shortFlap = yi - 6 * t < yF;
        if (yF < ym && yi - 6 * t < yF) yF = ym;
    }
    double yG = y2 - fl / 2;
    // The back flaps get the same limit of L / 2, measured from their crease at y1 - B.
    if (L / 2 < yG - y1 + B) yG = y1 - B + L / 2;

    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    if (closing == 0) {
        pen.Line(kCrease, B - x1, yi, x1 - B, yi);
        pen.Line(kCrease, -x1 - t / 2, ym, x1 + t / 2, ym);
    }
    pen.Line(kCrease, -x1 - t / 2, y1, x1 + t / 2, y1);
    pen.Line(kCrease, -xh, y2, xh, y2);
    pen.Line(kCrease, -xh, y3, xh, y3);
    pen.Line(kKnife, R - xh, y4, xh - R, y4);
    const double yb = y2 + g + f1, yf = y3 - P - t - f2;
    pen.Arc(kKnife, R - xD, yb, R, 180, 260);
    pen.Arc(kKnife, xD - R, yb, R, 280, 360);
    pen.Arc(kKnife, R - xD, yf, R, 90 + beta, 180);
    pen.Arc(kKnife, xD - R, yf, R, 0, 90 - beta);

    for (double a : row.slots) {
        pen.Line(kKnife, a + t, y0 + td - t, a + sA - t, y0 + td - t);
        pen.Line(kKnife, a, y0 + P, a + sA, y0 + P);
        pen.Line(kKnife, a, y0 + td, a, y0 + 4 * t);
        pen.Line(kKnife, a + sA, y0 + td, a + sA, y0 + 4 * t);
        pen.Arc(kKnife, a + t, y0 + td, t, 180, 270);
        pen.Arc(kKnife, a + sA - t, y0 + td, t, 270, 360);
        // The tab takes its position and width from the same row entry as the slot, so the two
        // line up when the wall is folded. Its sides slope in by B over the depth u.
        pen.Line(kKnife, a, ye, a + B, ye - u);
        pen.Line(kKnife, a + B, ye - u, a + sA - B, ye - u);
        pen.Line(kKnife, a + sA - B, ye - u, a + sA, ye);
    }
    for (double h : row.gaps) {
        pen.Line(kCrease, h - ov, y0, h + row.p - sA + ov, y0);
        pen.Line(kKnife, h, ye, h + row.p - sA, ye);
    }

    // hq and wq are the height and width of an edge leaning 5 degrees, fitted between the 2t arc
    // at the wall and the rB arc at the flap's lower edge. Both arcs end at matching angles (5 and
    // 185), so the outline has no kink.
    const double hq = ym - yF - (2 * t + rB) + (2 * t + rB) * SinDeg(5);
    const double wq = hq * TanDeg(5), xq = x1 + t / 2 + 2 * t * SinDeg(85);
    const double xr = xq + wq + rB * SinDeg(85), yq = ym - 2 * t * (1 - SinDeg(5));
    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        e.Line(kCrease, eA - ov, y0, x1 + t / 2, y0);
        e.Line(kKnife, eA, ye, x1 - B - rB, ye);
        e.Line(kKnife, x1 - B, ye + rB, x1 - B, yi);
        e.Arc(kKnife, x1 - B - rB, ye + rB, rB, 270, 360);
        e.Line(kKnife, x1 - B, yi, x1 + t / 2, ym);
        e.Line(kKnife, x1 + t / 2, ym, x1 + t / 2, y0);
        e.Line(kKnife, x1 + t / 2, y0, x1, y0 + B);
        e.Line(kKnife, x1 + t / 2, yG, x2 - rB, yG);
        e.Line(kKnife, x2, yG - rB, x2, y0 + B + t / 2);
        e.Arc(kKnife, x2 - rB, yG - rB, rB, 0, 90);
        // The front flap is t narrower than the end wall; this slanted step straddles the crease
        // at y0 + B, which therefore ends at its midpoint, x2 - t / 2.
        e.Line(kKnife, x2, y0 + B + t / 2, x2 - t, y0 + B - t / 2);
        e.Line(kKnife, x2 - t, yF + rB, x2 - t, y0 + B - t / 2);
        // A short flap ends above the leaning edge and its arcs, so its lower edge runs straight
        // to the wall's side.
        if (shortFlap)
            e.Line(kKnife, x2 - t - rB, yF, x1 + t / 2, yF);
        else
            e.Line(kKnife, x2 - t - rB, yF, xr, yF);
        e.Arc(kKnife, x2 - t - rB, yF + rB, rB, 270, 360);
        if (!shortFlap) {
            e.Arc(kKnife, x1 + t / 2, ym - 2 * t, 2 * t, 5, 90);
            e.Line(kKnife, xq, yq, xq + wq, yq - hq);
            e.Arc(kKnife, xr, yF + rB, rB, 185, 270);
        }
        e.Line(kCrease, x1, y0 + B, x1, y1 - B);
        e.Line(kCrease, x1, y0 + B, x2 - t / 2, y0 + B);
        e.Line(kCrease, x1, y1 - B, x2, y1 - B);
        e.Line(kKnife, x1, y1 - B, x1 + t / 2, y1);
        e.Line(kKnife, x1 + t / 2, y1, x1 + t / 2, y2 - fl / 2);
        e.Arc(kKnife, xh + fl / 2, y2, fl / 2, 100, 270);
        e.Line(kKnife, x1 + t / 2, y2 - fl / 2, xh + fl / 2, y2 - fl / 2);
        e.Arc(kKnife, xh - R, y4 - R, R, 0, 90);
        e.Line(kKnife, xh, y4 - R, xh, y3 - P - t);
        e.Line(kCrease, xh, y2, xh, y3 - P - t);
        e.Line(kKnife, xh + gc, y2 + gs, xh + d1, y2 + g + e1);
        e.Line(kKnife, xh, y3 - P - t, xh + d2, y3 - P - t - e2);
        e.Line(kKnife, xD, yb, xD, yf);
    }

    pen.DimensionChainX(y0 + W / 5, {-x2, -x1, x1, x2});
    pen.DimensionChainY(0.3 * L, {ye, yi, ym, y0, y1, y2, y3, y4});
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, true);

    doc::NestingData nest(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(nest.PitchX, box.W());
    PutNest(nest.PitchY, box.H());
    // The column steps are left as they were.
    for (auto [ox, oy, sy] :
         {std::tuple{&nest.AltV1OffsetX, &nest.AltV1OffsetY, &nest.AltV1StepY},
          std::tuple{&nest.AltV2OffsetX, &nest.AltV2OffsetY, &nest.AltV2StepY}}) {
        PutNest(*ox, 0.0);
        // A blank turned by 180 degrees spans -maxY to -minY, so 2 maxY sets it edge to edge on
        // the upright one, and -2 minY more brings the next upright one. With minY = -400 and maxY
        // = 600, the turned blank shifted by 1200 covers 600 to 1600, and the next upright one, at
        // 2000, starts at 1600.
        PutNest(*oy, 2 * box.maxY);
        PutNest(*sy, -2 * box.minY);
    }
    nest.AlternateAlongY = 1;
    nest.GapMode = 0;
    nest.OptimalSet = 2;
    PutBottomTransport(d);
}

}  // namespace

void RegisterNorloTuckLid04Samples(SampleRegistry& r) {
    r.Add(52, {"FLUTE Elmsgard NORLO_TuckLid_04", kExact}, &TuckLid04);
}

}  // namespace models::corrugated
