#pragma once
// A search stage of the default angles: a tube of other than four walls, glued shut, folded
// round as its polygon.
#include <cstddef>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// Finds the tube among the hinges: as long as each other and parallel, joining a chain of
// panels end to end (each panel on at most two of them, no ring), every panel of the chain as
// wide as the others (within 2 %) but for a narrower glue flap at one end; a chain with no glue
// flap is no tube (a folder's bottom, walls and lid where W = H). A tube of n such
// walls, n from 3 to 24 other than 4 (which folds at 90 already), folds each of its hinges
// 360 / n to the inside, the glue flap's too (it then lies inside the last wall), where the
// last wall's free edge then meets the glue flap's crease (within two thicknesses and a
// millimetre); otherwise the angles stay as they are. The
// tube's panels, its glue flap with them, where it folded one; 0 where not.
std::size_t FoldGluedTube(Net& net);

// The hinges alike hinge start (parallel to it and as long, within half a millimetre; each
// marked in seen) and the chain of panels they join end to end from its first end found: each
// panel on at most two of them, no ring. Panels and hinges empty where the group holds fewer
// than least or more than 24 hinges, or joins no such chain.
struct ParallelChain {
    std::vector<std::size_t> group;
    std::vector<int> panels;
    std::vector<std::size_t> hinges;  // hinges[i] between panels[i] and panels[i + 1]
};
ParallelChain ParallelChainOf(const Net& net, std::size_t start, std::vector<char>& seen,
                              std::size_t least);

}  // namespace fold
