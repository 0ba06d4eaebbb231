#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "doc/DieCheck.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Records.h"
#include "fold/Fold.h"
#include "fold/Order.h"
#include "fold/Pieces.h"

using fold::Net;
using fold::NetProblem;
using fold::Vec2;
using fold::Vec3;

namespace {

constexpr int K = doc::kind::Knife, C = doc::kind::Crease;

// A tray drawn by hand at (x, y): a bottom of l x w, four walls h high round it, the corners cut
// out, turned a quarter turn q times about (x, y).
void AddTray(doc::CVeltranoDoc& d, double x, double y, double l, double w, double h, int q = 0) {
    auto at = [&](Vec2 v) {
        for (int k = 0; k < q; ++k) v = {-v.y, v.x};
        return Vec2{v.x + x, v.y + y};
    };
    const std::vector<Vec2> outline = {{0, -h},    {l, -h}, {l, 0},     {l + h, 0},
                                       {l + h, w}, {l, w},  {l, w + h}, {0, w + h},
                                       {0, w},     {-h, w}, {-h, 0},    {0, 0}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = at(outline[i]), b = at(outline[(i + 1) % outline.size()]);
        d.AddLineToBottom(K, a.x, a.y, b.x, b.y);
    }
    for (auto [a, b] : {std::pair<Vec2, Vec2>{{0, 0}, {l, 0}},
                        {{l, 0}, {l, w}},
                        {{l, w}, {0, w}},
                        {{0, w}, {0, 0}}}) {
        const Vec2 u = at(a), v = at(b);
        d.AddLineToBottom(C, u.x, u.y, v.x, v.y);
    }
}

struct Extent {
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
};

// The folded extent of each piece, by its base.
Extent PieceExtent(const Net& net, const std::vector<fold::Pose>& poses, int base) {
    const std::vector<int> of = fold::PieceBases(net);
    Extent e;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (of[i] != base) continue;
        for (const Vec2& v : net.panels[i].outline)
            for (double z : {0.0, -net.thickness}) {
                const Vec3 p = poses[i].Apply({v.x, v.y, z});
                const double c[3] = {p.x, p.y, p.z};
                for (int k = 0; k < 3; ++k)
                    e.lo[k] = std::min(e.lo[k], c[k]), e.hi[k] = std::max(e.hi[k], c[k]);
            }
    }
    return e;
}

// Copies side by side, one turned a quarter: each folds about its own base where it lies, the
// walls of every one standing, the angles the search gave the first.
TEST(Pieces, EachCopyFoldsAboutItsOwnBase) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    d.m_fThickness = 0.5f;
    AddTray(d, 0, 0, 100, 60, 30);
    AddTray(d, 200, 0, 100, 60, 30);
    AddTray(d, 500, 0, 100, 60, 30, 1);
    const Net net = fold::BuildNet(d, doc::layer::Bottom);
    ASSERT_EQ(net.problem, NetProblem::None) << net.fault.text;
    ASSERT_EQ(net.panels.size(), 15u);
    ASSERT_EQ(net.otherBases.size(), 2u);
    EXPECT_TRUE(net.placed.empty());  // copies alike: no lid among them
    const auto poses = fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
    for (const int base : {net.base, net.otherBases[0], net.otherBases[1]}) {
        SCOPED_TRACE(base);
        // The base lies where it was drawn, the walls stand round it.
        EXPECT_NEAR(poses[static_cast<std::size_t>(base)].Apply({7, 9, 0}).z, 0, 1e-9);
        const Extent e = PieceExtent(net, poses, base);
        EXPECT_NEAR(e.hi[2], 30, 1);
        EXPECT_NEAR(e.lo[2], -0.5, 1e-6);
    }
    for (const auto& h : net.hinges) EXPECT_NEAR(h.angle, 90, 1);
}

