// "FoldingLid_01": a one-piece tray with a folding lid, a double front wall locked into the
// base, side walls with corner tuck flaps and hooked side flaps on the lid.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

void FoldingLid01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, B = in.B, PH = in.PH, t = in.t, td = in.td;
    const double xa = L / 2 + td, xb = xa + t / 2, xs = L / 2 + H + 2 * td;
    const double xh = L / 2 + H + 3 * td, xt = xh + PH, xf = xh - PH;
    const double x12 = L / 2 + H / 2 + 2 * td, x14 = L / 2 + H / 4 + 2 * td;
    const double x34 = L / 2 + 3 * H / 4 + 2 * td;
    const double yk = W / 2 + 2 * t + td, yc = -yk, yb = yk - B;
    const double yl = W / 2 + H + 3 * t + 3 * td, ytop = yl + W + 4 * t + 2 * td;
    const double yp = yb + L / 2 + td;
    const double dh = t <= 2 ? 5.0 : t < 5 ? 6.0 : 8.0;
    const double tw0 = std::trunc(0.15 * L + 25);
    const double tw = tw0 >= 40 ? tw0 : std::trunc(0.2 * L + 20);
    const double ys = yc - L / 2 + B + t - td + tw / 2;
    const double r = PH < 20 ? 5.0 : 10.0, h10 = std::trunc(H / 10);
    const double X = 0.75 * L + W / 2 - B + 2 * t + 2 * td;
    const double T = 1.5 * W + H + PH + 6 * t + 5 * td;
    const double Y = L / 2 + W / 2 - B + 12 * t + 2 * td;
    const double yq = X <= T ? X : Y > T ? Y : T;
    double yv = yc - 2 * H - 2.5 * t - 5 * td;
    bool f = false;
    if (yc + B - yv > xa - t / 2) {
        yv = yc + B - L / 2 - td + t / 2;
        f = yc - H - 3 * t - 4 * td < yv;
        // The side wall's lower edge then runs to the knife at xb, which reaches down to the
        // front wall's upper fold only: an edge lower than 1 above it would end in the waste
        // (at or below the lower fold, open), so it is raised to 1 above it.
        if (f && yc - H - 2 * td + 1 > yv) yv = yc - H - 2 * td + 1;
    }
    const double yW1 = yc - H - t - 4 * td, yW2 = yc - H - 2 * td;  // the front wall's folds
    const double yW3 = yc - 2 * H - t - 5 * td, yW4 = yc - 2 * H - 2.5 * t - 5 * td;

    // 1: each side, the left first.
    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        e.Line(kCrease, xa, yc + B, xa, yb);
        e.Line(kCrease, xh, -W / 2, xh, yb - td);
        e.Arc(kKnife, xa, yb + dh / 2, dh / 2, 180, 360);
        e.Line(kKnife, xa - dh / 2, yb + dh / 2, xa - dh / 2, ytop);
        e.Line(kKnife, xa - dh / 2, ytop, tw / 2, ytop);
        e.Line(kCrease, tw / 2, yW1, L / 2, yW1);
        e.Line(kCrease, tw / 2, yW2, xb, yW2);
        e.Line(kCrease, xa, yb, xh, yb);
        e.Line(kCrease, xa, yc + B, xs, yc + B);
        e.Line(kKnife, tw / 2, yW1, tw / 2, yW2);
        e.Line(kCrease, 0.35 * L, yc, xb, yc);
        e.Line(kKnife, 0.15 * L, yc, 0.35 * L, yc);
        e.Line(kKnife, 0.15 * L, -W / 2, 0.35 * L, -W / 2);
        e.Line(kKnife, 0.15 * L, yc, 0.15 * L, -W / 2);
        e.Line(kKnife, 0.35 * L, yc, 0.35 * L, -W / 2);
        e.Line(kKnife, 0.15 * L + t / 2, yW4, 0.35 * L - t / 2, yW4);
        e.Line(kKnife, 0.15 * L, yW3, 0.15 * L + t / 2, yW4);
        e.Line(kKnife, 0.35 * L, yW3, 0.35 * L - t / 2, yW4);
        e.Line(kKnife, 0.35 * L, yW3, L / 2, yW3);
        e.Line(kKnife, L / 2, yW3, L / 2, yW1);
        e.Line(kKnife, L / 2, yW1, xb, yW2);
        e.Line(kKnife, xb, yW2, xb, yc);
        e.Line(kKnife, xb, yc, xa, yc + B);
        e.Line(kKnife, xs, -W / 2, xt - r, -W / 2);
        e.Arc(kKnife, xt - r, -W / 2 + r, r, 270, 360);
        e.Line(kKnife, xt, -W / 2 + r, xt, yb - td - r);
        e.Arc(kKnife, xt - r, yb - td - r, r, 0, 90);
        e.Line(kKnife, xh, yb - td, xt - r, yb - td);
        e.Line(kKnife, xs, -W / 2, xs, ys > yv ? ys : yv);
        if (ys > yv) {
            e.Line(kKnife, xs, ys, xf, ys);
            e.Line(kKnife, xf, ys, xf, yv);
            e.Line(kKnife, xf, yv, f ? xb : xa + 3.5 * t, yv);
        } else {
            e.Line(kKnife, xs, yv, f ? xb : xa + 3.5 * t, yv);
        }
        if (!f) {
            e.Line(kKnife, xa + 3.5 * t, yv, xa + 2 * t, yW2);
            e.Line(kKnife, xa + 2 * t, yW2, xb, yW2);
        }
    }
    // 2: across the centre line.
    pen.Line(kCrease, -0.15 * L, yc, 0.15 * L, yc);
    pen.Line(kCrease, -xa + dh / 2, yk, xa - dh / 2, yk);
    pen.Line(kCrease, -xa + dh / 2, yl, xa - dh / 2, yl);
    // 3: the lid's side flaps; the left one is the right one moved, not mirrored.
    // The hook's lowest point, no lower than the lid's side fold: below it the hook's slanted
    // edge would cross that fold and end on the side wall's flap.
    const double yHookFree = yp - H / 4 - 2 * t - td;
    const bool hookBelowFold = yHookFree < yb;
    const double yHook = hookBelowFold ? yb : yHookFree;
    // The hook's top corner is rounded with radius H/10 at the most; a flap whose top lies
    // lower than that above the hook (a long, narrow lid) takes what is left, the corner's arc
    // ending on the flap's top.
    const bool lowTop = yq - yp < h10 && yq > yp;
    const double rh = lowTop ? yq - yp : h10;
    if (lowTop) {
        pen.Polyline(kKnife, {xa + dh / 2, yb + dh / 2, xa + dh / 2, yq, x34, yq});
    } else {
        pen.Polyline(kKnife, {xa + dh / 2, yb + dh / 2, xa + dh / 2, yq, x34, yq, x34, yp + h10});
    }
    pen.Arc(kKnife, x34 - rh, yp + rh, rh, 270, 360);
    pen.Polyline(kKnife,
                 {x34 - rh, yp, x12, yp, x12, yp - 2 * t, x34, yp - 2 * t, xh, yHook, xh, yb - td});
    if (lowTop) {
        pen.Polyline(kKnife, {-xh, yb - td, -xh, yq, -x14, yq});
    } else {
        pen.Polyline(kKnife, {-xh, yb - td, -xh, yq, -x14, yq, -x14, yp + h10});
    }
    pen.Arc(kKnife, -x14 - rh, yp + rh, rh, 270, 360);
    if (hookBelowFold) {
        pen.Polyline(kKnife, {-x14 - rh, yp, -x12, yp, -x12, yp - 2 * t, -x14, yp - 2 * t,
                              -xa - dh / 2, yb + dh / 2});
    } else {
        pen.Polyline(kKnife, {-x14 - rh, yp, -x12, yp, -x12, yp - 2 * t, -x14, yp - 2 * t,
                              -xa - dh / 2, yHook + dh / 2, -xa - dh / 2, yb + dh / 2});
    }
    // 4: the lid's tuck flap.
    const double yTuck = ytop + PH - t;
    pen.Line(kCrease, -tw / 2, ytop - t, tw / 2, ytop - t);
    pen.Line(kKnife, -tw / 2, ytop - t, -tw / 2, yTuck - r);
    pen.Line(kKnife, tw / 2, ytop - t, tw / 2, yTuck - r);
    pen.Line(kKnife, -tw / 2 + r, yTuck, tw / 2 - r, yTuck);
    pen.Arc(kKnife, -tw / 2 + r, yTuck - r, r, 90, 180);
    pen.Arc(kKnife, tw / 2 - r, yTuck - r, r, 0, 90);
    // 5: the front wall's slots and edge.
    pen.Line(kKnife, -tw / 2, yW1, tw / 2, yW1);
    pen.Line(kKnife, -tw / 2, yW2, tw / 2, yW2);
    pen.Line(kKnife, -0.15 * L, yW3, 0.15 * L, yW3);
    // 6: dimension lines.
    pen.DimensionChainX(-0.3 * W, {-xt, -xh, -xa, xa, xh, xt});
    pen.DimensionChainY(0.3 * tw, {yW3, yW1, yW2, yc, yk, yl, ytop - t, yTuck});
    pen.DimensionChainY(L / 2 + 0.4 * H + td, {yv, yc + B, yb, yq});

    // 7: the epilogue.
    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, 0, 0, false);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    double height = box.H();
    if (0.3 * L >= tw) height = 2 * W + 3 * H + PH + 9 * t + 11 * td;
    height = std::max(height, yq - yv);
    double off = std::max(L + 2 * td - dh, L / 2 + 0.75 * H + 2 * td + tw / 2);
    if (L > off && yv > yW3) off = L;
    double column = std::max(L + 2 * H + 2 * PH + 6 * td, 2 * off);
    column = std::max({column, xh + off + tw / 2, 2 * off});
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, height);
    PutNest(n.AltV1OffsetX, off);
    PutNest(n.AltV1StepX, column);
    PutNest(n.AltV1OffsetY, yq + ytop);
    PutNest(n.AltV1StepY, -box.minY - yv);
    double off2 = std::max(L + H + 4 * td - dh / 2, L + H + 2 * td);
    double column2 = std::max(L + 2 * H + 2 * PH + 6 * td, 2 * off2);
    const double turned2 = 2 * yq;
    double upright2 = -2 * yv;
    if (turned2 + upright2 < height) upright2 = height - turned2;
    if (W + 2 * H + 3 * t + 6 * td > upright2) {
        off2 = L + H + PH + 3 * td;
        column2 = 2 * L + 2 * H + 2 * PH + 6 * td;
    }
    PutNest(n.AltV2OffsetX, off2);
    PutNest(n.AltV2StepX, column2);
    PutNest(n.AltV2OffsetY, turned2);
    PutNest(n.AltV2StepY, upright2);
    n.AlternateAlongY = 1;
    n.GapMode = 1;
    n.OptimalSet = 2;
    PutBottomTransport(d);
}

}  // namespace

void RegisterFoldingLidSamples(SampleRegistry& r) {
    r.Add(61, {"FLUTE FoldingLid_01", kContained}, &FoldingLid01);
}

}  // namespace models::corrugated
