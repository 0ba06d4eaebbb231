#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "doc/Records.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// A 400 x 300 x 100 bottom with a 60 mm lid (LiddedTray400): T 4, Te 3.5, OT 0.5 (exact in single
// precision), SW 6, SE 1, SC 2, GF 35, no allowances, no thumb cut; O 20, TFH 25, LidLLL 20.
void Example(doc::ModelParams& p) {
    LiddedTray400(p);
    p.O = 20;
    p.TFH = 25;
    p.LidLLL = 20;
}

const double kBoxTol = 1e-5;
const double kRoot5 = 2.2360679774997896;  // crease inset of SW 6, SE 1: sqrt(3^2 - 2^2)

// Die box of a layer; an empty box is not checked.
const Box kAnyBox{};

// Example, then the tweak when there is one.
std::function<void(doc::ModelParams&)> Tweaked(std::function<void(doc::ModelParams&)> tweak) {
    return [tweak](doc::ModelParams& p) {
        Example(p);
        if (tweak) tweak(p);
    };
}

// The style generated on Example and the tweak, the nesting fields planted with 1e9 first.
struct Generated : GenDoc {
    Generated(const char* style, const Setup& tweak) : GenDoc(Example, tweak) {
        t.d.m_aNestData.fill(1e9);
        Generate(t.d, style);
    }
};

using Case = TwoLayerCase;

void Check(const Case& c) {
    CheckTwoLayerCase(c, Example, kBoxTol);
}

}  // namespace