// A tray and its lid side by side (the lid a board larger each way, lower): both fold, and
// folded whole the lid lies turned over on the tray, its walls round the tray's, its inside on
// the tray's rim; part way each folds where it lies.
TEST(Pieces, TheLidSitsOnItsTray) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    d.m_fThickness = 0.5f;
    AddTray(d, 0, 0, 100, 60, 40);
    AddTray(d, 300, 10, 102, 62, 15, 1);  // drawn across: it fits turned a quarter
    const Net net = fold::BuildNet(d, doc::layer::Bottom);
    ASSERT_EQ(net.problem, NetProblem::None) << net.fault.text;
    ASSERT_EQ(net.otherBases.size(), 1u);
    ASSERT_EQ(net.placed.size(), 1u);
    // The lid's bottom is the larger.
    const auto areaOf = [&](int i) { return net.panels[static_cast<std::size_t>(i)].area; };
    const int tray = areaOf(net.base) < areaOf(net.otherBases[0]) ? net.base : net.otherBases[0];
    const int lid = tray == net.base ? net.otherBases[0] : net.base;
    EXPECT_EQ(net.placed[0].base, lid);
    const auto poses = fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
    const Extent t = PieceExtent(net, poses, tray), l = PieceExtent(net, poses, lid);
    EXPECT_NEAR(t.lo[2], -0.5, 1e-6);
    EXPECT_NEAR(t.hi[2], 40, 1);
    // Over the tray: round it in x and y, from the tray's rim down by the lid's height.
    for (int k = 0; k < 2; ++k) {
        EXPECT_LE(l.lo[k], t.lo[k]) << k;
        EXPECT_GE(l.hi[k], t.hi[k]) << k;
        EXPECT_NEAR(l.hi[k] - l.lo[k], t.hi[k] - t.lo[k] + 2, 0.5) << k;
    }
    EXPECT_NEAR(l.hi[2], t.hi[2] + 0.5, 1e-6);
    EXPECT_NEAR(l.lo[2], t.hi[2] - 15, 1);
    // Its inside faces down onto the tray.
    EXPECT_NEAR(poses[static_cast<std::size_t>(lid)].Turn({0, 0, 1}).z, -1, 1e-9);
    // Part way, the lid folds where it was drawn.
    const auto half = fold::FoldPoses(net, fold::AnglesOf(net), 0.5, net.base);
    EXPECT_NEAR(half[static_cast<std::size_t>(lid)].Apply({310, 20, 0}).z, 0, 1e-9);
    EXPECT_GE(PieceExtent(net, half, lid).lo[0], 300 - 62 - 15 - 1);
}

// Along the fold's order the lid folds where it lies, then is lifted, turned over above the tray
// and set down on it, a step of its own: no jump from one 1 % to the next, no board through
// another on the way, and at the end where the folded box puts it.
TEST(Pieces, TheLidComesDownOntoItsTrayAlongTheOrder) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    d.m_fThickness = 0.5f;
    AddTray(d, 0, 0, 100, 60, 40);
    AddTray(d, 300, 10, 102, 62, 15, 1);
    const Net net = fold::BuildNet(d, doc::layer::Bottom);
    ASSERT_EQ(net.placed.size(), 1u);
    const int lid = net.placed[0].base;
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    ASSERT_FALSE(order.steps.empty());
    EXPECT_EQ(order.steps.back().placed, 0);
    EXPECT_EQ(order.deepest.depth, 0) << order.deepest.a << " and " << order.deepest.b << " at "
                                      << order.deepest.at * 100 << " %";
    const fold::HingeTree tree = fold::TreeOf(net, net.base);
    const std::vector<int> of = fold::PieceBases(net);
    const Vec2 c = net.panels[static_cast<std::size_t>(lid)].centroid;
    std::vector<fold::Pose> before = fold::PosesAlong(net, tree, order, angles, 0);
    double farthest = 0;
    for (int i = 1; i <= 100; ++i) {
        const std::vector<fold::Pose> at = fold::PosesAlong(net, tree, order, angles, i / 100.0);
        for (std::size_t p = 0; p < net.panels.size(); ++p) {
            if (of[p] != lid) continue;
            for (const Vec2& v : net.panels[p].outline) {
                const Vec3 a = before[p].Apply({v.x, v.y, 0}), b = at[p].Apply({v.x, v.y, 0});
                farthest = std::max(farthest, std::hypot(a.x - b.x, a.y - b.y, a.z - b.z));
            }
        }
        before = at;
    }
    // A step a fifth of the fold: a corner moves a few centimetres a percent, never the metre
    // of a jump onto the tray.
    EXPECT_LT(farthest, 60);
    const auto folded = fold::FoldPoses(net, angles, 1, net.base);
    for (std::size_t p = 0; p < net.panels.size(); ++p) {
        const Vec3 a = before[p].Apply({c.x, c.y, 0}), b = folded[p].Apply({c.x, c.y, 0});
        EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y, a.z - b.z), 0, 1e-9) << p;
    }
    // Half way the lid is still where it was drawn, folding.
    EXPECT_NEAR(fold::PosesAlong(net, tree, order, angles, 0.5)[static_cast<std::size_t>(lid)]
                    .Apply({c.x, c.y, 0})
                    .z,
                0, 1e-9);
}

