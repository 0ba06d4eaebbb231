// What OK refuses in the folding-carton sample dialog, and the warnings it lets through.
#include "models/catalogue/FoldingSampleRules.h"

#include <algorithm>
#include <cmath>

#include "models/catalogue/FoldingSampleRulesShared.h"

namespace models::catalogue {

using namespace folding_rules;

namespace {

// Whether the folder's slot, an arc from (0, -h) through (3, 0) to (0, h), runs on through the
// flap's lower edge, the line through (0, -edge) rising at 10 degrees: its end past the edge is
// a junction of the two knives while the arc meets the edge within the die's tolerance of that
// end (0.01 mm), and a crossing from there on. Told as the die check tells it, so that the
// widths it refuses are those without a sound die.
bool FolderSlotCrossesEdge(double edge, double h) {
    if (!(h > edge)) return false;
    const double R = (h * h + 9) / 6, c = 3 - R, k = DegTan(10);
    // The circle (u - c)^2 + y^2 = R^2 meets the line y = k u - edge where
    // (1 + k^2) u^2 - 2 (c + k edge) u + c^2 + edge^2 - R^2 = 0.
    const double qa = 1 + k * k, qb = -2 * (c + k * edge), qc = c * c + edge * edge - R * R;
    const double disc = qb * qb - 4 * qa * qc;
    if (!(disc >= 0)) return true;
    const double r1 = (-qb - std::sqrt(disc)) / (2 * qa), r2 = (-qb + std::sqrt(disc)) / (2 * qa);
    const double u = r1 >= 0 ? r1 : r2;
    return std::hypot(u, k * u - edge + h) > 0.01;
}

}  // namespace

std::vector<FoldingMessage> CheckFolding(const FoldingEntries& e) {
    using M = FoldingMessage;
    std::vector<M> out;
    const double L = e.L, W = e.W, H = e.H, A = e.Par('A'), B = e.Par('B');
    const auto& n = e.N;
    if (e.model.empty()) out.push_back(M::NoModelType);
    // The carriers and the crash-lock bottoms are drawn for L >= W: the main flaps on the L
    // panels reach to the middle of the bottom, which the W panels' glue tabs, W / 2 deep, meet
    // only while the L panels are the longer ones.
    if (Is(e, {"Kormat Tragegriff_01", "Kormat Tragegriff_02", "Carrier_01", "Carrier_02",
               "Kormat Automaticbox_01", "Kormat Beutelschachtel_02", "Kormat Beutelschachtel_05",
               "Kormat Geschenkebox_02", "Kormat WineBottleNormalTop_02",
               "Kormat WineBottleSpecialTop_02"}) &&
        L < W)
        out.push_back(M::LengthBelowWidth);
    // A size the sample uses at 0 draws no box, only a knot of lines.
    const FoldingLayout layout = FoldingLayoutOf(e.model, e.lockType, 0);
    const bool noBox = (layout.enabled[0] && !(L > 0)) || (layout.enabled[1] && !(W > 0)) ||
                       (layout.enabled[2] && !(H > 0));
    // A board of no thickness folds into knives of no length; the solids, the pillow box and
    // the card holder do not read it.
    const bool readsThickness =
        !Begins(e, "Solid_") && !Is(e, {"Kormat Pillowbox_01", "Kormat BusinessCard_01"});
    const bool noBoard = readsThickness && !(e.t > 0);
    // The hinged lid's side flaps, H + 2t deep, are slit at the lid's back fold H + 2t in from
    // each corner: deeper than the lid or than half its length, the slits run off the lid or
    // across each other.
    const double flap = H + 2 * static_cast<double>(e.t);
    const bool lidFlapsOff =
        Is(e, {"Wendal No00898", "Wendal No01281"}) && !(flap < W && 2 * flap < L);
    // The cylinder's edges are rounded with radius W: it must be below the radius L, and the
    // two roundings take at most the height.
    const bool cylinderRoundingOff = e.model == "Solid_Cylinder" && !(W < L && 2 * W <= H);
    // The folder's right flap narrows by 10 degrees on each side from its fold, L / 2 + g to
    // its free edge (g the overlap, L / 10 and at least 20): a narrower flap's edges meet before
    // it, the free edge no longer than the die's tolerance.
    const bool folderFlapClosed =
        e.model == "Kormat Klappmappe_01" &&
        W - 2 * DegTan(10) * (L / 2 + std::max(20.0, std::trunc(L / 10))) < 0.01;
    if (noBox || noBoard || lidFlapsOff || cylinderRoundingOff || folderFlapClosed ||
        (Carrier(e) && (L < 80 || W < 30 || H < 20)))
        out.push_back(M::TooSmallSize);
    if (e.model == "Box+Insert_02" && (e.Par('D') >= L || e.Par('D') >= W))
        out.push_back(M::HoleTooLarge);
    if (e.model == "Inlay_01" && (n[0] * A >= L || n[1] * B >= W)) out.push_back(M::HoleTooLarge);
    if (e.model == "Inlay_02" && (n[0] * A >= L || n[1] * A >= W)) out.push_back(M::HoleTooLarge);
    if (e.model == "Druvell Ostrun_Varora_01") {
        if (A <= L || A <= W) out.push_back(M::DiameterTooSmall);
        if (std::sqrt(W * W + L * L) <= A) out.push_back(M::DiameterTooLarge);
        if (B < 4) out.push_back(M::GlueFlapTooNarrow);
        if (B >= H) out.push_back(M::GlueFlapTooHigh);
    }
    if (Holds(e, "Kormat WineBottleSpecialTop") && H - 70 <= e.Par('C'))
        out.push_back(M::StraightPartTooHigh);
    // The bottles' oval holes, B wide, sit in the middle of the L panels and of the W panels:
    // each must stay inside its panel, the snap-lock one's first panel and the crash-lock one's
    // last cut t short of their folds.
    if (Holds(e, "Kormat WineBottleSpecialTop")) {
        const double t = e.t;
        const bool crash = Holds(e, "Kormat WineBottleSpecialTop_02");
        if (B + (crash ? 0 : 2 * t) >= L || B + (crash ? 2 * t : 0) >= W)
            out.push_back(M::HoleTooLarge);
    }
    // The normal tops' neck hole, D across, is centred a board's thickness below the middle of
    // the neck panel, W - t high: a larger one runs over the panel's lower fold.
    if (Begins(e, "Kormat WineBottleNormalTop") &&
        e.Par('D') / 2 - (W / 2 - static_cast<double>(e.t)) >= 0.01)
        out.push_back(M::HoleTooLarge);
    // The folder's right flap narrows by 10 degrees on each side; the tongue's slot, A + 2t
    // across, is cut half the back's length out on it: past the flap's edges there it would cut
    // the flap's end off.
    if (e.model == "Kormat Klappmappe_01" &&
        FolderSlotCrossesEdge(W / 2 - DegTan(10) * L / 2, A / 2 + static_cast<double>(e.t)))
        out.push_back(M::HoleTooLarge);
    // A paper bag's block bottom folds half the bag's width up into its faces: the bag stands
    // higher than that.
    const bool bagBelowGusset = Begins(e, "PaperBag_") && !(H > W / 2);
    if (((Holds(e, "Kormat Truhe_01") || Holds(e, "Kormat Truhe_02")) && W / 2 > H - 30) ||
        bagBelowGusset)
        out.push_back(M::HeightBelowWidth);
    if (Holds(e, "Kormat Pillowbox") && W / 2 < H) out.push_back(M::PillowboxMaxHeight);
    return out;
}

std::vector<std::string> FoldingWarnings(const FoldingEntries& e) {
    std::vector<std::string> out;
    if (e.model != "Kormat BusinessCard_01") return out;
    if (e.L + 23 > e.Par('A'))
        out.push_back("Pocket (length) should to be smaller by 23mm than back wall (A)");
    if (e.Par('G') < 11.5 || e.Par('H') < 11.5)
        out.push_back(
            "Distance between pocket and edge of back wall (G and H) should to be bigger or "
            "equal 11.5mm");
    return out;
}

}  // namespace models::catalogue
