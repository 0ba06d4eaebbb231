#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "doc/Records.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// A 400 x 300 x 100 bottom with a 60 mm lid (LiddedTray400): T 4, Te 3.5, OT 0.5 (exact in single
// precision), SW 6, SE 1, SC 2, GF 35, no allowances, no thumb cut; MFA 0, DLCB 10, O 0 and two
// lid locks of 40 across the width.
void Example(doc::ModelParams& p) {
    LiddedTray400(p);
    p.MFA = 0;
    p.DLCB = 10;
    p.O = 0;
    p.LidLocksW = 2;
    p.LidLLW = 40;
}

// The document evaluates arc end points at single-precision angles, so a thumb-cut arc that ends
// on the outermost edge widens the die box by a few micrometres.
const double kBoxTol = 1e-5;
const double kRoot5 = 2.2360679774997896;  // crease inset of SW 6, SE 1: sqrt(3^2 - 2^2)
const double kC45 = 2.1213203435596424;    // 3 cos 45

struct BoxRow {
    double maxX, maxY;  // the trays are centred: the die box is +-maxX by +-maxY
};

// The style generated on Example and the tweak, the nesting fields planted with 1e9 first.
struct Generated : GenDoc {
    Generated(const char* style, const Setup& tweak) : GenDoc(Example, tweak) {
        t.d.m_aNestData.fill(1e9);
        Generate(t.d, style);
    }
};

struct Case {
    const char* what;
    const char* style;
    std::function<void(doc::ModelParams&)> tweak;
    std::vector<LayerSeg> segments;
    std::vector<LayerArc> arcs;
    BoxRow bottom, lid;  // maxX < 0: not checked
    std::vector<FieldRow> fields;
};

Box Centred(const BoxRow& b) {
    return b.maxX < 0 ? Box{} : Box{-b.maxX, -b.maxY, b.maxX, b.maxY};
}

void Check(const Case& c) {
    CheckTwoLayerCase(
        {c.what, c.style, c.tweak, c.segments, c.arcs, Centred(c.bottom), Centred(c.lid), c.fields},
        Example, kBoxTol);
}

}  // namespace

// FlapTray: xc 203.5, xo 307, yc 155.5, yo = ye 259, slot centres on +-155.5; the lid
// (408 x 312 x 60) xc 207.5, xo 271, yc 161.5, yo 225.
TEST(TelescopeTrays, Fefco0300CornerFlapTrays) {
    Check({"plain",
           "FEFCO 0300",
           [](doc::ModelParams& p) { p.TC = 20; },
           {
               {0, 1, 307, 259, 307, -259},
               {0, 1, 307, 259, 206.5, 259},
               {0, 1, 206.5, 259, 206.5, 155.5},
               {0, 1, 200.5, 155.5, 200.5, 259},
               {0, 1, -200.5, 259, 200.5, 259},
               {0, 1, -200.5, -259, 200.5, -259},
               {0, 2, 203.5, -152.5, 203.5, 152.5},
               {0, 2, 307, 153.5, 203.5 + kRoot5, 153.5},
               {0, 2, -307, -153.5, -203.5 - kRoot5, -153.5},
               {0, 2, -200.5, 155.5, 200.5, 155.5},
               {1, 1, 271, 227, 271, -227},
               {1, 1, -204.5, 227, -20, 227},
               {1, 1, 20, 227, 204.5, 227},
               {1, 1, 20, -227, 204.5, -227},
           },
           {{0, 203.5, 155.5, 3, 180, 360},
            {0, -203.5, -155.5, 3, 0, 180},
            {1, 0, 227, 20, 180, 360},
            {1, 0, -227, 20, 0, 180}},
           {307, 259},
           {271, 227},
           {
               {FIELD(n.PitchX), 614},          {FIELD(n.PitchY), 518},
               {FIELD(n.AltV1OffsetX), 0},      {FIELD(n.AltV1OffsetY), 518},
               {FIELD(n.AltV1StepY), 518},      {FIELD(n.AltV2OffsetX), 407},
               {FIELD(n.AltV2OffsetY), 518},    {FIELD(n.AltV2StepY), 518},
               {FIELD(n.AltV1StepX), 1e9},  // not written
               {FIELD(n.AltV2StepX), 1e9},      {FIELD(n.LidAltV1StepX), 542},
               {FIELD(n.LidAltV1OffsetY), 454}, {FIELD(n.LidAltV2OffsetX), 415},
               {FIELD(n.LidAltV2OffsetY), 454}, {FIELD(n.LidAlternateAlongY), 1},
               {FIELD(n.OptimalSet), 1},        {FIELD(n.LidOptimalSet), 1},
               {FIELD(p.FoldedLength), 614},    {FIELD(p.FoldedWidth), 518},
               {FIELD(p.FoldedThickness), 4},   {FIELD(p.LidFoldedLength), 542},
               {FIELD(p.LidFoldedWidth), 454},  {FIELD(p.GluingPoints), 0},
           }});
    // L 100, H 250: the corner flaps stop at yc - SC + xc = 153.5 + 53.5 = 207, below yo = 409.
    Check(
        {"short corner flaps",
         "FEFCO 0300",
         [](doc::ModelParams& p) {
             p.L = 100;
             p.H = 250;
         },
         {{0, 1, 307, 207, 307, -207}, {0, 1, 307, 207, 56.5, 207}, {0, 1, -50.5, 409, 50.5, 409}},
         {},
         {307, 409},
         {-1, 0},
         {{FIELD(n.AltV2OffsetY), 207 + 409}}});
    // Fitted to the sheet the flaps reach yo, and yo drops to yc - SC + L + Te = 257.
    Check({"fitted to the sheet",
           "FEFCO 0300",
           [](doc::ModelParams& p) {
               p.L = 100;
               p.H = 250;
               p.FitFlapsToSheet = 1;
           },
           {{0, 1, 307, 257, 307, -257}, {0, 1, -50.5, 257, 50.5, 257}},
           {},
           {307, 257},
           {-1, 0},
           {{FIELD(n.AltV2OffsetY), 514}}});
    // A negative thumb cut radius (damaged file) gives straight lid edges, not an open outline.
    Check({"negative thumb cut",
           "FEFCO 0300",
           [](doc::ModelParams& p) { p.TC = -5; },
           {{1, 1, -204.5, 227, 204.5, 227}, {1, 1, -204.5, -227, 204.5, -227}},
           {},
           {307, 259},
           {271, 227},
           {}});
}

