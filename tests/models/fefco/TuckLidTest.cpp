#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// The tables start from the tuck-lid box (TuckLid300): L 300, W 200, H 150 (+ HA 10: h = 80),
// GF 30, PA2..PA5 = 2, 3, 4, 5, FlapAllowance 6, FA 1, SW 6, SE 1, SC 2, DH 60, TFH 25 (R = 10),
// TC 10, T 4, E 3, OT 1; one lock of 40 at each end. Panels L, W, L, W: C1 = 332, C2 = 535,
// C3 = 839, C4 = 1044, EndX = 1041.

using Tweak = std::function<void(doc::ModelParams&)>;

const double t30 = 30 * 0.2679492;         // glue flap taper
const double slant = 40 * 0.26794919 + 7;  // DustSlant: (DH - 5T) tan 15 + T + E
const double run = 4 * 0.2679492 / 2;      // rise of the glue flap's run-on over T/2
const double a5 = 2.2360679774997896;      // crease inset sqrt(3^2 - 2^2)

Tweak Postal(int lower, double lll, int upper, double lidLll) {
    return [=](doc::ModelParams& p) {
        p.Closing = 1;
        p.BottomLocksL = p.BottomLocksW = lower;
        p.LLL = p.LLW = lll;
        p.LidLocksL = p.LidLocksW = upper;
        p.LidLLL = p.LidLLW = lidLll;
    };
}

}  // namespace

