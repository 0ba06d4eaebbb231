#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "fold/Fold.h"
#include "tests/fold/FoldChecks.h"

using fold::Panel;
using fold::PanelSolid;
using fold::Vec2;
using fold::Vec3;

namespace {

bool InRing(const std::vector<Vec2>& ring, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            in = !in;
    return in;
}

// The solid closed (every edge met once each way, the points welded), wound outward (its
// volume the panel's area times the thickness, each normal on its triangle's outer side), the
// inside face tiling the board: triangles that turn counter-clockwise, lie on board, and add
// up to the panel's area.
void ExpectSound(const Panel& panel, double thickness) {
    const PanelSolid s = fold::BuildPanelSolid(panel, thickness);
    ASSERT_EQ(s.positions.size(), s.normals.size());
    std::map<std::tuple<double, double, double>, int> weld;
    auto id = [&](std::uint32_t i) {
        const Vec3 p = s.positions[i];
        return weld.emplace(std::make_tuple(p.x, p.y, p.z), static_cast<int>(weld.size()))
            .first->second;
    };
    std::map<std::pair<int, int>, int> directed;
    double volume = 0, insideArea = 0;
    for (const auto* list : {&s.inside, &s.outside, &s.edge}) {
        ASSERT_EQ(list->size() % 3, 0u);
        for (std::size_t t = 0; t < list->size(); t += 3) {
            const std::uint32_t i[3] = {(*list)[t], (*list)[t + 1], (*list)[t + 2]};
            for (std::uint32_t k : i) ASSERT_LT(k, s.positions.size());
            const Vec3 a = s.positions[i[0]], b = s.positions[i[1]], c = s.positions[i[2]];
            const Vec3 n = fold::Cross(fold::Minus(b, a), fold::Minus(c, a));
            volume += Dot(a, fold::Cross(b, c)) / 6;
            for (std::uint32_t k : i) EXPECT_GE(Dot(n, s.normals[k]), 0);
            for (int e = 0; e < 3; ++e) ++directed[{id(i[e]), id(i[(e + 1) % 3])}];
            if (list == &s.inside) {
                EXPECT_GT(n.z, 0) << "inside triangle " << t / 3 << " turns clockwise";
                insideArea += n.z / 2;
                const Vec2 mid{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
                EXPECT_TRUE(InRing(panel.outline, mid));
                for (const auto& hole : panel.holes) EXPECT_FALSE(InRing(hole, mid));
            }
        }
    }
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second;
        const auto back = directed.find({edge.second, edge.first});
        EXPECT_TRUE(back != directed.end() && back->second == 1)
            << "open edge " << edge.first << "-" << edge.second;
    }
    EXPECT_NEAR(insideArea, panel.area, 1e-6 * panel.area);
    EXPECT_NEAR(volume, panel.area * thickness, 1e-6 * panel.area * thickness);
    for (const Vec3& p : s.positions) EXPECT_TRUE(p.z == 0 || p.z == -thickness);
}

std::vector<Vec2> Circle(double cx, double cy, double r, int n, bool ccw) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const double a = (ccw ? 1 : -1) * 2 * std::numbers::pi * i / n;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

TEST(BuildPanelSolid, ClosedAndWoundOutward) {
    struct Case {
        const char* name;
        Panel panel;
    };
    const Case cases[] = {
        {"square", foldtest::Rect(0, 0, 100, 100)},
        // A flap with a thumb notch cut in its free edge, its arcs as chords.
        {"notch",
         [] {
             std::vector<Vec2> o{{0, 0}, {120, 0}, {120, 40}, {80, 40}};
             for (int i = 1; i < 16; ++i) {
                 const double a = std::numbers::pi * i / 16;
                 o.push_back({60 + 20 * std::cos(a), 40 - 20 * std::sin(a)});
             }
             o.push_back({40, 40});
             o.push_back({0, 40});
             return fold::MakePanel(o);
         }()},
        // A comb of slots, concave at every tooth; points repeated and on one line.
        {"comb", fold::MakePanel({{0, 0},
                                  {50, 0},
                                  {100, 0},
                                  {100, 0},
                                  {100, 50},
                                  {90, 50},
                                  {90, 10},
                                  {80, 10},
                                  {80, 50},
                                  {70, 50},
                                  {70, 10},
                                  {60, 10},
                                  {60, 50},
                                  {0, 50}})},
        {"hole", fold::MakePanel({{0, 0}, {200, 0}, {200, 100}, {0, 100}},
                                 {Circle(100, 50, 20, 24, false)})},
        // Holes side by side and one behind another along the bridges' ray.
        {"holes", fold::MakePanel({{0, 0}, {300, 0}, {300, 100}, {0, 100}},
                                  {{{20, 40}, {40, 40}, {40, 60}, {20, 60}},
                                   {{60, 40}, {80, 40}, {80, 60}, {60, 60}},
                                   Circle(150, 50, 30, 20, true),
                                   {{250, 10}, {270, 10}, {270, 90}, {250, 90}}})},
        // A hole whose bridge to the right would cross a spike of the outline.
        {"hidden",
         fold::MakePanel({{0, 0}, {80, 0}, {82, 48}, {84, 0}, {100, 0}, {100, 100}, {0, 100}},
                         {{{20, 40}, {50, 50}, {20, 60}}})},
        // Panels of catalogue styles whose solids were open: a crash-lock flap of a tapered
        // tube (ECMA C20.20.60.01), a pizza box's corner web with three points nearly on one
        // line (Pizzabox_01 and _02), a FEFCO 0803 wall with its slots' notches.
        {"tapered flap", fold::MakePanel({{173, -80.5},
                                          {133.04962731530674, -82.491914243664553},
                                          {137.2438560081425, -86.287760087767438},
                                          {140.85835314307627, -102.12741787187849},
                                          {154.02077077948564, -101.47114346417891}})},
        {"near line", fold::MakePanel({{306.28932188134524, 200},
                                       {257.28932188134524, 200},
                                       {257.28932188134524, 151},
                                       {258.70353544371835, 152.41421356237311},
                                       {294.05887450304573, 187.76955262170048},
                                       {296.88730162779189, 190.59797974644667}})},
        {"notches", fold::MakePanel({{309.77382681051347, 97.807454149982391},
                                     {210.72551763176963, -105.19254585001769},
                                     {241.02377494985893, -143.99710758423072},
                                     {267.03436872931229, -123.68826686792531},
                                     {269.66882678774772, -125.43744688677543},
                                     {299.62041962469402, -102.05150909224199},
                                     {298.56236118925574, -99.071490242100623},
                                     {345.85434987917097, -62.146325303363625},
                                     {348.48880793760634, -63.89550532221368},
                                     {378.44040077455264, -40.509567527680261},
                                     {377.38234233911436, -37.529548677538855},
                                     {401.01484426781349, -19.07750096700714}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (double t : {0.5, 7.0}) ExpectSound(c.panel, t);
    }
}

TEST(BuildPanelSolid, FacesAndWallsByMaterial) {
    const Panel p = foldtest::Rect(0, 0, 10, 20);
    const PanelSolid s = fold::BuildPanelSolid(p, 3);
    EXPECT_EQ(s.inside.size(), 6u);
    EXPECT_EQ(s.outside.size(), 6u);
    EXPECT_EQ(s.edge.size(), 4u * 6u);
    for (std::uint32_t i : s.inside) EXPECT_EQ(s.positions[i].z, 0);
    for (std::uint32_t i : s.outside) EXPECT_EQ(s.positions[i].z, -3);
    for (std::uint32_t i : s.edge) EXPECT_EQ(s.normals[i].z, 0);
}

TEST(BuildPanelSolid, NothingForAnOutlineWithNoArea) {
    const Panel line = fold::MakePanel({{0, 0}, {10, 0}, {20, 0}});
    const PanelSolid s = fold::BuildPanelSolid(line, 1);
    EXPECT_TRUE(s.positions.empty());
    EXPECT_TRUE(s.inside.empty() && s.outside.empty() && s.edge.empty());
}

}  // namespace
