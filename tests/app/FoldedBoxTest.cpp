// The catalogue styles drawn through their dialogs and folded from their dies: measured, not
// looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "FoldAllowances.h"
#include "OutlineSweep.h"
#include "TaperedBox.h"
#include "doc/Records.h"
#include "fold/Fold.h"
#include "fold/Judge.h"
#include "fold/Overlap.h"
#include "models/standard/FefcoModels.h"
#include "tests/fold/FoldChecks.h"

namespace veltrano::sweep {
namespace {

using fold::Vec3;

struct Box {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    void Add(Vec3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // The three sides, longest first.
    std::array<double, 3> Sides() const {
        std::array<double, 3> s{hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
        std::sort(s.begin(), s.end(), std::greater<>());
        return s;
    }
};

// The folded board's box: every panel's inside and outside face placed.
Box Folded(const fold::Net& net, const std::vector<fold::Pose>& poses) {
    Box box;
    for (std::size_t i = 0; i < net.panels.size(); ++i)
        for (const fold::Vec2& v : net.panels[i].outline)
            for (double z : {0.0, -net.thickness}) box.Add(poses[i].Apply({v.x, v.y, z}));
    return box;
}

std::vector<double> Defaults(const fold::Net& net) {
    std::vector<double> a;
    for (const auto& h : net.hinges) a.push_back(h.angle);
    return a;
}
// The default angles before the panels closed over each other were lifted onto each other.
std::vector<double> Unlifted(const fold::Net& net) {
    std::vector<double> a;
    for (const auto& h : net.hinges) a.push_back(h.angle + h.lift);
    return a;
}

// The gap between the free edges of two flaps closing one face of a box: each flap's points
// farthest from its hinge, measured along the first flap's direction away from its hinge.
double FreeEdgeGap(const fold::Net& net, const std::vector<fold::Pose>& poses, int flapA,
                   int hingeA, int flapB, int hingeB) {
    auto farEdge = [&](int flap, int hinge, Vec3& dir) {
        const fold::Hinge& h = net.hinges[static_cast<std::size_t>(hinge)];
        const fold::Panel& p = net.panels[static_cast<std::size_t>(flap)];
        const double len = std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
        // Away from the hinge in the flat, toward the flap's centroid.
        fold::Vec2 n{-(h.q.y - h.p.y) / len, (h.q.x - h.p.x) / len};
        if ((p.centroid.x - h.p.x) * n.x + (p.centroid.y - h.p.y) * n.y < 0) n = {-n.x, -n.y};
        double far = 0;
        for (const auto& v : p.outline)
            far = std::max(far, (v.x - h.p.x) * n.x + (v.y - h.p.y) * n.y);
        dir = poses[static_cast<std::size_t>(flap)].Turn({n.x, n.y, 0});
        const fold::Vec2 mid{(h.p.x + h.q.x) / 2 + n.x * far, (h.p.y + h.q.y) / 2 + n.y * far};
        return poses[static_cast<std::size_t>(flap)].Apply({mid.x, mid.y, 0});
    };
    Vec3 da, db;
    const Vec3 a = farEdge(flapA, hingeA, da), b = farEdge(flapB, hingeB, db);
    return fold::Dot(fold::Minus(b, a), da);
}

// A point of the folded box in a panel's flat frame (z: off its inside face, toward the inside).
Vec3 InPanel(const fold::Pose& pose, Vec3 p) {
    const Vec3 d{p.x - pose.t.x, p.y - pose.t.y, p.z - pose.t.z};
    return {pose.r[0] * d.x + pose.r[3] * d.y + pose.r[6] * d.z,
            pose.r[1] * d.x + pose.r[4] * d.y + pose.r[7] * d.z,
            pose.r[2] * d.x + pose.r[5] * d.y + pose.r[8] * d.z};
}

bool InOutline(const std::vector<fold::Vec2>& ring, fold::Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < ring[j].x + (ring[i].x - ring[j].x) * (p.y - ring[j].y) / (ring[i].y - ring[j].y))
            in = !in;
    return in;
}

// How far inside the outer flap's inside face the inner flap's outside face lies (in the outer
// flap's frame: positive is into the box), on a 2 mm grid over the inner flap, where the outer
// flap covers it (within two boards); empty where the outer flap covers none of it.
std::vector<double> UnderOuter(const fold::Net& net, const std::vector<fold::Pose>& poses,
                               int outer, int inner) {
    const fold::Panel& o = net.panels[static_cast<std::size_t>(outer)];
    const fold::Panel& in = net.panels[static_cast<std::size_t>(inner)];
    const fold::Pose& po = poses[static_cast<std::size_t>(outer)];
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& v : in.outline)
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x),
        y1 = std::max(y1, v.y);
    std::vector<double> out;
    for (double y = y0 + 1; y < y1; y += 2)
        for (double x = x0 + 1; x < x1; x += 2) {
            if (!InOutline(in.outline, {x, y})) continue;
            const Vec3 w = poses[static_cast<std::size_t>(inner)].Apply({x, y, -net.thickness});
            const Vec3 d{w.x - po.t.x, w.y - po.t.y, w.z - po.t.z};
            const Vec3 q{po.r[0] * d.x + po.r[3] * d.y + po.r[6] * d.z,
                         po.r[1] * d.x + po.r[4] * d.y + po.r[7] * d.z,
                         po.r[2] * d.x + po.r[5] * d.y + po.r[8] * d.z};
            if (std::abs(q.z) > 2 * net.thickness || !InOutline(o.outline, {q.x, q.y})) continue;
            out.push_back(q.z);
        }
    return out;
}

// The panels that slant across the folded box: a box's faces are square to its base (the
// normal of each along one of the base's edges, across it or up: a hexagonal tube's walls stand
// on its lid's edges), so a flap stood up on a diagonal crease is one.
// With a turn below 90 (an octagonal tube's 45), a normal square to one of those directions
// and a whole number of turns round it is none either.
std::vector<int> Slanting(const fold::Net& net, const std::vector<fold::Pose>& poses,
                          double turn = 90) {
    // The base's edges at least a quarter as long as its longest: a rectangle's two directions,
    // a hexagon's three.
    const auto& rim = net.panels[static_cast<std::size_t>(net.base)].outline;
    double longest = 0;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const fold::Vec2 p = rim[i], q = rim[(i + 1) % rim.size()];
        longest = std::max(longest, std::hypot(q.x - p.x, q.y - p.y));
    }
    std::vector<fold::Vec2> edges;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const fold::Vec2 p = rim[i], q = rim[(i + 1) % rim.size()];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        if (len >= longest / 4) edges.push_back({(q.x - p.x) / len, (q.y - p.y) / len});
    }
    // Square to the base: its normal within a degree of the base's, or of an edge's or the line
    // across it in the base's plane.
    auto square = [&](Vec3 n) {
        double most = std::abs(n.z);
        for (const fold::Vec2& u : edges)
            most =
                std::max({most, std::abs(n.x * u.x + n.y * u.y), std::abs(n.y * u.x - n.x * u.y)});
        return most >= std::cos(std::numbers::pi / 180);
    };
    // Round an axis in the base's plane (an edge's direction or the line across it), a whole
    // number of turns from up.
    auto round = [&](Vec3 n) {
        if (turn >= 90) return false;
        for (const fold::Vec2& e : edges)
            for (const fold::Vec2 u : {e, fold::Vec2{-e.y, e.x}}) {
                if (std::abs(n.x * u.x + n.y * u.y) > std::sin(std::numbers::pi / 180)) continue;
                const double at = std::atan2(n.y * u.x - n.x * u.y, n.z) * 180 / std::numbers::pi;
                if (std::abs(at / turn - std::round(at / turn)) * turn <= 1) return true;
            }
        return false;
    };
    std::vector<int> out;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (net.panels[i].gable) continue;  // a gable's roof and gussets slant by nature
        const Vec3 n = poses[i].Turn({0, 0, 1});
        if (!square(n) && !round(n)) out.push_back(static_cast<int>(i));
    }
    return out;
}