// The lid FlapTray(312, 408, 60) drawn reflected: construction xc 159.5, xo 223, yc 209.5,
// yo = ye 273; the thumb cut lies on the reflected end edges y = +-223.
TEST(TelescopeTrays, Fefco0301ReflectedLid) {
    Check({"reflected lid",
           "FEFCO 0301",
           [](doc::ModelParams& p) { p.TC = 20; },
           {
               {0, 1, 307, 259, 307, -259},
               {1, 1, -275, 223, -20, 223},
               {1, 1, 20, -223, 275, -223},
               {1, 1, 275, -156.5, 275, 156.5},
               {1, 1, 275, 223, 275, 162.5},
               {1, 1, 275, 162.5, 211.5, 162.5},
               {1, 2, 211.5, -156.5, 211.5, 156.5},
           },
           {{1, -211.5, 159.5, 3, 270, 90},
            {1, 211.5, -159.5, 3, 90, 270},
            {1, 0, 223, 20, 180, 360},
            {1, 0, -223, 20, 0, 180}},
           {307, 259},
           {275, 223},
           {
               {FIELD(n.AltV2OffsetX), 407},
               {FIELD(n.LidAltV1OffsetX), 550},
               {FIELD(n.LidAltV1StepX), 550},
               {FIELD(n.LidAltV1OffsetY), 0},
               {FIELD(n.LidAltV1StepY), 446},
               {FIELD(n.LidAltV2OffsetX), 550},
               {FIELD(n.LidAltV2OffsetY), 319},
               {FIELD(n.LidAltV2StepY), 446},
               {FIELD(n.LidAlternateAlongY), 0},
               {FIELD(p.LidFoldedLength), 550},
               {FIELD(p.LidFoldedWidth), 446},
           }});
}

// SquareTray: xc 203.5, xk 201.5, xo 307, yc 153.5, yk 151.5, yo 257; lid 408 x 308.
TEST(TelescopeTrays, Fefco0302SquareCornerTrays) {
    Check({"2 xk beyond the die's max x",
           "FEFCO 0302",
           nullptr,
           {
               {0, 2, 203.5, -151.5, 203.5, 151.5},
               {0, 1, 307, -151.5, 307, 151.5},
               {0, 1, 201.5, 257, 201.5, 151.5},
               {0, 1, 201.5, 151.5, 307, 151.5},
               {0, 2, -201.5, 153.5, 201.5, 153.5},
               {0, 1, -201.5, -257, 201.5, -257},
               {1, 1, 205.5, 221, 205.5, 155.5},
               {1, 1, -205.5, 221, 205.5, 221},
           },
           {},
           {307, 257},
           {271, 221},
           {
               {FIELD(n.AltV1StepX), 614},
               {FIELD(n.AltV2OffsetX), 403},
               {FIELD(n.AltV2StepX), 806},
               {FIELD(n.AltV2OffsetY), 408.5},
               {FIELD(n.AltV2StepY), 408.5},
               {FIELD(n.GapMode), 1},
               {FIELD(n.OptimalSet), 3},
               {FIELD(n.LidOptimalSet), 3},
               {FIELD(n.LidAltV2OffsetX), 411},
               {FIELD(n.LidAltV2StepX), 822},
               {FIELD(n.LidAltV2OffsetY), 376.5},
               {FIELD(p.FoldedLength), 614},
               {FIELD(p.LidFoldedWidth), 442},
           }});
    // L 100, H 250: 2 xk = 103 is below max x 307, so the step is twice max x.
    Check({"2 xk within the die",
           "FEFCO 0302",
           [](doc::ModelParams& p) {
               p.L = 100;
               p.H = 250;
           },
           {},
           {},
           {307, 407},
           {-1, 0},
           {{FIELD(n.AltV2StepX), 614}}});
}

