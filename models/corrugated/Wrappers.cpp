// "Tolmar Bartube_01", a bar tube with a hanger flap and a tapered tuck flap, and
// "BrevikBookWrapper_01", a book wrapper of a five-panel main part and a joined strip.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// The body is five rows between yBottom and yTop, from the bottom up W - 1, H - t, W + 1, H - 2t
// and W - 1 high. Both end flaps grow out of the middle row, between -e and e.
void TolmarBartube01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t;
    const double e = W / 2 + 0.5, xl = -L / 2 - H;
    const double yLo = -W / 2 - H + t - 0.5, yHi = W / 2 + H - 2 * t + 0.5;
    const double yBottom = -1.5 * W - H + t + 0.5, yTop = 1.5 * W + H - 2 * t - 0.5;
    pen.Line(kPerforation, xl + 1, -e, xl + 1, e);
    pen.Line(kPerforation, -L / 2, -e, -L / 2, e);
    // Seven cut-creases 3 apart up to the end fold; the count bounds the loop whatever L is.
    double u = L / 2 - 18;
    for (int k = 0; k < 7 && u <= L / 2; ++k, u += 3) pen.Line(kCutCrease, u, -e, u, e);
    pen.Line(kCutCrease, -L / 2, yLo, L / 2, yLo);
    pen.Line(kCutCrease, -L / 2, -e, L / 2 - 18, -e);
    // The last 18 of both long folds is cut instead of creased, which frees the strip with the
    // seven cut-creases from the rows above and below it.
    pen.Line(kKnife, L / 2 - 18, -e, L / 2, -e);
    pen.Line(kCutCrease, -L / 2, e, L / 2 - 18, e);
    pen.Line(kKnife, L / 2 - 18, e, L / 2, e);
    pen.Line(kCutCrease, -L / 2, yHi, L / 2, yHi);
    pen.Line(kKnife, -L / 2, -e, xl - 79, -e);
    pen.Line(kKnife, -L / 2, e, xl - 79, e);
    pen.Line(kKnife, xl - 79, -e, xl - 79, e);
    pen.Line(kPerforation, xl + 1, -e, xl - 19, -10);
    // The arc is the left half of a circle of radius 10, so the straight line after it has to
    // close the hole. The slanted perforations end at that line's two ends.
    pen.Arc(kKnife, xl - 19, 0, 10, 90, 270);
    pen.Line(kKnife, xl - 19, -10, xl - 19, 10);
    pen.Line(kPerforation, xl + 1, e, xl - 19, 10);
    pen.Line(kKnife, L / 2, -e, L / 2 + 119, -W / 2 + 5.5);
    pen.Line(kKnife, L / 2 + 119, W / 2 - 5.5, L / 2 + 119, -W / 2 + 5.5);
    pen.Line(kKnife, L / 2 + 119, W / 2 - 5.5, L / 2, e);
    // Each line has to end on the slanted sides, which come in by 6 over the length of 119: at v =
    // 42 it is 6 * 42 / 119 = 2.12 shorter at either end.
    for (double v : {3.0, 21.0, 24.0, 27.0, 30.0, 33.0, 36.0, 39.0, 42.0})
        pen.Line(kCutCrease, L / 2 + v, -e + 6 * v / 119, L / 2 + v, e - 6 * v / 119);
    pen.Line(kKnife, -L / 2, -e, -L / 2, yBottom);
    pen.Line(kKnife, -L / 2, yBottom, L / 2, yBottom);
    pen.Line(kKnife, L / 2, -e, L / 2, yBottom);
    pen.Line(kKnife, -L / 2, e, -L / 2, yTop);
    pen.Line(kKnife, -L / 2, yTop, L / 2, yTop);
    pen.Line(kKnife, L / 2, e, L / 2, yTop);
    d.RecalcLayerExtents();
    pen.DimensionChainX(-0.3 * W, {xl - 79, xl + 1, -L / 2, L / 2, L / 2 + 119});
    pen.DimensionChainY(0.3 * L, {yBottom, yLo, -e, e, yHi, yTop});
    // Runs from the arc to its centre: 5 * sqrt(2) in both directions is 10 along the diagonal,
    // the hole's radius.
    pen.Dimension(xl - 19 - 5 * std::sqrt(2.0), 5 * std::sqrt(2.0), xl - 19, 0);

    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, 0, 0, false);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    // A copy turned by 180 degrees about the origin spans -maxX to -minX, so a shift of 2 * maxX
    // sets it against the right edge.
    PutNest(n.AltV1OffsetX, 2 * box.maxX);
    PutNest(n.AltV1StepX, -2 * box.minX);
    PutNest(n.AltV1OffsetY, box.maxY + box.minY);
    PutNest(n.AltV1StepY, box.H());
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV2OffsetX, L);
    // Keeps offset plus step from falling below the box's width, L + H + 198. With L = 200 and H =
    // 50 the width is 448 and the step 248; with L = 400 the step is L.
    PutNest(n.AltV2StepX, std::max(L, box.W() - L));
    PutNest(n.AltV2OffsetY, W / 2 + box.maxY + 0.5);
    PutNest(n.AltV2StepY, W + box.H() + 1);
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 1;
    PutBottomTransport(d);
}

