// "Box+Insert_01" and "Box+Insert_02": a one-piece tube box (glue flap, panels L, W, L, W) with a
// hinged lid and tuck flap on the first long panel, dust flaps on the short panels, a closing on
// the second long panel, a row of bottom flaps with small relief holes at the creases, and an
// insert row of height H below it. The first's insert row has locking slots and rounded corners,
// the second's is plainer with creases in the middle of the long panels.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/InsertRow.h"
#include "models/corrugated/Samples.h"
#include "models/fefco/TuckLid.h"

namespace models::corrugated {

namespace {

struct Box {
    double L, W, H, A, B, C, D, G, PH, I, J, K, PL, O, t, fa, THK;
    int closing;  // 0 to 2
    double X1, X2, X3, X4, Xl, Xm, Y1, Y2, Y3, Y4, r;
    explicit Box(const FluteInputs& in)
        : L(in.L),
          W(in.W),
          H(in.H),
          A(in.A),
          B(in.B),
          C(in.C),
          D(in.D),
          G(in.G),
          PH(in.PH),
          I(in.I),
          J(in.J),
          K(in.K),
          PL(in.PL),
          O(in.O),
          t(in.t),
          fa(in.fa),
          THK(in.THK),
          closing(models::fefco::tuck::NormalClosing(in.closing)) {
        X1 = A + L + fa;
        X2 = X1 + W + fa;
        X3 = X2 + L + fa;
        X4 = X3 + W + fa - t;
        Xl = A + (L + fa) / 2;
        Xm = X2 + (L + fa) / 2;
        Y1 = W / 2;
        Y2 = Y1 + H + 2 * t;
        Y3 = Y2 + B;
        Y4 = Y3 + W + fa - t;
        r = PH >= 20 ? 10 : 5;
    }
};

// The glue flap, the lid with its tuck flap, the dust flaps and the closing on the second long
// panel, down to the last panel's free edge.
void GlueFlapLidAndTop(const Pen& pen, const Box& b) {
    const double A = b.A, t = b.t, fa = b.fa, X1 = b.X1, X2 = b.X2, X3 = b.X3, X4 = b.X4;
    const double Y1 = b.Y1, Y2 = b.Y2, Y3 = b.Y3, Y4 = b.Y4, PH = b.PH, r = b.r, C = b.C;
    const double Xm = b.Xm, PL = b.PL, O = b.O, bevel = kBevel * (C - b.D - t);
    TubeGlueFlap(pen, A, Y1, Y2);
    pen.Line(kKnife, A, Y2, A - t / 2, Y3);
    pen.Line(kKnife, A - t / 2, Y3, A - t / 2, Y4);
    pen.Line(kKnife, A + t / 2, Y4, A - t / 2, Y4);
    pen.Line(kKnife, A + t / 2, Y4, A + t / 2, Y4 + PH - r);
    pen.Arc(kKnife, A + t / 2 + r, Y4 + PH - r, r, 90, 180);
    pen.Line(kKnife, X1, Y2, X1 + t / 2, Y3);
    pen.Line(kKnife, X1 + t / 2, Y3, X1 + t / 2, Y4);
    pen.Line(kKnife, X1 - t / 2, Y4, X1 + t / 2, Y4);
    pen.Line(kKnife, X1 - t / 2, Y4, X1 - t / 2, Y4 + PH - r);
    pen.Arc(kKnife, X1 - t / 2 - r, Y4 + PH - r, r, 0, 90);
    pen.Line(kKnife, A + t / 2 + r, Y4 + PH, X1 - t / 2 - r, Y4 + PH);
    pen.Line(kKnife, X1 + t / 2, Y2 + C, X2 - fa - 2 * t - bevel, Y2 + C);
    pen.Line(kKnife, X2 - fa - 2 * t - bevel, Y2 + C, X2 - 1.5 * t, Y2 + 5 * t);
    pen.Line(kKnife, X2 - 1.5 * t, Y2 + 5 * t, X2 - 1.5 * t, Y2);
    pen.Line(kKnife, X4, Y2 + C, X3 + fa + 2 * t + bevel, Y2 + C);
    pen.Line(kKnife, X3 + fa + 2 * t + bevel, Y2 + C, X3 + 1.5 * t, Y2 + 5 * t);
    pen.Line(kKnife, X3 + 1.5 * t, Y2 + 5 * t, X3 + 1.5 * t, Y2);
    if (b.closing == 0) pen.Line(kKnife, X2 - 1.5 * t, Y2, X3 + 1.5 * t, Y2);
    if (b.closing == 2) {
        pen.Line(kKnife, X2 - 1.5 * t, Y2, Xm - O, Y2);
        pen.Arc(kKnife, Xm, Y2, O, 180, 360);
        pen.Line(kKnife, Xm + O, Y2, X3 + 1.5 * t, Y2);
    }
    if (b.closing == 1) {
        pen.Line(kKnife, X2 - 1.5 * t, Y2, Xm - PL / 2, Y2);
        pen.Line(kKnife, Xm + PL / 2, Y2, X3 + 1.5 * t, Y2);
        pen.Line(kKnife, Xm - PL / 2, Y2 - PH, Xm - PL / 2, Y2 + PH - r);
        pen.Arc(kKnife, Xm - PL / 2 + r, Y2 + PH - r, r, 90, 180);
        pen.Line(kKnife, Xm - PL / 2 + r, Y2 + PH, Xm + PL / 2 - r, Y2 + PH);
        pen.Arc(kKnife, Xm + PL / 2 - r, Y2 + PH - r, r, 0, 90);
        pen.Line(kKnife, Xm + PL / 2, Y2 - PH, Xm + PL / 2, Y2 + PH - r);
        pen.Line(kCrease, Xm - PL / 2, Y2 - PH, Xm + PL / 2, Y2 - PH);
        pen.Line(kCrease, Xm - PL / 2, Y2, Xm + PL / 2, Y2);
    }
    pen.Line(kKnife, X4, Y2 + C, X4, Y2);
    pen.Line(kKnife, X4, Y2, X4, Y1);
}

// One pass of the second sample's insert row at the crease X (X1, then X3).
void InsertPass02(const Pen& pen, const Box& b, const InsertRow& row, double X) {
    const ReliefHoles& h = row.h;
    const double W = b.W, H = b.H, t = b.t, fa = b.fa, n = row.n, Yc = h.Yc;
    const double e = X + W / 2 + fa / 2, xk = X + h.cK + TanD(b.K) * (Yc + h.sK);
    pen.Line(kKnife, X - W / 2 - fa / 2, 0, X - W / 2 + n, -n);
    pen.Line(kKnife, X - W / 2 + n, -n, NotchFoot(row, X), -n);
    HoleWithNotch(pen, row, X, xk, 0);
    pen.Line(kCutCrease, X - W / 2 - fa / 6, -fa / 6, X - b.G / 2 - b.I + 0.375 * t - h.c45,
             b.Y1 - b.G / 2 - b.I + 0.375 * t - h.c45);
    pen.Line(kCrease, e, 0, xk, 0);
    pen.Line(kKnife, e, 0, e, -H);
    if (X == b.X1) pen.Line(kKnife, b.X2 - h.c45, Yc + h.c45, e, 0);
    if (X == b.X3) {
        pen.Line(kKnife, b.X4, b.Y1, e, t / 2);
        pen.Line(kKnife, e, t / 2, e, 0);
    }
    // The edge leans in by 10 degrees; on a tall row it would reach past the long panel's
    // insert piece ending at X - 4t beside it: it then ends a board's thickness short of it.
    const double lean = xk - H * TanD(10), xb = lean < X - 3 * t ? X - 3 * t : lean;
    pen.Line(kKnife, xb, -H, e, -H);
    pen.Line(kKnife, xk, 0, xb, -H);
}

void Draw(doc::CVeltranoDoc& d, bool second) {
    const FluteInputs in(d);
    const Box b(in);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double A = b.A, W = b.W, H = b.H, L = b.L, t = b.t, fa = b.fa, G = b.G, J = b.J;
    const double X1 = b.X1, X2 = b.X2, X3 = b.X3, X4 = b.X4, Y1 = b.Y1, Y2 = b.Y2;
    const InsertRow row(W, H, L, t, fa, G, b.I, J, b.K);
    const ReliefHoles& h = row.h;
    const InsertSizes& z = row.z;
    const double Yc = h.Yc, c45 = h.c45, cJ = h.cJ, sJ = h.sJ, tJ = TanD(J);

    GlueFlapLidAndTop(pen, b);
    if (!second) {
        // The long panels' insert pieces end where the row's passes set them (W/2 past the
        // panel's start, less on a nearly square base), under a 45-degree cut.
        const bool sq = row.nearlySquare;
        const double e2 = sq ? X3 - row.far : X2 + W / 2, e0 = sq ? X1 - row.far : A + W / 2;
        const double y2 = sq ? Yc + c45 - (e2 - X2 - c45) : Yc - W / 2 + 2 * c45;
        const double y0 = sq ? Y1 - (e0 - A - t) : t;
        pen.Line(kKnife, X2 + c45, Yc + c45, e2, y2);
        pen.Line(kKnife, e2, y2, e2, -H);
        pen.Line(kKnife, A, Y1, A + t, Y1);
        pen.Line(kKnife, A + t, Y1, e0, y0);
        pen.Line(kKnife, e0, y0, e0, -H);
        pen.Line(kCrease, X3 - W / 2, 0, e2, 0);
        pen.Line(kCrease, X1 - W / 2, 0, e0, 0);
        pen.Arc(kKnife, X2, Yc, h.rho, 45, 180 - J);
        // Two passes, X1 then X3; the step bounds the loop whatever the sizes.
        for (double X : {X1, X3}) LockingInsertPass(pen, row, X, 1);
        pen.Line(kCrease, X4 - tJ * W / 2, 0, X3 + W / 2 + fa / 2 - z.w5, 0);
        pen.Line(kKnife, X4, Y1, X4 - tJ * (W / 2 + H), -H);
        pen.Line(kKnife, X4 - tJ * (W / 2 + H), -H, X3 + 4 * t, -H);
        pen.Line(kCrease, X2 - cJ - tJ * (Yc + sJ), 0, X1 + W / 2 + fa / 2 - z.w5, 0);
        pen.Line(kKnife, X2 - cJ, Yc + sJ, X2 - cJ - tJ * (Yc + sJ + H), -H);
        pen.Line(kKnife, X2 - cJ - tJ * (Yc + sJ + H), -H, X1 + 4 * t, -H);
    } else {
        for (double X : {A, X2}) {
            const bool first = X == A;
            const double xs = first ? A + tJ * W / 2 : X2 + cJ + tJ * (Yc + sJ);
            const double Xn = X + L + fa, Xc = first ? b.Xl : b.Xm;
            if (first)
                pen.Line(kKnife, A, Y1, xs, 0);
            else
                pen.Line(kKnife, X2 + cJ, Yc + sJ, xs, 0);
            pen.Line(kKnife, xs, 0, xs, -H);
            pen.Line(kKnife, xs, -H, Xn - 4 * t, -H);
            pen.Line(kCrease, xs, 0, Xc, 0);
            pen.Line(kCrease, Xc, 0, Xc, -H);
            pen.Line(kKnife, Xn - 0.15 * H - 4 * t, -row.n, Xn - 4 * t, -0.35 * H - row.n);
            pen.Line(kKnife, Xn - 4 * t, -0.35 * H - row.n, Xn - 4 * t, -H);
        }
        pen.Arc(kKnife, X2, Yc, h.rho, J, 135);
        for (double X : {X1, X3}) InsertPass02(pen, b, row, X);
    }

    pen.Line(kCrease, A, Y1, A, Y2);
    pen.Line(kCrease, X1, Y1 + G, X1, Y2);
    pen.Line(kCrease, X2, Y1 + G, X2, Y2);
    pen.Line(kCrease, X3, Y1 + G, X3, Y2);
    if (!second) {
        pen.Line(kCrease, A + t, Y1, X1 - h.d45, Y1);
        pen.Line(kCrease, X1 + h.dK, Y1, X2 - h.dJ, Y1);
        pen.Line(kCrease, X2 + h.d45, Y1, X3 - h.d45, Y1);
    } else {
        pen.Line(kCrease, A, Y1, X1 - h.d45, Y1);
        pen.Line(kCrease, X1 + h.dK, Y1, X2 - h.d45, Y1);
        pen.Line(kCrease, X2 + h.dJ, Y1, X3 - h.d45, Y1);
    }
    pen.Line(kCrease, X3 + h.dK, Y1, X4, Y1);
    pen.Line(kCrease, A - t / 2, b.Y3, X1 + t / 2, b.Y3);
    pen.Line(kCrease, X1, Y2, X2 - 1.5 * t, Y2);
    pen.Line(kCrease, X3 + 1.5 * t, Y2, X4, Y2);

    const double Y4 = b.Y4, Xl = b.Xl, PL = b.PL;
    if (b.closing == 1) {
        pen.Line(kCrease, A + t / 2, Y4, Xl - PL / 2, Y4);
        pen.Line(kCrease, Xl + PL / 2, Y4, X1 - t / 2, Y4);
        pen.Line(kKnife, Xl - PL / 2, Y4, Xl - PL / 2, Y4 + 1.5 * t);
        pen.Line(kKnife, Xl - PL / 2, Y4 + 1.5 * t, Xl + PL / 2, Y4 + 1.5 * t);
        pen.Line(kKnife, Xl + PL / 2, Y4, Xl + PL / 2, Y4 + 1.5 * t);
        pen.Arc(kKnife, Xl, Y4 + 1.5 * t, b.O, 180, 360);
    } else {
        pen.Line(kCrease, A + t / 2, Y4, X1 - t / 2, Y4);
    }

    pen.DimensionChainX(Y1 + H / 5, {0, A, X1, X2, X3, X4});
    pen.DimensionChainY(X3 + 0.75 * W, {-H, 0, Y1, Y2});
    pen.DimensionChainY(X1 - 0.2 * L, {Y1, b.Y3, Y4, Y4 + b.PH});

    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, b.Xm, (Y1 + Y2) / 2, true);
    doc::NestingData nest(d);
    const models::fefco::DrawnBox box(d, 0);
    const double PH = b.PH, C = b.C;
    double toTurned = 2 * (Y2 + C);
    if (b.closing == 1) toTurned = std::max(toTurned, 2 * (Y2 + PH));
    toTurned = std::max(toTurned, Y4 + PH + box.minY);
    PutNest(nest.AltV1OffsetX, box.maxX + t / 2);
    PutNest(nest.AltV1StepX, X4);
    PutNest(nest.AltV1OffsetY, Y4 + PH + Y2 + C);
    PutNest(nest.AltV1StepY, -2 * box.minY);
    PutNest(nest.PitchX, X4 - box.minX);
    PutNest(nest.PitchY, box.H());
    PutNest(nest.AltV2OffsetX, X1 + t / 2 + box.maxX);
    PutNest(nest.AltV2StepX, L + t + fa + box.maxX);
    PutNest(nest.AltV2OffsetY, toTurned);
    PutNest(nest.AltV2StepY, -2 * box.minY);
    nest.AlternateAlongY = 1;
    nest.GapMode = 1;
    doc::ModelParams p(d);
    Put(p.FoldedLength, X3 - X1 + 2 * b.THK);
    Put(p.FoldedWidth, box.maxY - Y1 + b.THK);
    Put(p.FoldedThickness, 7 * t);
    p.GluingPoints = 3;
}

void BoxInsert01(doc::CVeltranoDoc& d) {
    Draw(d, false);
}
void BoxInsert02(doc::CVeltranoDoc& d) {
    Draw(d, true);
}

}  // namespace

void RegisterBoxInsertSamples(SampleRegistry& r) {
    r.Add(8, {"FLUTE Box+Insert_01", kExact}, &BoxInsert01);
    r.Add(9, {"FLUTE Box+Insert_02", kExact}, &BoxInsert02);
}

}  // namespace models::corrugated