// Lid on P1: h = 80, lid depth 202, LidTipY 309, tuck hinge on 284, DustTipY 140.
TEST(FefcoTuckLid, Style0210Geometry) {
    CheckGeometry({"no lock",
                   "FEFCO 0210",
                   nullptr,
                   {
                       {1, 30, -80, 0, -80 + t30},
                       {1, 0, -80 + t30, 0, 80 - t30},
                       {1, 0, 80 - t30, 30, 80},
                       // TuckLid on P1, upper and lower row.
                       {1, 30, 80, 28, 82},
                       {1, 28, 82, 28, 284},
                       {1, 28, 284, 33, 284},
                       {1, 33, 284, 33, 299},
                       {1, 332, 80, 334, 82},
                       {1, 334, 284, 329, 284},
                       {1, 329, 284, 329, 299},
                       {1, 43, 309, 319, 309},
                       {1, 43, -309, 319, -309},
                       {1, 30, -80, 28, -82},
                       {2, 28, 82, 334, 82},
                       {2, 33, 284, 329, 284},
                       {2, 33, -284, 329, -284},
                       // Dust flaps on P2 and P4, slanted toward the closing panel P3.
                       {1, 334, 140, 535 - slant, 140},
                       {1, 535 - slant, 140, 528, 100},
                       {1, 528, 100, 528, 80},
                       {2, 332, 80, 528, 80},
                       {1, 1041, 140, 839 + slant, 140},
                       {1, 839 + slant, 140, 846, 100},
                       {1, 846, -100, 846, -80},
                       {2, 846, 80, 1041, 80},
                       // Closing edge and the free end.
                       {1, 528, 80, 846, 80},
                       {1, 528, -80, 846, -80},
                       {1, 1041, 140, 1041, 80},
                       {1, 1041, 80, 1041, -80},
                       {1, 1041, -80, 1041, -140},
                       {2, 30, -80, 30, 80},
                       {2, 839, -80, 839, 80},
                   },
                   {{43, 299, 10, 90, 180},
                    {319, 299, 10, 0, 90},
                    {43, -299, 10, 180, 270},
                    {319, -299, 10, 270, 360}},
                   {{0, 0, -50, 30, -50},
                    {0, 839, -50, 1041, -50},
                    {0, 272, -309, 272, -284},
                    {0, 272, -82, 272, 82},
                    {0, 272, 284, 272, 309}},
                   {},
                   {38, 12, 4, 12}},
                  TuckLid300);

    // One lock at each end: a tab centred on P3 (M = 687), a slot centred on P1 (K = 181); no
    // gap lines. e = 152 - 20 = 132 >= DH: no notch.
    CheckGeometry({"postal lock, one lock",
                   "FEFCO 0210",
                   Postal(1, 40, 1, 40),
                   {
                       {1, 528, 80, 667, 80},
                       {1, 707, 80, 846, 80},
                       {1, 667, 55, 667, 95},
                       {1, 677, 105, 697, 105},
                       {1, 707, 55, 707, 95},
                       {2, 667, 55, 707, 55},
                       {2, 667, 80, 707, 80},
                       {1, 667, -55, 667, -95},
                       {2, 33, 284, 161, 284},
                       {2, 201, 284, 329, 284},
                       {1, 161, 284, 161, 291},
                       {1, 161, 291, 201, 291},
                       {1, 201, 284, 201, 291},
                       {1, 334, 140, 535 - slant, 140},
                   },
                   {{677, 95, 10, 90, 180},
                    {697, 95, 10, 0, 90},
                    {697, -95, 10, 270, 360},
                    {181, 291, 10, 180, 360},
                    {181, -291, 10, 0, 180}},
                   {},
                   {{1, 528, 80, 846, 80}, {2, 33, 284, 329, 284}},
                   {52, 18, 10, 12}},
                  TuckLid300);

    // Different rows: one lock below, three above (pitch 100, e = 32 < DH: both upper dust
    // flaps notched, q = 80 + 32 - 2 = 110, at X = C2 - TFH - T = 506 and C3 + TFH + T = 868).
    const double dx10 = 10 * 0.26794919;  // the slant's run over 10 of rise
    CheckGeometry({"postal lock, 1 below and 3 above",
                   "FEFCO 0210",
                   Postal(1, 40, 3, 40),
                   {
                       {1, 528, 80, 567, 80},
                       {1, 607, 80, 667, 80},
                       {1, 707, 80, 767, 80},
                       {1, 807, 80, 846, 80},
                       {1, 767, 55, 767, 95},
                       {2, 33, 284, 61, 284},
                       {2, 101, 284, 161, 284},
                       {2, 301, 284, 329, 284},
                       {1, 528, -80, 667, -80},
                       {1, 334, 140, 506, 140},
                       {1, 506, 140, 506, 110},
                       {1, 506, 110, 528 - dx10, 110},
                       {1, 528 - dx10, 110, 528, 100},
                       {1, 1041, 140, 868, 140},
                       {1, 868, 140, 868, 110},
                       {1, 868, 110, 846 + dx10, 110},
                       {1, 846 + dx10, 110, 846, 100},
                       // The lower row keeps its full dust flaps.
                       {1, 334, -140, 535 - slant, -140},
                   },
                   {{81, 291, 10, 180, 360}, {281, 291, 10, 180, 360}},
                   {},
                   {{1, 334, 140, 535 - slant, 140}}},
                  TuckLid300);

    // Lower row with one lock of 185: e = 59.5, just under DH; q = 137.5 is lowered to
    // DustTipY - 3 = 137 and then to DustTipY - T = 136.
    const double dx36 = 36 * 0.26794919;
    CheckGeometry({"notch depth lowered",
                   "FEFCO 0210",
                   Postal(1, 185, 1, 40),
                   {{1, 506, -140, 506, -136},
                    {1, 506, -136, 528 - dx36, -136},
                    {1, 528 - dx36, -136, 528, -100},
                    {1, 868, -140, 868, -136}},
                   {},
                   {},
                   {}},
                  TuckLid300);

    // Three upper locks of 70: e = 17, q = 95 lies below the slant's foot (100): the cut runs
    // to the slant's extension and the edge comes back up to its foot.
    const double dx5 = 5 * 0.26794919;
    CheckGeometry({"notch below the slant's foot",
                   "FEFCO 0210",
                   Postal(1, 40, 3, 70),
                   {{1, 506, 140, 506, 95},
                    {1, 506, 95, 528 + dx5, 95},
                    {1, 528 + dx5, 95, 528, 100},
                    {1, 868, 95, 846 - dx5, 95}},
                   {},
                   {},
                   {}},
                  TuckLid300);

    CheckGeometry({"thumb cut",
                   "FEFCO 0210",
                   [](doc::ModelParams& p) { p.Closing = 2; },
                   {{1, 528, 80, 677, 80},
                    {1, 697, 80, 846, 80},
                    {1, 528, -80, 677, -80},
                    {2, 33, 284, 329, 284},
                    {2, 33, -284, 329, -284}},
                   {{687, 80, 10, 180, 360}, {687, -80, 10, 0, 180}},
                   {},
                   {},
                   {40, 12, 6, 12}},
                  TuckLid300);

    // TFH 19.9: R = 5 on the tuck corners and the lock tab corners; LidTipY = 303.9.
    CheckGeometry({"short tuck flap",
                   "FEFCO 0210",
                   [](doc::ModelParams& p) {
                       Postal(1, 40, 1, 40)(p);
                       p.TFH = 19.9;
                   },
                   {{1, 38, 303.9, 324, 303.9}, {1, 667, 80 - 19.9, 667, 80 + 19.9 - 5}},
                   {{38, 298.9, 5, 90, 180}, {672, 80 + 19.9 - 5, 5, 90, 180}},
                   {},
                   {}},
                  TuckLid300);
}

