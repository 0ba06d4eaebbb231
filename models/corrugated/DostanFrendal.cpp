// The Dostan Frendal NORLO boxes: a glue flap, four body panels W, L, W, L, a bottom flap row
// with relief holes at the creases and a locking insert row below it. "_01" is open at the top,
// "_02" has dust flaps, a closing on the first long panel and a hinged lid with a tuck flap on the
// last, "_03" has four top flaps with round notches at the creases.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/InsertRow.h"
#include "models/corrugated/Samples.h"
#include "models/fefco/TuckLid.h"

namespace models::corrugated {

namespace {

enum class Top { kOpen, kLid, kFlaps };

struct Blank {
    double L, W, H, A, B, C, D, F, G, PH, PL, O, t, fa, THK;
    int closing;  // 0 to 2
    double X1, X2, X3, X4, Xw, Y1, Y2;
    explicit Blank(const FluteInputs& in)
        : L(in.L),
          W(in.W),
          H(in.H),
          A(in.A),
          B(in.B),
          C(in.C),
          D(in.D),
          F(in.F),
          G(in.G),
          PH(in.PH),
          PL(in.PL),
          O(in.O),
          t(in.t),
          fa(in.fa),
          THK(in.THK),
          closing(models::fefco::tuck::NormalClosing(in.closing)) {
        X1 = A + W + fa;
        X2 = X1 + L + fa;
        X3 = X2 + W + fa;
        X4 = X3 + L + fa - t;
        Xw = X2 + (W + fa) / 2;
        Y1 = W / 2;
        Y2 = Y1 + H + 2 * t;
    }
};

// The dust flaps, the closing on the first long panel and the lid with its tuck flap ("_02").
void LidTop(const Pen& pen, const Blank& b, double Y3, double Y5) {
    const double A = b.A, W = b.W, L = b.L, t = b.t, fa = b.fa, C = b.C, D = b.D, PH = b.PH;
    const double PL = b.PL, O = b.O, X2 = b.X2, X3 = b.X3, X4 = b.X4, Y2 = b.Y2;
    const double Xc = b.X1 + (L + fa) / 2, bevel = kTan15Rounded8 * (C - D - t);
    if (b.closing == 0) pen.Line(kKnife, A + W, Y2, X2 + fa, Y2);
    if (b.closing == 1) {
        pen.Line(kKnife, A + W, Y2, Xc - PL / 2, Y2);
        pen.Line(kCrease, Xc - PL / 2, Y2, Xc - O, Y2);
        pen.Line(kCrease, Xc + O, Y2, Xc + PL / 2, Y2);
        pen.Line(kKnife, Xc + PL / 2, Y2, X2 + fa, Y2);
        pen.Line(kKnife, Xc - PL / 2, Y2 - PH, Xc - PL / 2, Y2 + 0.6 * PH);
        pen.Line(kKnife, Xc + PL / 2, Y2 - PH - 5, Xc + PL / 2, Y2 + 0.6 * PH);
        pen.Line(kCrease, Xc - PL / 2, Y2 - PH, Xc + PL / 2, Y2 - PH - 5);
        pen.Line(kKnife, Xc - O, Y2 - t / 2, Xc - O, Y2 + t);
        pen.Line(kKnife, Xc - O, Y2 + t, Xc + O, Y2 + t);
        pen.Line(kKnife, Xc + O, Y2 - t / 2, Xc + O, Y2 + t);
        pen.Line(kKnife, Xc - PL / 2, Y2 + 0.6 * PH, Xc - PL / 2 + 0.2 * PH, Y2 + PH);
        pen.Line(kKnife, Xc - PL / 2 + 0.2 * PH, Y2 + PH, Xc + PL / 2 - 0.2 * PH, Y2 + PH);
        pen.Line(kKnife, Xc + PL / 2, Y2 + 0.6 * PH, Xc + PL / 2 - 0.2 * PH, Y2 + PH);
    }
    if (b.closing == 2) {
        pen.Line(kKnife, A + W, Y2, Xc - O, Y2);
        pen.Arc(kKnife, Xc, Y2, O, 180, 360);
        pen.Line(kKnife, Xc + O, Y2, X2 + fa, Y2);
    }
    pen.Line(kKnife, A, Y2, A + t / 2, Y3);
    pen.Line(kKnife, A + t / 2, Y3, A + t / 2, Y2 + C);
    pen.Line(kKnife, A + t / 2, Y2 + C, A + W - 2 * t - bevel, Y2 + C);
    pen.Line(kKnife, A + W - 2 * t - bevel, Y2 + C, A + W - 2 * t, Y2 + D + t);
    pen.Line(kKnife, A + W - 2 * t, Y2 + D + t, A + W, Y2 + D - t);
    pen.Line(kKnife, A + W, Y2 + D - t, A + W, Y2);
    pen.Line(kCrease, A, Y2, A + W, Y2);
    pen.Line(kKnife, X3 - t / 2, Y2 + C, X2 + fa + 2 * t + bevel, Y2 + C);
    pen.Line(kKnife, X2 + fa + 2 * t + bevel, Y2 + C, X2 + fa + 2 * t, Y2 + D + t);
    pen.Line(kKnife, X2 + fa + 2 * t, Y2 + D + t, X2 + fa, Y2 + D - t);
    pen.Line(kKnife, X2 + fa, Y2 + D - t, X2 + fa, Y2);
    pen.Line(kCrease, X3, Y2, X2 + fa, Y2);
    pen.Line(kCrease, X3 - t / 2, Y3, X4 + t / 2, Y3);
    pen.Line(kKnife, X3, Y2, X3 - t / 2, Y3);
    pen.Line(kKnife, X3 - t / 2, Y3, X3 - t / 2, Y5 + fa);
    pen.Line(kKnife, X3 - t / 2, Y5 + fa, X3 + D, Y5 + fa);
    pen.Line(kKnife, X3 + D, Y5 + fa, X3 + D, Y5 - t / 2);
    pen.Line(kKnife, X4, Y2, X4 + t / 2, Y3);
    pen.Line(kKnife, X4 + t / 2, Y3, X4 + t / 2, Y5 + fa);
    pen.Line(kKnife, X4 + t / 2, Y5 + fa, X4 - D + t, Y5 + fa);
    pen.Line(kKnife, X4 - D + t, Y5 + fa, X4 - D + t, Y5 - t / 2);
    const double Xd = X3 + (L + fa) / 2;
    if (b.closing == 1) {
        pen.Line(kCrease, X3 + D, Y5, Xd - PL / 2, Y5);
        pen.Line(kCrease, Xd + PL / 2, Y5, X4 - D + t, Y5);
        pen.Line(kKnife, Xd - PL / 2, Y5 - t / 2, Xd - PL / 2, Y5 + fa);
        pen.Line(kKnife, Xd - PL / 2, Y5 + fa, Xd + PL / 2, Y5 + fa);
        pen.Line(kKnife, Xd + PL / 2, Y5 - t / 2, Xd + PL / 2, Y5 + fa);
        pen.Arc(kKnife, Xd, Y5 + fa, O, 180, 360);
    } else {
        pen.Line(kCrease, X3 + D, Y5, X4 - D + t, Y5);
    }
    const double xa = X3 + fa / 2, xb = X3 + L + fa / 2;
    pen.Line(kKnife, xa, Y5 + fa, xa, Y5 + 0.6 * PH);
    pen.Line(kKnife, xa, Y5 + 0.6 * PH, xa + 0.2 * PH, Y5 + PH);
    pen.Line(kKnife, xa + 0.2 * PH, Y5 + PH, xb - 0.2 * PH, Y5 + PH);
    pen.Line(kKnife, xb, Y5 + fa, xb, Y5 + 0.6 * PH);
    pen.Line(kKnife, xb, Y5 + 0.6 * PH, xb - 0.2 * PH, Y5 + PH);
}

// The four top flaps with the round notches at the creases ("_03").
void TopFlaps(const Pen& pen, const Blank& b, double Ys, double Ht, double Hw) {
    const double f = b.F / 2, A = b.A, X1 = b.X1, X2 = b.X2, X3 = b.X3, X4 = b.X4, t = b.t;
    const double Y2 = b.Y2, B = b.B;
    pen.Arc(kKnife, A, Ys, f, 270, 360);
    pen.Polyline(kKnife, {A + f, Ys, A + f, Ht, X1 - f, Ht, X1 - f, Ys});
    pen.Arc(kKnife, X1, Ys, f, 180, 360);
    pen.Polyline(kKnife, {X1 + f, Ys, X1 + f, Hw, X2 - f, Hw, X2 - f, Ys});
    pen.Arc(kKnife, X2, Ys, f, 180, 360);
    pen.Polyline(kKnife, {X2 + f, Ys, X2 + f, Ht, X3 - f, Ht, X3 - f, Ys});
    pen.Arc(kKnife, X3, Ys, f, 180, 360);
    pen.Polyline(kKnife, {X3 + f, Ys, X3 + f, Hw, X4 + t - f, Hw, X4 + t - f, Y2 + B + t, X4,
                          Y2 + B, X4, b.Y1});
}

void Draw(doc::CVeltranoDoc& d, Top top) {
    const FluteInputs in(d);
    const Blank b(in);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double A = b.A, W = b.W, H = b.H, L = b.L, t = b.t, fa = b.fa, G = b.G, B = b.B;
    const double X1 = b.X1, X2 = b.X2, X3 = b.X3, X4 = b.X4, Y1 = b.Y1, Y2 = b.Y2;
    const InsertRow row(W, H, L, t, fa, G, in.I, in.J, in.K);
    const ReliefHoles& h = row.h;
    const double Yc = h.Yc, c45 = h.c45, cJ = h.cJ, sJ = h.sJ, tJ = TanD(in.J);
    const double Y3 = Y2 + B, Y5 = Y3 + W - t + fa;
    // The top flaps of "_03": the crease lowered by G, notches of diameter F centred on it.
    const double f = b.F / 2, yTop = top == Top::kFlaps ? Y2 - G : Y2, Ys = Y2 - G + f;
    const double Hw = Y2 + (W + fa) / 2 + B;
    const double Ht = (L + fa) / 2 < (W + fa) / 2 + B ? Y2 + (L + fa) / 2 : Hw;
    const double eG = f <= G ? f : std::sqrt(f * f - (f - G) * (f - G));
    const double eB = f <= G + B ? f : std::sqrt(f * f - (f - G - B) * (f - G - B));

    // The glue flap lies a board inside the last panel and the first panel's bottom flap closes
    // under it a board in: its bevel starts two boards above the bottom crease.
    const double foot = 2 * t;
    TubeGlueFlap(pen, b.A, b.Y1, yTop, foot);
    if (top == Top::kOpen) {
        pen.Line(kKnife, A, Y2, X4, Y2);
        pen.Line(kKnife, X4, Y2, X4, Y1);
    } else if (top == Top::kLid) {
        LidTop(pen, b, Y3, Y5);
        pen.Line(kKnife, X4, Y2, X4, Y1);
    } else {
        TopFlaps(pen, b, Ys, Ht, Hw);
    }

    // The long panels' insert pieces end where the row's passes set them (W/2 before the
    // panel's end, less on a nearly square base), under a 45-degree cut. The end panel's piece
    // stands W/2 in from its wall on its crease, its board toward the middle: the long piece
    // ends a board short of that, against the board's face rather than in it, the cut's foot
    // run back to it, where it then still reaches as far as a nearly square base's does.
    const bool sq = row.nearlySquare;
    const double c2 = sq ? X1 + row.far : X2 - W / 2, c4 = sq ? X3 + row.far : X4 + t - W / 2;
    const double y2 = sq ? Yc + c45 - (X2 - c45 - c2) : Yc - W / 2 + 2 * c45;
    const double y4 = sq ? Y1 - (X4 - c4) : t;
    const double shorter = !sq && c2 - t >= X1 + row.far ? t : 0;
    const double e2 = c2 - shorter, e4 = c4 - shorter;
    pen.Line(kKnife, X2 - c45, Yc + c45, c2, y2);
    if (e2 != c2) pen.Line(kKnife, c2, y2, e2, y2);
    pen.Line(kKnife, e2, y2, e2, -H);
    pen.Line(kKnife, X4, Y1, c4, y4);
    if (e4 != c4) pen.Line(kKnife, c4, y4, e4, y4);
    pen.Line(kKnife, e4, y4, e4, -H);
    pen.Line(kCrease, X1 + W / 2, 0, e2, 0);
    pen.Line(kCrease, X3 + W / 2, 0, e4, 0);
    pen.Arc(kKnife, X2, Yc, h.rho, in.J, 135);
    // Two passes, X1 then X3, each the mirror image of the tube box's locking pass.
    // The long panels' bottom flaps reach W/2 across W and meet in the middle. The end panels'
    // reach across L: on a base wider than long, W/2 would lay them over each other by W - L, so
    // there they reach half a board short of L/2, their insert crease, their pieces and the
    // pieces' tabs lifted by (W - L)/2 + t/2. The two pieces then stand back to back in the middle
    // without one's board in the other's, and each tab, folded back towards its wall, ends as
    // much nearer its piece (TabEnd) so that it stops short of the wall as on a square base.
    const double u = W > L ? (W - L) / 2 + t / 2 : 0.0;
    for (double X : {X1, X3}) LockingInsertPass(pen, row, X, -1, shorter, u);

    const double w5 = row.z.w5;
    pen.Line(kCrease, A + tJ * (W / 2 - u), u, A + (W + fa) / 2 + w5, u);
    pen.Line(kKnife, A, Y1, A + tJ * (W / 2 - u + H), -H + u);
    const double tab = TabEnd(row, u);
    pen.Line(kKnife, A + tJ * (W / 2 - u + H), -H + u, X1 - tab, -H + u);
    pen.Line(kCrease, X2 + cJ + tJ * (Yc + sJ - u), u, b.Xw + w5, u);
    pen.Line(kKnife, X2 + cJ, Yc + sJ, X2 + cJ + tJ * (Yc + sJ + H - u), -H + u);
    pen.Line(kKnife, X2 + cJ + tJ * (Yc + sJ + H - u), -H + u, X3 - tab, -H + u);

    pen.Line(kCrease, A, Y1 + foot, A, yTop);
    pen.Line(kCrease, X1, Y1 + G, X1, yTop);
    pen.Line(kCrease, X2, Y1 + G, X2, yTop);
    pen.Line(kCrease, X3, Y1 + G, X3, yTop);
    if (top == Top::kFlaps) {
        pen.Line(kCrease, X1 + eB, Y2 + B, X2 - eB, Y2 + B);
        pen.Line(kCrease, X3 + eB, Y2 + B, X4, Y2 + B);
        pen.Line(kCrease, A + eG, Y2, X1 - eG, Y2);
        pen.Line(kCrease, X2 + eG, Y2, X3 - eG, Y2);
    }
    pen.Line(kCrease, A, Y1, X1 - h.dK, Y1);
    pen.Line(kCrease, X1 + h.d45, Y1, X2 - h.d45, Y1);
    pen.Line(kCrease, X2 + h.dJ, Y1, X3 - h.dK, Y1);
    pen.Line(kCrease, X3 + h.d45, Y1, X4, Y1);

    pen.DimensionChainX(Y1 + H / 5, {0, A, X1, X2, X3, X4});
    pen.DimensionChainY(X1 - 0.625 * W, {-H + u, u, Y1, Y2});
    if (top == Top::kLid) pen.DimensionChainY(X3 + 0.8 * L + fa, {Y1, Y3, Y5, Y5 + b.PH});

    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, b.Xw, (Y1 + Y2) / 2, true);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    const double PH = b.PH, C = b.C;
    if (top == Top::kLid) {
        double toTurned = 2 * (Y2 + C);
        if (b.closing == 1) toTurned = std::max(toTurned, 2 * (Y2 + PH));
        toTurned = std::max(toTurned, Y5 + PH + box.minY);
        PutNest(n.AltV1OffsetX, box.maxX + t / 2);
        PutNest(n.AltV1StepX, X4);
        PutNest(n.AltV1OffsetY, Y5 + PH + Y2 + C);
        PutNest(n.AltV2OffsetX, X3 - t / 2);
        PutNest(n.AltV2StepX, 2 * box.maxX - (X3 - t / 2));
        PutNest(n.AltV2OffsetY, toTurned);
    } else {
        PutNest(n.AltV1OffsetX, X4);
        PutNest(n.AltV1OffsetY, top == Top::kOpen ? 2 * Y2 : 2 * Y2 + W + 2 * B + fa);
        PutNest(n.AltV2OffsetX, X4 + A + t);
        PutNest(n.AltV2OffsetY, top == Top::kOpen ? 2 * Y2 : Hw + Ht);
    }
    PutNest(n.AltV1StepY, -2 * box.minY);
    PutNest(n.AltV2StepY, -2 * box.minY);
    PutNest(n.PitchX, top == Top::kOpen ? box.W() : X4 - box.minX);
    PutNest(n.PitchY, box.H());
    n.AlternateAlongY = 1;
    n.GapMode = top == Top::kLid ? 1 : 0;
    // The open box writes no transport size (it keeps the dispatcher's zeros).
    if (top != Top::kOpen) {
        doc::ModelParams p(d);
        Put(p.FoldedLength, W + L + 2 * fa + 2 * b.THK);
        Put(p.FoldedWidth, box.maxY - Y1 + b.THK);
        Put(p.FoldedThickness, 7 * t);
        p.GluingPoints = 7;
    }
}

void Norlo01(doc::CVeltranoDoc& d) {
    Draw(d, Top::kOpen);
}
void Norlo02(doc::CVeltranoDoc& d) {
    Draw(d, Top::kLid);
}
void Norlo03(doc::CVeltranoDoc& d) {
    Draw(d, Top::kFlaps);
}

}  // namespace

void RegisterDostanFrendalSamples(SampleRegistry& r) {
    r.Add(33, {"FLUTE Dostan Frendal NORLO_01", kExact}, &Norlo01);
    r.Add(34, {"FLUTE Dostan Frendal NORLO_02", kExact}, &Norlo02);
    r.Add(35, {"FLUTE Dostan Frendal NORLO_03", kExact}, &Norlo03);
}

}  // namespace models::corrugated
