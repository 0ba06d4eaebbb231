#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// The tuck-lid box (TuckLid300) with O 20 and H2 40: L 300, W 200, H 150 (+ HA 10), GF 30,
// PA2..PA5 = 2, 3, 4, 5, FlapAllowance 6, FA 1, SW 6, SE 1, SC 2, O 20, DH 60, TFH 25 (R = 10),
// TC 10, H2 40, T 4, E 3, OT 1; one lock of 40. Panels L, W, L, W: C1 = 332, C2 = 535,
// C3 = 839, C4 = 1044, EndX = 1041; the bottom crease on (W + FlapAllowance)/2 = 103;
// BottomTabInset 75; the half-flaps end on -O.
void Example(doc::ModelParams& p) {
    TuckLid300(p);
    p.H2 = 40;
    p.O = 20;
}

using Tweak = std::function<void(doc::ModelParams&)>;

const double t30 = 30 * 0.2679492;     // glue flap taper
const double a5 = 2.2360679774997896;  // crease inset sqrt(3^2 - 2^2)

Tweak Set(std::function<void(doc::ModelParams&)> f) {
    return f;
}

}  // namespace

// The four bottom flaps for panels L, W, L, W, with the inset and foot rules: q = L/4 or W/2,
// half-flaps ending on yE - L/2 or on -O.
TEST(FefcoInterlockingBottoms, BottomFlapsLengthFirst) {
    CheckGeometry({"q = L/4, feet on -O",
                   "FEFCO 0221",
                   nullptr,
                   {
                       // P1: tabs at 30 + 75 - 2 and 332 - 75 + 2, middle edge on y = 0.
                       {1, 30, 103, 33, 103},
                       {1, 33, 103, 33, -20},
                       {1, 33, -20, 103, -20},
                       {1, 103, 0, 103, -20},
                       {1, 329, -20, 259, -20},
                       {1, 259, 0, 259, -20},
                       {1, 103, 0, 259, 0},
                       // P2: diagonal from C1 to C2 - W/2, q - T below the crease.
                       {1, 332, 103, 435, 32},
                       {1, 435, 32, 435, -20},
                       {1, 435, -20, 532, -20},
                       {1, 532, -20, 532, 103},
                       // P4, mirrored from the free end.
                       {1, 1041, 103, 939, 32},
                       {1, 939, -20, 842, -20},
                       // P3: the trapezoid.
                       {1, 535, 103, 612, 0},
                       {1, 612, 0, 612, -20},
                       {1, 839, 103, 762, 0},
                       {1, 612, -20, 762, -20},
                       // The bottom crease in four pieces.
                       {2, 33, 103, 329, 103},
                       {2, 332, 103, 532, 103},
                       {2, 535, 103, 839, 103},
                       {2, 842, 103, 1041, 103},
                       // Glue flap, open top, free end, panel creases.
                       {1, 30, 103, 0, 103 + t30},
                       {1, 0, 263 - t30, 30, 263},
                       {1, 30, 263, 1041, 263},
                       {1, 1041, 263, 1041, 103},
                       {2, 332, 103, 332, 263},
                   },
                   {},
                   {{0, 0, 103 + 30, 30, 133},
                    {0, 839, 133, 1041, 133},
                    {0, 272, -20, 272, 103},
                    {0, 272, 103, 272, 263}}},
                  Example);
    // L 600: q = W/2 = 100; C1 = 632, C2 = 835, C3 = 1439.
    CheckGeometry({"q = W/2",
                   "FEFCO 0221",
                   Set([](doc::ModelParams& p) { p.L = 600; }),
                   {
                       {1, 128, 0, 128, -20},
                       {1, 632, 103, 735, 7},
                       {1, 735, 7, 735, -20},
                       {1, 835, 103, 937, 0},
                       {1, 1439, 103, 1337, 0},
                   },
                   {},
                   {}},
                  Example);
    // L 100, W 300: yE 153, q 25, feet on 153 - 50 = 103; C1 = 132, C2 = 435, C3 = 539.
    CheckGeometry({"feet above -O",
                   "FEFCO 0221",
                   Set([](doc::ModelParams& p) {
                       p.L = 100;
                       p.W = 300;
                   }),
                   {
                       {1, 132, 153, 285, 132},
                       {1, 285, 132, 285, 103},
                       {1, 285, 103, 432, 103},
                       {1, 432, 103, 432, 153},
                       {1, 53, 0, 53, -20},
                       {1, 435, 153, 462, 0},
                   },
                   {},
                   {}},
                  Example);
}

