/*
 * Derives the dependent sizes of a FEFCO or ECMA model (locks, flaps, overlaps, cuts, second
 * sizes, cell counts) from its length, width, height, thickness, flute and name. The rules share
 * no local results: they read and write the fields of p_, so a rule that needs another's result
 * must run after it. The two Run methods give the full order for each family, and the size rules
 * also call the rules that depend on them, so one rule may run several times and the last write
 * stands. Models are picked by name, and a model that no list matches keeps its field as it was.
 */
#include "models/standard/BatchRules.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "doc/Document.h"
#include "models/standard/NameTests.h"
#include "view/VeltranoView.h"

namespace models::standard {

namespace {

// Cuts towards zero, so 27.4 becomes 27 and -3.7 becomes -3; a size limited this way does not
// exceed its limit as long as the limit is positive.
double Trunc(double v) {
    return std::trunc(v);
}

// Assigns only a finite value: a division by a zero size or count leaves the field alone.
void Set(double& field, double value) {
    if (std::isfinite(value)) field = value;
}
// min(x, y) of the rules: if y < x, x := y.
void Min(double& field, double value) {
    // A NaN value fails this comparison and minus infinity is stopped by Set, so a limit that
    // cannot be computed leaves the field unchanged.
    if (value < field) Set(field, value);
}

// Per-flute starting values in the order F, E, B, C, EB, BC.
constexpr std::string_view kFlutes[] = {"F", "E", "B", "C", "EB", "BC"};
constexpr double kFefcoTuckFlap[] = {20, 25, 25, 30, 35, 40};
constexpr double kTuckFlap0323[] = {10, 13, 16, 20, 25, 30};
constexpr double kFefcoOverlap[] = {20, 25, 30, 40, 50, 50};
constexpr double kFefcoBottomCut[] = {6, 10, 15, 20, 25, 35};
constexpr double kFefcoLidHeight[] = {20, 25, 30, 40, 50, 60};

// The match is exact, so "b" is unknown while "B" gives 2. The count of 6 is tied to kFlutes, to
// the tables below it and to the array size in FromFlute; a new flute has to be added to all of
// them at the same position.
int FluteIndex(const std::string& flute) {
    for (int i = 0; i < 6; ++i)
        if (flute == kFlutes[i]) return i;
    return -1;
}

// Sets the field to the flute's value; an unknown flute leaves it as it was.
void FromFlute(double& field, const std::string& flute, const double (&values)[6]) {
    const int i = FluteIndex(flute);
    if (i >= 0) field = values[i];
}

// For these models L2 and W2 are a scaled copy of L and W, and the slit length SL is left alone by
// both size rules.
const NameList kC20Group = {"ECMA C20.20.55.01", "ECMA C20.20.55.20", "ECMA C20.20.60.01",
                            "ECMA C20.20.60.20"};
// These trays take SL from the width instead of the length, and their tuck flap is limited by half
// of W instead of half of L.
const NameList kEcmaDisplayTrays = {"ECMA A20.20.04.04", "ECMA A55.20.01.04", "ECMA A60.20.00.04"};

// Keeps a count usable as a divisor when it is zero or negative.
int AtLeastOne(int count) {
    return count < 1 ? 1 : count;
}

}  // namespace

BatchRules::BatchRules(doc::CVeltranoDoc& document, BatchRuleOptions options)
    : p_(document), options_(options) {}

bool BatchRules::IsFefco() const {
    return NameBeginsWith(p_.ModelName, "FEFCO");
}
bool BatchRules::IsEcma() const {
    return NameBeginsWith(p_.ModelName, "ECMA");
}

// The limits are exclusive, so exactly 140 gives 10 and exactly 60 gives 6; 95 gives 8. The tests
// must stay in falling order, as the first hit returns.
double BatchRules::SlitLengthBand(double m) {
    if (m > 140) return 12;
    if (m > 110) return 10;
    if (m > 90) return 8;
    if (m > 60) return 7;
    return 6;
}

// Length comes first because for FEFCO 0717 and 0723 it sets W and raises H, which the later rules
// read. The tuck flap precedes the inner flap, whose size includes TFH, and the thumb cut follows
// the rules that set L2 and W2.
void BatchRules::RunFefcoOrder() {
    ApplyFefcoLengthRules();
    ApplyFefcoWidthRules();
    ApplyFefcoHeightRules();
    ApplyTuckFlapRules();
    ApplyInnerFlapRules();
    ApplyBottomOverlapRules();
    ApplyBottomCutRules();
    ApplyTopEdgeLengthRules();
    ApplyLidHeightRules();
    ApplyThumbCutRules();
    ApplyCellCountRules();
}

void BatchRules::RunEcmaOrder() {
    ApplyEcmaLengthRules();
    ApplyEcmaWidthRules();
    ApplyLidHeightRules();
    ApplyTuckFlapRules();
    ApplyInnerFlapRules();
    ApplyBottomOverlapRules();
    ApplyBottomCutRules();
}

// ---------------------------------------------------------------- locks

void BatchRules::ApplyLengthLockRules() {
    // Starting from one lock clears a 2 left by an earlier run on a larger size. For FEFCO, L =
    // 200 and thickness 3 give a ratio of 66.7, so two locks, each Trunc(200 / 2 * 0.4) = 40 long.
    p_.BottomLocksL = 1;
    p_.LidLocksL = 1;
    if (IsFefco() && p_.L / p_.Thickness > 50) p_.BottomLocksL = p_.LidLocksL = 2;
    if (IsEcma() && p_.L > 80) p_.BottomLocksL = p_.LidLocksL = 2;
    Set(p_.LLL, Trunc(p_.L / p_.BottomLocksL * 0.4));
    Set(p_.LidLLL, Trunc(p_.L / p_.LidLocksL * 0.4));
}

void BatchRules::ApplyWidthLockRules() {
    p_.BottomLocksW = 1;
    p_.LidLocksW = 1;
    if (IsFefco() && p_.W / p_.Thickness > 50) p_.BottomLocksW = p_.LidLocksW = 2;
    if (IsEcma() && !NameContains(p_.ModelName, "ECMA F60.92.00.00") && p_.W > 80)
        p_.BottomLocksW = p_.LidLocksW = 2;
    Set(p_.LLW, Trunc(p_.W / p_.BottomLocksW * 0.4));
    Set(p_.LidLLW, Trunc(p_.W / p_.LidLocksW * 0.4));
}

// ---------------------------------------------------------------- FEFCO sizes

void BatchRules::ApplyFefcoLengthRules() {
    const std::string& n = p_.ModelName;
    // FEFCO 0700 Display01 is in this list but has no branch below, so its locks stay untouched.
    if (!NameIsAny(n, {"FEFCO 0351", "FEFCO 0700 Display01", "FEFCO 0717", "FEFCO 0723",
                       "FEFCO 0931", "FEFCO 0931 v2"})) {
        ApplyLengthLockRules();
    } else if (NameIs(n, "FEFCO 0351")) {
        Set(p_.LLL, Trunc(0.125 * p_.L));
        Set(p_.LidLLL, Trunc(0.125 * p_.L));
        p_.BottomLocksL = p_.LidLocksL = 1;
    } else if (NameIsAny(n, {"FEFCO 0717", "FEFCO 0723"})) {
        // W follows from L here, so an entered width is overwritten, whereas H is only raised to
        // its minimum: L = 100 and thickness 3 need at least 165. The width rules then run at once
        // because W has changed.
        Set(p_.W, 2 * p_.L + p_.FlapAllowance);
        const double h = 1.5 * p_.L + 5 * p_.Thickness;
        if (h > p_.H) Set(p_.H, h);
        ApplyFefcoWidthRules();
    } else if (NameIsAny(n, {"FEFCO 0931", "FEFCO 0931 v2"})) {
        p_.L2 = p_.L;
    }
    if (NameIs(n, "FEFCO 0217")) {
        // The height is 0.45 of the length but at most 60: L = 100 gives 45, L = 200 gives 60.
        // ApplyLidHeightRules repeats this, since it first resets H2 from the flute.
        p_.H2 = 60;
        if (0.45 * p_.L < 60) Set(p_.H2, Trunc(0.45 * p_.L));
    }
    ApplyTopEdgeLengthRules();
}

void BatchRules::ApplyFefcoWidthRules() {
    const std::string& n = p_.ModelName;
    // FEFCO 0700 Display02 gets neither locks nor W2 here; the 0931 models copy W into W2, which
    // later limits the thumb cut.
    if (!NameIsAny(n, {"FEFCO 0700 Display02", "FEFCO 0931", "FEFCO 0931 v2"}))
        ApplyWidthLockRules();
    else if (NameIsAny(n, {"FEFCO 0931", "FEFCO 0931 v2"}))
        p_.W2 = p_.W;
    ApplyTopEdgeLengthRules();
    ApplyTopEdgeWidthRules();
}

void BatchRules::ApplyFefcoHeightRules() {
    const std::string& n = p_.ModelName;
    if (NameIsAny(n, {"FEFCO 0717", "FEFCO 0723"})) {
        // Same minimum as in the length rules, applied again so that a height set lower since then
        // is raised.
        const double h = 1.5 * p_.L + 5 * p_.Thickness;
        if (h > p_.H) Set(p_.H, h);
    }
    if (NameIsAny(n, {"FEFCO 0771", "FEFCO 0774"})) {
        // With H = 100 and W = 90 the half height of 50 is cut to 35 by W / 2 - 10, so two such
        // widths leave 20 of W between them.
        Set(p_.W2, Trunc(p_.H / 2));
        Min(p_.W2, p_.H);
        Min(p_.W2, p_.W / 2 - 10);
    }
    if (NameIs(n, "FEFCO 0774")) {
        // This limit is the tighter one only for H below about 72: H = 60 gives 27 instead of 30.
        const double limit = p_.H / std::sqrt(2.0) - 15;
        if (limit < p_.W2) Set(p_.W2, Trunc(limit));
    }
    if (NameIsAny(n, {"FEFCO 0931", "FEFCO 0931 v2"})) ApplyThumbCutRules();
    ApplyTuckFlapRules();
    ApplyBottomCutRules();
    ApplyInnerFlapRules();
    // Width before length matters here: for FEFCO 0771 the length rule limits L2 by 0.75 of the W2
    // just computed.
    ApplyTopEdgeWidthRules();
    ApplyTopEdgeLengthRules();
}

// ---------------------------------------------------------------- ECMA sizes

void BatchRules::ApplyEcmaLengthRules() {
    const std::string& n = p_.ModelName;
    ApplyLengthLockRules();
    if (!NameContainsAny(n, kC20Group) && !NameContainsAny(n, kEcmaDisplayTrays) &&
        !NameContains(n, "ECMA E10.21.00.00"))
        p_.SL = SlitLengthBand(p_.L);
    // The slit is sized by one cell and not by the whole length: L = 300 with 4 cells gives 75 and
    // so 7.
    if (NameBeginsWith(n, "ECMA E10.21.00.00"))
        p_.SL = SlitLengthBand(p_.L / AtLeastOne(p_.CellsL));
    if (NameBeginsWithAny(n, kC20Group)) {
        // W2 uses the truncated L2, which keeps the enlarged sizes in the proportion of L to W: L
        // = 105 and W = 50 give 115 and about 54.8. With L at zero the quotient is NaN and W2
        // keeps its value.
        Set(p_.L2, Trunc(1.1 * p_.L));
        Set(p_.W2, p_.W * p_.L2 / p_.L);
    }
    if (NameBeginsWith(n, "ECMA F80.51.00.00")) {
        // The tests run upwards and the last one that holds wins: 3 up to 40, 5 up to 140, 10
        // beyond.
        p_.L2 = 3;
        if (p_.L > 40) p_.L2 = 5;
        if (p_.L > 140) p_.L2 = 10;
    }
    if (NameBeginsWithAny(n, {"ECMA C10.40.20.20", "ECMA C10.40.55.20"})) ApplyInnerFlapRules();
    ApplyTuckFlapRules();
    ApplyInnerFlapRules();
    if (NameBeginsWith(n, "ECMA C10.40.55")) ApplyBottomOverlapRules();
    // Length before width, because the W2 of the Handle models depends on the L2 set by the first
    // call.
    ApplyTopEdgeLengthRules();
    ApplyTopEdgeWidthRules();
}

void BatchRules::ApplyEcmaWidthRules() {
    const std::string& n = p_.ModelName;
    ApplyWidthLockRules();
    if (!NameContainsAny(n, kC20Group)) {
        if (NameBeginsWithAny(n, kEcmaDisplayTrays)) {
            // The 0.3 limit takes effect only below W = 20, where the band is 6: W = 15 gives 4.5.
            p_.SL = SlitLengthBand(p_.W);
            Min(p_.SL, 0.3 * p_.W);
        }
        if (!NameContainsAny(n, kEcmaDisplayTrays)) {
            // Replaces the SL that the length rules chose, so the order of the two size rules
            // decides the result. The limit takes effect below W = 10: W = 8 gives 4.8.
            p_.SL = 6;
            Min(p_.SL, 0.6 * p_.W);
        }
        ApplyTuckFlapRules();
        ApplyInnerFlapRules();
    }
    if (NameBeginsWithAny(n, kC20Group)) {
        Set(p_.W2, p_.W * p_.L2 / p_.L);
        // Overrides the value ApplyWidthLockRules has just taken from W, because the lid of these
        // models is sized by the larger W2.
        Set(p_.LidLLW, Trunc(p_.W2 / AtLeastOne(p_.LidLocksW) * 0.4));
        ApplyTuckFlapRules();
        ApplyInnerFlapRules();
    }
    ApplyBottomOverlapRules();
    ApplyBottomCutRules();
    ApplyTopEdgeLengthRules();
    ApplyTopEdgeWidthRules();
}

// ---------------------------------------------------------------- tuck flap

void BatchRules::ApplyTuckFlapRules() {
    const std::string& n = p_.ModelName;
    double& tfh = p_.TFH;
    const double L = p_.L, W = p_.W, H = p_.H;
    if (IsFefco()) {
        // The flute's value is the starting point for the limits below; with an unknown flute they
        // work on the TFH already stored.
        FromFlute(tfh, p_.Flute, NameIs(n, "FEFCO 0323") ? kTuckFlap0323 : kFefcoTuckFlap);
        if (!NameIsAny(n, {"FEFCO 0209", "FEFCO 0209 2pcs", "FEFCO 0401", "FEFCO 0403",
                           "FEFCO 0412", "FEFCO 0413", "FEFCO 0415", "FEFCO 0913"})) {
            // A long box gets a deeper flap, as far as half the height allows: L = 700 with flute
            // B raises 25 to 35, and H = 60 brings that back to 30.
            if (L / 20 > tfh) {
                Set(tfh, Trunc(L / 20));
                if (H / 2 < tfh) Set(tfh, Trunc(H / 2));
            }
            // A short box gets a smaller flap, but not below 15 by this step: L = 100 cuts 25 to
            // 20, while L = 60 would give 12 and changes nothing.
            if (L / 5 < tfh && L / 5 >= 15) Set(tfh, L / 5);
            Min(tfh, H);
            Min(tfh, W);
            if (H / 2 < tfh && NameContainsAny(n, {"0208", "0210", "0435"})) Set(tfh, Trunc(H / 2));
            if (NameContains(n, "0323")) {
                if (L / 3 < tfh) Set(tfh, Trunc(L / 3));
                if (W / 3 < tfh) Set(tfh, Trunc(W / 3));
            }
            if (NameIsAny(n, {"FEFCO 0210 v2", "FEFCO 0212 v2", "FEFCO 0215 v2", "FEFCO 0703 v2",
                              "FEFCO 0713 v2"})) {
                // These variants repeat the scaling with W in place of L. The floor of 15 comes
                // after the limits by H and W and applies only when W / 3 was the smaller value: W
                // = 30 gives 10, then 15.
                if (W / 20 > tfh) {
                    Set(tfh, Trunc(W / 20));
                    if (H / 2 < tfh) Set(tfh, Trunc(H / 2));
                }
                if (W / 3 < tfh) {
                    Set(tfh, Trunc(W / 3));
                    if (tfh < 15) tfh = 15;
                }
            }
        }
        // Overrides everything above, including the limit by H, so the flap is deeper than the box
        // is high.
        if (NameIs(n, "FEFCO 0418")) Set(tfh, 2 * p_.EffectiveThickness + H);
        if (NameIs(n, "FEFCO 0913") && H / 4 < tfh) Set(tfh, Trunc(H / 4));
    }
    if (IsEcma()) {
        // SC = 0.5 gives 18, which the steps below can only lower. W1 is set here too, although it
        // has no part in the flap.
        Set(tfh, 10 * p_.SC + 13);
        p_.W1 = 10;
        if (tfh > H && !NameContains(n, "ECMA F60.92.00.00")) tfh = H;
        if (tfh > W && !NameContainsAny(n, {"Display", "ECMA C10.40", "ECMA F60.92.00.00"}))
            tfh = W;
        if (H / 2 < tfh && NameBeginsWithAny(n, {"ECMA A20.20", "ECMA A20.21", "ECMA A99.99",
                                                 "ECMA C10.40.20.20", "ECMA C10.40.55.20"}))
            Set(tfh, Trunc(H / 2));
        if (NameBeginsWithAny(n, {"ECMA B10.02.00.00", "ECMA B10.04.00.00", "ECMA B21.05.00.00"})) {
            if (L / 4 < tfh) Set(tfh, Trunc(L / 4));
            if (W / 4 < tfh) Set(tfh, Trunc(W / 4));
            Min(tfh, H);
        }
        if (L / 2 < tfh && !NameContainsAny(n, kEcmaDisplayTrays) &&
            !NameContains(n, "ECMA F60.92.00.00"))
            Set(tfh, Trunc(L / 2));
        if (W / 2 < tfh && NameBeginsWithAny(n, kEcmaDisplayTrays)) Set(tfh, Trunc(W / 2));
        if (NameBeginsWith(n, "ECMA F60.92.00.00") && p_.LLW / 2 < tfh) Set(tfh, Trunc(p_.LLW / 2));
    }
}

// ---------------------------------------------------------------- inner (dust) flap

void BatchRules::ApplyInnerFlapRules() {
    const std::string& n = p_.ModelName;
    double& dh = p_.DH;
    const double T = p_.Thickness;
    if (IsFefco()) {
        const bool apart = options_.fefcoDustFlapsApart;
        if (NameIsAny(n, {"FEFCO 0210", "FEFCO 0210 v3", "FEFCO 0211", "FEFCO 0212", "FEFCO 0215",
                          "FEFCO 0215 v3", "FEFCO 0703", "FEFCO 0713", "FEFCO 0715 v2"})) {
            // Half of the width and tuck flap together, after the allowances: W = 100, thickness
            // 3, TFH = 25 and no other allowance give 61. The option limits each flap to half of
            // L, so two facing flaps cannot overlap.
            Set(dh, (p_.W - T + p_.FlapAllowance + p_.TFH + p_.SC) / 2);
            if (apart) Min(dh, p_.L / 2);
        }
        if (NameIsAny(n, {"FEFCO 0210 v2", "FEFCO 0212 v2", "FEFCO 0215 v2", "FEFCO 0703 v2",
                          "FEFCO 0713 v2"})) {
            // The flap is as deep as the tuck flap here, and the pair shares W instead of L, hence
            // the limit of W / 2.
            dh = p_.TFH;
            if (apart) Min(dh, p_.W / 2);
        }
        if (NameIs(n, "FEFCO 0444")) {
            Set(dh, p_.L / 2);
            Min(dh, p_.W);
        }
    }
    if (IsEcma()) {
        const bool apart = options_.ecmaDustFlapsApart;
        if (NameBeginsWithAny(
                n,
                {"ECMA A20.20.01.01", "ECMA A20.20.01.03", "ECMA A20.20.03.01", "ECMA A20.20.03.03",
                 "ECMA A20.21.01.01", "ECMA A20.21.01.03", "ECMA A20.21.03.01", "ECMA A20.21.03.03",
                 "ECMA A55.20.01.01 TuckToFrontSnapLockBase", "ECMA A55.20.01.01 v3",
                 "ECMA A55.20.01.03", "ECMA A55.21.01.01", "ECMA A55.21.01.03",
                 "ECMA A60.20.00.01 TuckToFrontCrashLockBase", "ECMA A60.20.00.01 v3",
                 "ECMA A60.20.00.03", "ECMA A60.21.00.01", "ECMA A60.21.00.03"})) {
            Set(dh, (p_.SC + p_.W - T - 0.5 + p_.TFH) / 2);
            if (apart) Min(dh, p_.L / 2 - T);
        }
        if (NameBeginsWithAny(n,
                              {"ECMA A20.20.04.04", "ECMA A55.20.01.01 DisplayOuterSnapLockBase",
                               "ECMA A55.20.01.04", "ECMA A60.20.00.01 DisplayOuterCrashLockBase",
                               "ECMA A60.20.00.04", "ECMA C10.40.20.20", "ECMA C10.40.55.20"})) {
            dh = p_.TFH;
            if (apart) Min(dh, p_.L / 2 - T);
        }
        if (NameBeginsWithAny(n, {"ECMA C20.20.55.20", "ECMA C20.20.60.20"})) {
            // Same formula on the enlarged W2 and L2, so the C20 scaling has to be done before
            // this runs.
            Set(dh, (p_.SC + p_.W2 - T - 0.5 + p_.TFH) / 2);
            if (apart) Min(dh, p_.L2 / 2 - T);
        }
    }
}

// ---------------------------------------------------------------- bottom overlap and cut

void BatchRules::ApplyBottomOverlapRules() {
    const std::string& n = p_.ModelName;
    double& o = p_.O;
    const double L = p_.L, W = p_.W;
    // Keeps the overlap between a tenth and a quarter of W: a start of 30 becomes 25 at W = 100
    // and 40 at W = 400. An overlap of zero is not raised, so it stays off.
    auto limitByWidth = [&] {
        if (W / 4 < o) Set(o, Trunc(W / 4));
        if (W / 10 > o && o > 0) Set(o, Trunc(W / 10));
    };
    if (IsFefco()) {
        FromFlute(o, p_.Flute, kFefcoOverlap);
        limitByWidth();
    }
    if (IsEcma()) {
        Set(o, 10 * p_.SC + 13);
        limitByWidth();
        if (NameBeginsWith(n, "ECMA C10.40.55")) {
            // Starts over, discarding the limits by width, and keeps the overlap between a fifth
            // and a third of L: SC = 0.5 gives 18, which L = 45 cuts to 15 and L = 120 raises to
            // 24.
            Set(o, 10 * p_.SC + 13);
            if (L / 3 < o) Set(o, Trunc(L / 3));
            if (L / 5 > o && o > 0) Set(o, Trunc(L / 5));
        }
        if (NameContainsAfterStart(n, "v2 Pharmacy")) {
            // The order lets the upper limit win over the minimum of 10: W = 16 gives 4, then 10,
            // then 8.
            if (o < W / 4) Set(o, W / 4);
            if (o < 10) o = 10;
            Min(o, W / 2);
        }
    }
}

void BatchRules::ApplyBottomCutRules() {
    const std::string& n = p_.ModelName;
    double& cut = p_.DLCB;
    const double W = p_.W, H = p_.H;
    if (IsFefco()) {
        FromFlute(cut, p_.Flute, kFefcoBottomCut);
        // These four are kept out of the limit by width and take the limit by height instead,
        // although their names begin with FEFCO 07.
        const NameList lockBottoms = {"FEFCO 0770", "FEFCO 0771", "FEFCO 0773", "FEFCO 0774"};
        if (W / 5 < cut && (NameBeginsWith(n, "FEFCO 07") || NameIs(n, "FEFCO 0801")) &&
            !NameIsAny(n, lockBottoms))
            Set(cut, Trunc(W / 5));
        if (H / 5 < cut &&
            (NameBeginsWithAny(n, {"FEFCO 03", "FEFCO 04"}) || NameIsAny(n, lockBottoms)))
            Set(cut, Trunc(H / 5));
    }
    if (IsEcma()) {
        Set(cut, 8.0 * p_.Thickness);
        // ECMA A models pass both limits and end with the smaller; ECMA C models are limited by W
        // alone.
        if (W / 5 < cut && NameBeginsWithAny(n, {"ECMA A", "ECMA C"})) Set(cut, Trunc(W / 5));
        if (H / 5 < cut && NameBeginsWith(n, "ECMA A")) Set(cut, Trunc(H / 5));
    }
}

// ---------------------------------------------------------------- top edges

void BatchRules::ApplyTopEdgeLengthRules() {
    const std::string& n = p_.ModelName;
    double& l2 = p_.L2;
    const double L = p_.L, W = p_.W;
    if (IsFefco()) {
        if (NameIs(n, "FEFCO 0446")) {
            // The second limit is a fifth of what is left of W after taking off L / 5: L = 300 and
            // W = 200 give 60, then 28.
            Set(l2, Trunc(L / 5));
            if ((W - L / 5) / 5 < l2) Set(l2, Trunc((W - L / 5) / 5));
        }
        if (NameIs(n, "FEFCO 0771")) {
            Set(l2, 7.0 * p_.Thickness);
            Min(l2, 0.75 * p_.W2);
        }
    }
    if (IsEcma()) {
        // For a Carrier the roles of L and W are swapped in the two rules below.
        const bool carrier = NameContainsAfterStart(n, "Carrier");
        if (NameBeginsWithAny(n, {"ECMA A55.20.01.01", "ECMA A60.20.00.01"}))
            Set(l2, Trunc(0.75 * (carrier ? W : L)));
        if (NameBeginsWithAny(n, {"ECMA A55.20.01.04", "ECMA A60.20.00.04"}))
            Set(l2, Trunc(0.75 * (carrier ? L : W)));
        if (NameBeginsWith(n, "ECMA E10.21.00.00")) Set(l2, Trunc(1.25 * W));
        if (NameContainsAfterStart(n, "Handle")) {
            // W = 200 gives 150 and is held at 120, while W = 100 gives 75, is under 80 and
            // becomes W - 30 = 70.
            Set(l2, Trunc(0.75 * W));
            if (l2 > 120) l2 = 120;
            if (l2 < 80) Set(l2, Trunc(W - 30));
        }
    }
}

void BatchRules::ApplyTopEdgeWidthRules() {
    const std::string& n = p_.ModelName;
    double& w2 = p_.W2;
    const double L = p_.L, W = p_.W, H = p_.H;
    if (IsFefco()) {
        if (NameIsAny(n, {"FEFCO 0431", "FEFCO 0432", "FEFCO 0433"})) {
            Set(w2, Trunc(W / 5));
            if (w2 > H) Set(w2, Trunc(H));
        }
        if (NameIs(n, "FEFCO 0446")) w2 = H;
        if (NameIsAny(n, {"FEFCO 0700 Display01", "FEFCO 0700 Display02"})) {
            Set(w2, 10.0 * p_.Thickness);
            const double side = NameIs(n, "FEFCO 0700 Display01") ? L : W;
            if (side / 4 < w2) Set(w2, Trunc(side / 4));
            if (H / 2 < w2) Set(w2, Trunc(H / 2));
        }
        if (NameIs(n, "FEFCO 0460")) {
            w2 = 50;
            Min(w2, W / 2);
            Min(w2, H - 10);
        }
        if (NameIsAny(n, {"FEFCO 0770", "FEFCO 0771", "FEFCO 0774"})) {
            // Repeats what ApplyFefcoHeightRules computes for 0771 and 0774, and runs after it, so
            // a change to one formula must be made in both.
            Set(w2, Trunc(H / 2));
            Min(w2, W / 2 - 10);
        }
        if (NameIs(n, "FEFCO 0774")) {
            const double limit = H / std::sqrt(2.0) - 15;
            if (limit < w2) Set(w2, Trunc(limit));
        }
        if (NameIs(n, "FEFCO 0772")) Set(w2, Trunc(2 * H / 3));
    }
    if (IsEcma()) {
        if (NameBeginsWithAny(n, {"ECMA A20.21.01.01", "ECMA A20.21.01.03", "ECMA A20.21.03.01",
                                  "ECMA A20.21.03.03", "ECMA A55.21.01.01", "ECMA A55.21.01.03",
                                  "ECMA A60.21.00.01", "ECMA A60.21.00.03"}))
            Set(w2, Trunc(W));
        if (NameBeginsWithAny(n, {"ECMA A55.20.01.01", "ECMA A60.20.00.01"}))
            Set(w2, Trunc(0.375 * W));
        if (NameBeginsWithAny(n, {"ECMA A55.20.01.04", "ECMA A60.20.00.04"}))
            Set(w2, Trunc(0.25 * L));
        if (NameBeginsWith(n, "ECMA E10.21.00.00")) Set(w2, Trunc(1.1 * W));
        // Reads L2, so the top edge length rule has to run first.
        if (NameContainsAfterStart(n, "Handle")) w2 = p_.L2 >= 110 ? 55 : 50;
    }
}

// ---------------------------------------------------------------- lid, thumb cut, cells

void BatchRules::ApplyLidHeightRules() {
    const std::string& n = p_.ModelName;
    double& h2 = p_.H2;
    if (IsFefco()) {
        // The flute's value is only a default; the model rules below limit or replace it.
        FromFlute(h2, p_.Flute, kFefcoLidHeight);
        if (NameIs(n, "FEFCO 0314")) Min(h2, p_.H / 2);
        if (NameIs(n, "FEFCO 0217")) {
            h2 = 60;
            if (0.45 * p_.L < 60) Set(h2, Trunc(0.45 * p_.L));
        }
        if (NameIs(n, "FEFCO 0446")) Set(h2, p_.L / 5 + p_.H);
        if (NameIsAny(n, {"FEFCO 0469", "FEFCO 0801"})) {
            h2 = 50;
            Min(h2, p_.H / 2);
        }
        if (NameIsAny(n, {"FEFCO 0717", "FEFCO 0723"})) h2 = 75;
    }
    if (IsEcma()) h2 = p_.H;
}

void BatchRules::ApplyThumbCutRules() {
    // Restarting from 10 lets the cut grow back after a larger box is entered. With an unknown
    // flute the stored value stays and can only shrink: for the 0931 models a quarter of the
    // smallest of L2, W2 and H is the limit.
    if (FluteIndex(p_.Flute) >= 0) p_.TC = 10;
    if (NameIsAny(p_.ModelName, {"FEFCO 0931", "FEFCO 0931 v2"})) {
        Min(p_.TC, p_.L2 / 4);
        Min(p_.TC, p_.W2 / 4);
        Min(p_.TC, p_.H / 4);
    }
}

void BatchRules::ApplyCellCountRules() {
    // Overwrites entered counts, so these models are always set to 4 by 3 cells.
    if (NameIsAny(p_.ModelName, {"FEFCO 0931", "FEFCO 0931 v2"})) {
        p_.CellsL = 4;
        p_.CellsW = 3;
    }
}

BatchRuleOptions BatchRuleOptionsOf(const view::CVeltranoView& v) {
    BatchRuleOptions o;
    // A view without a frame has no settings to read, so the defaults of BatchRuleOptions stand.
    if (const view::ViewFrame* f = v.Frame()) {
        o.fefcoDustFlapsApart = f->Settings().fefcoDustFlapsApart;
        o.ecmaDustFlapsApart = f->Settings().ecmaDustFlapsApart;
    }
    return o;
}

}  // namespace models::standard