// Bottom: creases 435, 735, 1135, free end 1432; yF 152, yT 252, slot arcs on 150, flaps to 0.
// Lid 408 x 312: creases 443, 755, 1163, free end 1472; yF' 158, yT' 218, arcs on 156.
TEST(TwoPieceTrays, Fefco0320SlottedTrays) {
    Check({"rounded slots, thumb cuts",
           "FEFCO 0320",
           [](doc::ModelParams& p) { p.TC = 20; },
           {
               {0, 1, 35, 153, 0, 153 + 35 * 0.2679492},
               {0, 1, 35, 252, 1432, 252},
               {0, 1, 1432, 252, 1432, 152},
               {0, 1, 1432, 152, 1432, 0},
               {0, 1, 38, 150, 38, 0},
               {0, 1, 38, 0, 432, 0},
               {0, 1, 1138, 0, 1432, 0},
               {0, 2, 38, 150, 432, 150},                     // L panel: step crease, inset 3
               {0, 2, 435 + kRoot5, 152, 735 - kRoot5, 152},  // W panel: half chord
               {0, 2, 1135 + kRoot5, 152, 1432, 152},         // last panel: no inset at the end
               {0, 2, 435, 153, 435, 252},
               {1, 1, 35, 218, 219, 218},
               {1, 1, 259, 218, 939, 218},
               {1, 1, 979, 218, 1472, 218},
               {1, 1, 1472, 218, 1472, 158},
               {1, 1, 1472, 158, 1472, 0},
               {1, 2, 443 + kRoot5, 158, 755 - kRoot5, 158},
           },
           {{0, 35, 150, 3, 0, 90},
            {0, 435, 150, 3, 0, 180},
            {0, 1135, 150, 3, 0, 180},
            {1, 443, 156, 3, 0, 180},
            {1, 239, 218, 20, 180, 360},
            {1, 959, 218, 20, 180, 360}},
           {0, 0, 1432, 252},
           {0, 0, 1472, 218},
           {
               {FIELD(n.AltV1OffsetX), 1432},
               {FIELD(n.AltV1OffsetY), 504},
               {FIELD(n.AltV1StepY), 0},
               {FIELD(n.PitchX), 1432},
               {FIELD(n.PitchY), 252},
               {FIELD(n.AltV2OffsetX), 1470},
               {FIELD(n.AltV2OffsetY), 504},
               {FIELD(n.AltV2StepY), 0},
               {FIELD(n.AltV1StepX), 1e9},  // not written
               {FIELD(n.GapMode), 0},
               {FIELD(n.OptimalSet), 2},
               {FIELD(p.FoldedLength), 701},
               {FIELD(p.FoldedWidth), 252},
               {FIELD(p.FoldedThickness), 12},
               {FIELD(p.GluingPoints), 1},
               {FIELD(n.LidAltV1OffsetX), 1472},
               {FIELD(n.LidAltV1StepX), 1472},
               {FIELD(n.LidAltV1OffsetY), 436},
               {FIELD(n.LidAltV2OffsetX), 1510},
               {FIELD(n.LidAltV2OffsetY), 436},
               {FIELD(n.LidOptimalSet), 2},
               {FIELD(p.LidFoldedLength), 721},
               {FIELD(p.LidFoldedWidth), 218},
               {FIELD(p.LidGluingPoints), 1},
           },
           4,
           6});
    // Square slot ends on the bottom only: closed by knives at yF + SE, insets SW/2.
    Check({"square slots",
           "FEFCO 0320",
           [](doc::ModelParams& p) { p.SlotType = 1; },
           {{0, 1, 35, 153, 38, 153},
            {0, 1, 432, 153, 438, 153},
            {0, 1, 38, 153, 38, 0},
            {0, 2, 438, 152, 732, 152},
            {1, 1, 1472, 218, 1472, 158}},
           {{1, 443, 156, 3, 0, 180}},
           {0, 0, 1432, 252},
           kAnyBox,
           {},
           0,
           4});
    // Width first with PA4 10: W, L, W, L; yF = 155 + 2, the free end splits at (W + PA4)/2.
    Check({"width first",
           "FEFCO 0320",
           [](doc::ModelParams& p) {
               p.FirstWall = 1;
               p.PA4 = 10;
           },
           {{0, 1, 1442, 257, 1442, 155},
            {0, 1, 1442, 155, 1442, 0},
            {0, 2, 35 + kRoot5, 157, 335 - kRoot5, 157},
            {0, 2, 338, 155, 732, 155},
            {0, 2, 1045, 158, 1045, 257}},
           {{0, 1045, 155, 3, 0, 180}},
           {0, 0, 1442, 257},
           kAnyBox,
           {{FIELD(p.FoldedLength), 1045 - 335 + 1}}});
    // L 200 < W: the W flaps stop at yW = 152 - 100 = 52; the L flaps reach 0 unless fitted.
    Check({"short length",
           "FEFCO 0320",
           [](doc::ModelParams& p) { p.L = 200; },
           {{0, 1, 238, 150, 238, 52},
            {0, 1, 238, 52, 532, 52},
            {0, 1, 38, 0, 232, 0},
            {0, 1, 1032, 152, 1032, 52},
            {1, 1, 1072, 158, 1072, 54}},
           {},
           {0, 0, 1032, 252},
           kAnyBox,
           {{FIELD(n.AltV1StepY), 0}, {FIELD(n.AltV2StepY), -52}, {FIELD(n.LidAltV2StepY), 0}}});
    Check({"short length fitted",
           "FEFCO 0320",
           [](doc::ModelParams& p) {
               p.L = 200;
               p.FitFlapsToSheet = 1;
           },
           {{0, 1, 38, 52, 232, 52}, {0, 1, 38, 150, 38, 52}, {1, 1, 38, 54, 240, 54}},
           {},
           {0, 52, 1032, 252},
           {0, 54, 1072, 218},
           {{FIELD(n.AltV1StepY), -104},
            {FIELD(n.AltV2StepY), -104},
            {FIELD(n.LidAltV1StepY), -108}}});
    // W 301, FA 0.7: yF = trunc(153.2) = 153, yT 253, tips 153 - trunc(100.7) = 53; the split
    // point (W + FlapAllowance)/2 + SC = 152.5 stays unrounded.
    Check(
        {"rounded to 1 mm",
         "FEFCO 0320",
         [](doc::ModelParams& p) {
             p.L = 200;
             p.W = 301;
             p.FA = 0.7;
             p.RoundTo1mm = 1;
         },
         {{0, 1, 1034, 253, 1034, 152.5}, {0, 1, 1034, 152.5, 1034, 53}, {0, 2, 38, 151, 232, 151}},
         {{0, 235, 151, 3, 0, 180}},
         {0, 0, 1034, 253},
         kAnyBox,
         {}});
    // A negative thumb cut radius is no thumb cut: the lid's top edge stays closed and straight.
    Check({"negative thumb cut",
           "FEFCO 0320",
           [](doc::ModelParams& p) { p.TC = -5; },
           {{1, 1, 35, 218, 1472, 218}},
           {},
           kAnyBox,
           {0, 0, 1472, 218},
           {},
           4,
           4});
}

