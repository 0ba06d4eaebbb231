#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "models/catalogue/FoldingSampleRules.h"

namespace mc = models::catalogue;
using F = mc::FoldingField;
using mc::FoldingEntries;

namespace {

// The user enters text in a field: focus in, type, focus out.
void Enter(FoldingEntries& e, F f, const std::string& text) {
    mc::FocusIn(e, f);
    e.Text(f) = text;
    mc::FocusOut(e, f);
}

FoldingEntries Chosen(const std::string& model, double L = 0, double W = 0, double H = 0) {
    FoldingEntries e;
    e.L = L, e.W = W, e.H = H;
    e.model = model;
    mc::ModelTypeRefresh(e, false);
    return e;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

TEST(FoldingSampleRules, ParseDecimal) {
    const struct {
        const char* text;
        double value;
    } rows[] = {{"12,5", 12.5}, {"1.234,5", 1234.5}, {"1,2.5", 12.5}, {"12,", 12},
                {"-3", 3},      {"abc", 0},          {"", 0},         {"7,25 mm", 7.25},
                {"0,500", 0.5}, {".5", 0.5},         {"1e5 mm", 15},  {"+4, 2", 4.2}};
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(mc::ParseDecimal(r.text), r.value) << r.text;
    EXPECT_EQ(mc::ShowDecimal(15), "15,00");
    EXPECT_EQ(mc::ShowDecimal(24.5), "24,50");
}

// Typed or pasted digits beyond what a double holds: never inf or nan in a field's value. A
// whole part too large for a double reads as 0 (the dialog then refuses the size, as the other
// dialogs do), long decimals and long whole parts that fit are read correctly rounded.
TEST(FoldingSampleRules, ParseDecimalOfLongDigitStrings) {
    const struct {
        std::string text;
        double value;
    } rows[] = {{std::string(400, '9'), 0},
                {std::string(400, '9') + ",5", 0},
                {"0," + std::string(400, '5'), 0.5555555555555556},
                {"1" + std::string(300, '0'), 1e300},
                {"12," + std::string(330, '0') + "1", 12},
                {"0," + std::string(400, '0') + "1", 0}};
    for (const auto& r : rows) {
        const double v = mc::ParseDecimal(r.text);
        EXPECT_TRUE(std::isfinite(v)) << r.text.size() << " characters";
        EXPECT_EQ(v, r.value) << r.text.substr(0, 20) << "... (" << r.text.size() << ")";
    }
}

TEST(FoldingSampleRules, ModelListIsSortedWithoutRegardToCase) {
    const auto& names = mc::FoldingSampleNames();
    ASSERT_EQ(names.size(), 74u);
    EXPECT_EQ(names.front(), "Box+Insert_01");
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(Lower(names[i - 1]), Lower(names[i])) << names[i];
}

// The rows of defaults and the derived values the refresh computes.
TEST(FoldingSampleRules, ModelDefaults) {
    {
        FoldingEntries e = Chosen("Bralin Tacka_01");
        EXPECT_EQ(e.LText, "200,00");
        EXPECT_EQ(e.WText, "150,00");
        EXPECT_EQ(e.HText, "50,00");
        // The tray rule of A 30: O = tan 30 x 50.
        EXPECT_NEAR(e.Par('O'), std::tan(M_PI / 6) * 50, 1e-9);
        EXPECT_NEAR(e.Par('B'), 200 + 2 * e.Par('O'), 1e-9);
    }
    {
        FoldingEntries e = Chosen("Kormat Klappmappe_01", 100, 120, 30);
        EXPECT_EQ(e.Par('A'), 30);
        EXPECT_EQ(e.Par('B'), 15);
        e = Chosen("Kormat Klappmappe_01", 100, 200, 30);
        EXPECT_EQ(e.Par('A'), 50);
        EXPECT_EQ(e.Par('B'), 20);
        // A narrow folder's tongue is as wide as the right flap leaves its slot room (W - tan 10
        // x L - 2t, whole), not W / 4.
        e = Chosen("Kormat Klappmappe_01", 200, 48, 30);
        EXPECT_EQ(e.Par('A'), 11);
        e = Chosen("Kormat Klappmappe_01", 200, 43.25, 30);
        EXPECT_EQ(e.Par('A'), 6);
    }
    {
        // The row gives C 50; the height's rule that the refresh runs after it (the height
        // moved from its value at focus) makes it 2 x whole((H - W / 2) / 3).
        FoldingEntries e;
        e.model = "Kormat Truhe_01", e.W = 100, e.H = 150;
        mc::ApplyModelDefaults(e);
        EXPECT_EQ(e.Par('C'), 50);
        EXPECT_EQ(Chosen("Kormat Truhe_01", 100, 100, 150).Par('C'), 66);
    }
    {
        FoldingEntries e = Chosen("Kormat St\xC3\xBClp_01", 100, 80, 60);
        EXPECT_EQ(e.lockType, 2);
    }
    {
        // The thickness of the model before does not carry over.
        FoldingEntries e = Chosen("Luvenor24 PremiumBox_01", 100, 80, 60);
        EXPECT_EQ(e.t, 2.0f);
        e.model = "Kormat WineBottleNormalTop_01";
        mc::ModelTypeRefresh(e, false);
        EXPECT_EQ(e.t, 0.5f);
        EXPECT_EQ(e.tText, "0,50");
    }
    for (const char* model : {"Kormat BusinessCard_01", "Kormat Display_03"}) {
        // The row writes a point; the thickness rule then shows it with a comma.
        FoldingEntries e;
        e.model = model;
        mc::ApplyModelDefaults(e);
        EXPECT_EQ(e.tText, "0.50");
        EXPECT_EQ(Chosen(model).tText, "0,50");
    }
    {
        // Solid_Surface sets nothing: only the texts are rewritten.
        FoldingEntries e;
        e.L = 12.5, e.P[0] = 3, e.t = 0.7f, e.tText = "0,70";
        e.model = "Solid_Surface";
        mc::ModelTypeRefresh(e, false);
        EXPECT_EQ(e.L, 12.5);
        EXPECT_EQ(e.LText, "12,50");
        EXPECT_EQ(e.P[0], 3);
        EXPECT_EQ(e.t, 0.7f);
    }
    {
        // Kept values: nothing is loaded, even for another model.
        FoldingEntries e;
        e.L = 10, e.P[0] = 99, e.t = 1.2f;
        e.model = "Bralin Tacka_01";
        mc::ModelTypeRefresh(e, true);
        EXPECT_EQ(e.L, 10);
        EXPECT_EQ(e.P[0], 99);
    }
}

TEST(FoldingSampleRules, DerivedValues) {
    const struct {
        double W;
        double A;
    } carrierA[] = {{100, 15}, {180, 18}, {300, 20}, {20, 10}, {10, 8}};
    for (const auto& r : carrierA) {
        FoldingEntries e;
        e.model = "Carrier_01";
        e.W = r.W;
        mc::RecalcCarrierParamA(e);
        EXPECT_EQ(e.Par('A'), r.A) << r.W;
    }
    const struct { double W, H, C; } pillow[] = {{100, 120, 15}, {70, 120, 9}, {100, 15, 7.5}};
    for (const auto& r : pillow) {
        FoldingEntries e;
        e.model = "Kormat Pillowbox_01";
        e.W = r.W, e.H = r.H;
        mc::RecalcPillowboxParamC(e);
        EXPECT_EQ(e.Par('C'), r.C) << r.W << " " << r.H;
    }
    FoldingEntries e;
    e.model = "Wendal No00898";
    e.t = 0.5f;
    mc::RecalcParamI(e);
    EXPECT_EQ(e.Par('I'), 4);
    EXPECT_EQ(e.PText[8], "4,00");
}

// The field rules run only when the value moved since the field got the focus.
TEST(FoldingSampleRules, FieldRules) {
    {
        SCOPED_TRACE("LockLid_01 L 50, t 0.5: A 30 does not fit, 24.5");
        FoldingEntries e = Chosen("LockLid_01", 200, 100, 50);
        Enter(e, F::L, "50");
        EXPECT_EQ(e.Par('A'), 24.5);
        EXPECT_EQ(e.PText[0], "24,50");
    }
    {
        SCOPED_TRACE("leaving a field unchanged re-shows it and changes nothing else");
        FoldingEntries e = Chosen("LockLid_01", 200, 100, 50);
        e.Par('A') = 33;
        Enter(e, F::L, "200.0");
        EXPECT_EQ(e.LText, "200,00");
        EXPECT_EQ(e.Par('A'), 33);
    }
    {
        SCOPED_TRACE("6-Eck: L moved by 0.1 changes nothing, by 1 sets W = sqrt 3 L");
        FoldingEntries e = Chosen("Kormat 6-Eck-Schachtel_01", 50, 70, 60);
        Enter(e, F::L, "50,1");
        EXPECT_EQ(e.W, 70);
        Enter(e, F::L, "51,1");
        EXPECT_NEAR(e.W, std::sqrt(3.0) * 51.1, 1e-9);
    }
    {
        SCOPED_TRACE("Carrier L 120, W 40, E 30: B 55");
        FoldingEntries e = Chosen("Carrier_01", 200, 40, 50);
        e.Par('E') = 30;
        Enter(e, F::L, "120");
        EXPECT_EQ(e.Par('B'), 55);
        EXPECT_EQ(e.Par('E'), 40);
    }
    {
        SCOPED_TRACE("laminated lid: a new height sets the lid walls and the turn-ins");
        FoldingEntries e = Chosen("TIRSO LaminatedBox_Bottom+Lid_01", 200, 100, 50);
        Enter(e, F::H, "12");
        EXPECT_EQ(e.Par('A'), 12);
        EXPECT_EQ(e.Par('B'), 12);
        EXPECT_EQ(e.Par('C'), 12);
        Enter(e, F::T, "2");
        EXPECT_EQ(e.Par('M'), 3);
        EXPECT_EQ(e.Par('N'), 3);
        EXPECT_EQ(e.tText, "2,00");
    }
    {
        SCOPED_TRACE("Stülp: a new height sets A = H / 2, then A's own rule");
        FoldingEntries e = Chosen("Kormat St\xC3\xBClp_01", 100, 80, 60);
        Enter(e, F::H, "100");
        EXPECT_EQ(e.Par('A'), 50);
        EXPECT_EQ(e.Par('C'), 25);
        Enter(e, F::H, "30");  // A 15 is raised to 20, C at most A
        EXPECT_EQ(e.Par('A'), 20);
        EXPECT_EQ(e.Par('C'), 20);
    }
    {
        SCOPED_TRACE("BusinessCard: G and H follow A, L and F");
        FoldingEntries e = Chosen("Kormat BusinessCard_01", 90, 50, 5);
        Enter(e, F::F, "3");
        EXPECT_EQ(e.Par('G'), (210 - 90) / 2.0 + 3);
        EXPECT_EQ(e.Par('H'), (210 - 90) / 2.0 - 3);
        Enter(e, F::PH, "20");
        EXPECT_EQ(e.Par('F'), 40);
        EXPECT_EQ(e.Par('G'), 100);
    }
    {
        SCOPED_TRACE("LockLid_05: count B sets C; Dice count C of 0 leaves C");
        FoldingEntries e = Chosen("LockLid_05", 200, 100, 50);
        mc::FocusIn(e, F::CountB);
        e.N[1] = 4;
        mc::FocusOut(e, F::CountB);
        EXPECT_EQ(e.Par('C'), 20);
        FoldingEntries d = Chosen("Dice_01", 100);
        d.Par('C') = 7;
        mc::FocusIn(d, F::CountC);
        d.N[2] = 0;
        mc::FocusOut(d, F::CountC);
        EXPECT_EQ(d.Par('C'), 7);
    }
    {
        SCOPED_TRACE("the trays: B and C are the top's sizes, entering B moves L");
        FoldingEntries e = Chosen("Bralin Tacka_02");
        const double O = e.Par('O');
        Enter(e, F::B, "300");
        EXPECT_NEAR(e.L, 300 - 2 * O, 1e-9);
        EXPECT_EQ(e.LAtFocus, e.L);
        Enter(e, F::A, "60");  // at most 35 for Tacka_02
        EXPECT_EQ(e.Par('A'), 35);
    }
}

TEST(FoldingSampleRules, OkChecks) {
    using M = mc::FoldingMessage;
    struct Case {
        const char* model;
        double L, W, H;
        std::vector<std::pair<char, double>> params;
        std::vector<M> messages;
        float t = 0.5f;
    };
    const Case cases[] = {
        {"", 100, 100, 100, {}, {M::NoModelType}},
        {"Carrier_01", 70, 80, 10, {}, {M::LengthBelowWidth, M::TooSmallSize}},
        {"Carrier_02", 120, 40, 50, {}, {}},
        // The crash-lock bottoms are drawn for L >= W; a square base draws.
        {"Kormat WineBottleNormalTop_02", 120, 127, 380, {}, {M::LengthBelowWidth}},
        {"Kormat WineBottleSpecialTop_02", 120, 127, 380, {}, {M::LengthBelowWidth}},
        {"Kormat WineBottleNormalTop_02", 127, 127, 380, {}, {}},
        // The special tops' oval holes (B 50) inside their panels, t 0.5 short of a cut edge.
        {"Kormat WineBottleSpecialTop_02", 109, 48, 606, {{'B', 50}}, {M::HoleTooLarge}},
        {"Kormat WineBottleSpecialTop_02", 109, 51, 606, {{'B', 50}}, {M::HoleTooLarge}},
        {"Kormat WineBottleSpecialTop_02", 109, 51.5, 606, {{'B', 50}}, {}},
        {"Kormat WineBottleSpecialTop_01", 48, 179, 576, {{'B', 50}}, {M::HoleTooLarge}},
        {"Kormat WineBottleSpecialTop_01", 51.5, 51, 576, {{'B', 50}}, {}},
        // The normal tops' neck hole (D 44) inside the neck panel, W - t high.
        {"Kormat WineBottleNormalTop_01", 45, 45, 622, {{'D', 44}}, {M::HoleTooLarge}, 0.6f},
        {"Kormat WineBottleNormalTop_02", 46, 45.1, 622, {{'D', 44}}, {M::HoleTooLarge}, 0.6f},
        {"Kormat WineBottleNormalTop_01", 45, 45.2, 622, {{'D', 44}}, {}, 0.6f},
        {"Kormat Automaticbox_01", 114, 247, 70, {}, {M::LengthBelowWidth}},
        {"Kormat Beutelschachtel_02", 170, 186, 74, {}, {M::LengthBelowWidth}},
        {"Kormat Beutelschachtel_05", 150, 151, 50, {}, {M::LengthBelowWidth}},
        {"Kormat Geschenkebox_02", 105, 116, 64, {}, {M::LengthBelowWidth}},
        {"Kormat Geschenkebox_02", 116, 116, 64, {}, {}},
        // A paper bag stands higher than its gusset (W / 2).
        {"PaperBag_01", 200, 150, 50, {}, {M::HeightBelowWidth}},
        {"PaperBag_03", 200, 100, 50, {}, {M::HeightBelowWidth}},
        {"PaperBag_04", 200, 100, 51, {}, {}},
        {"Box+Insert_02", 100, 80, 50, {{'D', 80}}, {M::HoleTooLarge}},
        // The folder's slot (A + 2t across) on the right flap, which narrows by 10 degrees a
        // side: half the back's length out it is W / 2 - tan 10 x L / 2 high each side.
        {"Kormat Klappmappe_01", 342, 81.05, 90, {{'A', 20}}, {M::HoleTooLarge}, 0.4f},
        {"Kormat Klappmappe_01", 342, 81.1, 90, {{'A', 20}}, {}, 0.4f},
        {"Kormat Klappmappe_01", 342, 77, 90, {{'A', 19}}, {M::HoleTooLarge}, 0.4f},
        // A small slot's arc meets the edge at a slant: 0.008 past it, it runs on 0.07 mm.
        {"Kormat Klappmappe_01", 200, 43.25, 20, {{'A', 7}}, {M::HoleTooLarge}},
        {"Kormat Klappmappe_01", 200, 43.3, 20, {{'A', 7}}, {}},
        // The flap's edges meet before its free edge (L / 2 + 20 out): W / 2 within 0.005 of
        // tan 10 x 120.
        {"Kormat Klappmappe_01", 200, 42.32, 20, {{'A', 6}}, {M::TooSmallSize}},
        {"Kormat Klappmappe_01", 200, 42.33, 20, {{'A', 6}}, {}},
        {"Druvell Ostrun_Varora_01",
         100,
         80,
         50,
         {{'A', 90}, {'B', 3}},
         {M::DiameterTooSmall, M::GlueFlapTooNarrow}},
        {"Druvell Ostrun_Varora_01",
         100,
         80,
         50,
         {{'A', 200}, {'B', 50}},
         {M::DiameterTooLarge, M::GlueFlapTooHigh}},
        {"Kormat WineBottleSpecialTop_02", 80, 80, 100, {{'C', 30}}, {M::StraightPartTooHigh}},
        {"Kormat Truhe_02", 80, 100, 70, {}, {M::HeightBelowWidth}},
        {"Kormat Pillowbox_01", 80, 100, 51, {}, {M::PillowboxMaxHeight}},
        {"Kormat Pillowbox_01", 80, 100, 50, {}, {}},
        {"Kormat Pillowbox_01", 80, 100, 0, {}, {M::TooSmallSize}},  // no curve: NaN steps
        // A size the sample uses at 0 draws no box; one it does not use may be 0.
        {"Box+Insert_01", 0, 0, 0, {}, {M::TooSmallSize}},
        {"Kormat Foldbox_01", 200, 150, 0, {}, {M::TooSmallSize}},
        {"Carrier_01", 0, 0, 0, {}, {M::TooSmallSize}},
        {"LockLid_03", 100, 80, 0, {{'A', 30}, {'B', 20}}, {}},
        {"Solid_Cone", 60, 0, 100, {}, {}},
        {"Solid_Surface", 0, 0, 0, {}, {}},
        // A board of no thickness folds into knives of no length; samples that do not read it
        // take it.
        {"Kormat Geschenkebox_01", 200, 150, 50, {}, {M::TooSmallSize}, 0.0f},
        {"Kormat WineBottleSpecialTop_01", 80, 80, 250, {{'C', 30}}, {M::TooSmallSize}, 0.0f},
        {"Bralin Tacka_02", 200, 150, 50, {}, {M::TooSmallSize}, -0.5f},
        {"Solid_Cone", 60, 0, 100, {}, {}, 0.0f},
        {"Kormat Pillowbox_01", 80, 100, 50, {}, {}, 0.0f},
        // The hinged lids' side flaps fit the lid's depth and half its length.
        {"Wendal No01281", 60, 40, 100, {}, {M::TooSmallSize}},
        {"Wendal No01281", 100, 150, 50, {}, {M::TooSmallSize}},
        {"Wendal No00898", 200, 60, 60, {}, {M::TooSmallSize}},
        {"Wendal No00898", 200, 60, 58, {}, {}},
        {"Wendal No01281", 200, 150, 50, {}, {}},
        // The cylinder's edge rounding W stays below its radius L and within half its height.
        {"Solid_Cylinder", 60, 30, 100, {}, {}},
        {"Solid_Cylinder", 100, 50, 100, {}, {}},
        {"Solid_Cylinder", 100, 51, 100, {}, {M::TooSmallSize}},
        {"Solid_Cylinder", 89, 114, 252, {}, {M::TooSmallSize}},
        {"Solid_Cylinder", 80, 80, 200, {}, {M::TooSmallSize}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        FoldingEntries e;
        e.model = c.model;
        e.L = c.L, e.W = c.W, e.H = c.H;
        e.t = c.t;
        for (const auto& [name, v] : c.params) e.Par(name) = v;
        EXPECT_EQ(mc::CheckFolding(e), c.messages);
    }
    FoldingEntries inlay;
    inlay.model = "Inlay_01";
    inlay.L = 150, inlay.W = 100, inlay.H = 30, inlay.N = {3, 1, 0, 0}, inlay.P[0] = 50,
    inlay.P[1] = 60;
    EXPECT_EQ(mc::CheckFolding(inlay), std::vector<M>{M::HoleTooLarge});
    FoldingEntries card;
    card.model = "Kormat BusinessCard_01";
    card.L = 190, card.W = 100, card.H = 10, card.P[0] = 210, card.P[6] = 10, card.P[7] = 12;
    EXPECT_EQ(mc::FoldingWarnings(card).size(), 2u);
    EXPECT_TRUE(mc::CheckFolding(card).empty());
}

TEST(FoldingSampleRules, FieldLayout) {
    auto enabled = [](const mc::FoldingLayout& l) {
        std::string s;
        const char* names[] = {"L", "W", "H",  "A", "B", "C", "D",  "E",  "F",  "G",  "PH",  "I",
                               "J", "K", "PL", "M", "N", "O", "nA", "nB", "nC", "nD", "lock"};
        for (int i = 0; i < mc::kFoldingGoverned; ++i)
            if (l.enabled[static_cast<std::size_t>(i)]) s += std::string(names[i]) + " ";
        return s;
    };
    const mc::FoldingLayout dice0 = mc::FoldingLayoutOf("Dice_01", 0, 0);
    EXPECT_EQ(enabled(dice0), "L B D E lock ");
    EXPECT_EQ(dice0.lockItem1, 1);
    EXPECT_EQ(dice0.lockItem2, 0);
    EXPECT_EQ(dice0.picture, 512);
    EXPECT_EQ(enabled(mc::FoldingLayoutOf("Dice_01", 1, 0)), "L B C D E nC lock ");
    EXPECT_EQ(mc::FoldingLayoutOf("Dice_01", 1, 0).picture, 514);
    EXPECT_EQ(mc::FoldingLayoutOf("Dice_01", 2, 1).picture, 513);
    const mc::FoldingLayout stulp = mc::FoldingLayoutOf("Kormat St\xC3\xBClp_01", 2, 0);
    EXPECT_EQ(stulp.lockItem1, 0);
    EXPECT_EQ(stulp.lockItem2, 2);
    EXPECT_EQ(enabled(stulp), "L W H A B C lock ");
    EXPECT_EQ(enabled(mc::FoldingLayoutOf("Kormat St\xC3\xBClp_01", 1, 0)), "L W H A B lock ");
    EXPECT_EQ(enabled(mc::FoldingLayoutOf("LockLid_03", 0, 0)), "L W A B ");
    EXPECT_EQ(enabled(mc::FoldingLayoutOf("Solid_Cone", 0, 0)), "L H A nA ");
    const mc::FoldingLayout surface = mc::FoldingLayoutOf("Solid_Surface", 0, 1);
    EXPECT_EQ(enabled(surface), "");
    EXPECT_EQ(surface.picture, 870);
    EXPECT_EQ(enabled(mc::FoldingLayoutOf("Kormat Hamburger_01", 0, 0)), "L W H lock ");
    EXPECT_FALSE(mc::FoldingLayoutOf("Unknown", 0, 0).known);
    for (const std::string& name : mc::FoldingSampleNames())
        EXPECT_TRUE(mc::FoldingLayoutOf(name, 0, 0).known) << name;
}

// Every sample at its starting sizes passes OK with its defaults (the dish's diameter and glue
// flap too); the sizes it uses are above 0.
TEST(FoldingSampleRules, StartingSizesPassTheChecks) {
    for (const std::string& model : mc::FoldingSampleNames()) {
        SCOPED_TRACE(model);
        FoldingEntries e;
        e.model = model;
        mc::ModelTypeRefresh(e, false);
        mc::TakeStartingSizes(e);
        EXPECT_EQ(mc::CheckFolding(e), std::vector<mc::FoldingMessage>{});
        const mc::FoldingLayout layout = mc::FoldingLayoutOf(model, e.lockType, 0);
        for (int i = 0; i < 3; ++i) {
            if (layout.enabled[static_cast<std::size_t>(i)]) {
                EXPECT_GT(e.Value(static_cast<F>(i)), 0) << "LWH"[i];
            }
        }
    }
    // The sizes' rules run as for sizes typed: Box+Insert_01's C and D follow L.
    FoldingEntries box = Chosen("Box+Insert_01");
    mc::TakeStartingSizes(box);
    EXPECT_EQ(box.Par('C'), 180);
    EXPECT_EQ(box.Par('D'), 130);
    EXPECT_EQ(box.PText[2], "180,00");
    // A sample chosen afresh takes its sizes over those of the sample before; the ruled surface
    // has none and keeps them.
    FoldingEntries chest = Chosen("Kormat Truhe_01", 120, 120, 120);
    mc::TakeStartingSizes(chest);
    EXPECT_EQ(chest.L, 200);
    EXPECT_EQ(chest.W, 100);
    EXPECT_EQ(chest.H, 150);
    EXPECT_EQ(chest.LText, "200,00");
    FoldingEntries surface = Chosen("Solid_Surface", 120, 120, 120);
    mc::TakeStartingSizes(surface);
    EXPECT_EQ(surface.L, 120);
}

// A size retyped into the open dialog shows every value a fresh dialog at those sizes shows: a
// parameter the rules narrowed for a small width or height widens again with it (the burger
// box's tongue A stayed 3 from W 11 at W 39, where a fresh dialog shows 13 and draws).
TEST(FoldingSampleRules, SizeRetypedShowsWhatAFreshDialogShows) {
    auto fresh = [](const std::string& model, double L, double W, double H) {
        FoldingEntries e;
        e.model = model;
        mc::ModelTypeRefresh(e, false);
        mc::TakeStartingSizes(e);
        for (auto [f, v] : {std::pair{F::L, L}, std::pair{F::W, W}, std::pair{F::H, H}})
            Enter(e, f, mc::ShowDecimal(v));
        return e;
    };
    const std::string hand = "Kormat Hamburger_01";
    for (const std::string& model : mc::FoldingSampleNames())
        for (const F f : {F::W, F::H})
            for (const auto& [from, to] : {std::pair{11.0, 39.0}, std::pair{20.0, 80.0},
                                           std::pair{60.0, 39.0}, std::pair{11.0, 80.0}}) {
                SCOPED_TRACE(model + (f == F::W ? " W " : " H ") + std::to_string(from) + " -> " +
                             std::to_string(to));
                const double W = f == F::W ? from : 100, H = f == F::H ? 2 * from : 30;
                FoldingEntries typed = fresh(model, 340, W, H);
                Enter(typed, f, mc::ShowDecimal(f == F::W ? to : 2 * to));
                const FoldingEntries at =
                    fresh(model, 340, f == F::W ? to : 100, f == F::H ? 2 * to : 30);
                EXPECT_EQ(typed.P, at.P);
                EXPECT_EQ(typed.N, at.N);
            }
    // A value typed by hand is kept where the new width leaves room for it.
    FoldingEntries e = fresh(hand, 340, 100, 30);
    e.lockType = 1;
    Enter(e, F::A, "25");
    Enter(e, F::W, "11");
    EXPECT_EQ(e.Par('A'), 3);
    Enter(e, F::A, "4");
    Enter(e, F::W, "60");
    EXPECT_EQ(e.Par('A'), 4);
}