// Lid on P4 with its far side on the free end: lid depth L + PA2 - T = 298, LidTipY 405,
// tuck hinge 380, locks over W (K = 942, M = 433.5), no notches.
TEST(FefcoTuckLid, Style0210v2Geometry) {
    CheckGeometry({"no lock",
                   "FEFCO 0210 v2",
                   nullptr,
                   {
                       // The glue flap ends a board below the body's edge at its crease, clear
                       // of the dust flap on P1 that closes under the lid beside it; that flap's
                       // crease starts where the cut crosses the edge.
                       {1, 0, -80 + t30 + 4, 0, 80 - t30 - 4},
                       {1, 0, 80 - t30 - 4, 30, 76},
                       {1, 30, 76, 32, 80 + run},
                       {1, 0, -80 + t30 + 4, 30, -76},
                       {1, 30, -76, 32, -80 - run},
                       {2, 30, -76, 30, 76},
                       {1, 32, 80 + run, 32, 140},
                       {1, 32, -80 - run, 32, -140},
                       {1, 32, 140, 332 - slant, 140},
                       {1, 325, 100, 325, 80},
                       {2, 30 + 2 / (1 + run / 4), 80, 325, 80},
                       {1, 837, 140, 535 + slant, 140},
                       {1, 542, 100, 542, 80},
                       {2, 542, 80, 839, 80},
                       {1, 325, 80, 542, 80},
                       {1, 839, 80, 837, 82},
                       {1, 837, 82, 837, 380},
                       {1, 842, 380, 842, 395},
                       {1, 852, 405, 1031, 405},
                       {2, 837, 82, 1041, 82},
                       {2, 842, 380, 1041, 380},
                       {1, 1041, 395, 1041, 82},
                       {1, 1041, 82, 1041, -82},
                       {1, 1041, -82, 1041, -395},
                   },
                   {{852, 395, 10, 90, 180}, {1031, 395, 10, 0, 90}, {1031, -395, 10, 270, 360}},
                   {{0, 1001, -405, 1001, -380}, {0, 1001, 82, 1001, 380}},
                   {},
                   {}},
                  TuckLid300);
    // One width lock of 40 at each end: tab at M = 433.5, slot at K = 942. With DH 100 above
    // e = 101.5 - 20 = 81.5 the dust flaps would be notched in the other styles; not here.
    CheckGeometry({"postal lock",
                   "FEFCO 0210 v2",
                   [](doc::ModelParams& p) {
                       Postal(1, 40, 1, 40)(p);
                       p.DH = 100;
                   },
                   {{1, 325, 80, 413.5, 80},
                    {1, 453.5, 80, 542, 80},
                    {1, 413.5, 55, 413.5, 95},
                    {2, 842, 380, 922, 380},
                    {2, 962, 380, 1041, 380},
                    {1, 922, 380, 922, 387},
                    {1, 32, 180, 332 - (80 * 0.26794919 + 7), 180}},
                   {{942, 387, 10, 180, 360}},
                   {},
                   {}},
                  TuckLid300);
}