// Bottom: yC 150, yT 252, d 100, yD = max(150 - 200, -O). Lid: yC 154, yT 216.
TEST(TwoPieceTrays, Fefco0321InterlockingFloors) {
    Check({"plain",
           "FEFCO 0321",
           [](doc::ModelParams& p) { p.TC = 20; },
           {
               {0, 1, 35, 150, 38.5, 150},       {0, 1, 38.5, 150, 38.5, -20},
               {0, 1, 38.5, -20, 133, -20},      {0, 1, 133, 0, 337, 0},
               {0, 1, 431.5, -20, 431.5, 150},   {0, 1, 435, 150, 585, 54},
               {0, 1, 585, 54, 585, -20},        {0, 1, 585, -20, 731.5, -20},
               {0, 1, 735, 150, 837, 0},         {0, 1, 837, -20, 1033, -20},
               {0, 1, 1033, 0, 1135, 150},       {0, 1, 1432, 150, 1285, 54},
               {0, 1, 1138.5, -20, 1138.5, 150}, {0, 1, 1432, 252, 1432, 150},
               {0, 1, 35, 252, 1432, 252},       {0, 2, 38.5, 150, 431.5, 150},
               {0, 2, 435, 150, 731.5, 150},     {0, 2, 735, 150, 1135, 150},
               {0, 2, 1138.5, 150, 1432, 150},   {0, 2, 1135, 150, 1135, 252},
               {1, 1, 443, 154, 601, 58},  // the W flaps keep the box's W/2
               {1, 1, 1464, 216, 1464, 154},     {1, 1, 975, 216, 1464, 216},
           },
           {{1, 239, 216, 20, 180, 360}, {1, 955, 216, 20, 180, 360}},
           {0, -20, 1432, 252},
           {0, -20, 1464, 216},
           {
               {FIELD(n.AltV1OffsetX), 1432},
               {FIELD(n.AltV1OffsetY), 504},
               {FIELD(n.AltV1StepY), 40},
               {FIELD(n.AltV2OffsetX), 1470},
               {FIELD(n.AltV2OffsetY), 504},
               {FIELD(n.PitchY), 272},
               {FIELD(p.FoldedLength), 701},
               {FIELD(p.FoldedWidth), 272},
               {FIELD(p.FoldedThickness), 12},
               {FIELD(n.LidAltV1StepX), 1464},
               {FIELD(n.LidAltV1OffsetY), 432},
               {FIELD(n.LidAltV2OffsetY), 432},
               {FIELD(n.OptimalSet), 2},
               {FIELD(n.LidOptimalSet), 2},
               {FIELD(p.LidFoldedWidth), 236},
               {FIELD(p.LidGluingPoints), 1},
           },
           0,
           2});
    // O 60: the W flaps end at yC - L/2 (-50, lid -46); the steps tell d + W + T/2 = 402 from
    // L + GF (435) and from L (400), and Wl + d = 408 from L.
    Check({"deep tongue",
           "FEFCO 0321",
           [](doc::ModelParams& p) { p.O = 60; },
           {{0, 1, 585, 54, 585, -50}, {0, 1, 38.5, 150, 38.5, -60}},
           {},
           {0, -60, 1432, 252},
           kAnyBox,
           {{FIELD(n.AltV1StepY), 120},
            {FIELD(n.AltV2StepY), 110},
            {FIELD(n.LidAltV1StepY), 120},
            {FIELD(n.LidAltV2StepY), 106}}});
    // L 800: L/4 > W/2 so the shoulder is W/2 = 150, and yC - L/2 = -250 stops at -O.
    Check({"long box",
           "FEFCO 0321",
           [](doc::ModelParams& p) { p.L = 800; },
           {{0, 1, 38.5, -20, 183, -20},
            {0, 1, 183, 0, 687, 0},
            {0, 1, 835, 150, 985, 4},
            {0, 1, 985, 4, 985, -20}},
           {},
           kAnyBox,
           kAnyBox,
           {}});
}