void BrevikBookWrapper01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, A = in.A, t = in.t, fa = in.fa;
    const double xa = L / 2 + A + fa / 2, xl = -xa, xr = xa + W;
    const double yA = W + H + 2 * t + 2 * fa, g = L / 2 - W / 2 - A + fa / 2;
    const double y2 = g - L / 2 - fa / 2, y1 = y2 - H - fa, y3 = g + L / 2 + fa / 2;
    const double y4 = y3 + H + fa;
    // The strip first reaches at least as far as the main part and at least 10 t past its
    // outermost creases. Its two end panels should add up to L + fa, which makes the length full;
    // a surplus ex is taken off one end only, the one farther from the creases' centre g. With L =
    // 200, W = 240, H = 30, A = 20, t = 3 and fa = 2, g is -39 and the reach -280 to 280; full is
    // 468, so ye drops to 188.
    const double q1 = std::max(yA, y4 + 10 * t), q2 = std::min(-yA, y1 - 10 * t);
    const double full = 2 * L + 2 * H + 4 * fa, ex = q1 - q2 - full;
    double ys = q2, ye = q1;
    if (ex > 0 && g > 0) ys = q1 - full;
    if (ex > 0 && !(g > 0)) ye = q2 + full;
    const double c1 = W / 2 + fa / 2, c2 = W / 2 + H + 2 * t + 1.5 * fa;
    pen.Line(kKnife, xl, -yA, xl, yA);
    pen.Line(kKnife, xr, ys, xr, ye);
    // This line is the main part's right edge and the strip's left edge at once, so it runs to
    // whichever reaches farther. The gap from -W / 4 to W / 4 is what holds the two together.
    pen.Line(kKnife, xa, std::min(ys, -yA), xa, -W / 4);
    pen.Line(kKnife, xa, W / 4, xa, std::max(ye, yA));
    pen.Line(kCrease, xl, -c1, xa, -c1);
    pen.Line(kCrease, xl, -c2, xa, -c2);
    pen.Line(kCrease, xl, c1, xa, c1);
    pen.Line(kCrease, xl, c2, xa, c2);
    pen.Line(kKnife, xl, -yA, xa, -yA);
    pen.Line(kKnife, xl, yA, xa, yA);
    for (double y : {y1, y2, y3, y4}) pen.Line(kCrease, xa, y, xr, y);
    pen.Line(kKnife, xa, ys, xr, ys);
    pen.Line(kKnife, xa, ye, xr, ye);
    pen.Line(kCrease, L / 2 + fa / 2, -W / 4, L / 2 + fa / 2, W / 4);
    pen.Line(kKnife, L / 2 + fa / 2, -W / 4, xa + W / 4, -W / 4);
    pen.Line(kKnife, L / 2 + fa / 2, W / 4, xa + 0.75 * W, W / 4);
    pen.Line(kCutCrease, xa + W / 4, -W / 4, xa + 0.75 * W, W / 4);
    d.RecalcLayerExtents();
    pen.Dimension(xl, -0.3 * W, xa, -0.3 * W);
    pen.Dimension(xa, -3 * W / 8 - A, xr, -3 * W / 8 - A);
    pen.DimensionChainY(0.3 * L, {-yA, -c2, -c1, c1, c2, yA});
    pen.DimensionChainY(xa + 7 * W / 8, {ys, y1, y2, y3, y4, ye});

    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, 0, 0, true);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    // Where the strip stands out above the main part, a turned copy can interlock: its main part
    // rests on this strip and its strip on this main part, at yA + ye instead of 2 * ye. toUpright
    // does the same at the lower end.
    const double toTurned = ye > yA ? yA + ye : 2 * box.maxY;
    const double toUpright = ys < -yA ? yA - ys : -2 * box.minY;
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV1OffsetX, box.maxX + box.minX);
    PutNest(n.AltV1StepX, box.W());
    PutNest(n.AltV1OffsetY, toTurned);
    PutNest(n.AltV1StepY, toUpright);
    PutNest(n.AltV2OffsetX, box.maxX + box.minX);
    PutNest(n.AltV2StepX, box.maxX + box.minX);
    PutNest(n.AltV2OffsetY, toTurned);
    PutNest(n.AltV2StepY, toUpright);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 2;
    PutBottomTransport(d);
}

}  // namespace

void RegisterWrapperSamples(SampleRegistry& r) {
    r.Add(24, {"FLUTE BrevikBookWrapper_01", kContained}, &BrevikBookWrapper01);
    r.Add(44, {"FLUTE Tolmar Bartube_01", kContained}, &TolmarBartube01);
}

}  // namespace models::corrugated