// FEFCO 0201 at 300 x 200 x 150 on each board of the dialog, every hinge at its default.
TEST(FoldedBox, RegularSlottedCaseOnEveryBoard) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0201");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const std::vector<std::string> boards = rig.Boards(style);
    ASSERT_FALSE(boards.empty());
    for (std::size_t b = 0; b < boards.size(); ++b) {
        SCOPED_TRACE(boards[b]);
        const Size size{300, 200, 150, static_cast<int>(b), -1, 0};
        ASSERT_TRUE(rig.Draw(style, &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const double t = net.thickness;
        EXPECT_EQ(t, static_cast<double>(rig.drawing->m_fThickness));
        // Four walls, a glue flap, four flaps at each end.
        EXPECT_EQ(net.panels.size(), 13u);
        EXPECT_EQ(net.hinges.size(), 12u);
        const auto poses = fold::FoldPoses(net, Defaults(net), 1, net.base);
        EXPECT_TRUE(foldtest::Rigid(net, poses, 1e-6));
        EXPECT_TRUE(foldtest::Joined(net, poses, 1e-6, true));
        EXPECT_TRUE(fold::BoardCrossings(net, poses, fold::CrossingTolerance(net)).empty());

        // The box's outside within a board of the outer size the dialog shows: a wall each
        // side, two flaps over each other at each end; every wall square, none leaning over the
        // glue flap, no flap tenting. (A rigid board folded at its inside face stands wholly
        // outside its creases; the die spans its walls' creases L + T, on C, EB and BC a
        // millimetre more, which the box keeps.)
        models::standard::FefcoDimensions dims;
        dims.L = 300, dims.W = 200, dims.H = 150;
        dims.Thickness = rig.drawing->m_fThickness;
        models::standard::ComputeOuterDimensions("0201", dims);
        std::array<double, 3> box{dims.OuterL, dims.OuterW, dims.OuterH};
        std::sort(box.begin(), box.end(), std::greater<>());
        const auto sides = Folded(net, poses).Sides();
        const double slack = t > 3 ? 1 : 0;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(sides[k], box[k], t + (k < 2 ? slack : 0) + 1e-6) << "side " << k;
        for (const fold::Hinge& h : net.hinges) EXPECT_EQ(h.lift, 0);
        EXPECT_TRUE(Slanting(net, poses).empty());

        // The glue flap (the one panel on a single crease across the blank) lies flat inside the
        // wall it is glued to: parallel to it, its outside face on the wall's inside face
        // everywhere, within the wall; gone in by the wall's board, its crease giving.
        int glue = -1, glueHinge = -1;
        for (std::size_t i = 0; i < net.panels.size(); ++i) {
            std::vector<int> own;
            for (std::size_t h = 0; h < net.hinges.size(); ++h)
                if (net.hinges[h].a == static_cast<int>(i) ||
                    net.hinges[h].b == static_cast<int>(i))
                    own.push_back(static_cast<int>(h));
            const fold::Hinge& h = net.hinges[static_cast<std::size_t>(own.front())];
            if (own.size() == 1 && std::abs(h.q.x - h.p.x) < 1e-6)
                glue = static_cast<int>(i), glueHinge = own.front();
        }
        ASSERT_GE(glue, 0);
        const fold::Pose& flap = poses[static_cast<std::size_t>(glue)];
        int wall = -1;
        for (std::size_t i = 0; i < net.panels.size(); ++i) {
            if (static_cast<int>(i) == glue ||
                Dot(poses[i].Turn({0, 0, 1}), flap.Turn({0, 0, 1})) < 1 - 1e-12)
                continue;
            const auto& g = net.panels[static_cast<std::size_t>(glue)];
            const Vec3 middle = InPanel(poses[i], flap.Apply({g.centroid.x, g.centroid.y, -t}));
            bool on = InOutline(net.panels[i].outline, {middle.x, middle.y});
            for (const fold::Vec2& v : g.outline)
                on = on && std::abs(InPanel(poses[i], flap.Apply({v.x, v.y, -t})).z) < 1e-6;
            if (on) wall = static_cast<int>(i);
        }
        ASSERT_GE(wall, 0) << "the glue flap lies on no wall";
        EXPECT_NEAR(net.hinges[static_cast<std::size_t>(glueHinge)].rise, -t, 1e-9);
        for (const fold::Hinge& h : net.hinges)  // the creases between the walls
            if (std::abs(h.q.x - h.p.x) < 1e-6 &&
                static_cast<int>(&h - net.hinges.data()) != glueHinge) {
                EXPECT_EQ(h.rise, 0);
            }

        // The outer flaps: those on the base wall and on the wall facing it, each pair closing
        // one end; their free edges meet.
        const Vec3 baseUp = poses[static_cast<std::size_t>(net.base)].Turn({0, 0, 1});
        int facing = -1;
        for (std::size_t i = 0; i < net.panels.size(); ++i)
            if (Dot(poses[i].Turn({0, 0, 1}), baseUp) < -0.999 &&
                net.panels[i].area > 0.9 * net.panels[static_cast<std::size_t>(net.base)].area)
                facing = static_cast<int>(i);
        ASSERT_GE(facing, 0);
        struct Flap {
            int panel, hinge;
            Vec3 at;
        };
        auto flapsOf = [&](int wall) {
            std::vector<Flap> flaps;
            for (std::size_t h = 0; h < net.hinges.size(); ++h) {
                const fold::Hinge& hinge = net.hinges[h];
                if (hinge.a != wall && hinge.b != wall) continue;
                const int other = hinge.a == wall ? hinge.b : hinge.a;
                // The blank's walls stand side by side along x, the flaps above and below.
                if (std::abs(hinge.q.y - hinge.p.y) > 1e-6) continue;
                const auto& c = net.panels[static_cast<std::size_t>(other)].centroid;
                const Vec3 mid = poses[static_cast<std::size_t>(other)].Apply({c.x, c.y, 0});
                flaps.push_back({other, static_cast<int>(h), mid});
            }
            return flaps;
        };
        const auto mine = flapsOf(net.base), theirs = flapsOf(facing);
        ASSERT_EQ(mine.size(), 2u);
        ASSERT_EQ(theirs.size(), 2u);
        for (const Flap& f : mine) {
            const Flap& g = foldtest::Dist(f.at, theirs[0].at) < foldtest::Dist(f.at, theirs[1].at)
                                ? theirs[0]
                                : theirs[1];
            const double gap = FreeEdgeGap(net, poses, f.panel, f.hinge, g.panel, g.hinge);
            EXPECT_GE(gap, -1e-6);
            EXPECT_LE(gap, 1.0);
        }

        // The inner flaps lie under the outer ones: where they overlap, the outside face of the
        // inner flap is no farther out than the inside face of the outer one.
        const double baseY = net.panels[static_cast<std::size_t>(net.base)].centroid.y;
        std::vector<std::pair<int, int>> outer, inner;  // (flap, hinge)
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const fold::Hinge& hinge = net.hinges[h];
            if (std::abs(hinge.q.y - hinge.p.y) > 1e-6) continue;
            auto off = [&](int p) {
                return std::abs(net.panels[static_cast<std::size_t>(p)].centroid.y - baseY);
            };
            const int flap = off(hinge.a) > off(hinge.b) ? hinge.a : hinge.b;
            const int wall = flap == hinge.a ? hinge.b : hinge.a;
            (wall == net.base || wall == facing ? outer : inner)
                .emplace_back(flap, static_cast<int>(h));
        }
        ASSERT_EQ(outer.size(), 4u);
        ASSERT_EQ(inner.size(), 4u);
        int under = 0;
        for (const auto& [o, oh] : outer)
            for (const auto& [i, ih] : inner) {
                const auto depth = UnderOuter(net, poses, o, i);
                if (depth.empty()) continue;
                ++under;
                EXPECT_GE(*std::min_element(depth.begin(), depth.end()), -1e-6)
                    << "outer " << o << " inner " << i;
            }
        EXPECT_EQ(under, 8);  // each outer flap over both inner flaps of its end
    }
}