// Bottom: yC 150, yT 252, d 100, yB = 150 - 200 = -50, yP = -150. Lid: yC 154, yB -50, yP -154.
// The floor flap's sides stand a board (4) in from its panel's creases, more than half the
// slot (3): it closes between the W panels' flaps.
TEST(TwoPieceTrays, Fefco0321v2SlottedFloors) {
    Check({"plain",
           "FEFCO 0321 v2",
           nullptr,
           {
               {0, 1, 35, 150, 39, 150},     {0, 1, 39, 150, 39, -150},
               {0, 1, 39, -150, 431, -150},  {0, 1, 431, 150, 438, 150},
               {0, 1, 135, 0, 335, 0},       {0, 1, 335, 0, 335, -12},
               {0, 1, 335, -12, 135, -12},   {0, 1, 135, -12, 135, 0},
               {0, 3, 39, 150, 135, 0},      {0, 3, 431, 150, 335, 0},
               {0, 1, 438, 150, 438, -50},   {0, 1, 438, -50, 732, -50},
               {0, 1, 738, 150, 738, 140},   {0, 1, 738, 140, 837, 0},
               {0, 1, 837, -20, 1033, -20},  {0, 1, 1033, 0, 1132, 140},
               {0, 1, 1138, -50, 1432, -50}, {0, 1, 1432, 252, 1432, 150},
               {0, 1, 1432, 150, 1432, -50}, {0, 2, 39, 150, 431, 150},
               {0, 2, 1138, 150, 1432, 150}, {1, 1, 39, -154, 439, -154},
               {1, 1, 1464, 154, 1464, -50},
           },
           {},
           {0, -150, 1432, 252},
           {0, -154, 1464, 216},
           {
               {FIELD(n.AltV1OffsetY), 504},
               {FIELD(n.AltV1StepY), 200},
               {FIELD(n.AltV2StepY), 200},
               {FIELD(n.AltV2OffsetX), 1470},
               {FIELD(p.FoldedWidth), 402},
               {FIELD(n.LidAltV1OffsetY), 432},
               {FIELD(n.LidAltV1StepY), 204},
               {FIELD(n.LidAltV2StepY), 204},
               {FIELD(n.LidAltV2OffsetY), 432},
           }});
    // O 60: yB = -50 lies above -O and the tongue does not clear the first flap: W - yC + O.
    Check(
        {"deep tongue",
         "FEFCO 0321 v2",
         [](doc::ModelParams& p) { p.O = 60; },
         {{0, 1, 738, 150, 738, 120}},
         {},
         kAnyBox,
         kAnyBox,
         {{FIELD(n.AltV1StepY), 210}, {FIELD(n.AltV2StepY), 200}, {FIELD(n.LidAltV1StepY), 214}}});
    // W 150: L/2 >= W, so the W flaps end at yC - W = -75 on both pieces' boxes; the lid
    // (Wl 158) has L/2 + 2T >= Wl: yB = 79 - 158 = -79.
    Check({"narrow box",
           "FEFCO 0321 v2",
           [](doc::ModelParams& p) { p.W = 150; },
           {{0, 1, 438, -75, 582, -75}, {1, 1, 1012, -79, 1164, -79}},
           {},
           kAnyBox,
           kAnyBox,
           {}});
}

// Bottom: xA 215.5, xA2 200.5, xB 318.5, xC 333.5, xD 432.5, xF 457.5; yA 157.5, yA2 150.5,
// yB 260.5, yC 267.5, yD 366.5, yE 391.5; plain webs c = e = 100/sqrt2.
// Lid 429 x 313 x 60: xA 230, xA2 215, xB 293, xF 392; yA 164, yB 227, yC 234, yE 318.
TEST(TwoPieceTrays, Fefco0323WebCornerTrays) {
    const double c = 100 / std::sqrt(2.0);
    Check({"plain webs, thumb hole",
           "FEFCO 0323",
           [](doc::ModelParams& p) { p.TC = 15; },
           {
               {0, 2, 215.5, -157.5, 215.5, 157.5},
               {0, 2, -318.5, -150.5, -318.5, 150.5},
               {0, 4, 432.5, -150.5, 432.5, 150.5},
               {0, 1, 457.5, -125.5, 457.5, 125.5},
               {0, 1, -175.5, -391.5, 175.5, -391.5},
               {0, 2, -200.5, 260.5, 200.5, 260.5},
               {0, 1, 215.5, 258.5, 200.5, 260.5},
               {0, 1, 200.5, 366.5, 175.5, 391.5},
               {0, 1, 316.5, 157.5, 318.5, 150.5},
               {0, 1, 432.5, -150.5, 457.5, -125.5},
               {0, 1, 316.5, 157.5, 215.5 + c, 157.5 + c},
               {0, 1, -215.5 - c, -157.5 - c, -215.5, -258.5},
               {0, 4, 215.5, 157.5, 215.5 + c, 157.5 + c},
               {0, 2, 215.5, 157.5, 316.5, 157.5},
               {1, 2, 15, 227, 215, 227},
               {1, 2, -215, -234, -15, -234},
               {1, 1, 15, 227, 15, 234},
               {1, 1, -15, -227, -15, -234},
               {1, 1, 392, -132, 392, 132},
           },
           {{1, 0, 227, 15, 180, 360},
            {1, 0, 234, 15, 0, 180},
            {1, 0, -227, 15, 0, 180},
            {1, 0, -234, 15, 180, 360}},
           {-457.5, -391.5, 457.5, 391.5},
           {-392, -318, 392, 318},
           {
               {FIELD(n.PitchX), 915},
               {FIELD(n.PitchY), 783},
               {FIELD(n.AltV1OffsetX), 0},
               {FIELD(n.AltV1OffsetY), 783},
               {FIELD(n.AltV2StepY), 783},
               {FIELD(n.AltV1StepX), 1e9},
               {FIELD(n.LidAltV1StepX), 784},
               {FIELD(n.LidAltV2OffsetY), 636},
               {FIELD(n.OptimalSet), 1},
               {FIELD(n.LidOptimalSet), 1},
               {FIELD(p.FoldedLength), 915},
               {FIELD(p.FoldedWidth), 783},
               {FIELD(p.FoldedThickness), 4},
               {FIELD(p.GluingPoints), 0},
               {FIELD(p.LidFoldedLength), 784},
               {FIELD(p.LidFoldedWidth), 636},
           },
           0,
           4,
           {{1, 2, -215, 227, 215, 227}}});
    // W 140: W/2 = 70 < 100/sqrt2, so c = 70 and e = 71.005 is raised to c + 2 = 72; yA 77.5.
    Check({"notched webs",
           "FEFCO 0323",
           [](doc::ModelParams& p) { p.W = 140; },
           {{0, 1, 316.5, 77.5, 287.5, 147.5},
            {0, 1, 287.5, 147.5, 285.5, 147.5},
            {0, 1, 285.5, 147.5, 285.5, 149.5},
            {0, 1, 285.5, 149.5, 215.5, 178.5},
            {0, 4, 215.5, 77.5, 285.5, 147.5}},
           {},
           kAnyBox,
           kAnyBox,
           {},
           0,
           0});
    // A negative thumb-cut radius cuts no hole; the top-strip creases stay whole.
    Check({"negative thumb cut",
           "FEFCO 0323",
           [](doc::ModelParams& p) { p.TC = -15; },
           {{1, 2, -215, 227, 215, 227}, {1, 2, -215, -234, 215, -234}},
           {},
           kAnyBox,
           {-392, -318, 392, 318},
           {},
           0,
           0});
}