// SideFlapTray: xk 205.5, xo = xe 309, yk 153.5, yo 257, slot centres x = 207.5;
// the cut-crease starts on the slot's rounded end about (207.5, 153.5), radius 3, u along both
// axes from the corner: (2 + u)^2 + u^2 = 9.
TEST(TelescopeTrays, Fefco0303SideFlapTrays) {
    const double u = (std::sqrt(14.0) - 2.0) / 2.0;
    Check({"ordinary",
           "FEFCO 0303",
           nullptr,
           {
               {0, 1, -309, 257, 309, 257},
               {0, 1, 309, 257, 309, 156.5},
               {0, 1, 309, 156.5, 207.5, 156.5},
               {0, 1, 207.5, 150.5, 309, 150.5},
               {0, 1, 309, -150.5, 309, 150.5},
               {0, 2, -204.5, 153.5, 204.5, 153.5},
               {0, 2, 205.5, -153.5 + kRoot5, 205.5, 153.5 - kRoot5},
               {0, 2, 205.5, 153.5 + kRoot5, 205.5, 257},
               {0, 4, 205.5 - u, 153.5 + u, 102, 257},
               {0, 4, -205.5 + u, -153.5 - u, -102, -257},
           },
           {{0, 207.5, 153.5, 3, 90, 270}, {0, -207.5, -153.5, 3, 270, 90}},
           {309, 257},
           {277, 221},
           {
               {FIELD(n.AltV1OffsetX), 618},
               {FIELD(n.AltV1OffsetY), 0},
               {FIELD(n.AltV2OffsetX), 311 + 2 + 309},
               {FIELD(n.AltV2OffsetY), 307},
               {FIELD(n.AltV2StepY), 514},
               {FIELD(n.LidAltV2OffsetX), 554},
               {FIELD(n.LidAltV2OffsetY), 315},
               {FIELD(n.LidAltV2StepY), 442},
               {FIELD(n.AlternateAlongY), 0},
               {FIELD(p.FoldedLength), 412},
               {FIELD(p.FoldedWidth), 308},
               {FIELD(p.FoldedThickness), 20},
               {FIELD(p.LidFoldedLength), 428},
               {FIELD(p.LidFoldedWidth), 316},
               {FIELD(p.GluingPoints), 4},
               {FIELD(p.LidGluingPoints), 4},
           }});
    // SE >= SW: the cut-creases start at SW/2; H 200 > yk: the flaps end at xk + yk = 359.
    Check({"SE >= SW, deep walls",
           "FEFCO 0303",
           [](doc::ModelParams& p) {
               p.SE = 6;
               p.H = 200;
           },
           {{0, 4, 202.5, 156.5, 2, 357}, {0, 1, -359, 357, 359, 357}},
           {},
           {409, 357},
           {-1, 0},
           {}});
}