// "FEFCO 0216" with FirstWall 1 (W, L, W, L): the tabbed flap on P4 with its outer tab edge on
// the free end, half-flaps cut from the corners next to it (P1's across the glue joint).
// C1 = 232, C2 = 535, C3 = 739, C4 = 1044, EndX 1041; FA_W = PA4: yE 102, BodyTopY 264, yT 369.
TEST(FefcoInterlockingBottoms, Style0216Geometry) {
    CheckGeometry({"FirstWall 0",
                   "FEFCO 0216",
                   nullptr,
                   {
                       {1, 30, 103, 0, 103 + t30},
                       {1, 0, 264 - t30, 30, 264},
                       {1, 33, 267, 33, 371},
                       {1, 33, 371, 329, 371},
                       {1, 335, 371, 532, 371},
                       {1, 1041, 371, 1041, 265},
                       {1, 1041, 265, 1041, 103},
                       {2, 33, 267, 329, 267},
                       {2, 332 + a5, 265, 535 - a5, 265},
                       {2, 839 + a5, 265, 1041, 265},
                       {2, 535, 103, 535, 264},
                       {1, 103, 0, 259, 0},
                   },
                   {{30, 267, 3, 270, 360}, {332, 267, 3, 180, 360}},
                   {{0, 272, -20, 272, 103}, {0, 272, 103, 272, 267}, {0, 272, 267, 272, 371}}},
                  Example);
    CheckGeometry({"FirstWall 1",
                   "FEFCO 0216",
                   Set([](doc::ModelParams& p) { p.FirstWall = 1; }),
                   {
                       // Free end from the flap tip down to -O, split at 265 and yE.
                       {1, 1041, 369, 1041, 265},
                       {1, 1041, 265, 1041, 102},
                       {1, 1041, 102, 1041, -20},
                       {1, 1041, -20, 971, -20},
                       {1, 971, 0, 971, -20},
                       {1, 739, 102, 742, 102},
                       {1, 742, -20, 812, -20},
                       {1, 971, 0, 812, 0},
                       // Half-flaps on P3 (from C3) and P1 (from the glue joint).
                       {1, 739, 102, 635, 31},
                       {1, 635, -20, 538, -20},
                       {1, 30, 102, 132, 31},
                       {1, 229, -20, 229, 102},
                       // The trapezoid on P2.
                       {1, 535, 102, 458, 0},
                       {1, 232, 102, 309, 0},
                       {1, 458, -20, 309, -20},
                       {2, 1041, 102, 742, 102},
                       {2, 739, 102, 538, 102},
                       {2, 535, 102, 232, 102},
                       {2, 229, 102, 30, 102},
                       // W panels' flaps, L panels' flaps.
                       {1, 33, 369, 229, 369},
                       {1, 235, 369, 532, 369},
                   },
                   {},
                   {{0, 984, -20, 984, 102}, {0, 984, 266, 984, 369}}},
                  Example);
}