// Lid on P3 (K = 687), closing panel P1 (M = 181); the P4 dust flap ends at the fold line
// C3 + W + FlapAllowance = 1045 and the body edge runs on to the free end.
TEST(FefcoTuckLid, Style0210v3Geometry) {
    CheckGeometry({"no lock",
                   "FEFCO 0210 v3",
                   nullptr,
                   {
                       {1, 0, 80 - t30, 30, 80},
                       {1, 535, 80, 533, 82},
                       {1, 839, 80, 841, 82},
                       {1, 548, 309, 826, 309},
                       {1, 533, 140, 332 + slant, 140},
                       {1, 332 + slant, 140, 339, 100},
                       {2, 339, 80, 535, 80},
                       {1, 841, 140, 1045 - slant, 140},
                       {1, 1045 - slant, 140, 1038, 100},
                       {1, 1038, 100, 1038, 80},
                       {2, 839, 80, 1038, 80},
                       {1, 1038, 80, 1041, 80},
                       {1, 1038, -80, 1041, -80},
                       {1, 30, 80, 339, 80},
                       {1, 1041, 80, 1041, -80},
                   },
                   {{548, 299, 10, 90, 180}, {826, -299, 10, 270, 360}},
                   {{0, 779, -309, 779, -284}, {0, 779, 284, 779, 309}},
                   {},
                   {}},
                  TuckLid300);
    // Three locks of 40 over P1 (e = 151 - 100 - 20 = 31): notches at C1 + TFH + T = 361 and
    // EndX + SW/2 - TFH - T = 1015; q = 80 + 31 - 2 = 109.
    CheckGeometry({"postal lock with notches",
                   "FEFCO 0210 v3",
                   Postal(3, 40, 3, 40),
                   {{1, 30, 80, 61, 80},
                    {1, 301, 80, 339, 80},
                    {1, 533, 140, 361, 140},
                    {1, 361, 140, 361, 109},
                    {1, 841, 140, 1015, 140},
                    {1, 1015, 140, 1015, 109},
                    {1, 1015, -140, 1015, -109},
                    {2, 538, 284, 567, 284}},
                   {},
                   {},
                   {}},
                  TuckLid300);
}

// Upper row as 0210 (lid on P1, lid locks), lower row as 0210 v3 (lid on P3, bottom locks).
TEST(FefcoTuckLid, Style0211Geometry) {
    CheckGeometry({"postal lock, 1 below and 3 above",
                   "FEFCO 0211",
                   Postal(1, 40, 3, 40),
                   {
                       {1, 43, 309, 319, 309},
                       {1, 548, -309, 826, -309},
                       {1, 334, 140, 506, 140},
                       {1, 1041, 140, 868, 140},
                       // P1's lower edge: one tab at M = 181; e = 131 > DH: no lower notch.
                       {1, 30, -80, 161, -80},
                       {1, 201, -80, 339, -80},
                       {1, 533, -140, 332 + slant, -140},
                       {1, 1038, -80, 1041, -80},
                       {2, 538, -284, 667, -284},
                       // P3's upper edge: three tabs at M = 687.
                       {1, 528, 80, 567, 80},
                       {1, 1041, 140, 1041, 80},
                       {1, 1041, 80, 1041, -80},
                   },
                   {{687, -291, 10, 0, 180}, {81, 291, 10, 180, 360}},
                   {{0, 779, -309, 779, -284},
                    {0, 779, -284, 779, -82},
                    {0, 779, -82, 779, 80},
                    {0, 272, -80, 272, 82},
                    {0, 272, 284, 272, 309}},
                   {{1, 1041, -80, 1041, -140}},
                   {}},
                  TuckLid300);
    CheckGeometry({"thumb cut",
                   "FEFCO 0211",
                   [](doc::ModelParams& p) { p.Closing = 2; },
                   {{1, 30, -80, 171, -80}, {1, 697, 80, 846, 80}},
                   {{181, -80, 10, 0, 180}, {687, 80, 10, 180, 360}},
                   {},
                   {},
                   {}},
                  TuckLid300);
}

