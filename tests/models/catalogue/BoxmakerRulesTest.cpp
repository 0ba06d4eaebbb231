/*
 * Pins the rules behind the entry of a box: the lists of types and flutes, the defaults a flute
 * brings, which fields and pictures belong to a type, how typed numbers are read, and which
 * messages the final check returns. The tests are tables of rows run through free functions that
 * take plain values, so no document or dialog is needed. The type and flute names act as keys
 * across these functions, which is why their exact spelling matters. Limits are mostly tested on
 * the value itself and just past it.
 */
#include "models/catalogue/BoxmakerRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mc = models::catalogue;
using M = mc::BoxmakerMessage;

TEST(BoxmakerRules, ListsAndFluteDefaults) {
    ASSERT_EQ(mc::BoxmakerTypes().size(), 20u);
    EXPECT_EQ(mc::BoxmakerTypes().front(), "QUORL_FEFCO 0200");
    EXPECT_EQ(mc::BoxmakerTypes()[3], "QUORL_FEFCO 0201 2pcs");
    EXPECT_EQ(mc::BoxmakerTypes().back(), "QUORL_FEFCO 0453");
    EXPECT_EQ(mc::BoxmakerFlutes(), (std::vector<std::string>{"F", "E", "B", "C", "EB", "BC"}));

    struct Row {
        const char* flute;
        const char* text;
        double GF, SC, SE, H2;
    };
    const Row rows[] = {{"F", "1.00", 20, 0.5, 0, 20}, {"E", "2.00", 30, 1, 0, 25},
                        {"B", "3.00", 30, 2, 1, 30},   {"C", "4.00", 30, 3, 2, 40},
                        {"EB", "5.00", 40, 4, 3, 50},  {"BC", "7.00", 40, 5, 4, 60}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flute);
        const mc::BoxmakerFluteDefaults* f = mc::BoxmakerFluteDefaultsOf(r.flute);
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f->thicknessText, r.text);
        EXPECT_EQ(f->GF, r.GF);
        EXPECT_EQ(f->SC, r.SC);
        EXPECT_EQ(f->SE, r.SE);
        EXPECT_EQ(f->H2, r.H2);
    }
    EXPECT_EQ(mc::BoxmakerFluteDefaultsOf(""), nullptr);
    EXPECT_EQ(mc::BoxmakerFluteDefaultsOf("b"), nullptr);  // compared exactly
    // The 2pcs form of 0206 takes it as well as plain 0201, while an empty type does not.
    EXPECT_TRUE(mc::TakesSettingsStepCrease("QUORL_FEFCO 0206 2pcs"));
    EXPECT_TRUE(mc::TakesSettingsStepCrease("QUORL_FEFCO 0201"));
    EXPECT_FALSE(mc::TakesSettingsStepCrease("QUORL_FEFCO 0208"));
    EXPECT_FALSE(mc::TakesSettingsStepCrease(""));
}

TEST(BoxmakerRules, DerivedTopFlapAndOverlap) {
    struct Row {
        const char* flute;
        // One current value is passed to both functions. Rows with a flute set it to 0, so a
        // result above 0 there must come from the flute and the sizes, not from what was entered
        // before.
        double L, W, H, current, TFH, O;
    };
    // In the BC row L/20 = 15 leaves TFH at 40, and O comes to W/4 = 50, above W/10 = 20.
    const Row rows[] = {
        {"B", 600, 400, 40, 0, 20, 40},   // L/20 = 30 > 25, H/2 = 20 limits; W/10 = 40 raises O
        {"B", 500, 100, 10, 0, 25, 25},   // L/20 = 25 not above 25: no H limit; W/4 = 25
        {"B", 500, 0, 10, 0, 25, 0},      // W 0: O 0 and W/10 does not raise it
        {"E", 600, 300, 100, 0, 30, 30},  // L/20 = 30 > 25; H/2 = 50 no limit; 25 < W/10
        {"BC", 300, 200, 80, 0, 40, 50},
        {"", 100, 100, 50, 12, 12, 12},  // no flute: the current values stay
        {"", 900, 60, 100, 12, 45, 12},  // ... then L/20 = 45; W/4 = 15 keeps 12, W/10 = 6
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.flute) + " L " + std::to_string(r.L));
        EXPECT_EQ(mc::DefaultTopFlapHeight(r.flute, r.L, r.H, r.current), r.TFH);
        EXPECT_EQ(mc::DefaultOverlap(r.flute, r.W, r.current), r.O);
    }
}