// DogLegTray with MFA 0, DLCB 10: xc 203.5, xo 307, yc 155.5, yo 259, notch r 3 about
// (+-203.5, +-157.5), xd = 195.5 - 6 cos 45, yd 165.5, hinge insets sqrt 5 and 3 cos 45 + (3 cos
// 45 - 2).
TEST(TelescopeTrays, Fefco0304DogLegTrays) {
    const double xd = 195.5 - 2 * kC45;
    const double kc = (207 - 10 - 203.5 + xd) / 2;
    const std::vector<LayerSeg> bottom = {
        {0, 1, 307, 259, 307, -259},
        {0, 1, 206.5, 157.5, 206.5, 259},
        {0, 1, 206.5, 259, 307, 259},
        {0, 1, 203.5 - kC45, 157.5 - kC45, xd, 165.5},
        {0, 1, xd, 165.5, 197.5, 165.5 - xd + 197.5},
        {0, 1, 197.5, 165.5 - xd + 197.5, 197.5, 259},
        {0, 1, -197.5, -259, 197.5, -259},
        {0, 4, 100, 259, 100 + kc, 259 - kc},
        {0, 2, 307, 155.5, 203.5 + kRoot5, 155.5},
        {0, 2, -(203.5 - 2 * kC45 + 2), -155.5, 203.5 - 2 * kC45 + 2, -155.5},
        {0, 2, 203.5, 154.5, 203.5, -154.5},
    };
    const std::vector<LayerArc> notches = {{0, -203.5, -157.5, 3, 45, 180},
                                           {0, 203.5, -157.5, 3, 0, 135},
                                           {0, -203.5, 157.5, 3, 180, 315},
                                           {0, 203.5, 157.5, 3, 225, 360}};
    const std::vector<FieldRow> bottomFields = {
        {FIELD(n.AltV1OffsetY), 518},   {FIELD(n.AltV2OffsetX), 0},   {FIELD(n.AltV2OffsetY), 518},
        {FIELD(n.AltV1StepX), 1e9},     {FIELD(p.FoldedLength), 408}, {FIELD(p.FoldedWidth), 312},
        {FIELD(p.FoldedThickness), 20}, {FIELD(p.GluingPoints), 4},
    };
    // Lid 408 x 316: xc 207.5, xo 271, yc 163.5, yo 227.
    Case v1{"v1",       "FEFCO 0304 v1", [](doc::ModelParams& p) { p.TC = 20; },
            bottom,     notches,         {307, 259},
            {271, 227}, bottomFields};
    v1.segments.push_back({1, 1, -201.5, 227, -20, 227});
    v1.arcs.push_back({1, 0, -227, 20, 0, 180});
    v1.fields.push_back({FIELD(n.LidAltV2StepX), 542});
    v1.fields.push_back({FIELD(n.LidAltV2OffsetY), 454});
    v1.fields.push_back({FIELD(p.LidFoldedLength), 416});
    v1.fields.push_back({FIELD(p.LidFoldedWidth), 328});
    Check(v1);
    // Lid DogLegTray(316, 408, 60) reflected: xc 161.5, xo 225, yc 209.5, yo 273, notches about
    // (+-211.5, +-161.5).
    Case v2{"v2",       "FEFCO 0304 v2", [](doc::ModelParams& p) { p.TC = 20; },
            bottom,     notches,         {307, 259},
            {273, 225}, bottomFields};
    v2.segments.push_back({1, 1, -273, 225, -20, 225});
    v2.arcs.push_back({1, -211.5, -161.5, 3, 270, 45});
    v2.arcs.push_back({1, 211.5, 161.5, 3, 90, 225});
    v2.arcs.push_back({1, 0, 225, 20, 180, 360});
    v2.fields.push_back({FIELD(p.LidFoldedLength), 420});
    v2.fields.push_back({FIELD(p.LidFoldedWidth), 324});
    Check(v2);
    // A slanted wing (MFA 30) still closes both outlines.
    Check({"MFA 30",
           "FEFCO 0304 v2",
           [](doc::ModelParams& p) { p.MFA = 30; },
           {},
           {},
           {307, 259},
           {273, 225},
           {}});
}

// A BC lid as the dialog fills it for 1026 x 472 x 324 (T 7, OT 2, SE 4, DLCB 35, H2 60): the
// dog-leg's 45 degree edge ran from (xd, yd) = (213.8254, 563.5) up to y 594.1746, past the
// side's free edge yo = 593.5, which it crossed. It ends on the edge at x 243.8254, where the
// edge stops (reflected for v2: x and y swap).
TEST(TelescopeTrays, Fefco0304DogLegOfALowLidEndsOnItsEdge) {
    for (const char* style : {"FEFCO 0304 v1", "FEFCO 0304 v2"}) {
        GenDoc g(Example, [](doc::ModelParams& p) {
            p.L = 1026, p.W = 472, p.H = 324, p.H2 = 60;
            p.DLCB = 35, p.SE = 4, p.SW = 8, p.MFA = 20, p.TC = 10;
            SetBoard(p, 7.0f, 2.0f);
        });
        const LayerProbe lid = g.Run(style, 1);
        EXPECT_EQ(lid.soundnessProblem(), "") << style;
        EXPECT_EQ(lid.outlineProblem(kBoxTol), "") << style;
        if (std::string(style) == "FEFCO 0304 v2") {
            EXPECT_TRUE(lid.hasSegment(1, 563.5, 213.8254, 593.5, 243.8254, 1e-4));
            EXPECT_TRUE(lid.hasSegment(1, -593.5, -243.8254, -593.5, 243.8254, 1e-4));
        }
    }
}

// 0307 as high as the dialog takes it, H 195 of L 400 (q 19.5, g 130.25): the hooks' slots in
// the side walls started at xc - yo + ys - q = -12.5, past the middle, and those of the two ends
// ran over each other. They meet at x = 0, on both layers.
TEST(TelescopeTrays, Fefco0307HooksOfAHighTrayMeetAtTheMiddle) {
    GenDoc g(Example, [](doc::ModelParams& p) { p.H = 195; });
    const LayerProbe bottom = g.Run("FEFCO 0307", 0), lid = g.Run("FEFCO 0307", 1);
    EXPECT_EQ(bottom.soundnessProblem(), "");
    EXPECT_EQ(bottom.outlineProblem(kBoxTol), "");
    EXPECT_EQ(lid.soundnessProblem(), "");
    EXPECT_TRUE(bottom.hasSegment(1, 0, 283.75, 79.875, 283.75));
}