// Slotted bottom, tuck lid on top. FirstWall 0: yL = 104, yW = 106, slot centres 104,
// BodyTopY 266, lid on P1 (LidTipY 495, DustTipY 326).
TEST(FefcoTuckLid, Style0212Geometry) {
    CheckGeometry({"FirstWall 0",
                   "FEFCO 0212",
                   nullptr,
                   {
                       {1, 30, 107, 0, 107 + t30},
                       {1, 0, 107 + t30, 0, 266 - t30},
                       {1, 0, 266 - t30, 30, 266},
                       {1, 33, 104, 33, 0},
                       {1, 33, 0, 329, 0},
                       {1, 335, 0, 532, 0},
                       {1, 842, 0, 1041, 0},
                       {2, 33, 104, 329, 104},
                       {2, 332 + a5, 106, 535 - a5, 106},
                       {2, 839 + a5, 106, 1041, 106},
                       {2, 30, 107, 30, 266},
                       {1, 28, 268, 28, 470},
                       {1, 43, 495, 319, 495},
                       {1, 528, 286, 528, 266},
                       {1, 528, 266, 846, 266},
                       {1, 1041, 326, 839 + slant, 326},
                       {1, 1041, 326, 1041, 266},
                       {1, 1041, 266, 1041, 106},
                       {1, 1041, 106, 1041, 0},
                   },
                   {{30, 104, 3, 0, 90}, {332, 104, 3, 0, 180}, {43, 485, 10, 90, 180}},
                   {{0, 0, 133, 30, 133},
                    {0, 839, 133, 1041, 133},
                    {0, 272, 0, 272, 104},
                    {0, 272, 104, 272, 268},
                    {0, 272, 470, 272, 495}},
                   {},
                   {}},
                  TuckLid300);
    // A short length (L 150): W flaps end on WFlapFootY = 105 - 76 = 29 while the L flaps reach
    // y = 0. C1 = 182, C2 = 385, C3 = 539, EndX = 741.
    CheckGeometry(
        {"short length",
         "FEFCO 0212",
         [](doc::ModelParams& p) { p.L = 150; },
         {{1, 33, 0, 179, 0}, {1, 185, 29, 382, 29}, {1, 542, 29, 741, 29}, {1, 741, 106, 741, 29}},
         {},
         {},
         {}},
        TuckLid300);
    // FirstWall 1: W, L, W, L with FA_W = PA4, PA_L = PA3: C1 = 232, C2 = 535, C3 = 739,
    // C4 = 1044; yL = 103, yW = 105, BodyTopY 265; lid on P4 (LidTipY 492), slots centred on
    // (C3 + C4)/2 = 891.5; closing panel P2 (M = 383.5); three locks, e = 151.5 - 120 = 31.5:
    // notches at C2 + TFH + T = 564 and C1 - TFH - T = 203, q = 265 + 31.5 - 2 = 294.5.
    CheckGeometry({"FirstWall 1, postal lock",
                   "FEFCO 0212",
                   [](doc::ModelParams& p) {
                       p.FirstWall = 1;
                       Postal(1, 40, 3, 40)(p);
                   },
                   {
                       {1, 0, 265 - t30, 32, 265 + run}, {1, 32, 265 + run, 32, 325},
                       {1, 32, 325, 203, 325},           {1, 203, 325, 203, 294.5},
                       {1, 737, 325, 564, 325},          {1, 564, 325, 564, 294.5},
                       {2, 30, 265, 225, 265},           {2, 542, 265, 739, 265},
                       {1, 225, 265, 263.5, 265},        {1, 503.5, 265, 542, 265},
                       {1, 739, 265, 737, 267},          {1, 752, 492, 1031, 492},
                       {2, 737, 267, 1041, 267},         {2, 742, 467, 771.5, 467},
                       {2, 1011.5, 467, 1041, 467},      {1, 1041, 482, 1041, 267},
                       {1, 1041, 267, 1041, 105},        {1, 1041, 105, 1041, 0},
                       {2, 30 + a5, 105, 232 - a5, 105}, {2, 232 + 3, 103, 535 - 3, 103},
                   },
                   {{1031, 482, 10, 0, 90}, {891.5, 474, 10, 180, 360}},
                   {{0, 981, 0, 981, 103}, {0, 981, 103, 981, 267}, {0, 0, 132, 30, 132}},
                   {},
                   {}},
                  TuckLid300);
}

