#pragma once
// A web's two halves doubled on each other: one hangs from a wall, the other from the lid (or
// the panel that closes over the corner), and the crease between them, along the web's diagonal,
// closes a ring. The stacks move no panel whose crease closes a ring, so the halves stay where
// their hinges put them, in each other's board or in the wall's.
#include <span>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// Where a web's halves (two panels joined by a crease that closes a ring, folded flat on each
// other, facing) still share space with each other or with the boards they lie on, each half
// slides square to its face by whole boards, both together, or the panel a half is doubled
// under (a lid over its webs) stands out by a board or two so that they lie under it: the hinges'
// rises carry the moves (Hinge::rise). Each round keeps the move that crosses least, where no
// crease then opens beyond its give more than it did and the box grows by no more than a lid's
// move beyond the box as the moves kept left it. Then a web whose halves hang one from the other
// (the crease between them in the tree, the ring closing at a square crease to the panel beside):
// the inner half slides onto the outer, out of the wall's board.
void LayWebHalvesOnEachOther(Net& net);

// The creases (by hinge) that are a lid's web's diagonal: a web one half of which is doubled flat
// under the panel it hangs from and the other square to its own, folded at angles over tree. A
// hand folds such a web in as the lid closes, the wall's half first, not as one ring with the lid.
std::vector<char> LidWebDiagonals(const Net& net, const HingeTree& tree,
                                  std::span<const double> angles);

}  // namespace fold
