#pragma once
// Where the folded panels run into each other: two panels no hinge joins may touch, or lie one
// on the other's face, but not share board. Used by the search for the default angles.
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// How much board the folded panels share, mm2: for each two panels no hinge joins, the area
// where one lies in the other's board (facing the same way, the inside faces within a quarter
// thickness: two boards in one place; flaps drawn over each other are set apart by the creases'
// allowances, walls back to back face away), and where one passes through the other, the
// length of the line they cross on times the thickness. Within two thicknesses and half a
// millimetre of an edge nothing counts (a wall's edge on another's face, a slit that lets a
// partition through).
double SharedBoard(const Net& net, std::span<const double> angles);

// What still stands past the box (past, mm beyond the sizes and their slack) is tried laid on
// straight: each hinge of the tree (as TreeHinges marks it) at 0, 180, -90 or 90 with every
// hinge beyond it flat, so a strip and what hangs from it stand on as one board (a partition's
// strips one wall). The hinges alike (as long, at one angle, carrying as much board: a
// partition's halves from either wall) together first, then each alone. A move is kept where
// keeps holds (no farther from the sizes, no more tear) and the box then stands nearer its
// sizes (by two thicknesses) sharing no more board, or shares less board (by four thicknesses
// of a crossing) and stands past no more.
void StraightenOn(Net& best, const std::vector<char>& tree,
                  const std::function<double(const Net&)>& past,
                  const std::function<bool(const Net& trial, const Net& best)>& keeps);

}  // namespace fold