// The lid spans the length. FirstWall 0: lid on P4 (depth L + PA2 - T = 298, LidTipY 591),
// slots centred on C3 + (W + FlapAllowance)/2 = 942; FirstWall 1: lid on P1 (depth L + PA3 - T
// = 299, LidTipY 591), slots centred on GF + (W + PA2)/2 = 131; never notched.
TEST(FefcoTuckLid, Style0212v2Geometry) {
    CheckGeometry({"FirstWall 0, postal lock",
                   "FEFCO 0212 v2",
                   Postal(1, 40, 1, 40),
                   {
                       {1, 0, 266 - t30, 32, 266 + run},
                       {1, 32, 266 + run, 32, 326},
                       {1, 32, 326, 332 - slant, 326},
                       {1, 837, 326, 535 + slant, 326},
                       {1, 852, 591, 1031, 591},
                       {1, 1041, 581, 1041, 268},
                       {1, 1041, 268, 1041, 106},
                       {1, 1041, 106, 1041, 0},
                       {2, 842, 566, 922, 566},
                       {2, 962, 566, 1041, 566},
                   },
                   {{1031, 581, 10, 0, 90}},
                   {{0, 1001, 0, 1001, 106}, {0, 1001, 268, 1001, 566}},
                   {},
                   {}},
                  TuckLid300);
    CheckGeometry({"FirstWall 1",
                   "FEFCO 0212 v2",
                   [](doc::ModelParams& p) { p.FirstWall = 1; },
                   {
                       {1, 0, 265 - t30, 30, 265},
                       {1, 30, 265, 28, 267},
                       {1, 43, 591, 219, 591},
                       {2, 33, 566, 229, 566},
                       {1, 1041, 325, 739 + slant, 325},
                       {1, 234, 325, 535 - slant, 325},
                       {1, 528, 265, 746, 265},
                       {1, 1041, 325, 1041, 265},
                       {1, 1041, 265, 1041, 104},
                       {1, 1041, 104, 1041, 0},
                       {2, 742, 103, 1041, 103},
                   },
                   {},
                   {{0, 192, 0, 192, 105}, {0, 192, 105, 192, 267}, {0, 192, 566, 192, 591}},
                   {},
                   {}},
                  TuckLid300);
}

namespace {

struct ResultCase {
    const char* style;
    Tweak tweak;
    double minX, minY, maxX, maxY;  // die box
    double pitchY;
    double v1OffsetX, v1StepX, v1OffsetY, v1StepY;
    double v2OffsetX, v2StepX, v2OffsetY, v2StepY;
    int gapMode;
};

constexpr double kKept = 12345;  // a value set before generation that must survive

}  // namespace

