// Square corners. Two boards that meet square at a corner of the box, neither hinged to the
// other, are each turned about their own crease on their inside face: at the corner their
// boards may share a column a board across (four flaps cut from a panel's middle and stood
// round the hole) or the one's end may run into the other's face. A pair of hands presses the
// one board past the other's edge, its crease giving by a board: here the one steps along its
// normal, by a board or by as far as the edge runs in, kept where the box then crosses less.
// Square to the other, the one may as well be pressed along its own plane, its edge drawn back
// off the other's face: a board lying a board in on another (a gusset's half under its roof,
// on the glue flap's run-on there) whose foot hangs its board into the walls' tops below it
// clears them so, where stepped off its face it would run into the board it lies on.
// Two boards in one plane closing one face where they meet (a double wall's rims round a tray's
// top, overlapping at the corners) are laid one on the other the same way, a board apart.
#include "fold/SquareCorners.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/Doubled.h"
#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Order.h"

namespace fold {
namespace {

// Square where the normals lie within a degree of a quarter turn apart.
constexpr double kSquare = 0.0175;
// In one plane where they lie within a degree of each other, either way round (1 - cos 1).
constexpr double kFlat = 1.5e-4;
// Slanting to each other: from 30 degrees apart where they meet (cos 30) to a degree short of
// square, a diagonal or slanting crease's board against its neighbour's (a leaning wall's flap
// on the bottom, 10 degrees off square).
constexpr double kSlantMost = 0.8660;
// The deepest crossing taken for an edge run into a face: a board and a half.
constexpr double kReach = 1.5;
// The steps tried between none and a board: eighths.
constexpr int kEighths = 8;

struct Verdict {
    double summed = 0, deepest = 0;
    BoxExtent box;
};

Verdict Judged(const Net& net) {
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    Verdict v;
    for (const BoardCrossing& c : BoardCrossings(net, poses, CrossingTolerance(net))) {
        v.summed += c.depth;
        v.deepest = std::max(v.deepest, c.depth);
    }
    v.box = ExtentLessGables(net, poses);
    return v;
}

// The same of a trial that moved only the panel beyond the hinge it hangs from (its rise or
// slide): the poses of the round refolded beyond it, the round's judge (the boards' outlines
// and creases are the trial's). Where the net places a piece over another, judged whole.
Verdict JudgedMoved(const Net& trial, const HingeTree& tree, const BoardJudge& judge,
                    std::vector<Pose> poses, std::size_t panel) {
    if (!trial.placed.empty()) return Judged(trial);
    RefoldBeyond(trial, tree, AnglesOf(trial), 1, static_cast<int>(panel), poses);
    Verdict v;
    for (const BoardCrossing& c : judge.Crossings(poses, CrossingTolerance(trial))) {
        v.summed += c.depth;
        v.deepest = std::max(v.deepest, c.depth);
    }
    v.box = ExtentLessGables(trial, poses);
    return v;
}

}  // namespace

bool StepSquareCornersApart(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 2 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return false;
    const double t = net.thickness;
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    bool movedAny = false;
    Verdict now = Judged(net);
    if (now.summed <= 0) return false;
    const Net before = net;
    for (std::size_t round = 0; round < n && now.summed > 0; ++round) {
        const HingeTree tree = TreeOf(net, net.base);
        const std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
        const BoardJudge judge(net);
        const std::vector<BoardCrossing> crossings = judge.Crossings(poses, CrossingTolerance(net));
        Net best;
        Verdict bestVerdict = now;
        bool found = false;
        for (const BoardCrossing& c : crossings) {
            if (c.depth > kReach * t) continue;
            const std::size_t a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
            const Vec3 na = poses[a].Turn({0, 0, 1}), nb = poses[b].Turn({0, 0, 1});
            const double facing = std::abs(Dot(na, nb));
            const bool slanting = facing > kSquare && facing <= kSlantMost;
            if (facing > kSquare && facing < 1 - kFlat && !slanting) continue;
            bool joined = false;
            for (std::size_t k : on[a]) {
                const Hinge& g = net.hinges[k];
                joined = joined || (g.a == c.a && g.b == c.b) || (g.a == c.b && g.b == c.a);
            }
            if (joined) continue;
            bool tookHere = false;
            for (std::size_t p : {a, b}) {
                const int hinge = tree.hinge[p];
                if (hinge < 0 || OnARing(net, static_cast<std::size_t>(hinge))) continue;
                // A board, as far as the edge runs in, or as far between as clears it best.
                // Slanting, a board, as far as it runs in, or half a board: the eighths between
                // cost the judge more than they clear there.
                std::vector<double> steps{t, c.depth};
                if (slanting)
                    steps.push_back(t / 2);
                else
                    for (int k = 1; k < kEighths; ++k) steps.push_back(t * k / kEighths);
                // In one plane, one board in the other's by d: stepped back by d or on through by
                // two boards less d, it lies face on face (a divider left half a board in its
                // partition's tab, laid on the tab's other face).
                // Only where the box then stands no larger.
                const double through = facing >= 1 - kFlat && c.depth < 2 * t ? 2 * t - c.depth : 0;
                if (through > 0) steps.push_back(through);
                // Boards meeting slanting may also be pushed along their own plane, square to
                // their crease, either way (Hinge::slide): a flap closing the bottom off its
                // wall's crease where a board glued inside the wall comes down to it, a glued
                // flap into its corner where the bottom's board stands under its foot. Square to
                // the other board, its edge may likewise be pressed off the other's face in its
                // own plane, off its crease or onto it (a gusset's half, lying a board in under
                // its roof on what lies there, its foot on the walls' tops).
                const bool square = facing <= kSquare;
                const int ways = slanting || square ? 2 : 1;
                // Square, pressed along its plane by up to a board and a half as well where no
                // press up to a board changed what crosses: a lining's foot turned out under the
                // wall beside it crosses that wall by one board's depth however far its end stands
                // out past the wall's outside (nearly three boards on a webbed tray's 3 mm), and
                // only drawn back by more than a board does it clear it.
                bool slidForNothing = true;
                for (int way = 0; way < ways; ++way) {
                    std::vector<double> bys = steps;
                    for (std::size_t k = 0; k < bys.size(); ++k) {
                        const double by = bys[k];
                        for (const double sense : {1.0, -1.0}) {
                            Net trial = net;
                            Hinge& moved = trial.hinges[static_cast<std::size_t>(hinge)];
                            if (way == 0) {
                                moved.rise += sense * by;
                                // Pressed past the edge before the two meet: most of the way early.
                                moved.paced = true;
                            } else {
                                moved.slide += sense * by;
                            }
                            const Verdict v = JudgedMoved(trial, tree, judge, poses, p);
                            if (way == 1 && std::abs(v.summed - now.summed) > 1e-9)
                                slidForNothing = false;
                            if (v.deepest > now.deepest + 1e-9) continue;
                            if (by == through && !NoLarger(v.box, now.box)) continue;
                            const bool less = v.summed < bestVerdict.summed - 1e-9;
                            const bool asLittleNoLarger = found &&
                                                          v.summed <= bestVerdict.summed + 1e-9 &&
                                                          NoLarger(v.box, bestVerdict.box) &&
                                                          !NoLarger(bestVerdict.box, v.box);
                            if (!less && !asLittleNoLarger) continue;
                            best = std::move(trial);
                            bestVerdict = v;
                            found = tookHere = true;
                        }
                        if (way == 1 && square && slidForNothing && k + 1 == steps.size())
                            bys.insert(bys.end(), {1.25 * t, kReach * t});
                    }
                }
            }
            // A slanting pair's move taken as soon as one clears less, the deepest first: a
            // cube's many corners would otherwise judge every corner's moves each round.
            if (tookHere && slanting) break;
        }
        if (!found) break;
        net = std::move(best);
        now = bestVerdict;
        movedAny = true;
    }
    // Kept only where an order that closed clean still does: a corner clear at the end is none
    // the better for boards that then meet on the way.
    if (movedAny && !KeepsAClearOrder(before, net)) {
        net = before;
        return false;
    }
    return movedAny;
}

}  // namespace fold
