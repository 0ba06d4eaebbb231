#pragma once
// The judge of a folded box: where two posed boards share space, as a designer finds it holding
// a sample (a flap through another, a lock's halves in one place).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// Two boards in one place: panels a < b, how far (mm) one must move to leave the other, and a
// point of the space they share (the box's frame).
struct BoardCrossing {
    int a = -1, b = -1;
    double depth = 0;  // mm the two boards pass into each other
    Vec3 at;
};

// The tolerance of a folded box: a tenth of the board's thickness (boards resting on each other
// are judged to the numbers' noise; a tenth leaves the creases' give of a rigid fold its room
// and still finds a flap that passes a board into another).
double CrossingTolerance(const Net& net);

// A net prepared for judging many poses (a fold's steps): each panel's board cut into convex
// slabs once.
class BoardJudge {
  public:
    explicit BoardJudge(const Net& net);
    // A judge of a net whose panels are some of another judge's (two of them, say), cut as that
    // judge cut them: net.panels[k] is whole's panel of[k].
    BoardJudge(const Net& net, const BoardJudge& whole, std::span<const int> of);
    // Pairs of panels whose posed boards (each panel its solid of net.thickness, inside face z=0,
    // outside z=-t, placed by poses) share space deeper than tolerance (mm). Panels joined by a
    // hinge are judged beyond the hinge (a fold's own corner is no crossing). Sorted deepest
    // first.
    std::vector<BoardCrossing> Crossings(std::span<const Pose> poses, double tolerance) const;
    // Panels a and b alone, judged as Crossings judges them among all the net's boards (a board
    // either lies on face to face cut with it at that board's crease): their crossing, if any.
    std::optional<BoardCrossing> PairCrossing(std::span<const Pose> poses, int a, int b,
                                              double tolerance) const;

    struct Slab {
        std::vector<Vec2> ring;  // convex, counter-clockwise
        Vec2 lo, hi;             // its box in the panel's flat frame
    };

  private:
    // Every pair's crossings, or (onlyA, onlyB >= 0) that pair's alone.
    std::vector<BoardCrossing> Judged(std::span<const Pose> poses, double tolerance, int onlyA,
                                      int onlyB) const;
    const Net& net_;
    // The axis that last parted two boards, each pair's (a hint tried first: the verdicts are
    // the same without it).
    mutable std::unordered_map<std::uint64_t, int> parted_;
    // Each board's slabs as last placed, and the pose they were placed at: a board that stands
    // where it stood is not placed again.
    struct Kept;
    mutable std::shared_ptr<Kept> kept_;
    std::vector<std::vector<Slab>> slabs_;  // each panel's convex pieces
    std::vector<Slab> hulls_;               // each panel's convex hull, where it is cut into pieces
    std::vector<std::vector<int>> hingesOf_;  // each panel's hinges (to another panel)
    // Each panel's creases in the whole net (a judge of some panels keeps theirs), the panels
    // numbered as there, and each panel's number there.
    std::vector<std::vector<Hinge>> creases_;
    std::vector<int> ids_;
};

// BoardJudge(net).Crossings(poses, tolerance).
std::vector<BoardCrossing> BoardCrossings(const Net& net, std::span<const Pose> poses,
                                          double tolerance);

// The crossings' depths summed.
double SummedDepth(std::span<const BoardCrossing> crossings);

// Each pair of panels crossing (the lower number first) with its deepest crossing.
std::map<std::pair<int, int>, double> DeepestByPair(std::span<const BoardCrossing> crossings);

// Whether after crosses less than before, their depths summed (by more than margin), and no pair
// of panels deeper: a pair crossing in after alone is deeper.
bool CrossesLessNoPairDeeper(std::span<const BoardCrossing> before,
                             std::span<const BoardCrossing> after, double margin = 0);

// The depths of every crossing of the folded box (the net's angles, 100 %) summed: how far a
// stage's trial crosses, less being better.
double CrossedDepth(const Net& net);

}  // namespace fold