// Thirty styles of the four catalogues at the sizes a designer starts from, every hinge at its
// default: each folds rigidly, and its folded box, side by side with L x W x H (both longest
// first), is no smaller than it and at most the row's allowance larger (the walls' and flaps'
// board, the crease allowances the style draws, the flaps that stand past the box). Where the
// style has an allowance in FoldAllowances.h, that gives its box and how far past it it stands.
// Hexagonal tubes twisted shut (ECMA C10.40.55.90, C10.40.90.90 at both ends), their flaps
// lapping round the hexagon with each corner's web doubled between two of them: laid in layers,
// flaps over and under in turn, no two boards share a place, every crease within its give, at the
// start size and at a larger one on a thicker board.
// Folds both twisted tops at the start size and at a larger one on a thicker board, and hands
// each folded net to check.
template <class Check>
void FoldEachTwistedTop(Check check) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"C10.40.55.90", "C10.40.90.90"}) {
        const auto at = std::find(styles.begin(), styles.end(), name);
        ASSERT_NE(at, styles.end());
        for (const Size& size :
             {Size{120, 40, 160, -1, -1, 0.5}, Size{178, 59, 206, -1, -1, 0.8}}) {
            SCOPED_TRACE(std::string(name) + " at L " + std::to_string(size.L));
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            check(net, fold::FoldPoses(net, Defaults(net), 1, net.base), size);
        }
    }
}

TEST(FoldedBox, TwistedTopsLayTheirFlapsInLayers) {
    FoldEachTwistedTop([](const fold::Net& net, const auto& poses, const Size& size) {
        EXPECT_TRUE(fold::BoardCrossings(net, poses, fold::CrossingTolerance(net)).empty());
        EXPECT_TRUE(foldtest::Joined(net, poses, 0.05, true));
        // The layers stand out of the rims by no more than eight boards a top.
        const auto sides = Folded(net, poses).Sides();
        EXPECT_LE(sides[2], size.H + 16 * net.thickness + 2);
    });
}

// A board doubled on the one it hangs from (a web on its flap, a glue piece on its web) stands the
// same turned half a turn either way, but only turned toward the face it lies on does it come
// home without passing through that board: the glued corner's web, laid under the first flap,
// was turned round the flap's outside, and its glue piece turned onto the web's face against the
// flap, so that on the way the piece came through the flap by two to three boards.
TEST(FoldedBox, ATwistedTopsDoubledBoardsTurnTowardTheFacesTheyLieOn) {
    FoldEachTwistedTop([](const fold::Net& net, const auto& poses, const Size&) {
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const double t = net.thickness;
        int doubled = 0;
        for (std::size_t i = 0; i < net.panels.size(); ++i) {
            if (tree.hinge[i] < 0) continue;
            const fold::Hinge& h = net.hinges[static_cast<std::size_t>(tree.hinge[i])];
            if (std::abs(h.angle) != 180) continue;
            ++doubled;
            // The board's middle in the frame of the board it hangs from: on its inside (+z)
            // past that board's own middle, or on its outside.
            const fold::Vec2 c = net.panels[i].centroid;
            const fold::Vec3 m = poses[static_cast<std::size_t>(tree.parent[i])].Inverse().Apply(
                poses[i].Apply({c.x, c.y, -t / 2}));
            EXPECT_EQ(h.angle > 0, m.z > -t / 2)
                << "panel " << i << " turned " << h.angle << " onto panel " << tree.parent[i]
                << ", its middle " << m.z / t << " boards off that board's inside face";
        }
        EXPECT_GE(doubled, 6);  // a web at each corner
    });
}

