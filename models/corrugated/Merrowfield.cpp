// "Merrowfield 0413_01": a one-piece folder with count A locking tabs on the front wall and
// matching slots on the lid's front edge, side walls with outer flaps.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// Draws the flat blank on layer 0, symmetric about x = 0: tabs, front wall, bottom, back wall, lid
// and tuck follow one another up the y axis, with the side walls left and right of the bottom. The
// panel positions come first, a mirrored loop draws the two sides, and one row plan places both
// tabs and slots. The layout hints come last because they are read from the box of what has been
// drawn.
void Merrowfield0413(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, A = in.A, B = in.B, C = in.C, t = in.t, td = in.td;
    const double xa = L / 2 + td, xb = xa + t / 2, xh = L / 2 + H + 3 * td;
    // xo - xh = xa - 1, so an outer flap folded over ends 1 short of the centre line: L = 300, H =
    // 50, td = 2 give 357 - 206 = 151 against xa = 152.
    const double xo = L + H + 4 * td - 1;
    const double yg = -W / 2 - 2 * t - td, yh = yg - H - 2 * td, y1 = W / 2 + t + td;
    const double y2 = W / 2 + H + 2 * t + 3 * td, y3 = 1.5 * W + H + 4 * t + 5 * td;
    const double ytop = y3 + H + t + td, yw = L / 2 + W / 2 + 2 * td - 1, yz = -yw;
    // The tabs: count A at the pitch L / count A about x = 0; none for a count below 1.
    const LockRowPlan tabs = LockRow(0.0, L, RowCount(in.nA), A);
    const double c0 = RowHalf(tabs);
    const double rb = B / 2 >= 10 ? 10.0 : std::trunc(B / 2);
    // Keeps at least 4 of straight edge between a tab's two rounded corners.
    const double rc = std::min(rb, A / 2 - 2);
    // At most 3/8 of A, so A / 8 or more of straight cut stays on both sides of the thumb notch: A
    // = 20 gives 7.
    const double rn = 0.375 * A >= 10 ? 10.0 : std::trunc(0.375 * A);

    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        e.Line(kCrease, xa, -W / 2 - td, xa, W / 2 + td);
        e.Line(kCrease, xh, -W / 2, xh, W / 2);
        e.Line(kCrease, c0, y3, L / 2, y3);
        e.Line(kKnife, c0, yh, xb, yh);
        e.Line(kCrease, xa, W / 2 + td, xh, W / 2 + td);
        e.Line(kKnife, xa, W / 2 + td, xb, y1);
        // The side wall's extension beside the back wall and lid may rise past the lid's front
        // crease on a long folder: the knife between them then runs up to its top edge.
        e.Line(kKnife, xb, y1, xb, yw > y3 ? yw : y3);
        e.Line(kKnife, xb, yw, xh, yw);
        e.Line(kKnife, xh, yw, xh, W / 2);
        e.Line(kCrease, xa, -W / 2 - td, xh, -W / 2 - td);
        e.Line(kKnife, xa, -W / 2 - td, xb, yg);
        // Runs down to the lower of the extension's end and the front wall's edge, so both are cut
        // free whichever is longer.
        e.Line(kKnife, xb, yg, xb, yz <= yh ? yz : yh);
        e.Line(kKnife, xb, yz, xh - 2 * t, yz);
        // The strip 2t wide cut away here is c0 + 1 long, leaving room for half the tab row.
        e.Line(kKnife, xh - 2 * t, yz, xh - 2 * t, yz + c0 + 1);
        e.Line(kKnife, xh - 2 * t, yz + c0 + 1, xh, yz + c0 + 1);
        e.Line(kKnife, xh, yz + c0 + 1, xh, -W / 2);
        e.Line(kKnife, xh, W / 2, xo, W / 2);
        // The edge stops short of the flap's lower corner, leaving a notch c0 + 1 wide for the
        // tabs.
        e.Line(kKnife, xo, W / 2, xo, yg + B + 2);
        e.Line(kKnife, xo, yg + B + 2, xo - c0 + rc - 1, yg + B + 2);
        e.Arc(kKnife, xo - c0 + rc - 1, yg + B + 2 - rc, rc, 90, 180);
        e.Line(kKnife, xo - c0 - 1, yg + B + 2 - rc, xo - c0 - 1, -W / 2);
        e.Line(kKnife, xo - c0 - 1, -W / 2, xh, -W / 2);
        e.Line(kKnife, xb, y3, L / 2, y3);
        e.Line(kKnife, L / 2, y3, L / 2, ytop);
    }
    pen.Line(kCrease, -xb, yg, xb, yg);
    pen.Line(kCrease, -xb, y1, xb, y1);
    pen.Line(kCrease, -xb, y2, xb, y2);
    pen.Line(kKnife, -L / 2, ytop, L / 2, ytop);
    for (double u : tabs.lockStarts) {
        pen.Line(kKnife, u, y3 + C, u + A, y3 + C);
        pen.Line(kKnife, u, y3, u, y3 + C);
        pen.Line(kKnife, u + A, y3, u + A, y3 + C);
        pen.Line(kKnife, u, y3, u + A / 2 - rn, y3);
        pen.Arc(kKnife, u + A / 2, y3, rn, 180, 360);
        pen.Line(kKnife, u + A / 2 + rn, y3, u + A, y3);
        pen.Line(kCrease, u, yh, u + A, yh);
        pen.Line(kKnife, u, yh, u, yh - B + rc);
        pen.Line(kKnife, u + A, yh, u + A, yh - B + rc);
        pen.Arc(kKnife, u + rc, yh - B + rc, rc, 180, 270);
        pen.Arc(kKnife, u + A - rc, yh - B + rc, rc, 270, 360);
        pen.Line(kKnife, u + rc, yh - B, u + A - rc, yh - B);
    }
    // Between neighbours the line types swap: the lid's edge is creased, the front wall's is cut.
    for (double u : tabs.gapStarts) {
        pen.Line(kCrease, u, y3, u + tabs.gapLength, y3);
        pen.Line(kKnife, u, yh, u + tabs.gapLength, yh);
    }
    pen.DimensionChainX(-0.3 * W, {-xo, -xh, -xa, xa, xh, xo});
    pen.DimensionChainY(0.3 * L, {yh - B, yh, yg, y1, y2, y3, ytop});
    pen.DimensionChainY(L / 2 + 0.8 * H + td, {yz, -W / 2 - td, W / 2 + td, yw});

    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, 0, 0, true);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    // Equals ytop - (yh - B), from the tabs' tips to the tuck's edge; it must follow any change to
    // those positions.
    const double tall = 2 * W + 3 * H + B + 7 * t + 9 * td;
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, std::max(tall, 2 * yw));
    // A copy turned half round and shifted by maxY + minY has its side extensions clear of this
    // blank's only if that sum is at least 2 yw. It may then move in to xb: maxY = 527, minY =
    // -232, yw = 133 compare 394 with 365 and take xb.
    const double off = box.maxY - yw < yw - box.minY ? xh + box.maxX : xb + box.maxX;
    PutNest(n.AltV1OffsetX, off);
    PutNest(n.AltV1StepX, off);
    PutNest(n.AltV1OffsetY, box.maxY + box.minY);
    PutNest(n.AltV1StepY, std::max(tall, 2 * yw));
    double off2 = xh + box.maxX, turned2 = W;
    // Blanks repeated at the step tall leave tall - 2 yw free between their side extensions. Where
    // that holds a flap of width W, the turned copy's flap goes there, from yw to yw + W.
    if (tall - 2 * yw >= W) {
        off2 = std::max(xb + box.maxX, 2 * xh);
        turned2 = W / 2 + yw;
    }
    PutNest(n.AltV2OffsetX, off2);
    PutNest(n.AltV2StepX, off2);
    PutNest(n.AltV2OffsetY, turned2);
    PutNest(n.AltV2StepY, tall);
    n.AlternateAlongY = 0;
    n.GapMode = 3;
    n.OptimalSet = 3;
    PutBottomTransport(d);
}

}  // namespace

void RegisterMerrowfieldSamples(SampleRegistry& r) {
    r.Add(45, {"FLUTE Merrowfield 0413_01", kContained}, &Merrowfield0413);
}

}  // namespace models::corrugated
