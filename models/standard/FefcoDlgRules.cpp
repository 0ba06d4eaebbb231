// The rules by which the FEFCO dialog derives the parameters that depend on the style, the
// flute and the dimensions. Each rule reads the controls first and writes them back at the
// end; whole numbers are cut toward zero.
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "models/standard/FefcoDlg.h"
#include "models/standard/NameTests.h"

namespace models::standard {

namespace {

double Trunc(double x) {
    return std::trunc(x);
}

// A per-flute value in the order F, E, B, C, EB, BC.
using FluteValues = std::initializer_list<double>;
// An index outside the list, such as the -1 FluteIndex gives for an unknown code, returns keep, so
// the caller's parameter stays as it was.
double ByFlute(int flute, FluteValues values, double keep) {
    if (flute < 0 || flute >= static_cast<int>(values.size())) return keep;
    return *(values.begin() + flute);
}

}  // namespace

void CFefcoDlg::UpdateThicknessMinusOT() {
    const int f = FluteIndex();
    if (f >= 0) OT = static_cast<float>(FrameSettings.OT[static_cast<std::size_t>(f)]);
    ThicknessMinusOT = Thickness - OT;
}

// Takes the frame's value for the flute, then leaves the limits and the refresh of GFText to
// LimitGF.
void CFefcoDlg::DeriveGF() {
    Pull();
    const int f = FluteIndex();
    if (f >= 0) GF = FrameSettings.GF[static_cast<std::size_t>(f)];
    Push();
    LimitGF();
}

void CFefcoDlg::LimitGF() {
    Pull();
    if (ModelCode != "0872") {
        if (2 * GF > W) GF = Trunc(W / 2);
        // The floor comes after the cap and wins over it: W = 50 turns a flap of 30 into 25, but W
        // = 20 gives 10 and then 15. The 0872 has no floor and is capped by L as well.
        if (GF < 15) GF = 15;
    } else {
        if (2 * GF > W) GF = Trunc(W / 2);
        if (2 * GF > L) GF = Trunc(L / 2);
    }
    GFText = ShowNumber(GF);
    Push();
}

// Starts from a flute value, fits it to the box, then lets a few styles replace the result. The
// order matters, as each step compares with what the one before left.
void CFefcoDlg::DeriveTFH() {
    Pull();
    const std::string_view m = ModelCode;
    const int f = FluteIndex();
    if (m == "0323")
        TFH = ByFlute(f, {10, 13, 16, 20, 25, 30}, TFH);
    else
        TFH = ByFlute(f, {20, 25, 25, 30, 35, 40}, TFH);

    if (!NameIsAny(m, {"0209", "0209 2pcs", "0401", "0403", "0412", "0413", "0415", "0913"})) {
        // A long box raises the flap: L = 600 lifts flute E's 25 to 30. Half the height limits
        // only this raised value, so H = 50 brings it back to 25.
        if (L / 20 > TFH) {
            TFH = Trunc(L / 20);
            if (H / 2 < TFH) TFH = Trunc(H / 2);
        }
        // A short box lowers it, but not below 15: L = 100 gives 20, while L = 60 would give 12
        // and so leaves the 25 alone.
        if (L / 5 < TFH && L / 5 >= 15) TFH = L / 5;
        if (TFH > H) TFH = H;
        if (TFH > W) TFH = W;
        if (H / 2 < TFH && NameBeginsWithAny(m, {"0208", "0210", "0435", "0436"}))
            TFH = Trunc(H / 2);
        if (NameBeginsWithAny(m, {"0323"})) {
            if (L / 3 < TFH) TFH = Trunc(L / 3);
            if (W / 3 < TFH) TFH = Trunc(W / 3);
        }
        if (NameIsAny(m, {"0210 v2", "0212 v2", "0215 v2", "0703 v2", "0713 v2"})) {
            if (W / 20 > TFH) {
                TFH = Trunc(W / 20);
                if (H / 2 < TFH) TFH = Trunc(H / 2);
            }
            if (W / 3 < TFH) {
                TFH = Trunc(W / 3);
                if (TFH < 15) TFH = 15;
            }
        }
    }
    // These formulas discard the value limited above. They use ThicknessMinusOT as last computed,
    // so UpdateThicknessMinusOT has to run after a change of flute or thickness.
    if (m == "0418") TFH = 2 * ThicknessMinusOT + H;
    if (NameIsAny(m, {"0759", "0761"})) TFH = H - 2 * Thickness + ThicknessMinusOT;
    // The 0913 skipped the limits above, so this is its only one: H = 60 cuts flute E's 25 to 15.
    if (m == "0913" && H / 4 < TFH) TFH = Trunc(H / 4);
    TFHText = ShowNumber(TFH);
    Push();
}

// Uses TFH, SC and PA3 as they stand, so TFH has to be derived first. For W = 100, thickness 1.5,
// PA3 2, TFH 25 and SC 0 the first group gets 62.75, cut to 60 when L = 120 and flaps may not
// overlap. Styles not named keep their DH.
void CFefcoDlg::DeriveDH() {
    Pull();
    const std::string_view m = ModelCode;
    const bool noOverlap = FrameSettings.InnerFlapsNoOverlap;
    if (NameIsAny(
            m, {"0210", "0210 v3", "0211", "0212", "0215", "0215 v3", "0703", "0713", "0715 v2"})) {
        DH = (W - Thickness + PA3 + TFH + SC) / 2;
        if (noOverlap && L / 2 < DH) DH = L / 2;
    } else if (NameIsAny(m, {"0210 v2", "0212 v2", "0215 v2", "0703 v2", "0713 v2"})) {
        DH = TFH;
        if (noOverlap && W / 2 < DH) DH = W / 2;
    } else if (m == "0444") {
        DH = L / 2;
        if (W < DH) DH = W;
    }
    DHText = ShowNumber(DH);
    Push();
}

void CFefcoDlg::DeriveO() {
    Pull();
    O = ByFlute(FluteIndex(), {20, 25, 30, 40, 50, 50}, O);
    if (W / 4 < O) O = Trunc(W / 4);
    // A wide box raises the overlap: W = 600 turns 25 into 60. An overlap of 0 stays 0.
    if (W / 10 > O && O > 0) O = Trunc(W / 10);
    OText = ShowNumber(O);
    Push();
}

void CFefcoDlg::DeriveDLCB() {
    Pull();
    const std::string_view m = ModelCode;
    DLCB = ByFlute(FluteIndex(), {6, 10, 15, 20, 25, 35}, DLCB);
    // These four begin with "07" but take their limit from the height instead of the width, hence
    // the exclusion in the first test and the inclusion in the second.
    const bool fourCorner = NameIsAny(m, {"0770", "0771", "0773", "0774"});
    if (W / 5 < DLCB && (NameBeginsWithAny(m, {"07"}) || m == "0801") && !fourCorner)
        DLCB = Trunc(W / 5);
    if (H / 5 < DLCB && (NameBeginsWithAny(m, {"03", "04"}) || fourCorner)) DLCB = Trunc(H / 5);
    DLCBText = ShowNumber(DLCB);
    Push();
}

void CFefcoDlg::DeriveLengthLocks() {
    Pull();
    BottomLocksL = 1;
    LidLocksL = 1;
    if (ModelCode == "0351") {
        // Its own rule, as a change of L gives it (its lid count is not editable): the general
        // one made a lock of 0.4 L that runs into the lid's corners.
        BottomLLL = LidLLL = Trunc(0.125 * L);
        BottomLLLText = ShowNumber(BottomLLL);
        LidLLLText = ShowNumber(LidLLL);
    } else if (ModelCode != "0872") {
        // Two locks once the wall exceeds 50 thicknesses; together they take about 0.4 of it. L =
        // 300 at 1.5 gives two locks of 60, L = 60 gives one of 24.
        if (L / Thickness > 50) BottomLocksL = LidLocksL = 2;
        BottomLLL = Trunc(0.4 * L / BottomLocksL);
        LidLLL = Trunc(0.4 * L / LidLocksL);
        BottomLLLText = ShowNumber(BottomLLL);
        LidLLLText = ShowNumber(LidLLL);
    } else {
        BottomLocksL = CellsAlongL;
        BottomLLL = 0.4 * L;
    }
    Push();
}

void CFefcoDlg::DeriveWidthLocks() {
    Pull();
    BottomLocksW = 1;
    LidLocksW = 1;
    if (ModelCode == "0436") {
        // The limit looks at the width between the two W2 strips, while the lock length still
        // comes from the full W. W = 200, W2 = 40 and thickness 1.5 give 80, so two locks of 40.
        if ((W - 2 * W2) / Thickness > 50) BottomLocksW = LidLocksW = 2;
        BottomLLW = Trunc(0.4 * W / BottomLocksW);
    } else if (ModelCode == "0872") {
        BottomLocksW = CellsAlongW;
        BottomLLW = 0.4 * W;
    } else {
        if (W / Thickness > 50) BottomLocksW = LidLocksW = 2;
        BottomLLW = Trunc(0.4 * W / BottomLocksW);
        LidLLW = Trunc(0.4 * W / LidLocksW);
    }
    BottomLLWText = ShowNumber(BottomLLW);
    LidLLWText = ShowNumber(LidLLW);
    Push();
}

void CFefcoDlg::DeriveL2() {
    Pull();
    if (ModelCode == "0446") {
        const double a = Trunc(L / 5);
        const double b = (W - L / 5) / 5;
        // The smaller of the two wins: L = 300 and W = 200 give a = 60 and b = 28, so L2 becomes
        // 28.
        L2 = b < a ? Trunc(b) : a;
    } else if (ModelCode == "0771") {
        L2 = 7 * Thickness;
        // Depends on W2, which therefore has to be derived before L2 for this style.
        if (L2 > 0.75 * W2) L2 = 0.75 * W2;
    }
    L2Text = ShowNumber(L2);
    Push();
}

void CFefcoDlg::DeriveW2() {
    Pull();
    const std::string_view m = ModelCode;
    if (NameIsAny(m, {"0431", "0432", "0433", "0436"})) {
        W2 = Trunc(W / 5) > H ? Trunc(H) : Trunc(W / 5);
    } else if (m == "0446") {
        W2 = H;
    } else if (NameIsAny(m, {"0700 Display01", "0700 Display02"})) {
        W2 = 10 * Thickness;
        const double side = m == "0700 Display01" ? L : W;
        if (side / 4 < W2) W2 = Trunc(side / 4);
        if (H / 2 < W2) W2 = Trunc(H / 2);
    } else if (m == "0460") {
        W2 = 50;
        if (W / 2 < W2) W2 = W / 2;
        if (H - 10 < W2) W2 = H - 10;
    } else if (NameIsAny(m, {"0770", "0771", "0774"})) {
        W2 = Trunc(H / 2);
        if (W / 2 - 10 < W2) W2 = W / 2 - 10;
        // These trays may be wider than long: the side walls' windows stay within the length as
        // the end walls' do within the width (wider, the windows' edges ran over each other).
        if (L / 2 - 10 < W2) W2 = L / 2 - 10;
        // Bites only on low trays: H = 60 gives 27 instead of 30, while at H = 100 the bound of
        // about 55 lies above H / 2.
        if (m == "0774" && H / std::sqrt(2.0) - 15 < W2) W2 = Trunc(H / std::sqrt(2.0) - 15);
    } else if (m == "0772") {
        W2 = Trunc(2 * H / 3);
    } else if (NameIsAny(m, {"0946", "0947"})) {
        W2 = Trunc(W / 2);
    }
    W2Text = ShowNumber(W2);
    Push();
    // The lock count of the 0436 depends on W2, so its width locks follow each new W2.
    if (m == "0436") DeriveWidthLocks();
}

void CFefcoDlg::DeriveH2() {
    Pull();
    const std::string_view m = ModelCode;
    H2 = ByFlute(FluteIndex(), {20, 25, 30, 40, 50, 60}, H2);
    if (m == "0314") {
        if (H / 2 < H2) H2 = H / 2;
    } else if (m == "0217") {
        // Grows with the length up to 60: L = 120 gives 54, L = 140 would give 63 and gets 60.
        H2 = 0.45 * L < 60 ? Trunc(0.45 * L) : 60;
    } else if (m == "0446") {
        H2 = L / 5 + H;
    } else if (NameIsAny(m, {"0469", "0801", "0802", "0803"})) {
        H2 = H / 2 < 50 ? H / 2 : 50;
    } else if (NameIsAny(m, {"0717", "0723"})) {
        H2 = 75;
    }
    H2Text = ShowNumber(H2);
    Push();
}

// A known flute resets the radius to 10. For the 0931 styles a quarter of L2, W2 or H may lower
// it, so those come first: L2 = 30 gives 7.5.
void CFefcoDlg::DeriveTC() {
    Pull();
    if (FluteIndex() >= 0) TC = 10;
    if (NameIsAny(ModelCode, {"0931", "0931 v2"})) {
        if (L2 / 4 < TC) TC = L2 / 4;
        if (W2 / 4 < TC) TC = W2 / 4;
        if (H / 4 < TC) TC = H / 4;
    }
    TCText = ShowNumber(TC);
    Push();
}

void CFefcoDlg::DeriveCellCounts() {
    Pull();
    if (NameIsAny(ModelCode, {"0931", "0931 v2"})) {
        CellsAlongL = 2;
        CellsAlongW = 2;
    }
    Push();
}

}  // namespace models::standard
