#pragma once
// The judge of a folded box: where two posed boards share space, as a designer finds it holding
// a sample (a flap through another, a lock's halves in one place).
#include <span>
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
    // Pairs of panels whose posed boards (each panel its solid of net.thickness, inside face z=0,
    // outside z=-t, placed by poses) share space deeper than tolerance (mm). Panels joined by a
    // hinge are judged beyond the hinge (a fold's own corner is no crossing). Sorted deepest
    // first.
    std::vector<BoardCrossing> Crossings(std::span<const Pose> poses, double tolerance) const;

    struct Slab {
        std::vector<Vec2> ring;  // convex, counter-clockwise
    };

  private:
    const Net& net_;
    std::vector<std::vector<Slab>> slabs_;  // each panel's convex pieces
    std::vector<Slab> hulls_;               // each panel's convex hull, where it is cut into pieces
    std::vector<std::vector<int>> hingesOf_;  // each panel's hinges (to another panel)
};

// BoardJudge(net).Crossings(poses, tolerance).
std::vector<BoardCrossing> BoardCrossings(const Net& net, std::span<const Pose> poses,
                                          double tolerance);

}  // namespace fold