// HookTray, H 100: xc 203.5, xo 307, yc 153.5, yo 257, ys 155.5, q 10, g 68.5, yn 192, ym 227.
TEST(TelescopeTrays, Fefco0307HookTrays) {
    Check({"H 100",
           "FEFCO 0307",
           [](doc::ModelParams& p) { p.TC = 20; },
           {
               {0, 1, 307, -192, 307, 192},
               {0, 1, 307, 192, 272, 227},
               {0, 1, 272, 227, 272, 257},
               {0, 1, 272, 257, 233.5, 257},
               {0, 1, 223.5, 247, 223.5, 195.5},
               {0, 1, 201.5, 184.5, 243.5, 205.5},
               {0, 1, 203.5, 153.5, 201.5, 155.5},
               {0, 1, 201.5, 155.5, 201.5, 257},
               {0, 1, 92, 222, 139.25, 222},
               {0, 1, 139.25, 222, 168.5, 163.5},
               {0, 2, 201.5, 155.5, 307, 155.5},
               {0, 1, -201.5, 257, 201.5, 257},
               {0, 2, -203.5, -153.5, 203.5, -153.5},
               // Lid HookTray(312, 408, 60) reflected: xc 159.5, xo 223, yo 271, q 6, yn 232.
               {1, 1, -232, 223, -20, 223},
               {1, 1, 20, -223, 232, -223},
           },
           {{0, 233.5, 247, 10, 90, 180},
            {0, -233.5, 247, 10, 0, 90},
            {0, 233.5, -247, 10, 180, 270},
            {0, -233.5, -247, 10, 270, 360},
            {1, 0, 223, 20, 180, 360}},
           {307, 257},
           {271, 223},
           {
               {FIELD(n.AltV2OffsetX), 0},
               {FIELD(n.AltV2OffsetY), 514},
               {FIELD(n.LidAltV2StepX), 542},
               {FIELD(n.LidAltV2OffsetY), 446},
               {FIELD(p.FoldedLength), 614},
               {FIELD(p.LidFoldedLength), 542},
               {FIELD(p.LidFoldedThickness), 4},
           }});
    // H 104: q stays 10 (floor 20.8 = 20); xo 311, yo 261, yn 196.
    Check({"H 104",
           "FEFCO 0307",
           [](doc::ModelParams& p) { p.H = 104; },
           {{0, 1, 311, -196, 311, 196}},
           {{0, 233.5, 251, 10, 90, 180}},
           {311, 261},
           {-1, 0},
           {}});
}

// CreaseTray: xc 203.5, xo 307, yc 155.5, yo 259 on a 4 mm board (SC 2): the end wall's web
// half on the end wall's side crease a board below the side wall's (SC where it is more); the
// board by board square at each corner, between the web's halves and the bottom, cut out, so that
// the side wall's half hangs from its wall alone and the end wall's half ends where the diagonal
// begins.
TEST(TelescopeTrays, Fefco0309CreasedCorners) {
    Check({"ordinary",
           "FEFCO 0309",
           nullptr,
           {
               {0, 1, -307, 259, 307, 259},
               {0, 1, 307, -259, 307, 259},
               {0, 2, 203.5, -151.5, 203.5, 151.5},
               {0, 2, 203.5, 155.5, 203.5, 259},
               {0, 2, -203.5, -259, -203.5, -155.5},
               {0, 2, 307, 151.5, 207.5, 151.5},
               {0, 2, -203.5, -155.5, 203.5, -155.5},
               {0, 2, 307, 255, 207.5, 155.5},
               {0, 2, -307, -255, -207.5, -155.5},
               {0, 1, 203.5, 151.5, 207.5, 151.5},
               {0, 1, 207.5, 151.5, 207.5, 155.5},
               {0, 1, 207.5, 155.5, 203.5, 155.5},
               {0, 1, 203.5, 155.5, 203.5, 151.5},
               {0, 1, -203.5, -151.5, -203.5, -155.5},
           },
           {},
           {307, 259},
           {271, 227},
           {
               {FIELD(p.FoldedLength), 408},
               {FIELD(p.FoldedWidth), 312},
               {FIELD(p.LidFoldedLength), 416},
               {FIELD(p.LidFoldedWidth), 328},
               {FIELD(p.GluingPoints), 4},
               {FIELD(n.LidAltV2OffsetY), 454},
           }});
    Generated g("FEFCO 0309", nullptr);
    const LayerProbe bottom(g.t.d, 0);
    EXPECT_EQ(bottom.countByKind(1), 20);
    EXPECT_EQ(bottom.countByKind(2), 16);
}

