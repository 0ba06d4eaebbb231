#include <cmath>
#include <initializer_list>
#include <string_view>

#include "models/standard/EcmaDlg.h"
#include "models/standard/NameTests.h"

// The ECMA dialog's derivation rules. Each pulls first, computes, formats the texts of the
// values it set and pushes at its end. A later step overrides an earlier one; a style that no
// step names keeps its value. Whole numbers are cut toward zero.
namespace models::standard {

namespace {

// The glue flap of the C10.40 and A bands: proportional to a side, between 8 and 20 and at most
// half of the other side.
double GlueFlapBand(double proportional, double half) {
    // The floor of 8 comes last and so wins over the half limit. For an A style with W = 144 the
    // 14.4 is cut to 14; W = 24 gives 12, its half; W = 14 gives 7, raised to 8.
    double gf = 13;
    if (proportional > gf) gf = std::trunc(proportional);
    if (gf > 20) gf = 20;
    if (half < gf) gf = std::trunc(half);
    if (gf < 8) gf = 8;
    return gf;
}

// Lock length of n locks along a wall; a count below 1 counts as one lock.
double LockLength(double wall, unsigned n) {
    const double locks = n < 1 ? 1.0 : static_cast<double>(n);
    // A wall of 100 with two locks gives 50 * 0.4 = 20. Counting 0 as one lock also avoids a
    // division by zero.
    return std::trunc(wall / locks * 0.4);
}

}  // namespace

// The bounds are strict, so x = 90 still gives 7. Unlike the Derive methods this neither pulls nor
// pushes, which leaves showing the new SL to the caller.
void CEcmaDlg::SLBands(double x) {
    SL = 6;
    if (x > 60) SL = 7;
    if (x > 90) SL = 8;
    if (x > 110) SL = 10;
    if (x > 140) SL = 12;
    SLText = NumberText(SL);
}

void CEcmaDlg::DeriveGF() {
    Pull();
    const std::string_view name = ModelCode;
    GF = 13;
    if (NameBeginsWith(name, "C10.40")) GF = GlueFlapBand(L / 8, L / 2);
    if (NameBeginsWith(name, "A")) GF = GlueFlapBand(W / 10, W / 2);
    GFText = NumberText(GF);
    Push();
}

// Starts from 10 * SC + 13, and each later step can only lower the value, so the tightest limit
// that applies to the style wins. With SC = 0.5 the start is 18; an A20.20 style with H = 30 is
// then cut to 15. W1 goes back to 10 on every call, whatever was typed.
void CEcmaDlg::DeriveTFH() {
    Pull();
    const std::string_view name = ModelCode;
    TFH = 10 * SC + 13;
    W1 = 10;
    if (TFH > H && !NameContains(name, "F60.92.00.00")) TFH = H;
    if (TFH > W && !NameContainsAny(name, {"Display", "C10.40", "F60.92.00.00"})) TFH = W;
    if (H / 2 < TFH &&
        NameBeginsWithAny(name, {"A20.20", "A20.21", "A99.99", "C10.40.20.20", "C10.40.55.20"}))
        TFH = std::trunc(H / 2);
    if ((NameIs(name, "A55.75.01.03 v2") || NameIs(name, "A60.75.00.03 v2")) && H2 / 3 < TFH)
        TFH = std::trunc(H2 / 3);
    if (NameBeginsWithAny(name, {"B10.02.00.00", "B10.04.00.00", "B21.05.00.00"})) {
        if (L / 4 < TFH) TFH = std::trunc(L / 4);
        if (W / 4 < TFH) TFH = std::trunc(W / 4);
        if (TFH > H) TFH = H;
    }
    if (L / 2 < TFH &&
        !NameContainsAny(name, {"A20.20.04.04", "A55.20.01.04", "A60.20.00.04", "F60.92.00.00"}))
        TFH = std::trunc(L / 2);
    if (W / 2 < TFH && NameBeginsWithAny(name, {"A20.20.04.04", "A55.20.01.04", "A60.20.00.04"}))
        TFH = std::trunc(W / 2);
    if (NameBeginsWith(name, "F60.92.00.00") && BottomLLW / 2 < TFH)
        TFH = std::trunc(BottomLLW / 2);
    TFHText = NumberText(TFH);
    W1Text = NumberText(W1);
    Push();
}

void CEcmaDlg::DeriveDH() {
    Pull();
    const std::string_view name = ModelCode;
    // Read at the moment of the call: the designer may change the setting between showings.
    const bool limit = NoOverlap();
    const double t = Thickness;
    if (NameBeginsWithAny(
            name, {"A20.20.01.01", "A20.20.01.03", "A20.20.03.01", "A20.20.03.03", "A20.21.01.01",
                   "A20.21.01.03", "A20.21.03.01", "A20.21.03.03",
                   "A55.20.01.01 TuckToFrontSnapLockBase", "A55.20.01.01 v3", "A55.20.01.03",
                   "A55.21.01.01", "A55.21.01.03", "A60.20.00.01 TuckToFrontCrashLockBase",
                   "A60.20.00.01 v3", "A60.20.00.03", "A60.21.00.01", "A60.21.00.03"})) {
        // With SC = 0.5, W = 60, thickness 0.5 and TFH = 18 this is 77.5 / 2 = 38.75. The result
        // is not cut to a whole number.
        DH = (SC + W - t - 0.5 + TFH) / 2;
        // Two flaps that share L each get half of it less the thickness: L = 70 allows 34.5.
        if (limit && L / 2 - t < DH) DH = L / 2 - t;
    }
    if (NameBeginsWithAny(name, {"A20.20.04.04", "A55.20.01.01 DisplayOuterSnapLockBase",
                                 "A55.20.01.04", "A60.20.00.01 DisplayOuterCrashLockBase",
                                 "A60.20.00.04", "C10.40.20.20", "C10.40.55.20"})) {
        DH = TFH;
        if (limit && L / 2 - t < DH) DH = L / 2 - t;
    }
    if (NameBeginsWithAny(name, {"C20.20.55.20", "C20.20.60.20"})) {
        DH = (SC + W2 - t - 0.5 + TFH) / 2;
        if (limit && L2 / 2 - t < DH) DH = L2 / 2 - t;
    }
    // Written for every style, including one where DH kept its earlier value.
    DHText = NumberText(DH);
    Push();
}

void CEcmaDlg::DeriveO() {
    Pull();
    const std::string_view name = ModelCode;
    O = 10 * SC + 13;
    // These two steps keep O between a tenth and a quarter of W. With SC = 0.5 the start is 18: W
    // = 60 lowers it to 15, W = 250 raises it to 25.
    if (W / 4 < O) O = std::trunc(W / 4);
    if (W / 10 > O && O > 0) O = std::trunc(W / 10);
    if (NameBeginsWith(name, "C10.40.55")) {
        // Starts afresh, so the limits taken from W above don't carry over; L takes their place.
        O = 10 * SC + 13;
        if (L / 3 < O) O = std::trunc(L / 3);
        if (L / 5 > O && O > 0) O = std::trunc(L / 5);
    }
    // Runs last and without cutting to whole numbers. W = 62 turns 15 into 15.5; W = 30 gives 7.5,
    // raised to 10; W = 16 gives 4, raised to 10 and then held to 8, half of W.
    if (NameContainsAfterStart(name, "v2 Pharmacy")) {
        if (W / 4 > O) O = W / 4;
        if (O < 10) {
            O = 10;
            if (W / 2 < O) O = W / 2;
        }
    }
    OText = NumberText(O);
    Push();
}

void CEcmaDlg::DeriveDLCB() {
    Pull();
    const std::string_view name = ModelCode;
    // Thickness 0.5 gives 4, which the W limit lowers once W is under 20: W = 15 gives 3.
    DLCB = 8 * Thickness;
    if (W / 5 < DLCB && (NameBeginsWith(name, "A") || NameBeginsWith(name, "C")))
        DLCB = std::trunc(W / 5);
    if (H / 5 < DLCB && NameBeginsWith(name, "A")) DLCB = std::trunc(H / 5);
    DLCBText = NumberText(DLCB);
    Push();
}

void CEcmaDlg::DeriveLengthLocks() {
    Pull();
    const std::string_view name = ModelCode;
    BottomLocksL = 1;
    LidLocksL = 1;
    // These four styles, matched by their whole name, keep one lock at any length. For the others
    // L = 80 still means one lock of 32, while L = 100 means two of 20. Counts typed by the user
    // are overwritten.
    if (!NameIs(name, "A55.75.01.03") && !NameIs(name, "A60.75.00.03") &&
        !NameIs(name, "A55.75.01.03 v2") && !NameIs(name, "A60.75.00.03 v2") && L > 80) {
        BottomLocksL = 2;
        LidLocksL = 2;
    }
    BottomLLL = LockLength(L, BottomLocksL);
    LidLLL = LockLength(L, LidLocksL);
    BottomLLLText = NumberText(BottomLLL);
    LidLLLText = NumberText(LidLLL);
    Push();
}

void CEcmaDlg::DeriveWidthLocks() {
    Pull();
    BottomLocksW = 1;
    LidLocksW = 1;
    if (!NameContains(ModelCode, "F60.92.00.00") && W > 80) {
        BottomLocksW = 2;
        LidLocksW = 2;
    }
    BottomLLW = LockLength(W, BottomLocksW);
    LidLLW = LockLength(W, LidLocksW);
    BottomLLWText = NumberText(BottomLLW);
    LidLLWText = NumberText(LidLLW);
    Push();
}

void CEcmaDlg::DeriveL2() {
    Pull();
    const std::string_view name = ModelCode;
    // Carrier variants swap the side that L2 is taken from, W for L and the reverse.
    const bool carrier = NameContainsAfterStart(name, "Carrier");
    bool set = false;
    auto assign = [&](double value) {
        L2 = value;
        set = true;
    };
    if (NameBeginsWith(name, "A55.20.01.01")) assign(std::trunc(0.75 * (carrier ? W : L)));
    if (NameBeginsWith(name, "A55.20.01.04")) assign(std::trunc(0.75 * (carrier ? L : W)));
    if (NameBeginsWith(name, "A60.20.00.01")) assign(std::trunc(0.75 * (carrier ? W : L)));
    if (NameBeginsWith(name, "A60.20.00.04")) assign(std::trunc(0.75 * (carrier ? L : W)));
    if (NameBeginsWith(name, "E10.21.00.00")) assign(std::trunc(1.25 * W));
    // Placed last so that it overrides a value set by the style code. W = 200 gives 150, capped to
    // 120; W = 100 gives 75, which is under 80, so W - 30 = 70 is used.
    if (NameContainsAfterStart(name, "Handle")) {
        double handle = std::trunc(0.75 * W);
        if (handle > 120) handle = 120;
        if (handle < 80) handle = std::trunc(W - 30);
        assign(handle);
    }
    // A style without a rule keeps both its number and its text as they were pulled.
    if (set) L2Text = NumberText(L2);
    Push();
}

void CEcmaDlg::DeriveW2() {
    Pull();
    const std::string_view name = ModelCode;
    bool set = false;
    auto assign = [&](double value) {
        W2 = value;
        set = true;
    };
    if (NameBeginsWithAny(name, {"A20.21.01.01", "A20.21.01.03", "A20.21.03.01", "A20.21.03.03"}))
        assign(std::trunc(W));
    if (NameBeginsWith(name, "A55.20.01.01")) assign(std::trunc(0.375 * W));
    if (NameBeginsWith(name, "A55.20.01.04")) assign(std::trunc(0.25 * L));
    if (NameBeginsWithAny(name, {"A55.21.01.01", "A55.21.01.03"})) assign(std::trunc(W));
    if (NameBeginsWith(name, "A60.20.00.01")) assign(std::trunc(0.375 * W));
    if (NameBeginsWith(name, "A60.20.00.04")) assign(std::trunc(0.25 * L));
    if (NameBeginsWithAny(name, {"A60.21.00.01", "A60.21.00.03"})) assign(std::trunc(W));
    if (NameBeginsWith(name, "E10.21.00.00")) assign(std::trunc(1.1 * W));
    // Needs the L2 of the current size, so DeriveL2 has to run first: an L2 of 120 gives 55, one
    // of 70 gives 50.
    if (NameContainsAfterStart(name, "Handle")) assign(L2 >= 110 ? 55 : 50);
    if (set) W2Text = NumberText(W2);
    Push();
}

}  // namespace models::standard
