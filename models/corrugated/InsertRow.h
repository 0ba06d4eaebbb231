#pragma once
// What the tube boxes with a bottom flap row and an insert row below it share ("Box+Insert_01",
// "_02" and the Dostan Frendal NORLO boxes): the small round relief holes at the panel creases
// just above the bottom crease, the tangent cuts that leave them, and the insert row's sizes.

#include <cmath>

#include "doc/Points.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

// How far the insert row's locking slots reach past the crease they cross.
inline constexpr double kSlotReach = 6;

// Sine, cosine and tangent of degrees through the document's pi.
inline double SinD(double a) {
    return std::sin(a * doc::kPi / 180.0);
}
inline double CosD(double a) {
    return std::cos(a * doc::kPi / 180.0);
}
inline double TanD(double a) {
    return std::tan(a * doc::kPi / 180.0);
}

// The relief holes of radius 0.75 t centred G - radius above the bottom crease Y1 (their tops at
// Y1 + G), and where a tangent cut at angle phi leaving a hole crosses y = Y1, measured from the
// hole's centre line: the hole's own chord while the tangent point lies at or below Y1.
struct ReliefHoles {
    double rho, Yc, c45, cJ, sJ, cK, sK, d45, dJ, dK;
    ReliefHoles(double t, double G, double Y1, double J, double K)
        : rho(0.75 * t),
          Yc(Y1 + G - 0.75 * t),
          c45(rho * CosD(45)),
          cJ(rho * CosD(J)),
          sJ(rho * SinD(J)),
          cK(rho * CosD(K)),
          sK(rho * SinD(K)),
          d45(Crossing(G, Y1, 45)),
          dJ(Crossing(G, Y1, J)),
          dK(Crossing(G, Y1, K)) {}
    double Crossing(double G, double Y1, double phi) const {
        if (Yc + rho * SinD(phi) <= Y1) return std::sqrt(rho * rho - (rho - G) * (rho - G));
        return rho * CosD(phi) + TanD(phi) * (rho * SinD(phi) + G - rho);
    }
};

// The insert row's slot sizes: w5 = W/5 up to 20, h35 = H/2 up to 35, h15 = h35 - 2 up to 15,
// h3 = (H - 25)/3.
struct InsertSizes {
    double w5, h35, h15, h3;
    InsertSizes(double W, double H)
        : w5(W / 5 < 20 ? W / 5 : 20),
          h35(H / 2 < 35 ? H / 2 : 35),
          h15(h35 - 2 < 15 ? h35 - 2 : 15),
          h3((H - 25) / 3) {}
};

// The sizes an insert row is drawn from, with its holes and slot sizes. n is half the flute
// allowance, the depth of the bottom flaps' cut below the insert crease y = 0. The long panel's
// insert piece reaches L + fa - W/2 from the pass's crease; its slots, at the crease W/2 in from
// the pass, reach 6 mm past that crease, so on a nearly square base (L + fa - W of 6 or less)
// the piece reaches far = W/2 + 6 + t instead, its edge and the 45-degree cut above it set out
// as far.
struct InsertRow {
    double W, H, L, t, fa, n, G, I, J, K, Y1;
    bool nearlySquare;
    double far;
    ReliefHoles h;
    InsertSizes z;
    InsertRow(double W_, double H_, double L_, double t_, double fa_, double G_, double I_,
              double J_, double K_)
        : W(W_),
          H(H_),
          L(L_),
          t(t_),
          fa(fa_),
          n(fa_ / 2),
          G(G_),
          I(I_),
          J(J_),
          K(K_),
          Y1(W_ / 2),
          nearlySquare(!(L_ + fa_ - W_ > kSlotReach)),
          far(W_ / 2 + kSlotReach + t_),
          h(t_, G_, W_ / 2, J_, K_),
          z(W_, H_) {
        // On a short panel narrow for its board the locking slots beside the pass, reaching
        // w5 + 5 past their crease W/2 away, ran past the insert pieces' edges 4t either side
        // of the pass (the one on the far side also needs 6 mm for its corner): they are then
        // narrowed to end a board's thickness clear of both.
        const double nearEdge = W / 2 - 4 * t - 5, farEdge = W / 2 + fa / 2 - 4 * t - 11;
        if (!(z.w5 < nearEdge && z.w5 < farEdge)) {
            const double w5 = std::fmin(nearEdge, farEdge) - t;
            if (w5 > 0) z.w5 = w5;
        }
    }
};

// The relief hole at the crease X with its arc from K to 135 degrees, the cut leaving its right
// side (from the tangent point at K to (rx, ry)), and the notch on its left (tangent at 135
// degrees) down to the flap's cut at -n. Drawn through pen as it is (a mirrored pen mirrors it).
void HoleWithNotch(const Pen& pen, const InsertRow& r, double X, double rx, double ry);
// Where the notch left of the hole at X comes down on the flap's cut at -n: its foot at
// X - 1.5 t, or, on a board thick for the width, where its lower leg reaches the cut first
// (the notch then ends there).
double NotchFoot(const InsertRow& r, double X);

// How far from the pass's crease the end panel's tab ends: 4t, and on a lifted pass that much
// farther again (its piece stands as much nearer its wall, the tab folded back along the wall's
// side reaching as much less far), while its top keeps 12 past the slot beside it.
double TabEnd(const InsertRow& r, double lift);

// The glue flap of width A on the tube's first crease (x = A), from the bottom crease Y1 up to
// the top crease yTop, its ends bevelled 45 degrees at the bottom and 15 at the top. With a
// foot, the flap's bevel starts that far above Y1, the first panel's edge cut up to it (the
// tube's crease starting there): a glue flap lying inside its wall then ends clear of the
// bottom flap that closes under it.
void TubeGlueFlap(const Pen& pen, double A, double Y1, double yTop, double foot = 0);

// One pass of the locking insert row at the crease X: the bottom flap's cut, the hole and notch,
// the slots with rounded ends along the short panel's crease, the long panel's insert piece and
// its corner rounded to the edge turned by 2J. sx -1 draws the mirror image about X (the hole's
// right cut at 180 - K and the slots to the right of X). The long panel's piece ends short of
// the next pass by W/2 and by shorter more (a board where it ends against the board of the end
// panel's piece standing there), unless the base is nearly square. lift raises the end panel's
// side of the pass (its flap's cut, its piece and the piece's tab) by that much, for an end
// panel whose flap reaches less far than the long panel's, and ends the tab as much nearer the
// pass (TabEnd).
void LockingInsertPass(const Pen& pen, const InsertRow& r, double X, double sx, double shorter = 0,
                       double lift = 0);

}  // namespace models::corrugated