TEST(BoxmakerRules, FieldsCellsAndPictures) {
    struct Row {
        const char* type;
        const char* fields;  // S C, O, G F, T FH, H 2, E SE, lid corrections X
        int cells, flat, folded;
    };
    const Row rows[] = {
        {"QUORL_FEFCO 0200", "SGE", 2, 144, 322},
        {"QUORL_FEFCO 0201 2pcs", "SGE", 2, 143, 323},
        {"QUORL_FEFCO 0206", "SGE", 2, 669, 668},
        {"QUORL_FEFCO 0202", "SGEO", 2, 521, 522},
        {"QUORL_FEFCO 0202 2pcs", "SGEO", 2, 520, 522},
        {"QUORL_FEFCO 0208", "SGET", 3, 209, 326},
        {"QUORL_FEFCO 0300", "SHEX", 2, 151, 337},
        {"QUORL_FEFCO 0310", "SHGEX", 2, 214, 343},
        {"QUORL_FEFCO 0409", "S", 2, 368, 369},
        {"QUORL_FEFCO 0411", "S", 2, 373, 374},
        {"QUORL_FEFCO 0453", "SE", 2, 484, 483},
        {"", "", 2, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        const mc::BoxmakerFields f = mc::BoxmakerFieldsOf(r.type);
        const std::string want = r.fields;
        // Looking up each letter tests absence as well as presence: a field switched on for a type
        // that lacks it fails too.
        auto has = [&want](char c) { return want.find(c) != std::string::npos; };
        // W has no letter in the table because it stays on in every row, even for the empty type.
        EXPECT_TRUE(f.W);
        EXPECT_EQ(f.SC, has('S'));
        EXPECT_EQ(f.O, has('O'));
        EXPECT_EQ(f.GF, has('G'));
        EXPECT_EQ(f.TFH, has('T'));
        EXPECT_EQ(f.H2, has('H'));
        EXPECT_EQ(f.SE, has('E'));
        EXPECT_EQ(f.lidCorrections, has('X'));
        EXPECT_EQ(mc::BoxmakerCellsAlongLength(r.type), r.cells);
        EXPECT_EQ(mc::BoxmakerPicture(r.type, 0), r.flat);
        EXPECT_EQ(mc::BoxmakerPicture(r.type, 1), r.folded);
        // Index 0 is the flat picture and 1 the folded one; index 2 gives 0, as an empty type
        // does.
        EXPECT_EQ(mc::BoxmakerPicture(r.type, 2), 0);
    }
}

TEST(BoxmakerRules, SignedNumbers) {
    // A comma marks the decimals and turns an earlier point into a grouping sign, so 1.2,5 reads
    // as 12.5; without a comma the point is the decimal sign, as in -0.75. Stray characters void
    // the whole text rather than being skipped: 3 mm is 0, not 3.
    const std::pair<const char*, double> rows[] = {
        {"", 0},    {"-", 0},        {"-2,5", -2.5},   {"+2", 0},  {"+3", 0},  {"3 mm", 0},
        {"2-1", 0}, {"1.2,5", 12.5}, {"-0.75", -0.75}, {"12", 12}, {"--1", 0},
    };
    for (const auto& [text, value] : rows) EXPECT_EQ(mc::ParseSignedNumber(text), value) << text;
}

TEST(BoxmakerRules, OkChecks) {
    // L 20, H 10 and GF 4 sit exactly on their lower limits, so one small change in a row is
    // enough to cross a limit.
    const mc::BoxmakerEntries ok{"QUORL_FEFCO 0201", 20, 20, 10, 0, 4, 0, 0, 0};
    struct Row {
        const char* what;
        mc::BoxmakerEntries e;
        std::vector<M> messages;
    };
    // Changes a copy and leaves the base entries alone, so rows cannot affect one another.
    auto with = [&ok](auto change) {
        mc::BoxmakerEntries e = ok;
        change(e);
        return e;
    };
    // One change can break two rules: L 19.99 is too small and also below W 20. With nothing
    // entered, GF 0 draws no glue flap message, as no type asks for that field.
    const Row rows[] = {
        {"the smallest box passes", ok, {}},
        {"nothing entered", mc::BoxmakerEntries{}, {M::NoBoxType, M::TooSmallSize}},
        {"L 19.99", with([](auto& e) { e.L = 19.99; }), {M::TooSmallSize, M::LengthBelowWidth}},
        {"H 9", with([](auto& e) { e.H = 9; }), {M::TooSmallSize}},
        {"GF 3.9", with([](auto& e) { e.GF = 3.9; }), {M::GlueFlapTooNarrow}},
        {"GF above W", with([](auto& e) { e.GF = 21; }), {M::GlueFlapTooWide}},
        {"GF equal to W", with([](auto& e) { e.GF = 20; }), {}},
        {"SC below 0", with([](auto& e) { e.SC = -0.5; }), {M::NegativeStepCrease}},
        {"L below W", with([](auto& e) { e.W = 30; }), {M::LengthBelowWidth}},
        {"0409 may be narrow",
         with([](auto& e) {
             // W 30 exceeds L 20, which this type allows, and GF 0 passes because 0409 has no glue
             // flap field.
             e.type = "QUORL_FEFCO 0409";
             e.W = 30;
             e.GF = 0;
         }),
         {}},
        {"0300: no glue flap checks, H2 checked",
         with([](auto& e) {
             e.type = "QUORL_FEFCO 0300";
             e.GF = 0;
             e.H2 = 9;
         }),
         {M::TooSmallSize}},
        {"0208: TFH above H",
         with([](auto& e) {
             e.type = "QUORL_FEFCO 0208";
             e.TFH = 10.5;
         }),
         {M::TopFlapTooHigh}},
        {"0208: TFH equal to H",
         with([](auto& e) {
             e.type = "QUORL_FEFCO 0208";
             e.TFH = 10;
         }),
         {}},
        {"0202: O above W/2",
         with([](auto& e) {
             // W is 20, so the limit is 10: 10.01 is refused here and 10 passes in the next row.
             e.type = "QUORL_FEFCO 0202";
             e.O = 10.01;
         }),
         {M::OverlapTooWide}},
        {"0202: O equal to W/2",
         with([](auto& e) {
             e.type = "QUORL_FEFCO 0202";
             e.O = 10;
         }),
         {}},
        {"0201: O not checked", with([](auto& e) { e.O = 100; }), {}},
    };
    // Whole vectors are compared, so an extra message or a different order fails as much as a
    // missing one.
    for (const Row& r : rows) EXPECT_EQ(mc::CheckBoxmaker(r.e), r.messages) << r.what;
    EXPECT_TRUE(mc::UnderNoData(M::NoBoxType));
    EXPECT_FALSE(mc::UnderNoData(M::TooSmallSize));
}