// Tube: panels p = 300 x 0.4142129 = 124.26387, XR = 8p + GF - T = 1025.11096.
// Lid of 0350: R 154, s 63.78812286, yF 156, yE 218 (H2 60).
TEST(TwoPieceTrays, Fefco0350OctagonalLids) {
    const double p = 124.26387, s = 63.78812286, u = 60.95969573525381, wall = 43.84062043356595;
    const auto octagon = [](doc::ModelParams& q) {
        q.L = 300;
        q.H = 200;
    };
    Check({"plain walls (mode 0)",
           "FEFCO 0350",
           octagon,
           {
               {0, 1, 0, 0, 0, 200},
               {0, 1, 1025.11096, 0, 1025.11096, 200},
               {0, 1, 0, 200, 1025.11096, 200},
               {0, 2, 35 + 7 * p, 0, 35 + 7 * p, 200},
               {1, 2, 156, -u, 156, u},
               {1, 2, -u, -156, u, -156},
               {1, 1, 218, -(s - 3), 218, s - 3},
               {1, 2, 154, s, s, 154},
               {1, 2, -154, -s, -s, -154},
               {1, 1, 157, s + 3, 218, s + 3},
               {1, 1, s + 3, 157, s + 3, 218},
               {1, 1, 157, s - 3, 218, s - 3},
               {1, 1, 157, s + 3, 154, s},
               {1, 1, 218, 87.47012947258855, 87.47012947258855, 218},
               {1, 1, -218, s + 3, -218, -87.47012947258855 * -1},
               {1, 2, 157, s + 3, 154 + wall, s + wall},
           },
           {{1, 157, s, 3, 180, 270},
            {1, s, 157, 3, 180, 270},
            {1, -157, s, 3, 270, 360},
            {1, 157, -s, 3, 90, 180},
            {1, -s, -157, 3, 0, 90}},
           {0, 0, 1025.11096, 200},
           {-218, -218, 218, 218},
           {
               {FIELD(n.AltV1OffsetX), 1025.11096},
               {FIELD(n.AltV1OffsetY), 400},
               {FIELD(n.AltV1StepY), 0},
               {FIELD(n.PitchX), 1025.11096},
               {FIELD(n.PitchY), 200},
               {FIELD(n.AltV2OffsetX), 1025.11096},
               {FIELD(n.LidAltV1OffsetX), 0},
               {FIELD(n.LidAltV1StepX), 436},
               {FIELD(n.LidAltV1OffsetY), 436},
               {FIELD(n.LidAltV2StepY), 436},
               {FIELD(n.OptimalSet), 1},
               {FIELD(n.LidOptimalSet), 1},
               {FIELD(p.FoldedLength), 498.05548},
               {FIELD(p.FoldedWidth), 200},
               {FIELD(p.FoldedThickness), 12},
               {FIELD(p.GluingPoints), 1},
               {FIELD(p.LidFoldedLength), 436},
               {FIELD(p.LidFoldedThickness), 4},
               {FIELD(p.LidGluingPoints), 0},
               {FIELD(p.PieceCount1), 1},
               {FIELD(p.PieceCount2), 2},
           },
           0,
           8});
    // H2 200: yE 358, m = trunc(3 + 154 + 62.788/sqrt(1/2)) = 245, the walls are cut back to the
    // short knife between the two points Q.
    Check({"cut-back walls (mode 1)",
           "FEFCO 0350",
           [&](doc::ModelParams& q) {
               octagon(q);
               q.H2 = 200;
           },
           {{1, 1, 157, s + 3, 245, s + 3},
            {1, 1, 245, s + 3, 340.8355697996826, 162.6236926596826},
            {1, 1, 340.8355697996826, 162.6236926596826, 162.6236926596826, 340.8355697996826},
            {1, 1, s + 3, 245, 162.6236926596826, 340.8355697996826}},
           {},
           kAnyBox,
           kAnyBox,
           {}});
    // H2 100: yE 258, g 104.0387; g - s exceeds yE - R - (s - 1)/k, m = trunc(yE - g + s + 3).
    Check({"cut-back walls (mode 2)",
           "FEFCO 0350",
           [&](doc::ModelParams& q) {
               octagon(q);
               q.H2 = 100;
           },
           {{1, 1, 157, s + 3, 220, s + 3},
            {1, 1, 257.62489168102786, 104.41301454102785, 104.41301454102785, 257.62489168102786}},
           {},
           kAnyBox,
           kAnyBox,
           {}});
    // T 3: yE = 216.5 is not a whole millimetre; the slot side still meets the free edge.
    Check({"fractional free edge",
           "FEFCO 0350",
           [&](doc::ModelParams& q) {
               octagon(q);
               q.Thickness = 3.0f;
           },
           {{1, 1, 156, 63.37391427 + 3, 216.5, 63.37391427 + 3}},
           {},
           kAnyBox,
           {-216.5, -216.5, 216.5, 216.5},
           {}});
    // T < SC: the creases stop a full SW/2 from the side's end; T >= SC > SW has no real half
    // chord and is drawn the same way instead of losing the creases; so is T >= SC > SW/2, where
    // the crease meets the slot's straight side (the half chord put its end inside the slot).
    struct Row {
        float T;
        double SC, R, yF;
    };
    for (const Row& r : {Row{4.0f, 5, 154, 159}, Row{8.0f, 8, 158, 166}, Row{4.0f, 4, 154, 158}}) {
        Check({"straight crease ends",
               "FEFCO 0350",
               [&](doc::ModelParams& q) {
                   octagon(q);
                   q.Thickness = r.T;
                   q.SC = r.SC;
               },
               {{1, 2, r.yF, -(r.R * 0.41420859 - 3), r.yF, r.R * 0.41420859 - 3},
                {1, 2, -(r.R * 0.41420859 - 3), -r.yF, r.R * 0.41420859 - 3, -r.yF}},
               {},
               kAnyBox,
               kAnyBox,
               {}});
    }
}