// A copy moved, turned or mirrored takes the style's angles hinge by hinge; a die of other
// panels takes none.
TEST(Pieces, ACopyTakesTheAnglesOfItsStyle) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc style(env), other(env);
    AddTray(style, 0, 0, 100, 60, 30);
    Net known = fold::BuildNet(style, doc::layer::Bottom);
    ASSERT_EQ(known.problem, NetProblem::None);
    for (std::size_t h = 0; h < known.hinges.size(); ++h) {
        known.hinges[h].angle = 10.0 * (h + 1);
        known.hinges[h].rise = 0.25 * static_cast<double>(h);  // a flap laid over others
    }
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        doc::CVeltranoDoc copy(env);
        AddTray(copy, 400 + 13 * q, -70, 100, 60, 30, q);
        Net piece = fold::BuildNet(doc::ReadDieShape(copy, doc::layer::Bottom), 0.5);
        ASSERT_EQ(piece.problem, NetProblem::None);
        ASSERT_TRUE(fold::CopyAngles(known, piece));
        // Each hinge's angle is that of the style's hinge of the same wall: by its length and
        // its place against the bottom, turned as the copy is.
        for (const auto& h : piece.hinges) {
            const double len = std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
            int matched = 0;
            for (const auto& k : known.hinges)
                matched += std::abs(std::hypot(k.q.x - k.p.x, k.q.y - k.p.y) - len) < 1e-6 &&
                           k.angle == h.angle && k.rise == h.rise;
            EXPECT_EQ(matched, 1);
        }
    }
    AddTray(other, 0, 0, 100, 60, 31);
    Net unlike = fold::BuildNet(doc::ReadDieShape(other, doc::layer::Bottom), 0.5);
    const auto before = fold::AnglesOf(unlike);
    EXPECT_FALSE(fold::CopyAngles(known, unlike));
    EXPECT_EQ(fold::AnglesOf(unlike), before);
}

// Copies fold along one order, side by side: each step turns the same hinges of every copy.
// About a base the user picked in another copy, every copy still folds, each in its own steps.
TEST(Pieces, CopiesFoldSideBySideAlongOneOrder) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    d.m_fThickness = 0.5f;
    AddTray(d, 0, 0, 100, 60, 30);
    AddTray(d, 200, 0, 100, 60, 30);
    AddTray(d, 500, 0, 100, 60, 30, 1);
    const Net net = fold::BuildNet(d, doc::layer::Bottom);
    ASSERT_EQ(net.problem, NetProblem::None) << net.fault.text;
    ASSERT_EQ(net.otherBases.size(), 2u);
    const std::vector<int> of = fold::PieceBases(net);
    const std::vector<double> angles = fold::AnglesOf(net);
    auto pieceOf = [&](const fold::Turn& t) {
        return of[static_cast<std::size_t>(net.hinges[static_cast<std::size_t>(t.hinge)].a)];
    };
    const fold::FoldOrder together = fold::FoldOrderOf(net, angles, net.base);
    ASSERT_FALSE(together.steps.empty());
    EXPECT_EQ(together.deepest.depth, 0);
    for (const fold::FoldStep& s : together.steps) {
        std::map<int, int> turns;
        for (const fold::Turn& t : s.turns) ++turns[pieceOf(t)];
        ASSERT_EQ(turns.size(), 3u);
        EXPECT_EQ(turns.begin()->second, turns.rbegin()->second);
    }
    // A wall of the turned copy as the base: every hinge turns, at t = 1 as folded about it.
    int wall = -1;
    for (const fold::Hinge& h : net.hinges)
        if (h.a == net.otherBases[1] || h.b == net.otherBases[1])
            wall = h.a == net.otherBases[1] ? h.b : h.a;
    ASSERT_GE(wall, 0);
    const fold::FoldOrder about = fold::FoldOrderOf(net, angles, wall);
    std::set<int> turned;
    for (const fold::FoldStep& s : about.steps)
        for (const fold::Turn& t : s.turns) turned.insert(t.hinge);
    EXPECT_EQ(turned.size(), net.hinges.size());
    const fold::HingeTree tree = fold::TreeOf(net, wall);
    const auto end = fold::PosesAlong(net, tree, about, angles, 1);
    const auto folded = fold::FoldPoses(net, angles, 1, wall);
    for (std::size_t i = 0; i < net.panels.size(); ++i)
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(end[i].r[k], folded[i].r[k], 1e-9);
}

