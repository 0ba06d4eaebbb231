#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;
using model_probe::ExpectLines;
using model_probe::K;

namespace {

const char* const kTirsoBottomLid = "FOLDING TIRSO LaminatedBox_Bottom+Lid_01";
const char* const kBottomLid = "FOLDING LaminatedBox_Bottom+Lid_01";
const char* const kTirsoWrapped = "FOLDING TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom";
const char* const kWrapped = "FOLDING LaminatedBox_Bottom+Wrapper_01_Bottom";
const char* const kDrawer = "FOLDING Fenwald LaminatedBox_Drawer+Pocket_01";
const char* const kHalvik = "FOLDING Halvik LaminatedBox_Bottom+Lid_01";

// t 1, L 200, W 100, H 40, lid walls A 50, turn-ins B 10 and C 12, growth M 3 and N 4.
Sample LaminatedBox(double W = 100, double H = 40, double A = 50) {
    return Sample(1.0f, 200, W, H, {{'A', A}, {'B', 10}, {'C', 12}, {'M', 3}, {'N', 4}});
}

std::array<double, 4> Pairs(const doc::CVeltranoDoc& d, int layer, int set) {
    const bool liner = layer == 6 || layer == 7, lid = layer == 1 || layer == 7;
    const auto& a = liner ? d.m_aLinerNestData : d.m_aNestData;
    const std::size_t at = (set == 2 ? 10u : 2u) + (lid ? 4u : 0u);
    return {a[at], a[at + 1], a[at + 2], a[at + 3]};
}

}  // namespace

// The bottom core and liner of a TIRSO box (corner tabs 4 t high) as the drawing gives them.
TEST(FoldingLaminated, CoreAndLinerOutlines) {
    Sample s = LaminatedBox();
    s.Run(kTirsoBottomLid);
    // a 100, e 50, xs 140, ys 90, xl 152.5, yl 102.5, c 15, tan 30 in single precision.
    ExpectLines(s.Layer(0), {K(140, -51, 140, 51), K(100, 51, 140, 51), K(100, 50, 100, 90),
                             K(-100, -90, 100, -90), K(-140, -51, -140, 51)});
    EXPECT_TRUE(s.Layer(0).hasSegment(mf::kScore, 100, -50, 100, 50));
    EXPECT_TRUE(s.Layer(0).hasSegment(mf::kScore, -100, 50, 100, 50));
    const double t30 = static_cast<double>(static_cast<float>(std::tan(std::numbers::pi / 6)));
    ExpectLines(s.Layer(6),
                {K(152.5, -49.5, 152.5, 49.5), K(152.5, 49.5, 102.5, 49.5), K(102.5, 49.5, 101, 51),
                 K(101, 51, 116, 51 + 15 * t30), K(116, 51 + 15 * t30, 116, 94),
                 K(116, 94, 100, 94), K(100, 92, 100, 102.5), K(-100, -102.5, 100, -102.5)});
    EXPECT_EQ(s.Layer(0).texts, std::vector<std::string>{"BOTTOM-CARDBOARD"});
    EXPECT_EQ(s.Layer(7).texts, std::vector<std::string>{"LID-LINER"});
}

// Narrow boxes: corner tabs W / 2 wide, also on the lid's liner, whose own width is W + 2 N.
TEST(FoldingLaminated, CornerTabsFollowTheInputWidth) {
    Sample s = LaminatedBox(24);
    s.Run(kBottomLid);
    const double t30 = static_cast<double>(static_cast<float>(std::tan(std::numbers::pi / 6)));
    // Bottom: a 100, e 12, tab 12 wide. Lid: a 103, e 16.
    EXPECT_TRUE(s.Layer(6).hasSegment(mf::kKnife, 101, 13, 113, 13 + 12 * t30));
    EXPECT_TRUE(s.Layer(7).hasSegment(mf::kKnife, 104, 17, 116, 17 + 12 * t30));
    // The tab's top at ys + 3 t (k 3 for this name).
    EXPECT_TRUE(s.Layer(6).hasSegment(mf::kKnife, 113, 55, 100, 55));
}