// At the glued corner of those tops the first flap carries a web and, on the web's far crease,
// the glue piece glued on the last flap. Laid in under that flap (as a glue flap goes in under
// its wall), the piece and its web wrapped round the flap's edge, and closing the first flap
// passed the piece through it by four to five boards. On the flap's outside, between it and the
// web, as the layers lay it: every board the piece lies on, but its web and the first flap, lies
// inside it.
TEST(FoldedBox, ATwistedTopsGluePieceLiesOnItsFlapsOutside) {
    FoldEachTwistedTop([](const fold::Net& net, const auto& poses, const Size&) {
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const double t = net.thickness;
        // The glue piece: one perforated crease, to a web of two creases whose other panel
        // (the first flap) hangs from a wall; the top's (the bottom of C10.40.90.90 glues its
        // piece on a web instead).
        int glue = -1;
        for (std::size_t i = 0; i < net.panels.size() && glue < 0; ++i) {
            const int web = tree.parent[i];
            if (tree.hinge[i] < 0 || web < 0 ||
                !net.hinges[static_cast<std::size_t>(tree.hinge[i])].perforated)
                continue;
            int creases = 0;
            for (const fold::Hinge& h : net.hinges)
                creases += (h.a == static_cast<int>(i) || h.b == static_cast<int>(i)) ? 1 : 0;
            int webCreases = 0;
            for (const fold::Hinge& h : net.hinges) webCreases += (h.a == web || h.b == web);
            const int flap = tree.parent[static_cast<std::size_t>(web)];
            if (creases == 1 && webCreases == 2 && flap >= 0 && net.panels[i].centroid.y > 0)
                glue = static_cast<int>(i);
        }
        ASSERT_GE(glue, 0);
        const auto g = static_cast<std::size_t>(glue);
        const int web = tree.parent[g];
        const int flap = tree.parent[static_cast<std::size_t>(web)];
        const fold::Vec3 out = fold::Minus({}, poses[g].Turn({0, 0, 1}));
        const fold::Vec3 c =
            poses[g].Apply({net.panels[g].centroid.x, net.panels[g].centroid.y, 0});
        int under = 0;
        for (std::size_t i = 0; i < net.panels.size(); ++i) {
            const int p = static_cast<int>(i);
            if (p == glue || p == web || p == flap) continue;
            if (std::abs(fold::Dot(poses[i].Turn({0, 0, 1}), out)) < 0.999) continue;
            const fold::Vec3 local = poses[i].Inverse().Apply(c);
            if (std::abs(local.z) > 4 * t ||
                !fold::InsideRing(net.panels[i].outline, {local.x, local.y}))
                continue;
            ++under;
            EXPECT_LT(fold::Dot(fold::Minus(poses[i].Apply({local.x, local.y, 0}), c), out),
                      0.5 * t)
                << "panel " << p << " lies over glue piece " << glue;
        }
        EXPECT_GE(under, 1);  // the last flap
    });
}

