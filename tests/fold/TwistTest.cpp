#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fold/Fold.h"
#include "fold/Twist.h"
#include "tests/fold/FoldChecks.h"

namespace {

using namespace foldtest;
using fold::Vec2;
using fold::Vec3;

// A glued tube of n walls L wide and H high standing side by side along x (the glue flap, G
// wide, left of the first), twisted shut at the top: over each wall a flap as deep as the
// polygon's apothem, its corner over the wall's left crease cut off by a crease rising at half
// the polygon's interior angle; the triangle left of that crease is a web, hinged on its left
// by a perforation to the flap before it (to a glue piece G wide over the glue flap for the
// first web). Every hinge at 90.
struct Twisted {
    fold::Net net;
    int n = 0;
    std::vector<int> walls, flaps, webs;
    int glue = -1, gluePiece = -1;
    std::vector<std::size_t> creases, rims, diagonals, perforations;
};

Twisted TwistedTube(int n, double L = 100, double H = 150, double G = 15) {
    Twisted t;
    t.n = n;
    const double half = (180 - 360.0 / n) / 2 * std::numbers::pi / 180;
    const double d = L / 2 * std::tan(half);
    auto add = [&](fold::Panel p) {
        t.net.panels.push_back(std::move(p));
        return static_cast<int>(t.net.panels.size()) - 1;
    };
    auto hinge = [&](int a, int b, Vec2 p, Vec2 q) {
        t.net.hinges.push_back({a, b, p, q});
        return t.net.hinges.size() - 1;
    };
    for (int i = 0; i < n; ++i) t.walls.push_back(add(Rect(i * L, 0, (i + 1) * L, H)));
    t.glue = add(Rect(-G, 0, 0, H));
    t.gluePiece = add(Rect(-G, H, 0, H + d));
    for (int i = 0; i < n; ++i) {
        const double x = i * L;
        t.flaps.push_back(
            add(fold::MakePanel({{x, H}, {x + L, H}, {x + L, H + d}, {x + L / 2, H + d}})));
        t.webs.push_back(add(fold::MakePanel({{x, H}, {x + L / 2, H + d}, {x, H + d}})));
    }
    t.creases.push_back(hinge(t.glue, t.walls[0], {0, 0}, {0, H}));
    for (int i = 0; i + 1 < n; ++i)
        t.creases.push_back(hinge(t.walls[i], t.walls[i + 1], {(i + 1) * L, 0}, {(i + 1) * L, H}));
    for (int i = 0; i < n; ++i) {
        const double x = i * L;
        t.rims.push_back(hinge(t.walls[i], t.flaps[i], {x, H}, {x + L, H}));
        t.diagonals.push_back(hinge(t.webs[i], t.flaps[i], {x, H}, {x + L / 2, H + d}));
        t.perforations.push_back(
            hinge(i == 0 ? t.gluePiece : t.flaps[i - 1], t.webs[i], {x, H}, {x, H + d}));
    }
    t.net.base = t.walls[0];
    t.net.thickness = 0.5;
    return t;
}

// Pentagonal, hexagonal and octagonal tubes twist shut: the walls round as the polygon, every
// flap, web and the glue piece parallel to the rim and inside the polygon, every ring met (each
// crease within what its boards give). The webs lie doubled between the flaps they join, each
// flap lapping over the next; the first web and the glue piece, on the glued corner, fold as the
// webs of the corner beside. An odd ring lies in the rim's plane; an even one in layers, flaps
// over and under in turn, each board a whole number of boards out of that plane, at most eight,
// and each board doubled on the one it hangs from turned toward the face of it that it lies on
// (the other way, it would swing round the far face and come home through that board).
TEST(TwistClosures, PolygonalTubesTwistShutAtTheRim) {
    for (int n : {5, 6, 8}) {
        SCOPED_TRACE(n);
        Twisted t = TwistedTube(n);
        ASSERT_TRUE(fold::FoldTwistClosures(t.net));
        const auto& h = t.net.hinges;
        const auto poses = fold::FoldPoses(t.net, fold::AnglesOf(t.net), 1, t.net.base);
        const fold::HingeTree tree = fold::TreeOf(t.net, t.net.base);
        for (std::size_t c : t.creases) EXPECT_NEAR(h[c].angle, 360.0 / n, 1e-9);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(h[t.rims[i]].angle, 90, 1e-6);
            if (n % 2) {
                EXPECT_EQ(h[t.perforations[i]].angle, 180);
                EXPECT_EQ(h[t.diagonals[i]].angle, -180);
                continue;
            }
            for (std::size_t k : {t.perforations[i], t.diagonals[i]}) {
                EXPECT_EQ(std::abs(h[k].angle), 180);
                // The board the crease turns (where the tree turns it) against the one it hangs
                // from: its middle on that board's inside, past that board's own middle, or not.
                const auto child = static_cast<std::size_t>(
                    tree.hinge[static_cast<std::size_t>(h[k].a)] == static_cast<int>(k) ? h[k].a
                                                                                        : h[k].b);
                if (tree.hinge[child] != static_cast<int>(k)) continue;  // a ring's last crease
                const Vec2 c = t.net.panels[child].centroid;
                const Vec3 m = poses[static_cast<std::size_t>(tree.parent[child])].Inverse().Apply(
                    poses[child].Apply({c.x, c.y, -t.net.thickness / 2}));
                EXPECT_EQ(h[k].angle > 0, m.z > -t.net.thickness / 2) << "crease " << k;
            }
        }
        EXPECT_TRUE(Rigid(t.net, poses));
        EXPECT_TRUE(Joined(t.net, poses, 1e-6, true));
        // The tube's axis: along the walls' creases, its middle at the polygon's centre.
        const Vec3 axis = poses[static_cast<std::size_t>(t.walls[0])].Turn({0, 1, 0});
        const double L = 100, H = 150;
        const double apothem = L / 2 / std::tan(std::numbers::pi / n);
        const Vec3 centre = poses[static_cast<std::size_t>(t.walls[0])].Apply(
            {L / 2, H, 0});  // the first wall's rim middle, then in by the apothem
        const Vec3 in = poses[static_cast<std::size_t>(t.walls[0])].Turn({0, 0, 1});
        const Vec3 middle{centre.x + in.x * apothem, centre.y + in.y * apothem,
                          centre.z + in.z * apothem};
        std::vector<int> closure = t.flaps;
        closure.insert(closure.end(), t.webs.begin(), t.webs.end());
        closure.push_back(t.gluePiece);
        for (int p : closure) {
            SCOPED_TRACE(p);
            const auto& pose = poses[static_cast<std::size_t>(p)];
            EXPECT_NEAR(std::abs(fold::Dot(pose.Turn({0, 0, 1}), axis)), 1, 1e-9);
            for (const Vec2& v : t.net.panels[static_cast<std::size_t>(p)].outline) {
                const Vec3 off = fold::Minus(pose.Apply(Flat(v)), middle);
                const double up = fold::Dot(off, axis);
                const double boards = std::abs(up) / t.net.thickness;
                if (n % 2) EXPECT_NEAR(up, 0, 1e-6);            // in the rim's plane
                EXPECT_NEAR(boards, std::round(boards), 1e-6);  // a whole number of boards out
                EXPECT_LE(boards, 8 + 1e-6);
                // Within the polygon: no farther out than its corners.
                const Vec3 across{off.x - axis.x * up, off.y - axis.y * up, off.z - axis.z * up};
                EXPECT_LE(std::sqrt(fold::Dot(across, across)),
                          L / 2 / std::sin(std::numbers::pi / n) + 1e-6);
            }
        }
    }
}

// What a twist is not stays as it was: a corner with no web between its flaps (the flaps of two
// walls that meet in nothing), a flap missing on one wall's rim, a tube whose walls are not alike.
TEST(TwistClosures, OtherTubesAreLeftAlone) {
    auto unchanged = [](fold::Net net) {
        const std::vector<double> before = fold::AnglesOf(net);
        EXPECT_FALSE(fold::FoldTwistClosures(net));
        EXPECT_EQ(fold::AnglesOf(net), before);
    };
    {
        SCOPED_TRACE("no web");
        Twisted t = TwistedTube(6);
        t.net.hinges.erase(t.net.hinges.begin() + static_cast<long>(t.perforations[3]));
        unchanged(t.net);
    }
    {
        SCOPED_TRACE("no flap");
        Twisted t = TwistedTube(6);
        t.net.hinges.erase(t.net.hinges.begin() + static_cast<long>(t.rims[2]));
        unchanged(t.net);
    }
    {
        SCOPED_TRACE("walls unlike");
        Twisted t = TwistedTube(6);
        t.net.panels[static_cast<std::size_t>(t.walls[4])] = Rect(400, 0, 480, 150);
        unchanged(t.net);
    }
}

}  // namespace