// The layout values of each blank: rows, or columns for a tall piece, each by its own values;
// the second liner's narrow rule; pair set 2 a copy of pair set 1.
TEST(FoldingLaminated, LayoutValuesPerBlank) {
    {
        SCOPED_TRACE("low walls: rows");
        Sample s = LaminatedBox();
        s.Run(kBottomLid);
        // Core 0: xs 140, ys 90, a 100 -> p1 = p2 = 240, p3 = w + 2t = 102, p4 = max(180, 204).
        EXPECT_EQ(s.n.PitchX, 280);
        EXPECT_EQ(s.n.PitchY, 180);
        EXPECT_EQ(Pairs(s.d, 0, 1), (std::array<double, 4>{240, 240, 102, 204}));
        EXPECT_EQ(Pairs(s.d, 0, 2), Pairs(s.d, 0, 1));
        EXPECT_EQ(s.n.AlternateAlongY, 0);
        // Liner 6: xl 152.5, yl 102.5 -> p1 = 152.5 + 100 + 11 = 263.5, p3 99, p4 max(205, 198).
        EXPECT_EQ(s.n.BottomLinerPitchX, 305);
        EXPECT_EQ(Pairs(s.d, 6, 1), (std::array<double, 4>{263.5, 263.5, 99, 205}));
        // Lid core 1: l 206, w 108, h 50: xs 153, ys 104 -> p1 256, p3 110, p4 max(208, 220).
        EXPECT_EQ(Pairs(s.d, 1, 1), (std::array<double, 4>{256, 256, 110, 220}));
        EXPECT_EQ(s.n.LidAlternateAlongY, 0);
        // Lid liner 7: b 12, xl 167.5, yl 118.5 -> p1 = 167.5 + 103 + 13 = 283.5, p3 107, p4 237.
        EXPECT_EQ(Pairs(s.d, 7, 1), (std::array<double, 4>{283.5, 283.5, 107, 237}));
        EXPECT_EQ(Pairs(s.d, 7, 2), Pairs(s.d, 7, 1));
    }
    {
        SCOPED_TRACE("tall walls: columns, each blank by its own condition");
        Sample s(1.0f, 100, 60, 60, {{'A', 20}, {'B', 10}, {'C', 12}, {'M', 3}, {'N', 4}});
        s.Run(kBottomLid);
        // Core 0: l + t = 101 <= 120 -> columns: p1 100, p2 2 xs 220, p3 = p4 = ys + e + t 121.
        EXPECT_EQ(Pairs(s.d, 0, 1), (std::array<double, 4>{100, 220, 121, 121}));
        EXPECT_EQ(s.n.AlternateAlongY, 1);
        // Liner 6: 2a + 2b + 2t = 122 <= xl 122.5 -> columns: 2(a + b + t) 122, 2 xl 245,
        // yl + e - t/2 = 102.5 + 30 - 0.5.
        EXPECT_EQ(Pairs(s.d, 6, 1), (std::array<double, 4>{122, 245, 132, 132}));
        EXPECT_EQ(s.n.BottomLinerAlternateAlongY, 1);
        // Lid core 1: l 106, h 20: rows.
        EXPECT_EQ(s.n.LidAlternateAlongY, 0);
        EXPECT_EQ(s.d.m_bLinerNestFlagB, 0);
    }
    {
        SCOPED_TRACE("a wide, low lid: its liner's yl below w - t");
        Sample s(1.0f, 200, 200, 40, {{'A', 10}, {'B', 10}, {'C', 10}, {'M', 0}, {'N', 0}});
        s.Run(kBottomLid);
        // Lid liner: xl = 100 + 10 + 10 + 2.5 = 122.5, yl 122.5 < 199 -> p1 = 2 xl, p3 0.
        EXPECT_EQ(Pairs(s.d, 7, 1), (std::array<double, 4>{245, 245, 0, 245}));
    }
}

