#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kTirso = "FOLDING TIRSO LaminatedBox_Bottom+Wrapper_01_Wrapper";
const char* const kScored = "FOLDING LaminatedBox_Bottom+Wrapper_01_Wrapper";
const char* const kMilled = "FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper";

// t 1, L 200, W 100, H 40, M 3, turn-in C 12.
Sample Wrapper(int holes = 2) {
    return Sample(1.0f, 200, 100, 40, {{'C', 12}, {'M', 3}}, {{'A', holes}});
}

// The x of the vertical die lines of a kind across the whole board (cuts or scores), sorted.
std::vector<double> Verticals(const LayerProbe& p, int kind, double from, double to) {
    std::vector<double> xs;
    for (const Seg& s : p.lines)
        if (s.kind == kind && s.x1 == s.x2 && std::min(s.y1, s.y2) <= from &&
            std::max(s.y1, s.y2) >= to)
            xs.push_back(s.x1);
    std::sort(xs.begin(), xs.end());
    return xs;
}

std::vector<double> Widths(const std::vector<double>& xs) {
    std::vector<double> w;
    for (std::size_t i = 1; i < xs.size(); ++i) w.push_back(xs[i] - xs[i - 1]);
    return w;
}

}  // namespace

// The panels: front, top, back and bottom, of the widths each board gives them.
TEST(FoldingWrapper, PanelWidths) {
    {
        // Four boards: front H + t + 1, top W + 2t, back H + t + 4, bottom W + 3t + 2, 4 apart.
        Sample s = Wrapper();
        s.Run(kTirso);
        const auto w = Widths(Verticals(s.Layer(0), mf::kKnife, -103, 103));
        EXPECT_EQ(w, (std::vector<double>{42, 4, 102, 4, 45, 4, 105}));
    }
    {
        // Between the scores: front H + t + 1, top W + 2t + 2, back H + t + 2, bottom W + 3t + 2.
        Sample s = Wrapper();
        s.Run(kScored);
        const LayerProbe p = s.Layer(0);
        std::vector<double> xs = Verticals(p, mf::kKnife, -103, 103);
        for (double x : Verticals(p, mf::kScore, -103, 103)) xs.push_back(x);
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(Widths(xs), (std::vector<double>{42, 104, 43, 105}));
        EXPECT_EQ(p.arcCountByKind(mf::kGraver), 2);
    }
    {
        // Milled: front H + 2t + 0.5, top W + 4t + 1, back H + 3t + 1, bottom W + 4t + 1.5; the
        // scores run 5 past the edges.
        Sample s = Wrapper();
        s.Run(kMilled);
        const LayerProbe p = s.Layer(0);
        std::vector<double> xs = Verticals(p, mf::kKnife, -103, 103);
        const std::vector<double> scores = Verticals(p, mf::kScore, -108, 108);
        EXPECT_EQ(scores.size(), 3u);
        xs.insert(xs.end(), scores.begin(), scores.end());
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(Widths(xs), (std::vector<double>{42.5, 105, 44, 105.5}));
        // The cut holes stand on the front panel where the bottom's holes meet it.
        EXPECT_TRUE(p.hasArc(mf::kKnife, -148.5 + 1 + 20, -50, 5, 0, 360));
        EXPECT_TRUE(p.hasArc(mf::kKnife, -148.5 + 1 + 20, 50, 5, 0, 360));
    }
}

TEST(FoldingWrapper, NoHolesBelowOneAndDimensionsAtAFixedPlace) {
    for (const char* name : {kScored, kMilled}) {
        SCOPED_TRACE(name);
        Sample s = Wrapper(0);
        s.p.LLW = 20;  // M: the board grows, the dimensions stay at -0.3 L
        s.Run(name);
        EXPECT_TRUE(s.Layer(0).arcs.empty());
        int at = 0;
        for (const Seg& dim : s.Layer(0).dimensions) at += dim.y1 == -60 && dim.y2 == -60;
        EXPECT_EQ(at, 4);
    }
}

// The layout values: columns stepped by the plain step; pair set 2 of layers 0 and 6 has no
// column pitch, layer 7's has; the finishing values are the bottom's.
TEST(FoldingWrapper, LayoutAndFinishingValues) {
    Sample s = Wrapper();
    s.Run(kTirso);
    // Ww = 200 + 80 + 7 + 19 = 306, Lw = 206.
    EXPECT_EQ(s.n.PitchX, 306);
    EXPECT_EQ(s.n.PitchY, 206);
    EXPECT_EQ(s.n.AltV1StepX, 306);
    EXPECT_EQ(s.n.AltV2StepX, 0);
    EXPECT_EQ(s.n.AltV2OffsetY, 206);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    EXPECT_EQ(s.n.BottomLinerPitchX, 304);  // the inset, t smaller on each side
    EXPECT_EQ(s.n.BottomLinerAltV2StepX, 0);
    EXPECT_EQ(s.n.LidLinerAltV2StepX, s.n.LidLinerAltV1StepX);
    EXPECT_EQ(s.d.m_bLinerNestFlagB, 1);
    EXPECT_EQ(s.p.FoldedLength, 202);
    EXPECT_EQ(s.p.LidFoldedWidth, 106);
    EXPECT_EQ(s.p.LidGluingPoints, 8);
    EXPECT_EQ(s.Layer(7).outlineProblem(), "");
    EXPECT_EQ(s.Layer(7).texts, std::vector<std::string>{"WRAPPER-LINER"});
    EXPECT_EQ(s.Layer(0).texts,
              (std::vector<std::string>{"WRAPPER-CARDBOARD", "FRONT", "TOP", "BACK", "BOTTOM"}));
}