// Lid of 0351 (L 300, H2 60): R 154, yE 213.5, w 72.27417, lock slot ends l1 121.62237,
// l2 107.48023, K 8.13173, wall ends d1 249.81297, d2 168.08714.
TEST(TwoPieceTrays, Fefco0351LockedOctagonalLid) {
    const double w = 72.2741699796952, l1 = 121.62236636408618, l2 = 107.48023074035522;
    const double K = 8.131727983645296, d1 = 249.81296885077722, d2 = 168.0871388304724;
    const double t1 = 216.0211216524903, t2 = 201.87898602875936, t1p = 218.8495487772365,
                 t2p = 207.53584027825173;
    const double a1 = 155.4142135623731, a2 = 73.6883835420683;
    Check({"locked diagonal walls",
           "FEFCO 0351",
           [](doc::ModelParams& q) {
               q.L = 300;
               q.H = 200;
           },
           {
               {0, 1, 1025.11096, 0, 1025.11096, 200},
               {1, 2, 154, -w, 154, w},
               {1, 1, 213.5, -(w + 59.5), 213.5, w + 59.5},
               {1, 1, -(w + 59.5), -213.5, w + 59.5, -213.5},
               {1, 2, 154, w, 213.5, w},
               {1, 2, w, 154, w, 213.5},
               {1, 1, 154, w, d1, d2},
               {1, 1, -w, -154, -d2, -d1},
               {1, 2, a1, a2, l1, l2},
               {1, 2, a2, a1, l2, l1},
               {1, 1, l1, l2, l2, l1},
               {1, 1, l1, l2, l1 - K, l2 - K},
               {1, 1, l1 - K, l2 - K, l2 - K, l1 - K},
               {1, 1, -l1, l2, -(l1 - K), l2 - K},
               {1, 1, d1, d2, t1, t2},
               {1, 1, t1, t2, t1p, t2p},
               {1, 1, t1p, t2p, t2p, t1p},
               {1, 1, d2, d1, t2, t1},
               {1, 1, t2, t1, t2p, t1p},
           },
           {},
           {0, 0, 1025.11096, 200},
           kAnyBox,
           {{FIELD(p.FoldedLength), 498.05548},
            {FIELD(p.LidFoldedThickness), 4},
            {FIELD(p.PieceCount2), 2}},
           0,
           0});
}