// The holes of the wrapped bottoms: test 2 stands them 30 above the crease, 30 in from the
// ends; test 18 at half the wall height in the middles of n equal parts; none below 1.
TEST(FoldingLaminated, WrappedBottomHoles) {
    struct Case {
        const char* name;
        int n;
        std::vector<std::pair<double, double>> centres;
    };
    const Case cases[] = {
        {kTirsoWrapped, 1, {{0, 80}}},
        {kTirsoWrapped, 2, {{-70, 80}, {70, 80}}},
        {kTirsoWrapped, 3, {{-70, 80}, {0, 80}, {70, 80}}},
        {kWrapped, 1, {{0, 70}}},
        {kWrapped, 2, {{-50, 70}, {50, 70}}},
        {kWrapped, 0, {}},
        {kTirsoWrapped, -2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.n));
        Sample s(1.0f, 200, 100, 40, {{'B', 10}, {'C', 12}, {'M', 3}}, {{'A', c.n}});
        s.Run(c.name);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.arcCountByKind(mf::kKnife), static_cast<int>(c.centres.size()));
        for (const auto& [x, y] : c.centres) EXPECT_TRUE(p.hasArc(mf::kKnife, x, y, 5, 0, 360));
        EXPECT_EQ(s.Layer(6).arcs.size(), 0u);
    }
}

// The finishing values: the flat size of a bottom-and-lid box is as high as the taller of
// H + 2t and A + t; the wrapped bottoms give the wrapper's values as the lid's.
TEST(FoldingLaminated, FlatSizesAndGluePoints) {
    struct Case {
        const char* name;
        double A;
        double flat[3];
        int glue;
        double lidFlat[3];
        int lidGlue;
    };
    // t 1, L 200, W 100, H 40, M 3, N 4.
    const Case cases[] = {
        {kTirsoBottomLid, 41, {208, 110, 42}, 18, {0, 0, 0}, 0},
        {kBottomLid, 50, {208, 110, 51}, 18, {0, 0, 0}, 0},
        {kHalvik, 20, {208, 110, 42}, 18, {0, 0, 0}, 0},
        {kDrawer, 50, {208, 104, 46}, 18, {0, 0, 0}, 0},
        {kWrapped, 50, {202, 102, 41}, 9, {206, 106, 45}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sample s = LaminatedBox(100, 40, c.A);
        s.Run(c.name);
        EXPECT_EQ(s.p.FoldedLength, c.flat[0]);
        EXPECT_EQ(s.p.FoldedWidth, c.flat[1]);
        EXPECT_EQ(s.p.FoldedThickness, c.flat[2]);
        EXPECT_EQ(s.p.GluingPoints, c.glue);
        EXPECT_EQ(s.p.LidFoldedLength, c.lidFlat[0]);
        EXPECT_EQ(s.p.LidFoldedWidth, c.lidFlat[1]);
        EXPECT_EQ(s.p.LidFoldedThickness, c.lidFlat[2]);
        EXPECT_EQ(s.p.LidGluingPoints, c.lidGlue);
    }
}

// The drawer's pocket takes the drawer's height (plus N) as its width and W + 3t as its walls;
// the Halvik box marks its core on the liners in kinds 21 and 22 and names its parts in Polish.
TEST(FoldingLaminated, PocketAndHalvikVariant) {
    {
        Sample s = LaminatedBox();
        s.Run(kDrawer);
        // Pocket: l 206, w 44, h 103 -> the core's end wall edge at x = 103 + 103.
        EXPECT_TRUE(s.Layer(1).hasSegment(mf::kKnife, 206, -23, 206, 23));
        EXPECT_EQ(s.Layer(1).texts, std::vector<std::string>{"POCKET-CARDBOARD"});
        EXPECT_EQ(s.Layer(6).texts, std::vector<std::string>{"DRAWER-LINER"});
    }
    {
        Sample s = LaminatedBox();
        s.Run(kHalvik);
        const LayerProbe core = s.Layer(0), liner = s.Layer(6);
        EXPECT_TRUE(core.hasSegment(mf::kKnife, 140, -50, 140, 50));
        EXPECT_EQ(core.countByKind(mf::kScore), 2);
        EXPECT_TRUE(liner.hasSegment(21, 100, -50, 100, 50));
        EXPECT_TRUE(liner.hasSegment(22, 140, -50, 140, 50));
        EXPECT_EQ(liner.countByKind(21), 4);
        EXPECT_EQ(liner.countByKind(22), 12);
        // The side panel's edge one t longer than the base at each end.
        EXPECT_TRUE(liner.hasSegment(mf::kKnife, -101, 102.5, 101, 102.5));
        EXPECT_EQ(core.texts, std::vector<std::string>{"DNO-SZKIELET"});
        EXPECT_EQ(s.Layer(7).texts, std::vector<std::string>{"WIEKO-OKLEJKA"});
        EXPECT_EQ(liner.outlineProblem(), "");
    }
}