// The tuck-lid tops over the interlocking bottom, measured from BodyTopY 265.
TEST(FefcoInterlockingBottoms, Style0215Geometry) {
    const double slant = 40 * 0.26794919 + 7;  // DustSlant
    // Lid on P1: LidTipY 265 + 2 + 202 + 25 = 494, tuck hinge 469, DustTipY 325.
    CheckGeometry({"lid on P1",
                   "FEFCO 0215",
                   nullptr,
                   {
                       {1, 30, 103, 0, 103 + t30},
                       {1, 0, 265 - t30, 30, 265},
                       {1, 30, 265, 28, 267},
                       {1, 43, 494, 319, 494},
                       {2, 28, 267, 334, 267},
                       {2, 33, 469, 329, 469},
                       {1, 334, 325, 535 - slant, 325},
                       {2, 332, 265, 528, 265},
                       {2, 846, 265, 1041, 265},
                       {1, 528, 265, 846, 265},
                       {1, 1041, 325, 1041, 265},
                       {1, 1041, 265, 1041, 103},
                       {2, 30, 103, 30, 265},
                       {1, 332, 103, 435, 32},
                   },
                   {{43, 484, 10, 90, 180}},
                   {{0, 0, 133, 30, 133},
                    {0, 272, -20, 272, 103},
                    {0, 272, 103, 272, 267},
                    {0, 272, 267, 272, 469},
                    {0, 272, 469, 272, 494}}},
                  Example);
    // Lid on P4: depth L + PA2 - T = 298, LidTipY 590; closing edge on P2.
    CheckGeometry({"lid on P4",
                   "FEFCO 0215 v2",
                   nullptr,
                   {
                       {1, 0, 265 - t30, 32, 265 + 4 * 0.2679492 / 2},
                       {1, 32, 265 + 4 * 0.2679492 / 2, 32, 325},
                       {2, 30, 265, 325, 265},
                       {1, 325, 265, 542, 265},
                       {2, 839 - 2, 267, 1041, 267},
                       {1, 1041, 580, 1041, 267},
                       {1, 1041, 267, 1041, 103},
                       {1, 852, 590, 1031, 590},
                   },
                   {{1031, 580, 10, 0, 90}},
                   {{0, 879, -20, 879, 103}, {0, 879, 267, 879, 565}, {0, 879, 565, 879, 590}}},
                  Example);
    // Lid on P3, closing edge on P1; P4's dust flap ends on its fold line C3 + 206.
    CheckGeometry({"lid on P3",
                   "FEFCO 0215 v3",
                   nullptr,
                   {
                       {1, 535, 265, 533, 267},
                       {1, 548, 494, 826, 494},
                       {1, 30, 265, 339, 265},
                       {1, 533, 325, 332 + slant, 325},
                       {1, 841, 325, 1045 - slant, 325},
                       {1, 1038, 265, 1041, 265},
                       {1, 1041, 265, 1041, 103},
                   },
                   {},
                   {{0, 272, -20, 272, 103},
                    {0, 272, 103, 272, 265},
                    {0, 749, 103, 749, 267},
                    {0, 749, 469, 749, 494}}},
                  Example);
    // Postal lock with locks of 200: e = 151 - 100 = 51 < DH, so the dust flaps are notched
    // at their ends next to P1: X = C1 + TFH + T = 361 and C4 - TFH - T = 1015.
    CheckGeometry({"postal lock notches next to P1",
                   "FEFCO 0215 v3",
                   Set([](doc::ModelParams& p) {
                       p.Closing = 1;
                       p.LidLLL = 200;
                   }),
                   {
                       {1, 533, 325, 361, 325},
                       {1, 841, 325, 1015, 325},
                       {1, 30, 265, 81, 265},
                       {1, 81, 240, 81, 280},
                   },
                   {},
                   {}},
                  Example);
    // Dust flaps higher than the tuck hinge (a narrow W): their straight ends run on down to
    // the lid's step at the hinge, so the outline closes between dust flap and tuck flap.
    CheckGeometry({"lid on P1, dust flaps above its tuck hinge",
                   "FEFCO 0215",
                   Set([](doc::ModelParams& p) { p.DH = 220; }),
                   {{1, 334, 469, 334, 485}, {1, 334, 485, 535 - 200 * 0.26794919 - 7, 485}},
                   {},
                   {}},
                  Example);
    CheckGeometry({"lid on P3, dust flaps above its tuck hinge",
                   "FEFCO 0215 v3",
                   Set([](doc::ModelParams& p) { p.DH = 220; }),
                   {{1, 533, 469, 533, 485}, {1, 841, 469, 841, 485}},
                   {},
                   {}},
                  Example);
    CheckGeometry({"lid on P4, dust flap above its tuck hinge",
                   "FEFCO 0215 v2",
                   Set([](doc::ModelParams& p) { p.DH = 310; }),
                   {{1, 837, 565, 837, 575}},
                   {},
                   {}},
                  Example);
}