TEST(TelescopeTrays, Fefco0310SleeveWithTwoLids) {
    Check({"sleeve and lid",
           "FEFCO 0310",
           nullptr,
           {
               {0, 1, 0, 0, 1431, 0},
               {0, 1, 1431, 0, 1431, 100},
               {0, 2, 35, 0, 35, 100},
               {0, 2, 1135, 0, 1135, 100},
               {1, 1, 267.5, 221.5, 267.5, -221.5},
               {1, 1, -201, 221.5, 201, 221.5},
               {1, 2, 204, -155, 204, 155},
           },
           {{1, 204, 158, 3, 180, 360}},
           {-1, 0},
           {267.5, 221.5},
           {
               {FIELD(n.PitchX), 1431},
               {FIELD(n.PitchY), 100},
               {FIELD(n.AltV1OffsetX), 1431},
               {FIELD(n.AltV2OffsetX), 1431},
               {FIELD(n.AltV1OffsetY), 200},
               {FIELD(n.AltV1StepY), 0},
               {FIELD(n.LidAltV2OffsetX), 408},
               {FIELD(n.LidAltV2OffsetY), 443},
               {FIELD(p.FoldedLength), 701},
               {FIELD(p.FoldedWidth), 100},
               {FIELD(p.FoldedThickness), 12},
               {FIELD(p.GluingPoints), 1},
               {FIELD(p.PieceCount1), 1},
               {FIELD(p.PieceCount2), 2},
               {FIELD(p.LidFoldedLength), 535},
           }});
}

// The note "2 pcs." on the lid layer: ceil(W/5) high, at most 10, at (0, W/4 - height/2).
TEST(TelescopeTrays, PieceCountNoteHeight) {
    struct Row {
        const char* style;
        double W, height;
    };
    for (const Row& r : {Row{"FEFCO 0310", 42, 9}, Row{"FEFCO 0313", 45, 9},
                         Row{"FEFCO 0314", 45.5, 10}, Row{"FEFCO 0310", 300, 10}}) {
        SCOPED_TRACE(std::string(r.style) + " W " + std::to_string(r.W));
        Generated g(r.style, [&](doc::ModelParams& p) { p.W = r.W; });
        ASSERT_EQ(g.t.d.m_nCurrentLayer, 1);
        ASSERT_EQ(g.t.d.GetTextCount(), 1);
        const doc::CNapis* t = g.t.d.GetText(0);
        EXPECT_EQ(t->text, "2 pcs.");
        EXPECT_EQ(t->kind, 20);
        EXPECT_EQ(t->alignment, 1);
        EXPECT_DOUBLE_EQ(t->height, r.height);
        EXPECT_DOUBLE_EQ(t->y, r.W / 4 - r.height / 2);
        EXPECT_GT(t->corner2.x - t->corner1.x, 0.0) << "box measured";
        EXPECT_TRUE(LayerProbe(g.t.d, 0).texts.empty());
    }
    Generated g("FEFCO 0312", nullptr);
    EXPECT_EQ(g.t.d.GetTextCount(), 0);
}

// 0312 and 0313: the slotted containers with tube lids (L 300). The second
// offset is X3' + X2' - X1' + GF. With W = L = 300, dd = 152 - 150 = 2 is taken off; with W
// a little more than L it is not.
TEST(TelescopeTrays, Fefco0312And0313ContainersWithLids) {
    struct Row {
        const char* style;
        double W;
        double dd;
        bool ddInOffsetY;
        int optimalSet;
        double lidWall;
        int textCount;
    };
    for (const Row& r :
         {Row{"FEFCO 0312", 300, 2, false, 2, 60, 0}, Row{"FEFCO 0313", 300, 2, true, 1, 56, 1},
          Row{"FEFCO 0312", 400, 0, false, 2, 60, 0}, Row{"FEFCO 0313", 400, 0, true, 1, 56, 1},
          Row{"FEFCO 0313", 300.001, 0, true, 1, 56, 1}}) {
        SCOPED_TRACE(std::string(r.style) + " W " + std::to_string(r.W));
        Generated g(r.style, [&](doc::ModelParams& p) {
            p.L = 300;
            p.W = r.W;
            p.H2 = 60;
        });
        doc::NestingData n(g.t.d);
        doc::ModelParams p(g.t.d);
        const LayerProbe bottom(g.t.d, 0), lid(g.t.d, 1);
        EXPECT_FALSE(bottom.lines.empty());
        EXPECT_EQ(bottom.outlineProblem(), "");
        EXPECT_EQ(lid.outlineProblem(), "");
        const double x1 = 35 + 300, x2 = x1 + r.W, x3 = x2 + 300;
        EXPECT_NEAR(n.AltV2OffsetX, x3 + x2 - x1 + 35, 1e-9);
        EXPECT_NEAR(n.AltV1OffsetX, bottom.die.maxX, 1e-9);
        EXPECT_NEAR(n.AltV1OffsetY, 2 * bottom.die.maxY, 1e-9);
        EXPECT_NEAR(n.AltV2OffsetY, 2 * bottom.die.maxY - (r.ddInOffsetY ? r.dd : 0), 1e-9);
        EXPECT_NEAR(n.AltV1StepY, -bottom.die.minY, 1e-9);
        EXPECT_NEAR(n.AltV2StepY, -bottom.die.minY - r.dd, 1e-9);
        EXPECT_EQ(n.OptimalSet, r.optimalSet);
        EXPECT_EQ(n.LidOptimalSet, 1);
        // Lid walls: xo = xc + wall + e with xc = (T + Ll)/2 = 154, e = Te (0312) or T/2 (0313).
        const double e = r.lidWall == 60 ? 3.5 : 2.0;
        EXPECT_NEAR(lid.die.maxX, 154 + r.lidWall + e, 1e-9);
        EXPECT_NEAR(n.LidAltV2OffsetX, 4 + 304, 1e-9);
        EXPECT_EQ(g.t.d.GetTextCount(), r.textCount);
        EXPECT_EQ(p.PieceCount2, r.textCount > 0 ? 2 : 1);
        EXPECT_EQ(p.GluingPoints, 1);
    }
}