// The lid's note "2 pcs.": the greater of 10 and ceil(L/5) high, centred at (0, L/4 - h/2), no
// direction symbol on the lid; the strip trays carry no note.
TEST(TwoPieceTrays, OctagonLidNote) {
    struct Row {
        const char* style;
        double L, height;
    };
    for (const Row& r :
         {Row{"FEFCO 0350", 300, 60}, Row{"FEFCO 0351", 42, 10}, Row{"FEFCO 0350", 51, 11}}) {
        SCOPED_TRACE(std::string(r.style) + " L " + std::to_string(r.L));
        Generated g(r.style, [&](doc::ModelParams& p) {
            p.L = r.L;
            p.PieceCount2 = 7;  // overwritten by the style
        });
        ASSERT_EQ(g.t.d.GetTextCount(), 1);
        const doc::CNapis* t = g.t.d.GetText(0);
        EXPECT_EQ(t->text, "2 pcs.");
        EXPECT_EQ(t->kind, 20);
        EXPECT_EQ(t->alignment, 1);
        EXPECT_EQ(t->fontType, 0);
        EXPECT_DOUBLE_EQ(t->height, r.height);
        EXPECT_DOUBLE_EQ(t->x, 0.0);
        EXPECT_DOUBLE_EQ(t->y, r.L / 4 - r.height / 2);
        EXPECT_GT(t->corner2.x - t->corner1.x, 0.0) << "box measured";
    }
    Generated g("FEFCO 0320", nullptr);
    EXPECT_EQ(g.t.d.GetTextCount(), 0);
}

// Zero and negative sizes draw what the adders accept and leave finite results; the current
// layer is the lid's afterwards.
TEST(TwoPieceTrays, HostileSizesFinish) {
    for (const char* style :
         {"FEFCO 0320", "FEFCO 0321", "FEFCO 0321 v2", "FEFCO 0323", "FEFCO 0350", "FEFCO 0351"}) {
        for (double v : {0.0, -40.0}) {
            SCOPED_TRACE(std::string(style) + " " + std::to_string(v));
            Generated g(style, [&](doc::ModelParams& p) {
                p.L = p.W = p.H = p.H2 = p.SW = p.SC = p.TFH = p.TC = v;
            });
            EXPECT_TRUE(ResultsFinite(g.t.d));
            EXPECT_TRUE(LayerProbe(g.t.d, 0).allFinite());
            EXPECT_TRUE(LayerProbe(g.t.d, 1).allFinite());
            EXPECT_EQ(g.t.d.m_nCurrentLayer, 1);
        }
    }
}

// Full-size symbols (every side at least 40) have one shape, so their boxes differ by the shift
// between their points: 0320 and 0321 bottoms at (935, 201), lids at (955, 185), 0320's at
// (959, 187), its lid a board wider; the width-first
// 0320 bottom at (535, 201); 0323 at the origin of both layers; the octagonal tube at
// (35 + 3.5p, H/2) and none on its lid.
TEST(TwoPieceTrays, DirectionSymbolPoints) {
    struct Row {
        const char* what;
        const char* styleA;
        std::function<void(doc::ModelParams&)> tweakA;
        int layerA;
        const char* styleB;
        std::function<void(doc::ModelParams&)> tweakB;
        int layerB;
        double dx, dy;
    };
    const auto widthFirst = [](doc::ModelParams& p) { p.FirstWall = 1; };
    const auto octagon = [](doc::ModelParams& p) {
        p.L = 300;
        p.H = 200;
    };
    const Row rows[] = {
        {"0320 lid", "FEFCO 0320", nullptr, 0, "FEFCO 0320", nullptr, 1, 24, -14},
        {"0320 width first", "FEFCO 0320", nullptr, 0, "FEFCO 0320", widthFirst, 0, -400, 0},
        {"0321", "FEFCO 0320", nullptr, 0, "FEFCO 0321", nullptr, 0, 0, 0},
        {"0321 lid", "FEFCO 0320", nullptr, 0, "FEFCO 0321", nullptr, 1, 20, -16},
        {"0321 v2 lid", "FEFCO 0320", nullptr, 0, "FEFCO 0321 v2", nullptr, 1, 20, -16},
        {"0323", "FEFCO 0323", nullptr, 0, "FEFCO 0323", nullptr, 1, 0, 0},
        {"0350 tube", "FEFCO 0320", nullptr, 0, "FEFCO 0350", octagon, 0,
         35 + 3.5 * 124.26387 - 935, 100 - 201},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Box a = SymbolBox(r.styleA, Tweaked(r.tweakA), r.layerA);
        const Box b = SymbolBox(r.styleB, Tweaked(r.tweakB), r.layerB);
        ASSERT_FALSE(a.Empty());
        ASSERT_FALSE(b.Empty());
        EXPECT_NEAR(b.minX - a.minX, r.dx, 1e-6);
        EXPECT_NEAR(b.maxX - a.maxX, r.dx, 1e-6);
        EXPECT_NEAR(b.minY - a.minY, r.dy, 1e-6);
        EXPECT_NEAR(b.maxY - a.maxY, r.dy, 1e-6);
    }
    // The flutes of the web-corner tray run along x: a different symbol from the strip trays'.
    const Box alongX = SymbolBox("FEFCO 0323", Example);
    const Box alongY = SymbolBox("FEFCO 0320", Example);
    EXPECT_GT(std::abs((alongX.maxX - alongX.minX) - (alongY.maxX - alongY.minX)) +
                  std::abs((alongX.maxY - alongX.minY) - (alongY.maxY - alongY.minY)),
              1e-3);
    for (const char* style : {"FEFCO 0350", "FEFCO 0351"})
        EXPECT_TRUE(SymbolBox(style, Tweaked(octagon), 1).Empty()) << style << " lid";
}

