// The easel supports that hold a board leaning back at an angle: a separate support piece
// (BoardSupport_01) and the same support cut out of the board itself (BoardSupport_02).
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

using models::fefco::kDeg;

struct Support {
    double B, C, D, E, t, dx, dy, r0, yt;
    explicit Support(const FluteInputs& in)
        : B(in.B),
          C(in.C),
          D(in.D),
          E(in.E),
          t(in.t),
          r0(in.B / 2 + 2 * in.t),
          yt(in.E + 3 * in.t) {
        const double a = in.A * kDeg, hc = in.H * std::cos(a);
        dx = std::sin(a) * hc;
        dy = std::cos(a) * hc;
    }
};

// The spine's two folds on one side, drawn before the wing's edges.
void SpineFolds(const Pen& e, const Support& s) {
    e.Line(kCrease, s.B / 2, 0, s.B / 2, s.E - s.t / 2);
    e.Line(kCrease, s.B / 2, s.E + s.D, s.B / 2, s.C);
}

// The locking tongue on one side, drawn after the wing's edges. On the separate support
// (clearEar) the ear stands up through the wing's slot with the wing's board across it: where
// it passes that board its top ends below the catch at the slot's end, so that the wing's board
// round the slot stays whole.
void Tongue(const Pen& e, const Support& s, bool clearEar) {
    const double B = s.B, D = s.D, E = s.E, t = s.t;
    if (clearEar) {
        e.Polyline(kKnife, {B / 2 - 2 * t, E + D, B / 2 - t, E + D - t, B / 2, E + D - t});
        e.Polyline(kKnife,
                   {B / 2, E + D, B / 2, E + D - 1.5 * t, B / 2 + t, E + D - 1.5 * t, s.r0, E + D});
    } else {
        e.Polyline(kKnife, {B / 2 - 2 * t, E + D, B / 2 - t, E + D - t, B / 2, E + D - t, B / 2,
                            E + D, s.r0, E + D});
    }
    // Radius D - 3t: the arc adder drops it when the tongue is too short for a rounding.
    e.Arc(kKnife, s.r0, s.yt, D - 3 * t, 0, 90);
    e.Polyline(kKnife, {(B - t) / 2, E, B / 2, E - t / 2, B / 2 + D - t, E - t / 2, B / 2 + D - t,
                        E + t / 2, B / 2 + D - 1.5 * t, E + t / 2, B / 2 + D - t, s.yt});
}

// Whether the wing's upper edge, straight from the spine's top (B/2, top) to the foot
// (B/2 + dx, foot), cuts into the tongue's ear: it does when it passes nearer the centre of the
// ear's rounding than its radius. The ear's other corners lie inside that rounding's reach.
bool UpperEdgeCutsTheEar(const Support& s, double top, double foot) {
    const double rho = s.D - 3 * s.t;
    if (!(rho > 0)) return false;
    const double nx = top - foot, ny = s.dx, n = std::hypot(nx, ny);
    if (!(n > 0)) return false;
    // Signed distance of the rounding's centre from the edge, outwards positive.
    const double d = (nx * (s.r0 - s.B / 2) + ny * (s.yt - top)) / n;
    return d > -rho;
}

// Whether the wing's upper edge, from the spine's top (B/2, top) to the foot (B/2 + dx, foot),
// itself comes nearer the centre of the ear's rounding than its radius (the line through it may
// pass the ear while the edge ends short of it: at A 0 the edge runs straight up the spine's
// fold from its top, far above the ear).
bool EdgeReachesTheEar(const Support& s, double top, double foot) {
    const double rho = s.D - 3 * s.t, ex = s.dx, ey = foot - top;
    const double qx = s.r0 - s.B / 2, qy = s.yt - top, len2 = ex * ex + ey * ey;
    if (!(rho > 0) || !(len2 > 0)) return false;
    const double u = std::clamp((qx * ex + qy * ey) / len2, 0.0, 1.0);
    return std::hypot(u * ex - qx, u * ey - qy) < rho;
}

void Epilogue(doc::CVeltranoDoc& d, const Support& s, int optimalSet) {
    models::fefco::DirectionSymbol(d, 0, (s.C + s.D + s.E) / 2, true);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    // Where the wing's upper edge, produced, meets the spine's lower edge. A horizontal upper
    // edge never meets it: the pair is then stepped by the whole support's width.
    const double off = s.C != s.dy ? s.dx * s.C / (s.C - s.dy) + s.B : s.dx + s.B;
    PutNest(n.AltV1OffsetX, off);
    PutNest(n.AltV1StepX, off);
    PutNest(n.AltV1OffsetY, s.C);
    PutNest(n.AltV1StepY, s.C);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = optimalSet;
    PutBottomTransport(d);
}