// LockLid, 2 locks of 40 on a 308 wide lid: pitch 154, li 431, xc 278.5, xk 289.5, xo 349,
// yo 217, yt 97, xt = xo + 6 = 355 (not reduced): stepped side-edge ends.
TEST(TelescopeTrays, Fefco0314LockingLids) {
    Check({"two locks",
           "FEFCO 0314",
           nullptr,
           {
               {0, 1, 0, 0, 1431, 0},
               {1, 1, 215.5, -97, 215.5, -57},
               {1, 1, 204, 57, 204, 97},
               {1, 1, 204, 97, 215.5, 97},
               {1, 1, 349, -97, 355, -95},
               {1, 1, 355, 59, 355, 95},
               {1, 2, -215.5, -57, -215.5, 57},
               {1, 1, 349, -57, 349, 57},
               {1, 1, 213.5, 157.5, 215.5, 159.5},
               {1, 1, 278.5, 159.5, 289.5, 154},
               {1, 1, 349, 154, 349, 97},
               {1, 2, 213.5, 157.5, 213.5, 217},
               {1, 1, 355, 217, 355, 171.5},
               {1, 1, 355, 171.5, 278.5, 165.5},
               {1, 1, -355, 217, 355, 217},
               {1, 2, 289.5, -154, 289.5, 154},
           },
           {},
           {-1, 0},
           {355, 217},
           {
               // The bottom's nesting data are written as for the same sleeve of 0310.
               {FIELD(n.PitchX), 1431},
               {FIELD(n.PitchY), 100},
               {FIELD(n.AltV1OffsetX), 1431},
               {FIELD(n.AltV2OffsetY), 200},
               {FIELD(n.AlternateAlongY), 1},
               {FIELD(n.LidAltV1OffsetX), 710},
               {FIELD(n.LidAltV1OffsetY), 0},
               {FIELD(n.LidAltV2OffsetX), 710},
               {FIELD(n.LidAltV2OffsetY), 0},
               {FIELD(n.LidAltV2StepY), 434},
               {FIELD(n.LidAlternateAlongY), 0},
               {FIELD(p.FoldedLength), 701},
               {FIELD(p.FoldedThickness), 12},
               {FIELD(p.GluingPoints), 1},
               {FIELD(p.LidFoldedLength), 710},
               {FIELD(p.LidFoldedWidth), 434},
               {FIELD(p.PieceCount2), 2},
           }});
    // W 100: Wl 108, xt = 215.5 - 2 + 54 = 267.5 < 2T + xc: a straight cut to y = 59.5.
    Check({"cut side edges",
           "FEFCO 0314",
           [](doc::ModelParams& p) { p.W = 100; },
           {{1, 1, 267.5, 117, 267.5, 59.5}, {1, 1, -267.5, -117, 267.5, -117}},
           {},
           {-1, 0},
           {-1, 0},
           {{FIELD(n.LidAltV2OffsetY), 113.5}, {FIELD(n.LidAltV2StepY), 234}}});
    // W 192: Wl 200, xt reduced to 313.5 but not cut: steps at 2 x Wl.
    Check({"reduced side edges",
           "FEFCO 0314",
           [](doc::ModelParams& p) { p.W = 192; },
           {{1, 1, 313.5, 163, 313.5, 117.5}},
           {},
           {-1, 0},
           {-1, 0},
           {{FIELD(n.LidAltV2OffsetY), 200}, {FIELD(n.LidAltV2StepY), 400}}});
}