// Nesting data, folded sizes and gluing points; kKept marks a field the style leaves alone.
TEST(FefcoTuckLid, ResultsAndNestingData) {
    const Tweak fw1 = [](doc::ModelParams& p) { p.FirstWall = 1; };
    const std::vector<ResultCase> cases = {
        // LidTipY 309, DustTipY 140: v1 449, v2 = 309 + 80 = 389 (+ TFH for the postal lock).
        {"FEFCO 0210", nullptr, 0, -309, 1041, 309, 618, 1041, kKept, 449, 449, 869, kKept, 389,
         389, 0},
        {"FEFCO 0210", Postal(1, 40, 1, 40), 0, -309, 1041, 309, 618, 1041, kKept, 449, 449, 869,
         kKept, 414, 414, 0},
        // A deep dust flap: 2 x DustTipY = 2 x 280 wins over 389.
        {"FEFCO 0210", [](doc::ModelParams& p) { p.DH = 200; }, 0, -309, 1041, 309, 618, 1041,
         kKept, 589, 589, 869, kKept, 560, 560, 0},
        // LidTipY 405: v2 offset 2 x 140, step 810 - 280.
        {"FEFCO 0210 v2", nullptr, 0, -405, 1041, 405, 810, 1041, 1041, 545, 545, 837, 1245, 280,
         530, 3},
        {"FEFCO 0210 v3", nullptr, 0, -309, 1041, 309, 618, 1041, kKept, 449, 449, 869, kKept, 389,
         389, 0},
        // PitchY is the v2 offset, not the die height.
        {"FEFCO 0211", nullptr, 0, -309, 1041, 309, 389, 1041, kKept, 449, 449, 869, kKept, 389,
         389, 0},
        {"FEFCO 0211", Postal(1, 40, 1, 40), 0, -309, 1041, 309, 414, 1041, kKept, 449, 449, 869,
         kKept, 414, 414, 0},
        // LidTipY 495, BodyTopY 266, DustTipY 326.
        {"FEFCO 0212", nullptr, 0, 0, 1041, 495, 495, 1041, kKept, 821, 0, 869, kKept, 761, 0, 0},
        {"FEFCO 0212", Postal(1, 40, 1, 40), 0, 0, 1041, 495, 495, 1041, kKept, 821, 0, 869, kKept,
         786, 0, 0},
        // FirstWall 1: LidTipY 492, BodyTopY 265, DustTipY 325; v2 offset x C1 + C4.
        {"FEFCO 0212", fw1, 0, 0, 1041, 492, 492, 1041, kKept, 817, 0, 1276, kKept, 757, 0, 0},
        // LidTipY 591: the die height 591 is raised to 2 x DustTipY = 652.
        {"FEFCO 0212 v2", nullptr, 0, 0, 1041, 591, 591, 1041, 1041, 917, 0, 837, 1245, 652, 0, 3},
        {"FEFCO 0212 v2", fw1, 0, 0, 1041, 591, 591, 1041, 1041, 916, 0, 1275, 1247, 650, 0, 3},
    };
    for (const ResultCase& c : cases) {
        TestDoc t;
        doc::ModelParams p(t.d);
        TuckLid300(p);
        if (c.tweak) c.tweak(p);
        SCOPED_TRACE(std::string(c.style) + " FirstWall " + std::to_string(p.FirstWall) +
                     " Closing " + std::to_string(p.Closing));
        t.d.m_aNestData.fill(1e9);
        doc::NestingData n(t.d);
        n.AltV1StepX = n.AltV2StepX = kKept;
        n.LidAltV1OffsetX = kKept;
        Generate(t.d, c.style);
        const LayerProbe probe(t.d, 0);
        EXPECT_NEAR(probe.die.minX, c.minX, 1e-9);
        EXPECT_NEAR(probe.die.minY, c.minY, 1e-9);
        EXPECT_NEAR(probe.die.maxX, c.maxX, 1e-9);
        EXPECT_NEAR(probe.die.maxY, c.maxY, 1e-9);
        EXPECT_NEAR(n.PitchX, c.maxX - c.minX, 1e-9);
        EXPECT_NEAR(n.PitchY, c.pitchY, 1e-9);
        EXPECT_NEAR(n.AltV1OffsetX, c.v1OffsetX, 1e-9);
        EXPECT_NEAR(n.AltV1StepX, c.v1StepX, 1e-9);
        EXPECT_NEAR(n.AltV1OffsetY, c.v1OffsetY, 1e-9);
        EXPECT_NEAR(n.AltV1StepY, c.v1StepY, 1e-9);
        EXPECT_NEAR(n.AltV2OffsetX, c.v2OffsetX, 1e-9);
        EXPECT_NEAR(n.AltV2StepX, c.v2StepX, 1e-9);
        EXPECT_NEAR(n.AltV2OffsetY, c.v2OffsetY, 1e-9);
        EXPECT_NEAR(n.AltV2StepY, c.v2StepY, 1e-9);
        EXPECT_EQ(n.AltV3OffsetX, 1e9);
        EXPECT_EQ(n.LidAltV1OffsetX, kKept);
        EXPECT_EQ(n.AlternateAlongY, 1);
        EXPECT_EQ(n.GapMode, c.gapMode);
        EXPECT_EQ(n.OptimalSet, 3);
        EXPECT_EQ(n.LidOptimalSet, 0);
        // C3 - C1 + 2 OT: 839 - 332 + 2, and 739 - 232 + 2 with FirstWall 1.
        EXPECT_NEAR(p.FoldedLength, 509, 1e-9);
        EXPECT_NEAR(p.FoldedWidth, c.maxY - c.minY, 1e-9);
        EXPECT_NEAR(p.FoldedThickness, 12, 1e-9);
        EXPECT_EQ(p.GluingPoints, 1);
        EXPECT_EQ(p.LidGluingPoints, 0);
        EXPECT_EQ(p.PieceCount1, 1);
        EXPECT_TRUE(LayerProbe(t.d, 1).lines.empty());
    }
}