// A die drawn by hand on 0.5 mm board: a knife loop through the outline's points, and creases.
Net HandDrawn(const std::vector<Vec2>& outline, const std::vector<std::pair<Vec2, Vec2>>& creases) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    d.m_fThickness = 0.5f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        d.AddLineToBottom(K, a.x, a.y, b.x, b.y);
    }
    for (auto [a, b] : creases) d.AddLineToBottom(C, a.x, a.y, b.x, b.y);
    return fold::BuildNet(d, doc::layer::Bottom);
}

// The folded extent of the net's own piece.
Extent Folded(const Net& net) {
    return PieceExtent(net, fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base), net.base);
}

// A die drawn by hand: a bottom with its two end walls, on one long edge a lid as deep as the
// bottom is wide, on the other a front flap with a tab. Its box is the walls' height: the lid
// closes it and is no wall, and the bottom, lid, flap and tab in a row are no tube's walls.
TEST(Pieces, AHandDrawnDieStandsAsHighAsItsWallsNotItsLid) {
    const std::vector<Vec2> outline = {
        {0, -75},   {60, -75},  {80, -95},  {120, -95}, {140, -75}, {200, -75}, {200, 0}, {240, 0},
        {240, 150}, {200, 150}, {200, 298}, {0, 298},   {0, 150},   {-40, 150}, {-40, 0}, {0, 0}};
    const Net net = HandDrawn(outline, {{{0, 0}, {0, 150}},
                                        {{200, 0}, {200, 150}},
                                        {{0, 150}, {200, 150}},
                                        {{0, 0}, {200, 0}},
                                        {{60, -75}, {140, -75}}});
    ASSERT_EQ(net.problem, NetProblem::None) << net.fault.text;
    ASSERT_EQ(net.panels.size(), 6u);
    const Extent e = Folded(net);
    EXPECT_NEAR(e.hi[2] - e.lo[2], 40.5, 2);
}

// A die drawn by hand: a card with a bottom set into it by a U-shaped crease round three of the
// bottom's sides, a flap on its fourth out past the card's edge. No board turns about a crease
// bent back on itself: the card is no wall, and the box stands as high as the flap.
TEST(Pieces, ACreaseBentRoundTheBottomStandsNoWall) {
    const std::vector<Vec2> outline = {{-160, 0},  {160, 0},    {160, 220},  {100, 220},
                                       {100, 270}, {-100, 270}, {-100, 220}, {-160, 220}};
    const Net net = HandDrawn(outline, {{{100, 220}, {100, 70}},
                                        {{100, 70}, {-100, 70}},
                                        {{-100, 70}, {-100, 220}},
                                        {{-100, 220}, {100, 220}}});
    ASSERT_EQ(net.problem, NetProblem::None) << net.fault.text;
    ASSERT_EQ(net.panels.size(), 3u);
    const Extent e = Folded(net);
    EXPECT_NEAR(e.hi[2] - e.lo[2], 50.5, 1);
}

// A die drawn by hand: a bottom 100 wide with a roll of five panels on each long edge. Where the
// rolls' second panels are wider together than the bottom, their tubes would not lie side by
// side on it: they stand beside it, and the box is as wide as the bottom and both rolls; where
// they fit (a sleeve's halves), they roll up on it.
TEST(Pieces, RollsWiderTogetherThanTheBottomStandBesideIt) {
    const struct { double second, wide; } cases[] = {{60, 220}, {45, 101}};
    for (const auto& c : cases) {
        const double roll[] = {80, c.second, 80, c.second - 2, 78};
        std::vector<double> at{0, 100};
        for (double x = 0, y = 100; double w : roll) at.push_back(x -= w), at.push_back(y += w);
        std::sort(at.begin(), at.end());
        std::vector<std::pair<Vec2, Vec2>> creases;
        for (std::size_t i = 1; i + 1 < at.size(); ++i)
            creases.push_back({{at[i], 0}, {at[i], 200}});
        const Net net = HandDrawn(
            {{at.front(), 0}, {at.back(), 0}, {at.back(), 200}, {at.front(), 200}}, creases);
        ASSERT_EQ(net.problem, NetProblem::None) << net.fault.text;
        ASSERT_EQ(net.panels.size(), 11u);
        const Extent e = Folded(net);
        EXPECT_NEAR(e.hi[0] - e.lo[0], c.wide, 4) << c.second;
        EXPECT_NEAR(e.hi[2] - e.lo[2], 80, 4) << c.second;
    }
}

}  // namespace