void BoardSupport01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const Support s(in);
    const double B = s.B, C = s.C, D = s.D, E = s.E, t = s.t;
    // The piece always goes to the bottom layer; the symbol follows the current layer.
    const int current = d.m_nCurrentLayer;
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    for (double side : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(side, 1.0);
        SpineFolds(e, s);
        e.Line(kKnife, B / 2, 0, B / 2 + s.dx, s.dy);
        // A low foot brings the wing's upper edge through the tongue's ear: the edge then turns
        // a board's thickness beyond the ear's top, as on the support cut out of the board.
        if (UpperEdgeCutsTheEar(s, C, s.dy) && EdgeReachesTheEar(s, C, s.dy))
            e.Polyline(kKnife, {B / 2, C, B / 2 + D, E + D, B / 2 + s.dx, s.dy});
        else
            e.Line(kKnife, B / 2, C, B / 2 + s.dx, s.dy);
        Tongue(e, s, true);
    }
    pen.Line(kCrease, t / 2 - B / 2, E, B / 2 - t / 2, E);
    pen.Line(kKnife, 2 * t - B / 2, E + D, B / 2 - 2 * t, E + D);
    pen.Line(kKnife, -B / 2, C, B / 2, C);
    pen.Line(kKnife, -B / 2, 0, B / 2, 0);
    pen.Dimension(-B / 2, E / 3, B / 2, E / 3);
    pen.Dimension(B / 2, E / 3, models::fefco::DrawnBox(d, 0).maxX, E / 3);
    pen.DimensionChainY(0.3 * B, {0, E, E + D});
    models::fefco::BottomOverallDimensions(d);
    d.m_nCurrentLayer = current;
    Epilogue(d, s, 2);
}

void BoardSupport02(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    Support s(in);
    // The spine hangs in the board between its folds at 0 and C: on a board lower than that
    // (H - F at most), its upper fold keeps the margin F below the board's top edge that the
    // lower one keeps above the bottom.
    if (!(s.C < in.H - in.F)) s.C = in.H - 2 * in.F;
    const double B = s.B, C = s.C, D = s.D, E = s.E, t = s.t, F = in.F, W = in.W, H = in.H;
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    for (double side : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(side, 1.0);
        SpineFolds(e, s);
        e.Polyline(kKnife, {B / 2, 0, B / 2 + s.dx / 2, s.dy / 2 - F, B / 2 + s.dx, s.dy - F});
        // On a low board the wing's upper edge, straight from the spine's top to the foot,
        // comes so near the spine that it cuts through the tongue's ear: it then runs out to a
        // board's thickness beyond the ear at the ear's top and turns there down to the foot.
        if (UpperEdgeCutsTheEar(s, C, s.dy - F) && EdgeReachesTheEar(s, C, s.dy - F))
            e.Polyline(kKnife, {B / 2, C, B / 2 + D, E + D, B / 2 + s.dx, s.dy - F});
        else
            e.Line(kKnife, B / 2, C, B / 2 + s.dx, s.dy - F);
        Tongue(e, s, false);
    }
    pen.Line(kCrease, t / 2 - B / 2, E, B / 2 - t / 2, E);
    pen.Line(kKnife, 2 * t - B / 2, E + D, B / 2 - 2 * t, E + D);
    // The board's outline; the spine stays joined to the board at its ends.
    pen.Line(kKnife, -W / 2, -F, W / 2, -F);
    pen.Line(kKnife, -W / 2, H - F, W / 2, H - F);
    pen.Line(kKnife, -W / 2, -F, -W / 2, H - F);
    pen.Line(kKnife, W / 2, -F, W / 2, H - F);
    pen.Dimension(-B / 2, E / 3, B / 2, E / 3);
    pen.Dimension(B / 2, E / 3, B / 2 + s.dx, E / 3);
    pen.DimensionChainY(0.3 * B, {-F, 0, E, E + D, C});
    d.AddOverallDimensions();
    Epilogue(d, s, 1);
}

}  // namespace

void RegisterBoardSupportSamples(SampleRegistry& r) {
    r.Add(10, {"FLUTE BoardSupport_01", kContained}, &BoardSupport01);
    r.Add(11, {"FLUTE BoardSupport_02", kContained}, &BoardSupport02);
}

}  // namespace models::corrugated
