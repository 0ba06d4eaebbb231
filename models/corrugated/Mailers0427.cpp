// The one-piece folding mailers "0427" and "0427 v2": bottom, front and rear walls, lid and
// tuck, double side walls with end flaps, rounded tuck ears, windows and one of three closures.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

using models::fefco::AsinDeg;

struct EndFlapEdge {
    double xE = 0;
    bool narrow = false;
};

// The outer edge of a pair of end flaps that may reach `room`: bevelled at x6 + 1.5t when there
// is room for it, else cut straight at the room (and never beyond x4 - 1 when that is narrow).
EndFlapEdge FlapEdge(double room, double x4, double x6, double t) {
    EndFlapEdge e;
    e.xE = x6 + 1.5 * t;
    if (room < e.xE) {
        e.xE = room;
        e.narrow = x4 + 1.5 * t > e.xE;
        if (e.narrow && x4 - 1 < e.xE) e.xE = x4 - 1;
    }
    return e;
}

void Mailer(doc::CVeltranoDoc& d, bool v2) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    // On a board typed thinner than its flute's outer layers the board less those layers is taken
    // as nothing: below nothing, the linings would reach past the creases into the walls' boards.
    const double L = in.L, W = in.W, H = in.H, t = in.t, THK = in.THK, td = std::max(in.td, 0.0);
    const double B = in.B;
    const double M = in.M, O = in.O, PH = in.PH, PL = in.PL;
    // A lock type outside the list (a damaged file) is drawn as no lock, so that the tuck
    // keeps its edge.
    const int closing = in.closing >= 0 && in.closing <= 2 ? in.closing : 0;

    const double yF = -W / 2 - td, yR = W / 2 + td, yL = yR + H + 2 * td;
    const double yT = yL + W + 2 * td + t, yE = yF - H - td + B, yTop = yT + H + td;
    const double xB = L / 2 + t + td, x2 = xB + t, x3 = x2 + B, x4 = x3 + H + 2 * td - B;
    const double x5 = x4 + 2 * t + td + B - THK, x6 = x5 + H + td - B;
    const double hT = H + td;
    // The side walls reach half a board past the front and rear walls' creases, over those
    // walls' ends; the rim along their tops, folded in over the walls' ends, starts on the
    // creases, so that it lies inside those walls rather than in their boards (0.17 of a board
    // on 0.53 mm at 234 x 225 x 104).
    const double r = hT - B >= 40 ? 10.0 : hT - B >= 15 ? 5.0 : 3.0;
    const double a = std::sqrt((hT - r) * (hT - r) - (td + r + B) * (td + r + B));
    const double beta = AsinDeg((td + r + B) / (hT - r));
    const EndFlapEdge front = FlapEdge(W / 2 + xB, x4, x6, t);
    const EndFlapEdge rear = v2 ? FlapEdge(x2 + W, x4, x6, t) : front;
    const double xE = front.xE, xE2 = rear.xE;
    const double yFlap = yL - B - td;  // top edge of the rear end flaps

    const LockRowPlan locks = closing == 1 ? LockRow(0.0, L, RowCount(in.nB), PL) : LockRowPlan{};
    const double pHi = RowHalf(locks);
    const LockRowPlan windows = LockRow(0.0, W, RowCount(in.nA), M);
    const double wLo = -RowHalf(windows), wHi = RowHalf(windows);

    // 1 to 3: the long creases and edges.
    if (closing == 0 || closing == 2) pen.Line(kCrease, -xB, yF, xB, yF);
    pen.Line(kCrease, -x2, yR, x2, yR);
    pen.Line(kCrease, -x3, yL, x3, yL);
    pen.Line(kCrease, -x3, yT, x3, yT);
    pen.Line(kKnife, -xE, yE, xE, yE);
    if (closing == 0) pen.Line(kKnife, -x2, yTop, x2, yTop);
    if (closing == 2) pen.Arc(kKnife, 0, yTop, O, 180, 360);
    // 4: the locks, slots in the front crease and tongues on the tuck.
    if (closing == 1) {
        const double yc = yTop - THK, ys = yF - 2 * t + THK;
        for (double s : locks.lockStarts) {
            pen.Line(kKnife, s, yF, s, ys);
            pen.Line(kKnife, s, ys, s + PL, ys);
            pen.Line(kKnife, s + PL, yF, s + PL, ys);
            pen.Arc(kKnife, s + PL / 2, ys, O, 0, 180);
            pen.Line(kKnife, s, yc + PH - r, s, yc - PH);
            pen.Arc(kKnife, s + r, yc + PH - r, r, 90, 180);
            pen.Line(kKnife, s + r, yc + PH, s + PL - r, yc + PH);
            pen.Arc(kKnife, s + PL - r, yc + PH - r, r, 0, 90);
            pen.Line(kKnife, s + PL, yc + PH - r, s + PL, yc - PH);
            pen.Line(kCrease, s, yc, s + PL, yc);
            pen.Line(kCrease, s, yc - PH, s + PL, yc - PH);
        }
        for (double g : locks.gapStarts) {
            pen.Line(kCrease, g, yF, g + locks.gapLength, yF);
            pen.Line(kKnife, g, yTop, g + locks.gapLength, yTop);
        }
    }
    // 5: each end, left first.
    double xF = 0;
    for (double k : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(k, 1.0);
        for (double w : windows.lockStarts) {
            e.Line(kKnife, L / 2, w + M, L / 2, w);
            e.Line(kKnife, x3, w + M, x3, w);
            e.Line(kKnife, L / 2, w + M, x3, w + M);
            e.Line(kKnife, L / 2, w, x3, w);
            e.Polyline(kKnife,
                       {x6, w + M, x6 + 1.5 * t, w + M - t / 2, x6 + 1.5 * t, w + t / 2, x6, w});
        }
        for (double u : windows.gapStarts) {
            e.Line(kCrease, x3, u, x3, u + windows.gapLength);
            e.Line(kKnife, x6, u, x6, u + windows.gapLength);
        }
        if (closing == 1) e.Line(kCrease, pHi, yF, xB, yF);
        e.Line(kCrease, xB, yE, xB, yF);
        e.Line(kCrease, x4, yF, x4, yR);
        e.Line(kCrease, x5, yF + td, x5, yR - td);
        e.Line(kCrease, x2, yR, x2, yFlap);
        e.Line(kCrease, x2, yT + B + td, x2, yTop);
        e.Line(kCrease, x3, yF - t / 2, x3, wLo);
        e.Line(kCrease, x3, wHi, x3, yR + t / 2);
        e.Line(kKnife, x3, yL, x2, yFlap);
        e.Line(kKnife, x2, yFlap, xE2, yFlap);
        if (v2) {
            // The rear flap folds double along xm and xm2, two creases apart by the board less
            // its outer layers as typed, so that they stay two on the thinnest board.
            const double xm = (xE2 + x2) / 2, xm2 = xm + 2 * in.td;
            const double xq = x4 - 3 * t < xm && xm < x4 ? xm : x4;
            if (rear.narrow) {
                e.Line(kKnife, xE2, yFlap, xE2, yR + t / 2);
                e.Line(kCrease, xm, yFlap, xm, yR + t / 2);
                e.Line(kCrease, xm2, yFlap, xm2, yR + t / 2);
            } else {
                e.Polyline(kKnife, {xE2, yFlap, xE2, yR + 3.5 * t, xq, yR + 2 * t, xq, yR + t / 2});
                for (double x : {xm, xm2})
                    e.Line(kCrease, x, yFlap, x,
                           x < xq ? yR + t / 2 : yR + 2 * t + (x - xq) * 1.5 * t / (xE2 - xq));
            }
            if (front.narrow)
                e.Line(kKnife, xE, yE, xE, yF - t / 2);
            else
                e.Polyline(kKnife, {xE, yE, xE, yF - 3.5 * t, x4, yF - 2 * t, x4, yF - t / 2});
        } else if (front.narrow) {
            e.Line(kKnife, xE, yE, xE, yF - t / 2);
            e.Line(kKnife, xE, yFlap, xE, yR + t / 2);
        } else {
            e.Polyline(kKnife, {xE, yE, xE, yF - 3.5 * t, x4, yF - 2 * t, x4, yF - t / 2});
            e.Polyline(kKnife, {xE, yFlap, xE, yR + 3.5 * t, x4, yR + 2 * t, x4, yR + t / 2});
        }
        e.Polyline(kKnife, {xB, yF, x3, yF - t / 2, x4, yF - t / 2, x4, yF, x5, yF + td, x6,
                            yF + td, x6, wLo});
        e.Line(kKnife, x6, yR - td, x6, wHi);
        e.Polyline(kKnife,
                   {x2, yR, x3, yR + t / 2, x4, yR + t / 2, x4, yR, x5, yR - td, x6, yR - td});
        if (closing == 1) e.Line(kKnife, pHi, yTop, x2, yTop);
        if (closing == 2) e.Line(kKnife, O, yTop, x2, yTop);
        // The tuck ear about the tuck crease's corner, cut straight where the width is short.
        const double yEar = yT + B + td;
        if (W / 2 + t >= a + r) {
            xF = x2 + a + r;
            e.Arc(kKnife, x2, yT, hT, beta, 90);
            e.Arc(kKnife, x2 + a, yEar + r, r, 270, 360 + beta);
            e.Line(kKnife, x2 + a, yEar, x2, yEar);
        } else {
            xF = W / 2 + x2 + t;
            const double dx = xF - r - x2, R = hT - r;
            const double yc = yT + std::sqrt(R * R - dx * dx);
            const double gamma = AsinDeg((yc - yT) / R);
            e.Line(kKnife, xF, yc, xF, yEar + r);
            e.Arc(kKnife, x2, yT, hT, gamma, 90);
            e.Arc(kKnife, xF - r, yc, r, 0, gamma);
            e.Arc(kKnife, xF - r, yEar + r, r, 270, 360);
            e.Line(kKnife, xF - r, yEar, x2, yEar);
        }
        e.Line(kKnife, x3, yT, x2, yEar);
        e.Line(kKnife, x3, yL, x3, yT);
    }
    // 6: dimension lines.
    pen.DimensionChainX(yF + W / 5, {-x6, -x5, -x4, -x3, x3, x4, x5, x6});
    pen.DimensionChainY(0.3 * L, {yE, yF, yR, yL, yT, yTop});

    // 7: the common epilogue.
    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, 0, 0, false);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    double off = std::max(2 * xE2, x3 + box.maxX);
    if (closing == 1 && xF + box.maxX > off) off = xF + box.maxX;
    double toTurned = box.maxY + box.minY;
    if (xE2 + x6 > off) toTurned = yL - t + yR;
    PutNest(n.AltV1OffsetX, off);
    PutNest(n.AltV1StepX, off);
    PutNest(n.AltV1OffsetY, toTurned);
    PutNest(n.AltV1StepY, box.H());
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    const double off2 = std::max(x3 + box.maxX, xF + box.maxX);
    PutNest(n.AltV2OffsetX, off2);
    PutNest(n.AltV2StepX, off2);
    PutNest(n.AltV2OffsetY, 2 * yL - 2 * B - 2 * td);
    PutNest(n.AltV2StepY, 2 * xE > off2 ? 4 * yL - 4 * B - 4 * td : box.H());
    PutNest(n.AltV3OffsetX, 2 * box.maxX);
    PutNest(n.AltV3StepX, 2 * box.maxX);
    PutNest(n.AltV3OffsetY, 0);
    PutNest(n.AltV3StepY, box.H());
    n.AlternateAlongY = 0;
    n.GapMode = 3;
    n.OptimalSet = 3;
    PutBottomTransport(d);
}

void Mailer0427(doc::CVeltranoDoc& d) {
    Mailer(d, false);
}
void Mailer0427v2(doc::CVeltranoDoc& d) {
    Mailer(d, true);
}

}  // namespace

void RegisterMailerSamples(SampleRegistry& r) {
    r.Add(1, {"FLUTE 0427", kExact}, &Mailer0427);
    r.Add(2, {"FLUTE 0427 v2", kExact}, &Mailer0427v2);
}

}  // namespace models::corrugated
