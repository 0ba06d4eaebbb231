#include "models/standard/EcmaValidation.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "models/standard/NameTests.h"

namespace models::standard {

std::vector<EcmaFault> CheckEcmaParameters(const EcmaCheckInput& in) {
    using F = EcmaFault;
    std::vector<EcmaFault> out;
    auto fail = [&out](bool condition, EcmaFault fault) {
        if (condition) out.push_back(fault);
    };
    const std::string_view name = in.ModelCode;
    // Minimums grow with the material thickness, computed in its single precision.
    const float T = in.Thickness;
    const bool displayTopperL = NameIs(name, "A55.20.01.01 DisplayOuterSnapLockBase") ||
                                NameIs(name, "A60.20.00.01 DisplayOuterCrashLockBase");
    const bool displayTopperW = NameIs(name, "A55.20.01.04 DisplayOuterSnapLockBase") ||
                                NameIs(name, "A60.20.00.04 DisplayOuterCrashLockBase");
    const bool c2020 =
        NameBeginsWithAny(name, {"C20.20.55.01", "C20.20.55.20", "C20.20.60.01", "C20.20.60.20"});
    const bool b2001 = NameBeginsWith(name, "B20.01");
    const bool e1021 = NameBeginsWith(name, "E10.21.00.00");

    fail(name.empty(), F::NoStyle);                                 // 1
    fail(in.L < 5 || in.L < 20 * T, F::Length);                     // 2
    fail(in.WEdit && (in.W < 5 || in.W < 10 * T), F::Width);        // 3
    fail(in.HEdit && (in.H < 2 || in.H < 5 * T), F::Height);        // 4
    fail(in.H2Edit && (in.H2 < 2 || in.H2 < 5 * T), F::LidHeight);  // 5
    fail(in.GFEdit && in.GF < 4, F::NarrowGlueFlap);                // 6
    fail(NameBeginsWithAny(name, {"A55", "A60", "C10.40.55", "C10.40.60", "C20.20.55.01",
                                  "C20.20.55.20", "C20.20.60.01", "C20.20.60.20"}) &&
             in.L < 20,
         F::Length);                                               // 7
    fail(b2001 && in.L < 30, F::Length);                           // 8
    fail(b2001 && in.W < 30, F::Width);                            // 9
    fail(in.GFEdit && in.WEdit && in.GF > in.W, F::WideGlueFlap);  // 10
    fail(in.TFHEdit && in.TFH > in.H && !NameContains(name, "F60.92.00.00"),
         F::HighTuckFlap);                        // 11
    fail(in.SCEdit && in.SC < 0, F::StepCrease);  // 12
    {
        const bool aStyle =
            NameBeginsWith(name, "A") &&
            !NameContainsAny(name, {"A01.01.00.00", "A10.01.03.00", "A10.10.03.03"});
        const bool other = NameBeginsWithAny(name, {"C", "E10.21.00.00", "F70.01.00.00"});
        fail(in.L < in.W && in.WEdit && (aStyle || other), F::LengthBelowWidth);  // 13
    }
    fail(in.BEAEdit && (in.BEA < 0 || in.BEA > 30), F::BackEdgeAngle);    // 14
    fail(in.MFAEdit && (in.MFA < 0 || in.MFA > 40), F::MiddleFlapAngle);  // 15
    const double bottomLockL = (in.BottomLocksL + 0.5) * in.BottomLLL;
    fail(in.BottomLLLEdit && !in.SLEdit && !NameContains(name, "C20.20") && bottomLockL >= in.L,
         F::BottomLengthLock);  // 16
    fail(in.BottomLLLEdit && in.SLEdit && !NameContains(name, "C20.20") &&
             in.L - 2 * in.SL <= bottomLockL,
         F::BottomLengthLock);  // 17
    fail(in.BottomLLLEdit && in.SLEdit && NameBeginsWith(name, "C20.20") &&
             in.L2 - 2 * in.SL <= bottomLockL,
         F::BottomLengthLock);  // 18
    fail(in.BottomLLWEdit && (in.BottomLocksW + 0.5) * in.BottomLLW >= in.W,
         F::BottomWidthLock);  // 19
    fail(in.LidLLLEdit && in.L - 2 * in.SL <= (in.LidLocksL + 0.5) * in.LidLLL,
         F::LidLengthLock);                                                            // 20
    fail(in.LidLLWEdit && (in.LidLocksW + 0.5) * in.LidLLW >= in.W, F::LidWidthLock);  // 21
    fail(in.OEdit && in.WEdit && !NameContains(name, "v2 Pharmacy") && in.O > in.W / 2,
         F::OverlapOverHalfWidth);  // 22
    fail(in.OEdit && in.WEdit && NameContainsAfterStart(name, "v2 Pharmacy") && in.O > in.W,
         F::OverlapOverWidth);                        // 23
    fail(in.L < in.H && b2001, F::HeightOverLength);  // 24
    fail(in.H > in.L / 2 &&
             NameBeginsWithAny(name, {"B11.22.00.50", "B14.02.00.00", "B40.22.00.00",
                                      "B40.23.00.00", "B54.20.00.61", "B61.20.00.61"}),
         F::HeightOverHalfLength);  // 25
    fail(in.H > in.W / 2 && NameBeginsWithAny(name, {"B11.22.00.50", "B14.02.00.00", "B21.05.00.00",
                                                     "B40.22.00.00", "B40.23.00.00", "B54.20.00.61",
                                                     "B61.20.00.61"}),
         F::HeightOverHalfWidth);                                              // 26
    fail(in.SLEdit && in.SL > (in.L - 5) / 2, F::Slit);                        // 27
    fail(e1021 && in.L2 <= in.W, F::CupTop);                                   // 28
    fail(e1021 && in.CellsAlongL * in.L2 >= in.L, F::CupTopRow);               // 29
    fail(e1021 && in.CellsAlongL * in.W2 >= in.L, F::CupBottomRow);            // 30
    fail(displayTopperL && in.L2 > in.L - 2 * T - 4, F::TopperWideForLength);  // 31
    fail(displayTopperL && in.W2 > in.W / 2 - 8, F::TopperHighForWidth);       // 32
    fail(displayTopperL && in.L2 < 4, F::TopperNarrow);                        // 33
    fail(displayTopperL && in.W2 < 2, F::TopperLow);                           // 34
    fail(displayTopperW && in.L2 > in.W - 2 * T - 4, F::TopperWideForWidth);   // 35
    fail(displayTopperW && in.W2 > in.L / 2 - 8, F::TopperHighForLength);      // 36
    fail(displayTopperW && in.L2 < 4, F::TopperNarrow);                        // 37
    fail(displayTopperW && in.W2 < 2, F::TopperLow);                           // 38
    fail(c2020 && in.L2 < 5, F::Length);                                       // 39
    fail(c2020 && in.W2 < 5, F::Width);                                        // 40
    // Sizes the drawings have no sound die for. The webbed corners' web band of 8T + 4 needs
    // a wider panel; a side tuck's slit must end above the lid's hinge; a display window W1
    // inside its panel's sides and bottom needs a panel wider than two walls and higher than
    // one.
    const double t = T;
    fail(NameBeginsWithAny(name, {"A55.99.01.03", "A60.99.00.03", "A99.99.03.03"}) &&
             in.W <= 9 * t + 4,
         F::Width);
    fail(NameBeginsWith(name, "A60.40.00.03") && in.SL > in.W - t - 0.5, F::Slit);
    const bool displayL = NameIs(name, "A60.20.00.01 DisplayOuterCrashLockBase");
    const bool displayW = NameIs(name, "A60.20.00.04 DisplayOuterCrashLockBase");
    fail((displayL || displayW) && in.H <= in.W1, F::Height);
    // The snap-lock displays cut the same window; a panel no wider than its two walls leaves it
    // no width (its sides would cross, or lie on one another).
    const bool snapDisplayL = NameIs(name, "A55.20.01.01 DisplayOuterSnapLockBase");
    const bool snapDisplayW = NameIs(name, "A55.20.01.04 DisplayOuterSnapLockBase");
    fail((displayL || snapDisplayL) && in.L <= 2 * in.W1, F::Length);
    fail((displayW || snapDisplayW) && in.W <= 2 * in.W1, F::Width);
    // A pillow pack's ends are lenses of depth W/2 on the chord L: the glue flap's curved ends
    // reach the middle of the blank when its height leaves no room for them.
    if (NameBeginsWith(name, "F70.01.00.00") && in.W > 0) {
        const double R = (in.L * in.L / 4 + in.W * in.W / 4) / in.W;
        const double run = in.L / 2 - in.GF;
        const double ym = in.H / 2 - in.W / 2 + R - in.SC - std::sqrt(R * R - run * run);
        fail(!(ym > 0), F::Height);
    }
    // A carrier's handle rises from its panel between the lid's sides: wider, its sides cut
    // through the lid's; on the L panel it meets the lid's side knife already at the full L.
    // Without a width its sides and its slot's edges run twice.
    const bool carrierOnW =
        NameIsAny(name, {"A55.20.01.01 CarrierSnapLockBase", "A60.20.00.01 CarrierCrashLockBase"});
    const bool carrierOnL =
        NameIsAny(name, {"A55.20.01.04 CarrierSnapLockBase", "A60.20.00.04 CarrierCrashLockBase"});
    fail(carrierOnW && in.L2 > in.W, F::HandleWideForWidth);
    fail(carrierOnL && in.L2 >= in.L, F::HandleWideForLength);
    fail((carrierOnW || carrierOnL) && !(in.L2 > 0), F::HandleNarrow);
    return out;
}

std::string EcmaFaultListText(const std::vector<std::string>& messages,
                              const std::string& question) {
    std::string text;
    for (const std::string& m : messages) text += "- " + m + "\r\n";
    return text + "\r\n" + question;
}

}  // namespace models::standard
