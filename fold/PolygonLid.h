#pragma once
// Polygonal tubes under their lids: a tube of n walls under a lid that is a regular n-gon (a
// hexagonal carton), and the directions a box's faces stand square to, read from its base's edges.
// Used by the search for the default angles.
#include <array>
#include <optional>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// Where a panel's outline is a regular polygon of other than four sides (its corners may be
// notched: the sides are its long edges, met where their lines cross) hinged along one side to
// a strip of as many walls as the polygon has sides, each as wide as a side (and a glue flap,
// narrower), folds each crease between the walls (and the glue flap's) by the polygon's
// exterior angle, so the walls close around the lid's outline. Under a lid that is the base, a
// wall may be two panels of the strip, each at least a quarter side wide, that together are a side
// wide (a wall creased down its middle so that the box folds flat): the crease between them stays
// flat. Returns the box the tube then stands as, sides longest first: the polygon's extents and the
// walls' height; none where no panel is such a lid. The first such lid from the base on is taken.
std::optional<std::array<double, 3>> FoldPolygonalTube(Net& net);

// A polygonal tube as FoldPolygonalTube reads it: the creases between its walls and the glue
// flap's (not those down a wall's middle, which stay flat), and each lid that closes an end of
// it, a regular polygon, with the hinge to its wall.
struct PolygonalTube {
    struct Lid {
        int panel = -1;
        int hinge = -1;
    };
    std::vector<int> creases;
    std::vector<Lid> lids;
};
// None where no panel is such a lid.
std::optional<PolygonalTube> PolygonalTubeOf(const Net& net);

// The directions in the base's plane that a box's faces stand square to: the base's edges (those
// at least a quarter as long as its longest), unit vectors, each direction once. A rectangle's
// two, a hexagon's three.
std::vector<Vec2> BaseEdgeDirections(const Net& net);

// Whether a folded panel's normal lies within a degree of the base's (+z) or of one of the
// directions, or of one of them turned a quarter in the base's plane.
bool SquareToBase(const std::vector<Vec2>& edges, Vec3 normal);

}  // namespace fold