TEST(FoldedBox, CatalogueStylesFoldToTheirBox) {
    struct Row {
        const Catalogue& (*catalogue)();
        const char* style;
        Size size;
        // mm the folded box may be larger than L x W x H, side by side (at least the style's
        // allowance)
        double over;
        double lengths = 1, widths = 1;  // the cells the box holds along L and W
        // The box it stands as where L x W x H do not give it (a hexagon's, L its side), any order.
        std::array<double, 3> box{};
        double turn = 90;  // walls stand square at whole numbers of this round the base's axes
        double above = 0;  // mm a gable top (roof and fin) or a handle stands above H
        // A tapered tube: its box is its frustum's extents (max(L, L2) x max(W, W2) x H, the
        // drawing's sizes), measured along its axis, and its walls lean as the frustum's.
        bool tapered = false;
        double shares = -1;  // mm2 of board the folded panels may share at most (below 0: any)
    };
    const Size fefco{300, 200, 150, 0, -1, 0}, ecma{120, 40, 160, -1, -1, 0};
    const Size ecmaDeep{120, 60, 160, -1, -1, 0};
    const Size corrugated{300, 200, 150, -1, -1, 0}, folding{200, 150, 50, -1, -1, 0};
    const Size long600{600, 100, 100, 0, -1, 0};
    const Size carrier250{250, 30, 60, -1, -1, 0}, carrier150{150, 30, 60, -1, -1, 0};
    const Size low30{200, 100, 30, -1, -1, 0};
    const Row rows[] = {
        {FefcoCatalogue, "0201", fefco, 8},
        // Their flap creases stop a few hundredths short of the slots' round ends.
        {FefcoCatalogue, "0203", fefco, 8},
        {FefcoCatalogue, "0206", fefco, 8},
        {FefcoCatalogue, "0427", fefco, 20},
        // A wall or flap of each left standing past the box at 90: folded the way that closes it.
        {FefcoCatalogue, "0425", fefco, 12},
        {FefcoCatalogue, "0432", fefco, 10},
        // Its stacked flaps rise out over the boards they would otherwise go in through.
        {FefcoCatalogue, "0433", fefco, 10.5},
        {FefcoCatalogue, "0435", fefco, 10},
        // Webbed corners: the diagonal creases flat, so each web stands in its wall.
        {FefcoCatalogue, "0303", fefco, 8},
        {FefcoCatalogue, "0450", fefco, 8},
        // Its tray's webs, left standing across the corners on their diagonals by the rings'
        // closing, are laid flat: one half doubled onto a wall, the other square on the next.
        {FefcoCatalogue, "0323", fefco, 12},
        // Glued octagonal tubes folded round: L across the octagon's flats both ways.
        {FefcoCatalogue, "0350", fefco, 8},
        {FefcoCatalogue, "0351", fefco, 8},
        // A wall's corner triangles on diagonal creases lie flat in their wall.
        {FefcoCatalogue, "0304 v1", fefco, 8},
        {FefcoCatalogue, "0451", fefco, 8},
        // Each web doubled flat against its wall: its halves' creases half a millimetre apart
        // leave a gap that no rigid fold closes, within the board's give.
        {FefcoCatalogue, "0309", fefco, 5},
        // The webs between the end flaps lie doubled flat on both flaps they join: each turned
        // to where the closed flaps put its far crease, then the rings closed from there.
        {FefcoCatalogue, "0226", fefco, 6},
        // Its linings double onto the walls, and so do the corner flaps' creases that carry the
        // wall-to-lining crease on: each lining's flaps fold outward to lie on its wall's.
        {FefcoCatalogue, "0456", {300, 200, 100, 0, -1, 0}, 8},
        // The slotted, telescope and folder styles the survey finds standing at their defaults
        // as drawn (tests/app/FoldSurveyTest.cpp).
        {FefcoCatalogue, "0200", fefco, 4},
        {FefcoCatalogue, "0200 2pcs", fefco, 4},
        {FefcoCatalogue, "0201 2pcs", fefco, 6},
        {FefcoCatalogue, "0202", fefco, 6},
        {FefcoCatalogue, "0202 2pcs", fefco, 6},
        {FefcoCatalogue, "0203 2pcs", fefco, 6},
        {FefcoCatalogue, "0204", fefco, 6},
        {FefcoCatalogue, "0204 2pcs", fefco, 6},
        {FefcoCatalogue, "0206 2pcs", fefco, 6},
        {FefcoCatalogue, "0209", fefco, 6},
        {FefcoCatalogue, "0209 2pcs", fefco, 6},
        {FefcoCatalogue, "0210", fefco, 6},
        {FefcoCatalogue, "0210 v2", fefco, 6},
        {FefcoCatalogue, "0210 v3", fefco, 6},
        {FefcoCatalogue, "0211", fefco, 6},
        {FefcoCatalogue, "0212", fefco, 6},
        {FefcoCatalogue, "0212 v2", fefco, 6},
        {FefcoCatalogue, "0215", fefco, 6},
        {FefcoCatalogue, "0215 v2", fefco, 6},
        {FefcoCatalogue, "0215 v3", fefco, 6},
        {FefcoCatalogue, "0216", fefco, 6},
        {FefcoCatalogue, "0217", fefco, 6},
        {FefcoCatalogue, "0221", fefco, 4},
        {FefcoCatalogue, "0225", fefco, 7},  // a stack risen out, as 0433
        {FefcoCatalogue, "0230", fefco, 6},
        {FefcoCatalogue, "0231", fefco, 6},
        // Partition flaps, 3 x 2 cells: each lower flap's strips stand on straight from its
        // partition crease as one wall (laid flat they would lie in the other side's flap).
        {FefcoCatalogue, "0207", fefco, 6},
        {FefcoCatalogue, "0208", fefco, 6},
        {FefcoCatalogue, "0300", fefco, 6},
        {FefcoCatalogue, "0301", fefco, 6},
        {FefcoCatalogue, "0302", fefco, 5},
        {FefcoCatalogue, "0304 v2", fefco, 6},
        {FefcoCatalogue, "0307", fefco, 6},
        {FefcoCatalogue, "0310", fefco, 4},
        {FefcoCatalogue, "0312", fefco, 4},
        {FefcoCatalogue, "0313", fefco, 6},
        {FefcoCatalogue, "0314", fefco, 4},
        {FefcoCatalogue, "0320", fefco, 4},
        {FefcoCatalogue, "0321", fefco, 4},
        // Its closing end three boards deep: the inner flaps under the outer ones over each other.
        {FefcoCatalogue, "0321 v2", fefco, 5},
        {FefcoCatalogue, "0330", fefco, 9},
        {FefcoCatalogue, "0331", fefco, 9},
        {FefcoCatalogue, "0401", fefco, 5},
        {FefcoCatalogue, "0402", fefco, 5},
        {FefcoCatalogue, "0404", fefco, 5},
        {FefcoCatalogue, "0406", fefco, 6},
        {FefcoCatalogue, "0409", fefco, 7},
        {FefcoCatalogue, "0410", fefco, 7},
        {FefcoCatalogue, "0410 v2", fefco, 7},
        {FefcoCatalogue, "0411", fefco, 7},
        {FefcoCatalogue, "0412", fefco, 6},
        {FefcoCatalogue, "0413", fefco, 7},
        {FefcoCatalogue, "0415", fefco, 6},
        {FefcoCatalogue, "0416", {300, 200, 100, 0, -1, 0}, 7},
        {FefcoCatalogue, "0418", fefco, 11.5},  // a stack risen out, as 0433
        {FefcoCatalogue, "0420", fefco, 6},
        {FefcoCatalogue, "0421", fefco, 9},
        {FefcoCatalogue, "0422", fefco, 9},
        {FefcoCatalogue, "0423", fefco, 9},
        {FefcoCatalogue, "0426", fefco, 9},
        {FefcoCatalogue, "0427 v2", fefco, 12},
        {FefcoCatalogue, "0429", fefco, 11},
        {FefcoCatalogue, "0431", fefco, 9},
        {FefcoCatalogue, "0443", fefco, 7},
        {FefcoCatalogue, "0444", fefco, 7},
        {FefcoCatalogue, "0452", fefco, 6},
        {FefcoCatalogue, "0453", fefco, 6},
        {FefcoCatalogue, "0457", fefco, 6},
        {FefcoCatalogue, "0458", fefco, 5},
        {FefcoCatalogue, "0460", fefco, 7},
        {FefcoCatalogue, "0469", fefco, 13.5},  // a stack risen out, as 0433
        {FefcoCatalogue, "0470", fefco, 9},
        {FefcoCatalogue, "0471", fefco, 11},
        // Their die stands them past their box (hollow end walls, tongues above H): by their
        // allowance.
        {FefcoCatalogue, "0403", fefco, 0},
        {FefcoCatalogue, "0436", fefco, 6},
        {EcmaCatalogue, "A01.01.00.00", ecma, 3},
        // Double walls: each inner wall folded 180 onto its wall, its locking tab into the box.
        {EcmaCatalogue, "B10.02.00.00 SelfLockingTray", ecma, 3},
        // Webbed corners under the inner walls: each corner flap closes on the wall it lines.
        {EcmaCatalogue, "B10.04.00.00", ecma, 3},
        {EcmaCatalogue, "B11.02.00.00 ShirtboxStyleTray", ecma, 3},
        {EcmaCatalogue, "A20.20.01.01 AeroplaneTuckEnd", ecma, 3},
        {EcmaCatalogue, "A20.20.01.03 InvertedReversedTuckEnd", ecma, 3},
        {EcmaCatalogue, "A20.20.03.01 ReversedTuckEnd", ecma, 3},
        // Its webbed corners close a ring of creases: folded to meet, not at 90.
        // Its tamper-evident overlaps lie over the outside of their lids, a board past them.
        {EcmaCatalogue, "A20.20.01.01 v2 Pharmacy", ecma, 4},
        {EcmaCatalogue, "A55.01.01.00 OpenEndSnapLockBase", ecma, 3},
        {EcmaCatalogue, "A55.20.01.01 TuckToFrontSnapLockBase", ecma, 3},
        {EcmaCatalogue, "A60.01.00.00 OpenEndCrashLockBase", ecma, 3},
        // The glued corners of the crash-lock flaps lie flat in the closed base.
        {EcmaCatalogue, "A60.20.00.01 TuckToFrontCrashLockBase", ecma, 3},
        {EcmaCatalogue, "A60.10.00.03 SquareFlapSkilletCrashLockBase", ecma, 3},
        {EcmaCatalogue, "A60.40.00.03 SideTuckCrashLockBase", ecma, 3},
        // Each web doubled flat inside its end wall, the lid's crease half a millimetre above the
        // dust flap's: closed within the board's give.
        {EcmaCatalogue, "A55.99.01.03 WebbedTuckSnapLockBase", ecma, 3},
        {EcmaCatalogue, "A60.99.00.03 WebbedTuckCrashLockBase", ecma, 3},
        // The tuck-end, snap- and crash-lock and tray styles the survey finds standing; those
        // whose handle, display panel or tuck flap needs a deeper carton at 120 x 60 x 160.
        {EcmaCatalogue, "A20.20.01.01 v3 Cosmetics", ecma, 3},
        {EcmaCatalogue, "A20.20.01.01 v4 Stand", ecma, 4},
        // So too the other tamper-evident tuck ends' overlaps.
        {EcmaCatalogue, "A20.20.01.03 v2 Pharmacy", ecma, 4},
        {EcmaCatalogue, "A20.20.01.03 v3 Cosmetics", ecma, 3},
        {EcmaCatalogue, "A20.20.01.03 v4 Stand", ecma, 4},
        {EcmaCatalogue, "A20.20.03.01 v2 Pharmacy", ecma, 4},
        {EcmaCatalogue, "A20.20.03.01 v3 Cosmetics", ecma, 3},
        {EcmaCatalogue, "A20.20.03.01 v4 Stand", ecma, 4},
        {EcmaCatalogue, "A20.20.03.03 SamePanelTuck", ecma, 3},
        {EcmaCatalogue, "A20.20.03.03 v2 Pharmacy", ecma, 4},
        {EcmaCatalogue, "A20.20.03.03 v3 Cosmetics", ecma, 3},
        {EcmaCatalogue, "A20.20.03.03 v4 Stand", ecma, 4},
        {EcmaCatalogue, "A20.20.04.04 AeroplaneTuckEnd v2", ecma, 3},
        // A hanging header stands its first panel above its wall, W2 (the dialog's W) high.
        {EcmaCatalogue, "A20.21.01.01", ecmaDeep, 3, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A20.21.01.01 v4 Stand", ecmaDeep, 4, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A20.21.01.03", ecmaDeep, 3, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A20.21.01.03 v4 Stand", ecmaDeep, 4, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A20.21.03.01", ecmaDeep, 3, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A20.21.03.01 v4 Stand", ecmaDeep, 4, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A20.21.03.03", ecmaDeep, 3, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A20.21.03.03 v4 Stand", ecmaDeep, 4, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A55.10.01.03 SquareFlapSkilletSnapLockBase", ecma, 3},
        {EcmaCatalogue, "A55.20.01.01 v3 Cosmetics", ecma, 3},
        {EcmaCatalogue, "A55.20.01.01 CarrierSnapLockBase", ecmaDeep, 3},
        {EcmaCatalogue, "A55.20.01.01 DisplayOuterSnapLockBase", ecmaDeep, 3},
        {EcmaCatalogue, "A55.20.01.03 TuckToBackSnapLockBase", ecma, 3},
        {EcmaCatalogue, "A55.20.01.03 v3 Cosmetics", ecma, 3},
        {EcmaCatalogue, "A55.20.01.04 TuckToFrontSnapLockBase v2", ecma, 3},
        // Its handle stands above the box (83 mm at 120 x 60 x 160), leaning in to meet over the
        // middle, the grips upright face to face.
        {EcmaCatalogue, "A55.20.01.04 CarrierSnapLockBase", ecmaDeep, 3, 1, 1, {}, 90, 82},
        {EcmaCatalogue, "A55.21.01.01", ecmaDeep, 3, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A55.21.01.03", ecmaDeep, 3, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A55.40.01.03 SideTuckSnapLockBase", ecma, 3},
        // Gable tops: the roofs lean in to meet (20 mm of rise), the fin (18 mm) stands upright
        // above the ridge, the side gussets doubled under the roofs; only the top slants.
        {EcmaCatalogue, "A01.70.00.00", ecma, 3, 1, 1, {}, 90, 38},
        {EcmaCatalogue, "A55.70.01.00", ecma, 3, 1, 1, {}, 90, 38},
        // A fin on one roof alone (the other's far edge bare): the roofs lean in as far as the
        // shallower reaches, the fin's roof a board's seat deeper. Drawn afresh, the dialog holds
        // its L2 and W2 at 0 (after A55.70.01.00 they were 90 x 30): the top stands 39 above H.
        {EcmaCatalogue, "A55.75.01.03", ecma, 3, 1, 1, {}, 90, 39},
        {EcmaCatalogue, "A55.75.01.03 v2", ecma, 3, 1, 1, {}, 90, 34},
        // The same top over a crash-lock base whose flaps' creases stop a board short of the
        // corners' creases, drawn on to them.
        {EcmaCatalogue, "A60.75.00.03", ecma, 3, 1, 1, {}, 90, 39},
        {EcmaCatalogue, "A60.75.00.03 v2", ecma, 3, 1, 1, {}, 90, 34},
        {EcmaCatalogue, "A60.20.00.01 v3 Cosmetics", ecma, 3},
        {EcmaCatalogue, "A60.20.00.01 CarrierCrashLockBase", ecmaDeep, 3},
        {EcmaCatalogue, "A60.20.00.01 DisplayOuterCrashLockBase", ecmaDeep, 3},
        {EcmaCatalogue, "A60.20.00.03 TuckToBackCrashLockBase", ecma, 3},
        {EcmaCatalogue, "A60.20.00.03 v3 Cosmetics", ecma, 3},
        {EcmaCatalogue, "A60.20.00.04 TuckToFrontCrashLockBase v2", ecma, 3},
        {EcmaCatalogue, "A60.20.00.04 DisplayOuterCrashLockBase", ecmaDeep, 3},
        // A gable top on a crash-lock bottom whose creases stop a board's thickness short of
        // the corner creases: they fold as far as those, each bottom flap its own panel.
        {EcmaCatalogue, "A60.70.00.00", ecma, 3, 1, 1, {}, 90, 38},
        // The crash-lock bottom's creases stop a board's thickness short of the corner creases:
        // they fold as far as those, each bottom flap its own panel. Its handle stands above the
        // box, 87 mm on 40 mm of width, 83 on 60.
        {EcmaCatalogue, "A60.20.00.04 CarrierCrashLockBase", ecma, 3, 1, 1, {}, 90, 87},
        {EcmaCatalogue, "A60.20.00.04 CarrierCrashLockBase", ecmaDeep, 3, 1, 1, {}, 90, 82},
        {EcmaCatalogue, "A60.21.00.01", ecmaDeep, 3, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "A60.21.00.03", ecmaDeep, 3, 1, 1, {}, 90, 60},
        {EcmaCatalogue, "B10.02.00.00 bottom+lid", ecma, 3},
        {EcmaCatalogue, "B10.04.00.00 bottom+lid", ecma, 3},
        // Its end walls' collapsing diagonals lie flat: each end wall stands whole.
        {EcmaCatalogue, "B11.22.00.50 FourCornerHingedLid A", {200, 100, 50, -1, -1, 0}, 3},
        // Hexagonal tubes under hexagonal lids: the walls fold by the lid's exterior angle, 60,
        // round its outline.
        {EcmaCatalogue, "C10.40.20.20 HehagonalSamePanelTuck", ecma, 3},
        {EcmaCatalogue, "C10.40.55.20", ecma, 3.5},  // its lid over the tucked flaps, a board out
        // Tapered tubes: the walls fanned out in the flat stand as a frustum, the bottom's flaps
        // and the lid square to its axis, the glue flap inside the last wall.
        {EcmaCatalogue, "C20.20.55.01", ecma, 3, 1, 1, {}, 90, 0, true},
        {EcmaCatalogue, "C20.20.55.20", ecma, 3, 1, 1, {}, 90, 0, true},
        {EcmaCatalogue, "C20.20.60.01", ecma, 3, 1, 1, {}, 90, 0, true},
        {EcmaCatalogue, "C20.20.60.20", ecma, 3, 1, 1, {}, 90, 0, true},
        {CorrugatedCatalogue, "Bottom+Lid_01", corrugated, 15},
        {CorrugatedCatalogue, "Cakebox_01", corrugated, 15},
        {CorrugatedCatalogue, "Display_02", corrugated, 15},
        {CorrugatedCatalogue, "Dostan Frendal NORLO_02", corrugated, 15},
        {CorrugatedCatalogue, "Elmsgard NORLO_Wrap_01", {300, 100, 100, -1, -1, 0}, 5},
        {CorrugatedCatalogue, "Elmsgard Silvane_SpareParts_01", corrugated, 5},
        {CorrugatedCatalogue, "Morvelli Box+Insert_02", corrugated, 15},
        {CorrugatedCatalogue, "Morvelli LetterBottomBox_01", corrugated, 15},
        {CorrugatedCatalogue, "NORLO_Bottom+Lid_01", corrugated, 15},
        {CorrugatedCatalogue, "Merrowfield 0413_01", corrugated, 15},
        {FoldingCatalogue, "Druvell Ostrun_Varora_01", folding, 4},
        {FoldingCatalogue, "Inlay_01", folding, 4},
        {FoldingCatalogue, "Kormat Foldbox_01", folding, 4},
        {FoldingCatalogue, "Kormat Klappmappe_01", folding, 4},
        {FoldingCatalogue, "LockLid_01", folding, 4},
        {FoldingCatalogue, "Luvenor24 PremiumBox_01", folding, 6},
        {FoldingCatalogue, "LaminatedBox_Bottom+Lid_01", folding, 6},
        {FoldingCatalogue, "Fenwald MilledLaminatedBox_Bottom+Lid_01", folding, 8},
        // L = W: a wall and its two side walls as wide as each other are no triangular tube.
        {FefcoCatalogue, "0443", {250, 250, 400, 0, -1, 0}, 8},
        {FefcoCatalogue, "0444", {250, 250, 400, 0, -1, 0}, 8},
        // A flap's end meets the next panel's edge: the slot beside it is waste, not a panel.
        {FefcoCatalogue, "0443", {500, 150, 100, 0, -1, 0}, 8},
        // Hexagonal tubes twisted shut: the flaps in the rim's plane, the webs round each corner
        // doubled flat between them, the glued corner's pieces on the flaps they are glued to.
        // The first stands on its snap-lock base's middle flap (its largest panel), the second
        // on a wall, the other walls a whole number of 60 degrees round it. A top's flaps lie
        // in layers, over and under in turn, some seven boards deep.
        {EcmaCatalogue, "C10.40.55.90", ecma, 5.5, 1, 1, {240, 120 * std::sqrt(3.0), 160}, 60},
        {EcmaCatalogue, "C10.40.90.90", ecma, 8, 1, 1, {240, 120 * std::sqrt(3.0), 160}, 60},
        // Walls taller than the bottom is wide: the largest panel, left flat, is a wall, but the
        // rings close from the bottom (walls upright, webs doubled), and each lining's tab folds
        // with the other tabs, not with the strips over the walls of its length.
        {FefcoCatalogue, "0323", {250, 250, 400, 0, -1, 0}, 12},
        {FefcoCatalogue, "0323", {200, 150, 400, 0, -1, 0}, 12},
        // L = W = H: a tray's wall, bottom and wall in a row, with the lid folding on past the
        // last, are no triangular tube.
        {EcmaCatalogue, "B10.04.00.00", {80, 80, 80, -1, -1, 0}, 3},
        {EcmaCatalogue, "B11.02.00.00 ShirtboxStyleTray", {80, 80, 80, -1, -1, 0}, 3},
        // W = H: the bottom, walls and lid (or a webbed tray's sides) as wide as each other are no
        // glued tube without a glue flap; rolled round they stood as a triangle or a pentagon.
        {FefcoCatalogue, "0303", long600, 8},
        {FefcoCatalogue, "0450", long600, 8},
        {FefcoCatalogue, "0410 v2", long600, 7},
        {FefcoCatalogue, "0471", long600, 11},
        {FefcoCatalogue, "0309", long600, 5},
        // Its rings closed without turning the rest of the box: the least squares' steps had
        // folded the walls of the tube and the bottom flap a third of the way open.
        {FefcoCatalogue, "0321 v2", long600, 4},
        // Its double end walls' linings, folded down over a strip of two boards, turn their flaps
        // into the box, where flaps deeper than the box is high cannot hang from a lid.
        {FefcoCatalogue, "0432", long600, 10},
        // An end wall as high as the box is wide is not one of the box's corners' flaps.
        {FefcoCatalogue, "0433", long600, 10},
        // The handle stands above a low, long carrier as above any other: its panels about L / 2
        // deep rise 187 mm above H at 250 x 30 x 60 and 111 at 150 x 30 x 60; laid inside on the
        // walls they reached through the bottom. The handle, the largest panel, is no base.
        {EcmaCatalogue, "A55.20.01.04 CarrierSnapLockBase", carrier250, 3, 1, 1, {}, 90, 186},
        {EcmaCatalogue, "A60.20.00.04 CarrierCrashLockBase", carrier250, 3, 1, 1, {}, 90, 186},
        {EcmaCatalogue, "A55.20.01.04 CarrierSnapLockBase", carrier150, 3, 1, 1, {}, 90, 111},
        {EcmaCatalogue, "A60.20.00.04 CarrierCrashLockBase", carrier150, 3, 1, 1, {}, 90, 111},
        // Webs deeper than the walls are high tuck doubled flat under the lid, not down the end
        // walls and out through the bottom.
        {EcmaCatalogue, "A55.99.01.03 WebbedTuckSnapLockBase", low30, 3},
        {EcmaCatalogue, "A60.99.00.03 WebbedTuckCrashLockBase", low30, 3},
        // Tapered tubes whose lid is as large as a wall (L = W): the lid is the largest panel,
        // left flat, and the tube stands from its largest wall about it.
        {EcmaCatalogue, "C20.20.55.20", {80, 80, 80, -1, -1, 0}, 3, 1, 1, {}, 90, 0, true},
        {EcmaCatalogue, "C20.20.60.20", {80, 80, 80, -1, -1, 0}, 3, 1, 1, {}, 90, 0, true},
        // Low tapered tubes: a bottom flap (or the lid) is the largest panel.
        {EcmaCatalogue, "C20.20.55.01", {200, 100, 30, -1, -1, 0}, 3, 1, 1, {}, 90, 0, true},
        {EcmaCatalogue, "C20.20.60.20", {200, 100, 30, -1, -1, 0}, 3, 1, 1, {}, 90, 0, true},
        // A long, narrow tapered tube: the lid's tuck flap lies on the leaning wall it tucks
        // against, not square to the lid and through that wall.
        {EcmaCatalogue, "C20.20.55.20", {250, 30, 100, -1, -1, 0}, 3, 1, 1, {}, 90, 0, true, 20},
        // Creases as long as the tube's side creases: the lid's tuck flap's (110 x 60 x 100), no
        // part of the tube, and a wall's bottom crease (101 x 60 x 100), across its sides.
        {EcmaCatalogue, "C20.20.55.20", {110, 60, 100, -1, -1, 0}, 3, 1, 1, {}, 90, 0, true},
        {EcmaCatalogue, "C20.20.55.01", {101, 60, 100, -1, -1, 0}, 3, 1, 1, {}, 90, 0, true},
        // A narrow tube: its glue flap more than half as large as a side wall, still its glue flap.
        {EcmaCatalogue, "C20.20.60.01", {60, 20, 100, -1, -1, 0}, 3, 1, 1, {}, 90, 0, true},
        // Low boxes whose flaps, W / 2 deep, are larger than their walls: the largest panel, left
        // flat, is a flap, and the gussets' webs are read from a wall.
        {FefcoCatalogue, "0226", {300, 300, 100, 0, -1, 0}, 6},
        {FefcoCatalogue, "0226", {400, 300, 50, 0, -1, 0}, 6},
        // L = W = H: each tube wall is as deep as the next is wide, yet only the lid's flap is
        // lined; the back wall stays a wall.
        {EcmaCatalogue, "A55.20.01.04 DisplayOuterSnapLockBase", {80, 80, 80, -1, -1, 0}, 3},
        // Low gable tops: the roofs, larger than the walls, are the largest panels; the top is read
        // from the wall under one, and the box stands on the largest panel under its top. The
        // roofs rise 20 over W = 100, the fins as deep as the dialog draws them at that width.
        {EcmaCatalogue, "A01.70.00.00", {200, 100, 30, -1, -1, 0}, 3, 1, 1, {}, 90, 37},
        {EcmaCatalogue, "A60.70.00.00", {200, 100, 30, -1, -1, 0}, 3, 1, 1, {}, 90, 38},
        {EcmaCatalogue, "A60.75.00.03", {200, 100, 30, -1, -1, 0}, 3, 1, 1, {}, 90, 58.5},
        {EcmaCatalogue, "A60.75.00.03 v2", {200, 100, 30, -1, -1, 0}, 3, 1, 1, {}, 90, 47.6},
        // Tongues standing above the end walls by design: erected, not laid down with their
        // walls to meet L x W x H (a tall box's, 20 mm), however high the die cuts them (L / 20,
        // 40 mm on a long box).
        {FefcoCatalogue, "0435", {250, 250, 400, 0, -1, 0}, 10},
        {FefcoCatalogue, "0436", {800, 150, 150, 0, -1, 0}, 8},
    };
    const Catalogue* open = nullptr;
    std::unique_ptr<Rig> rig;
    std::vector<std::string> styles;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        if (open != &row.catalogue()) {
            open = &row.catalogue();
            rig.reset();  // one program at a time: each sets the host while it lives
            rig = std::make_unique<Rig>(*open);
            styles = rig->Styles();
        }
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        // A drawing of its own, whose dialog starts afresh: the fields the size does not give
        // at the dialog's own start, not as the row before left them.
        rig->NewDrawing();
        if (!rig->Draw(static_cast<int>(at - styles.begin()), &row.size).taken) {
            ADD_FAILURE() << "not drawn";
            continue;
        }
        const fold::Net net = fold::BuildNet(*rig->drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const auto poses = fold::FoldPoses(net, Defaults(net), 1, net.base);
        EXPECT_TRUE(foldtest::Rigid(net, poses, 1e-6));
        // Every hinge meets, a ring's within what its angles were closed to (a doubled web's
        // within the board's give).
        EXPECT_TRUE(foldtest::Joined(net, poses, 0.05, true));
        // No flap stands slanting in the box, where the extents would not show it, nor past its
        // sizes: both read before the flaps closed over each other were lifted onto each other
        // (which tilts them by their lift, on purpose).
        if (row.shares >= 0) {
            EXPECT_LE(fold::SharedBoard(net, Defaults(net)), row.shares);
        }
        const auto unlifted = fold::FoldPoses(net, Unlifted(net), 1, net.base);
        // A style whose box is not L x W x H, or whose die stands it past its box, stands as its
        // allowance says, as the fold survey reads it.
        const FoldAllowance* allowance = FoldAllowanceOf(row.style);
        const Frustum frustum = FrustumOf(*rig->drawing);
        const StandingFrame frame = FrameOf(net, unlifted, frustum);
        if (row.tapered) {
            std::vector<int> leaning;
            for (std::size_t i = 0; i < net.panels.size(); ++i)
                if (!FacesAsTheFrustum(unlifted[i].Turn({0, 0, 1}), frame, frustum))
                    leaning.push_back(static_cast<int>(i));
            EXPECT_EQ(leaning, std::vector<int>{});
        } else {
            EXPECT_EQ(Slanting(net, unlifted, allowance ? allowance->Turn() : row.turn),
                      std::vector<int>{});
        }
        const auto sides =
            row.tapered ? SidesIn(net, unlifted, frame) : Folded(net, unlifted).Sides();
        // Lifted, the box stands out by two boards for each board a flap rests on, at most on a
        // side; the catalogue's stacks are three boards deep at most (0230's end flaps).
        const Box before = Folded(net, unlifted), after = Folded(net, poses);
        const double most = 6 * net.thickness + 0.01;
        EXPECT_TRUE(after.lo.x >= before.lo.x - most && after.lo.y >= before.lo.y - most &&
                    after.lo.z >= before.lo.z - most && after.hi.x <= before.hi.x + most &&
                    after.hi.y <= before.hi.y + most && after.hi.z <= before.hi.z + most)
            << row.size.L << "x" << row.size.W << "x" << row.size.H << " before " << before.lo.x
            << "," << before.lo.y << "," << before.lo.z << " - " << before.hi.x << ","
            << before.hi.y << "," << before.hi.z << " after " << after.lo.x << "," << after.lo.y
            << "," << after.lo.z << " - " << after.hi.x << "," << after.hi.y << "," << after.hi.z;
        std::array<double, 3> box{row.size.L * row.lengths, row.size.W * row.widths,
                                  row.size.H + row.above};
        if (row.box[0] > 0) box = row.box;
        if (row.tapered) box = frustum.Box();
        if (allowance)
            box = allowance->BoxAt(row.size.L, row.size.W, row.size.H,
                                   rig->drawing->m_dTuckFlapHeight);
        std::sort(box.begin(), box.end(), std::greater<>());
        const double over = std::max(row.over, allowance ? allowance->over : 0.0);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(sides[k], box[k] - 0.5) << "side " << k;
            EXPECT_LE(sides[k], box[k] + over + 1e-6) << "side " << k;
        }
    }
}

}  // namespace
}  // namespace veltrano::sweep