// One lock per end is centred on y = 0 with no lines between locks; a lock count of 0 (a damaged
// file) draws the same instead of dividing by zero.
TEST(TelescopeTrays, Fefco0314SingleAndZeroLocks) {
    for (int locks : {1, 0}) {
        SCOPED_TRACE(locks);
        Generated g("FEFCO 0314", [&](doc::ModelParams& p) { p.LidLocksW = locks; });
        const LayerProbe lid(g.t.d, 1);
        EXPECT_TRUE(lid.allFinite());
        EXPECT_EQ(lid.outlineProblem(), "");
        EXPECT_TRUE(lid.hasSegment(1, 215.5, -20, 215.5, 20));
        EXPECT_TRUE(lid.hasSegment(1, -349, -20, -355, -18));
        EXPECT_EQ(lid.countVertical(1, 215.5), 1);
        EXPECT_EQ(lid.countVertical(2, 215.5), 2);  // the creases from the lock to the corners
        EXPECT_TRUE(ResultsFinite(g.t.d));
    }
}

// Every tray maps onto itself under both mirrors (thumb cuts, slanted wings and hooks included):
// a wrong arc-angle mapping or a missing mirrored element shows here.
TEST(TelescopeTrays, TraysAreSymmetric) {
    struct Row {
        const char* style;
        bool bottomToo;
    };
    for (const Row& r :
         {Row{"FEFCO 0300", true}, Row{"FEFCO 0301", true}, Row{"FEFCO 0302", true},
          Row{"FEFCO 0303", true}, Row{"FEFCO 0304 v1", true}, Row{"FEFCO 0304 v2", true},
          Row{"FEFCO 0307", true}, Row{"FEFCO 0309", true}, Row{"FEFCO 0310", false},
          Row{"FEFCO 0312", false}, Row{"FEFCO 0313", false}, Row{"FEFCO 0314", false}}) {
        SCOPED_TRACE(r.style);
        Generated g(r.style, [](doc::ModelParams& p) {
            p.TC = 20;
            p.MFA = 30;
        });
        for (int layer : {0, 1}) {
            if (layer == 0 && !r.bottomToo) continue;
            const LayerProbe probe(g.t.d, layer);
            EXPECT_FALSE(probe.lines.empty()) << layer;
            EXPECT_EQ(probe.asymmetryUnder(true, false), "") << layer;
            EXPECT_EQ(probe.asymmetryUnder(false, true), "") << layer;
        }
    }
}

// Dimension chains: on the tray's own or the bottom's fractions, in drawn (reflected) positions.
TEST(TelescopeTrays, DimensionChains) {
    struct Row {
        const char* style;
        int layer;
        double x1, y1, x2, y2;
    };
    const double y14 = -0.3 * 308;  // the locking lid's own width
    for (const Row& r : {
             Row{"FEFCO 0300", 0, -307, -90, -203.5, -90},
             Row{"FEFCO 0300", 0, -203.5, -90, 203.5, -90},
             Row{"FEFCO 0300", 0, 120, 155.5, 120, 259},
             Row{"FEFCO 0300", 1, 207.5, -90, 271, -90},
             Row{"FEFCO 0301", 1, -275, -90, -211.5, -90},
             Row{"FEFCO 0301", 1, 120, -223, 120, -159.5},
             Row{"FEFCO 0302", 1, -271, y14, -207.5, y14},
             Row{"FEFCO 0302", 1, 0.3 * 408, 157.5, 0.3 * 408, 221},
             Row{"FEFCO 0303", 1, 213.5, -90, 277, -90},
             Row{"FEFCO 0310", 0, 1135, 20, 1431, 20},
             Row{"FEFCO 0310", 0, 0, 20, 35, 20},
             Row{"FEFCO 0314", 1, -349, y14, -289.5, y14},
             Row{"FEFCO 0314", 1, -215.5, y14, 215.5, y14},
             Row{"FEFCO 0314", 1, 0.3 * 408, 157.5, 0.3 * 408, 217},
         }) {
        SCOPED_TRACE(r.style);
        Generated g(r.style, nullptr);
        EXPECT_TRUE(LayerProbe(g.t.d, r.layer).hasDimension(r.x1, r.y1, r.x2, r.y2))
            << r.layer << ": (" << r.x1 << ", " << r.y1 << ") - (" << r.x2 << ", " << r.y2 << ")";
    }
    // Seven lengths across the locking lid and three up it, then the two overall lines.
    Generated g("FEFCO 0314", nullptr);
    EXPECT_EQ(LayerProbe(g.t.d, 1).dimensions.size(), 7u + 3u + 2u);
}

// Locks longer than their pitch (3 of 200 on 308: pitch 102.67) overlap: the rows stay bounded by
// coordinates as laid out, so four slots per end, and the lid stays closed and finite.
TEST(TelescopeTrays, Fefco0314OverlappingLocks) {
    Generated g("FEFCO 0314", [](doc::ModelParams& p) {
        p.LidLocksW = 3;
        p.LidLLW = 200;
    });
    const LayerProbe lid(g.t.d, 1);
    EXPECT_EQ(lid.countVertical(1, 215.5), 4);
    EXPECT_EQ(lid.countVertical(1, -215.5), 4);
    EXPECT_TRUE(lid.allFinite());
    EXPECT_TRUE(ResultsFinite(g.t.d));
}