// Dimension lines of each piece, on its own layer; the lids' offsets use the box's L and W.
TEST(TwoPieceTrays, DimensionLines) {
    struct Row {
        const char* style;
        std::function<void(doc::ModelParams&)> tweak;
        std::vector<LayerSeg> dims;  // kind unused
    };
    const double p = 124.26387;
    const auto octagon = [](doc::ModelParams& q) {
        q.L = 300;
        q.H = 200;
    };
    const Row rows[] = {
        {"FEFCO 0320",
         nullptr,
         {{0, 0, 0, 170, 35, 170},
          {0, 0, 1135, 170, 1432, 170},
          {0, 0, 435, 230, 1135, 230},
          {0, 0, 1055, 0, 1055, 150},
          {0, 0, 1055, 150, 1055, 252},
          {0, 0, 1372, 0, 1372, 152},
          {0, 0, 1372, 152, 1372, 252},
          {1, 0, 0, 168, 35, 168},
          {1, 0, 1163, 168, 1472, 168},
          {1, 0, 1083, 0, 1083, 156},
          {1, 0, 1083, 156, 1083, 218},
          {1, 0, 1412, 158, 1412, 218}}},
        {"FEFCO 0320",
         [](doc::ModelParams& q) { q.FirstWall = 1; },
         {{0, 0, 975, 0, 975, 152},
          {0, 0, 975, 152, 975, 252},
          {0, 0, 1352, 0, 1352, 150},
          {0, 0, 1352, 150, 1352, 252}}},
        {"FEFCO 0321",
         nullptr,
         {{0, 0, 435, 170, 735, 170},
          {0, 0, 355, -20, 355, 150},
          {0, 0, 355, 150, 355, 252},
          {1, 0, 751, 166, 1159, 166},
          {1, 0, 363, -20, 363, 154}}},
        {"FEFCO 0321 v2",
         nullptr,
         {{0, 0, 355, -150, 355, 150},
          {0, 0, 1372, -50, 1372, 150},
          {0, 0, 1372, 150, 1372, 252},
          {1, 0, 363, -154, 363, 154},
          {1, 0, 1404, -50, 1404, 154}}},
        {"FEFCO 0323",
         nullptr,
         {{0, 0, -457.5, -90, -432.5, -90},
          {0, 0, -215.5, -90, 215.5, -90},
          {0, 0, 120, -157.5, 120, 157.5},
          {0, 0, 120, 366.5, 120, 391.5},
          {1, 0, -230, -90, 230, -90},
          {1, 0, 120, 293, 120, 318}}},
        {"FEFCO 0350",
         octagon,
         {{0, 0, 0, 40, 35, 40},
          {0, 0, 35 + 7 * p, 40, 1025.11096, 40},
          {1, 0, -218, -30, -156, -30},
          {1, 0, -156, -30, 156, -30},
          {1, 0, 30, 156, 30, 218}}},
        {"FEFCO 0351", octagon, {{1, 0, -154, -30, 154, -30}, {1, 0, 154, -30, 213.5, -30}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.style);
        Generated g(r.style, r.tweak);
        const LayerProbe layers[2] = {LayerProbe(g.t.d, 0), LayerProbe(g.t.d, 1)};
        for (const LayerSeg& s : r.dims)
            EXPECT_TRUE(layers[s.layer].hasDimension(s.x1, s.y1, s.x2, s.y2))
                << "layer " << s.layer << " (" << s.x1 << ", " << s.y1 << ") - (" << s.x2 << ", "
                << s.y2 << ")";
    }
}