TEST(FefcoInterlockingBottoms, Style0217Geometry) {
    // X1 = 336, X2 = 542, X3 = 848, X4 = 1054, XE 1051; Y0 103, Y1 265, Y2 367, Y3 407.
    // Tuck-in flap: q1 = 28.2842712, q2 = 25.4558437 (single-precision root 2), q3 = H2 - q2,
    // rr = 7.5944081. Ear flap: DH2 = 56.5685435, alpha 41.1873733 degrees, hh 39.4947244,
    // dx 34.5596464, cos alpha 0.752560079.
    const double rr = 7.594408100921579, q4 = 10.740114934519397;
    const double hh = 39.49472443240866, dx = 34.55964639925894, alpha = 41.187373303030135;
    const double DH2 = 56.56854346305319, cl = 410.18765035414634, cr = 467.81234964585366;
    CheckGeometry(
        {"L 300: window 100",
         "FEFCO 0217",
         nullptr,
         {
             {1, 30, 265, 33, 265},
             {1, 333, 265, 338, 265},
             {1, 540, 265, 545, 265},
             {1, 33, 265, 33, 407 - rr},
             {1, 33 + rr + q4 / 2, 407 - rr + q4 / 2, 58.2842712474619, 392.4558436870575},
             {1, 58.2842712474619, 392.4558436870575, 72.8284275604044, 407},
             {1, 72.8284275604044, 407, 293.1715724395956, 407},
             {2, 33, 367, 133, 367},
             {2, 333, 367, 233, 367},
             {1, 233, 367, 133, 367},
             {1, 133, 367, 133, 377},
             {1, 143, 387, 223, 387},
             // Ear flap on P2 with its slot around M2 = 439.
             {1, 435, 265, 443, 265},
             {1, 435, 303, 443, 303},
             {1, 338, 265, 338 + dx, 265 + hh},
             {1, 540, 265, 540 - dx, 265 + hh},
             {1, cl, 265 + DH2, cr, 265 + DH2},
             // The second ear ends on the free end; M4 = 951.
             {1, 1051, 265, 1051 - dx, 265 + hh},
             {1, 947, 265, 955, 265},
             {1, 1051, 265, 1051, 103},
             {2, 338, 265, 435, 265},
             {2, 955, 265, 1051, 265},
             {2, 33, 265, 333, 265},
             {1, 336, 103, 442, 32},
         },
         {{33 + rr, 407 - rr, rr, 45, 180},
          {143, 377, 10, 90, 180},
          {223, 377, 10, 0, 90},
          {cl, 265 + DH2 - 50, 50, 90, 180 - alpha},
          {cr, 265 + DH2 - 50, 50, alpha, 90}},
         {{0, 216, -20, 216, 103}, {0, 216, 367, 216, 407}}},
        Example);

    // The window: 100 from L 160, 80 below it, 0.6 L truncated below 128. Its bottom edge is
    // centred on the first tuck-in flap, Mi = 30 + (L + 6)/2.
    struct WindowRow {
        double L, TW;
    };
    for (const WindowRow& w :
         std::vector<WindowRow>{{160, 100}, {159, 80}, {128, 80}, {127.5, 76}, {100, 60}}) {
        SCOPED_TRACE("L " + std::to_string(w.L));
        TestDoc t;
        doc::ModelParams p(t.d);
        Example(p);
        p.L = w.L;
        Generate(t.d, "FEFCO 0217");
        const LayerProbe probe(t.d, 0);
        const double Mi = 30 + (w.L + 6) / 2;
        EXPECT_TRUE(probe.hasSegment(1, Mi - w.TW / 2, 367, Mi + w.TW / 2, 367));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// FirstWall 0: X1 = 340, X2 = 543, X3 = 855, XE 1057; Y0 103, Y1 263, YS 265, YT 369, YC 101,
// YB = -97. FirstWall 1: X1 = 232, X2 = 543, X3 = 747, X4 = 1060, XE 1057; Y0 102, Y1 262,
// YS 264, YT 367, YC 100, YB -99.
TEST(FefcoInterlockingBottoms, Style0225Geometry) {
    const double b3 = 3;  // StepCreaseInset: SE + SC = SW/2
    CheckGeometry({"FirstWall 0, wings H wide",
                   "FEFCO 0225",
                   nullptr,
                   {
                       {1, 30, 103, 0, 103 + t30},
                       {1, 0, 262 - t30, 30, 262},
                       {1, 33, 265, 33, 369},
                       {1, 343, 369, 540, 369},
                       {1, 858, 369, 1057, 369},
                       {1, 1057, 369, 1057, 263},
                       {1, 1057, 263, 1057, 101},
                       // End flap under P1.
                       {1, 33, 100, 33, -97},
                       {1, 33, -97, 337, -97},
                       {1, 337, 101, 340, 101},
                       {1, 340, 101, 543, 101},
                       {1, 543, 101, 545, 103},
                       // Bottom panel: wings H = 150 beyond the hinges 545 and 853.
                       {1, 395, 101, 395, -97},
                       {1, 395, -97, 1003, -97},
                       {1, 1003, -97, 1003, 101},
                       {1, 1057, 101, 855, 101},
                       {1, 855, 101, 853, 103},
                       {2, 545, 103, 545, -97},
                       {2, 853, 103, 853, -97},
                       {2, 545, 103, 853, 103},
                       {2, 33, 101, 337, 101},
                       {2, 340 + a5, 263, 543 - a5, 263},
                       {2, 855 + a5, 263, 1057, 263},
                       {2, 30 + b3, 265, 340 - b3, 265},
                       {2, 340, 101, 340, 262},
                   },
                   {{30, 265, 3, 270, 360}, {30, 100, 3, 0, 90}, {855, 265, 3, 180, 360}},
                   {{0, 280, -97, 280, 101}, {0, 280, 265, 280, 369}}},
                  Example);
    // H 250: W + PA3 + SC - SW/2 = 202 <= H, the wings reach X1 + SW/2 and XE.
    CheckGeometry({"FirstWall 0, full wings",
                   "FEFCO 0225",
                   Set([](doc::ModelParams& p) { p.H = 250; }),
                   {{1, 343, 101, 343, -97}, {1, 1057, -97, 1057, 101}, {1, 343, -97, 1057, -97}},
                   {},
                   {}},
                  Example);
    // L 150, W 300: (L + PA2 + 2T)/2 = 80 < 153 + 2, the W flaps end d = 75 lower (YT 469).
    CheckGeometry({"FirstWall 0, short W flaps",
                   "FEFCO 0225",
                   Set([](doc::ModelParams& p) {
                       p.L = 150;
                       p.W = 300;
                   }),
                   {{1, 193, 394, 490, 394}, {1, 33, 469, 187, 469}},
                   {},
                   {}},
                  Example);
    CheckGeometry({"FirstWall 1",
                   "FEFCO 0225",
                   Set([](doc::ModelParams& p) { p.FirstWall = 1; }),
                   {
                       {1, 30, 100, 0, 100 + t30}, {1, 30, 100, 232, 100},
                       {1, 232, 100, 234, 102},    {1, 691, 100, 691, -99},
                       {1, 691, -99, 84, -99},     {1, 84, -99, 84, 100},
                       {1, 747, 100, 543, 100},    {1, 543, 100, 541, 102},
                       {1, 1057, -99, 750, -99},   {1, 750, -99, 750, 100},
                       {1, 750, 100, 747, 100},    {1, 1057, 367, 1057, 264},
                       {1, 1057, 264, 1057, 100},  {1, 1057, 100, 1057, -99},
                       {1, 750, 367, 1057, 367},   {2, 541, 102, 541, -99},
                       {2, 234, 102, 234, -99},    {2, 541, 102, 234, 102},
                       {2, 1057, 100, 750, 100},   {2, 747 - a5, 262, 543 + a5, 262},
                       {2, 1057, 264, 750, 264},   {2, 232, 100, 232, 261},
                   },
                   {},
                   {{0, 1000, -99, 1000, 100}, {0, 1000, 264, 1000, 367}}},
                  Example);
}

// FirstWall 0: h 80, yt 183, fd 103; FirstWall 1: X1 232, X2 535, X3 739, yt 182, fd 102.
TEST(FefcoInterlockingBottoms, Style0226Geometry) {
    CheckGeometry({"FirstWall 0",
                   "FEFCO 0226",
                   nullptr,
                   {
                       {2, 0, 80, 1041, 80},
                       {2, 0, -80, 1041, -80},
                       {2, 30, 80, 0, 110},
                       {2, 30, -80, 0, -110},
                       {2, 332, 80, 435, 183},
                       {2, 535, -80, 432, -183},
                       {2, 839, 80, 942, 183},
                       {2, 942, 183, 1041, 84},
                       {2, 942, -183, 1041, -84},
                       {1, 0, 183, 1041, 183},
                       {1, 0, -183, 1041, -183},
                       {1, 0, 80, 0, -80},
                       {1, 1041, 183, 1041, 80},
                       {2, 535, 183, 535, -183},
                   },
                   {},
                   {{0, 0, -50, 30, -50}, {0, 1001, -183, 1001, -80}, {0, 1001, 80, 1001, 183}}},
                  Example);
    CheckGeometry({"FirstWall 1",
                   "FEFCO 0226",
                   Set([](doc::ModelParams& p) { p.FirstWall = 1; }),
                   {
                       {2, 739, 80, 637, 182},
                       {2, 535, -80, 637, -182},
                       {2, 232, 80, 130, 182},
                       {2, 130, 182, 30, 80},
                       {2, 130, -182, 30, -80},
                       {1, 0, 182, 1041, 182},
                   },
                   {},
                   {{0, 981, 80, 981, 182}}},
                  Example);
}

// A FirstWall value the dialog never offers (a damaged file) draws and writes exactly what
// FirstWall 0 does, instead of resting on quantities never set.
TEST(FefcoInterlockingBottoms, UnknownFirstWallReadsAsZero) {
    for (const char* style : {"FEFCO 0216", "FEFCO 0225", "FEFCO 0226"}) {
        SCOPED_TRACE(style);
        TestDoc zero, odd;
        doc::ModelParams pz(zero.d), po(odd.d);
        Example(pz);
        Example(po);
        po.FirstWall = 7;
        Generate(zero.d, style);
        Generate(odd.d, style);
        const LayerProbe a(zero.d, 0), b(odd.d, 0);
        ASSERT_EQ(a.lines.size(), b.lines.size());
        EXPECT_FALSE(a.lines.empty());
        ExpectLines(b, a.lines);
        EXPECT_EQ(a.arcs.size(), b.arcs.size());
        doc::NestingData nz(zero.d), no(odd.d);
        EXPECT_EQ(nz.AltV1OffsetY, no.AltV1OffsetY);
        EXPECT_EQ(nz.AltV1StepY, no.AltV1StepY);
        EXPECT_EQ(nz.AltV2OffsetX, no.AltV2OffsetX);
        EXPECT_EQ(pz.FoldedLength, po.FoldedLength);
    }
}

// A board typed thinner than its flute's OT (1.9 mm on BC, OT 2: E -0.1) set the flaps out past
// their creases: the tabbed flap's side at C1 - E crossed the next panel's half-flap cut from
// (C1, yE). The flaps are set in by none, as on a board of E 0, and every style of the bottom
// draws a sound die.
TEST(FefcoInterlockingBottoms, BoardThinnerThanItsOuterThicknessDrawsASoundBottom) {
    for (const char* style : {"FEFCO 0215", "FEFCO 0215 v2", "FEFCO 0215 v3", "FEFCO 0216",
                              "FEFCO 0217", "FEFCO 0221"}) {
        for (int firstWall : {0, 1}) {
            GenDoc thin(Example, [&](doc::ModelParams& p) {
                p.FirstWall = firstWall;
                SetBoard(p, 1.9f, 2.0f);
            });
            const LayerProbe probe = thin.Run(style);
            EXPECT_EQ(probe.soundnessProblem(), "") << style << " first wall " << firstWall;
            EXPECT_EQ(probe.outlineProblem(), "") << style << " first wall " << firstWall;
        }
    }
}

namespace {

constexpr double kKept = -777;  // set before generation in the fields a style does not write

struct ResultCase {
    const char* style;
    Tweak tweak;
    double minY, maxX, maxY;  // die box; minX is 0 for all
    double v1OffsetX, v1StepX, v1OffsetY, v1StepY;
    double v2OffsetX, v2StepX, v2OffsetY, v2StepY;
    int gapMode, optimalSet;
    double foldedLength;
};

}  // namespace

TEST(FefcoInterlockingBottoms, ResultsAndNestingData) {
    const Tweak fw1 = [](doc::ModelParams& p) { p.FirstWall = 1; };
    const Tweak square = [](doc::ModelParams& p) { p.L = p.W = 200; };
    const std::vector<ResultCase> cases = {
        // LidTipY 494, DustTipY 325, BodyTopY 265.
        {"FEFCO 0215", nullptr, -20, 1041, 494, 1041, kKept, 819, 40, 869, kKept, 759, 40, 0, 3,
         509},
        {"FEFCO 0215", Set([](doc::ModelParams& p) { p.Closing = 1; }), -20, 1041, 494, 1041, kKept,
         819, 40, 869, kKept, 784, 40, 0, 3, 509},
        // LidTipY 590, die height 610: 2 x (325 + 20) exceeds it, so 2 x DustTipY.
        {"FEFCO 0215 v2", nullptr, -20, 1041, 590, 1041, 1041, 915, 40, 837, 1245, 650, 40, 3, 3,
         509},
        // DH 20: 2 x (285 + 20) = 610 does not exceed it: die top minus O.
        {"FEFCO 0215 v2", Set([](doc::ModelParams& p) { p.DH = 20; }), -20, 1041, 590, 1041, 1041,
         875, 40, 837, 1245, 570, 40, 3, 3, 509},
        {"FEFCO 0215 v3", nullptr, -20, 1041, 494, 1041, kKept, 819, 40, 869, kKept, 759, 40, 0, 3,
         509},
        // yT 371.
        {"FEFCO 0216", nullptr, -20, 1041, 371, 1041, kKept, 742, 40, 1070, kKept, 742, 40, 0, 3,
         509},
        {"FEFCO 0216", fw1, -20, 1041, 369, 1041, kKept, 738, 40, 1070, kKept, 738, 40, 0, 3, 509},
        // W = L: d = SC lowers the second offset; q + W + T/2 = 252 > L + GF: both steps O - yF
        // with yF = 3.
        {"FEFCO 0216", square, -20, 841, 371, 841, kKept, 742, 17, 870, kKept, 740, 17, 0, 3, 409},
        // L 260, O 30: 267 > L but not > L + GF; yF = -27.
        {"FEFCO 0216", Set([](doc::ModelParams& p) {
             p.L = 260;
             p.O = 30;
         }),
         -30, 961, 371, 961, kKept, 742, 60, 990, kKept, 742, 57, 0, 3, 469},
        {"FEFCO 0221", nullptr, -20, 1041, 263, 1041, kKept, 526, 40, 869, kKept, 526, 40, 0, 3,
         509},
        // L 100, W 300: 327 > 130, step O - yF = 20 - 103.
        {"FEFCO 0221", Set([](doc::ModelParams& p) {
             p.L = 100;
             p.W = 300;
         }),
         -20, 841, 313, 841, kKept, 626, -83, 569, kKept, 626, 40, 0, 3, 409},
        // 0217 writes no optimal set: the entry value 0 stays.
        {"FEFCO 0217", nullptr, -20, 1051, 407, 1051, kKept, 814, 40, 1184, kKept, 814, 40, 0, 0,
         514},
        {"FEFCO 0217", square, -20, 851, 407, 851, kKept, 814, 17, 884, kKept, 728.5685434630532,
         17, 0, 0, 414},
        {"FEFCO 0225", nullptr, -97, 1057, 369, 1057, kKept, 738, 194, 1086, kKept, 738, 194, 0, 3,
         517},
        {"FEFCO 0225", fw1, -99, 1057, 367, 1057, kKept, 734, 198, 1086, kKept, 734, 198, 0, 3,
         517},
        {"FEFCO 0226", nullptr, -183, 1041, 183, 1041, kKept, 366, 366, 1041, kKept, 366, 366, 0, 1,
         509},
        {"FEFCO 0226", fw1, -182, 1041, 182, 1041, kKept, 364, 364, 1041, kKept, 364, 364, 0, 1,
         509},
    };
    for (const ResultCase& c : cases) {
        TestDoc t;
        doc::ModelParams p(t.d);
        Example(p);
        if (c.tweak) c.tweak(p);
        SCOPED_TRACE(std::string(c.style) + " L " + std::to_string(p.L) + " FirstWall " +
                     std::to_string(p.FirstWall) + " Closing " + std::to_string(p.Closing) +
                     " DH " + std::to_string(p.DH));
        t.d.m_aNestData.fill(1e9);
        doc::NestingData n(t.d);
        n.AltV1StepX = n.AltV2StepX = kKept;
        Generate(t.d, c.style);
        const LayerProbe probe(t.d, 0);
        EXPECT_NEAR(probe.die.minX, 0, 1e-9);
        EXPECT_NEAR(probe.die.minY, c.minY, 1e-9);
        EXPECT_NEAR(probe.die.maxX, c.maxX, 1e-9);
        EXPECT_NEAR(probe.die.maxY, c.maxY, 1e-9);
        EXPECT_NEAR(n.PitchX, c.maxX, 1e-9);
        EXPECT_NEAR(n.PitchY, c.maxY - c.minY, 1e-9);
        EXPECT_NEAR(n.AltV1OffsetX, c.v1OffsetX, 1e-9);
        EXPECT_NEAR(n.AltV1StepX, c.v1StepX, 1e-9);
        EXPECT_NEAR(n.AltV1OffsetY, c.v1OffsetY, 1e-9);
        EXPECT_NEAR(n.AltV1StepY, c.v1StepY, 1e-9);
        EXPECT_NEAR(n.AltV2OffsetX, c.v2OffsetX, 1e-9);
        EXPECT_NEAR(n.AltV2StepX, c.v2StepX, 1e-9);
        EXPECT_NEAR(n.AltV2OffsetY, c.v2OffsetY, 1e-9);
        EXPECT_NEAR(n.AltV2StepY, c.v2StepY, 1e-9);
        EXPECT_EQ(n.AltV3OffsetX, 1e9);
        EXPECT_EQ(n.AlternateAlongY, 1);
        EXPECT_EQ(n.GapMode, c.gapMode);
        EXPECT_EQ(n.OptimalSet, c.optimalSet);
        EXPECT_NEAR(p.FoldedLength, c.foldedLength, 1e-9);
        EXPECT_NEAR(p.FoldedWidth, c.maxY - c.minY, 1e-9);
        EXPECT_NEAR(p.FoldedThickness, 12, 1e-9);
        EXPECT_EQ(p.GluingPoints, 1);
        EXPECT_TRUE(LayerProbe(t.d, 1).lines.empty());
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Every tuck-lid top with every closing and lock count, and the FirstWall-dependent styles with
// both first walls, closes its outline inside its die box with finite results.
TEST(FefcoInterlockingBottoms, OutlinesClosedForEveryClosing) {
    // Three short locks, or one long lock that notches the dust flaps.
    auto locks = [](double lockLength) {
        return [lockLength](doc::ModelParams& p) {
            const bool single = lockLength > 100;
            p.LidLocksL = p.LidLocksW = single ? 1 : 3;
            p.LidLLL = single ? lockLength : lockLength / 3;
            p.LidLLW = single ? lockLength / 2 : lockLength / 3;
        };
    };
    ExpectOutlinesClosedForEveryClosing(
        {"FEFCO 0215", "FEFCO 0215 v2", "FEFCO 0215 v3", "FEFCO 0216", "FEFCO 0225", "FEFCO 0226"},
        Example, {{"lock length 40", locks(40)}, {"lock length 200", locks(200)}});
}

// The symbol's point per style, relative to 0221's at (687, 183).
TEST(FefcoInterlockingBottoms, DirectionSymbolPoint) {
    struct Case {
        const char* style;
        int firstWall;
        double x, y;
    };
    const Case cases[] = {
        {"FEFCO 0215", 0, 687, 184}, {"FEFCO 0215 v2", 0, 687, 184}, {"FEFCO 0215 v3", 0, 687, 184},
        {"FEFCO 0216", 0, 687, 185}, {"FEFCO 0216", 1, 383.5, 184},  {"FEFCO 0217", 0, 695, 184},
        {"FEFCO 0225", 0, 699, 184}, {"FEFCO 0225", 1, 387.5, 183},  {"FEFCO 0226", 0, 687, 0},
        {"FEFCO 0226", 1, 383.5, 0},
    };
    const Box ref = SymbolBox("FEFCO 0221", Example);
    ASSERT_FALSE(ref.Empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " FirstWall " + std::to_string(c.firstWall));
        const Box b = SymbolBox(c.style, [&c](doc::ModelParams& p) {
            Example(p);
            p.FirstWall = c.firstWall;
        });
        ASSERT_FALSE(b.Empty());
        EXPECT_NEAR(b.minX - c.x, ref.minX - 687, kTol);
        EXPECT_NEAR(b.maxX - c.x, ref.maxX - 687, kTol);
        EXPECT_NEAR(b.minY - c.y, ref.minY - 183, kTol);
        EXPECT_NEAR(b.maxY - c.y, ref.maxY - 183, kTol);
    }
}