// Every style with every closing and both first walls, with notched and un-notched dust flaps,
// draws one closed outline that spans its die box, and keeps every die element inside it.
TEST(FefcoTuckLid, OutlinesClosedForEveryClosing) {
    ExpectOutlinesClosedForEveryClosing(
        {"FEFCO 0210", "FEFCO 0210 v2", "FEFCO 0210 v3", "FEFCO 0211", "FEFCO 0212",
         "FEFCO 0212 v2"},
        TuckLid300, {{"locks 1", Postal(1, 40, 1, 40)}, {"locks 3", Postal(3, 40, 3, 40)}});
}

// Values the dialog never gives: lock counts below 1 or a span of 0 leave the plain postal
// edge and hinge (no division by zero, no notch); an unknown closing is "No lock"; a thumb cut
// of no radius leaves the plain edge. Each still closes its outline with finite records.
TEST(FefcoTuckLid, UndefinedValuesDrawPlainEdges) {
    struct Hostile {
        const char* what;
        Tweak tweak;
    };
    const std::vector<Hostile> cases = {
        {"no locks", Postal(0, 40, 0, 40)},
        {"negative lock counts", Postal(-2, 40, -2, 40)},
        {"unknown closing", [](doc::ModelParams& p) { p.Closing = 3; }},
        {"thumb cut of radius 0",
         [](doc::ModelParams& p) {
             p.Closing = 2;
             p.TC = 0;
         }},
        {"thumb cut of negative radius",
         [](doc::ModelParams& p) {
             p.Closing = 2;
             p.TC = -5;
         }},
    };
    for (const Hostile& c : cases) {
        for (const char* style : {"FEFCO 0210", "FEFCO 0211"}) {
            SCOPED_TRACE(std::string(style) + ": " + c.what);
            TestDoc t;
            doc::ModelParams p(t.d);
            TuckLid300(p);
            c.tweak(p);
            Generate(t.d, style);
            const LayerProbe probe(t.d, 0);
            EXPECT_TRUE(probe.allFinite());
            EXPECT_TRUE(ResultsFinite(t.d));
            EXPECT_EQ(probe.outlineProblem(), "");
            // Upper closing edge on P3 in one piece, upper tuck hinge in one piece.
            ExpectLines(
                probe,
                {{1, 528, 80, 846, 80}, {2, 33, 284, 329, 284}, {1, 334, 140, 535 - slant, 140}});
            EXPECT_EQ(probe.arcCountByKind(1), 4);
        }
    }
    // A span of 0 (L = 0) with a postal lock terminates and stays finite.
    TestDoc t;
    doc::ModelParams p(t.d);
    TuckLid300(p);
    Postal(3, 40, 3, 40)(p);
    p.L = 0;
    Generate(t.d, "FEFCO 0210");
    EXPECT_TRUE(LayerProbe(t.d, 0).allFinite());
    EXPECT_TRUE(ResultsFinite(t.d));
}

// The symbol sits on the middle of P3 at the body's centre line for the two-ended blanks
// (whatever FirstWall says), and for the slotted-bottom styles on the middle of the closing
// panel's neighbour at half the body height above yW.
TEST(FefcoTuckLid, DirectionSymbolPoint) {
    struct Case {
        const char* style;
        int firstWall;
        double x, y;
    };
    const Case cases[] = {
        {"FEFCO 0210", 1, 687, 0},        {"FEFCO 0210 v2", 0, 687, 0},
        {"FEFCO 0210 v3", 0, 687, 0},     {"FEFCO 0211", 0, 687, 0},
        {"FEFCO 0212", 0, 687, 186},      {"FEFCO 0212", 1, 383.5, 185},
        {"FEFCO 0212 v2", 0, 433.5, 186}, {"FEFCO 0212 v2", 1, 637, 185},
    };
    const Box ref = SymbolBox("FEFCO 0210", TuckLid300);
    ASSERT_FALSE(ref.Empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " FirstWall " + std::to_string(c.firstWall));
        const Box b = SymbolBox(c.style, [&c](doc::ModelParams& p) {
            TuckLid300(p);
            p.FirstWall = c.firstWall;
        });
        ASSERT_FALSE(b.Empty());
        EXPECT_NEAR(b.minX - c.x, ref.minX - 687, kTol);
        EXPECT_NEAR(b.maxX - c.x, ref.maxX - 687, kTol);
        EXPECT_NEAR(b.minY - c.y, ref.minY, kTol);
        EXPECT_NEAR(b.maxY - c.y, ref.maxY, kTol);
    }
}
